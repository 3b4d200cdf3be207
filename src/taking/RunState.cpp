#include "taking/RunState.h"

namespace quorvin::taking {

RunColumn &RunState::selectionPosition(int position)
{
    switch (position) {
    case 1:
        return SelectionPosition1;
    case 2:
        return SelectionPosition2;
    case 3:
        return SelectionPosition3;
    default:
        return SelectionPosition4;
    }
}

RunColumn &RunState::testPosition(int position)
{
    switch (position) {
    case 1:
        return TestPosition1;
    case 2:
        return TestPosition2;
    case 3:
        return TestPosition3;
    default:
        return TestPosition4;
    }
}

const RunColumn &RunState::selectionPosition(int position) const
{
    return const_cast<RunState *>(this)->selectionPosition(position);
}

const RunColumn &RunState::testPosition(int position) const
{
    return const_cast<RunState *>(this)->testPosition(position);
}

} // namespace quorvin::taking
