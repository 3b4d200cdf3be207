#include "taking/TestLoader.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/Drives.h"
#include "platform/Services.h"
#include "taking/QuestionOrder.h"
#include "taking/TestReading.h"
#include "testfiles/LoadTestFileWindow.h"
#include "ui/FailureNote.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

namespace quorvin::taking {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LoadTest", text);
}

void reportFile(app::QuorvinWindow &window, const char *message, const QString &path)
{
    window.failureNote()->report(tr(message).arg(path, platform::Drives::toHost(path)));
}

// Hides the waiting state's guidance and brings up what a loaded test shows.
void showLoadedTest(Ui::QuorvinWindow &ui, const QString &testName, const app::RunState &state)
{
    for (QWidget *label :
         {ui.Label6, ui.Label7, ui.Label8, ui.Label16, ui.Label17, ui.Label18, ui.Label19})
        label->hide();
    ui.Label13->show();
    ui.TotalQuestions->hide();
    ui.AnswersCorrect->show();
    ui.Label5->setText(testName);
    ui.QuestionNumber->setText(QString::number(state.FirstIndex + 1));
    ui.TotalNumber->setText(QString::number(state.LastIndex + 1));
}

} // namespace

void loadTest(app::QuorvinWindow &window)
{
    app::RunState &state = window.state();
    Ui::QuorvinWindow &ui = window.form();
    if (state.testloaded == QLatin1String("DONE"))
        return;

    const Program *program = Program::instance();
    const testfiles::LoadTestFileWindow *picker =
        program ? program->existingLoadTestFile() : nullptr;
    if (!picker) {
        window.failureNote()->report(tr("No test file is picked."));
        return;
    }
    const QString folder = picker->folder();
    state.resultslocation = resultsLocationFor(state, folder);
    state.testlocationfile = folder + QLatin1Char('\\') + picker->selectedFileName();

    TestRead read;
    {
        const auto file = platform::services().files->openRead(state.testlocationfile);
        if (!file) {
            reportFile(window, "Could not open the test file %1 (%2).", state.testlocationfile);
            return;
        }
        read = readTest(state, *file);
    } // the file is closed here, before anything else happens
    switch (read.outcome) {
    case TestRead::Outcome::Read:
        break;
    case TestRead::Outcome::NotATest:
        reportFile(window, "The file %1 (%2) is no longer a test.", state.testlocationfile);
        return;
    case TestRead::Outcome::Incomplete:
        reportFile(window, "The file %1 (%2) is not a complete test.", state.testlocationfile);
        return;
    }
    window.failureNote()->clearNote(); // an earlier file's note no longer applies
    showLoadedTest(ui, read.testName, state);

    if (state.LastIndex < 5) {
        // Fewer than 6 questions: the program ends at once, silently.
        platform::services().programEnd->endProgram();
        return;
    }

    platform::services().random->seedFromClock();
    numberQuestions(state);
    drawQuestionOrder(state, *platform::services().random);
    window.generateSelections();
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
    window.ReadyCheck();
}

} // namespace quorvin::taking
