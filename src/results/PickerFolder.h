#pragma once

#include <QString>

namespace quorvin::results {

// The folder selected in the test file picker's folder list: the folder the loaded test
// was picked from, or the one the student has moved the picker to since. A picker that
// does not exist (never opened, or closed with its close box) opens on "c:\Test\Tests",
// so that is the folder then.
QString pickerFolder();

} // namespace quorvin::results
