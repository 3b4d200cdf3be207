#include "support/ProgramWindows.h"

#include "app/AboutWindow.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "importing/ImportQuestionsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "printing/PrintTest.h"
#include "progress/ResultsBrowser.h"
#include "progress/ResumeTest.h"
#include "support/ProgramFixture.h"
#include "testfiles/TestContent.h"
#include "ui_QuorvinWindow.h"

#include <QAction>
#include <QDialog>
#include <QTest>

namespace quorvin::testing {

QWidget *windowNamed(const QString &name)
{
    Program *program = Program::instance();
    if (name == QLatin1String("Quorvin"))
        return program->mainWindow();
    if (name == QLatin1String("LoadTestFile")) {
        program->showLoadTestFile();
        return program->loadTestFile();
    }
    if (name == QLatin1String("TestCreator")) {
        program->showTestCreator();
        return program->testCreator();
    }
    if (name == QLatin1String("CombineTests")) {
        program->showCombineTests();
        return program->combineTests();
    }
    if (name == QLatin1String("About")) {
        program->showAbout();
        return program->about();
    }
    if (name == QLatin1String("ResultsBrowser"))
        return program->showResultsBrowser();
    if (name == QLatin1String("ResumeTest"))
        return program->showResumeTest();
    if (name == QLatin1String("ImportQuestions"))
        return program->showImportQuestions();
    if (name == QLatin1String("PrintTest")) {
        testfiles::TestContent test;
        test.name = QStringLiteral("Birds");
        test.questions = {{"", "Which bird hoots?", "owl", {"duck"}}};
        QString failure;
        QDialog *dialog = printing::makePrintPreview(test, program->mainWindow(), 0, &failure);
        if (!dialog) {
            qWarning("no print preview: %s", qPrintable(failure));
            return nullptr;
        }
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    }
    return nullptr;
}

authoring::TestCreatorWindow *openCreator(ProgramFixture &fixture)
{
    fixture.mainWindow()->form().mnuMakeTestItem->trigger();
    authoring::TestCreatorWindow *window = Program::instance()->testCreator();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

} // namespace quorvin::testing
