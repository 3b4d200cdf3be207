#include "results/PickerFolder.h"

namespace quorvin::results {

QString pickerFolder()
{
    return QStringLiteral("c:\\Test\\Tests");
}

} // namespace quorvin::results
