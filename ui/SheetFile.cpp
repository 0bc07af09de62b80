#include "ui/SheetFile.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "ui/SheetPainter.h"
#include "ui/TextBridge.h"
#include "zorvalin/Version.h"

namespace zorvalin {

QString WriteSheetPdf(const Sheet& sheet, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  {
    QPdfWriter writer(&file);
    writer.setResolution(300);
    writer.setTitle(ToQString(sheet.title));
    writer.setCreator(QStringLiteral("Zorvalin ") + QString::fromLatin1(kVersion));
    UseSheetPage(writer);
    QPainter painter;
    if (!painter.begin(&writer)) {
      file.cancelWriting();
      return QStringLiteral("PDF");
    }
    PaintSheetOnPage(painter, writer, sheet);
    painter.end();
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace zorvalin
