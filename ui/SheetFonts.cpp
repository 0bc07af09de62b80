#include "ui/SheetFonts.h"

namespace zorvalin {

QFont SheetFont(SheetStyle style) {
  struct Look {
    const char* family;
    qreal points;
    bool bold;
  };
  static constexpr Look kLooks[] = {
      {"黑体", 18, true},     // Title
      {"宋体", 10.5, false},  // Body
      {"黑体", 10.5, false},  // Bold: the headings and figures
      {"宋体", 9.5, false},   // Working
      {"宋体", 8.5, false},   // Note
      {"黑体", 9.5, false},   // TableHeader, over cells in Working
  };
  const Look& look = kLooks[static_cast<int>(style)];
  QFont font(QString::fromUtf8(look.family));
  font.setPointSizeF(look.points);
  font.setBold(look.bold);
  // Glyphs straight from the font's character map: shaped as a Latin run,
  // the CJK faces draw digits with glyphs outside it, which a PDF's text then
  // loses ("Zorvalin 4.7" read back as "Zorvalin ."). Chinese and figures need
  // no shaping.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

std::vector<QFont> SheetFonts() {
  std::vector<QFont> fonts;
  for (SheetStyle style : {SheetStyle::Title, SheetStyle::Body, SheetStyle::Bold, SheetStyle::Working,
                           SheetStyle::Note, SheetStyle::TableHeader}) {
    fonts.push_back(SheetFont(style));
  }
  return fonts;
}

}  // namespace zorvalin
