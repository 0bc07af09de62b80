/*
 * Draws the sheet into a PDF in memory, passes it through WithSheetText and hands the finished
 * bytes to WriteFileWhole, whose result becomes the return value.
 */
#include "ui/SheetFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "ui/SheetPainter.h"
#include "ui/SheetPdfText.h"
#include "ui/TextBridge.h"
#include "ui/WholeFile.h"
#include "zorvalin/Version.h"

namespace zorvalin {

QString WriteSheetPdf(const Sheet& sheet, const QString& path) {
  // Drawn in memory first (a sheet is tens of kilobytes), then written whole.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setTitle(ToQString(sheet.title));
    writer.setCreator(QStringLiteral("Zorvalin ") + QString::fromLatin1(kVersion));
    UseSheetPage(writer);
    QPainter painter;
    // Non-empty, so the caller reports a failure; path is still untouched.
    if (!painter.begin(&writer)) return QStringLiteral("PDF");
    PaintSheetPages(painter, writer, sheet);
    // Ending the painter completes the PDF, so bytes is read only afterwards.
    painter.end();
  }
  return WriteFileWhole(path, WithSheetText(bytes));
}

}  // namespace zorvalin
