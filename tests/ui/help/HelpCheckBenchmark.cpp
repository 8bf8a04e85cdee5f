// How long the start's check of the help book takes: reading the file and checking the whole
// book, on the built book (accepted) and on each bad book of the table (refused). The peak memory
// of one check: help_check_probe under /usr/bin/time -v.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/init.h>

#include "core/helpbook/BookCheck.h"
#include "tests/ui/help/BadBooks.h"
#include "tests/ui/help/BookArchive.h"

namespace {

void Wx() { [[maybe_unused]] static const auto* const initializer = new wxInitializer; }

using helpbook::BookState;

void CheckFile(benchmark::State& state, const std::string& bytes, BookState expected) {
  const std::string path = "/tmp/bench_help_check-" + std::to_string(::getpid()) + ".htb";
  std::ofstream(path, std::ios::binary) << bytes;
  for (auto _ : state) {
    std::string read;
    const bool readable = helpbook::ReadBookFile(path, read);
    const BookState found = readable ? helpbook::CheckBook(read).state : BookState::kOtherShape;
    if (found != expected) state.SkipWithError("the check answered otherwise");
    benchmark::DoNotOptimize(found);
  }
  std::remove(path.c_str());
}

void BuiltBookAccepted(benchmark::State& state) {
  Wx();
  std::ifstream in(BuiltBookPath(), std::ios::binary);
  CheckFile(state, {std::istreambuf_iterator<char>(in), {}}, BookState::kAccepted);
}
BENCHMARK(BuiltBookAccepted)->Unit(benchmark::kMicrosecond);

const bool kRegistered = [] {
  for (const BadBook& bad : BadBooks())
    benchmark::RegisterBenchmark(
        ("Refused/" + std::string(bad.name)).c_str(),
        [&bad](benchmark::State& state) {
          Wx();
          const std::string bytes = bad.bytes();
          // A book the reader cannot read at all is refused by size.
          CheckFile(state, bytes,
                    bytes.size() > helpbook::kLargestBook ? BookState::kOtherShape : bad.state);
        })
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
