#pragma once
// A sheet's table as pieces: the header between rules, then each row (a
// cell's text wrapping within its column) with its working below it and a
// hairline under it. A row is never split across pages.

#include <vector>

#include "text/Sheet.h"
#include "ui/SheetPieces.h"

class QPainter;

namespace zorvalin {

// Adds the rows' pieces; returns the header's, which goes above the first row
// and atop each page the table goes on to.
SheetPiece AddTable(QPainter& painter, double width, const SheetTable& table,
                    std::vector<SheetPiece>& pieces);

// The columns' widths for the widths their texts want: those when they fit,
// else the widest capped at a width that makes them fit (their texts then
// wrap); room left over is shared out evenly.
std::vector<double> FitColumns(const std::vector<double>& wanted, double width);

}  // namespace zorvalin
