// kvtml vocabulary files read from any bytes, through the reader itself and through
// importQuestions(), which picks the reader. Properties: no crash, hang or leak, and what is
// read keeps the rules every import keeps (support/ImportChecks.h).
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"
#include "support/ImportChecks.h"

#include <limits>

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    const qsizetype lines = std::numeric_limits<qsizetype>::max(); // not checked for XML
    fuzzing::checkImported(exchange::readKvtml(bytes), lines);
    fuzzing::checkImported(exchange::importQuestions(bytes, QStringLiteral("words.kvtml")), lines);
    return 0;
}
