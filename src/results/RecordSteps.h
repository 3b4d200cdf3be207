#pragma once

#include <QString>

namespace quorvin::ui {
class FailureNote;
}

namespace quorvin::results {

// Appends a whole record to a results file in one write, creating the file when missing.
// When it cannot be written, the note says that the results were not saved and where they
// should have gone; nothing else changes.
bool appendRecord(ui::FailureNote &note, const QString &resultsPath, const QString &record);

} // namespace quorvin::results
