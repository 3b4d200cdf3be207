#include "taking/RunChoices.h"

#include "drawing/ChoiceDrawing.h"

namespace quorvin::taking {

void drawChoices(RunState &state, platform::RandomSource &random)
{
    drawChoices(state, random, {});
}

void drawChoices(RunState &state, platform::RandomSource &random,
                 const QList<QStringList> &givenWrong, const QList<bool> &closed)
{
    QStringList answers;
    answers.reserve(state.LastIndex + 1);
    for (int slot = 0; slot <= state.LastIndex; ++slot)
        answers.append(state.Data4.at(slot));
    const drawing::ChoiceDrawer drawer(answers);
    const QStringList noWrong;

    for (int slot = state.FirstIndex; slot <= state.LastIndex; ++slot) {
        for (int position = 1; position <= 4; ++position)
            state.selectionPosition(position).set(slot, QString());
        const QStringList &wrong = slot < givenWrong.size() ? givenWrong.at(slot) : noWrong;
        const drawing::Choices kind =
            closed.value(slot) ? drawing::Choices::Closed : drawing::Choices::Open;
        const std::array<QString, 4> choices = drawer.draw(slot, wrong, random, kind);
        for (int position = 1; position <= 4; ++position)
            state.selectionPosition(position).set(slot, choices[static_cast<size_t>(position - 1)]);
    }
}

} // namespace quorvin::taking
