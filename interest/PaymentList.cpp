/*
 * Cuts a typed line into entries and reads each as a day, a colon and a rest. ListEntries makes
 * the separators ASCII and splits the line, and ReadEntries takes the day before each colon.
 * ReadPaymentList then keeps the rest as text, while ReadSpanList reads it as a second day. A bad
 * entry gives its index and an empty list, and the two message functions turn such an index into
 * words for the user.
 */
#include "interest/PaymentList.h"

#include <string>
#include <string_view>

#include "dates/Date.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

// The line with the full-width separators made ASCII, walking the code page
// 936 characters whole: an ASCII byte is never the second byte of one.
std::string AsciiSeparators(std::string_view cp936) {
  std::string out;
  out.reserve(cp936.size());
  for (std::size_t i = 0; i < cp936.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp936[i]);
    // A lead byte with nothing after it fails this test and is copied alone.
    if (byte >= 0x81 && byte <= 0xFE && i + 1 < cp936.size()) {
      const auto trail = static_cast<unsigned char>(cp936[i + 1]);
      if (byte == 0xA3 && (trail == 0xBA || trail == 0xBB || trail == 0xAC)) {
        out.push_back(trail == 0xBA ? ':' : trail == 0xBB ? ';' : ',');
      } else {
        out.append(cp936.substr(i, 2));
      }
      // Skipping the second byte keeps it from being read as a lead byte: in B0 A3 BA C3, two
      // characters, the middle bytes would otherwise pass for a full-width colon.
      ++i;
      continue;
    }
    out.push_back(cp936[i]);
  }
  return out;
}

bool IsSeparator(char c) { return c == ';' || c == ',' || c == ' ' || c == '\t'; }

// Each entry split at its first colon; nullopt when one has none or does
// not start with a day.
struct Entry {
  std::chrono::sys_days day;
  // A view into the piece's own text, so the pieces must outlive the entries; both readers keep
  // them in a local vector for that reason.
  std::string_view rest;
};

std::optional<std::size_t> ReadEntries(const std::vector<Text>& pieces, std::vector<Entry>& entries) {
  for (const Text& piece : pieces) {
    const std::string_view entry = piece.View();
    const std::size_t colon = entry.find(':');
    const auto day = colon == std::string_view::npos ? std::nullopt : DayOfIsoText(entry.substr(0, colon));
    // Every earlier piece has added one entry, so the size is the index of the bad piece: 2 when
    // the third is the first bad one.
    if (!day) return entries.size();
    entries.push_back({*day, entry.substr(colon + 1)});
  }
  return std::nullopt;
}

}  // namespace

std::vector<Text> ListEntries(const Text& typed) {
  const std::string line = AsciiSeparators(typed.View());
  std::vector<Text> pieces;
  std::size_t at = 0;
  // Runs of separators are skipped together, so no entry is empty and a blank line gives an empty
  // list. Spaces and commas split even inside an entry: "2024-03-01:5,000" becomes "2024-03-01:5"
  // and "000", and the second is then refused for want of a colon.
  while (true) {
    while (at < line.size() && IsSeparator(line[at])) ++at;
    if (at == line.size()) return pieces;
    std::size_t end = at;
    while (end < line.size() && !IsSeparator(line[end])) ++end;
    pieces.emplace_back(line.substr(at, end - at));
    at = end;
  }
}

PaymentListRead ReadPaymentList(const Text& typed) {
  const std::vector<Text> pieces = ListEntries(typed);
  std::vector<Entry> entries;
  PaymentListRead read;
  read.badEntry = ReadEntries(pieces, entries);
  if (read.badEntry) return read;
  // The amount is not looked at here, so "2024-03-01:" passes with an empty amount.
  for (const Entry& entry : entries) read.payments.push_back({entry.day, Text(entry.rest)});
  return read;
}

SpanListRead ReadSpanList(const Text& typed) {
  const std::vector<Text> pieces = ListEntries(typed);
  std::vector<Entry> entries;
  SpanListRead read;
  read.badEntry = ReadEntries(pieces, entries);
  if (read.badEntry) return read;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto last = DayOfIsoText(entries[i].rest);
    if (!last) {
      // The spans already read are dropped, so a caller never gets part of a list along with an
      // error.
      read.spans.clear();
      read.badEntry = i;
      return read;
    }
    read.spans.push_back({entries[i].day, *last});
  }
  return read;
}

Text BadPaymentEntryText(std::size_t entry) {
  // The fixed parts are converted once, on the first call, and kept.
  static const Text before = Cp936FromUtf8("第");
  static const Text after = Cp936FromUtf8("笔还款应写作 日期:金额，如 2024-03-01:5000");
  return before + IntegerText(static_cast<std::int64_t>(entry) + 1) + after;
}

Text BadSpanEntryText(std::size_t entry) {
  static const Text before = Cp936FromUtf8("第");
  static const Text after = Cp936FromUtf8("个停止计算期间应写作 起日:止日，如 2024-03-01:2024-05-31");
  return before + IntegerText(static_cast<std::int64_t>(entry) + 1) + after;
}

}  // namespace zorvalin
