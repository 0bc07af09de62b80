#include "dates/HolidayCsv.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "dates/Date.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShownFieldBytes = 40;  // a field quoted in a reason is cut here

// The reasons, converted from UTF-8 once, on first use.
struct CsvWords {
  Text header = Cp936FromUtf8("应为表头“date,name,kind”");
  Text fieldsBefore = Cp936FromUtf8("应有3项（日期,名称,类别），此行有");
  Text fieldsAfter = Cp936FromUtf8("项");
  Text dateBefore = Cp936FromUtf8("日期“");
  Text dateAfter = Cp936FromUtf8("”无效，应写作如2028-01-01");
  Text kindBefore = Cp936FromUtf8("类别“");
  Text kindAfter = Cp936FromUtf8("”无效，应为“休”或“班”");
  Text workdayAfter = Cp936FromUtf8("”不是周六或周日，“班”只标调作上班日的周末");
  Text emptyName = Cp936FromUtf8("名称为空");
  Text badName = Cp936FromUtf8("名称含有无法识别的字符（文件应以UTF-8保存）");
  Text repeatBefore = Cp936FromUtf8("日期");
  Text repeatMiddle = Cp936FromUtf8("与第");
  Text repeatAfter = Cp936FromUtf8("行重复");
};

const CsvWords& Words() {
  static const CsvWords words;
  return words;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Control characters written out, a NUL as \0 and the others as \x1F:
// raw, they would vanish from the message or cut it short.
std::string WithControlsEscaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      escaped += "\\0";
    } else if (byte < 0x20 || byte == 0x7F) {
      escaped += "\\x";
      escaped.push_back(kHex[byte >> 4]);
      escaped.push_back(kHex[byte & 0xF]);
    } else {
      escaped.push_back(c);
    }
  }
  return escaped;
}

// A field as every reason quotes it: cut short, its control characters
// escaped, and whatever code page 936 cannot hold shown as '?'.
Text Shown(std::string_view field) {
  if (field.size() > kShownFieldBytes) {
    field = field.substr(0, kShownFieldBytes);
  }
  return Cp936FromUtf8Lossy(WithControlsEscaped(field));
}

// The fields of a line, trimmed; count says how many there were, though
// only the first three are kept.
struct Fields {
  explicit Fields(std::string_view line) {
    for (;;) {
      const auto comma = line.find(',');
      if (count < field.size()) {
        field[count] = Trim(line.substr(0, comma));
      }
      ++count;
      if (comma == std::string_view::npos) {
        return;
      }
      line.remove_prefix(comma + 1);
    }
  }
  std::array<std::string_view, 3> field;
  std::size_t count = 0;
};

// "yyyy-MM-dd" with a real day of 1601-9999.
std::optional<sys_days> ParseDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<year_month_day> day =
      CivilDayOfDigits(text.substr(0, 4), text.substr(5, 2), text.substr(8, 2));
  if (!day || day->year() < std::chrono::year{1601}) return std::nullopt;
  return sys_days{*day};
}

// Parses line by line; a file names few holidays, so each name is converted
// once and reused.
class Parser {
 public:
  HolidayCsvResult Run(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    }
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    result_.days.reserve(lines);
    seen_.reserve(lines);
    bool headerSeen = false;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
      const auto end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      if (line.ends_with('\r')) {
        line.remove_suffix(1);
      }
      line = Trim(line);
      if (line.empty() || line.starts_with('#')) {
        continue;
      }
      if (!headerSeen) {
        const Fields header(line);
        if (header.count != 3 || header.field[0] != "date" || header.field[1] != "name" ||
            header.field[2] != "kind") {
          return Fail(lineNumber, Words().header);
        }
        headerSeen = true;
        continue;
      }
      if (auto reason = Row(line, lineNumber)) {
        return Fail(lineNumber, std::move(*reason));
      }
    }
    return std::move(result_);
  }

 private:
  // Appends the row, or says what is wrong with it.
  std::optional<Text> Row(std::string_view line, int lineNumber) {
    const CsvWords& words = Words();
    const Fields row(line);
    if (row.count != 3) {
      return words.fieldsBefore + IntegerText(row.count) + words.fieldsAfter;
    }
    const auto& fields = row.field;
    const auto day = ParseDay(fields[0]);
    if (!day) {
      return words.dateBefore + Shown(fields[0]) + words.dateAfter;
    }
    DayKind kind;
    if (fields[2] == "休") {
      kind = DayKind::Off;
    } else if (fields[2] == "班") {
      kind = DayKind::Work;
    } else {
      return words.kindBefore + Shown(fields[2]) + words.kindAfter;
    }
    if (fields[1].empty()) {
      return words.emptyName;
    }
    const Text* name = Name(fields[1]);
    if (name == nullptr) {
      return words.badName;
    }
    if (const auto earlier = Seen(*day, lineNumber)) {
      return words.repeatBefore + Shown(fields[0]) + words.repeatMiddle + IntegerText(*earlier) +
             words.repeatAfter;
    }
    // A weekday is a working day already: 班 on one is a slip in the file.
    if (kind == DayKind::Work && !IsWeekend(*day)) {
      return words.dateBefore + Shown(fields[0]) + words.workdayAfter;
    }
    result_.days.push_back(ArrangedDay{*day, kind, *name});
    return std::nullopt;
  }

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

  // Records the line that named the day; for a day named before, returns
  // that earlier line instead. Files run in date order, so the new day
  // usually goes at the end.
  std::optional<int> Seen(sys_days day, int lineNumber) {
    auto at = seen_.end();
    if (!seen_.empty() && day <= seen_.back().first) {
      at = std::lower_bound(seen_.begin(), seen_.end(), std::pair(day, 0));
      if (at->first == day) {
        return at->second;
      }
    }
    seen_.insert(at, {day, lineNumber});
    return std::nullopt;
  }

  HolidayCsvResult Fail(int lineNumber, Text reason) {
    return HolidayCsvResult{{}, HolidayCsvError{lineNumber, std::move(reason)}};
  }

  HolidayCsvResult result_;
  using Names = std::map<std::string, Text, std::less<>>;  // UTF-8 to code page 936
  Names names_;
  Names::const_iterator lastName_ = names_.end();
  std::vector<std::pair<sys_days, int>> seen_;  // each day named so far and its line, by day
};

}  // namespace

HolidayCsvResult ParseHolidayCsv(std::string_view utf8) { return Parser{}.Run(utf8); }

bool IsWeekend(sys_days day) {
  const std::chrono::weekday w{day};
  return w == std::chrono::Saturday || w == std::chrono::Sunday;
}

int ArrangementYear(sys_days day) {
  const year_month_day civil{day};
  const int y = static_cast<int>(civil.year());
  return civil.month() == std::chrono::December ? y + 1 : y;
}

}  // namespace zorvalin
