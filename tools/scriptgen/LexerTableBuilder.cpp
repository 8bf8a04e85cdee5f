/*
 * Turns a token-rule file into packed scanner tables in four passes. MakeDfa builds one Thompson
 * NFA with a start state per start condition and runs the subset construction, making DFA state 0
 * the dead state and giving each DFA state the sorted rules it accepts. Minimise merges DFA states
 * into classes by Moore refinement. BuildLexerTables then numbers one row per class breadth-first,
 * adds alias rows for repeated start classes, and compresses each row's 256 moves into
 * default/base/check form through a CombPacker; each stored value goes through Narrow into an
 * int16.
 */
#include "tools/scriptgen/LexerTableBuilder.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <stdexcept>

#include "tools/scriptgen/CombPacker.h"

namespace {

// One move column per byte value: patterns are matched on raw bytes, not on decoded characters.
constexpr int kBytes = 256;

// Thompson NFA: a state either moves on a byte set to one state, or has empty moves.
struct Nfa {
  struct State {
    std::bitset<kBytes> chars;
    int next = -1;  // target of the byte move
    std::vector<int> empty;
    // MakeDfa sets this only on a pattern fragment's end state, so reaching that state means the
    // rule's whole pattern has matched.
    int rule = 0;  // accepted rule, 0 none
  };
  std::vector<State> states;

  // States only ever grow, so the returned index stays valid; a reference into states does not
  // survive a later call, which is why Build always goes back through the index.
  int Add() {
    states.emplace_back();
    return static_cast<int>(states.size()) - 1;
  }

  struct Fragment {
    int start;
    int end;
  };

  // Returns the start and end state of a fragment matching node. The end state has no moves yet,
  // so the caller links it onward with an empty move.
  Fragment Build(const RegexNode& node) {
    switch (node.kind) {
      case RegexNode::Kind::kChars: {
        const int s = Add();
        const int e = Add();
        states[s].chars = node.chars;
        states[s].next = e;
        return {s, e};
      }
      case RegexNode::Kind::kConcat: {
        // Chains the children by an empty move from each fragment's end to the next one's start,
        // so for "ab" the result runs from a's start to b's end.
        Fragment whole = Build(node.children.front());
        for (std::size_t i = 1; i < node.children.size(); ++i) {
          const Fragment part = Build(node.children[i]);
          states[whole.end].empty.push_back(part.start);
          whole.end = part.end;
        }
        return whole;
      }
      case RegexNode::Kind::kAlternative: {
        // A fresh start fans out to every alternative, and every alternative's end joins one fresh
        // end.
        const int s = Add();
        const int e = Add();
        for (const auto& child : node.children) {
          const Fragment part = Build(child);
          states[s].empty.push_back(part.start);
          states[part.end].empty.push_back(e);
        }
        return {s, e};
      }
      case RegexNode::Kind::kStar:
      case RegexNode::Kind::kPlus:
      case RegexNode::Kind::kOptional: {
        const int s = Add();
        const int e = Add();
        const Fragment inner = Build(node.children.front());
        states[s].empty.push_back(inner.start);
        states[inner.end].empty.push_back(e);
        // Star and optional may skip the inner pattern; star and plus may loop from its end back
        // to its start. So a+ is s, inner, e with inner.end back to inner.start, and a? is s,
        // inner, e plus s straight to e.
        if (node.kind != RegexNode::Kind::kPlus) states[s].empty.push_back(e);
        if (node.kind != RegexNode::Kind::kOptional) states[inner.end].empty.push_back(inner.start);
        return {s, e};
      }
      case RegexNode::Kind::kRepeat: {
        // Builds max copies of the child in a row, and every copy boundary reached after at least
        // min copies gets an empty move to the final end. For min 1, max 3: the ends of copies 1
        // and 2 are exits linked to copy 3's end, so 1 to 3 matches are accepted. With max 0 the
        // fragment is the lone state s.
        const int s = Add();
        int end = s;
        std::vector<int> exits;
        for (int i = 0; i < node.max; ++i) {
          const Fragment part = Build(node.children.front());
          states[end].empty.push_back(part.start);
          if (i >= node.min) exits.push_back(end);
          end = part.end;
        }
        for (int exit : exits) states[exit].empty.push_back(end);
        return {s, end};
      }
    }
    throw std::logic_error("unknown pattern node");
  }

  // Adds every state reachable by empty moves, scanning the growing vector as a work list; seen
  // stops revisits, so the cycles a star creates still end. The sort makes equal state sets
  // compare equal as map keys in MakeDfa.
  std::vector<int> Closure(std::vector<int> set) const {
    std::vector<bool> seen(states.size(), false);
    for (int s : set) seen[static_cast<std::size_t>(s)] = true;
    for (std::size_t i = 0; i < set.size(); ++i) {
      for (int t : states[static_cast<std::size_t>(set[i])].empty) {
        if (!seen[static_cast<std::size_t>(t)]) {
          seen[static_cast<std::size_t>(t)] = true;
          set.push_back(t);
        }
      }
    }
    std::sort(set.begin(), set.end());
    return set;
  }
};

struct Dfa {
  // moves[d][b] is the DFA state reached from d on byte b; 0 is the dead state.
  std::vector<std::array<int, kBytes>> moves;
  std::vector<std::vector<int>> accepts;  // rules, ascending (the winner first)
  std::vector<int> starts;                // per start condition index
};

// All rules share one NFA. Each start condition gets its own start state with empty moves to the
// rules active in it, so one rule may be active in several conditions.
Dfa MakeDfa(const TokenRuleFile& file) {
  Nfa nfa;
  std::vector<int> conditionStarts;
  for (std::size_t k = 0; k < file.conditions.size(); ++k) conditionStarts.push_back(nfa.Add());
  for (const auto& rule : file.rules) {
    const auto fragment = nfa.Build(rule.pattern);
    // Marking the fragment's end with the rule number is what later makes a DFA state containing
    // it accept that rule.
    nfa.states[static_cast<std::size_t>(fragment.end)].rule = rule.number;
    for (int condition : rule.conditions) {
      // A condition value feeds the start of condition index value / 2, so the values 2c and 2c +
      // 1 both reach condition c's start.
      nfa.states[static_cast<std::size_t>(conditionStarts[static_cast<std::size_t>(condition / 2)])]
          .empty.push_back(fragment.start);
    }
  }

  Dfa dfa;
  std::map<std::vector<int>, int> known;
  std::deque<std::vector<int>> work;
  // Gives each distinct NFA state set one DFA id, in order of first sight; a new set also gets its
  // rule list (sorted, duplicates dropped) and is queued. Because work is FIFO and ids are handed
  // out in the same order, the n-th set popped below is DFA state n.
  const auto intern = [&](std::vector<int> set) {
    const auto it = known.find(set);
    if (it != known.end()) return it->second;
    const int id = static_cast<int>(dfa.moves.size());
    known.emplace(set, id);
    dfa.moves.emplace_back();
    std::vector<int> rules;
    for (int s : set) {
      if (nfa.states[static_cast<std::size_t>(s)].rule != 0)
        rules.push_back(nfa.states[static_cast<std::size_t>(s)].rule);
    }
    std::sort(rules.begin(), rules.end());
    rules.erase(std::unique(rules.begin(), rules.end()), rules.end());
    dfa.accepts.push_back(std::move(rules));
    work.push_back(std::move(set));
    return id;
  };

  // The empty set becomes id 0; it has no byte moves, so every move out of it leads back to 0.
  intern({});  // the dead state
  for (int start : conditionStarts) dfa.starts.push_back(intern(nfa.Closure({start})));
  for (std::size_t id = 0; !work.empty(); ++id) {
    const std::vector<int> set = std::move(work.front());
    work.pop_front();
    // Gathers, per byte, the NFA states reached by a byte move from any state in the set.
    std::array<std::vector<int>, kBytes> buckets;
    for (int s : set) {
      const auto& state = nfa.states[static_cast<std::size_t>(s)];
      if (state.next < 0) continue;
      for (int b = 0; b < kBytes; ++b) {
        if (state.chars.test(static_cast<std::size_t>(b)))
          buckets[static_cast<std::size_t>(b)].push_back(state.next);
      }
    }
    // Many bytes usually lead to the same NFA set, and the per-state cache spares the closure and
    // lookup for the repeats. An empty bucket goes straight to the dead state.
    std::map<std::vector<int>, int> cache;
    for (int b = 0; b < kBytes; ++b) {
      auto& bucket = buckets[static_cast<std::size_t>(b)];
      std::sort(bucket.begin(), bucket.end());
      const auto hit = cache.find(bucket);
      int target;
      if (hit != cache.end()) {
        target = hit->second;
      } else {
        target = bucket.empty() ? 0 : intern(nfa.Closure(bucket));
        cache.emplace(bucket, target);
      }
      dfa.moves[id][static_cast<std::size_t>(b)] = target;
    }
  }
  return dfa;
}

// Moore's partition refinement: states with the same accepted rules and the same moves merge.
std::vector<int> Minimise(const Dfa& dfa, int& classCount) {
  const std::size_t n = dfa.moves.size();
  std::vector<int> cls(n);
  {
    std::map<std::vector<int>, int> byAccepts;
    byAccepts.emplace(std::vector<int>{-1}, 0);  // the dead state keeps a class of its own
    cls[0] = 0;
    for (std::size_t s = 1; s < n; ++s) {
      // A live state that accepts nothing gets a class apart from the dead state, because its key
      // {} differs from {-1}.
      const auto it = byAccepts.emplace(dfa.accepts[s], static_cast<int>(byAccepts.size())).first;
      cls[s] = it->second;
    }
    classCount = static_cast<int>(byAccepts.size());
  }
  for (;;) {
    std::map<std::vector<int>, int> signatures;
    std::vector<int> next(n);
    for (std::size_t s = 0; s < n; ++s) {
      std::vector<int> signature;
      signature.reserve(kBytes + 1);
      signature.push_back(cls[s]);
      for (int target : dfa.moves[s]) signature.push_back(cls[static_cast<std::size_t>(target)]);
      // Classes are numbered by the first state carrying each signature, so state 0 stays in class
      // 0.
      next[s] = signatures.emplace(std::move(signature), static_cast<int>(signatures.size()))
                    .first->second;
    }
    const int count = static_cast<int>(signatures.size());
    cls = std::move(next);
    if (count == classCount) break;
    classCount = count;
  }
  return cls;
}

// Narrows a value to an int16 table entry through NarrowToTable, with a prefix naming the scanner
// tables.
std::int16_t Narrow(long value, const char* what) {
  return NarrowToTable(value, "scanner tables: ", what);
}

}  // namespace

LexerBuild BuildLexerTables(const TokenRuleFile& file) {
  const Dfa dfa = MakeDfa(file);
  int classCount = 0;
  const std::vector<int> cls = Minimise(dfa, classCount);

  // One representative DFA state per class.
  std::vector<int> representative(static_cast<std::size_t>(classCount), -1);
  // Each class is represented by its lowest-numbered DFA state; all members share accepted rules
  // and class-level moves, so any member would serve.
  for (std::size_t s = 0; s < cls.size(); ++s) {
    if (representative[static_cast<std::size_t>(cls[s])] < 0)
      representative[static_cast<std::size_t>(cls[s])] = static_cast<int>(s);
  }

  // Rows: 0 dead; 1 + c and 2 + c for each start condition c; then the rest in breadth-first order.
  // A row that repeats a class already placed (the start state at the start of a line, or two
  // conditions with the same rules) only refers to it through a positive default.
  struct Row {
    int klass;
    int aliasOf = -1;  // row number
  };
  std::vector<Row> rows;
  std::vector<int> rowOfClass(static_cast<std::size_t>(classCount), -1);
  std::deque<int> queue;
  // The first request for a class gives it its own row and queues it for the breadth-first scan of
  // its moves; a later request only adds an alias row pointing at that first row.
  const auto place = [&](int klass) {
    if (rowOfClass[static_cast<std::size_t>(klass)] >= 0) {
      rows.push_back({klass, rowOfClass[static_cast<std::size_t>(klass)]});
      return;
    }
    rowOfClass[static_cast<std::size_t>(klass)] = static_cast<int>(rows.size());
    rows.push_back({klass});
    queue.push_back(klass);
  };
  // The dead state's class takes row 0, so row 0 means "no move" in every table below.
  place(cls[0]);
  for (int start : dfa.starts) {
    place(cls[static_cast<std::size_t>(start)]);
    // Placed twice, so each start condition owns two consecutive rows; the second always aliases
    // the first here.
    place(cls[static_cast<std::size_t>(start)]);
  }
  while (!queue.empty()) {
    const int klass = queue.front();
    queue.pop_front();
    for (int target :
         dfa.moves[static_cast<std::size_t>(representative[static_cast<std::size_t>(klass)])]) {
      const int targetClass = cls[static_cast<std::size_t>(target)];
      if (rowOfClass[static_cast<std::size_t>(targetClass)] < 0) place(targetClass);
    }
  }

  LexerBuild build;
  // Match values and lists; index 0 of the lists is never used, so that every list index is > 0.
  build.matchLists.push_back(0);
  std::map<std::vector<int>, int> listIndex;
  // Row match value: 0 for none, the rule number when one rule is accepted, or else the negated
  // index of a 0-terminated list in matchLists. For rules {3, 7} on first use, 3, 7, 0 are
  // appended at index 1 and the value is -1; a later class with the same rules reuses -1.
  const auto matchOf = [&](int klass) -> std::int16_t {
    const auto& rules =
        dfa.accepts[static_cast<std::size_t>(representative[static_cast<std::size_t>(klass)])];
    if (rules.empty()) return 0;
    if (rules.size() == 1) return Narrow(rules.front(), "rule number");
    auto it = listIndex.find(rules);
    if (it == listIndex.end()) {
      it = listIndex.emplace(rules, static_cast<int>(build.matchLists.size())).first;
      for (int rule : rules) build.matchLists.push_back(Narrow(rule, "rule number"));
      build.matchLists.push_back(0);
    }
    return Narrow(-it->second, "match list index");
  };

  // Full move vectors per row, in row numbers.
  std::vector<std::array<int, kBytes>> full(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& moves = dfa.moves[static_cast<std::size_t>(
        representative[static_cast<std::size_t>(rows[r].klass)])];
    for (int b = 0; b < kBytes; ++b) {
      full[r][static_cast<std::size_t>(b)] = rowOfClass[static_cast<std::size_t>(
          cls[static_cast<std::size_t>(moves[static_cast<std::size_t>(b)])])];
    }
  }

  CombPacker packer;
  struct Entry {
    int byte;
    int next;
  };
  std::vector<std::vector<Entry>> entries(rows.size());
  // chainDepth counts the default links a lookup may follow from a row. A row already at depth 3
  // or more is never offered as another row's default, which bounds every chain.
  std::vector<int> chainDepth(rows.size(), 0);
  build.states.resize(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    LexerStateRow& out = build.states[r];
    out.match = matchOf(rows[r].klass);
    // The dead row keeps no entries: default 0 and base 0.
    if (r == 0) {
      out.defaultState = 0;
      out.base = 0;
      continue;
    }
    if (rows[r].aliasOf >= 0) {
      // A positive default names the row to continue in. The alias row has no entries of its own,
      // so every lookup falls through to the row it repeats.
      out.defaultState = Narrow(rows[r].aliasOf, "state number");
      out.base = 0;
      chainDepth[r] = chainDepth[static_cast<std::size_t>(rows[r].aliasOf)] + 1;
      continue;
    }
    const auto& t = full[r];
    // Candidates: no default (rows for every live move), the most common target as default, or
    // an earlier row whose moves differ least.
    std::map<int, int> counts;
    for (int target : t) ++counts[target];
    // On a tie the lowest row number wins, since the map iterates in ascending order and only a
    // strictly higher count replaces the choice.
    int common = 0;
    int commonCount = -1;
    for (const auto& [target, count] : counts) {
      if (target != 0 && count > commonCount) {
        common = target;
        commonCount = count;
      }
    }
    int bestDefault = 0;
    std::vector<Entry> best;
    for (int b = 0; b < kBytes; ++b) {
      if (t[static_cast<std::size_t>(b)] != 0) best.push_back({b, t[static_cast<std::size_t>(b)]});
    }
    // With the common target as default, stored negated to tell it from a row default, every byte
    // that differs needs an entry, dead moves included. Example: 200 bytes to row 5, 50 to row 0
    // and 6 to row 9 give 56 entries instead of 206.
    if (common != 0) {
      std::vector<Entry> candidate;
      for (int b = 0; b < kBytes; ++b) {
        if (t[static_cast<std::size_t>(b)] != common)
          candidate.push_back({b, t[static_cast<std::size_t>(b)]});
      }
      if (candidate.size() < best.size()) {
        best = std::move(candidate);
        bestDefault = -common;
      }
    }
    // Tries each earlier non-alias row as the default, so only the differing bytes need entries.
    // The byte scan stops once the candidate can no longer beat best.
    for (std::size_t u = 1; u < r; ++u) {
      if (rows[u].aliasOf >= 0 || chainDepth[u] >= 3) continue;
      std::vector<Entry> candidate;
      for (int b = 0; b < kBytes && candidate.size() < best.size(); ++b) {
        if (t[static_cast<std::size_t>(b)] != full[u][static_cast<std::size_t>(b)])
          candidate.push_back({b, t[static_cast<std::size_t>(b)]});
      }
      if (candidate.size() + 1 < best.size()) {  // a chained lookup must earn its cost
        best = std::move(candidate);
        bestDefault = static_cast<int>(u);
      }
    }
    // A row default adds one to the chain of the row it defers to.
    if (bestDefault > 0) chainDepth[r] = chainDepth[static_cast<std::size_t>(bestDefault)] + 1;
    out.defaultState = Narrow(bestDefault, "state number");
    std::vector<int> keys;
    for (const auto& e : best) keys.push_back(e.byte);
    // A base of 0 with no default would read as "no way onward".
    out.base = Narrow(packer.Place(keys, bestDefault == 0), "transition base");
    entries[r] = std::move(best);
  }

  build.transitions.assign(packer.Size(), LexerTransitionRow{0, -1});
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (const auto& e : entries[r]) {
      // Each filled slot records its owning row in check, so a lookup can tell its own entries
      // from those of other rows sharing the packed array.
      auto& slot = build.transitions[static_cast<std::size_t>(build.states[r].base + e.byte)];
      slot.next = Narrow(e.next, "state number");
      slot.check = Narrow(static_cast<long>(r), "state number");
    }
  }
  // The packed array's length goes through Narrow like every stored value.
  Narrow(static_cast<long>(build.transitions.size()), "transition table size");
  return build;
}
