#include "platform/RandomSource.h"

#include <chrono>

namespace quorvin::platform {

void RandomSource::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::mt19937_64::result_type>(ticks));
}

double RandomSource::next()
{
    // generate_canonical may round up to 1.0 on some libraries; keep the promise of [0, 1).
    const double value = std::generate_canonical<double, 53>(m_engine);
    return value < 1.0 ? value : 0.0;
}

} // namespace quorvin::platform
