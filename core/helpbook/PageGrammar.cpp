/*
 * Checks a page's HTML against the book's small grammar and collects the anchors it defines.
 * ReadPage matches the fixed head and end built by PageHead, then runs a BodyReader over the title
 * in title mode and over the body. BodyReader walks its text once, dispatching text runs,
 * references and tags, and keeps a stack of open elements that each closing tag must match.
 * IsPageBody runs the same body check on a body alone.
 */
#include "core/helpbook/PageGrammar.h"

#include <algorithm>
#include <array>

#include "core/helpbook/BookShape.h"

namespace helpbook {

namespace {

// The tags a page may use, none with an attribute, each closed (but "<br>").
constexpr std::array<std::string_view, 11> kTags = {"p",  "h1",     "h2", "h3", "b", "i",
                                                    "em", "strong", "ul", "ol", "li"};
constexpr std::array<std::string_view, 4> kReferences = {"&amp;", "&lt;", "&gt;", "&quot;"};
constexpr std::string_view kAnchorStart = "<a name=\"";
constexpr std::string_view kAnchorEnd = "\">";
constexpr std::string_view kBreak = "<br>";
constexpr std::size_t kLongestAnchor = 32;

bool IsAnchorChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// Reads markup of the grammar from `text`; a page's title is text alone (`title`).
class BodyReader {
 public:
  // In title mode, '<' is refused outright, and text may not hold line ends or tabs.
  BodyReader(std::string_view text, bool title) : text_(text), title_(title) {}

  // body -> { text | element }, every element closed.
  bool Read(std::vector<std::string>& anchors, std::string& why) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '<' && !title_) {
        if (!Tag(anchors, why)) return false;
      } else if (c == '&') {
        if (!Reference(why)) return false;
      } else if (c == '<' || c == '>') {
        return Fail(why, "a bare \"<\" or \">\"");
      } else if (!Text(why)) {
        return false;
      }
    }
    if (!open_.empty()) return Fail(why, "<" + open_.back() + "> is not closed");
    return true;
  }

 private:
  bool Fail(std::string& why, const std::string& what) const {
    // The position is an offset into the text this reader was given, the title or the body, not
    // into the whole page.
    why = what + " at " + std::to_string(at_);
    return false;
  }

  // A run of text up to the next markup, whole characters of book text.
  bool Text(std::string& why) {
    // The run stops at the next '<', '>' or '&', or at the end of the text.
    const std::size_t end = std::min(text_.find_first_of("<>&", at_), text_.size());
    if (!IsBookText(text_.substr(at_, end - at_), !title_)) return Fail(why, "text of no book");
    at_ = end;
    return true;
  }

  bool Reference(std::string& why) {
    // Only these four references pass; "&#38;" or "&nbsp;" fails.
    for (const std::string_view reference : kReferences) {
      if (text_.substr(at_).starts_with(reference)) {
        at_ += reference.size();
        return true;
      }
    }
    return Fail(why, "a reference the book does not write");
  }

  // element -> "<" TAG ">" | "</" TAG ">" | "<br>" | "<a name=\"" ANCHOR "\">"
  bool Tag(std::vector<std::string>& anchors, std::string& why) {
    const std::string_view rest = text_.substr(at_);
    if (rest.starts_with(kBreak)) {
      at_ += kBreak.size();
      return true;
    }
    if (rest.starts_with(kAnchorStart)) {
      std::size_t end = kAnchorStart.size();
      // The scan stops one character past the longest anchor, so a 33-character name is seen and
      // refused.
      while (end < rest.size() && end - kAnchorStart.size() <= kLongestAnchor &&
             IsAnchorChar(rest[end]))
        ++end;
      const std::size_t length = end - kAnchorStart.size();
      if (length == 0 || length > kLongestAnchor || !rest.substr(end).starts_with(kAnchorEnd))
        return Fail(why, "an anchor the book does not write");
      // An anchor opens an "a" element, so "</a>" must close it before its parent closes.
      if (!Open("a", why)) return false;
      anchors.emplace_back(rest.substr(kAnchorStart.size(), length));
      at_ += end + kAnchorEnd.size();
      return true;
    }
    const bool closing = rest.starts_with("</");
    const std::size_t nameStart = closing ? 2 : 1;
    const std::size_t nameEnd = rest.find('>', nameStart);
    const std::string_view name =
        nameEnd == std::string_view::npos ? rest : rest.substr(nameStart, nameEnd - nameStart);
    // "a" is known only as a closing tag, so a plain "<a>" is refused. Tags with attributes fail
    // too, since everything up to '>' must be a listed name.
    const bool known =
        name == "a" ? closing : std::find(kTags.begin(), kTags.end(), name) != kTags.end();
    if (nameEnd == std::string_view::npos || !known)
      return Fail(why, "a tag the book does not write");
    // A closing tag must match the innermost open element, so "<b><i></b>" fails at "</b>".
    if (closing && (open_.empty() || open_.back() != name))
      return Fail(why, "</" + std::string(name) + "> out of turn");
    if (closing)
      open_.pop_back();
    else if (!Open(std::string(name), why))
      return false;
    at_ += nameEnd + 1;
    return true;
  }

  bool Open(std::string name, std::string& why) {
    // Depth counts open elements, anchors included.
    if (open_.size() >= static_cast<std::size_t>(kDeepestPage))
      return Fail(why, "elements nested deeper than " + std::to_string(kDeepestPage));
    open_.push_back(std::move(name));
    return true;
  }

  std::string_view text_;
  bool title_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
};

}  // namespace

bool ReadPage(std::string_view html, PageParts& parts, std::string& why) {
  parts = {};
  // The head without a title, cut where the title goes.
  const std::string frame = PageHead("");
  const std::size_t cut = frame.find("</title>");
  const std::string_view before = std::string_view(frame).substr(0, cut);
  const std::string_view after = std::string_view(frame).substr(cut);
  if (!html.starts_with(before) || !html.ends_with(kPageEnd)) {
    why = "not framed as a page of the book";
    return false;
  }
  // The title can hold no '<', so the first "</title>" is its end; the second test keeps it from
  // overlapping the page end.
  const std::size_t titleEnd = html.find(after, before.size());
  if (titleEnd == std::string_view::npos ||
      titleEnd + after.size() > html.size() - kPageEnd.size()) {
    why = "not framed as a page of the book";
    return false;
  }
  const std::string_view title = html.substr(before.size(), titleEnd - before.size());
  std::vector<std::string> none;
  if (!BodyReader(title, true).Read(none, why)) {
    why = "title: " + why;
    return false;
  }
  // The title is kept as markup, with its references unread.
  parts.title = std::string(title);
  const std::size_t body = titleEnd + after.size();
  return BodyReader(html.substr(body, html.size() - kPageEnd.size() - body), false)
      .Read(parts.anchors, why);
}

bool IsPageBody(std::string_view body, std::string& why) {
  std::vector<std::string> anchors;
  return BodyReader(body, false).Read(anchors, why);
}

}  // namespace helpbook
