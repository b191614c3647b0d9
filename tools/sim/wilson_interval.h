#pragma once

#include <cmath>

namespace lajota::sim {

// A share with its 95 % confidence interval by Wilson's score method, which
// stays inside 0..1 and behaves for small counts and shares near 0 or 1.
struct ShareInterval {
    double share = 0;
    double low = 0;
    double high = 0;
};

inline ShareInterval wilsonInterval(long long successes, long long trials) {
    if (trials <= 0) return {};
    constexpr double z = 1.959963984540054;  // the normal quantile of 97.5 %
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {p, std::fmax(0.0, centre - half), std::fmin(1.0, centre + half)};
}

}  // namespace lajota::sim
