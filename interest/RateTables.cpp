/*
 * Keeps each table's rows sorted by day, one a day, so that lookups can search by halving. Merge
 * keeps that order, and InForce and Between rely on it.
 */
#include "interest/RateTables.h"

#include <algorithm>

namespace zorvalin {

namespace {

template <class Row>
bool EarlierDay(const Row& row, std::chrono::sys_days day) {
  return row.day < day;
}

}  // namespace

template <class Row>
void RateTable<Row>::Merge(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), row.day, EarlierDay<Row>);
    if (at != rows_.end() && at->day == row.day) {
      *at = row;
    } else {
      rows_.insert(at, row);
    }
  }
}

template <class Row>
const Row* RateTable<Row>::InForce(std::chrono::sys_days day) const {
  const auto after = std::upper_bound(rows_.begin(), rows_.end(), day,
                                      [](std::chrono::sys_days d, const Row& row) { return d < row.day; });
  // The search gives the first row after the day, so the one before it is in force: with rows of
  // 20 August and 20 September, 1 September gives August's. The pointer is into rows_, and a later
  // Merge may invalidate it.
  return after == rows_.begin() ? nullptr : &*(after - 1);
}

template <class Row>
std::span<const Row> RateTable<Row>::Between(std::chrono::sys_days first, std::chrono::sys_days last) const {
  const auto begin = std::lower_bound(rows_.begin(), rows_.end(), first, EarlierDay<Row>);
  // Starting at begin makes the span empty, not reversed, when last is before first.
  const auto end = std::upper_bound(begin, rows_.end(), last,
                                    [](std::chrono::sys_days d, const Row& row) { return d < row.day; });
  return {begin, end};
}

// The members are defined in this source, so a table of another row type needs its own line here.
template class RateTable<LprRow>;
template class RateTable<BenchmarkRow>;

}  // namespace zorvalin
