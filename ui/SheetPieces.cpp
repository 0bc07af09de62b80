/*
 * Cuts a sheet into pieces, each a height measured now and a function that draws it later at
 * whatever top the page gives it. The heights decide the page breaks, so a piece's measuring and
 * its drawing must use the same font, width and gaps. The drawing functions hold copies of their
 * texts and fonts, because they run after the code that made them has returned.
 */
#include "ui/SheetPieces.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "ui/SheetFonts.h"
#include "ui/SheetTablePieces.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// Shared by WrappedHeight and DrawWrapped, so that text wraps when drawn exactly as it did when
// measured.
constexpr int kWrap = Qt::AlignTop | Qt::TextWordWrap;

// A line of the body's font: the unit of the gaps.
double Line(QPainter& painter) {
  return QFontMetricsF(SheetFont(SheetStyle::Body), painter.device()).height();
}

SheetPiece Paragraph(QPainter& painter, double width, SheetStyle style, const QString& text, double indent,
                     bool keepWithPrevious) {
  const QFont font = SheetFont(style);
  SheetPiece piece;
  // The indent narrows the text as well as moving it, so the height is taken at width - indent,
  // the same width that the drawing below uses.
  piece.fit.height = WrappedHeight(painter, font, text, width - indent);
  piece.fit.keepWithPrevious = keepWithPrevious;
  piece.draw = [font, text, indent, width](QPainter& p, double top) {
    DrawWrapped(p, font, text, QRectF(indent, top, width - indent, 1e6));
  };
  return piece;
}

// A gap, then a rule across the page.
SheetPiece Rule(QPainter& painter, double width, double gap, double points) {
  SheetPiece piece;
  piece.fit.height = gap + Points(painter, points);
  piece.fit.keepWithPrevious = true;
  piece.draw = [width, gap, points](QPainter& p, double top) {
    // A line is drawn centred on its y, so half the thickness is added to keep the rule inside the
    // piece's height.
    DrawRule(p, 0, width, top + gap + Points(p, points) / 2, points);
  };
  return piece;
}

// The heading on the left and the figure with its words on the right, on one
// line when there is room, after a gap.
SheetPiece SectionHeading(QPainter& painter, double width, const SheetSection& section,
                          bool keepWithPrevious) {
  const QFont bold = SheetFont(SheetStyle::Bold);
  const QString heading = ToQString(section.heading);
  const QString figure = ToQString(section.figure) + QStringLiteral("　") + ToQString(section.words);
  const double gap = Line(painter) * 0.5;
  const double headingWidth =
      QFontMetricsF(bold, painter.device()).horizontalAdvance(heading + QStringLiteral("　"));
  // The heading's width includes a full-width space, the least distance between the two. With a
  // width of 1000 and a heading of 300, a figure of 600 stays beside it, while one of 750 goes
  // below, still aligned right.
  const bool oneLine =
      headingWidth + QFontMetricsF(bold, painter.device()).horizontalAdvance(figure) <= width;
  const double headingHeight = WrappedHeight(painter, bold, heading, width);
  const double figureHeight = WrappedHeight(painter, bold, figure, oneLine ? width - headingWidth : width);
  SheetPiece piece;
  piece.fit.height = gap + (oneLine ? std::max(headingHeight, figureHeight) : headingHeight + figureHeight);
  piece.fit.keepWithPrevious = keepWithPrevious;
  piece.draw = [=](QPainter& p, double top) {
    DrawWrapped(p, bold, heading, QRectF(0, top + gap, width, 1e6));
    const double figureTop = top + gap + (oneLine ? 0 : headingHeight);
    DrawWrapped(p, bold, figure, QRectF(0, figureTop, width, 1e6), Qt::AlignRight);
  };
  return piece;
}

// Everything after the heading keeps with the piece before it, so the section moves to the next
// page as one chain unless it began the page. A basis and three lines of working make six pieces:
// heading, basis, three lines and the closing rule.
void AddSection(QPainter& painter, double width, const SheetSection& section, bool keepWithPrevious,
                std::vector<SheetPiece>& pieces) {
  const double line = Line(painter);
  pieces.push_back(SectionHeading(painter, width, section, keepWithPrevious));
  if (!section.basis.empty()) {
    pieces.push_back(Paragraph(painter, width, SheetStyle::Working, ToQString(section.basis), line, true));
  }
  for (const Text& text : section.lines) {
    pieces.push_back(Paragraph(painter, width, SheetStyle::Working, ToQString(text), line * 2, true));
  }
  pieces.push_back(Rule(painter, width, line * 0.3, 0.5));
}

// All the notes form a single piece, so no page break can fall between them. The height adds up
// the same rule, gap and wrapped texts that the drawing steps through; a change to one needs the
// same change in the other.
SheetPiece Notes(QPainter& painter, double width, const std::vector<Text>& notes) {
  const QFont font = SheetFont(SheetStyle::Note);
  const double gap = QFontMetricsF(font, painter.device()).height() * 0.3;
  std::vector<QString> texts;
  double height = Points(painter, 0.5) + gap;
  for (const Text& note : notes) {
    texts.push_back(ToQString(note));
    height += WrappedHeight(painter, font, texts.back(), width);
  }
  SheetPiece piece;
  piece.fit.height = height;
  piece.fit.keepWithPrevious = true;
  piece.atFoot = true;
  piece.draw = [font, texts, width, gap](QPainter& p, double top) {
    DrawRule(p, 0, width, top + Points(p, 0.5) / 2, 0.5);
    double y = top + Points(p, 0.5) + gap;
    for (const QString& text : texts) {
      DrawWrapped(p, font, text, QRectF(0, y, width, 1e6));
      y += WrappedHeight(p, font, text, width);
    }
  };
  return piece;
}

}  // namespace

// There are 72 points to an inch: at 300 dots per inch, 9 points give 9 * 300 / 72 = 37.5 pixels.
double Points(const QPainter& painter, double points) {
  return points * painter.device()->logicalDpiY() / 72.0;
}

// The box is far taller than any text here, so only the width limits it. The painter is left with
// this font set.
double WrappedHeight(QPainter& painter, const QFont& font, const QString& text, double width) {
  painter.setFont(font);
  return painter.boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).height();
}

// The alignment gives the horizontal side only, since kWrap already aligns to the top. The text
// takes the painter's current pen.
void DrawWrapped(QPainter& painter, const QFont& font, const QString& text, const QRectF& box,
                 Qt::Alignment alignment) {
  painter.setFont(font);
  painter.drawText(box, static_cast<int>(alignment) | kWrap, text);
}

// The pen stays set afterwards; being black, it leaves the colour of later text unchanged.
void DrawRule(QPainter& painter, double left, double right, double y, double points) {
  QPen pen(Qt::black);
  pen.setWidthF(Points(painter, points));
  painter.setPen(pen);
  painter.drawLine(QPointF(left, y), QPointF(right, y));
}

SheetPieces CutSheet(QPainter& painter, double width, const Sheet& sheet) {
  SheetPieces cut;
  const double line = Line(painter);
  for (const SheetField& field : sheet.fields) {
    cut.pieces.push_back(Paragraph(painter, width, SheetStyle::Body,
                                   ToQString(field.label) + QStringLiteral("：") + ToQString(field.value), 0,
                                   false));
  }
  // Added even for a sheet without fields, so there is at least one piece, and the first is never
  // a table row.
  cut.pieces.push_back(Rule(painter, width, line * 0.4, 1.0));
  const bool table = !sheet.table.rows.empty();
  if (table) cut.tableHeader = AddTable(painter, width, sheet.table, cut.pieces);
  // The first section after a table is its total, which stays with the table's end.
  for (std::size_t i = 0; i < sheet.sections.size(); ++i) {
    AddSection(painter, width, sheet.sections[i], table && i == 0, cut.pieces);
  }
  // Last of all, since a piece at the foot leaves no place for one after it.
  if (!sheet.notes.empty()) cut.pieces.push_back(Notes(painter, width, sheet.notes));
  return cut;
}

}  // namespace zorvalin
