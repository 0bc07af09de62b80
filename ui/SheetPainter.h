#pragma once
// Draws a calculation sheet on one page, the same for the printer and for a
// PDF: the title, the facts, each section with its figure, bill words, basis
// and working, and the notes at the foot. A sheet longer than the page is
// drawn smaller, so that it always fits on one page.

#include <QRectF>

#include "text/Sheet.h"

class QPainter;
class QPagedPaintDevice;

namespace zorvalin {

// Draws the sheet in the page rectangle, in the painter's device units.
void PaintSheet(QPainter& painter, const QRectF& page, const Sheet& sheet);

// Sets A4 and the sheet's margins on a printer or PDF writer, then draws the
// sheet on its first page. The painter must be active on the device.
void PaintSheetOnPage(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet);

// The sheet's page layout: A4 portrait with margins for binding in a court file.
void UseSheetPage(QPagedPaintDevice& device);

}  // namespace zorvalin
