// The other fees page (其他费用), typed key by key on the real widgets, its
// controls found by name as a user's tools find them.

#include <QScrollArea>
#include <QScrollBar>

#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// The page's controls, found by their names.
struct OtherFeesControls {
  QWidget* page = nullptr;
  QWidget* panel = nullptr;
  TEdit* amount = nullptr;
  TComboBox* display = nullptr;
  QLabel* amountText = nullptr;
  TSpeedButton* intellectualProperty = nullptr;
  TSpeedButton* bankruptcy = nullptr;
  QLabel* intellectualPropertyName = nullptr;
  QLabel* bankruptcyName = nullptr;
  QScrollArea* list = nullptr;

  bool Complete() const {
    return page && panel && amount && display && amountText && intellectualProperty && bankruptcy &&
           intellectualPropertyName && bankruptcyName && list;
  }
};

OtherFeesControls FindControls(TForm1& form) {
  OtherFeesControls found;
  found.page = form.findChild<QWidget*>(QStringLiteral("TabSheet9"));
  found.panel = form.findChild<QFrame*>(QStringLiteral("Panel8"));
  found.amount = form.findChild<TEdit*>(QStringLiteral("Edit8"));
  found.display = form.findChild<TComboBox*>(QStringLiteral("ComboBox4"));
  found.amountText = form.findChild<QLabel*>(QStringLiteral("Label37"));
  found.intellectualProperty = form.findChild<TSpeedButton*>(QStringLiteral("SpeedButton9"));
  found.bankruptcy = form.findChild<TSpeedButton*>(QStringLiteral("SpeedButton10"));
  found.intellectualPropertyName = form.findChild<QLabel*>(QStringLiteral("Label39"));
  found.bankruptcyName = form.findChild<QLabel*>(QStringLiteral("Label40"));
  found.list = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
  return found;
}

struct Captions {
  QString intellectualProperty, bankruptcy, amountText;
};

Captions Shown(const OtherFeesControls& page) {
  return {page.intellectualProperty->text(), page.bankruptcy->text(), page.amountText->text()};
}

}  // namespace

class OtherFeesPageTest : public QObject {
  Q_OBJECT

 private:
  // Starts the program and turns to the page, as a user clicks its tab.
  static bool StartOnPage(ProgramUnderTest& program, OtherFeesControls& page) {
    if (!program.Start()) return false;
    page = FindControls(program.Form1());
    if (!page.Complete()) return false;
    Find<QTabWidget>(program.Form1(), "PageControl1")->setCurrentWidget(page.page);
    return page.amount->isVisible();
  }
  // The display mode chosen through the list, which is enabled only while
  // the box holds a text; the box is left empty.
  static void ChooseDisplay(const OtherFeesControls& page, int display) {
    TypeKeys(page.amount, QStringLiteral("1"));
    ChooseItem(page.display, display);
    QTest::keyClick(page.amount, Qt::Key_Backspace);
  }

 private Q_SLOTS:
  void tabFollowsTheApplicationFeePage();
  void typedAmounts_data();
  void typedAmounts();
  void eachKeystrokeComputes();
  void closingTheListSwitchesTheDisplay();
  void zeroAsFirstCharacterEmptiesTheBox();
  void rejectedTextsKeepTheResults_data();
  void rejectedTextsKeepTheResults();
  void enterEmptiesTheBoxAndDisablesTheList();
  void twelfthCharacterIsRefused();
  void startState();
  void resultButtonsCopyTheirCaptions();
  void hoverColoursTheResultNames();
  void listRows_data();
  void listRows();
  void listHeadings();
  void pageFitsTheWindow();
};

void OtherFeesPageTest::tabFollowsTheApplicationFeePage() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet5 = Find<QWidget>(form, "TabSheet5");
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* TabSheet1 = Find<QWidget>(form, "TabSheet1");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  page = FindControls(form);
  QVERIFY(page.Complete());
  const int index = PageControl1->indexOf(page.page);
  QCOMPARE(index, PageControl1->indexOf(TabSheet5) + 1);
  QCOMPARE(PageControl1->tabText(index), Utf8("其他费用"));
  // The first page stays the one shown at start, and every tab shows whole
  // at the design size.
  QCOMPARE(PageControl1->currentIndex(), 0);
  const QTabBar* tabs = PageControl1->tabBar();
  QVERIFY(tabs->tabRect(tabs->count() - 1).right() < PageControl1->width());
  for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
  // Turning to the page and back leaves the case acceptance page as it was.
  TypeKeys(edtBd, QStringLiteral("150000"));
  PageControl1->setCurrentWidget(page.page);
  QVERIFY(page.amount->isVisible());
  QVERIFY(!edtBd->isVisible());
  PageControl1->setCurrentWidget(TabSheet1);
  QCOMPARE(SpeedButton3->text(), QStringLiteral("3300.00"));
  QVERIFY(page.intellectualProperty->text().isEmpty());
}

void OtherFeesPageTest::typedAmounts_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<int>("display");
  QTest::addColumn<QString>("intellectualProperty");
  QTest::addColumn<QString>("bankruptcy");
  QTest::addColumn<QString>("amountText");

  QTest::newRow("1 plain") << "1" << 0 << "50.00"
                           << "25.00" << Utf8("一元");
  QTest::newRow("12345.67 plain") << "12345.67" << 0 << "108.64"
                                  << "54.32" << Utf8("一万二千三百四十五元六角七分");
  QTest::newRow("150000 plain") << "150000" << 0 << "3300.00"
                                << "1650.00" << Utf8("一十五万元");
  QTest::newRow("150000 chinese") << "150000" << 1 << Utf8("三千三百元") << Utf8("一千六百五十元")
                                  << Utf8("一十五万元");
  QTest::newRow("10000.5 chinese") << "10000.5" << 1 << Utf8("五十元零一分") << Utf8("二十五元零一分")
                                   << Utf8("一万元五角");
  // The cap: the halved property fee reaches 300000 at 111640000 yuan.
  QTest::newRow("four yuan below the cap") << "111639996" << 0 << "599999.98"
                                           << "299999.99" << Utf8("一亿一千一百六十三万九千九百九十六元");
  QTest::newRow("the cap's amount") << "111640000" << 0 << "600000.00"
                                    << "300000.00" << Utf8("一亿一千一百六十四万元");
  QTest::newRow("two yuan above the cap") << "111640002" << 0 << "600000.01"
                                          << "300000.00" << Utf8("一亿一千一百六十四万零二元");
  QTest::newRow("two yuan above the cap chinese")
      << "111640002" << 1 << Utf8("六十万元零一分") << Utf8("三十万元") << Utf8("一亿一千一百六十四万零二元");
  QTest::newRow("99999999999 plain") << "99999999999" << 0 << "500041800.00"
                                     << "300000.00" << Utf8("九百九十九亿九千九百九十九万九千九百九十九元");
}

void OtherFeesPageTest::typedAmounts() {
  QFETCH(QString, amount);
  QFETCH(int, display);
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));

  ChooseDisplay(page, display);
  TypeKeys(page.amount, amount);

  QCOMPARE(page.amount->text(), amount);
  const Captions shown = Shown(page);
  QTEST(shown.intellectualProperty, "intellectualProperty");
  QTEST(shown.bankruptcy, "bankruptcy");
  QTEST(shown.amountText, "amountText");
  QVERIFY(program.platform.errors.isEmpty());
  QVERIFY(program.platform.messages.isEmpty());
}

void OtherFeesPageTest::eachKeystrokeComputes() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  const struct {
    const char* key;
    const char* intellectualProperty;
    const char* bankruptcy;
  } steps[] = {{"1", "50.00", "25.00"},         {"5", "50.00", "25.00"},
               {"0", "50.00", "25.00"},         {"0", "50.00", "25.00"},
               {"0", "175.00", "87.50"},        {"0", "3300.00", "1650.00"},
               {"0", "18300.00", "9150.00"},    {"0", "111800.00", "55900.00"},
               {"0", "791800.00", "300000.00"}, {"0", "7541800.00", "300000.00"}};
  for (const auto& step : steps) {
    TypeKeys(page.amount, QString::fromLatin1(step.key));
    QCOMPARE(page.intellectualProperty->text(), QString::fromLatin1(step.intellectualProperty));
    QCOMPARE(page.bankruptcy->text(), QString::fromLatin1(step.bankruptcy));
  }
  QCOMPARE(page.amountText->text(), Utf8("一十五亿元"));
}

void OtherFeesPageTest::closingTheListSwitchesTheDisplay() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  TypeKeys(page.amount, QStringLiteral("150000"));
  ChooseItem(page.display, 1);
  QCOMPARE(page.intellectualProperty->text(), Utf8("三千三百元"));
  QCOMPARE(page.bankruptcy->text(), Utf8("一千六百五十元"));
  QTRY_COMPARE(program.Form1().focusWidget(), static_cast<QWidget*>(page.amount));
  ChooseItem(page.display, 0);
  QCOMPARE(page.intellectualProperty->text(), QStringLiteral("3300.00"));
  QCOMPARE(page.bankruptcy->text(), QStringLiteral("1650.00"));
  QCOMPARE(page.amountText->text(), Utf8("一十五万元"));
}

void OtherFeesPageTest::zeroAsFirstCharacterEmptiesTheBox() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  TypeKeys(page.amount, QStringLiteral("0.5"));
  // "0" is refused at once; "." alone is no number; "5" then stands alone.
  QCOMPARE(page.amount->text(), QStringLiteral("5"));
  QCOMPARE(page.amountText->text(), Utf8("五元"));
  // Pasted whole, an amount below one yuan is computed.
  Paste(page.amount, QStringLiteral("0.5"));
  QCOMPARE(page.intellectualProperty->text(), QStringLiteral("50.00"));
  QCOMPARE(page.bankruptcy->text(), QStringLiteral("25.00"));
  QCOMPARE(page.amountText->text(), Utf8("零元五角"));
}

void OtherFeesPageTest::rejectedTextsKeepTheResults_data() {
  QTest::addColumn<QString>("entered");
  QTest::addColumn<bool>("typed");  // key by key after the amount, or pasted over it
  QTest::newRow("letter typed after digits") << "a" << true;
  QTest::newRow("minus typed after digits") << "-" << true;
  QTest::newRow("negative pasted") << "-5" << false;
  QTest::newRow("zero pasted") << "0" << false;
  QTest::newRow("zero with decimals pasted") << "0.00" << false;
  QTest::newRow("letter after digits pasted") << "12a" << false;
  QTest::newRow("letters pasted") << "abc" << false;
  QTest::newRow("beyond a double pasted") << "1e400" << false;
  QTest::newRow("chinese digits pasted") << Utf8("一百") << false;
  QTest::newRow("two points pasted") << "1.2.3" << false;
}

void OtherFeesPageTest::rejectedTextsKeepTheResults() {
  QFETCH(QString, entered);
  QFETCH(bool, typed);
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  TypeKeys(page.amount, QStringLiteral("150000"));
  ChooseItem(page.display, 1);
  const Captions before = Shown(page);
  QCOMPARE(before.bankruptcy, Utf8("一千六百五十元"));

  if (typed) {
    TypeKeys(page.amount, entered);
  } else {
    Paste(page.amount, entered);
  }

  QCOMPARE(page.amount->text(), QString());
  const Captions after = Shown(page);
  QCOMPARE(after.intellectualProperty, before.intellectualProperty);
  QCOMPARE(after.bankruptcy, before.bankruptcy);
  QCOMPARE(after.amountText, before.amountText);
  QVERIFY(!page.display->isEnabled());
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void OtherFeesPageTest::enterEmptiesTheBoxAndDisablesTheList() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  TypeKeys(page.amount, QStringLiteral("150000"));
  QTest::keyClick(page.amount, Qt::Key_Return);
  QCOMPARE(page.amount->text(), QString());
  QCOMPARE(page.intellectualProperty->text(), QStringLiteral("3300.00"));
  QCOMPARE(page.bankruptcy->text(), QStringLiteral("1650.00"));
  QCOMPARE(page.amountText->text(), Utf8("一十五万元"));
  QVERIFY(!page.display->isEnabled());
  QVERIFY(page.amount->hasFocus());
}

void OtherFeesPageTest::twelfthCharacterIsRefused() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  TypeKeys(page.amount, QStringLiteral("123456789012"));
  QCOMPARE(page.amount->text(), QStringLiteral("12345678901"));
  // A paste that would not fit is refused whole, never cut to another figure.
  Paste(page.amount, QStringLiteral("999999999999"));
  QCOMPARE(page.amount->text(), QStringLiteral("12345678901"));
  QCOMPARE(page.bankruptcy->text(), QStringLiteral("300000.00"));
}

void OtherFeesPageTest::startState() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  // The amount box is the page's first control, so turning to the page puts
  // the focus there.
  QTRY_VERIFY(page.amount->hasFocus());
  QVERIFY(page.amount->text().isEmpty());
  QVERIFY(page.display->isEnabled());
  QCOMPARE(page.display->count(), 3);
  QCOMPARE(page.display->itemText(0), Utf8("小写金额"));
  QCOMPARE(page.display->itemText(1), Utf8("大写金额"));
  QCOMPARE(page.display->itemText(2), Utf8("票据大写"));
  QCOMPARE(page.display->currentIndex(), 0);
  QVERIFY(page.intellectualProperty->text().isEmpty());
  QVERIFY(page.bankruptcy->text().isEmpty());
  QVERIFY(page.amountText->text().isEmpty());
  QCOMPARE(page.intellectualPropertyName->text(), Utf8("知识产权"));
  QCOMPARE(page.bankruptcyName->text(), Utf8("破产案件"));
  for (const TSpeedButton* result : {page.intellectualProperty, page.bankruptcy}) {
    // Until a result is shown: the copy hint alone, no working.
    QCOMPARE(result->toolTip(), Utf8("点击此处，自动复制计算结果"));
    QCOMPARE(result->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(result->autoRaise());
  }
  // The look of the fee pages: 宋体, the navy name of the amount box.
  const auto* amountName = program.Form1().findChild<QLabel*>(QStringLiteral("Label35"));
  QVERIFY(amountName != nullptr);
  QCOMPARE(amountName->text(), Utf8("输入金额"));
  QCOMPARE(TextColour(amountName), kNavy);
  QCOMPARE(amountName->font().family(), Utf8("宋体"));
  QCOMPARE(page.amount->font().pixelSize(), 17);
  QVERIFY(page.amount->font().bold());
  QVERIFY(program.Form1().findChild<QPushButton*>(QStringLiteral("Button3"))->isHidden());
}

void OtherFeesPageTest::resultButtonsCopyTheirCaptions() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  TForm1& form = program.Form1();
  auto* Edit1 = Find<QLineEdit>(form, "Edit1");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  TypeKeys(page.amount, QStringLiteral("111640002"));
  QTest::mouseClick(page.intellectualProperty, Qt::LeftButton);
  QTest::mouseClick(page.bankruptcy, Qt::LeftButton);
  ChooseItem(page.display, 1);
  QTest::mouseClick(page.intellectualProperty, Qt::LeftButton);
  QCOMPARE(program.platform.clipboard, (QStringList{"600000.01", "300000.00", Utf8("六十万元零一分")}));
  // The copy goes through the main window's hidden edit, as on the fee pages.
  QCOMPARE(Edit1->text(), Utf8("六十万元零一分"));
  QVERIFY(Edit1->isHidden());
  // The other pages' results are untouched.
  QVERIFY(SpeedButton3->text().isEmpty());
  QVERIFY(SpeedButton4->text().isEmpty());
}

void OtherFeesPageTest::hoverColoursTheResultNames() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  const struct {
    TSpeedButton* button;
    QLabel* name;
  } results[] = {{page.intellectualProperty, page.intellectualPropertyName},
                 {page.bankruptcy, page.bankruptcyName}};
  for (const auto& result : results) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(result.button, &enter);
    QCOMPARE(TextColour(result.name), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(result.button, &leave);
    QCOMPARE(TextColour(result.name), QColor(Qt::black));
  }
}

void OtherFeesPageTest::listRows_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("citation");
  QTest::addColumn<QString>("rule");
  QTest::addColumn<QString>("figure");
  const struct {
    const char* name;
    const char* citation;
    const char* rule;
    const char* figure;
  } rows[] = {
      {"other non-property case", "第十三条（二）3", "其他非财产案件", "50元至100元"},
      {"intellectual property without an amount", "第十三条（三）",
       "知识产权民事案件，没有争议金额或者价额的", "500元至1000元"},
      {"intellectual property with an amount", "第十三条（三）", "知识产权民事案件，有争议金额或者价额的",
       "按财产案件受理费标准"},
      {"labour dispute", "第十三条（四）", "劳动争议案件", "10元"},
      {"trademark patent maritime administrative", "第十三条（五）1", "商标、专利、海事行政案件", "100元"},
      {"other administrative", "第十三条（五）2", "其他行政案件", "50元"},
      {"jurisdiction objection", "第十三条（六）", "当事人提出案件管辖权异议，异议不成立的", "50元至100元"},
      {"execution without an amount", "第十四条（一）1", "申请执行，没有执行金额或者价额的", "50元至500元"},
      {"public summons", "第十四条（四）", "申请公示催告", "100元"},
      {"arbitration award", "第十四条（五）", "申请撤销仲裁裁决或者认定仲裁协议效力", "400元"},
      {"bankruptcy", "第十四条（六）", "破产案件，依据破产财产总额计算",
       "按财产案件受理费标准减半，最高30万元"},
      {"maritime liability fund", "第十四条（七）1", "申请设立海事赔偿责任限制基金", "1000元至10000元"},
      {"maritime injunction", "第十四条（七）2", "申请海事强制令", "1000元至5000元"},
      {"ship priority summons", "第十四条（七）3", "申请船舶优先权催告", "1000元至5000元"},
      {"maritime claim registration", "第十四条（七）4", "申请海事债权登记", "1000元"},
      {"general average adjustment", "第十四条（七）5", "申请共同海损理算", "1000元"},
  };
  int row = 0;
  for (const auto& r : rows) {
    QTest::newRow(r.name) << ++row << Utf8(r.citation) << Utf8(r.rule) << Utf8(r.figure);
  }
}

void OtherFeesPageTest::listRows() {
  QFETCH(int, row);
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  const auto find = [&](const char* column) {
    return page.list->findChild<QLabel*>(QString::fromLatin1(column) + QString::number(row));
  };
  const QLabel* citation = find("LabelCitation");
  const QLabel* rule = find("LabelRule");
  const QLabel* figure = find("LabelFigure");
  QVERIFY(citation && rule && figure);
  QTEST(citation->text(), "citation");
  QTEST(rule->text(), "rule");
  QTEST(figure->text(), "figure");
  // One row: the rule beside its citation, the figure beside the rule or on
  // the line under it, never over it.
  QCOMPARE(rule->y(), citation->y());
  QVERIFY(citation->geometry().right() < rule->x());
  QVERIFY(figure->y() == rule->y() ? rule->geometry().right() < figure->x()
                                   : figure->y() == rule->geometry().bottom() + 1);
  QCOMPARE(figure->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void OtherFeesPageTest::listHeadings() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  const auto* article13 = page.list->findChild<QLabel*>(QStringLiteral("LabelGroup1"));
  const auto* article14 = page.list->findChild<QLabel*>(QStringLiteral("LabelGroup2"));
  QVERIFY(article13 && article14);
  QCOMPARE(article13->text(), Utf8("案件受理费（第十三条）"));
  QCOMPARE(article14->text(), Utf8("申请费（第十四条）"));
  QCOMPARE(TextColour(article13), kNavy);
  // Each heading stands above its own rows.
  const auto* first13 = page.list->findChild<QLabel*>(QStringLiteral("LabelRule1"));
  const auto* last13 = page.list->findChild<QLabel*>(QStringLiteral("LabelFigure7"));
  const auto* first14 = page.list->findChild<QLabel*>(QStringLiteral("LabelRule8"));
  QVERIFY(first13 && last13 && first14);
  QVERIFY(article13->geometry().bottom() < first13->y());
  QVERIFY(last13->geometry().bottom() < article14->y());
  QVERIFY(article14->geometry().bottom() < first14->y());
  QCOMPARE(page.list->findChildren<QLabel*>().size(), 2 + 16 * 3);
}

void OtherFeesPageTest::pageFitsTheWindow() {
  ProgramUnderTest program;
  OtherFeesControls page;
  QVERIFY(StartOnPage(program, page));
  TForm1& form = program.Form1();
  QCOMPARE(form.centralWidget()->size() + QSize(0, form.statusBar()->height()), QSize(487, 409));
  // Every control of the page lies inside its panel, clear of its border.
  const QRect inside = page.panel->contentsRect();
  for (const QWidget* control : page.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isHidden()) continue;
    QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
  }
  // The list scrolls only up and down: every text lies within its width, and
  // no two texts overlap.
  QVERIFY(page.list->horizontalScrollBar()->maximum() == 0);
  QVERIFY(page.list->verticalScrollBar()->maximum() > 0);
  const QWidget* rows = page.list->widget();
  QCOMPARE(rows->width(), page.list->viewport()->width());
  const QList<QLabel*> texts = rows->findChildren<QLabel*>();
  for (const QLabel* text : texts) {
    QVERIFY2(rows->rect().contains(text->geometry()), qPrintable(text->objectName()));
    QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->width(),
             qPrintable(text->objectName()));
    for (const QLabel* other : texts) {
      if (other != text) {
        QVERIFY2(!text->geometry().intersects(other->geometry()),
                 qPrintable(text->objectName() + " " + other->objectName()));
      }
    }
  }
}

ZORVALIN_UI_TEST_MAIN(OtherFeesPageTest)
#include "OtherFeesPageTest.moc"
