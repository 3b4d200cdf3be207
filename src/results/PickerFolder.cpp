#include "results/PickerFolder.h"

#include "app/Program.h"
#include "testfiles/LoadTestFileWindow.h"

namespace quorvin::results {

QString pickerFolder()
{
    const Program *program = Program::instance();
    const testfiles::LoadTestFileWindow *picker =
        program ? program->existingLoadTestFile() : nullptr;
    return picker ? picker->folder() : QStringLiteral("c:\\Test\\Tests");
}

} // namespace quorvin::results
