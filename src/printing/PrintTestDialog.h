#pragma once

#include "ondemand/OnDemandViews.h"

#include <QPrintPreviewDialog>

class QAction;
class QCheckBox;
class QSpinBox;
class QPrintPreviewWidget;

namespace quorvin::printing {

// The print preview of a test paper (PrintTest): the paper's options, the number of versions
// (PrintVersions) and whether the answer keys are printed (PrintKey), stand in a tool bar under
// the preview's (PaperOptions), and the preview follows them. Every button takes the focus by
// Tab; Ctrl+P prints. It is made by the views library (ondemand/OnDemandViews.h); the paper is
// painted by the program (printing/PrintTest.h).
class PrintTestDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    PrintTestDialog(const QString &testName, ondemand::PaperPainter paint,
                    QWidget *parent = nullptr);

private:
    void paint(QPrinter *printer);

    ondemand::PaperPainter m_paint;
    QSpinBox *m_versions = nullptr;
    QCheckBox *m_key = nullptr;
};

} // namespace quorvin::printing
