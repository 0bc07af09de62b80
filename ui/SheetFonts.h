#pragma once
// The fonts a calculation sheet is printed in: 黑体 for the title and the
// figures, 宋体 for the rest, in printed points.

#include <QFont>
#include <vector>

namespace zorvalin {

enum class SheetStyle { Title, Body, Bold, Working, Note, TableHeader };

QFont SheetFont(SheetStyle style);

// Every font SheetFont gives, once each.
std::vector<QFont> SheetFonts();

}  // namespace zorvalin
