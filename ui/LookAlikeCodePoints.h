#pragma once
// Code points that a font draws with the glyph of another character, which a
// text of the program never holds: the CJK radicals (⼈ U+2F08 is drawn as
// 人 U+4EBA in the Noto CJK faces) and the control codes (a tab as a space).
// Qt's PDF writer names each glyph by the lowest code point the font maps to
// it, so a sheet's PDF would call 人 a radical; these say what to call it.

#include <QHash>

class QFont;

namespace zorvalin {

// Each look-alike code point of the font, with the code point the font draws
// the same glyph for that a text uses (the lowest such one).
using CodePointFixes = QHash<char16_t, char16_t>;
CodePointFixes LookAlikeCodePoints(const QFont& font);

}  // namespace zorvalin
