#pragma once
// The root's child "ontvink": the untick rules. A rule clears a "done" mark (its target) when an
// answer it watches changed on a screen: when a screen opens the watched values are
// snapshotted, when its changes are taken the rules of that screen compare and untick. The
// product's untick class supplies the rows (BuildRules in its constructor).
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/gom/Component.h"
#include "core/gom/GomHost.h"
#include "core/gom/MemberRef.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// One row of the product's rule table. Paths are GOM paths ("aangifte.box2.bDone",
// "aangever.burgerlijkeStaat.HeeftFiscalePartner()").
struct UntickRuleRow {
  const char* screen;   // null: the screen of the row before
  const char* watched;  // null: none -- the target is cleared whenever the rule runs
  const char* target;   // the Bool member to clear
  int walkUp;           // non-zero: also clear "bDone" of the target's ancestors
  const char* guard;    // null: none; otherwise the rule runs only while it is true
};

class COntvink : public Component {
 public:
  COntvink() = default;
  void CreateChildren() override {}

  // One rule per row, each put at the head of the list (the last row runs first).
  void BuildRules(std::span<const UntickRuleRow> rows);
  void BuildRules(const UntickRuleRow* rows, int count) {
    BuildRules(
        std::span<const UntickRuleRow>(rows, count > 0 ? static_cast<std::size_t>(count) : 0));
  }

  // When a screen opens: resolves the rules of that screen and keeps their watched values.
  void Snapshot(std::string_view screen);
  // When a screen's changes are taken: unticks what the changes of that screen invalidate.
  void Apply(std::string_view screen);

  int RuleCount() const { return static_cast<int>(rules_.size()); }
  // The paths of rules that name nothing in the tree, each once, in the order they were met. Such
  // a rule never acts; each is also reported on standard error when first met.
  const std::vector<std::string>& UnresolvedPaths() const { return unresolved_; }

 private:
  // A rule's reference to a member by one of its paths.
  struct RuleRef {
    enum class State {
      kUnresolved,  // not resolved yet
      kAbsent,      // the rule has no such path
      kNotFound,    // the path names nothing in the tree: the rule never acts
      kFound,
    };
    State state = State::kUnresolved;
    MemberRef member;
    [[nodiscard]] bool Absent() const { return state == State::kAbsent; }
    [[nodiscard]] bool Found() const { return state == State::kFound; }
    // Resolved, and either found or not asked for.
    [[nodiscard]] bool Usable() const { return Found() || Absent(); }
  };

  struct Rule {
    std::string screen;
    std::string watched;  // empty: none
    std::string target;
    bool walkUp = false;
    std::string guard;  // empty: none
    RuleRef watchedRef;
    RuleRef targetRef;
    RuleRef guardRef;
    std::optional<Person> resolvedForPerson;  // none: not resolved yet
    GomValue snapshot;
  };

  void Resolve(Rule& rule);
  void ReportUnresolved(std::string_view screen, const std::string& path);
  void ClearTarget(const Rule& rule);
  void WalkUp(const Rule& rule);

  std::vector<Rule> rules_;  // in list order: the last row first
  std::vector<std::string> unresolved_;
};
