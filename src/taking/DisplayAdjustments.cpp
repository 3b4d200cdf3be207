#include "taking/DisplayAdjustments.h"

#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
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

void justify(app::QuorvinWindow &window, int justification)
{
    for (ui::TextBox *box : window.Text2())
        box->setJustification(justification);
}

void setDelay(app::QuorvinWindow &window, int seconds)
{
    window.state().DelaySeconds = seconds;
    window.Timer3()->setInterval(seconds * 1000);
    window.form().Label9->setText(QString::number(seconds));
}

void showAdjustments(app::QuorvinWindow &window, bool visible)
{
    auto &ui = window.form();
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

void connectDisplayAdjustments(app::QuorvinWindow &window)
{
    auto &ui = window.form();
    auto *w = &window;
    QObject::connect(ui.QuestionStationaryBigger, &QPushButton::clicked, w,
                     [w] { resize({w->form().Text4}, biggerFontSize); });
    QObject::connect(ui.QuestionStationarySmaller, &QPushButton::clicked, w,
                     [w] { resize({w->form().Text4}, smallerFontSize); });
    QObject::connect(ui.QuestionFluidBigger, &QPushButton::clicked, w,
                     [w] { resize({w->form().Text3}, biggerFontSize); });
    QObject::connect(ui.QuestionFluidSmaller, &QPushButton::clicked, w,
                     [w] { resize({w->form().Text3}, smallerFontSize); });
    QObject::connect(ui.AnswerBigger, &QPushButton::clicked, w,
                     [w] { resize(w->Text2(), biggerFontSize); });
    QObject::connect(ui.AnswerSmaller, &QPushButton::clicked, w,
                     [w] { resize(w->Text2(), smallerFontSize); });
    QObject::connect(ui.LeftJustify, &QPushButton::clicked, w, [w] { justify(*w, 0); });
    QObject::connect(ui.RightJustify, &QPushButton::clicked, w, [w] { justify(*w, 1); });
    QObject::connect(ui.CenterJustify, &QPushButton::clicked, w, [w] { justify(*w, 2); });
    // Both delay buttons set the interval and the label every time, changed or not.
    QObject::connect(ui.DecreaseTimeDelay, &QPushButton::clicked, w,
                     [w] { setDelay(*w, shorterDelay(w->state().DelaySeconds)); });
    QObject::connect(ui.IncreaseTimeDelay, &QPushButton::clicked, w,
                     [w] { setDelay(*w, longerDelay(w->state().DelaySeconds)); });
    QObject::connect(ui.Check1, &QCheckBox::toggled, w,
                     [w](bool ticked) { showAdjustments(*w, !ticked); });
}

} // namespace quorvin::taking
