/*
 * Drives the program through the test-file picker and checks what a load leaves in the run state,
 * on the form and in the status note. A case starts a ProgramFixture, writes a file into its file
 * system, picks it with pickTestFile() and then reads window->state(), window->form() and the
 * fixture's doubles. The random double counts seedings and draws, and the programEnd double counts
 * endings, so a case can also prove that a step did not run. A pick made while no test is loaded
 * loads before pickTestFile() returns; a pick over a loaded test is left to Timer4, which a case
 * fires by hand or waits for.
 */
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/Timer.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "taking/TestLoader.h"
#include "testfiles/ExamSettings.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QSet>
#include <QTest>

using namespace quorvin;
using quorvin::testing::pickTestFile;
using quorvin::testing::ProgramFixture;
using quorvin::testing::questionsWithAnswers;
using quorvin::testing::testFileBytes;
using quorvin::testing::writeTestFile;

// QTest's data tables store their cells as QVariant, so ExamSettings must be a known metatype
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(quorvin::testfiles::ExamSettings)

class LoadingTest : public QObject
{
    Q_OBJECT

private:
    // Gives the path as the program under test sees it. A case that must touch the real file
    // itself goes through fixture.hostPath().
    static QString testsFile(const QString &name)
    {
        return QStringLiteral("c:\\Test\\Tests\\") + name;
    }

    // True when the texts are exactly the numbers 1 to count in some order. {"3", "1", "2"} with
    // count 3 sorts to 1, 2, 3 and passes; {"1", "2", "2"} fails at k = 2, where 2 is not 3. A
    // text that is no number turns into 0, sorts to the front and fails at k = 0.
    static bool isPermutation(const QStringList &values, int count)
    {
        QList<int> numbers;
        for (const QString &value : values)
            numbers << value.toInt();
        std::sort(numbers.begin(), numbers.end());
        for (int k = 0; k < count; ++k) {
            // value(k) gives 0 past the end instead of asserting as at(k) would, so a list that is
            // too short fails here without a size check first.
            if (numbers.value(k) != k + 1)
                return false;
        }
        // The loop looks at the first count numbers only, so a longer list that starts 1, 2, 3 is
        // caught by its size here.
        return values.size() == count;
    }

    // The window as start-up leaves it: no test, the three steps shown, nothing to start.
    static void verifyWaiting(app::QuorvinWindow *window)
    {
        // A failing QVERIFY returns from this helper alone: the failure is recorded, but the
        // calling test goes on with its next line.
        auto &ui = window->form();
        QVERIFY(!window->state().testLoaded);
        QVERIFY(ui.Label6->isVisible());
        QVERIFY(ui.Label20->isVisible());
        QVERIFY(!ui.Label5->isVisible());
        QVERIFY(!ui.Frame1->isEnabled());
        QVERIFY(!ui.StartNext->isEnabled());
    }

private Q_SLOTS:
    void loadsThePickedTest()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        auto &ui = window->form();
        auto &state = window->state();
        QList<testfiles::Record> questions = questionsWithAnswers({"a", "b", "c", "d", "e", "f"});
        // The numbers in the file are out of order, repeated and in one case no number at all. The
        // load must not depend on them: Data1 is expected to hold 1 to 6 by slot afterwards.
        const QStringList fileNumbers{"7", "3", "12", "1", "1", "x"};
        for (int k = 0; k < 6; ++k) {
            questions[k][0] = fileNumbers.at(k);
            questions[k][1] = QStringLiteral("Multiply : ");
        }
        // The title has leading, trailing and double spaces to show that Label5 gets it untrimmed.
        fixture.writeFile(testsFile("mult.csv"), testFileBytes("  Times  Tables ", questions));

        QVERIFY(pickTestFile("mult.csv"));

        QVERIFY(state.testLoaded);
        QCOMPARE(state.testlocationfile, QStringLiteral("c:\\Test\\Tests\\mult.csv"));
        QCOMPARE(state.resultslocation, QStringLiteral("c:\\Test\\Results\\"));
        QCOMPARE(ui.Label5->text(), QStringLiteral("  Times  Tables "));
        // Compares the first six slots only, so the check does not depend on how long the column
        // is.
        QCOMPARE(state.Data1.values().mid(0, 6), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(state.Data2.at(5), QStringLiteral("Multiply : "));
        QVERIFY(isPermutation(state.random.values(), 6));
        // Gathers the four choices of one slot across the four position columns. The right answer
        // must be there exactly once, wherever it was drawn to, and no place may be empty: six
        // different answers leave five wrong ones for the three other places.
        for (int slot = 0; slot < 6; ++slot) {
            QStringList choices;
            for (int position = 1; position <= 4; ++position)
                choices << state.selectionPosition(position).at(slot);
            QCOMPARE(choices.count(state.Data4.at(slot)), 1);
            QVERIFY(!choices.contains(QString()));
        }
        // One seeding for each load that runs to its end. The count is compared again below to
        // prove that a repeated LoadTest() stops before it seeds.
        QCOMPARE(fixture.doubles.random->seeds, 1);
        QCOMPARE(state.CurrentIndex, 0);
        // Indexes count from 0 and the labels from 1, so six questions give LastIndex 5 while the
        // form shows 1 and 6.
        QCOMPARE(state.LastIndex, 5);
        QCOMPARE(ui.QuestionNumber->text(), QStringLiteral("1"));
        QCOMPARE(ui.TotalNumber->text(), QStringLiteral("6"));
        // The element type is spelled out because the widgets are of different classes, from which
        // no common list type could be deduced. QVERIFY2 prints the object name, as a failure
        // inside the loop would not tell which widget it was.
        for (QWidget *shown : QList<QWidget *>{
                 ui.Label5, ui.Label13, ui.QuestionNumber, ui.TotalNumber, ui.of, ui.AnswersCorrect,
                 ui.Text3, ui.Text4, ui.QuestionFluidBigger, ui.QuestionStationarySmaller})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QWidget *hidden :
             QList<QWidget *>{ui.Label6, ui.Label7, ui.Label8, ui.Label20, ui.TotalQuestions})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(ui.Frame1->isEnabled());
        QVERIFY(!ui.Text1->isReadOnly());
        QVERIFY(!ui.StartNext->isEnabled()); // no name yet
        QVERIFY(window->statusNote()->text().isEmpty());
        // No test was loaded before this pick, so nothing was put off to the timer.
        QVERIFY(!window->Timer4()->isEnabled());

        // A second load without a reset does nothing.
        window->LoadTest(state.testlocationfile);
        // Still 1: the second call returned before seeding, so the order and the choices already
        // drawn stay as they are.
        QCOMPARE(fixture.doubles.random->seeds, 1);
    }

    void nameTypedBeforeTheLoadBringsStart()
    {
        // START needs both a name and a loaded test. Here the name comes first, so it is the load
        // that must look at the name box and enable the button; the typing alone must leave it
        // disabled.
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        writeTestFile(fixture, testsFile("t.csv"), "T", 6);
        QTest::keyClicks(ui.Text1, QStringLiteral("Ann"));
        QVERIFY(!ui.StartNext->isEnabled());
        QVERIFY(pickTestFile("t.csv"));
        QVERIFY(ui.StartNext->isEnabled());
        QCOMPARE(ui.StartNext->text(), QStringLiteral("START"));
    }

    // Fewer than 6 questions: the test is refused in place. The program goes on, the window
    // stays waiting with nothing of the test shown, and its red note names the file and its
    // number of questions; nothing after the refusal runs.
    void needsSixQuestions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("refused"); // 1: refused, with this many questions below
        // Kept as text because it is compared with a label's text and also put into the expected
        // wording of the note.
        QTest::addColumn<QString>("total");
        QStringList seven{"1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("6 questions")
            << testFileBytes("T", quorvin::testing::numberedQuestions(6)) << 0 << "6";
        QTest::newRow("5 questions")
            << testFileBytes("T", quorvin::testing::numberedQuestions(5)) << 1 << "5";
        // The list is shared by the next two rows and changed between them, so their order
        // matters. An answer of EOT ends the questions: with it at index 6, the six before it
        // count.
        seven[6] = "EOT";
        QTest::newRow("7th answer EOT leaves 6")
            << testFileBytes("T", questionsWithAnswers(seven)) << 0 << "6";
        // Index 6 still holds EOT as well, but the count stops at the first one, at index 5, and
        // leaves five questions.
        seven[5] = "EOT";
        QTest::newRow("6th answer EOT leaves 5")
            << testFileBytes("T", questionsWithAnswers(seven)) << 1 << "5";
        QTest::newRow("one question")
            << testFileBytes("T", quorvin::testing::numberedQuestions(1)) << 1 << "1";
        // The end mark already stands in the header, so none of the ten questions after it counts
        // and the note must say 0.
        QTest::newRow("header named EOT")
            << testFileBytes("EOT", quorvin::testing::numberedQuestions(10)) << 1 << "0";
    }

    void needsSixQuestions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, refused);
        QFETCH(QString, total);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        fixture.writeFile(testsFile("t.csv"), bytes);
        QVERIFY(pickTestFile("t.csv"));
        // A refusal must neither end the program nor start Timer1, whose firing ends it.
        QCOMPARE(fixture.doubles.programEnd->ends, 0);
        QVERIFY(!window->Timer1()->isEnabled());
        if (refused) {
            const auto &form = window->form();
            QVERIFY(!window->state().testLoaded);
            // No seeding and empty columns show that the refusal comes before the draw and keeps
            // no question in the state.
            QCOMPARE(fixture.doubles.random->seeds, 0);
            QCOMPARE(window->state().random.size(), 0);
            QCOMPARE(window->state().Data3.size(), 0);
            // Waiting, as before the pick: the steps shown, nothing of the test.
            QVERIFY(form.Label6->isVisibleTo(window) && form.Label7->isVisibleTo(window));
            QVERIFY(form.Label20->isVisibleTo(window));
            QVERIFY(!form.Label5->isVisibleTo(window) && form.Label5->text().isEmpty());
            QVERIFY(form.QuestionNumber->text().isEmpty());
            QVERIFY(!form.StartNext->isEnabled());
            const QString note = window->statusNote()->text();
            QVERIFY2(note.contains(testsFile("t.csv")), qPrintable(note));
            // The text stops at "question", so one pattern fits both " has 1 question" and " has 5
            // questions".
            QVERIFY2(note.contains(QStringLiteral(" has %1 question").arg(total)),
                     qPrintable(note));
            QCOMPARE(ui::foreColor(window->statusNote()), ui::ColorCode::Red);
        } else {
            QVERIFY(window->state().testLoaded);
            QCOMPARE(window->form().TotalNumber->text(), total);
        }
    }

    void sixHundredQuestionsGiveTheFirst498()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        // 498 is the most questions a load keeps, so slots 0 to 497 are filled. The text at slot
        // 497 belongs to the file's 498th question, which proves that the first 498 were kept and
        // the last 102 dropped.
        writeTestFile(fixture, testsFile("long.csv"), "Long", 600);
        QVERIFY(pickTestFile("long.csv"));
        QCOMPARE(window->form().TotalNumber->text(), QStringLiteral("498"));
        QCOMPARE(window->state().LastIndex, 497);
        QCOMPARE(window->state().Data3.at(497), QStringLiteral("498 x 1"));
        QVERIFY(isPermutation(window->state().random.values(), 498));
    }

    void incompleteFileIsNotLoaded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray full = testFileBytes("T", quorvin::testing::numberedQuestions(8));
        // Both rows cut the bytes before the end mark. The first keeps everything up to it; the
        // second drops seven bytes more, so that the text stops part-way through a record.
        const qsizetype endLine = full.lastIndexOf("\"EOT\"");
        QTest::newRow("no end record") << full.left(endLine);
        QTest::newRow("ends inside a record") << full.left(endLine - 7);
    }

    void incompleteFileIsNotLoaded()
    {
        QFETCH(QByteArray, bytes);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        fixture.writeFile(testsFile("cut.csv"), bytes);
        QVERIFY(pickTestFile("cut.csv"));
        // The window must look as it did before the pick, and Data1 must be empty: records read
        // before the cut may not stay behind in the state.
        verifyWaiting(window);
        QCOMPARE(window->state().Data1.size(), 0);
        QVERIFY(window->statusNote()->text().contains("c:\\Test\\Tests\\cut.csv"));
        QVERIFY(window->statusNote()->text().contains("not a complete test"));
        QCOMPARE(fixture.doubles.programEnd->ends, 0);

        // A complete test picked next loads, and the note about the other file goes.
        writeTestFile(fixture, testsFile("whole.csv"), "Whole", 6);
        QVERIFY(pickTestFile("whole.csv"));
        QVERIFY(window->state().testLoaded);
        QVERIFY(window->statusNote()->text().isEmpty());
    }

    // The picker saw a test; by the deferred load the file has changed.
    void fileChangedBeforeTheDeferredLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("note");
        // The header line alone, with a first field that does not mark a test.
        QTest::newRow("no longer a test") << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n")
                                          << false << "no longer a test";
        QTest::newRow("gone") << QByteArray() << true << "Could not open";
    }

    void fileChangedBeforeTheDeferredLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, remove);
        QFETCH(QString, note);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        writeTestFile(fixture, testsFile("first.csv"), "First", 6);
        writeTestFile(fixture, testsFile("second.csv"), "Second", 6);
        // The first pick loads at once. The second finds a test loaded, so its load waits for
        // Timer4, and the running timer proves that it is still to come. This gap is what lets the
        // case change the file after the picker has accepted it.
        QVERIFY(pickTestFile("first.csv"));
        QVERIFY(pickTestFile("second.csv"));
        QVERIFY(window->Timer4()->isEnabled());
        // The "gone" row carries empty bytes that are not used; its file is deleted under its real
        // path instead.
        if (remove)
            QVERIFY(QFile::remove(fixture.hostPath(testsFile("second.csv"))));
        else
            fixture.writeFile(testsFile("second.csv"), bytes);

        // Runs the deferred load now, without waiting for the timer's interval.
        QVERIFY(window->Timer4()->fire());

        // The first test was loaded before, yet nothing of it may remain: a failed deferred load
        // leaves the waiting window and an empty Data1, not the old test.
        verifyWaiting(window);
        QCOMPARE(window->state().Data1.size(), 0);
        QVERIFY2(window->statusNote()->text().contains(note),
                 qPrintable(window->statusNote()->text()));
        QCOMPARE(fixture.doubles.random->seeds, 1); // only the first test's load
    }

    void tickedCheck1KeepsTheSizeButtonsHidden_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }

    void tickedCheck1KeepsTheSizeButtonsHidden()
    {
        QFETCH(bool, ticked);
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        // The tick must be set before the pick, because the load decides whether the four size
        // buttons are shown.
        ui.Check1->setChecked(ticked);
        writeTestFile(fixture, testsFile("t.csv"), "T", 6);
        QVERIFY(pickTestFile("t.csv"));
        for (QWidget *button : {ui.QuestionStationaryBigger, ui.QuestionStationarySmaller,
                                ui.QuestionFluidBigger, ui.QuestionFluidSmaller})
            QCOMPARE(button->isVisible(), !ticked);
        // Visible in both rows, so hidden buttons cannot simply mean that the load never got as
        // far as showing the question.
        QVERIFY(ui.QuestionNumber->isVisible());
    }

    void trueOrFalseTestLoadsWithTwoChoices()
    {
        ProgramFixture fixture;
        fixture.start();
        auto &state = fixture.mainWindow()->state();
        QStringList answers;
        // Even slots get True and odd ones False, so the whole test has only two different answers
        // to draw choices from.
        for (int k = 0; k < 20; ++k)
            answers << (k % 2 ? "False" : "True");
        fixture.writeFile(testsFile("tf.csv"), testFileBytes("TF", questionsWithAnswers(answers)));
        QVERIFY(pickTestFile("tf.csv"));
        QVERIFY(state.testLoaded);
        for (int slot = 0; slot < 20; ++slot) {
            QStringList choices;
            for (int position = 1; position <= 4; ++position)
                choices << state.selectionPosition(position).at(slot);
            // Four places and two different answers leave two places empty. With those removed and
            // the rest sorted, each answer must remain exactly once, whichever places were drawn.
            choices.removeAll(QString());
            choices.sort();
            QCOMPARE(choices, (QStringList{"False", "True"}));
        }
    }

    void generateSelectionsClickDrawsTheChoices()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        auto &state = window->state();
        writeTestFile(fixture, testsFile("t.csv"), "T", 8);
        QVERIFY(pickTestFile("t.csv"));
        // The load has already filled the choices, so they are emptied first; otherwise the checks
        // below would pass even if the click did nothing.
        for (int position = 1; position <= 4; ++position)
            state.selectionPosition(position).clear();
        // The load made draws of its own, so only the increase after the click counts.
        const int draws = fixture.doubles.random->draws;

        window->form().GenerateSelections->click();

        // A lower bound: 8 questions with 4 places need at least 32 draws, and draws that have to
        // be repeated add to that.
        QVERIFY(fixture.doubles.random->draws >= draws + 8 * 4);
        for (int slot = 0; slot < 8; ++slot) {
            QStringList choices;
            for (int position = 1; position <= 4; ++position)
                choices << state.selectionPosition(position).at(slot);
            QCOMPARE(choices.count(state.Data4.at(slot)), 1);
            QVERIFY(!choices.contains(QString()));
        }
    }
    // The teacher's given wrong answers after the end line are the questions' choices; what
    // cannot be used is named in the status line, and the test still loads.
    void givenWrongAnswersBecomeTheChoices()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        auto &state = window->state();
        const QStringList answers{"16", "20", "24", "28", "32", "36", "40", "44"};
        fixture.writeFile(testsFile("given.csv"),
                          testFileBytes("Given", questionsWithAnswers(answers)) +
                              "\"WRONG\",\"2\",\"19\",\"21\",\"22\"\r\n"
                              "\"WRONG\",\"5\",\"31\",\"32\"\r\n"
                              "\"WRONG\",\"12\",\"1\"\r\n"
                              "\"CLOSED\",\"5\"\r\n"
                              "\"SETTING\",\"Later\",\"1\"\r\n");
        QVERIFY(pickTestFile("given.csv"));
        QVERIFY(state.testLoaded);
        // One entry for each question, although only two questions were given wrong answers;
        // question n is at index n - 1.
        QCOMPARE(state.GivenWrong.size(), 8);
        QCOMPARE(state.GivenWrong.at(1), (QStringList{"19", "21", "22"}));
        QCOMPARE(state.GivenWrong.at(4), QStringList{"31"}); // "32" is its own answer
        // Sorts the four choices of a slot, because their places are drawn. Empty places sort to
        // the front.
        auto choicesAt = [&state](int slot) {
            QStringList choices;
            for (int position = 1; position <= 4; ++position)
                choices << state.selectionPosition(position).at(slot);
            choices.sort();
            return choices;
        };
        // The answer 20 and three given wrong answers fill all four places, so none is drawn from
        // the other questions.
        QCOMPARE(choicesAt(1), (QStringList{"19", "20", "21", "22"}));
        // Question 5's choices are closed: its answer and its one wrong answer, nothing else.
        QCOMPARE(choicesAt(4), (QStringList{"", "", "31", "32"}));
        // choicesAt() sorts and so loses the places; this checks directly that the third place is
        // one of the two left empty.
        QCOMPARE(state.selectionPosition(3).at(4), QString());
        QCOMPARE(state.ClosedChoices,
                 (QList<bool>{false, false, false, false, true, false, false, false}));
        // Line 15 names a setting this program does not have: left out and named too.
        const QString note = window->statusNote()->text();
        QVERIFY2(note.contains("line 12") && note.contains("line 13") && note.contains("line 15"),
                 qPrintable(note));
        QVERIFY2(!note.contains("line 14"), qPrintable(note));

        // The next test, without them, draws as every test did before.
        writeTestFile(fixture, testsFile("plain.csv"), "Plain", 8);
        QVERIFY(pickTestFile("plain.csv"));
        // This pick is made over a loaded test, so its load is deferred. QTRY_VERIFY runs the
        // event loop while it waits, which lets the timer do the load.
        QTRY_VERIFY(state.testLoaded);
        // Both lists must be emptied by the load, or the wrong answers of the test before would be
        // used for questions they do not belong to.
        QVERIFY(state.GivenWrong.isEmpty());
        QVERIFY(state.ClosedChoices.isEmpty());
        QVERIFY(window->statusNote()->text().isEmpty());
    }

    // A test with exam settings is named an exam in the status line, in the ordinary colour,
    // with only the settings it has; what is left out of it is named in red before it. The draw
    // is from the questions kept: a file of more questions than are kept says so. A test whose
    // lines after the end line hold no setting loads as any other.
    void aTestWithSettingsIsNamedAnExam_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("red");
        QTest::addColumn<testfiles::ExamSettings>("exam");

        // The ExamSettings values are the minutes, the number of questions drawn and whether marks
        // wait for the end; 0 and false mean not set. The lines come in another order than the
        // note, which names time, draw and marks in a fixed order.
        QTest::newRow("all three")
            << 8
            << QByteArray(
                   "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n\"SETTING\",\"Questions\",\"6\"\r\n"
                   "\"SETTING\",\"TimeLimit\",\"20\"\r\n")
            << QStringLiteral("Exam: 20 minutes, 6 of 8 questions, marks at the end.") << false
            << testfiles::ExamSettings{20, 6, true};
        // One minute takes the singular, and settings that are not set add no words.
        QTest::newRow("one minute")
            << 8 << QByteArray("\"SETTING\",\"TimeLimit\",\"1\"\r\n")
            << QStringLiteral("Exam: 1 minute.") << false << testfiles::ExamSettings{1, 0, false};
        // The WRONG line between the end line and the setting is used silently and does not appear
        // in the note. Drawing 8 of 8 is within range and still counts as a setting.
        QTest::newRow("a draw of every question")
            << 8 << QByteArray("\"WRONG\",\"1\",\"9\"\r\n\"SETTING\",\"Questions\",\"8\"\r\n")
            << QStringLiteral("Exam: 8 of 8 questions.") << false
            << testfiles::ExamSettings{0, 8, false};
        QTest::newRow("a setting left out")
            << 8
            << QByteArray(
                   "\"SETTING\",\"TimeLimit\",\"0\"\r\n\"SETTING\",\"Feedback\",\"AtEnd\"\r\n")
            << QStringLiteral("Left out of c:\\Test\\Tests\\exam.csv: line 11: a time limit of "
                              "\"0\" minutes is not a whole number from 1 to 600. Exam: marks at "
                              "the end.")
            << true << testfiles::ExamSettings{0, 0, true};
        // The only setting is dropped, so the settings stay at their defaults and the note has no
        // "Exam:" part.
        QTest::newRow("a draw the test cannot give")
            << 8 << QByteArray("\"SETTING\",\"Questions\",\"9\"\r\n")
            << QStringLiteral("Left out of c:\\Test\\Tests\\exam.csv: line 11: 9 questions "
                              "cannot be drawn from the test's 8.")
            << true << testfiles::ExamSettings{};
        QTest::newRow("no setting") << 8 << QByteArray("a note\r\n\"WRONG\",\"1\",\"9\"\r\n")
                                    << QString() << false << testfiles::ExamSettings{};
        // The draw is counted against the 498 questions kept, not the 600 in the file. Nothing the
        // teacher asked for is left out, so the note is not red.
        QTest::newRow("a draw from the questions kept of a longer file")
            << 600 << QByteArray("\"SETTING\",\"Questions\",\"30\"\r\n")
            << QStringLiteral("Exam: 30 of 498 questions. Only the first 498 of the file's 600 "
                              "questions are taken.")
            << false << testfiles::ExamSettings{0, 30, false};
        // 500 would fit the file's 600 questions but not the 498 kept, so the draw is dropped, all
        // 498 are asked, and the time limit stays.
        QTest::newRow("a draw of more questions than are kept")
            << 600
            << QByteArray(
                   "\"SETTING\",\"TimeLimit\",\"5\"\r\n\"SETTING\",\"Questions\",\"500\"\r\n")
            << QStringLiteral("Exam: 5 minutes. The draw of 500 questions is left out: only the "
                              "first 498 of the file's 600 questions are taken.")
            << true << testfiles::ExamSettings{5, 0, false};
    }

    void aTestWithSettingsIsNamedAnExam()
    {
        QFETCH(int, questions);
        QFETCH(QByteArray, after);
        QFETCH(QString, note);
        QFETCH(bool, red);
        QFETCH(testfiles::ExamSettings, exam);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        fixture.writeFile(testsFile("exam.csv"),
                          testFileBytes("Exam", quorvin::testing::numberedQuestions(questions)) +
                              after);
        QVERIFY(pickTestFile("exam.csv"));
        QVERIFY(window->state().testLoaded);
        // An exam that draws its questions asks that many of them.
        const int asked = exam.questionsDrawn > 0 ? exam.questionsDrawn : std::min(questions, 498);
        QCOMPARE(window->form().TotalNumber->text(), QString::number(asked));
        QCOMPARE(window->state().LastIndex, asked - 1);
        QCOMPARE(window->statusNote()->text(), note);
        // An empty note shows no colour, so its colour is left unchecked.
        if (!note.isEmpty())
            QCOMPARE(ui::foreColor(window->statusNote()) == ui::ColorCode::Red, red);
        QCOMPARE(window->state().exam, exam);
    }
};

// These cases use widgets, so they need the QApplication that QTEST_MAIN creates.
QTEST_MAIN(LoadingTest)
#include "tst_loading.moc"
