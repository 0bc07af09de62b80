// The peak memory of zorvalin-cli batch, the installed program itself, fed
// through a pipe as a court's script would feed it: one million lines, and
// one line of 100 MB. Output goes to /dev/null; the figure is the process's
// peak resident set (ru_maxrss), whatever the time. Goal: under 20 MB each.
//
//   bench_cli_memory

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

// Hands out the input a piece at a time, so that the benchmark itself never
// holds it whole: an empty piece ends it.
using InputPieces = std::function<std::string()>;

struct Run {
  int status = -1;  // the exit status, or -1 when the program did not exit
  double peakMegabytes = 0;
  long long inputBytes = 0;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

// Runs zorvalin-cli with the arguments, its standard input a pipe fed from
// pieces, its output and errors thrown away.
Run RunProgram(std::vector<std::string> args, const InputPieces& pieces) {
  Run run;
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  args.insert(args.begin(), ZORVALIN_CLI_EXECUTABLE);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[0]);
  if (spawned != 0) {
    ::close(pipeEnds[1]);
    return run;
  }
  for (std::string piece = pieces(); !piece.empty(); piece = pieces()) {
    if (!WriteAll(pipeEnds[1], piece)) break;  // the program stopped reading
    run.inputBytes += static_cast<long long>(piece.size());
  }
  ::close(pipeEnds[1]);
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return run;
}

const std::vector<std::string> kBatch = {"batch", "--divorce-base", "50", "--personality-base", "100"};

void Measure(benchmark::State& state, const InputPieces& pieces, int expectedStatus) {
  Run run;
  for (auto _ : state) {
    run = RunProgram(kBatch, pieces);
  }
  if (run.status != expectedStatus) {
    state.SkipWithError(("exit status " + std::to_string(run.status)).c_str());
  }
  state.counters["peak_RSS_MB"] = run.peakMegabytes;
  state.counters["input_MB"] = static_cast<double>(run.inputBytes) / 1e6;
}

// The program with nothing to read: what it takes whatever the input.
void BM_NoInput(benchmark::State& state) {
  Measure(
      state, [] { return std::string(); }, 0);
}
BENCHMARK(BM_NoInput)->Unit(benchmark::kSecond)->Iterations(1);

// One million lines, amounts of every band and, every tenth line, a date.
void BM_MillionLines(benchmark::State& state) {
  static const char* const kLines[] = {"0.01\n",   "999.99\n",      "10000\n",      "12345.67\n",
                                       "150000\n", "333333.33\n",   "1234567.89\n", "99999999999\n",
                                       "60000\n",  "2007-10-01,5\n"};
  constexpr int kLineCount = 1000000;
  constexpr int kLinesAPiece = 10000;
  int written = 0;
  Measure(
      state,
      [&written] {
        std::string piece;
        for (int i = 0; i < kLinesAPiece && written < kLineCount; ++i, ++written) {
          piece += kLines[written % std::size(kLines)];
        }
        return piece;
      },
      0);
  state.counters["lines"] = kLineCount;
}
BENCHMARK(BM_MillionLines)->Unit(benchmark::kSecond)->Iterations(1);

// An amount, a line of 100 MB of commas, an amount: the long line is refused.
void BM_HundredMegabyteLine(benchmark::State& state) {
  constexpr int kPieces = 100;
  const std::string commas(1000000, ',');
  int piece = -1;
  Measure(
      state,
      [&] {
        ++piece;
        if (piece == 0) return std::string("1\n");
        if (piece <= kPieces) return commas;
        if (piece == kPieces + 1) return std::string("\n2\n");
        return std::string();
      },
      1);
}
BENCHMARK(BM_HundredMegabyteLine)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A program that stops reading must not end the benchmark.
  ::signal(SIGPIPE, SIG_IGN);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
