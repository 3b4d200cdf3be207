#pragma once

#include "combining/CombineStep.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class CombineTests;
}

namespace quorvin::ui {
class FolderLists;
class StatusNote;
} // namespace quorvin::ui

namespace quorvin::combining {

// The window variables of the combine window.
struct CombineVariables
{
    int TestsCount = 0;           // entries in TestsAdded; the slot of the next accepted test
    qsizetype TotalCount = 0;     // questions gathered by a combine (WorkLists::gathered)
    bool CombineFinished = false; // a combined test has been written, until a reset
    bool CombineReady = false;    // a name is present and a test is listed
    quint32 PlainColour = 0;      // back colour of the name box and main button when not green
};

// The "Combine Tests" window: the teacher names a new test, picks test files from a drive,
// folder and file list into TestsAdded, and the main button DoneButton merges them, numbered
// afresh, into one new test in "c:\Test\Tests\NewTest". It owns its controls (from
// CombineTests.ui), its window variables and its work lists. Escape closes it as its close
// box does.
class CombineTestsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CombineTestsWindow(QWidget *parent = nullptr);
    ~CombineTestsWindow() override;

    Ui::CombineTests &form() { return *m_ui; }
    const CombineVariables &variables() const { return m_vars; }
    const WorkLists &workLists() const { return m_lists; }
    ui::StatusNote *statusNote() const { return m_statusNote; }

    // Arms the main button while a name is present and a test is listed, else disarms it.
    void UpdateCombineButton();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openingState();
    void connectControls();
    void onNameChanged();
    void onFileClicked();
    void onRemoveSelectedClicked();
    void onDoneButtonClicked();
    void resetAndHide();
    void combineAndWrite();
    void clearWork();
    void showFailure(const QString &message);
    void clearFailure();

    std::unique_ptr<Ui::CombineTests> m_ui;
    CombineVariables m_vars;
    WorkLists m_lists;
    ui::FolderLists *m_folderLists = nullptr; // ties Drive1, Dir1 and File1 together
    ui::StatusNote *m_statusNote = nullptr;
    bool m_centred = false;
};

} // namespace quorvin::combining
