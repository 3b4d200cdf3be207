#include "ui/FormFonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace quorvin::ui {
namespace {

void applyOne(QWidget *widget)
{
    const QVariant size = widget->property("pointSizeF");
    if (!size.isValid())
        return;
    QFont font = widget->font();
    font.setPointSizeF(size.toDouble());
    widget->setFont(font);
}

} // namespace

void applyFractionalFontSizes(QWidget *root)
{
    applyOne(root);
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *child : children)
        applyOne(child);
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Sans Serif")});
}

} // namespace quorvin::ui
