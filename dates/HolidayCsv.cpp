/*
 * Turns the text of an arrangements file into days, all or nothing. Run takes the lines in turn,
 * demands the header first and hands each later line to Row, which either appends a day or returns
 * a reason; the first reason ends the parse, and Fail returns it without the days gathered so far.
 * The parser's state belongs to one text, so ParseHolidayCsv makes a new one for each call.
 * ArrangementYear supplies the year under which the calendar files a day.
 */
#include "dates/HolidayCsv.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "dates/Date.h"
#include "dates/RowDays.h"
#include "dates/Weekend.h"
#include "text/Cp936.h"
#include "text/DataCsv.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// The reasons, converted from UTF-8 once, on first use.
struct CsvWords {
  Text header = Cp936FromUtf8("应为表头“date,name,kind”");
  Text fieldsBefore = Cp936FromUtf8("应有3项（日期,名称,类别），此行有");
  Text fieldsAfter = Cp936FromUtf8("项");
  Text workdayBefore = Cp936FromUtf8("日期“");
  Text kindBefore = Cp936FromUtf8("类别“");
  Text kindAfter = Cp936FromUtf8("”无效，应为“休”或“班”");
  Text workdayAfter = Cp936FromUtf8("”不是周六或周日，“班”只标调作上班日的周末");
  Text emptyName = Cp936FromUtf8("名称为空");
  Text badName = Cp936FromUtf8("名称含有无法识别的字符（文件应以UTF-8保存）");
};

const CsvWords& Words() {
  static const CsvWords words;
  return words;
}

// Parses line by line; a file names few holidays, so each name is converted
// once and reused.
class Parser {
 public:
  HolidayCsvResult Run(std::string_view text) {
    DataLines lines(text);
    result_.days.reserve(lines.Bound());
    seen_.Reserve(lines.Bound());
    bool headerSeen = false;
    std::string_view line;
    int lineNumber = 0;
    while (lines.Next(line, lineNumber)) {
      if (!headerSeen) {
        if (!DataFields<3>(line).Are({"date", "name", "kind"})) {
          return Fail(lineNumber, Words().header);
        }
        headerSeen = true;
        continue;
      }
      if (auto reason = Row(line, lineNumber)) {
        return Fail(lineNumber, std::move(*reason));
      }
    }
    // The move is spelled out because result_ is a member, not a local. Text without a single data
    // line ends here too, with no days and no error.
    return std::move(result_);
  }

 private:
  // Appends the row, or says what is wrong with it.
  std::optional<Text> Row(std::string_view line, int lineNumber) {
    // The order of the checks decides which reason a row with several faults gets: field count,
    // date, kind, name, repeated day, then 班 on a weekday.
    const CsvWords& words = Words();
    const DataFields<3> row(line);
    if (row.count != 3) {
      return words.fieldsBefore + IntegerText(static_cast<std::int64_t>(row.count)) + words.fieldsAfter;
    }
    const auto& fields = row.field;
    const auto day = DayOfIsoText(fields[0]);
    if (!day) {
      return BadDayReason(fields[0]);
    }
    DayKind kind;
    if (fields[2] == "休") {
      kind = DayKind::Off;
    } else if (fields[2] == "班") {
      kind = DayKind::Work;
    } else {
      return words.kindBefore + ShownField(fields[2]) + words.kindAfter;
    }
    if (fields[1].empty()) {
      return words.emptyName;
    }
    const Text* name = Name(fields[1]);
    if (name == nullptr) {
      return words.badName;
    }
    // This also records the day, so it must run once per row.
    if (const auto earlier = seen_.EarlierLine(*day, lineNumber)) {
      return RepeatedDayReason(fields[0], *earlier);
    }
    // A weekday is a working day already: 班 on one is a slip in the file.
    if (kind == DayKind::Work && !IsWeekend(*day)) {
      return words.workdayBefore + ShownField(fields[0]) + words.workdayAfter;
    }
    result_.days.push_back(ArrangedDay{*day, kind, *name});
    return std::nullopt;
  }

  // Returns null when the name does not convert. The pointer stays good while names are added,
  // since a map does not move its elements.
  const Text* Name(std::string_view utf8) {
    // Rows come in runs of one holiday.
    if (lastName_ != names_.end() && lastName_->first == utf8) {
      return &lastName_->second;
    }
    auto found = names_.find(utf8);
    if (found == names_.end()) {
      try {
        found = names_.emplace(std::string(utf8), Cp936FromUtf8(utf8)).first;
      } catch (const TextConversionError&) {
        return nullptr;
      }
    }
    lastName_ = found;
    return &found->second;
  }

  HolidayCsvResult Fail(int lineNumber, Text reason) {
    return HolidayCsvResult{{}, HolidayCsvError{lineNumber, std::move(reason)}};
  }

  HolidayCsvResult result_;
  using Names = std::map<std::string, Text, std::less<>>;  // UTF-8 to code page 936
  Names names_;
  // Must stay declared after names_, whose end() it starts from; that value means no name yet.
  Names::const_iterator lastName_ = names_.end();
  RowDays seen_;
};

}  // namespace

HolidayCsvResult ParseHolidayCsv(std::string_view utf8) { return Parser{}.Run(utf8); }

// 2006-12-30 gives 2007 and 2006-11-30 gives 2006. A day in December 9999 gives 10000, so callers
// that show the year must limit it.
int ArrangementYear(sys_days day) {
  const year_month_day civil{day};
  const int y = static_cast<int>(civil.year());
  return civil.month() == std::chrono::December ? y + 1 : y;
}

}  // namespace zorvalin
