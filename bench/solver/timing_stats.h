#pragma once

// Per-puzzle timings gathered across benchmark iterations, reported as percentiles.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace solver::bench {

class TimingStats {
 public:
  explicit TimingStats(std::size_t puzzles) : best_(puzzles, 1e300) {}

  // Keeps each puzzle's fastest run: the cost of the work itself, not of scheduler noise.
  void Record(std::size_t puzzle, double seconds) {
    best_[puzzle] = std::min(best_[puzzle], seconds);
  }

  double Percentile(double fraction) const {
    std::vector<double> sorted = best_;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return 0;
    const std::size_t at =
        static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
  }
  double Median() const { return Percentile(0.5); }
  double Worst() const { return Percentile(1.0); }

 private:
  std::vector<double> best_;
};

}  // namespace solver::bench
