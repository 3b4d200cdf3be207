#include "taking/QuestionLookup.h"

#include "taking/RunState.h"

namespace quorvin::taking {

int shownSlotAt(const RunState &run, int position, bool inOrder)
{
    const RunColumn &numbers = inOrder ? run.Data1 : run.random;
    return numbers.at(position).toInt() - 1;
}

std::optional<QString> answerByFluidPart(const RunState &run, const QString &fluid)
{
    std::optional<QString> answer;
    for (int slot = run.FirstIndex; slot <= run.LastIndex; ++slot) {
        if (run.Data3.at(slot) == fluid)
            answer = run.Data4.at(slot);
    }
    return answer;
}

} // namespace quorvin::taking
