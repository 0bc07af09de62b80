#pragma once
// The arrangements built into the program: dates/data/holidays-cn.csv, whose
// text the build compiles in, so neither the program nor its tests depend on
// an outside file.

#include <string_view>

namespace zorvalin {

// The file's UTF-8 text, as it is in the source tree.
std::string_view BuiltInHolidayCsv();

}  // namespace zorvalin
