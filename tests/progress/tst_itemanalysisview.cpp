// The results window's item analysis in the running program: a class's records of one test,
// the items with their flags, the chart, the choices of an item, every attempt or the first,
// the analysis exported, and an item opened in the test editor at its question.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "editing/TestEditor.h"
#include "progress/ItemAnalysisView.h"
#include "progress/ResultsBrowser.h"
#include "results/AnalysisCsv.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ResultsRecords.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileWriting.h"
#include "ui/Colors.h"
#include "ui_QuorvinWindow.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace quorvin;
using namespace quorvin::progress;
using namespace quorvin::testing;

namespace {

const QStringList States = {"Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado"};
const QStringList Capitals = {"Montgomery",  "Juneau",     "Phoenix",
                              "Little Rock", "Sacramento", "Denver"};
const QString TestFile = QStringLiteral("c:\\Test\\Tests\\Capitals.csv");

enum
{
    QuestionColumn = 2,
    FacilityColumn = 5,
    FlagColumn = 9
};

QString text(QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

} // namespace

class ItemAnalysisViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void analysisOfAClass()
    {
        ProgramFixture fixture;
        // The test holds its questions Colorado first; the records ask Alabama first.
        testfiles::TestContent test;
        test.name = QStringLiteral("Capitals");
        for (qsizetype i = States.size() - 1; i >= 0; --i)
            test.questions.append(
                {QStringLiteral("The Capital of : "), States.at(i), Capitals.at(i), {}});
        fixture.writeFile(TestFile, testfiles::testContentBytes(test));
        const QString results = QStringLiteral("c:\\Test\\Tests\\Results\\");
        fixture.writeFile(results + "ann.csv",
                          capitalsRecord("Ann", "11-5-2021_9 08 07_AM", "CCCWCC") +
                              capitalsRecord("Ann", "11-6-2021_9 00 00_AM", "CCCCCC"));
        fixture.writeFile(results + "bo.csv",
                          capitalsRecord("Bo", "11-4-2021_2 00 00_PM", "WCWCCC"));
        fixture.writeFile(results + "cy.csv",
                          capitalsRecord("Cy", "11-3-2021_10 00 00_AM", "CCCCCW"));
        fixture.writeFile(results + "di.csv",
                          capitalsRecord("Di", "11-2-2021_8 00 00_AM", "CCWWCC"));

        fixture.start();
        ResultsBrowser *browser = openResults();
        QVERIFY(browser);
        auto *tabs = named<QTabWidget>(browser, "ProgressTabs");
        auto *view = named<ItemAnalysisView>(browser, "ItemAnalysisView");
        QCOMPARE(tabs->tabText(tabs->indexOf(view)), QStringLiteral("&Item Analysis"));
        tabs->setCurrentWidget(view);
        QCOMPARE(view->testName(), QStringLiteral("Capitals"));

        // The first attempts of four students, the items in the test's order.
        auto *table = named<QTableView>(view, "ItemAnalysis");
        QTRY_COMPARE(table->model()->rowCount(), 6);
        auto *figures = named<QLabel>(view, "AnalysisFigures");
        QVERIFY2(figures->text().startsWith(QStringLiteral("Capitals: 4 attempt(s); mean 75.00 %")),
                 qPrintable(figures->text()));
        QCOMPARE(text(table, 0, QuestionColumn), QStringLiteral("Colorado"));
        QCOMPARE(text(table, 2, QuestionColumn), QStringLiteral("Arkansas"));
        // A flagged item: the word and the colour; one not flagged has neither.
        QCOMPARE(text(table, 0, FlagColumn), QStringLiteral("Check"));
        QCOMPARE(table->model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>(),
                 ui::resolveColor(ui::ColorCode::Red));
        QCOMPARE(text(table, 1, FlagColumn), QString());
        QVERIFY(!table->model()->index(1, 1).data(Qt::ForegroundRole).isValid());

        // The chart: facility and discrimination, a bar of each for every item.
        auto *chart = named<QChartView>(view, "ItemChart");
        QCOMPARE(chart->chart()->series().size(), 1);
        auto *bars = qobject_cast<QBarSeries *>(chart->chart()->series().first());
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        QCOMPARE(bars->barSets().at(0)->count(), 6);
        QCOMPARE(bars->barSets().at(0)->at(1), 100.0);              // California's facility
        QCOMPARE(bars->barSets().at(1)->at(2), -70.71067811865476); // Arkansas's discrimination

        // The choices of the item selected.
        auto *choices = named<QTableWidget>(view, "ItemChoices");
        table->setCurrentIndex(table->model()->index(2, 0));
        QCOMPARE(choices->rowCount(), 4);
        QCOMPARE(choices->item(0, 0)->text(), QStringLiteral("Little Rock"));
        QCOMPARE(choices->item(0, 1)->text(), QStringLiteral("Yes"));
        QCOMPARE(choices->item(1, 0)->text(), QStringLiteral("Sacramento"));
        QCOMPARE(choices->item(1, 5)->text(), QStringLiteral("50.00"));

        // Sorted by facility, highest first.
        table->horizontalHeader()->setSortIndicator(FacilityColumn, Qt::DescendingOrder);
        QCOMPARE(text(table, 0, FacilityColumn), QStringLiteral("100.00"));
        QCOMPARE(text(table, 5, FacilityColumn), QStringLiteral("50.00"));

        // Every attempt: Ann's second counts too.
        named<QCheckBox>(view, "AllAttempts")->setChecked(true);
        QVERIFY2(figures->text().startsWith(QStringLiteral("Capitals: 5 attempt(s)")),
                 qPrintable(figures->text()));

        // Exported: the same file as the command line writes, said in the status line.
        const QString out = fixture.root() + QStringLiteral("/analysis.csv");
        QVERIFY(view->exportTo(out));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), results::analysisCsv(view->analysis().analysis));
        auto *status = named<QLabel>(browser, "StatusNote");
        QCOMPARE(status->text(), QStringLiteral("Wrote the analysis of Capitals to %1.").arg(out));
        QVERIFY(!view->exportTo(fixture.root() + QStringLiteral("/no folder/analysis.csv")));
        QCOMPARE(ui::foreColor(status), ui::ColorCode::Red);

        // Arkansas opens in the editor at its question: the third of the file.
        table->sortByColumn(0, Qt::AscendingOrder);
        QSignalSpy asked(browser, &ResultsBrowser::questionEditWanted);
        view->openItemAt(2);
        QCOMPARE(asked.size(), 1);
        editing::TestEditor *editor = Program::instance()->testEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->drivePath(), TestFile);
        QCOMPARE(named<QTableView>(editor, "QuestionTable")->currentIndex().row(), 2);
    }
};

QTEST_MAIN(ItemAnalysisViewTest)
#include "tst_itemanalysisview.moc"
