/*
 * Runs a table-driven DFA scanner: yylexer keeps the token text, start condition, line count and a
 * last-in first-out push-back stack drained before NextInputChar, and yyflexer walks the
 * LexerTables. NextToken reads from the current condition's start state until the DFA stops, keeps
 * the longest accepting prefix, pushes the rest back and runs its winning rule. A rule that calls
 * ReturnToken ends the call; any other lets scanning go on. Tables are checked once in the
 * constructor, and inconsistent ones make every call answer 0.
 */
#include "formengine/script/runtime/yylexer.h"

namespace {

constexpr std::size_t kInitialTextSize = 1024;

}  // namespace

yylexer::yylexer() { text_.reserve(kInitialTextSize); }

int yylexer::ReadChar() {
  int c;
  // NextToken pushes its unused tail from the end, so the earliest of those characters comes out
  // first.
  if (!pushBack_.empty()) {
    c = pushBack_.back();
    pushBack_.pop_back();
  } else {
    c = NextInputChar();
  }
  if (c == '\n') ++line_;
  return c;
}

void yylexer::PushBack(int c) {
  if (c == kEndOfInput) return;
  if (c == '\n') --line_;
  pushBack_.push_back(c);
}

void yylexer::ReturnToken(int token) {
  returnFlag_ = true;
  returnToken_ = token;
}

void yylexer::ResetScanner() {
  text_.clear();
  startCondition_ = 0;
  atLineStart_ = true;
  line_ = 1;
  returnFlag_ = false;
  returnToken_ = 0;
  pushBack_.clear();
}

yyflexer::yyflexer(const LexerTables& tables) : tables_(tables), valid_(TablesHoldTogether()) {
  chars_.reserve(kInitialTextSize);
  states_.reserve(kInitialTextSize);
}

bool yyflexer::TablesHoldTogether() const {
  const auto stateCount = static_cast<long>(tables_.states.size());
  // States 0 (dead) and 1, 2 (condition 0 mid-line and at a line start) must exist.
  if (stateCount < 3) return false;
  for (const auto& row : tables_.states) {
    if (row.defaultState >= stateCount || -row.defaultState >= stateCount) return false;
    if (row.match < 0) {
      const auto at = static_cast<std::size_t>(-row.match);
      // A list must start with a rule number above 0 and end with a 0 inside the table.
      if (at >= tables_.matchLists.size() || tables_.matchLists[at] <= 0) return false;
      std::size_t end = at;
      while (end < tables_.matchLists.size() && tables_.matchLists[end] != 0) ++end;
      if (end == tables_.matchLists.size()) return false;
    }
  }
  for (const auto& row : tables_.transitions) {
    if (row.next < 0 || row.next >= stateCount || row.check >= stateCount) return false;
  }
  return true;
}

int yyflexer::Step(int state, int c) const {
  // A chain of positive defaults is never longer than the number of states.
  for (std::size_t hops = 0; hops < tables_.states.size(); ++hops) {
    const LexerStateRow& row = tables_.states[static_cast<std::size_t>(state)];
    const long index = static_cast<long>(row.base) + c;
    if (index >= 0 && index < static_cast<long>(tables_.transitions.size()) &&
        tables_.transitions[static_cast<std::size_t>(index)].check == state) {
      return tables_.transitions[static_cast<std::size_t>(index)].next;
    }
    if (row.defaultState > 0) {
      state = row.defaultState;
      continue;
    }
    // A negative default catches only bytes 0..255, so 256 goes to the dead state; default -7
    // sends a byte without a row to state 7.
    if (row.defaultState < 0) return (c >= 0 && c <= 255) ? -row.defaultState : 0;
    return 0;
  }
  return 0;
}

int yyflexer::WinningRule(int state) const {
  const int match = tables_.states[static_cast<std::size_t>(state)].match;
  return match >= 0 ? match : tables_.matchLists[static_cast<std::size_t>(-match)];
}

int yyflexer::NextToken() {
  if (!valid_) return 0;
  for (;;) {
    // Conditions are even, so condition 2 starts in state 3, or 4 at a line start; a negative or
    // too large condition reads as end of input.
    const int start = 1 + startCondition_ + (atLineStart_ ? 1 : 0);
    if (startCondition_ < 0 || start >= static_cast<int>(tables_.states.size())) return 0;

    chars_.clear();
    states_.clear();
    int state = start;
    for (;;) {
      const int c = ReadChar();
      if (c == kEndOfInput) break;
      const int next = Step(state, c);
      chars_.push_back(c);
      states_.push_back(next);
      if (next == 0) break;
      state = next;
      const LexerStateRow& row = tables_.states[static_cast<std::size_t>(next)];
      // A state with base 0 and default 0 is taken as having no way onward, so no further
      // character is read.
      if (row.defaultState == 0 && row.base == 0) break;  // no way onward
    }

    // Only end of input was read: the scanner returns to condition 0 at a line start and reports
    // 0, unless AtEndOfInput answers false and reading starts again.
    if (chars_.empty()) {
      if (AtEndOfInput()) {
        startCondition_ = 0;
        atLineStart_ = true;
        text_.clear();
        return 0;
      }
      continue;
    }

    // The longest prefix that ends in an accepting state; the rest is read again.
    std::size_t length = chars_.size();
    while (length > 0 && tables_.states[static_cast<std::size_t>(states_[length - 1])].match == 0)
      --length;
    // No prefix accepts: all but the first character are read again and the first goes to
    // WriteChar, so unmatched bytes are dropped one at a time.
    if (length == 0) {
      for (std::size_t i = chars_.size(); i-- > 1;) PushBack(chars_[i]);
      WriteChar(chars_[0]);
      continue;
    }
    // Characters "ab" reaching states 4 then 0, with 4 accepting, give length 1, and 'b' is pushed
    // back.
    for (std::size_t i = chars_.size(); i-- > length;) PushBack(chars_[i]);

    text_.clear();
    for (std::size_t i = 0; i < length; ++i) text_.push_back(static_cast<char>(chars_[i]));
    atLineStart_ = chars_[length - 1] == '\n';
    // Cleared first, so a rule without ReturnToken makes the loop look for the next token.
    returnFlag_ = false;
    RunAction(WinningRule(states_[length - 1]));
    if (returnFlag_) return returnToken_;
  }
}
