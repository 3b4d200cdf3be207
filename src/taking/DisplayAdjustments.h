#pragma once

#include <QObject>
#include <QtGlobal>

namespace Ui {
class QuorvinWindow;
}
namespace quorvin::platform {
class Timer;
}

namespace quorvin::taking {

struct RunState;

// The size a "+" button gives a box whose font is now `points`: two points more below 50.
qreal biggerFontSize(qreal points);
// The size a "-" button gives: two points less above 7.
qreal smallerFontSize(qreal points);

// The auto-advance delay after the "-" and "+" buttons: whole seconds from 1 to 10.
int shorterDelay(int seconds);
int longerDelay(int seconds);

// The display adjustments of the main window's form: the font-size buttons of the stationary
// part, the fluid part and the four choices; the three justification buttons; the two delay
// buttons with the delay label and the auto-advance timer (Timer3); and the check box that
// hides all of these. Created, it handles their clicks.
class DisplayAdjustments : public QObject
{
    Q_OBJECT

public:
    DisplayAdjustments(Ui::QuorvinWindow &form, RunState &state, platform::Timer &timer3,
                       QObject *parent = nullptr);

private:
    void justify(int justification);
    void setDelay(int seconds);
    void showAdjustments(bool visible);

    Ui::QuorvinWindow &m_ui;
    RunState &m_state;
    platform::Timer &m_timer3;
};

} // namespace quorvin::taking
