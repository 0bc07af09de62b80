#pragma once
// The program's texts: byte strings in code page 936 (GBK, a superset of GB2312).
// Lengths and positions count bytes; comparisons are byte for byte.

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zorvalin {

// A text in code page 936, not just any bytes: UTF-8 (a source literal, a
// typed QString, a file path) becomes one only through the conversions of
// text/Cp936.h, and bytes known to be code page 936 already (ASCII digits, a
// test's escaped bytes) through the explicit constructor. The bytes come out
// through Bytes() or View(), at the edges.
class Text {
 public:
  Text() = default;
  explicit Text(std::string cp936) : bytes_(std::move(cp936)) {}
  explicit Text(std::string_view cp936) : bytes_(cp936) {}
  explicit Text(const char* cp936) : bytes_(cp936) {}

  const std::string& Bytes() const { return bytes_; }
  std::string_view View() const { return bytes_; }

  bool empty() const { return bytes_.empty(); }
  std::size_t size() const { return bytes_.size(); }
  char operator[](std::size_t position) const { return bytes_[position]; }
  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  void clear() { bytes_.clear(); }

  Text& operator+=(const Text& more) {
    bytes_ += more.bytes_;
    return *this;
  }
  friend Text operator+(Text first, const Text& second) {
    first += second;
    return first;
  }

  friend bool operator==(const Text&, const Text&) = default;
  friend std::strong_ordering operator<=>(const Text&, const Text&) = default;

 private:
  std::string bytes_;
};

}  // namespace zorvalin
