/*
 * Analyses the recorded attempts at one test and shows the result as a line of figures, a sortable
 * table of items, a chart and the choices of the selected item. showTest only notes what is
 * wanted; analyse does the work, at once if the view is visible and otherwise when it is next
 * shown. The result is kept in m_analysis, which the display, the export and the opening of a
 * question all read, so they agree with each other. The table counts rows in its sorted order and
 * the model in the order of the analysis, so a row goes through m_sorted before it picks an item.
 */
#include "progress/ItemAnalysisView.h"

#include "ondemand/OnDemandViews.h"
#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "progress/ItemAnalysisModel.h"
#include "results/AnalysisCsv.h"
#include "results/RecordText.h"
#include "results/StampReading.h"
#include "ui/NamedControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvin::progress {
namespace {

// The flags leave out editing, so a cell can be selected but not typed in. Numbers stand at the
// right so that their digits line up.
QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The source is kept and called anew for each analysis, so records that arrive after the view is
// built are counted too.
ItemAnalysisView::ItemAnalysisView(const platform::RegionalForms &forms, RecordsSource source,
                                   QWidget *parent)
    : QWidget(parent), m_forms(forms), m_source(std::move(source))
{
    setObjectName(QStringLiteral("ItemAnalysisView"));
    setAccessibleName(tr("Item analysis of the test"));

    m_figures = ui::named(new QLabel, "AnalysisFigures", tr("The test's figures"));
    m_figures->setWordWrap(true);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_allAttempts = ui::named(new QCheckBox(tr("Count e&very attempt")), "AllAttempts",
                              tr("Count every attempt, not only each student's first"));
    m_export = ui::named(new QPushButton(tr("Export Anal&ysis…")), "ExportAnalysis",
                         tr("Write the item analysis to a file"));
    auto *top = new QHBoxLayout;
    top->addWidget(m_figures, 1);
    top->addWidget(m_allAttempts);
    top->addWidget(m_export);

    m_model = new ItemAnalysisModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(ItemAnalysisModel::SortRole);
    m_table = ui::named(new QTableView, "ItemAnalysis", tr("Items of the test"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setToolTip(tr("Double-click an item to open the test at that question."));

    QString failure;
    // The chart is made without a parent; the splitter it is added to further down takes its
    // widget over.
    if (const ondemand::Views *views = ondemand::views(&failure))
        m_chart = views->makeItemChart(nullptr);
    QWidget *chart = nullptr;
    if (m_chart) {
        chart = ui::named(m_chart->widget(), "ItemChart",
                          tr("Facility and discrimination of each item"));
    } else {
        // Without the views library the figures, the table and the choices still work.
        chart =
            ondemand::missingView(tr("The item chart cannot be shown: %1").arg(failure),
                                  "ItemChartMissing", tr("Why the chart of the items is missing"));
    }
    chart->setMinimumHeight(160);
    m_choices =
        ui::named(new QTableWidget(0, 6), "ItemChoices", tr("Choices of the selected item"));
    // The first name is dropped and the rest head the table's columns, so their order has to match
    // the cells showChoices fills in.
    QStringList choiceHeads;
    for (const QString &name : results::choiceColumnNames().mid(1))
        choiceHeads << results::shownAnalysisText(name);
    m_choices->setHorizontalHeaderLabels(choiceHeads);
    m_choices->verticalHeader()->hide();
    m_choices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_choices->horizontalHeader()->setStretchLastSection(true);

    auto *below = ui::named(new QSplitter(Qt::Horizontal), "ChartAndChoices",
                            tr("Chart of the items and choices of the selected item"));
    below->addWidget(chart);
    below->addWidget(m_choices);
    below->setStretchFactor(0, 3); // the chart needs the width of every item
    below->setStretchFactor(1, 2);
    auto *splitter = ui::named(new QSplitter(Qt::Vertical), "ItemsAndChart",
                               tr("Items, their chart and the selected item's choices"));
    splitter->addWidget(m_table);
    splitter->addWidget(below);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);

    connect(m_allAttempts, &QCheckBox::toggled, this, [this] { analyse(); });
    connect(m_export, &QPushButton::clicked, this, &ItemAnalysisView::exportAnalysis);
    // The selection model exists only once the table has its model, so this connection must come
    // after setModel. Giving the table another model later would bring a new selection model and
    // leave this connection behind.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ItemAnalysisView::showChoices);
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { openItemAt(index.row()); });
    // No test is set yet, so this puts up the hint to select an attempt and disables the export.
    showFigures();
}

// Name and count together tell whether there is anything new: the same test going from 12 records
// to 13 is analysed again, while a change that keeps both starts nothing.
void ItemAnalysisView::showTest(const QString &testName, int recordCount)
{
    if (testName == m_test && recordCount == m_recordCount)
        return; // another attempt of the same test selected: nothing changed
    m_test = testName;
    m_recordCount = recordCount;
    // A hidden view does no more than this, so stepping through many tests elsewhere costs no
    // analysis until the view is shown.
    m_stale = true;
    if (isVisible())
        analyse();
}

// Catches up on a test chosen while the view was hidden. Once analyse has cleared the flag,
// showing the view again costs nothing.
void ItemAnalysisView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        analyse();
}

// Goes through the check box, whose toggled signal starts the analysis, even in a hidden view.
// Setting the state it already has sends no signal and analyses nothing.
void ItemAnalysisView::setAllAttempts(bool all)
{
    m_allAttempts->setChecked(all);
}

void ItemAnalysisView::analyse()
{
    m_stale = false;
    // The item selected stays selected when its number is still there.
    const QModelIndex current = m_table->currentIndex();
    // Remembered by item number, not by row, because new figures can sort the same item to another
    // row. It has to be read before setItems replaces the rows. With nothing selected, item 1 is
    // looked for.
    const int selected =
        current.isValid()
            ? m_sorted->index(current.row(), 0).data(ItemAnalysisModel::SortRole).toInt()
            : 1;
    const results::StampReader stamps(m_forms);
    // Without a test the source is not called, and the empty result clears the table and the chart
    // below.
    m_analysis = m_test.isEmpty()
                     ? results::TestAnalysis()
                     : results::analyseTest(m_source(), m_test, m_allAttempts->isChecked(), stamps);
    m_model->setItems(m_analysis.analysis.items);
    m_table->resizeColumnsToContents();
    showFigures();
    showChart();
    // The top row of the current sort is the fallback: if item 7 was selected and the new analysis
    // ends at item 5, the loop finds no match and row 0 is taken.
    int target = 0;
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        if (m_sorted->index(row, 0).data(ItemAnalysisModel::SortRole).toInt() == selected) {
            target = row;
            break;
        }
    }
    if (m_sorted->rowCount() > 0)
        m_table->setCurrentIndex(m_sorted->index(target, 0));
    // Called directly because an empty table skips setCurrentIndex, and without that no row change
    // would come to clear the previous test's choices.
    showChoices();
}

// A missing value reads as a word within the sentence of figures; the choices table hands its
// values to figureText as they are.
QString ItemAnalysisView::figure(std::optional<double> value) const
{
    return value ? results::figureText(value) : tr("none");
}

void ItemAnalysisView::showFigures()
{
    const results::TestFigures &test = m_analysis.analysis.test;
    // Set ahead of the early returns, so the button is right in each of the three states: no test,
    // no finished attempt, and figures to show.
    m_export->setEnabled(test.attempts > 0);
    if (m_test.isEmpty()) {
        m_figures->setText(tr("Select an attempt at a test to analyse its questions."));
        return;
    }
    if (test.attempts == 0) {
        m_figures->setText(tr("%1: no finished attempt to analyse.").arg(m_test));
        return;
    }
    // tr fills in %n itself from the number of attempts. The other places are filled by a single
    // arg call, so a test name that happens to contain "%2" is not taken for a place to fill.
    m_figures->setText(
        tr("%1: %n attempt(s); mean %2 %, median %3 %, standard deviation %4 %; internal "
           "consistency %5 %, error ratio %6 %, standard error %7 %.",
           nullptr, test.attempts)
            .arg(m_test, figure(test.mean), figure(test.median), figure(test.standardDeviation),
                 figure(test.internalConsistency), figure(test.errorRatio),
                 figure(test.standardError)));
}

void ItemAnalysisView::showChart()
{
    if (!m_chart)
        return; // the placeholder says why
    ondemand::ItemBars bars;
    bars.title = tr("Facility and discrimination of each item (%)");
    bars.facilityName = tr("Facility");
    bars.discriminationName = tr("Discrimination index");
    bars.itemAxisName = tr("Item");
    // The three lists run in parallel, so each item must add to all of them. A missing
    // discrimination is therefore drawn as 0 instead of being left out, which would shift the
    // later bars to the wrong items. The bars keep the order of the analysis, however the table is
    // sorted.
    for (const results::ItemFigures &item : m_analysis.analysis.items) {
        bars.items << QString::number(item.number);
        bars.facility << item.facility;
        bars.discrimination << item.discrimination.value_or(0);
    }
    m_chart->showItems(bars);
}

void ItemAnalysisView::showChoices()
{
    const QModelIndex current = m_table->currentIndex();
    // The current index belongs to the sorted rows: with the table sorted by another column, its
    // row 0 may be row 8 of the model. No current row gives -1, which empties the choices but
    // keeps their headings.
    const int row = current.isValid() ? m_sorted->mapToSource(current).row() : -1;
    if (row < 0 || row >= m_model->items().size()) {
        m_choices->setRowCount(0);
        return;
    }
    const QList<results::ChoiceFigures> &choices = m_model->items().at(row).choices;
    m_choices->setRowCount(int(choices.size()));
    for (int i = 0; i < choices.size(); ++i) {
        const results::ChoiceFigures &choice = choices.at(i);
        // The table takes ownership of each new cell and deletes the one it replaces, so filling
        // it again for another item leaks nothing.
        m_choices->setItem(i, 0, cell(results::shownChoice(choice.choice)));
        m_choices->setItem(i, 1,
                           cell(results::shownAnalysisText(choice.right ? results::yesWord()
                                                                        : results::noWord())));
        m_choices->setItem(i, 2, cell(QString::number(choice.shown), true));
        m_choices->setItem(i, 3, cell(QString::number(choice.chosen), true));
        m_choices->setItem(i, 4, cell(results::figureText(choice.chosenPercent), true));
        m_choices->setItem(i, 5, cell(results::figureText(choice.chosenWhenShownPercent), true));
    }
    m_choices->resizeColumnsToContents();
}

// Takes a row as the table shows it. A row outside the table maps to -1 and is ignored.
void ItemAnalysisView::openItemAt(int row)
{
    const int source = m_sorted->mapToSource(m_sorted->index(row, 0)).row();
    if (source < 0 || source >= m_model->items().size())
        return;
    const results::ItemFigures &item = m_model->items().at(source);
    // An item comes from the records, so it can be listed without a question to open: both the
    // test's file and the item's row in it are needed.
    if (!m_analysis.testFile || item.testRow < 0) {
        Q_EMIT statusWanted(tr("Item %1 is no question of a test named %2 beside its records, "
                               "so it cannot be opened.")
                                .arg(item.number)
                                .arg(m_test),
                            true);
        return;
    }
    // The row in the test goes out here, not the item number shown in the table.
    Q_EMIT questionEditWanted(m_analysis.testFile->drivePath, item.testRow);
}

bool ItemAnalysisView::exportTo(const QString &hostPath)
{
    // Uses the stored analysis, so the file holds the figures on screen, without reading the
    // records again.
    const QByteArray bytes = results::analysisCsv(m_analysis.analysis);
    QSaveFile out(hostPath);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failure at
    // any of the three steps leaves an existing file at that path untouched. A short write, say
    // 900 of 1000 bytes, counts as a failure and is never committed.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        Q_EMIT statusWanted(
            tr("The analysis was not written to %1 (%2).").arg(hostPath, out.errorString()), true);
        return false;
    }
    Q_EMIT statusWanted(tr("Wrote the analysis of %1 to %2.").arg(m_test, hostPath), false);
    return true;
}

void ItemAnalysisView::exportAnalysis()
{
    if (m_analysis.analysis.test.attempts == 0)
        return;
    // The results folder is turned into a host path first, because the file dialog works on the
    // host's own paths.
    const QString folder = platform::Drives::toHost(platform::FolderTree::resultsFolder());
    const QString proposed =
        QDir(folder).filePath(results::fileNamePiece(m_test) + QStringLiteral("_Analysis.csv"));
    const QString file = QFileDialog::getSaveFileName(this, tr("Export Analysis"), proposed,
                                                      tr("Comma-separated values (*.csv)"));
    // An empty name means the dialog was cancelled, which passes without a message.
    if (!file.isEmpty())
        exportTo(file);
}

} // namespace quorvin::progress
