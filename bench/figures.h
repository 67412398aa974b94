#pragma once

#include <optional>
#include <string>
#include <vector>

// The median, least and greatest of one figure over the counted runs.
struct Spread
{
    double median = 0;
    double least = 0;
    double greatest = 0;
};

std::optional<Spread> spreadOf(std::vector<double> values);

// One line of the table: a figure, how it came out, and whether it met its target.
struct Row
{
    std::string figure;
    int decimals = 0;
    std::optional<Spread> program;
    std::optional<Spread> floor;
    std::optional<double> ratio; // median of program / floor, run for run
    std::string target;
    bool met = false;
    bool judged = true; // false for figures shown only to explain others
};

// A figure judged against the floor's: the median of the pairwise ratios at most `limit`.
Row comparedRow(std::string figure, int decimals, const std::vector<double> &program,
                const std::vector<double> &floor, double limit);
// A figure shown beside the floor's to explain another, with no target of its own.
Row explanatoryRow(std::string figure, int decimals, const std::vector<double> &program,
                   const std::vector<double> &floor);
// A figure judged on its own: its median between `least` and `greatest`.
Row boundedRow(std::string figure, int decimals, const std::vector<double> &program, double least,
               double greatest, std::string target);

// A judged row with another program's figure shown beside it in the floor's column.
Row besideRow(Row row, const std::vector<double> &other);

// Prints the table; with `judged` false the results column says so instead of judging.
void printTable(const std::vector<Row> &rows, bool judged);
