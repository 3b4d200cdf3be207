#pragma once

#include "platform/RandomSource.h"
#include "testfiles/TestContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quorvin::exchange {

// The formats a test can be written out in, for Moodle, Anki, Quizlet and the like.
enum class ExportFormat
{
    Gift,      // Moodle's GIFT text
    Aiken,     // Moodle's Aiken text
    MoodleXml, // Moodle XML
    Tsv,       // tab-separated text: question, answer, then the given wrong answers
};

// The names the command line takes ("gift", "aiken", "moodlexml", "tsv"), in this order.
QStringList exportFormatNames();
std::optional<ExportFormat> exportFormatNamed(const QString &name);
// What a person reads in a list of formats ("GIFT (Moodle)").
QString exportFormatTitle(ExportFormat format);
// The ending a written file gets ("gift", "txt", "xml", "tsv").
QString exportFileSuffix(ExportFormat format);

struct ExportedTest
{
    QByteArray bytes;         // the file's contents, UTF-8 without a byte-order mark
    QList<qsizetype> leftOut; // the 1-based numbers of questions the format cannot hold
};

// Writes a test in a format. A question's given wrong answers become its wrong choices. A
// question without them becomes a short-answer question in GIFT and Moodle XML and a pair
// of question and answer in tab-separated text; Aiken needs choices, so it gets the three the
// program's own drawing (drawing/ChoiceDrawing.h) gives from `random`, as a test being taken
// does, and a question for which no wrong choice can be found is left out of it. In Aiken, a
// question's answer goes to a place drawn from `random` among its given wrong answers.
ExportedTest exportTest(const testfiles::TestContent &test, ExportFormat format,
                        platform::RandomSource &random);

} // namespace quorvin::exchange
