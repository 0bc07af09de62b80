/*
 * Builds the controls of the interest page at fixed places, connects them, and copies a finished
 * result. The constructor first creates the widgets, then sets the opening state, and only then
 * connects signals, so the setup itself starts no computation. After that a change in an input
 * calls Recompute, and inputs that bear on the choice of options call ShowOptionsOfKind as well.
 * The two copy handlers compute nothing: they pass on what the last computation left in the
 * total's caption and in result_.
 */
#include "ui/InterestPage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QTextCursor>

#include "fees/AmountText.h"
#include "fees/DisplayMode.h"
#include "interest/InterestCalculation.h"
#include "interest/InterestSheet.h"
#include "interest/InterestTexts.h"
#include "interest/PaymentList.h"
#include "text/NumberText.h"
#include "ui/CalendarDay.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// The principal with its fen and a 元: "99999999999.99元" at most.
constexpr int kPrincipalBoxMaxBytes = 16;

// Makes a day box that accepts FirstShownDay to LastShownDay. The range is set before the day, so
// a default outside it is moved to the nearer end.
TDateEdit* NewDayBox(QWidget* parent, const char* name, QDate day, int left, int top, int width) {
  auto* box = new TDateEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setCalendarPopup(true);
  box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  box->setDateRange(FirstShownDay(), LastShownDay());
  box->setDate(day);
  // calendarWidget() returns null while the popup is off, so setCalendarPopup(true) has to come
  // before this line.
  box->calendarWidget()->setLocale(QLocale(QLocale::Chinese, QLocale::China));
  Place(box, left, top, width, 21);
  return box;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption, const char* tip, int left,
                    int top, int width) {
  auto* check = new QCheckBox(Ui(caption), parent);
  check->setObjectName(QString::fromLatin1(name));
  check->setFont(DesignFont(Face::Song, 13));
  check->setToolTip(Ui(tip));
  Place(check, left, top, width, 19);
  return check;
}

// Only the length is bounded here, to 12 bytes; whether the text is a number is for its reader to
// check.
TEdit* NewNumberBox(QWidget* parent, const char* name, const char* tip, int left, int top, int width) {
  auto* box = new TEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->SetMaxBytes(12);
  box->setToolTip(Ui(tip));
  Place(box, left, top, width, 21);
  return box;
}

}  // namespace

// newestLpr_ is computed from *rates_, not from the parameter, which has been moved from by then.
// So rates must not be null, and the class must declare rates_ before newestLpr_: members are
// initialised in the order of declaration, whatever the order of this list.
TInterestPage::TInterestPage(QWidget* parent, Platform& platform, std::shared_ptr<const RateTables> rates,
                             CopyText copyText)
    : QWidget(parent),
      platform_(platform),
      rates_(std::move(rates)),
      copyText_(std::move(copyText)),
      newestLpr_(ToQString(NewestLprText(*rates_))) {
  setObjectName(QStringLiteral("TabSheetInterest"));
  Panel = NewPagePanel(this, "PanelInterest");
  QWidget* p = Panel;
  // Child widgets inherit this locale, but a calendar popup is a window of its own and does not,
  // which is why NewDayBox sets it there again.
  p->setLocale(QLocale(QLocale::Chinese, QLocale::China));
  const QFont song13 = DesignFont(Face::Song, 13);
  const QFont song12 = DesignFont(Face::Song, 12);

  // What is computed, on what, in which text style.
  NewLabel(p, "LabelKind", "方式", song13, kNavy, 8, 10, 28, 13);
  KindList =
      NewOptionList(p, "KindList", {"LPR", "基准利率", "基准利率，再LPR", "固定年利率", "迟延履行期间利息"},
                    38, 6, 132, 21);
  KindList->setEnabled(true);
  NewLabel(p, "LabelPrincipal", "本金", song13, kNavy, 178, 10, 28, 13);
  PrincipalBox = NewAmountBox(p, "PrincipalBox", 208, 4, 146);
  // Eleven digits, the point and two decimals take 14 bytes, which leaves two of the 16 for 元.
  PrincipalBox->SetMaxBytes(kPrincipalBoxMaxBytes);
  PrincipalBox->setToolTip(Ui("本金，单位元，最多两位小数"));
  NewLabel(p, "LabelYuan", "元", song13, kNavy, 357, 10, 14, 13);
  TextStyleList = NewOptionList(p, "TextStyleList", {"小写金额", "大写金额", "票据大写"}, 374, 6, 96, 21);
  TextStyleList->setEnabled(true);

  // The period and how its days count.
  NewLabel(p, "LabelPeriod", "自", song13, kNavy, 8, 36, 14, 13);
  // Read once, so that all default days agree even if midnight passes during construction.
  // addYears(-1) falls back to the month's last day where needed: 29 February 2024 gives 28
  // February 2023.
  const QDate today = QDate::currentDate();
  FromDate = NewDayBox(p, "FromDate", today.addYears(-1), 24, 32, 104);
  NewLabel(p, "LabelUntil", "至", song13, kNavy, 132, 36, 14, 13);
  ToDate = NewDayBox(p, "ToDate", today, 148, 32, 104);
  // From 1 to 10 March the first choice counts the 1st to the 9th, 9 days; the second the 2nd to
  // the 10th, also 9 days; the third counts 10.
  DayCountList =
      NewOptionList(p, "DayCountList", {"算头不算尾", "算尾不算头", "算头又算尾"}, 258, 32, 104, 21);
  DayCountList->setEnabled(true);
  DayCountList->setToolTip(
      Ui("算头不算尾：计起日，不计止日（判决“自…起至…止”的通常算法）\n算尾不算头：计止日，不计起日（民法典第"
         "二百零一条）\n"
         "算头又算尾：两端都计，多一天\n利率在期间内变动时，两端之日按各自当日的利率计"));
  BasisList = NewOptionList(p, "BasisList", {"一年按365天", "一年按360天"}, 366, 32, 104, 21);
  BasisList->setEnabled(true);
  BasisList->setToolTip(Ui("年利率折算日利率所除的天数"));

  // The options of each kind, in the same row.
  LprTermList = NewOptionList(p, "LprTermList", {"一年期LPR", "五年期以上LPR"}, 8, 58, 112, 21);
  LprTermList->setEnabled(true);
  // TierList has the same rectangle as LprTermList, and the fixed rate's label and box and
  // OrdinaryCheck lie there too. The controls of this row are alternatives, so those that overlap
  // must not be visible together.
  TierList = NewOptionList(p, "TierList",
                           {"按期间定档次", "六个月以内", "六个月至一年", "一至三年", "三至五年", "五年以上"},
                           8, 58, 112, 21);
  TierList->setEnabled(true);
  TierList->setToolTip(Ui("基准利率的期限档次；按期间定档次：以起日起算的整月数定档"));
  MultiplierLabel = NewLabel(p, "LabelMultiplier", "倍数", song13, kNavy, 126, 62, 28, 13);
  MultiplierBox = NewNumberBox(p, "MultiplierBox", "利率乘以此数，如1.3、1.5、4；空为1", 156, 58, 40);
  PointsLabel = NewLabel(p, "LabelPoints", "加", song13, kNavy, 218, 62, 14, 13);
  // A basis point is a hundredth of a percent: 50 here stands for 0.50%, which takes a rate of
  // 3.45% to 3.95%.
  PointsBox = NewNumberBox(p, "PointsBox", "在利率上加减的基点，1基点＝0.01%；空为0", 234, 58, 50);
  PointsUnit = NewLabel(p, "LabelPointsUnit", "基点", song13, kNavy, 288, 62, 28, 13);
  RateLabel = NewLabel(p, "LabelRate", "年利率", song13, kNavy, 8, 62, 42, 13);
  RateBox = NewNumberBox(p, "RateBox", "约定的年利率，百分数，最多四位小数", 52, 58, 60);
  RateUnit = NewLabel(p, "LabelRateUnit", "%", song13, kNavy, 115, 62, 12, 13);
  ContractCheck = NewCheck(p, "ContractCheck", "合同成立日",
                           "选中时计算民间借贷受保护的利息：2020年8月20日起成立的合同，以成立时一年期LPR的四"
                           "倍为限（法释〔2020〕17号第二十五条）；此前成立的，2020年8月19日前以年利率24%"
                           "为限，此后以起诉时一年期LPR的四倍为限（第三十一条）",
                           130, 59, 96);
  ContractDate = NewDayBox(p, "ContractDate", today.addYears(-1), 226, 58, 104);
  FilingLabel = NewLabel(p, "LabelFiling", "起诉日", song13, kNavy, 334, 62, 40, 13);
  FilingDate = NewDayBox(p, "FilingDate", today, 374, 58, 96);
  FilingDate->setToolTip(
      Ui("2020年8月20日前成立的合同，该日起的利息以起诉时一年期LPR的四倍为限（法释〔2020〕17号第三十一条）"));
  // 上浮30% and 上浮50%, the raises of overdue-penalty and sales-contract
  // interest, by name.
  RaiseButton = new QToolButton(p);
  RaiseButton->setObjectName(QStringLiteral("RaiseButton"));
  RaiseButton->setToolTip(Ui("按名称选择倍数：上浮30%（×1.3）、上浮50%（×1.5）"));
  RaiseButton->setPopupMode(QToolButton::InstantPopup);
  RaiseButton->setArrowType(Qt::DownArrow);
  auto* raises = new QMenu(RaiseButton);
  for (const auto& [caption, multiplier] :
       {std::pair{"上浮30%（×1.3）", "1.3"}, std::pair{"上浮50%（×1.5）", "1.5"},
        std::pair{"不上浮（×1）", ""}}) {
    QAction* raise = raises->addAction(Ui(caption));
    const QString value = QString::fromLatin1(multiplier);
    // The lambda keeps its own copy of value, because the loop variable is gone by the time an
    // entry is chosen. Setting the text emits textChanged if it differs from the old one, so a
    // choice from the menu recomputes just as typing does. The last entry empties the box, which
    // counts as 1.
    On(platform_, raise, &QAction::triggered, this,
       [value](TInterestPage* page) { page->MultiplierBox->setText(value); });
  }
  // setMenu does not take ownership; the menu is deleted with RaiseButton because that is its
  // parent.
  RaiseButton->setMenu(raises);
  // The left edge, 196, is the right edge of MultiplierBox (156 + 40), so the arrow looks like
  // part of the box. Moving or widening one means moving the other.
  Place(RaiseButton, 196, 58, 16, 21);
  FixOnCheck =
      NewCheck(p, "FixOnCheck", "定于",
               "选中时全期按该日（如违约行为发生之日）的利率计算，不随LPR调整（买卖合同解释第十八条）；\n"
               "“基准利率，再LPR”按该日在2019年8月20日前后选用基准利率或一年期LPR",
               318, 59, 52);
  FixOnDate = NewDayBox(p, "FixOnDate", today.addYears(-1), 370, 58, 100);

  OrdinaryCheck = NewCheck(p, "OrdinaryCheck", "一般债务利息",
                           "生效法律文书确定给付的一般债务利息，按其确定的方法，自2014年8月1日起计"
                           "（法释〔2014〕8号第一条）；\n此前按法释〔2009〕6号计算的数额已含一般债务利息",
                           8, 59, 108);
  OrdinaryKindList = NewOptionList(
      p, "OrdinaryKindList", {"一年期LPR", "五年期以上LPR", "基准利率", "基准利率，再LPR", "固定年利率"}, 118,
      58, 124, 21);
  OrdinaryLabel = NewLabel(p, "LabelOrdinary", "倍数", song13, kNavy, 248, 62, 52, 13);
  OrdinaryBox =
      NewNumberBox(p, "OrdinaryBox", "一般债务利息的倍数（如1.3）或年利率（%）；倍数空为1", 302, 58, 60);

  NewLabel(p, "LabelPayments", "还款", song13, kNavy, 8, 88, 28, 13);
  PaymentsBox = new TEdit(p);
  PaymentsBox->setObjectName(QStringLiteral("PaymentsBox"));
  PaymentsBox->setPlaceholderText(Ui("日期:金额；多笔以分号隔开"));
  Place(PaymentsBox, 38, 84, 214, 21);
  OrderList = NewOptionList(p, "OrderList", {"先息后本", "先本后息"}, 256, 84, 80, 21);
  OrderList->setEnabled(true);
  OrderList->setToolTip(
      Ui("先息后本：还款先抵利息，再抵本金（民法典第五百六十一条，当事人没有约定时）\n"
         "先本后息：当事人约定还款先抵本金"));
  CostsLabel = NewLabel(p, "LabelCosts", "费用", song13, kNavy, 340, 88, 28, 13);
  CostsBox = NewNumberBox(p, "CostsBox", "实现债权的有关费用（元），还款最先抵充；无则留空", 370, 84, 84);
  CostsUnit = NewLabel(p, "LabelCostsUnit", "元", song13, kNavy, 457, 88, 14, 13);
  // The span controls cover 256 to 470 in this row, where OrderList and the costs controls also
  // lie, so the two sets must not be shown at once.
  SpansLabel = NewLabel(p, "LabelSpans", "停止计算", song13, kNavy, 256, 88, 56, 13);
  SpansBox = new TEdit(p);
  SpansBox->setObjectName(QStringLiteral("SpansBox"));
  SpansBox->setPlaceholderText(Ui("起日:止日；无则留空"));
  SpansBox->setToolTip(
      Ui("非因被执行人申请中止或暂缓执行的期间、再审中止执行的期间，不计加倍部分债务利息"
         "（法释〔2014〕8号第三条）\n写作 起日:止日（两端都计），多段以分号隔开，如 "
         "2024-05-01:2024-05-31"));
  Place(SpansBox, 314, 84, 156, 21);

  // The result: the total with what is done with it, then the segments and
  // the notes, which take the rest of the page (placed by LayOutResults).
  NewLabel(p, "LabelTotal", "利息", DesignFont(Face::Song, 15, Weight::Bold), kBlack, 8, 114, 34, 15);
  TotalButton = NewResultButton(p, "TotalButton", DesignFont(Face::Song, 16), 44, 109, 216, 26);
  // Tab can reach the button, but a click leaves the focus in the box the user was filling in.
  TotalButton->setFocusPolicy(Qt::TabFocus);
  sheet_ = std::make_unique<SheetButtons>(p, platform_, "ButtonPrintInterest", "ButtonPdfInterest", 263, 110);
  CopyTableButton = new QPushButton(Ui("复制明细表"), p);
  CopyTableButton->setObjectName(QStringLiteral("CopyTableButton"));
  CopyTableButton->setFont(song12);
  CopyTableButton->setToolTip(Ui("复制各段明细（制表符分隔），可粘贴到表格或文书"));
  // There is no result yet. CopyTableClick tests result_ too, so it does not depend on this state
  // alone.
  CopyTableButton->setEnabled(false);
  Place(CopyTableButton, 392, 110, 78, 24);

  SegmentTable = new QTableWidget(p);
  SegmentTable->setObjectName(QStringLiteral("SegmentTable"));
  SegmentTable->setFont(song12);
  SegmentTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table; the arrow keys move between its cells.
  SegmentTable->setTabKeyNavigation(false);
  SegmentTable->setWordWrap(true);
  SegmentTable->verticalHeader()->hide();
  // Fixed rows do not grow with their contents. As cells may wrap, the row heights have to be set
  // by code whenever the texts or column widths change.
  SegmentTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  SegmentTable->verticalHeader()->setMinimumSectionSize(1);  // rows as high as their font, set when fitted
  SegmentTable->horizontalHeader()->setFont(song12);
  SegmentTable->horizontalHeader()->setHighlightSections(false);
  // The columns are as narrow as their texts, 天数 too.
  SegmentTable->horizontalHeader()->setMinimumSectionSize(16);
  // Sized once a result is in, not cell by cell as the cells are set.
  SegmentTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

  Notes = new QTextEdit(p);
  Notes->setObjectName(QStringLiteral("Notes"));
  Notes->setReadOnly(true);
  // Reached with Tab and read with the arrow keys, like any text.
  Notes->setTabChangesFocus(true);
  Notes->setFocusPolicy(Qt::StrongFocus);
  // setReadOnly replaces the interaction flags, so these must be set after it; otherwise selection
  // with the keyboard would be lost.
  Notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Notes->setFrameShape(QFrame::NoFrame);
  Notes->setFont(song12);
  SetBackground(Notes, ButtonFace());

  NotesButton = new QToolButton(p);
  NotesButton->setObjectName(QStringLiteral("NotesButton"));
  NotesButton->setFont(song12);
  NotesButton->setText(Ui("全部说明"));
  NotesButton->setToolTip(Ui("说明的行数多于此处所能显示的：点击在上方显示全部说明，按Esc或点击别处关闭"));
  NotesButton->hide();
  // Installed once the controls above exist. Earlier, the filter would already receive the panel's
  // events, such as those for each added child, while the pointers to later controls were not yet
  // set.
  Panel->installEventFilter(this);

  // Both calls come after the last control is made and before the first signal is connected, so
  // whatever they change in the controls triggers no Recompute.
  ShowOptionsOfKind();
  ClearResults();

  for (TComboBox* list : {KindList, TextStyleList, DayCountList, BasisList, LprTermList, TierList,
                          OrdinaryKindList, OrderList}) {
    On(platform_, list, &QComboBox::currentIndexChanged, this, &TInterestPage::Recompute);
  }
  // Qt calls directly connected slots in the order of connection, so for this list Recompute runs
  // before ShowOptionsOfKind. For the check boxes further down it is the other way round.
  On(platform_, KindList, &QComboBox::currentIndexChanged, this, &TInterestPage::ShowOptionsOfKind);
  for (TEdit* box :
       {PrincipalBox, MultiplierBox, PointsBox, RateBox, PaymentsBox, CostsBox, OrdinaryBox, SpansBox}) {
    // textChanged, unlike textEdited, is also emitted when code sets the text; the menu of
    // RaiseButton relies on that.
    On(platform_, box, &QLineEdit::textChanged, this, &TInterestPage::Recompute);
  }
  for (TDateEdit* day : {FromDate, ToDate, ContractDate, FilingDate, FixOnDate}) {
    On(platform_, day, &QDateEdit::dateChanged, this, &TInterestPage::Recompute);
  }
  for (TDateEdit* day : {FromDate, ToDate, ContractDate, FilingDate, FixOnDate}) {
    // The page arrives as the argument, so nothing is captured. The message belongs to the
    // top-level window, not to this page inside it.
    On(platform_, day, &TDateEdit::impossibleDayTyped, this, [](TInterestPage* page, const QString& typed) {
      page->platform_.ShowMessage(page->window(), ImpossibleDayText(typed));
    });
  }
  // These two days bear on the options as well as on the amount. By the tooltips above, a contract
  // of 19 August 2020 needs the filing day for its limit, while one of 20 August 2020 goes by the
  // rate on its own day.
  for (TDateEdit* day : {ToDate, ContractDate}) {
    On(platform_, day, &QDateEdit::dateChanged, this, &TInterestPage::ShowOptionsOfKind);
  }
  On(platform_, DayCountList, &QComboBox::currentIndexChanged, this, &TInterestPage::ShowOptionsOfKind);
  On(platform_, OrdinaryKindList, &QComboBox::currentIndexChanged, this, &TInterestPage::ShowOptionsOfKind);
  for (QCheckBox* check : {FixOnCheck, OrdinaryCheck}) {
    On(platform_, check, &QCheckBox::toggled, this, &TInterestPage::ShowOptionsOfKind);
    On(platform_, check, &QCheckBox::toggled, this, &TInterestPage::Recompute);
  }
  On(platform_, ContractCheck, &QCheckBox::toggled, this, &TInterestPage::ShowOptionsOfKind);
  On(platform_, ContractCheck, &QCheckBox::toggled, this, &TInterestPage::Recompute);
  On(platform_, TotalButton, &QToolButton::clicked, this, &TInterestPage::TotalClick);
  On(platform_, CopyTableButton, &QPushButton::clicked, this, &TInterestPage::CopyTableClick);
  On(platform_, NotesButton, &QToolButton::clicked, this, &TInterestPage::ShowAllNotes);
  SetTabOrder();
}

// Copies the caption exactly as shown, in whatever text style it has. Without a total the caption
// is empty and the clipboard keeps what it held.
void TInterestPage::TotalClick() {
  if (!TotalButton->text().isEmpty()) copyText_(TotalButton->text());
}

void TInterestPage::CopyTableClick() {
  // The qualifier is needed: inside the class, SegmentTable alone means the table widget, which
  // hides the free function that turns a result into rows.
  if (result_) copyText_(ToQString(TableText(zorvalin::SegmentTable(*result_))));
}

}  // namespace zorvalin
