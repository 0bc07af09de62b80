#pragma once
// A PDF viewer finds what each drawn glyph stands for in its font's ToUnicode
// map, which Qt's PDF writer makes from the font's own character map. Where
// that map names a look-alike (a radical for 人), searching and copying the
// text fail; this rewrites those names in a PDF Qt wrote.

#include <QByteArray>

#include "ui/LookAlikeCodePoints.h"

namespace zorvalin {

// The PDF with each code point its ToUnicode maps name that `fixes` holds
// replaced by its fix. The rest of the file stays as it was; the lengths and
// the cross-reference table follow the rewritten maps. A map that is not in
// the plain form Qt writes is left alone.
QByteArray WithTextMapsFixed(const QByteArray& pdf, const CodePointFixes& fixes);

}  // namespace zorvalin
