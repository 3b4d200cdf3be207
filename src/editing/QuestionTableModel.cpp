#include "editing/QuestionTableModel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>

namespace quorvin::editing {

namespace {

constexpr int NameCommandId = 1;
constexpr int ExamCommandId = 2;

} // namespace

// A cell's text changed.
class TextCommand : public QUndoCommand
{
public:
    TextCommand(QuestionTableModel &model, int row, int column, QString before, QString after)
        : m_model(model), m_row(row), m_column(column), m_before(std::move(before)),
          m_after(std::move(after))
    {
        setText(QCoreApplication::translate("QuestionTableModel", "Edit question %1").arg(row + 1));
    }
    void redo() override { m_model.applyText(m_row, m_column, m_after); }
    void undo() override { m_model.applyText(m_row, m_column, m_before); }

private:
    QuestionTableModel &m_model;
    int m_row, m_column;
    QString m_before, m_after;
};

// A question added (inserting) or deleted (not inserting).
class RowCommand : public QUndoCommand
{
public:
    RowCommand(QuestionTableModel &model, int row, bool inserting)
        : m_model(model), m_row(row), m_inserting(inserting)
    {
        setText(
            inserting
                ? QCoreApplication::translate("QuestionTableModel", "Add question %1").arg(row + 1)
                : QCoreApplication::translate("QuestionTableModel", "Delete question %1")
                      .arg(row + 1));
        if (inserting)
            m_question.wrong = QStringList(model.m_wrongColumns);
    }
    void redo() override { m_inserting ? insert() : remove(); }
    void undo() override { m_inserting ? remove() : insert(); }

private:
    void insert() { m_model.applyInsert(m_row, m_question); }
    void remove() { m_question = m_model.applyRemove(m_row); }

    QuestionTableModel &m_model;
    int m_row;
    bool m_inserting;
    QuestionTableModel::Row m_question;
};

class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(QuestionTableModel &model, int from, int to)
        : m_model(model), m_from(from), m_to(to)
    {
        setText(
            QCoreApplication::translate("QuestionTableModel", "Move question %1").arg(from + 1));
    }
    void redo() override { m_model.applyMove(m_from, m_to); }
    void undo() override { m_model.applyMove(m_to, m_from); }

private:
    QuestionTableModel &m_model;
    int m_from, m_to;
};

class NameCommand : public QUndoCommand
{
public:
    NameCommand(QuestionTableModel &model, QString before, QString after)
        : m_model(model), m_before(std::move(before)), m_after(std::move(after))
    {
        setText(QCoreApplication::translate("QuestionTableModel", "Change the test name"));
    }
    int id() const override { return NameCommandId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        m_after = static_cast<const NameCommand *>(other)->m_after;
        return true;
    }
    void redo() override { m_model.applyName(m_after); }
    void undo() override { m_model.applyName(m_before); }

private:
    QuestionTableModel &m_model;
    QString m_before, m_after;
};

// A question's choices closed to its answer and wrong answers, or opened again.
class ClosedCommand : public QUndoCommand
{
public:
    ClosedCommand(QuestionTableModel &model, int row, bool closed)
        : m_model(model), m_row(row), m_closed(closed)
    {
        setText(closed ? QCoreApplication::translate("QuestionTableModel",
                                                     "Offer only the answers of question %1")
                             .arg(row + 1)
                       : QCoreApplication::translate("QuestionTableModel",
                                                     "Offer other answers in question %1")
                             .arg(row + 1));
    }
    void redo() override { m_model.applyClosed(m_row, m_closed); }
    void undo() override { m_model.applyClosed(m_row, !m_closed); }

private:
    QuestionTableModel &m_model;
    int m_row;
    bool m_closed;
};

// The exam settings changed. Consecutive changes of the same number (a time limit typed digit by
// digit, or stepped up and down) merge into one.
class ExamCommand : public QUndoCommand
{
public:
    ExamCommand(QuestionTableModel &model, testfiles::ExamSettings before,
                testfiles::ExamSettings after)
        : m_model(model), m_before(before), m_after(after)
    {
        setText(QCoreApplication::translate("QuestionTableModel", "Change the exam settings"));
    }
    int id() const override { return ExamCommandId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const ExamCommand *>(other);
        const Setting changed = changedSetting(m_before, m_after);
        if (changed == Setting::Feedback ||
            changed != changedSetting(next->m_before, next->m_after))
            return false;
        m_after = next->m_after;
        setObsolete(m_after == m_before);
        return true;
    }
    void redo() override { m_model.applyExam(m_after); }
    void undo() override { m_model.applyExam(m_before); }

private:
    enum class Setting
    {
        TimeLimit,
        Questions,
        Feedback,
    };
    static Setting changedSetting(const testfiles::ExamSettings &a,
                                  const testfiles::ExamSettings &b)
    {
        if (a.timeLimitMinutes != b.timeLimitMinutes)
            return Setting::TimeLimit;
        return a.questionsDrawn != b.questionsDrawn ? Setting::Questions : Setting::Feedback;
    }

    QuestionTableModel &m_model;
    testfiles::ExamSettings m_before, m_after;
};

QuestionTableModel::QuestionTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    findProblemsAgain();
}

void QuestionTableModel::setTest(const testfiles::TestContent &test)
{
    beginResetModel();
    m_undoStack.clear();
    m_name = test.name;
    m_exam = test.exam;
    m_otherLines = test.otherLines;
    m_wrongColumns = MinimumWrongColumns;
    for (const testfiles::TestQuestion &question : test.questions)
        m_wrongColumns = std::max(m_wrongColumns, int(question.wrongAnswers.size()));
    m_rows.clear();
    m_rows.reserve(test.questions.size());
    for (const testfiles::TestQuestion &question : test.questions) {
        Row row{question.stationary, question.fluid, question.answer, question.wrongAnswers,
                question.closedChoices};
        row.wrong.resize(m_wrongColumns);
        m_rows.append(std::move(row));
    }
    endResetModel();
    Q_EMIT nameChanged(m_name);
    Q_EMIT examChanged(m_exam);
    findProblemsAgain();
}

testfiles::TestContent QuestionTableModel::test() const
{
    testfiles::TestContent test;
    test.name = m_name;
    test.exam = m_exam;
    test.otherLines = m_otherLines;
    test.questions.reserve(m_rows.size());
    for (const Row &row : m_rows) {
        testfiles::TestQuestion question{row.stationary, row.fluid, row.answer, {}, row.closed};
        for (const QString &wrong : row.wrong) {
            if (!wrong.isEmpty())
                question.wrongAnswers.append(wrong);
        }
        test.questions.append(std::move(question));
    }
    return test;
}

void QuestionTableModel::setName(const QString &name)
{
    if (name != m_name)
        m_undoStack.push(new NameCommand(*this, m_name, name));
}

void QuestionTableModel::setExam(const testfiles::ExamSettings &exam)
{
    if (exam != m_exam)
        m_undoStack.push(new ExamCommand(*this, m_exam, exam));
}

void QuestionTableModel::addQuestion(int row)
{
    row = std::clamp(row, 0, int(m_rows.size()));
    m_undoStack.push(new RowCommand(*this, row, true));
}

void QuestionTableModel::deleteQuestion(int row)
{
    if (row >= 0 && row < m_rows.size())
        m_undoStack.push(new RowCommand(*this, row, false));
}

void QuestionTableModel::moveQuestion(int row, int to)
{
    if (row >= 0 && row < m_rows.size() && to >= 0 && to < m_rows.size() && std::abs(to - row) == 1)
        m_undoStack.push(new MoveCommand(*this, row, to));
}

QStringList QuestionTableModel::cellProblems(int row, int column) const
{
    QStringList problems = m_cellProblems.value({row, column});
    if (column == NumberColumn) {
        for (int c = StationaryColumn; c < columnCount(); ++c)
            problems += m_cellProblems.value({row, c});
    }
    return problems;
}

int QuestionTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QuestionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FirstWrongColumn + m_wrongColumns;
}

QString QuestionTableModel::textAt(int row, int column) const
{
    const Row &question = m_rows.at(row);
    switch (column) {
    case NumberColumn:
        return QString::number(row + 1);
    case StationaryColumn:
        return question.stationary;
    case FluidColumn:
        return question.fluid;
    case AnswerColumn:
        return question.answer;
    default:
        return question.wrong.value(column - FirstWrongColumn);
    }
}

QVariant QuestionTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return textAt(index.row(), index.column());
    case Qt::CheckStateRole:
        if (index.column() == NumberColumn)
            return m_rows.at(index.row()).closed ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QStringList problems = cellProblems(index.row(), index.column());
        if (!problems.isEmpty())
            return problems.join(QLatin1Char('\n'));
        if (index.column() == NumberColumn)
            return QCoreApplication::translate(
                "QuestionTableModel", "Checked: the question offers only its answer and its wrong "
                                      "answers, as a true/false question does.");
        return {};
    }
    case Qt::BackgroundRole:
        if (!cellProblems(index.row(), index.column()).isEmpty())
            return QBrush(QColor(255, 214, 214));
        return {};
    case Qt::ForegroundRole:
        if (!cellProblems(index.row(), index.column()).isEmpty())
            return QBrush(Qt::black); // readable on the light red in every palette
        return {};
    default:
        return {};
    }
}

bool QuestionTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::CheckStateRole && index.isValid() && index.column() == NumberColumn &&
        index.row() < m_rows.size()) {
        const bool closed = value.toInt() == Qt::Checked;
        if (closed != m_rows.at(index.row()).closed)
            m_undoStack.push(new ClosedCommand(*this, index.row(), closed));
        return true;
    }
    if (role != Qt::EditRole || !index.isValid() || index.column() == NumberColumn ||
        index.row() >= m_rows.size())
        return false;
    const QString text = value.toString();
    const QString before = textAt(index.row(), index.column());
    if (text != before)
        m_undoStack.push(new TextCommand(*this, index.row(), index.column(), before, text));
    return true;
}

Qt::ItemFlags QuestionTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != NumberColumn)
        flags |= Qt::ItemIsEditable;
    else
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant QuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case NumberColumn:
        return QCoreApplication::translate("QuestionTableModel", "No.");
    case StationaryColumn:
        return QCoreApplication::translate("QuestionTableModel", "Stationary part");
    case FluidColumn:
        return QCoreApplication::translate("QuestionTableModel", "Fluid part");
    case AnswerColumn:
        return QCoreApplication::translate("QuestionTableModel", "Answer");
    default:
        return QCoreApplication::translate("QuestionTableModel", "Wrong %1")
            .arg(section - FirstWrongColumn + 1);
    }
}

void QuestionTableModel::applyText(int row, int column, const QString &text)
{
    Row &question = m_rows[row];
    switch (column) {
    case StationaryColumn:
        question.stationary = text;
        break;
    case FluidColumn:
        question.fluid = text;
        break;
    case AnswerColumn:
        question.answer = text;
        break;
    default:
        question.wrong[column - FirstWrongColumn] = text;
        break;
    }
    const QModelIndex cell = index(row, column);
    Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    findProblemsAgain();
}

void QuestionTableModel::applyInsert(int row, const Row &question)
{
    beginInsertRows({}, row, row);
    m_rows.insert(row, question);
    endInsertRows();
    // The numbers below it move on by one.
    Q_EMIT dataChanged(index(row, NumberColumn), index(int(m_rows.size()) - 1, NumberColumn));
    findProblemsAgain();
}

QuestionTableModel::Row QuestionTableModel::applyRemove(int row)
{
    beginRemoveRows({}, row, row);
    Row question = m_rows.takeAt(row);
    endRemoveRows();
    if (row < m_rows.size())
        Q_EMIT dataChanged(index(row, NumberColumn), index(int(m_rows.size()) - 1, NumberColumn));
    findProblemsAgain();
    return question;
}

void QuestionTableModel::applyMove(int from, int to)
{
    // Moving a row down by one is moving the row below it up by one.
    const int upper = std::min(from, to);
    beginMoveRows({}, upper + 1, upper + 1, {}, upper);
    m_rows.swapItemsAt(upper, upper + 1);
    endMoveRows();
    Q_EMIT dataChanged(index(upper, NumberColumn), index(upper + 1, NumberColumn));
    findProblemsAgain();
}

void QuestionTableModel::applyName(const QString &name)
{
    m_name = name;
    Q_EMIT nameChanged(m_name);
    findProblemsAgain();
}

void QuestionTableModel::applyClosed(int row, bool closed)
{
    m_rows[row].closed = closed;
    const QModelIndex cell = index(row, NumberColumn);
    Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole});
    findProblemsAgain();
}

void QuestionTableModel::applyExam(const testfiles::ExamSettings &exam)
{
    m_exam = exam;
    Q_EMIT examChanged(m_exam);
    findProblemsAgain();
}

void QuestionTableModel::findProblemsAgain()
{
    const QHash<QPair<int, int>, QStringList> before = m_cellProblems;
    m_problems = findProblems(test());
    m_cellProblems.clear();
    for (const TestProblem &problem : std::as_const(m_problems)) {
        if (problem.row >= 0)
            m_cellProblems[{int(problem.row), problem.column}].append(describeProblem(problem));
    }
    // Repaint the cells whose problems came or went.
    auto refresh = [this](const QPair<int, int> &cell) {
        if (cell.first < m_rows.size()) {
            const QModelIndex changed = index(cell.first, cell.second);
            Q_EMIT dataChanged(changed, changed, {Qt::BackgroundRole, Qt::ToolTipRole});
            const QModelIndex number = index(cell.first, NumberColumn);
            Q_EMIT dataChanged(number, number, {Qt::BackgroundRole, Qt::ToolTipRole});
        }
    };
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (m_cellProblems.value(it.key()) != it.value())
            refresh(it.key());
    }
    for (auto it = m_cellProblems.cbegin(); it != m_cellProblems.cend(); ++it) {
        if (!before.contains(it.key()))
            refresh(it.key());
    }
    Q_EMIT problemsChanged();
}

} // namespace quorvin::editing
