#pragma once
// The list of the other fee kinds on the other fees page: a heading per
// article, then one row per kind with its citation, its rule and, at the
// right, its figure or range (or, for a computed kind, how it is computed).
// A row whose rule and figure do not fit side by side takes a second line
// for the figure. The list scrolls vertically; it is never wider than its
// place.
//
// Its labels are named by their place in the list: LabelGroup1 and
// LabelGroup2 for the headings; LabelCitation<n>, LabelRule<n> and
// LabelFigure<n> for the n-th kind counted from 1 over both groups.

#include <QScrollArea>

namespace zorvalin {

class OtherFeeKindList : public QScrollArea {
  Q_OBJECT
 public:
  // A list framed as a bevel, at (left, top) with the size, relative to its parent.
  OtherFeeKindList(QWidget* parent, const char* name, int left, int top, int width, int height);
};

}  // namespace zorvalin
