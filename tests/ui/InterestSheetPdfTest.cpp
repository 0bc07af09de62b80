// The interest page's sheet, as a user makes it: the inputs typed, then
// "导出PDF…" answered through the file dialog. Read back with poppler's
// tools, its text is the page's own: the fields, the table's rows as the
// page's table has them, each segment's working, the total in figures and
// bill words. A long sheet goes on to more pages at its printed size.

#include <QDate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/ui/PdfReading.h"
#include "tests/ui/UiTestSupport.h"
#include "zorvalin/Version.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

QString Today() {
  const QDate today = QDate::currentDate();
  return QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
}

// The page's rows as its copy gives them: the days written out, as a sheet has them.
QList<QStringList> PageRows(ProgramUnderTest& program) {
  Find<QPushButton>(program.Form1(), "CopyTableButton")->click();
  QList<QStringList> rows;
  const QStringList lines = program.platform.clipboard.last().split(u'\n', Qt::SkipEmptyParts);
  for (const QString& line : lines.mid(1)) rows << line.split(u'\t');
  return rows;
}

// "10000.00元×3.85%×59天÷365＝62.23元": a segment row's working, from the
// page's cells (the rate cell starts with the annual rate).
QString Working(const QStringList& cells) {
  const QString rate = cells[4].left(cells[4].indexOf(u'%') + 1);
  return cells[3] + Utf8("元×") + rate + Utf8("×") + cells[2] + Utf8("天÷365＝") + cells[5] + Utf8("元");
}

bool IsSegment(const QStringList& cells) { return !cells[1].isEmpty(); }

}  // namespace

class InterestSheetPdfTest : public QObject {
  Q_OBJECT

 private:
  // The interest page of a started program, its inputs typed.
  void Type(ProgramUnderTest& program, QDate from, QDate to, const QString& payments,
            const QString& multiplier, const QString& principal) {
    TForm1& form = program.Form1();
    Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<QWidget>(form, "TabSheetInterest"));
    Find<QDateEdit>(form, "FromDate")->setDate(from);
    Find<QDateEdit>(form, "ToDate")->setDate(to);
    Paste(Find<QLineEdit>(form, "PaymentsBox"), payments);
    if (!multiplier.isEmpty()) TypeKeys(Find<QLineEdit>(form, "MultiplierBox"), multiplier);
    TypeKeys(Find<QLineEdit>(form, "PrincipalBox"), principal);
  }

  QString Export(ProgramUnderTest& program, const QString& name) {
    program.platform.savePathAnswer = folder_.filePath(name);
    QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPdfInterest"), Qt::LeftButton);
    return program.platform.savePathAnswer;
  }

  void CheckLines(const QString& text, const QStringList& lines) {
    for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line + "\nnot in:\n" + text));
  }

  QTemporaryDir folder_;

 private Q_SLOTS:
  void sheetAsPdf();
  void longSheetGoesOnToMorePages();
};

// 3.85 % a year: 10000 x 59 days (62.23); the payment settles that interest
// first (Civil Code art. 561), then 6062.23 x 122 days. Nothing to print
// while the page shows no result.
void InterestSheetPdfTest::sheetAsPdf() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  auto* pdfButton = Find<QToolButton>(program.Form1(), "ButtonPdfInterest");
  QVERIFY(!pdfButton->isEnabled());
  Type(program, QDate(2021, 1, 1), QDate(2021, 7, 1), QStringLiteral("2021-03-01:4000"), {},
       QStringLiteral("10000"));
  QVERIFY(pdfButton->isEnabled());
  const QString pdf = Export(program, QStringLiteral("interest"));
  QCOMPARE(program.platform.messages, QStringList());
  QVERIFY(program.platform.savePathSuggestions[0].endsWith(
      Utf8("利息计算单-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + ".pdf"));
  QCOMPARE(PdfPages(pdf + ".pdf"), 1);
  CheckLines(PdfText(pdf + ".pdf"), {
                                        Utf8("利息计算单"),
                                        Utf8("计算日期：") + Today(),
                                        Utf8("本金：10000.00元"),
                                        Utf8("期间：自2021年1月1日起至2021年7月1日止"),
                                        Utf8("计算规则：天数按算头不算尾计"),
                                        Utf8("还款：2021年3月1日 4000.00元"),
                                        Utf8("抵充顺序：先息后本（民法典第五百六十一条）"),
                                        Utf8("计算程序：Zorvalin ") + QString::fromLatin1(kVersion),
                                        Utf8("10000.00元×3.85%×59天÷365＝62.23元"),
                                        Utf8("6062.23元×3.85%×122天÷365＝78.01元"),
                                        Utf8("利息合计"),
                                        Utf8("140.24元 人民币壹佰肆拾元零贰角肆分"),
                                        Utf8("尚欠本金6062.23元、利息78.01元，合计6140.24元"),
                                        Utf8("本计算单是计算利息的辅助工具"),
                                    });
  // The rows as on the page, one line each.
  CheckLines(
      PdfPageText(pdf + ".pdf", 1),
      {
          Utf8("\n起日 止日 天数 本金 利率 利息\n"),
          Utf8(
              "\n2021年1月1日 2021年3月1日 59 10000.00 3.85%（一年期LPR 3.85%，2020年12月21日公布） 62.23\n"),
          Utf8("\n2021年3月1日 还款4000.00元：抵利息62.23元、抵本金3937.77元\n"),
          Utf8("\n2021年3月1日 2021年7月1日 122 6062.23 3.85%（一年期LPR 3.85%，2021年2月22日公布） 78.01\n"),
          Utf8("\n合计 181 140.24\n"),
      });
  QVERIFY(!PdfPageText(pdf + ".pdf", 1).contains(Utf8("第 1 页")));

  // A refused input takes the result, and the sheet, away.
  TypeKeys(Find<QLineEdit>(program.Form1(), "PrincipalBox"), QStringLiteral(".123"));
  QVERIFY(!pdfButton->isEnabled());
  QVERIFY(!Find<QToolButton>(program.Form1(), "ButtonPrintInterest")->isEnabled());
}

// 60 segments: the LPR x 1.3 at each of its changes from 20 August 2019, and
// a payment in each month. Every page has the title, its number and the
// table's header; the total and the notes close the last page; every
// segment's row and working are there; no page is drawn smaller than a
// one-page sheet.
void InterestSheetPdfTest::longSheetGoesOnToMorePages() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  QStringList payments;
  for (int month = 0; month < 50; ++month) {
    payments << QDate(2019, 9, 10).addMonths(month).toString(QStringLiteral("yyyy-MM-dd")) + ":1000";
  }
  Type(program, QDate(2019, 8, 20), QDate(2024, 1, 1), payments.join(u';'), QStringLiteral("1.3"),
       QStringLiteral("1000000"));
  const QList<QStringList> rows = PageRows(program);
  QCOMPARE(std::count_if(rows.begin(), rows.end(), IsSegment), 60);
  const QString pdf = Export(program, QStringLiteral("long.pdf"));
  QCOMPARE(program.platform.messages, QStringList());

  const int pages = PdfPages(pdf);
  QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
  QString all;
  for (int page = 1; page <= pages; ++page) {
    const QString text = PdfPageText(pdf, page);
    QVERIFY2(text.startsWith(Utf8(" 利息计算单\n")) || text.startsWith(Utf8("利息计算单\n")),
             qPrintable(text));
    QVERIFY2(text.contains(Utf8("\n起日 止日 天数 本金 利率 利息\n")), qPrintable(text));
    // poppler keeps no space beside a CJK character.
    const QRegularExpression number(
        QStringLiteral("第\\s*%1\\s*页\\s*共\\s*%2\\s*页\\s*$").arg(page).arg(pages));
    QVERIFY2(number.match(text.trimmed()).hasMatch(), qPrintable(text.right(200)));
    QVERIFY2(text.contains(Utf8("本计算单是计算利息的辅助工具")) == (page == pages), qPrintable(text));
    QVERIFY2(text.contains(Utf8("\n利息合计 ")) == (page == pages), qPrintable(text));
    all += text;
  }
  int segments = 0;
  for (const QStringList& cells : rows) {
    if (!IsSegment(cells)) continue;
    ++segments;
    const QString row = u'\n' + cells.mid(0, 4).join(u' ') + u' ' + cells[4].left(cells[4].indexOf(u'%') + 1);
    QVERIFY2(all.contains(row), qPrintable(row));
    QVERIFY2(all.contains(u' ' + Working(cells) + u'\n'), qPrintable(Working(cells)));
  }
  QCOMPARE(segments, 60);

  // Drawn at the size a one-page sheet has: the title and the table's header
  // as tall on every page as there.
  ProgramUnderTest shortProgram;
  QVERIFY(shortProgram.Start());
  Type(shortProgram, QDate(2021, 1, 1), QDate(2021, 7, 1), QString(), {}, QStringLiteral("10000"));
  const QString onePage = Export(shortProgram, QStringLiteral("short.pdf"));
  QCOMPARE(PdfPages(onePage), 1);
  for (const QString& word : {Utf8("利息计算单"), Utf8("起日")}) {
    const QList<double> printed = PdfWordHeights(onePage, 1, word);
    QCOMPARE(printed.size(), 1);
    for (int page = 1; page <= pages; ++page) {
      const QList<double> heights = PdfWordHeights(pdf, page, word);
      QCOMPARE(heights.size(), 1);
      QVERIFY2(qAbs(heights[0] - printed[0]) < 0.01,
               qPrintable(QStringLiteral("%1 on page %2: %3 high, %4 on one page")
                              .arg(word)
                              .arg(page)
                              .arg(heights[0])
                              .arg(printed[0])));
    }
  }
}

ZORVALIN_UI_TEST_MAIN(InterestSheetPdfTest)
#include "InterestSheetPdfTest.moc"
