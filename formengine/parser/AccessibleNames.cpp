#include "formengine/parser/AccessibleNames.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"

namespace {

// The joining words the screens use between a column's text and its row.
constexpr std::string_view kRowWord = ", regel ";

std::string TextOf(const BaseController& controller) {
  if (const auto& label = controller.LabelText(); label && !label->empty()) return *label;
  return controller.ViewText();
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The script names a balance's first part only: the other part reads the same item (the two are
// told apart by their order, as the two dates of a period are).
void CompleteBalances(BaseController& node, const NameGiven& named) {
  const BaseController::ChildList* children = node.Children();
  if (children == nullptr) return;
  if (dynamic_cast<BalanceGroupController*>(&node) != nullptr) {
    const BaseController* first = nullptr;
    for (const auto& child : *children)
      if (child != nullptr && child->LabelText() && !child->LabelText()->empty()) {
        first = child.get();
        break;
      }
    if (first != nullptr)
      for (const auto& child : *children)
        if (dynamic_cast<ITextController*>(child.get()) != nullptr && !child->LabelText()) {
          child->SetLabelText(*first->LabelText());
          named(*child, *first->LabelText());
        }
  }
  for (const auto& child : *children)
    if (child != nullptr) CompleteBalances(*child, named);
}

// The tick box a row holds, itself or as one of its children.
const CheckboxController* QuestionBox(const BaseController& node) {
  if (const auto* box = dynamic_cast<const CheckboxController*>(&node)) return box;
  if (dynamic_cast<const RowController*>(&node) == nullptr || node.Children() == nullptr)
    return nullptr;
  for (const auto& child : *node.Children())
    if (const auto* box = dynamic_cast<const CheckboxController*>(child.get())) return box;
  return nullptr;
}

// The tick boxes of the group without a text of their own answer the question; groups within
// it have questions of their own.
void GiveQuestion(BaseController& node, const std::string& question, const NameGiven& named) {
  const BaseController::ChildList* children = node.Children();
  if (children == nullptr) return;
  for (const auto& child : *children) {
    if (child == nullptr || dynamic_cast<GroupController*>(child.get()) != nullptr) continue;
    if (dynamic_cast<CheckboxController*>(child.get()) != nullptr) {
      if (!child->LabelText() && TextOf(*child) != question) {
        child->SetLabelText(question);
        named(*child, question);
      }
      continue;
    }
    GiveQuestion(*child, question, named);
  }
}

void CompleteTickBoxes(BaseController& node, const NameGiven& named) {
  const BaseController::ChildList* children = node.Children();
  if (children == nullptr) return;
  for (std::size_t i = 0; i < children->size(); ++i) {
    BaseController* child = (*children)[i].get();
    // A leaf holds no tick box to name (a list's thousands of entries are leaves).
    if (child == nullptr || child->Children() == nullptr || child->Children()->empty()) continue;
    if (dynamic_cast<GroupController*>(child) != nullptr) {
      for (std::size_t j = i; j-- > 0;) {
        const BaseController* before = (*children)[j].get();
        const CheckboxController* box = before != nullptr ? QuestionBox(*before) : nullptr;
        if (box == nullptr) continue;
        if (const std::string question = TextOf(*box); !IsBlank(question))
          GiveQuestion(*child, question, named);
        break;
      }
    }
    CompleteTickBoxes(*child, named);
  }
}

// Marks which of the controllers in `sorted` (ordered by address) lie in the tree of `node`. A
// screen's tree holds thousands of controllers and its inputs a few hundred, so the tree is
// walked once and no set of it is built.
void MarkInTree(const BaseController& node, const std::vector<const BaseController*>& sorted,
                std::vector<bool>& inTree) {
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), &node, std::less<>());
  if (at != sorted.end() && *at == &node)
    inTree[static_cast<std::size_t>(at - sorted.begin())] = true;
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) MarkInTree(*child, sorted, inTree);
}

}  // namespace

InputRow RowOfPath(const std::string& path) {
  const std::size_t member = path.rfind('.');
  if (member == std::string::npos || member == 0 || path[member - 1] != ')') return {};
  const std::size_t open = path.rfind('(', member - 1);
  if (open == std::string::npos) return {};
  const std::string digits = path.substr(open + 1, member - 1 - open - 1);
  if (digits.empty() || digits.size() > 4 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return {};
  return {std::stoi(digits), path.substr(0, open + 1) + path.substr(member - 1)};
}

void CompleteAccessibleNames(BaseController& root, const std::vector<ScriptInput>& recorded,
                             const NameGiven& named) {
  // Only the inputs still in the tree: a section may have dropped what it read.
  std::vector<const BaseController*> sorted;
  sorted.reserve(recorded.size());
  for (const ScriptInput& input : recorded) sorted.push_back(input.input);
  std::sort(sorted.begin(), sorted.end(), std::less<>());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<bool> inTree(sorted.size(), false);
  MarkInTree(root, sorted, inTree);
  std::vector<ScriptInput> inputs;
  for (const ScriptInput& input : recorded) {
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), input.input, std::less<>());
    if (at != sorted.end() && *at == input.input &&
        inTree[static_cast<std::size_t>(at - sorted.begin())])
      inputs.push_back(input);
  }
  CompleteBalances(root, named);
  // The rows of each column of each block.
  std::map<std::pair<std::string, std::string>, std::set<int>> rows;
  for (const ScriptInput& input : inputs) {
    if (input.input == nullptr || !input.input->LabelText()) continue;
    const InputRow row = RowOfPath(input.dataPath);
    if (row.index >= 0) rows[{*input.input->LabelText(), row.block}].insert(row.index);
  }
  for (const ScriptInput& input : inputs) {
    if (input.input == nullptr || !input.input->LabelText()) continue;
    const InputRow row = RowOfPath(input.dataPath);
    if (row.index < 0) continue;
    const std::string text = *input.input->LabelText();
    if (rows[{text, row.block}].size() < 2) continue;
    const std::string name = text + std::string(kRowWord) + std::to_string(row.index + 1);
    input.input->SetLabelText(name);
    named(*input.input, name);
  }
  CompleteTickBoxes(root, named);
}
