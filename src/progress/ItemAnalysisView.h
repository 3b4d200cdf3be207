#pragma once

#include "platform/RegionalForms.h"
#include "results/StoredRecord.h"
#include "results/TestAnalysis.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;

namespace quorvin::ondemand {
class ItemChartView;
}

namespace quorvin::progress {

class ItemAnalysisModel;

// The results window's "Item Analysis" view of one test: the test's figures, its items in a
// sortable table (flagged ones in red and marked "Check"), a chart of each item's facility and
// discrimination, the choices of the item selected, whether every attempt counts or only each
// student's first, and "Export Analysis…", which writes the same file as --analyse.
//
// It reads the records through `source` when it is shown, so a hidden view costs nothing.
// Notes go out through statusWanted(); a double-click on an item of a test found beside its
// records asks through questionEditWanted() for the test to be opened at that question.
class ItemAnalysisView : public QWidget
{
    Q_OBJECT

public:
    using RecordsSource = std::function<QList<const results::StoredRecord *>()>;

    ItemAnalysisView(const platform::RegionalForms &forms, RecordsSource source,
                     QWidget *parent = nullptr);

    // The test to analyse, and how many records the window holds; when either changed, the
    // records are read again at the next showing (at once when shown).
    void showTest(const QString &testName, int recordCount);
    QString testName() const { return m_test; }
    const results::TestAnalysis &analysis() const { return m_analysis; }

    void setAllAttempts(bool all);
    // Writes the analysis file; false (and a red note) when it cannot be written.
    bool exportTo(const QString &hostPath);
    // The file dialog, then exportTo.
    void exportAnalysis();
    // As a double-click on the item at this row of the table (as sorted).
    void openItemAt(int row);

Q_SIGNALS:
    void questionEditWanted(const QString &drivePath, int row);
    void statusWanted(const QString &text, bool failure);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void analyse();
    void showFigures();
    void showChart();
    void showChoices();
    QString figure(std::optional<double> value) const;

    platform::RegionalForms m_forms;
    RecordsSource m_source;
    QString m_test;
    int m_recordCount = -1;
    bool m_stale = false;
    results::TestAnalysis m_analysis;

    QLabel *m_figures = nullptr;
    QCheckBox *m_allAttempts = nullptr;
    QPushButton *m_export = nullptr;
    ItemAnalysisModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTableView *m_table = nullptr;
    ondemand::ItemChartView *m_chart = nullptr; // null when the views library is missing
    QTableWidget *m_choices = nullptr;
};

} // namespace quorvin::progress
