#pragma once
// A small reader for the well-formed, entity-light XML that bison writes with --xml: elements,
// attributes, character data and the five predefined entities. Throws std::runtime_error on
// anything it does not understand.
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct XmlNode {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<XmlNode> children;
  std::string text;  // character data directly inside the element, trimmed

  // The first child of that name, or null.
  const XmlNode* Child(std::string_view childName) const;
  // Every child of that name, in document order.
  std::vector<const XmlNode*> Children(std::string_view childName) const;
  // The attribute's value; throws when it is missing.
  const std::string& Attribute(const std::string& attribute) const;
};

// Parses a whole document and answers its root element.
XmlNode ParseXml(std::string_view document);
