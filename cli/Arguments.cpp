/*
 * Sorts a command's arguments into operands and options with their values, guided by the table of
 * options the caller passes. One pass looks for help alone; a second walks by index, so that an
 * option can consume the arguments after it. Whatever cannot be taken ends the parse with a
 * UsageError in Chinese and English.
 */
#include "cli/Arguments.h"

#include "cli/Messages.h"

#include <string>

namespace zorvalin::cli {
namespace {

bool IsOptionalValue(const KnownOption& option, std::string_view arg) {
  for (const std::string_view value : option.optionalValues) {
    if (value == arg) return true;
  }
  return false;
}

// A word such as "2y" after an option of optional values: not a number,
// not a date, so no operand; meant as the option's value, but not one of them.
bool LooksLikeAValue(std::string_view arg) {
  // Stays false for "100" and "1e5" and turns true at the y of "2y"; a date such as "2024-01-01"
  // leaves at its first "-".
  bool letter = false;
  for (const char c : arg) {
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    if (!lower && !upper && !(c >= '0' && c <= '9')) return false;
    // An exponent ("1e5") leaves an amount an amount.
    if ((lower || upper) && c != 'e' && c != 'E') letter = true;
  }
  return letter;
}

bool IsOperand(std::string_view arg) {
  // The size test comes first, so that arg[1] exists below: "-5" and "-.5" are operands, "-x" is
  // not.
  if (arg.size() < 2 || arg[0] != '-') return true;
  return (arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.';
}

const KnownOption* Find(std::span<const KnownOption> known, std::string_view name) {
  for (const KnownOption& option : known) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

UsageError BadChoice(std::string_view option, std::string_view value,
                     std::span<const std::string_view> words) {
  std::string listed;
  for (const std::string_view word : words) listed += (listed.empty() ? "" : "|") + std::string(word);
  const std::string name(option);
  const std::string typed(value);
  return UsageError(Bilingual("选项" + QuotedZh(name) + "的值" + QuotedZh(typed) + "不可用，应为 " + listed,
                              "option " + QuotedEn(name) + " takes " + listed + ", not " + QuotedEn(typed)));
}

// The option must have been given, so ask Has first: the result of find is used without a test. An
// index past the values kept throws std::out_of_range.
const std::string& Arguments::Value(std::string_view name, std::size_t index) const {
  return options.find(name)->second.at(index);
}

Arguments ParseArguments(std::span<const std::string> args, std::span<const KnownOption> known) {
  Arguments parsed;
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") parsed.help = true;
  }
  // Help wins over mistakes elsewhere on the line, since no option has been looked up yet.
  if (parsed.help) return parsed;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      parsed.operands.insert(parsed.operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             args.end());
      break;
    }
    if (IsOperand(arg)) {
      parsed.operands.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const KnownOption* option = Find(known, name);
    if (option == nullptr) {
      throw UsageError(Bilingual("未知选项" + QuotedZh(name), "unknown option " + QuotedEn(name)));
    }
    std::vector<std::string> values;
    if (equals != std::string::npos) {
      if (option->values != 1 && option->optionalValues.empty()) {
        throw UsageError(
            Bilingual("选项" + QuotedZh(name) + "不带“=”", "option " + QuotedEn(name) + " takes no '='"));
      }
      values.push_back(arg.substr(equals + 1));
    } else {
      // With i at the option, size - 1 - i arguments are left: for "--set 70" that is 2 - 1 - 0 =
      // 1, too few for two values.
      if (args.size() - 1 - i < static_cast<std::size_t>(option->values)) {
        throw UsageError(Bilingual(
            "选项" + QuotedZh(name) + "缺少数值",
            "option " + QuotedEn(name) + " needs " + (option->values == 1 ? "a value" : "two values")));
      }
      // Taken whatever their form, so a value may itself start with "-".
      for (int k = 0; k < option->values; ++k) values.push_back(args[++i]);
      if (i + 1 < args.size() && IsOptionalValue(*option, args[i + 1])) {
        values.push_back(args[++i]);
      } else if (i + 1 < args.size() && !option->optionalValues.empty() && LooksLikeAValue(args[i + 1])) {
        throw BadChoice(name, args[i + 1], option->optionalValues);
      }
    }
    // Makes the entry even when there are no values, which is how Has sees a plain flag.
    std::vector<std::string>& kept = parsed.options[name];
    if (!option->repeated) kept.clear();
    kept.insert(kept.end(), values.begin(), values.end());
  }
  return parsed;
}

}  // namespace zorvalin::cli
