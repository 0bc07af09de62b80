#pragma once
// Standard input a line at a time, each line at most kMaxLineBytes long: a
// longer line is passed over unread, so the memory a run takes does not grow
// with what its input holds.

#include <cstddef>
#include <istream>
#include <string_view>
#include <vector>

namespace zorvalin::cli {

// Ample for an amount or START,DAYS; the line break (LF or CR LF) not counted.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

enum class LineRead {
  Line,     // a line, without its LF (a CR before it stays, for BareLine)
  TooLong,  // a line longer than kMaxLineBytes, passed over
  End,      // no more input, or input that could not be read (the stream's bad())
};

class InputLines {
 public:
  explicit InputLines(std::istream& in);

  // The next line; line points into this reader until the next call.
  LineRead Next(std::string_view& line);

  // Whether more input can be read now, without waiting for it.
  bool MoreAtHand() const;

 private:
  std::istream& in_;
  // A longest line, its CR, and the NUL that istream::getline adds.
  std::vector<char> buffer_;
};

}  // namespace zorvalin::cli
