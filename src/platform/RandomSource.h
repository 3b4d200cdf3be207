#pragma once

#include <random>

namespace quorvin::platform {

// Uniform values in [0, 1). Seeded from the clock once per loaded test; tests put a
// scripted sequence in its place.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock();
    virtual double next();

private:
    std::mt19937_64 m_engine{5489u};
};

} // namespace quorvin::platform
