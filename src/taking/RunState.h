#pragma once

#include "platform/FolderTree.h"
#include "platform/RunColumn.h"
#include "testfiles/ExamSettings.h"
#include "ui/Colors.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quorvin::taking {

using platform::RunColumn;

// The order the questions are asked in, as the two order buttons choose it.
enum class QuestionOrder
{
    InOrder, // file order
    Random,  // the order of asking drawn at load
};

// Where a run stands.
enum class RunPhase
{
    Waiting,   // no test yet, or a test loaded and not started
    Asking,    // a question on show, its pick not yet confirmed
    Answered,  // a pick confirmed; the next question comes with NEXT or the delay
    Finished,  // the last pick confirmed; the record is written
    Reviewing, // going through the finished questions
};

// What START/NEXT does when pressed, which its caption shows; and the same for SELECT/DONE.
enum class StartNextRole
{
    None, // no caption: nothing to start
    Start,
    Next,
};
enum class SelectDoneRole
{
    None,
    Select, // asks for a pick
    Done,   // confirms the pick
};

// Whether one of the run's buttons is on show and whether it can be pressed.
struct ButtonState
{
    bool shown = false;
    bool enabled = false;
    friend bool operator==(const ButtonState &, const ButtonState &) = default;
};

// The score on show: the answers it counts (0 while none is), the right ones among them and
// their percent.
struct ShownScore
{
    int answered = 0;
    int correct = 0;
    std::optional<double> percent;
};

// Everything one run of a test keeps: the main window's run columns and window variables,
// grouped by how they are indexed. Loading and choice drawing fill the columns by data slot
// (a question's index in file order); asking records what was shown and picked by asked
// position; review and the results records read them back. The names are the ones the whole
// program uses for them.
struct RunState
{
    // --- Columns by data slot -------------------------------------------------------------
    RunColumn Data1; // question number, "1" to "N" after loading
    RunColumn Data2; // stationary part
    RunColumn Data3; // fluid part
    RunColumn Data4; // answer
    RunColumn SelectionPosition1, SelectionPosition2, SelectionPosition3, SelectionPosition4;
    // The teacher's given wrong answers of each slot, from the lines after the test's end line;
    // empty for a test without them. Set anew by every load.
    QList<QStringList> GivenWrong;
    // Whether each slot's choices are closed to its answer and given wrong answers; empty for a
    // test without closed-choices lines. Set anew by every load.
    QList<bool> ClosedChoices;

    // --- Columns by asked position ---------------------------------------------------------
    RunColumn TestQuestionStationary;
    RunColumn TestQuestionFluid;
    RunColumn TestPosition1, TestPosition2, TestPosition3, TestPosition4;
    RunColumn CorrectAnswer;
    RunColumn AnswerChosen;
    RunColumn CorrectHolder; // "Correct" or "Wrong"
    RunColumn random;        // question number asked at each position in "Random" order

    // --- Scalars of the run -----------------------------------------------------------------
    QString studentName; // the name as typed in the name box
    QString testName;    // the loaded test's name, as its header writes it
    QuestionOrder order = QuestionOrder::InOrder;
    RunPhase phase = RunPhase::Waiting;
    StartNextRole startNext = StartNextRole::None;
    SelectDoneRole selectDone = SelectDoneRole::None;
    int shownQuestion = 0;    // the question number on show, from 1; 0 while none is
    int shownTotal = 0;       // the question count on show; 0 while none is
    int shownPosition = -1;   // the asked position whose two parts are on show; -1 while none is
    bool testLoaded = false;  // once a test of at least 6 questions is loaded
    QString testlocationfile; // full path of the test file being loaded
    // The folder the test was picked from, fixed when it loads; the run's records go to its
    // "Results" folder. Before the first load, the tests folder.
    QString testsFolder = platform::FolderTree::testsFolder();
    QString resultslocation; // results folder text derived by the loader

    int FirstIndex = 0;
    int LastIndex = 0;
    int CurrentIndex = 0;
    int ChosenChoice = 0;
    int CorrectCount = 0;
    bool testFinished = false;          // once the last question is confirmed; review follows
    std::optional<double> ScorePercent; // empty until the first confirmation

    QString StampText;
    QString ResultsPath;
    int DelaySeconds = 3; // the auto-advance delay after a confirmation

    // --- The exam ---------------------------------------------------------------------------
    // The loaded test's exam settings, as the loader took them; none for a test without.
    testfiles::ExamSettings exam;
    // With a time limit: the seconds left when the clock was last read (secondsLeftReadAt),
    // which START, every tick of the clock and every confirmation do. A resumed exam goes on
    // from the seconds left it was saved with.
    int secondsLeft = 0;
    QDateTime secondsLeftReadAt; // invalid while the clock stands (before START, after the end)
    quint32 StartNextBackColor = ui::ColorCode::ButtonFace; // START/NEXT's colour at a reset

    // --- What the run's buttons show (taking/RunView draws them) ---------------------------
    ButtonState startNextButton;
    quint32 startNextColor = ui::ColorCode::ButtonFace; // START/NEXT's back colour
    ButtonState selectDoneButton;
    ButtonState reviewButtons; // "<" and ">"
    ButtonState closeButton;   // "Close"

    // --- What the score labels show (taking/RunView draws them) ----------------------------
    ShownScore shownScore;
    bool scoreShown = false; // the percent's label: from a load until the reset
    // The count of answers ("Total" TotalQuestions) steps aside at the first load, for good.
    bool answeredCountGone = false;

    // --- What the name box, the order and the exam's clock show (taking/RunView draws them) --
    quint32 nameBoxColor = ui::ColorCode::Green; // green while no name is typed
    bool nameBoxLocked = false; // from the first question until the next test is on show
    quint32 orderLabelColor = ui::ColorCode::Green; // green until an order is chosen
    std::optional<int> shownSecondsLeft;            // the exam's time left on show; none: hidden

    // The display adjustments (the delay, the hide check, the question box, the size and
    // justify buttons) can be used from the first question on until a reset; the order then
    // can no longer be chosen.
    bool adjustable = false;

    // --- What the test area shows (taking/RunView draws it) --------------------------------
    // A loaded test is on show: its name, the question number and count and the choices'
    // frame, in place of the waiting state's steps and note. Set once the test is read; a reset
    // clears it.
    bool testOnShow = false;

    // --- What the question and its choices show (taking/RunView draws them) ----------------
    // The question's two parts and the four choice texts are those of shownPosition. Each of
    // the four answer selectors can be picked or not and has its back colour; each choice text
    // has its colour (none: as the form has it, before the first question).
    std::array<bool, 4> optionEnabled{true, true, true, true};
    std::array<quint32, 4> optionColor{ui::ColorCode::ButtonFace, ui::ColorCode::ButtonFace,
                                       ui::ColorCode::ButtonFace, ui::ColorCode::ButtonFace};
    std::array<std::optional<quint32>, 4> choiceColor;
    quint32 questionNumberColor = ui::ColorCode::ButtonText; // green or red: the mark

    RunColumn &selectionPosition(int position); // 1 to 4
    RunColumn &testPosition(int position);      // 1 to 4
    const RunColumn &selectionPosition(int position) const;
    const RunColumn &testPosition(int position) const;
};

} // namespace quorvin::taking
