// The window that lists unfinished records to take up again: what it lists and in which
// order, how a record is resumed (button, Enter, double click) and how a record that cannot
// be is refused.
#include "progress/ResumeTest.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ResultsRecords.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvin;
using namespace quorvin::progress;
using namespace quorvin::testing;

Q_DECLARE_METATYPE(quorvin::results::ResumableRun)

namespace {

const QString Results = QStringLiteral("c:\\Test\\Tests\\Results\\");

QString unfinishedFile(const QString &student, const QString &stamp)
{
    return Results +
           QStringLiteral("Not Finished_Capitals_%1_50 percent_%2_Results.csv").arg(student, stamp);
}

QByteArray unfinished(const QString &student, const QString &stamp, const QString &marks)
{
    return recordBytes("6", "50", student, stamp, "Capitals", capitalsRows(marks));
}

// Three unfinished records (Bo's the newest, then a cut one, then Ann's), a finished record
// and a summary-free folder.
void writeRecords(const ProgramFixture &fixture)
{
    fixture.writeFile(unfinishedFile("Ann", "11-3-2021_9 00 00_AM"),
                      unfinished("Ann", "11-3-2021_9 00 00_AM", "CW----"));
    fixture.writeFile(unfinishedFile("Bo", "11-5-2021_8 00 00_AM"),
                      unfinished("Bo", "11-5-2021_8 00 00_AM", "C-----"));
    fixture.writeFile(unfinishedFile("Cy", "11-4-2021_8 00 00_AM"),
                      unfinished("Cy", "11-4-2021_8 00 00_AM", "CC----").chopped(20));
    fixture.writeFile(Results + "Capitals_Di_100 percent_11-6-2021_9 00 00_AM_Results.csv",
                      capitalsRecord("Di", "11-6-2021_9 00 00_AM", "CCCCCC"));
}

QListWidget *recordsList(ResumeTest &window)
{
    return named<QListWidget>(&window, "UnfinishedRecords");
}

} // namespace

class ResumeTestWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<results::ResumableRun>(); }

    // Only unfinished records, newest first, each with test, student, score, answered and
    // date; a record that cannot be resumed says why.
    void listsUnfinishedRecordsNewestFirst()
    {
        ProgramFixture fixture;
        writeRecords(fixture);
        ResumeTest window;
        QListWidget *list = recordsList(window);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("Capitals - Bo - 50 % - 1 of 6 answered - 11/5/2021 8:00 AM"));
        QVERIFY2(list->item(1)->text().startsWith(QStringLiteral("Capitals - Cy - 50 % - ")),
                 qPrintable(list->item(1)->text()));
        QVERIFY(
            list->item(1)->text().endsWith(QStringLiteral("cannot be resumed: it is cut short")));
        QCOMPARE(list->item(2)->text(),
                 QStringLiteral("Capitals - Ann - 50 % - 2 of 6 answered - 11/3/2021 9:00 AM"));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(named<QPushButton>(&window, "ResumeSelected")->isEnabled());
    }

    // The button, Enter on the list and a double click each hand on the selected run and
    // close the window.
    void resumesTheSelectedRecord_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("double click") << "double click";
    }

    void resumesTheSelectedRecord()
    {
        QFETCH(QString, how);
        ProgramFixture fixture;
        writeRecords(fixture);
        QPointer<ResumeTest> window = new ResumeTest;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy wanted(window.data(), &ResumeTest::resumeWanted);
        QListWidget *list = recordsList(*window);
        list->setCurrentRow(2);
        if (how == u"button") {
            QTest::mouseClick(named<QPushButton>(window.data(), "ResumeSelected"), Qt::LeftButton);
        } else if (how == u"Enter") {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            const QRect item = list->visualItemRect(list->item(2));
            // A double click begins with a press on the item.
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, item.center());
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, item.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        }
        QCOMPARE(wanted.size(), 1);
        const auto run = wanted.first().at(0).value<results::ResumableRun>();
        QCOMPARE(run.student, QStringLiteral("Ann"));
        QCOMPARE(run.unanswered(), (QList<int>{2, 3, 4, 5}));
        QCOMPARE(wanted.first().at(1).toString(), unfinishedFile("Ann", "11-3-2021_9 00 00_AM"));
        QTRY_VERIFY(window.isNull());
    }

    // A record that cannot be resumed is named in red and nothing is handed on.
    void refusesARecordThatCannotBeResumed()
    {
        ProgramFixture fixture;
        writeRecords(fixture);
        ResumeTest window;
        window.show();
        QSignalSpy wanted(&window, &ResumeTest::resumeWanted);
        recordsList(window)->setCurrentRow(1);
        QTest::mouseClick(named<QPushButton>(&window, "ResumeSelected"), Qt::LeftButton);
        QCOMPARE(wanted.size(), 0);
        QVERIFY(window.isVisible());
        auto *note = named<ui::StatusNote>(&window, "StatusNote");
        QCOMPARE(note->text(), unfinishedFile("Cy", "11-4-2021_8 00 00_AM") +
                                   QStringLiteral(" cannot be resumed: it is cut short."));
        QCOMPARE(ui::foreColor(note), ui::ColorCode::Red);
    }

    void escapeClosesAndEmptyFolderSaysSo()
    {
        ProgramFixture fixture;
        QPointer<ResumeTest> window = new ResumeTest;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(recordsList(*window)->count(), 0);
        QVERIFY(!named<QPushButton>(window.data(), "ResumeSelected")->isEnabled());
        QCOMPARE(named<ui::StatusNote>(window.data(), "StatusNote")->text(),
                 QStringLiteral("No unfinished tests were found under c:\\Test."));
        QTest::keyClick(recordsList(*window), Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(ResumeTestWindowTest)
#include "tst_resumetest.moc"
