#pragma once
// Table-driven LALR(1) parser engine. yyparser keeps the parser state (state and value stacks,
// lookahead, error counters, exit request); yyfparser runs the parse loop over a ParserTables.
// Value is the attribute value of a grammar symbol.
//
// Tie-breaks of the tables are kept exactly: a state that needs no lookahead acts without
// reading a token (default reduction); a reduction's value starts as the value of its first
// right-hand symbol (an empty rule keeps the value of the previous reduction); the first syntax
// error that no error rule absorbs abandons the parse, leaving whatever the reductions built.
//
// A parse can be recorded (Record): every shift with its value, every reduction, every error and
// every state given up in recovery. Replay runs the recorded steps again over the value stack,
// with the same reductions on the same values, without a scanner or the tables' searches.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "formengine/script/runtime/ParserTables.h"

// What one parse did, step by step.
template <typename Value>
struct yyrecording {
  enum class Kind : std::uint8_t { kShift, kReduce, kError, kShiftError, kPop, kAccept, kOther };
  struct Step {
    Kind kind;
    int number;  // kReduce: the rule's row; kOther: the recorder's own code
  };
  std::vector<Step> steps;
  std::vector<Value> shifted;  // the values of the kShift steps, in order

  void Clear() {
    steps.clear();
    shifted.clear();
  }
};

template <typename Value>
class yyparser {
 public:
  static constexpr int kErrorToken = 256;
  static constexpr std::size_t kInitialStackSize = 100;
  // Deeper nesting than this is refused as a stack overflow rather than exhausting memory.
  static constexpr std::size_t kMaxStackSize = 100000;

  virtual ~yyparser() = default;

  // 0 when the input was accepted, 1 when the parse was abandoned (or the exit result when an
  // exit was requested during a reduction).
  int Parse() {
    states_.clear();
    values_.clear();
    lookahead_ = -1;
    haveLookahead_ = false;
    recovering_ = 0;
    errors_ = 0;
    exitRequested_ = false;
    exitResult_ = 0;
    if (!Push(0, Value{})) return 1;
    return ParseLoop();
  }

  // Ends the running parse after the reduction being performed, with this result.
  void RequestExit(int result) {
    exitRequested_ = true;
    exitResult_ = result;
  }

  int ErrorCount() const { return errors_; }
  // The token held as lookahead (after an abandoned parse: the one that did not fit), or -1.
  int LookaheadToken() const { return haveLookahead_ ? lookahead_ : -1; }
  const Value& LookaheadValue() const { return lookaheadValue_; }
  std::size_t StackDepth() const { return states_.size(); }

  // Records the next parses into the recording (null: records nothing). It must outlive them.
  void Record(yyrecording<Value>* recording) { recording_ = recording; }

 protected:
  yyparser() {
    states_.reserve(kInitialStackSize);
    values_.reserve(kInitialStackSize);
  }

  virtual int ParseLoop() = 0;
  // Runs the action of a reduction: reads ReductionValues(), writes Result().
  virtual void RunReduction(int action) = 0;
  // The next token of the attached scanner, its value in the lookahead value.
  virtual int GetToken() = 0;
  // The error reporter; shows nothing.
  virtual void Nothing5(const char* /*text*/) {}
  virtual void SyntaxError() { Nothing5("syntax error"); }
  virtual void StackOverflow() { Nothing5("yacc stack overflow"); }
  // Receives each token thrown away during error recovery; does nothing.
  virtual void Nothing7(int /*token*/) {}

  // The values of the right-hand symbols of the reduction being performed, first to last.
  std::span<Value> ReductionValues() { return reductionValues_; }
  Value& Result() { return result_; }
  Value& LookaheadValueBuffer() { return lookaheadValue_; }

  bool Push(int state, Value value) {
    if (states_.size() >= kMaxStackSize) {
      StackOverflow();
      return false;
    }
    states_.push_back(static_cast<std::int16_t>(state));
    values_.push_back(std::move(value));
    return true;
  }

  void Pop(std::size_t count) {
    count = count < states_.size() ? count : states_.size();
    states_.resize(states_.size() - count);
    values_.resize(values_.size() - count);
  }

  int TopState() const { return states_.empty() ? -1 : states_.back(); }

  void ReadToken() {
    const int token = GetToken();
    lookahead_ = token < 0 ? 0 : token;
    haveLookahead_ = true;
  }

  std::vector<std::int16_t> states_;
  std::vector<Value> values_;
  std::span<Value> reductionValues_;
  int lookahead_ = -1;
  bool haveLookahead_ = false;
  Value lookaheadValue_{};
  Value result_{};
  int recovering_ = 0;
  int errors_ = 0;
  bool exitRequested_ = false;
  int exitResult_ = 0;
  yyrecording<Value>* recording_ = nullptr;

  void Note(typename yyrecording<Value>::Kind kind, int number = 0) {
    if (recording_ != nullptr) recording_->steps.push_back({kind, number});
  }
};

template <typename Value>
class yyfparser : public yyparser<Value> {
 protected:
  // The tables must outlive the parser.
  explicit yyfparser(const ParserTables& tables) : tables_(tables) {}

  int ParseLoop() override {
    for (;;) {
      const int state = this->TopState();
      if (state < 0) return 1;
      const Action action = Find(state, /*read=*/true, this->lookahead_);
      switch (action.type) {
        case kParserShift:
          if (this->recovering_ > 0) --this->recovering_;
          if (this->recording_ != nullptr) {
            this->Note(Kind::kShift);
            this->recording_->shifted.push_back(this->lookaheadValue_);
          }
          // The scanner writes the next token's value afresh, so the shifted one can move.
          if (!this->Push(action.target, std::move(this->lookaheadValue_))) return 1;
          this->haveLookahead_ = false;
          this->lookahead_ = -1;
          break;

        case kParserReduce: {
          if (action.target < 0 || action.target >= static_cast<int>(tables_.rules.size()))
            return 1;
          const ParserRuleRow& rule = tables_.rules[static_cast<std::size_t>(action.target)];
          const auto length = static_cast<std::size_t>(rule.length);
          if (length > this->values_.size()) return 1;
          this->Note(Kind::kReduce, action.target);
          if (!Reduce(rule)) return this->exitResult_;
          const int next = Goto(this->TopState(), rule.lhs);
          if (next < 0) return 1;
          if (!this->Push(next, this->result_)) return 1;
          break;
        }

        case kParserAccept:
          this->Note(Kind::kAccept);
          return 0;

        default:  // error
          if (this->recovering_ == 0) {
            ++this->errors_;
            this->Note(Kind::kError);
            this->SyntaxError();
          }
          if (this->recovering_ < 3) {
            this->recovering_ = 3;
            if (!ShiftErrorToken()) return 1;
          } else {
            if (this->lookahead_ == 0) return 1;
            this->Nothing7(this->lookahead_);
            this->haveLookahead_ = false;
            this->lookahead_ = -1;
          }
          break;
      }
    }
  }

 private:
  struct Action {
    int type;
    int target;
  };

  bool InRange(int state) const {
    return state >= 0 && state < static_cast<int>(tables_.states.size());
  }

  // The action of a state for the lookahead; reads a token first when the state needs one and
  // read is set (otherwise the token passed is used).
  Action Find(int state, bool read, int token) {
    for (std::size_t hops = 0; hops <= tables_.states.size() && InRange(state); ++hops) {
      const ParserStateRow& row = tables_.states[static_cast<std::size_t>(state)];
      if (row.lookahead) {
        if (read) {
          if (!this->haveLookahead_) this->ReadToken();
          token = this->lookahead_;
        }
        const long index = static_cast<long>(row.base) + token;
        if (index >= 0 && index < static_cast<long>(tables_.tokens.size()) &&
            tables_.tokens[static_cast<std::size_t>(index)].check == state) {
          const ParserTokenRow& entry = tables_.tokens[static_cast<std::size_t>(index)];
          if (entry.type != kParserDefault) return {entry.type, entry.target};
          state = entry.target;
          continue;
        }
      }
      if (row.type != kParserDefault) return {row.type, row.target};
      state = row.target;
    }
    return {kParserError, 0};
  }

  int Goto(int state, int nonterminal) const {
    for (std::size_t hops = 0; hops <= tables_.gotos.size() && state >= 0 &&
                               state < static_cast<int>(tables_.gotos.size());
         ++hops) {
      const ParserGotoRow& row = tables_.gotos[static_cast<std::size_t>(state)];
      const long index = static_cast<long>(row.base) + nonterminal;
      if (index >= 0 && index < static_cast<long>(tables_.nonterminals.size()) &&
          tables_.nonterminals[static_cast<std::size_t>(index)].check == state) {
        return tables_.nonterminals[static_cast<std::size_t>(index)].next;
      }
      state = row.defaultState;
    }
    return -1;
  }

  // Pops states until one can shift the error token and shifts it; false when the stack empties.
  bool ShiftErrorToken() {
    while (!this->states_.empty()) {
      const Action action = Find(this->TopState(), /*read=*/false, this->kErrorToken);
      if (action.type == kParserShift) {
        this->Note(Kind::kShiftError);
        return this->Push(action.target, Value{});
      }
      this->Note(Kind::kPop);
      this->Pop(1);
    }
    return false;
  }

  // The reduction by the rule on the value stack, its result not yet pushed; false when an exit
  // was requested.
  bool Reduce(const ParserRuleRow& rule) {
    const auto length = static_cast<std::size_t>(rule.length);
    if (length > 0) this->result_ = this->values_[this->values_.size() - length];
    if (rule.action >= 0) {
      this->reductionValues_ = std::span<Value>(this->values_).last(length);
      this->RunReduction(rule.action);
      this->reductionValues_ = {};
      if (this->exitRequested_) return false;
    }
    this->Pop(length);
    return true;
  }

  ParserTables tables_;

 protected:
  using Kind = typename yyrecording<Value>::Kind;

  // Runs a recorded parse again: the same reductions on the same values. The result is the
  // parse's (0 accepted); 1 when the recording ends before an acceptance or does not fit.
  // The states are not kept (each value stands on state 0): a replay cannot go on reading.
  int Replay(const yyrecording<Value>& recording) {
    this->states_.clear();
    this->values_.clear();
    this->lookahead_ = -1;
    this->haveLookahead_ = false;
    this->recovering_ = 0;
    this->errors_ = 0;
    this->exitRequested_ = false;
    this->exitResult_ = 0;
    const auto push = [this](Value value) {
      this->states_.push_back(0);
      this->values_.push_back(std::move(value));
    };
    push(Value{});
    std::size_t shifted = 0;
    for (const auto& step : recording.steps) {
      switch (step.kind) {
        case Kind::kShift:
          if (shifted >= recording.shifted.size()) return 1;
          push(recording.shifted[shifted++]);
          break;
        case Kind::kReduce: {
          if (step.number < 0 || step.number >= static_cast<int>(tables_.rules.size())) return 1;
          const ParserRuleRow& rule = tables_.rules[static_cast<std::size_t>(step.number)];
          if (static_cast<std::size_t>(rule.length) > this->values_.size()) return 1;
          if (!Reduce(rule)) return this->exitResult_;
          push(this->result_);
          break;
        }
        case Kind::kError:
          ++this->errors_;
          this->SyntaxError();
          break;
        case Kind::kShiftError:
          push(Value{});
          break;
        case Kind::kPop:
          if (this->values_.empty()) return 1;
          this->Pop(1);
          break;
        case Kind::kAccept:
          return 0;
        case Kind::kOther:
          if (!ReplayOther(step.number)) return this->exitRequested_ ? this->exitResult_ : 1;
          break;
      }
    }
    return 1;
  }

  // A step the recorder noted itself (kOther) met again in a replay; false stops it.
  virtual bool ReplayOther(int /*code*/) { return true; }
};
