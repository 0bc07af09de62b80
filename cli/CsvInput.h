#pragma once
// Reading the batch's input: lines of comma-separated fields.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvalin::cli {

// Splits one line into fields. A field that starts with a double quote runs
// to the closing quote, may hold commas, and writes a quote as two. Returns
// the number of fields, kept in fields[0 …) (the vector only grows, so its
// strings are reused from line to line), or 0 when a quote is left open or
// text follows a closing quote.
std::size_t SplitCsvLine(std::string_view line, std::vector<std::string>& fields);

// Whether the input's first line is a header: not empty, and without any
// digit, which every amount and every date line holds.
bool IsHeaderLine(std::string_view line);

// The line without a trailing carriage return (a file with CRLF line ends)
// and, on the first line, without a UTF-8 byte order mark.
std::string_view BareLine(std::string_view line, bool firstLine);

}  // namespace zorvalin::cli
