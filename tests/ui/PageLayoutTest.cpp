// Every page at the window's design size, as a user sees it: no two visible
// controls overlap, and no caption is cut (a label, a button, a check box or
// any item of a drop-down list). The interest page is looked at with each
// kind's controls and with a result in.

#include <QAbstractButton>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>

#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// Widgets that only hold controls: a page, its panel, a plain frame.
bool IsContainer(const QWidget* widget) {
  const char* kind = widget->metaObject()->className();
  return qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0;
}

// The visible controls placed in the container and in the containers within it, each with its
// container, so that only controls side by side are compared.
void CollectControls(QWidget* container, std::vector<std::pair<QWidget*, QWidget*>>& controls) {
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || !widget->isVisible() || widget->isWindow()) continue;
    if (IsContainer(widget)) {
      CollectControls(widget, controls);
    } else {
      controls.emplace_back(widget, container);
    }
  }
}

QString Name(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

int TextWidth(const QFont& font, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
  }
  return widest;
}

// The room a control's caption is drawn in, and its caption; an empty caption for a control
// that shows none (or fits its own, as a result button does).
QStringList CutCaptions(QWidget* control) {
  QStringList cut;
  const auto check = [&](const QString& text, int room) {
    if (!text.isEmpty() && TextWidth(control->font(), text) > room) {
      cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                 .arg(Name(control), text)
                 .arg(TextWidth(control->font(), text))
                 .arg(room);
    }
  };
  if (auto* fitting = qobject_cast<TFittingButton*>(control)) {
    const TFittingButton::CaptionFit fit = fitting->FitCaption();
    const QRect room = fitting->CaptionRoom();
    if (fit.lines.join(QString()) != fitting->text() || fit.lineHeight * fit.lines.size() > room.height() ||
        TextWidth(fit.font, fit.lines.join(u'\n')) > room.width()) {
      cut << Name(control) + QStringLiteral(": \"%1\" does not fit").arg(fitting->text());
    }
    return cut;
  }
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (label->pixmap().isNull() && !label->wordWrap()) {
      check(label->text(), label->contentsRect().width() - 2 * label->margin());
    }
  } else if (auto* check_box = qobject_cast<QCheckBox*>(control)) {
    QStyleOptionButton option;
    option.initFrom(check_box);
    option.text = check_box->text();
    const QRect room = check_box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check_box);
    check(check_box->text(), room.width());
  } else if (auto* push = qobject_cast<QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    check(push->text(), room.width() - 4);
  } else if (auto* tool = qobject_cast<QToolButton*>(control)) {
    if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly) check(tool->text(), tool->width() - 6);
  } else if (auto* list = qobject_cast<QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect room =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int item = 0; item < list->count(); ++item) check(list->itemText(item), room.width());
  }
  return cut;
}

QStringList LayoutFaults(QWidget* page) {
  std::vector<std::pair<QWidget*, QWidget*>> controls;
  CollectControls(page, controls);
  QStringList faults;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    faults << CutCaptions(controls[i].first);
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[i].second != controls[j].second) continue;
      const QRect a = controls[i].first->geometry();
      const QRect b = controls[j].first->geometry();
      if (a.intersects(b)) {
        faults << QStringLiteral("%1 (%2,%3 %4x%5) overlaps %6 (%7,%8 %9x%10)")
                      .arg(Name(controls[i].first))
                      .arg(a.x())
                      .arg(a.y())
                      .arg(a.width())
                      .arg(a.height())
                      .arg(Name(controls[j].first))
                      .arg(b.x())
                      .arg(b.y())
                      .arg(b.width())
                      .arg(b.height());
      }
    }
  }
  return faults;
}

// The glyph a caption ends with, as its button's font draws it.
quint32 LastGlyph(const QAbstractButton* button) {
  QTextLayout layout(button->text(), button->font());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.isEmpty() || runs.last().glyphIndexes().isEmpty()) return 0;
  return runs.last().glyphIndexes().last();
}

}  // namespace

class PageLayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void noControlOverlapsOrIsCut_data();
  void noControlOverlapsOrIsCut();
  void theEllipsisIsDrawnAlikeAfterChineseAndLatin();
  void buttonCaptionTooWideIsNarrowedNotCut();
};

void PageLayoutTest::noControlOverlapsOrIsCut_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("interestKind");  // -1: not the interest page
  QTest::addColumn<QString>("principal");
  QTest::newRow("案件受理费") << "TabSheet1" << -1 << "";
  QTest::newRow("申请费") << "TabSheet5" << -1 << "";
  QTest::newRow("其他费用") << "TabSheet9" << -1 << "";
  QTest::newRow("日期计算") << "TabSheet2" << -1 << "";
  QTest::newRow("新办法") << "TabSheet8" << -1 << "";
  QTest::newRow("关于") << "TabSheet3" << -1 << "";
  const char* kinds[] = {"LPR", "基准利率", "基准利率，再LPR", "固定年利率", "迟延履行期间利息"};
  for (int kind = 0; kind < 5; ++kind) {
    QTest::newRow(qPrintable(QStringLiteral("利息计算 ") + Utf8(kinds[kind])))
        << "TabSheetInterest" << kind << "";
    QTest::newRow(qPrintable(QStringLiteral("利息计算 ") + Utf8(kinds[kind]) + Utf8(" 有结果")))
        << "TabSheetInterest" << kind << "250000";
  }
}

void PageLayoutTest::noControlOverlapsOrIsCut() {
  QFETCH(QString, page);
  QFETCH(int, interestKind);
  QFETCH(QString, principal);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  QCOMPARE(form.size(), QSize(487, 409));
  auto* tabs = Find<QTabWidget>(form, "PageControl1");
  QTRY_VERIFY(form.findChild<QWidget*>(page) != nullptr);
  auto* shown = Find<QWidget>(form, page);
  tabs->setCurrentWidget(shown);
  if (interestKind >= 0) {
    ChooseItem(Find<TComboBox>(form, "KindList"), interestKind);
    if (interestKind == 3) Find<QCheckBox>(form, "ContractCheck")->setChecked(true);
    if (interestKind == 4) Find<QCheckBox>(form, "OrdinaryCheck")->setChecked(true);
    if (interestKind == 1 || interestKind == 2) Find<QCheckBox>(form, "FixOnCheck")->setChecked(true);
    if (interestKind == 3) TypeKeys(Find<TEdit>(form, "RateBox"), QStringLiteral("24"));
    if (!principal.isEmpty()) TypeKeys(Find<TEdit>(form, "PrincipalBox"), principal);
  }
  QApplication::processEvents();
  const QStringList faults = LayoutFaults(shown);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// "打印…" and "导出PDF…" end with the same mark: after Chinese and after
// Latin letters alike, not a centred one in one and a low one in the other.
void PageLayoutTest::theEllipsisIsDrawnAlikeAfterChineseAndLatin() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  QTRY_VERIFY(program.Form1().findChild<QWidget*>(QStringLiteral("TabSheetInterest")) != nullptr);
  for (const auto& [print, pdf] :
       {std::pair{"ButtonPrint1", "ButtonPdf1"}, std::pair{"ButtonPrint2", "ButtonPdf2"},
        std::pair{"ButtonPrintInterest", "ButtonPdfInterest"}}) {
    const auto* printButton = Find<QAbstractButton>(program.Form1(), print);
    const auto* pdfButton = Find<QAbstractButton>(program.Form1(), pdf);
    QVERIFY(printButton->text().endsWith(QChar(0x2026)) && pdfButton->text().endsWith(QChar(0x2026)));
    QCOMPARE(LastGlyph(pdfButton), LastGlyph(printButton));
  }
}

// A caption a face measures wider than its button (a hinted face on Windows draws 导出PDF… a pixel
// wider than the sheet button holds) is drawn a little narrowed, whole; one that fits keeps its face.
void PageLayoutTest::buttonCaptionTooWideIsNarrowedNotCut() {
  const QFont font = DesignFont(Face::Song, 12);
  const QString caption = Utf8("导出PDF…");
  const int natural = QFontMetrics(font).horizontalAdvance(caption);
  QToolButton tight;
  tight.setFont(font);
  tight.setText(caption);
  tight.resize(natural + 6 - 2, 24);  // two pixels short of the caption and its margins
  FitButtonCaption(&tight, 85);
  QVERIFY(QFontMetrics(tight.font()).horizontalAdvance(caption) <= tight.width() - 6);
  QVERIFY2(tight.font().stretch() >= 85 && tight.font().stretch() < QFont::Unstretched,
           qPrintable(QString::number(tight.font().stretch())));

  QToolButton roomy;
  roomy.setFont(font);
  roomy.setText(caption);
  roomy.resize(natural + 6, 24);
  FitButtonCaption(&roomy, 85);
  QCOMPARE(roomy.font(), font);
}

ZORVALIN_UI_TEST_MAIN(PageLayoutTest)
#include "PageLayoutTest.moc"
