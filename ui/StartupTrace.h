#pragma once
// Marks on the way from the program's start to its first drawn window, for the
// start-up benchmark. Off unless the logging rule "zorvalin.startup=true" is
// set (QT_LOGGING_RULES); then each mark goes to standard error as
// "zorvalin.startup: <mark> <seconds on the monotonic clock>", a clock that
// other processes on the machine read alike.

namespace zorvalin {

void MarkStartup(const char* mark);

}  // namespace zorvalin
