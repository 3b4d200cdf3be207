#include "taking/QuestionOrder.h"

#include "drawing/Draws.h"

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

} // namespace quorvin::taking
