#pragma once
// The rates built into the program: interest/data/lpr-cn.csv and
// interest/data/pboc-benchmark-cn.csv, whose texts the build compiles in, so
// neither the program nor its tests depend on an outside file.

#include <string_view>

namespace zorvalin {

// The files' UTF-8 texts, as they are in the source tree.
std::string_view BuiltInLprCsv();
std::string_view BuiltInBenchmarkCsv();

}  // namespace zorvalin
