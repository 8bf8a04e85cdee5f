#pragma once
// Writing the program's XML tree as text, in the layout of the XML library's document writer: the
// declaration with the document's version and encoding, then the tree, where a child element
// starts on a new line indented by two spaces per level, a text stays inline and an element
// without children is an empty-element tag. Texts are UTF-8 already and written as they are,
// with &, < and > (and in attribute values ") escaped.
#include <string>

#include "filing/documents/TemplateReader.h"

// The document, ending in a line end; empty for an empty document.
std::string WriteXmlDocument(const XmlDocumentTree& document);

// The children of a node in the same layout, their texts not escaped.
std::string SerializeChildren(const WxXmlNode& node);
