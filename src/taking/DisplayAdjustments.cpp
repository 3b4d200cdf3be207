#include "taking/DisplayAdjustments.h"

#include "platform/Timer.h"
#include "taking/MainForm.h"
#include "taking/RunState.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

namespace quorvin::taking {
namespace {

constexpr qreal LargestGrowingSize = 50;
constexpr qreal SmallestShrinkingSize = 7;
constexpr int ShortestDelay = 1;
constexpr int LongestDelay = 10;

// Each box is tested on its own size, so one box may stop at a bound while others go on.
void resize(const QList<ui::TextBox *> &boxes, qreal (*rule)(qreal))
{
    for (ui::TextBox *box : boxes)
        box->setFontSize(rule(box->fontSize()));
}

} // namespace

qreal biggerFontSize(qreal points)
{
    return points < LargestGrowingSize ? points + 2 : points;
}

qreal smallerFontSize(qreal points)
{
    return points > SmallestShrinkingSize ? points - 2 : points;
}

int shorterDelay(int seconds)
{
    return seconds > ShortestDelay ? seconds - 1 : seconds;
}

int longerDelay(int seconds)
{
    return seconds < LongestDelay ? seconds + 1 : seconds;
}

DisplayAdjustments::DisplayAdjustments(Ui::QuorvinWindow &form, RunState &state,
                                       platform::Timer &timer3, QObject *parent)
    : QObject(parent), m_ui(form), m_state(state), m_timer3(timer3)
{
    auto &ui = m_ui;
    connect(ui.QuestionStationaryBigger, &QPushButton::clicked, this,
            [this] { resize({m_ui.Text4}, biggerFontSize); });
    connect(ui.QuestionStationarySmaller, &QPushButton::clicked, this,
            [this] { resize({m_ui.Text4}, smallerFontSize); });
    connect(ui.QuestionFluidBigger, &QPushButton::clicked, this,
            [this] { resize({m_ui.Text3}, biggerFontSize); });
    connect(ui.QuestionFluidSmaller, &QPushButton::clicked, this,
            [this] { resize({m_ui.Text3}, smallerFontSize); });
    connect(ui.AnswerBigger, &QPushButton::clicked, this,
            [this] { resize(Text2(m_ui), biggerFontSize); });
    connect(ui.AnswerSmaller, &QPushButton::clicked, this,
            [this] { resize(Text2(m_ui), smallerFontSize); });
    connect(ui.LeftJustify, &QPushButton::clicked, this, [this] { justify(0); });
    connect(ui.RightJustify, &QPushButton::clicked, this, [this] { justify(1); });
    connect(ui.CenterJustify, &QPushButton::clicked, this, [this] { justify(2); });
    // Both delay buttons set the interval and the label every time, changed or not.
    connect(ui.DecreaseTimeDelay, &QPushButton::clicked, this,
            [this] { setDelay(shorterDelay(m_state.DelaySeconds)); });
    connect(ui.IncreaseTimeDelay, &QPushButton::clicked, this,
            [this] { setDelay(longerDelay(m_state.DelaySeconds)); });
    connect(ui.Check1, &QCheckBox::toggled, this,
            [this](bool ticked) { showAdjustments(!ticked); });
}

void DisplayAdjustments::justify(int justification)
{
    for (ui::TextBox *box : Text2(m_ui))
        box->setJustification(justification);
}

void DisplayAdjustments::setDelay(int seconds)
{
    m_state.DelaySeconds = seconds;
    m_timer3.setInterval(seconds * 1000);
    m_ui.Label9->setText(QString::number(seconds));
}

void DisplayAdjustments::showAdjustments(bool visible)
{
    auto &ui = m_ui;
    for (QWidget *control :
         {static_cast<QWidget *>(ui.AnswerBigger), static_cast<QWidget *>(ui.AnswerSmaller),
          static_cast<QWidget *>(ui.RightJustify), static_cast<QWidget *>(ui.CenterJustify),
          static_cast<QWidget *>(ui.LeftJustify), static_cast<QWidget *>(ui.IncreaseTimeDelay),
          static_cast<QWidget *>(ui.DecreaseTimeDelay), static_cast<QWidget *>(ui.Label9),
          static_cast<QWidget *>(ui.QuestionStationaryBigger),
          static_cast<QWidget *>(ui.QuestionStationarySmaller),
          static_cast<QWidget *>(ui.QuestionFluidBigger),
          static_cast<QWidget *>(ui.QuestionFluidSmaller)})
        control->setVisible(visible);
}

} // namespace quorvin::taking
