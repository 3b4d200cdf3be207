#pragma once

// testFileBytes, kept under this name for the tests that include it from here.
#include "support/TestFiles.h"
