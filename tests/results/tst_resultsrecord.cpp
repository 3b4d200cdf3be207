#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/Services.h"
#include "support/Named.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/Colors.h"
#include "ui/DirListBox.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QAction>
#include <QDirIterator>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

const QString resultsFolder = QStringLiteral("c:\\Test\\Tests\\Results\\");
const QStringList capitalsPicks = {"Montgomery", "Juneau",     "Phoenix",
                                   "Sacramento", "Sacramento", "Denver"};

// Ann Lee's Capitals record after its first line (fourth answer wrong).
const QByteArray capitalsRows =
    "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
    "Choice 3,Choice 4\r\n"
    "1,Correct,The Capital of : ,Alabama,Montgomery,Montgomery,Juneau,Montgomery,Phoenix,Denver\r\n"
    "2,Correct,The Capital of : ,Alaska,Juneau,Juneau,Sacramento,Little Rock,Juneau,Montgomery\r\n"
    "3,Correct,The Capital of : ,Arizona,Phoenix,Phoenix,Phoenix,Denver,Juneau,Sacramento\r\n"
    "4,Wrong,The Capital of : ,Arkansas,Little Rock,Sacramento,Denver,Sacramento,Montgomery,"
    "Little Rock\r\n"
    "5,Correct,The Capital of : ,California,Sacramento,Sacramento,Montgomery,Sacramento,"
    "Little Rock,Phoenix\r\n"
    "6,Correct,The Capital of : ,Colorado,Denver,Denver,Juneau,Phoenix,Denver,Little Rock\r\n"
    "EOR\r\n";

QStringList filesUnder(const QString &hostFolder)
{
    QStringList files;
    QDirIterator it(hostFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The Capitals test file: the six questions in file order under the header "Capitals".
QByteArray capitalsTestFile()
{
    QList<testfiles::Record> records;
    int number = 0;
    for (const LoadedQuestion &question : capitalsQuestions())
        records.append(testfiles::Record{
            {QString::number(++number), question.stationary, question.fluid, question.answer}});
    return testFileBytes(QStringLiteral("Capitals"), records);
}

// The picker moved to a folder without picking, as the student can.
void movePicker(const QString &folder)
{
    named<QAction>(Program::instance()->mainWindow(), "mnuOpenTestItem")->trigger();
    named<ui::DirListBox>(Program::instance()->existingLoadTestFile(), "Dir1")->setPath(folder);
}

// Appends fail as on a full disk.
class FullDisk : public LoggingFileSystem
{
    class FailingOutput : public platform::OutputFile
    {
    public:
        bool write(const QByteArray &) override { return false; }
        bool commit() override { return false; }
        QString errorString() const override { return QStringLiteral("No space left on device"); }
    };

public:
    std::unique_ptr<platform::OutputFile> openAppend(const QString &) override
    {
        return std::make_unique<FailingOutput>();
    }
};

} // namespace

class ResultsRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void capitalsRecordByteForByte()
    {
        // Picked from c:\Test\Tests through the picker and loaded for real; the scripted draws
        // give the choices of the example.
        ProgramFixture fixture;
        fixture.writeFile("c:\\Test\\Tests\\Capitals.csv", capitalsTestFile());
        fixture.start();
        fixture.doubles.random->script(loaderDraws(capitalsQuestions()));
        auto *window = fixture.mainWindow();
        QTest::keyClicks(window->form().Text1, QStringLiteral("Ann Lee"));
        QVERIFY(pickTestFile("Capitals.csv"));
        QVERIFY(fixture.doubles.random->scriptUsedUp());
        QVERIFY(answerAll(*window, capitalsPicks));

        const QString path =
            resultsFolder + "Capitals_Ann Lee_83.33 percent_11-5-2021_9 08 07_AM_Results.csv";
        QCOMPARE(window->state().ResultsPath, path);
        QCOMPARE(window->state().StampText, QStringLiteral("11-5-2021_9 08 07_AM"));
        QCOMPARE(fixture.readFile(path),
                 "BOR,83.33 %,Ann Lee,11-5-2021_9 08 07_AM,Capitals\r\n" + capitalsRows);
        QCOMPARE(filesUnder(fixture.hostPath("c:\\Test\\Tests\\Results")).size(), 1);
        // No failure: the status line confirms the record in the ordinary colour.
        QCOMPARE(window->statusNote()->text(), QStringLiteral("Results saved: ") + path);
        QCOMPARE(ui::foreColor(window->statusNote()), ui::ColorCode::WindowText);
    }

    // The folder is fixed when the test loads: moving or closing the picker later changes
    // nothing.
    void recordGoesToTheResultsFolderOfTheFolderPickedFrom_data()
    {
        QTest::addColumn<QString>("movedTo"); // where the picker is moved after the pick
        QTest::addColumn<bool>("closePicker");
        QTest::addColumn<QString>("results");
        QTest::newRow("the folder picked from")
            << "" << false << "c:\\Test\\Tests\\Maths\\Results\\";
        QTest::newRow("the picker moved since")
            << "c:\\Test\\Tests\\NewTest" << false << "c:\\Test\\Tests\\Maths\\Results\\";
        QTest::newRow("the picker closed since")
            << "" << true << "c:\\Test\\Tests\\Maths\\Results\\";
    }

    void recordGoesToTheResultsFolderOfTheFolderPickedFrom()
    {
        QFETCH(QString, movedTo);
        QFETCH(bool, closePicker);
        QFETCH(QString, results);
        ProgramFixture fixture;
        fixture.writeFile("c:\\Test\\Tests\\Maths\\Capitals.csv", capitalsTestFile());
        fixture.start();
        fixture.doubles.random->script(loaderDraws(capitalsQuestions()));
        auto *window = fixture.mainWindow();
        QTest::keyClicks(window->form().Text1, QStringLiteral("Ann"));
        movePicker("c:\\Test\\Tests\\Maths");
        QVERIFY(pickTestFile("Capitals.csv"));
        QVERIFY(answerAll(*window, capitalsPicks.mid(0, 5)));
        QVERIFY(press(window->form().StartNext));
        // At the last question: "Take Test" disables "DONE" until an option is picked.
        if (!movedTo.isEmpty())
            movePicker(movedTo);
        if (closePicker) {
            QVERIFY(Program::instance()->existingLoadTestFile()->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!fixture.exists(results)); // made by the writer
        QVERIFY(answerWith(*window, capitalsPicks.last()));
        QVERIFY(window->state().testFinished);
        QVERIFY(window->state().ResultsPath.startsWith(results + "Capitals_Ann_83.33 percent_"));
        QVERIFY(fixture.readFile(window->state().ResultsPath).startsWith("BOR,83.33 %,Ann,"));
        QVERIFY(!fixture.exists(resultsFolder));
        if (!movedTo.isEmpty())
            QVERIFY(!fixture.exists(movedTo + "\\Results"));
    }

    void nameIsCleanedInTheRecordAndTheNameBox()
    {
        StartedRun run(capitalsQuestions(), "Ann/Lee:");
        QVERIFY(run.answerAll(capitalsPicks));
        QCOMPARE(run.ui().Text1->text(), QStringLiteral("AnnLee"));
        const QByteArray record = run.fixture.readFile(
            resultsFolder + "Capitals_AnnLee_83.33 percent_11-5-2021_9 08 07_AM_Results.csv");
        QVERIFY(record.startsWith("BOR,83.33 %,AnnLee,11-5-2021_9 08 07_AM,Capitals\r\n"));
        // The change of the name box ran its reaction: "START" is offered again.
        QVERIFY(run.ui().StartNext->isVisible());
        QCOMPARE(run.ui().StartNext->text(), QStringLiteral("START"));
    }

    void secondFinishInTheSameSecondAppends()
    {
        StartedRun run(capitalsQuestions(), "Ann Lee");
        QVERIFY(run.answerAll(capitalsPicks));
        run.window->startUp(); // another pick of the same test resets the window
        loadQuestions(run.fixture, "Capitals", capitalsQuestions());
        QVERIFY(run.answerAll(capitalsPicks));
        const QByteArray record =
            "BOR,83.33 %,Ann Lee,11-5-2021_9 08 07_AM,Capitals\r\n" + capitalsRows;
        QCOMPARE(run.fixture.readFile(run.state().ResultsPath), record + record);
    }

    void testNameKeptInTheRecordButNotInTheFileName_data()
    {
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("question mark")
            << "Capitals?"
            << "Capitals_Ann_100 percent_11-5-2021_9 08 07_AM_Results.csv";
        QTest::newRow("backslashes and dots")
            << "..\\..\\Capitals"
            << "Capitals_Ann_100 percent_11-5-2021_9 08 07_AM_Results.csv";
    }

    void testNameKeptInTheRecordButNotInTheFileName()
    {
        QFETCH(QString, testName);
        QFETCH(QString, fileName);
        StartedRun run(capitalsQuestions(), "Ann", {}, testName);
        const qsizetype filesBefore = filesUnder(run.fixture.root()).size(); // the sample tests
        QVERIFY(run.answerAll(
            {"Montgomery", "Juneau", "Phoenix", "Little Rock", "Sacramento", "Denver"}));
        QCOMPARE(run.state().ResultsPath, resultsFolder + fileName);
        const QByteArray record = run.fixture.readFile(resultsFolder + fileName);
        QVERIFY(record.startsWith(
            ("BOR,100 %,Ann,11-5-2021_9 08 07_AM," + testName + "\r\n").toUtf8()));
        QCOMPARE(filesUnder(run.fixture.hostPath("c:\\Test\\Tests\\Results")).size(), 1);
        QCOMPARE(filesUnder(run.fixture.root()).size(), filesBefore + 1);
    }

    void unsavedRecordIsReported_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("results folder cannot be made") << false;
        QTest::newRow("disk full") << true;
    }

    void unsavedRecordIsReported()
    {
        QFETCH(bool, diskFull);
        StartedRun run(capitalsQuestions(), "Ann Lee");
        if (diskFull)
            platform::services().files = std::make_unique<FullDisk>();
        else // a file where the folder should be
            run.fixture.writeFile("c:\\Test\\Tests\\Results", "in the way");
        QVERIFY(run.answerAll(capitalsPicks));

        const QString note = run.window->statusNote()->text();
        QVERIFY2(note.contains(QStringLiteral("not saved")), qPrintable(note));
        QVERIFY2(note.contains(run.state().ResultsPath), qPrintable(note));
        QVERIFY(!run.fixture.exists(run.state().ResultsPath));
        // The test stays finished and in review with its score.
        QVERIFY(run.state().testFinished);
        QCOMPARE(run.ui().Label13->text(), QStringLiteral("83.33 %"));
        QVERIFY(run.ui().Forward->isVisible() && run.ui().Forward->isEnabled());
        QCOMPARE(run.state().CorrectHolder.size(), 6);
    }

    void selfFinishOverTheLongestTest()
    {
        ProgramFixture fixture;
        writeTestFile(fixture, "c:\\Test\\Tests\\long.csv", "Long", 498);
        fixture.start();
        auto *window = fixture.mainWindow();
        QTest::keyClicks(window->form().Text1, QStringLiteral("self finish"));
        QVERIFY(pickTestFile("long.csv"));
        QVERIFY(press(window->form().StartNext));

        QVERIFY(window->state().testFinished);
        QCOMPARE(window->form().Label13->text(), QStringLiteral("100 %"));
        QCOMPARE(window->form().AnswersCorrect->text(), QStringLiteral("498/498"));
        const QList<QByteArray> lines =
            fixture
                .readFile(resultsFolder +
                          "Long_self finish_100 percent_11-5-2021_9 08 07_AM_Results.csv")
                .split('\n');
        QCOMPARE(lines.size(), 498 + 3 + 1); // the last line end leaves an empty piece
        QCOMPARE(lines.first(), QByteArray("BOR,100 %,self finish,11-5-2021_9 08 07_AM,Long\r"));
        for (int p = 0; p < 498; ++p) {
            const QByteArray row =
                QStringLiteral("%1,Correct,Multiply : ,%1 x 1,%1,%1,").arg(p + 1).toUtf8();
            QVERIFY2(lines.at(p + 2).startsWith(row), lines.at(p + 2).constData());
        }
        QCOMPARE(lines.at(500), QByteArray("EOR\r"));
        QVERIFY(lines.last().isEmpty());
    }
};

QTEST_MAIN(ResultsRecordTest)
#include "tst_resultsrecord.moc"
