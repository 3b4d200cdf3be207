#include "results/ResultsWriter.h"

#include "platform/FileSystem.h"
#include "platform/Services.h"

namespace quorvin::results {

QString resultsPathOf(const ResultsRecord &record)
{
    // The prefix counts toward the file system's limit on one name, so it goes in whole.
    return record.folder + resultsFileName(record.testName, record.studentName, record.scoreText,
                                           record.stampText, record.fileNamePrefix);
}

bool appendResultsRecord(const ResultsRecord &record, QString *error)
{
    const QString text =
        recordText(firstLine(record.firstField, record.scoreText, record.studentName,
                             record.stampText, record.testName),
                   record.rows);
    return platform::appendTextFile(*platform::services().files, resultsPathOf(record), text,
                                    error);
}

} // namespace quorvin::results
