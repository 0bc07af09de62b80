#pragma once
// A PDF read back as a viewer reads it, with poppler's tools: its text laid out
// as on the page (each run of white space made one space, nothing else folded),
// a page's text alone, its page count, its fonts and the heights of its words.

#include <QList>
#include <QString>
#include <QStringList>

namespace zorvalin::test {

// A poppler tool's standard output, or a note that it failed.
QString RunPoppler(const QString& program, const QStringList& arguments);

// The text as laid out on the page, a row on one line (pdftotext -layout), so that what stands
// side by side on a row (a fee and its bill words) reads as one line whatever the faces' widths.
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
