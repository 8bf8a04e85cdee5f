/*
 * Keeps the untick rules per screen and runs them in two steps. Snapshot resolves a screen's rules
 * for the current person and records each watched value. Apply clears a ticked target whose
 * watched value changed, whose component no longer applies, or which watches nothing. A rule that
 * Snapshot never resolved has no found target, so Apply skips it.
 */
#include "core/components/COntvink.h"

#include <algorithm>
#include <cstdio>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomHost.h"

namespace {

void SetFalse(const MemberRef& member) {
  member.Write(GomValue::FromBool(false), MemberWriteMode::kForced);
}

bool IsApplicableComponent(int component) {
  Component* c = ComponentAt(component);
  return c != nullptr && c->IsApplicable();
}

}  // namespace

void COntvink::BuildRules(std::span<const UntickRuleRow> rows) {
  std::string screen;
  std::vector<Rule> built;
  built.reserve(rows.size());
  for (const UntickRuleRow& row : rows) {
    // A row with a null screen takes the screen named before it; before any screen is named, that
    // is the empty string. Null paths become empty, which means absent.
    if (row.screen != nullptr) screen = row.screen;
    Rule rule;
    rule.screen = screen;
    rule.watched = row.watched != nullptr ? row.watched : "";
    rule.target = row.target != nullptr ? row.target : "";
    rule.walkUp = row.walkUp != 0;
    rule.guard = row.guard != nullptr ? row.guard : "";
    built.push_back(std::move(rule));
  }
  // Each new rule goes to the head of the list.
  rules_.insert(rules_.begin(), std::make_move_iterator(built.rbegin()),
                std::make_move_iterator(built.rend()));
}

void COntvink::Resolve(Rule& rule) {
  // "aangifte" and "ander" stand for a person: a rule is resolved again for the other person.
  const Person person = GomCurrentPerson();
  // The three references are resolved together, so the target's state stands for all of them. A
  // change of person forces them to be resolved again.
  if (rule.targetRef.state != RuleRef::State::kUnresolved && rule.resolvedForPerson == person) {
    return;
  }
  auto resolve = [&](const std::string& path, RuleRef& ref) {
    ref = RuleRef{RuleRef::State::kAbsent, MemberRef()};
    if (path.empty()) return;
    ref.member = ResolveMember(path);
    if (ref.member.Exists()) {
      ref.state = RuleRef::State::kFound;
    } else {
      ref.state = RuleRef::State::kNotFound;
      ReportUnresolved(rule.screen, path);
    }
  };
  resolve(rule.watched, rule.watchedRef);
  resolve(rule.guard, rule.guardRef);
  resolve(rule.target, rule.targetRef);
  rule.resolvedForPerson = person;
}

void COntvink::ReportUnresolved(std::string_view screen, const std::string& path) {
  // A rule table that names a member the tree lacks is the product's mistake: said once.
  if (std::find(unresolved_.begin(), unresolved_.end(), path) != unresolved_.end()) return;
  unresolved_.push_back(path);
  std::fprintf(stderr, "untick rule of screen %.*s: %s does not resolve\n",
               static_cast<int>(screen.size()), screen.data(), path.c_str());
}

void COntvink::Snapshot(std::string_view screen) {
  for (Rule& rule : rules_) {
    if (rule.screen != screen) continue;
    Resolve(rule);
    if (rule.watchedRef.Found()) rule.snapshot = rule.watchedRef.member.ReadForced();
  }
}

void COntvink::Apply(std::string_view screen) {
  for (Rule& rule : rules_) {
    if (rule.screen != screen || !rule.targetRef.Found()) continue;
    // A watched or guard path that names nothing keeps the rule from acting.
    if (!rule.watchedRef.Usable() || !rule.guardRef.Usable()) continue;
    if (!rule.targetRef.member.ReadForced().IsTrue()) continue;
    if (!rule.guardRef.Absent() && !rule.guardRef.member.ReadForced().IsTrue()) continue;
    if (rule.watchedRef.Absent()) {
      ClearTarget(rule);
    } else {
      const GomValue current = rule.watchedRef.member.ReadForced();
      // The target stays ticked only when its component applies and the value equals the snapshot,
      // so an inapplicable target is cleared even without a change. The stored snapshot becomes
      // the new value, and a second Apply compares against it.
      if (IsApplicableComponent(rule.targetRef.member.ComponentIndex()) &&
          !ValueNotEquals(rule.snapshot, current)) {
        continue;
      }
      ClearTarget(rule);
      rule.snapshot = current;
    }
    if (rule.walkUp) WalkUp(rule);
  }
}

void COntvink::ClearTarget(const Rule& rule) { SetFalse(rule.targetRef.member); }

void COntvink::WalkUp(const Rule& rule) {
  Component* target = ComponentAt(rule.targetRef.member.ComponentIndex());
  if (target == nullptr) return;
  bool metInapplicable = !target->IsApplicable();
  // The walk starts at the target's parent. It stops below the root's own children, whose bDone is
  // never cleared.
  for (Component* ancestor = target->Parent();
       ancestor != nullptr && !ancestor->IsRoot() && ancestor->Parent() != nullptr &&
       !ancestor->Parent()->IsRoot();
       ancestor = ancestor->Parent()) {
    const bool applies = ancestor->IsApplicable();
    // Once an inapplicable component has been met, the first applicable ancestor above it ends the
    // walk. An inapplicable target with an applicable parent therefore clears nothing.
    if (metInapplicable && applies) break;
    const int done = ancestor->FindMember("bDone", MemberKind::Attribute);
    if (done >= 0) SetFalse(MemberRef(ancestor->Index(), done));
    if (!applies) metInapplicable = true;
  }
}
