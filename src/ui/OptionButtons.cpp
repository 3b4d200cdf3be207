#include "ui/OptionButtons.h"

#include <QButtonGroup>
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
    // An exclusive group never lets its selected option go: lift that for the moment.
    const QSignalBlocker blocker(option);
    if (QButtonGroup *group = option->group()) {
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(exclusive);
        return;
    }
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

} // namespace quorvin::ui
