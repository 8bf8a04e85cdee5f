/*
 * Turns template bytes into the program's node tree. ReadTemplate first rejects empty input, then
 * rejects nesting deeper than kMaxXmlDepth with a light scan (NestingWithin). It then lets
 * wxXmlDocument parse the bytes, refuses a non-UTF-8 encoding, and converts the wx tree node by
 * node. ConvertTemplateNode dispatches by node type, and ConvertElement sorts each attribute into
 * a setting, a binding, a prefix or a written attribute. A failure at any stage returns the
 * default tree with a null root.
 */
#include "filing/documents/TemplateReader.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>

namespace {

std::string Utf8(const wxString& text) { return text.ToStdString(wxConvUTF8); }

bool HasAttribute(const wxXmlNode& node, const char* name) { return node.HasAttribute(name); }

std::string AttributeValue(const wxXmlNode& node, const char* name) {
  return Utf8(node.GetAttribute(name));
}

std::string Trimmed(std::string text) {
  // Blanks are the space and the ASCII controls from tab through carriage return.
  const auto blank = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  return text;
}

// Declared ahead because ConvertElement and ConvertTemplateNode call each other.
std::unique_ptr<WxXmlNode> ConvertTemplateNode(const wxXmlNode& node);

// template-child -> element carrying "attribute": an attribute of the parent.
WxXmlAttribute AttributeDefinition(const wxXmlNode& child) {
  WxXmlAttribute attribute{Utf8(child.GetName()), Utf8(child.GetNodeContent()), {}};
  const std::string prefix = AttributeValue(child, "prefix");
  // With the prefix "x", a child named "xmlns" becomes the attribute "xmlns:x".
  if (attribute.name == "xmlns" && !prefix.empty()) attribute.name = "xmlns:" + prefix;
  // A bound attribute keeps its text both as its value and as its GOM path.
  if (HasAttribute(child, "isGOMref")) attribute.gomPath = attribute.value;
  return attribute;
}

// element -> settings, written attributes, children.
std::unique_ptr<WxXmlNode> ConvertElement(const wxXmlNode& node) {
  auto element = std::make_unique<WxXmlElement>(Utf8(node.GetName()));
  bool bound = false;
  std::string prefix;
  for (const wxXmlAttribute* a = node.GetAttributes(); a != nullptr; a = a->GetNext()) {
    const std::string name = Utf8(a->GetName());
    const std::string value = Utf8(a->GetValue());
    if (name == "isGOMref") {
      bound = true;
    } else if (name == "prefix") {
      prefix = value;
    } else if (!ApplySettingAttribute(element->Settings(), name, value)) {
      element->AddAttribute({name, value, {}});
    }
  }
  // Renaming waits until all attributes are read, so "prefix" may stand anywhere among them; "tag"
  // with the prefix "p" becomes "p:tag".
  if (!prefix.empty()) element->SetName(prefix + ":" + std::string(element->LocalName()));
  for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext()) {
    if (child->GetType() == wxXML_ELEMENT_NODE && HasAttribute(*child, "attribute")) {
      element->AddAttribute(AttributeDefinition(*child));
    } else if (auto converted = ConvertTemplateNode(*child)) {
      element->AddChild(std::move(converted));
    }
  }
  // The element's text names the member it is filled from.
  if (bound) element->Settings().gomPath = Trimmed(element->TextContent());
  return element;
}

std::unique_ptr<WxXmlNode> ConvertTemplateNode(const wxXmlNode& node) {
  switch (node.GetType()) {
    case wxXML_ELEMENT_NODE:
      return ConvertElement(node);
    case wxXML_TEXT_NODE:
      return std::make_unique<WxXmlNode>(XmlNodeKind::kText, "text", Utf8(node.GetContent()));
    default:
      return nullptr;  // comments, processing instructions and the like are no part of a message
  }
}

// The encoding name is compared ignoring case, so "utf-8" passes.
bool IsUtf8Name(const wxString& encoding) { return encoding.IsSameAs("UTF-8", false); }

// The position after the end marker, or the end of the text.
std::size_t After(std::string_view text, std::size_t from, std::string_view end) {
  const std::size_t at = text.find(end, from);
  // A missing end marker runs to the end of the text, which ends the scan.
  return at == std::string_view::npos ? text.size() : at + end.size();
}

// The position after the '>' of a tag, passing over quoted attribute values.
std::size_t AfterTag(std::string_view text, std::size_t from, bool& selfClosing) {
  char quote = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    // Inside quotes a ">" does not end the tag, so <a b=">"> closes at its last ">".
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      // A "/" just before the ">" marks a self-closing tag, which adds no depth.
      selfClosing = i > from && text[i - 1] == '/';
      return i + 1;
    }
  }
  return text.size();
}

}  // namespace

bool NestingWithin(std::string_view text, int limit) {
  int depth = 0;
  // Each step jumps to the position after the construct and searches from there for the next "<".
  // Once that position is the end, find returns npos and the loop stops.
  for (std::size_t i = text.find('<'); i < text.size(); i = text.find('<', i)) {
    const std::string_view rest = text.substr(i);
    bool selfClosing = false;
    if (rest.starts_with("<!--")) {
      i = After(text, i + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      i = After(text, i + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      i = After(text, i + 2, "?>");
    } else if (rest.starts_with("<!")) {
      // A declaration with an internal subset ends at "]>".
      const std::size_t close = text.find('>', i);
      const std::size_t open = text.find('[', i);
      // A "[" before the first ">" opens an internal subset, so the declaration ends at "]>"
      // instead.
      i = open < close ? After(text, open, "]>") : After(text, i, ">");
    } else if (rest.starts_with("</")) {
      --depth;
      i = After(text, i, ">");
    } else {
      i = AfterTag(text, i + 1, selfClosing);
      // Only opening tags deepen; with a limit of 2, <a><b><c> is refused at the third tag.
      if (!selfClosing && ++depth > limit) return false;
    }
  }
  return true;
}

XmlDocumentTree ReadTemplate(std::string_view bytes) {
  XmlDocumentTree tree;
  wxMemoryInputStream input(bytes.data(), bytes.size());
  wxXmlDocument document;
  {
    const wxLogNull quiet;  // a template that does not parse is reported by its empty text
    // The scan runs before Load, so the parser never builds a tree deeper than the limit.
    if (bytes.empty() || !NestingWithin(bytes, kMaxXmlDepth) || !document.Load(input) ||
        !document.IsOk()) {
      return tree;
    }
  }
  // The tree is filled only after the encoding check, so a non-UTF-8 document also gives a null
  // root.
  if (!IsUtf8Name(document.GetFileEncoding())) return tree;
  tree.version = Utf8(document.GetVersion());
  tree.encoding = Utf8(document.GetFileEncoding());
  if (const wxXmlNode* root = document.GetRoot()) tree.root = ConvertTemplateNode(*root);
  return tree;
}
