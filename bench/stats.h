#pragma once

#include <QString>

#include <vector>

// Order statistics of a set of timings or sizes.
namespace bench {

struct Summary
{
    int count = 0;
    double median = 0;
    double p10 = 0;
    double p90 = 0;
    double p99 = 0;
    double max = 0;
};

[[nodiscard]] Summary summarise(std::vector<double> values);

// One aligned line: label, median, then the spread as p10..p90 (and p99 and
// max when asked), in the given unit.
void printSummary(const char *label, const Summary &summary, const char *unit,
                  bool withTail = false);

// "label  value unit" for a single figure.
void printFigure(const char *label, double value, const char *unit, const QString &note = {});

// "label  ratio x (goal ...: met)" and the like.
void printVerdict(const char *label, const QString &figure, bool met, const char *goal);

} // namespace bench
