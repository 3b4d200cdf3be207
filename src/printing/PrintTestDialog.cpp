#include "printing/PrintTestDialog.h"

#include "printing/TestPaper.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace quorvin::printing {

PrintTestDialog::PrintTestDialog(const QString &testName, ondemand::PaperPainter paint,
                                 QWidget *parent)
    : QPrintPreviewDialog(parent), m_paint(std::move(paint))
{
    setObjectName(QStringLiteral("PrintTest"));
    setWindowTitle(tr("Print Test: %1").arg(testName));
    setAccessibleName(tr("Print preview of a test paper"));

    m_versions = new QSpinBox(this);
    m_versions->setObjectName(QStringLiteral("PrintVersions"));
    m_versions->setAccessibleName(tr("Number of versions"));
    m_versions->setRange(1, MaxVersions);
    auto *versionsLabel = new QLabel(tr("&Versions:"), this);
    versionsLabel->setBuddy(m_versions);
    m_key = new QCheckBox(tr("Answer &key"), this);
    m_key->setObjectName(QStringLiteral("PrintKey"));
    m_key->setAccessibleName(tr("Print the answer key"));
    m_key->setChecked(true);

    if (auto *bar = findChild<QToolBar *>()) {
        // Every button of the preview's bar is reached by Tab, as any button of a dialog is.
        for (QToolButton *button : bar->findChildren<QToolButton *>())
            button->setFocusPolicy(Qt::TabFocus);
        // The bar ends with "Print": Ctrl+P prints, as in every program that prints.
        const QList<QAction *> actions = bar->actions();
        if (!actions.isEmpty())
            actions.last()->setShortcut(QKeySequence::Print);
    }
    // The paper's options stand in a bar of their own under the preview's, where they never
    // slip into its overflow menu however wide its page counter grows.
    auto *options = new QToolBar(this);
    options->setObjectName(QStringLiteral("PaperOptions"));
    options->setAccessibleName(tr("Paper options"));
    options->addWidget(versionsLabel);
    options->addWidget(m_versions);
    options->addSeparator();
    options->addWidget(m_key);
    if (auto *column = qobject_cast<QBoxLayout *>(layout()))
        column->insertWidget(1, options);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &PrintTestDialog::paint);
    if (auto *preview = findChild<QPrintPreviewWidget *>()) {
        connect(m_versions, &QSpinBox::valueChanged, preview, &QPrintPreviewWidget::updatePreview);
        connect(m_key, &QCheckBox::toggled, preview, &QPrintPreviewWidget::updatePreview);
    }
}

void PrintTestDialog::paint(QPrinter *printer)
{
    m_paint(*printer, {m_versions->value(), m_key->isChecked()});
}

} // namespace quorvin::printing
