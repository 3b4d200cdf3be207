#pragma once

#include "testfiles/TestContent.h"

#include <QIODevice>
#include <QString>

#include <optional>

namespace quorvin::testfiles {

// Reads a test and the lines after its end line. The test's records are read as every reader of
// the format reads them (the first record holding "EOT" ends the test). After the end line, a
// wrong-answer or closed-choices line is left out when it cannot be read or names no question of
// the test; a wrong answer is left out when it is empty, equals its question's answer or repeats
// another wrong answer of the same question; two wrong-answer lines for one question add up, in
// file order. A closed-choices line is left out when its question has no wrong answer. A
// settings line is left out as takeSettingLine says (a draw is weighed against the questions
// read). Blank lines are passed over; every other line is kept in otherLines as it stands.
//
// keepOriginal keeps the file's bytes in original (the editor saves them back unchanged); without
// it the file is streamed and only what was read is held.
TestFileContent readTestContent(QIODevice &device, bool keepOriginal = true);
TestFileContent readTestContentFile(const QString &drivePath, bool keepOriginal = true);

// Reads a whole test, with its given wrong answers, to be written out or printed. Nothing when
// the file cannot be read, is no test or stops before its end line; errorText says which.
std::optional<TestContent> readWholeTest(const QString &drivePath, QString *errorText = nullptr);

} // namespace quorvin::testfiles
