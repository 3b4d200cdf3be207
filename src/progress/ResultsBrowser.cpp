#include "progress/ResultsBrowser.h"

#include "ondemand/OnDemandViews.h"
#include "platform/Drives.h"
#include "platform/FileSystem.h"
#include "platform/FolderTree.h"
#include "platform/Services.h"
#include "progress/AttemptsFilter.h"
#include "progress/AttemptsModel.h"
#include "progress/ExtraFolders.h"
#include "progress/ItemAnalysisView.h"
#include "progress/RecordsReading.h"
#include "results/PracticeTest.h"
#include "results/RecordText.h"
#include "results/ResultsStatistics.h"
#include "results/SummaryCsv.h"
#include "ui/AccessibleNames.h"
#include "ui/Colors.h"
#include "ui/EnterKey.h"
#include "ui/EscapeKey.h"
#include "ui/NamedControl.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorvin::progress {
namespace {

const QString TestFolder = platform::FolderTree::rootFolder();
const QString SummaryFolder = platform::FolderTree::resultsFolder();

// At most this many files are named in the status line; the tip names them all.
constexpr int NamedProblems = 3;

// Inserts a name into a sorted list and its combo box (whose first entry means "all").
void addSorted(QStringList &names, QComboBox *combo, const QString &name)
{
    const auto at = std::lower_bound(names.begin(), names.end(), name);
    if (at != names.end() && *at == name)
        return;
    const int index = int(at - names.begin());
    names.insert(index, name);
    combo->insertItem(index + 1, name, name);
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// "c:\..." for a folder inside the program's drive c:, else the host path as it is.
QString shownFolder(const QString &hostPath)
{
    const QString driveRoot =
        QDir::cleanPath(platform::Drives::toHost(platform::FolderTree::driveRoot()));
    const QString clean = QDir::cleanPath(hostPath);
    if (!driveRoot.isEmpty() && (clean == driveRoot || clean.startsWith(driveRoot + u'/'))) {
        QString below = clean.mid(driveRoot.size());
        below.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return below.isEmpty() ? platform::FolderTree::driveRoot()
                               : platform::FolderTree::driveC() + below;
    }
    return clean;
}

} // namespace

ResultsBrowser::ResultsBrowser(QWidget *parent)
    : QWidget(parent), m_forms(*platform::services().regional)
{
    setObjectName(QStringLiteral("ResultsBrowser"));
    setWindowTitle(tr("Results and Progress"));
    setAccessibleName(tr("Results and Progress"));
    setWindowFlag(Qt::Window);
    m_model = new AttemptsModel(m_forms, this);
    m_filter = new AttemptsFilter(this);
    m_filter->setSourceModel(m_model);
    m_addedFolders = ExtraFolders::load();
    buildControls();
    new ui::EscapeKey(this, [this] { close(); });
    resize(1000, 680);
    readRecords();
}

ResultsBrowser::~ResultsBrowser()
{
    stopReading();
}

void ResultsBrowser::buildControls()
{
    m_studentFilter = ui::named(new QComboBox, "StudentFilter", tr("Show the attempts of"));
    m_studentFilter->addItem(tr("All students"), QString());
    m_testFilter = ui::named(new QComboBox, "TestFilter", tr("Show the attempts at"));
    m_testFilter->addItem(tr("All tests"), QString());
    for (QComboBox *combo : {m_studentFilter, m_testFilter}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setMinimumContentsLength(14);
    }
    m_search = ui::named(new QLineEdit, "SearchText", tr("Search the attempts"));
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    m_addFolder = ui::named(new QPushButton(tr("&Add Folder…")), "AddFolder",
                            tr("Add a folder of results records"));
    m_forgetFolders = ui::named(new QPushButton(tr("&Forget Added Folders")), "ForgetFolders",
                                tr("Forget the added folders"));
    m_readAgain =
        ui::named(new QPushButton(tr("Read A&gain")), "ReadAgain", tr("Read the records again"));

    auto *studentLabel = ui::named(new QLabel(tr("&Student:")), "StudentLabel", tr("Student"));
    studentLabel->setBuddy(m_studentFilter);
    auto *testLabel = ui::named(new QLabel(tr("&Test:")), "TestLabel", tr("Test"));
    testLabel->setBuddy(m_testFilter);
    auto *filters = new QHBoxLayout;
    filters->addWidget(studentLabel);
    filters->addWidget(m_studentFilter);
    filters->addWidget(testLabel);
    filters->addWidget(m_testFilter);
    filters->addWidget(m_search, 1);
    filters->addWidget(m_addFolder);
    filters->addWidget(m_forgetFolders);
    filters->addWidget(m_readAgain);

    m_attempts = ui::named(new QTableView, "Attempts", tr("Attempts list"));
    m_attempts->setModel(m_filter);
    m_attempts->setSortingEnabled(true);
    m_attempts->sortByColumn(results::DateTimeColumn, Qt::DescendingOrder);
    m_attempts->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_attempts->setSelectionMode(QAbstractItemView::SingleSelection);
    m_attempts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_attempts->setTabKeyNavigation(false); // one Tab stop; the arrows move inside the list
    m_attempts->verticalHeader()->hide();
    m_attempts->setWordWrap(false);
    m_attempts->verticalHeader()->setDefaultSectionSize(m_attempts->fontMetrics().height() + 8);
    m_attempts->horizontalHeader()->setStretchLastSection(true);
    m_attempts->setColumnWidth(results::StudentColumn, 130);
    m_attempts->setColumnWidth(results::TestColumn, 200);
    m_attempts->setColumnWidth(results::DateTimeColumn, 170);

    QString failure;
    if (const ondemand::Views *views = ondemand::views(&failure))
        m_scoreChart =
            views->makeScoreChart(m_forms.dateFormat(), m_forms.shortTimeFormat(), nullptr);
    QWidget *chart =
        m_scoreChart ? m_scoreChart->widget()
                     : ondemand::missingView(tr("The score chart cannot be shown: %1").arg(failure),
                                             "ScoreChartMissing",
                                             tr("Why the chart of the scores is missing"));
    m_missedQuestions =
        ui::named(new QTableWidget(0, 5), "MissedQuestions", tr("Missed questions"));
    m_missedQuestions->setHorizontalHeaderLabels(
        {tr("Stationary"), tr("Question"), tr("Asked"), tr("Missed"), tr("Share Missed")});
    m_recordRows = ui::named(new QTableWidget(0, results::RowColumnCount), "RecordRows",
                             tr("Rows of the selected record"));
    m_recordRows->setHorizontalHeaderLabels(results::rowColumnTitles());
    for (QTableWidget *table : {m_missedQuestions, m_recordRows}) {
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->horizontalHeader()->setStretchLastSection(true);
    }
    m_tabs = ui::named(new QTabWidget, "ProgressTabs", tr("Progress views"));
    m_tabs->addTab(chart, tr("Score &Chart"));
    m_tabs->addTab(m_missedQuestions, tr("&Missed Questions"));
    m_tabs->addTab(m_recordRows, tr("Record &Rows"));
    m_itemAnalysis = new ItemAnalysisView(m_forms, [this] { return allRecords(); });
    m_tabs->addTab(m_itemAnalysis, tr("&Item Analysis"));
    connect(m_itemAnalysis, &ItemAnalysisView::statusWanted, this, &ResultsBrowser::showStatus);
    connect(m_itemAnalysis, &ItemAnalysisView::questionEditWanted, this,
            &ResultsBrowser::questionEditWanted);

    auto *splitter = ui::named(new QSplitter(Qt::Vertical), "AttemptsAndViews",
                               tr("Attempts and the views of the selected attempt"));
    splitter->addWidget(m_attempts);
    splitter->addWidget(m_tabs);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    m_practiseMissed =
        ui::named(new QPushButton(tr("&Practise Missed Questions")), "PractiseMissed",
                  tr("Write a practice test of the selected record's missed questions"));
    m_practiseMissed->setEnabled(false);
    m_exportSummary = ui::named(new QPushButton(tr("&Export Summary")), "ExportSummary",
                                tr("Write the attempts shown to a summary file"));
    m_progress = ui::named(new QProgressBar, "ReadingProgress", tr("Reading records"));
    m_progress->setTextVisible(true);
    m_progress->setFormat(tr("%v of %m files"));
    auto *actions = new QHBoxLayout;
    actions->addWidget(m_practiseMissed);
    actions->addWidget(m_exportSummary);
    actions->addStretch(1);
    actions->addWidget(m_progress);

    m_statusNote = new ui::StatusNote;
    m_statusNote->setObjectName(QStringLiteral("StatusNote"));
    m_statusNote->setProperty(ui::LabelRoleProperty, tr("Status")); // read with its note

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(splitter, 1);
    layout->addLayout(actions);
    layout->addWidget(m_statusNote);
    new ui::EnterKey(this); // Enter presses the focused button, as Space does

    m_statisticsTimer = new QTimer(this);
    m_statisticsTimer->setSingleShot(true);
    m_statisticsTimer->setInterval(150);
    connect(m_statisticsTimer, &QTimer::timeout, this, &ResultsBrowser::showStatistics);

    connect(m_studentFilter, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setStudent(m_studentFilter->currentData().toString());
        scheduleStatistics();
    });
    connect(m_testFilter, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setTest(m_testFilter->currentData().toString());
        scheduleStatistics();
    });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter->setSearchText(text);
        scheduleStatistics();
    });
    connect(m_attempts->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ResultsBrowser::onCurrentAttemptChanged);
    connect(m_addFolder, &QPushButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Add a Folder of Results"));
        if (!folder.isEmpty())
            addFolder(folder);
    });
    connect(m_forgetFolders, &QPushButton::clicked, this, &ResultsBrowser::forgetAddedFolders);
    connect(m_readAgain, &QPushButton::clicked, this, &ResultsBrowser::readRecords);
    connect(m_practiseMissed, &QPushButton::clicked, this, &ResultsBrowser::practiseMissed);
    connect(m_exportSummary, &QPushButton::clicked, this, &ResultsBrowser::exportSummary);
}

QList<results::RecordFolder> ResultsBrowser::foldersToRead() const
{
    QList<results::RecordFolder> folders;
    folders.append({platform::Drives::toHost(TestFolder), TestFolder, true});
    for (const QString &folder : m_addedFolders)
        folders.append({folder, shownFolder(folder), false});
    return folders;
}

void ResultsBrowser::readRecords()
{
    stopReading();
    ++m_generation;
    m_model->clear();
    m_notRead.clear();
    m_emptyRecords = 0;
    m_recordRows->setRowCount(0);
    m_practiseMissed->setEnabled(false);
    m_progress->setRange(0, 0);
    m_progress->show();
    showStatus(tr("Reading records…"), false);

    m_stop = std::make_shared<std::atomic_bool>(false);
    auto *reading = new RecordsReading(foldersToRead(), m_forms, m_stop);
    m_thread = new QThread(this);
    reading->moveToThread(m_thread);
    const int generation = m_generation;
    connect(m_thread, &QThread::started, reading, &RecordsReading::run);
    connect(reading, &RecordsReading::finished, m_thread, &QThread::quit);
    connect(m_thread, &QThread::finished, reading, &QObject::deleteLater);
    connect(reading, &RecordsReading::filesFound, this, [this, generation](int count) {
        if (generation == m_generation)
            m_progress->setRange(0, count);
    });
    connect(reading, &RecordsReading::recordsRead, this,
            [this, generation](const QList<results::StoredRecord> &records, int filesDone) {
                if (generation == m_generation)
                    onRecordsRead(records, filesDone);
            });
    connect(reading, &RecordsReading::fileNotRead, this,
            [this, generation](const QString &file, const QString &reason) {
                if (generation == m_generation)
                    m_notRead << tr("%1 (%2)").arg(file, reason);
            });
    connect(reading, &RecordsReading::emptyRecordsPassedOver, this, [this, generation](int count) {
        if (generation == m_generation)
            m_emptyRecords = count;
    });
    connect(reading, &RecordsReading::finished, this, [this, generation] {
        if (generation == m_generation)
            onReadingFinished();
    });
    m_thread->start();
}

void ResultsBrowser::stopReading()
{
    if (!m_thread)
        return;
    m_stop->store(true);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void ResultsBrowser::waitUntilRead()
{
    if (!isReading())
        return;
    QEventLoop loop;
    connect(this, &ResultsBrowser::readingFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

void ResultsBrowser::onRecordsRead(const QList<results::StoredRecord> &records, int filesDone)
{
    m_progress->setValue(filesDone);
    if (records.isEmpty())
        return;
    m_model->appendRecords(records);
    addFilterNames(records);
    showStatus(tr("Reading records… %n read so far.", nullptr, m_model->rowCount()), false);
    scheduleStatistics();
}

void ResultsBrowser::onReadingFinished()
{
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_progress->hide();
    const int records = m_model->rowCount();
    QString text = tr("%n record(s) read.", nullptr, records);
    if (m_emptyRecords > 0)
        text += QLatin1Char(' ') + tr("%n record(s) with no test and no question passed over.",
                                      nullptr, m_emptyRecords);
    if (m_notRead.isEmpty()) {
        showStatus(text, false);
    } else {
        QStringList files = m_notRead.mid(0, NamedProblems);
        if (m_notRead.size() > NamedProblems)
            files << tr("%n more", nullptr, int(m_notRead.size()) - NamedProblems);
        text +=
            QLatin1Char(' ') + tr("Not read as records: %1.").arg(files.join(QStringLiteral("; ")));
        showStatus(text, true);
        m_statusNote->setToolTip(m_notRead.join(QLatin1Char('\n')));
    }
    // With nothing chosen yet, the newest attempt is, so its test's chart shows at once.
    if (!m_attempts->currentIndex().isValid() && m_filter->rowCount() > 0)
        m_attempts->setCurrentIndex(m_filter->index(0, 0));
    m_statisticsTimer->stop();
    showStatistics();
    Q_EMIT readingFinished();
}

void ResultsBrowser::addFilterNames(const QList<results::StoredRecord> &records)
{
    for (const results::StoredRecord &record : records) {
        addSorted(m_students, m_studentFilter, record.student);
        addSorted(m_tests, m_testFilter, record.testName);
    }
    if (m_scoreChart)
        m_scoreChart->setStudents(m_students);
}

void ResultsBrowser::onCurrentAttemptChanged()
{
    showRecordRows();
    m_practiseMissed->setEnabled(selectedRecord() != nullptr);
    scheduleStatistics();
}

const results::StoredRecord *ResultsBrowser::selectedRecord() const
{
    const QModelIndex current = m_attempts->selectionModel()->currentIndex();
    if (!current.isValid())
        return nullptr;
    const QModelIndex source = m_filter->mapToSource(current);
    return source.isValid() ? &m_model->record(source.row()) : nullptr;
}

QString ResultsBrowser::chartTest() const
{
    if (const results::StoredRecord *record = selectedRecord())
        return record->testName;
    return m_filter->test();
}

void ResultsBrowser::scheduleStatistics()
{
    if (!m_statisticsTimer->isActive())
        m_statisticsTimer->start();
}

void ResultsBrowser::showStatistics()
{
    // Over the attempts shown at the test in view.
    const QString test = chartTest();
    QList<const results::StoredRecord *> shown;
    if (!test.isNull()) {
        for (int row = 0; row < m_filter->rowCount(); ++row) {
            const int source = m_filter->mapToSource(m_filter->index(row, 0)).row();
            const results::StoredRecord &record = m_model->record(source);
            if (record.testName == test)
                shown << &record;
        }
    }
    if (m_scoreChart)
        m_scoreChart->showScores(test, results::scoreSeries(shown));
    m_itemAnalysis->showTest(test, m_model->rowCount());

    const QList<results::MissedQuestion> missed = results::missedQuestions(shown);
    m_missedQuestions->setRowCount(int(missed.size()));
    for (int row = 0; row < missed.size(); ++row) {
        const results::MissedQuestion &question = missed.at(row);
        m_missedQuestions->setItem(row, 0, cell(question.stationary));
        m_missedQuestions->setItem(row, 1, cell(question.question));
        m_missedQuestions->setItem(row, 2, cell(QString::number(question.asked)));
        m_missedQuestions->setItem(row, 3, cell(QString::number(question.missed)));
        m_missedQuestions->setItem(
            row, 4,
            cell(m_forms.numberText(std::round(question.shareMissed() * 1000) / 10) +
                 QStringLiteral(" %")));
    }
}

QList<const results::StoredRecord *> ResultsBrowser::allRecords() const
{
    // Every record read, in the order read: the item analysis takes its own from them.
    QList<const results::StoredRecord *> records;
    records.reserve(m_model->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row)
        records << &m_model->record(row);
    return records;
}

void ResultsBrowser::showRecordRows()
{
    const results::StoredRecord *record = selectedRecord();
    const qsizetype count = record ? record->rows.count() : 0;
    m_recordRows->setRowCount(int(count));
    const QColor wrong = ui::resolveColor(ui::ColorCode::Red);
    for (qsizetype row = 0; row < count; ++row) {
        const bool isWrong = record->rows.isWrong(row);
        const bool readable = record->rows.isReadable(row);
        for (int column = 0; column < results::RowColumnCount; ++column) {
            // A row written unquoted with a comma in a text keeps only its number and result.
            const bool unknown = !readable && column > results::ResultColumn;
            QTableWidgetItem *item =
                cell(unknown ? tr("(unreadable)") : record->rows.text(row, column));
            if (unknown) {
                item->setToolTip(tr("Written before texts holding a comma were quoted: the "
                                    "texts of this row cannot be told apart."));
                QFont font = item->font();
                font.setItalic(true);
                item->setFont(font);
            }
            if (isWrong) {
                item->setForeground(wrong);
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            m_recordRows->setItem(int(row), column, item);
        }
    }
}

void ResultsBrowser::addFolder(const QString &hostPath)
{
    const QString folder = QDir::cleanPath(hostPath);
    if (!m_addedFolders.contains(folder)) {
        m_addedFolders << folder;
        ExtraFolders::save(m_addedFolders);
    }
    m_forgetFolders->setToolTip(m_addedFolders.join(QLatin1Char('\n')));
    readRecords();
}

void ResultsBrowser::forgetAddedFolders()
{
    m_addedFolders.clear();
    ExtraFolders::save(m_addedFolders);
    m_forgetFolders->setToolTip(QString());
    readRecords();
}

void ResultsBrowser::practiseMissed()
{
    const results::StoredRecord *record = selectedRecord();
    if (!record)
        return;
    const qsizetype questions = results::practiceQuestions(*record).size();
    if (questions < results::PracticeQuestionCount) {
        showStatus(tr("A practice test needs six questions; this record holds %n.", nullptr,
                      int(questions)),
                   true);
        return;
    }
    QString path;
    QString error;
    if (!results::writePracticeTest(*record, &path, &error)) {
        showStatus(tr("The practice test was not written to %1 (%2).").arg(path, error), true);
        return;
    }
    showStatus(tr("Wrote the practice test %1.").arg(path), false);
    Q_EMIT practiceTestWritten(path);
}

void ResultsBrowser::exportSummary()
{
    QList<results::AttemptSummary> shown;
    for (int row = 0; row < m_filter->rowCount(); ++row)
        shown << m_model->summary(m_filter->mapToSource(m_filter->index(row, 0)).row());
    auto &services = platform::services();
    const QString path =
        results::summaryFilePath(results::stampTextOf(m_forms.dateTime(services.clock->now())));
    if (!services.files->folderExists(SummaryFolder))
        services.files->createFolder(SummaryFolder);
    QString error;
    if (!platform::writeNewTextFile(*services.files, path, results::summaryCsvText(shown),
                                    &error)) {
        showStatus(tr("The summary was not written to %1 (%2).").arg(path, error), true);
        return;
    }
    showStatus(
        tr("Wrote the summary of %n attempt(s) to %1.", nullptr, int(shown.size())).arg(path),
        false);
}

void ResultsBrowser::showStatus(const QString &text, bool failure)
{
    // The one place this window writes its status line: red for what failed, the window's
    // text colour for the rest.
    if (failure)
        m_statusNote->report(text);
    else
        m_statusNote->confirm(text);
}

void ResultsBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui::centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::progress
