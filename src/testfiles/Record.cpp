#include "testfiles/Record.h"

namespace quorvin::testfiles {

bool Record::holdsEot() const
{
    for (const QString &field : fields) {
        if (field == QLatin1String("EOT"))
            return true;
    }
    return false;
}

} // namespace quorvin::testfiles
