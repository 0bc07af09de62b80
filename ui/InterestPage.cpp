#include "ui/InterestPage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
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

// The principal with its fen: "99999999999.99" at most.
constexpr int kPrincipalBoxMaxBytes = 14;

TDateEdit* NewDayBox(QWidget* parent, const char* name, QDate day, int left, int top, int width) {
  auto* box = new TDateEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setCalendarPopup(true);
  box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  box->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
  box->setDate(day);
  box->calendarWidget()->setLocale(QLocale(QLocale::Chinese, QLocale::China));
  Place(box, left, top, width, 21);
  return box;
}

TEdit* NewNumberBox(QWidget* parent, const char* name, const char* tip, int left, int top, int width) {
  auto* box = new TEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->SetMaxBytes(12);
  box->setToolTip(Ui(tip));
  Place(box, left, top, width, 21);
  return box;
}

}  // namespace

TInterestPage::TInterestPage(QWidget* parent, Platform& platform, std::shared_ptr<const RateTables> rates)
    : QWidget(parent),
      platform_(platform),
      rates_(std::move(rates)),
      newestLpr_(ToQString(NewestLprText(*rates_))) {
  setObjectName(QStringLiteral("TabSheetInterest"));
  Panel = NewPagePanel(this, "PanelInterest");
  QWidget* p = Panel;
  p->setLocale(QLocale(QLocale::Chinese, QLocale::China));
  const QFont song13 = DesignFont(Face::Song, 13);
  const QFont song12 = DesignFont(Face::Song, 12);

  // What is computed, on what, in which text style.
  NewLabel(p, "LabelKind", "方式", song13, kNavy, 8, 10, 28, 13);
  KindList =
      NewOptionList(p, "KindList", {"LPR", "基准利率", "基准利率，再LPR", "固定年利率", "迟延履行加倍利息"},
                    38, 6, 132, 21);
  KindList->setEnabled(true);
  NewLabel(p, "LabelPrincipal", "本金", song13, kNavy, 178, 10, 28, 13);
  PrincipalBox = NewAmountBox(p, "PrincipalBox", 208, 4, 146);
  PrincipalBox->SetMaxBytes(kPrincipalBoxMaxBytes);
  PrincipalBox->setToolTip(Ui("本金，单位元，最多两位小数"));
  NewLabel(p, "LabelYuan", "元", song13, kNavy, 357, 10, 14, 13);
  TextStyleList = NewOptionList(p, "TextStyleList", {"小写金额", "大写金额", "票据大写"}, 374, 6, 96, 21);
  TextStyleList->setEnabled(true);

  // The period and how its days count.
  NewLabel(p, "LabelPeriod", "自", song13, kNavy, 8, 36, 14, 13);
  const QDate today = QDate::currentDate();
  FromDate = NewDayBox(p, "FromDate", today.addYears(-1), 24, 32, 104);
  NewLabel(p, "LabelUntil", "至", song13, kNavy, 132, 36, 14, 13);
  ToDate = NewDayBox(p, "ToDate", today, 148, 32, 104);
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
  TierList = NewOptionList(p, "TierList",
                           {"按期间定档次", "六个月以内", "六个月至一年", "一至三年", "三至五年", "五年以上"},
                           8, 58, 112, 21);
  TierList->setEnabled(true);
  TierList->setToolTip(Ui("基准利率的期限档次；按期间定档次：以起日起算的整月数定档"));
  MultiplierLabel = NewLabel(p, "LabelMultiplier", "倍数", song13, kNavy, 126, 62, 28, 13);
  MultiplierBox = NewNumberBox(p, "MultiplierBox", "利率乘以此数，如1.3、1.5、4；空为1", 156, 58, 56);
  PointsLabel = NewLabel(p, "LabelPoints", "加", song13, kNavy, 218, 62, 14, 13);
  PointsBox = NewNumberBox(p, "PointsBox", "在利率上加减的基点，1基点＝0.01%；空为0", 234, 58, 50);
  PointsUnit = NewLabel(p, "LabelPointsUnit", "基点", song13, kNavy, 288, 62, 28, 13);
  RateLabel = NewLabel(p, "LabelRate", "年利率", song13, kNavy, 8, 62, 42, 13);
  RateBox = NewNumberBox(p, "RateBox", "约定的年利率，百分数，最多四位小数", 52, 58, 60);
  RateUnit = NewLabel(p, "LabelRateUnit", "%", song13, kNavy, 115, 62, 12, 13);
  ContractCheck = new QCheckBox(Ui("合同成立日"), p);
  ContractCheck->setObjectName(QStringLiteral("ContractCheck"));
  ContractCheck->setFont(song13);
  ContractCheck->setToolTip(Ui("选中时按民间借贷利率上限（合同成立时一年期LPR的四倍）核对"));
  Place(ContractCheck, 130, 59, 96, 19);
  ContractDate = NewDayBox(p, "ContractDate", today.addYears(-1), 226, 58, 104);
  FilingLabel = NewLabel(p, "LabelFiling", "起诉日", song13, kNavy, 334, 62, 40, 13);
  FilingDate = NewDayBox(p, "FilingDate", today, 374, 58, 96);
  FilingDate->setToolTip(Ui("2019年8月20日前成立的合同，按起诉时一年期LPR的四倍定上限"));
  DelayRule = NewLabel(p, "LabelDelayRule", "日万分之1.75（2014年8月1日前按同期贷款基准利率×2）", song13,
                       kNavy, 8, 62, 462, 13);

  NewLabel(p, "LabelPayments", "还款", song13, kNavy, 8, 88, 28, 13);
  PaymentsBox = new TEdit(p);
  PaymentsBox->setObjectName(QStringLiteral("PaymentsBox"));
  PaymentsBox->setPlaceholderText(Ui("部分还款，写作 日期:金额，多笔以分号隔开；无则留空"));
  PaymentsBox->setToolTip(
      Ui("如 2024-03-01:5000；2024-06-01:3000\n还款先抵本金，还款日按所选的天数算法作为该部分的止日"));
  Place(PaymentsBox, 38, 84, 432, 21);

  // The result: the total, the segments, the notes.
  NewLabel(p, "LabelTotal", "利息", DesignFont(Face::Song, 15, Weight::Bold), kBlack, 8, 114, 34, 15);
  TotalButton = NewResultButton(p, "TotalButton", DesignFont(Face::Song, 16), 44, 109, 196, 26);
  sheet_ = std::make_unique<SheetButtons>(p, platform_, "ButtonPrintInterest", "ButtonPdfInterest", 244, 110);
  CopyTableButton = new QPushButton(Ui("复制明细表"), p);
  CopyTableButton->setObjectName(QStringLiteral("CopyTableButton"));
  CopyTableButton->setFont(song13);
  CopyTableButton->setToolTip(Ui("复制各段明细（制表符分隔），可粘贴到表格或文书"));
  CopyTableButton->setEnabled(false);
  Place(CopyTableButton, 356, 110, 114, 24);

  SegmentTable = new QTableWidget(p);
  SegmentTable->setObjectName(QStringLiteral("SegmentTable"));
  SegmentTable->setFont(song12);
  SegmentTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SegmentTable->verticalHeader()->hide();
  SegmentTable->verticalHeader()->setDefaultSectionSize(17);
  SegmentTable->horizontalHeader()->setFont(song12);
  // Sized once a result is in, not cell by cell as the cells are set.
  SegmentTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Place(SegmentTable, 8, 139, 462, 76);

  Notes = new QTextEdit(p);
  Notes->setObjectName(QStringLiteral("Notes"));
  Notes->setReadOnly(true);
  Notes->setFrameShape(QFrame::NoFrame);
  Notes->setFont(song12);
  SetBackground(Notes, ButtonFace());
  Place(Notes, 8, 217, 462, 40);

  ShowOptionsOfKind();
  ClearResults();

  for (TComboBox* list : {KindList, TextStyleList, DayCountList, BasisList, LprTermList, TierList}) {
    On(platform_, list, &QComboBox::currentIndexChanged, this, &TInterestPage::Recompute);
  }
  On(platform_, KindList, &QComboBox::currentIndexChanged, this, &TInterestPage::ShowOptionsOfKind);
  for (TEdit* box : {PrincipalBox, MultiplierBox, PointsBox, RateBox, PaymentsBox}) {
    On(platform_, box, &QLineEdit::textChanged, this, &TInterestPage::Recompute);
  }
  for (TDateEdit* day : {FromDate, ToDate, ContractDate, FilingDate}) {
    On(platform_, day, &QDateEdit::dateChanged, this, &TInterestPage::Recompute);
  }
  On(platform_, ContractDate, &QDateEdit::dateChanged, this, &TInterestPage::ShowOptionsOfKind);
  On(platform_, ContractCheck, &QCheckBox::toggled, this, &TInterestPage::ShowOptionsOfKind);
  On(platform_, ContractCheck, &QCheckBox::toggled, this, &TInterestPage::Recompute);
  On(platform_, TotalButton, &QToolButton::clicked, this, &TInterestPage::TotalClick);
  On(platform_, CopyTableButton, &QPushButton::clicked, this, &TInterestPage::CopyTableClick);
}

void TInterestPage::ShowOptionsOfKind() {
  const auto kind = static_cast<InterestKind>(KindList->currentIndex());
  const bool lpr = kind == InterestKind::Lpr;
  const bool benchmark = kind == InterestKind::Benchmark || kind == InterestKind::BenchmarkThenLpr;
  const bool fixed = kind == InterestKind::FixedRate;
  LprTermList->setVisible(lpr);
  TierList->setVisible(benchmark);
  for (QWidget* multiplier : std::vector<QWidget*>{MultiplierLabel, MultiplierBox}) {
    multiplier->setVisible(lpr || benchmark);
  }
  for (QWidget* points : std::vector<QWidget*>{PointsLabel, PointsBox, PointsUnit}) points->setVisible(lpr);
  for (QWidget* rate : std::vector<QWidget*>{RateLabel, RateBox, RateUnit, ContractCheck, ContractDate}) {
    rate->setVisible(fixed);
  }
  ContractDate->setEnabled(ContractCheck->isChecked());
  // The filing day sets the cap of a contract made before the LPR existed.
  const bool filingNeeded = fixed && ContractCheck->isChecked() && ContractDate->date() < QDate(2019, 8, 20);
  FilingLabel->setVisible(filingNeeded);
  FilingDate->setVisible(filingNeeded);
  DelayRule->setVisible(kind == InterestKind::DelayedPerformance);
}

void TInterestPage::Recompute() {
  const Text principal = FromQString(PrincipalBox->text());
  if (Trim(principal).empty()) {
    ClearResults();
    return;
  }
  InterestRequest request;
  request.kind = static_cast<InterestKind>(KindList->currentIndex());
  request.principal = principal;
  request.from = SysDayOf(FromDate->date());
  request.to = SysDayOf(ToDate->date());
  request.dayCount = static_cast<DayCount>(DayCountList->currentIndex());
  request.basis = static_cast<YearBasis>(BasisList->currentIndex());
  request.lprTerm = static_cast<LprTerm>(LprTermList->currentIndex());
  if (TierList->currentIndex() > 0) request.tier = static_cast<BenchmarkTier>(TierList->currentIndex() - 1);
  request.multiplier = FromQString(MultiplierBox->text());
  request.basisPoints = FromQString(PointsBox->text());
  request.annualRate = FromQString(RateBox->text());
  if (ContractCheck->isChecked()) {
    request.contractDate = SysDayOf(ContractDate->date());
    // Used only for a contract made before the LPR, when the box is shown;
    // read from the box, not from whether it is shown yet, which the same
    // change may be about to update.
    request.filingDate = SysDayOf(FilingDate->date());
  }
  const PaymentListRead payments = ReadPaymentList(FromQString(PaymentsBox->text()));
  if (payments.badEntry) {
    ShowRefusal(ToQString(BadPaymentEntryText(*payments.badEntry)));
    return;
  }
  request.payments = payments.payments;

  const InterestOutcome outcome = ComputeInterest(request, *rates_);
  if (outcome.refusal) {
    ShowRefusal(ToQString(RefusalText(*outcome.refusal)));
    return;
  }
  const InterestResult& result = outcome.result;
  const auto style = static_cast<DisplayMode>(TextStyleList->currentIndex());
  TotalButton->setText(ToQString(FenResultText(result.totalFen, style)));

  // The table shows exactly the lines that are copied.
  tableText_ = ToQString(SegmentTableText(result, request.lprTerm));
  ShowTable(tableText_);
  CopyTableButton->setEnabled(true);

  Notes->clear();
  QTextCursor cursor(Notes->document());
  const auto addLine = [&](const QString& line, const QColor& colour) {
    QTextCharFormat format;
    format.setForeground(colour);
    if (!Notes->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(line, format);
  };
  for (const Text& caveat : CaveatTexts(result)) addLine(ToQString(caveat), kRed);
  addLine(ToQString(CountingText(result)), kBlack);
  if (result.cap) addLine(ToQString(CapText(*result.cap)), result.cap->exceeded ? kRed : kBlack);
  addLine(newestLpr_, kBlack);

  sheet_->SetSource([request, result] {
    const Text words = FenResultText(result.totalFen, DisplayMode::Bill);
    return InterestSheet(request, result, {SheetDate(), SheetProgram(), words});
  });
}

int TInterestPage::TextWidth(const QString& text) {
  int width = 0;
  for (const QChar c : text) {
    auto known = advances_.constFind(c);
    if (known == advances_.cend())
      known = advances_.insert(c, QFontMetrics(SegmentTable->font()).horizontalAdvance(c));
    width += *known;
  }
  return width;
}

void TInterestPage::ShowTable(const QString& text) {
  QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
  const QStringList header = lines.takeFirst().split(u'\t');
  // One repaint and one sizing for the whole table: a keystroke refills it.
  SegmentTable->setUpdatesEnabled(false);
  SegmentTable->setColumnCount(static_cast<int>(header.size()));
  SegmentTable->setHorizontalHeaderLabels(header);
  SegmentTable->setRowCount(static_cast<int>(lines.size()));
  // Each column as wide as its widest text, summed from the characters'
  // advances. The view's own sizing, and even a text's measure, shape every
  // cell anew, which costs milliseconds a keystroke.
  std::vector<int> widths;
  for (const QString& name : header) widths.push_back(TextWidth(name));
  for (int row = 0; row < lines.size(); ++row) {
    const QStringList cells = lines[row].split(u'\t');
    for (int column = 0; column < cells.size(); ++column) {
      const auto at = static_cast<std::size_t>(column);
      if (at < widths.size()) widths[at] = std::max(widths[at], TextWidth(cells[column]));
      QTableWidgetItem* item = SegmentTable->item(row, column);
      if (item == nullptr) {
        SegmentTable->setItem(row, column, new QTableWidgetItem(cells[column]));
      } else {
        item->setText(cells[column]);
      }
    }
  }
  constexpr int kCellPadding = 10;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    SegmentTable->setColumnWidth(static_cast<int>(column), widths[column] + kCellPadding);
  }
  SegmentTable->setUpdatesEnabled(true);
}

void TInterestPage::ClearResults() {
  TotalButton->setText(QString());
  sheet_->ClearSource();
  tableText_.clear();
  SegmentTable->clear();
  SegmentTable->setRowCount(0);
  SegmentTable->setColumnCount(0);
  CopyTableButton->setEnabled(false);
  Notes->setPlainText(newestLpr_);
}

void TInterestPage::ShowRefusal(const QString& reason) {
  ClearResults();
  Notes->clear();
  QTextCursor cursor(Notes->document());
  QTextCharFormat red;
  red.setForeground(kRed);
  cursor.insertText(reason, red);
}

void TInterestPage::TotalClick() {
  if (!TotalButton->text().isEmpty()) platform_.CopyToClipboard(TotalButton->text());
}

void TInterestPage::CopyTableClick() {
  if (!tableText_.isEmpty()) platform_.CopyToClipboard(tableText_);
}

}  // namespace zorvalin
