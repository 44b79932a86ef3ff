/*
 * Reduces a series of samples to order statistics and prints them as aligned lines. summarise
 * sorts its own copy, then reads the median and nearest-rank quantiles from it; the print
 * functions only format.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// Nearest-rank quantile of sorted values.
double quantile(const std::vector<double> &sorted, double q)
{
    if (sorted.empty())
        return 0;
    // Nearest rank is ceil(q times n), clamped to 1..n and made zero-based; e.g. 30 values and q
    // 0.9 give rank 27, index 26, while q 0.99 gives rank 30, the maximum.
    const auto rank = static_cast<std::size_t>(std::ceil(q * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    Summary result;
    result.count = int(values.size());
    // An empty series gives count 0 and every figure 0.
    if (values.empty())
        return result;
    const std::size_t n = values.size();
    // An even count averages the two middle values; e.g. 1, 2, 4, 8 give 3.
    result.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    result.p10 = quantile(values, 0.10);
    result.p90 = quantile(values, 0.90);
    result.p99 = quantile(values, 0.99);
    result.max = values.back();
    return result;
}

void printSummary(const char *label, const Summary &s, const char *unit, bool withTail)
{
    std::printf("  %-42s %10.3f %-3s  p10..p90 %.3f..%.3f", label, s.median, unit, s.p10, s.p90);
    if (withTail)
        std::printf("  p99 %.3f  max %.3f", s.p99, s.max);
    std::printf("  (n=%d)\n", s.count);
}

void printFigure(const char *label, double value, const char *unit, const QString &note)
{
    std::printf("  %-42s %10.3f %-3s  %s\n", label, value, unit, qPrintable(note));
}

void printVerdict(const char *label, const QString &figure, bool met, const char *goal)
{
    std::printf("  %-42s %s  goal %s: %s\n", label, qPrintable(figure), goal,
                met ? "met" : "MISSED");
}

} // namespace bench
