#include "exchange/ImportedTest.h"

namespace quorvin::exchange {

ImportedTest importQuestions(const QByteArray &, const QString &)
{
    ImportedTest test;
    test.error = QStringLiteral("Importing is not ready yet.");
    return test;
}

ImportedTest importQuestionsFromFile(const QString &)
{
    ImportedTest test;
    test.error = QStringLiteral("Importing is not ready yet.");
    return test;
}

} // namespace quorvin::exchange
