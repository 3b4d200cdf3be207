/*
 * Checks the table model that edits a test's questions, its undo stack and the search for problems
 * in a test. Short text rows become a test through contentOf(), and step strings become model
 * calls through apply(), so a data row reads as a script with its expected outcome. Each test
 * function builds its own model and loads it with setTest() before anything else, so none depends
 * on another's undo stack. Results are compared as whole tests, which also catches a change in a
 * place the step did not name.
 */
#include "editing/QuestionTableModel.h"
#include "editing/TestProblems.h"

#include <QSignalSpy>
#include <QTest>

using quorvin::editing::QuestionTableModel;
using quorvin::editing::TestProblem;
using quorvin::testfiles::ExamSettings;
using quorvin::testfiles::TestContent;
using quorvin::testfiles::TestQuestion;
namespace editing = quorvin::editing;

using Kind = TestProblem::Kind;
// Lets QVariant carry both types: TestContent as a column of the data tables, ExamSettings when it
// is read back from the arguments of a spied signal.
Q_DECLARE_METATYPE(TestContent)
Q_DECLARE_METATYPE(ExamSettings)

namespace {

// One question a row: "stationary|fluid|answer|wrong 1|wrong 2|...", begun with "!" when its
// choices are closed.
TestContent contentOf(const QString &name, const QStringList &rows)
{
    TestContent test;
    test.name = name;
    for (const QString &row : rows) {
        // The mark is cut off before the split, so it never becomes part of the first text.
        // value() gives an empty string for a part that is not there, and mid(3) an empty list, so
        // "a|1|10" has no wrong answers and "||" is a blank question.
        const bool closed = row.startsWith(QLatin1Char('!'));
        const QStringList texts = row.mid(closed ? 1 : 0).split(QLatin1Char('|'));
        test.questions.append(
            {texts.value(0), texts.value(1), texts.value(2), texts.mid(3), closed});
    }
    return test;
}

// The rows differ in their number of wrong answers, two, none and one, so a change that mixes up
// the rows' lists shows in the comparison.
const QStringList ThreeQuestions = {"Multiply : |4 x 4|16|15|17", "Multiply : |4 x 5|20",
                                    "Multiply : |4 x 6|24|23"};

// Takes the test by value, so a contentOf() call can be wrapped in place and the caller's test
// stays as it was.
TestContent withExam(TestContent test, const ExamSettings &exam)
{
    test.exam = exam;
    return test;
}

// Applies one step written as "edit ROW COLUMN TEXT", "add ROW", "delete ROW", "move ROW TO",
// "close ROW", "open ROW", "name TEXT", or a change of the exam settings: "time MINUTES",
// "draw N", "marks on", "marks off".
void apply(QuestionTableModel &model, const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    // split() gives at least one part even for an empty step, so first() has something to return
    // and such a step ends in QFAIL below.
    const QString &verb = words.first();
    // Columns count from the number column: 1 and 2 are the question's two texts, 3 the answer, 4
    // and up the wrong answers. Joining the remaining words keeps blanks at the end, so "edit 0 1
    // Add : " writes "Add : " and "edit 0 4 " writes an empty text. A failed QVERIFY returns from
    // apply() only; the test function goes on but is counted as failed.
    if (verb == QLatin1String("edit"))
        QVERIFY(model.setData(model.index(words.at(1).toInt(), words.at(2).toInt()),
                              words.mid(3).join(QLatin1Char(' '))));
    else if (verb == QLatin1String("add"))
        model.addQuestion(words.at(1).toInt());
    else if (verb == QLatin1String("delete"))
        model.deleteQuestion(words.at(1).toInt());
    else if (verb == QLatin1String("move"))
        model.moveQuestion(words.at(1).toInt(), words.at(2).toInt());
    else if (verb == QLatin1String("close") || verb == QLatin1String("open"))
        QVERIFY(model.setData(model.index(words.at(1).toInt(), editing::NumberColumn),
                              verb == QLatin1String("close") ? Qt::Checked : Qt::Unchecked,
                              Qt::CheckStateRole));
    else if (verb == QLatin1String("name"))
        model.setName(words.mid(1).join(QLatin1Char(' ')));
    else if (verb == QLatin1String("time") || verb == QLatin1String("draw") ||
             verb == QLatin1String("marks")) {
        // Starts from the model's present settings and changes one of them, so each step hands
        // setExam() a single difference.
        ExamSettings exam = model.exam();
        if (verb == QLatin1String("time"))
            exam.timeLimitMinutes = words.at(1).toInt();
        else if (verb == QLatin1String("draw"))
            exam.questionsDrawn = words.at(1).toInt();
        else
            exam.feedbackAtEnd = words.at(1) == QLatin1String("on");
        model.setExam(exam);
    } else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

class QuestionTableModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each change shows in the test, its undo brings the test back, its redo makes it again.
    void changesUndoAndRedo_data()
    {
        // Column names and types must match the QFETCH calls in changesUndoAndRedo(), which looks
        // them up by name while running.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<TestContent>("expected");

        QTest::newRow("edit an answer")
            << QStringList{"edit 1 3 21"}
            << contentOf("Times", {"Multiply : |4 x 4|16|15|17", "Multiply : |4 x 5|21",
                                   "Multiply : |4 x 6|24|23"});
        // Wrong answers close up. Row 1 has none, so 19 written to column 5 ends as its first;
        // emptying 15 in column 4 of row 0 leaves 17 in its place. Undo has to bring back the old
        // list, not only the text of one cell.
        QTest::newRow("edit a wrong answer and empty another")
            << QStringList{"edit 1 5 19", "edit 0 4 "}
            << contentOf("Times", {"Multiply : |4 x 4|16|17", "Multiply : |4 x 5|20|19",
                                   "Multiply : |4 x 6|24|23"});
        // Each row number counts the rows added before it: after "add 0" and "add 2" there are
        // five rows, so "add 5" appends, and the edit then fills the answer of that last row.
        QTest::newRow("add first, between and last")
            << QStringList{"add 0", "add 2", "add 5", "edit 5 3 x"}
            << contentOf("Times", {"||", "Multiply : |4 x 4|16|15|17", "||", "Multiply : |4 x 5|20",
                                   "Multiply : |4 x 6|24|23", "||x"});
        // The second "delete 1" hits what was row 2, which moved up after the first.
        QTest::newRow("delete the middle and the last")
            << QStringList{"delete 1", "delete 1"}
            << contentOf("Times", {"Multiply : |4 x 4|16|15|17"});
        // The first question goes to row 1, giving 4 x 5, 4 x 4, 4 x 6; then row 2 goes up to row
        // 1, which pushes 4 x 4 to the end.
        QTest::newRow("move down, then up: wrong answers go along")
            << QStringList{"move 0 1", "move 2 1"}
            << contentOf("Times", {"Multiply : |4 x 5|20", "Multiply : |4 x 6|24|23",
                                   "Multiply : |4 x 4|16|15|17"});
        QTest::newRow("typing a name in steps undoes as one")
            << QStringList{"name T", "name Ta", "name Tab"} << contentOf("Tab", ThreeQuestions);
        QTest::newRow("an edit after a delete")
            << QStringList{"delete 0", "edit 0 1 Add : "}
            << contentOf("Times", {"Add : |4 x 5|20", "Multiply : |4 x 6|24|23"});
        QTest::newRow("close two questions' choices, open one again")
            << QStringList{"close 0", "close 2", "open 0"}
            << contentOf("Times", {"Multiply : |4 x 4|16|15|17", "Multiply : |4 x 5|20",
                                   "!Multiply : |4 x 6|24|23"});
        QTest::newRow("closed choices go along with a move")
            << QStringList{"close 0", "move 0 1"}
            << contentOf("Times", {"Multiply : |4 x 5|20", "!Multiply : |4 x 4|16|15|17",
                                   "Multiply : |4 x 6|24|23"});
        QTest::newRow("exam settings, a time limit typed digit by digit")
            << QStringList{"time 2", "time 20", "draw 6", "marks on"}
            << withExam(contentOf("Times", ThreeQuestions), {20, 6, true});
        // The marks end as they began, so only the time limit and the answer differ from the
        // start. The edit between the exam steps checks that both kinds of change undo in one
        // common order.
        QTest::newRow("exam settings along with a question's edit")
            << QStringList{"marks on", "edit 0 3 61", "time 5", "marks off"}
            << withExam(contentOf("Times", {"Multiply : |4 x 4|61|15|17", "Multiply : |4 x 5|20",
                                            "Multiply : |4 x 6|24|23"}),
                        {5, 0, false});
        // The expected test equals the original, so the check of isClean() below also demands that
        // a refused move puts nothing on the undo stack.
        QTest::newRow("no move past the ends, no move by two")
            << QStringList{"move 0 -1", "move 2 3", "move 0 2"}
            << contentOf("Times", ThreeQuestions);
    }

    void changesUndoAndRedo()
    {
        QFETCH(QStringList, steps);
        QFETCH(TestContent, expected);
        // The lines after the end line that the editor does not show go through every change.
        const QStringList otherLines{"\"SETTING\",\"TimeLimit\",\"20\"", "a teacher's note"};
        TestContent original = contentOf("Times", ThreeQuestions);
        original.otherLines = otherLines;
        expected.otherLines = otherLines;
        QuestionTableModel model;
        model.setTest(original);
        // Loading must keep everything, the other lines included, and must not itself count as a
        // change.
        QCOMPARE(model.test(), original);
        QVERIFY(model.undoStack()->isClean());

        for (const QString &step : std::as_const(steps))
            apply(model, step);
        QCOMPARE(model.test(), expected);
        // Only a row whose steps change nothing may leave the stack clean.
        QCOMPARE(model.undoStack()->isClean(), expected == original);

        // Runs until the stack is exhausted instead of once per step, because steps can join:
        // three typed names may be a single undo.
        while (model.undoStack()->canUndo())
            model.undoStack()->undo();
        QCOMPARE(model.test(), original);
        QCOMPARE(model.name(), original.name);
        while (model.undoStack()->canRedo())
            model.undoStack()->redo();
        QCOMPARE(model.test(), expected);
    }

    // Consecutive changes of one number of the exam undo as one; a change of another setting,
    // or a check box ticked and cleared, are steps of their own; a number brought back to where
    // it stood is no change at all.
    void examChangesUndoStepByStep()
    {
        QuestionTableModel model;
        model.setTest(withExam(contentOf("T", ThreeQuestions), {30, 0, false}));
        // Created after setTest(), so it counts only the signals that the steps below cause.
        QSignalSpy shown(&model, &QuestionTableModel::examChanged);
        for (const char *step : {"time 1", "time 12", "time 120", "draw 6", "draw 60", "marks on",
                                 "marks off", "time 1"})
            apply(model, step);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(model.exam(), (ExamSettings{1, 60, false}));
        // One signal for each of the eight steps, also for those that join an earlier one on the
        // undo stack.
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown.last().first().value<ExamSettings>(), model.exam());

        // Eight steps leave five undos: time 30 to 120, draw 0 to 60, marks on, marks off, time
        // 120 to 1. The last time change does not join the first, since other settings changed in
        // between. The list gives the settings after each undo, newest first.
        const QList<ExamSettings> undone{
            {120, 60, false}, {120, 60, true}, {120, 60, false}, {120, 0, false}, {30, 0, false}};
        for (const ExamSettings &before : undone) {
            model.undoStack()->undo();
            QCOMPARE(model.exam(), before);
            QCOMPARE(shown.last().first().value<ExamSettings>(), before);
        }
        QVERIFY(model.undoStack()->isClean());
        QVERIFY(!model.undoStack()->canUndo());

        // Redo brings the time limit from 30 to 120 again. Typing 3 and then 30 joins that step
        // and returns it to its starting value, so the step must vanish and leave the stack clean.
        model.undoStack()->redo();
        apply(model, "time 3");
        apply(model, "time 30");
        QCOMPARE(model.exam(), (ExamSettings{30, 0, false}));
        QVERIFY(model.undoStack()->isClean());
    }

    // The table shows what the test holds: numbers 1 to N with a check box for closed choices,
    // the texts, a wrong-answer column for each given wrong answer (nine at least), and only the
    // texts are editable.
    void showsTheTestInItsCells()
    {
        TestContent test = contentOf("T", ThreeQuestions);
        // Eleven wrong answers exceed the minimum number of columns, so this row sets the width: 4
        // + 11 columns, the last with index 14.
        test.questions[2].wrongAnswers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
        test.questions[2].closedChoices = true;
        QuestionTableModel model;
        model.setTest(test);
        // The number cell's check box says whether the question's choices are closed.
        QCOMPARE(model.index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsUserCheckable);
        // An invalid value, unlike Qt::Unchecked, tells a view to draw no check box at all.
        QVERIFY(!model.index(1, 1).data(Qt::CheckStateRole).isValid());
        QCOMPARE(model.columnCount(), 4 + 11);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("3"));
        QCOMPARE(model.index(2, 2).data().toString(), QStringLiteral("4 x 6"));
        QCOMPARE(model.index(2, 14).data().toString(), QStringLiteral("11"));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 4)) & Qt::ItemIsEditable);
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("9")));
        QCOMPARE(model.test(), test); // every given wrong answer is kept, however many

        QuestionTableModel few;
        few.setTest(contentOf("T", ThreeQuestions));
        // The longest list here has two wrong answers, so the minimum decides the width.
        QCOMPARE(few.columnCount(), 4 + QuestionTableModel::MinimumWrongColumns);

        // Writing a cell's own text back is no change.
        QVERIFY(model.setData(model.index(1, 3), QStringLiteral("20")));
        // setData() returned true because the text was accepted, not because something changed; no
        // command may be left on the stack.
        QVERIFY(model.undoStack()->isClean());
        QCOMPARE(model.undoStack()->count(), 0);
    }

    // After a move or a delete the numbers still run 1 to N, and an added row's number too.
    void numbersFollowTheRows()
    {
        QuestionTableModel model;
        model.setTest(contentOf("T", ThreeQuestions));
        // The order by fluid text: the move gives 4 x 4, 4 x 6, 4 x 5; the added blank row goes on
        // top; deleting row 3 removes 4 x 5. What remains is blank, 4 x 4, 4 x 6.
        model.moveQuestion(2, 1);
        model.addQuestion(0);
        model.deleteQuestion(3);
        QStringList numbers;
        for (int row = 0; row < model.rowCount(); ++row)
            numbers << model.index(row, 0).data().toString();
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("4 x 4"));
        QCOMPARE(model.index(2, 2).data().toString(), QStringLiteral("4 x 6"));
    }

    // What makes a test wrong or unusable, each in its place.
    void findsProblems_data()
    {
        QTest::addColumn<TestContent>("test");
        QTest::addColumn<QList<TestProblem>>("problems");

        // Six questions are the fewest that pass here, as the row with five shows. Each case below
        // alters a copy of this list, so the problems expected come from that alteration alone. A
        // problem is written as kind, row, column and a further number; -1 stands where there is
        // none, as in a problem of the whole test.
        const QStringList six = {"a|1|10", "a|2|20", "a|3|30", "a|4|40", "a|5|50", "a|6|60"};
        QTest::newRow("none") << contentOf("T", six) << QList<TestProblem>{};
        QStringList rows = six;
        rows[2] = "a|3|";
        QTest::newRow("an empty answer")
            << contentOf("T", rows) << QList<TestProblem>{{Kind::EmptyAnswer, 2, 3, -1}};
        rows = six;
        // The differing answer, 55, does not matter: the two question texts alone make it the
        // same. The later row is reported, and the last number names the earlier one, row 1.
        rows[4] = "a|2|55";
        QTest::newRow("the same question twice")
            << contentOf("T", rows) << QList<TestProblem>{{Kind::SameQuestion, 4, 2, 1}};
        rows = six;
        // The wrong answers 9, 10, 11, 9 fill columns 4 to 7. The 10 in column 5 equals the
        // answer, and of the two 9s only the later, in column 7, is reported.
        rows[0] = "a|1|10|9|10|11|9";
        QTest::newRow("a wrong answer that is the answer, and a repeat")
            << contentOf("T", rows)
            << QList<TestProblem>{{Kind::WrongIsAnswer, 0, 5, -1}, {Kind::RepeatedWrong, 0, 7, -1}};
        rows = six;
        // One problem for each text, however many quotes it holds; the test's name has no cell and
        // so gets -1 for row and column.
        rows[5] = "a \"b\"|6|60|\"x\"";
        QTest::newRow("double quotes") << contentOf("say \"hi\"", rows)
                                       << QList<TestProblem>{{Kind::DoubleQuote, -1, -1, -1},
                                                             {Kind::DoubleQuote, 5, 1, -1},
                                                             {Kind::DoubleQuote, 5, 4, -1}};
        rows = six;
        // Row 3 is closed too but has 41 as a wrong answer, so only row 1 is reported, at the
        // number column where its check box is.
        rows[1] = "!a|2|20";
        rows[3] = "!a|4|40|41";
        QTest::newRow("closed choices without a wrong answer")
            << contentOf("T", rows)
            << QList<TestProblem>{{Kind::ClosedWithoutWrong, 1, editing::NumberColumn, -1}};
        QTest::newRow("five questions") << contentOf("T", six.mid(0, 5))
                                        << QList<TestProblem>{{Kind::TooFewQuestions, -1, -1, -1}};
        QTest::newRow("an exam drawing all six, with a time limit")
            << withExam(contentOf("T", six), {600, 6, true}) << QList<TestProblem>{};
        // Five is refused although the test has six questions, and seven because it has not that
        // many; the last number of the problem carries the number drawn.
        QTest::newRow("an exam drawing five")
            << withExam(contentOf("T", six), {0, 5, false})
            << QList<TestProblem>{{Kind::DrawNotPossible, -1, -1, 5}};
        QTest::newRow("an exam drawing more questions than the test has")
            << withExam(contentOf("T", six), {0, 7, false})
            << QList<TestProblem>{{Kind::DrawNotPossible, -1, -1, 7}};
    }

    void findsProblems()
    {
        QFETCH(TestContent, test);
        QFETCH(QList<TestProblem>, problems);
        // Lists are compared in order, so findProblems() must report problems of the whole test
        // first, then go by row and column.
        QCOMPARE(editing::findProblems(test), problems);
        for (const TestProblem &problem : std::as_const(problems))
            QVERIFY(!editing::describeProblem(problem).isEmpty());
    }

    // A problem shows in its cell and in the row's number, and goes when it is mended.
    void marksTheCellsOfAProblem()
    {
        QuestionTableModel model;
        // Six sound questions, because a shorter test would start with a problem of its own and
        // spoil the counts below.
        model.setTest(contentOf("T", {"a|1|10", "a|2|20", "a|3|30", "a|4|40", "a|5|50", "a|6|60"}));
        QVERIFY(model.problems().isEmpty());
        QVERIFY(model.setData(model.index(3, 3), QString()));
        QCOMPARE(model.problems().size(), 1);
        QVERIFY(!model.index(3, 3).data(Qt::ToolTipRole).toString().isEmpty());
        QVERIFY(model.index(3, 3).data(Qt::BackgroundRole).isValid());
        // The number cell carries the hint for the whole row, while the row's other texts stay
        // unmarked.
        QVERIFY(!model.index(3, 0).data(Qt::ToolTipRole).toString().isEmpty());
        QVERIFY(!model.index(3, 1).data(Qt::BackgroundRole).isValid());
        // Undo has to search for problems anew just as an edit does, or the mark would outlast its
        // cause.
        model.undoStack()->undo();
        QVERIFY(model.problems().isEmpty());
        QVERIFY(!model.index(3, 3).data(Qt::BackgroundRole).isValid());
    }
};

// Supplies main(), which runs the private slots as tests. The moc file is included after it
// because a Q_OBJECT class defined in a source file needs its generated code in the same
// translation unit.
QTEST_MAIN(QuestionTableModelTest)
#include "tst_questiontablemodel.moc"
