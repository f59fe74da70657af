// The summary of a judged set.
#include "jury/report.h"

#include <cstdlib>

namespace checker::jury {

void Summarise(OutputSet* set) {
  set->worst = set->rows.size();
  long double least = 0;
  for (std::size_t i = 0; i < set->rows.size(); ++i) {
    const PairResult& row = set->rows[i];
    ++set->counts[static_cast<int>(row.outcome)];
    if (row.boundary) ++set->boundary;
    if (!row.compared) continue;
    const long double margin = std::strtold(row.margin.c_str(), nullptr);
    if (set->worst == set->rows.size() || margin < least) {
      least = margin;
      set->worst = i;
    }
  }
}

}  // namespace checker::jury
