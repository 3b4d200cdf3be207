/*
 * Gives secondary windows their Escape, Enter and focus behaviour from outside, by attaching
 * helper objects to a window or by finding its child controls by object name. Each equip call and
 * returnToMainWindow creates new helpers, so a second call on the same window would attach a
 * second set. focusFileList creates nothing and can be repeated at every showing.
 */
#include "app/WindowKeys.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "ui/EscapeKey.h"
#include "ui/TextBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

namespace quorvin::app {
namespace {

// Brings the main window back when a window beside it hides.
class MainWindowReturn : public QObject
{
public:
    explicit MainWindowReturn(QWidget &secondary) : QObject(&secondary)
    {
        // The filter is a child of the window it watches, so it lives exactly as long as that
        // window and needs no other owner.
        secondary.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Hide || QCoreApplication::closingDown())
            return QObject::eventFilter(watched, event);
        Program *program = Program::instance();
        QWidget *mainWindow = program ? program->mainWindow() : nullptr;
        // A hidden or minimised main window is left as it is; only one already on screen is
        // raised.
        if (mainWindow && mainWindow->isVisible() && !mainWindow->isMinimized()) {
            mainWindow->raise();
            mainWindow->activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }
};

void closeOnEscape(QWidget &window)
{
    new ui::EscapeKey(&window, [&window] { window.close(); });
}

} // namespace

void equipLoadTestFile(QWidget &picker)
{
    closeOnEscape(picker);
}

void focusFileList(QWidget &picker)
{
    // The window is enabled only as it is shown, so its focus is given here, not at creation.
    if (auto *files = picker.findChild<QWidget *>(QStringLiteral("File1")))
        files->setFocus(Qt::OtherFocusReason);
}

void equipTestCreator(authoring::TestCreatorWindow &creator)
{
    for (const char *name : {"NextQuestion", "Done"}) {
        if (auto *button = creator.findChild<QPushButton *>(QLatin1String(name)))
            button->setAutoDefault(true); // Enter presses it when it has the focus
    }
    // A stored question settles it at once; otherwise both kinds of box are searched, and a single
    // space already counts as work.
    const auto holdsNoWork = [&creator] {
        if (creator.NextSlot() != 0)
            return false;
        for (const auto *box : creator.findChildren<ui::TextBox *>()) {
            if (!box->text().isEmpty())
                return false;
        }
        for (const auto *box : creator.findChildren<ui::LineBox *>()) {
            if (!box->text().isEmpty())
                return false;
        }
        return true;
    };
    new ui::EscapeKey(
        &creator, [&creator] { creator.close(); }, holdsNoWork);
}

void equipCombineTests(QWidget &combine)
{
    closeOnEscape(combine);
}

void returnToMainWindow(QWidget &secondary)
{
    new MainWindowReturn(secondary);
}

} // namespace quorvin::app
