#pragma once

#include <QString>

namespace quorvin::platform {

// The drive path ("c:\Test\Tests\a.csv") of a file given by its host path, as a file dialog
// or the shell gives it: the drive whose folder holds it most closely ("c:" before "z:").
// Empty when no drive holds it. A relative host path is taken from the current working folder.
QString drivePathOfHost(const QString &hostPath);

} // namespace quorvin::platform
