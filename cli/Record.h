#pragma once
// One output line of named UTF-8 fields, written as a JSON object or as a
// CSV line with fixed columns.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvalin::cli {

struct Field {
  std::string_view key;
  std::string_view value;
};

// The key of the field that says why an input was refused.
inline constexpr std::string_view kErrorKey = "error";

// The fields of one line, in output order. The values point into storage
// that outlives the writing of the line.
using Record = std::vector<Field>;

// out += {"key":"value",...} and a line break.
void AppendJsonLine(std::string& out, const Record& record);

// out += the record's values under the given columns, empty where the record
// has no such key, and a line break. The record's keys must come in the
// columns' order; keys that are no column are left out.
void AppendCsvLine(std::string& out, const Record& record, std::span<const std::string_view> columns);

// out += the column names as a CSV header line.
void AppendCsvHeader(std::string& out, std::span<const std::string_view> columns);

}  // namespace zorvalin::cli
