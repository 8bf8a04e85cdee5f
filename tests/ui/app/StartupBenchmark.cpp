// The program's start-up against the least a wx program does to show a window
// (startup_minimal_frame), both measured the same way in the same run: the time from just before
// the process is started to its first idle moment (which each reports on standard output:
// TARVALON_STARTUP_PROBE for the program, after its task list was laid out), and the process's
// peak resident memory (its resource usage at the end, as GNU time reports it). Ten runs each;
// the medians are what counts. Needs a display.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct StartMeasure {
  double seconds = 0;     // start to first idle
  double peakKiB = 0;     // peak resident memory
  bool reported = false;  // the process reported its first idle moment
};

// Starts the program in a home of its own and waits for its end.
StartMeasure MeasureStart(const char* program, const std::string& home) {
  int out[2];
  if (::pipe(out) != 0) return {};
  const long long started = MonotonicNanoseconds();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, STDERR_FILENO);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("TARVALON_STARTUP_PROBE", "1", 1);
    ::setenv("TARVALON_SCREEN_READER", "0", 1);
    ::setenv("NO_AT_BRIDGE", "1", 1);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string output;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  StartMeasure measure;
  const std::size_t at = output.find("startup-idle-ns=");
  if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return measure;
  const long long idle = std::atoll(output.c_str() + at + 16);
  measure.seconds = static_cast<double>(idle - started) / 1e9;
  measure.peakKiB = static_cast<double>(usage.ru_maxrss);
  measure.reported = true;
  return measure;
}

void MeasureProgram(benchmark::State& state, const char* program) {
  const std::string home =
      (std::filesystem::temp_directory_path() / ("tarvalon-bench-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(home);
  for (auto _ : state) {
    const StartMeasure measure = MeasureStart(program, home);
    if (!measure.reported) {
      state.SkipWithError("the program did not report its first idle moment");
      break;
    }
    state.SetIterationTime(measure.seconds);
    state.counters["peak_KiB"] = measure.peakKiB;
  }
  std::filesystem::remove_all(home);
}

void BM_StartMinimalFrame(benchmark::State& state) { MeasureProgram(state, MINIMAL_FRAME); }
void BM_StartProgram(benchmark::State& state) { MeasureProgram(state, TARVALON_PROGRAM); }

BENCHMARK(BM_StartMinimalFrame)
    ->Iterations(1)
    ->Repetitions(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartProgram)
    ->Iterations(1)
    ->Repetitions(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

}  // namespace
