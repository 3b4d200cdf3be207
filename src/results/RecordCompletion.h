#pragma once

#include <QString>

namespace quorvin::results {

// Makes sure the results file `recordFile` (a drive path) holds the record `recordText` whole,
// after a write of it may have been cut off: nothing is written when the file holds it already,
// only the missing rest when the file ends with its beginning, and the whole record otherwise
// (the file made when missing, its folder too). False, with the reason, when the file cannot
// be read or written.
bool completeRecord(const QString &recordFile, const QString &recordText, QString *error);

} // namespace quorvin::results
