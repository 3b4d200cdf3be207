#pragma once

#include <QLineEdit>
#include <QTextEdit>

namespace quorvin::ui {

// A multi-line text box as the program's windows use it: plain text, one alignment for the
// whole text, a lock that makes it read-only, a key-press signal that comes before the
// character reaches the box, and a change signal only when the text really changed.
class TextBox : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int justification READ justification WRITE setJustification)
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked)

public:
    explicit TextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text); // silent when the text is the same

    // 0 left, 1 right, 2 centre.
    int justification() const { return m_justification; }
    void setJustification(int justification);

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked);

    qreal fontSize() const { return font().pointSizeF(); }
    void setFontSize(qreal points);

Q_SIGNALS:
    // The character code of a typed key (13 for Enter, 8 for Backspace), before it acts.
    void keyPressed(int code);
    void changed();
    // A click with the left button on the text, locked or not.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onContentsChanged();
    QString documentText() const;
    void catchUpDocument();

    QString m_lastText;
    int m_justification = 0;
    bool m_documentBehind = false; // a locked box's text not yet in its document
    bool m_followScheduled = false;
};

// The single-line text box: the same key-press and change signals.
class LineBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked)

public:
    explicit LineBox(QWidget *parent = nullptr);

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

Q_SIGNALS:
    void keyPressed(int code);
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The character code a key event gives to a key-press handler, or -1 for a key without one.
int keyCode(const QKeyEvent *event);

} // namespace quorvin::ui
