#pragma once
// Table shapes of the table-driven scanner (yyflexer). scriptgen writes them at build time from a
// token-rule file; the engine only reads them.
#include <cstdint>
#include <span>

// One row per DFA state. State 0 is the dead state; state 1 + c (and 2 + c at the start of a line)
// is the start state of start condition c (an even number).
struct LexerStateRow {
  // Where to go for a byte the state has no transition row for: > 0 look again in that state,
  // < 0 go to state -default for any byte 0..255, 0 the dead state.
  std::int16_t defaultState;
  // The state's transitions sit at base + byte in the transition table (their check is the state).
  std::int16_t base;
  // 0 accepts nothing; > 0 the one rule accepted; < 0 the negated index of a 0-ended list of rules
  // in the match lists, the winning (first listed) rule first.
  std::int16_t match;
};

struct LexerTransitionRow {
  std::int16_t next;
  std::int16_t check;  // the state the row belongs to; -1 for a free row
};

struct LexerTables {
  std::span<const LexerStateRow> states;
  std::span<const LexerTransitionRow> transitions;
  std::span<const std::int16_t> matchLists;
};
