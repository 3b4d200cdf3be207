#include "ui/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextOption>

namespace quorvin::ui {

int keyCode(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return -1;
    return text.at(0).unicode();
}

TextBox::TextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // A word longer than the box (an address, a formula) breaks where it must instead of
    // running out of sight.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The document's own signal: it keeps the cached text right even while this box's
    // signals are blocked.
    connect(document(), &QTextDocument::contentsChanged, this, &TextBox::onContentsChanged);
}

QString TextBox::text() const
{
    return m_lastText; // kept equal to the document's text on every change
}

QString TextBox::documentText() const
{
    // toPlainText() would turn no-break spaces into plain blanks, and texts are compared
    // exactly: keep every character, with paragraph and line separators as line feeds.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void TextBox::setText(const QString &text)
{
    if (text == m_lastText)
        return;
    if (!isReadOnly()) {
        setPlainText(text);
        moveCursor(QTextCursor::End);
        return;
    }
    // A locked box cannot be typed into, so its document may follow once the event loop
    // turns, before anything is drawn. A handler that shows many texts in a row (a test run
    // by itself) then lays out only the last one.
    m_lastText = text;
    m_documentBehind = true;
    if (!m_followScheduled) {
        m_followScheduled = true;
        QMetaObject::invokeMethod(this, &TextBox::catchUpDocument, Qt::QueuedConnection);
    }
    Q_EMIT changed();
}

void TextBox::setLocked(bool locked)
{
    const bool behind = m_documentBehind;
    catchUpDocument();
    setReadOnly(locked);
    if (behind && !locked)
        moveCursor(QTextCursor::End); // typing goes on after the text, as after setText
}

void TextBox::catchUpDocument()
{
    m_followScheduled = false;
    if (!m_documentBehind)
        return;
    m_documentBehind = false;
    setPlainText(m_lastText); // the same text: no second change is signalled
    // A locked box is read, not typed into: a text longer than the box shows from its start.
    moveCursor(QTextCursor::Start);
}

void TextBox::paintEvent(QPaintEvent *event)
{
    catchUpDocument();
    QTextEdit::paintEvent(event);
}

void TextBox::setJustification(int justification)
{
    m_justification = justification;
    Qt::Alignment alignment = Qt::AlignLeft;
    if (justification == 1)
        alignment = Qt::AlignRight;
    else if (justification == 2)
        alignment = Qt::AlignHCenter;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TextBox::setFontSize(qreal points)
{
    QFont changed = font();
    changed.setPointSizeF(points);
    setFont(changed);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    catchUpDocument();
    const int code = keyCode(event);
    if (code >= 0 && code != 9)
        Q_EMIT keyPressed(code);
    QTextEdit::keyPressEvent(event);
    // A key-press handler may have moved the focus on before the key took effect here; the
    // edit then turns this box's text cursor on again. Only the box with the focus shows one.
    if (!hasFocus()) {
        QFocusEvent focusGone(QEvent::FocusOut, Qt::OtherFocusReason);
        QTextEdit::focusOutEvent(&focusGone);
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void TextBox::onContentsChanged()
{
    if (m_documentBehind)
        return; // the document is catching up with a text already reported
    const QString now = documentText();
    if (now == m_lastText)
        return;
    m_lastText = now;
    Q_EMIT changed();
}

LineBox::LineBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &LineBox::changed);
}

void LineBox::keyPressEvent(QKeyEvent *event)
{
    const int code = keyCode(event);
    if (code >= 0 && code != 9)
        Q_EMIT keyPressed(code);
    QLineEdit::keyPressEvent(event);
}

} // namespace quorvin::ui
