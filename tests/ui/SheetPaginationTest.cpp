// Where a sheet's pages break, on pieces of given heights: a break moves back
// over the pieces that keep with the one before them unless their chain fills
// the page, a page the table goes on to gives its header room first, and a
// piece taller than a page has a page of its own.

#include <QtTest>
#include <vector>

#include "ui/SheetPagination.h"

using namespace zorvalin;

namespace {

// "40", "20k" keeps with the previous piece, "30t" is a table row, "30tk" both.
std::vector<PieceFit> Pieces(const QString& written) {
  std::vector<PieceFit> pieces;
  for (const QString& piece : written.split(u' ', Qt::SkipEmptyParts)) {
    PieceFit fit;
    fit.height = piece.left(piece.indexOf(QRegularExpression(QStringLiteral("[a-z]|$")))).toDouble();
    fit.keepWithPrevious = piece.contains(u'k');
    fit.inTable = piece.contains(u't');
    pieces.push_back(fit);
  }
  return pieces;
}

// "0-2 2-3": the pieces each page holds.
QString Spans(const std::vector<PageSpan>& pages) {
  QStringList spans;
  for (const PageSpan& page : pages) spans << QStringLiteral("%1-%2").arg(page.first).arg(page.end);
  return spans.join(u' ');
}

}  // namespace

class SheetPaginationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pagesBreak_data();
  void pagesBreak();
};

void SheetPaginationTest::pagesBreak_data() {
  QTest::addColumn<QString>("pieces");
  QTest::addColumn<double>("room");
  QTest::addColumn<QString>("pages");
  // Room 100 a page; a table header 10 high.
  QTest::newRow("all on one page") << "10 10 10" << 100.0 << "0-3";
  QTest::newRow("filled exactly") << "50 50 1" << 100.0 << "0-2 2-3";
  QTest::newRow("a break where a piece no longer fits") << "40 40 40" << 100.0 << "0-2 2-3";
  QTest::newRow("a section goes whole to the next page") << "40 20 20k 30k" << 100.0 << "0-1 1-4";
  QTest::newRow("a section longer than a page breaks inside") << "40k 40k 40k 40k" << 100.0 << "0-2 2-4";
  QTest::newRow("the table's header takes room atop the next page")
      << "10 30tk 30t 30t 30t 30t" << 95.0 << "0-3 3-5 5-6";
  QTest::newRow("the total stays with the table's last row") << "40t 40t 30k 10k" << 100.0 << "0-1 1-4";
  QTest::newRow("a piece taller than a page has one of its own") << "30 150 30" << 100.0 << "0-1 1-2 2-3";
  QTest::newRow("no pieces") << "" << 100.0 << "0-0";
}

void SheetPaginationTest::pagesBreak() {
  QFETCH(QString, pieces);
  QFETCH(double, room);
  QFETCH(QString, pages);
  QCOMPARE(Spans(Paginate(Pieces(pieces), room, 10)), pages);
}

QTEST_APPLESS_MAIN(SheetPaginationTest)
#include "SheetPaginationTest.moc"
