#include "cli/InputLines.h"

#include <limits>

namespace zorvalin::cli {

InputLines::InputLines(std::istream& in) : in_(in), buffer_(kMaxLineBytes + 2) {}

LineRead InputLines::Next(std::string_view& line) {
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  const auto count = static_cast<std::size_t>(in_.gcount());
  if (in_.bad() || (in_.fail() && count == 0)) return LineRead::End;
  if (in_.fail()) {
    // The buffer filled before the line ended: the rest goes unread.
    in_.clear();
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return in_.bad() ? LineRead::End : LineRead::TooLong;
  }
  // gcount counts the LF when there was one; the last line may lack it.
  line = std::string_view(buffer_.data(), in_.eof() ? count : count - 1);
  const bool crLf = line.size() == kMaxLineBytes + 1 && line.back() == '\r';
  return line.size() > kMaxLineBytes && !crLf ? LineRead::TooLong : LineRead::Line;
}

bool InputLines::MoreAtHand() const { return in_.rdbuf() != nullptr && in_.rdbuf()->in_avail() > 0; }

}  // namespace zorvalin::cli
