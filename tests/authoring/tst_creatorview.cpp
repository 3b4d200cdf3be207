// What the test creator draws: one text cursor, in the box with the focus, and feedback
// lists whose rows show whole.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"
#include "ui_TestCreator.h"

#include <QListWidget>
#include <QTest>

using namespace quorvin;
using quorvin::authoring::TestCreatorWindow;
using quorvin::testing::named;
using quorvin::testing::openCreator;

namespace {

// Whether a box draws a text cursor: its picture differs from the one it gives with its
// cursor surely off (as a box that has just lost the focus has it).
bool drawsACursor(ui::TextBox *box)
{
    const QImage shown = box->grab().toImage();
    QFocusEvent focusGone(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &focusGone);
    return box->grab().toImage() != shown;
}

} // namespace

class CreatorViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Enter moves the focus on before it reaches its box; that box must not keep a cursor.
    void onlyTheBoxWithTheFocusShowsACursor_data()
    {
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<bool>("reuse");
        QTest::newRow("stationary part") << "QuestionStationary" << true;
        QTest::newRow("fluid part") << "QuestionFluid" << true;
        QTest::newRow("answer, re-use ticked") << "Answer" << true;
        QTest::newRow("answer, re-use not ticked") << "Answer" << false;
    }

    void onlyTheBoxWithTheFocusShowsACursor()
    {
        QFETCH(QString, enterIn);
        QFETCH(bool, reuse);
        testing::ProgramFixture fixture;
        fixture.start();
        TestCreatorWindow *window = openCreator(fixture);
        QVERIFY(window);
        auto &ui = window->form();
        ui.Check1->setChecked(reuse);
        QTest::keyClicks(ui.TestName, QStringLiteral("Caps"));
        const QList<ui::TextBox *> boxes = {ui.QuestionStationary, ui.QuestionFluid, ui.Answer};
        for (ui::TextBox *box : boxes) {
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("text"));
            if (box->objectName() == enterIn)
                break;
        }
        auto *entered = named<ui::TextBox>(window, enterIn);
        QTest::keyClick(entered, Qt::Key_Return);
        QVERIFY(window->focusWidget() != entered);

        for (ui::TextBox *box : boxes) {
            if (box != window->focusWidget())
                QVERIFY2(!drawsACursor(box), qPrintable(box->objectName()));
        }
    }

    // Each feedback list shows its rows whole, a long entry too.
    void feedbackListsShowWholeRows()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        TestCreatorWindow *window = openCreator(fixture);
        QVERIFY(window);
        auto &ui = window->form();
        QTest::keyClicks(ui.TestName, QStringLiteral("Caps"));
        const QString longText = QStringLiteral("A stationary part far longer than its list ") +
                                 QString(80, QLatin1Char('x'));
        for (const QString &text : {QStringLiteral("The Capital of : "), longText}) {
            ui.QuestionStationary->setText(text);
            ui.QuestionFluid->setText(QStringLiteral("Alabama"));
            ui.Answer->setText(QStringLiteral("Montgomery"));
            QTest::mouseClick(ui.NextQuestion, Qt::LeftButton);
        }
        for (QListWidget *list : {ui.Data1, ui.Data2, ui.Data3, ui.Data4}) {
            QCOMPARE(list->count(), 2);
            const QRect shown = list->viewport()->rect();
            for (int row = 0; row < list->count(); ++row) {
                list->scrollToItem(list->item(row));
                const QRect place = list->visualItemRect(list->item(row));
                QVERIFY2(place.top() >= shown.top() && place.bottom() <= shown.bottom(),
                         qPrintable(list->objectName()));
            }
        }
    }
};

QTEST_MAIN(CreatorViewTest)
#include "tst_creatorview.moc"
