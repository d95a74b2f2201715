// tricklet-cli bench: the fixed benchmark, one thread. Prints the time of each phase per
// deal and over all deals, the nodes searched and their rate, the peak table memory, and
// "Nodes searched: N", which changes only when the search does.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

#include "cli/bench.h"
#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/random_deals.h"

namespace tricklet::cli {

namespace {

constexpr int DEFAULT_DEALS = 20;
constexpr int MOST_DEALS = 100000;
constexpr double MIB = 1024.0 * 1024.0;

// The figures keep the unit of the samples: seconds for the times, MiB for the table memory.
struct Spread {
  double median;
  double percentile95;
  double worst;
};

// Nearest-rank 95th percentile; the median of an even count is the mean of the middle two.
Spread spreadOf(std::vector<double> samples) {
  // Without samples there is no middle or last element to read, so the spread is zero throughout.
  // A deal with no timed positions comes here.
  if (samples.empty()) return {0, 0, 0};
  std::sort(samples.begin(), samples.end());
  const std::size_t count = samples.size();
  // With 5 samples this is the one at index 2; with 4 it is the mean of those at indexes 1 and 2.
  const double median =
      count % 2 ? samples[count / 2] : (samples[count / 2 - 1] + samples[count / 2]) / 2;
  // Ranks count from 1, hence the - 1 below. For 20 samples the rank is 19, the second largest;
  // for 10 it is 9.5 rounded up to 10, the largest. Below 20 samples the percentile therefore
  // equals the worst. With at least one sample the rank lies between 1 and count, so the index is
  // in range.
  const auto rank95 = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(count)));
  return {median, samples[rank95 - 1], samples.back()};
}

// A number with a fixed count of decimals, right-aligned to width.
std::string fixed(double number, int decimals, int width = 0) {
  char text[64];
  // The two asterisks take width and decimals from the arguments, in that order. Text beyond 63
  // characters would be cut, not written past the buffer.
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, number);
  return text;
}

}  // namespace

int benchCommand(const ParsedOptions& options, const CommandStreams& streams,
                 std::string& usageError) {
  int dealCount = DEFAULT_DEALS;
  if (options.has("--deals") &&
      !parseBoundedInt(options.value("--deals"), 1, MOST_DEALS, dealCount)) {
    usageError = "--deals needs a whole number from 1 to " + std::to_string(MOST_DEALS);
    return USAGE_ERROR;
  }

  std::ostream& out = streams.out;
  out << "tricklet-cli bench: " << dealCount << (dealCount == 1 ? " deal" : " deals")
      << ", one thread\n"
      << "deal  full table   bound 7  values median  values worst        nodes  peak table\n";
  // All but values gather at most one sample a deal; values gathers one for every timed position
  // of all the deals.
  std::vector<double> fullTables, programTables, values, openingLeads, peaks;
  std::uint64_t nodes = 0;
  double searchSeconds = 0;
  bool failed = false;
  const std::vector<CardOwners> deals = benchDeals(dealCount);
  for (int number = 0; number < dealCount; ++number) {
    const DealBench bench = benchDeal(deals[number], number);
    const Spread dealValues = spreadOf(bench.valuesSeconds);
    out << std::setw(4) << number + 1 << fixed(bench.fullTableSeconds, 3, 10) << " s"
        << fixed(bench.programTableSeconds, 3, 8) << " s" << fixed(dealValues.median * 1e3, 3, 12)
        << " ms" << fixed(dealValues.worst * 1e3, 2, 11) << " ms" << std::setw(13) << bench.nodes
        << fixed(static_cast<double>(bench.peakTableBytes) / MIB, 1, 8) << " MiB\n";
    // Shows the row as soon as its deal is done, and ahead of any error message about that deal.
    out.flush();
    // Running out of memory is named first and hides the consistency result, so a deal gets one
    // message at most.
    if (bench.outOfMemory)
      streams.err << "tricklet-cli bench: deal " << number + 1 << ": out of memory\n";
    else if (!bench.consistent)
      streams.err << "tricklet-cli bench: deal " << number + 1
                  << ": the card values along the play disagree with the table\n";
    // A failure only sets the final status. The loop goes on, and the figures of the failed deal
    // still enter the totals and spreads below.
    failed |= bench.outOfMemory || !bench.consistent;
    fullTables.push_back(bench.fullTableSeconds);
    programTables.push_back(bench.programTableSeconds);
    values.insert(values.end(), bench.valuesSeconds.begin(), bench.valuesSeconds.end());
    // The first sample of a deal is its opening lead. The test is needed because front() on an
    // empty vector is undefined.
    if (!bench.valuesSeconds.empty()) openingLeads.push_back(bench.valuesSeconds.front());
    peaks.push_back(static_cast<double>(bench.peakTableBytes) / MIB);
    nodes += bench.nodes;
    // The time of all three phases is summed, because the node rate at the end divides the nodes
    // by this total.
    searchSeconds += bench.fullTableSeconds + bench.programTableSeconds;
    for (const double seconds : bench.valuesSeconds) searchSeconds += seconds;
  }

  // The card values are pooled over all positions before their spread is taken, so a deal with
  // more timed positions weighs more. The median is not a median of the deals' medians.
  const Spread full = spreadOf(fullTables), program = spreadOf(programTables),
               card = spreadOf(values), lead = spreadOf(openingLeads), peak = spreadOf(peaks);
  // The times of card values are kept in seconds and multiplied by 1e3 only for printing. The rate
  // falls back to 0 when no time was measured, which avoids dividing by zero.
  out << "\nFull table (0..13):   median " << fixed(full.median, 3) << " s, 95th percentile "
      << fixed(full.percentile95, 3) << " s, worst " << fixed(full.worst, 3) << " s\n"
      << "Program table (0..7): median " << fixed(program.median, 3) << " s, 95th percentile "
      << fixed(program.percentile95, 3) << " s, worst " << fixed(program.worst, 3) << " s\n"
      << "Card values (warm):   median " << fixed(card.median * 1e3, 3) << " ms, 95th percentile "
      << fixed(card.percentile95 * 1e3, 2) << " ms, worst " << fixed(card.worst * 1e3, 2)
      << " ms over " << values.size() << " positions\n"
      << "  at the opening lead: median " << fixed(lead.median * 1e3, 3) << " ms, worst "
      << fixed(lead.worst * 1e3, 3) << " ms\n"
      << "Peak table memory:    median " << fixed(peak.median, 1) << " MiB, worst "
      << fixed(peak.worst, 1) << " MiB per deal\n"
      << "Search time:          " << fixed(searchSeconds, 3) << " s\n"
      << "Nodes/second:         "
      << fixed(searchSeconds > 0 ? static_cast<double>(nodes) / searchSeconds : 0.0, 0) << '\n'
      << "Nodes searched: " << nodes << '\n';
  return finishOutput(streams, "bench", failed ? 1 : 0);
}

}  // namespace tricklet::cli
