#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "ondemand/OnDemandViews.h"
#include "progress/AttemptsModel.h"
#include "progress/ResultsBrowser.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/ResultsRecords.h"
#include "ui/Colors.h"

#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

// The libraries that only the charts and the print preview need, as /proc/self/maps names
// them (Qt Charts pulls in Qt OpenGL and Qt OpenGL Widgets).
const QStringList ViewsOnlyLibraries = {QStringLiteral("libQt6Charts"),
                                        QStringLiteral("libQt6PrintSupport"),
                                        QStringLiteral("libQt6OpenGL")};

QStringList mappedOf(const QStringList &libraries)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(/proc/self/maps cannot be read)")};
    const QString text = QString::fromLocal8Bit(maps.readAll());
    QStringList mapped;
    for (const QString &library : libraries) {
        if (text.contains(QLatin1Char('/') + library))
            mapped << library;
    }
    return mapped;
}

// The program started on a drive with one attempt, and its results window opened.
progress::ResultsBrowser *resultsOfOneAttempt(ProgramFixture &fixture)
{
    fixture.writeFile(QStringLiteral("c:\\Test\\Results\\ann.csv"),
                      capitalsRecord("Ann", "11-5-2021_9 08 07_AM", "CCCWCC"));
    fixture.start();
    return openResults();
}

} // namespace

// The views that need Qt Charts or Qt Print Support come from a library loaded on first use.
// The functions run in this order: the start, then a missing library, then the real one.
class ViewsLibraryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstFrameMapsNeitherChartsNorPrinting()
    {
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->grab().isNull()); // drawn
        QCOMPARE(mappedOf(ViewsOnlyLibraries), QStringList());
    }

    // Without the library the results window still lists the attempts; a red note in the
    // chart's place names what is missing.
    void aMissingLibraryLeavesTheResultsWindowWorking()
    {
        QTemporaryDir empty;
        ondemand::setLibraryFolder(empty.path());
        const auto restore =
            qScopeGuard([] { ondemand::setLibraryFolder(QStringLiteral(QUORVIN_VIEWS_FOLDER)); });
        ProgramFixture fixture;
        progress::ResultsBrowser *browser = resultsOfOneAttempt(fixture);
        QVERIFY(browser);
        QCOMPARE(browser->attemptsModel()->rowCount(), 1);
        QVERIFY(!browser->scoreChart());
        auto *missing = named<QLabel>(browser, "ScoreChartMissing");
        QVERIFY2(missing->text().contains(QLatin1String(ondemand::LibraryFileName)),
                 qPrintable(missing->text()));
        QVERIFY(missing->text().contains(empty.path()));
        QCOMPARE(ui::foreColor(missing), ui::ColorCode::Red);
        named<QLabel>(browser, "ItemChartMissing");
        QCOMPARE(mappedOf(ViewsOnlyLibraries), QStringList());
    }

    void aFileThatIsNoLibraryOrAnotherProgramsIsRefused()
    {
        QTemporaryDir broken;
        QFile file(broken.filePath(QLatin1String(ondemand::LibraryFileName)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library");
        file.close();
        QString why;
        QVERIFY(!ondemand::loadViewsFrom({broken.path()}, &why));
        QVERIFY2(why.contains(file.fileName()), qPrintable(why));

        QTemporaryDir other;
        QVERIFY(QFile::copy(QStringLiteral(QUORVIN_REFUSING_LIBRARY),
                            other.filePath(QLatin1String(ondemand::LibraryFileName))));
        why.clear();
        QVERIFY(!ondemand::loadViewsFrom({other.path()}, &why));
        QVERIFY2(why.contains(QStringLiteral("another version")), qPrintable(why));
        QCOMPARE(mappedOf(ViewsOnlyLibraries), QStringList());
    }

    // The first results window loads the library (and Qt Charts with it); the print preview
    // comes from the same library.
    void theFirstChartLoadsTheLibrary()
    {
        ProgramFixture fixture;
        progress::ResultsBrowser *browser = resultsOfOneAttempt(fixture);
        QVERIFY(browser);
        QVERIFY(browser->scoreChart());
        QCOMPARE(browser->scoreChart()->widget()->objectName(), QStringLiteral("ScoreChart"));
        QVERIFY(mappedOf(ViewsOnlyLibraries).contains(QStringLiteral("libQt6Charts")));

        QWidget *preview = windowNamed(QStringLiteral("PrintTest"));
        QVERIFY(preview);
        QCOMPARE(preview->objectName(), QStringLiteral("PrintTest"));
        QVERIFY(mappedOf(ViewsOnlyLibraries).contains(QStringLiteral("libQt6PrintSupport")));
        preview->close();
    }
};

QTEST_MAIN(ViewsLibraryTest)
#include "tst_viewslibrary.moc"
