#pragma once
// Table shapes of the table-driven LALR(1) parser (yyfparser). scriptgen writes them at build time
// from bison's report of the automaton; the engine only reads them.
#include <cstdint>
#include <span>

enum ParserActionType : std::uint8_t {
  kParserShift = 0,
  kParserReduce = 1,
  kParserError = 2,
  kParserAccept = 3,
  kParserDefault = 4,  // continue with the row of the state named by the target
};

// One row per parser state: its default action and where its token actions sit.
struct ParserStateRow {
  std::int16_t base;       // the token actions of the state sit at base + token
  std::uint8_t lookahead;  // 0: act on type/target without reading a token (default reduction)
  std::uint8_t type;       // ParserActionType when no token row applies
  std::int16_t target;     // state to shift to, rule to reduce by, or state to continue with
};

struct ParserTokenRow {
  std::int16_t check;  // the state the row belongs to; -1 for a free row
  std::uint8_t type;
  std::int16_t target;
};

// One row per state: where its gotos sit (base + nonterminal) and the state to try on a miss
// (-1 ends the chain).
struct ParserGotoRow {
  std::int16_t base;
  std::int16_t defaultState;
};

struct ParserNonterminalRow {
  std::int16_t check;  // the state the row belongs to; -1 for a free row
  std::int16_t next;
};

// One row per rule; rule 0 is the accept rule.
struct ParserRuleRow {
  std::int16_t lhs;     // nonterminal number
  std::int16_t length;  // number of right-hand symbols
  std::int16_t action;  // handed to the reduction hook; -1 for none
};

struct ParserTables {
  std::span<const ParserStateRow> states;
  std::span<const ParserTokenRow> tokens;
  std::span<const ParserGotoRow> gotos;
  std::span<const ParserNonterminalRow> nonterminals;
  std::span<const ParserRuleRow> rules;
};
