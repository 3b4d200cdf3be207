#include "app/AboutWindow.h"
#include "app/ClockText.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "support/LoadedRun.h"
#include "support/ProgramFixture.h"
#include "ui/Colors.h"
#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"
#include "ui/HiddenLists.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDirIterator>
#include <QTest>

using namespace quorvin;
using quorvin::testing::ProgramFixture;
namespace Color = quorvin::ui::ColorCode;

class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    static QStringList filesUnder(const QString &root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

private Q_SLOTS:
    void firstStartCreatesTheFolderTreeInOrder()
    {
        ProgramFixture fixture;
        fixture.start();
        QCOMPARE(fixture.doubles.files->createdFolders,
                 (QStringList{"c:\\Test", "c:\\Test\\Tests", "c:\\Test\\Results",
                              "c:\\Test\\Tests\\NewTest"}));
        fixture.doubles.files->createdFolders.clear();
        fixture.start();
        QVERIFY(fixture.doubles.files->createdFolders.isEmpty());
    }

    void startCreatesOnlyWhatIsMissing()
    {
        ProgramFixture fixture;
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\keep.csv"), "kept");
        fixture.start();
        QCOMPARE(fixture.doubles.files->createdFolders, QStringList{"c:\\Test\\Results"});
        QCOMPARE(fixture.readFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\keep.csv")),
                 QByteArray("kept"));
    }

    void opensInTheWaitingState()
    {
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        QCOMPARE(fixture.mainWindow()->objectName(), QStringLiteral("Quorvin"));
        QCOMPARE(fixture.mainWindow()->windowTitle(), QStringLiteral("Quorvin"));
        QVERIFY(ui.StartNext->isVisible());
        QVERIFY(!ui.StartNext->isEnabled());
        QVERIFY(ui.StartNext->text().isEmpty());
        QVERIFY(!ui.SelectDone->isVisible());
        for (QWidget *hidden :
             {static_cast<QWidget *>(ui.Forward), static_cast<QWidget *>(ui.Backward),
              static_cast<QWidget *>(ui.CompleteButton), static_cast<QWidget *>(ui.Label9),
              static_cast<QWidget *>(ui.Label13), static_cast<QWidget *>(ui.Label5),
              static_cast<QWidget *>(ui.QuestionNumber), static_cast<QWidget *>(ui.Text3),
              static_cast<QWidget *>(ui.Text4), static_cast<QWidget *>(ui.TotalNumber),
              static_cast<QWidget *>(ui.QuestionFluidBigger)})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        for (QWidget *shown :
             {static_cast<QWidget *>(ui.Label6), static_cast<QWidget *>(ui.Label7),
              static_cast<QWidget *>(ui.Label8), static_cast<QWidget *>(ui.Label20),
              static_cast<QWidget *>(ui.Text1), static_cast<QWidget *>(ui.Label1)})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QVERIFY(!ui.Frame1->isEnabled());
        QVERIFY(ui.Frame2->isEnabled());
        QVERIFY(ui.Option5->isChecked());
        QCOMPARE(ui::backColor(ui.Text1), Color::Green);
        QCOMPARE(ui::backColor(ui.Label3), Color::Green);
        QCOMPARE(ui.Label1->text(), QStringLiteral("11/5/2021 9:08 AM"));
        QCOMPARE(fixture.mainWindow()->state().DelaySeconds, 3);
        QVERIFY(fixture.mainWindow()->Timer2()->isEnabled());
        QVERIFY(!fixture.mainWindow()->Timer1()->isEnabled());
    }

    void nameBoxTurnsGreenOnlyWhenEmpty()
    {
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        QTest::keyClicks(ui.Text1, QStringLiteral("A"));
        QCOMPARE(ui::backColor(ui.Text1), Color::WindowBackground);
        QVERIFY(!ui.StartNext->isEnabled()); // no test loaded yet
        QTest::keyClick(ui.Text1, Qt::Key_Backspace);
        QCOMPARE(ui::backColor(ui.Text1), Color::Green);
    }

    void readyCheckNeedsNameAndLoadedTest_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("start");
        QTest::newRow("test loaded") << true << true;
        QTest::newRow("no test") << false << false;
    }

    void readyCheckNeedsNameAndLoadedTest()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, start);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        auto &ui = window->form();
        window->state().testLoaded = loaded;
        QTest::keyClicks(ui.Text1, QStringLiteral("Ann"));
        QCOMPARE(ui.StartNext->isEnabled(), start);
        QCOMPARE(ui.StartNext->text(), start ? QStringLiteral("START") : QString());
        QCOMPARE(ui.Label9->isVisibleTo(window), start);
        ui.Text1->clear();
        QVERIFY(!ui.StartNext->isEnabled());
        QVERIFY(ui.StartNext->text().isEmpty());
    }

    void orderOptionsLoseTheirGreen()
    {
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        ui.Option6->click();
        QVERIFY(ui.Option6->isChecked());
        QVERIFY(!ui.Option5->isChecked());
        QCOMPARE(ui::backColor(ui.Label3), Color::ButtonFace);
        QCOMPARE(ui::backColor(ui.Label4), Color::ButtonFace);
    }

    void readyCheckKeepsDelayLabelHiddenWhenControlsAreHidden()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        window->form().Check1->setChecked(true);
        window->state().testLoaded = true;
        QTest::keyClicks(window->form().Text1, QStringLiteral("Ann"));
        QVERIFY(window->form().StartNext->isEnabled());
        QVERIFY(!window->form().Label9->isVisibleTo(window));
    }

    void clockCaptionDropsTheSeconds_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("caption");
        QTest::newRow("morning") << "3/14/2022 9:05:07 AM"
                                 << "3/14/2022 9:05 AM";
        QTest::newRow("evening") << "3/14/2022 10:45:30 PM"
                                 << "3/14/2022 10:45 PM";
        QTest::newRow("24-hour form keeps the rule literally") << "14.03.2022 21:45:30"
                                                               << "14.03.2022 21:30";
        QTest::newRow("too short") << "12345"
                                   << "";
    }

    void clockCaptionDropsTheSeconds()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, caption);
        QCOMPARE(app::clockCaption(stamp), caption);
    }

    void clockFollowsTheMinuteTimer()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        fixture.doubles.clock->set(QDateTime(QDate(2022, 3, 14), QTime(9, 5, 7)));
        QVERIFY(window->Timer2()->fire());
        QCOMPARE(window->form().Label1->text(), QStringLiteral("3/14/2022 9:05 AM"));
        QCOMPARE(window->state().StampText, QStringLiteral("3/14/2022 9:05:07 AM"));
    }

    void exitEndsTheProgramAfterTheExitTimerAndWritesNothing()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        const QStringList before = filesUnder(fixture.root());
        window->form().Text2_0->setText(QStringLiteral("choice"));
        window->form().mnuExitItem->trigger();
        QCOMPARE(fixture.doubles.programEnd->ends, 0); // not before the timer's tick
        QVERIFY(window->Timer1()->isEnabled());
        QCOMPARE(window->Timer1()->interval(), 100);
        QVERIFY(window->form().Text2_0->text().isEmpty());
        QVERIFY(window->Timer1()->fire());
        QCOMPARE(fixture.doubles.programEnd->ends, 1);
        QCOMPARE(filesUnder(fixture.root()), before);
    }

    void closeRequestFromTheDesktopClosesLikeExit()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        QVERIFY(!window->close()); // the window stays; the exit timer is armed
        QVERIFY(window->Timer1()->isEnabled());
        QCOMPARE(fixture.doubles.programEnd->ends, 0); // not before the timer's tick
        // The double ends nothing, so the armed timer goes on ticking and each tick asks
        // again: how many have come by the time the wait looks depends on the machine's load.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.doubles.programEnd->ends >= 1, 2000);
    }

    void delayChangedByTheUserSurvivesAReset()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        window->form().Label9->setText(QStringLiteral("5"));
        window->state().DelaySeconds = 5;
        window->startUp();
        QCOMPARE(window->state().DelaySeconds, 5);
    }

    void readMeAsksTheShellToOpenTheHelpPage()
    {
        ProgramFixture fixture;
        fixture.start();
        fixture.mainWindow()->form().mnuReadmeItem->trigger();
        QCOMPARE(fixture.doubles.shell->opened.size(), 1);
        const QUrl page = fixture.doubles.shell->opened.first();
        QVERIFY(page.isLocalFile());
        QVERIFY(QFileInfo::exists(page.toLocalFile()));
    }

    // Every window but the main one is made the first time it is asked for, so the start
    // builds and draws only the main window.
    void startMakesNoWindowButTheMainOne()
    {
        ProgramFixture fixture;
        auto *program = fixture.start();
        QStringList made;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const QString className = QString::fromLatin1(window->metaObject()->className());
            if (window != fixture.mainWindow() && className.startsWith(QLatin1String("quorvin::")))
                made << className;
        }
        QVERIFY2(made.isEmpty(), qPrintable(made.join(QLatin1String(", "))));
        QVERIFY(!program->existingLoadTestFile());
        QVERIFY(!program->testCreator());
        QVERIFY(!program->existingCombineTests());
        QVERIFY(!program->testEditor());
        QVERIFY(!program->existingImportQuestions());
        QVERIFY(!program->existingHelpViewer());
        // "About" is made when first asked for; hiding one never made makes none.
        program->hideAbout();
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<app::AboutWindow *>(window));
        QVERIFY(!program->about()->isVisible());
    }

    // The four lists the main window never shows are not made at start, a load makes none,
    // and the first to be asked for brings all four, hidden and named as the form names them.
    void hiddenListsAreMadeOnFirstUse()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        QVERIFY(window->findChildren<QAbstractItemView *>().isEmpty());
        QVERIFY(window->findChildren<QComboBox *>().isEmpty());
        testing::loadQuestions(fixture, QStringLiteral("Capitals"), testing::capitalsQuestions());
        QVERIFY(window->state().testLoaded);
        QVERIFY(!window->hiddenLists().made());

        auto &lists = window->hiddenLists();
        auto *dir1 = lists.Dir1();
        QVERIFY(lists.made());
        const struct
        {
            QWidget *list;
            const char *name;
            const char *role;
        } made[] = {{lists.File1(), "File1", "Loaded test file"},
                    {dir1, "Dir1", "Test folder"},
                    {lists.Dir2(), "Dir2", "Spare folder list"},
                    {lists.Drive1(), "Drive1", "Drive"}};
        for (const auto &expected : made) {
            QWidget *found = window->findChild<QWidget *>(QLatin1String(expected.name));
            QVERIFY2(found == expected.list, expected.name);
            QCOMPARE(found->parentWidget(), window->centralWidget());
            QCOMPARE(found->accessibleName(), QLatin1String(expected.role));
            QVERIFY2(found->isHidden(), expected.name);
        }
        QCOMPARE(lists.Dir1(), dir1); // made once
        QVERIFY(qobject_cast<ui::FileListBox *>(lists.File1()));
        QVERIFY(qobject_cast<ui::DriveListBox *>(lists.Drive1()));
    }

    void aboutIsShownAndStartUpHidesIt()
    {
        ProgramFixture fixture;
        auto *program = fixture.start();
        fixture.mainWindow()->form().mnuAboutItem->trigger();
        QVERIFY(program->about()->isVisible());
        fixture.mainWindow()->startUp();
        QVERIFY(!program->about()->isVisible());
    }

    void menusCarryTheirAccessKeys()
    {
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        QCOMPARE(ui.mnuFileMenu->title(), QStringLiteral("&File"));
        QCOMPARE(ui.mnuOpenTestItem->text(), QStringLiteral("Take &Test"));
        QCOMPARE(ui.mnuResumeTest->text(), QStringLiteral("Res&ume Test"));
        QCOMPARE(ui.mnuMinimize->text(), QStringLiteral("Mi&nimize"));
        QCOMPARE(ui.mnuHelpItem->title(), QStringLiteral("&Help"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
