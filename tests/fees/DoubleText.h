#pragma once
// A double written so that a failing fee shows its exact bits: in hexfloat,
// and with the 17 digits that read back as the same double.

#include <cstdio>
#include <sstream>
#include <string>

namespace zorvalin::test {

inline std::string Hex(double v) {
  std::ostringstream out;
  out << std::hexfloat << v;
  return out.str();
}

inline std::string Decimal17(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

}  // namespace zorvalin::test
