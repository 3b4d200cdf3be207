#include "app/SampleTests.h"

#include "testfiles/TestFileWriting.h"

#include <initializer_list>
#include <utility>

namespace quorvin::app::SampleTests {
namespace {

using Pair = std::pair<const char *, const char *>;

// The questions share one stationary part; the fluid parts and the answers all differ, so
// every question has plenty of other answers to draw its three wrong choices from.
QList<testfiles::Record> numbered(const QString &stationary, std::initializer_list<Pair> rows)
{
    QList<testfiles::Record> questions;
    int number = 1;
    for (const auto &[fluid, answer] : rows) {
        testfiles::Record question;
        question[0] = QString::number(number++);
        question[1] = stationary;
        question[2] = QString::fromUtf8(fluid);
        question[3] = QString::fromUtf8(answer);
        questions << question;
    }
    return questions;
}

SampleTest multiplication()
{
    // Every product of two factors from 6 to 9, each pair once: ten different answers.
    SampleTest test;
    test.fileName = QStringLiteral("Multiplication 6 to 9.csv");
    test.testName = QStringLiteral("Multiplication 6 to 9");
    test.questions = numbered(QStringLiteral("Multiply : "), {{"6 x 6", "36"},
                                                              {"6 x 7", "42"},
                                                              {"6 x 8", "48"},
                                                              {"6 x 9", "54"},
                                                              {"7 x 7", "49"},
                                                              {"7 x 8", "56"},
                                                              {"7 x 9", "63"},
                                                              {"8 x 8", "64"},
                                                              {"8 x 9", "72"},
                                                              {"9 x 9", "81"}});
    return test;
}

SampleTest capitals()
{
    SampleTest test;
    test.fileName = QStringLiteral("Capitals of Europe.csv");
    test.testName = QStringLiteral("Capitals of Europe");
    test.questions = numbered(QStringLiteral("The Capital of : "), {{"Austria", "Vienna"},
                                                                    {"Denmark", "Copenhagen"},
                                                                    {"Finland", "Helsinki"},
                                                                    {"France", "Paris"},
                                                                    {"Germany", "Berlin"},
                                                                    {"Greece", "Athens"},
                                                                    {"Ireland", "Dublin"},
                                                                    {"Italy", "Rome"},
                                                                    {"Norway", "Oslo"},
                                                                    {"Poland", "Warsaw"},
                                                                    {"Portugal", "Lisbon"},
                                                                    {"Spain", "Madrid"}});
    return test;
}

} // namespace

QList<SampleTest> all()
{
    return {multiplication(), capitals()};
}

bool writeInto(const QString &folder, QString *errorText)
{
    bool allWritten = true;
    for (const SampleTest &test : all()) {
        const QString path = folder + QLatin1Char('\\') + test.fileName;
        testfiles::TestContent content;
        content.name = test.testName;
        for (const testfiles::Record &question : test.questions)
            content.questions.append({question[1], question[2], question[3], {}, false});
        QString why;
        if (testfiles::writeTestContent(path, content, &why))
            continue;
        if (errorText && allWritten)
            *errorText = QStringLiteral("%1: %2").arg(path, why);
        allWritten = false;
    }
    return allWritten;
}

} // namespace quorvin::app::SampleTests
