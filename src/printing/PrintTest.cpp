/*
 * Takes a test from its file to a print preview: choosePrintTest has the file picked and read,
 * makePrintPreview wraps its content in a painting callback, and the views library's dialog calls
 * that back with the options chosen.
 */
#include "printing/PrintTest.h"

#include "ondemand/OnDemandViews.h"
#include "printing/TestPaper.h"
#include "testfiles/TestFileReading.h"
#include "ui/StatusNote.h"
#include "ui/TestFilePick.h"

#include <QDateTime>
#include <QDialog>
#include <QPagedPaintDevice>

#include <memory>

namespace quorvin::printing {

QDialog *makePrintPreview(const testfiles::TestContent &test, QWidget *parent, quint64 seed,
                          QString *errorText)
{
    const ondemand::Views *views = ondemand::views(errorText);
    if (!views)
        return nullptr;
    // Settled once, outside the callback, which rebuilds the whole paper at each repaint: going
    // from 2 versions to 3 leaves A and B as they were.
    if (!seed)
        seed = quint64(QDateTime::currentMSecsSinceEpoch());
    // The callback outlives this call, so it holds a copy of the test.
    auto shared = std::make_shared<const testfiles::TestContent>(test);
    return views->makePrintPreview(
        test.name,
        [shared, seed](QPagedPaintDevice &device, const ondemand::PaperChoice &choice) {
            PaperOptions options;
            options.versions = choice.versions;
            options.includeKey = choice.answerKey;
            options.seed = seed;
            paintTestPaper(makeTestPaper(*shared, options), device);
        },
        parent);
}

void choosePrintTest(QWidget *parent, ui::StatusNote *note)
{
    const QString drivePath = ui::pickTestFile(parent, QObject::tr("Print Test"), note);
    if (drivePath.isEmpty())
        return;
    QString errorText;
    const auto test = testfiles::readWholeTest(drivePath, &errorText);
    // Both steps report into errorText, so one null check covers either failure. The pointer
    // deletes the dialog on return, not with its parent.
    std::unique_ptr<QDialog> dialog(test ? makePrintPreview(*test, parent, 0, &errorText)
                                         : nullptr);
    if (!dialog) {
        note->report(QObject::tr("%1 cannot be printed: %2").arg(drivePath, errorText));
        return;
    }
    dialog->exec();
}

} // namespace quorvin::printing
