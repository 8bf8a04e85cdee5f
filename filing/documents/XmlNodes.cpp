/*
 * Gives the tree its behaviour: a plain node does nothing or hands an operation down to its
 * children, while an element acts on its settings and recurses. Building runs ExpandRepeats, which
 * clones each repeated child and stamps each copy through SetIndex. Then WriteUtf8 fills bound
 * elements through ElementFill, and PruneEmpty drops what stayed empty. Reading back, MergeData
 * pairs template and data children and checks their texts, StoreIntoGom hands texts to the
 * members, and MatchStructure and ValidateStructure compare the two trees' shapes.
 */
#include "filing/documents/XmlNodes.h"

#include <algorithm>
#include <iterator>

#include "core/text/Cp1252.h"
#include "core/values/TextHelpers.h"

// --- WxXmlNode ---------------------------------------------------------------------------------

WxXmlNode::WxXmlNode(XmlNodeKind kind, std::string name, std::string content)
    : kind_(kind), name_(std::move(name)), content_(std::move(content)) {}

// Only the first colon splits: "ns:Amount" gives "Amount", and a name without a colon is returned
// whole.
std::string_view WxXmlNode::LocalName() const {
  const std::string_view name = name_;
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

WxXmlNode& WxXmlNode::AddChild(std::unique_ptr<WxXmlNode> child) {
  children_.push_back(std::move(child));
  return *children_.back();
}

// Only the first text child counts; later text children are ignored, not joined.
std::string WxXmlNode::TextContent() const {
  for (const auto& child : children_) {
    if (child->Kind() == XmlNodeKind::kText) return child->Content();
  }
  return {};
}

void WxXmlNode::CopyBaseInto(WxXmlNode& copy) const {
  copy.content_ = content_;
  copy.attributes_ = attributes_;
  for (const auto& child : children_) copy.children_.push_back(child->Clone());
}

std::unique_ptr<WxXmlNode> WxXmlNode::Clone() const {
  auto copy = std::make_unique<WxXmlNode>(kind_, name_);
  CopyBaseInto(*copy);
  return copy;
}

void WxXmlNode::SetIndex(int index) {
  for (const auto& child : children_) child->SetIndex(index);
}

bool WxXmlNode::WriteUtf8(ElementFill& /*fill*/) { return true; }

void WxXmlNode::CountProgress(int factor, int& total) const {
  for (const auto& child : children_) child->CountProgress(factor, total);
}

void WxXmlNode::FindByName(std::vector<WxXmlNode*>& found, std::string_view name, int index) {
  for (const auto& child : children_) {
    if (child->LocalName() == name) found.push_back(child.get());
    child->FindByName(found, name, index);
  }
}

void WxXmlNode::ClearBoundTexts() {
  for (const auto& child : children_) child->ClearBoundTexts();
}

bool WxXmlNode::MergeData(WxXmlNode& /*data*/, ElementFill& /*fill*/) { return true; }

bool WxXmlNode::StoreIntoGom(ElementFill& /*fill*/) { return true; }

bool WxXmlNode::MatchStructure(WxXmlNode& /*templateNode*/, ElementFill& /*fill*/) { return true; }

bool WxXmlNode::ValidateStructure(const WxXmlNode& /*data*/) const { return true; }

// --- WxXmlElement: building a message ------------------------------------------------------------

std::unique_ptr<WxXmlNode> WxXmlElement::Clone() const {
  auto copy = std::make_unique<WxXmlElement>(Name());
  CopyBaseInto(*copy);
  copy->settings_ = settings_;
  return copy;
}

// Only the first '#' is touched, and only in paths longer than three characters. "Rows.#.Amount"
// with index 2 becomes "Rows.2.Amount"; "Total(#)" keeps the index in repetitionIndex and becomes
// "Total()". The recursion stamps nested elements too, so a nested path's first '#' takes the
// outer index and a second '#' is left for its own expansion.
void WxXmlElement::SetIndex(int index) {
  std::string& path = settings_.gomPath;
  const std::size_t hash = path.find('#');
  if (path.size() > 3 && hash != std::string::npos) {
    if (hash == path.size() - 2 && path.ends_with("(#)")) {
      // A function of the repetition: it is called with the index as its argument.
      settings_.repetitionIndex = index;
      path.erase(hash, 1);
    } else {
      path.replace(hash, 1, std::to_string(index));
    }
  }
  WxXmlNode::SetIndex(index);
}

// An empty text is put in front when the first child is not a text, so the value precedes any
// child elements and TextContent finds it.
WxXmlNode& WxXmlElement::ValueNode() {
  auto& children = MutableChildren();
  if (children.empty() || children.front()->Kind() != XmlNodeKind::kText) {
    children.insert(children.begin(), std::make_unique<WxXmlNode>(XmlNodeKind::kText, "text"));
  }
  return *children.front();
}

// The cancel poll follows each bound element's fill, so a cancel leaves the rest of the tree
// unfilled.
bool WxXmlElement::WriteUtf8(ElementFill& fill) {
  if (IsGomBound()) {
    ValueNode().SetContent(fill.ValueText(*this));
    if (fill.StepCancelled()) return false;
  }
  for (const auto& child : Children()) {
    if (!child->WriteUtf8(fill)) return false;
  }
  return true;
}

// Text children are never erased here, since a plain node's PruneEmpty answers false. An element
// counts as empty when nothing is left or its first child is an empty text, whatever follows that
// text.
bool WxXmlElement::PruneEmpty() {
  auto& children = MutableChildren();
  std::erase_if(children,
                [](const std::unique_ptr<WxXmlNode>& child) { return child->PruneEmpty(); });
  // Attributes do not keep an element.
  return children.empty() ||
         (children.front()->Kind() == XmlNodeKind::kText && children.front()->Content().empty());
}

// With maxOccurs 3 the child is replaced by copies indexed 0, 1 and 2; i is not advanced, so the
// next pass sees copy 0.
void WxXmlElement::ExpandRepeats() {
  auto& children = MutableChildren();
  for (std::size_t i = 0; i < children.size();) {
    auto* element = dynamic_cast<WxXmlElement*>(children[i].get());
    if (element == nullptr) {
      ++i;
      continue;
    }
    const int count = element->settings_.maxOccurs;
    if (count < 2) {
      element->ExpandRepeats();
      ++i;
      continue;
    }
    // The copies take the repeated child's place in index order; the walk goes on over them, so
    // repetitions inside them are expanded too.
    std::vector<std::unique_ptr<WxXmlNode>> copies;
    for (int n = 0; n < count; ++n) {
      auto copy = element->Clone();
      auto& copied = static_cast<WxXmlElement&>(*copy);
      copied.SetIndex(n);
      // Zero keeps the copy from being expanded again when the walk reaches it at the same
      // position.
      copied.settings_.maxOccurs = 0;
      copies.push_back(std::move(copy));
    }
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(i),
                    std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
  }
}

// Units multiply down the tree: a bound element with maxOccurs 3 under an unbound one with
// maxOccurs 2 adds 6 at factor 1. An element with maxOccurs 0 adds nothing, for itself or its
// subtree.
void WxXmlElement::CountProgress(int factor, int& total) const {
  const int units = factor * settings_.maxOccurs;
  if (IsGomBound()) total += units;
  WxXmlNode::CountProgress(units, total);
}

// An index of -1 takes every match; so does a match whose repetitionIndex is -1, and a text node
// counts as -1. The walk goes on inside a match.
void WxXmlElement::FindByName(std::vector<WxXmlNode*>& found, std::string_view name, int index) {
  for (const auto& child : Children()) {
    if (child->LocalName() == name) {
      const auto* element = dynamic_cast<const WxXmlElement*>(child.get());
      const int repetition = element != nullptr ? element->settings_.repetitionIndex : -1;
      if (index == -1 || repetition == -1 || repetition == index) found.push_back(child.get());
    }
    child->FindByName(found, name, index);
  }
}

// The copied children are appended after this element's own, not put in their place.
void WxXmlElement::CopyFrom(const WxXmlNode& source) {
  // Copied first: the source may be this element itself.
  std::vector<std::unique_ptr<WxXmlNode>> copies;
  for (const auto& child : source.Children()) copies.push_back(child->Clone());
  const std::vector<WxXmlAttribute> attributes = source.Attributes();
  SetName(source.Name());
  SetContent(source.Content());
  for (auto& copy : copies) AddChild(std::move(copy));
  for (const WxXmlAttribute& attribute : attributes) AddAttribute(attribute);
}

// --- WxXmlElement: reading a message back --------------------------------------------------------

void WxXmlElement::ClearBoundTexts() {
  if (IsGomBound()) ValueNode().SetContent({});
  WxXmlNode::ClearBoundTexts();
}

// The data tree is consumed: three expanded template Row copies meeting two data Row elements pair
// the first two in order and leave the third as it was. Data children without a template
// counterpart stay behind unchecked.
bool WxXmlElement::MergeData(WxXmlNode& data, ElementFill& fill) {
  auto& dataChildren = data.MutableChildren();
  for (const auto& child : Children()) {
    // The first data child of the same kind and local name; it is used up.
    const auto match = std::find_if(dataChildren.begin(), dataChildren.end(), [&](const auto& d) {
      return d->Kind() == child->Kind() && d->LocalName() == child->LocalName();
    });
    if (match == dataChildren.end()) continue;
    if (child->Kind() == XmlNodeKind::kText) {
      // Facets see the Windows-1252 form of the text, but the template keeps the UTF-8 text.
      if (!ValidateFacets(cp1252::FromUtf8((*match)->Content()), fill)) return false;
      child->SetContent((*match)->Content());
    } else if (!child->MergeData(**match, fill)) {
      return false;
    }
    dataChildren.erase(match);
  }
  return true;
}

bool WxXmlElement::StoreIntoGom(ElementFill& fill) {
  // The element's own text is stored before its children's; the first refusal ends the walk.
  if (IsGomBound() && !fill.Store(*this, TextContent())) return false;
  for (const auto& child : Children()) {
    if (!child->StoreIntoGom(fill)) return false;
  }
  return true;
}

bool WxXmlElement::ValidateFacets(std::string_view text, ElementFill& fill) {
  // Every rule is applied, the member's last.
  const bool facets = MeetsFacets(settings_, text);
  const bool member = !IsGomBound() || fill.MemberAccepts(*this, text);
  return facets && member;
}

// Here this is the data node and the argument the template node. An empty data element is checked
// as an empty text, so its template facets still apply.
bool WxXmlElement::MatchStructure(WxXmlNode& templateNode, ElementFill& fill) {
  if (Children().empty()) return templateNode.ValidateFacets("", fill);
  for (const auto& child : Children()) {
    if (child->Kind() == XmlNodeKind::kText) {
      if (!templateNode.ValidateFacets(cp1252::FromUtf8(child->Content()), fill)) return false;
      continue;
    }
    bool found = false;
    for (const auto& candidate : templateNode.Children()) {
      if (!candidate->IsElement() || candidate->LocalName() != child->LocalName()) continue;
      found = true;
      // Every template element of that name is tried, so after expansion a data child must fit
      // each copy.
      if (!child->MatchStructure(*candidate, fill)) return false;
    }
    if (!found) return false;
  }
  return true;
}

// Here this is the template. Data children it does not name are not counted, and template texts
// are skipped.
bool WxXmlElement::ValidateStructure(const WxXmlNode& data) const {
  if (LocalName() != data.LocalName()) return false;
  for (const auto& child : Children()) {
    const auto* element = dynamic_cast<const WxXmlElement*>(child.get());
    if (element == nullptr) continue;
    int count = 0;
    for (const auto& d : data.Children()) {
      if (!d->IsElement() || d->LocalName() != element->LocalName()) continue;
      if (!element->ValidateStructure(*d)) return false;
      ++count;
    }
    // With minOccurs 1 and maxOccurs 3, four data children of that name fail, as does none.
    if (count < element->settings_.minOccurs || count > element->settings_.maxOccurs) return false;
  }
  return true;
}

// Byte for byte, so the result has the input's length.
std::string TransliteratedToAscii(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (const char c : text) ascii.push_back(TransliterateToAscii(static_cast<unsigned char>(c)));
  return ascii;
}
