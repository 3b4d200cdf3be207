#include "platform/NameCleaning.h"

namespace quorvin::platform {

QString cleanedName(QStringView name, const CharacterSet &leftOut)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (!leftOut.contains(c))
            cleaned += c;
    }
    return cleaned;
}

} // namespace quorvin::platform
