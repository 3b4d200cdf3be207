#include "drawing/ChoiceDrawing.h"

#include "drawing/Draws.h"

#include <algorithm>

namespace quorvin::drawing {
namespace {

// For each correct position 1 to 4, the order in which the other three are filled.
constexpr std::array<std::array<int, 3>, 4> FillOrder = {{
    {2, 3, 4},
    {1, 3, 4},
    {1, 2, 4},
    {1, 2, 3},
}};

QSet<QString> distinctNonEmpty(const QStringList &answers)
{
    QSet<QString> distinct;
    for (const QString &answer : answers) {
        if (!answer.isEmpty())
            distinct.insert(answer);
    }
    return distinct;
}

// One question's drawing, with the test's distinct non-empty answers worked out beforehand.
std::array<QString, 4> drawOne(qsizetype slot, const QStringList &answers,
                               const QSet<QString> &distinctAnswers, const QStringList &givenWrong,
                               platform::RandomSource &random)
{
    std::array<QString, 4> choices;
    const QString none;
    auto answerAt = [&](qsizetype at) -> const QString & {
        return at >= 0 && at < answers.size() ? answers.at(at) : none;
    };
    const int slotCount = static_cast<int>(answers.size());

    const int correct = drawIndex(random, 4) + 1;
    const QString &own = answerAt(slot);
    choices[static_cast<size_t>(correct - 1)] = own;
    const auto &order = FillOrder[static_cast<size_t>(correct - 1)];

    // The texts already placed, the correct one first, in the order they were placed.
    QStringList placed{own};
    auto isPlaced = [&](const QString &text) { return placed.contains(text); };
    int filled = 0;

    // Given wrong answers first: a draw among those still to place, for each free position.
    QStringList pool;
    for (const QString &wrong : givenWrong) {
        if (!wrong.isEmpty() && wrong != own && !pool.contains(wrong))
            pool.append(wrong);
    }
    while (filled < 3 && !pool.isEmpty()) {
        const QString wrong = pool.takeAt(drawIndex(random, static_cast<int>(pool.size())));
        choices[static_cast<size_t>(order[static_cast<size_t>(filled)] - 1)] = wrong;
        placed.append(wrong);
        ++filled;
    }

    // The rest from the test's other answers. Counted before drawing: the positions beyond
    // what the test's answers can fill stay empty.
    qsizetype others = distinctAnswers.size();
    for (const QString &text : std::as_const(placed)) {
        if (distinctAnswers.contains(text))
            --others;
    }
    const int fillable = filled + static_cast<int>(std::min<qsizetype>(3 - filled, others));
    for (; filled < fillable; ++filled) {
        const QString *accepted = nullptr;
        while (!accepted) {
            const QString &candidate = answerAt(drawIndex(random, slotCount));
            // An empty candidate passes the comparisons but leaves the position empty.
            if (!candidate.isEmpty() && !isPlaced(candidate))
                accepted = &candidate;
        }
        choices[static_cast<size_t>(order[static_cast<size_t>(filled)] - 1)] = *accepted;
        placed.append(*accepted);
    }
    return choices;
}

// A closed question's drawing: its answer at a random one of the first positions, its given
// wrong answers drawn into the others, the positions after them empty.
std::array<QString, 4> drawClosed(const QString &own, const QStringList &givenWrong,
                                  platform::RandomSource &random)
{
    QStringList pool;
    for (const QString &wrong : givenWrong) {
        if (!wrong.isEmpty() && wrong != own && !pool.contains(wrong))
            pool.append(wrong);
    }
    const int used = 1 + static_cast<int>(std::min<qsizetype>(3, pool.size()));
    std::array<QString, 4> choices;
    const int correct = drawIndex(random, used);
    choices[static_cast<size_t>(correct)] = own;
    for (int position = 0; position < used; ++position) {
        if (position != correct)
            choices[static_cast<size_t>(position)] =
                pool.takeAt(drawIndex(random, static_cast<int>(pool.size())));
    }
    return choices;
}

} // namespace

ChoiceDrawer::ChoiceDrawer(const QStringList &answers)
    : m_answers(answers), m_distinct(distinctNonEmpty(answers))
{}

std::array<QString, 4> ChoiceDrawer::draw(qsizetype slot, const QStringList &givenWrong,
                                          platform::RandomSource &random, Choices choices) const
{
    if (choices == Choices::Closed)
        return drawClosed(slot >= 0 && slot < m_answers.size() ? m_answers.at(slot) : QString(),
                          givenWrong, random);
    return drawOne(slot, m_answers, m_distinct, givenWrong, random);
}

std::array<QString, 4> drawQuestionChoices(qsizetype slot, const QStringList &answers,
                                           const QStringList &givenWrong,
                                           platform::RandomSource &random, Choices choices)
{
    return ChoiceDrawer(answers).draw(slot, givenWrong, random, choices);
}

} // namespace quorvin::drawing
