#pragma once
// Reading an XML message template (or a data document of the same language) into the program's
// tree (XmlNodes.h). The XML itself is parsed by wxWidgets' XML classes (wxBase only); the
// template language is read here:
//
//   - an element becomes a WxXmlElement; its setting attributes (Facets.h) set its settings,
//     "isGOMref" binds it (its text is the GOM path), "prefix" renames it prefix:local-name, and
//     every other attribute is written out unchanged;
//   - a child element carrying "attribute" is an attribute of its parent: named after the child,
//     valued with its text; "xmlns" with a "prefix" becomes the declaration xmlns:prefix;
//   - texts stay texts; comments, processing instructions and other nodes are dropped.
//
// A template must declare the encoding UTF-8 (or none, which is UTF-8); another encoding, bytes
// that do not parse, or elements nested deeper than kMaxXmlDepth give an empty document.
#include <memory>
#include <string>
#include <string_view>

#include "filing/documents/XmlNodes.h"

// Deeper nesting is refused before the XML classes build (and later free) their tree recursively.
inline constexpr int kMaxXmlDepth = 256;

struct XmlDocumentTree {
  std::string version = "1.0";
  std::string encoding = "UTF-8";
  std::unique_ptr<WxXmlNode> root;  // null: an empty document
};

XmlDocumentTree ReadTemplate(std::string_view bytes);

// Whether no element of the text lies deeper than the limit (comments, CDATA, declarations and
// quoted attribute values are passed over; what does not parse is left to the parser).
[[nodiscard]] bool NestingWithin(std::string_view text, int limit);
