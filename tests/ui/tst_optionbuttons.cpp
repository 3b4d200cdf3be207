#include "ui/OptionButtons.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace quorvin::ui;

// Options deselected from code leave their group empty without running any handling, and
// the group still allows only one selection afterwards.
class OptionButtonsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deselectingEmptiesTheGroupAndKeepsItExclusive_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("in a button group") << true;
        QTest::newRow("siblings, exclusive by parent") << false;
    }

    void deselectingEmptiesTheGroupAndKeepsItExclusive()
    {
        QFETCH(bool, grouped);
        QWidget parent;
        auto *first = new QRadioButton(&parent);
        auto *second = new QRadioButton(&parent);
        if (grouped) {
            auto *group = new QButtonGroup(&parent);
            group->addButton(first);
            group->addButton(second);
        }
        selectOption(first);
        QVERIFY(first->isChecked());

        QSignalSpy toggled(first, &QRadioButton::toggled);
        deselectOption(first);
        QVERIFY(!first->isChecked());
        QVERIFY(!second->isChecked());
        QCOMPARE(toggled.count(), 0);

        selectOption(first);
        selectOption(second);
        QVERIFY(!first->isChecked());
        QVERIFY(second->isChecked());
        second->setChecked(false); // a selected option of an exclusive group stays selected
        QVERIFY(second->isChecked());
    }
};

QTEST_MAIN(OptionButtonsTest)
#include "tst_optionbuttons.moc"
