#include "ui/FailureNote.h"

#include "ui/Colors.h"

#include <cstdio>

namespace quorvin::ui {

FailureNote::FailureNote(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("FailureNote"));
    setWordWrap(true);
    setForeColor(this, ColorCode::Red);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void FailureNote::report(const QString &message)
{
    setText(message);
    setToolTip(message);
    std::fprintf(stderr, "quorvin: %s\n", qPrintable(message));
    std::fflush(stderr);
}

void FailureNote::clearNote()
{
    clear();
    setToolTip(QString());
}

} // namespace quorvin::ui
