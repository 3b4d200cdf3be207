/*
 * Drives the main window's controls for font size, justification and time delay, together with the
 * check box that hides them. Each test builds and starts its own ProgramFixture, takes the window
 * from it, enables the controls by hand and clicks them as a student would. The outcome is then
 * read back from the text boxes, the window's state, Timer3's interval and Label9. A slot ending
 * in _data supplies rows to the slot it is named after, which runs once per row and fetches its
 * values by column name, so a renamed column must change in both.
 */
#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "taking/DisplayAdjustments.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QTest>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

// The helpers sit in the plain private section because QtTest runs the private slots as tests.
class DisplayAdjustmentsTest : public QObject
{
    Q_OBJECT

private:
    // The controls become usable with "START"; enable them the way it does.
    static void enableAdjustments(app::QuorvinWindow *window)
    {
        auto &ui = window->form();
        // Qt keeps a child disabled for as long as its parent is, so a control inside a disabled
        // frame would ignore the clicks even after its own setEnabled(true).
        ui.Frame1->setEnabled(true);
        for (QWidget *control : adjustmentControls(window))
            control->setEnabled(true);
        // Enabled separately because it is not in the list: it hides those controls and must not
        // count as one of them. click() does nothing on a disabled button.
        ui.Check1->setEnabled(true);
    }

    // Shared by the enabling above and the check box test, so a control added here is both enabled
    // for every test and expected to hide and return.
    static QList<QWidget *> adjustmentControls(app::QuorvinWindow *window)
    {
        auto &ui = window->form();
        return {ui.AnswerBigger,
                ui.AnswerSmaller,
                ui.RightJustify,
                ui.CenterJustify,
                ui.LeftJustify,
                ui.IncreaseTimeDelay,
                ui.DecreaseTimeDelay,
                ui.Label9,
                ui.QuestionStationaryBigger,
                ui.QuestionStationarySmaller,
                ui.QuestionFluidBigger,
                ui.QuestionFluidSmaller};
    }

private Q_SLOTS:
    // A click moves the size by 2 points, and rows sit on both sides of a bound: 48 still grows to
    // 50, while 50 stays.
    void fontSizesStopAtTheirBounds_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::newRow("stationary grows") << "QuestionStationaryBigger"
                                          << "Text4" << 18.0 << 20.0;
        QTest::newRow("stationary grows to 50") << "QuestionStationaryBigger"
                                                << "Text4" << 48.0 << 50.0;
        QTest::newRow("stationary stops at 50") << "QuestionStationaryBigger"
                                                << "Text4" << 50.0 << 50.0;
        QTest::newRow("fluid shrinks to 6") << "QuestionFluidSmaller"
                                            << "Text3" << 8.0 << 6.0;
        QTest::newRow("fluid stops below 8") << "QuestionFluidSmaller"
                                             << "Text3" << 6.0 << 6.0;
        // The upper bound does not cap the result: 49.5 is still allowed its step and ends at
        // 51.5.
        QTest::newRow("fluid grows past 49") << "QuestionFluidBigger"
                                             << "Text3" << 49.5 << 51.5;
        QTest::newRow("choice shrinks") << "AnswerSmaller"
                                        << "Text2_2" << 14.25 << 12.25;
        // Steps of 2 from 14.25 never land on 50 exactly; 18 of them give 50.25, where growing
        // must stop.
        QTest::newRow("choice stops at 50.25") << "AnswerBigger"
                                               << "Text2_3" << 50.25 << 50.25;
    }

    void fontSizesStopAtTheirBounds()
    {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(double, before);
        QFETCH(double, after);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        enableAdjustments(window);
        auto *text = named<ui::TextBox>(window, box);
        text->setFontSize(before);
        auto *push = named<QPushButton>(window, button);
        push->show();
        QTest::mouseClick(push, Qt::LeftButton);
        QCOMPARE(text->fontSize(), after);
    }

    void eachChoiceBoxIsTestedOnItsOwnSize()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        enableAdjustments(window);
        // Only this box is put at the bound. One click must leave it at 50 while the other three
        // go from 14.25 to 16.25, so a single check for the whole group would fail here.
        window->form().Text2_1->setFontSize(50);
        QTest::mouseClick(window->form().AnswerBigger, Qt::LeftButton);
        const auto boxes = window->Text2();
        QCOMPARE(boxes.at(0)->fontSize(), 16.25);
        QCOMPARE(boxes.at(1)->fontSize(), 50.0);
        QCOMPARE(boxes.at(2)->fontSize(), 16.25);
        QCOMPARE(boxes.at(3)->fontSize(), 16.25);
    }

    void justificationAppliesToAllFourChoices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("justification");
        QTest::newRow("right") << "RightJustify" << 1;
        QTest::newRow("centre") << "CenterJustify" << 2;
        QTest::newRow("left") << "LeftJustify" << 0;
    }

    void justificationAppliesToAllFourChoices()
    {
        QFETCH(QString, button);
        QFETCH(int, justification);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        enableAdjustments(window);
        // Starts each box from a value other than the expected one, 2 when 0 is expected and 0
        // otherwise, so a button that does nothing cannot pass.
        for (ui::TextBox *box : window->Text2())
            box->setJustification(justification == 0 ? 2 : 0);
        QTest::mouseClick(named<QPushButton>(window, button), Qt::LeftButton);
        for (ui::TextBox *box : window->Text2())
            QCOMPARE(box->justification(), justification);
        QCOMPARE(window->form().Text4->justification(), 2); // the question boxes stay centred
    }

    void delayStaysWithinOneToTenSeconds_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("after");
        QTest::newRow("shorter at 1 stays 1") << 1 << "DecreaseTimeDelay" << 1;
        QTest::newRow("longer at 10 stays 10") << 10 << "IncreaseTimeDelay" << 10;
        QTest::newRow("longer from 3") << 3 << "IncreaseTimeDelay" << 4;
        QTest::newRow("shorter from 3") << 3 << "DecreaseTimeDelay" << 2;
    }

    void delayStaysWithinOneToTenSeconds()
    {
        QFETCH(int, before);
        QFETCH(QString, button);
        QFETCH(int, after);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        enableAdjustments(window);
        window->state().DelaySeconds = before;
        // Neither 12345 nor the "x" below can be a right outcome, so the rows where the delay
        // stays at 1 or 10 still prove that both were written.
        window->Timer3()->setInterval(12345);
        window->form().Label9->setText(QStringLiteral("x"));
        QTest::mouseClick(named<QPushButton>(window, button), Qt::LeftButton);
        // Interval and label are set every time, whether the value changed or not.
        QCOMPARE(window->state().DelaySeconds, after);
        QCOMPARE(window->Timer3()->interval(), after * 1000);
        QCOMPARE(window->form().Label9->text(), QString::number(after));
    }

    void checkBoxHidesAndShowsTheTwelveControls()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        enableAdjustments(window);
        // Shown first, so that finding them hidden later can only come from the click.
        for (QWidget *control : adjustmentControls(window))
            control->show();
        window->form().Check1->click();
        for (QWidget *control : adjustmentControls(window)) {
            QVERIFY2(!control->isVisibleTo(window), qPrintable(control->objectName()));
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName())); // untouched
        }
        // The check box must stay reachable, or the controls could not be brought back.
        QVERIFY(window->form().Check1->isVisible());
        window->form().Check1->click();
        for (QWidget *control : adjustmentControls(window))
            QVERIFY2(control->isVisibleTo(window), qPrintable(control->objectName()));
    }

    void adjustmentsSurviveAReset()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        enableAdjustments(window);
        QTest::mouseClick(window->form().IncreaseTimeDelay, Qt::LeftButton);
        QTest::mouseClick(window->form().IncreaseTimeDelay, Qt::LeftButton);
        QTest::mouseClick(window->form().AnswerSmaller, Qt::LeftButton);
        QTest::mouseClick(window->form().RightJustify, Qt::LeftButton);
        window->form().Check1->click();
        window->startUp();
        // Two clicks from the starting delay of 3 give 5, hence 5000 ms below; one step down from
        // 14.25 gives 12.25.
        QCOMPARE(window->state().DelaySeconds, 5);
        QCOMPARE(window->form().Label9->text(), QStringLiteral("5"));
        QCOMPARE(window->Timer3()->interval(), 5000);
        QCOMPARE(window->form().Text2_0->fontSize(), 12.25);
        QCOMPARE(window->form().Text2_0->justification(), 1);
        QVERIFY(window->form().Check1->isChecked());
        // Set by hand in place of loading a test, and before the name is typed, so that the typing
        // finds everything ready and enables StartNext.
        window->state().testLoaded = true;
        QTest::keyClicks(window->form().Text1, QStringLiteral("Ann"));
        QVERIFY(window->form().StartNext->isEnabled());
        QVERIFY(!window->form().Label9->isVisibleTo(window)); // the ready check leaves it hidden
    }
};

// Widgets need the QApplication this macro creates. The .moc include after it is required because
// a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DisplayAdjustmentsTest)
#include "tst_displayadjustments.moc"
