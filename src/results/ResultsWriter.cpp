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

QString recordTextOf(const ResultsRecord &record)
{
    return recordText(firstLine(record.firstField, record.scoreText, record.studentName,
                                record.stampText, record.testName),
                      record.rows);
}

bool appendResultsRecord(const ResultsRecord &record, QString *error)
{
    return platform::appendTextFile(*platform::services().files, resultsPathOf(record),
                                    recordTextOf(record), error);
}

} // namespace quorvin::results
