#include "app/MainWindowReturn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace quorvin::app {
namespace {

// Brings the main window back when a window beside it hides.
class MainWindowReturn : public QObject
{
public:
    MainWindowReturn(QWidget &secondary, QWidget &mainWindow)
        : QObject(&secondary), m_mainWindow(&mainWindow)
    {
        secondary.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Hide || QCoreApplication::closingDown())
            return QObject::eventFilter(watched, event);
        if (m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized()) {
            m_mainWindow->raise();
            m_mainWindow->activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_mainWindow;
};

} // namespace

void returnToMainWindow(QWidget &secondary, QWidget &mainWindow)
{
    new MainWindowReturn(secondary, mainWindow);
}

} // namespace quorvin::app
