// The results window in the running program: records gathered from two folders with a
// broken file among them, the views of a selected attempt, a practice test written and
// loaded in the main window, and a summary exported.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "ondemand/OnDemandViews.h"
#include "platform/Timer.h"
#include "progress/AttemptsFilter.h"
#include "progress/AttemptsModel.h"
#include "progress/ResultsBrowser.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ResultsRecords.h"
#include "support/TestFiles.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvin;
using namespace quorvin::progress;
using namespace quorvin::testing;

namespace {

// The name looks like a saved record's, but the name does not decide the student: the UTF-8 test
// puts Zoë's record under it and still finds her in the student list.
const QString AnnFile =
    QStringLiteral("c:\\Test\\Tests\\Results\\Capitals_Ann Lee_83.33 percent_11-5-2021_9 08 "
                   "07_AM_Results.csv");
// It lies in a second results folder, the one summaries are exported to, so reading again also
// meets the summaries written there.
const QString BrokenFile = QStringLiteral("c:\\Test\\Results\\cut.csv");
// The name joins the test, "-practicefor" and the student. Blanks in the student's name are
// dropped: Ann Lee gives Capitals-practiceforAnnLee further down.
const QString PracticeFile = QStringLiteral("c:\\Test\\Tests\\NewTest\\Capitals-practiceforBo.csv");

// Finds an attempt by student and the start of its date as displayed, and returns the first match
// or -1. The row belongs to the filter, so look it up again after a filter changes. "11/5/2021"
// takes in any time of that day; where a student has several attempts on one day, add the hour, as
// in "11/5/2021 10".
int rowOf(ResultsBrowser *browser, const QString &student, const QString &date)
{
    const AttemptsFilter *filter = browser->attemptsFilter();
    for (int row = 0; row < filter->rowCount(); ++row) {
        if (filter->index(row, results::StudentColumn).data().toString() == student &&
            filter->index(row, results::DateTimeColumn).data().toString().startsWith(date))
            return row;
    }
    return -1;
}

// Makes the row current as a user's click would, which drives the record's rows, the chart and the
// practice button. The row counts in the table's own model, so it has to come from the list as
// filtered and sorted at that moment.
void selectRow(ResultsBrowser *browser, int row)
{
    auto *attempts = named<QTableView>(browser, "Attempts");
    attempts->setCurrentIndex(attempts->model()->index(row, 0));
}

// Reads the label anew at each call, because a reading, a practice test or an export replaces the
// text.
QString status(ResultsBrowser *browser)
{
    return named<QLabel>(browser, "StatusNote")->text();
}

} // namespace

// Qt Test runs each private slot as a test of its own. Those that need the program make their own
// ProgramFixture, so no records or windows carry over. Records go to disk before start() and
// openResults(), since the counts are checked straight after the window opens.
class ResultsBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The neighbours are checked relative to the position found, so entries may be added elsewhere
    // in the menu. A separator is an action too, so one placed directly beside Results would fail
    // this test.
    void menuEntryBeforeExit()
    {
        ProgramFixture fixture;
        fixture.start();
        const auto actions = fixture.mainWindow()->form().mnuFileMenu->actions();
        const int results = int(actions.indexOf(fixture.mainWindow()->form().mnuResultsItem));
        QCOMPARE(actions.at(results)->text(), QStringLiteral("&Results…"));
        QCOMPARE(actions.at(results + 1)->objectName(), QStringLiteral("mnuExitItem"));
        QCOMPARE(actions.at(results - 1)->objectName(), QStringLiteral("mnuResumeTest"));
    }

    // One long run in which later steps rest on earlier ones: the folder added gives Bo his second
    // attempt, which the chart, the missed questions, the practice test and the three lines of the
    // summary all count on.
    void recordsPracticeAndSummary()
    {
        ProgramFixture fixture;
        QTemporaryDir classFolder; // a shared folder outside the program's tree
        QVERIFY(classFolder.isValid());

        // Ann's record and Bo's earlier one in one file; a broken file; a test file that
        // is no results file; Bo's later record in the class folder.
        fixture.writeFile(
            AnnFile, capitalsRecord("Ann Lee", "11-5-2021_9 08 07_AM", "CCCWCC") +
                         capitalsRecord(QStringLiteral("Bo"), "11-3-2021_2 00 00_PM", "WCWCCC"));
        // Cy's record is whole until it is halved, which loses its closing EOR. Were it read after
        // all, the model would hold three rows instead of two.
        const QByteArray cut = capitalsRecord("Cy", "11-4-2021_9 00 00_AM", "CCCCCC");
        fixture.writeFile(BrokenFile, cut.left(cut.size() / 2));
        // A proper test file among the results, to show that a CSV file of another kind is neither
        // counted nor reported as broken.
        writeTestFile(fixture, QStringLiteral("c:\\Test\\Tests\\Results\\NotARecord.csv"),
                      QStringLiteral("Sums"), 6);
        // The record goes one level below the folder that is added, so it is found only if
        // subfolders are read too. QFile makes no folders, hence mkpath first.
        QDir().mkpath(classFolder.filePath(QStringLiteral("week 2")));
        QFile later(classFolder.filePath(QStringLiteral("week 2/bo.csv")));
        QVERIFY(later.open(QIODevice::WriteOnly));
        later.write(capitalsRecord(QStringLiteral("Bo"), "11-10-2021_2 00 00_PM", "CCWCCC"));
        // Closing flushes the record to disk before the browser gets to read the folder.
        later.close();

        fixture.start();
        auto &main = fixture.mainWindow()->form();
        // The name typed here must outlast both practice loads below, even the one made from Ann's
        // record.
        QTest::keyClicks(main.Text1, QStringLiteral("Bo"));

        ResultsBrowser *browser = openResults();
        QVERIFY(browser);
        QCOMPARE(browser->windowTitle(), QStringLiteral("Results and Progress"));
        // Ann's record and Bo's earlier one, both out of one file.
        QCOMPARE(browser->attemptsModel()->rowCount(), 2);
        // The broken file is named in red; the test file is passed over quietly.
        QVERIFY2(status(browser).contains(QStringLiteral("2 record(s) read")),
                 qPrintable(status(browser)));
        QVERIFY(status(browser).contains(BrokenFile + QStringLiteral(" (cut short (no EOR))")));
        QVERIFY(!status(browser).contains(QStringLiteral("NotARecord")));
        QCOMPARE(ui::foreColor(named<QLabel>(browser, "StatusNote")), ui::ColorCode::Red);

        // A folder added is read at once and remembered for the next window.
        browser->addFolder(classFolder.path());
        // Without this wait the count could still be the two rows from before the folder was
        // added.
        browser->waitUntilRead();
        QCOMPARE(browser->attemptsModel()->rowCount(), 3);
        // The QPointer turns null once the window is destroyed, which happens in the event loop
        // after close(). The raw pointer is stale from then on and must not be used until
        // openResults() sets it again.
        QPointer<ResultsBrowser> closed = browser;
        browser->close();
        QTRY_VERIFY(closed.isNull()); // the close box destroys it; the menu makes a new one
        browser = openResults();
        QVERIFY(browser);
        // The folder is held as a cleaned path, so the expected value is cleaned as well.
        QCOMPARE(browser->addedFolders(), QStringList{QDir::cleanPath(classFolder.path())});
        QCOMPARE(browser->attemptsModel()->rowCount(), 3);
        QVERIFY(rowOf(browser, "Bo", "11/10/2021") >= 0);

        // Bo's attempts: one line in the chart, oldest first.
        auto *students = named<QComboBox>(browser, "StudentFilter");
        students->setCurrentIndex(students->findText(QStringLiteral("Bo")));
        QCOMPARE(browser->attemptsFilter()->rowCount(), 2);
        // Looked up after the student is chosen, because the filter has renumbered the rows.
        const int later10 = rowOf(browser, "Bo", "11/10/2021");
        selectRow(browser, later10);
        named<QWidget>(browser, "ScoreChart");
        ondemand::ScoreChartView *chart = browser->scoreChart();
        QVERIFY(chart);
        // Polled, since the chart may be filled after the selection has returned.
        QTRY_COMPARE(chart->lineNames(), QStringList{"Bo"});
        QCOMPARE(chart->linePoints().first().size(), 2);
        // WCWCCC is 4 right of 6, 66.67; CCWCCC is 5 of 6, 83.33. The comparison is too fine to
        // let 66.6667 pass, so the points must carry scores rounded to two places.
        QCOMPARE(chart->linePoints().first().at(0).y(), 66.67);
        QCOMPARE(chart->linePoints().first().at(1).y(), 83.33);

        // The selected record's rows as held, the wrong one marked.
        auto *rows = named<QTableWidget>(browser, "RecordRows");
        QCOMPARE(rows->rowCount(), 6);
        // The marks follow the order of the states: in CCWCCC the third is wrong, so row 2 is
        // Arizona, and row 1, Alaska, must not be red.
        QCOMPARE(rows->item(2, results::QuestionColumn)->text(), QStringLiteral("Arizona"));
        QCOMPARE(rows->item(2, results::ResultColumn)->text(), QStringLiteral("Wrong"));
        QCOMPARE(rows->item(2, 0)->foreground().color(), ui::resolveColor(ui::ColorCode::Red));
        QVERIFY(rows->item(1, 0)->foreground().color() != ui::resolveColor(ui::ColorCode::Red));

        // Bo's two attempts: Arizona missed twice, Alabama once, the rest never.
        auto *missed = named<QTableWidget>(browser, "MissedQuestions");
        QTRY_COMPARE(missed->rowCount(), 6);
        // Column 2 counts how often a question was asked, column 3 how often it was missed, column
        // 4 their ratio. Arizona: 2 of 2, 100 %. Alabama: missed in WCWCCC only, 1 of 2, 50 %. The
        // most missed come first.
        QCOMPARE(missed->item(0, 1)->text(), QStringLiteral("Arizona"));
        QCOMPARE(missed->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(missed->item(0, 3)->text(), QStringLiteral("2"));
        QCOMPARE(missed->item(0, 4)->text(), QStringLiteral("100 %"));
        QCOMPARE(missed->item(1, 1)->text(), QStringLiteral("Alabama"));
        QCOMPARE(missed->item(1, 4)->text(), QStringLiteral("50 %"));
        QCOMPARE(missed->item(2, 3)->text(), QStringLiteral("0"));

        // All students of the test: one line each.
        students->setCurrentIndex(0);
        // Ann's row is selected, yet Bo's line is expected too: the chart takes in everyone the
        // filter lets through for that test.
        selectRow(browser, rowOf(browser, "Ann Lee", "11/5/2021"));
        QTRY_COMPARE(chart->lineNames(), (QStringList{"Ann Lee", "Bo"}));

        // Practice from Bo's later record: written as a new test, loaded ready for START
        // with the name kept.
        selectRow(browser, rowOf(browser, "Bo", "11/10/2021"));
        // A spy records only what is emitted after it is made, so it has to stand before the
        // click.
        QSignalSpy written(browser, &ResultsBrowser::practiceTestWritten);
        QTest::mouseClick(named<QPushButton>(browser, "PractiseMissed"), Qt::LeftButton);
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().first().toString(), PracticeFile);
        // Arizona, the one miss in the selected record, leads the new test. The total of 6 checked
        // below shows that questions answered right fill up the rest.
        QVERIFY(fixture.readFile(PracticeFile)
                    .startsWith("\"BOT\",\"Capitals-practiceforBo\",\"Question\",\"Answer\"\r\n"
                                "\"1\",\"The Capital of : \",\"Arizona\",\"Phoenix\"\r\n"
                                "\"2\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"));
        QVERIFY(status(browser).contains(PracticeFile));
        QCOMPARE(main.Label5->text(), QStringLiteral("Capitals-practiceforBo"));
        QCOMPARE(main.TotalNumber->text(), QStringLiteral("6"));
        QCOMPARE(main.Text1->text(), QStringLiteral("Bo"));
        QCOMPARE(main.StartNext->text(), QStringLiteral("START"));
        QVERIFY(main.StartNext->isEnabled());

        // Again while that test is on screen: the picker's reset, then the deferred load.
        selectRow(browser, rowOf(browser, "Ann Lee", "11/5/2021"));
        QTest::mouseClick(named<QPushButton>(browser, "PractiseMissed"), Qt::LeftButton);
        // With a test already on screen the load is left to Timer4. Firing it by hand runs that
        // step at once, without real waiting.
        QVERIFY(fixture.mainWindow()->Timer4()->isEnabled());
        QVERIFY(fixture.mainWindow()->Timer4()->fire());
        QCOMPARE(main.Label5->text(), QStringLiteral("Capitals-practiceforAnnLee"));
        // The practice test is Ann's, but the name typed in the main window stays.
        QCOMPARE(main.Text1->text(), QStringLiteral("Bo"));
        QCOMPARE(main.StartNext->text(), QStringLiteral("START"));

        // The summary of the attempts shown, newest first as listed.
        auto *search = named<QLineEdit>(browser, "SearchText");
        // Typed in lower case on purpose: the search ignores case, so all three attempts stay
        // listed and are exported.
        search->setText(QStringLiteral("capitals"));
        QTest::mouseClick(named<QPushButton>(browser, "ExportSummary"), Qt::LeftButton);
        // The time in the name is the program's own clock in the form the records use. The text is
        // fixed, so the fixture's clock must stand at 9:08:07 AM on November 5, 2021.
        const QString summary =
            QStringLiteral("c:\\Test\\Results\\Summary_11-5-2021_9 08 07_AM.csv");
        QVERIFY2(status(browser).contains(summary), qPrintable(status(browser)));
        QCOMPARE(ui::foreColor(named<QLabel>(browser, "StatusNote")), ui::ColorCode::WindowText);
        const QByteArray bytes = fixture.readFile(summary);
        // Split at LF alone, so each full line keeps its CR, and the closing CR LF leaves an empty
        // fifth piece.
        const QByteArrayList lines = bytes.split('\n');
        QCOMPARE(lines.size(), 5); // a header, three attempts, nothing after the last CR LF
        QCOMPARE(lines.at(0), "\"Student\",\"Test\",\"Date and Time\",\"Score\",\"Answered\","
                              "\"Finished\",\"File\"\r");
        // Record times come out year first in 24 hours: 11-10-2021_2 00 00_PM becomes 2021-11-10
        // 14:00:00. The check stops before the file's path, which lies in a temporary folder and
        // differs from run to run.
        QVERIFY(lines.at(1).startsWith("\"Bo\",\"Capitals\",\"2021-11-10 14:00:00\",\"83.33\","
                                       "\"6 of 6\",\"Yes\",\""));
        QCOMPARE(lines.at(2), "\"Ann Lee\",\"Capitals\",\"2021-11-05 09:08:07\",\"83.33\",\"6 of "
                              "6\",\"Yes\",\"" +
                                  AnnFile.toLatin1() + "\"\r");
        QVERIFY(lines.at(3).startsWith("\"Bo\",\"Capitals\",\"2021-11-03 14:00:00\""));
        QVERIFY(lines.at(4).isEmpty());
    }

    // The encoding is chosen for the summary as a whole from the attempts shown. Zoë alone fits
    // one byte per letter, so her ë is EB. With the Greek name listed too, the entire file turns
    // to UTF-8 and the same ë becomes C3 AB.
    void summaryInUtf8WhenANameDoesNotFit()
    {
        ProgramFixture fixture;
        // One file each: a file is read in one encoding.
        fixture.writeFile(
            AnnFile, capitalsRecord(QStringLiteral("Zo\u00eb"), "11-5-2021_9 08 07_AM", "CCCCCC"));
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\Results\\greek.csv"),
                          capitalsRecord(QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7"),
                                         "11-6-2021_9 08 07_AM", "CCCCCC"));
        fixture.start();
        ResultsBrowser *browser = openResults();
        QVERIFY(browser);
        auto *students = named<QComboBox>(browser, "StudentFilter");
        students->setCurrentIndex(students->findText(QStringLiteral("Zo\u00eb")));
        browser->exportSummary();
        const QString summary =
            QStringLiteral("c:\\Test\\Results\\Summary_11-5-2021_9 08 07_AM.csv");
        QVERIFY(fixture.readFile(summary).contains("\"Zo\xEB\""));
        students->setCurrentIndex(0);
        // The clock has not moved, so this export has the same name and replaces the first.
        browser->exportSummary();
        const QByteArray both = fixture.readFile(summary);
        QVERIFY(both.contains("\"Zo\xC3\xAB\""));
        QVERIFY(both.contains("\"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7\""));
    }

    // A refusal must leave nothing behind: no signal, no file in NewTest, just a red note giving
    // the reason. The marks CW- stand for one right, one wrong and one unanswered, and the score
    // of 50 is 1 right of the 2 answered.
    void practiceNeedsSixQuestions()
    {
        ProgramFixture fixture;
        // A record of three questions: too few for a test.
        fixture.writeFile(AnnFile, recordBytes("3", "50", "Ann", "11-5-2021_9 08 07_AM", "Capitals",
                                               capitalsRows("CW-")));
        fixture.start();
        ResultsBrowser *browser = openResults();
        QVERIFY(browser);
        selectRow(browser, 0);
        QSignalSpy written(browser, &ResultsBrowser::practiceTestWritten);
        browser->practiseMissed();
        QCOMPARE(written.size(), 0);
        QVERIFY(status(browser).contains(QStringLiteral("six questions")));
        QCOMPARE(ui::foreColor(named<QLabel>(browser, "StatusNote")), ui::ColorCode::Red);
        // This also holds if the folder was never made.
        QVERIFY(QDir(fixture.hostPath("c:\\Test\\Tests\\NewTest")).isEmpty());
    }

    // The window's own summaries are no records, and a save made before any test was loaded
    // is no attempt: neither is listed nor reported as broken; the status line says how many
    // empty records were passed over. A row written unquoted with a comma keeps its attempt.
    void summariesEmptyRecordsAndOldCommaRows()
    {
        ProgramFixture fixture;
        QByteArray annBytes = capitalsRecord("Ann Lee", "11-5-2021_9 08 07_AM", "CCCWCC");
        // The state stands unquoted in the record, so the added comma splits its row into one
        // field too many. Arkansas is the fourth question and the one marked wrong in CCCWCC,
        // which is why row 3 is examined below.
        annBytes.replace("Arkansas", "Arkansas, USA");
        fixture.writeFile(AnnFile, annBytes);
        // No question count, score or test name, and a single blank row. The file holds it twice,
        // which gives the 2 in the status line.
        const QByteArray empty =
            recordBytes("", "", "Ann", "11-5-2021_9 00 00_AM", "", {results::RecordRow()});
        fixture.writeFile("c:\\Test\\Tests\\Results\\Not Finished__Ann_ percent_11-5-2021_9 00 "
                          "00_AM_Results.csv",
                          empty + empty);
        fixture.start();
        ResultsBrowser *browser = openResults();
        QVERIFY(browser);
        QCOMPARE(browser->attemptsModel()->rowCount(), 1);
        QCOMPARE(status(browser), QStringLiteral("1 record(s) read. 2 record(s) with no test and "
                                                 "no question passed over."));
        // Empty records passed over are no error, so the note keeps the normal colour, unlike the
        // one for a broken file.
        QCOMPARE(ui::foreColor(named<QLabel>(browser, "StatusNote")), ui::ColorCode::WindowText);

        // Ann's attempt keeps its score and marks; only the old row's texts are unreadable.
        selectRow(browser, 0);
        QCOMPARE(browser->attemptsFilter()->index(0, results::ScoreColumn).data().toString(),
                 QStringLiteral("83.33 %"));
        auto *rows = named<QTableWidget>(browser, "RecordRows");
        QCOMPARE(rows->rowCount(), 6);
        // The result is still read from the split row; only its texts are given up. Row 4,
        // California, shows that the damage ends with that row.
        QCOMPARE(rows->item(3, results::ResultColumn)->text(), QStringLiteral("Wrong"));
        QCOMPARE(rows->item(3, results::QuestionColumn)->text(), QStringLiteral("(unreadable)"));
        QCOMPARE(rows->item(4, results::QuestionColumn)->text(), QStringLiteral("California"));

        browser->exportSummary();
        // Makes sure there is a summary for the next reading to meet; otherwise the checks after
        // it would prove nothing.
        QVERIFY(fixture.exists("c:\\Test\\Results\\Summary_11-5-2021_9 08 07_AM.csv"));
        QTest::mouseClick(named<QPushButton>(browser, "ReadAgain"), Qt::LeftButton);
        browser->waitUntilRead();
        QCOMPARE(browser->attemptsModel()->rowCount(), 1);
        QVERIFY2(!status(browser).contains(QStringLiteral("Summary_")),
                 qPrintable(status(browser)));
        QCOMPARE(ui::foreColor(named<QLabel>(browser, "StatusNote")), ui::ColorCode::WindowText);
    }

    // Several attempts on one day: an axis of times, finished attempts joined, an unfinished
    // one a hollow point apart; each student keeps their colour whatever the filter.
    void chartOfOneDay()
    {
        ProgramFixture fixture;
        const QString folder = QStringLiteral("c:\\Test\\Tests\\Results\\");
        fixture.writeFile(folder + "ann.csv",
                          capitalsRecord("Ann", "11-5-2021_9 00 00_AM", "CCCWCC") +
                              capitalsRecord("Ann", "11-5-2021_10 00 00_AM", "CCCCCC"));
        // Two of six questions answered, one of them right: a score of 50 for an attempt broken
        // off.
        fixture.writeFile(folder + "Not Finished_ann.csv",
                          recordBytes("6", "50", "Ann", "11-5-2021_11 00 00_AM", "Capitals",
                                      capitalsRows("CW----")));
        fixture.writeFile(folder + "bo.csv",
                          capitalsRecord("Bo", "11-5-2021_9 30 00_AM", "WWWCCC"));
        fixture.start();
        ResultsBrowser *browser = openResults();
        QVERIFY(browser);
        // The hour is needed here, as Ann has three attempts on this day.
        selectRow(browser, rowOf(browser, "Ann", "11/5/2021 10"));
        named<QWidget>(browser, "ScoreChart");
        ondemand::ScoreChartView *chart = browser->scoreChart();
        QVERIFY(chart);
        QTRY_COMPARE(chart->lineNames(), (QStringList{"Ann", "Bo"}));
        // The axis shows the time as well, since labels of the date alone would all read the same
        // for one day.
        QCOMPARE(chart->timeAxisFormat(), QStringLiteral("M/d/yyyy h:mm AP"));
        const QList<QList<QPointF>> lines = chart->linePoints();
        QCOMPARE(lines.at(0).size(), 2);
        QVERIFY(lines.at(0).at(0).x() < lines.at(0).at(1).x()); // not on one vertical line
        QCOMPARE(lines.at(0).at(1).y(), 100.0);
        // Ann's attempt at eleven is missing from her line of two points and appears here instead.
        // The lists run parallel to the lines, so Bo has an empty one rather than none.
        QCOMPARE(chart->hollowPoints().at(0).size(), 1);
        QCOMPARE(chart->hollowPoints().at(0).first().y(), 50.0);
        QCOMPARE(chart->hollowPoints().at(1).size(), 0);
        // Kept from before the filter, to compare with what is drawn after it.
        const QList<QColor> colours = chart->lineColours();
        QVERIFY(colours.at(0) != colours.at(1));

        auto *students = named<QComboBox>(browser, "StudentFilter");
        students->setCurrentIndex(students->findText(QStringLiteral("Bo")));
        selectRow(browser, 0);
        QTRY_COMPARE(chart->lineNames(), QStringList{"Bo"});
        // Bo's line is now the first and only one, but its colour is still the one he had as
        // second. A colour picked by position among the lines drawn would fail here.
        QCOMPARE(chart->lineColours(), QList<QColor>{colours.at(1)});
    }

    void escapeClosesTheWindow()
    {
        ProgramFixture fixture;
        fixture.start();
        QPointer<ResultsBrowser> browser = openResults();
        QVERIFY(browser);
        // The key goes to the table rather than the window, so the table must not swallow it.
        QTest::keyClick(named<QTableView>(browser.data(), "Attempts"), Qt::Key_Escape);
        QTRY_VERIFY(browser.isNull());
    }

    // A finished attempt's dot and an unfinished attempt's ring are drawn at one size.
    void finishedAndUnfinishedAttemptsAreMarkedAlike()
    {
        QString failure;
        // The chart is made directly, without the program running. A null result comes with its
        // reason in failure, which the check prints.
        const ondemand::Views *views = ondemand::views(&failure);
        QVERIFY2(views, qPrintable(failure));
        // Made without a parent, so the unique_ptr is its sole owner and deletes it at the end.
        std::unique_ptr<ondemand::ScoreChartView> made(
            views->makeScoreChart(QStringLiteral("M/d/yyyy"), QStringLiteral("h:mm AP"), nullptr));
        auto *view = qobject_cast<QChartView *>(made->widget());
        QVERIFY(view);
        ondemand::ScoreChartView &chart = *made;
        chart.setStudents({QStringLiteral("Bo")});
        results::ScoreSeries bo;
        bo.student = QStringLiteral("Bo");
        const QDateTime when(QDate(2021, 11, 3), QTime(14, 0));
        // Time, score and whether finished. The middle attempt is unfinished, so the chart has to
        // draw both kinds of mark.
        bo.points = {
            {when, 50, true}, {when.addDays(1), 66.66, false}, {when.addDays(2), 80, true}};
        chart.showScores(QStringLiteral("Capitals"), {bo});
        // Zero means not found, so a chart lacking either mark fails the first check after the
        // loop instead of comparing nothing.
        qreal dot = 0;
        qreal ring = 0;
        for (QAbstractSeries *series : view->chart()->series()) {
            auto *points = static_cast<QXYSeries *>(series);
            // Line series with hidden points are skipped, as their marker size is never seen. The
            // type is tested first, so pointsVisible() is asked of line series alone.
            if (series->type() == QAbstractSeries::SeriesTypeLine && points->pointsVisible())
                dot = points->markerSize();
            else if (series->type() == QAbstractSeries::SeriesTypeScatter)
                ring = static_cast<QScatterSeries *>(series)->markerSize();
        }
        QVERIFY(dot > 0 && ring > 0);
        // A quarter either way is allowed: for a ring of 10 the dot may measure 7.5 to 12.5.
        QVERIFY2(dot >= ring * 0.75 && dot <= ring * 1.25,
                 qPrintable(QStringLiteral("dot %1, ring %2").arg(dot).arg(ring)));
    }

    // The attempts list is one Tab stop: the arrows move inside it, Tab goes on past it and
    // Shift+Tab back before it.
    void theAttemptsListIsOneTabStop()
    {
        ProgramFixture fixture;
        fixture.writeFile(AnnFile, capitalsRecord("Ann Lee", "11-5-2021_9 08 07_AM", "CCCWCC") +
                                       capitalsRecord("Bo", "11-3-2021_2 00 00_PM", "WCWCCC"));
        fixture.start();
        ResultsBrowser *browser = openResults();
        QVERIFY(browser);
        // Keyboard focus moves only in an active window; without this, focusWidget() could be null
        // below.
        QApplication::setActiveWindow(browser);
        QVERIFY(QTest::qWaitForWindowActive(browser));
        auto *attempts = named<QTableView>(browser, "Attempts");
        attempts->setFocus(Qt::TabFocusReason);
        selectRow(browser, 0);
        // Two records are written above so that Down has a second row to go to.
        QTest::keyClick(attempts, Qt::Key_Down);
        QCOMPARE(attempts->currentIndex().row(), 1);
        // A QTableView by default uses Tab to step from cell to cell, which would hold the focus
        // inside the list. This fails if that default comes back.
        QTest::keyClick(attempts, Qt::Key_Tab);
        QWidget *after = QApplication::focusWidget();
        QVERIFY(after && after != attempts);
        QCOMPARE(after->window(), browser);
        // Sent to the widget that now has the focus, as a real key press would be.
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), attempts);
        QTest::keyClick(attempts, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != attempts);
    }
};

// Supplies main() with the application object the widgets need and runs the slots. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ResultsBrowserTest)
#include "tst_resultsbrowser.moc"
