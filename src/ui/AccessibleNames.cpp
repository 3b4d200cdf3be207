#include "ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>

namespace quorvin::ui {
namespace {

// A caption as it is shown: the mnemonic's '&' left out, "&&" as one '&'.
QString withoutMnemonic(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;           // a last '&' marks nothing
        shown += text.at(i); // after '&', the marked character (or the second '&')
    }
    return shown;
}

bool saysSomething(const QString &caption)
{
    return std::any_of(caption.cbegin(), caption.cend(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

// Push buttons, check boxes and option buttons, as Qt's own interface serves them, but named
// by buttonAccessibleName.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button)
    {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                                   : QStringLiteral("clicked()"));
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAccessible::Role role() const override
    {
        const auto *push = qobject_cast<const QPushButton *>(button());
        if (push && push->menu())
            return QAccessible::ButtonMenu;
        if (button()->isCheckable())
            return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton *b = button();
        state.checkable = b->isCheckable();
        state.checked = b->isChecked();
        if (const auto *box = qobject_cast<const QCheckBox *>(b))
            state.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        state.pressed = b->isDown();
        if (const auto *push = qobject_cast<const QPushButton *>(b)) {
            state.defaultButton = push->isDefault();
            state.hasPopup = push->menu() != nullptr;
        }
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            const bool hidden = button()->property(CaptionHiddenProperty).toBool();
            text = buttonAccessibleName(hidden ? QString() : withoutMnemonic(button()->text()),
                                        widget()->accessibleName());
        } else if (t == QAccessible::Accelerator) {
            const auto *push = qobject_cast<const QPushButton *>(button());
            if (push && push->isDefault())
                text = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            else
                text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QRect rect() const override
    {
        QAbstractButton *b = button();
        if (!b->isVisible())
            return {};
        QStyle::SubElement element;
        if (qobject_cast<QCheckBox *>(b))
            element = QStyle::SE_CheckBoxClickRect;
        else if (qobject_cast<QRadioButton *>(b))
            element = QStyle::SE_RadioButtonClickRect;
        else
            return QAccessibleWidget::rect();
        QStyleOptionButton option;
        option.initFrom(b);
        return b->style()
            ->subElementRect(element, &option, b)
            .translated(b->mapToGlobal(QPoint(0, 0)));
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (role() == QAccessible::ButtonMenu)
                names << showMenuAction();
            else
                names << (button()->isCheckable() ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!widget()->isEnabled())
            return;
        if (action == pressAction() || action == showMenuAction()) {
            auto *push = qobject_cast<QPushButton *>(button());
            if (push && push->menu())
                push->showMenu();
            else
                button()->animateClick();
        } else if (action == toggleAction()) {
            button()->toggle();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {button()->shortcut().toString()};
        return {};
    }
};

// Labels, as Qt's own interface serves them, but named by labelAccessibleName.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    QAccessible::Role role() const override
    {
        if (!label()->pixmap().isNull())
            return QAccessible::Graphic;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = labelAccessibleName(label()->property(LabelRoleProperty).toString(),
                                           shownText());
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy()) {
            if (QAccessibleInterface *buddy =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                relations.append({buddy, QAccessible::Labelled});
        }
        return relations;
    }

private:
    QString shownText() const
    {
        QString text = label()->text();
        const Qt::TextFormat format = label()->textFormat();
        if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        return label()->buddy() ? withoutMnemonic(text) : text;
    }
};

QAccessibleInterface *accessibleNamesFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        return new LabelAccessible(label);
    if (qobject_cast<QPushButton *>(object) || qobject_cast<QCheckBox *>(object) ||
        qobject_cast<QRadioButton *>(object))
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
    return nullptr;
}

} // namespace

QString buttonAccessibleName(const QString &caption, const QString &role)
{
    const QString shown = caption.trimmed();
    if (role.isEmpty())
        return shown;
    // A role that begins with the caption says it ("Close program", "Remove selected test"
    // for "Remove Selected"); but a caption in capitals ("START") is the word the window
    // shows, and comes first unless the role begins with it exactly.
    const Qt::CaseSensitivity sameWord =
        shown == shown.toUpper() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (!saysSomething(shown) || role.startsWith(shown, sameWord))
        return role;
    if (shown.contains(role, Qt::CaseInsensitive))
        return shown;
    // One pass fills both places, so a caption's own "%2" stays as it is.
    return QCoreApplication::translate("quorvin::ui::AccessibleNames", "%1: %2").arg(shown, role);
}

QString labelAccessibleName(const QString &role, const QString &text)
{
    const QString shown = text.trimmed();
    if (role.isEmpty())
        return text;
    if (shown.isEmpty() || shown == role)
        return role;
    return QCoreApplication::translate("quorvin::ui::AccessibleNames", "%1: %2").arg(role, shown);
}

void installAccessibleNames()
{
    // Qt asks the factories installed last first, before its own.
    QAccessible::installFactory(&accessibleNamesFactory);
}

} // namespace quorvin::ui
