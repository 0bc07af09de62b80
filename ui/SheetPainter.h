#pragma once
// Draws a calculation sheet on as many A4 pages as it takes, the same for the
// printer and for a PDF, at its printed size: the title atop every page, the
// facts, the table (its header again atop each page it goes on to), each
// section with its figure, bill words, basis and working, and the notes at
// the foot of the last page. A sheet of more than one page says
// "第 N 页 共 M 页" at the foot of each.

#include "text/Sheet.h"

class QPainter;
class QPagedPaintDevice;

namespace zorvalin {

// The sheet's page layout: A4 portrait with margins for binding in a court file.
void UseSheetPage(QPagedPaintDevice& device);

// Draws the sheet on the device's pages, starting on the current one and
// starting each next one with newPage(). The painter must be active on the
// device, which has the sheet's page layout.
void PaintSheetPages(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet);

}  // namespace zorvalin
