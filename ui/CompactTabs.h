#pragma once
// The main window's seven tabs at its design width: the platform's style
// draws each tab with side padding that leaves the last tab out of view (and
// arrows to scroll to it). The tabs keep the style's look, each a few pixels
// narrower, so that every caption shows whole.

class QTabBar;

namespace zorvalin {

// The pixels taken off each tab's width, from its side padding only.
inline constexpr int kTabWidthTrim = 10;

void UseCompactTabs(QTabBar* tabs);

}  // namespace zorvalin
