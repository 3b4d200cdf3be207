#pragma once

#include <QString>

class QWidget;

namespace quorvin {
namespace authoring {
class TestCreatorWindow;
}
} // namespace quorvin

namespace quorvin::testing {

class ProgramFixture;

// The window of that objectName in the running program, shown as its menu entry shows it:
// "Quorvin", "LoadTestFile", "TestCreator", "CombineTests", "About", "ResultsBrowser",
// "ResumeTest", "ImportQuestions", or "PrintTest" (a print dialog for a one-question test,
// deleted when it closes). nullptr for any other name.
QWidget *windowNamed(const QString &name);

// "Make Test" in the running program's File menu, then the test creator made the active
// window; nullptr when it does not become active.
authoring::TestCreatorWindow *openCreator(ProgramFixture &fixture);

} // namespace quorvin::testing
