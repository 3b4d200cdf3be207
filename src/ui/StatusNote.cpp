#include "ui/StatusNote.h"

#include "ui/Announcer.h"
#include "ui/Colors.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <cstdio>

namespace quorvin::ui {

StatusNote::StatusNote(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("StatusNote"));
    setTextFormat(Qt::PlainText); // notes name files and tests, whose names are no markup
    setWordWrap(false);
    setForeColor(this, ColorCode::Red);
    setAccessibleDescription(tr("Status line"));
    setFixedHeight(fontMetrics().height() + 2 * (margin() + frameWidth()) + 2);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusNote::report(const QString &message)
{
    showNote(message, ColorCode::Red, true);
    std::fprintf(stderr, "quorvin: %s\n", qPrintable(message));
    std::fflush(stderr);
}

void StatusNote::confirm(const QString &message)
{
    showNote(message, ColorCode::WindowText, false);
}

void StatusNote::showNote(const QString &message, quint32 colour, bool failure)
{
    setForeColor(this, colour);
    setText(message);
    // The tooltip would take markup in a name for markup: give it as escaped text.
    setToolTip(message.isEmpty() ? QString() : Qt::convertFromPlainText(message));
    if (message.isEmpty())
        return;
    // A screen reader hears of every note; a failure comes as an alert.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    announcer(&changed);
    if (failure) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        announcer(&alert);
    }
}

void StatusNote::clearNote()
{
    clear();
    setToolTip(QString());
}

QString StatusNote::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

// Any width will do: the note is cut to the width the window gives it.
QSize StatusNote::sizeHint() const
{
    return {0, maximumHeight()};
}

QSize StatusNote::minimumSizeHint() const
{
    return {0, maximumHeight()};
}

void StatusNote::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), option.palette, isEnabled(),
                          shownText(), foregroundRole());
}

} // namespace quorvin::ui
