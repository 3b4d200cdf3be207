/*
 * Measures captions of the main window against the controls that hold them, and against visible
 * siblings later in the child order. Each data row names a stage, a control and, if the form's own
 * caption will not do, a text. For each row a new program is started, its widgets are shown and
 * hidden directly to look like that stage, the text is set, and the rectangle it needs is computed
 * from the control's font. No test is loaded and nothing is answered, so long sample texts come
 * from the rows.
 */
#include "app/QuorvinWindow.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "ui_QuorvinWindow.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

namespace {

// Shows what the window shows in each stage of a run, as far as the captions go.
void showStage(app::QuorvinWindow *window, const QString &stage)
{
    auto &form = window->form();
    // Waiting is the look the window has once started, so nothing is switched.
    if (stage == QLatin1String("waiting"))
        return;
    // The casts give the braced list a single element type; with pointers to different widget
    // classes the loop would not compile.
    for (QWidget *shown :
         {static_cast<QWidget *>(form.Label5), static_cast<QWidget *>(form.QuestionNumber),
          static_cast<QWidget *>(form.Text3), static_cast<QWidget *>(form.Text4),
          static_cast<QWidget *>(form.of), static_cast<QWidget *>(form.TotalNumber),
          static_cast<QWidget *>(form.Label14), static_cast<QWidget *>(form.Label13),
          static_cast<QWidget *>(form.Label9),
          static_cast<QWidget *>(form.QuestionStationaryBigger),
          static_cast<QWidget *>(form.QuestionStationarySmaller),
          static_cast<QWidget *>(form.QuestionFluidBigger),
          static_cast<QWidget *>(form.QuestionFluidSmaller)})
        shown->show();
    // Loading hides the steps and the note, and the count of questions answered.
    for (QWidget *hidden :
         {form.Label6, form.Label7, form.Label8, form.Label20, form.TotalQuestions})
        hidden->hide();
    // Buttons of other stages must be hidden, because the overlap check counts each visible
    // sibling as a cover.
    form.SelectDone->setVisible(stage == QLatin1String("asking"));
    form.StartNext->setVisible(stage == QLatin1String("answered"));
    for (QWidget *review : {form.Forward, form.Backward, form.CompleteButton})
        review->setVisible(stage == QLatin1String("review"));
}

// Where the caption is drawn inside its control.
QRect captionRect(QWidget *control, const QString &text)
{
    // The size is one line's advance by the font's full height, so a caption without descenders
    // still needs the room for them.
    const QFontMetrics metrics(control->font());
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    // The aligned rectangle is not clipped, so a caption too large sticks out: 50 wide, centred in
    // 40, it starts at -5, which the containment check then catches.
    if (auto *label = qobject_cast<QLabel *>(control))
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                                   label->contentsRect());
    if (qobject_cast<QCheckBox *>(control)) {
        // The text begins after the indicator and its gap: with 13 and 6 pixels, 19 are lost to
        // the caption.
        const int box = control->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                        control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        return QStyle::alignedRect(control->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                   size, control->rect().adjusted(box, 0, 0, 0));
    }
    return QStyle::alignedRect(control->layoutDirection(), Qt::AlignCenter, size,
                               control->rect().adjusted(2, 2, -2, -2));
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the rows; a skip here skips the whole suite, since another font would give other
    // widths.
    void initTestCase()
    {
        if (!QFontDatabase::families().contains(QStringLiteral("Comic Neue")))
            QSKIP("Comic Neue (fonts-comic-neue) is not installed; the windows are laid out "
                  "for it");
    }

    void captionIsWholeAndUncovered_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text"); // empty: the caption the form gives it
        // The tag includes the text, so the two SelectDone rows can be told apart in a report.
        const auto row = [](const char *stage, const char *control, const char *text = "") {
            QTest::addRow("%s %s %s", stage, control, text)
                << QString::fromLatin1(stage) << QString::fromLatin1(control)
                << QString::fromLatin1(text);
        };
        row("waiting", "Label1", "12/31/2026 12:59 PM");
        // With no text given, the caption set in the form is measured.
        for (const char *label :
             {"Label2", "Label3", "Label4", "Label6", "Label7", "Label8", "Label20"})
            row("waiting", label);
        row("waiting", "StartNext", "START");
        row("asking", "of");
        row("asking", "TotalNumber", "498");
        row("asking", "Label14");
        row("asking", "AnswersCorrect", "497/498");
        row("asking", "Label13", "66.66 %");
        row("asking", "QuestionNumber", "498");
        row("asking", "Label5", "Multiplication Single (4-9) - 102707 Test");
        row("asking", "SelectDone", "SELECT");
        row("asking", "SelectDone", "DONE");
        row("asking", "Label9", "10");
        row("asking", "Check1");
        for (const char *button :
             {"QuestionStationaryBigger", "QuestionStationarySmaller", "QuestionFluidBigger",
              "QuestionFluidSmaller", "AnswerBigger", "AnswerSmaller", "LeftJustify",
              "CenterJustify", "RightJustify", "DecreaseTimeDelay", "IncreaseTimeDelay"})
            row("asking", button);
        row("answered", "StartNext", "NEXT");
        row("review", "CompleteButton");
        row("review", "Backward");
        row("review", "Forward");
    }

    // Every caption the main window shows fits its control, and no control shown over it
    // hides any part of it.
    void captionIsWholeAndUncovered()
    {
        QFETCH(QString, stage);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // A new program for each row keeps a caption or stage set by one row out of the next.
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        showStage(window, stage);
        auto *widget = named<QWidget>(window, control);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!text.isEmpty())
                label->setText(text);
            // Reading the text back gives the form's caption when the row has none.
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!text.isEmpty())
                button->setText(text);
            text = button->text();
        }
        // A row must name a control that its stage shows; a hidden one fails here instead of
        // passing unseen.
        QVERIFY(widget->isVisible());

        const QRect caption = captionRect(widget, text);
        QVERIFY2(widget->rect().contains(caption),
                 qPrintable(QStringLiteral("needs %1 x %2, has %3 x %4")
                                .arg(caption.width())
                                .arg(caption.height())
                                .arg(widget->width())
                                .arg(widget->height())));

        // Later siblings are drawn over earlier ones.
        const QObjectList siblings = widget->parentWidget()->children();
        // Sibling geometry is in the parent's coordinates, so the caption moves there too: at (4,
        // 3) in a control at (100, 50), it becomes (104, 53).
        const QRect onParent = caption.translated(widget->pos());
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            // The children can include objects that are not widgets, for which the cast gives
            // null.
            auto *above = qobject_cast<QWidget *>(siblings.at(i));
            // The sibling's whole rectangle counts, even where it paints nothing.
            if (above && above->isVisible() && above->geometry().intersects(onParent))
                QFAIL(qPrintable(QStringLiteral("covered by ") + above->objectName()));
        }
    }
};

QTEST_MAIN(LookTest)
#include "tst_look.moc"
