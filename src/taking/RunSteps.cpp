#include "taking/RunSteps.h"

#include "taking/ExamClock.h"
#include "taking/QuestionLookup.h"
#include "taking/Score.h"

namespace quorvin::taking {
namespace {

// A number held in a run column as decimal text; a text that is not one counts as 0.
int numberIn(const QString &text)
{
    return text.toInt();
}

bool inOrder(const RunState &run)
{
    return run.order == QuestionOrder::InOrder;
}

} // namespace

void resetRunControls(RunState &run)
{
    run.shownPosition = -1;
    run.optionColor.fill(ui::ColorCode::ButtonFace);
    run.questionNumberColor = ui::ColorCode::ButtonText;
    run.startNext = StartNextRole::None;
    run.startNextButton = {true, false};
    run.StartNextBackColor = run.startNextColor;
    run.selectDoneButton = {};
    run.reviewButtons = {};
    run.closeButton = {};
}

void nameTyped(RunState &run, const QString &name)
{
    run.studentName = name;
    run.nameBoxColor = name.isEmpty() ? ui::ColorCode::Green : ui::ColorCode::WindowBackground;
}

void chooseOrder(RunState &run, QuestionOrder order)
{
    run.order = order;
    run.orderLabelColor = ui::ColorCode::ButtonFace;
}

bool readyToStart(RunState &run)
{
    if (run.studentName.isEmpty() || !run.testLoaded)
        return false;
    run.nameBoxColor = ui::ColorCode::WindowBackground;
    run.orderLabelColor = ui::ColorCode::ButtonFace;
    run.startNextColor = ui::ColorCode::ButtonFace;
    run.startNext = StartNextRole::Start;
    run.startNextButton = {true, true};
    return true;
}

void cannotStart(RunState &run)
{
    run.startNext = StartNextRole::None;
    run.startNextButton.enabled = false;
}

void prepareAsking(RunState &run)
{
    run.nameBoxLocked = true;
    run.adjustable = true;
    run.selectDone = SelectDoneRole::Select;
    run.selectDoneButton = {true, false};
    run.startNext = StartNextRole::None;
    run.startNextButton = {false, false};
    run.startNextColor = run.StartNextBackColor;
    run.choiceColor.fill(ui::ColorCode::Black);
    run.optionEnabled.fill(true);
    run.optionColor.fill(ui::ColorCode::ButtonFace);
}

void pickChoice(RunState &run, int k)
{
    run.ChosenChoice = k;
    run.startNextButton.enabled = false;
    run.selectDone = SelectDoneRole::Done;
    run.selectDoneButton = {true, true};
}

void holdRunButtons(RunState &run)
{
    run.startNextButton.enabled = false;
    run.selectDoneButton.enabled = false;
}

void closeRun(RunState &run)
{
    run.reviewButtons.enabled = false;
    run.shownPosition = -1;
    run.optionEnabled.fill(false);
    run.shownQuestion = 0;
    run.shownTotal = 0;
    run.selectDone = SelectDoneRole::None;
    run.selectDoneButton.enabled = false;
}

void clearScore(RunState &run)
{
    run.shownScore = {};
    run.scoreShown = false;
}

void presentTest(RunState &run, const QString &testName, int answered)
{
    run.testName = testName;
    run.shownQuestion = run.FirstIndex + answered + 1;
    run.shownTotal = run.LastIndex + 1;
    run.scoreShown = true;
    run.answeredCountGone = true;
    if (answered > 0)
        run.shownScore = {answered, run.CorrectCount, run.ScorePercent};
}

void askCurrentQuestion(RunState &run)
{
    const int n = run.CurrentIndex;
    const int d = shownSlotAt(run, n, inOrder(run));
    run.shownQuestion = n + 1;
    run.shownTotal = run.LastIndex + 1;
    run.TestQuestionStationary.set(n, run.Data2.at(d));
    run.TestQuestionFluid.set(n, run.Data3.at(d));
    // The correct answer is looked up by the fluid part, not taken from the row shown.
    if (const auto answer = answerByFluidPart(run, run.TestQuestionFluid.at(n)))
        run.CorrectAnswer.set(n, *answer);
    for (int k = 0; k < 4; ++k)
        run.testPosition(k + 1).set(n, run.selectionPosition(k + 1).at(d));
    run.shownPosition = n;
    const std::array<QString, 4> shown = shownChoices(run, n);
    const QString rowAnswer = shownRowAnswer(run, n);
    for (int k = 0; k < 4; ++k)
        run.optionEnabled[static_cast<size_t>(k)] = !isLeftEmpty(shown, rowAnswer, k);
    run.phase = RunPhase::Asking;
}

std::array<QString, 4> shownChoices(const RunState &run, int position)
{
    std::array<QString, 4> choices;
    for (int k = 0; k < 4; ++k)
        choices[static_cast<size_t>(k)] = run.testPosition(k + 1).at(position);
    return choices;
}

QString shownRowAnswer(const RunState &run, int position)
{
    return run.Data4.at(shownSlotAt(run, position, inOrder(run)));
}

bool isLeftEmpty(const std::array<QString, 4> &choices, const QString &rowAnswer, int k)
{
    if (!choices[static_cast<size_t>(k)].isEmpty())
        return false;
    if (!rowAnswer.isEmpty())
        return true;
    for (int first = 0; first < k; ++first) {
        if (choices[static_cast<size_t>(first)].isEmpty())
            return true;
    }
    return false;
}

Confirmation confirmPick(RunState &run)
{
    Confirmation done;
    const int n = run.CurrentIndex;
    done.position = n;
    // Scoring compares with the answer of the row asked, whatever the lookup recorded.
    const int slot = inOrder(run) ? n : numberIn(run.random.at(n)) - 1;
    done.rowAnswer = run.Data4.at(slot);
    const std::array<QString, 4> choices = shownChoices(run, n);
    for (int k = 0; k < 3; ++k) {
        if (choices[static_cast<size_t>(k)] == done.rowAnswer) {
            done.correctChoice = k;
            break;
        }
    }

    run.AnswerChosen.set(n, choices[static_cast<size_t>(run.ChosenChoice)]);
    if (done.correctChoice == run.ChosenChoice) {
        ++run.CorrectCount;
        run.CorrectHolder.set(n, QStringLiteral("Correct"));
    } else {
        run.CorrectHolder.set(n, QStringLiteral("Wrong"));
    }
    run.ScorePercent = scorePercent(run.CorrectCount, n + 1);

    ++run.CurrentIndex;
    done.finished = !run.testFinished && run.CurrentIndex > run.LastIndex;
    if (done.finished)
        run.CurrentIndex = run.LastIndex; // the last question stays on show
    else
        run.startNext = StartNextRole::Next;
    // An exam that keeps its marks for the end shows only the pick until the last one.
    done.marked = !run.exam.feedbackAtEnd || done.finished;
    run.optionEnabled.fill(false);
    if (done.marked) {
        run.shownScore = {n + 1, run.CorrectCount, run.ScorePercent};
        run.choiceColor[static_cast<size_t>(done.correctChoice)] = ui::ColorCode::Green;
        for (int k = 0; k < 4; ++k) {
            const QString &choice = choices[static_cast<size_t>(k)];
            if (!isLeftEmpty(choices, done.rowAnswer, k) && choice == run.AnswerChosen.at(n) &&
                choice != run.CorrectAnswer.at(n))
                run.optionColor[static_cast<size_t>(k)] = ui::ColorCode::Red;
        }
    }
    if (done.finished) {
        // The last question's number carries its mark; here even a position left empty is
        // the pick's when nothing was picked.
        for (const QString &choice : choices) {
            if (choice == run.CorrectAnswer.at(n))
                run.questionNumberColor = ui::ColorCode::Green;
        }
        for (int k = 0; k < 4; ++k) {
            const QString &choice = choices[static_cast<size_t>(k)];
            if (choice == run.AnswerChosen.at(n) && choice != run.CorrectAnswer.at(n)) {
                run.optionColor[static_cast<size_t>(k)] = ui::ColorCode::Red;
                run.questionNumberColor = ui::ColorCode::Red;
            }
        }
    }
    run.selectDone = SelectDoneRole::None;
    run.selectDoneButton = {false, false};
    run.startNextButton = {true, true};
    run.startNextColor = ui::ColorCode::Green;
    run.phase = RunPhase::Answered;
    return done;
}

void finishRun(RunState &run)
{
    run.selectDoneButton.enabled = false;
    run.startNextButton = {false, false};
    run.reviewButtons = {true, true};
    run.closeButton = {true, true};
    run.testFinished = true;
    run.phase = RunPhase::Finished;
}

bool expireRun(RunState &run)
{
    if (run.phase != RunPhase::Asking && run.phase != RunPhase::Answered)
        return false;
    const int onShow = run.shownPosition; // until the review shows the last one
    for (int p = run.FirstIndex; p <= run.LastIndex; ++p) {
        if (!run.CorrectHolder.at(p).isEmpty())
            continue; // answered before the time ran out
        run.CurrentIndex = p;
        askCurrentQuestion(run); // what it shows, or would have shown
        run.AnswerChosen.set(p, QString());
        run.CorrectHolder.set(p, QStringLiteral("Wrong"));
    }
    run.CurrentIndex = run.LastIndex;
    run.shownPosition = onShow;
    run.optionEnabled.fill(false);
    run.selectDone = SelectDoneRole::None;
    run.selectDoneButton.shown = false;
    run.startNext = StartNextRole::None;
    run.ScorePercent = scorePercent(run.CorrectCount, run.LastIndex - run.FirstIndex + 1);
    run.shownScore = {run.LastIndex + 1, run.CorrectCount, run.ScorePercent};
    stopExamClock(run);
    finishRun(run);
    return true;
}

void stepReview(RunState &run, int step)
{
    run.CurrentIndex += step;
    if (run.CurrentIndex < run.FirstIndex)
        run.CurrentIndex = run.LastIndex;
    else if (run.CurrentIndex > run.LastIndex)
        run.CurrentIndex = run.FirstIndex;
    run.shownQuestion = run.CurrentIndex + 1;
    run.phase = RunPhase::Reviewing;
}

void showRecorded(RunState &run)
{
    const int n = run.CurrentIndex;
    run.shownQuestion = n + 1;
    run.shownPosition = n;
    run.choiceColor.fill(ui::ColorCode::WindowText);
    run.optionColor.fill(ui::ColorCode::ButtonFace);
    const std::array<QString, 4> shown = shownChoices(run, n);
    for (int k = 0; k < 4; ++k) {
        if (shown[static_cast<size_t>(k)] == run.CorrectAnswer.at(n)) {
            run.choiceColor[static_cast<size_t>(k)] = ui::ColorCode::Green;
            run.questionNumberColor = ui::ColorCode::Green;
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (shown[static_cast<size_t>(k)] == run.AnswerChosen.at(n) &&
            shown[static_cast<size_t>(k)] != run.CorrectAnswer.at(n))
            run.questionNumberColor = ui::ColorCode::Red;
    }
}

} // namespace quorvin::taking
