#include "taking/QuestionOrder.h"

#include "taking/Draws.h"

namespace quorvin::taking {

void numberQuestions(RunState &state)
{
    for (int slot = state.FirstIndex; slot <= state.LastIndex; ++slot) {
        const QString number = QString::number(slot + 1);
        state.Temp.set(slot, number);
        state.Data1.set(slot, number);
    }
    for (int slot = state.FirstIndex; slot <= state.LastIndex; ++slot)
        state.random.set(slot, QString());
}

void drawQuestionOrder(RunState &state, platform::RandomSource &random)
{
    const int slotCount = state.LastIndex + 1;
    for (int question = state.FirstIndex + 1; question <= state.LastIndex + 1; ++question) {
        do {
            state.DrawSlot = drawIndex(random, slotCount);
            if (state.random.at(state.DrawSlot).isEmpty()) {
                state.random.set(state.DrawSlot, QString::number(question));
                state.Temp.set(question - 1, QString());
            }
        } while (!state.Temp.at(question - 1).isEmpty());
    }
}

} // namespace quorvin::taking
