#include "app/AnalyseCommand.h"

#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "platform/Services.h"
#include "progress/ExtraFolders.h"
#include "progress/RecordsReading.h"
#include "results/AnalysisCsv.h"
#include "results/TestAnalysis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace quorvin::app {
namespace {

void printError(const QString &text)
{
    std::fprintf(stderr, "quorvin: %s\n", qPrintable(text));
    std::fflush(stderr);
}

} // namespace

bool parseAnalyse(const QStringList &operands, AnalyseRequest &request, QString &error)
{
    const QString usage = QCoreApplication::translate(
        "quorvin::app::CommandLine",
        "--analyse needs a test's name and a file to write (and may take --all-attempts, "
        "--folder DIR)");
    if (operands.size() < 2 || operands.at(0).isEmpty() || operands.at(1).isEmpty()) {
        error = usage;
        return false;
    }
    request.testName = operands.at(0);
    request.outputFile = operands.at(1);
    for (qsizetype i = 2; i < operands.size(); ++i) {
        const QString &word = operands.at(i);
        if (word == QLatin1String("--all-attempts") && !request.allAttempts) {
            request.allAttempts = true;
        } else if (word == QLatin1String("--folder") && i + 1 < operands.size() &&
                   !operands.at(i + 1).isEmpty()) {
            const QString folder = operands.at(++i);
            if (!QFileInfo(folder).isDir()) {
                error = QCoreApplication::translate("quorvin::app::CommandLine",
                                                    "--folder %1: no such folder")
                            .arg(folder);
                return false;
            }
            request.folders << QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        } else {
            error = usage;
            return false;
        }
    }
    return true;
}

int runAnalyse(const AnalyseRequest &request)
{
    // Where the results window reads, and the folders of this run.
    const QString root = platform::FolderTree::rootFolder();
    QList<results::RecordFolder> folders = {{platform::Drives::toHost(root), root, true}};
    for (const QString &folder : progress::ExtraFolders::load() + request.folders)
        folders.append({folder, folder, false});

    const platform::RegionalForms forms(*platform::services().regional);
    progress::RecordsReading reading(folders, forms, std::make_shared<std::atomic_bool>(false));
    QList<results::StoredRecord> records;
    QObject::connect(
        &reading, &progress::RecordsReading::recordsRead,
        [&records](const QList<results::StoredRecord> &batch, int) { records.append(batch); });
    QObject::connect(&reading, &progress::RecordsReading::fileNotRead,
                     [](const QString &file, const QString &reason) {
                         printError(QCoreApplication::translate("quorvin::app::CommandLine",
                                                                "%1: not read as records: %2")
                                        .arg(file, reason));
                     });
    reading.run();

    QList<const results::StoredRecord *> all;
    all.reserve(records.size());
    for (const results::StoredRecord &record : records)
        all << &record;
    const results::StampReader stamps(forms);
    const results::TestAnalysis analysis =
        results::analyseTest(all, request.testName, request.allAttempts, stamps);
    if (analysis.analysis.test.attempts == 0) {
        printError(QCoreApplication::translate("quorvin::app::CommandLine",
                                               "no finished record of the test %1 was found")
                       .arg(request.testName));
        return 1;
    }
    const QByteArray bytes = results::analysisCsv(analysis.analysis);
    QSaveFile out(request.outputFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        printError(QStringLiteral("%1: %2").arg(request.outputFile, out.errorString()));
        return 1;
    }
    return 0;
}

} // namespace quorvin::app
