/*
 * Builds the number-to-text table of the message entries. Parse starts a Session that holds the
 * include stack, the byte budget and a cache of fetched entries. ParseEntry tokenizes one entry
 * and recurses into each #include where it stands. MessageCatalog wraps one list and reads it on
 * the first Text call.
 */
#include "core/data/MessageList.h"

#include <algorithm>
#include <map>

#include "core/data/HeaderTokenizer.h"
#include "core/util/FatalError.h"

namespace {

using T = HeaderTokenizer;

// How deep #include may nest (a cycle ends earlier).
constexpr std::size_t kMaxIncludeDepth = 32;

// The token kinds whose TokenText can serve as a message text; for example "#define MSG_A 7 42"
// stores the text "42".
bool CarriesText(int token) {
  return token == T::kString || token == T::kQuoted || token == T::kWord || token == T::kInteger ||
         token == T::kReal;
}

// Skips the part of "#ifdef NOTFINAL" up to its own "#else" or "#endif" (nested conditionals
// are skipped whole). Answers the token that ended the skip (0 at the end of the input).
int SkipUnfinishedPart(HeaderTokenizer& t) {
  int depth = 0;
  // depth counts nested #ifdef/#ifndef. An #endif at depth 0 ends the skip; a deeper one only
  // lowers depth. For "#ifdef A #endif #else", depth goes 1, then 0, and the #else at depth 0 ends
  // the skip.
  for (int token = t.NextToken(); token != T::kEnd; token = t.NextToken()) {
    if (token == T::kIfdef || token == T::kIfndef)
      ++depth;
    else if (token == T::kEndif && depth-- == 0)
      return token;
    else if (token == T::kElse && depth == 0)
      return token;
  }
  return T::kEnd;
}

}  // namespace

struct MeldingenList::Session {
  std::vector<std::string> open;  // the entries on the way down
  std::size_t bytesLeft = kMaxParsedBytes;
  // Each entry is fetched from the archive once; an include read again parses the same text.
  std::map<std::string, std::optional<std::string>, std::less<>> fetched;

  // Absent entries are cached too, so a missing include is asked for only once. The returned
  // reference stays valid because std::map nodes do not move on later inserts.
  const std::optional<std::string>& Fetch(const MessageEntryReader& reader, std::string_view name) {
    auto found = fetched.find(name);
    if (found == fetched.end()) found = fetched.emplace(std::string(name), reader(name)).first;
    return found->second;
  }
};

bool MeldingenList::Parse(std::string_view entryName) {
  Session session;
  if (ParseEntry(entryName, session)) return true;
  texts_.clear();
  return false;
}

bool MeldingenList::ParseEntry(std::string_view entryName, Session& session) {
  std::vector<std::string>& open = session.open;
  // An entry that is too deep, already on the way down, or absent adds nothing, but parsing goes
  // on (true); only the budget gives false.
  if (open.size() >= kMaxIncludeDepth || !reader_) return true;
  if (std::find(open.begin(), open.end(), entryName) != open.end()) return true;
  const std::optional<std::string>& text = session.Fetch(reader_, entryName);
  if (!text) return true;
  // The budget is charged per inclusion, not per fetch: a 1000-byte entry included three times
  // costs 3000.
  if (text->size() > session.bytesLeft) return false;
  session.bytesLeft -= text->size();
  open.emplace_back(entryName);

  HeaderTokenizer t;
  t.SetText(*text, entryName);
  // The guard: #ifndef NAME #define NAME.
  bool guarded = t.NextToken() == T::kIfndef && t.NextToken() != T::kEnd;
  // guard is the text of the token after #ifndef. An entry without the matching #ifndef/#define
  // pair starts at kEnd and adds nothing, although its bytes were already charged.
  const std::string guard = t.TokenText();
  guarded =
      guarded && t.NextToken() == T::kDefine && t.NextToken() != T::kEnd && t.TokenText() == guard;

  int token = guarded ? t.NextToken() : T::kEnd;
  while (token != T::kEnd) {
    if (token == T::kInclude) {
      if (t.NextToken() == T::kEnd) break;
      std::string name = t.TokenText();
      const auto slash = name.find_last_of("/\\");
      if (slash != std::string::npos) name.erase(0, slash + 1);
      if (!ParseEntry(name, session)) return false;
      token = t.NextToken();
    } else if (token == T::kDefine) {
      token = t.NextToken();
      // continue keeps the current token, so a non-MSG_ word or a missing number is examined again
      // at the loop top rather than dropped.
      if (token != T::kWord || t.TokenText().rfind("MSG_", 0) != 0) continue;  // not a message
      token = t.NextToken();
      if (token != T::kInteger) continue;
      const MessageNumber number = t.IntegerValue();
      // Comment skipping is on for the text token only, so "//Tekst" gives "Tekst" while a //
      // elsewhere stays a comment.
      t.SetCommentSkip(true);
      token = t.NextToken();
      t.SetCommentSkip(false);
      if (!CarriesText(token)) continue;  // a malformed define adds nothing
      texts_[number] = t.TokenText();
      token = t.NextToken();
    } else if (token == T::kIfdef) {
      if (t.NextToken() == T::kEnd) break;
      // Only names beginning with NOTFINAL are skipped up to #else/#endif; both branches of any
      // other #ifdef are read.
      token = t.TokenText().rfind("NOTFINAL", 0) == 0 ? SkipUnfinishedPart(t) : t.NextToken();
      if (token == T::kElse || token == T::kEndif) token = t.NextToken();
    } else {
      token = t.NextToken();  // #endif, #else and stray words are passed over
    }
  }
  open.pop_back();
  return true;
}

std::string_view MeldingenList::Lookup(MessageNumber number, bool* found) const {
  const auto it = texts_.find(number);
  if (found) *found = it != texts_.end();
  if (it != texts_.end()) return it->second;
  const auto fallback = texts_.find(kFallbackMessage);
  return fallback != texts_.end() ? std::string_view(fallback->second) : kMessageNotFoundText;
}

std::vector<MessageNumber> MeldingenList::Numbers() const {
  std::vector<MessageNumber> numbers;
  numbers.reserve(texts_.size());
  for (const auto& [number, text] : texts_) numbers.push_back(number);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string_view MessageCatalog::Text(MessageNumber number, bool* found) {
  if (!list_) {
    // A call that re-enters while Parse runs answers the not-loaded text instead of starting a
    // second read.
    if (loading_) {
      if (found) *found = false;
      return kMessagesNotLoadedText;
    }
    loading_ = true;
    MeldingenList list(reader_);
    const bool sound = list.Parse();
    // The list is kept even when Parse failed. It is then empty, so every number answers the
    // not-found text, and the archive is not read again until Reset.
    list_.emplace(std::move(list));
    loading_ = false;
    if (!sound) ReportFatalError(archiveName_, kCorruptFileText);
  }
  return list_->Lookup(number, found);
}
