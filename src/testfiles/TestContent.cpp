/*
 * Joins a question's two parts into one trimmed string, keeping no state.
 */
#include "testfiles/TestContent.h"

namespace quorvin::testfiles {

QString questionText(const QString &stationary, const QString &fluid)
{
    // The isEmpty() test must precede back(), which needs a non-empty string.
    if (stationary.isEmpty() || fluid.isEmpty() || stationary.back().isSpace())
        return (stationary + fluid).trimmed();
    return (stationary + QLatin1Char(' ') + fluid).trimmed();
}

} // namespace quorvin::testfiles
