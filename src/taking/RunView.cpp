#include "taking/RunView.h"

#include "taking/RunState.h"
#include "ui/Colors.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

namespace quorvin::taking {
namespace {

// The captions of the roles, in the order the roles are declared; the form's captions share
// their context.
constexpr const char *StartNextCaptions[] = {"", QT_TRANSLATE_NOOP("QuorvinWindow", "START"),
                                             QT_TRANSLATE_NOOP("QuorvinWindow", "NEXT")};
constexpr const char *SelectDoneCaptions[] = {"", QT_TRANSLATE_NOOP("QuorvinWindow", "SELECT"),
                                              QT_TRANSLATE_NOOP("QuorvinWindow", "DONE")};

QString caption(const char *source)
{
    return *source ? QCoreApplication::translate("QuorvinWindow", source) : QString();
}

// A button that goes is disabled before it is hidden, and one that comes is shown before it is
// enabled: the keys give the focus to a START that is enabled while on show.
void drawButton(QWidget *button, ButtonState state)
{
    if (!state.enabled)
        button->setEnabled(false);
    button->setVisible(state.shown);
    if (state.enabled)
        button->setEnabled(true);
}

void drawRunButtons(const Ui::QuorvinWindow &form, const RunState &run)
{
    form.SelectDone->setText(caption(SelectDoneCaptions[static_cast<int>(run.selectDone)]));
    drawButton(form.SelectDone, run.selectDoneButton);
    form.StartNext->setText(caption(StartNextCaptions[static_cast<int>(run.startNext)]));
    ui::setBackColor(form.StartNext, run.startNextColor);
    drawButton(form.StartNext, run.startNextButton);
    drawButton(form.Forward, run.reviewButtons);
    drawButton(form.Backward, run.reviewButtons);
    drawButton(form.CompleteButton, run.closeButton);
}

} // namespace

void drawRun(const Ui::QuorvinWindow &form, const RunState &run)
{
    drawRunButtons(form, run);
}

} // namespace quorvin::taking
