#include "ui/OptionButtons.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace quorvin::ui {

void selectOption(QRadioButton *option)
{
    if (!option->isChecked())
        option->setChecked(true);
}

void deselectOption(QRadioButton *option)
{
    if (!option->isChecked())
        return;
    const QSignalBlocker blocker(option);
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

} // namespace quorvin::ui
