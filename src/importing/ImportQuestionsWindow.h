#pragma once

#include "exchange/ImportedTest.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::importing {

class ColumnRolesPanel;

// The window "Import Questions" (ImportQuestions): a file of questions from another program
// is chosen, its questions shown in a preview table (ImportPreview) and what is left out
// listed apart with its line and reason; the test's name (TestName) is proposed from the
// file; "Import" writes the test into "c:\Test\Tests\NewTest". A test of that name is
// replaced only when the user says so. Once written, the status line names the file, and
// "Take It" and "Edit It" ask for the test to be taken or opened in the editor.
class ImportQuestionsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ImportQuestionsWindow(QWidget *parent = nullptr);

    // Reads a file (host path) and shows what would become of it.
    void openFile(const QString &hostPath);
    // "Import": writes the test. True when a test was written.
    bool importQuestions();

    // Asks whether a test may be replaced; shows a message box unless a test puts its own
    // answer in place. Gets the test's drive path.
    void setReplaceQuestion(std::function<bool(const QString &)> ask);
    // Whether "Edit It" is offered (once a test editor is connected).
    void setEditingOffered(bool offered);

    QString writtenPath() const { return m_writtenPath; }
    ui::StatusNote *statusNote() const { return m_statusNote; }

    // The open dialog's filter: the question files by the endings of exchange's table of
    // formats, then all files; translated where its text is the one marked, markedFileFilter().
    static QString fileFilter();
    static const char *markedFileFilter();

Q_SIGNALS:
    void testImported(const QString &drivePath);
    void takeTestRequested(const QString &drivePath);
    void editTestRequested(const QString &drivePath);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseFile();
    void showImported();
    void showPreview();
    void readAgain();
    void updateImportButton();
    bool askReplace(const QString &drivePath);

    exchange::ImportedTest m_imported;
    QByteArray m_bytes; // the file as read, to read again with other columns
    QString m_fileName;
    QString m_writtenPath;
    bool m_editingOffered = false;
    bool m_centred = false;       // placed on its screen once, at its first showing
    bool m_namelessNoted = false; // the status line says why a name leaves Import greyed
    std::function<bool(const QString &)> m_askReplace;

    QLineEdit *m_sourceFile = nullptr;
    QPushButton *m_chooseFile = nullptr;
    QLabel *m_summary = nullptr;
    ColumnRolesPanel *m_columns = nullptr;
    QLabel *m_account = nullptr;
    QTableWidget *m_preview = nullptr;
    QListWidget *m_leftOut = nullptr;
    QLineEdit *m_testName = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_take = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_close = nullptr;
    ui::StatusNote *m_statusNote = nullptr;
};

} // namespace quorvin::importing
