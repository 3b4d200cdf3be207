// Writing a test out for other programs: each format read back by the program's own import
// gives the same questions, answers and given wrong answers.
#include "exchange/ExportFormats.h"
#include "exchange/Formats.h"
#include "exchange/ImportedTest.h"
#include "support/Doubles.h"

#include <QTest>

using namespace quorvin;
using exchange::ExportFormat;
using testfiles::TestContent;
using testfiles::TestQuestion;

namespace {

// A small test with what each format must carry through: its own special characters, HTML's,
// a leading "#", text outside ASCII, a stationary part with and without its trailing blank,
// and questions with and without given wrong answers.
TestContent sampleTest()
{
    TestContent test;
    test.name = QStringLiteral("Mixed");
    test.questions = {
        {"Multiply : ", "4 x 6", "24", {"26", "12", "42"}},
        {"Capital of", "France", "Paris", {"Lyon"}},
        {"", "Which is true: 1 < 2 & 3 > 2?", "a < b", {"a > b", "a & b"}},
        {"GIFT's marks:", "~ = # { } : \\", "{x}", {"~y", "=z", "a:b"}},
        {"", "#hash at the start", "Café", {"Thé", "Crème brûlée"}},
        {"Add : ", "7 + 5", "12", {}},
        {"Add : ", "8 + 8", "16", {}},
        {"Say", "hello in French", "bonjour", {}},
        {"", "The sun rises in the east.", "True", {"False"}, true},
        {"Pick", "yes", "Yes", {"No"}, true},
    };
    return test;
}

QString fileNameFor(ExportFormat format)
{
    return QStringLiteral("exported.") + exchange::exportFileSuffix(format);
}

} // namespace

class ExportFormatsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        for (const QString &name : exchange::exportFormatNames())
            QTest::newRow(qPrintable(name)) << int(*exchange::exportFormatNamed(name));
    }

    // Every question comes back whole, with its answer; given wrong answers come back as they
    // were. Where the format needs wrong choices (Aiken), a question without given ones comes
    // back with the three the program drew: other answers of the test, all different.
    void roundTrip()
    {
        QFETCH(int, format);
        const TestContent test = sampleTest();
        platform::RandomSource random;
        const exchange::ExportedTest exported =
            exchange::exportTest(test, ExportFormat(format), random);
        QVERIFY(exported.leftOut.isEmpty());
        const exchange::ImportedTest back =
            exchange::importQuestions(exported.bytes, fileNameFor(ExportFormat(format)));
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QVERIFY2(back.leftOut.isEmpty(),
                 qPrintable(back.leftOut.isEmpty() ? QString() : back.leftOut.first().reason));
        QCOMPARE(back.questions.size(), test.questions.size());
        QStringList answers;
        for (const TestQuestion &question : test.questions)
            answers << question.answer;
        for (qsizetype i = 0; i < test.questions.size(); ++i) {
            const TestQuestion &original = test.questions.at(i);
            const TestQuestion &read = back.questions.at(i).question;
            QCOMPARE(testfiles::questionText(read.stationary, read.fluid),
                     testfiles::questionText(original.stationary, original.fluid));
            QCOMPARE(read.answer, original.answer);
            if (ExportFormat(format) == ExportFormat::Aiken && original.wrongAnswers.isEmpty()) {
                QCOMPARE(read.wrongAnswers.size(), 3);
                QCOMPARE(QSet<QString>(read.wrongAnswers.begin(), read.wrongAnswers.end()).size(),
                         3);
                for (const QString &wrong : read.wrongAnswers) {
                    QVERIFY(answers.contains(wrong));
                    QVERIFY(wrong != original.answer);
                }
            } else {
                QCOMPARE(read.wrongAnswers, original.wrongAnswers);
            }
            // A true/false question goes out as the other program's true/false question and
            // comes back with closed choices; other closed questions as ordinary choices.
            const bool trueFalseFormat = ExportFormat(format) == ExportFormat::Gift ||
                                         ExportFormat(format) == ExportFormat::MoodleXml;
            QCOMPARE(read.closedChoices,
                     trueFalseFormat && original.closedChoices && original.answer == u"True");
        }
    }

    // GIFT and Moodle XML carry the two parts of a question apart: import, export, import
    // gives back the same stationary and fluid parts, answer and given wrong answers, for the
    // program's own tests and for matching questions, while the other program reads the
    // lead-in and the varying part as one question text.
    void keepTheTwoParts_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("othersRead");
        QTest::newRow("gift") << int(ExportFormat::Gift)
                              << "// lead-in: \"Multiply : \"\r\n[html]Multiply \\: 4 x 6 {=24";
        QTest::newRow("moodlexml")
            << int(ExportFormat::MoodleXml)
            << "<questiontext format=\"html\">\n            <text>Multiply : 4 x 6</text>";
    }
    void keepTheTwoParts()
    {
        QFETCH(int, format);
        QFETCH(QString, othersRead);
        TestContent test = sampleTest();
        test.questions.append({"Only a lead-in", "", "yes", {"no"}});
        // A matching question, as the GIFT import makes it.
        const exchange::ImportedTest matching = exchange::importQuestions(
            "Match the capitals. {\n =Canada -> Ottawa\n =Italy -> Rome\n = -> Lima\n}\n",
            QStringLiteral("match.gift"));
        QCOMPARE(matching.questions.size(), 2);
        for (const exchange::ImportedQuestion &pair : matching.questions)
            test.questions.append(pair.question);

        platform::RandomSource random;
        const QByteArray bytes = exchange::exportTest(test, ExportFormat(format), random).bytes;
        QVERIFY2(QString::fromUtf8(bytes).contains(othersRead), bytes.constData());
        const exchange::ImportedTest back =
            exchange::importQuestions(bytes, fileNameFor(ExportFormat(format)));
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(back.title, test.name);
        QCOMPARE(back.questions.size(), test.questions.size());
        for (qsizetype i = 0; i < test.questions.size(); ++i) {
            const TestQuestion &original = test.questions.at(i);
            const TestQuestion &read = back.questions.at(i).question;
            QCOMPARE(read.stationary, original.stationary);
            QCOMPARE(read.fluid, original.fluid);
            QCOMPARE(read.answer, original.answer);
            QCOMPARE(read.wrongAnswers, original.wrongAnswers);
        }
    }

    // Where a format allows it, a question without wrong answers is asked as short answer.
    void questionWithoutWrongAnswersIsShortAnswer_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("written");
        QTest::newRow("gift") << int(ExportFormat::Gift) << "[html]Add \\: 7 + 5 {=12}\r\n";
        QTest::newRow("moodlexml")
            << int(ExportFormat::MoodleXml) << "<question type=\"shortanswer\">";
        QTest::newRow("tsv") << int(ExportFormat::Tsv) << "\r\nAdd : 7 + 5\t12\r\n";
    }

    void questionWithoutWrongAnswersIsShortAnswer()
    {
        QFETCH(int, format);
        QFETCH(QString, written);
        platform::RandomSource random;
        const QString text = QString::fromUtf8(
            exchange::exportTest(sampleTest(), ExportFormat(format), random).bytes);
        QVERIFY2(text.contains(written), qPrintable(text));
    }

    // Aiken's choices are the program's own drawing: the answer's letter names the answer.
    void aikenLetterNamesTheAnswer()
    {
        TestContent test = sampleTest();
        platform::RandomSource random;
        const QString text =
            QString::fromUtf8(exchange::exportTest(test, ExportFormat::Aiken, random).bytes);
        const QStringList blocks = text.split(QStringLiteral("\r\n\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(blocks.size(), test.questions.size());
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            const QStringList lines = blocks.at(i).split(QStringLiteral("\r\n"));
            const QString letter = lines.last().mid(QStringLiteral("ANSWER: ").size());
            const QString chosen = lines.at(letter.at(0).unicode() - u'A' + 1);
            QCOMPARE(chosen, letter + QStringLiteral(". ") + test.questions.at(i).answer);
        }
    }

    // A question for which no wrong choice can be found cannot be an Aiken question: it is
    // left out and named, the others are written.
    void aikenLeavesOutAQuestionWithoutChoices()
    {
        TestContent test;
        test.name = QStringLiteral("Same");
        test.questions = {
            {"", "One", "yes", {}}, {"", "Two", "yes", {}}, {"", "Three", "yes", {"no"}}};
        platform::RandomSource random;
        const exchange::ExportedTest exported =
            exchange::exportTest(test, ExportFormat::Aiken, random);
        QCOMPARE(exported.leftOut, (QList<qsizetype>{1, 2}));
        const QString text = QString::fromUtf8(exported.bytes);
        QVERIFY(!text.contains(QStringLiteral("One")));
        QVERIFY(!text.contains(QStringLiteral("Two")));
        QVERIFY(text.startsWith(QStringLiteral("Three\r\n")));
        QVERIFY(text.contains(QStringLiteral(". no\r\n")));
    }

    // Each written format of the table of formats: the command line finds it by its name, its
    // export value leads back to it alone, and the ending it gives a file is one of its endings.
    void tableOfFormats_data()
    {
        QTest::addColumn<int>("row");
        for (qsizetype row = 0; row < exchange::fileFormats().size(); ++row) {
            if (exchange::fileFormats().at(row).write)
                QTest::newRow(exchange::fileFormats().at(row).name) << int(row);
        }
    }

    void tableOfFormats()
    {
        QFETCH(int, row);
        const exchange::FileFormat &format = exchange::fileFormats().at(row);
        QVERIFY(format.exportAs.has_value());
        QVERIFY(format.title);
        QVERIFY(format.writtenEnding);
        QCOMPARE(exchange::exportFormatNamed(QString::fromLatin1(format.commandName)),
                 format.exportAs);
        QCOMPARE(&exchange::exportedFormat(*format.exportAs), &format);
        QVERIFY(format.endings.contains(QString::fromLatin1(format.writtenEnding)));
    }

    void formatNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("gift") << "gift" << true;
        QTest::newRow("moodlexml") << "moodlexml" << true;
        QTest::newRow("capitals") << "GIFT" << false;
        QTest::newRow("csv") << "csv" << false;
        QTest::newRow("empty") << "" << false;
    }

    void formatNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QCOMPARE(exchange::exportFormatNamed(name).has_value(), known);
    }
};

QTEST_GUILESS_MAIN(ExportFormatsTest)
#include "tst_exportformats.moc"
