/*
 * Parses a whole XML document into a tree of XmlNode values by recursive descent over a
 * string_view, with pos_ as the only cursor. Document skips declarations, processing instructions
 * and comments around one root element, and fails if anything else follows it. Element reads the
 * tag and its attributes, then children, comments and character data up to the matching end tag.
 * Attribute values and character data pass through Decode. The XmlNode accessors then search the
 * parsed tree by child name or attribute.
 */
#include "tools/scriptgen/XmlReader.h"

#include <cctype>
#include <stdexcept>

namespace {

class XmlParser {
 public:
  explicit XmlParser(std::string_view text) : text_(text) {}

  XmlNode Document() {
    SkipMisc();
    XmlNode root = Element();
    SkipMisc();
    if (pos_ != text_.size()) Fail("text after the root element");
    return root;
  }

 private:
  // The offset is pos_ at the time of the error, in bytes from the start of the document.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("XML: " + what + " at offset " + std::to_string(pos_));
  }

  // substr clamps at the end, so a prefix that runs past the text simply compares unequal.
  bool StartsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  // Leaves pos_ just past the next occurrence of end, and fails when there is none.
  void SkipPast(std::string_view end) {
    const auto at = text_.find(end, pos_);
    if (at == std::string_view::npos) Fail("unterminated markup");
    pos_ = at + end.size();
  }

  // Declarations, processing instructions, comments and white space between elements.
  void SkipMisc() {
    // Loops because several such items may follow one another. '<!--' is tested before '<!' so
    // that a comment is skipped to '-->' and not to its first '>'.
    for (;;) {
      SkipSpace();
      if (StartsWith("<?")) {
        SkipPast("?>");
      } else if (StartsWith("<!--")) {
        SkipPast("-->");
      } else if (StartsWith("<!")) {
        SkipPast(">");
      } else {
        return;
      }
    }
  }

  // Letters, digits, '-', '_', ':' and '.' are accepted in any position, the first included; an
  // empty name fails.
  std::string Name() {
    const auto start = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
          c == '.') {
        ++pos_;
      } else {
        break;
      }
    }
    if (pos_ == start) Fail("name expected");
    return std::string(text_.substr(start, pos_ - start));
  }

  // Each '&' must be closed by a ';', and the text between must be one of the five predefined
  // names. One pass only, so '&amp;lt;' decodes to '&lt;', not to '<'. Numeric references throw as
  // unknown.
  std::string Decode(std::string_view raw) const {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        out += raw[i];
        continue;
      }
      const auto end = raw.find(';', i);
      if (end == std::string_view::npos) throw std::runtime_error("XML: bad entity");
      const auto entity = raw.substr(i + 1, end - i - 1);
      if (entity == "lt") {
        out += '<';
      } else if (entity == "gt") {
        out += '>';
      } else if (entity == "amp") {
        out += '&';
      } else if (entity == "quot") {
        out += '"';
      } else if (entity == "apos") {
        out += '\'';
      } else {
        throw std::runtime_error("XML: unknown entity &" + std::string(entity) + ";");
      }
      // Jumps to the ';', so the loop's increment resumes after the entity.
      i = end;
    }
    return out;
  }

  // Called at '<'. A '/>' ends an empty element at once; otherwise attributes are read until '>'.
  // A repeated attribute keeps the last value.
  XmlNode Element() {
    if (!StartsWith("<")) Fail("element expected");
    ++pos_;
    XmlNode node;
    node.name = Name();
    for (;;) {
      SkipSpace();
      if (StartsWith("/>")) {
        pos_ += 2;
        return node;
      }
      if (StartsWith(">")) {
        ++pos_;
        break;
      }
      std::string attribute = Name();
      SkipSpace();
      if (!StartsWith("=")) Fail("'=' expected");
      ++pos_;
      SkipSpace();
      if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
        Fail("quote expected");
      const char quote = text_[pos_++];
      // The value runs to the next quote of the same kind, so the other kind may appear inside it.
      const auto end = text_.find(quote, pos_);
      if (end == std::string_view::npos) Fail("unterminated attribute");
      node.attributes[attribute] = Decode(text_.substr(pos_, end - pos_));
      pos_ = end + 1;
    }
    // Text from every run between children is joined before trimming, so text split by a child
    // element ends up as one string.
    std::string data;
    for (;;) {
      if (pos_ >= text_.size()) Fail("unterminated element " + node.name);
      if (StartsWith("</")) {
        pos_ += 2;
        // The end tag must name this element; white space is allowed before its '>', but not right
        // after '</'.
        if (Name() != node.name) Fail("mismatched end tag of " + node.name);
        SkipSpace();
        if (!StartsWith(">")) Fail("'>' expected");
        ++pos_;
        break;
      }
      if (StartsWith("<!--")) {
        SkipPast("-->");
      } else if (StartsWith("<")) {
        node.children.push_back(Element());
      } else {
        const auto end = text_.find('<', pos_);
        if (end == std::string_view::npos) Fail("unterminated element " + node.name);
        data += Decode(text_.substr(pos_, end - pos_));
        pos_ = end;
      }
    }
    // Only leading and trailing white space of the joined text is trimmed; content that is all
    // white space leaves text empty.
    const auto first = data.find_first_not_of(" \t\r\n");
    const auto last = data.find_last_not_of(" \t\r\n");
    if (first != std::string::npos) node.text = data.substr(first, last - first + 1);
    return node;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

// Linear search. The pointer refers into children and stays valid while this node is not changed.
const XmlNode* XmlNode::Child(std::string_view childName) const {
  for (const auto& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

std::vector<const XmlNode*> XmlNode::Children(std::string_view childName) const {
  std::vector<const XmlNode*> found;
  for (const auto& child : children) {
    if (child.name == childName) found.push_back(&child);
  }
  return found;
}

// A missing attribute throws instead of yielding an empty string, so callers need not check
// required attributes.
const std::string& XmlNode::Attribute(const std::string& attribute) const {
  const auto it = attributes.find(attribute);
  if (it == attributes.end()) {
    throw std::runtime_error("XML: element " + name + " has no attribute " + attribute);
  }
  return it->second;
}

XmlNode ParseXml(std::string_view document) { return XmlParser(document).Document(); }
