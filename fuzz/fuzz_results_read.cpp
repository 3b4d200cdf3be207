// Results records read back, as the results window reads every file it finds. Properties: no
// crash, hang or leak; every call moves on, so a file of any bytes ends; the same records
// and reasons however the bytes arrive; and what the window works out from the records
// (summaries, missed questions, scores, a practice test's questions) holds together.
#include "results/AttemptSummary.h"
#include "results/PracticeTest.h"
#include "results/ResultsReader.h"
#include "results/ResultsStatistics.h"
#include "results/SummaryCsv.h"
#include "support/FuzzInput.h"

using namespace quorvin;
using results::ResultsReader;
using results::StoredRecord;

namespace {

struct RecordsRead
{
    QList<StoredRecord> records;
    QStringList problems;
    bool operator==(const RecordsRead &other) const = default;
};

RecordsRead readRecords(QIODevice &device, qsizetype size, const results::StampReader &stamps)
{
    ResultsReader reader(&device, stamps);
    RecordsRead read;
    StoredRecord record;
    QString problem;
    // Each call takes at least one line, and a line at least one byte.
    for (qsizetype calls = 0;; ++calls) {
        if (calls > size + 2)
            fuzzing::fail("the reader does not move on");
        const auto outcome = reader.next(record, problem);
        if (outcome == ResultsReader::Outcome::End)
            return read;
        if (outcome == ResultsReader::Outcome::Record)
            read.records << record;
        else
            read.problems << problem;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const platform::RegionalForms forms(QLocale::c());
    static const results::StampReader stamps(forms);
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const RecordsRead whole = readRecords(file, bytes.size(), stamps);
    fuzzing::TrickleBuffer trickle(bytes, fuzzing::trickleSeed(bytes));
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!(readRecords(trickle, bytes.size(), stamps) == whole))
        fuzzing::fail("the same bytes read as different records");

    QList<const StoredRecord *> all;
    QList<results::AttemptSummary> summaries;
    for (const StoredRecord &record : whole.records) {
        if (!record.stamp.isValid())
            fuzzing::fail("a record without a date and time");
        if (record.answered() > record.questions())
            fuzzing::fail("more answered than asked");
        // Rows whose texts could not be read name no question, so they give none to practise.
        int wrong = 0;
        for (qsizetype row = 0; row < record.rows.count(); ++row)
            wrong += record.rows.isWrong(row) && record.rows.isReadable(row) ? 1 : 0;
        const qsizetype readable = record.questions() - record.rows.unreadableCount();
        const qsizetype practice = results::practiceQuestions(record).size();
        if (practice != std::max<qsizetype>(wrong, std::min<qsizetype>(6, readable)))
            fuzzing::fail("a practice test of the wrong size");
        all << &record;
        summaries << results::summaryOf(record);
    }
    qsizetype asked = 0;
    for (const results::MissedQuestion &question : results::missedQuestions(all)) {
        if (question.missed > question.asked || question.asked == 0)
            fuzzing::fail("a question missed more often than asked");
        asked += question.asked;
    }
    // Every answer on a readable row is counted; unreadable rows name no question.
    qsizetype answered = 0;
    for (const StoredRecord &record : whole.records)
        for (qsizetype row = 0; row < record.rows.count(); ++row)
            answered += record.rows.isAnswered(row) && record.rows.isReadable(row) ? 1 : 0;
    if (asked != answered)
        fuzzing::fail("the missed questions do not count every answer");
    qsizetype points = 0;
    for (const results::ScoreSeries &series : results::scoreSeries(all))
        points += series.points.size();
    if (points > whole.records.size())
        fuzzing::fail("more scores than records");
    if (results::summaryCsvText(summaries).count(QLatin1String("\r\n")) < summaries.size() + 1)
        fuzzing::fail("a summary line is missing");
    return 0;
}
