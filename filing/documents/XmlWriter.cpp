/*
 * Writes the tree recursively through WriteNode, which escapes texts and attribute values only
 * when asked; WriteXmlDocument asks and adds the declaration, while SerializeChildren writes raw.
 */
#include "filing/documents/XmlWriter.h"

#include "core/text/Markup.h"

namespace {

enum class Escaping { kNone, kText, kAttribute };

void Append(std::string& out, std::string_view text, Escaping escaping) {
  if (escaping == Escaping::kNone)
    out += text;
  else
    markup::AppendEscaped(
        out, text,
        escaping == Escaping::kAttribute ? markup::Quotes::kEscaped : markup::Quotes::kKept);
}

// Level 3 gives a line end and six spaces.
void Indent(std::string& out, int level) {
  out.push_back('\n');
  out.append(static_cast<std::size_t>(level) * 2, ' ');
}

// A line end comes only before a child element, so a text stays inline: a holding b and then "t"
// writes "<a>", a line end, two spaces, then "<b/>t</a>".
void WriteNode(std::string& out, const WxXmlNode& node, int level, bool escape) {
  if (!node.IsElement()) {
    Append(out, node.Content(), escape ? Escaping::kText : Escaping::kNone);
    return;
  }
  out += '<';
  out += node.Name();
  for (const WxXmlAttribute& attribute : node.Attributes()) {
    out += ' ';
    out += attribute.name;
    out += "=\"";
    Append(out, attribute.value, escape ? Escaping::kAttribute : Escaping::kNone);
    out += '"';
  }
  if (node.Children().empty()) {
    out += "/>";
    return;
  }
  out += '>';
  for (const auto& child : node.Children()) {
    if (child->IsElement()) Indent(out, level + 1);
    WriteNode(out, *child, level + 1, escape);
  }
  // The closing tag gets its own line only when the last child is an element.
  if (node.Children().back()->IsElement()) Indent(out, level);
  out += "</";
  out += node.Name();
  out += '>';
}

}  // namespace

std::string WriteXmlDocument(const XmlDocumentTree& document) {
  // A null root gives an empty string, without a declaration.
  if (document.root == nullptr) return {};
  std::string out = "<?xml version=\"";
  Append(out, document.version, Escaping::kAttribute);
  out += "\" encoding=\"";
  Append(out, document.encoding, Escaping::kAttribute);
  out += "\"?>\n";
  WriteNode(out, *document.root, 0, true);
  out += '\n';
  return out;
}

std::string SerializeChildren(const WxXmlNode& node) {
  std::string out;
  // Each child starts at level 0 with no leading line end, so a first child element begins the
  // text at once.
  for (const auto& child : node.Children()) WriteNode(out, *child, 0, false);
  return out;
}
