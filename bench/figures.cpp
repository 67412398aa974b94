/*
 * Builds and prints the benchmark table, one row per figure, from the raw per-run timings of the
 * program and of the floor it is measured against. spreadOf sorts a copy of the values and reduces
 * them to median, least and greatest, giving no spread for no runs. The row builders fill a Row
 * from those spreads: a compared row is met when the median of the run-for-run program/floor
 * ratios is within its limit, a bounded row when the program's own median lies in a range.
 * printTable then renders each Row's optional fields as text, with "-" where a value is absent.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>

namespace {

// Only called by spreadOf after the empty check, so there is always a middle element; for an even
// count it averages the two middle ones, e.g. {1,3,5,7} gives middle 2 and (3+5)/2 = 4.
double medianOfSorted(const std::vector<double> &sorted)
{
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

std::string formatted(double value, int decimals)
{
    char text[32];
    // The precision is passed as the `*` argument, so decimals 2 turns 1.23456 into "1.23".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string formatted(const std::optional<Spread> &spread, int decimals)
{
    // A figure with no runs shows a single dash in its column instead of a spread.
    if (!spread)
        return "-";
    return formatted(spread->median, decimals) + " (" + formatted(spread->least, decimals) +
           " to " + formatted(spread->greatest, decimals) + ")";
}

} // namespace

std::optional<Spread> spreadOf(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    return Spread{medianOfSorted(values), values.front(), values.back()};
}

namespace {

// The median of program / floor, run for run.
std::optional<double> medianRatio(const std::vector<double> &program,
                                  const std::vector<double> &floor)
{
    std::vector<double> ratios;
    // Runs are paired by index only up to the shorter vector, and a floor run of zero or less is
    // skipped, so no division by zero; program {10,12} over floor {5,4} gives ratios 2 and 3 and a
    // median of 2.5.
    for (std::size_t run = 0; run < std::min(program.size(), floor.size()); ++run)
        if (floor[run] > 0)
            ratios.push_back(program[run] / floor[run]);
    // With no usable pair the ratio stays empty.
    if (const auto ratio = spreadOf(ratios))
        return ratio->median;
    return std::nullopt;
}

} // namespace

Row comparedRow(std::string figure, int decimals, const std::vector<double> &program,
                const std::vector<double> &floor, double limit)
{
    const std::optional<double> ratio = medianRatio(program, floor);
    // The row is met only when a ratio exists and is at most the limit, so a figure without usable
    // floor runs counts as missed.
    return Row{std::move(figure),        decimals, spreadOf(program),
               spreadOf(floor),          ratio,    "ratio <= " + formatted(limit, 2),
               ratio && *ratio <= limit, true};
}

Row explanatoryRow(std::string figure, int decimals, const std::vector<double> &program,
                   const std::vector<double> &floor)
{
    // Always marked met yet not judged, so printTable shows "-" for its result whatever the ratio.
    return Row{std::move(figure),
               decimals,
               spreadOf(program),
               spreadOf(floor),
               medianRatio(program, floor),
               "-",
               true,
               false};
}

Row boundedRow(std::string figure, int decimals, const std::vector<double> &program, double least,
               double greatest, std::string target)
{
    // The floor and ratio stay empty, and judged keeps its default of true.
    Row row{std::move(figure), decimals, spreadOf(program), {}, {}, std::move(target), false};
    // An empty program spread leaves the row unmet.
    row.met = row.program && row.program->median >= least && row.program->median <= greatest;
    return row;
}

Row besideRow(Row row, const std::vector<double> &other)
{
    // Only the floor column changes; met, ratio and target keep what the row already had.
    row.floor = spreadOf(other);
    return row;
}

void printTable(const std::vector<Row> &rows, bool judged)
{
    const char *layout = "%-34s %-28s %-28s %-6s %-20s %s\n";
    std::printf(layout, "Figure", "Program: median (min to max)", "Floor: median (min to max)",
                "Ratio", "Target", "Result");
    for (const Row &row : rows) {
        const std::string ratio = row.ratio ? formatted(*row.ratio, 2) : "-";
        // An unjudged row shows "-" even in a judged table; "not judged" marks only judged rows
        // when the whole table is not judged.
        const char *result = !row.judged ? "-"
                             : !judged   ? "not judged"
                             : row.met   ? "met"
                                         : "MISSED";
        std::printf(layout, row.figure.c_str(), formatted(row.program, row.decimals).c_str(),
                    formatted(row.floor, row.decimals).c_str(), ratio.c_str(), row.target.c_str(),
                    result);
    }
    if (!judged)
        std::printf("\"not judged\": a quick run is too few runs on a busy machine to judge a "
                    "figure by; it shows the benchmarks work. scripts/bench without --quick "
                    "judges each figure against its target.\n");
}
