#pragma once

#include <QString>

#include <optional>

namespace quorvin::taking {

// Percent of correct answers among the questions answered, truncated after two decimals:
// correct / answered * 10000 rounded down to a whole number, then divided by 100, worked in
// double precision in that order, so
// 2 of 3 give 66.66 and 57 of 100 give 56.99.
double scorePercent(int correct, int answered);

// The score as the labels and the results records write it: plain decimal text with the
// user's decimal separator (100, 83.33, 0); the empty text while there is no score yet.
QString scorePercentText(std::optional<double> score);

} // namespace quorvin::taking
