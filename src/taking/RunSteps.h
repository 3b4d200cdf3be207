#pragma once

#include "taking/RunState.h"

#include <array>

namespace quorvin::taking {

// The steps of a run on its model alone; the window draws what they leave and turns the
// student's actions into them.

// A new test or none: START/NEXT shows without a role and cannot be pressed, SELECT/DONE and
// the review's buttons are hidden, no question is on show and no mark. START/NEXT's colour is
// kept for the next question.
void resetRunControls(RunState &run);

// The name box's text became `name`: it stays green while empty.
void nameTyped(RunState &run, const QString &name);

// An order is chosen: its labels lose their green.
void chooseOrder(RunState &run, QuestionOrder order);

// With a name and a loaded test, START can be pressed (and neither the name box nor the order
// is green any more); returns whether it can.
bool readyToStart(RunState &run);

// Nothing to start (no name, or no test): START/NEXT loses its role and cannot be pressed.
void cannotStart(RunState &run);

// A question is about to be asked: the display adjustments can be used and the order and the
// name no longer chosen, SELECT waits for a pick, START/NEXT steps aside, the choices lose their
// marks and can all be picked.
void prepareAsking(RunState &run);

// Choice k (0 to 3) is picked: DONE can confirm it.
void pickChoice(RunState &run, int k);

// While another window is asked for (the picker), neither run button can be pressed.
void holdRunButtons(RunState &run);

// The program ends: no question is on show, nothing can be pressed but "Close".
void closeRun(RunState &run);

// No score on show: the score labels are empty and the percent's label hidden.
void clearScore(RunState &run);

// A test comes on show, loaded or taken up again with `answered` of its questions answered:
// its name, the number of the question to come and the count, the score area and, once a
// question is answered, the score so far.
void presentTest(RunState &run, const QString &testName, int answered);

// Asks the question of position CurrentIndex: records what is shown there (its two parts, the
// answer looked up by its fluid part, the four drawn choices of its row) and the question
// number and count on show; a choice the drawing left empty cannot be picked. The run is then
// asking.
void askCurrentQuestion(RunState &run);

// The four choices of position p as they were shown.
std::array<QString, 4> shownChoices(const RunState &run, int position);

// The answer of the row shown at position p.
QString shownRowAnswer(const RunState &run, int position);

// Whether choice k (0 to 3) of the choices shown was left empty by the drawing (too few
// different answers): an empty text that is not the question's own empty answer (rowAnswer),
// which scoring finds at the first empty position. Such a position holds no choice and cannot
// be picked.
bool isLeftEmpty(const std::array<QString, 4> &choices, const QString &rowAnswer, int k);

// What confirming a pick did.
struct Confirmation
{
    int position = 0;      // the asked position confirmed
    QString rowAnswer;     // the answer of the row asked there, which scoring compares with
    int correctChoice = 3; // the first of the choices 0 to 2 holding it; 3 when none does
    bool finished = false; // it was the last question: finishRun comes next
    bool marked = false;   // the pick's mark and the score are shown
};

// Confirms ChosenChoice at position CurrentIndex: records the pick and its result, counts the
// score and shows it with the marks (unless an exam keeps them for the end: the right choice
// green, a wrong pick red), and moves on to the next position, NEXT in place of DONE and no
// choice to pick; after the last one CurrentIndex stays there (the last question stays on
// show, its number green or red) and the run waits for finishRun.
Confirmation confirmPick(RunState &run);

// Finishes the run after its last confirmation, once that confirmation is shown: the run
// buttons give way to the review's and "Close".
void finishRun(RunState &run);

// The time of an exam ran out while it was asked (asking or answered): every position not
// answered yet is recorded as answered wrong with nothing chosen, with the choices it was shown
// or would have been, and counts in the score; the run is then finished, the last question on
// show, its clock stopped. Returns whether it ended the run (not before START, nor after the
// end).
bool expireRun(RunState &run);

// Moves the review one question on (+1) or back (-1), round from the last to the first.
void stepReview(RunState &run, int step);

// Shows position CurrentIndex as recorded: the right choice green, the question number green,
// or red for a wrong pick; the pick itself is not coloured.
void showRecorded(RunState &run);

} // namespace quorvin::taking
