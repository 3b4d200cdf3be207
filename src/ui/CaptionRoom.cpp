#include "ui/CaptionRoom.h"

#include <QLabel>

namespace quorvin::ui {

void widenRightAlignedLabels(QWidget *form)
{
    const QList<QLabel *> labels = form->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->wordWrap() || label->textFormat() != Qt::PlainText ||
            !(label->alignment() & Qt::AlignRight) || label->parentWidget()->layout())
            continue;
        const QString caption = QString(label->text()).remove(QLatin1Char('&'));
        const int needed = label->fontMetrics().horizontalAdvance(caption) +
                           (label->width() - label->contentsRect().width());
        const int extra = qMin(needed - label->width(), label->x());
        if (extra > 0)
            label->setGeometry(label->geometry().adjusted(-extra, 0, 0, 0));
    }
}

} // namespace quorvin::ui
