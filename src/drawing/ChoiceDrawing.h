#pragma once

#include "platform/RandomSource.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace quorvin::drawing {

// The four choices of one question: its answer at a random position, given wrong answers first
// (three drawn at random when it has more), the rest drawn from the test's other answers by the
// program's rule; positions it cannot fill stay empty.
//
// The program's rule: the correct position is drawn first, each of the four as likely; the
// other positions are filled in a fixed order for each correct position, each with the answer
// of a randomly drawn slot that is not empty and differs from every text already placed
// (exact, case-sensitive texts). A given wrong answer is taken by a draw among those not yet
// placed, so their positions are random too. A question without given wrong answers draws
// exactly as the program always has.
//
// A question with fewer than three different non-empty answers besides its own keeps the
// positions it cannot fill empty, so such a test never makes the drawing run forever.
//
// A question with closed choices (a true/false question) offers its answer and its given wrong
// answers only: they take the first positions, its answer at a random one of them, and the
// positions after them stay empty.
enum class Choices
{
    Open,   // the test's other answers fill what the given wrong answers leave free
    Closed, // only the answer and the given wrong answers
};

class ChoiceDrawer
{
public:
    // The answers of every slot of the test, in slot order.
    explicit ChoiceDrawer(const QStringList &answers);

    std::array<QString, 4> draw(qsizetype slot, const QStringList &givenWrong,
                                platform::RandomSource &random,
                                Choices choices = Choices::Open) const;

private:
    QStringList m_answers;    // shared with the caller's list, not copied
    QSet<QString> m_distinct; // the distinct non-empty answers
};

// One question's choices, for a caller that draws a single question.
std::array<QString, 4> drawQuestionChoices(qsizetype slot, const QStringList &answers,
                                           const QStringList &givenWrong,
                                           platform::RandomSource &random,
                                           Choices choices = Choices::Open);

} // namespace quorvin::drawing
