// What a screen reader hears, read through Qt's own accessibility interface, window by
// window.

#include "app/AboutWindow.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "importing/ImportQuestionsWindow.h"
#include "printing/PrintTestDialog.h"
#include "picking/LoadTestFileWindow.h"
#include "progress/ResultsBrowser.h"
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace quorvin;
using quorvin::testing::ProgramFixture;

namespace {

// The window of that name in the running program, created as its menu entry creates it.
QWidget *windowNamed(const QString &name)
{
    Program *program = Program::instance();
    if (name == "Quorvin")
        return program->mainWindow();
    if (name == "LoadTestFile")
        return program->loadTestFile();
    if (name == "TestCreator") {
        program->showTestCreator();
        return program->testCreator();
    }
    if (name == "CombineTests")
        return program->combineTests();
    if (name == "About")
        return program->about();
    if (name == "ResultsBrowser")
        return program->showResultsBrowser();
    if (name == "ImportQuestions")
        return program->showImportQuestions();
    if (name == "PrintTest") {
        testfiles::TestContent test;
        test.name = QStringLiteral("Birds");
        test.questions = {{"", "Which bird hoots?", "owl", {"duck"}}};
        auto *dialog = new printing::PrintTestDialog(test, program->mainWindow());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    }
    return nullptr;
}

QString accessibleText(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(text) : QString();
}

} // namespace

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFocusableControlSaysItsRole_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"Quorvin", "LoadTestFile", "TestCreator", "CombineTests",
                                   "About", "ResultsBrowser", "ImportQuestions", "PrintTest"})
            QTest::newRow(window) << window;
    }

    // Every control of the window that the keyboard can reach, shown or not, has a name of
    // its own: not empty, and not the object name a screen reader would otherwise fall back
    // on. (Text that can only be selected with the mouse, such as a status line, is read as
    // its text.)
    void everyFocusableControlSaysItsRole()
    {
        QFETCH(QString, window);
        ProgramFixture fixture;
        fixture.start();
        QWidget *shown = windowNamed(window);
        QVERIFY(shown);
        int checked = 0;
        for (QWidget *control : shown->findChildren<QWidget *>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString name = accessibleText(control, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(name != control->objectName(), qPrintable(control->objectName()));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void labelsNameTheirBoxes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::newRow("student name") << "Quorvin"
                                      << "Text1"
                                      << "Label2";
        QTest::newRow("in order") << "Quorvin"
                                  << "Option5"
                                  << "Label3";
        QTest::newRow("random") << "Quorvin"
                                << "Option6"
                                << "Label4";
        QTest::newRow("creator name") << "TestCreator"
                                      << "TestName"
                                      << "Label7";
        QTest::newRow("stationary part") << "TestCreator"
                                         << "QuestionStationary"
                                         << "Label1";
        QTest::newRow("fluid part") << "TestCreator"
                                    << "QuestionFluid"
                                    << "Label2";
        QTest::newRow("answer") << "TestCreator"
                                << "Answer"
                                << "Label5";
        QTest::newRow("imported test name") << "ImportQuestions"
                                            << "TestName"
                                            << "TestNameLabel";
        QTest::newRow("new test name") << "CombineTests"
                                       << "TestName"
                                       << "Label2";
    }

    // A label that names a box is its buddy, which assistive technology reads as the box's
    // label.
    void labelsNameTheirBoxes()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, label);
        ProgramFixture fixture;
        fixture.start();
        QWidget *shown = windowNamed(window);
        QWidget *boxWidget = shown->findChild<QWidget *>(box);
        auto *labelWidget = shown->findChild<QLabel *>(label);
        QVERIFY(boxWidget && labelWidget);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(boxWidget);
        QVERIFY(face);
        bool labelled = false;
        for (const auto &relation : face->relations(QAccessible::Label))
            labelled = labelled || relation.first->object() == labelWidget;
        QVERIFY(labelled);
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
