#pragma once
// Where a sheet's pages break. The sheet is cut into pieces that a break
// never splits (a field, a line of working, a table row); a break moves back
// over pieces that keep with the one before them (a section's lines with its
// heading, the total with the table's last row, the notes with the total),
// unless that chain fills a whole page. A page that the table goes on to
// starts with the table's header.

#include <cstddef>
#include <vector>

namespace zorvalin {

struct PieceFit {
  double height = 0;
  bool keepWithPrevious = false;
  bool inTable = false;  // a table row: the header goes above it at the top of a page
};

struct PageSpan {
  std::size_t first = 0;  // the pieces [first, end) are on the page
  std::size_t end = 0;
};

// The pages, in order, for a page with `room` for pieces and a table header
// `headerHeight` high. A piece taller than the room has a page of its own.
std::vector<PageSpan> Paginate(const std::vector<PieceFit>& pieces, double room, double headerHeight);

}  // namespace zorvalin
