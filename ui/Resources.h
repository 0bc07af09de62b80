#pragma once
// The pictures and texts compiled into the program.

#include <QString>

namespace zorvalin {

// Registers the program's resources. The windows call it before they load
// any of them; calling it again does nothing.
void LoadResources();

// A text of the program's resources (":/texts/..."), read as UTF-8; empty when
// there is none.
QString ResourceText(const QString& path);

}  // namespace zorvalin
