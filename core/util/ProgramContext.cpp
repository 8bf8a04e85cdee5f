#include "core/util/ProgramContext.h"

#include <mutex>
#include <utility>

namespace {

struct Record {
  std::function<program_seams::Restore()> save;
  std::function<void()> reset;
};

// Records are registered on their first use, which may come from another thread than a scope's.
// The lock guards the list only: saving and restoring run outside it, as a record's copy may
// use another layer's seams for the first time.
std::mutex& RegistryLock() {
  static std::mutex lock;
  return lock;
}

std::vector<Record>& Registry() {
  static std::vector<Record> records;
  return records;
}

std::vector<Record> RegisteredRecords() {
  const std::lock_guard<std::mutex> guard(RegistryLock());
  return Registry();
}

}  // namespace

bool program_seams::Register(std::function<Restore()> save, std::function<void()> reset) {
  const std::lock_guard<std::mutex> guard(RegistryLock());
  Registry().push_back({std::move(save), std::move(reset)});
  return true;
}

ScopedProgramContext::ScopedProgramContext() {
  const std::vector<Record> records = RegisteredRecords();
  known_ = records.size();
  restore_.reserve(known_);
  for (const Record& record : records) restore_.push_back(record.save());
}

ScopedProgramContext::~ScopedProgramContext() {
  const std::vector<Record> records = RegisteredRecords();
  for (std::size_t i = known_; i < records.size(); ++i) records[i].reset();
  for (const program_seams::Restore& restore : restore_) restore();
}
