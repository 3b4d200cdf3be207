// The picker's and combine window's test for a header: the first record of any bytes.
// Properties: no crash, hang or leak; the record read through the file system equals the first
// record of a full reading, however the file's bytes arrive.
#include "platform/Services.h"
#include "support/FuzzInput.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    const QString path = QStringLiteral("c:\\Test\\Tests\\fuzz.csv");

    auto files = std::make_unique<fuzzing::MemoryFileSystem>();
    files->put(path, bytes);
    platform::services().files = std::move(files);
    const std::optional<testfiles::Record> first = testfiles::readFirstRecord(path);
    platform::services().files.reset();

    fuzzing::TrickleBuffer trickle(bytes, fuzzing::trickleSeed(bytes));
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const fuzzing::Reading reading = fuzzing::readAll(trickle, 1);
    if (first.has_value() != !reading.records.isEmpty())
        fuzzing::fail("the first record is found in one reading and not in the other");
    if (first && *first != reading.records.first())
        fuzzing::fail("the first record differs between two readings of the same bytes");
    return 0;
}
