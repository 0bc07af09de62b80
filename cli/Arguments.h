#pragma once
// The command line of one command: its options and its operands.

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvalin::cli {

// A command line that the command cannot take; the message says why, in
// Chinese and English.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An option a command takes.
struct KnownOption {
  std::string_view name;  // "--half"
  int values;             // how many arguments follow it
  bool repeated = false;  // each use adds its values, instead of the last use counting
  // For an option of no values: the words that, following it (or after
  // "="), are its one value ("--benchmark 1y"); empty for none.
  std::span<const std::string_view> optionalValues = {};
};

struct Arguments {
  bool help = false;  // -h or --help anywhere before "--"
  std::vector<std::string> operands;
  // The values of each option given; an option given twice keeps the last,
  // unless it is repeated: then its values follow each other.
  std::map<std::string, std::vector<std::string>, std::less<>> options;

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  const std::string& Value(std::string_view name, std::size_t index = 0) const;
};

// An option's value that is not one of the words it takes, named.
UsageError BadChoice(std::string_view option, std::string_view value,
                     std::span<const std::string_view> words);

// Options may stand anywhere among the operands, and "--name=value" is taken
// for an option of one value. An argument that starts with "-" and then a
// digit or a point is an operand (a negative amount or day count), as is "-"
// alone and everything after "--". Throws UsageError for an unknown option or
// one without its values.
Arguments ParseArguments(std::span<const std::string> args, std::span<const KnownOption> known);

}  // namespace zorvalin::cli
