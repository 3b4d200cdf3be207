#include "taking/TestLoader.h"

#include "platform/Drives.h"
#include "platform/Services.h"
#include "taking/ExamClock.h"
#include "taking/MainForm.h"
#include "taking/QuestionOrder.h"
#include "taking/RunChoices.h"
#include "taking/RunState.h"
#include "taking/RunSteps.h"
#include "taking/RunView.h"
#include "taking/TestReading.h"
#include "ui/HiddenLists.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

namespace quorvin::taking {

TestLoader::TestLoader(Ui::QuorvinWindow &form, ui::HiddenLists &hiddenLists, RunState &state,
                       ui::StatusNote &note, QObject *parent)
    : QObject(parent), m_ui(form), m_hiddenLists(hiddenLists), m_state(state), m_note(note)
{}

void TestLoader::reportFile(const QString &message, const QString &path)
{
    m_note.report(message.arg(path, platform::Drives::toHost(path)));
}

void TestLoader::reportLeftOut(const QList<testfiles::LeftOutLine> &leftOut,
                               const QString &examNote)
{
    constexpr qsizetype Named = 3; // the rest are counted
    QString note;
    if (!leftOut.isEmpty()) {
        QStringList items;
        for (qsizetype i = 0; i < leftOut.size() && i < Named; ++i)
            items << QCoreApplication::translate("LoadTest", "line %1: %2")
                         .arg(leftOut.at(i).line)
                         .arg(leftOut.at(i).reason);
        // One pass fills every place, so a reason's own "%1" stays as it is.
        const QString listed = items.join(QStringLiteral("; "));
        note = leftOut.size() > Named
                   ? QCoreApplication::translate("LoadTest", "Left out of %1: %2; and %3 more.")
                         .arg(m_state.testlocationfile, listed,
                              QString::number(leftOut.size() - Named))
                   : QCoreApplication::translate("LoadTest", "Left out of %1: %2.")
                         .arg(m_state.testlocationfile, listed);
        if (!examNote.isEmpty())
            note += QLatin1Char(' ');
    }
    m_note.report(note + examNote);
}

// Brings up the loaded test's name, question number and count and its score area.
void TestLoader::showLoadedTest(const QString &testName)
{
    presentTest(m_state, testName, 0);
    drawRun(m_ui, m_state);
}

void TestLoader::generateSelections()
{
    drawChoices(m_state, *platform::services().random, m_state.GivenWrong, m_state.ClosedChoices);
}

void TestLoader::load(const QString &drivePath)
{
    RunState &state = m_state;
    Ui::QuorvinWindow &ui = m_ui;
    if (state.testLoaded)
        return;

    const qsizetype split = drivePath.lastIndexOf(QLatin1Char('\\'));
    if (split < 0) {
        m_note.report(QCoreApplication::translate("LoadTest", "No test file is picked."));
        return;
    }
    const QString folder = drivePath.left(split);
    state.testsFolder = folder;
    state.resultslocation = resultsLocationFor(folder);
    state.testlocationfile = drivePath;

    TestRead read;
    state.GivenWrong.clear();
    state.ClosedChoices.clear();
    {
        const auto file = platform::services().files->openRead(state.testlocationfile);
        if (!file) {
            reportFile(
                QCoreApplication::translate("LoadTest", "Could not open the test file %1 (%2)."),
                state.testlocationfile);
            return;
        }
        read = readTest(state, *file);
    } // the file is closed here, before anything else happens
    switch (read.outcome) {
    case TestRead::Outcome::Read:
        break;
    case TestRead::Outcome::NotATest:
        reportFile(QCoreApplication::translate("LoadTest", "The file %1 (%2) is no longer a test."),
                   state.testlocationfile);
        return;
    case TestRead::Outcome::Incomplete:
        reportFile(
            QCoreApplication::translate("LoadTest", "The file %1 (%2) is not a complete test."),
            state.testlocationfile);
        return;
    }
    if (state.LastIndex < 5) {
        // Fewer than 6 questions cannot be taken. The test is refused in place: the window
        // stays waiting (nothing of it is shown, its rows are let go) and the red note, which
        // standard error repeats, says which file and how many questions. Ending the program
        // here would throw away what the other windows hold.
        const int questions = qMax(0, state.LastIndex + 1);
        for (RunColumn *column : {&state.Data1, &state.Data2, &state.Data3, &state.Data4})
            column->clear();
        state.FirstIndex = 0;
        state.LastIndex = 0;
        const QString refusal =
            questions == 1
                ? QCoreApplication::translate("LoadTest",
                                              "The test %1 (%2) has %3 question; a test needs at "
                                              "least 6 to be taken. It was not loaded.")
                : QCoreApplication::translate("LoadTest",
                                              "The test %1 (%2) has %3 questions; a test needs at "
                                              "least 6 to be taken. It was not loaded.");
        m_note.report(
            refusal.arg(state.testlocationfile, platform::Drives::toHost(state.testlocationfile))
                .arg(questions));
        return;
    }
    m_note.clearNote(); // an earlier file's note no longer applies
    const LoadedExam exam = loadedExam(read.exam, state.LastIndex + 1, read.fileQuestions);
    state.exam = exam.settings;
    state.secondsLeft = state.exam.timeLimitMinutes * 60;
    stopExamClock(state);
    if (!read.leftOut.isEmpty() || exam.drawLeftOut)
        reportLeftOut(read.leftOut, exam.note);
    else if (!exam.note.isEmpty())
        m_note.confirm(exam.note);

    platform::services().random->seedFromClock();
    drawExamQuestions(state, *platform::services().random); // an exam's draw from its bank
    showLoadedTest(read.testName);
    numberQuestions(state);
    drawQuestionOrder(state, *platform::services().random);
    generateSelections();
    state.CurrentIndex = 0;
    state.phase = RunPhase::Waiting;
    state.testOnShow = true;
    drawRun(ui, state);
    m_hiddenLists.hide();
    showQuestionArea(ui);
    state.testLoaded = true;
    state.nameBoxLocked = false;
    drawRun(ui, state);
    Q_EMIT readyCheckWanted();
}

} // namespace quorvin::taking
