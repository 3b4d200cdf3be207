#pragma once

#include <QList>

class QWidget;
namespace Ui {
class QuorvinWindow;
}

namespace quorvin::app {

// The main window's controls in the order Tab visits them: the order they stand on the
// screen. The top row left to right, then the question row; below it the side column
// (the tall buttons and the delay) before the choices area, each read top to bottom and
// left to right.
QList<QWidget *> screenTabOrder(Ui::QuorvinWindow &form);

// Chains the controls in that order.
void applyScreenTabOrder(Ui::QuorvinWindow &form);

} // namespace quorvin::app
