#pragma once

#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace quorvin::drawing {

// A whole number from 0 to count - 1, each as likely, from one uniform draw in [0, 1): the draw
// scaled by count and rounded down.
inline int drawIndex(platform::RandomSource &random, int count)
{
    const int index = static_cast<int>(std::floor(random.next() * count));
    return std::clamp(index, 0, count - 1);
}

} // namespace quorvin::drawing
