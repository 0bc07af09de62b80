// A PDF's text maps name each glyph by what it stands for: the look-alikes
// Qt's PDF writer names (the radical ⼈ for 人, a tab for a space) are renamed,
// byte for byte, in every form a ToUnicode map gives them, and the file's
// lengths and cross-reference table follow. Checked on small PDFs made here
// and on one Qt writes in the sheet's fonts, read back with pdftotext.

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/ui/LinuxTools.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/LookAlikeCodePoints.h"
#include "ui/PdfTextMaps.h"
#include "ui/SheetFonts.h"
#include "ui/SheetPdfText.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

QByteArray CMap(const QByteArray& blocks) {
  return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n" + blocks +
         "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// A PDF laid out as Qt writes one: a font whose ToUnicode map is object 3,
// objects after it, and a classic cross-reference table.
QByteArray PdfWithMap(const QByteArray& map, const QByteArray& mapDictionary = "<< /Length %1 >>",
                      const QByteArray& trailerExtra = "") {
  const QByteArray objects[] = {
      "<<\n/Type /Catalog\n>>",
      "<< /Type /Font\n/Subtype /Type0\n/ToUnicode 3 0 R>>",
      QByteArray(mapDictionary).replace("%1", QByteArray::number(map.size())) + "\nstream\n" + map +
          "\nendstream",
      "<<\n/Producer (after the map)\n>>",
  };
  QByteArray pdf = "%PDF-1.4\n";
  QByteArray xref = "xref\n0 5\n0000000000 65535 f \n";
  for (int i = 0; i < 4; ++i) {
    xref += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const QByteArray table = QByteArray::number(pdf.size());
  return pdf + xref + "trailer\n<<\n/Size 5\n/Root 1 0 R\n" + trailerExtra + ">>\nstartxref\n" + table +
         "\n%%EOF\n";
}

// What is wrong with the file's cross-reference table: each object in use
// must start where the table says, and startxref must point at the table.
QString XrefProblems(const QByteArray& pdf) {
  const QRegularExpressionMatch start =
      QRegularExpression(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$")).match(QString::fromLatin1(pdf));
  if (!start.hasMatch()) return QStringLiteral("no startxref");
  const qsizetype table = start.captured(1).toLongLong();
  if (pdf.mid(table, 5) != "xref\n") return QStringLiteral("startxref is not at the table");
  const QList<QByteArray> lines = pdf.mid(table).split('\n');
  const int count = lines.value(1).split(' ').value(1).toInt();
  QString problems;
  for (int object = 0; object < count; ++object) {
    const QByteArray entry = lines.value(2 + object);
    if (!entry.endsWith(" n ")) continue;
    const qsizetype offset = entry.left(10).toLongLong();
    if (!pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj")) {
      problems += QStringLiteral("object %1 is not at %2; ").arg(object).arg(offset);
    }
  }
  return problems;
}

// The data of the file's stream object, as long as its /Length says.
QByteArray StreamOf(const QByteArray& pdf, int object) {
  const qsizetype at = pdf.indexOf("\n" + QByteArray::number(object) + " 0 obj\n");
  const QRegularExpressionMatch length =
      QRegularExpression(QStringLiteral("/Length (\\d+)")).match(QString::fromLatin1(pdf.mid(at, 100)));
  const qsizetype data = pdf.indexOf("stream\n", at) + 7;
  return pdf.mid(data, length.captured(1).toLongLong());
}

QByteArray ObjectOf(const QByteArray& pdf, int object) {
  const qsizetype at = pdf.indexOf("\n" + QByteArray::number(object) + " 0 obj\n");
  return pdf.mid(at, pdf.indexOf("endobj", at) - at);
}

const CodePointFixes kFixes = {
    {0x2F08, 0x4EBA}, {0x2EA0, 0x6C11}, {0x2F00, 0x4E00}, {0x2F01, 0x4E28}, {0x0009, 0x0020}};

}  // namespace

class PdfTextMapsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void mapsAreRenamed_data();
  void mapsAreRenamed();
  void filesOfOtherFormsStayAsTheyAre();
  void sheetFontsNameTheirLookAlikes();
  void aSheetPdfReadsBackAsDrawn();
};

void PdfTextMapsTest::mapsAreRenamed_data() {
  QTest::addColumn<QByteArray>("blocks");
  QTest::addColumn<QByteArray>("expected");
  QTest::newRow("a glyph of its own") << QByteArray("1 beginbfrange\n<0003> <0003> <2F08>\nendbfrange\n")
                                      << QByteArray("1 beginbfrange\n<0003> <0003> <4EBA>\nendbfrange\n");
  QTest::newRow("an array of glyphs")
      << QByteArray("1 beginbfrange\n<0001> <0004> [<005A> <2EA0> <2F00> <0009> ]\nendbfrange\n")
      << QByteArray("1 beginbfrange\n<0001> <0004> [<005A> <6C11> <4E00> <0020> ]\nendbfrange\n");
  QTest::newRow("single glyphs") << QByteArray("2 beginbfchar\n<0003> <2F08>\n<0004> <0041>\nendbfchar\n")
                                 << QByteArray("2 beginbfchar\n<0003> <4EBA>\n<0004> <0041>\nendbfchar\n");
  QTest::newRow("a run through look-alikes")
      << QByteArray("1 beginbfrange\n<0010> <0012> <2F00>\nendbfrange\n")
      << QByteArray("1 beginbfrange\n<0010> <0012> [<4E00><4E28><2F02>]\nendbfrange\n");
  QTest::newRow("a run of digits") << QByteArray("1 beginbfrange\n<0010> <0019> <0030>\nendbfrange\n")
                                   << QByteArray("1 beginbfrange\n<0010> <0019> <0030>\nendbfrange\n");
  QTest::newRow("a surrogate pair") << QByteArray("1 beginbfrange\n<0005> <0005> <D840DC00>\nendbfrange\n")
                                    << QByteArray("1 beginbfrange\n<0005> <0005> <D840DC00>\nendbfrange\n");
  QTest::newRow("both kinds of block")
      << QByteArray(
             "1 beginbfchar\n<0003> <0009>\nendbfchar\n2 beginbfrange\n<0000> <0000> <0000>\n"
             "<0004> <0005> [<2F08> <2EA0> ]\nendbfrange\n")
      << QByteArray(
             "1 beginbfchar\n<0003> <0020>\nendbfchar\n2 beginbfrange\n<0000> <0000> <0000>\n"
             "<0004> <0005> [<4EBA> <6C11> ]\nendbfrange\n");
}

void PdfTextMapsTest::mapsAreRenamed() {
  QFETCH(QByteArray, blocks);
  QFETCH(QByteArray, expected);
  const QByteArray pdf = PdfWithMap(CMap(blocks));
  QCOMPARE(XrefProblems(pdf), QString());
  const QByteArray fixed = WithTextMapsFixed(pdf, kFixes);
  QCOMPARE(StreamOf(fixed, 3), CMap(expected));
  QCOMPARE(XrefProblems(fixed), QString());
  for (int object : {1, 2, 4}) QCOMPARE(ObjectOf(fixed, object), ObjectOf(pdf, object));
  if (blocks == expected) QCOMPARE(fixed, pdf);
}

// A map Qt would not write, compressed, or a file updated in place: left alone.
void PdfTextMapsTest::filesOfOtherFormsStayAsTheyAre() {
  const QByteArray map = CMap("1 beginbfrange\n<0003> <0003> <2F08>\nendbfrange\n");
  const QByteArray compressed = PdfWithMap(map, "<< /Length %1 /Filter /FlateDecode >>");
  QCOMPARE(WithTextMapsFixed(compressed, kFixes), compressed);
  const QByteArray updated = PdfWithMap(map, "<< /Length %1 >>", "/Prev 9\n");
  QCOMPARE(WithTextMapsFixed(updated, kFixes), updated);
  const QByteArray unterminated = PdfWithMap(map).replace("startxref", "start");
  QCOMPARE(WithTextMapsFixed(unterminated, kFixes), unterminated);
}

// The fourteen characters the CJK faces share with a radical, and the space a tab shares.
void PdfTextMapsTest::sheetFontsNameTheirLookAlikes() {
  const CodePointFixes fixes = LookAlikeCodePoints(SheetFont(SheetStyle::Body));
  for (const QChar drawn : Utf8("一二人入十工方日月用至行金民 ")) {
    QVERIFY2(fixes.key(drawn.unicode(), 0) != 0, qPrintable(QString(drawn) + " has no look-alike"));
  }
  QCOMPARE(fixes.value(0x2F08), char16_t{0x4EBA});
  QCOMPARE(fixes.value(0x2EA0), char16_t{0x6C11});
  for (auto fix = fixes.cbegin(); fix != fixes.cend(); ++fix) {
    QVERIFY2(fix.value() >= 0x20 && (fix.value() < 0x2E80 || fix.value() >= 0x3000),
             "a look-alike for another");
  }
}

void PdfTextMapsTest::aSheetPdfReadsBackAsDrawn() {
  const QString drawn =
      Utf8("人民币一二入十工方日月用至行金 Zorvalin 4.7 5.005%（一年期LPR 3.85%×1.3）×59天");
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (SheetStyle style : {SheetStyle::Body, SheetStyle::Bold}) {
      painter.setFont(SheetFont(style));
      painter.drawText(QPointF(0, style == SheetStyle::Body ? 500 : 1500), drawn);
    }
  }
  const QByteArray fixed = WithSheetText(bytes);
  QCOMPARE(XrefProblems(fixed), QString());
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("drawn.pdf")));
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(fixed) == fixed.size());
  file.close();
  const LinuxToolRun pdftotext =
      RunLinuxTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                 PathForLinuxTool(file.fileName()), QStringLiteral("-")});
  QVERIFY(pdftotext.finished && pdftotext.exitCode == 0);
  QCOMPARE(QString::fromUtf8(pdftotext.standardError), QString());
  // 宋体 and 黑体 each, then the page's end.
  QCOMPARE(QString::fromUtf8(pdftotext.standardOutput), drawn + "\n\n" + drawn + "\n\n\f");
}

ZORVALIN_UI_TEST_MAIN(PdfTextMapsTest)
#include "PdfTextMapsTest.moc"
