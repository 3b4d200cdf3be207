#pragma once

#include <QLabel>

namespace quorvin::ui {

// A window's status line: one line under the form for short notes. A failure the user must
// know about (work not saved, a file not read) is red and goes to standard error too; a
// confirmation of work done is in the ordinary text colour. The line keeps its height: a
// long note is cut with an ellipsis and its whole text is the tooltip, so no window grows.
// Each note is announced to assistive technology (ui/Announcer.h).
class StatusNote : public QLabel
{
    Q_OBJECT

public:
    explicit StatusNote(QWidget *parent = nullptr);

    void report(const QString &message);  // a failure, red
    void confirm(const QString &message); // a confirmation, ordinary text colour
    void clearNote();

    // What the line shows: the note cut to the line's width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showNote(const QString &message, quint32 colour, bool failure);
};

} // namespace quorvin::ui
