#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QRadioButton;
class QWidget;

namespace quorvin::app {

class QuorvinWindow;

// The main window by keyboard and for screen readers. The keys, wherever the focus is in
// the window except the name box: 1 to 4 (main row or keypad) pick that choice as a click
// does and leave the focus on "DONE"; Up and Down on a choice, or on "DONE", pick the next
// usable choice; Left and Right page in review; PageUp and PageDown scroll a question longer
// than its box (or, on a choice longer than its box, that choice). Enter in the name box goes
// on to "START".
// The focus follows the student: the name box at start-up, "START" once it is available,
// "DONE" after a number key, "NEXT" after "DONE", the first choice of each new question. A new
// question and a new score are told to assistive technology through the accessible names of the
// labels that show them.
class MainWindowKeys : public QObject
{
    Q_OBJECT

public:
    explicit MainWindowKeys(QuorvinWindow &window);

    // After start-up and every reset: the focus into the name box while it is usable.
    void focusNameBox();
    // After a question came on screen other than by "START", "NEXT" or the delay (a resumed
    // run): the focus to its first choice, and the question told.
    void afterNewQuestion();
    // After a confirmation, or an exam's time ran out: the focus to "NEXT", or to ">" once
    // the test is finished, and the new score told.
    void afterConfirmation();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QWidget *receiver, QKeyEvent *key);
    bool pickChoice(int index);
    bool moveChoice(QRadioButton *from, int step);
    bool scrollPage(QWidget *focus, int step);
    void onStartNextEnabled();
    void announce();

    QuorvinWindow &m_window;
    bool m_typingName = false;
    QString m_lastQuestion;
    QString m_lastScore;
};

} // namespace quorvin::app
