// The print preview of a test paper by keyboard, and the paper it prints: Tab reaches every
// button, Ctrl+P prints, the paper's options stay in sight, and the printed pages keep the
// same margins and headers as the command line's.
#include "printing/PrintTest.h"
#include "support/PdfWords.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace quorvin;
using quorvin::testing::pointsOfMillimetres;

namespace {

testfiles::TestContent birds(int count)
{
    testfiles::TestContent test;
    test.name = QStringLiteral("Birds");
    for (int n = 1; n <= count; ++n)
        test.questions.append({QString(),
                               QStringLiteral("Which bird is number %1?").arg(n),
                               QStringLiteral("bird %1").arg(n),
                               {}});
    return test;
}

std::unique_ptr<QPrintPreviewDialog> previewOf(const testfiles::TestContent &test)
{
    QString failure;
    std::unique_ptr<QDialog> dialog(printing::makePrintPreview(test, nullptr, 7, &failure));
    if (!dialog)
        qWarning("no print preview: %s", qPrintable(failure));
    return std::unique_ptr<QPrintPreviewDialog>(
        qobject_cast<QPrintPreviewDialog *>(dialog.release()));
}

QSpinBox *versionsBox(QDialog *dialog)
{
    return dialog->findChild<QSpinBox *>(QStringLiteral("PrintVersions"));
}

QCheckBox *keyBox(QDialog *dialog)
{
    return dialog->findChild<QCheckBox *>(QStringLiteral("PrintKey"));
}

// "Print" is the last action of the preview's own bar.
QAction *printAction(QDialog *dialog)
{
    for (QToolBar *bar : dialog->findChildren<QToolBar *>()) {
        if (bar->objectName() != QLatin1String("PaperOptions") && !bar->actions().isEmpty())
            return bar->actions().last();
    }
    return nullptr;
}

// The window that asks before printing (where to, or on which printer) is answered as soon
// as it is up: print, to the PDF file.
void answerTheNextQuestion(QWidget *preview, const QString &pdf)
{
    auto *poll = new QTimer(preview);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, preview, pdf] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || modal == preview)
            return;
        if (auto *files = qobject_cast<QFileDialog *>(modal))
            files->selectFile(pdf);
        modal->accept();
        poll->deleteLater();
    });
    poll->start(20);
}

} // namespace

class PrintPreviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tab reaches the preview's buttons, "Print" and "Page setup" among them; Ctrl+P prints.
    // Printed to a PDF file, the paper keeps 15 mm margins and heads its later pages.
    void printsByKeyboardWithTheMarginsOfThePaper()
    {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("window.pdf"));
        const auto made = previewOf(birds(60));
        QVERIFY(made);
        QPrintPreviewDialog &dialog = *made;
        dialog.printer()->setOutputFileName(pdf);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QAction *print = printAction(&dialog);
        QVERIFY(print);
        QCOMPARE(print->text().remove(QLatin1Char('&')), QStringLiteral("Print"));
        QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
        QToolBar *bar = nullptr; // the preview's own bar, which holds "Print"
        for (QToolBar *found : dialog.findChildren<QToolBar *>()) {
            if (found->actions().contains(print))
                bar = found;
        }
        QVERIFY(bar);
        QSet<QWidget *> reached;
        for (int k = 0; k < 60; ++k) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            reached.insert(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        int buttons = 0;
        for (QAction *action : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            ++buttons;
            QVERIFY2(reached.contains(button), qPrintable(action->text()));
        }
        QVERIFY(buttons >= 8);
        QVERIFY(reached.contains(versionsBox(&dialog)));
        QVERIFY(reached.contains(keyBox(&dialog)));

        if (!testing::havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QSignalSpy printed(print, &QAction::triggered);
        answerTheNextQuestion(&dialog, pdf);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printed.count(), 1);
        QVERIFY(QFileInfo::exists(pdf));
        const QList<testing::PdfPage> pages = testing::pdfWordPages(pdf);
        QVERIFY(pages.size() >= 3);
        const qreal margin = pointsOfMillimetres(15) - 1;
        for (const testing::PdfPage &page : pages) {
            const QRectF words = page.wordsBox();
            QVERIFY2(words.left() >= margin && words.top() >= margin &&
                         words.right() <= page.size.width() - margin &&
                         words.bottom() <= page.size.height() - margin,
                     qPrintable(QStringLiteral("words at %1,%2 to %3,%4")
                                    .arg(words.left())
                                    .arg(words.top())
                                    .arg(words.right())
                                    .arg(words.bottom())));
        }
        QVERIFY(pages.at(1).textAbove(margin + 20).contains(QStringLiteral("Birds")));
        QVERIFY(pages.at(1).textAbove(margin + 20).contains(QStringLiteral("Page 2 of")));
    }

    // With two versions the answer key box stays on screen, out of any overflow menu.
    void theAnswerKeyBoxStaysInSight()
    {
        const auto made = previewOf(birds(12));
        QVERIFY(made);
        QPrintPreviewDialog &dialog = *made;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSpinBox *versions = versionsBox(&dialog);
        QCheckBox *key = keyBox(&dialog);
        QVERIFY(versions && key);
        versions->setValue(2);
        QCoreApplication::processEvents();
        QVERIFY(key->isVisible());
        QVERIFY(versions->isVisible());
        QVERIFY(dialog.rect().contains(QRect(key->mapTo(&dialog, QPoint(0, 0)), key->size())));
    }
};

QTEST_MAIN(PrintPreviewTest)
#include "tst_printpreview.moc"
