#pragma once
// Shared by the data-file tests: a scratch folder and a fatal-error handler that throws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/data/FileVersion.h"
#include "core/data/MessageList.h"
#include "core/data/RepositorySet.h"
#include "core/util/FatalError.h"

namespace datatest {

struct FatalErrorThrown {
  std::string title;
  std::string text;
};

// Fatal errors become exceptions for the life of the object.
class ThrowOnFatal {
 public:
  ThrowOnFatal()
      : scope_([](std::string_view title, std::string_view text) {
          throw FatalErrorThrown{std::string(title), std::string(text)};
        }) {}

 private:
  ScopedFatalErrorHandler scope_;
};

// Runs the action and answers the fatal error it reported, or nothing.
inline std::optional<FatalErrorThrown> CatchFatal(const std::function<void()>& action) {
  ThrowOnFatal guard;
  try {
    action();
  } catch (const FatalErrorThrown& fatal) {
    return fatal;
  }
  return std::nullopt;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() /
            ("tarvalon_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }
  std::string Folder() const { return path_.string() + "/"; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message texts of a built resource folder's archive, read as the program reads them;
// `opened` says whether the archive opened and parsed.
struct ShippedMessages {
  explicit ShippedMessages(const std::string& resourceFolder)
      : context("XR", 2013, resourceFolder + "/"),
        list([this](std::string_view name) { return set.EntryContent(name, "MLD"); }) {
    ThrowOnFatal fatal;
    opened = set.OpenMessages(context) && list.Parse();
  }

  FixedDataFileContext context;
  RepositorySet set;
  MeldingenList list;
  bool opened = false;
};

}  // namespace datatest
