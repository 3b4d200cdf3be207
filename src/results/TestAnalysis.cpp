#include "results/TestAnalysis.h"

#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "platform/HostPaths.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvin::results {

std::optional<AnalysedTestFile> findTestOfRecords(const QString &resultsFile,
                                                  const QString &testName)
{
    QString host = platform::Drives::toHost(resultsFile);
    if (host.isEmpty())
        host = resultsFile; // a folder outside every drive is named by its host path
    QDir folder = QFileInfo(host).absoluteDir();
    if (folder.dirName() != platform::FolderTree::resultsFolderName() || !folder.cdUp())
        return std::nullopt;
    const QStringList names =
        folder.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const std::optional<testfiles::Record> header = testfiles::readFirstRecord(file);
        if (!header || !header->isHeader() || (*header)[1] != testName)
            continue;
        file.seek(0);
        const testfiles::TestFileContent content = testfiles::readTestContent(file, false);
        AnalysedTestFile found;
        found.drivePath = platform::drivePathOfHost(file.fileName());
        for (const testfiles::TestQuestion &question : content.test.questions)
            found.questions.append({question.stationary, question.fluid});
        return found;
    }
    return std::nullopt;
}

TestAnalysis analyseTest(const QList<const StoredRecord *> &records, const QString &testName,
                         bool allAttempts, const StampReader &stamps)
{
    TestAnalysis result;
    const QList<const StoredRecord *> attempts =
        countedAttempts(records, testName, allAttempts, stamps);
    if (!attempts.isEmpty())
        result.testFile = findTestOfRecords(attempts.last()->file, testName);
    result.analysis = analyseItems(
        testName, attempts, result.testFile ? result.testFile->questions : QList<QuestionText>());
    return result;
}

} // namespace quorvin::results
