#pragma once

#include <QLabel>

namespace quorvin::ui {

// The short red note a window shows when something failed that the user must know about
// (work not saved, a file not read). The same line goes to standard error.
class FailureNote : public QLabel
{
    Q_OBJECT

public:
    explicit FailureNote(QWidget *parent = nullptr);

    void report(const QString &message);
    void clearNote();
};

} // namespace quorvin::ui
