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
#include "formengine/controllers/LabelControllers.h"

namespace {

// The joining words the screens use between a column's text and its row, and before the text of
// the block the row lies in.
constexpr std::string_view kRowWord = ", regel ";
constexpr std::string_view kBlockWord = ", ";
// What a period's two dates are when its text does not say ("Periode (van - tot en met)" does).
constexpr std::string_view kStartWord = "begindatum";
constexpr std::string_view kEndWord = "einddatum";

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

// The heading a row holds, itself or as one of its children.
const LabelController* SectionHeading(const BaseController& node) {
  if (const auto* label = dynamic_cast<const LabelController*>(&node))
    return label->Kind() == LabelKind::kSection ? label : nullptr;
  if (dynamic_cast<const RowController*>(&node) == nullptr || node.Children() == nullptr)
    return nullptr;
  for (const auto& child : *node.Children())
    if (child != nullptr)
      if (const LabelController* label = SectionHeading(*child)) return label;
  return nullptr;
}

// A group under a heading of its own is a part of the screen with its own questions: its tick
// boxes do not answer the tick box before it.
bool OpensSection(const BaseController& group) {
  const BaseController::ChildList* children = group.Children();
  if (children == nullptr) return false;
  for (const auto& child : *children) {
    if (child == nullptr) continue;
    if (SectionHeading(*child) != nullptr) return true;
    if (QuestionBox(*child) != nullptr || dynamic_cast<GroupController*>(child.get()) != nullptr)
      return false;
  }
  return false;
}

// The text a row holds when it holds only texts (a question before the tick boxes); else none.
std::string QuestionOfRow(const BaseController& row) {
  if (dynamic_cast<const RowController*>(&row) == nullptr || row.Children() == nullptr) return {};
  std::string text;
  for (const auto& child : *row.Children()) {
    const auto* label = dynamic_cast<const LabelController*>(child.get());
    if (label == nullptr) return {};
    if (text.empty()) text = TextOf(*label);
  }
  return text;
}

// In such a part each tick box without a question of its own answers the text read last before
// it in the part ("Welke inkomsten uit het buitenland had u?").
void GiveSectionQuestions(BaseController& group, const NameGiven& named) {
  std::string question;
  for (const auto& child : *group.Children()) {
    if (child == nullptr || dynamic_cast<GroupController*>(child.get()) != nullptr) continue;
    if (const std::string text = QuestionOfRow(*child); !IsBlank(text)) {
      question = text;
      continue;
    }
    const CheckboxController* found = QuestionBox(*child);
    BaseController* box = nullptr;
    if (found == child.get()) box = child.get();
    if (child->Children() != nullptr)
      for (const auto& part : *child->Children())
        if (part.get() == found) box = part.get();
    if (box == nullptr || box->LabelText() || IsBlank(question) || TextOf(*box) == question)
      continue;
    box->SetLabelText(question);
    named(*box, question);
  }
}

void CompleteTickBoxes(BaseController& node, const NameGiven& named) {
  const BaseController::ChildList* children = node.Children();
  if (children == nullptr) return;
  for (std::size_t i = 0; i < children->size(); ++i) {
    BaseController* child = (*children)[i].get();
    // A leaf holds no tick box to name (a list's thousands of entries are leaves).
    if (child == nullptr || child->Children() == nullptr || child->Children()->empty()) continue;
    if (dynamic_cast<GroupController*>(child) != nullptr && OpensSection(*child)) {
      GiveSectionQuestions(*child, named);
    } else if (dynamic_cast<GroupController*>(child) != nullptr) {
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

// The two dates of each period read the same text (the script names the start only): each
// says whether it is the start or the end.
void CompletePeriods(BaseController& node, const NameGiven& named) {
  const BaseController::ChildList* children = node.Children();
  if (children == nullptr) return;
  if (dynamic_cast<PeriodGroupController*>(&node) != nullptr) {
    std::vector<BaseController*> dates;
    for (const auto& child : *children)
      if (dynamic_cast<ITextController*>(child.get()) != nullptr) dates.push_back(child.get());
    if (dates.size() == 2 && dates[0]->LabelText() && dates[1]->LabelText() &&
        *dates[0]->LabelText() == *dates[1]->LabelText() && !IsBlank(*dates[0]->LabelText())) {
      const auto [start, end] = PeriodDateNames(*dates[0]->LabelText());
      dates[0]->SetLabelText(start);
      named(*dates[0], start);
      dates[1]->SetLabelText(end);
      named(*dates[1], end);
    }
    return;
  }
  for (const auto& child : *children)
    if (child != nullptr) CompletePeriods(*child, named);
}

// The heading inside `part` nearest before the part of it that holds `first` (a block that opens
// with its own heading: "Loon uit dienstbetrekking" over the employers' rows); none: empty.
std::string HeadingBefore(const BaseController& part, const BaseController& first) {
  const BaseController::ChildList* children = part.Children();
  if (children == nullptr) return {};
  const auto holds = std::ranges::find_if(*children, [&first](const auto& child) {
    return child.get() == &first || (child != nullptr && child->Contains(&first));
  });
  for (auto it = holds; it != children->begin();) {
    const BaseController* before = (--it)->get();
    if (before == nullptr) continue;
    if (const LabelController* heading = SectionHeading(*before))
      if (const std::string text = TextOf(*heading); !IsBlank(text)) return text;
  }
  return {};
}

// The text a block of rows is known by: the heading inside the part of the screen (below `root`)
// that holds all its rows, nearest before its first row; else the tick box that opens it or the
// heading over it, the nearest one before that part.
std::string BlockText(const BaseController& root,
                      const std::vector<const BaseController*>& inputs) {
  if (inputs.empty()) return {};
  // The lowest part holding every row of the block.
  const BaseController* common = inputs.front();
  while (common != &root && common->Parent() != nullptr &&
         !std::ranges::all_of(inputs, [&](const BaseController* input) {
           return input == common || common->Contains(input);
         }))
    common = common->Parent();
  if (common != inputs.front())
    if (std::string text = HeadingBefore(*common, *inputs.front()); !text.empty()) return text;
  for (const BaseController* at = common; at != &root && at->Parent() != nullptr;
       at = at->Parent()) {
    const BaseController::ChildList& siblings = *at->Parent()->Children();
    const auto here =
        std::ranges::find_if(siblings, [at](const auto& sibling) { return sibling.get() == at; });
    for (auto it = here; it != siblings.begin();) {
      const BaseController* before = (--it)->get();
      if (before == nullptr) continue;
      if (const CheckboxController* box = QuestionBox(*before))
        if (const std::string text = TextOf(*box); !IsBlank(text)) return text;
      if (const LabelController* heading = SectionHeading(*before))
        if (const std::string text = TextOf(*heading); !IsBlank(text)) return text;
    }
  }
  return {};
}

// The block a row lies in, without the member ("a.regels()" of "a.regels().sNaam").
std::string BlockOf(const InputRow& row) {
  const std::size_t end = row.block.rfind("().");
  return end == std::string::npos ? row.block : row.block.substr(0, end + 2);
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

// The text of the section heading above each of `wanted`: the heading read last before it in the
// screen's order, in whatever part of the screen that heading stands.
void NoteSections(const BaseController& node, const std::set<const BaseController*>& wanted,
                  std::string& heading, std::map<const BaseController*, std::string>& sections) {
  if (const auto* label = dynamic_cast<const LabelController*>(&node);
      label != nullptr && label->Kind() == LabelKind::kSection) {
    if (std::string text = TextOf(*label); !IsBlank(text)) heading = std::move(text);
  }
  if (wanted.contains(&node)) sections[&node] = heading;
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) NoteSections(*child, wanted, heading, sections);
}

// The answer words of a question's data path ("burgerlijkeStaat.cAntwoord" asks
// "burgerlijkeStaat").
constexpr std::string_view kAnswerMember = ".cAntwoord";

// Where the parts that one question's answers open are known: the visibility path of each part,
// and the questions the screen asks.
struct Branches {
  std::map<const BaseController*, std::string> shownBy;
  std::set<std::string, std::less<>> asked;
};

Branches BranchesOf(const std::vector<ScriptInput>& inputs,
                    const std::vector<ScriptGroup>& groups) {
  Branches branches;
  for (const ScriptGroup& group : groups)
    if (group.group != nullptr) branches.shownBy[group.group] = group.visibilityPath;
  for (const ScriptInput& input : inputs)
    if (input.dataPath.ends_with(kAnswerMember))
      branches.asked.insert(input.dataPath.substr(0, input.dataPath.size() - kAnswerMember.size()));
  return branches;
}

// The outermost part between `input` and `top` that an answer of a question the screen asks
// opens ("burgerlijkeStaat.samenwonend"); empty when none.
std::string BranchOf(const BaseController& input, const BaseController& top,
                     const Branches& branches) {
  std::string branch;
  for (const BaseController* at = &input; at != nullptr && at != &top; at = at->Parent()) {
    const auto shown = branches.shownBy.find(at);
    if (shown == branches.shownBy.end()) continue;
    const std::size_t dot = shown->second.rfind('.');
    if (dot != std::string::npos && branches.asked.contains(shown->second.substr(0, dot)))
      branch = shown->second;
  }
  return branch;
}

// Whether the two inputs stand in two parts that two answers of one question open: one answer
// shows one of them, never both.
bool InOtherBranches(const BaseController& one, const BaseController& other,
                     const Branches& branches) {
  const BaseController* common = &one;
  while (common != nullptr && common != &other && !common->Contains(&other))
    common = common->Parent();
  if (common == nullptr) return false;
  const std::string first = BranchOf(one, *common, branches);
  const std::string second = BranchOf(other, *common, branches);
  if (first.empty() || second.empty() || first == second) return false;
  return first.substr(0, first.rfind('.')) == second.substr(0, second.rfind('.'));
}

// Inputs that still read alike and may show together (a field outside the rows of a block, a
// question in two parts of the screen) say the section they stand in, when that tells them apart:
// "Opbrengsten, Resultaat uit overig werk" and "Opbrengsten, Resultaat uit het beschikbaar stellen
// van bezittingen". A tick box reads its own text and is left to the rules above.
void CompleteAlikeNames(BaseController& root, const std::vector<ScriptInput>& inputs,
                        const std::vector<ScriptGroup>& groups, const NameGiven& named) {
  std::map<std::string, std::vector<BaseController*>> byName;
  std::set<const BaseController*> seen;
  for (const ScriptInput& input : inputs) {
    BaseController* controller = input.input;
    if (controller == nullptr || !seen.insert(controller).second ||
        dynamic_cast<CheckboxController*>(controller) != nullptr)
      continue;
    if (const auto& label = controller->LabelText(); label && !IsBlank(*label))
      byName[*label].push_back(controller);
  }
  std::erase_if(byName, [](const auto& entry) { return entry.second.size() < 2; });
  if (byName.empty()) return;
  const Branches branches = BranchesOf(inputs, groups);
  std::set<const BaseController*> alike;
  for (auto& [name, controllers] : byName) {
    std::vector<BaseController*> together;
    for (BaseController* one : controllers)
      if (std::ranges::any_of(controllers, [&](const BaseController* other) {
            return other != one && !InOtherBranches(*one, *other, branches);
          }))
        together.push_back(one);
    controllers = std::move(together);
    alike.insert(controllers.begin(), controllers.end());
  }
  std::string heading;
  std::map<const BaseController*, std::string> sections;
  NoteSections(root, alike, heading, sections);
  for (const auto& [name, controllers] : byName) {
    std::set<std::string> differ;
    for (const BaseController* controller : controllers) differ.insert(sections[controller]);
    if (differ.size() < 2) continue;  // one section for all: it tells none apart
    for (BaseController* controller : controllers) {
      const std::string& section = sections[controller];
      if (IsBlank(section)) continue;
      const std::string with = name + std::string(kBlockWord) + section;
      controller->SetLabelText(with);
      named(*controller, with);
    }
  }
}

// Whether the controller stands alone in a row of its own.
bool AloneInRow(const BaseController& controller) {
  const BaseController* row = controller.Parent();
  return dynamic_cast<const RowController*>(row) != nullptr && row->Children() != nullptr &&
         std::ranges::all_of(*row->Children(),
                             [&](const auto& child) { return child.get() == &controller; });
}

// A shown value alone in its row without a text of its own (the folder Instellingen saves the
// requests in) reads the section heading above it: in screen-reader mode it is a stop.
void CompleteLoneValues(BaseController& root, const std::vector<ScriptInput>& inputs,
                        const NameGiven& named) {
  std::set<const BaseController*> lone;
  for (const ScriptInput& input : inputs)
    if (dynamic_cast<ValueController*>(input.input) != nullptr && !input.input->LabelText() &&
        RowOfPath(input.dataPath).index < 0 && AloneInRow(*input.input))
      lone.insert(input.input);
  if (lone.empty()) return;
  std::string heading;
  std::map<const BaseController*, std::string> sections;
  NoteSections(root, lone, heading, sections);
  for (const ScriptInput& input : inputs) {
    const auto section = sections.find(input.input);
    if (section == sections.end() || IsBlank(section->second) || input.input->LabelText()) continue;
    input.input->SetLabelText(section->second);
    named(*input.input, section->second);
  }
}

}  // namespace

std::pair<std::string, std::string> PeriodDateNames(const std::string& text) {
  const std::size_t open = text.rfind('(');
  const std::size_t dash = text.find(" - ", open == std::string::npos ? 0 : open);
  if (open != std::string::npos && dash != std::string::npos && text.ends_with(')')) {
    std::string head = text.substr(0, open);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    const std::string start = text.substr(open + 1, dash - open - 1);
    const std::string end = text.substr(dash + 3, text.size() - 1 - dash - 3);
    if (!head.empty() && !IsBlank(start) && !IsBlank(end))
      return {head + " " + start, head + " " + end};
  }
  // After a question or a colon the word stands on its own; else it follows a comma.
  const std::string join = !text.empty() && (text.back() == '?' || text.back() == ':') ? " " : ", ";
  return {text + join + std::string(kStartWord), text + join + std::string(kEndWord)};
}

std::string NameInRow(const std::string& text, int row) {
  return text + std::string(kRowWord) + std::to_string(row + 1);
}

std::string_view NameWithoutRow(std::string_view name) {
  // The last row word followed by a number and the end or the block ("Bedrag, regel 1,
  // Dividend, rente of royalty's ..."): a block's text may hold commas of its own.
  for (std::size_t row = name.rfind(kRowWord); row != std::string_view::npos;
       row = row == 0 ? std::string_view::npos : name.rfind(kRowWord, row - 1)) {
    const std::string_view after = name.substr(row + kRowWord.size());
    const std::size_t digits = std::min(after.find_first_not_of("0123456789"), after.size());
    const std::string_view rest = after.substr(digits);
    if (digits > 0 && (rest.empty() ||
                       (rest.starts_with(kBlockWord) && !IsBlank(rest.substr(kBlockWord.size())))))
      return name.substr(0, row);
  }
  return name;
}

bool NameReadsText(std::string_view name, std::string_view text) {
  if (IsBlank(text)) return false;
  const auto [start, end] = PeriodDateNames(std::string(text));
  for (const std::string_view read : {text, std::string_view(start), std::string_view(end)}) {
    if (name == read || NameWithoutRow(name) == read) return true;
    // What follows the text after the joining words says where it stands.
    if (name.starts_with(read) && name.substr(read.size()).starts_with(kBlockWord) &&
        !IsBlank(name.substr(read.size() + kBlockWord.size())))
      return true;
  }
  return false;
}

InputRow RowOfPath(const std::string& path) {
  // The last "(<number>)." of the path: a member of the row, or a member of one of its parts.
  for (std::size_t member = path.rfind(")."); member != std::string::npos && member > 0;
       member = path.rfind(").", member - 1)) {
    const std::size_t open = path.rfind('(', member);
    if (open == std::string::npos) return {};
    const std::string digits = path.substr(open + 1, member - open - 1);
    if (digits.empty() || digits.size() > 4 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      return {};
    return {std::stoi(digits), path.substr(0, open + 1) + path.substr(member)};
  }
  return {};
}

void CompleteAccessibleNames(BaseController& root, const std::vector<ScriptInput>& recorded,
                             const std::vector<ScriptGroup>& groups, const NameGiven& named) {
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
  CompletePeriods(root, named);
  // The rows of each column of each block, and the blocks of each column.
  std::map<std::pair<std::string, std::string>, std::set<int>> rows;
  std::map<std::string, std::set<std::string>> blocksOfColumn;
  std::map<std::string, std::vector<const BaseController*>> inputsOfBlock;
  for (const ScriptInput& input : inputs) {
    if (input.input == nullptr || !input.input->LabelText()) continue;
    const InputRow row = RowOfPath(input.dataPath);
    if (row.index < 0) continue;
    rows[{*input.input->LabelText(), row.block}].insert(row.index);
    blocksOfColumn[*input.input->LabelText()].insert(BlockOf(row));
    inputsOfBlock[row.block].push_back(input.input);
  }
  // A column several blocks share also says the block.
  for (const ScriptInput& input : inputs) {
    if (input.input == nullptr || !input.input->LabelText()) continue;
    const InputRow row = RowOfPath(input.dataPath);
    if (row.index < 0) continue;
    const std::string text = *input.input->LabelText();
    std::string name = text;
    if (rows[{text, row.block}].size() >= 2) name = NameInRow(text, row.index);
    if (blocksOfColumn[text].size() > 1)
      if (const std::string block = BlockText(root, inputsOfBlock[row.block]); !IsBlank(block))
        name += std::string(kBlockWord) + block;
    if (name == text) continue;
    input.input->SetLabelText(name);
    named(*input.input, name);
  }
  CompleteTickBoxes(root, named);
  CompleteAlikeNames(root, inputs, groups, named);
  CompleteLoneValues(root, inputs, named);
}
