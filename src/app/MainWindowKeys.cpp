#include "app/MainWindowKeys.h"

#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "taking/RunState.h"
#include "ui/AccessibleValue.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace quorvin::app {
namespace {

bool usable(const QWidget *control)
{
    return control->isEnabled() && control->isVisible();
}

// The digit 1 to 4 of a key on the main row or the keypad, as 0 to 3; otherwise -1.
int choiceIndexOf(const QKeyEvent *key)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return -1;
    if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_4)
        return key->key() - Qt::Key_1;
    return -1;
}

} // namespace

MainWindowKeys::MainWindowKeys(QuorvinWindow &window) : QObject(&window), m_window(window)
{
    auto &form = window.form();
    // Key presses are looked at before the control with the focus gets them, so the keys
    // act the same wherever the focus is in the window.
    qApp->installEventFilter(this);

    // These run after the window's own handling of the same signals.
    connect(form.SelectDone, &QPushButton::clicked, this, &MainWindowKeys::afterConfirmation);
    connect(form.StartNext, &QPushButton::clicked, this, &MainWindowKeys::afterNewQuestion);
    connect(window.Timer3(), &platform::Timer::tick, this, &MainWindowKeys::afterNewQuestion);
    connect(form.Backward, &QPushButton::clicked, this, &MainWindowKeys::announce);
    connect(form.Forward, &QPushButton::clicked, this, &MainWindowKeys::announce);
}

void MainWindowKeys::focusNameBox()
{
    if (m_window.form().Text1->isEnabled())
        m_window.form().Text1->setFocus(Qt::OtherFocusReason);
}

bool MainWindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto &form = m_window.form();
    if (watched == form.StartNext && event->type() == QEvent::EnabledChange) {
        onStartNextEnabled();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != &m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == form.Text1) {
        // A "START" that a typed character brings up leaves the focus with the typing.
        m_typingName = true;
        QTimer::singleShot(0, this, [this] { m_typingName = false; });
    }
    return handleKey(static_cast<QWidget *>(watched), key);
}

bool MainWindowKeys::handleKey(QWidget *receiver, QKeyEvent *key)
{
    auto &form = m_window.form();
    // The control with the focus; a key sent straight to a control of a window that is not
    // active counts as typed there.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != &m_window)
        focus = receiver;
    if (focus == form.Text1 || receiver == form.Text1) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && usable(form.StartNext) &&
            m_window.state().startNext == taking::StartNextRole::Start) {
            form.StartNext->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false; // the name box keeps every other key for itself
    }

    const int index = choiceIndexOf(key);
    if (index >= 0)
        return pickChoice(index);
    if (key->modifiers() != Qt::NoModifier)
        return false;

    if (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)
        return scrollPage(focus, key->key() == Qt::Key_PageDown ? 1 : -1);

    const QList<QRadioButton *> options = m_window.Option1();
    auto *option = qobject_cast<QRadioButton *>(focus);
    if (focus == form.SelectDone) {
        // On "DONE" the arrows go on from the picked choice.
        for (QRadioButton *picked : options) {
            if (picked->isChecked())
                option = picked;
        }
    }
    if (option && options.contains(option)) {
        if (key->key() == Qt::Key_Down)
            return moveChoice(option, 1);
        if (key->key() == Qt::Key_Up)
            return moveChoice(option, -1);
    }
    if (m_window.state().testFinished) {
        if (key->key() == Qt::Key_Left && usable(form.Backward)) {
            form.Backward->click();
            return true;
        }
        if (key->key() == Qt::Key_Right && usable(form.Forward)) {
            form.Forward->click();
            return true;
        }
    }
    return false;
}

bool MainWindowKeys::pickChoice(int index)
{
    QRadioButton *option = m_window.Option1().at(index);
    if (!usable(option))
        return false;
    option->click();
    // The focus goes on to "DONE" (read with the picked choice), where Enter confirms: a
    // question takes the number, Enter, and Enter on "NEXT".
    QPushButton *done = m_window.form().SelectDone;
    if (usable(done))
        done->setFocus(Qt::ShortcutFocusReason);
    else if (usable(option))
        option->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool MainWindowKeys::moveChoice(QRadioButton *from, int step)
{
    const QList<QRadioButton *> options = m_window.Option1();
    const int count = int(options.size());
    const int start = int(options.indexOf(from));
    for (int i = 1; i <= count; ++i) {
        QRadioButton *next = options.at(((start + step * i) % count + count) % count);
        if (!usable(next))
            continue;
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        next->click();
        return true;
    }
    return false;
}

bool MainWindowKeys::scrollPage(QWidget *focus, int step)
{
    auto &form = m_window.form();
    const auto scrolls = [](ui::TextBox *box) {
        return usable(box) && box->verticalScrollBar()->maximum() > 0;
    };
    // The keys reach the boxes from wherever the focus is: reading needs no stop of its own.
    QList<ui::TextBox *> boxes;
    const int choice = int(m_window.Option1().indexOf(qobject_cast<QRadioButton *>(focus)));
    if (choice >= 0 && scrolls(m_window.Text2().at(choice)))
        boxes << m_window.Text2().at(choice);
    else {
        for (ui::TextBox *part : {form.Text4, form.Text3}) {
            if (scrolls(part))
                boxes << part;
        }
    }
    for (ui::TextBox *box : boxes)
        box->verticalScrollBar()->triggerAction(step > 0 ? QAbstractSlider::SliderPageStepAdd
                                                         : QAbstractSlider::SliderPageStepSub);
    return !boxes.isEmpty();
}

void MainWindowKeys::afterConfirmation()
{
    auto &form = m_window.form();
    if (usable(form.StartNext))
        form.StartNext->setFocus(Qt::OtherFocusReason);
    else if (usable(form.Forward))
        form.Forward->setFocus(Qt::OtherFocusReason); // finished: review by Left and Right
    announce();
}

void MainWindowKeys::afterNewQuestion()
{
    for (QRadioButton *option : m_window.Option1()) {
        if (usable(option)) {
            option->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    announce();
}

void MainWindowKeys::onStartNextEnabled()
{
    auto &form = m_window.form();
    if (!m_typingName && form.StartNext->isEnabled() &&
        m_window.state().startNext == taking::StartNextRole::Start && !form.StartNext->isHidden())
        form.StartNext->setFocus(Qt::OtherFocusReason);
}

void MainWindowKeys::announce()
{
    auto &form = m_window.form();
    QString question;
    const taking::RunState &run = m_window.state();
    if (run.shownQuestion > 0) {
        // The lead-in and the varying part as they are read together ("The Capital of : Alaska").
        QString text = run.TestQuestionStationary.at(run.shownPosition);
        if (!text.isEmpty() && !text.back().isSpace())
            text += QLatin1Char(' ');
        text += run.TestQuestionFluid.at(run.shownPosition);
        question = tr("%1 of %2: %3")
                       .arg(QString::number(run.shownQuestion),
                            run.shownTotal > 0 ? QString::number(run.shownTotal) : QString(),
                            text.trimmed());
    }
    if (question != m_lastQuestion) {
        m_lastQuestion = question;
        ui::showAccessibleValue(form.QuestionNumber, question);
    }
    const QString score = form.Label13->text();
    if (score != m_lastScore) {
        m_lastScore = score;
        ui::showAccessibleValue(form.AnswersCorrect, form.AnswersCorrect->text());
        ui::showAccessibleValue(form.Label13, score);
    }
}

} // namespace quorvin::app
