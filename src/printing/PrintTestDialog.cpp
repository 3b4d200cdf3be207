#include "printing/PrintTestDialog.h"

#include "exchange/ExportFormats.h"
#include "testfiles/TestFileReading.h"
#include "ui/StatusNote.h"
#include "ui/TestFilePick.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace quorvin::printing {

PrintTestDialog::PrintTestDialog(const testfiles::TestContent &test, QWidget *parent, quint64 seed)
    : QPrintPreviewDialog(parent), m_test(test),
      m_seed(seed ? seed : quint64(QDateTime::currentMSecsSinceEpoch()))
{
    setObjectName(QStringLiteral("PrintTest"));
    setWindowTitle(tr("Print Test: %1").arg(test.name));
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
        if (!actions.isEmpty()) {
            m_printAction = actions.last();
            m_printAction->setShortcut(QKeySequence::Print);
        }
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
    m_preview = findChild<QPrintPreviewWidget *>();
    connect(this, &QPrintPreviewDialog::paintRequested, this, &PrintTestDialog::paint);
    if (m_preview) {
        connect(m_versions, &QSpinBox::valueChanged, m_preview,
                &QPrintPreviewWidget::updatePreview);
        connect(m_key, &QCheckBox::toggled, m_preview, &QPrintPreviewWidget::updatePreview);
    }
}

PaperOptions PrintTestDialog::options() const
{
    PaperOptions options;
    options.versions = m_versions->value();
    options.includeKey = m_key->isChecked();
    options.seed = m_seed;
    return options;
}

void PrintTestDialog::paint(QPrinter *printer)
{
    paintTestPaper(makeTestPaper(m_test, options()), *printer);
}

void choosePrintTest(QWidget *parent, ui::StatusNote *note)
{
    const QString drivePath = ui::pickTestFile(parent, QObject::tr("Print Test"), note);
    if (drivePath.isEmpty())
        return;
    QString errorText;
    const auto test = testfiles::readWholeTest(drivePath, &errorText);
    if (!test) {
        note->report(QObject::tr("%1 cannot be printed: %2").arg(drivePath, errorText));
        return;
    }
    PrintTestDialog dialog(*test, parent);
    dialog.exec();
}

} // namespace quorvin::printing
