#include "support/TestFiles.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "support/ProgramFixture.h"
#include "testfiles/TestFileWriter.h"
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
    return testfiles::TestFileWriter::testText(testName, questions).toUtf8();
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
    program->mainWindow()->findChild<QAction *>(QStringLiteral("mnuOpenTestItem"))->trigger();
    picking::LoadTestFileWindow *picker = program->existingLoadTestFile();
    auto *list = picker->findChild<ui::FileListBox *>(QStringLiteral("File1"));
    const auto found = list->findItems(fileName, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    const QRect place = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    return true;
}

} // namespace quorvin::testing
