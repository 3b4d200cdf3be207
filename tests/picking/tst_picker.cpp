#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/Drives.h"
#include "platform/Timer.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "ui/Colors.h"
#include "ui_LoadTestFile.h"
#include "ui_QuorvinWindow.h"

#include <QDir>
#include <QTest>

using namespace quorvin;
using picking::LoadTestFileWindow;
using quorvin::testing::onDriveZ;
using quorvin::testing::pickTestFile;
using quorvin::testing::ProgramFixture;
using quorvin::testing::UnreadableDrives;
using quorvin::testing::writeTestFile;
namespace Color = quorvin::ui::ColorCode;

namespace {

QString testsFile(const QString &name)
{
    return QStringLiteral("c:\\Test\\Tests\\") + name;
}

} // namespace

class PickerTest : public QObject
{
    Q_OBJECT

private:
    static LoadTestFileWindow *takeTest()
    {
        Program::instance()->mainWindow()->form().mnuOpenTestItem->trigger();
        return Program::instance()->existingLoadTestFile();
    }

    static QStringList listed(const LoadTestFileWindow *picker)
    {
        QStringList names;
        auto *list = const_cast<LoadTestFileWindow *>(picker)->form().File1;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

private Q_SLOTS:
    void firstTakeTestListsTheTests()
    {
        ProgramFixture fixture;
        // A tests folder that is there before the start gets no sample tests.
        QDir().mkpath(fixture.hostPath(QStringLiteral("c:\\Test\\Tests")));
        fixture.start();
        auto &main = fixture.mainWindow()->form();
        writeTestFile(fixture, testsFile("b.csv"), "B", 6);
        writeTestFile(fixture, testsFile("a.csv"), "A", 6);
        fixture.writeFile(testsFile("notes.txt"), "text");
        writeTestFile(fixture, testsFile("NewTest\\deeper.csv"), "Deeper", 6);
        QVERIFY(!Program::instance()->existingLoadTestFile()); // created on first use

        LoadTestFileWindow *picker = takeTest();

        QVERIFY(picker);
        QCOMPARE(picker->objectName(), QStringLiteral("LoadTestFile"));
        QCOMPARE(picker->windowTitle(), QStringLiteral("Load Test File"));
        QVERIFY(picker->isVisible());
        QVERIFY(picker->isEnabled());
        QCOMPARE(picker->form().Dir1->path(), QStringLiteral("c:\\Test\\Tests"));
        QCOMPARE(picker->form().File1->path(), QStringLiteral("c:\\Test\\Tests"));
        QCOMPARE(picker->form().File1->pattern(), QStringLiteral("*.csv"));
        QCOMPARE(listed(picker), (QStringList{"a.csv", "b.csv"}));
        QCOMPARE(picker->testlocation, QStringLiteral("c:\\Test\\Tests\\"));
        QCOMPARE(picker->form().Label3->text(), QStringLiteral("IMPORTANT"));
        QCOMPARE(picker->form().Label2->text(),
                 QStringLiteral("Any test currently in progress will be lost."));
        QVERIFY(!main.StartNext->isEnabled());
        QVERIFY(!main.SelectDone->isEnabled());
    }

    void opensOnTheRootOfCWithoutTheTestsFolder()
    {
        ProgramFixture fixture;
        fixture.start();
        QVERIFY(QDir(fixture.hostPath("c:\\Test\\Tests")).removeRecursively());
        writeTestFile(fixture, "c:\\top.csv", "Top", 6);
        LoadTestFileWindow *picker = takeTest();
        QCOMPARE(picker->form().Dir1->path(), QStringLiteral("c:\\"));
        QCOMPARE(picker->testlocation, QStringLiteral("c:\\"));
        QCOMPARE(listed(picker), QStringList{"top.csv"});
    }

    void folderChangeListsItsFiles()
    {
        ProgramFixture fixture;
        fixture.start();
        writeTestFile(fixture, "c:\\Test\\Tests\\NewTest\\made.csv", "Made", 6);
        LoadTestFileWindow *picker = takeTest();
        QVERIFY(picker->form().Dir1->setPath("c:\\Test\\Tests\\NewTest"));
        QCOMPARE(picker->form().File1->path(), QStringLiteral("c:\\Test\\Tests\\NewTest"));
        QCOMPARE(listed(picker), QStringList{"made.csv"});
    }

    // A click on a file that is no test leaves everything as it was; a test then loads.
    void clickOnANonTestIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("removeAfterListing");
        QTest::newRow("small-letter header")
            << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("fewer than four fields") << QByteArray("\"BOT\",\"T\"\r\n") << false;
        QTest::newRow("gone after listing") << QByteArray("\"BOT\",\"T\",\"Q\",\"A\"\r\n") << true;
    }

    void clickOnANonTestIsIgnored()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, removeAfterListing);
        ProgramFixture fixture;
        fixture.start();
        auto *main = fixture.mainWindow();
        fixture.writeFile(testsFile("odd.csv"), bytes);
        writeTestFile(fixture, testsFile("real.csv"), "Real", 6);
        LoadTestFileWindow *picker = takeTest();
        if (removeAfterListing)
            QVERIFY(QFile::remove(fixture.hostPath(testsFile("odd.csv"))));

        QVERIFY(pickTestFile("odd.csv"));

        QVERIFY(picker->isVisible());
        QVERIFY(picker->isEnabled());
        QVERIFY(!main->state().testLoaded);
        QVERIFY(!main->form().Label5->isVisible());
        QVERIFY(!main->Timer4()->isEnabled());
        QCOMPARE(fixture.doubles.random->seeds, 0);
        QCOMPARE(listed(picker).contains("odd.csv"), !removeAfterListing);

        QVERIFY(pickTestFile("real.csv"));
        QVERIFY(!picker->isVisible());
        QVERIFY(main->state().testLoaded);
    }

    void pickWithNoTestOnScreenLoadsAtOnce()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *main = fixture.mainWindow();
        writeTestFile(fixture, testsFile("t.csv"), "Six", 6);
        QVERIFY(pickTestFile("t.csv"));
        LoadTestFileWindow *picker = Program::instance()->existingLoadTestFile();
        QVERIFY(!picker->isVisible());
        QVERIFY(!picker->isEnabled());
        QVERIFY(!main->Timer4()->isEnabled());
        QVERIFY(main->state().testLoaded);
        QCOMPARE(main->form().Label5->text(), QStringLiteral("Six"));
    }

    // With a test on screen: reset at once, the new test on the deferred-load tick.
    void pickWithATestOnScreenResetsThenLoads()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *main = fixture.mainWindow();
        auto &ui = main->form();
        auto &state = main->state();
        writeTestFile(fixture, testsFile("first.csv"), "First", 6);
        writeTestFile(fixture, testsFile("second.csv"), "Second", 7);
        QTest::keyClicks(ui.Text1, QStringLiteral("Ann"));
        QVERIFY(pickTestFile("first.csv"));
        // Part-way through the first test.
        state.CorrectCount = 2;
        ui.AnswersCorrect->setText(QStringLiteral("2"));
        state.AnswerChosen.set(0, QStringLiteral("1"));

        QVERIFY(pickTestFile("second.csv"));

        QVERIFY(main->Timer4()->isEnabled());
        QVERIFY(!state.testLoaded);
        QCOMPARE(state.CorrectCount, 0);
        QCOMPARE(state.AnswerChosen.size(), 0);
        QCOMPARE(state.Data1.size(), 0);
        QVERIFY(ui.AnswersCorrect->text().isEmpty());
        QVERIFY(!ui.Label5->isVisible());
        QCOMPARE(fixture.doubles.random->seeds, 1);

        QVERIFY(main->Timer4()->fire());

        QVERIFY(!main->Timer4()->isEnabled());
        QVERIFY(state.testLoaded);
        QCOMPARE(ui.Label5->text(), QStringLiteral("Second"));
        QCOMPARE(ui.TotalNumber->text(), QStringLiteral("7"));
        QCOMPARE(ui.Text1->text(), QStringLiteral("Ann"));
        QCOMPARE(ui.StartNext->text(), QStringLiteral("START"));
        QCOMPARE(state.CorrectCount, 0);
        QVERIFY(!main->Timer4()->fire()); // one arming, one load
        QCOMPARE(fixture.doubles.random->seeds, 2);
    }

    void deferredLoadRunsOnItsOwn()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *main = fixture.mainWindow();
        writeTestFile(fixture, testsFile("first.csv"), "First", 6);
        writeTestFile(fixture, testsFile("second.csv"), "Second", 6);
        QVERIFY(pickTestFile("first.csv"));
        QVERIFY(pickTestFile("second.csv"));
        QCOMPARE(main->Timer4()->interval(), 100);
        QVERIFY(!main->state().testLoaded);
        QTRY_VERIFY(main->state().testLoaded);
        QCOMPARE(main->form().Label5->text(), QStringLiteral("Second"));
        QVERIFY(!main->Timer4()->isEnabled());
    }

    // The close box destroys the picker, which opens afresh; a pick only hides it.
    void closeBoxStartsAfreshWhereAPickKeepsTheFolder()
    {
        ProgramFixture fixture;
        fixture.start();
        writeTestFile(fixture, "c:\\Test\\Tests\\NewTest\\made.csv", "Made", 6);
        LoadTestFileWindow *picker = takeTest();
        QVERIFY(picker->form().Dir1->setPath("c:\\Test\\Tests\\NewTest"));
        QVERIFY(picker->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Program::instance()->existingLoadTestFile());

        picker = takeTest();
        QCOMPARE(picker->form().Dir1->path(), QStringLiteral("c:\\Test\\Tests"));

        QVERIFY(picker->form().Dir1->setPath("c:\\Test\\Tests\\NewTest"));
        QVERIFY(pickTestFile("made.csv"));
        QVERIFY(!picker->isVisible());
        QCOMPARE(fixture.mainWindow()->state().testlocationfile,
                 QStringLiteral("c:\\Test\\Tests\\NewTest\\made.csv"));
        QCOMPARE(fixture.mainWindow()->state().resultslocation,
                 QStringLiteral("c:\\Test\\Tests\\Results\\"));
        QCOMPARE(takeTest(), picker);
        QCOMPARE(picker->form().Dir1->path(), QStringLiteral("c:\\Test\\Tests\\NewTest"));
        QCOMPARE(picker->selectedFileName(), QStringLiteral("made.csv"));
    }

    void driveChange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QString>("expected"); // "root" stands for the fixture's root on z:
        QTest::addColumn<QString>("shownDrive");
        QTest::newRow("c: shows its root") << "z:"
                                           << "c:"
                                           << ""
                                           << "c:\\"
                                           << "c:";
        QTest::newRow("another drive shows its current folder") << "c:"
                                                                << "z:"
                                                                << ""
                                                                << "root"
                                                                << "z:";
        QTest::newRow("unreadable drive falls back to c:") << "c:"
                                                           << "z:"
                                                           << "z"
                                                           << "c:\\"
                                                           << "c:";
        QTest::newRow("not even c: readable") << "c:"
                                              << "z:"
                                              << "zc"
                                              << "c:\\Test\\Tests"
                                              << "c:";
        QTest::newRow("c: unreadable, chosen from another drive") << "z:"
                                                                  << "c:"
                                                                  << "c"
                                                                  << "root"
                                                                  << "z:";
    }

    void driveChange()
    {
        QFETCH(QString, from);
        QFETCH(QString, drive);
        QFETCH(QString, unreadable);
        QFETCH(QString, expected);
        QFETCH(QString, shownDrive);
        ProgramFixture fixture;
        fixture.start();
        platform::Drives::setCurrentFolder('c', "c:\\Test");
        platform::Drives::setCurrentFolder('z', onDriveZ(fixture.root()));
        if (expected == "root")
            expected = onDriveZ(fixture.root());
        LoadTestFileWindow *picker = takeTest();
        auto &form = picker->form();
        QVERIFY(form.Drive1->setDrive(from));
        platform::services().files = std::make_unique<UnreadableDrives>(unreadable);

        QVERIFY(form.Drive1->setDrive(drive));

        QCOMPARE(form.Dir1->path(), expected);
        QCOMPARE(form.File1->path(), expected);
        QCOMPARE(form.Drive1->drive().left(2), shownDrive);
    }

    void importantBlinksFromCreation()
    {
        ProgramFixture fixture;
        fixture.start();
        writeTestFile(fixture, testsFile("t.csv"), "T", 6);
        LoadTestFileWindow *picker = Program::instance()->loadTestFile(); // created, not shown
        QVERIFY(!picker->isVisible());
        QCOMPARE(picker->Timer1()->objectName(), QStringLiteral("Timer1"));
        QCOMPARE(picker->Timer1()->interval(), 1000);
        QVERIFY(picker->Timer1()->isEnabled());
        QLabel *label = picker->form().Label3;
        QCOMPARE(ui::foreColor(label), Color::ButtonText);
        QVERIFY(picker->Timer1()->fire());
        QCOMPARE(ui::foreColor(label), Color::Red);
        QVERIFY(picker->Timer1()->fire());
        QCOMPARE(ui::foreColor(label), Color::ButtonText);

        QVERIFY(pickTestFile("t.csv")); // hidden again by the pick
        QVERIFY(picker->Timer1()->isEnabled());
    }

    // The warnings stand whole inside the window with room at both edges, at any scale (the
    // suite runs at 1x and at 1.5x).
    void warningsKeepRoomFromTheEdges()
    {
        ProgramFixture fixture;
        fixture.start();
        LoadTestFileWindow *picker = Program::instance()->loadTestFile();
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        for (QLabel *label :
             {picker->form().Label1, picker->form().Label2, picker->form().Label3}) {
            const qreal text = QFontMetricsF(label->font(), label).horizontalAdvance(label->text());
            QVERIFY2(text <= label->contentsRect().width() - 6,
                     qPrintable(QStringLiteral("%1: %2 of %3")
                                    .arg(label->text())
                                    .arg(text)
                                    .arg(label->contentsRect().width())));
        }
    }
};

QTEST_MAIN(PickerTest)
#include "tst_picker.moc"
