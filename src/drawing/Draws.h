#pragma once

#include "platform/RandomSource.h"

#include <QList>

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

// `drawn` of the places 0 to count - 1, each at most once and each set as likely: the first
// `drawn` places of a shuffle drawn place by place from the ones left, in the order drawn.
inline QList<qsizetype> drawPlaces(platform::RandomSource &random, qsizetype count, qsizetype drawn)
{
    QList<qsizetype> places(count);
    for (qsizetype i = 0; i < count; ++i)
        places[i] = i;
    drawn = std::clamp<qsizetype>(drawn, 0, count);
    for (qsizetype i = 0; i < drawn; ++i)
        std::swap(places[i], places[i + drawIndex(random, int(count - i))]);
    places.resize(drawn);
    return places;
}

} // namespace quorvin::drawing
