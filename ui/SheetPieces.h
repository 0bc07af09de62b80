#pragma once
// A sheet cut into the pieces its pages break between, each measured on the
// device it will be drawn on and able to draw itself: the fields, the
// table's rows, each section's heading and lines, the notes. Widths and
// heights are in the device's units; a piece draws from x = 0.

#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "text/Sheet.h"
#include "ui/SheetPagination.h"

class QPainter;

namespace zorvalin {

struct SheetPiece {
  PieceFit fit;
  bool atFoot = false;  // drawn at the foot of the page's room (the notes)
  std::function<void(QPainter& painter, double top)> draw;
};

struct SheetPieces {
  std::vector<SheetPiece> pieces;
  SheetPiece tableHeader;  // above the table's first row, and atop each page it goes on to
};

SheetPieces CutSheet(QPainter& painter, double width, const Sheet& sheet);

// Device units for a length in printed points.
double Points(const QPainter& painter, double points);

// The height of the text wrapped to the box's width, and drawing it there.
double WrappedHeight(QPainter& painter, const QFont& font, const QString& text, double width);
void DrawWrapped(QPainter& painter, const QFont& font, const QString& text, const QRectF& box,
                 Qt::Alignment alignment = Qt::AlignLeft);

// A rule across [left, right] at y, `points` thick.
void DrawRule(QPainter& painter, double left, double right, double y, double points);

}  // namespace zorvalin
