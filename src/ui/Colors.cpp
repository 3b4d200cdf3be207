#include "ui/Colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace quorvin::ui {
namespace {

constexpr char BackProperty[] = "backColor";
constexpr char ForeProperty[] = "foreColor";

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

void setBackColor(QWidget *widget, quint32 code)
{
    // A palette change restyles the widget: skip it when the colour is already set.
    const QVariant current = widget->property(BackProperty);
    if (current.isValid() && current.value<quint32>() == code)
        return;
    widget->setProperty(BackProperty, QVariant::fromValue(code));
    QPalette palette = widget->palette();
    const QColor color = resolveColor(code);
    palette.setColor(QPalette::Active, backRole(widget), color);
    palette.setColor(QPalette::Inactive, backRole(widget), color);
    if (!qobject_cast<QPushButton *>(widget))
        palette.setColor(QPalette::Disabled, backRole(widget), color);
    widget->setPalette(palette);
    if (!isTextBox(widget) && !qobject_cast<QAbstractButton *>(widget))
        widget->setAutoFillBackground(true);
    if (qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QPushButton *>(widget)) {
        // Option buttons and check boxes fill their background with the button role, not the
        // window role: give it the colour too, or the colour shows only as a thin ring.
        palette.setColor(QPalette::Active, widget->backgroundRole(), color);
        palette.setColor(QPalette::Inactive, widget->backgroundRole(), color);
        palette.setColor(QPalette::Disabled, widget->backgroundRole(), color);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

quint32 backColor(const QWidget *widget)
{
    const QVariant value = widget->property(BackProperty);
    return value.isValid() ? value.value<quint32>() : defaultBack(widget);
}

void setForeColor(QWidget *widget, quint32 code)
{
    const QVariant current = widget->property(ForeProperty);
    if (current.isValid() && current.value<quint32>() == code)
        return;
    widget->setProperty(ForeProperty, QVariant::fromValue(code));
    QPalette palette = widget->palette();
    const QColor color = resolveColor(code);
    palette.setColor(QPalette::Active, foreRole(widget), color);
    palette.setColor(QPalette::Inactive, foreRole(widget), color);
    widget->setPalette(palette);
}

quint32 foreColor(const QWidget *widget)
{
    const QVariant value = widget->property(ForeProperty);
    return value.isValid() ? value.value<quint32>() : defaultFore(widget);
}

} // namespace quorvin::ui
