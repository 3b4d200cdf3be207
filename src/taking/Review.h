#pragma once

#include <QObject>

namespace Ui {
class QuorvinWindow;
}

namespace quorvin::taking {

struct RunState;

// Review of a finished test on the main window's form: "<" and ">" page through the asked
// questions as they were recorded, view only.
class Review : public QObject
{
    Q_OBJECT

public:
    Review(Ui::QuorvinWindow &form, RunState &state, QObject *parent = nullptr);

    void onBackwardClicked();
    void onForwardClicked();
    // Shows the position CurrentIndex as recorded, with its mark: a review page, and the
    // last question once an exam's time ran out.
    void showRecordedPosition();

private:
    Ui::QuorvinWindow &m_ui;
    RunState &m_state;
};

} // namespace quorvin::taking
