#pragma once

#include <QString>

namespace quorvin::editing {

// The drive path ("c:\Test\Tests\x.csv") of a file given by its host path, as a shell or a
// file dialog names it: the drive whose folder holds it most closely. Empty when no drive
// holds it. A relative host path is taken from the current working folder.
QString drivePathOfHost(const QString &hostPath);

} // namespace quorvin::editing
