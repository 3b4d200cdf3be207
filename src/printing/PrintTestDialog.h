#pragma once

#include "printing/TestPaper.h"
#include "testfiles/TestContent.h"

#include <QPrintPreviewDialog>

class QAction;
class QCheckBox;
class QSpinBox;
class QPrintPreviewWidget;

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::printing {

// The print preview of a test paper (PrintTest): the paper's options, the number of versions
// (PrintVersions) and whether the answer keys are printed (PrintKey), stand in a tool bar under
// the preview's (PaperOptions), and the preview follows them. Every button takes the focus by
// Tab; Ctrl+P prints. The seed is drawn once when the window opens, so
// the paper does not change under the user's eyes and prints as it is shown.
class PrintTestDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit PrintTestDialog(const testfiles::TestContent &test, QWidget *parent = nullptr,
                             quint64 seed = 0);

    PaperOptions options() const;
    QSpinBox *versionsBox() const { return m_versions; }
    QCheckBox *keyBox() const { return m_key; }
    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    QAction *printAction() const { return m_printAction; } // Ctrl+P

private:
    void paint(QPrinter *printer);

    testfiles::TestContent m_test;
    quint64 m_seed;
    QSpinBox *m_versions = nullptr;
    QCheckBox *m_key = nullptr;
    QPrintPreviewWidget *m_preview = nullptr;
    QAction *m_printAction = nullptr;
};

// "Print Test…": asks for a test file in a file dialog opening in "c:\Test\Tests", reads it
// and opens its print preview. A file that is not a test gets a red note on `note`.
void choosePrintTest(QWidget *parent, ui::StatusNote *note);

} // namespace quorvin::printing
