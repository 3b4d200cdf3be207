#pragma once

#include <QPushButton>

namespace quorvin::combining {

// A push button whose caption wraps onto more lines when it is wider than the button, so a
// caption such as "Remove Selected" stays whole on a narrow button. text() is the caption
// as set.
class WrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrapButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quorvin::combining
