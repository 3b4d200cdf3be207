#pragma once

#include "exchange/ImportedTest.h"

#include <QString>
#include <QStringList>

// What an import made of a file, told so that every item of the file is accounted for: the
// questions kept plus the items left out, by reason, and the questions the file repeats.
namespace quorvin::exchange {

enum class Wording
{
    English,    // as the command line writes it, for scripts
    Translated, // as a window shows it, in the user's language
};

// One line: "41 questions, 3 left out: an essay question (2), no right answer (1)", with
// "(2 repeated)" after the questions when some question stands in the file more than once.
QString importAccount(const ImportedTest &test, Wording wording = Wording::English);

// Each question whose text an earlier question of the file has already, as the index of the
// question and that of the earlier one.
QList<std::pair<qsizetype, qsizetype>> repeatedIndexes(const ImportedTest &test);

// Each question whose text an earlier question of the file has already:
// "Line 12 repeats the question of line 3: Capital of France?".
QStringList repeatedQuestions(const ImportedTest &test);

} // namespace quorvin::exchange
