// Aiken questions read from any bytes, through the reader itself and through importQuestions(),
// which decodes the bytes and picks the reader. Properties: no crash, hang or leak, and
// what is read keeps the rules every import keeps (support/ImportChecks.h).
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"
#include "support/ImportChecks.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    const QString text = exchange::decodeText(bytes);
    fuzzing::checkImported(exchange::readAiken(text), fuzzing::linesOf(text));
    fuzzing::checkImported(exchange::importQuestions(bytes, QStringLiteral("questions.txt")),
                           fuzzing::linesOf(text));
    return 0;
}
