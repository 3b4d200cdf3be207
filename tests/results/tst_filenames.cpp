// Every file the program makes gets a name the file system takes, and says why when a file
// cannot be written.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "platform/NameLength.h"
#include "support/LoadedRun.h"
#include "support/ProgramFixture.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui_CombineTests.h"
#include "ui_QuorvinWindow.h"
#include "ui_TestCreator.h"

#include <QDir>
#include <QTest>

using namespace quorvin;
using quorvin::testing::capitalsAnswers;

namespace {

QString lastName(const QString &drivePath)
{
    // Without a backslash lastIndexOf gives -1, so mid(0) returns the whole text; "c:\Test\a.csv"
    // gives "a.csv".
    return drivePath.mid(drivePath.lastIndexOf(QLatin1Char('\\')) + 1);
}

} // namespace

// The tests drive the windows and then look at the file on the fixture's drive, so a name counts
// as good only when the file system really took it. Each data row builds its own run or fixture,
// and no row finds a file left by another.
class FileNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A very long student name is shortened in the file name, whatever the score; the
    // record keeps the whole name.
    void noRecordIsLostToALongName_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("allRight");
        QTest::newRow("finished, 100 %") << "finished" << true;
        QTest::newRow("finished, 0 %") << "finished" << false;
        // Only right answers are given before the save, so the name of this unfinished record must
        // still say 100 percent.
        QTest::newRow("not finished") << "unfinished" << true;
    }

    void noRecordIsLostToALongName()
    {
        QFETCH(QString, record);
        QFETCH(bool, allRight);
        // 194 characters, but 384 bytes in UTF-8: a limit checked by counting characters would let
        // through a name that is far longer once stored.
        const QString student =
            QStringLiteral("Ann ") + QString(190, QChar(0x0151)); // two bytes, not cp1252
        const QString test = QStringLiteral("Capitals of the United States ") + QString(60, 'x');
        testing::StartedRun run(testing::capitalsQuestions(), QStringLiteral("Ann"), {}, test);
        run.ui().Text1->setText(student); // typed keys are ASCII only in a test
        QStringList picks = capitalsAnswers();
        if (!allRight) {
            // Each pick is replaced by a wrong choice of the same question: choice 1 where choice
            // 0 is the right answer, otherwise choice 0. Every question therefore needs at least
            // two choices, and the two must differ.
            for (int p = 0; p < picks.size(); ++p)
                picks[p] = testing::capitalsQuestions().at(p).choices.at(
                    testing::capitalsQuestions().at(p).choices.at(0) == picks[p] ? 1 : 0);
        }
        // Answering everything ends the run and writes the record by itself; after two answers the
        // run is still open and the menu item has to save it.
        QVERIFY(run.answerAll(record == QLatin1String("finished") ? picks : picks.mid(0, 2)));
        if (record == QLatin1String("unfinished"))
            run.ui().mnuSaveTest->trigger();

        const QString path = run.state().ResultsPath;
        // On failure the message is the status note, which carries the reason a record was
        // refused.
        QVERIFY2(run.fixture.exists(path), qPrintable(run.window->statusNote()->text()));
        const QString name = lastName(path);
        QVERIFY(platform::storedNameLength(name) <= platform::MaxNameLength);
        // The score, the stamp and the ending must come through whole, so the shortening may only
        // take from the names before them.
        QVERIFY(name.endsWith(QStringLiteral(" percent_11-5-2021_9 08 07_AM_Results.csv")));
        // The leading underscore tells the scores apart: "_100 percent_" contains "0 percent_" but
        // not "_0 percent_".
        QVERIFY(name.contains(allRight ? QStringLiteral("_100 percent_")
                                       : QStringLiteral("_0 percent_")));
        QVERIFY(
            name.startsWith(record == QLatin1String("finished")
                                ? QStringLiteral("Capitals of the United States")
                                : QStringLiteral("Not Finished_Capitals of the United States")));
        // The header is read as UTF-8 because the student's name does not fit Windows-1252.
        const QString firstLine =
            QString::fromUtf8(run.fixture.readFile(path)).section(QStringLiteral("\r\n"), 0, 0);
        // Both long names stand here uncut, next to the same stamp as in the file name.
        QVERIFY(firstLine.endsWith(QLatin1Char(',') + student +
                                   QStringLiteral(",11-5-2021_9 08 07_AM,") + test));
    }

    // A new test and a combined one with a name too long for a file name are written under
    // a shortened name; the header keeps the whole name.
    void newAndCombinedTestsWithLongNames_data()
    {
        QTest::addColumn<bool>("combined");
        QTest::newRow("test creator") << false;
        QTest::newRow("combine window") << true;
    }

    void newAndCombinedTestsWithLongNames()
    {
        QFETCH(bool, combined);
        // 308 characters, all ASCII, so characters and bytes count the same and the expected cut
        // can be worked out with left().
        const QString name = QStringLiteral("Capitals") + QString(300, QLatin1Char('x'));
        testing::ProgramFixture fixture;
        fixture.start();
        if (combined) {
            // The file is on the drive before the window opens, so that its list can show it.
            fixture.writeFile(
                QStringLiteral("c:\\Test\\six.csv"),
                testing::testFileBytes(QStringLiteral("Six"), testing::numberedQuestions(6)));
            fixture.mainWindow()->form().mnuCombineTestsItem->trigger();
            auto &form = Program::instance()->existingCombineTests()->form();
            form.TestName->setText(name);
            const auto found = form.File1->findItems(QStringLiteral("six.csv"), Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            // The click goes to the viewport because visualItemRect gives its rectangle in
            // viewport coordinates.
            QTest::mouseClick(form.File1->viewport(), Qt::LeftButton, {},
                              form.File1->visualItemRect(found.first()).center());
            QTest::mouseClick(form.DoneButton, Qt::LeftButton);
        } else {
            fixture.mainWindow()->form().mnuMakeTestItem->trigger();
            authoring::TestCreatorWindow *creator = Program::instance()->testCreator();
            auto &form = creator->form();
            form.TestName->setText(name);
            form.QuestionStationary->setText(QStringLiteral("Multiply : "));
            creator->EnableButtons(); // as the next key press in a box would
            QVERIFY(form.Done->isEnabled());
            QTest::mouseClick(form.Done, Qt::LeftButton);
        }
        // Four characters are kept free for ".csv": with a limit of 255, the name would give its
        // first 251. Both windows write to the same folder, so one expected path serves both rows.
        const QString fitted = name.left(int(platform::MaxNameLength) - 4) + QStringLiteral(".csv");
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\") + fitted;
        QVERIFY(fixture.exists(path));
        QVERIFY(fixture.readFile(path).startsWith("\"BOT\",\"" + name.toLatin1() + "\","));
    }

    // A results file never begins with a dot, which would hide it.
    void resultsFilesAreNeverHidden_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("begins");
        QTest::newRow("climbing name") << "..\\..\\Escape"
                                       << "Escape_Ann_";
        // Nothing is left of the test's name, so the file name starts with the underscore that
        // comes before the student.
        QTest::newRow("dots only") << "..."
                                   << "_Ann_";
        QTest::newRow("dots inside stay") << "v1.2"
                                          << "v1.2_Ann_";
    }

    void resultsFilesAreNeverHidden()
    {
        QFETCH(QString, test);
        QFETCH(QString, begins);
        testing::StartedRun run(testing::capitalsQuestions(), QStringLiteral("Ann"), {}, test);
        QVERIFY(run.answerAll(capitalsAnswers()));
        const QString name = lastName(run.state().ResultsPath);
        // Since the expected text runs on to "_Ann_", it fixes the whole test part of the name,
        // not just its first character.
        QVERIFY2(name.startsWith(begins), qPrintable(name));
        QVERIFY(run.fixture.exists(run.state().ResultsPath));
    }

    // Where the system refuses a record, the red note gives the system's reason.
    void aRefusedRecordSaysWhy()
    {
        testing::StartedRun run(testing::capitalsQuestions());
        // A plain file stands where the results folder belongs, so no path below it can be
        // created. It has to be there before the last answer, which writes the record.
        run.fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\Results"), "a file, not a folder");
        // The run still has to go through to its end although its record cannot be stored.
        QVERIFY(run.answerAll(capitalsAnswers()));
        const QString note = run.window->statusNote()->text();
        // This is the system's own wording for a path that leads through a plain file.
        QVERIFY2(note.contains(QStringLiteral("Not a directory")), qPrintable(note));
        QCOMPARE(ui::foreColor(run.window->statusNote()), ui::ColorCode::Red);
    }
};

// The windows are widgets and need a QApplication, which the guiless main would not create.
QTEST_MAIN(FileNamesTest)
#include "tst_filenames.moc"
