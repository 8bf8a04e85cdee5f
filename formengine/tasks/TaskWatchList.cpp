/*
 * Resolves a task's watched paths to a component and member, keeps the last value read for each so
 * a later read tells whether it changed, and reads a task's paths out of a ".SUR" entry's text.
 * ForPath accepts only attribute and function members; Changed compares and stores; Rebase clears
 * the stored value and calls Changed, so later checks compare against the present value.
 */
#include "formengine/tasks/TaskWatchList.h"

#include <algorithm>
#include <cctype>

#include "core/data/HeaderTokenizer.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/gom/MemberTable.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool IsOpeningBrace(int token) { return token == '{' || token == HeaderTokenizer::kLeftBrace; }
bool IsClosingBrace(int token) { return token == '}' || token == HeaderTokenizer::kRightBrace; }

bool ComponentApplies(int component) {
  Component* found = ComponentAt(component);
  return found != nullptr && found->IsApplicable();
}

}  // namespace

std::optional<WatchedValue> WatchedValue::ForPath(std::string_view path) {
  WatchedValue watched;
  const PathResolution found = ResolvePath(path);
  if (found.kind != MemberKind::Attribute && found.kind != MemberKind::Function) {
    return std::nullopt;
  }
  watched.component = found.component;
  watched.member = found.member;
  return watched;
}

bool WatchedValue::Changed() {
  if (!ComponentApplies(component)) {
    // A component that stops applying counts as one change; last then stays unset, so later calls
    // report none.
    if (last.IsUnset()) return false;
    last = GomValue();
    return true;
  }
  GomValue current = MemberRef(component, member).Read();
  if (!last.IsUnset() && ValueEquals(last, current)) return false;
  last = std::move(current);
  return true;
}

void WatchedValue::Rebase() {
  last = GomValue();
  [[maybe_unused]] const bool seen = Changed();  // only the new baseline matters
}

std::vector<std::string> ReadTaskWatchList(std::string_view text, std::string_view identifier) {
  std::vector<std::string> paths;
  HeaderTokenizer tokens;
  tokens.SetText(text);
  // Blocks of other identifiers are still walked so the next block starts in step; e.g. identifier
  // "a" on "A" { "x" } "B" { "z" } gives only x.
  while (tokens.NextToken() == HeaderTokenizer::kString) {
    const bool matches = SameIgnoringCase(tokens.TokenText(), identifier);
    if (!IsOpeningBrace(tokens.NextToken())) break;
    int token = tokens.NextToken();
    for (; token == HeaderTokenizer::kString; token = tokens.NextToken())
      if (matches) paths.push_back(tokens.TokenText());
    if (!IsClosingBrace(token)) break;
  }
  return paths;
}
