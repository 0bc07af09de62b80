#include "cli/Record.h"

#include "cli/OutputText.h"

namespace zorvalin::cli {

void AppendJsonLine(std::string& out, const Record& record) {
  out.push_back('{');
  bool first = true;
  for (const Field& field : record) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, field.key);
    out.push_back(':');
    AppendJsonString(out, field.value);
  }
  out += "}\n";
}

void AppendCsvLine(std::string& out, const Record& record, std::span<const std::string_view> columns) {
  // The records list their keys in column order, so one pass over both
  // finds every field; a key that is no column is passed over.
  std::size_t next = 0;
  bool first = true;
  for (const std::string_view column : columns) {
    if (!first) out.push_back(',');
    first = false;
    for (std::size_t i = next; i < record.size(); ++i) {
      if (record[i].key == column) {
        AppendCsvField(out, record[i].value);
        next = i + 1;
        break;
      }
    }
  }
  out.push_back('\n');
}

void AppendCsvHeader(std::string& out, std::span<const std::string_view> columns) {
  bool first = true;
  for (const std::string_view column : columns) {
    if (!first) out.push_back(',');
    first = false;
    out += column;
  }
  out.push_back('\n');
}

}  // namespace zorvalin::cli
