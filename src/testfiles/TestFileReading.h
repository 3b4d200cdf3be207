#pragma once

#include "testfiles/TestContent.h"

#include <QIODevice>
#include <QString>

#include <limits>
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
// keepOriginal keeps the file's bytes in original, as they are read (the editor saves them back
// unchanged); without it only what was read is held.
TestFileContent readTestContent(QIODevice &device, bool keepOriginal = true);

// What a read keeps of a test file.
struct ReadOptions
{
    // The file's bytes, in TestFileContent::original.
    bool keepOriginal = false;
    // At most this many questions, the first ones; the rest are read and counted
    // (TestFileContent::fileQuestions), so a file of any length is read in bounded memory.
    qsizetype questionsKept = std::numeric_limits<qsizetype>::max();
};

// The one reading of a test file, which every reader of tests shares: the file is read once,
// record by record, its lines after the end line with them, as readTestContent says. Of the
// questions past those kept, the lines after the end line are weighed without their answers (a
// wrong answer equal to one of theirs is not told apart) and what they say of them let go.
TestFileContent readTestFile(QIODevice &device, const ReadOptions &options);
TestFileContent readTestContentFile(const QString &drivePath, bool keepOriginal = true);

// Reads a whole test, with its given wrong answers, to be written out or printed. Nothing when
// the file cannot be read, is no test or stops before its end line; errorText says which.
std::optional<TestContent> readWholeTest(const QString &drivePath, QString *errorText = nullptr);

} // namespace quorvin::testfiles
