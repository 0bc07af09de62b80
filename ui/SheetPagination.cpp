#include "ui/SheetPagination.h"

namespace zorvalin {

std::vector<PageSpan> Paginate(const std::vector<PieceFit>& pieces, double room, double headerHeight) {
  std::vector<PageSpan> pages;
  std::size_t first = 0;
  double used = 0;
  for (std::size_t i = 0; i < pieces.size();) {
    if (i == first || used + pieces[i].height <= room) {
      used += pieces[i++].height;
      continue;
    }
    // The break goes before the chain that ends at piece i, unless the chain
    // started the page.
    std::size_t next = i;
    while (next > first && pieces[next].keepWithPrevious) --next;
    if (next == first) next = i;
    pages.push_back({first, next});
    first = i = next;
    used = pieces[first].inTable ? headerHeight : 0;
  }
  pages.push_back({first, pieces.size()});
  return pages;
}

}  // namespace zorvalin
