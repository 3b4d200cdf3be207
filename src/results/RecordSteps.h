#pragma once

#include "results/RecordText.h"

#include <QString>

#include <functional>

namespace quorvin::ui {
class FailureNote;
}
namespace quorvin::app {
class QuorvinWindow;
}

namespace quorvin::results {

// Appends a whole record to a results file in one write, creating the file when missing.
// When it cannot be written, the note says that the results were not saved and where they
// should have gone; nothing else changes.
bool appendRecord(ui::FailureNote &note, const QString &resultsPath, const QString &record);

// The steps both results records share: the stamp, the cleaned name, the folder, the file name
// (after `fileNamePrefix`), the rows of every position and one append.
void writeRecord(app::QuorvinWindow &window, const QString &fileNamePrefix,
                 const QString &firstField, const std::function<RecordRow(int position)> &rowAt);

} // namespace quorvin::results
