// The endurance run: many loads and self-finished runs in a row in one process, with the
// resident memory measured after a warm-up and at the end, and a very large test file given
// to the picker and the loader with the peak memory measured. Prints its figures; exits
// non-zero when memory grows past the bounds, a run leaves no results record, or the large
// file is not handled. Not a speed check: the times are printed for the record only.
//
//   quorvin_endurance [--runs N] [--warm-up N] [--questions N] [--big-mb N]
//                     [--max-growth-kb N] [--max-peak-mb N] [--style-cache-kb N]
//
// Qt's style caches the pixmaps it draws (scroll bars and the like) under keys that include
// the widget's palette, and Qt 6.4 keeps such a key for every pixmap ever cached. Every change
// of a colour makes a new palette, so with the cache on the heap grows by about 2 kB a run
// in Qt's keeping (see docs/reliability.md). The leak check therefore runs with that cache
// off (--style-cache-kb 0, the default here), so that any growth it sees is the program's;
// --style-cache-kb 10240 runs with Qt's own default, for the record.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "support/ProgramFixture.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <QPixmapCache>

#include <cstdio>
#include <malloc.h>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

// A figure of this process from /proc/self/status, in kB ("VmRSS", "VmHWM").
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

struct Memory
{
    qint64 residentKb = 0; // VmRSS
    qint64 heapKb = 0;     // bytes the heap has handed out and not had back
};

// Memory in use once the event loop has turned and freed pages are returned.
Memory measure()
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    return {statusKb("VmRSS"), qint64(mallinfo2().uordblks / 1024)};
}

// Lowers the peak figure to the present one, so a later peak belongs to what follows.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

int failures = 0;
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

// One pick of the test and one "self finish" run to its results record.
bool pickAndFinish(ProgramFixture &fixture, int run)
{
    app::QuorvinWindow *window = fixture.mainWindow();
    // A new second for every run, so that every record has a file of its own.
    fixture.doubles.clock->set(QDateTime(QDate(2021, 11, 5), QTime(9, 0)).addSecs(run));
    if (!pickTestFile(QStringLiteral("endurance.csv")))
        return false;
    window->Timer4()->fire(); // the deferred load, when the pick reset the window first
    if (!window->state().testLoaded || !press(window->form().StartNext))
        return false;
    if (!window->state().testFinished)
        return false;
    // Checked, then removed: the drive stays small however many runs there are.
    const QString record = window->state().ResultsPath;
    if (!fixture.exists(record))
        return false;
    return QFile::remove(fixture.hostPath(record));
}

// A test of about `megabytes` MB: a header, question after question, the end record.
void writeBigTest(const QString &hostPath, qint64 megabytes)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("\"BOT\",\"Big\",\"Question\",\"Answer\"\r\n");
    QByteArray block;
    for (int k = 0; k < 1000; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        block += "\"" + n + "\",\"Multiply : \",\"" + n + " x 1\",\"" + n + "\"\r\n";
    }
    for (qint64 written = 0; written < megabytes * 1024 * 1024; written += block.size())
        file.write(block);
    file.write("\"EOT\",,,\r\n");
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform warns at every window it cannot raise; those lines say nothing here.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption("runs", "loads and self-finished runs", "N", "2000");
    const QCommandLineOption warmUpOption("warm-up", "runs before the first measure", "N", "200");
    const QCommandLineOption questionsOption("questions", "questions of the test", "N", "30");
    const QCommandLineOption bigOption("big-mb", "size of the large file (0: none)", "N", "1024");
    const QCommandLineOption growthOption("max-growth-kb", "memory growth allowed", "N", "1024");
    const QCommandLineOption styleCacheOption("style-cache-kb", "Qt's style pixmap cache limit",
                                              "N", "0");
    const QCommandLineOption peakOption("max-peak-mb", "peak growth allowed on the large file", "N",
                                        "64");
    parser.addOptions({runsOption, warmUpOption, questionsOption, bigOption, growthOption,
                       peakOption, styleCacheOption});
    parser.process(app);
    QPixmapCache::setCacheLimit(parser.value(styleCacheOption).toInt());
    const int runs = parser.value(runsOption).toInt();
    const int warmUp = qMin(parser.value(warmUpOption).toInt(), runs);
    const qint64 bigMb = parser.value(bigOption).toLongLong();

    ProgramFixture fixture;
    writeTestFile(fixture, QStringLiteral("c:\\Test\\Tests\\endurance.csv"),
                  QStringLiteral("Endurance"), parser.value(questionsOption).toInt());
    fixture.start();
    QTest::keyClicks(fixture.mainWindow()->form().Text1, QStringLiteral("self finish"));

    QElapsedTimer clock;
    clock.start();
    int finished = 0;
    Memory warm = measure();
    for (int run = 0; run < runs; ++run) {
        if (run == warmUp)
            warm = measure();
        finished += pickAndFinish(fixture, run) ? 1 : 0;
        // The event loop turns between runs, as it does between a student's clicks.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double runSeconds = clock.elapsed() / 1000.0;
    const Memory end = measure();
    const qint64 growthKb = end.residentKb - warm.residentKb;
    std::printf("runs: %d loads and self-finished runs of %s questions, %d records written and "
                "checked, in %.1f s (style pixmap cache %s kB)\n",
                runs, qPrintable(parser.value(questionsOption)), finished, runSeconds,
                qPrintable(parser.value(styleCacheOption)));
    std::printf("resident memory: %lld kB after %d runs of warm-up, %lld kB at the end, growth "
                "%lld kB (bound %s kB); heap in use: %lld kB, then %lld kB\n",
                warm.residentKb, warmUp, end.residentKb, growthKb,
                qPrintable(parser.value(growthOption)), warm.heapKb, end.heapKb);
    check(finished == runs, "every run finished and left its results record");
    check(growthKb <= parser.value(growthOption).toLongLong(), "memory did not grow");

    if (bigMb > 0) {
        const QString bigPath = QStringLiteral("c:\\Test\\Tests\\big.csv");
        writeBigTest(fixture.hostPath(bigPath), bigMb);
        const qint64 bytes = QFileInfo(fixture.hostPath(bigPath)).size();
        app::QuorvinWindow *window = fixture.mainWindow();
        resetPeak();
        const qint64 beforeKb = statusKb("VmHWM");
        clock.restart();
        const bool picked = pickTestFile(QStringLiteral("big.csv"));
        window->Timer4()->fire();
        const double seconds = clock.elapsed() / 1000.0;
        const qint64 peakKb = statusKb("VmHWM");
        std::printf("large file: %lld MB picked and loaded in %.1f s; peak resident memory "
                    "%lld kB before, %lld kB during, growth %lld kB (bound %s MB)\n",
                    bytes / (1024 * 1024), seconds, beforeKb, peakKb, peakKb - beforeKb,
                    qPrintable(parser.value(peakOption)));
        check(picked && window->state().testLoaded, "the large file loaded");
        check(window->form().TotalNumber->text() == QLatin1String("498"),
              "the large file gave its first 498 questions");
        check(peakKb - beforeKb <= parser.value(peakOption).toLongLong() * 1024,
              "memory stayed bounded on the large file");
        QFile::remove(fixture.hostPath(bigPath));
    }
    fixture.stop();
    std::printf("%s\n", failures == 0 ? "endurance: passed" : "endurance: FAILED");
    return failures == 0 ? 0 : 1;
}
