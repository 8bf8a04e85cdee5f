#include "core/data/MessageList.h"

#include <algorithm>

#include "core/data/HeaderTokenizer.h"

namespace {

using T = HeaderTokenizer;

// How deep #include may nest (a cycle ends earlier).
constexpr std::size_t kMaxIncludeDepth = 32;

bool CarriesText(int token) {
  return token == T::kString || token == T::kQuoted || token == T::kWord || token == T::kInteger ||
         token == T::kReal;
}

// Skips the part of "#ifdef NOTFINAL" up to its own "#else" or "#endif" (nested conditionals
// are skipped whole). Answers the token that ended the skip (0 at the end of the input).
int SkipUnfinishedPart(HeaderTokenizer& t) {
  int depth = 0;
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

void MeldingenList::Parse(std::string_view entryName) {
  std::vector<std::string> open;
  ParseEntry(entryName, open);
}

void MeldingenList::ParseEntry(std::string_view entryName, std::vector<std::string>& open) {
  if (open.size() >= kMaxIncludeDepth || !reader_) return;
  if (std::find(open.begin(), open.end(), entryName) != open.end()) return;
  const std::optional<std::string> text = reader_(entryName);
  if (!text) return;
  open.emplace_back(entryName);

  HeaderTokenizer t;
  t.SetText(*text, entryName);
  // The guard: #ifndef NAME #define NAME.
  bool guarded = t.NextToken() == T::kIfndef && t.NextToken() != T::kEnd;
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
      ParseEntry(name, open);
      token = t.NextToken();
    } else if (token == T::kDefine) {
      token = t.NextToken();
      if (token != T::kWord || t.TokenText().rfind("MSG_", 0) != 0) continue;  // not a message
      token = t.NextToken();
      if (token != T::kInteger) continue;
      const MessageNumber number = t.IntegerValue();
      t.SetCommentSkip(true);
      token = t.NextToken();
      t.SetCommentSkip(false);
      if (!CarriesText(token)) continue;  // a malformed define adds nothing
      texts_[number] = t.TokenText();
      token = t.NextToken();
    } else if (token == T::kIfdef) {
      if (t.NextToken() == T::kEnd) break;
      token = t.TokenText().rfind("NOTFINAL", 0) == 0 ? SkipUnfinishedPart(t) : t.NextToken();
      if (token == T::kElse || token == T::kEndif) token = t.NextToken();
    } else {
      token = t.NextToken();  // #endif, #else and stray words are passed over
    }
  }
  open.pop_back();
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
    if (loading_) {
      if (found) *found = false;
      return kMessagesNotLoadedText;
    }
    loading_ = true;
    MeldingenList list(reader_);
    list.Parse();
    list_.emplace(std::move(list));
    loading_ = false;
  }
  return list_->Lookup(number, found);
}
