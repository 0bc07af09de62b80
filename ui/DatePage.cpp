#include "ui/DatePage.h"

#include <QDate>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextFrame>

#include "dates/CommonPeriods.h"
#include "dates/Date.h"
#include "dates/DayResult.h"
#include "text/Cp936.h"
#include "text/NumberParse.h"
#include "text/NumberText.h"
#include "ui/CalendarDay.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/HolidayCalendarFormat.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

const char* const kHelpLines[] = {
    "             [日期计算简易说明]",
    "常用计算：",
    "1、一般公告开庭日。",
    "     30日（公告期）+30日（举证期限）+3（第三日）=63日;",
    "2、一般民事判决上诉期限内最后一日。",
    "     15日（上诉期）=15日;",
    "3、一般民事判决书生效日首日。",
    "     15日(上诉期)+1日（期满后首日）=16日。",
    "",
    "用户可以根据自己需要操作。",
    "计算方法：从起算日的第二日起计算，如起算日为2007-10-1，加5日，",
    "结果为2007-10-6。按月、年计算的，到期月的对应日为最后一日，",
    "无对应日的为该月末日，如2026-1-31加1个月为2026-2-28。",
    "",
    "",
};

// The help hides as soon as the pointer leaves 显示说明, so it can never be
// scrolled: all fifteen lines must show at once. Only 211 of the memo's 233
// pixels lie on the page, and the CJK faces that stand in for 宋体 take 21
// pixels a line at its 15, so the lines get a fixed pitch of 14 (15 × 14 =
// 210), in a face two pixels smaller that keeps them clear of each other.
constexpr int kHelpFontHeight = 13;

// The basis beside the month calendar: the strip between its right edge
// (89 + 309) and the page's, as high as the calendar.
constexpr int kBasisLeft = 401;
constexpr int kBasisTop = 98;
constexpr int kBasisWidth = 79;
constexpr int kBasisHeight = 150;
constexpr qreal kHelpLinePitch = 14;

void FitHelpLines(QTextEdit* memo) {
  QTextFrameFormat margins = memo->document()->rootFrame()->frameFormat();
  margins.setMargin(0);
  margins.setLeftMargin(2);
  margins.setRightMargin(2);
  memo->document()->rootFrame()->setFrameFormat(margins);
  SetLinePitch(memo, kHelpLinePitch);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

TDatePage::TDatePage(QWidget* parent, Platform& platform, std::shared_ptr<const HolidayCalendar> holidays)
    : QWidget(parent), platform_(platform), holidays_(std::move(holidays)) {
  setObjectName(QStringLiteral("TabSheet2"));
  Panel1 = NewPagePanel(this, "Panel1");
  QWidget* p = Panel1;
  // Month and weekday names in Chinese, as everything else on the page; the
  // page's controls take the page's locale.
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  p->setLocale(chinese);
  const QFont song15 = DesignFont(Face::Song, 15);
  // Two rows in the frame: the start date and the period, then the list of
  // common periods.
  Bevel3 = NewBevel(p, "Bevel3", 12, 2, 349, 53);
  Label3 = NewLabel(p, "Label3", "起算日", song15, kBlack, 29, 8, 45, 15);
  Label5 = NewLabel(p, "Label5", "天数", song15, kBlack, 208, 8, 30, 15);
  LabelPeriod = NewLabel(p, "LabelPeriod", "常用期间", song15, kBlack, 17, 32, 60, 15);

  DateTimePicker1 = new TDateEdit(p);
  DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
  DateTimePicker1->setCalendarPopup(true);
  DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DateTimePicker1->setDateRange(FirstShownDay(), LastShownDay());
  Place(DateTimePicker1, 80, 5, 120, 21);
  DateTimePicker1->calendarWidget()->setLocale(chinese);  // a window of its own

  Edit5 = new QLineEdit(p);
  Edit5->setObjectName(QStringLiteral("Edit5"));
  Edit5->setReadOnly(true);
  Edit5->setFrame(false);
  Edit5->setFont(DesignFont(Face::Song, 15, Weight::Bold));
  SetTextColour(Edit5, kBlack);
  SetBackground(Edit5, ButtonFace());
  Place(Edit5, 79, 74, 122, 18);

  GGdate = new TMonthCalendar(p);
  GGdate->setObjectName(QStringLiteral("GGdate"));
  GGdate->setEnabled(false);
  GGdate->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // The weekday row and all six weeks share the designed height; Qt's rows
  // would otherwise keep a minimum height that pushes the last weeks out.
  if (auto* days = GGdate->findChild<QTableView*>()) {
    days->verticalHeader()->setMinimumSectionSize(1);
  }
  Place(GGdate, 89, 98, 309, 154);
  new HolidayCalendarFormat(GGdate, holidays_);

  Edit2 = new TEdit(p);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setText(QStringLiteral("0"));
  Place(Edit2, 242, 5, 56, 21);

  QStringList units;
  for (const PeriodUnit unit : {PeriodUnit::Day, PeriodUnit::Month, PeriodUnit::Year}) {
    units.append(ToQString(UnitWord(unit)));
  }
  ComboBoxUnit = NewOptionList(p, "ComboBoxUnit", units, 302, 5, 54, 21);
  ComboBoxUnit->setToolTip(ToQString(MonthEndRuleText()));

  QStringList periods{Ui("自行填写")};
  for (const CommonPeriod& period : CommonPeriods()) periods.append(ToQString(CommonPeriodItem(period)));
  ComboBoxPeriod = NewOptionList(p, "ComboBoxPeriod", periods, 80, 29, 276, 21);
  ComboBoxPeriod->setToolTip(Ui("选定常用期间，即填入期间长度，并在日历右侧显示法律依据"));

  // Tab order: the picker, the result, the calendar, the count, its unit,
  // the common periods, the help.
  setTabOrder(DateTimePicker1, Edit5);
  setTabOrder(Edit5, GGdate);
  setTabOrder(GGdate, Edit2);
  setTabOrder(Edit2, ComboBoxUnit);
  setTabOrder(ComboBoxUnit, ComboBoxPeriod);

  Label13 = NewLabel(p, "Label13", "", DesignFont(Face::Song, 13, Weight::Bold), kMaroon, 207, 74);
  Label14 = NewLabel(p, "Label14", "", DesignFont(Face::Song, 19, Weight::Bold), kRed, 257, 70);

  Image6 = NewPicture(p, "Image6", ":/pictures/result-heading.jpg");
  Place(Image6, 37, 98, 50, 152);  // as wide as its picture, clear of the calendar

  SpeedButton2 = NewSpeedButton(p, "SpeedButton2", "显示说明", song15, kBlack, /*flat=*/true, 367, 5, 76, 50);
  SpeedButton1 = NewSpeedButton(p, "SpeedButton1", "计算", song15, kNavy, /*flat=*/true, 440, 33, 52, 22);
  SpeedButton1->hide();

  Memo2 = new QTextEdit(p);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setAcceptRichText(false);
  QStringList help;
  for (const char* line : kHelpLines) help.append(Ui(line));
  Memo2->setPlainText(help.join(u'\n'));
  Memo2->setFont(DesignFont(Face::Song, kHelpFontHeight));
  FitHelpLines(Memo2);
  SetBackground(Memo2, kCream);
  Place(Memo2, 0, 56, 492, 233);
  Memo2->hide();
  setTabOrder(ComboBoxPeriod, Memo2);

  LabelBasis = NewLabel(p, "LabelBasis", "", DesignFont(Face::Song, 13), kBlack, kBasisLeft, kBasisTop,
                        kBasisWidth, kBasisHeight);
  LabelBasis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelBasis->stackUnder(Memo2);

  LabelDeadline = new TDeadlineLine(p);
  LabelDeadline->stackUnder(Memo2);  // the help covers it too

  On(platform_, DateTimePicker1, &QDateEdit::dateChanged, this, &TDatePage::SpeedButton1Click);
  On(platform_, DateTimePicker1, &TDateEdit::impossibleDayTyped, this,
     [](TDatePage* page, const QString& typed) {
       page->platform_.ShowMessage(page->window(), ImpossibleDayText(typed));
     });
  On(platform_, Edit2, &QLineEdit::textChanged, this, &TDatePage::SpeedButton1Click);
  On(platform_, SpeedButton1, &QToolButton::clicked, this, &TDatePage::SpeedButton1Click);
  On(platform_, Edit2, &TEdit::keyPressed, this, &TDatePage::Edit2KeyPress);
  On(platform_, SpeedButton2, &TSpeedButton::mouseEntered, this, &TDatePage::SpeedButton2MouseEnter);
  On(platform_, SpeedButton2, &TSpeedButton::mouseLeft, this, &TDatePage::SpeedButton2MouseLeave);
  On(platform_, ComboBoxUnit, &TComboBox::closeUp, this, &TDatePage::ComboBoxUnitChange);
  On(platform_, ComboBoxUnit, &TComboBox::changedInPlace, this, &TDatePage::ComboBoxUnitChange);
  On(platform_, ComboBoxPeriod, &TComboBox::closeUp, this, &TDatePage::ComboBoxPeriodChange);
  On(platform_, ComboBoxPeriod, &TComboBox::changedInPlace, this, &TDatePage::ComboBoxPeriodChange);

  // Today on both date controls.
  const QDate today = QDate::currentDate();
  GGdate->SetDate(today);
  const QSignalBlocker blocker(DateTimePicker1);
  DateTimePicker1->setDate(today);
}

void TDatePage::SpeedButton1Click() {
  KeepPeriodChoice();
  if (Edit2->text().isEmpty()) return;
  Label14->setText(QString());
  LabelDeadline->clear();
  try {
    const std::int32_t count = ParseInteger(FromQString(Edit2->text()).View());
    const DayResult result =
        ResultAfterPeriod(DateOfQDate(DateTimePicker1->date()), {count, Unit()}, *holidays_);
    GGdate->SetDate(QDateOfSysDay(result.day));
    Edit5->setText(ToQString(result.dateText));
    Label13->setText(ToQString(result.weekdayText));
    Label13->adjustSize();
    Label14->setText(ToQString(result.marks.text));
    SetTextColour(Label14, result.marks.red ? kRed : kBlack);
    Label14->adjustSize();
    LabelDeadline->Show(result.deadlineLine);
  } catch (const ParseError&) {
    ResetCount(Ui("“") + Edit2->text() + Ui("”不是-2147483648至2147483647之间的整数"));
  } catch (const DateRangeError&) {
    ResetCount(Ui("推算的日期不在1601年1月1日至9999年12月31日之间"));
  } catch (const std::exception&) {
    ResetCount(QString());
  }
}

// The box says what was wrong, under the words the program has always used,
// and the count goes back to 0, which shows the start day.
void TDatePage::ResetCount(const QString& reason) {
  const QString message = Ui("填写有误，系统恢复默认值");
  platform_.ShowMessage(window(), reason.isEmpty() ? message : message + u'\n' + reason);
  SetEditText(Edit2, Text("0"), [this] { SpeedButton1Click(); });
}

void TDatePage::Edit2KeyPress(QChar key) {
  EmptyOnEnter(key, Edit2, [this] { SpeedButton1Click(); });
}

void TDatePage::SpeedButton2MouseEnter() { Memo2->show(); }
void TDatePage::SpeedButton2MouseLeave() { Memo2->hide(); }

PeriodUnit TDatePage::Unit() const { return static_cast<PeriodUnit>(ComboBoxUnit->currentIndex()); }

void TDatePage::ShowUnit(PeriodUnit unit) {
  {
    const QSignalBlocker blocker(ComboBoxUnit);
    ComboBoxUnit->setCurrentIndex(static_cast<int>(unit));
  }
  Label5->setText(ToQString(CountName(unit)));
}

void TDatePage::ComboBoxUnitChange() {
  ShowUnit(Unit());
  SpeedButton1Click();
}

void TDatePage::ComboBoxPeriodChange() {
  const int chosen = ComboBoxPeriod->currentIndex();
  if (chosen <= 0) {
    LabelBasis->clear();
    return;
  }
  const CommonPeriod& period = CommonPeriods()[static_cast<std::size_t>(chosen - 1)];
  Text basis = Cp936FromUtf8("依据：\n") + period.law + Text("\n") + period.article;
  if (period.minimum) basis += Text("\n") + CommonPeriodLength(period);
  LabelBasis->setFont(DesignFont(Face::Song, 13));  // the last basis's narrowing undone
  LabelBasis->setText(ToQString(basis));
  FitCaptionWidth(LabelBasis, 80);
  ShowUnit(period.period.unit);
  const Text count = IntegerText(period.period.count);
  if (FromQString(Edit2->text()) == count) {
    SpeedButton1Click();  // the unit alone changed, or nothing did
  } else {
    SetEditText(Edit2, count, [this] { SpeedButton1Click(); });
  }
}

void TDatePage::KeepPeriodChoice() {
  const int chosen = ComboBoxPeriod->currentIndex();
  if (chosen <= 0) return;
  const Period period = CommonPeriods()[static_cast<std::size_t>(chosen - 1)].period;
  if (Unit() == period.unit && FromQString(Edit2->text()) == IntegerText(period.count)) return;
  const QSignalBlocker blocker(ComboBoxPeriod);
  ComboBoxPeriod->setCurrentIndex(0);
  LabelBasis->clear();
}

}  // namespace zorvalin
