#include "taking/ChoiceDrawing.h"

#include "taking/Draws.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace quorvin::taking {
namespace {

// For each correct position 1 to 4, the order in which the other three are filled.
constexpr std::array<std::array<int, 3>, 4> FillOrder = {{
    {2, 3, 4},
    {1, 3, 4},
    {1, 2, 4},
    {1, 2, 3},
}};

QSet<QString> distinctNonEmptyAnswers(const RunState &state)
{
    QSet<QString> answers;
    for (int slot = 0; slot <= state.LastIndex; ++slot) {
        const QString answer = state.Data4.at(slot);
        if (!answer.isEmpty())
            answers.insert(answer);
    }
    return answers;
}

} // namespace

void drawChoices(RunState &state, platform::RandomSource &random)
{
    const int slotCount = state.LastIndex + 1;
    const QSet<QString> answers = distinctNonEmptyAnswers(state);
    const QStringList &data4 = state.Data4.values();
    const QString none;
    auto answerAt = [&](int slot) -> const QString & {
        return slot < data4.size() ? data4.at(slot) : none;
    };

    for (int slot = state.FirstIndex; slot <= state.LastIndex; ++slot) {
        for (int position = 1; position <= 4; ++position)
            state.selectionPosition(position).set(slot, QString());

        const int correct = drawIndex(random, 4) + 1; // Int(4 * r + 1)
        const QString &own = answerAt(slot);
        state.selectionPosition(correct).set(slot, own);

        // Counted before drawing: the positions beyond what the test's answers can fill
        // stay empty.
        const qsizetype others = answers.size() - (own.isEmpty() ? 0 : 1);
        const int fillable = static_cast<int>(std::min<qsizetype>(3, others));

        // The texts already placed, the correct one first, in the order they were placed.
        std::array<const QString *, 4> placed{&own};
        int placedCount = 1;
        for (int n = 0; n < fillable; ++n) {
            const QString *accepted = nullptr;
            while (!accepted) {
                const QString &candidate = answerAt(drawIndex(random, slotCount));
                // An empty candidate passes the comparisons but leaves the position empty.
                bool differs = !candidate.isEmpty();
                for (int k = 0; k < placedCount && differs; ++k)
                    differs = *placed[static_cast<size_t>(k)] != candidate;
                if (differs)
                    accepted = &candidate;
            }
            const int position =
                FillOrder[static_cast<size_t>(correct - 1)][static_cast<size_t>(n)];
            state.selectionPosition(position).set(slot, *accepted);
            placed[static_cast<size_t>(placedCount++)] = accepted;
        }
    }
}

} // namespace quorvin::taking
