#pragma once
// A PDF read back as a viewer reads it, with poppler's tools: its text (each
// run of white space made one space, nothing else folded), a page's text laid
// out as on the page, its page count, its fonts and the heights of its words.

#include <QList>
#include <QString>
#include <QStringList>

namespace zorvalin::test {

// A poppler tool's standard output, or a note that it failed.
QString RunPoppler(const QString& program, const QStringList& arguments);

// The text in reading order (pdftotext).
QString PdfText(const QString& path);

// One page's text, laid out as on the page (a table's row on one line; pdftotext -layout).
QString PdfPageText(const QString& path, int page);

// The page count (pdfinfo), or -1.
int PdfPages(const QString& path);

// The fonts pdffonts lists, a row each.
QStringList PdfFontRows(const QString& path);

// The height of each of the page's words that reads `word`, in points (pdftotext -bbox).
QList<double> PdfWordHeights(const QString& path, int page, const QString& word);

}  // namespace zorvalin::test
