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
  bool first = true;
  for (const std::string_view column : columns) {
    if (!first) out.push_back(',');
    first = false;
    for (const Field& field : record) {
      if (field.key == column) {
        AppendCsvField(out, field.value);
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
