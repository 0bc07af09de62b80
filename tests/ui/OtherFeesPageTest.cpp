// The other fees page (其他费用): what it alone does, on the real widgets: its
// tab after the application fee page's, the look of its amount box, the list
// of the other kinds' fees and how the page fits the window. What it does as
// the other fee pages do is in FeePagesTest.

#include <QScrollArea>
#include <QScrollBar>

#include "tests/ui/FeePageControls.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

class OtherFeesPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void tabFollowsTheApplicationFeePage();
  void amountBoxLook();
  void listRows_data();
  void listRows();
  void listHeadings();
  void pageFitsTheWindow();
};

void OtherFeesPageTest::tabFollowsTheApplicationFeePage() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  const CaseFeeControls caseFee(form);
  const ApplicationFeeControls applicationFee(form);
  const OtherFeesControls page(form);
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  const int index = PageControl1->indexOf(page.page);
  QCOMPARE(index, PageControl1->indexOf(applicationFee.page) + 1);
  QCOMPARE(PageControl1->tabText(index), Utf8("其他费用"));
  // The first page stays the one shown at start, and every tab shows whole
  // at the design size.
  QCOMPARE(PageControl1->currentIndex(), 0);
  const QTabBar* tabs = PageControl1->tabBar();
  QVERIFY(tabs->tabRect(tabs->count() - 1).right() < PageControl1->width());
  for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
  // Turning to the page and back leaves the case acceptance page as it was.
  TypeKeys(caseFee.amount, QStringLiteral("150000"));
  PageControl1->setCurrentWidget(page.page);
  QVERIFY(page.amount->isVisible());
  QVERIFY(!caseFee.amount->isVisible());
  PageControl1->setCurrentWidget(caseFee.page);
  QCOMPARE(caseFee.property->text(), QStringLiteral("3300.00"));
  QVERIFY(page.intellectualProperty->text().isEmpty());
}

// The rest of the page's start, as every fee page starts, is in FeePagesTest.
void OtherFeesPageTest::amountBoxLook() {
  ProgramUnderTest program;
  const auto page = StartOnPage<OtherFeesControls>(program);
  QVERIFY(page);
  // The look of the fee pages: 宋体, the navy name of the amount box.
  QCOMPARE(page->amountName->text(), Utf8("输入金额"));
  QCOMPARE(TextColour(page->amountName), kNavy);
  QCOMPARE(page->amountName->font().family(), Utf8("宋体"));
  QCOMPARE(page->amount->font().pixelSize(), 17);
  QVERIFY(page->amount->font().bold());
  QVERIFY(page->trigger->isHidden());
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
  const auto page = StartOnPage<OtherFeesControls>(program);
  QVERIFY(page);
  const auto find = [&](const char* column) {
    return page->kindList->findChild<QLabel*>(QString::fromLatin1(column) + QString::number(row));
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
  const auto page = StartOnPage<OtherFeesControls>(program);
  QVERIFY(page);
  const auto* article13 = page->kindList->findChild<QLabel*>(QStringLiteral("LabelGroup1"));
  const auto* article14 = page->kindList->findChild<QLabel*>(QStringLiteral("LabelGroup2"));
  QVERIFY(article13 && article14);
  QCOMPARE(article13->text(), Utf8("案件受理费（第十三条）"));
  QCOMPARE(article14->text(), Utf8("申请费（第十四条）"));
  QCOMPARE(TextColour(article13), kNavy);
  // Each heading stands above its own rows.
  const auto* first13 = page->kindList->findChild<QLabel*>(QStringLiteral("LabelRule1"));
  const auto* last13 = page->kindList->findChild<QLabel*>(QStringLiteral("LabelFigure7"));
  const auto* first14 = page->kindList->findChild<QLabel*>(QStringLiteral("LabelRule8"));
  QVERIFY(first13 && last13 && first14);
  QVERIFY(article13->geometry().bottom() < first13->y());
  QVERIFY(last13->geometry().bottom() < article14->y());
  QVERIFY(article14->geometry().bottom() < first14->y());
  QCOMPARE(page->kindList->findChildren<QLabel*>().size(), 2 + 16 * 3);
}

void OtherFeesPageTest::pageFitsTheWindow() {
  ProgramUnderTest program;
  const auto page = StartOnPage<OtherFeesControls>(program);
  QVERIFY(page);
  TForm1& form = program.Form1();
  QCOMPARE(form.centralWidget()->size() + QSize(0, form.statusBar()->height()), QSize(487, 409));
  // Every control of the page lies inside its panel, clear of its border.
  const QRect inside = page->panel->contentsRect();
  for (const QWidget* control : page->panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isHidden()) continue;
    QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
  }
  // The list scrolls only up and down: every text lies within its width, and
  // no two texts overlap.
  QVERIFY(page->kindList->horizontalScrollBar()->maximum() == 0);
  QVERIFY(page->kindList->verticalScrollBar()->maximum() > 0);
  const QWidget* rows = page->kindList->widget();
  QCOMPARE(rows->width(), page->kindList->viewport()->width());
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
