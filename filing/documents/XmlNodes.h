#pragma once
// The program's own tree of an XML message template, read from the template (TemplateReader.h)
// and owned by its document controller:
//
//   WxXmlNode                 a node: an element or a text, its name, text content, children
//                             (owned, in order) and written attributes
//     WxXmlElement            an element with its template settings (Facets.h); bound to a GOM
//                             path when the template marked it
//   WxXmlAttribute            a written attribute (its GOM path is kept, never resolved)
//
// Texts in the tree are UTF-8, as the template is; a value from the model is converted into it
// once, when the element is filled.
//
// The tree operations of building a message (ExpandRepeats, WriteUtf8, PruneEmpty, CountProgress,
// FindByName) and of reading one back (ClearBoundTexts, MergeData, StoreIntoGom, MatchStructure,
// ValidateStructure) are virtual: a text node does nothing or passes through, an element acts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filing/documents/Facets.h"

class WxXmlElement;

enum class XmlNodeKind { kElement, kText };

struct WxXmlAttribute {
  std::string name;
  std::string value;
  std::string gomPath;  // kept from the template; attributes are written as the template has them
};

// What filling and storing an element needs of its document.
class ElementFill {
 public:
  virtual ~ElementFill() = default;
  // The element's value as it is written: from the model, in UTF-8.
  virtual std::string ValueText(const WxXmlElement& element) = 0;
  // One progress step; true when the user cancelled.
  [[nodiscard]] virtual bool StepCancelled() = 0;
  // Stores an element's text (UTF-8) into its member; false when the member refuses it.
  [[nodiscard]] virtual bool Store(const WxXmlElement& element, std::string_view text) = 0;
  // Whether the element's member exists and may take a value (the last facet rule).
  [[nodiscard]] virtual bool MemberAccepts(const WxXmlElement& element, std::string_view text) = 0;
};

class WxXmlNode {
 public:
  WxXmlNode(XmlNodeKind kind, std::string name, std::string content = {});
  virtual ~WxXmlNode() = default;
  WxXmlNode(const WxXmlNode&) = delete;
  WxXmlNode& operator=(const WxXmlNode&) = delete;

  XmlNodeKind Kind() const { return kind_; }
  [[nodiscard]] bool IsElement() const { return kind_ == XmlNodeKind::kElement; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The name after any "prefix:".
  std::string_view LocalName() const;
  const std::string& Content() const { return content_; }
  void SetContent(std::string content) { content_ = std::move(content); }

  const std::vector<std::unique_ptr<WxXmlNode>>& Children() const { return children_; }
  WxXmlNode& AddChild(std::unique_ptr<WxXmlNode> child);
  const std::vector<WxXmlAttribute>& Attributes() const { return attributes_; }
  void AddAttribute(WxXmlAttribute attribute) { attributes_.push_back(std::move(attribute)); }
  // The text of the first text child; empty without one.
  std::string TextContent() const;

  // --- building a message ------------------------------------------------------------------
  // A copy of the node and its subtree (an element with all its settings).
  virtual std::unique_ptr<WxXmlNode> Clone() const;
  // Gives the repetition index to the node's subtree.
  virtual void SetIndex(int index);
  // Fills the bound elements of the subtree from the model; false when the user cancelled.
  [[nodiscard]] virtual bool WriteUtf8(ElementFill& fill);
  // Removes the empty children (innermost first); answers whether this node is empty itself.
  [[nodiscard]] virtual bool PruneEmpty() { return false; }
  // Replaces each repeated child element by its copies, one per repetition.
  virtual void ExpandRepeats() {}
  // Adds the progress units of the subtree (an element counts where it and all above repeat).
  virtual void CountProgress(int factor, int& total) const;
  // Collects the subtree's nodes of that local name (elements of that repetition index, or of
  // any with -1).
  virtual void FindByName(std::vector<WxXmlNode*>& found, std::string_view name, int index);

  // --- reading a message back --------------------------------------------------------------
  virtual void ClearBoundTexts();
  [[nodiscard]] virtual bool MergeData(WxXmlNode& data, ElementFill& fill);
  [[nodiscard]] virtual bool StoreIntoGom(ElementFill& fill);
  [[nodiscard]] virtual bool IsGomBound() const { return false; }
  [[nodiscard]] virtual bool ValidateFacets(std::string_view /*text*/, ElementFill& /*fill*/) {
    return true;
  }
  // This data node fits the template node.
  [[nodiscard]] virtual bool MatchStructure(WxXmlNode& templateNode, ElementFill& fill);
  // The data node holds this template node's children as often as they may occur.
  [[nodiscard]] virtual bool ValidateStructure(const WxXmlNode& data) const;

 protected:
  std::vector<std::unique_ptr<WxXmlNode>>& MutableChildren() { return children_; }
  void CopyBaseInto(WxXmlNode& copy) const;

 private:
  XmlNodeKind kind_;
  std::string name_;
  std::string content_;
  std::vector<std::unique_ptr<WxXmlNode>> children_;
  std::vector<WxXmlAttribute> attributes_;

  friend class WxXmlElement;
};

class WxXmlElement : public WxXmlNode {
 public:
  explicit WxXmlElement(std::string name) : WxXmlNode(XmlNodeKind::kElement, std::move(name)) {}

  ElementSettings& Settings() { return settings_; }
  const ElementSettings& Settings() const { return settings_; }

  std::unique_ptr<WxXmlNode> Clone() const override;
  void SetIndex(int index) override;
  [[nodiscard]] bool WriteUtf8(ElementFill& fill) override;
  [[nodiscard]] bool PruneEmpty() override;
  void ExpandRepeats() override;
  void CountProgress(int factor, int& total) const override;
  void FindByName(std::vector<WxXmlNode*>& found, std::string_view name, int index) override;

  void ClearBoundTexts() override;
  [[nodiscard]] bool MergeData(WxXmlNode& data, ElementFill& fill) override;
  [[nodiscard]] bool StoreIntoGom(ElementFill& fill) override;
  [[nodiscard]] bool IsGomBound() const override { return !settings_.gomPath.empty(); }
  [[nodiscard]] bool ValidateFacets(std::string_view text, ElementFill& fill) override;
  [[nodiscard]] bool MatchStructure(WxXmlNode& templateNode, ElementFill& fill) override;
  [[nodiscard]] bool ValidateStructure(const WxXmlNode& data) const override;

  // The text node that holds the element's value (the first child, made when there is none).
  WxXmlNode& ValueNode();
  // Takes over another element: its kind, name, content, attributes and copies of its children
  // (after its own); its settings stay.
  void CopyFrom(const WxXmlNode& source);

 private:
  ElementSettings settings_;
};

// A copy of a Windows-1252 text made of plain ASCII (TransliterateToAscii).
std::string TransliteratedToAscii(std::string_view text);
