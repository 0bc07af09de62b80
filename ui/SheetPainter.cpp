/*
 * Lays a sheet out, then paints it page by page. CutSheet turns the sheet into measured pieces,
 * Paginate chooses the breaks from their heights, and the loop draws each page's pieces downwards.
 * Measuring and drawing share one painter, so the heights are in the device's own pixels and the
 * breaks fit what is drawn.
 */
#include "ui/SheetPainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include "ui/SheetFonts.h"
#include "ui/SheetPagination.h"
#include "ui/SheetPieces.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

QString PageNumber(std::size_t page, std::size_t pages) {
  return QStringLiteral("第 %1 页 共 %2 页").arg(page).arg(pages);
}

}  // namespace

// QMarginsF takes left, top, right, bottom, so 210 - 25 - 20 = 165 mm by 297 - 20 - 15 = 262 mm is
// left to draw on.
void UseSheetPage(QPagedPaintDevice& device) {
  // Wider on the left, where a court file is bound.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 20, 20, 15),
                                   QPageLayout::Millimeter));
}

void PaintSheetPages(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet) {
  const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const double width = area.width();
  painter.save();
  painter.setPen(Qt::black);

  const QFont titleFont = SheetFont(SheetStyle::Title);
  const QFont numberFont = SheetFont(SheetStyle::Note);
  const QString title = ToQString(sheet.title);
  const double line = QFontMetricsF(SheetFont(SheetStyle::Body), painter.device()).height();
  const double titleHeight = WrappedHeight(painter, titleFont, title, width) + line;
  // Kept free on every page, so that the page count cannot change the breaks.
  const double numberHeight = QFontMetricsF(numberFont, painter.device()).height() + line * 0.5;
  const double room = area.height() - titleHeight - numberHeight;

  const SheetPieces cut = CutSheet(painter, width, sheet);
  std::vector<PieceFit> fits;
  for (const SheetPiece& piece : cut.pieces) fits.push_back(piece.fit);
  const std::vector<PageSpan> pages = Paginate(fits, room, cut.tableHeader.fit.height);

  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) device.newPage();
    DrawWrapped(painter, titleFont, title, QRectF(0, 0, width, titleHeight), Qt::AlignHCenter);
    double y = titleHeight;
    const PageSpan span = pages[page];
    // Paginate counted the header's height on just these pages; under another condition the pieces
    // would no longer fill the room it reckoned with.
    if (span.first < span.end && page > 0 && cut.pieces[span.first].fit.inTable) {
      cut.tableHeader.draw(painter, y);
      y += cut.tableHeader.fit.height;
    }
    for (std::size_t i = span.first; i < span.end; ++i) {
      const SheetPiece& piece = cut.pieces[i];
      // With a title height of 100, a room of 1000 and notes 200 high, the notes start at 900, or
      // at y if the pieces above reach lower. y does not follow that jump, so a foot piece has to
      // come last.
      piece.draw(painter, piece.atFoot ? std::max(y, titleHeight + room - piece.fit.height) : y);
      y += piece.fit.height;
    }
    if (pages.size() > 1) {
      DrawWrapped(painter, numberFont, PageNumber(page + 1, pages.size()),
                  QRectF(0, area.height() - QFontMetricsF(numberFont, painter.device()).height(), width, 1e6),
                  Qt::AlignHCenter);
    }
  }
  painter.restore();
}

}  // namespace zorvalin
