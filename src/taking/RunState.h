#pragma once

#include "platform/FolderTree.h"
#include "platform/RunColumn.h"
#include "ui/Colors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvin::taking {

using platform::RunColumn;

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
    int DelaySeconds = 0;
    quint32 StartNextBackColor = ui::ColorCode::ButtonFace;

    RunColumn &selectionPosition(int position); // 1 to 4
    RunColumn &testPosition(int position);      // 1 to 4
};

} // namespace quorvin::taking
