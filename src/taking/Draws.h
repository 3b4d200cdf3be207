#pragma once

#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace quorvin::taking {

// A whole number from 0 to count - 1 from one uniform draw: Int(r * count).
inline int drawIndex(platform::RandomSource &random, int count)
{
    const int index = static_cast<int>(std::floor(random.next() * count));
    return std::clamp(index, 0, count - 1);
}

} // namespace quorvin::taking
