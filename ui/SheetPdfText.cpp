#include "ui/SheetPdfText.h"

#include <QFile>
#include <QFontInfo>
#include <QSet>

#include "ui/LookAlikeCodePoints.h"
#include "ui/PdfTextMaps.h"
#include "ui/SheetFonts.h"
#include "ui/WholeFile.h"

namespace zorvalin {
namespace {

// Worked out once, for each face once (the sizes share its character map):
// each face's look-ups cover the whole basic plane.
const CodePointFixes& SheetFixes() {
  static const CodePointFixes fixes = [] {
    CodePointFixes all;
    QSet<QString> faces;
    for (const QFont& font : SheetFonts()) {
      const QFontInfo face(font);
      if (faces.contains(face.family() + face.styleName())) continue;
      faces.insert(face.family() + face.styleName());
      all.insert(LookAlikeCodePoints(font));
    }
    return all;
  }();
  return fixes;
}

}  // namespace

QByteArray WithSheetText(const QByteArray& pdf) { return WithTextMapsFixed(pdf, SheetFixes()); }

void FixSheetTextInFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray written = file.readAll();
  file.close();
  const QByteArray fixed = WithSheetText(written);
  if (fixed != written) WriteFileWhole(path, fixed);
}

}  // namespace zorvalin
