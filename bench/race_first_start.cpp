// Two copies on a machine without a store, over and over: copy A starts (it
// makes the store) and saves 70/140; copy B starts 0 to 40 ms after A. A trial
// whose save succeeded counts as lost when the store then holds anything but
// A's amounts.
//
//   build/<dir>/bench/race_first_start [trials]      (1000 by default)
//
// Prints the trials, the lost saves and the copies that failed (a store busy
// past its timeout is a failure, not a loss: nothing is overwritten).

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "settings/BaseAmountStore.h"

namespace {

using zorvalin::BaseAmounts;
using zorvalin::BaseAmountStore;

// Runs body in a child process; its exit code, 0 when body returned normally.
template <class Body>
pid_t Spawn(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 0;
    try {
      body();
    } catch (...) {
      code = 1;
    }
    std::_Exit(code);
  }
  return pid;
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  const int trials = argc > 1 ? std::atoi(argv[1]) : 1000;
  char pattern[] = "/tmp/zorvalin-race-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 2;
  const std::filesystem::path root = pattern;
  std::mt19937 random(20071001);
  std::uniform_int_distribution<int> delayMicroseconds(0, 40000);

  int lost = 0;
  int failedCopies = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const std::string path = (root / std::to_string(trial) / "registry.sqlite3").string();
    const auto delay = std::chrono::microseconds(delayMicroseconds(random));
    const pid_t copyA = Spawn([&] {
      const BaseAmountStore store(path);
      store.EnsureBases();
      store.WriteBases(70, 140);
    });
    const pid_t copyB = Spawn([&] {
      std::this_thread::sleep_for(delay);
      BaseAmountStore(path).EnsureBases();
    });
    const bool savedByA = ExitCodeOf(copyA) == 0;
    failedCopies += !savedByA + (ExitCodeOf(copyB) != 0);
    if (!savedByA) continue;
    try {
      const BaseAmounts bases = BaseAmountStore(path).ReadBases();
      if (bases.divorceBase != 70 || bases.personalityBase != 140) ++lost;
    } catch (...) {
      ++lost;
    }
  }
  std::filesystem::remove_all(root);
  std::printf("trials %d, saves lost %d, copies failed %d\n", trials, lost, failedCopies);
  return lost == 0 ? 0 : 1;
}
