#include "support/TestFiles.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "support/ListClicks.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "ui/FileListBox.h"

#include <QAction>
#include <QTest>

namespace quorvin::testing {

QList<testfiles::Record> numberedQuestions(int count)
{
    QList<testfiles::Record> questions;
    for (int k = 1; k <= count; ++k) {
        const QString number = QString::number(k);
        questions.append(testfiles::Record{
            {number, QStringLiteral("Multiply : "), number + QStringLiteral(" x 1"), number}});
    }
    return questions;
}

QList<testfiles::Record> questionsWithAnswers(const QStringList &answers)
{
    QList<testfiles::Record> questions;
    for (qsizetype k = 0; k < answers.size(); ++k) {
        const QString number = QString::number(k + 1);
        questions.append(
            testfiles::Record{{number, QStringLiteral("Question "), number, answers.at(k)}});
    }
    return questions;
}

QByteArray testFileBytes(const QString &testName, const QList<testfiles::Record> &questions)
{
    // Spelled out here rather than asked of the program's writer, so that a test comparing
    // the bytes a program wrote with these finds a fault of the writer.
    const auto line = [](const QStringList &fields) {
        return QLatin1Char('"') + fields.join(QLatin1String("\",\"")) + QLatin1String("\"\r\n");
    };
    QString text = line(
        {QStringLiteral("BOT"), testName, QStringLiteral("Question"), QStringLiteral("Answer")});
    for (const testfiles::Record &question : questions)
        text += line(QStringList(question.fields.cbegin(), question.fields.cend()));
    text += QLatin1String("\"EOT\",,,\r\n");
    return text.toUtf8();
}

void writeTestFile(const ProgramFixture &fixture, const QString &drivePath, const QString &testName,
                   int count)
{
    fixture.writeFile(drivePath, testFileBytes(testName, numberedQuestions(count)));
}

bool pickTestFile(const QString &fileName)
{
    Program *program = Program::instance();
    // Found by name: this library is built without the windows' generated forms.
    named<QAction>(program->mainWindow(), "mnuOpenTestItem")->trigger();
    picking::LoadTestFileWindow *picker = program->existingLoadTestFile();
    return clickEntry(named<ui::FileListBox>(picker, "File1"), fileName);
}

} // namespace quorvin::testing
