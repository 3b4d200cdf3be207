// Every caption of every window can be read whole in every language the program speaks: no
// button, label or box cuts its text off. The suite runs at 1x, 1.5x and 2x (QT_SCALE_FACTOR).
#include "ContentControls.h"

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/Translations.h"
#include "support/ProgramFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

using namespace quorvin;

namespace {

// A control whose caption is content, or the status line, which shortens a long note and
// shows it whole in its tooltip.
bool hasItsOwnLayout(const QWidget *widget)
{
    return testing::contentControls().contains(widget->objectName()) ||
           widget->objectName() == QLatin1String("StatusNote");
}

QString shownText(QString text)
{
    // An accelerator's "&" is drawn as an underline, "&&" as one "&".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The space a caption needs beyond its text: a check box's or option's indicator; a push
// button draws its text centred over its whole face, a pixel in from its edge.
int frameOf(const QAbstractButton *button)
{
    QStyle *style = button->style();
    if (qobject_cast<const QCheckBox *>(button))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    if (qobject_cast<const QRadioButton *>(button))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    return 2;
}

// A button that wraps its caption onto as many lines as its face holds.
bool wrapsItsCaption(const QAbstractButton *button)
{
    return button->inherits("quorvin::combining::WrapButton");
}

// The shown control beside a one-line label of a form without a layout that lies over the
// label's drawn caption; empty when none does.
QString coveredBy(const QLabel *label)
{
    QWidget *form = label->parentWidget();
    if (label->wordWrap() || !form || form->layout())
        return {};
    const QRect drawn =
        label->fontMetrics()
            .boundingRect(label->contentsRect(), int(label->alignment()), shownText(label->text()))
            .translated(label->pos());
    for (const QWidget *other : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != label && other->isVisibleTo(form) && other->geometry().intersects(drawn) &&
            !qobject_cast<const QLabel *>(other))
            return other->objectName();
    }
    return {};
}

// The captions of `window` cut off where it is shown: a line wider than its control, or
// wrapped lines taller than it.
QStringList clippedCaptions(QWidget *window)
{
    QStringList clipped;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || hasItsOwnLayout(widget))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
                continue;
            const QRect room = label->contentsRect();
            const QString text = shownText(label->text());
            const bool fits =
                label->wordWrap()
                    ? metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), text)
                              .height() <= room.height()
                    : metrics.boundingRect(QRect(), Qt::TextExpandTabs, text).width() <=
                          room.width();
            if (!fits)
                clipped << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
            // On a form of fixed places a caption can fit its label and still run under the
            // control placed beside it.
            if (const QString hidden = coveredBy(label); !hidden.isEmpty())
                clipped << QStringLiteral("%1 \"%2\" (under %3)")
                               .arg(label->objectName(), label->text(), hidden);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Options whose caption the form hides, and Qt's own buttons inside its controls.
            if (button->text().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")) ||
                button->property("quorvinCaptionHidden").toBool())
                continue;
            if (wrapsItsCaption(button)) {
                const QRect face = button->rect().adjusted(2, 2, -2, -2);
                if (metrics
                        .boundingRect(face, Qt::TextWordWrap | Qt::AlignCenter,
                                      shownText(button->text()))
                        .height() > face.height())
                    clipped << QStringLiteral("%1 \"%2\" (wrapped)")
                                   .arg(button->objectName(), button->text());
                continue;
            }
            const int needed = metrics
                                   .boundingRect(QRect(), Qt::TextShowMnemonic | Qt::TextExpandTabs,
                                                 button->text())
                                   .width() +
                               frameOf(button);
            if (needed > button->width())
                clipped << QStringLiteral("%1 \"%2\" (%3 of %4 pixels)")
                               .arg(button->objectName(), button->text())
                               .arg(needed)
                               .arg(button->width());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            if (metrics.horizontalAdvance(shownText(box->title())) > box->width())
                clipped << QStringLiteral("%1 \"%2\"").arg(box->objectName(), box->title());
        }
    }
    return clipped;
}

} // namespace

class CaptionsFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QStringList languages = app::translatedLanguages();
        languages.prepend(QString()); // English, the measure the others are held to
        for (const QString &language : std::as_const(languages)) {
            for (const QString &window : app::pictureWindowNames())
                QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language),
                              qPrintable(window))
                    << language << window;
        }
    }

    void everyCaptionFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QTranslator catalogue;
        if (!language.isEmpty()) {
            QVERIFY(catalogue.load(QStringLiteral("quorvin_") + language,
                                   QStringLiteral(":/quorvin/translations")));
            QVERIFY(QCoreApplication::installTranslator(&catalogue));
        }
        testing::ProgramFixture fixture;
        Program *program = fixture.start();
        QWidget *shown = app::pictureWindow(program, window);
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList clipped = clippedCaptions(shown);
        fixture.stop();
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "tst_captionsfit.moc"
