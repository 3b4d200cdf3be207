#pragma once

#include <QString>

class QWidget;

namespace quorvin::ui {

class StatusNote;

// Asks with a file dialog titled `title`, opened on the tests folder, for a test file to work
// on ("Export Test", "Print Test"). Returns the chosen file's drive path; empty when nothing was
// chosen, or when no drive holds the file, which the note then says in red.
QString pickTestFile(QWidget *parent, const QString &title, StatusNote *note);

} // namespace quorvin::ui
