#pragma once
// The controller tree a script builds, as indented text (the script-tree tool and the tests).
//   RecordingBuildSink  keeps every binding and note per controller instead of binding into the
//                       model; inclusion conditions hold when listed
//   DumpArea            a script-filled area with a panel that records what it is told
//   DumpControllerTree  one line per controller: its class, then its bindings and notes
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formengine/parser/ParserController.h"
#include "formengine/parser/ScriptBuildParts.h"

class RecordingBuildSink final : public ScriptBuildSink {
 public:
  void Bind(BaseController& controller, ScriptBinding binding, std::string_view path) override;
  void Note(BaseController& controller, std::string_view name, std::string_view value) override;
  [[nodiscard, gnu::warn_unused_result]] bool ConditionHolds(std::string_view path) override;

  const std::vector<std::pair<std::string, std::string>>& NotesOf(
      const BaseController& controller) const;

  std::set<std::string, std::less<>> trueConditions;

 private:
  std::map<const BaseController*, std::vector<std::pair<std::string, std::string>>> notes_;
};

class DumpArea final : public ParserController {
 public:
  // A content area has its rows start at column 3, a task list or print area at 0.
  DumpArea(RecordingBuildSink& sink, int areaKind, bool screenReader);

  int AreaKind() const override { return areaKind_; }
  void SetScope(std::string_view path) override;
  void TargetArea(int screenFlags) override { flags_ = screenFlags; }
  void ShowContext(std::string_view /*text*/, bool /*shown*/) override {}
  int ScreenFlags() const override { return flags_; }
  BaseController* Panel() override { return panel_; }
  [[nodiscard, gnu::warn_unused_result]] bool Finish() override;
  [[nodiscard, gnu::warn_unused_result]] bool PrintAborted() override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool ScreenReaderMode() const override {
    return screenReader_;
  }
  void SetTitle(std::string_view /*title*/) override {}

  int FinishCount() const { return finishCount_; }

 private:
  RecordingBuildSink& sink_;
  BaseController* panel_ = nullptr;
  int areaKind_;
  bool screenReader_;
  int flags_ = 0;
  int finishCount_ = 0;
};

std::string DumpControllerTree(const BaseController& root, const RecordingBuildSink& sink);
