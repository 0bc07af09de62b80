#pragma once
// The connections to the store that a thread keeps open between operations,
// as the running program keeps them: closed here the way the program itself
// closes them, with no hook in the program for it.

namespace zorvalin::test {

// Closes the connections this thread keeps open, as a restart of the program
// would; the files are then complete on their own. A thread keeps at most two
// and closes the oldest when it uses a third store, so this reads two stores
// of its own (one pair for each user, in /tmp, kept between runs), which push
// out whatever the thread kept.
void CloseKeptConnection();

}  // namespace zorvalin::test
