#pragma once

#include <QWidget>

namespace quorvin::app {

// The "About" window: what the program is, its version and where it keeps its files.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

} // namespace quorvin::app
