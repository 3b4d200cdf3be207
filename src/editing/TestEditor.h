#pragma once

#include "platform/FolderTree.h"
#include "testfiles/TestContent.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <memory>

class QFileDialog;
namespace Ui {
class TestEditorWindow;
}
namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::editing {

class QuestionTableModel;

// The "TestEditor" window ("Edit Test"): a test's questions in a table, edited in place,
// added, deleted and moved, and its exam settings, every change undoable, saved whole and
// atomically. A test opened
// and saved without a change is written back byte for byte. A file read only in part can be
// saved only under a new name, so nothing on disk is lost.
class TestEditor : public QMainWindow
{
    Q_OBJECT

public:
    // The folder the open dialog starts in: the tests folder, as Latin-1 text.
    static inline const QString OpeningFolder = platform::FolderTree::testsFolder();

    explicit TestEditor(QWidget *parent = nullptr);
    ~TestEditor() override;

    // Reads the test at a drive path into the table. A file that cannot be read or is no test
    // opens nothing: the red note says why and the table keeps what it held. Unsaved changes
    // are asked about first (Save / Discard / Cancel); false when that was cancelled.
    bool openTest(const QString &drivePath);
    // The open dialog, in OpeningFolder; the file picked there is opened.
    void chooseTest();

    // Saves over the file read; a file read only in part goes to Save As.
    bool save();
    // Saves as the test creator names a new test: "c:\Test\Tests\NewTest\" + the cleaned name
    // + ".csv". Another existing file of that name is replaced only when the user says so.
    bool saveAs();

    QString drivePath() const { return m_drivePath; }
    bool isReadInPart() const { return m_readInPart; }
    bool hasUnsavedChanges() const;
    QuestionTableModel *model() const { return m_model; }
    ui::StatusNote *statusNote() const { return m_statusNote; }
    Ui::TestEditorWindow &form() { return *m_ui; }

    // Finds the next cell, after the current one and round again, that holds text (letter
    // case ignored). False when none does.
    bool findNext(const QString &text);

    // Makes the question at this row (from 0, the file's order) the current one, in view and
    // focused. False when the test has no such row.
    bool selectQuestion(int row);

Q_SIGNALS:
    void testSaved(const QString &drivePath);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closeOpenDialogPopups();
    enum class Answer
    {
        Save,
        Discard,
        Cancel
    };
    Answer askAboutChanges();
    bool settleChanges(); // false when the user cancels
    bool saveTo(const QString &drivePath);
    bool confirmReplace(const QString &drivePath);
    void connectControls();
    void updateTitle();
    void updateActions();
    void showProblems();
    void showExam(const testfiles::ExamSettings &exam);
    void showFindBar();
    void hideFindBar();
    int currentRow() const;
    void addQuestion();
    void deleteQuestion();
    void moveQuestion(int by);

    std::unique_ptr<Ui::TestEditorWindow> m_ui;
    QuestionTableModel *m_model = nullptr;
    ui::StatusNote *m_statusNote = nullptr;
    QFileDialog *m_openDialog = nullptr;
    QString m_drivePath;
    testfiles::TestFileOriginal m_original;
    QString m_nameRead; // the header's name as read or last saved
    bool m_readInPart = false;
    bool m_centred = false; // placed on its screen once, at its first showing
    bool m_noteShowsProblems = false;
};

} // namespace quorvin::editing
