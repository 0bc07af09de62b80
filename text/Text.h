#pragma once
// The program's texts: byte strings in code page 936 (GBK, a superset of GB2312).
// Lengths and positions count bytes; comparisons are byte for byte.

#include <string>

namespace zorvalin {

using Text = std::string;

}  // namespace zorvalin
