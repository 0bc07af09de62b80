#pragma once

namespace zorvalin {

// Registers the pictures and texts compiled into the program. The windows
// call it before they load any of them; calling it again does nothing.
void LoadResources();

}  // namespace zorvalin
