/*
 * Checks the help page and the About window against the running program, so that neither can drift
 * from what the program does. The page is read as raw HTML, either from the address the program
 * hands to the shell double or from HelpPage::url(). Its two worked examples are cut out by
 * pattern and compared with a sample test file and with a results record produced by a real run.
 * The About tests read the window's text and swap in a shell that refuses, to see the failure
 * reported. Data paths are switched to test mode before any test runs.
 */
#include "app/AboutWindow.h"
#include "app/HelpPage.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "app/SampleTests.h"
#include "platform/Drives.h"
#include "platform/Services.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

namespace {

// Stands for a desktop that cannot open the page: it reports failure for every address.
class RefusingShell : public platform::ShellOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

// Returns the HTML source, not the rendered text. A page that cannot be opened gives an empty
// string, so the callers' searches fail on it.
QString pageText(const QUrl &page)
{
    QFile file(page.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Finds a button of the About window by object name. The tests here open the window first, through
// showAbout() or the menu entry.
QPushButton *aboutButton(Program *program, const char *name)
{
    return named<QPushButton>(program->about(), name);
}

} // namespace

class HelpAboutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The page's copy goes to the data folder: keep it out of the real one.
        QStandardPaths::setTestModeEnabled(true);
    }

    void readMeOpensThePageOfThisVersion_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("main window menu") << "menu";
        QTest::newRow("About window") << "about";
    }

    // Both ways to the page must lead to one single opening of a local file. The count is checked
    // before first() is called, since first() needs a list that is not empty.
    void readMeOpensThePageOfThisVersion()
    {
        QFETCH(QString, from);
        ProgramFixture fixture;
        Program *program = fixture.start();
        if (from == QLatin1String("menu")) {
            fixture.mainWindow()->form().mnuReadmeItem->trigger();
        } else {
            program->showAbout();
            aboutButton(program, "AboutReadMe")->click();
        }
        QCOMPARE(fixture.doubles.shell->opened.size(), 1);
        const QUrl page = fixture.doubles.shell->opened.first();
        QVERIFY(page.isLocalFile());
        const QString text = pageText(page);
        QVERIFY2(text.contains(QStringLiteral("Quorvin " QUORVIN_VERSION)), qPrintable(text));
        // The version text alone would not show that every placeholder was filled in; one left
        // over elsewhere on the page is caught here.
        QVERIFY(!text.contains(QStringLiteral("@QUORVIN_VERSION@")));
    }

    // The page explains every part of the program by the captions the user sees.
    void pageExplains_data()
    {
        QTest::addColumn<QString>("phrase");
        // The phrases are matched against the HTML source, so they carry tags and entities: the
        // buttons < and > are sought as &lt; and &gt;. Each phrase is also the name of its row,
        // which tells at once what the page lacks.
        for (const char *phrase : {"Take Test",
                                   "In Order",
                                   "Random",
                                   "<b>START</b>",
                                   "<b>DONE</b>",
                                   "<b>NEXT</b>",
                                   "<b>&lt;</b> and <b>&gt;</b>",
                                   "Save Test",
                                   "Not Finished_",
                                   "self finish",
                                   "Make Test",
                                   "Check to Re-Use",
                                   "Combine Tests",
                                   "Start Combine",
                                   "QUORVIN_DRIVE_C",
                                   "c:\\Test\\Tests\\NewTest",
                                   "~/Test/Tests",
                                   "<code>z:</code>",
                                   "\"EOT\",,,",
                                   "BOR,",
                                   "EOR",
                                   "Results&hellip;",
                                   "<b>Results and Progress</b>",
                                   "Practise Missed Questions",
                                   "Export Summary",
                                   "Add Folder&hellip;",
                                   "MIT"})
            QTest::newRow(phrase) << QString::fromUtf8(phrase);
    }

    void pageExplains()
    {
        QFETCH(QString, phrase);
        QVERIFY(pageText(app::HelpPage::url()).contains(phrase));
    }

    // The example on the page is the sample test as the program writes it, line for line.
    void pageTestFileExampleIsWhatTheProgramWrites()
    {
        const QString text = pageText(app::HelpPage::url());
        // The capture starts at "BOT" and stops at the next tag, so the example must be plain text
        // without markup inside its pre block.
        const QRegularExpression block(QStringLiteral("<pre>(\"BOT\"[^<]*)</pre>"));
        const QRegularExpressionMatch match = block.match(text);
        QVERIFY(match.hasMatch());
        const QStringList shown = match.captured(1).split(QLatin1Char('\n'));

        QStringList written;
        // The sample is recognised by its first line, so the page may show any one of the samples.
        // If none begins like the example, written stays empty and the check after the loop
        // reports it.
        for (const app::SampleTest &sample : app::SampleTests::all()) {
            const QStringList lines =
                QString::fromUtf8(testing::testFileBytes(sample.testName, sample.questions))
                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            if (shown.first() == lines.first())
                written = lines;
        }
        QVERIFY2(!written.isEmpty(), "the example is none of the sample tests");
        QCOMPARE(shown.first(), written.first());
        QCOMPARE(shown.last(), written.last());
        // The search resumes just behind the last match: a line found at index 3 sets from to 4.
        // Lines out of order therefore fail, and a repeated line needs a second occurrence. An
        // ellipsis stands for left-out lines and is skipped.
        int from = 0;
        for (const QString &line : shown) {
            if (line == QLatin1String("..."))
                continue;
            const int at = int(written.indexOf(line, from));
            QVERIFY2(at >= 0, qPrintable(line)); // written, and in the same order
            from = at + 1;
        }
    }

    // The results example on the page is what a run of the sample test writes: Ann Lee takes
    // "Capitals of Europe" in order at the fixture's moment and gets 10 of 12 right.
    void pageResultsExampleIsWhatTheProgramWrites()
    {
        const QString text = pageText(app::HelpPage::url());
        const QRegularExpressionMatch file =
            QRegularExpression(QStringLiteral("<pre>(c:[^<]*_Results\\.csv)</pre>")).match(text);
        const QRegularExpressionMatch record =
            QRegularExpression(QStringLiteral("<pre>(BOR,[^<]*)</pre>")).match(text);
        QVERIFY(file.hasMatch());
        QVERIFY(record.hasMatch());
        const QStringList shown = record.captured(1).split(QLatin1Char('\n'));

        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        QTest::keyClicks(window->form().Text1, QStringLiteral("Ann Lee"));
        QVERIFY(testing::pickTestFile(QStringLiteral("Capitals of Europe.csv")));
        // The state is held by reference, so ResultsPath, read after the answers are given, is the
        // current one.
        const taking::RunState &state = window->state();
        QStringList picks;
        // LastIndex is itself a valid slot, so twelve questions run from 0 to 11. Changing slots 1
        // and 6, the second and seventh questions, leaves ten right.
        for (int slot = 0; slot <= state.LastIndex; ++slot) {
            QString pick = state.Data4.at(slot);
            if (slot == 1 || slot == 6) // two wrong answers, the second of them not shown
                pick = state.SelectionPosition1.at(slot) != pick
                           ? state.SelectionPosition1.at(slot)
                           : state.SelectionPosition2.at(slot);
            picks << pick;
        }
        QVERIFY(testing::answerAll(*window, picks));

        QCOMPARE(file.captured(1), state.ResultsPath);
        const QStringList written = QString::fromLatin1(fixture.readFile(state.ResultsPath))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The two opening lines and the closing line must agree in full; only the question rows
        // between them are compared in part.
        QCOMPARE(shown.at(0), written.at(0));
        QCOMPARE(shown.at(1), written.at(1));
        QCOMPARE(shown.last(), written.last());
        // Leaves out the two opening lines and the last one: of six lines, mid(2, 3) keeps those
        // at 2, 3 and 4.
        for (const QString &row : shown.mid(2, shown.size() - 3)) {
            if (row == QLatin1String("..."))
                continue;
            // Up to the chosen answer for a right answer, up to the correct one for a wrong
            // one; the choices are drawn anew in every run.
            const QStringList fields = row.split(QLatin1Char(','));
            // A right answer keeps six fields and a wrong one five, because what follows depends
            // on the choices drawn. The comma added to the start makes the last kept field match
            // whole, not just as the beginning of a longer one.
            const int kept = fields.at(1) == QLatin1String("Correct") ? 6 : 5;
            const QString start = fields.mid(0, kept).join(QLatin1Char(','));
            // Question rows are numbered from 1 and follow two opening lines, so question 7 is
            // found at index 8. This lets the page leave rows out without upsetting the
            // comparison.
            const int number = fields.at(0).toInt();
            QVERIFY2(written.at(number + 1).startsWith(start + QLatin1Char(',')), qPrintable(row));
        }
    }

    void aboutTellsVersionLicenceQtAndDataFolder()
    {
        ProgramFixture fixture;
        Program *program = fixture.start();
        fixture.mainWindow()->form().mnuAboutItem->trigger();
        app::AboutWindow *about = program->about();
        QVERIFY(about->isVisible());
        QCOMPARE(about->objectName(), QStringLiteral("About"));
        const QString text = about->text();
        QVERIFY2(text.contains(QStringLiteral("Version " QUORVIN_VERSION)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("MIT")));
        // qVersion() gives the version of the Qt library loaded at run time, so the window must
        // name that one.
        QVERIFY(text.contains(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))));
        // The expected folder comes from the same drive mapping the program uses. The check
        // against the fixture's root makes sure that this mapping points into the test's own
        // drive.
        const QString dataFolder = platform::Drives::toHost(QStringLiteral("c:\\Test"));
        QVERIFY(dataFolder.startsWith(fixture.root()));
        QVERIFY2(text.contains(QDir::toNativeSeparators(dataFolder)), qPrintable(text));

        aboutButton(program, "AboutClose")->click();
        // The pointer is used again after the click, so closing must hide the window and not
        // delete it.
        QVERIFY(!about->isVisible());
    }

    void aboutSaysWhenThePageCannotBeOpened()
    {
        ProgramFixture fixture;
        Program *program = fixture.start();
        // The shell is replaced after the program has started and before the click, so the refusal
        // meets only this request.
        platform::services().shell = std::make_unique<RefusingShell>();
        program->showAbout();
        auto *note = testing::named<ui::StatusNote>(program->about(), "StatusNote");
        QVERIFY(note);
        // The note must be hidden beforehand; only then does its appearance show that the click
        // caused it.
        QVERIFY(!note->isVisible());
        aboutButton(program, "AboutReadMe")->click();
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("help page")));
    }
};

QTEST_MAIN(HelpAboutTest)
#include "tst_helpabout.moc"
