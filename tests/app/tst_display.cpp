// What a person meets at a real display: texts drawn as they are, options that take a click
// on their whole face, and window boxes that match each window's rules.
#include "app/AboutWindow.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/OptionButtons.h"
#include "ui_QuorvinWindow.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;
using quorvin::testing::windowNamed;

namespace {

// The name serves as both row tag and value, so a failure report shows which window was at fault,
// and windowNamed() gets the same text to look the window up.
void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Quorvin", "LoadTestFile", "TestCreator", "CombineTests", "About"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The part of a widget that its later (higher) visible siblings leave uncovered.
QRegion uncoveredPart(const QWidget *widget)
{
    // The region is kept in the widget's own coordinates, starting at 0,0, while a sibling's
    // geometry() is in the parent's. Hence the shift by -pos(): with the widget at x 10, a sibling
    // at x 30 covers it from x 20 on.
    QRegion part(widget->rect());
    bool above = false;
    // Deeper descendants have to stay out, since their geometry() is relative to some other parent
    // and would cut away the wrong place.
    const auto siblings =
        widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Qt keeps child widgets in stacking order, so those listed after the widget are drawn over
    // it. Those before it lie underneath and take nothing away.
    for (const QWidget *sibling : siblings) {
        if (sibling == widget)
            above = true;
        else if (above && sibling->isVisible())
            part -= sibling->geometry().translated(-widget->pos());
    }
    return part;
}

// Gives four points for each rectangle that makes up the region, one pixel in from its edges. A
// rectangle 100 wide and 20 high at 0,0 gives (1,1), (98,1), (1,18) and (98,18).
QList<QPoint> cornersOf(const QRegion &region)
{
    QList<QPoint> corners;
    for (const QRect &rect : region) {
        const QRect inside = rect.adjusted(1, 1, -1, -1);
        corners << inside.topLeft() << inside.topRight() << inside.bottomLeft()
                << inside.bottomRight();
    }
    return corners;
}

} // namespace

// Each test function starts a program of its own, so a window opened or an option picked for one
// row is not there for the next.
class DisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Texts from files and from the user are never taken for markup: every label is plain.
    void everyLabelIsPlainText_data() { addWindowRows(); }

    void everyLabelIsPlainText()
    {
        QFETCH(QString, window);
        ProgramFixture fixture;
        fixture.start();
        QWidget *shown = windowNamed(window);
        // QVERIFY returns from the test on failure, so a window that was not found is not used
        // below.
        QVERIFY(shown);
        const auto labels = shown->findChildren<QLabel *>();
        // Without this, a window with no labels would pass, as the loop would have nothing to
        // check.
        QVERIFY(!labels.isEmpty());
        for (const QLabel *label : labels)
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }

    void aTestNamedWithTagsShowsTheTagsAsTyped()
    {
        const QString name = QStringLiteral("HTML <b> and <p> tags");
        ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\tags.csv"),
                          testing::testFileBytes(name, testing::numberedQuestions(6)));
        QVERIFY(testing::pickTestFile(QStringLiteral("tags.csv")));
        const QLabel *heading = fixture.mainWindow()->form().Label5;
        QCOMPARE(heading->text(), name);
        // text() returns the string as it was set, whatever the format, so the comparison above
        // cannot show that tags were taken for markup. A label left on Qt's automatic format would
        // treat this name as rich text.
        QCOMPARE(heading->textFormat(), Qt::PlainText);
    }

    // A click anywhere on the part of an option that shows picks it, not only on its mark.
    void anOptionTakesAClickAnywhereOnItsVisiblePart_data()
    {
        QTest::addColumn<QString>("option");
        // Tells whether the option is clicked after StartNext has been pressed, as for the four
        // Option1_ buttons, or before, as for the order pair.
        QTest::addColumn<bool>("asking");
        QTest::newRow("In Order") << "Option5" << false;
        QTest::newRow("Random") << "Option6" << false;
        for (int k = 0; k < 4; ++k) {
            const QString name = QStringLiteral("Option1_%1").arg(k);
            QTest::newRow(qPrintable(name)) << name << true;
        }
    }

    void anOptionTakesAClickAnywhereOnItsVisiblePart()
    {
        QFETCH(QString, option);
        QFETCH(bool, asking);
        testing::StartedRun run(testing::capitalsQuestions());
        if (asking)
            QVERIFY(testing::press(run.ui().StartNext));
        auto *clicked = named<QRadioButton>(run.window, option);
        // A disabled or hidden button would not take the click, and that would look like a fault
        // in its clickable area.
        QVERIFY(clicked->isEnabled() && clicked->isVisible());
        // Only the order pair uses this: picking one of the two is how the other gets cleared.
        QRadioButton *other =
            option == QLatin1String("Option5") ? run.ui().Option6 : run.ui().Option5;
        const QList<QPoint> points = cornersOf(uncoveredPart(clicked));
        QVERIFY(!points.isEmpty());
        // The option is cleared before every point. Otherwise the first click would leave it
        // checked and the remaining points would pass without being tried.
        for (const QPoint &point : points) {
            if (asking)
                ui::deselectOption(clicked);
            else
                ui::selectOption(other);
            QVERIFY(!clicked->isChecked());
            QTest::mouseClick(clicked, Qt::LeftButton, {}, point);
            QVERIFY2(clicked->isChecked(),
                     qPrintable(QStringLiteral("click at %1,%2").arg(point.x()).arg(point.y())));
        }
    }

    // Each window's title bar offers what its rules give it, and a fixed-size window cannot
    // be resized.
    void windowBoxesFollowEachWindowsRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("minimiseBox");
        QTest::addColumn<bool>("systemMenu");
        QTest::newRow("Quorvin: no control box") << "Quorvin" << false << false << false;
        // A close box comes with the system menu that offers it.
        QTest::newRow("LoadTestFile") << "LoadTestFile" << true << false << true;
        QTest::newRow("TestCreator") << "TestCreator" << true << true << true;
        QTest::newRow("CombineTests") << "CombineTests" << true << false << true;
        QTest::newRow("About") << "About" << true << false << true;
    }

    void windowBoxesFollowEachWindowsRules()
    {
        QFETCH(QString, window);
        QFETCH(bool, closeBox);
        QFETCH(bool, minimiseBox);
        QFETCH(bool, systemMenu);
        ProgramFixture fixture;
        fixture.start();
        QWidget *shown = windowNamed(window);
        QVERIFY(shown);
        // The size is compared below, so the window must really be on the display first.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const Qt::WindowFlags flags = shown->windowFlags();
        // This hint turns off Qt's default title bar buttons, so the flags that follow name
        // exactly what the window asks for.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeBox);
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimiseBox);
        QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), systemMenu);
        // No window may have a maximise box, so this is no column of the table.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal limits are what make the size fixed; the next line checks that the window is shown
        // at that size.
        QCOMPARE(shown->minimumSize(), shown->maximumSize());
        QCOMPARE(shown->size(), shown->minimumSize());
    }
};

QTEST_MAIN(DisplayTest)
#include "tst_display.moc"
