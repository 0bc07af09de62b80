#include "ui/SheetPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include "ui/SheetFonts.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// Lays the sheet out from the top of `area`; draws only when `draw`.
// Returns the height used.
class Layout {
 public:
  Layout(QPainter& painter, const QRectF& area, bool draw) : painter_(painter), area_(area), draw_(draw) {}

  qreal Sheet(const zorvalin::Sheet& sheet) {
    const QFont title = SheetFont(SheetStyle::Title);
    const QFont body = SheetFont(SheetStyle::Body);
    const QFont bold = SheetFont(SheetStyle::Bold);
    const QFont working = SheetFont(SheetStyle::Working);
    const qreal line = QFontMetricsF(body, painter_.device()).height();

    Text(ToQString(sheet.title), title, 0, Qt::AlignHCenter);
    y_ += line;
    for (const SheetField& field : sheet.fields) {
      Text(ToQString(field.label) + QStringLiteral("：") + ToQString(field.value), body, 0);
    }
    y_ += line * 0.4;
    Rule(1.0);
    for (const SheetSection& section : sheet.sections) {
      y_ += line * 0.5;
      const qreal top = y_;
      Text(ToQString(section.heading), bold, 0);
      y_ = top;
      Text(ToQString(section.figure) + QStringLiteral("　") + ToQString(section.words), bold, 0,
           Qt::AlignRight);
      if (!section.basis.empty()) Text(ToQString(section.basis), working, line);
      for (const zorvalin::Text& text : section.lines) Text(ToQString(text), working, line * 2);
      y_ += line * 0.3;
      Rule(0.5);
    }
    return y_;
  }

  qreal Notes(const std::vector<zorvalin::Text>& notes) {
    const QFont note = SheetFont(SheetStyle::Note);
    Rule(0.5);
    y_ += QFontMetricsF(note, painter_.device()).height() * 0.3;
    for (const zorvalin::Text& text : notes) Text(ToQString(text), note, 0);
    return y_;
  }

 private:
  void Text(const QString& text, const QFont& font, qreal indent, Qt::Alignment alignment = Qt::AlignLeft) {
    painter_.setFont(font);
    const QRectF room(area_.left() + indent, area_.top() + y_, area_.width() - indent, area_.height());
    const int flags = static_cast<int>(alignment | Qt::AlignTop) | Qt::TextWordWrap;
    const QRectF used = painter_.boundingRect(room, flags, text);
    if (draw_) painter_.drawText(room, flags, text);
    y_ += used.height();
  }

  void Rule(qreal points) {
    if (draw_) {
      QPen pen(Qt::black);
      pen.setWidthF(points * painter_.device()->logicalDpiY() / 72.0);
      painter_.setPen(pen);
      painter_.drawLine(QPointF(area_.left(), area_.top() + y_), QPointF(area_.right(), area_.top() + y_));
    }
    y_ += points * painter_.device()->logicalDpiY() / 72.0;
  }

  QPainter& painter_;
  QRectF area_;
  bool draw_;
  qreal y_ = 0;
};

}  // namespace

void PaintSheet(QPainter& painter, const QRectF& page, const Sheet& sheet) {
  painter.save();
  painter.setPen(Qt::black);
  // The notes stand at the foot of the page; the rest from its top, drawn
  // smaller when it would reach them.
  const qreal notesHeight = Layout(painter, page, false).Notes(sheet.notes);
  const QRectF notesArea(page.left(), page.bottom() - notesHeight, page.width(), notesHeight);
  const qreal room = page.height() - notesHeight - page.height() * 0.02;
  const qreal needed = Layout(painter, page, false).Sheet(sheet);
  // Drawn smaller, a line has more room across and wraps no more often, so
  // the scaled sheet is never taller than the room.
  const qreal scale = needed > room ? room / needed : 1;
  painter.save();
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  Layout(painter, QRectF(0, 0, page.width() / scale, room / scale), true).Sheet(sheet);
  painter.restore();
  Layout(painter, notesArea, true).Notes(sheet.notes);
  painter.restore();
}

void UseSheetPage(QPagedPaintDevice& device) {
  // Wider on the left, where a court file is bound.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 20, 20, 15),
                                   QPageLayout::Millimeter));
}

void PaintSheetOnPage(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet) {
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  PaintSheet(painter, QRectF(0, 0, page.width(), page.height()), sheet);
}

}  // namespace zorvalin
