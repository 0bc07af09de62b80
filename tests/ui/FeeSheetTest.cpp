// The fee sheets of the two fee pages, as a user makes them: an amount
// typed, then "导出PDF…" answered through the file dialog, or "打印…" through
// the preview. The PDF is read back with poppler's tools: its text holds the
// sheet's lines as drawn, it has one page, and its fonts are embedded. A path that
// cannot be written gives a message and leaves no file.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/ui/PdfReading.h"
#include "tests/ui/UiTestSupport.h"
#include "zorvalin/Version.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// The numbers go in without padding, so month 3 reads 3月 and not 03月; the suggested file name, by
// contrast, uses two digits for month and day.
QString Today() {
  const QDate today = QDate::currentDate();
  return QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
}

}  // namespace

// Each slot builds its own ProgramUnderTest and works it alike: start it, type an amount, set on
// program.platform what a dialog will answer, click, then compare what the platform recorded and
// what landed in the folder. The answer has to be set before the click, because the click itself
// runs the dialog. Records such as messages and questions add up over the clicks of one test, so a
// second click is checked by a count of 2.
class FeeSheetTest : public QObject {
  Q_OBJECT

 private:
  // The program on the case fee page with the amount typed.
  void TypeOnPage(ProgramUnderTest& program, const char* page, const char* box, const QString& amount) {
    // The page is brought to the front first, so the keys go to a box that is showing, as they
    // would for a user.
    Find<QTabWidget>(program.Form1(), "PageControl1")->setCurrentWidget(Find<QWidget>(program.Form1(), page));
    TypeKeys(Find<QLineEdit>(program.Form1(), box), amount);
  }

  void CheckLines(const QString& text, const QStringList& lines) {
    // QVERIFY2 returns from this helper, not from the slot that called it: the first missing line
    // marks the test as failed and skips the remaining lines, while the caller carries on. The
    // whole text goes into the message, to show what was drawn instead.
    for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line + "\nnot in:\n" + text));
  }

  // One folder serves the whole class and is deleted with it, so files of earlier slots are still
  // there when later ones run. The slots therefore use distinct file names.
  QTemporaryDir folder_;

 private Q_SLOTS:
  void buttonsWaitForAResult();
  void caseFeeSheetAsPdf();
  void halvedSheetSaysSo();
  void applicationFeeSheetAsPdf();
  void printingDrawsTheSameSheet();
  void unwritablePathLeavesNoFile();
  void cancelledDialogWritesNothing();
  void aNameWithoutTheSuffixAsksBeforeReplacing();
  void tooltipsShowTheWorking();
};

void FeeSheetTest::buttonsWaitForAResult() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  for (const char* name : {"ButtonPrint1", "ButtonPdf1", "ButtonPrint2", "ButtonPdf2"}) {
    // Nothing is typed yet, so none of the four may be enabled; the name as message tells which
    // one was.
    QVERIFY2(!Find<QToolButton>(program.Form1(), name)->isEnabled(), name);
  }
  TypeOnPage(program, "TabSheet1", "edtBd", QStringLiteral("1"));
  QVERIFY(Find<QToolButton>(program.Form1(), "ButtonPdf1")->isEnabled());
  // An amount on TabSheet1 gives a result for that page alone, so the other page's button stays
  // off.
  QVERIFY(!Find<QToolButton>(program.Form1(), "ButtonPdf2")->isEnabled());
  QCOMPARE(Find<QToolButton>(program.Form1(), "ButtonPrint1")->text(), Utf8("打印…"));
  QCOMPARE(Find<QToolButton>(program.Form1(), "ButtonPdf1")->text(), Utf8("导出PDF…"));
}

void FeeSheetTest::caseFeeSheetAsPdf() {
  ProgramUnderTest program;
  // Stored before Start, so that the program finds them when it comes up; the sheet's line of
  // bases must then show 120 and 300.
  program.StoreBases(120, 300);
  QVERIFY(program.Start());
  TypeOnPage(program, "TabSheet1", "edtBd", QStringLiteral("150000"));
  // Answered without the suffix, which the program adds.
  program.platform.savePathAnswer = folder_.filePath(QStringLiteral("case"));
  QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPdf1"), Qt::LeftButton);
  QCOMPARE(program.platform.messages, QStringList());
  QCOMPARE(program.platform.savePathSuggestions.size(), 1);
  QVERIFY(program.platform.savePathSuggestions[0].endsWith(
      Utf8("诉讼费用计算单-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + ".pdf"));

  const QString pdf = folder_.filePath(QStringLiteral("case.pdf"));
  QVERIFY(QFileInfo::exists(pdf));
  // Of 150000, the first 10000 costs a flat 50, the next 90000 gives 2250 at 2.5% and the last
  // 50000 gives 1000 at 2%, 3300 together. The divorce fee is the stored 120 as it stands; the
  // third fee is the stored 300 plus 750 that come from the amount.
  CheckLines(PdfText(pdf), {
                               Utf8("诉讼费用计算单"),
                               Utf8("计算日期：") + Today(),
                               Utf8("标的金额：150000元（人民币壹拾伍万元整）"),
                               Utf8("交纳方式：全额交纳"),
                               Utf8("起算基数：离婚案件120元，人格权侵权案件300元"),
                               Utf8("计算程序：Zorvalin ") + QString::fromLatin1(kVersion),
                               Utf8("一、财产案件受理费"),
                               Utf8("3300.00元 人民币叁仟叁佰元整"),
                               Utf8("依据：《诉讼费用交纳办法》第十三条（一）"),
                               Utf8("不超过1万元的部分 50元；"),
                               Utf8("超过1万元至10万元的部分 90000×2.5%＝2250元；"),
                               Utf8("超过10万元至20万元的部分 50000×2%＝1000元；"),
                               Utf8("合计3300元"),
                               Utf8("二、离婚案件受理费"),
                               Utf8("120.00元 人民币壹佰贰拾元整"),
                               Utf8("三、人格权侵权案件受理费"),
                               Utf8("1050.00元 人民币壹仟零伍拾元整"),
                               Utf8("依据：《诉讼费用交纳办法》第十三条（二）2"),
                               Utf8("不是交费通知"),
                           });
  QCOMPARE(PdfPages(pdf), 1);
  const QStringList fonts = PdfFontRows(pdf);
  // With an empty list the loop below would pass without having looked at a single font.
  QVERIFY2(!fonts.isEmpty(), "no fonts listed");
  for (const QString& row : fonts) {
    // Columns: name, type, encoding, emb, sub, uni, object, ID.
    const QStringList columns = row.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The columns are counted from the end because a type such as "CID TrueType" holds a space and
    // shifts those after it. The object ID is two numbers, so backwards come generation, object,
    // uni, sub and then emb, the fifth. The size check keeps that index in range.
    QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(row));
  }
}

void FeeSheetTest::halvedSheetSaysSo() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TypeOnPage(program, "TabSheet1", "edtBd", QStringLiteral("12345.67"));
  ChooseItem(Find<QComboBox>(program.Form1(), "ComboBox1"), 1);
  program.platform.savePathAnswer = folder_.filePath(QStringLiteral("halved.pdf"));
  QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPdf1"), Qt::LeftButton);
  // 12345.67 costs 50 plus 2345.67×2.5%＝58.64175, so 108.64175 in full. Half of it is 54.320875,
  // and rounding comes last, on the halved value, giving 54.32.
  CheckLines(PdfText(program.platform.savePathAnswer),
             {Utf8("交纳方式：减半交纳（《诉讼费用交纳办法》第十五条、第十六条、第十八条）"),
              Utf8("54.32元 人民币伍拾肆元叁角贰分"),
              Utf8("减半交纳 108.64175×50%＝54.320875元，按分四舍五入为54.32元")});
}

void FeeSheetTest::applicationFeeSheetAsPdf() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TypeOnPage(program, "TabSheet5", "Edit7", QStringLiteral("1000"));
  // The suffix in capitals must count as one: the PDF is read back under exactly this name, which
  // would fail had ".pdf" been added.
  program.platform.savePathAnswer = folder_.filePath(QStringLiteral("application.PDF"));
  QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPdf2"), Qt::LeftButton);
  const QString pdf = program.platform.savePathAnswer;
  // The payment order fee is 50 / 3＝16.666…, which rounds to 16.67.
  CheckLines(PdfText(pdf),
             {Utf8("申请金额：1000元（人民币壹仟元整）"), Utf8("一、申请执行费"), Utf8("二、申请保全措施费"),
              Utf8("30.00元 人民币叁拾元整"), Utf8("三、申请支付令费"),
              Utf8("16.67元 人民币壹拾陆元陆角柒分"), Utf8("依据：《诉讼费用交纳办法》第十四条（三）"),
              Utf8("计算程序：Zorvalin ") + QString::fromLatin1(kVersion)});
  QCOMPARE(PdfPages(pdf), 1);
  // The way of paying, in full or halved, is a line of the case fee sheet and must not slip into
  // this one.
  QVERIFY(!PdfText(pdf).contains(Utf8("交纳方式")));
}

void FeeSheetTest::printingDrawsTheSameSheet() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  // 99999999999 less 20000000 leaves 99979999999 for the top band. The lower bands add 141800 to
  // its 499899999.995, and the total 500041799.995 ends in exactly half a fen, which a binary
  // double cannot hold exactly. The sheet must round it up to 500041800.00.
  TypeOnPage(program, "TabSheet1", "edtBd", QStringLiteral("99999999999"));
  program.platform.printedPdfPath = folder_.filePath(QStringLiteral("printed.pdf"));
  QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPrint1"), Qt::LeftButton);
  QCOMPARE(program.platform.printPreviewsShown, 1);
  // The longest working there is, every band of the property schedule, still on one page.
  CheckLines(
      PdfText(program.platform.printedPdfPath),
      {Utf8("超过2000万元的部分 99979999999×0.5%＝499899999.995元；"), Utf8("合计500041799.995元，恰为半分"),
       Utf8("500041800.00元 人民币伍亿零肆万壹仟捌佰元整"), Utf8("不是交费通知")});
  QCOMPARE(PdfPages(program.platform.printedPdfPath), 1);
}

void FeeSheetTest::unwritablePathLeavesNoFile() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TypeOnPage(program, "TabSheet1", "edtBd", QStringLiteral("150000"));
  // A folder that is a plain file: nothing can be made inside it, even as root.
  const QString notAFolder = folder_.filePath(QStringLiteral("not-a-folder"));
  QFile plain(notAFolder);
  QVERIFY(plain.open(QIODevice::WriteOnly));
  plain.close();
  program.platform.savePathAnswer = notAFolder + QStringLiteral("/sheet.pdf");
  QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPdf1"), Qt::LeftButton);
  QCOMPARE(program.platform.messages.size(), 1);
  // The place as the user's platform writes it (with backslashes on Windows).
  QVERIFY2(program.platform.messages[0].startsWith(
               Utf8("无法写入文件“") + QDir::toNativeSeparators(notAFolder + "/sheet.pdf") + "”："),
           qPrintable(program.platform.messages[0]));
  // Still the empty file made above: the failed export has neither written to it nor replaced it.
  QCOMPARE(QFileInfo(notAFolder).size(), 0);
  // The failure reaches the user as a message and must not also be recorded as an error.
  QVERIFY(program.platform.errors.isEmpty());

  // A folder the file cannot be renamed into place in: a folder of that name stands there.
  const QString taken = folder_.filePath(QStringLiteral("taken.pdf"));
  // The inner folder keeps taken.pdf from being empty, so it cannot simply be removed to make room
  // for the file.
  QVERIFY(QDir().mkpath(taken + QStringLiteral("/inside")));
  program.platform.savePathAnswer = taken;
  QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPdf1"), Qt::LeftButton);
  QCOMPARE(program.platform.messages.size(), 2);
  // QDir::Files leaves out the folder taken.pdf itself, so a name found here that begins with
  // "taken" would be a leftover of the failed export.
  const QStringList left = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
  for (const QString& file : left) QVERIFY2(!file.startsWith(QStringLiteral("taken")), qPrintable(file));
}

void FeeSheetTest::cancelledDialogWritesNothing() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TypeOnPage(program, "TabSheet5", "Edit7", QStringLiteral("5000"));
  // Earlier slots may have left files here, so the listing is compared with itself and not with an
  // empty one.
  const QStringList before = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  program.platform.savePathAnswer.clear();
  QTest::mouseClick(Find<QToolButton>(program.Form1(), "ButtonPdf2"), Qt::LeftButton);
  // The recorded suggestion proves that the dialog was reached; otherwise a click that did nothing
  // would pass as well.
  QCOMPARE(program.platform.savePathSuggestions.size(), 1);
  QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  QVERIFY(program.platform.messages.isEmpty());
}

// A dialog that asked about "x" must not lead to "x.pdf" being replaced unasked.
void FeeSheetTest::aNameWithoutTheSuffixAsksBeforeReplacing() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TypeOnPage(program, "TabSheet1", "edtBd", QStringLiteral("150000"));
  const QString pdf = folder_.filePath(QStringLiteral("x.pdf"));
  QFile earlier(pdf);
  QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
  earlier.close();
  program.platform.savePathAnswer = folder_.filePath(QStringLiteral("x"));
  auto* button = Find<QToolButton>(program.Form1(), "ButtonPdf1");

  program.platform.confirmAnswer = false;  // 否
  QTest::mouseClick(button, Qt::LeftButton);
  // The dialog was answered with "x", yet the question must name x.pdf, the file that would really
  // be replaced.
  QCOMPARE(program.platform.questions,
           QStringList{Utf8("文件“") + QDir::toNativeSeparators(pdf) + Utf8("”已存在，要替换它吗？")});
  QFile kept(pdf);
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), QByteArray("earlier"));
  kept.close();

  program.platform.confirmAnswer = true;  // 是
  QTest::mouseClick(button, Qt::LeftButton);
  // The refusal above is not remembered: the second click asks again.
  QCOMPARE(program.platform.questions.size(), 2);
  // The seven bytes "earlier" are no PDF, so one page here shows that the file was replaced.
  QCOMPARE(PdfPages(pdf), 1);
  QVERIFY(program.platform.messages.isEmpty());
}

void FeeSheetTest::tooltipsShowTheWorking() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TypeOnPage(program, "TabSheet1", "edtBd", QStringLiteral("150000"));
  // The whole tooltip is compared, so the order of the bands and the closing copy hint count too.
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButton3")->toolTip(),
           Utf8("不超过1万元的部分 50元；\n超过1万元至10万元的部分 90000×2.5%＝2250元；\n"
                "超过10万元至20万元的部分 50000×2%＝1000元；\n合计3300元\n点击此处，自动复制计算结果"));
  // An amount large enough to reach the cap: the line about 300000 must stand directly before the
  // copy hint.
  TypeOnPage(program, "TabSheet9", "Edit8", QStringLiteral("200000000"));
  QVERIFY(Find<QToolButton>(program.Form1(), "SpeedButton10")
              ->toolTip()
              .contains(Utf8("最高不超过30万元，按300000元交纳\n点击此处，自动复制计算结果")));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class.
ZORVALIN_UI_TEST_MAIN(FeeSheetTest)
#include "FeeSheetTest.moc"
