/*
 * Runs poppler's command-line tools on a PDF and turns what they print into strings, counts and
 * heights that tests can compare. Each reader goes through RunPoppler, which returns either the
 * tool's output or a failure note in the same string, so callers get no separate error. The
 * closing "-" argument makes pdftotext write to standard output, where RunPoppler picks the text
 * up.
 */
#include "tests/ui/PdfReading.h"

#include <QRegularExpression>

#include "tests/ui/LinuxTools.h"

namespace zorvalin::test {
namespace {

// White space as the layout leaves it, whatever its width: one space.
QString OneSpace(QString text) {
  // Line breaks are not in the set, so rows stay apart while a run of blanks, tabs and ideographic
  // spaces between two words becomes one space.
  return text.replace(QRegularExpression(QStringLiteral("[ \\t\\x{3000}]+")), QStringLiteral(" "));
}

}  // namespace

QString RunPoppler(const QString& program, const QStringList& arguments) {
  const LinuxToolRun tool = RunLinuxTool(program, arguments);
  if (!tool.finished || tool.exitCode != 0) {
    return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(tool.standardError));
  }
  return QString::fromUtf8(tool.standardOutput);
}

QString PdfText(const QString& path) {
  return OneSpace(RunPoppler(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              PathForLinuxTool(path), QStringLiteral("-")}));
}

QString PdfPageText(const QString& path, int page) {
  const QString number = QString::number(page);
  return OneSpace(RunPoppler(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
       QStringLiteral("-enc"), QStringLiteral("UTF-8"), PathForLinuxTool(path), QStringLiteral("-")}));
}

int PdfPages(const QString& path) {
  const QString info = RunPoppler(QStringLiteral("pdfinfo"), {PathForLinuxTool(path)});
  // "Pages:   12" gives 12; output without such a row gives -1.
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QStringList PdfFontRows(const QString& path) {
  QStringList rows =
      RunPoppler(QStringLiteral("pdffonts"), {PathForLinuxTool(path)}).split(u'\n', Qt::SkipEmptyParts);
  // With two rows or fewer, mid returns an empty list.
  return rows.mid(2);  // below the header and its rule
}

QList<double> PdfWordHeights(const QString& path, int page, const QString& word) {
  const QString number = QString::number(page);
  const QString boxes =
      RunPoppler(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                  PathForLinuxTool(path), QStringLiteral("-")});
  // The word is escaped, so the dot in "5.005%" matches only a dot, and the closing tag makes it
  // match a whole word, not the start of a longer one.
  const QRegularExpression box(
      QStringLiteral("<word xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\" xMax=\"[-\\d.]+\" yMax=\"([-\\d.]+)\">") +
      QRegularExpression::escape(word) + QStringLiteral("</word>"));
  QList<double> heights;
  for (const QRegularExpressionMatch& match : box.globalMatch(boxes)) {
    // yMin 70.5 and yMax 82.5 give a height of 12.
    heights.append(match.captured(2).toDouble() - match.captured(1).toDouble());
  }
  return heights;
}

}  // namespace zorvalin::test
