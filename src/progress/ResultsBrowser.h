#pragma once

#include "platform/RegionalForms.h"
#include "results/RecordFiles.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QThread;
class QTimer;

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::results {
struct StoredRecord;
}

namespace quorvin::ondemand {
class ScoreChartView;
}

namespace quorvin::progress {

class AttemptsFilter;
class AttemptsModel;
class ItemAnalysisView;

// The window "ResultsBrowser": every results record under "c:\Test" (in each folder named
// "Results") and in the folders the user adds, listed as they are read, with the scores of a
// test over time, its most missed questions, the rows of one record, a practice test made
// from a record's missed questions and a summary written for a spreadsheet.
//
// The practice test is only written here; practiceTestWritten() hands it on to be loaded.
class ResultsBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit ResultsBrowser(QWidget *parent = nullptr);
    ~ResultsBrowser() override;

    // Reads every record anew, off the window's thread.
    void readRecords();
    bool isReading() const { return m_thread != nullptr; }
    // Runs the event loop until the reading has ended.
    void waitUntilRead();

    // Folders of records besides "c:\Test" (host paths), remembered between starts.
    QStringList addedFolders() const { return m_addedFolders; }
    void addFolder(const QString &hostPath);
    void forgetAddedFolders();

    // "Practise Missed Questions" and "Export Summary".
    void practiseMissed();
    void exportSummary();

    AttemptsModel *attemptsModel() const { return m_model; }
    AttemptsFilter *attemptsFilter() const { return m_filter; }
    ItemAnalysisView *itemAnalysisView() const { return m_itemAnalysis; }
    // Null when the views library cannot be loaded: a note stands in the chart's place.
    ondemand::ScoreChartView *scoreChart() const { return m_scoreChart; }

Q_SIGNALS:
    // A practice test was written to this drive path ("c:\Test\Tests\NewTest\...csv").
    void practiceTestWritten(const QString &drivePath);
    void readingFinished();
    // The item analysis asks for a test to be opened at a question (its row in the file).
    void questionEditWanted(const QString &drivePath, int row);

private:
    void buildControls();
    QList<results::RecordFolder> foldersToRead() const;
    void onRecordsRead(const QList<results::StoredRecord> &records, int filesDone);
    void onReadingFinished();
    void onCurrentAttemptChanged();
    void addFilterNames(const QList<results::StoredRecord> &records);
    void scheduleStatistics();
    void showStatistics();
    void showRecordRows();
    const results::StoredRecord *selectedRecord() const;
    QString chartTest() const;
    void showStatus(const QString &text, bool failure);
    void stopReading();
    QList<const results::StoredRecord *> allRecords() const;

    platform::RegionalForms m_forms;
    AttemptsModel *m_model = nullptr;
    AttemptsFilter *m_filter = nullptr;

    QComboBox *m_studentFilter = nullptr;
    QComboBox *m_testFilter = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_addFolder = nullptr;
    QPushButton *m_forgetFolders = nullptr;
    QPushButton *m_readAgain = nullptr;
    QTableView *m_attempts = nullptr;
    QTabWidget *m_tabs = nullptr;
    ondemand::ScoreChartView *m_scoreChart = nullptr; // null when the views library is missing
    QTableWidget *m_missedQuestions = nullptr;
    QTableWidget *m_recordRows = nullptr;
    QPushButton *m_practiseMissed = nullptr;
    QPushButton *m_exportSummary = nullptr;
    QProgressBar *m_progress = nullptr;
    ui::StatusNote *m_statusNote = nullptr;
    QTimer *m_statisticsTimer = nullptr;
    ItemAnalysisView *m_itemAnalysis = nullptr;

    QStringList m_addedFolders;
    QStringList m_students; // sorted, as in the student filter after its first entry
    QStringList m_tests;
    QStringList m_notRead;  // "file (reason)"
    int m_emptyRecords = 0; // records with no test and no question, passed over

    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
    int m_generation = 0; // batches of an earlier reading are let go
    bool m_centred = false;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace quorvin::progress
