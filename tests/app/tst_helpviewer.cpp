// Help without a browser: where the desktop cannot open the help page, "Read Me" shows it in
// the program's own help viewer.
#include "app/AboutWindow.h"
#include "app/HelpPage.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "platform/Services.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "ui/HelpViewer.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"
#include "ui_TestCreator.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

namespace {

// A desktop without a browser. It also counts the requests, so a test can tell that the desktop
// was asked before the program fell back on its own viewer.
class RefusingShell : public platform::ShellOpener
{
public:
    bool open(const QUrl &) override
    {
        ++tries;
        return false;
    }
    int tries = 0;
};

// "Read Me" as the user chooses it in each place that offers it.
void readMe(Program *program, const QString &from)
{
    // The main window is already there, while the test creator and the About window must be shown
    // before their entry or button can be used. Any other name falls through to the About window.
    if (from == QLatin1String("main window")) {
        program->mainWindow()->form().mnuReadmeItem->trigger();
    } else if (from == QLatin1String("test creator")) {
        program->showTestCreator();
        program->testCreator()->form().mnuReadmeItem->trigger();
    } else {
        program->showAbout();
        named<QPushButton>(program->about(), "AboutReadMe")->click();
    }
}

// Shared by the tests with and without a browser, so both cover the same three places. The names
// must match those that readMe compares.
void addPlaces()
{
    QTest::addColumn<QString>("from");
    for (const char *from : {"main window", "test creator", "About"})
        QTest::newRow(from) << QString::fromLatin1(from);
}

// The middle of the first link to `target` in the page, in the browser's viewport.
QPoint linkPlace(QTextBrowser *browser, const QString &target)
{
    // A link is a text fragment whose format carries the address, so the walk goes through each
    // block's fragments. The target includes the number sign, as in "#keys".
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != target)
                continue;
            QTextCursor cursor(browser->document());
            // The cursor is set halfway into the link: a fragment at position 100 with 8
            // characters gives 104. The resulting rectangle is in viewport coordinates and holds
            // only for the current scroll position.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            return browser->cursorRect(cursor).center();
        }
    }
    // This point lies outside every viewport, so the caller's contains() check fails when the link
    // is missing.
    return {-1, -1};
}

} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void withoutABrowserTheProgramShowsThePage_data() { addPlaces(); }

    void withoutABrowserTheProgramShowsThePage()
    {
        QFETCH(QString, from);
        ProgramFixture fixture;
        Program *program = fixture.start();
        // The raw pointer is kept to read the count later; the services own the object once
        // reset() has taken it.
        auto *shell = new RefusingShell;
        platform::services().shell.reset(shell);
        readMe(program, from);

        QCOMPARE(shell->tries, 1);
        ui::HelpViewer *viewer = program->existingHelpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->objectName(), QStringLiteral("HelpViewer"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Quorvin Help"));
        QTextBrowser *browser = testing::named<QTextBrowser>(viewer, "HelpText");
        QCOMPARE(browser, viewer->browser());
        QCOMPARE(browser->source(), app::HelpPage::url());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Quorvin " QUORVIN_VERSION)));
    }

    // A link of the page's contents moves the view to its section.
    void linksOfThePageWork()
    {
        ProgramFixture fixture;
        Program *program = fixture.start();
        platform::services().shell = std::make_unique<RefusingShell>();
        readMe(program, QStringLiteral("main window"));
        ui::HelpViewer *viewer = program->existingHelpViewer();
        // The window must be on screen, and so laid out, before a link's place can be worked out
        // and clicked.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QTextBrowser *browser = viewer->browser();
        // Starting at the top gives the later check its meaning: a value above 0 can then come
        // only from following the link.
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        const QPoint link = linkPlace(browser, QStringLiteral("#keys"));
        QVERIFY(browser->viewport()->rect().contains(link));
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
        QCOMPARE(browser->source().fragment(), QStringLiteral("keys"));
        QVERIFY(browser->verticalScrollBar()->value() > 0);
    }

    void escapeClosesIt()
    {
        ProgramFixture fixture;
        Program *program = fixture.start();
        platform::services().shell = std::make_unique<RefusingShell>();
        readMe(program, QStringLiteral("main window"));
        ui::HelpViewer *viewer = program->existingHelpViewer();
        // The key goes to the text browser inside the viewer, not to the viewer itself, so Escape
        // has to work while the text has the focus.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(viewer->browser(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    // Where the desktop opens the page, the program shows nothing of its own.
    void withABrowserNothingChanges_data() { addPlaces(); }

    void withABrowserNothingChanges()
    {
        QFETCH(QString, from);
        ProgramFixture fixture;
        Program *program = fixture.start();
        readMe(program, from);
        QCOMPARE(fixture.doubles.shell->opened.size(), 1);
        // existingHelpViewer() is expected to be null here, which shows that no viewer was even
        // created, not merely that it is hidden. The empty status note shows that no failure was
        // reported either.
        QVERIFY(!program->existingHelpViewer());
        QVERIFY(program->mainWindow()->statusNote()->text().isEmpty());
    }
};

QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
