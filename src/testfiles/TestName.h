#pragma once

#include <QString>

namespace quorvin::testfiles {

// Builds a test name anew, leaving out the characters of platform::LeftOut::TestName ("/",
// "\", ":", "*", "?", the double quote, "<", ">", "|" and the blank); the other characters
// keep their order. The result is the header's test name and, followed by ".csv", the new
// test's file name.
QString CleanTestName(const QString &name);

// The drive path of a new or combined test: "c:\Test\Tests\NewTest\" + name + ".csv", the
// name cut where the file system's limit on one name needs it.
QString newTestPath(const QString &cleanedName);

} // namespace quorvin::testfiles
