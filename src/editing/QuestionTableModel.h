#pragma once

#include "editing/TestProblems.h"
#include "testfiles/TestContent.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUndoStack>

namespace quorvin::editing {

// The questions of the test being edited, one row each: number, stationary part, fluid part,
// answer and the given wrong answers, one column each. The number cell carries a check box: the
// question offers only its answer and wrong answers (closed choices). Beside the table it holds the
// test's name and exam settings. Every change goes through its undo stack, so each can be undone
// and redone; the problems of the test are found again after each change and shown in the cells
// they concern.
class QuestionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Columns for wrong answers: at least this many, more when a question has more.
    static constexpr int MinimumWrongColumns = 9;

    explicit QuestionTableModel(QObject *parent = nullptr);

    // Takes a test to edit; forgets what could be undone.
    void setTest(const testfiles::TestContent &test);
    // The test as it stands: each question's wrong answers are its non-empty wrong-answer
    // cells, left to right.
    testfiles::TestContent test() const;

    QUndoStack *undoStack() { return &m_undoStack; }

    QString name() const { return m_name; }
    // Changes the test's name; consecutive changes undo as one.
    void setName(const QString &name);

    const testfiles::ExamSettings &exam() const { return m_exam; }
    // Changes the exam settings; consecutive changes of one number undo as one.
    void setExam(const testfiles::ExamSettings &exam);

    int wrongColumns() const { return m_wrongColumns; }

    // Undoable changes of the questions.
    void addQuestion(int row); // an empty question, inserted at row
    void deleteQuestion(int row);
    void moveQuestion(int row, int to); // to is row - 1 or row + 1

    const QList<TestProblem> &problems() const { return m_problems; }
    // The problems of one cell (the number column: those of its whole row and of the test).
    QStringList cellProblems(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void nameChanged(const QString &name);
    void examChanged(const testfiles::ExamSettings &exam);
    void problemsChanged();

private:
    friend class TextCommand;
    friend class RowCommand;
    friend class MoveCommand;
    friend class NameCommand;
    friend class ClosedCommand;
    friend class ExamCommand;

    struct Row
    {
        QString stationary, fluid, answer;
        QStringList wrong; // m_wrongColumns cells
        bool closed = false;
    };

    QString textAt(int row, int column) const;
    void applyText(int row, int column, const QString &text);
    void applyInsert(int row, const Row &question);
    Row applyRemove(int row);
    void applyMove(int from, int to);
    void applyName(const QString &name);
    void applyClosed(int row, bool closed);
    void applyExam(const testfiles::ExamSettings &exam);
    void findProblemsAgain();

    QList<Row> m_rows;
    QString m_name;
    testfiles::ExamSettings m_exam;
    QStringList m_otherLines; // the test's lines after its end line of other kinds, kept as read
    int m_wrongColumns = MinimumWrongColumns;
    QUndoStack m_undoStack;
    QList<TestProblem> m_problems;
    QHash<QPair<int, int>, QStringList> m_cellProblems; // by (row, column)
};

} // namespace quorvin::editing
