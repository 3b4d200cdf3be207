#include "platform/Timer.h"
#include "support/TakingDriver.h"
#include "ui_QuorvinWindow.h"

#include <QAction>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

const QString resultsFolder = QStringLiteral("c:\\Test\\Tests\\Results\\");
const QByteArray headerLine = "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                              "Choice 1,Choice 2,Choice 3,Choice 4\r\n";

void save(StartedRun &run)
{
    run.ui().mnuSaveTest->trigger();
}

} // namespace

class UnfinishedRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedWithTheFourthQuestionOnScreen()
    {
        StartedRun run(capitalsQuestions(), QStringLiteral("Ann Lee"));
        QVERIFY(answerAll(*run.window, {"Montgomery", "Juneau", "Phoenix"}));
        QVERIFY(press(run.ui().StartNext)); // "NEXT": the fourth question is on screen
        run.fixture.doubles.clock->set(QDateTime(QDate(2021, 11, 5), QTime(9, 5, 30)));
        save(run);

        const QString path =
            resultsFolder +
            "Not Finished_Capitals_Ann Lee_100 percent_11-5-2021_9 05 30_AM_Results.csv";
        QCOMPARE(run.state().ResultsPath, path);
        QCOMPARE(
            run.fixture.readFile(path),
            "6,100 %,Ann Lee,11-5-2021_9 05 30_AM,Capitals\r\n" + headerLine +
                "1,Correct,The Capital of : ,Alabama,Montgomery,Montgomery,Juneau,Montgomery,"
                "Phoenix,Denver\r\n"
                "2,Correct,The Capital of : ,Alaska,Juneau,Juneau,Sacramento,Little Rock,Juneau,"
                "Montgomery\r\n"
                "3,Correct,The Capital of : ,Arizona,Phoenix,Phoenix,Phoenix,Denver,Juneau,"
                "Sacramento\r\n"
                "4,,The Capital of : ,Arkansas,Little Rock,,Denver,Sacramento,Montgomery,"
                "Little Rock\r\n"
                "5,,The Capital of : ,California,Sacramento,,Montgomery,Sacramento,Little Rock,"
                "Phoenix\r\n"
                "6,,The Capital of : ,Colorado,Denver,,Juneau,Phoenix,Denver,Little Rock\r\n"
                "EOR\r\n");
    }

    void savingLeavesTheRunAsItWas()
    {
        StartedRun run(capitalsQuestions(), QStringLiteral("Ann"));
        QVERIFY(answerAll(*run.window, {"Montgomery", "Juneau"}));
        const auto before = run.state();
        save(run);
        const auto &after = run.state();
        QCOMPARE(after.CurrentIndex, before.CurrentIndex);
        QCOMPARE(after.CorrectCount, before.CorrectCount);
        QCOMPARE(after.ScorePercent, before.ScorePercent);
        QCOMPARE(after.AnswerChosen.values(), before.AnswerChosen.values());
        QCOMPARE(after.CorrectHolder.values(), before.CorrectHolder.values());
        QVERIFY(run.window->Timer3()->isEnabled());
        QCOMPARE(run.ui().StartNext->text(), QStringLiteral("NEXT"));
        QVERIFY(run.ui().StartNext->isVisible());
    }

    void savedBeforeAnyTestIsLoaded()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        QTest::keyClicks(window->form().Text1, QStringLiteral("Ann"));
        window->form().mnuSaveTest->trigger();
        const QString path =
            resultsFolder + "Not Finished__Ann_ percent_11-5-2021_9 08 07_AM_Results.csv";
        QCOMPARE(fixture.readFile(path),
                 ", %,Ann,11-5-2021_9 08 07_AM,\r\n" + headerLine + "1,,,,,,,,,\r\nEOR\r\n");
    }

    void savedBeforeTheFirstConfirmationHasNoScore()
    {
        StartedRun run(capitalsQuestions(), QStringLiteral("Ann"));
        QVERIFY(press(run.ui().StartNext));
        save(run);
        const QString path =
            resultsFolder + "Not Finished_Capitals_Ann_ percent_11-5-2021_9 08 07_AM_Results.csv";
        QVERIFY(
            run.fixture.readFile(path).startsWith("6, %,Ann,11-5-2021_9 08 07_AM,Capitals\r\n"));
    }

    void savedAfterTheFinishIsStillNotFinished()
    {
        StartedRun run(capitalsQuestions(), QStringLiteral("Ann"));
        QVERIFY(run.answerAll(
            {"Montgomery", "Juneau", "Phoenix", "Sacramento", "Sacramento", "Denver"}));
        save(run);
        const QByteArray record = run.fixture.readFile(
            resultsFolder +
            "Not Finished_Capitals_Ann_83.33 percent_11-5-2021_9 08 07_AM_Results.csv");
        QVERIFY(record.startsWith("6,83.33 %,Ann,"));
        QVERIFY(record.contains("\r\n4,Wrong,The Capital of : ,Arkansas,Little Rock,Sacramento,"));
        QVERIFY(run.fixture.exists(resultsFolder +
                                   "Capitals_Ann_83.33 percent_11-5-2021_9 08 07_AM_Results.csv"));
    }

    void randomRunListsTheQuestionsStillToComeInAskedOrder()
    {
        StartedRun run(capitalsQuestions(), QStringLiteral("Ann"), {"3", "1", "6", "2", "5", "4"});
        QVERIFY(run.answerAll({"Phoenix"}));
        save(run);
        const QList<QByteArray> lines =
            run.fixture
                .readFile(resultsFolder +
                          "Not Finished_Capitals_Ann_100 percent_11-5-2021_9 08 07_AM_Results.csv")
                .split('\n');
        QCOMPARE(lines.size(), 10); // nine lines and the empty rest after the last line end
        QCOMPARE(lines.at(2),
                 QByteArray("1,Correct,The Capital of : ,Arizona,Phoenix,Phoenix,Phoenix,"
                            "Denver,Juneau,Sacramento\r"));
        QCOMPARE(lines.at(3),
                 QByteArray("2,,The Capital of : ,Alabama,Montgomery,,Juneau,Montgomery,"
                            "Phoenix,Denver\r"));
        QCOMPARE(lines.at(4),
                 QByteArray("3,,The Capital of : ,Colorado,Denver,,Juneau,Phoenix,Denver,"
                            "Little Rock\r"));
        QVERIFY(lines.at(7).startsWith("6,,The Capital of : ,Arkansas,Little Rock,,"));
    }

    void rowsSharingAFluidPartKeepTheirOwnAnswers()
    {
        QList<LoadedQuestion> questions = {
            {"Q : ", "same", "First", {"First", "Second", "C", "D"}},
            {"Q : ", "same", "Second", {"Second", "First", "C", "D"}},
            {"Q : ", "c", "C", {"C", "D", "E", "F"}},
            {"Q : ", "d", "D", {"D", "E", "F", "C"}},
            {"Q : ", "e", "E", {"E", "F", "C", "D"}},
            {"Q : ", "f", "F", {"F", "C", "D", "E"}},
        };
        StartedRun run(questions, QStringLiteral("Ann"));
        QVERIFY(press(run.ui().StartNext));
        QCOMPARE(run.state().CorrectAnswer.at(0), QStringLiteral("Second")); // the later row's
        save(run);
        const QList<QByteArray> lines =
            run.fixture
                .readFile(resultsFolder +
                          "Not Finished_Capitals_Ann_ percent_11-5-2021_9 08 07_AM_Results.csv")
                .split('\n');
        QVERIFY(lines.at(2).startsWith("1,,Q : ,same,First,,"));
        QVERIFY(lines.at(3).startsWith("2,,Q : ,same,Second,,"));
    }

    void nameWithADroppedCharacterBringsStartBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("startShown");
        QTest::newRow("dropped character") << "Ann/Lee"
                                           << "AnnLee" << true;
        QTest::newRow("nothing to drop") << "Ann Lee"
                                         << "Ann Lee" << false;
    }

    void nameWithADroppedCharacterBringsStartBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QFETCH(bool, startShown);
        StartedRun run(capitalsQuestions(), name);
        QVERIFY(press(run.ui().StartNext));
        QVERIFY(run.ui().SelectDone->isVisible());
        save(run);
        QCOMPARE(run.ui().Text1->text(), saved);
        QCOMPARE(run.ui().StartNext->isVisible(), startShown);
        QCOMPARE(run.ui().StartNext->isEnabled(), startShown);
        QCOMPARE(run.ui().StartNext->text(), startShown ? QStringLiteral("START") : QString());
    }
};

QTEST_MAIN(UnfinishedRecordTest)
#include "tst_unfinishedrecord.moc"
