// The banner strip, the calculator icons, the reference page (新办法) and the
// about page (关于) on the real widgets. The recording platform stands in for
// the browser, the shell and the calculator.

#include <QImageReader>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QWindow>

#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// Gives one entry per text block, that is, per paragraph as stored and not per wrapped screen
// line, so the indexes used below do not depend on the widget's width. Empty paragraphs stay in
// the list as empty strings, which the checks for blank lines rely on.
QStringList BlockTexts(const QTextDocument* document) {
  QStringList lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    lines.append(block.text());
  }
  return lines;
}

// The website is the root of the host that serves the banner page.
QUrl WebsiteOf(const QUrl& bannerAddress) { return bannerAddress.resolved(QUrl("/")); }

// A click that the window itself routes to whatever widget lies under the point.
void ClickWindowAt(TForm1& form, QWidget* over) {
  // mapTo needs the form to be an ancestor of the widget; it turns the widget's centre into window
  // coordinates.
  const QPoint point = over->mapTo(&form, over->rect().center());
  // The event goes to the QWindow, not to a widget, so Qt's own hit testing picks the receiver.
  // That makes the click tell a covered picture from an uncovered one. The native window must
  // exist by now, so callers start the program first.
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

// The numbers 1 to 56 in order. referencePageArticles builds the expected article names from them,
// so a missing or swapped entry would fail there.
const char* const kChineseNumbers[] = {
    "一",     "二",     "三",     "四",     "五",     "六",     "七",     "八",     "九",     "十",
    "十一",   "十二",   "十三",   "十四",   "十五",   "十六",   "十七",   "十八",   "十九",   "二十",
    "二十一", "二十二", "二十三", "二十四", "二十五", "二十六", "二十七", "二十八", "二十九", "三十",
    "三十一", "三十二", "三十三", "三十四", "三十五", "三十六", "三十七", "三十八", "三十九", "四十",
    "四十一", "四十二", "四十三", "四十四", "四十五", "四十六", "四十七", "四十八", "四十九", "五十",
    "五十一", "五十二", "五十三", "五十四", "五十五", "五十六"};

}  // namespace

// Each test makes its own ProgramUnderTest, so the counts, addresses and messages recorded on the
// platform start afresh every time. A slot ending in _data supplies the rows for the slot of the
// same name.
class BannerAndStaticPagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void bannerPageRequestedOnceShown();
  void failedLoadShowsThePictureForTheRestOfTheRun();
  void bannerPictureOpensTheWebsiteOnceUncovered();
  void aboutPictureOpensTheWebsite();
  void calculatorIcons_data();
  void calculatorIcons();
  void missingCalculatorShowsNothing();
  void referencePageOpensAtTheTop();
  void referencePageHoldsBothDocuments();
  void referencePageArticles();
  void referencePageHeadings();
  void referencePageWrapsAtItsWidth();
  void aboutPage();
  void pictureSizes_data();
  void pictureSizes();
  void resultHeadingIsAGreenJpeg();
};

void BannerAndStaticPagesTest::bannerPageRequestedOnceShown() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  // Looked up with findChild, so a missing browser gives null here; the null check below has to
  // come before the first use of the pointer.
  auto* WebBrowser1 = form.findChild<QWidget*>(QStringLiteral("WebBrowser1"));
  auto* Panel7 = Find<QFrame>(form, "Panel7");
  auto* Panel3 = Find<QFrame>(form, "Panel3");
  const QUrl banner = program.platform.bannerAddress;
  QCOMPARE(banner.scheme(), QStringLiteral("http"));
  QCOMPARE(banner.path(), QStringLiteral("/gg.htm"));
  // No website exists yet: the default host lies under the reserved domain.
  QVERIFY2(banner.host().endsWith(QStringLiteral(".invalid")), qPrintable(banner.toString()));
  QVERIFY(WebBrowser1 != nullptr);
  QCOMPARE(WebBrowser1->objectName(), QStringLiteral("WebBrowser1"));
  QCOMPARE(WebBrowser1->parentWidget(), Panel7);
  QVERIFY(Panel7->isVisible());
  // A geometry is relative to the parent, while rect() starts at (0, 0), so equality means that
  // the panel fills the strip without a margin.
  QCOMPARE(Panel7->geometry(), Panel3->rect());
  QCOMPARE(Panel3->height(), 81);
  QCOMPARE(Panel3->width(), form.width());
  // The browser covers the picture.
  QWidget* top = Panel3->childAt(Panel3->rect().center());
  // childAt returns the innermost visible child, which may be the panel itself or something inside
  // it, such as the browser; both count as covered.
  QVERIFY(top == Panel7 || Panel7->isAncestorOf(top));
  QVERIFY(program.platform.addresses.empty());
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void BannerAndStaticPagesTest::failedLoadShowsThePictureForTheRestOfTheRun() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* Panel7 = Find<QFrame>(form, "Panel7");
  auto* Image3 = Find<QLabel>(form, "Image3");
  auto* Panel3 = Find<QFrame>(form, "Panel3");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  QVERIFY(Panel7->isVisible());

  program.platform.FailBannerNavigation();
  // isHidden is true only for a widget that was itself hidden. A check of isVisible would also
  // pass if merely a parent were out of sight.
  QVERIFY(Panel7->isHidden());
  QVERIFY(Image3->isVisible());
  // childAt skips hidden widgets, so the picture is found only if nothing visible still lies over
  // it.
  QCOMPARE(Panel3->childAt(Panel3->rect().center()), Image3);

  // A later failure (a frame inside the banner page) keeps it so.
  program.platform.FailBannerNavigation();
  // The second failure arrives when the panel is already hidden; handling it again must not toggle
  // the panel back.
  QVERIFY(Panel7->isHidden());

  // Nothing brings the browser back: not a new showing of the window, nor a
  // page switch.
  program.platform.bannerAddress.clear();
  form.hide();
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Leaves the first page and returns to it, so both directions of a page switch are covered.
  PageControl1->setCurrentIndex(3);
  PageControl1->setCurrentIndex(0);
  QVERIFY(Panel7->isHidden());
  QVERIFY(program.platform.bannerAddress.isEmpty());
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void BannerAndStaticPagesTest::bannerPictureOpensTheWebsiteOnceUncovered() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* Image3 = Find<QLabel>(form, "Image3");
  auto* Panel3 = Find<QFrame>(form, "Panel3");
  // The clicks below go through the native window, so it has to be on screen first.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(Image3->cursor().shape(), Qt::PointingHandCursor);

  // While the browser shows, a click in the strip is the browser's.
  ClickWindowAt(form, Panel3);
  QVERIFY(program.platform.addresses.empty());

  program.platform.FailBannerNavigation();
  // Two clicks by two routes: this one shows that the window now passes the strip's clicks to the
  // picture, the next goes to the picture directly. Hence the website is expected twice.
  ClickWindowAt(form, Panel3);
  QTest::mouseClick(Image3, Qt::LeftButton);
  const QUrl website = WebsiteOf(program.platform.bannerAddress);
  QCOMPARE(program.platform.addresses, (std::vector<QUrl>{website, website}));
  QCOMPARE(website.path(), QStringLiteral("/"));
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void BannerAndStaticPagesTest::aboutPictureOpensTheWebsite() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet3 = Find<QWidget>(form, "TabSheet3");
  auto* Image2 = Find<QLabel>(form, "Image2");
  // Widgets on a tab that is not current are not visible, so the page is opened before the click.
  PageControl1->setCurrentWidget(TabSheet3);
  QCOMPARE(Image2->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(Image2, Qt::LeftButton);
  // Comparing the whole list proves that one click opened exactly one address, besides checking
  // which one.
  QCOMPARE(program.platform.addresses, (std::vector<QUrl>{WebsiteOf(program.platform.bannerAddress)}));
  // Other buttons open nothing.
  QTest::mouseClick(Image2, Qt::RightButton);
  // The list still holds only the entry from the left click.
  QCOMPARE(program.platform.addresses.size(), std::size_t{1});
  QVERIFY(program.platform.messages.isEmpty());
}

void BannerAndStaticPagesTest::calculatorIcons_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("panel");
  QTest::addColumn<QString>("icon");
  // The place is in the panel's coordinates, not the window's: QRect(410, 12, 34, 36) covers x 410
  // to 443 and y 12 to 47 of Panel2.
  QTest::addColumn<QRect>("place");
  QTest::newRow("Image4 on the case acceptance page") << 0 << "Panel2"
                                                      << "Image4" << QRect(410, 12, 34, 36);
  QTest::newRow("Image5 on the application fee page") << 1 << "Panel5"
                                                      << "Image5" << QRect(397, 13, 34, 36);
}

void BannerAndStaticPagesTest::calculatorIcons() {
  QFETCH(int, page);
  QFETCH(QString, panel);
  QFETCH(QString, icon);
  QFETCH(QRect, place);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  // The icon's page must be current, or the visibility check below would fail.
  PageControl1->setCurrentIndex(page);
  auto* image = Find<QLabel>(form, icon);
  // The parent is checked before the geometry because the geometry means something only relative
  // to that panel.
  QCOMPARE(image->parentWidget()->objectName(), panel);
  QCOMPARE(image->geometry(), place);
  QCOMPARE(image->toolTip(), Utf8("打开计算器"));
  QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(image->isVisible());

  // Every click starts a new calculator.
  QTest::mouseClick(image, Qt::LeftButton);
  QCOMPARE(program.platform.calculatorsStarted, 1);
  QTest::mouseClick(image, Qt::LeftButton);
  QCOMPARE(program.platform.calculatorsStarted, 2);
  QVERIFY(program.platform.addresses.empty());
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

// Clicks both icons while no calculator can be started, and expects neither a message nor an
// error.
void BannerAndStaticPagesTest::missingCalculatorShowsNothing() {
  ProgramUnderTest program;
  // Set before Start, so the calculator is absent for the program's whole run.
  program.platform.calculatorAvailable = false;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* Image4 = Find<QLabel>(form, "Image4");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet5 = Find<QWidget>(form, "TabSheet5");
  auto* Image5 = Find<QLabel>(form, "Image5");
  QTest::mouseClick(Image4, Qt::LeftButton);
  PageControl1->setCurrentWidget(TabSheet5);
  QTest::mouseClick(Image5, Qt::LeftButton);
  // The counter counts attempts, not successes: it reaches 2 although the calculator is
  // unavailable. This proves that both clicks got through and that the silence is not due to a
  // missed click.
  QCOMPARE(program.platform.calculatorsStarted, 2);
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void BannerAndStaticPagesTest::referencePageOpensAtTheTop() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet8 = Find<QWidget>(form, "TabSheet8");
  PageControl1->setCurrentWidget(TabSheet8);
  QCOMPARE(PageControl1->tabText(PageControl1->indexOf(TabSheet8)), Utf8("新办法"));
  auto* text = Find<QPlainTextEdit>(form, "RichEdit1");
  QVERIFY(text->isVisible());
  QCOMPARE(text->parentWidget(), TabSheet8);
  QCOMPARE(text->geometry(), TabSheet8->rect());
  QVERIFY(text->isReadOnly());
  QCOMPARE(text->verticalScrollBar()->value(), 0);
  // Without this the check for 0 above would prove little, as a text that fits without scrolling
  // is always at 0.
  QVERIFY(text->verticalScrollBar()->maximum() > 0);
  // The point lies just inside the top left corner of the view, so its block is the first one on
  // screen; it has to be the document's first line.
  QCOMPARE(text->cursorForPosition(QPoint(4, 4)).block().text(), Utf8("１、国务院《诉讼费用交纳办法》"));
  QCOMPARE(text->font().family(), Utf8("宋体"));
  QCOMPARE(text->font().pixelSize(), 13);
  QCOMPARE(text->palette().color(QPalette::Base), kCream);
  QCOMPARE(TextColour(text), QColor(0, 0, 0));

  // Keys neither change nor add text.
  const QString before = text->toPlainText();
  text->setFocus();
  QTest::keyClicks(text, QStringLiteral("abc"));
  QTest::keyClick(text, Qt::Key_Delete);
  QTest::keyClick(text, Qt::Key_Return);
  QCOMPARE(text->toPlainText(), before);
}

void BannerAndStaticPagesTest::referencePageHoldsBothDocuments() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  const QStringList lines = BlockTexts(Find<QPlainTextEdit>(program.Form1(), "RichEdit1")->document());
  // Also guards the fixed indexes that follow, which would be out of range in a short list.
  QVERIFY(lines.size() >= 390);
  QCOMPARE(lines[0], Utf8("１、国务院《诉讼费用交纳办法》"));
  QCOMPARE(lines[1], Utf8("２、最高人民法院关于适用《诉讼费用交纳办法》的通知 "));
  // Twenty-one full-width hyphens and one ordinary space; the trailing space is part of the
  // expected text.
  QCOMPARE(lines[2], QString(21, QChar(0xFF0D)) + u' ');
  QCOMPARE(lines[3], Utf8("１、诉讼费用交纳办法"));
  QCOMPARE(lines[4], Utf8("(国务院令第481号)"));
  // contains compares whole entries, so this text and the next must each stand alone on a line,
  // not merely occur within one.
  QVERIFY(lines.contains(Utf8("二○○六年十二月十九日")));
  QVERIFY(lines.contains(Utf8("诉讼费用交纳办法")));

  // The first document ends with article 56 and two empty lines, then the separator.
  const qsizetype separator = lines.indexOf(QString(29, QChar(0xFF1D)));
  QVERIFY(separator > 0);
  QCOMPARE(lines[separator - 1], QString());
  QCOMPARE(lines[separator - 2], QString());
  QVERIFY(lines[separator - 3].endsWith(Utf8("本办法自2007年4月1日起施行。")));
  // The title ends with two spaces here, but with one in the list at the top of the page.
  QCOMPARE(lines[separator + 1], Utf8("２、最高人民法院关于适用《诉讼费用交纳办法》的通知  "));
  QCOMPARE(lines[separator + 2], QString());

  // The notice ends with the court and the date, set far to the right.
  QStringList tail = lines.mid(separator);
  while (!tail.isEmpty() && tail.last().isEmpty()) tail.removeLast();
  QVERIFY(tail.size() >= 2);
  QCOMPARE(tail.last().trimmed(), Utf8("二○○七年四月二十日"));
  QCOMPARE(tail[tail.size() - 2].trimmed(), Utf8("中华人民共和国最高人民法院"));
  // trimmed() above compares only the words; the indent is checked apart, as at least ten ordinary
  // spaces.
  QVERIFY(tail.last().startsWith(QString(10, u' ')));
  QVERIFY(tail[tail.size() - 2].startsWith(QString(10, u' ')));
}

// Collects the article numbers as they occur and compares them with 1 to 56, so a missing,
// repeated or misplaced article fails.
void BannerAndStaticPagesTest::referencePageArticles() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  const QStringList lines = BlockTexts(Find<QPlainTextEdit>(program.Form1(), "RichEdit1")->document());
  // Two ideographic spaces (U+3000), the indent of each article's first line; ordinary spaces
  // would not match.
  const QString indent(2, QChar(0x3000));
  const QString articleMark = indent + Utf8("第");

  // Every line that starts an article, in order of the document.
  QStringList found;
  for (const QString& line : lines) {
    if (!line.startsWith(articleMark)) continue;
    const qsizetype end = line.indexOf(Utf8("条"));
    const qsizetype space = line.indexOf(QChar(0x3000), 2);
    // Drops indented lines that begin with 第 but whose first 条 is missing or is not directly
    // followed by the wide space.
    if (end < 0 || space != end + 1) continue;
    found.append(line.mid(2, end - 1));
  }
  QStringList expected;
  for (const char* number : kChineseNumbers) expected.append(Utf8("第") + Utf8(number) + Utf8("条"));
  // List equality covers order, count and gaps at once.
  QCOMPARE(found, expected);

  // An article's number is never split from its start, nor mentioned at a line start elsewhere.
  for (const QString& article : expected) {
    // Filters by the anchored form "indent, article name, wide space" and expects exactly one line
    // for each article.
    QCOMPARE(lines
                 .filter(QRegularExpression(QStringLiteral("^\\x{3000}\\x{3000}") + article +
                                            QStringLiteral("\\x{3000}")))
                 .size(),
             1);
  }
}

void BannerAndStaticPagesTest::referencePageHeadings() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  const QStringList lines = BlockTexts(Find<QPlainTextEdit>(program.Form1(), "RichEdit1")->document());

  // Each chapter heading stands on its own line, right before its first article,
  // and after the last article of the chapter before it.
  const struct {
    const char* heading;
    const char* firstArticle;
  } chapters[] = {
      {"第一章　总则", "第一条"},
      {"第二章　诉讼费用交纳范围", "第六条"},
      {"第三章　诉讼费用交纳标准", "第十三条"},
      {"第四章　诉讼费用的交纳和退还", "第二十条"},
      {"第五章　诉讼费用的负担", "第二十九条"},
      {"第六章　司法救助", "第四十四条"},
      {"第七章　诉讼费用的管理和监督", "第五十二条"},
      {"第八章　附则", "第五十五条"},
  };
  const QString indent(2, QChar(0x3000));
  // Starts at -1, the value indexOf gives for a missing line, so "heading > previous" fails for an
  // absent heading as well as for one out of order.
  qsizetype previous = -1;
  for (const auto& chapter : chapters) {
    const qsizetype heading = lines.indexOf(Utf8(chapter.heading));
    QVERIFY2(heading > previous, chapter.heading);
    // The wide space after the number makes sure that the article's text begins on this line.
    QVERIFY2(lines[heading + 1].startsWith(indent + Utf8(chapter.firstArticle) + QChar(0x3000)),
             chapter.heading);
    previous = heading;
  }

  const char* const sections[] = {
      "一、关于《办法》实施后的收费衔接", "二、关于当事人未按照规定交纳案件受理费或者申请费的后果",
      "三、关于诉讼费用的负担",           "四、关于执行申请费和破产申请费的收取",
      "五、关于司法救助的申请和批准程序", "六、关于各省、自治区、直辖市案件受理费和申请费的具体交纳标准",
  };
  const qsizetype notice = lines.indexOf(QString(29, QChar(0xFF1D)));
  // The separator has to come after the last chapter heading; a missing one gives -1 and fails
  // too.
  QVERIFY(notice > previous);
  previous = notice;
  for (const char* section : sections) {
    // These headings are indented with four ordinary spaces, unlike the articles' wide ones, and
    // must fill the whole line, as indexOf compares entire entries.
    const qsizetype heading = lines.indexOf(QStringLiteral("    ") + Utf8(section));
    QVERIFY2(heading > previous, section);
    previous = heading;
  }
}

void BannerAndStaticPagesTest::referencePageWrapsAtItsWidth() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet8 = Find<QWidget>(form, "TabSheet8");
  auto* Panel3 = Find<QFrame>(form, "Panel3");
  PageControl1->setCurrentWidget(TabSheet8);
  auto* text = Find<QPlainTextEdit>(form, "RichEdit1");
  QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QTRY_COMPARE(text->document()->firstBlock().layout()->lineCount(), 1);  // laid out once shown

  // The widest of the lines on the first screen fits the window as designed.
  QTextBlock widest;
  for (QTextBlock block = text->document()->begin(); block.blockNumber() < 12; block = block.next()) {
    // The first block is taken unconditionally, since widest is still invalid then; of equally
    // wide lines the earlier one is kept.
    if (!widest.isValid() || QFontMetrics(text->font()).horizontalAdvance(block.text()) >
                                 QFontMetrics(text->font()).horizontalAdvance(widest.text())) {
      widest = block;
    }
  }
  const int designedWidth = text->viewport()->width();
  // If the widest of the twelve fits on one line, the narrower ones do as well.
  QTRY_COMPARE(widest.layout()->lineCount(), 1);
  QCOMPARE(text->horizontalScrollBar()->maximum(), 0);

  // Narrowed, the text follows the window and wraps; nothing reaches past the edge.
  form.resize(form.minimumSizeHint().width(), form.height());
  // Waits until the resize has reached the view. The margin of 100 pixels makes sure that the
  // narrowing is large enough to force a wrap.
  QTRY_VERIFY(text->viewport()->width() < designedWidth - 100);
  QTRY_VERIFY(widest.layout()->lineCount() >= 2);
  QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
  for (int i = 0; i < widest.layout()->lineCount(); ++i) {
    // naturalTextWidth is the width the text really takes up in that line, so this catches a line
    // that runs past the view.
    QVERIFY(widest.layout()->lineAt(i).naturalTextWidth() <= text->viewport()->width());
  }
  // Narrowing the window must not change the height of the banner strip.
  QCOMPARE(Panel3->height(), 81);

  // Widened again, the line is whole again.
  form.resize(487, form.height());
  QTRY_COMPARE(widest.layout()->lineCount(), 1);
}

void BannerAndStaticPagesTest::aboutPage() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet3 = Find<QWidget>(form, "TabSheet3");
  auto* Memo1 = Find<QTextEdit>(form, "Memo1");
  auto* Panel6 = Find<QFrame>(form, "Panel6");
  auto* Image1 = Find<QLabel>(form, "Image1");
  auto* Panel4 = Find<QFrame>(form, "Panel4");
  auto* Shape1 = Find<QFrame>(form, "Shape1");
  auto* Shape2 = Find<QFrame>(form, "Shape2");
  auto* Image2 = Find<QLabel>(form, "Image2");
  PageControl1->setCurrentWidget(TabSheet3);
  QCOMPARE(PageControl1->tabText(PageControl1->indexOf(TabSheet3)), Utf8("关于"));

  QTextEdit* memo = Memo1;
  const QStringList lines = BlockTexts(memo->document());
  // Comes before the loop, which indexes all twelve lines.
  QCOMPARE(lines.size(), 12);
  for (int i = 0; i < 12; ++i) {
    // Counted from zero, so the fifth, eighth and eleventh lines are blank; the failure message
    // counts from one and reports index 4 as 5.
    const bool empty = i == 4 || i == 7 || i == 10;
    QVERIFY2(lines[i].isEmpty() == empty, qPrintable(QString::number(i + 1)));
  }
  QVERIFY(lines[0].contains(QStringLiteral("Zorvalin")));
  QCOMPARE(lines[1], Utf8("用于诉讼费用、利息与期限计算"));  // every kind of page
  QVERIFY(memo->isReadOnly());
  // Without wrapping, each of the twelve paragraphs takes one line on screen, which keeps the
  // text's height predictable.
  QCOMPARE(memo->lineWrapMode(), QTextEdit::NoWrap);
  QCOMPARE(memo->frameShape(), QFrame::NoFrame);
  // All twelve lines show, none under the link picture's frame, no scroll bars.
  QVERIFY(memo->document()->size().height() <= Panel6->y() - memo->y());
  // With both bars off, text that did not fit would be cut off without a sign, so the height check
  // above is what guards it.
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(memo->font().family(), Utf8("宋体"));
  // One pixel below the design's 13, so that the stand-in faces' lines stay clear.
  QCOMPARE(memo->font().pixelSize(), 12);

  // Memo1 and Panel6 overlap on purpose of the layout: the memo covers y 39 to 200 and the panel
  // starts at 191. The text therefore has 191 - 39 = 152 pixels, not the memo's full 162, and the
  // height check above uses that figure.
  const struct {
    QWidget* control;
    QWidget* parent;
    QRect place;
  } places[] = {
      {Image1, Panel4, QRect(44, 56, 89, 129)},   {Shape1, Panel4, QRect(155, 24, 1, 217)},
      {Shape2, Panel4, QRect(127, 32, 296, 1)},   {Memo1, Panel4, QRect(195, 39, 248, 162)},
      {Panel6, Panel4, QRect(195, 191, 220, 74)}, {Image2, Panel6, QRect(0, 8, 217, 65)},
  };
  for (const auto& place : places) {
    // Each place is relative to the parent, so the parent is checked first; Image2 at (0, 8) is
    // measured inside Panel6, not Panel4.
    QCOMPARE(place.control->parentWidget(), place.parent);
    QCOMPARE(place.control->geometry(), place.place);
    QVERIFY(place.control->isVisible());
  }
  // Image1 is stretched to its label of 89 by 129, so its picture may have another size. Image2 is
  // drawn unscaled, and its label is exactly as large as the 217 by 65 picture that pictureSizes
  // expects.
  QVERIFY(Image1->hasScaledContents());
  QVERIFY(!Image2->hasScaledContents());
  QVERIFY(!Image1->pixmap().isNull());
  QVERIFY(Image1->pixmap().height() > Image1->pixmap().width());
  QVERIFY(!Image2->pixmap().isNull());
}

// These are the sizes of the pictures themselves, not of the labels: the calculator pictures are
// 32 by 32 in labels of 34 by 36.
void BannerAndStaticPagesTest::pictureSizes_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::newRow("banner Image3") << "Image3" << QSize(487, 81);
  QTest::newRow("calculator Image4") << "Image4" << QSize(32, 32);
  QTest::newRow("calculator Image5") << "Image5" << QSize(32, 32);
  QTest::newRow("result heading Image6") << "Image6" << QSize(50, 150);
  QTest::newRow("website emblem Image2") << "Image2" << QSize(217, 65);
}

void BannerAndStaticPagesTest::pictureSizes() {
  QFETCH(QString, name);
  QFETCH(QSize, size);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  auto* image = Find<QLabel>(program.Form1(), name);
  QCOMPARE(image->pixmap().size(), size);
  // At a ratio of 1 a picture pixel is one logical pixel, so the sizes above are also the sizes on
  // the form.
  QCOMPARE(image->pixmap().devicePixelRatio(), 1.0);
}

void BannerAndStaticPagesTest::resultHeadingIsAGreenJpeg() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  QImageReader reader(QStringLiteral(":/pictures/result-heading.jpg"));
  // The format is asked of the reader, because the decoded image does not tell which file format
  // it came from.
  QCOMPARE(reader.format(), QByteArray("jpeg"));
  const QImage picture = reader.read();
  // A failed read gives a null image of size 0 by 0, so this check also stops the test before any
  // pixel is read.
  QCOMPARE(picture.size(), QSize(50, 150));
  // The four characters are drawn in green, one above the other: every
  // quarter of the height holds green ink.
  for (int quarter = 0; quarter < 4; ++quarter) {
    int green = 0;
    // 150 rows do not divide by four, so each quarter takes 37: rows 0 to 36, 37 to 73, 74 to 110
    // and 111 to 147. The last two rows are not looked at.
    for (int y = quarter * 37; y < (quarter + 1) * 37; ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        // Green has to exceed both other channels by more than 60, so (0, 128, 0) counts, while
        // white, grey and black do not, nor do faint tints from JPEG compression.
        if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++green;
      }
    }
    // More than 20 of the 50 * 37 = 1850 pixels in a quarter; enough to rule out stray pixels
    // without fixing the shape of the characters.
    QVERIFY2(green > 20, qPrintable(QString::number(quarter)));
  }
  const QIcon icon = program.Form1().windowIcon();
  QVERIFY(!icon.isNull());
  // QIcon does not enlarge its images, so getting the full 32 by 32 shows that the icon holds one
  // at least that large.
  QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
}

// Supplies the program's main function for this class. The moc file is included after it because a
// class with Q_OBJECT that is declared in a .cpp file needs its generated code in the same file.
ZORVALIN_UI_TEST_MAIN(BannerAndStaticPagesTest)
#include "BannerAndStaticPagesTest.moc"
