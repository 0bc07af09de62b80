// zorvalin-cli and the window on one table of inputs: for every amount the
// six fees and the amount's Chinese text that `zorvalin-cli fee` prints are
// the captions the two fee pages show once the amount is in their boxes, in
// all six options (full or halved; figures, Chinese numerals or bill words); an amount
// the pages refuse, the command refuses. For every start day and day count
// the date text, weekday, marks and deadline line that `zorvalin-cli date`
// prints are what the date page shows, for periods of days, months and years
// and for the common periods chosen from the page's list. For every interest
// computation the segment table, the day count and the cap that
// `zorvalin-cli interest` prints, its caveats and its total in Chinese, are
// what the interest page shows and copies. Both sides use the same store and the
// same holiday files; the window's UTF-16 captions are compared as UTF-8.
// With the bill words the command also prints each fee's working, which is
// the result button's tooltip without its copy hint.

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dates/CommonPeriods.h"
#include "tests/cli/CliInProcess.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// The court's bases, other than the first run's, so that the command must
// read them from the window's store.
constexpr std::int32_t kDivorceBase = 120;
constexpr std::int32_t kPersonalityBase = 300;

// A year the program does not know, given to both through a file.
const char* const kUserHolidays = "date,name,kind\n2030-01-01,元旦,休\n";

// The command line on the window's store and holiday files, without input.
CliResult RunCommand(const std::vector<std::string>& args, const std::string& store,
                     const std::vector<std::filesystem::path>& holidayFiles) {
  return RunCliInProcess(args, "", store, holidayFiles);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// What follows the prefix, or a note that the line does not start with it.
std::string After(const std::string& line, const std::string& prefix) {
  if (line.rfind(prefix, 0) != 0) return "<no \"" + prefix + "\" in \"" + line + "\">";
  return line.substr(prefix.size());
}

std::string Utf8Of(const QString& text) { return text.toUtf8().toStdString(); }

// UTF-8 texts one a line, for comparing with a readable report.
QString Joined(const std::vector<std::string>& texts) {
  QString joined;
  for (const std::string& text : texts) joined += QString::fromStdString(text) + u'\n';
  return joined;
}

// The seven texts of one amount, in the command's order: the amount's
// Chinese text; property, divorce, personality rights; execution,
// preservation, payment order.
using FeeTexts = std::vector<std::string>;

FeeTexts CommandFees(const CliResult& run, const std::string& amount) {
  const std::vector<std::string> lines = Lines(run.out);
  if (lines.size() != 7) return {"<" + std::to_string(lines.size()) + " lines: " + run.out + ">"};
  static const char* const kLabels[] = {"财产案件 ", "离婚案件(涉及财产) ", "人格权侵权损害赔偿 ",
                                        "执行案件 ", "财产保全 ",           "支付令 "};
  FeeTexts texts{After(lines[0], "标的金额 " + amount + " ")};
  for (int i = 0; i < 6; ++i) texts.push_back(After(lines[i + 1], kLabels[i]));
  return texts;
}

// The six workings that `fee --working` prints, each the lines indented
// under its fee, joined by newlines.
FeeTexts CommandWorkings(const CliResult& run) {
  FeeTexts workings;
  for (const std::string& line : Lines(run.out)) {
    if (line.rfind("  ", 0) == 0) {
      if (workings.empty()) return {"<working before any fee: " + line + ">"};
      if (!workings.back().empty()) workings.back() += '\n';
      workings.back() += line.substr(2);
    } else if (line.rfind("标的金额 ", 0) != 0) {
      workings.emplace_back();
    }
  }
  return workings;
}

enum class Entry { Typed, Pasted };

}  // namespace

Q_DECLARE_METATYPE(Entry)

class CliMatchesWindowTest : public QObject {
  Q_OBJECT

 private:
  // The fee pages' seven texts, as shown: the case page's amount text and
  // fees, then the application page's fees.
  // The six result buttons' workings: their tooltips without the copy hint.
  FeeTexts WindowWorkings() const {
    TForm1& form = program_->Form1();
    FeeTexts workings;
    for (const char* name :
         {"SpeedButton3", "SpeedButton5", "SpeedButton6", "SpeedButton4", "SpeedButton7", "SpeedButton8"}) {
      const std::string tip = Utf8Of(Find<QToolButton>(form, name)->toolTip());
      const std::string hint = "\n" + Utf8Of(ResultButtonHint());
      const bool hinted =
          tip.size() >= hint.size() && tip.compare(tip.size() - hint.size(), hint.size(), hint) == 0;
      workings.push_back(hinted ? tip.substr(0, tip.size() - hint.size()) : "<no hint: " + tip + ">");
    }
    return workings;
  }

  FeeTexts WindowFees() const {
    TForm1& form = program_->Form1();
    return {Utf8Of(Find<QLabel>(form, "Label24")->text()),
            Utf8Of(Find<QToolButton>(form, "SpeedButton3")->text()),
            Utf8Of(Find<QToolButton>(form, "SpeedButton5")->text()),
            Utf8Of(Find<QToolButton>(form, "SpeedButton6")->text()),
            Utf8Of(Find<QToolButton>(form, "SpeedButton4")->text()),
            Utf8Of(Find<QToolButton>(form, "SpeedButton7")->text()),
            Utf8Of(Find<QToolButton>(form, "SpeedButton8")->text())};
  }

  // The page's options chosen through its lists (enabled while the box holds
  // a text), then the amount put into its box as the row says; the box is
  // left holding whatever the page made of it.
  void EnterAmount(const char* page, QLineEdit* box,
                   std::initializer_list<std::pair<QComboBox*, int>> options, const QString& amount,
                   Entry entry) {
    TForm1& form = program_->Form1();
    Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<QWidget>(form, page));
    Paste(box, QStringLiteral("1"));
    for (const auto& [list, index] : options) ChooseItem(list, index);
    if (entry == Entry::Typed) {
      ReplaceText(box, amount);
    } else {
      Paste(box, amount);
    }
  }

  // The two pages' texts for the amount with these options, and whether
  // both boxes took it.
  FeeTexts WindowFeesFor(const QString& amount, Entry entry, int payment, int display, bool& taken) {
    TForm1& form = program_->Form1();
    auto* edtBd = Find<QLineEdit>(form, "edtBd");
    auto* Edit7 = Find<QLineEdit>(form, "Edit7");
    EnterAmount(
        "TabSheet1", edtBd,
        {{Find<QComboBox>(form, "ComboBox1"), payment}, {Find<QComboBox>(form, "ComboBox2"), display}},
        amount, entry);
    EnterAmount("TabSheet5", Edit7, {{Find<QComboBox>(form, "ComboBox3"), display}}, amount, entry);
    taken = edtBd->text() == amount && Edit7->text() == amount;
    return WindowFees();
  }

  // zorvalin-cli date with --unit and the page with its unit list on one
  // start day and count: the same four lines, or both refuse the count.
  void ComparePeriod(const QDate& start, const QString& days, int unit) {
    static const char* const kUnitNames[] = {"day", "month", "year"};
    TForm1& form = program_->Form1();
    Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<QWidget>(form, "TabSheet2"));
    auto* picker = Find<QDateEdit>(form, "DateTimePicker1");
    auto* count = Find<QLineEdit>(form, "Edit2");
    const CliResult run = RunCommand({"date", start.toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                                      Utf8Of(days), "--unit", kUnitNames[unit]},
                                     program_->StorePath(), {holidayFile_});
    // The count as a whole, pasted: typed, a sign or "0x" alone would be
    // refused on the way.
    Paste(count, QStringLiteral("0"));
    ChooseItem(Find<QComboBox>(form, "ComboBoxUnit"), unit);
    picker->setDate(start);
    const qsizetype messagesBefore = program_->platform.messages.size();
    Paste(count, days);
    if (run.status == 0) {
      QCOMPARE(program_->platform.messages.size(), messagesBefore);
      const std::vector<std::string> shown{
          Utf8Of(Find<QLineEdit>(form, "Edit5")->text()), Utf8Of(Find<QLabel>(form, "Label13")->text()),
          Utf8Of(Find<QLabel>(form, "Label14")->text()), Utf8Of(Find<QLabel>(form, "LabelDeadline")->text())};
      QCOMPARE(Joined(Lines(run.out)), Joined(shown));
      QCOMPARE(QString::fromStdString(run.err), QString());
    } else {
      // The page tells the user and puts the count back to 0.
      QCOMPARE(run.status, 1);
      QCOMPARE(QString::fromStdString(run.out), QString());
      QCOMPARE(program_->platform.messages.size(), messagesBefore + 1);
      QCOMPARE(program_->platform.messages.last().section(u'\n', 0, 0), Utf8("填写有误，系统恢复默认值"));
      QCOMPARE(count->text(), QStringLiteral("0"));
    }
  }

  QTemporaryDir folder_;
  std::filesystem::path holidayFile_;
  std::unique_ptr<ProgramUnderTest> program_;

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void fees_data();
  void fees();
  void dates_data();
  void dates();
  void periods_data();
  void periods();
  void commonPeriods();
  void interest_data();
  void interest();
};

void CliMatchesWindowTest::initTestCase() {
  QVERIFY(folder_.isValid());
  holidayFile_ = std::filesystem::path(folder_.filePath(QStringLiteral("holidays-cn.csv")).toStdString());
  QFile file(QString::fromStdString(holidayFile_.string()));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kUserHolidays);
  file.close();

  program_ = std::make_unique<ProgramUnderTest>();
  program_->StoreBases(kDivorceBase, kPersonalityBase);
  program_->holidays = LoadHolidays({holidayFile_});
  QVERIFY(program_->holidays.problems.empty());
  QVERIFY(program_->Start());
}

void CliMatchesWindowTest::cleanupTestCase() { program_.reset(); }

void CliMatchesWindowTest::fees_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<Entry>("entry");

  // Typed key by key where every step on the way is an amount the boxes
  // keep; pasted whole where a step would be refused ("0", "-", "1e").
  QTest::newRow("plain") << "150000" << Entry::Typed;
  QTest::newRow("one yuan") << "1" << Entry::Typed;
  QTest::newRow("with fen") << "12345.67" << Entry::Typed;
  QTest::newRow("with jiao") << "10000.5" << Entry::Typed;
  QTest::newRow("beyond fen") << "123456.789" << Entry::Typed;
  QTest::newRow("huge") << "99999999999" << Entry::Typed;
  QTest::newRow("below one yuan") << "0.5" << Entry::Pasted;
  QTest::newRow("spaces around") << " 0.5 " << Entry::Pasted;
  QTest::newRow("plus sign") << "+2500" << Entry::Pasted;
  QTest::newRow("exponent") << "1.5e6" << Entry::Pasted;
  QTest::newRow("beyond the preservation cap") << "50000000" << Entry::Typed;

  QTest::newRow("zero") << "0" << Entry::Pasted;
  QTest::newRow("zero with decimals") << "0.00" << Entry::Pasted;
  QTest::newRow("negative") << "-5" << Entry::Pasted;
  QTest::newRow("letters") << "abc" << Entry::Pasted;
  QTest::newRow("letter after digits") << "12a" << Entry::Pasted;
  QTest::newRow("two points") << "1.2.3" << Entry::Pasted;
  QTest::newRow("infinity word") << "inf" << Entry::Pasted;
  QTest::newRow("beyond a double") << "1e400" << Entry::Pasted;
  QTest::newRow("chinese digits") << Utf8("一百") << Entry::Pasted;
  QTest::newRow("twelve places") << "999999999999" << Entry::Pasted;
  QTest::newRow("chinese beyond eleven bytes") << Utf8("一二三四五六") << Entry::Pasted;
}

void CliMatchesWindowTest::fees() {
  QFETCH(QString, amount);
  QFETCH(Entry, entry);
  const std::string amountUtf8 = Utf8Of(amount);

  for (const int payment : {0, 1}) {
    for (const int display : {0, 1, 2}) {
      static const char* const kDisplays[] = {"figures", "Chinese numerals", "bill words"};
      const QString mode = QString::fromLatin1(payment == 1 ? "halved" : "full") + QStringLiteral(", ") +
                           QString::fromLatin1(kDisplays[display]);
      std::vector<std::string> args{"fee", amountUtf8};
      if (payment == 1) args.push_back("--half");
      if (display == 1) args.push_back("--chinese");
      if (display == 2) args.insert(args.end(), {"--words", "bill"});
      // The working under each fee, as the result buttons show it under the pointer.
      if (display == 2) args.push_back("--working");
      const CliResult run = RunCommand(args, program_->StorePath(), {});

      // What the pages showed before the amount: the figures of 1 yuan.
      const FeeTexts before = [&] {
        bool ignored = false;
        return WindowFeesFor(QStringLiteral("1"), Entry::Pasted, payment, display, ignored);
      }();
      bool taken = false;
      const FeeTexts shown = WindowFeesFor(amount, entry, payment, display, taken);
      QVERIFY2(program_->platform.messages.isEmpty(), qPrintable(mode));
      QVERIFY2(program_->platform.errors.isEmpty(), qPrintable(mode));

      if (run.status == 0) {
        QVERIFY2(taken, qPrintable(mode));
        // The options head both sides, so that a report names them.
        if (display == 2) {
          QCOMPARE(mode + '\n' + Joined(CommandWorkings(run)), mode + '\n' + Joined(WindowWorkings()));
          // The fee lines alone, for the comparison of the figures.
          CliResult figures = run;
          figures.out.clear();
          for (const std::string& line : Lines(run.out)) {
            if (line.rfind("  ", 0) != 0) figures.out += line + '\n';
          }
          QCOMPARE(mode + '\n' + Joined(CommandFees(figures, amountUtf8)), mode + '\n' + Joined(shown));
        } else {
          QCOMPARE(mode + '\n' + Joined(CommandFees(run, amountUtf8)), mode + '\n' + Joined(shown));
        }
        QCOMPARE(QString::fromStdString(run.err), QString());
      } else {
        // Refused on both sides: the boxes do not hold it, and the pages
        // still show what they showed.
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromStdString(run.out), QString());
        QVERIFY2(!run.err.empty(), qPrintable(mode));
        QVERIFY2(!taken, qPrintable(mode));
        QCOMPARE(mode + '\n' + Joined(shown), mode + '\n' + Joined(before));
      }
    }
  }
}

void CliMatchesWindowTest::dates_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("days");

  QTest::newRow("National Day break") << QDate(2007, 10, 1) << "5";
  QTest::newRow("back from the break") << QDate(2007, 10, 6) << "-5";
  QTest::newRow("Spring Festival day off") << QDate(2026, 2, 10) << "5";
  QTest::newRow("weekend made a working day") << QDate(2026, 2, 13) << "1";
  QTest::newRow("weekend") << QDate(2026, 3, 1) << "6";
  QTest::newRow("weekday") << QDate(2026, 3, 1) << "9";
  QTest::newRow("Labour Day") << QDate(2010, 4, 30) << "1";
  QTest::newRow("Qingming") << QDate(2009, 4, 1) << "3";
  QTest::newRow("leap day") << QDate(2008, 2, 28) << "1";
  QTest::newRow("year from the user's file") << QDate(2029, 12, 31) << "1";
  QTest::newRow("year not recorded") << QDate(2031, 1, 1) << "3";
  QTest::newRow("hexadecimal count") << QDate(2007, 10, 1) << " 0x5";
  QTest::newRow("far back") << QDate(1601, 1, 2) << "-1";
  QTest::newRow("last day of the calendar") << QDate(9999, 12, 30) << "1";

  QTest::newRow("letters") << QDate(2007, 10, 1) << "x";
  QTest::newRow("sign alone") << QDate(2007, 10, 1) << "-";
  QTest::newRow("beyond 32 bits") << QDate(2007, 10, 1) << "2147483648";
  QTest::newRow("beyond the calendar") << QDate(9999, 12, 31) << "1";
  QTest::newRow("before the calendar") << QDate(1601, 1, 1) << "-1";
}

void CliMatchesWindowTest::dates() {
  QFETCH(QDate, start);
  QFETCH(QString, days);
  ComparePeriod(start, days, 0);
}

void CliMatchesWindowTest::periods_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<int>("unit");  // the unit list's item: 0 日, 1 个月, 2 年
  QTest::newRow("month's end into February") << QDate(2026, 1, 31) << "1" << 1;
  QTest::newRow("leap day plus a year") << QDate(2024, 2, 29) << "1" << 2;
  QTest::newRow("into a leap February") << QDate(2023, 8, 31) << "6" << 1;
  QTest::newRow("corresponding day") << QDate(2026, 2, 28) << "1" << 1;
  QTest::newRow("onto the Spring Festival") << QDate(2025, 8, 15) << "6" << 1;
  QTest::newRow("onto National Day") << QDate(2025, 4, 3) << "6" << 1;
  QTest::newRow("two years onto a weekend") << QDate(2024, 3, 2) << "2" << 2;
  QTest::newRow("into the user's year") << QDate(2029, 1, 1) << "1" << 2;
  QTest::newRow("into a year not recorded") << QDate(2027, 1, 1) << "1" << 2;
  QTest::newRow("months back") << QDate(2026, 3, 31) << "-1" << 1;
  QTest::newRow("hexadecimal months") << QDate(2026, 1, 31) << " 0xC" << 1;
  QTest::newRow("last month of the calendar") << QDate(9999, 11, 30) << "1" << 1;
  QTest::newRow("past the calendar in months") << QDate(9999, 12, 1) << "1" << 1;
  QTest::newRow("before the calendar in years") << QDate(1601, 6, 1) << "-1" << 2;
  QTest::newRow("most months") << QDate(2026, 1, 1) << "2147483647" << 1;
  QTest::newRow("letters as months") << QDate(2026, 1, 1) << "x" << 1;
}

void CliMatchesWindowTest::periods() {
  QFETCH(QDate, start);
  QFETCH(QString, count);
  QFETCH(int, unit);
  ComparePeriod(start, count, unit);
}

void CliMatchesWindowTest::commonPeriods() {
  TForm1& form = program_->Form1();
  Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<QWidget>(form, "TabSheet2"));
  auto* picker = Find<QDateEdit>(form, "DateTimePicker1");
  auto* list = Find<QComboBox>(form, "ComboBoxPeriod");
  const QDate start(2025, 8, 31);
  picker->setDate(start);
  const qsizetype messagesBefore = program_->platform.messages.size();
  const auto periods = CommonPeriods();
  QCOMPARE(list->count(), static_cast<int>(periods.size()) + 1);
  for (std::size_t i = 0; i < periods.size(); ++i) {
    const std::string key(periods[i].key);
    const CliResult run =
        RunCommand({"date", "2025-08-31", "--period", key}, program_->StorePath(), {holidayFile_});
    QCOMPARE(run.status, 0);
    ChooseItem(list, static_cast<int>(i) + 1);
    // The four lines of the page, then the basis as the page shows it,
    // without its heading and line breaks.
    QString basis = Find<QLabel>(form, "LabelBasis")->text().section(u'\n', 1, 2);
    basis.remove(u'\n');
    const std::vector<std::string> shown{
        Utf8Of(Find<QLineEdit>(form, "Edit5")->text()), Utf8Of(Find<QLabel>(form, "Label13")->text()),
        Utf8Of(Find<QLabel>(form, "Label14")->text()), Utf8Of(Find<QLabel>(form, "LabelDeadline")->text()),
        "依据 " + Utf8Of(basis)};
    QCOMPARE(QString::fromStdString(key) + '\n' + Joined(Lines(run.out)),
             QString::fromStdString(key) + '\n' + Joined(shown));
  }
  QCOMPARE(program_->platform.messages.size(), messagesBefore);
}

// How the interest page is set for a row: the list indexes and the typed texts.
struct InterestSettings {
  int kind = 0;
  int term = 0;
  int tier = 0;
  int dayCount = 0;
  int basis = 0;
  QString multiplier{};
  QString points{};
  QString rate{};
  QString payments{};
  QDate contract{};
  QDate filing{};
  int order = 0;  // 先息后本, 先本后息
  QString costs{};
  QDate fixOn{};
  int ordinaryKind = -1;  // none
  QString ordinaryNumber{};
  QString spans{};
};
Q_DECLARE_METATYPE(InterestSettings)

void CliMatchesWindowTest::interest_data() {
  QTest::addColumn<QString>("principal");
  QTest::addColumn<QDate>("from");
  QTest::addColumn<QDate>("to");
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<InterestSettings>("page");

  QTest::newRow("LPR times 1.5") << "10000" << QDate(2021, 1, 1) << QDate(2021, 7, 1)
                                 << QStringList{"--lpr", "1y", "--times", "1.5"}
                                 << InterestSettings{.multiplier = "1.5"};
  QTest::newRow("LPR over five years, points, payment, tail, 360")
      << "250000.5" << QDate(2020, 1, 10) << QDate(2021, 3, 1)
      << QStringList{"--lpr",  "5y",   "--plus-bp", "-20", "--payment", "2020-06-20:50000",
                     "--days", "tail", "--basis",   "360"}
      << InterestSettings{
             .term = 1, .dayCount = 1, .basis = 1, .points = "-20", .payments = "2020-06-20:50000"};
  QTest::newRow("benchmark by the period, both ends")
      << "10000" << QDate(2014, 1, 1) << QDate(2016, 1, 1)
      << QStringList{"--benchmark", "--times", "1.3", "--days", "both"}
      << InterestSettings{.kind = 1, .dayCount = 2, .multiplier = "1.3"};
  QTest::newRow("benchmark of a chosen tier")
      << "10000" << QDate(2014, 1, 1) << QDate(2016, 1, 1) << QStringList{"--benchmark=6m"}
      << InterestSettings{.kind = 1, .tier = 1};
  QTest::newRow("benchmark then LPR") << "10000" << QDate(2019, 6, 1) << QDate(2020, 7, 1)
                                      << QStringList{"--benchmark-then-lpr", "--times", "1.3"}
                                      << InterestSettings{.kind = 2, .multiplier = "1.3"};
  QTest::newRow("fixed rate above the cap")
      << "10000" << QDate(2022, 1, 1) << QDate(2023, 1, 1)
      << QStringList{"--rate", "24", "--contract-date", "2022-01-01"}
      << InterestSettings{.kind = 3, .rate = "24", .contract = QDate(2022, 1, 1)};
  QTest::newRow("delay across 1 August 2014")
      << "10000" << QDate(2014, 7, 1) << QDate(2014, 9, 1)
      << QStringList{"--delay", "--payment", "2014-08-10:3000", "--days", "both"}
      << InterestSettings{.kind = 4, .dayCount = 2, .payments = "2014-08-10:3000"};
  // The law's readings, each as the command line and the page take it.
  QTest::newRow("art. 561: interest first, costs first")
      << "100000" << QDate(2023, 1, 1) << QDate(2024, 1, 1)
      << QStringList{"--rate", "12", "--payment", Utf8("2023-07-01：20000"), "--costs", "500"}
      << InterestSettings{.kind = 3, .rate = "12", .payments = Utf8("2023-07-01：20000"), .costs = "500"};
  QTest::newRow("principal first as agreed")
      << "100000" << QDate(2023, 1, 1) << QDate(2024, 1, 1)
      << QStringList{"--lpr", "1y", "--payment", "2023-07-01:20000", "--principal-first"}
      << InterestSettings{.payments = "2023-07-01:20000", .order = 1};
  QTest::newRow("LPR of the breach day, raised by half")
      << "100000" << QDate(2023, 1, 1) << QDate(2025, 1, 1)
      << QStringList{"--lpr", "1y", "--times", "1.5", "--fix-on", "2023-01-01"}
      << InterestSettings{.multiplier = "1.5", .fixOn = QDate(2023, 1, 1)};
  QTest::newRow("benchmark then LPR fixed before 2019-08-20, a chosen tier")
      << "100000" << QDate(2023, 1, 1) << QDate(2024, 1, 1)
      << QStringList{"--benchmark-then-lpr", "--tier", "1y", "--times", "1.3", "--fix-on", "2019-03-01"}
      << InterestSettings{.kind = 2, .tier = 2, .multiplier = "1.3", .fixOn = QDate(2019, 3, 1)};
  QTest::newRow("private lending of 2018, filed 2021")
      << "100000" << QDate(2018, 5, 1) << QDate(2021, 5, 1)
      << QStringList{"--rate", "20", "--contract-date", "2018-05-01", "--filed", "2021-03-01"}
      << InterestSettings{
             .kind = 3, .rate = "20", .contract = QDate(2018, 5, 1), .filing = QDate(2021, 3, 1)};
  QTest::newRow("delay with its ordinary part and a suspension")
      << "100000" << QDate(2014, 7, 1) << QDate(2014, 9, 1)
      << QStringList{"--delay", "--ordinary", "benchmark-then-lpr", "--exclude", "2014-08-11:2014-08-20"}
      << InterestSettings{.kind = 4, .ordinaryKind = 3, .spans = "2014-08-11:2014-08-20"};
  QTest::newRow("delay with an ordinary fixed rate")
      << "1000000" << QDate(2024, 3, 31) << QDate(2025, 3, 31)
      << QStringList{"--delay", "--ordinary", "rate:6", "--payment", "2024-09-30:300000"}
      << InterestSettings{
             .kind = 4, .payments = "2024-09-30:300000", .ordinaryKind = 4, .ordinaryNumber = "6"};
  QTest::newRow("after the newest LPR held") << "10000" << QDate(2026, 7, 1) << QDate(2026, 9, 1)
                                             << QStringList{"--lpr", "5y"} << InterestSettings{.term = 1};
}

void CliMatchesWindowTest::interest() {
  QFETCH(QString, principal);
  QFETCH(QDate, from);
  QFETCH(QDate, to);
  QFETCH(QStringList, options);
  QFETCH(InterestSettings, page);

  std::vector<std::string> args{"interest", Utf8Of(principal), Utf8Of(from.toString(Qt::ISODate)),
                                Utf8Of(to.toString(Qt::ISODate))};
  for (const QString& option : options) args.push_back(Utf8Of(option));
  const CliResult run = RunCommand(args, program_->StorePath(), {});
  QCOMPARE(run.status, 0);
  args.push_back("--json");
  const CliResult json = RunCommand(args, program_->StorePath(), {});
  QCOMPARE(json.status, 0);

  // The date rows leave the date page's refusals behind; the page must add none.
  program_->platform.messages.clear();
  TForm1& form = program_->Form1();
  Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<QWidget>(form, "TabSheetInterest"));
  auto* principalBox = Find<QLineEdit>(form, "PrincipalBox");
  ReplaceText(principalBox, QString());
  ChooseItem(Find<QComboBox>(form, "KindList"), page.kind);
  ChooseItem(Find<QComboBox>(form, "LprTermList"), page.term);
  ChooseItem(Find<QComboBox>(form, "TierList"), page.tier);
  ChooseItem(Find<QComboBox>(form, "DayCountList"), page.dayCount);
  ChooseItem(Find<QComboBox>(form, "BasisList"), page.basis);
  ChooseItem(Find<QComboBox>(form, "TextStyleList"), 0);
  Find<QDateEdit>(form, "FromDate")->setDate(from);
  Find<QDateEdit>(form, "ToDate")->setDate(to);
  ReplaceText(Find<QLineEdit>(form, "MultiplierBox"), page.multiplier);
  ReplaceText(Find<QLineEdit>(form, "PointsBox"), page.points);
  ReplaceText(Find<QLineEdit>(form, "RateBox"), page.rate);
  auto* payments = Find<QLineEdit>(form, "PaymentsBox");
  ReplaceText(payments, QString());
  Paste(payments, page.payments);  // the full-width colon is pasted, not typed
  auto* contract = Find<QCheckBox>(form, "ContractCheck");
  if (contract->isChecked() != page.contract.isValid()) contract->click();
  if (page.contract.isValid()) Find<QDateEdit>(form, "ContractDate")->setDate(page.contract);
  if (page.filing.isValid()) Find<QDateEdit>(form, "FilingDate")->setDate(page.filing);
  ChooseItem(Find<QComboBox>(form, "OrderList"), page.order);
  ReplaceText(Find<QLineEdit>(form, "CostsBox"), page.costs);
  auto* fixOn = Find<QCheckBox>(form, "FixOnCheck");
  if (fixOn->isChecked() != page.fixOn.isValid()) fixOn->click();
  if (page.fixOn.isValid()) Find<QDateEdit>(form, "FixOnDate")->setDate(page.fixOn);
  auto* ordinary = Find<QCheckBox>(form, "OrdinaryCheck");
  if (ordinary->isChecked() != (page.ordinaryKind >= 0)) ordinary->click();
  if (page.ordinaryKind >= 0) ChooseItem(Find<QComboBox>(form, "OrdinaryKindList"), page.ordinaryKind);
  ReplaceText(Find<QLineEdit>(form, "OrdinaryBox"), page.ordinaryNumber);
  ReplaceText(Find<QLineEdit>(form, "SpansBox"), page.spans);
  TypeKeys(principalBox, principal);

  // Standard output: the table as the page copies it, then the notes that
  // are not caveats (the newest LPR held is the page's own last line).
  program_->platform.clipboard.clear();
  Find<QPushButton>(form, "CopyTableButton")->click();
  QCOMPARE(program_->platform.clipboard.size(), 1);
  QStringList notes = Find<QTextEdit>(form, "Notes")->toPlainText().split(u'\n');
  QCOMPARE(notes.takeLast(), Utf8("LPR 收录至2026年7月20日"));
  const auto firstNote = std::find_if(notes.begin(), notes.end(),
                                      [](const QString& line) { return line.startsWith(Utf8("天数按")); });
  QVERIFY(firstNote != notes.end());
  QString shown = program_->platform.clipboard.front();
  for (auto line = firstNote; line != notes.end(); ++line) shown += *line + u'\n';
  QCOMPARE(QString::fromStdString(run.out), shown);

  // Standard error: each caveat, its Chinese half.
  QString caveats;
  for (auto line = notes.begin(); line != firstNote; ++line) caveats += *line + u'\n';
  QString told;
  for (const std::string& line : Lines(run.err)) {
    const QString text = QString::fromStdString(After(line, "zorvalin-cli: "));
    told += text.left(text.indexOf(QStringLiteral(" / "))) + u'\n';
  }
  QCOMPARE(told, caveats);

  // The total in Chinese, as the command's JSON gives it.
  ChooseItem(Find<QComboBox>(form, "TextStyleList"), 1);
  const QString total = Find<QToolButton>(form, "TotalButton")->text();
  QVERIFY2(QString::fromStdString(json.out).contains(QStringLiteral("\"total_text\":\"") + total + u'"'),
           qPrintable(QString::fromStdString(json.out)));
  QVERIFY(program_->platform.errors.isEmpty());
  QVERIFY(program_->platform.messages.isEmpty());
}

ZORVALIN_UI_TEST_MAIN(CliMatchesWindowTest)
#include "CliMatchesWindowTest.moc"
