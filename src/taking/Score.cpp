#include "taking/Score.h"

#include "platform/Services.h"

#include <cmath>

namespace quorvin::taking {

double scorePercent(int correct, int answered)
{
    const double quotient = static_cast<double>(correct) / static_cast<double>(answered);
    return std::floor(quotient * 10000.0) / 100.0;
}

QString scorePercentText(std::optional<double> score)
{
    return score ? platform::services().regional->numberText(*score) : QString();
}

} // namespace quorvin::taking
