#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using quorvin::ui::centreOnFirstShow;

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
