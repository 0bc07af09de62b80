#include "ui/LookAlikeCodePoints.h"

#include <QFont>
#include <QList>
#include <QRawFont>
#include <QString>

namespace zorvalin {
namespace {

// The code points a text of the program never holds but a font may map to
// the glyph of one it does: control codes and the CJK radicals.
bool IsLookAlike(char16_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x2E80 && code < 0x2FE0);
}

}  // namespace

CodePointFixes LookAlikeCodePoints(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return {};
  // The whole basic plane but the surrogates, as Qt's PDF writer looks it up.
  QString codes;
  codes.reserve(0x10000);
  for (char32_t code = 0; code < 0x10000; ++code) {
    if (code < 0xD800 || code > 0xDFFF) codes.append(QChar(static_cast<char16_t>(code)));
  }
  const QList<quint32> glyphs = raw.glyphIndexesForString(codes);
  if (glyphs.size() != codes.size()) return {};

  QHash<quint32, char16_t> textCodeOfGlyph;  // the lowest code point a text uses
  for (qsizetype i = 0; i < codes.size(); ++i) {
    const char16_t code = codes[i].unicode();
    if (glyphs[i] != 0 && !IsLookAlike(code) && !textCodeOfGlyph.contains(glyphs[i])) {
      textCodeOfGlyph.insert(glyphs[i], code);
    }
  }
  CodePointFixes fixes;
  for (qsizetype i = 0; i < codes.size(); ++i) {
    const char16_t code = codes[i].unicode();
    if (glyphs[i] == 0 || !IsLookAlike(code)) continue;
    const auto textCode = textCodeOfGlyph.constFind(glyphs[i]);
    if (textCode != textCodeOfGlyph.cend()) fixes.insert(code, *textCode);
  }
  return fixes;
}

}  // namespace zorvalin
