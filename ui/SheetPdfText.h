#pragma once
// A sheet's PDF reads back as it was drawn: Qt's PDF writer names some of
// the sheet fonts' glyphs by look-alikes (人 as the radical ⼈), which these
// name by the characters drawn, so that a search for 人民币 finds it.

#include <QByteArray>
#include <QString>

namespace zorvalin {

// The PDF a sheet was drawn into, its text maps fixed for the sheet's fonts.
QByteArray WithSheetText(const QByteArray& pdf);

// The same for a PDF file a printer wrote (printing to a file); a file that
// cannot be read or replaced keeps the text Qt gave it.
void FixSheetTextInFile(const QString& path);

}  // namespace zorvalin
