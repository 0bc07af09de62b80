/*
 * Turns a table into pieces in one pass: cells become strings, one set of column edges is worked
 * out from the header and all rows together, and each piece is measured with the fonts and boxes
 * that its draw function uses later. The draw functions hold copies of what they need, since they
 * run after the cutting is over. Each height must add up the same gaps, padding and rules that its
 * draw function steps through, or neighbouring pieces would overlap.
 */
#include "ui/SheetTablePieces.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "ui/SheetFonts.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

constexpr double kPadPoints = 2.5;  // within a cell, on each side

struct Columns {
  std::vector<double> left;  // and the table's right edge last
  double pad = 0;
};

// Where the cell at `column` ends: at the next cell with text, or the table's edge.
std::size_t SpanEnd(const std::vector<QString>& cells, std::size_t column) {
  // For cells "A", "", "", "B", column 0 ends at 3 and column 3 at 4; the latter is the index of
  // the table's right edge in Columns::left.
  std::size_t end = column + 1;
  while (end < cells.size() && cells[end].isEmpty()) ++end;
  return end;
}

QRectF CellBox(const Columns& columns, const std::vector<QString>& cells, std::size_t column, double top) {
  const double left = columns.left[column] + columns.pad;
  const double right = columns.left[SpanEnd(cells, column)] - columns.pad;
  // The width stays at least 1 however narrow the column; the height is just a bound too large to
  // limit the text.
  return QRectF(left, top, std::max(right - left, 1.0), 1e6);
}

double CellsHeight(QPainter& painter, const QFont& font, const Columns& columns,
                   const std::vector<QString>& cells) {
  double height = 0;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (cells[c].isEmpty()) continue;
    height = std::max(height, WrappedHeight(painter, font, cells[c], CellBox(columns, cells, c, 0).width()));
  }
  // The tallest cell sets the height, with 0.4 of the padding above it, where DrawCells starts the
  // text, and as much below.
  return height + 2 * columns.pad * 0.4;
}

void DrawCells(QPainter& painter, const QFont& font, const Columns& columns,
               const std::vector<QString>& cells, const std::vector<bool>& figures, double top) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (cells[c].isEmpty()) continue;
    // A text that runs on over empty cells stays left-aligned even in a figure column; columns
    // beyond the end of figures count as text.
    const bool right = c < figures.size() && figures[c] && SpanEnd(cells, c) == c + 1;
    DrawWrapped(painter, font, cells[c], CellBox(columns, cells, c, top + columns.pad * 0.4),
                right ? Qt::AlignRight : Qt::AlignLeft);
  }
}

std::vector<QString> Strings(const std::vector<Text>& texts, std::size_t width) {
  std::vector<QString> strings;
  // Short rows are filled with empty cells and longer ones cut, so that each row has one cell per
  // header column, as the column edges expect.
  for (std::size_t i = 0; i < width; ++i)
    strings.push_back(i < texts.size() ? ToQString(texts[i]) : QString());
  return strings;
}

Columns Lay(QPainter& painter, double width, const std::vector<QString>& header,
            const std::vector<std::vector<QString>>& rows) {
  Columns columns;
  columns.pad = Points(painter, kPadPoints);
  const QFontMetricsF headerMetrics(SheetFont(SheetStyle::TableHeader), painter.device());
  const QFontMetricsF cellMetrics(SheetFont(SheetStyle::Working), painter.device());
  std::vector<double> wanted(header.size());
  for (std::size_t c = 0; c < header.size(); ++c) wanted[c] = headerMetrics.horizontalAdvance(header[c]);
  // A cell that runs on over empty ones asks nothing of its own column.
  for (const std::vector<QString>& cells : rows) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (!cells[c].isEmpty() && SpanEnd(cells, c) == c + 1) {
        wanted[c] = std::max(wanted[c], cellMetrics.horizontalAdvance(cells[c]));
      }
    }
  }
  // CellBox takes the padding off both sides again; the extra unit leaves the text a little slack
  // against wrapping.
  for (double& w : wanted) w += 2 * columns.pad + 1;
  double left = 0;
  for (double w : FitColumns(wanted, width)) {
    columns.left.push_back(left);
    left += w;
  }
  // The last edge is the table's width itself, not a sum that may carry rounding.
  columns.left.push_back(width);
  return columns;
}

}  // namespace

std::vector<double> FitColumns(const std::vector<double>& wanted, double width) {
  const double total = std::accumulate(wanted.begin(), wanted.end(), 0.0);
  std::vector<double> widths = wanted;
  if (wanted.empty()) return widths;
  if (total <= width) {
    for (double& w : widths) w += (width - total) / static_cast<double>(wanted.size());
    return widths;
  }
  std::vector<double> ascending = wanted;
  std::sort(ascending.begin(), ascending.end());
  double room = width;
  double cap = ascending.back();
  // Narrow columns keep their width, and what they leave is shared among the wider ones. Wanted
  // 50, 100 and 300 in 300: the shares are 100, then 250 / 2 = 125, then 150 / 1 = 150, which 300
  // exceeds, so the cap is 150 and the widths 50, 100 and 150 fill the table.
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    const double share = room / static_cast<double>(ascending.size() - i);
    if (ascending[i] > share) {
      cap = share;
      break;
    }
    room -= ascending[i];
  }
  for (double& w : widths) w = std::min(w, cap);
  return widths;
}

SheetPiece AddTable(QPainter& painter, double width, const SheetTable& table,
                    std::vector<SheetPiece>& pieces) {
  const std::size_t count = table.header.size();
  const std::vector<QString> header = Strings(table.header, count);
  std::vector<std::vector<QString>> rows;
  for (const SheetTableRow& row : table.rows) rows.push_back(Strings(row.cells, count));
  const Columns columns = Lay(painter, width, header, rows);
  const QFont headerFont = SheetFont(SheetStyle::TableHeader);
  const QFont cellFont = SheetFont(SheetStyle::Working);
  const QFont workingFont = SheetFont(SheetStyle::Note);
  const std::vector<bool> figures = table.figureColumns;

  SheetPiece top;
  const double gap = QFontMetricsF(SheetFont(SheetStyle::Body), painter.device()).height() * 0.5;
  const double headerHeight = CellsHeight(painter, headerFont, columns, header);
  // Each rule has its own thickness in this sum and is drawn half that thickness into its room.
  top.fit.height = gap + Points(painter, 0.75) + headerHeight + Points(painter, 0.5);
  top.draw = [=](QPainter& p, double y) {
    DrawRule(p, 0, width, y + gap + Points(p, 0.75) / 2, 0.75);
    DrawCells(p, headerFont, columns, header, figures, y + gap + Points(p, 0.75));
    DrawRule(p, 0, width, y + gap + Points(p, 0.75) + headerHeight + Points(p, 0.5) / 2, 0.5);
  };

  // The header is a piece of its own before the first row; the copy returned is for the pages that
  // follow.
  pieces.push_back(top);
  // The working sits under the row's second column onwards.
  const double indent = columns.left.size() > 2 ? columns.left[1] + columns.pad : columns.pad;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QString working = ToQString(table.rows[r].working);
    const double cellsHeight = CellsHeight(painter, cellFont, columns, rows[r]);
    // Measured at the width it is drawn at below, so that the wrapping agrees.
    const double workingHeight =
        working.isEmpty() ? 0 : WrappedHeight(painter, workingFont, working, width - indent - columns.pad);
    SheetPiece piece;
    piece.fit.height = cellsHeight + workingHeight + columns.pad * 0.4 + Points(painter, 0.25);
    piece.fit.inTable = true;
    // Only the first row is tied to the piece before it, so the header is not left alone at a
    // page's end.
    piece.fit.keepWithPrevious = r == 0;
    piece.draw = [=, cells = rows[r]](QPainter& p, double y) {
      DrawCells(p, cellFont, columns, cells, figures, y);
      if (!working.isEmpty()) {
        DrawWrapped(p, workingFont, working,
                    QRectF(indent, y + cellsHeight, width - indent - columns.pad, 1e6));
      }
      DrawRule(p, 0, width, y + cellsHeight + workingHeight + columns.pad * 0.4 + Points(p, 0.25) / 2, 0.25);
    };
    pieces.push_back(std::move(piece));
  }
  return top;
}

}  // namespace zorvalin
