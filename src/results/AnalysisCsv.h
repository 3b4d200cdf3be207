#pragma once

#include "results/ItemAnalysis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvin::results {

// A figure rounded half away from zero to two decimals: 2.345 -> 2.35, -2.345 -> -2.35.
double roundedFigure(double value);

// A figure as the analysis file writes it: rounded, with a point and two decimals ("66.67");
// an empty figure is an empty text.
QString figureText(std::optional<double> value);

// The column names of the analysis file's three blocks, and the words below, are English in
// every language: the file is read by other programs. A window shows them translated.
QString shownAnalysisText(const QString &fileText);

// The column names of the analysis file's three blocks.
const QStringList &testColumnNames();
const QStringList &itemColumnNames();
const QStringList &choiceColumnNames();

// The word a flagged item carries, and a right choice's "Yes" and "No".
QString checkWord();
QString yesWord();
QString noWord();

// The analysis as a spreadsheet reads it, UTF-8: the test's line, the items' lines and the
// choices' lines, each block under its column names and one empty line between the blocks;
// every line ends in CR LF and a field is quoted only when it holds a comma, a double quote or
// a line break (a double quote inside doubled).
QByteArray analysisCsv(const ItemAnalysis &analysis);

} // namespace quorvin::results
