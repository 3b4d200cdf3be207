/*
 * Makes a test file through the program's windows, once by typing questions and once by combining
 * two files, then opens it through the file picker and checks what the main window loaded. Both
 * tests end in the same two helpers, which reach the windows through the Program instance, so a
 * started fixture must be alive when they are called.
 */
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "support/ListClicks.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "ui/TextBox.h"
#include "ui_CombineTests.h"
#include "ui_LoadTestFile.h"
#include "ui_QuorvinWindow.h"
#include "ui_TestCreator.h"

#include <QTest>

using namespace quorvin;
using quorvin::testing::clickEntry;
using quorvin::testing::ProgramFixture;

// Tests made in the program's own windows are tests the student can take.
class MadeTestsLoadTest : public QObject
{
    Q_OBJECT

private:
    // "Take Test", open the new-tests folder, click the file.
    static void pickNewTest(const QString &fileName)
    {
        auto *window = Program::instance()->mainWindow();
        window->form().mnuOpenTestItem->trigger();
        auto *picker = Program::instance()->existingLoadTestFile();
        // The folder is set first, because the entry is then clicked by file name in the list.
        QVERIFY(picker->form().Dir1->setPath(QStringLiteral("c:\\Test\\Tests\\NewTest")));
        QVERIFY(clickEntry(picker->form().File1, fileName));
    }

    // The heading expected is the file's name without its extension. A student name is typed
    // before the button's caption is compared.
    static void verifyLoaded(const QString &heading, int questions)
    {
        auto *window = Program::instance()->mainWindow();
        QVERIFY(window->state().testLoaded);
        QCOMPARE(window->form().Label5->text(), heading);
        QCOMPARE(window->form().TotalNumber->text(), QString::number(questions));
        QTest::keyClicks(window->form().Text1, QStringLiteral("Ann"));
        QCOMPARE(window->form().StartNext->text(), QStringLiteral("START"));
    }

private Q_SLOTS:
    void typedTestLoads()
    {
        ProgramFixture fixture;
        fixture.start();
        fixture.mainWindow()->form().mnuMakeTestItem->trigger();
        auto *creator = Program::instance()->testCreator();
        QVERIFY(creator);
        auto &ui = creator->form();
        // The space typed here is absent from the file name and heading expected below.
        QTest::keyClicks(ui.TestName, QStringLiteral("Times Seven"));
        QTest::keyClicks(ui.QuestionStationary, QStringLiteral("Multiply : "));
        // Return enters each question. Typing adds to what a field holds, so the exact match on
        // the last question below also shows that the field was emptied between rounds.
        for (int k = 1; k <= 6; ++k) {
            QTest::keyClicks(ui.QuestionFluid, QStringLiteral("%1 x 7").arg(k));
            QTest::keyClicks(ui.Answer, QString::number(7 * k));
            QTest::keyClick(ui.Answer, Qt::Key_Return);
        }
        // A click on a disabled button does nothing, so this is checked first.
        QVERIFY(ui.Done->isEnabled());
        QTest::mouseClick(ui.Done, Qt::LeftButton);
        QVERIFY(!creator->isVisible());

        pickNewTest(QStringLiteral("TimesSeven.csv"));
        verifyLoaded(QStringLiteral("TimesSeven"), 6);
        // Index 5 is the sixth and last question typed.
        QCOMPARE(fixture.mainWindow()->state().Data3.at(5), QStringLiteral("6 x 7"));
    }

    void combinedTestLoads()
    {
        ProgramFixture fixture;
        fixture.start();
        // The two files differ in length, 4 and 3 questions, so the total of 7 can't come from one
        // file counted twice.
        testing::writeTestFile(fixture, QStringLiteral("c:\\Test\\Tests\\a.csv"),
                               QStringLiteral("A"), 4);
        testing::writeTestFile(fixture, QStringLiteral("c:\\Test\\Tests\\b.csv"),
                               QStringLiteral("B"), 3);
        fixture.mainWindow()->form().mnuCombineTestsItem->trigger();
        auto *combine = Program::instance()->existingCombineTests();
        QVERIFY(combine);
        auto &ui = combine->form();
        QTest::keyClicks(ui.TestName, QStringLiteral("Both"));
        QVERIFY(ui.Dir1->setPath(QStringLiteral("c:\\Test\\Tests")));
        QVERIFY(clickEntry(ui.File1, QStringLiteral("a.csv")));
        QVERIFY(clickEntry(ui.File1, QStringLiteral("b.csv")));
        QTest::mouseClick(ui.DoneButton, Qt::LeftButton);
        QCOMPARE(ui.TotalQuestions->text(), QStringLiteral("7"));

        pickNewTest(QStringLiteral("Both.csv"));
        verifyLoaded(QStringLiteral("Both"), 7);
        // Index 6 is the last of the seven entries; its value of 7 shows the count running on
        // through both files.
        QCOMPARE(fixture.mainWindow()->state().Data1.at(6), QStringLiteral("7"));
    }
};

QTEST_MAIN(MadeTestsLoadTest)
#include "tst_madetestsload.moc"
