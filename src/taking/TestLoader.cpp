#include "taking/TestLoader.h"

#include "platform/Drives.h"
#include "platform/Services.h"
#include "taking/ChoiceDrawing.h"
#include "taking/QuestionOrder.h"
#include "taking/RunState.h"
#include "taking/TestReading.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

#include <cstdio>

namespace quorvin::taking {
namespace {

QString loadText(const char *text)
{
    return QCoreApplication::translate("LoadTest", text);
}

} // namespace

TestLoader::TestLoader(Ui::QuorvinWindow &form, RunState &state, ui::StatusNote &note,
                       QObject *parent)
    : QObject(parent), m_ui(form), m_state(state), m_note(note)
{}

void TestLoader::reportFile(const char *message, const QString &path)
{
    m_note.report(loadText(message).arg(path, platform::Drives::toHost(path)));
}

// Hides the waiting state's guidance and brings up what a loaded test shows.
void TestLoader::showLoadedTest(const QString &testName)
{
    auto &ui = m_ui;
    for (QWidget *label :
         {ui.Label6, ui.Label7, ui.Label8, ui.Label16, ui.Label17, ui.Label18, ui.Label19})
        label->hide();
    ui.Label13->show();
    ui.TotalQuestions->hide();
    ui.AnswersCorrect->show();
    ui.Label5->setText(testName);
    ui.QuestionNumber->setText(QString::number(m_state.FirstIndex + 1));
    ui.TotalNumber->setText(QString::number(m_state.LastIndex + 1));
}

void TestLoader::generateSelections()
{
    drawChoices(m_state, *platform::services().random);
}

void TestLoader::load(const QString &drivePath)
{
    RunState &state = m_state;
    Ui::QuorvinWindow &ui = m_ui;
    if (state.testloaded == QLatin1String("DONE"))
        return;

    const qsizetype split = drivePath.lastIndexOf(QLatin1Char('\\'));
    if (split < 0) {
        m_note.report(loadText("No test file is picked."));
        return;
    }
    const QString folder = drivePath.left(split);
    state.testsFolder = folder;
    state.resultslocation = resultsLocationFor(state, folder);
    state.testlocationfile = drivePath;

    TestRead read;
    {
        const auto file = platform::services().files->openRead(state.testlocationfile);
        if (!file) {
            reportFile("Could not open the test file %1 (%2).", state.testlocationfile);
            return;
        }
        read = readTest(state, *file);
    } // the file is closed here, before anything else happens
    switch (read.outcome) {
    case TestRead::Outcome::Read:
        break;
    case TestRead::Outcome::NotATest:
        reportFile("The file %1 (%2) is no longer a test.", state.testlocationfile);
        return;
    case TestRead::Outcome::Incomplete:
        reportFile("The file %1 (%2) is not a complete test.", state.testlocationfile);
        return;
    }
    m_note.clearNote(); // an earlier file's note no longer applies
    showLoadedTest(read.testName);

    if (state.LastIndex < 5) {
        // Fewer than 6 questions: the program ends at once, with no message in a window.
        // Whoever started it from a terminal learns why.
        const int questions = qMax(0, state.LastIndex + 1);
        std::fprintf(stderr,
                     "quorvin: %s has %d question%s; a test needs at least 6 to be "
                     "taken. Quorvin ends.\n",
                     qPrintable(state.testlocationfile), questions, questions == 1 ? "" : "s");
        std::fflush(stderr);
        platform::services().programEnd->endProgram();
        return;
    }

    platform::services().random->seedFromClock();
    numberQuestions(state);
    drawQuestionOrder(state, *platform::services().random);
    generateSelections();
    state.CurrentIndex = 0;
    ui.Frame1->setEnabled(true);
    for (QWidget *hidden : {static_cast<QWidget *>(ui.Dir1), static_cast<QWidget *>(ui.Dir2),
                            static_cast<QWidget *>(ui.File1)})
        hidden->hide();
    ui.Label5->show();
    ui.Text4->show();
    ui.Label20->hide();
    ui.Text3->show();
    if (!ui.Check1->isChecked()) {
        for (QWidget *button : {ui.QuestionStationaryBigger, ui.QuestionStationarySmaller,
                                ui.QuestionFluidBigger, ui.QuestionFluidSmaller})
            button->show();
    }
    ui.QuestionNumber->show();
    ui.TotalNumber->show();
    ui.of->show();
    if (state.LastIndex > 4) {
        state.testloaded = QStringLiteral("DONE");
        ui.Text1->setLocked(false);
    }
    Q_EMIT readyCheckWanted();
}

} // namespace quorvin::taking
