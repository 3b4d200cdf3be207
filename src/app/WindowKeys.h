#pragma once

class QWidget;

namespace quorvin::authoring {
class TestCreatorWindow;
}

namespace quorvin::app {

// The keys of the windows beside the main window, given to each when it is created.

// The picker: Escape closes it as its close box does.
void equipLoadTestFile(QWidget &picker);
// Each showing of the picker starts in its file list, where Enter or Space picks the current
// file.
void focusFileList(QWidget &picker);

// The test creator: Enter on a focused "Next" or "DONE" presses it. Escape closes the window
// as its close box does, but only while it holds no stored question and no typed text, since
// closing throws that work away.
void equipTestCreator(authoring::TestCreatorWindow &creator);

// The combine window: Escape closes it as its close box does.
void equipCombineTests(QWidget &combine);

// When the window goes (hidden or closed), the main window is made the active one again;
// its focus comes back to the control that had it.
void returnToMainWindow(QWidget &secondary);

} // namespace quorvin::app
