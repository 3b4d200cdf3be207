#include "taking/QuestionOrder.h"

#include "drawing/Draws.h"

#include <algorithm>

namespace quorvin::taking {

void numberQuestions(RunState &state)
{
    for (int slot = state.FirstIndex; slot <= state.LastIndex; ++slot)
        state.Data1.set(slot, QString::number(slot + 1));
    for (int slot = state.FirstIndex; slot <= state.LastIndex; ++slot)
        state.random.set(slot, QString());
}

void drawQuestionOrder(RunState &state, platform::RandomSource &random)
{
    const int slotCount = state.LastIndex + 1;
    for (int question = state.FirstIndex + 1; question <= state.LastIndex + 1; ++question) {
        // A draw on a taken position is drawn again until the question has its place.
        bool placed = false;
        while (!placed) {
            const int position = drawing::drawIndex(random, slotCount);
            if (state.random.at(position).isEmpty()) {
                state.random.set(position, QString::number(question));
                placed = true;
            }
        }
    }
}

void drawExamQuestions(RunState &state, platform::RandomSource &random)
{
    const int count = state.LastIndex + 1;
    const int drawn = state.exam.questionsDrawn;
    if (drawn <= 0 || drawn >= count || state.FirstIndex != 0)
        return;
    QList<qsizetype> slots = drawing::drawPlaces(random, count, drawn);
    std::sort(slots.begin(), slots.end()); // kept in file order

    RunColumn stationary, fluid, answer;
    QList<QStringList> givenWrong;
    QList<bool> closed;
    for (const qsizetype slot : std::as_const(slots)) {
        stationary.set(stationary.size(), state.Data2.at(slot));
        fluid.set(fluid.size(), state.Data3.at(slot));
        answer.set(answer.size(), state.Data4.at(slot));
        if (!state.GivenWrong.isEmpty())
            givenWrong << state.GivenWrong.value(slot);
        if (!state.ClosedChoices.isEmpty())
            closed << state.ClosedChoices.value(slot);
    }
    state.Data1.clear();
    state.Data2 = stationary;
    state.Data3 = fluid;
    state.Data4 = answer;
    state.GivenWrong = givenWrong;
    state.ClosedChoices = closed;
    state.LastIndex = drawn - 1;
}

} // namespace quorvin::taking
