#pragma once

namespace quorvin::app {
class QuorvinWindow;
}

namespace quorvin::taking {

// The main window's loader: reads the test picked in the test file picker into the run
// state, ends the program on a test of fewer than 6 questions, numbers the questions, draws
// the random order of asking and every question's choices, and brings the window into its
// Loaded state, ending with ReadyCheck. Does nothing while a test is loaded.
//
// A file that cannot be opened, is no longer a test or is not complete is not loaded: the
// window stays waiting and its red note says what happened to which file.
void loadTest(app::QuorvinWindow &window);

} // namespace quorvin::taking
