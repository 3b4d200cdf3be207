#include "app/ExportTest.h"

#include "exchange/ExportFormats.h"
#include "exchange/Formats.h"
#include "platform/Drives.h"
#include "platform/RandomSource.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"
#include "ui/StatusNote.h"
#include "ui/TestFilePick.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace quorvin::app {

void chooseExportTest(QWidget *parent, ui::StatusNote *note)
{
    const QString drivePath = ui::pickTestFile(parent, QObject::tr("Export Test"), note);
    if (drivePath.isEmpty())
        return;
    const QString testFile = platform::Drives::toHost(drivePath);
    QString errorText;
    const auto test = testfiles::readWholeTest(drivePath, &errorText);
    if (!test) {
        note->report(QObject::tr("%1 cannot be exported: %2").arg(drivePath, errorText));
        return;
    }

    const QList<const exchange::FileFormat *> formats = exchange::exportedFormats();
    QStringList filters;
    for (const exchange::FileFormat *format : formats)
        filters << QStringLiteral("%1 (*.%2)")
                       .arg(format->translatedTitle(), QString::fromLatin1(format->writtenEnding));
    QString chosenFilter = filters.first();
    const QString proposed = QFileInfo(testFile).absolutePath() + QLatin1Char('/') +
                             QFileInfo(testFile).completeBaseName() + QLatin1Char('.') +
                             QString::fromLatin1(formats.first()->writtenEnding);
    QString outFile =
        QFileDialog::getSaveFileName(parent, QObject::tr("Export Test As"), proposed,
                                     filters.join(QStringLiteral(";;")), &chosenFilter);
    if (outFile.isEmpty())
        return;
    const exchange::FileFormat &chosen =
        *formats.at(std::max<qsizetype>(0, filters.indexOf(chosenFilter)));
    const exchange::ExportFormat format = *chosen.exportAs;
    if (QFileInfo(outFile).suffix().isEmpty())
        outFile += QLatin1Char('.') + QString::fromLatin1(chosen.writtenEnding);

    platform::RandomSource random;
    random.seedFromClock();
    const exchange::ExportedTest exported = exchange::exportTest(*test, format, random);
    QSaveFile out(outFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(exported.bytes) != exported.bytes.size() ||
        !out.commit()) {
        note->report(QObject::tr("%1 was not written: %2").arg(outFile, out.errorString()));
        return;
    }
    QString text =
        QObject::tr("Exported %1 as %2 to %3")
            .arg(test->name, chosen.translatedTitle(), QDir::toNativeSeparators(outFile));
    if (!exported.leftOut.isEmpty()) {
        QStringList numbers;
        for (const qsizetype number : exported.leftOut)
            numbers << QString::number(number);
        // Work is not lost, but the file lacks questions: the note says so in red.
        note->report(text + QObject::tr("; left out, as no wrong choice was found for them: "
                                        "question %1")
                                .arg(numbers.join(QStringLiteral(", "))));
        return;
    }
    note->confirm(text);
}

} // namespace quorvin::app
