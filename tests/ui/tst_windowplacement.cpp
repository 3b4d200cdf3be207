#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using quorvin::ui::centreOnFirstShow;
using quorvin::ui::placedInside;

// A window that centres itself as the program's windows do.
class CentredWindow : public QWidget
{
protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        centreOnFirstShow(this, m_centred);
    }

private:
    bool m_centred = false;
};

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Where a window's frame goes on the available area (which need not begin at 0, 0: a
    // panel on the left or at the top, a second screen): centred where it fits, never with
    // its title bar or left edge outside.
    void placedInsideTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("fits: centred")
            << QRect(0, 0, 400, 300) << QRect(0, 0, 1000, 800) << QPoint(300, 250);
        QTest::newRow("fits beside a panel: centred in what is left")
            << QRect(0, 0, 400, 300) << QRect(100, 30, 1000, 800) << QPoint(400, 280);
        QTest::newRow("taller than the area: at its top")
            << QRect(0, 0, 400, 900) << QRect(0, 40, 1000, 700) << QPoint(300, 40);
        QTest::newRow("wider and taller (a large scale): at its top left")
            << QRect(50, 50, 1600, 1100) << QRect(0, 0, 683, 384) << QPoint(0, 0);
        QTest::newRow("on a second screen to the right")
            << QRect(0, 0, 400, 300) << QRect(1920, 0, 1280, 1024) << QPoint(2360, 362);
    }

    void placedInsideTheAvailableArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(placedInside(frame, available), topLeft);
    }

    // Centred when first shown; shown again, it stays where it was moved to.
    void centresOnlyTheFirstShow()
    {
        CentredWindow window;
        window.resize(300, 200);
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint centre = window.screen()->availableGeometry().center();
        QVERIFY((window.frameGeometry().center() - centre).manhattanLength() <= 2);

        window.hide();
        window.move(10, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(10, 20));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
