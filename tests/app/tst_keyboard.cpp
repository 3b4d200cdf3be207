#include "app/MainWindowTabOrder.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

class KeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuAccessKeysWork_data()
    {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("entryKey"); // 0: the menu bar entry acts itself
        QTest::addColumn<QString>("action");
        QTest::newRow("Alt+F T") << int(Qt::Key_F) << int(Qt::Key_T) << "mnuOpenTestItem";
        QTest::newRow("Alt+F M") << int(Qt::Key_F) << int(Qt::Key_M) << "mnuMakeTestItem";
        QTest::newRow("Alt+F C") << int(Qt::Key_F) << int(Qt::Key_C) << "mnuCombineTestsItem";
        QTest::newRow("Alt+F I") << int(Qt::Key_F) << int(Qt::Key_I) << "mnuImportQuestions";
        QTest::newRow("Alt+F S") << int(Qt::Key_F) << int(Qt::Key_S) << "mnuSaveTest";
        QTest::newRow("Alt+F U") << int(Qt::Key_F) << int(Qt::Key_U) << "mnuResumeTest";
        QTest::newRow("Alt+F R") << int(Qt::Key_F) << int(Qt::Key_R) << "mnuResultsItem";
        QTest::newRow("Alt+F X") << int(Qt::Key_F) << int(Qt::Key_X) << "mnuExitItem";
        QTest::newRow("Alt+N") << int(Qt::Key_N) << 0 << "mnuMinimize";
        QTest::newRow("Alt+H R") << int(Qt::Key_H) << int(Qt::Key_R) << "mnuReadmeItem";
        QTest::newRow("Alt+H B") << int(Qt::Key_H) << int(Qt::Key_B) << "mnuAboutItem";
    }

    // Alt and the underlined letter open a menu; the entry's letter then chooses it.
    void menuAccessKeysWork()
    {
        QFETCH(int, menuKey);
        QFETCH(int, entryKey);
        QFETCH(QString, action);
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *entry = named<QAction>(window, action);
        QSignalSpy chosen(entry, &QAction::triggered);

        QTest::keyClick(window, Qt::Key(menuKey), Qt::AltModifier);
        if (entryKey != 0) {
            QWidget *menu = QApplication::activePopupWidget();
            QVERIFY(qobject_cast<QMenu *>(menu));
            QTest::keyClick(menu, Qt::Key(entryKey));
        }
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The order reads the screen: a control that shares a band with the one before it stands
    // further right; otherwise it stands lower down, or it opens a column further right.
    void tabOrderReadsTheScreen()
    {
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        const QList<QWidget *> order = app::screenTabOrder(window->form());
        const auto place = [window](QWidget *control) {
            return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
        };
        for (qsizetype i = 1; i < order.size(); ++i) {
            const QRect before = place(order.at(i - 1));
            const QRect next = place(order.at(i));
            const bool sameBand = next.top() <= before.bottom() && before.top() <= next.bottom();
            const bool reads = sameBand
                                   ? next.left() >= before.left()
                                   : next.top() > before.bottom() || next.left() > before.right();
            QVERIFY2(reads, qPrintable(order.at(i - 1)->objectName() + QStringLiteral(" -> ") +
                                       order.at(i)->objectName()));
        }
    }

    // Every control of the window that takes the keyboard has its place in the order, once.
    void tabOrderHoldsEveryControl()
    {
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        const QList<QWidget *> order = app::screenTabOrder(window->form());
        QCOMPARE(QSet<QWidget *>(order.begin(), order.end()).size(), order.size());
        const auto all = window->centralWidget()->findChildren<QWidget *>();
        for (QWidget *control : all) {
            const bool takesKeys = qobject_cast<QAbstractButton *>(control) ||
                                   qobject_cast<QLineEdit *>(control) ||
                                   qobject_cast<QTextEdit *>(control);
            // "New" is never shown: the loader presses it from code.
            if (takesKeys && control != window->form().GenerateSelections)
                QVERIFY2(order.contains(control), qPrintable(control->objectName()));
        }
    }

    // With every control usable, the Tab key goes through them in that order.
    void tabKeyFollowsTheOrder()
    {
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        auto &form = window->form();
        form.Frame1->setEnabled(true);
        const QList<QWidget *> order = app::screenTabOrder(form);
        for (QWidget *control : order) {
            control->setEnabled(true);
            control->show();
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // The option buttons of one group are one stop, as usual on the desktop: Tab enters the
        // group, the arrow keys move within it.
        QStringList expected;
        QSet<QWidget *> groupsEntered;
        for (QWidget *control : order) {
            if (!(control->focusPolicy() & Qt::TabFocus))
                continue;
            if (auto *option = qobject_cast<QRadioButton *>(control)) {
                if (groupsEntered.contains(option->parentWidget()))
                    continue;
                groupsEntered.insert(option->parentWidget());
            }
            expected << control->objectName();
        }
        order.first()->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        while (visited.size() < expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
