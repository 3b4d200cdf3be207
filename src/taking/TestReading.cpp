#include "taking/TestReading.h"

#include "testfiles/RecordReader.h"

#include <algorithm>
#include <limits>

namespace quorvin::taking {
namespace {

using testfiles::Record;
using testfiles::RecordReader;

void keepRowFields(RunState &state, const Record &record)
{
    state.RowField1 = record[0];
    state.RowField2 = record[1];
    state.RowField3 = record[2];
    state.RowField4 = record[3];
}

void storeRecord(RunState &state, int slot, const Record &record)
{
    state.Data1.set(slot, record[0]);
    state.Data2.set(slot, record[1]);
    state.Data3.set(slot, record[2]);
    state.Data4.set(slot, record[3]);
}

void clearData(RunState &state)
{
    state.Data1.clear();
    state.Data2.clear();
    state.Data3.clear();
    state.Data4.clear();
}

} // namespace

QString resultsLocationFor(RunState &state, const QString &folder)
{
    state.FolderText = folder;
    int position = static_cast<int>(folder.size());
    while (position > 0 && folder.at(position - 1) != QLatin1Char('\\'))
        --position;
    state.ScanPos =
        static_cast<qint16>(std::min(position, int(std::numeric_limits<qint16>::max())));
    state.FolderText = folder.left(position);
    QString location = state.FolderText + QStringLiteral("Results");
    if (location.endsWith(QLatin1String("Results")))
        location += QLatin1Char('\\');
    return location;
}

TestRead readTest(RunState &state, QIODevice &device)
{
    RecordReader reader(&device);
    Record record;
    switch (reader.next(record)) {
    case RecordReader::Status::Ok:
        break;
    case RecordReader::Status::EndOfData:
        return {TestRead::Outcome::NotATest, {}};
    case RecordReader::Status::Incomplete:
        return {TestRead::Outcome::Incomplete, {}};
    }
    keepRowFields(state, record);
    if (!record.isHeader())
        return {TestRead::Outcome::NotATest, {}};

    TestRead read{TestRead::Outcome::Read, state.RowField2};
    // The header takes part in the end test; the end record is stored like a question and
    // emptied again below.
    state.LoadSlot = 0;
    while (!record.holdsEot()) {
        if (reader.next(record) != RecordReader::Status::Ok) {
            clearData(state);
            return {TestRead::Outcome::Incomplete, {}};
        }
        keepRowFields(state, record);
        storeRecord(state, state.LoadSlot, record);
        state.LoadSlot = std::min(state.LoadSlot + 1, LastDataSlot);
    }
    state.LoadSlot -= 1;
    if (state.LoadSlot >= 0)
        storeRecord(state, state.LoadSlot, Record{});
    state.LastIndex = state.LoadSlot - 1;
    state.FirstIndex = 0;
    return read;
}

GivenWrongRead readGivenWrongAnswers(QIODevice &device, int questionCount)
{
    GivenWrongRead read;
    if (questionCount <= 0 || !testfiles::mayHoldWrongAnswerLines(device) || !device.seek(0))
        return read;
    const testfiles::TestFileContent content = testfiles::readTestContent(device, false);
    // Both reads follow the same record rules; a file changed in between gives nothing.
    if (content.outcome != testfiles::TestFileContent::Outcome::Complete ||
        content.test.questions.size() < questionCount)
        return read;
    read.leftOut = content.leftOut;
    bool any = false;
    read.bySlot.reserve(questionCount);
    for (int slot = 0; slot < questionCount; ++slot) {
        read.bySlot.append(content.test.questions.at(slot).wrongAnswers);
        any = any || !read.bySlot.last().isEmpty();
    }
    if (!any)
        read.bySlot.clear();
    return read;
}

} // namespace quorvin::taking
