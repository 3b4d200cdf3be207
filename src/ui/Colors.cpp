#include "ui/Colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <optional>

namespace quorvin::ui {
namespace {

struct Codes
{
    std::optional<quint32> back; // as given
    std::optional<quint32> fore;
    std::optional<quint32> drawnBack; // as last put into the widget's palette
    std::optional<quint32> drawnFore;
    bool applyPending = false;
};

// The codes given to each widget. A run colours controls thousands of times, and a lookup here
// is far cheaper than a dynamic property's. Never destroyed, as widgets may outlive statics.
QHash<const QWidget *, Codes> &codeTable()
{
    static auto *table = new QHash<const QWidget *, Codes>();
    return *table;
}

Codes codesOf(const QWidget *widget)
{
    return codeTable().value(widget);
}

Codes &codesToSet(QWidget *widget)
{
    QHash<const QWidget *, Codes> &table = codeTable();
    auto entry = table.find(widget);
    if (entry == table.end()) {
        entry = table.insert(widget, Codes());
        // The entry goes with its widget, before another can take its address.
        QObject::connect(widget, &QObject::destroyed, widget,
                         [widget] { codeTable().remove(widget); });
    }
    return *entry;
}

bool isTextBox(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

QPalette::ColorRole backRole(const QWidget *widget)
{
    if (isTextBox(widget))
        return QPalette::Base;
    if (qobject_cast<const QPushButton *>(widget))
        return QPalette::Button;
    return QPalette::Window;
}

QPalette::ColorRole foreRole(const QWidget *widget)
{
    if (isTextBox(widget))
        return QPalette::Text;
    if (qobject_cast<const QPushButton *>(widget))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

quint32 defaultBack(const QWidget *widget)
{
    return isTextBox(widget) ? ColorCode::WindowBackground : ColorCode::ButtonFace;
}

quint32 defaultFore(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget) ? ColorCode::ButtonText
                                                     : ColorCode::WindowText;
}

} // namespace

QColor resolveColor(quint32 code)
{
    if (code & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (code & 0xFFu) {
        case 0x05:
            return palette.color(QPalette::Base);
        case 0x08:
            return palette.color(QPalette::Text);
        case 0x0F:
            return palette.color(QPalette::Button);
        case 0x12:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(code & 0xFFu), int((code >> 8) & 0xFFu), int((code >> 16) & 0xFFu));
}

namespace {

void putBack(QPalette &palette, QWidget *widget, quint32 code)
{
    const QColor color = resolveColor(code);
    const QPalette::ColorRole role = backRole(widget);
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    if (!qobject_cast<QPushButton *>(widget))
        palette.setColor(QPalette::Disabled, role, color);
    if (qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QPushButton *>(widget)) {
        // Option buttons and check boxes fill their background with the button role, not the
        // window role: give it the colour too, or the colour shows only as a thin ring.
        palette.setColor(QPalette::Active, widget->backgroundRole(), color);
        palette.setColor(QPalette::Inactive, widget->backgroundRole(), color);
        palette.setColor(QPalette::Disabled, widget->backgroundRole(), color);
    }
    if (!isTextBox(widget) && !qobject_cast<QPushButton *>(widget))
        widget->setAutoFillBackground(true);
}

void putFore(QPalette &palette, QWidget *widget, quint32 code)
{
    const QColor color = resolveColor(code);
    palette.setColor(QPalette::Active, foreRole(widget), color);
    palette.setColor(QPalette::Inactive, foreRole(widget), color);
}

// Puts the widget's latest codes into its palette, if they differ from what it shows.
void applyCodes(QWidget *widget)
{
    const auto entry = codeTable().find(widget);
    if (entry == codeTable().end())
        return;
    Codes &codes = *entry;
    codes.applyPending = false;
    if (codes.back == codes.drawnBack && codes.fore == codes.drawnFore)
        return;
    QPalette palette = widget->palette();
    if (codes.back && codes.back != codes.drawnBack)
        putBack(palette, widget, *codes.back);
    if (codes.fore && codes.fore != codes.drawnFore)
        putFore(palette, widget, *codes.fore);
    widget->setPalette(palette);
    codes.drawnBack = codes.back;
    codes.drawnFore = codes.fore;
}

// A palette change restyles the widget, and a run may recolour a control many times before
// anything is drawn. Colours show only when drawn, and drawing waits for the event loop: so
// the palette follows the codes once the event loop turns, once for all changes made by then.
void applyLater(QWidget *widget, Codes &codes)
{
    if (codes.applyPending)
        return;
    codes.applyPending = true;
    QMetaObject::invokeMethod(
        widget, [widget] { applyCodes(widget); }, Qt::QueuedConnection);
}

void setCode(QWidget *widget, std::optional<quint32> Codes::*which, quint32 code)
{
    Codes &codes = codesToSet(widget);
    if (codes.*which == code)
        return;
    codes.*which = code;
    applyLater(widget, codes);
}

} // namespace

void setBackColor(QWidget *widget, quint32 code)
{
    setCode(widget, &Codes::back, code);
}

quint32 backColor(const QWidget *widget)
{
    return codesOf(widget).back.value_or(defaultBack(widget));
}

void setForeColor(QWidget *widget, quint32 code)
{
    setCode(widget, &Codes::fore, code);
}

quint32 foreColor(const QWidget *widget)
{
    return codesOf(widget).fore.value_or(defaultFore(widget));
}

} // namespace quorvin::ui
