#pragma once

#include "results/RecordText.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvin::testing {

// The rows of the six-question "Capitals" test in file order, one letter a row: "C" right,
// "W" wrong (the next state's capital chosen), "T" left when an exam's time ran out ("Wrong",
// no answer chosen), "-" not answered yet.
QList<results::RecordRow> capitalsRows(const QString &results);

// A whole record as the program's results writers make it, in Windows-1252 when it fits.
QByteArray recordBytes(const QString &firstField, const QString &score, const QString &student,
                       const QString &stamp, const QString &testName,
                       const QList<results::RecordRow> &rows);

// A finished record of "Capitals".
QByteArray capitalsRecord(const QString &student, const QString &stamp, const QString &results);

} // namespace quorvin::testing
