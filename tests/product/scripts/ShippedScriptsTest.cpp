// The shipped form scripts against the product's real tree, read back from the built archives as
// the program reads them: every screen parses and loads for each person and scope it is opened
// with, and every path it binds (data, visibility, enabled, fills, functions, message conditions,
// "@@" placeholders) names a member or component of the tree; every ".SUR" path resolves and its
// watch lists take a done mark in the program's own task list; every explanation an instruction
// names is in the explanation archive; the task list names shipped screens, or later ones that it
// never enables; the parts the screens include are included; every value display bound to a text
// shows it as a text. The task screens' names are the
// untick-rule groups applied when they are left. Golden dumps (the text tools/scripttree prints,
// with the inclusions read from the source folder) pin the tree of every script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/components/COntvink.h"
#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/data/HeaderTokenizer.h"
#include "core/data/RepositorySet.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/text/Cp1252.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/script/ScriptIncludeSource.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/tasks/TaskWatchList.h"
#include "formengine/views/InputViews.h"
#include "taxmodel/foreign/CountryTable.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/product/root/ProductTreeFixture.h"
#include "tests/product/scripts/ScriptSources.h"
#include "tests/support/RecordingPlatformControl.h"
#include "tools/calccase/CaseFile.h"

namespace {

namespace fs = std::filesystem;
using script_sources::FolderIncludes;
using script_sources::ReadFile;
using script_sources::SourceFolder;
using script_sources::Stems;

constexpr std::string_view kTaskList = "menu";
// The popups the program opens by name; they are loaded without scope for the taxpayer.
constexpr std::string_view kPopups[] = {"PRINT", "SETTINGS", "BESTAND"};
// Parts of screens, read only through "#include": the person's questions and the marital status.
constexpr std::string_view kIncludedParts[] = {"persoon", "burgst"};

// The screens of the deductions, the other situations with their four sections, the credits, the
// division and the health-insurance contribution.
constexpr std::string_view kSecondScreens[] = {
    "AFTREK", "OVERSIT", "DUBBEL", "COMPREG", "BIJZSIT", "VERBDRG", "KORTING", "VERDEEL", "ZVW"};
// The help topics of their explanations.
constexpr int kSecondScreensFirstTopic = 1500;
constexpr int kSecondScreensLastTopic = 1999;

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// The scripts opened as screens: neither the task list nor an included part.
std::vector<std::string> ShippedScreens() {
  std::vector<std::string> screens = Stems("scr", ".scr");
  std::erase(screens, std::string(kTaskList));
  std::erase_if(screens, [](const std::string& name) { return Contains(kIncludedParts, name); });
  return screens;
}

// The built screens and explanation archives, opened once.
const RepositorySet& BuiltArchives() {
  static const std::unique_ptr<RepositorySet> archives = [] {
    auto set = std::make_unique<RepositorySet>();
    const FixedDataFileContext folder("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/");
    EXPECT_TRUE(set->OpenFromTable("SCR", folder));
    EXPECT_TRUE(set->OpenFromTable("TOP", folder));
    return set;
  }();
  return *archives;
}

std::string ScreenEntry(std::string_view name, std::string_view extension) {
  const std::optional<std::string> text =
      BuiltArchives().EntryContent(std::string(name) + std::string(extension), "SCR");
  EXPECT_TRUE(text.has_value()) << name << extension << " is not in the screens archive";
  return text.value_or("");
}

// "#include NAME" as the program reads it: NAME.SCR from the built screens archive.
class ArchiveIncludes final : public ScriptIncludeSource {
 public:
  ArchiveIncludes() { SetScriptIncludeSource(this); }
  ~ArchiveIncludes() override { SetScriptIncludeSource(nullptr); }
  ArchiveIncludes(const ArchiveIncludes&) = delete;
  ArchiveIncludes& operator=(const ArchiveIncludes&) = delete;

  std::optional<std::string> LoadEntry(std::string_view entryName) override {
    std::optional<std::string> text = BuiltArchives().EntryContent(std::string(entryName), "SCR");
    if (text) read.emplace(entryName.substr(0, entryName.rfind('.')));
    return text;
  }
  std::set<std::string> read;  // the names of the entries included, without extension
};

// --- building against the tree --------------------------------------------------------------

// The paths of the text's placeholders that name nothing in the current scope: "@@<path>",
// "@@<~Lpattern~path>", each optionally with two width digits after "@@"; "@@NN" alone is a
// numbered filler. The paths are bound in the content scope when shown.
std::vector<std::string> UnresolvedPlaceholders(std::string_view text) {
  std::vector<std::string> unresolved;
  for (std::size_t at = text.find("@@"); at != std::string_view::npos;
       at = text.find("@@", at + 2)) {
    std::string_view rest = text.substr(at + 2);
    if (rest.size() >= 2 && std::isdigit(static_cast<unsigned char>(rest[0])) &&
        std::isdigit(static_cast<unsigned char>(rest[1])))
      rest.remove_prefix(2);
    if (!rest.starts_with('<')) continue;
    const std::size_t close = rest.find('>');
    std::string_view path =
        close == std::string_view::npos ? std::string_view() : rest.substr(1, close - 1);
    if (path.starts_with('~')) {
      const std::size_t second = path.find('~', 1);
      path = second == std::string_view::npos ? std::string_view() : path.substr(second + 1);
    }
    if (path.empty() || !ResolveBindingPath(nullptr, path, CurrentScope()))
      unresolved.emplace_back(path);
  }
  return unresolved;
}

// Binds into the model as the program does, and lists every path that names nothing.
class CheckingSink final : public ScriptBuildSink {
 public:
  void Bind(BaseController& controller, ScriptBinding binding, std::string_view path) override {
    recorder_.Bind(controller, binding, path);
    // An empty message condition is no path: the message fires on empty input.
    const std::optional<BindingTarget> target =
        path.empty() ? std::nullopt : ResolveBindingPath(&controller, path, CurrentScope());
    if (!path.empty() && !target)
      unresolved.push_back(std::string(ScriptBindingName(binding)) + " <" + std::string(path) +
                           ">");
    if (binding == ScriptBinding::kData && target && target->member >= 0) {
      boundData.insert(MemberPathText(target->component, target->member));
      // A button's number (the rows a block shows) is no answer of the user's.
      if (dynamic_cast<ButtonController*>(&controller) == nullptr)
        boundInputs.insert(MemberPathText(target->component, target->member));
    }
    model_.Bind(controller, binding, path);
  }
  void Note(BaseController& controller, std::string_view name, std::string_view value) override {
    recorder_.Note(controller, name, value);
    if (name == "text" || name == "title" || name == "accessible") CheckPlaceholders(value);
  }
  [[nodiscard, gnu::warn_unused_result]] bool ConditionHolds(std::string_view path) override {
    if (!ResolveBindingPath(nullptr, path, CurrentScope()))
      unresolved.push_back("include-if <" + std::string(path) + ">");
    return model_.ConditionHolds(path);
  }

  std::vector<std::string> unresolved;
  std::set<std::string> boundData;    // the members screens show or edit, by path
  std::set<std::string> boundInputs;  // the same without the members of buttons

 private:
  void CheckPlaceholders(std::string_view text) {
    for (const std::string& path : UnresolvedPlaceholders(text))
      unresolved.push_back("placeholder <" + path + ">");
  }

  RecordingBuildSink recorder_;
  ModelBuildSink model_;
};

// A script-filled area whose scope statements set its GOM scope, as a content area does.
class ModelArea final : public ParserController {
 public:
  ModelArea(int areaKind, bool screenReader) : areaKind_(areaKind), screenReader_(screenReader) {
    panel_ = AddChild(std::make_unique<PanelController>(), true);
  }
  ~ModelArea() override {
    const ScopedCurrentScope current(scope_);
    DeleteChildren();
  }
  ModelArea(const ModelArea&) = delete;
  ModelArea& operator=(const ModelArea&) = delete;

  int AreaKind() const override { return areaKind_; }
  void SetScope(std::string_view path) override {
    if (!scope_.SetFromPath(path) && !path.empty()) badScopes.emplace_back(path);
  }
  void TargetArea(int screenFlags) override { flags_ = screenFlags; }
  void ShowContext(std::string_view /*text*/, bool /*shown*/) override {}
  int ScreenFlags() const override { return flags_; }
  BaseController* Panel() override { return panel_; }
  [[nodiscard, gnu::warn_unused_result]] bool Finish() override {
    return true;  // nothing to lay out
  }
  [[nodiscard, gnu::warn_unused_result]] bool PrintAborted() override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool ScreenReaderMode() const override {
    return screenReader_;
  }
  void SetTitle(std::string_view /*title*/) override {}

  GomScope& Scope() { return scope_; }
  std::vector<std::string> badScopes;

 private:
  GomScope scope_;
  BaseController* panel_ = nullptr;
  int areaKind_;
  bool screenReader_;
  int flags_ = 0;
};

// One entry of the task list as the parser hands it over.
struct TaskEntry {
  std::string screen;
  std::string path;
  std::string caption;
  bool partner = false;
  BaseController* row = nullptr;

  // The identifier its watch list block is found by.
  std::string Identifier() const { return path + (partner ? ":1:" : ":0:") + screen; }
};

// Rows in place of the tasks, recording what each task names.
class RecordingTaskParts final : public ScriptTaskParts {
 public:
  RecordingTaskParts() { RegisterScriptTaskParts(this); }
  ~RecordingTaskParts() override { RegisterScriptTaskParts(nullptr); }
  RecordingTaskParts(const RecordingTaskParts&) = delete;
  RecordingTaskParts& operator=(const RecordingTaskParts&) = delete;

  std::unique_ptr<BaseController> MakeTask(BaseController* previous, bool partner) override {
    auto row = std::make_unique<RowController>(previous);
    partnerTasks_[row.get()] = partner;
    return row;
  }
  std::unique_ptr<BaseController> MakeSeparator(BaseController* previous) override {
    return std::make_unique<RowController>(previous);
  }
  void SetTaskTexts(BaseController& task, std::string_view screenName, std::string_view taskPath,
                    std::string_view caption) override {
    tasks.push_back({std::string(screenName), std::string(taskPath), std::string(caption),
                     partnerTasks_[&task], &task});
  }
  void BindBlock(BaseController& /*task*/, std::string_view /*path*/) override {}
  void MarkNested(BaseController& /*task*/) override {}

  std::vector<TaskEntry> tasks;

 private:
  std::map<const BaseController*, bool> partnerTasks_;
};

// How a screen is opened: by a task (its person and path) or as a popup (taxpayer, no scope).
struct Opening {
  std::string screen;
  Person person = Person::kTaxpayer;
  std::string scopePath;
};

class ShippedScriptsTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    realTaxModel = true;
    ProductTreeTest::SetUp();
  }

  // Parses the text into a new area scoped and for the person as the opening says.
  std::unique_ptr<ModelArea> Load(std::string_view text, const Opening& opening, bool taskList,
                                  bool screenReader) {
    host->person = opening.person;
    auto area = std::make_unique<ModelArea>(taskList ? 0 : 3, screenReader);
    const ScopedCurrentScope current(area->Scope());
    if (!opening.scopePath.empty()) {
      EXPECT_TRUE(area->Scope().SetFromPath(opening.scopePath))
          << opening.screen << ": scope <" << opening.scopePath << "> does not resolve";
    }
    EXPECT_TRUE(ParseScriptInto(text, *area, !taskList, sink_))
        << opening.screen << " does not parse; stopped on line " << LastScriptParseStop().line;
    return area;
  }

  // The task list against the tree, with its tasks recorded.
  std::unique_ptr<ModelArea> LoadTaskList() {
    return Load(ScreenEntry(kTaskList, ".scr"), {std::string(kTaskList), Person::kTaxpayer, ""},
                true, false);
  }

  // Every way a shipped screen is opened: by each task naming it, popups on their own.
  std::vector<Opening> Openings() {
    std::vector<Opening> openings;
    for (const std::string& screen : ShippedScreens()) {
      if (Contains(kPopups, screen)) openings.push_back({screen, Person::kTaxpayer, ""});
      for (const TaskEntry& task : taskParts_.tasks)
        if (task.screen == screen)
          openings.push_back(
              {screen, task.partner ? Person::kPartner : Person::kTaxpayer, task.path});
    }
    return openings;
  }

  StandardControllerParts parts_;
  RecordingTaskParts taskParts_;
  CheckingSink sink_;
  ArchiveIncludes includes_;
};

void CollectInstructions(BaseController& node, std::string_view screen,
                         std::set<std::string>& ids) {
  if (auto* instruction = dynamic_cast<InstructionController*>(&node)) {
    // An instruction without a name of its own explains by the screen's name.
    ids.insert(instruction->ExplanationId().value_or(
        NumberedExplanationId(screen, instruction->Number())));
  }
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) CollectInstructions(*child, screen, ids);
}

using MemberKey = std::pair<int, int>;  // (component, member)

// The fields of a tree that a user fills in (text and amount fields, check boxes, choices and
// lists), by the stored member each edits; the first field of a member counts. Amounts a screen
// only shows are no fields.
void CollectInputs(BaseController& node, std::map<MemberKey, BaseController*>& fields) {
  const bool input = (dynamic_cast<ITextController*>(&node) != nullptr &&
                      dynamic_cast<ValueController*>(&node) == nullptr) ||
                     dynamic_cast<CheckboxController*>(&node) != nullptr ||
                     dynamic_cast<RadioGroupController*>(&node) != nullptr ||
                     dynamic_cast<ListboxController*>(&node) != nullptr;
  if (GOMREF* ref = node.DataRef(); input && ref != nullptr && ref->Kind() == MemberKind::Attribute)
    fields.emplace(MemberKey{ref->Component(), ref->Member()}, &node);
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) CollectInputs(*child, fields);
}

// The stored members a script's fields edit, by path.
std::set<std::string> InputPaths(BaseController& area) {
  std::map<MemberKey, BaseController*> fields;
  CollectInputs(area, fields);
  std::set<std::string> paths;
  for (const auto& [key, field] : fields) paths.insert(MemberPathText(key.first, key.second));
  return paths;
}

// The amounts of 2013 from the built amounts file: the questions of the credits, the other
// situations and the contribution follow the calculation.
void UseAmountsOf2013(TaxParameters& amounts) {
  ASSERT_TRUE(ControleerResourceVersie(
      FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
  DataSeams().taxParameters = &amounts;  // put back by the test's program context
  CalcCache::Instance().EnableIfNeeded();
}

// The stored members of both persons' requests, by path.
std::set<std::string> StoredRequestMembers() {
  std::set<std::string> paths;
  for (int index = 0; index < ComponentCount(); ++index) {
    const Component* component = ComponentAt(index);
    MemberKind kind = MemberKind::None;
    std::string_view name;
    for (int member = 0; component != nullptr && component->MemberInfo(member, &kind, &name);
         ++member) {
      if (kind != MemberKind::Attribute) continue;
      const std::string path = MemberPathText(index, member);
      if (path.starts_with("aangever.") || path.starts_with("partner.")) paths.insert(path);
    }
  }
  return paths;
}

std::vector<std::string> Missing(const std::set<std::string>& from,
                                 const std::set<std::string>& in) {
  std::vector<std::string> missing;
  std::ranges::set_difference(from, in, std::back_inserter(missing));
  return missing;
}

// --- screens --------------------------------------------------------------------------------

TEST_F(ShippedScriptsTest, EveryScreenLoadsWithEveryPathResolvedInBothModes) {
  const std::unique_ptr<ModelArea> taskList = LoadTaskList();
  const std::vector<Opening> openings = Openings();
  ASSERT_FALSE(openings.empty());
  for (const Opening& opening : openings) {
    for (const bool screenReader : {false, true}) {
      SCOPED_TRACE(opening.screen + " <" + opening.scopePath + ">" +
                   (screenReader ? " screen reader" : ""));
      sink_.unresolved.clear();
      const std::unique_ptr<ModelArea> area =
          Load(ScreenEntry(opening.screen, ".scr"), opening, false, screenReader);
      EXPECT_EQ(sink_.unresolved, std::vector<std::string>{});
      EXPECT_EQ(area->badScopes, std::vector<std::string>{});
      EXPECT_FALSE(area->Scope().Data().IsEmpty()) << "binds no data";
    }
  }
  // Every part is read by a screen that includes it.
  for (const std::string_view part : kIncludedParts)
    EXPECT_TRUE(includes_.read.contains(std::string(part))) << part << " is included by no screen";
}

// The value displays of the shipped screens ("bedrag" on a computed member) by what they show:
// every one bound to a text shows it as a text -- as it is, without a currency -- and every other
// one stays an amount. The texts are the folders of Instellingen, the companion program's
// included.
void CollectValueDisplays(BaseController& node, std::vector<ValueController*>& out) {
  if (auto* value = dynamic_cast<ValueController*>(&node)) out.push_back(value);
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) CollectValueDisplays(*child, out);
}

TEST_F(ShippedScriptsTest, EveryValueDisplayOfATextShowsItAsAText) {
  const std::string folder = "/home/jan/Documenten/Cijnshuis/Tarvalon/2013/";
  Set("settings.instelbaarDataPad.sDataPath", folder);
  Set("settings.instelbaarPelmoPad.sPelmoPath", "A:\\");
  std::set<std::string> texts;
  int amounts = 0;
  const std::unique_ptr<ModelArea> taskList = LoadTaskList();
  for (const Opening& opening : Openings()) {
    for (const bool screenReader : {false, true}) {
      SCOPED_TRACE(opening.screen + (screenReader ? " screen reader" : ""));
      const std::unique_ptr<ModelArea> area =
          Load(ScreenEntry(opening.screen, ".scr"), opening, false, screenReader);
      std::vector<ValueController*> displays;
      CollectValueDisplays(*area, displays);
      for (ValueController* display : displays) {
        GOMREF* ref = display->DataRef();
        auto* view = dynamic_cast<ValueView*>(display->View());
        if (ref == nullptr || !ref->Resolves() || view == nullptr) continue;
        const BoundValueText bound = ref->ValueText();
        view->UpdateControl();
        if (bound.letter != 's') {  // the format letter of a text
          EXPECT_FALSE(view->ShowsText()) << ref->PathText();
          ++amounts;
          continue;
        }
        texts.insert(opening.screen + ": " + ref->PathText());
        EXPECT_TRUE(view->ShowsText()) << ref->PathText();
        EXPECT_EQ(view->CurrencyCode(), "") << ref->PathText();
        EXPECT_EQ(view->Text(), bound.text) << ref->PathText();
      }
    }
  }
  EXPECT_GT(amounts, 0);
  EXPECT_EQ(texts,
            (std::set<std::string>{"SETTINGS: settings.instelbaarDataPad.DataPathDisp()",
                                   "SETTINGS: settings.instelbaarPelmoPad.PelmoPathDisp()"}));
}

// The print layouts (the request and the calculation) name only members of the tree, printed for
// either person.
TEST_F(ShippedScriptsTest, EveryPrintLayoutLoadsWithEveryPathResolved) {
  const std::vector<std::string> layouts = Stems("pfr", ".PRT");
  ASSERT_EQ(layouts, (std::vector<std::string>{"aangifte", "bereken"}));
  for (const std::string& layout : layouts) {
    for (const Person person : {Person::kTaxpayer, Person::kPartner}) {
      SCOPED_TRACE(layout + (person == Person::kPartner ? " for the partner" : ""));
      sink_.unresolved.clear();
      const std::unique_ptr<ModelArea> area = Load(
          ReadFile(SourceFolder("pfr") / (layout + ".PRT")), {layout, person, ""}, false, false);
      EXPECT_EQ(sink_.unresolved, std::vector<std::string>{});
      EXPECT_EQ(area->badScopes, std::vector<std::string>{});
    }
  }
}

// The printed request shows every input of the deduction, other-situation, credit, division and
// contribution screens, for each person whose screens ask it. The number of visible rows of a
// block is no input of its own: the printed rows show it.
TEST_F(ShippedScriptsTest, TheRequestPrintsEveryInputOfTheSecondScreens) {
  const std::unique_ptr<ModelArea> taskList = LoadTaskList();
  std::set<std::string> asked;
  for (const Opening& opening : Openings()) {
    if (!Contains(kSecondScreens, opening.screen)) continue;
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(opening.screen, ".scr"), opening, false, false);
    for (const std::string& path : InputPaths(*area))
      if (!path.ends_with(".iAantalZichtbareRegels")) asked.insert(path);
  }
  ASSERT_GT(asked.size(), 400u) << "both persons' inputs";
  const std::unique_ptr<ModelArea> layout = Load(ReadFile(SourceFolder("pfr") / "aangifte.PRT"),
                                                 {"aangifte", Person::kTaxpayer, ""}, false, false);
  const std::set<std::string> printed = InputPaths(*layout);
  std::vector<std::string> notPrinted;
  std::ranges::set_difference(asked, printed, std::back_inserter(notPrinted));
  EXPECT_EQ(notPrinted, std::vector<std::string>{});
}

// The country of a foreign row is chosen from the country table, not typed: every row's list (also
// of the rows not yet shown) holds the countries the row offers, in table order, and the prepaid
// foreign tax's list those it offers.
TEST_F(ShippedScriptsTest, CountryListsAreFilledFromTheCountryTable) {
  const auto offered = [](char letter) {
    std::vector<std::string> codes;
    for (const CodeTableRow& row : CountryTable())
      if (row.code != nullptr && CountryHasFlag(row, letter)) codes.emplace_back(row.code);
    return codes;
  };
  const struct {
    Opening opening;
    const char* member;  // the answer the list sets
    std::vector<std::string> codes;
    std::size_t lists;
  } cases[] = {
      {{"DUBBEL", Person::kTaxpayer, "aangever.oversit.dubbelBel"},
       ".land.sAntwoord",
       offered(kOfferedForRows),
       6 + 6 + 6 + 6 + 4 + 3 + 3},
      {{"DUBBEL", Person::kPartner, "partner.oversit.dubbelBel"},
       ".land.sAntwoord",
       offered(kOfferedForRows),
       6 + 6 + 6 + 6 + 4 + 3 + 3},
      {{"VERBDRG", Person::kTaxpayer, "aangever.oversit.teVerBedragenAfwijkendeLH"},
       "voorheffing.land.sAntwoord",
       offered(kOfferedForPrepaidTax),
       1},
  };
  ASSERT_EQ(cases[0].codes.size(), 100u) << "the rows' countries with the empty first row";
  ASSERT_EQ(cases[2].codes.size(), 15u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opening.screen + " <" + c.opening.scopePath + ">");
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(c.opening.screen, ".scr"), c.opening, false, false);
    std::map<MemberKey, BaseController*> fields;
    CollectInputs(*area, fields);
    std::size_t lists = 0;
    for (const auto& [key, field] : fields) {
      auto* list = dynamic_cast<ListboxController*>(field);
      if (list == nullptr) continue;
      ++lists;
      EXPECT_TRUE(MemberPathText(key.first, key.second).ends_with(c.member));
      std::vector<std::string> codes;
      for (const auto& item : *list->Children())
        codes.push_back(dynamic_cast<ListboxItemController&>(*item).AnswerCode());
      EXPECT_EQ(codes, c.codes) << MemberPathText(key.first, key.second);
    }
    EXPECT_EQ(lists, c.lists);
  }
}

// The printed request holds what the screens ask: every stored member of the request a field of a
// task's screen edits is printed (the shared pages once, with the filer; the send screens' own
// questions are not part of the request), and the layout prints nothing that no screen asks.
TEST_F(ShippedScriptsTest, ThePrintedRequestHoldsEveryAnswerTheScreensAsk) {
  const std::unique_ptr<ModelArea> taskList = LoadTaskList();
  sink_.boundInputs.clear();  // the tasks' done marks are set by their screens' OK
  for (const Opening& opening : Openings()) {
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(opening.screen, ".scr"), opening, false, false);
  }
  const std::set<std::string> stored = StoredRequestMembers();
  std::set<std::string> asked;
  std::ranges::set_intersection(sink_.boundInputs, stored, std::inserter(asked, asked.end()));
  // The send screens' own questions (whether a PIN is known) steer the send, not the request.
  std::erase_if(
      asked, [](const std::string& path) { return path.find(".verzend.") != std::string::npos; });
  ASSERT_FALSE(asked.empty());
  sink_.boundInputs.clear();
  const std::unique_ptr<ModelArea> layout = Load(ReadFile(SourceFolder("pfr") / "aangifte.PRT"),
                                                 {"aangifte", Person::kTaxpayer, ""}, false, false);
  std::set<std::string> printed;
  std::ranges::set_intersection(sink_.boundInputs, stored, std::inserter(printed, printed.end()));
  EXPECT_EQ(Missing(asked, printed), std::vector<std::string>{}) << "asked, not printed";
  EXPECT_EQ(Missing(printed, asked), std::vector<std::string>{}) << "printed, asked nowhere";
}

// The filer's screen is the person's questions and then the marital status (which has no done
// mark of its own, so it must be answered before the filer's task counts as done); the partner's
// is the person's questions alone. The parts are read in the person's request: the content
// panel's visibility follows the relevance of its scope, so a part scoped to the marital status
// would hide the whole screen until the opening questions, which are on it, are answered.
TEST_F(ShippedScriptsTest, PersonScreensIncludeTheirPartsInThePersonsScope) {
  const std::unique_ptr<ModelArea> taskList = LoadTaskList();
  struct Case {
    Opening opening;
    std::vector<std::string> parts;
    std::string scope;  // the area's scope after the last part
  };
  const Case cases[] = {
      {{"AANGEVER", Person::kTaxpayer, "aangever"}, {"burgst", "persoon"}, "aangever"},
      {{"PARTNER", Person::kPartner, "partner"}, {"persoon"}, "partner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening.screen);
    includes_.read.clear();
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(c.opening.screen, ".scr"), c.opening, false, false);
    EXPECT_EQ(std::vector<std::string>(includes_.read.begin(), includes_.read.end()), c.parts);
    EXPECT_EQ(area->Scope().Component(), ComponentIndex(c.scope));
  }
}

TEST_F(ShippedScriptsTest, AMisspeltPathFailsTheLoad) {
  // Each fault a script writer makes: a misspelt member, a function named without "()", a
  // misspelt component in a visibility and a misspelt placeholder.
  const Opening opening{"FOUT", Person::kTaxpayer, "aangever"};
  const std::unique_ptr<ModelArea> area = Load(R"scr(ok
{
  itekst <persoon.sAdress>
  "Adres @@</txt.NaamFiPaa()>" [persoon.VISLetopReknrWijzigen]
  itekst <sNaam> error [geboorte.WRNGeboortedatum0000] "Fout"
  [persoon.alAanslagVraagg] { itekst <persoon.sPlaats> }
}
)scr",
                                               opening, false, false);
  std::vector<std::string> unresolved = sink_.unresolved;
  std::ranges::sort(unresolved);
  EXPECT_EQ(unresolved, (std::vector<std::string>{
                            "condition <geboorte.WRNGeboortedatum0000>",
                            "data <persoon.sAdress>",
                            "placeholder </txt.NaamFiPaa()>",
                            "visible <persoon.VISLetopReknrWijzigen>",
                            "visible <persoon.alAanslagVraagg>",
                        }));
  EXPECT_EQ(area->badScopes, std::vector<std::string>{});
}

TEST_F(ShippedScriptsTest, AMisspeltScopeFailsTheLoad) {
  const std::unique_ptr<ModelArea> area =
      Load("<aangifte.persooon>\nok { \"x\" }\n", {"FOUT", Person::kTaxpayer, ""}, false, false);
  EXPECT_EQ(area->badScopes, std::vector<std::string>{"aangifte.persooon"});
}

TEST_F(ShippedScriptsTest, ExplanationsOfEveryInstructionAreShippedAndUsed) {
  const std::unique_ptr<ModelArea> taskList = LoadTaskList();
  std::set<std::string> named;
  for (const Opening& opening : Openings()) {
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(opening.screen, ".scr"), opening, false, false);
    CollectInstructions(*area, opening.screen, named);
  }
  ASSERT_FALSE(named.empty());
  for (const std::string& id : named) {
    const std::optional<std::string> text = BuiltArchives().EntryContent(id, "TOP");
    EXPECT_TRUE(text.has_value() && !text->empty()) << id << " is not in the explanations";
  }
  // The other way round: no explanation is shipped that no instruction shows.
  for (const auto& entry : fs::directory_iterator(SourceFolder("top"))) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.')) continue;
    EXPECT_TRUE(named.contains(name)) << name << " is never shown";
  }
}

// Every explanation of the second screens ends with its help topic, "[tNNNN]" in the screens'
// range, and the topic table (resources/help/topics-2.txt: number, explanation, subject) lists
// each topic once with the explanation that names it.
TEST(ShippedScriptTexts, TheSecondScreensExplanationsNameTheirHelpTopics) {
  std::map<int, std::string> table;  // topic -> explanation
  std::istringstream lines(ReadFile(SourceFolder("help") / "topics-2.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    std::string number;
    std::string explanation;
    std::string subject;
    ASSERT_TRUE(std::getline(fields, number, '\t') && std::getline(fields, explanation, '\t') &&
                std::getline(fields, subject) && !subject.empty())
        << line;
    const int topic = std::stoi(number);
    EXPECT_GE(topic, kSecondScreensFirstTopic) << line;
    EXPECT_LE(topic, kSecondScreensLastTopic) << line;
    EXPECT_TRUE(table.emplace(topic, explanation).second) << "topic " << topic << " twice";
  }
  std::map<int, std::string> named;
  for (const auto& entry : fs::directory_iterator(SourceFolder("top"))) {
    const std::string name = entry.path().filename().string();
    const std::string screen = name.substr(0, name.find('.'));
    if (!Contains(kSecondScreens, screen)) continue;
    const std::string text = ReadFile(entry.path());
    const std::size_t open = text.rfind("[t");
    ASSERT_NE(open, std::string::npos) << name << " names no help topic";
    EXPECT_EQ(text.size(), open + 7) << name << ": the topic ends the explanation";
    EXPECT_TRUE(named.emplace(std::stoi(text.substr(open + 2, 4)), name).second) << name;
  }
  EXPECT_EQ(named, table);
}

// --- the figures and help topics of the explanations -------------------------------------------

// A whole-euro figure as the explanations write it: the euro sign, a blank, dots between thousands.
std::string Euros(long amount) {
  std::string digits = std::to_string(amount);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ".");
  return "\x80 " + digits;
}

// A rate as a percentage with a decimal comma and the decimals it needs ("0,60%", "52%").
std::string Percent(double rate) {
  const long hundredths = std::lround(rate * 10000.0);
  std::string text = std::to_string(hundredths / 100);
  if (const long rest = hundredths % 100; rest != 0)
    text += "," + (rest % 10 == 0 ? std::to_string(rest / 10)
                                  : (rest < 10 ? "0" : "") + std::to_string(rest));
  return text + "%";
}

// An amount with its cents ("\x80 4,24").
std::string EurosAndCents(double amount) {
  const long cents = std::lround(amount * 100.0);
  const long rest = cents % 100;
  return Euros(cents / 100) + (rest < 10 ? ",0" : ",") + std::to_string(rest);
}

// The explanations that name a figure of the year name the amounts file's: a screen's label shows
// it through a placeholder, the note cannot, so the text writes it and this table reads it back.
struct ExplainedFigure {
  const char* explanation;
  std::string (*figure)(const TaxParameters& amounts);
};

constexpr ExplainedFigure kExplainedFigures[] = {
    {"VBOX11.i02", [](const TaxParameters& a) { return Euros(a.Get(tpLifeCourseCreditUnit)); }},
    {"LOON.i03", [](const TaxParameters& a) { return Euros(a.Get(tpLifeCourseCreditUnit)); }},
    {"LOON.i03", [](const TaxParameters& a) { return Euros(6L * a.Get(tpLifeCourseCreditUnit)); }},
    {"LOON.i05", [](const TaxParameters& a) { return Euros(a.Get(tpAnnuityBuyOffMax)); }},
    {"LOON.i06", [](const TaxParameters& a) { return Percent(a.Get(tpBracket4Rate)); }},
    {"LOON.i12", [](const TaxParameters& a) { return Euros(a.Get(tpTravelDeductionMax)); }},
    {"INKONDNM.i01",
     [](const TaxParameters& a) { return Percent(a.Get(tpSmeProfitExemptionRate)); }},
    {"INKONDNM.i03", [](const TaxParameters& a) { return Euros(a.Get(tpSelfEmployedDeduction)); }},
    {"INKONDNM.i04", [](const TaxParameters& a) { return Euros(a.Get(tpStarterDeduction)); }},
    {"INKONDNM.i05",
     [](const TaxParameters& a) { return Euros(a.Get(tpSelfEmployedDeductionPreviousYear)); }},
    {"INKONDNM.i06", [](const TaxParameters& a) { return Euros(a.Get(tpResearchDeductionBase)); }},
    {"INKONDNM.i06",
     [](const TaxParameters& a) { return Euros(a.Get(tpResearchDeductionStarters)); }},
    {"INKONDNM.i07",
     [](const TaxParameters& a) { return Percent(a.Get(tpCoWorkingDeductionShareMax)); }},
    {"INKONDNM.i08",
     [](const TaxParameters& a) { return Euros(a.Get(tpStarterDeductionDisabledMax)); }},
    {"INKONDNM.i09", [](const TaxParameters& a) { return Euros(a.Get(tpCessationDeductionMax)); }},
    {"INKONDNM.i13",
     [](const TaxParameters& a) { return Percent(a.Get(tpAssetsMadeAvailableExemptionRate)); }},
    {"EIGENWON.i02", [](const TaxParameters& a) { return Euros(a.Get(tpRentalValueBand1Lower)); }},
    {"EIGENWON.i02", [](const TaxParameters& a) { return Percent(a.Get(tpRentalValueBand1Rate)); }},
    {"EIGENWON.i02",
     [](const TaxParameters& a) { return Euros(a.Get(tpRentalValueTopThreshold)); }},
    {"EIGENWON.i02", [](const TaxParameters& a) { return Percent(a.Get(tpRentalValueTopRate)); }},
    {"BOX2.i01", [](const TaxParameters& a) { return Percent(a.Get(tpBox2Rate)); }},
    {"BOX3.i01", [](const TaxParameters& a) { return Euros(a.Get(tpTaxFreeCapitalSingle)); }},
    {"BOX3.i01", [](const TaxParameters& a) { return Euros(a.Get(tpTaxFreeCapitalPartner)); }},
    {"BOX3.i01", [](const TaxParameters& a) { return Percent(a.Get(tpBox3YieldRate)); }},
    {"BOX3.i11", [](const TaxParameters& a) { return Euros(a.Get(tpBox3DebtThresholdSingle)); }},
    {"BOX3.i11", [](const TaxParameters& a) { return Euros(a.Get(tpBox3DebtThresholdPartner)); }},
    {"BOX3.i12", [](const TaxParameters& a) { return Euros(a.Get(tpElderlyAllowanceMax)); }},
    {"BOX3.i12",
     [](const TaxParameters& a) { return Euros(a.Get(tpElderlyAllowanceIncomeLimit1)); }},
    {"BOX3.i12", [](const TaxParameters& a) { return Euros(a.Get(tpElderlyAllowanceSecond)); }},
    {"BOX3.i12",
     [](const TaxParameters& a) { return Euros(a.Get(tpElderlyAllowanceIncomeLimit2)); }},
    {"BOX3.i14",
     [](const TaxParameters& a) { return Euros(a.Get(tpGreenInvestmentExemptionMax)); }},
    {"BOX3.i14",
     [](const TaxParameters& a) { return Euros(2L * a.Get(tpGreenInvestmentExemptionMax)); }},
    {"BOX3.i14", [](const TaxParameters& a) { return Percent(a.Get(tpGreenInvestmentRate)); }},
    // The second screens: the thresholds of the health-care costs and the household help, the
    // credits a question decides, the contribution's rate and ceiling.
    {"AFTREK.i02", [](const TaxParameters& a) { return Euros(a.Get(tpCareCostThresholdMin)); }},
    {"AFTREK.i02", [](const TaxParameters& a) { return Percent(a.Get(tpCareCostThresholdRate)); }},
    {"AFTREK.i02",
     [](const TaxParameters& a) { return Euros(a.Get(tpCareCostThresholdIncomeLimit)); }},
    {"AFTREK.i02", [](const TaxParameters& a) { return Euros(a.Get(tpCareCostThresholdAtLimit)); }},
    {"AFTREK.i02",
     [](const TaxParameters& a) { return Percent(a.Get(tpCareCostThresholdRateAbove)); }},
    {"AFTREK.i09",
     [](const TaxParameters& a) { return Euros(a.Get(tpHouseholdHelpIncomeLimit1)); }},
    {"AFTREK.i09",
     [](const TaxParameters& a) { return Euros(a.Get(tpHouseholdHelpIncomeLimit2)); }},
    {"AFTREK.i09",
     [](const TaxParameters& a) { return Euros(a.Get(tpHouseholdHelpIncomeLimit3)); }},
    {"AFTREK.i09", [](const TaxParameters& a) { return Percent(a.Get(tpHouseholdHelpRate2)); }},
    {"AFTREK.i09", [](const TaxParameters& a) { return Percent(a.Get(tpHouseholdHelpRate3)); }},
    {"AFTREK.i09", [](const TaxParameters& a) { return Percent(a.Get(tpHouseholdHelpRate4)); }},
    {"KORTING.i01",
     [](const TaxParameters& a) { return Euros(a.Get(tpCombinationCreditThreshold)); }},
    {"KORTING.i01", [](const TaxParameters& a) { return Euros(a.Get(tpCombinationCreditBase)); }},
    {"KORTING.i01", [](const TaxParameters& a) { return Euros(a.Get(tpCombinationCreditMax)); }},
    {"KORTING.i01", [](const TaxParameters& a) { return Percent(a.Get(tpCombinationCreditRate)); }},
    {"KORTING.i05", [](const TaxParameters& a) { return Euros(a.Get(tpSingleParentCredit)); }},
    {"KORTING.i05",
     [](const TaxParameters& a) { return Percent(a.Get(tpSingleParentSupplementRate)); }},
    {"KORTING.i05",
     [](const TaxParameters& a) { return Euros(a.Get(tpSingleParentSupplementMax)); }},
    {"KORTING.i08", [](const TaxParameters& a) { return Euros(a.Get(tpGeneralCredit)); }},
    {"KORTING.i08", [](const TaxParameters& a) { return Percent(a.Get(tpPayableShareDefault)); }},
    {"KORTING.i08",
     [](const TaxParameters& a) { return Percent(a.Get(tpPayableShareWithYoungChild)); }},
    {"KORTING.i08",
     [](const TaxParameters& a) { return Percent(a.Get(tpPayableShareBorn1963To1971)); }},
    {"KORTING.i12",
     [](const TaxParameters& a) { return EurosAndCents(a.Get(tpParentalLeaveCreditRate)); }},
    {"KORTING.i14", [](const TaxParameters& a) { return Euros(a.Get(tpYoungDisabledCredit)); }},
    {"KORTING.i15", [](const TaxParameters& a) { return Euros(a.Get(tpSingleElderlyCredit)); }},
    {"ZVW.i02", [](const TaxParameters& a) { return Percent(a.Get(tpZvwRate)); }},
    {"ZVW.i02", [](const TaxParameters& a) { return Euros(a.Get(tpZvwMaxIncome)); }},
    {"ZVW.i03", [](const TaxParameters& a) { return Percent(a.Get(tpZvwRate)); }},
    {"ZVW.i03", [](const TaxParameters& a) { return Euros(a.Get(tpZvwMaxIncome)); }},
};

TEST(ShippedExplanations, NameTheFiguresOfTheAmountsFile) {
  TaxParameters amounts;
  ASSERT_TRUE(ControleerResourceVersie(
      FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
  for (const ExplainedFigure& row : kExplainedFigures) {
    const std::string text = BuiltArchives().EntryContent(row.explanation, "TOP").value_or("");
    const std::string figure = row.figure(amounts);
    EXPECT_NE(text.find(figure), std::string::npos) << row.explanation << " names no " << figure;
  }
}

// The help topics of the explanations are kept in one table (resources/help/topics.txt: number,
// tab, explanation or screen, tab, subject; sorted by number): every explanation that ends with a
// topic
// "[tNNNN]" is its row, each number once; every explanation of the income screens has one, in
// their range of numbers.
TEST(ShippedExplanations, EndWithTheirHelpTopicOfTheTable) {
  std::map<std::string, int> table;  // explanation -> topic
  std::set<int> numbers;
  // Every topic table of the help book (topics.txt, topics-2.txt ...), each sorted by number.
  for (const std::string& stem : Stems("help", ".txt")) {
    if (!stem.starts_with("topics")) continue;
    int previous = 0;
    std::istringstream lines(ReadFile(SourceFolder("help") / (stem + ".txt")));
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      std::istringstream fields(line);
      std::string number;
      std::string explanation;
      std::string subject;
      ASSERT_TRUE(std::getline(fields, number, '\t') && std::getline(fields, explanation, '\t') &&
                  std::getline(fields, subject) && !subject.empty())
          << line;
      const int topic = std::stoi(number);
      EXPECT_GT(topic, previous) << line << ": not in order";
      previous = topic;
      EXPECT_TRUE(numbers.insert(topic).second) << topic << " twice";
      // A row naming a screen rather than an explanation opens that screen's page of the book.
      if (explanation.find('.') == std::string::npos) {
        EXPECT_TRUE(fs::exists(SourceFolder("scr") / (explanation + ".scr"))) << line;
        continue;
      }
      EXPECT_TRUE(table.emplace(explanation, topic).second) << explanation << " twice";
    }
  }
  constexpr std::string_view kIncomeScreens[] = {"VBOX11",   "LOON",     "INKONDNM", "INKOVG",
                                                 "REISLIJF", "EIGENWON", "BOX2",     "BOX3"};
  std::set<std::string> ending;
  for (const auto& entry : fs::directory_iterator(SourceFolder("top"))) {
    const std::string name = entry.path().filename().string();
    const std::string text = ReadFile(entry.path());
    const std::size_t open = text.rfind("[t");
    const bool endsWithTopic =
        open != std::string::npos && text.size() == open + 7 && text.back() == ']';
    const std::string screen = name.substr(0, name.find('.'));
    if (Contains(kIncomeScreens, screen)) {
      EXPECT_TRUE(endsWithTopic) << name << " ends without its help topic";
      if (table.contains(name)) {
        EXPECT_GE(table[name], 1100) << name;
        EXPECT_LE(table[name], 1499) << name;
      }
    }
    if (!endsWithTopic) continue;
    ending.insert(name);
    const auto row = table.find(name);
    ASSERT_NE(row, table.end()) << name << " is not in the table";
    EXPECT_EQ(text.substr(open), "[t" + std::to_string(row->second) + "]") << name;
  }
  for (const auto& [name, topic] : table)
    EXPECT_TRUE(ending.contains(name)) << name << " (" << topic << ") ends with no topic";
}

// --- the task list --------------------------------------------------------------------------

TEST_F(ShippedScriptsTest, EveryTaskOpensAShippedScreen) {
  const std::unique_ptr<ModelArea> area = LoadTaskList();
  EXPECT_EQ(sink_.unresolved, std::vector<std::string>{});
  ASSERT_FALSE(taskParts_.tasks.empty());
  const std::vector<std::string> shipped = ShippedScreens();
  std::set<std::string> opened;
  for (const TaskEntry& task : taskParts_.tasks) {
    SCOPED_TRACE(task.Identifier());
    EXPECT_LE(task.screen.size(), TaskController::kMaxScreenName);
    EXPECT_GE(ComponentIndex(task.path), 0) << "the task path names no component";
    EXPECT_EQ(task.path.starts_with("partner"), task.partner) << "opens the other person's page";
    EXPECT_EQ(UnresolvedPlaceholders(task.caption), std::vector<std::string>{}) << task.caption;
    EXPECT_NE(std::ranges::find(shipped, task.screen), shipped.end())
        << "names a screen that is not shipped";
    opened.insert(task.screen);
  }
  for (const std::string& screen : shipped) {
    if (Contains(kPopups, screen)) continue;
    EXPECT_TRUE(opened.contains(screen)) << screen << " is opened by no task";
  }
}

// Which tasks the empty request offers, and how the answers open the partner's. The marital
// status is no task of its own: it is answered on the filer's screen.
TEST_F(ShippedScriptsTest, AnswersOpenThePartnersTask) {
  const std::unique_ptr<ModelArea> area = LoadTaskList();
  const auto taskAt = [&](std::string_view identifier) -> BaseController& {
    for (const TaskEntry& task : taskParts_.tasks)
      if (task.Identifier() == identifier) return *task.row;
    ADD_FAILURE() << identifier << " is not in the task list";
    return *area;
  };
  const auto enabled = [](BaseController& task) {
    return task.EnabledRef() == nullptr || task.EnabledRef()->IsTrue();
  };
  const auto visible = [](BaseController& task) {
    return task.VisibilityRef() == nullptr || task.VisibilityRef()->IsTrue();
  };
  EXPECT_FALSE(std::ranges::any_of(taskParts_.tasks, [](const TaskEntry& task) {
    return task.path.starts_with("aangever.burgerlijkeStaat");
  })) << "the marital status has a task of its own";
  BaseController& filer = taskAt("aangever:0:AANGEVER");
  BaseController& partner = taskAt("partner:1:PARTNER");

  EXPECT_TRUE(enabled(filer) && visible(filer));
  EXPECT_FALSE(visible(partner)) << "without a fiscal partner";

  Write("aangever.persoon.alAanslagVraag.cAntwoord", GomValue::FromChar('N'));
  Write("aangever.persoon.rekVraagWijzigen.cAntwoord", GomValue::FromChar('N'));
  EXPECT_FALSE(visible(partner));

  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('G'));
  Write("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", GomValue::FromChar('J'));
  EXPECT_TRUE(visible(partner)) << "married all year: fiscal partners";
  EXPECT_TRUE(enabled(partner));
}

// --- watch lists ----------------------------------------------------------------------------

struct WatchBlock {
  std::string identifier;
  std::vector<std::string> paths;
};

// Every block of a ".SUR" text; false when anything but whole blocks follows.
bool ReadBlocks(std::string_view text, std::vector<WatchBlock>& blocks) {
  HeaderTokenizer tokens;
  tokens.SetText(text);
  for (int token = tokens.NextToken(); token != HeaderTokenizer::kEnd; token = tokens.NextToken()) {
    if (token != HeaderTokenizer::kString) return false;
    WatchBlock block{tokens.TokenText(), {}};
    token = tokens.NextToken();
    if (token != '{' && token != HeaderTokenizer::kLeftBrace) return false;
    for (token = tokens.NextToken(); token == HeaderTokenizer::kString; token = tokens.NextToken())
      block.paths.push_back(tokens.TokenText());
    if (token != '}' && token != HeaderTokenizer::kRightBrace) return false;
    blocks.push_back(std::move(block));
  }
  return true;
}

TEST_F(ShippedScriptsTest, WatchListsNameTasksOfTheirScreenAndEveryPathResolves) {
  const std::unique_ptr<ModelArea> area = LoadTaskList();
  const std::vector<std::string> lists = Stems("scr", ".SUR");
  ASSERT_FALSE(lists.empty());
  std::set<std::string> listed;
  for (const std::string& screen : lists) {
    SCOPED_TRACE(screen + ".SUR");
    const std::string text = ScreenEntry(screen, ".SUR");
    std::vector<WatchBlock> blocks;
    EXPECT_TRUE(ReadBlocks(text, blocks)) << "not made of whole blocks";
    for (const WatchBlock& block : blocks) {
      const auto task = std::ranges::find(taskParts_.tasks, block.identifier,
                                          [](const TaskEntry& t) { return t.Identifier(); });
      EXPECT_TRUE(task != taskParts_.tasks.end() && task->screen == screen)
          << block.identifier << " is no task of this screen";
      EXPECT_FALSE(block.paths.empty()) << block.identifier;
      for (const std::string& path : block.paths)
        EXPECT_TRUE(WatchedValue::ForPath(path).has_value()) << path << " is not watched";
      // What the program's reader takes for the task is the block.
      EXPECT_EQ(ReadTaskWatchList(text, block.identifier), block.paths);
      listed.insert(block.identifier);
    }
  }
  // A task that can be marked done names what takes its mark away.
  for (const TaskEntry& task : taskParts_.tasks) {
    if (task.row->DataRef() == nullptr) continue;
    EXPECT_TRUE(listed.contains(task.Identifier())) << task.Identifier() << " has no watch list";
  }
}

// The program's own task list over the shipped one, with the watch lists of the built archive: a
// change behind a done task's back takes its mark, the task that is open keeps its own.
TEST_F(ShippedScriptsTest, AWatchedChangeBehindADoneTasksBackTakesItsMark) {
  RegisterScriptTaskParts(nullptr);  // the task list's own entries
  TaskList list;
  // Married all year: fiscal partners, so the partner's request applies.
  Write("aangever.persoon.alAanslagVraag.cAntwoord", GomValue::FromChar('N'));
  Write("aangever.persoon.rekVraagWijzigen.cAntwoord", GomValue::FromChar('N'));
  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('G'));
  Write("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", GomValue::FromChar('J'));
  const std::unique_ptr<ModelArea> area = LoadTaskList();
  list.LoadAllWatchLists(
      [](std::string_view name) { return BuiltArchives().EntryContent(name, "SCR"); });
  const auto taskAt = [&](std::string_view identifier) -> TaskController* {
    for (TaskController* task : list.Tasks())
      if (task->Identifier() == identifier) return task;
    return nullptr;
  };
  TaskController* filer = taskAt("aangever:0:AANGEVER");
  TaskController* partner = taskAt("partner:1:PARTNER");
  ASSERT_NE(filer, nullptr);
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(filer->WatchedValues().size(), 4u);
  EXPECT_EQ(partner->WatchedValues().size(), 5u);

  Write("aangever.bDone", GomValue::FromBool(true));
  Write("partner.bDone", GomValue::FromBool(true));
  for (TaskController* task : {filer, partner}) {
    bool hasData = false;
    [[maybe_unused]] const bool shown = task->UpdateState(hasData, nullptr);  // takes the mark
    ASSERT_TRUE(task->IsComplete());
  }
  list.SelectTask(partner);

  // Watched by the partner's task only, which is open: both keep their marks.
  Write("aangever.soFi.sNr", GomValue::FromText("111222333"));
  list.UpdateTaskStates(true);
  EXPECT_TRUE(Truth("aangever.bDone"));
  EXPECT_TRUE(Truth("partner.bDone"));

  // The partner's name is watched by no task: entering it leaves both marks.
  Write("partner.sNaam", GomValue::FromText("Jansen"));
  list.UpdateTaskStates(true);
  EXPECT_TRUE(Truth("aangever.bDone"));

  // Whether the partner joins is watched by both tasks: the filer's, done but not open, loses
  // its mark; the open one keeps it.
  Write("aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  list.UpdateTaskStates(true);
  EXPECT_FALSE(Truth("aangever.bDone"));
  EXPECT_FALSE(filer->IsComplete());
  EXPECT_TRUE(Truth("partner.bDone"));
}

// The division's task watches the joint amounts it divides, the contribution's the incomes it
// levies on: a change made on another task takes their marks, a change to what neither reads
// leaves them.
TEST_F(ShippedScriptsTest, AChangedJointAmountOrIncomeTakesTheMarkOfTheTaskThatReadsIt) {
  TaxParameters amounts;
  UseAmountsOf2013(amounts);
  RegisterScriptTaskParts(nullptr);  // the task list's own entries
  TaskList list;
  for (const auto& [path, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"aangever.persoon.alAanslagVraag.cAntwoord", "N"},
           {"aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
           {"aangever.burgerlijkeStaat.cAntwoord", "G"},
           {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"},
           {"aangever.verzoekPartnerXRVraag.cAntwoord", "J"},
           {"aangever.geboorte.dGeboorte", "01-05-1970"},
           {"partner.geboorte.dGeboorte", "01-05-1972"},
           {"aangever.bDone", "J"},
           {"partner.bDone", "J"},
           {"aangever.aftrek.giften.wBedrag", "1000"},
           {"aangever.box1.inkomenOverigWerkVraag.bGeselecteerd", "J"},
           {"aangever.box1.inkomenOverigWerkCheck.bGeselecteerd", "J"},
           {"aangever.box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "5000"},
       })
    Edit(path, text);
  ASSERT_TRUE(Applies("aangever.verdeling"));
  ASSERT_TRUE(Applies("aangever.zvw"));
  const std::unique_ptr<ModelArea> area = LoadTaskList();
  list.LoadAllWatchLists(
      [](std::string_view name) { return BuiltArchives().EntryContent(name, "SCR"); });
  const auto taskAt = [&](std::string_view identifier) -> TaskController* {
    for (TaskController* task : list.Tasks())
      if (task->Identifier() == identifier) return task;
    return nullptr;
  };
  TaskController* division = taskAt("aangever.verdeling:0:VERDEEL");
  TaskController* contribution = taskAt("aangever.zvw:0:ZVW");
  TaskController* deductions = taskAt("aangever.aftrek:0:AFTREK");
  ASSERT_TRUE(division != nullptr && contribution != nullptr && deductions != nullptr);
  Edit("aangever.verdeling.bDone", "J");
  Edit("aangever.zvw.bDone", "J");
  for (TaskController* task : {division, contribution}) {
    bool hasData = false;
    [[maybe_unused]] const bool shown = task->UpdateState(hasData, nullptr);  // takes the mark
    ASSERT_TRUE(task->IsComplete());
  }
  list.SelectTask(deductions);

  Edit("aangever.persoon.sAdres", "Dorpsstraat 1");
  Edit("partner.sNaam", "Jansen");
  list.UpdateTaskStates(true);
  EXPECT_TRUE(Truth("aangever.verdeling.bDone"));
  EXPECT_TRUE(Truth("aangever.zvw.bDone"));

  Edit("aangever.aftrek.giften.wBedrag", "1200");
  list.UpdateTaskStates(true);
  EXPECT_FALSE(Truth("aangever.verdeling.bDone")) << "the gifts must be divided again";
  EXPECT_TRUE(Truth("aangever.zvw.bDone"));

  Edit("aangever.box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "6000");
  list.UpdateTaskStates(true);
  EXPECT_FALSE(Truth("aangever.zvw.bDone")) << "more income without contribution withheld";
}

// --- untick groups --------------------------------------------------------------------------

// Leaving a task's screen applies the untick rules of the group named after the screen (the
// screens pass the task's screen name), so the person screens carry the groups' names.
class ShippedUntickTest : public ShippedScriptsTest {
 protected:
  void SetUp() override {
    ShippedScriptsTest::SetUp();
    // Married all year and asking together: the partner's request and the couple's pages apply.
    Write("aangever.persoon.alAanslagVraag.cAntwoord", GomValue::FromChar('N'));
    Write("aangever.persoon.rekVraagWijzigen.cAntwoord", GomValue::FromChar('N'));
    Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('G'));
    Write("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", GomValue::FromChar('J'));
    Write("aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
    Write("aangever.box1.eigenWoningVraag.bGeselecteerd", GomValue::FromBool(true));
    Write("partner.soFi.sNr", GomValue::FromText("111222333"));
    taskList_ = LoadTaskList();
  }

  // The screen the task of the identifier opens.
  std::string ScreenOf(std::string_view identifier) const {
    for (const TaskEntry& task : taskParts_.tasks)
      if (task.Identifier() == identifier) return task.screen;
    ADD_FAILURE() << identifier << " is not in the task list";
    return {};
  }

  // The screen opened with the person, changed, and left.
  template <class Change>
  void OnScreen(const std::string& screen, Person person, Change&& change) {
    host->person = person;
    Root().Untick()->Snapshot(screen);
    change();
    Root().Untick()->Apply(screen);
  }

  // Ticks the done marks whose page the tree holds; the ones ticked.
  static std::vector<std::string> Tick(const std::vector<std::string>& marks) {
    std::vector<std::string> ticked;
    for (const std::string& mark : marks) {
      if (ComponentIndex(mark.substr(0, mark.rfind('.'))) < 0) continue;
      Write(mark, GomValue::FromBool(true));
      ticked.push_back(mark);
    }
    return ticked;
  }
  static std::vector<std::string> StillTicked(const std::vector<std::string>& marks) {
    std::vector<std::string> ticked;
    for (const std::string& mark : marks)
      if (ReadForced(mark).IsTrue()) ticked.push_back(mark);
    return ticked;
  }

  std::unique_ptr<ModelArea> taskList_;
};

TEST_F(ShippedUntickTest, LeavingThePartnersScreenAfterANewNumberReopensTheCouplesTasks) {
  const std::string screen = ScreenOf("partner:1:PARTNER");
  ASSERT_EQ(screen, "PARTNER");
  // The rule group's eleven marks, "aangifte" being the partner's request on the partner's screen.
  const std::vector<std::string> marks = {"partner.box1.loon.bDone",
                                          "partner.box1.inkomenOverig.bDone",
                                          "aangifte.box1.eigenWoning.bDone",
                                          "aangifte.box2.bDone",
                                          "aangifte.box3.bDone",
                                          "aangifte.aftrek.bDone",
                                          "aangever.oversit.bDone",
                                          "partner.oversit.bDone",
                                          "aangever.korting.bDone",
                                          "partner.korting.bDone",
                                          "aangifte.verdeling.bDone"};
  host->person = Person::kPartner;
  const std::vector<std::string> ticked = Tick(marks);
  ASSERT_GE(ticked.size(), 8u) << "the pages of the couple are in the tree";
  Write("aangever.box1.loon.bDone", GomValue::FromBool(true));  // the filer's own wages

  // The name the screen had before carries no rules: nothing is reopened.
  OnScreen("PERSOON", Person::kPartner,
           [] { Write("partner.soFi.sNr", GomValue::FromText("123456782")); });
  EXPECT_EQ(StillTicked(ticked), ticked);

  OnScreen(screen, Person::kPartner,
           [] { Write("partner.soFi.sNr", GomValue::FromText("111222333")); });
  host->person = Person::kPartner;
  EXPECT_EQ(StillTicked(ticked), std::vector<std::string>{});
  EXPECT_TRUE(ReadForced("aangever.box1.loon.bDone").IsTrue());
}

TEST_F(ShippedUntickTest, LeavingTheFilersScreenAfterTheFiscalPartnerWentReopensBoxesTwoAndThree) {
  const std::string screen = ScreenOf("aangever:0:AANGEVER");
  ASSERT_EQ(screen, "AANGEVER");
  host->person = Person::kTaxpayer;
  const std::vector<std::string> ticked = Tick({"aangifte.box2.bDone", "aangifte.box3.bDone"});
  ASSERT_EQ(ticked.size(), 2u);
  ASSERT_TRUE(Truth("aangever.burgerlijkeStaat.HeeftFiscalePartner()"));

  OnScreen(screen, Person::kTaxpayer, [] {
    Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('A'));  // single after all
  });
  EXPECT_FALSE(Truth("aangever.burgerlijkeStaat.HeeftFiscalePartner()"));
  EXPECT_EQ(StillTicked(ticked), std::vector<std::string>{});
}

// The groups of the other situations, the amounts to settle and the credits, as the model's
// untick rules name them: leaving the screen after its watched answer changed reopens the
// person's calculation; leaving it unchanged keeps the mark, and the other person's stays.
struct SecondUntickCase {
  const char* name;
  const char* task;  // the identifier of the task whose screen is left
  Person person;
  std::vector<std::pair<const char*, const char*>> before;  // what makes the trigger asked
  const char* trigger;
  const char* value;
  const char* cleared;
  const char* kept;
};

void PrintTo(const SecondUntickCase& c, std::ostream* out) { *out << c.name; }

class SecondScreensUntickTest : public ShippedUntickTest,
                                public ::testing::WithParamInterface<SecondUntickCase> {
 protected:
  void SetUp() override {
    ShippedUntickTest::SetUp();
    UseAmountsOf2013(amounts_);
    // Both requests done: the calculation and the pages after the persons' apply.
    Edit("aangever.geboorte.dGeboorte", "01-05-1970");
    Edit("partner.geboorte.dGeboorte", "01-05-1972");
    Edit("aangever.bDone", "J");
    Edit("partner.bDone", "J");
  }
  TaxParameters amounts_;
};

TEST_P(SecondScreensUntickTest, LeavingTheScreenAfterTheWatchedAnswerChangedReopensTheCalculation) {
  const SecondUntickCase& c = GetParam();
  const std::string screen = ScreenOf(c.task);
  for (const auto& [path, value] : c.before) Edit(path, value);
  ASSERT_TRUE(Applies(std::string(c.trigger).substr(0, std::string(c.trigger).rfind('.'))))
      << "the trigger is asked";
  const std::vector<std::string> marks = Tick({c.cleared, c.kept});
  ASSERT_EQ(marks.size(), 2u);

  OnScreen(screen, c.person, [] {});
  EXPECT_EQ(StillTicked(marks), marks) << "left unchanged";

  OnScreen(screen, c.person, [&c] { Edit(c.trigger, c.value); });
  EXPECT_EQ(StillTicked(marks), std::vector<std::string>{c.kept});
}

// The filer's wage, so that the partner's tax is too low for the credits while the filer's
// income is high enough to pay the general credit out.
const std::vector<std::pair<const char*, const char*>> kFilerEarns = {
    {"aangever.box1.loonVraag.bGeselecteerd", "J"},
    {"aangever.box1.loonCheck.bGeselecteerd", "J"},
    {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "40000"},
};
const std::vector<std::pair<const char*, const char*>> kPartnerEarns = {
    {"aangever.box1.loonVraag.bGeselecteerd", "J"},
    {"partner.box1.loonCheck.bGeselecteerd", "J"},
    {"partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "40000"},
};

INSTANTIATE_TEST_SUITE_P(
    Groups, SecondScreensUntickTest,
    ::testing::Values(
        SecondUntickCase{"OverSitFiler",
                         "aangever.oversit:0:OVERSIT",
                         Person::kTaxpayer,
                         {},
                         "aangever.oversit.bDone",
                         "J",
                         "aangever.overzicht.bDone",
                         "partner.overzicht.bDone"},
        SecondUntickCase{"OverSitPartner",
                         "partner.oversit:1:OVERSIT",
                         Person::kPartner,
                         {},
                         "partner.oversit.bDone",
                         "J",
                         "partner.overzicht.bDone",
                         "aangever.overzicht.bDone"},
        SecondUntickCase{
            "AmountsToSettleFiler",
            "aangever.oversit.teVerBedragenAfwijkendeLH:0:VERBDRG",
            Person::kTaxpayer,
            {{"aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J"},
             {"aangever.oversit.teVerrekenBedragenCheck.bGeselecteerd", "J"}},
            "aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.dividend."
            "wBedrag",
            "250",
            "aangever.overzicht.bDone",
            "partner.overzicht.bDone"},
        SecondUntickCase{
            "AmountsToSettlePartner",
            "partner.oversit.teVerBedragenAfwijkendeLH:1:VERBDRG",
            Person::kPartner,
            {{"aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J"},
             {"partner.oversit.teVerrekenBedragenCheck.bGeselecteerd", "J"}},
            "partner.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.dividend."
            "wBedrag",
            "250",
            "partner.overzicht.bDone",
            "aangever.overzicht.bDone"},
        // Income from other work asks whether it was earned as an artist or sportsman.
        SecondUntickCase{
            "ArtistFiler",
            "aangever.oversit.teVerBedragenAfwijkendeLH:0:VERBDRG",
            Person::kTaxpayer,
            {{"aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J"},
             {"aangever.oversit.teVerrekenBedragenCheck.bGeselecteerd", "J"},
             {"aangever.box1.inkomenOverigWerkVraag.bGeselecteerd", "J"},
             {"aangever.box1.inkomenOverigWerkCheck.bGeselecteerd", "J"},
             {"aangever.box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "12000"}},
            "aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterVraag."
            "cAntwoord",
            "J",
            "aangever.overzicht.bDone",
            "partner.overzicht.bDone"},
        SecondUntickCase{"CreditsFiler", "aangever.korting:0:KORTING", Person::kTaxpayer,
                         kPartnerEarns, "aangever.korting.AHKUitbetalenVraag.cAntwoord", "J",
                         "aangever.overzicht.bDone", "partner.overzicht.bDone"},
        SecondUntickCase{"CreditsPartner", "partner.korting:1:KORTING", Person::kPartner,
                         kFilerEarns, "partner.korting.AHKUitbetalenVraag.cAntwoord", "J",
                         "partner.overzicht.bDone", "aangever.overzicht.bDone"}),
    [](const auto& info) { return std::string(info.param.name); });

// The income screens carry the names of their groups too: leaving one after a change that makes a
// rule of its group fire reopens the task the rule names. Each row stores the request as it was
// (a couple asking together), marks the task done, then changes on the screen what the rule
// watches and leaves it.
struct IncomeUntickCase {
  const char* name;
  const char* task;  // the identifier of the task whose screen is left
  std::vector<std::pair<const char*, const char*>> before;
  std::vector<std::pair<const char*, const char*>> onScreen;
  const char* mark;  // the done mark the group's rule takes
};

void PrintTo(const IncomeUntickCase& c, std::ostream* out) { *out << c.name; }

class IncomeUntickTest : public ShippedUntickTest,
                         public ::testing::WithParamInterface<IncomeUntickCase> {};

TEST_P(IncomeUntickTest, LeavingTheScreenReopensTheTaskItsGroupNames) {
  const IncomeUntickCase& c = GetParam();
  Write("aangever.bDone", GomValue::FromBool(true));
  Write("partner.bDone", GomValue::FromBool(true));
  for (const auto& [path, text] : c.before) Set(path, text);  // stored, shown or not
  Write(c.mark, GomValue::FromBool(true));
  ASSERT_TRUE(ReadForced(c.mark).IsTrue());
  const std::string screen = ScreenOf(c.task);
  ASSERT_EQ(screen, c.name) << "the screen is named after its group";

  const Person person =
      std::string_view(c.task).starts_with("partner") ? Person::kPartner : Person::kTaxpayer;
  OnScreen(screen, person, [] {});  // left unchanged: the task stays done
  ASSERT_TRUE(ReadForced(c.mark).IsTrue());
  OnScreen(screen, person, [&c] {
    for (const auto& [path, text] : c.onScreen) Edit(path, text);
  });
  EXPECT_FALSE(ReadForced(c.mark).IsTrue());
}

// The rules of the annuities: a buy-off in the wages makes the revision interest a required field
// of the amounts to settle. The premium rules of the special situations: an insured income
// entered while the box-1 help total is empty.
const std::vector<std::pair<const char*, const char*>> kSettling = {
    {"aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J"},
    {"aangever.oversit.teVerrekenBedragenCheck.bGeselecteerd", "J"}};
const std::vector<std::pair<const char*, const char*>> kInsuredIncome = {
    {"aangever.oversit.bijzondereSituatiesVraag.bGeselecteerd", "J"},
    {"aangever.oversit.bijzondereSituatiesCheck.bGeselecteerd", "J"},
    {"aangever.oversit.bijzondereSituaties.alleenPVVraag.cAntwoord", "N"},
    {"aangever.oversit.bijzondereSituaties.prmVolk.verzekerdAowAnwVraag.cAntwoord", "J"},
    {"aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd.wBedrag", "1000"}};

template <class... Lists>
std::vector<std::pair<const char*, const char*>> Joined(const Lists&... lists) {
  std::vector<std::pair<const char*, const char*>> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, IncomeUntickTest,
    ::testing::Values(
        // A buy-off already entered counts once its kind is chosen.
        IncomeUntickCase{
            "VBOX11",
            "aangever.box1:0:VBOX11",
            Joined(kSettling,
                   std::vector<std::pair<const char*, const char*>>{
                       {"aangever.box1.loon.loonBinnenland.afkoopLijfrente.regels(0).wBedrag",
                        "3000"}}),
            {{"aangever.box1.afkoopsommenVraag.bGeselecteerd", "J"},
             {"aangever.box1.afkoopsommenCheck.bGeselecteerd", "J"}},
            "aangever.oversit.teVerBedragenAfwijkendeLH.bDone"},
        IncomeUntickCase{
            "LOON",
            "aangever.box1.loon:0:LOON",
            Joined(kSettling,
                   std::vector<std::pair<const char*, const char*>>{
                       {"aangever.box1.afkoopsommenVraag.bGeselecteerd", "J"},
                       {"aangever.box1.afkoopsommenCheck.bGeselecteerd", "J"}}),
            {{"aangever.box1.loon.loonBinnenland.afkoopLijfrente.regels(0).sOmschrijving",
              "Verzekeraar"},
             {"aangever.box1.loon.loonBinnenland.afkoopLijfrente.regels(0).wBedrag", "3000"}},
            "aangever.oversit.teVerBedragenAfwijkendeLH.bDone"},
        IncomeUntickCase{"INKONDNM",
                         "aangever.box1.inkomenZakelijk:0:INKONDNM",
                         Joined(kInsuredIncome,
                                std::vector<std::pair<const char*, const char*>>{
                                    {"aangever.box1.winstOndernemingVraag.bGeselecteerd", "J"},
                                    {"aangever.box1.winstOndernemingCheck.bGeselecteerd", "J"},
                                    {"aangever.box1.inkomenZakelijk.winst.winstAlsOndernemer."
                                     "wBedrag",
                                     "20000"}}),
                         {{"aangever.box1.inkomenZakelijk.winst.winstAlsOndernemer.wBedrag", ""}},
                         "aangever.oversit.bijzondereSituaties.bDone"},
        IncomeUntickCase{
            "INKOVG",
            "aangever.box1.inkomenOverig:0:INKOVG",
            Joined(kInsuredIncome,
                   std::vector<std::pair<const char*, const char*>>{
                       {"aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
                       {"aangever.box1.inkomenOverigCheck.bGeselecteerd", "J"},
                       {"aangever.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "8000"}}),
            {{"aangever.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", ""}},
            "aangever.oversit.bijzondereSituaties.bDone"},
        // No field of the annuities screen moves the help total its rules read: the wages
        // change while the screen is open.
        IncomeUntickCase{
            "REISLIJF",
            "aangever.box1.reisAftrekLijfrente:0:REISLIJF",
            Joined(kInsuredIncome,
                   std::vector<std::pair<const char*, const char*>>{
                       {"aangever.box1.reisAftrekLijfrenteVraag.bGeselecteerd", "J"},
                       {"aangever.box1.reisAftrekLijfrenteCheck.bGeselecteerd", "J"},
                       {"aangever.box1.loonVraag.bGeselecteerd", "J"},
                       {"aangever.box1.loonCheck.bGeselecteerd", "J"},
                       {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag",
                        "20000"}}),
            {{"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", ""}},
            "aangever.oversit.bijzondereSituaties.bDone"},
        // With the amount to divide, the division applies and is asked again.
        IncomeUntickCase{"BOX2",
                         "aangever.box2:0:BOX2",
                         {{"aangever.box2.aanmBelang.wBedrag", "1000"}},
                         {{"aangever.box2.aanmBelang.wBedrag", "1200"}},
                         "aangever.verdeling.bDone"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the filer's checks ---------------------------------------------------------------------

// The checks a screen runs before its task is marked done, over the shown controllers: the
// marital status has no done mark of its own, so the filer's screen must require it.
class ShippedCheckTest : public ShippedScriptsTest {
 protected:
  void SetUp() override {
    ShippedScriptsTest::SetUp();
    Engine().parts = &parts_;  // the program's parts, not the doubles'
    Write("aangever.sNaam", GomValue::FromText("Jansen A"));
    Write("aangever.soFi.sNr", GomValue::FromText("123456782"));
    Write("aangever.geboorte.dGeboorte", GomValue::FromDate(1, 5, 1970));
    Write("aangever.persoon.alAanslagVraag.cAntwoord", GomValue::FromChar('N'));
    Write("aangever.persoon.rekVraagWijzigen.cAntwoord", GomValue::FromChar('N'));
  }

  // The members of the fields whose errors the filer's screen fires when it is checked.
  std::vector<std::pair<int, int>> ErrorsOfTheFilersScreen() {
    return ErrorsOf({"AANGEVER", Person::kTaxpayer, "aangever"});
  }
  // The same for the screen as the opening loads it.
  std::vector<std::pair<int, int>> ErrorsOf(const Opening& opening) {
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(opening.screen, ".scr"), opening, false, false);
    const ScopedCurrentScope current(area->Scope());
    ShowTree(*area);
    engine_.queue.fired.clear();
    const int previousMode = SetMessageCheckMode(1);    // every message, as for a task not done
    [[maybe_unused]] const bool found = area->Check();  // what it found is in the queue
    SetMessageCheckMode(previousMode);
    std::vector<std::pair<int, int>> owners;
    for (MessageController* message : engine_.queue.fired) {
      if (message->Kind() != MessageKind::kError) continue;
      const BaseController* owner = message->Parent();
      while (owner != nullptr && owner->DataRef() == nullptr) owner = owner->Parent();
      if (owner != nullptr)
        owners.emplace_back(owner->DataRef()->Component(), owner->DataRef()->Member());
    }
    return owners;
  }
  static std::pair<int, int> Member(std::string_view path) {
    const MemberRef member = ResolveMember(path);
    EXPECT_TRUE(member.Exists()) << path;
    return {member.ComponentIndex(), member.MemberIndex()};
  }

  EngineTestContext engine_;
};

TEST_F(ShippedCheckTest, TheFilersScreenRefusesAnUnansweredMaritalStatus) {
  EXPECT_EQ(ErrorsOfTheFilersScreen(),
            (std::vector<std::pair<int, int>>{Member("aangever.burgerlijkeStaat.cAntwoord")}));

  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('A'));  // single: all answered
  EXPECT_EQ(ErrorsOfTheFilersScreen(), (std::vector<std::pair<int, int>>{}));
}

// The other situations' question for whom a section holds is asked in a joint request only: in
// a request without the partner the model's section check holds as soon as the couple's question
// is ticked (neither person's box applies), and the screen must not refuse that.
TEST_F(ShippedCheckTest, TheOtherSituationsAskForWhomInAJointRequestOnly) {
  const auto errors = [this](const Opening& opening) {
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(opening.screen, ".scr"), opening, false, false);
    const ScopedCurrentScope current(area->Scope());
    ShowTree(*area);
    engine_.queue.fired.clear();
    const int previousMode = SetMessageCheckMode(1);
    [[maybe_unused]] const bool found = area->Check();  // what it found is in the queue
    SetMessageCheckMode(previousMode);
    std::vector<std::string> owners;
    for (MessageController* message : engine_.queue.fired) {
      const BaseController* owner = message->Parent();
      while (owner != nullptr && owner->DataRef() == nullptr) owner = owner->Parent();
      if (message->Kind() == MessageKind::kError && owner != nullptr)
        owners.push_back(MemberPathText(owner->DataRef()->Component(), owner->DataRef()->Member()));
    }
    return owners;
  };
  const Opening filer{"OVERSIT", Person::kTaxpayer, "aangever.oversit"};
  const Opening partner{"OVERSIT", Person::kPartner, "partner.oversit"};
  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('A'));
  Write("aangever.bDone", GomValue::FromBool(true));
  Write("aangever.oversit.dubbelBelVraag.bGeselecteerd", GomValue::FromBool(true));
  ASSERT_TRUE(Truth("aangever.oversit.ERRDubbelBel()"));
  EXPECT_EQ(errors(filer), std::vector<std::string>{}) << "alone: the section is the filer's";

  // Married, asking together: the section needs a person.
  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('G'));
  Write("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", GomValue::FromChar('J'));
  Write("aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  Write("partner.bDone", GomValue::FromBool(true));
  const std::vector<std::string> who = {"aangever.oversit.dubbelBelCheck.bGeselecteerd"};
  EXPECT_EQ(errors(filer), who);
  EXPECT_EQ(errors(partner), who) << "the partner's screen asks the same";
  Write("partner.oversit.dubbelBelCheck.bGeselecteerd", GomValue::FromBool(true));
  EXPECT_EQ(errors(filer), std::vector<std::string>{});
  EXPECT_TRUE(Applies("partner.oversit.dubbelBel")) << "the partner's section task appears";
  EXPECT_FALSE(Applies("aangever.oversit.dubbelBel"));
}

// A block of foreign rows shows one row at first; "Regel toevoegen" shows the next, up to the
// last row of the block, and is gone then.
TEST_F(ShippedCheckTest, AddingARowShowsTheNextRowOfTheBlock) {
  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('A'));
  Write("aangever.bDone", GomValue::FromBool(true));
  Write("aangever.oversit.dubbelBelVraag.bGeselecteerd", GomValue::FromBool(true));
  Write("aangever.oversit.dubbelBel.bDubbelBelBox1", GomValue::FromBool(true));
  Write("aangever.oversit.dubbelBel.dubbelBelBox1.bLoonGeselecteerd", GomValue::FromBool(true));
  const std::string block = "aangever.oversit.dubbelBel.dubbelBelBox1.verrekeningLoon";
  const std::unique_ptr<ModelArea> area =
      Load(ScreenEntry("DUBBEL", ".scr"),
           {"DUBBEL", Person::kTaxpayer, "aangever.oversit.dubbelBel"}, false, false);
  const ScopedCurrentScope current(area->Scope());
  ShowTree(*area);
  std::map<MemberKey, BaseController*> fields;
  CollectInputs(*area, fields);
  const auto shown = [&](int row) {
    const BaseController* field =
        fields.at(Member(block + ".regels(" + std::to_string(row) + ").sOmschrijving"));
    return field->View() != nullptr && field->View()->IsShown();
  };
  const auto findAdd = [&](const auto& self, BaseController& node) -> BaseController* {
    if (dynamic_cast<ButtonController*>(&node) != nullptr && node.DataRef() != nullptr &&
        MemberPathText(node.DataRef()->Component(), node.DataRef()->Member()) ==
            block + ".iAantalZichtbareRegels")
      return &node;
    if (const BaseController::ChildList* children = node.Children())
      for (const auto& child : *children)
        if (BaseController* found = child != nullptr ? self(self, *child) : nullptr) return found;
    return nullptr;
  };
  BaseController* add = findAdd(findAdd, *area);
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  for (int row = 1; row < 6; ++row) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(add->View()->IsShown());
    ASSERT_TRUE(add->Activate(Activation::kClicked));
    ShowTree(*area);
    EXPECT_TRUE(shown(row));
  }
  EXPECT_EQ(Read(block + ".iAantalZichtbareRegels").NumberValue(), 6);
  EXPECT_FALSE(add->View()->IsShown()) << "the block is full";
}

// --- through the screens --------------------------------------------------------------------

// A case of the case runner filled in through the screens: every input of the deduction,
// other-situation, credit, division and contribution pages is given to the field a screen shows
// for it, as a user gives it (typed and left, a choice clicked, a box ticked), the other inputs
// by path as the case runner sets them; then every figure the case runner computes for the case
// (its .expected file) comes out the same, the outcome of the overview among them.
class ThroughTheScreensTest : public ShippedScriptsTest,
                              public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ShippedScriptsTest::SetUp();
    Engine().parts = &parts_;  // the program's parts, not the doubles'
    UseAmountsOf2013(amounts_);
    taskList_ = LoadTaskList();
    // Which opening's screen shows the field of each member.
    for (const Opening& opening : Openings()) {
      if (!Contains(kSecondScreens, opening.screen)) continue;
      const std::unique_ptr<ModelArea> area =
          Load(ScreenEntry(opening.screen, ".scr"), opening, false, false);
      std::map<MemberKey, BaseController*> fields;
      CollectInputs(*area, fields);
      for (const auto& [key, field] : fields) shownOn_.emplace(key, opening);
    }
  }

  static std::string CaseFile(const std::string& name) {
    return ReadFile(fs::path(TARVALON_SOURCE_DIR) / "tools" / "calccase" / "cases" / name);
  }

  // The input as the case runner sets it: a stored member of a component that applies, its text
  // checked, between the change hooks.
  static void SetByPath(const CaseLine& line) {
    const MemberRef member = ResolveMember("/" + line.path);
    ASSERT_TRUE(member.Exists()) << line.path;
    ASSERT_TRUE(member.IsApplicable()) << line.path << " does not apply";
    const std::string text = cp1252::FromUtf8(line.value);
    ASSERT_TRUE(member.ValidateText(text, nullptr)) << line.path;
    member.BeforeChange();
    member.Write(GomValue::FromText(text), MemberWriteMode::kUser);
    member.AfterChange();
  }

  // Gives the field the value as a user does; false when no screen shows a field for the member.
  bool Answer(const MemberKey& key, const std::string& value) {
    const auto opening = shownOn_.find(key);
    if (opening == shownOn_.end()) return false;
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(opening->second.screen, ".scr"), opening->second, false, false);
    const ScopedCurrentScope current(area->Scope());
    ShowTree(*area);
    std::map<MemberKey, BaseController*> fields;
    CollectInputs(*area, fields);
    BaseController& field = *fields.at(key);
    const std::string where = opening->second.screen + " <" + opening->second.scopePath + ">";
    EXPECT_TRUE(field.View() != nullptr && field.View()->IsShown()) << "hidden on " << where;
    EXPECT_TRUE(Give(field, cp1252::FromUtf8(value))) << "refused on " << where;
    return true;
  }

  static bool Give(BaseController& field, const std::string& value) {
    if (auto* box = dynamic_cast<CheckboxController*>(&field)) {
      if (box->DataRef()->IsTrue() == (value == "J")) return true;
      return box->Activate(Activation::kClicked);
    }
    if (dynamic_cast<RadioGroupController*>(&field) != nullptr ||
        dynamic_cast<ListboxController*>(&field) != nullptr) {
      for (const auto& child : *field.Children())
        if (auto* item = dynamic_cast<ChoiceItemController*>(child.get());
            item != nullptr && item->AnswerCode() == value)
          return item->Activate(Activation::kClicked);
      return false;
    }
    RecordingPlatformControl* control = ControlOf(field);
    if (control == nullptr) return false;
    control->SimulateUserEdit(value);
    return field.View()->Validate();
  }

  static std::string Figure(const std::string& path) {
    // A computed figure is named without the "()" of a call.
    MemberRef member = ResolveMember("/" + path);
    if (!member.Exists()) member = ResolveMember("/" + path + "()");
    if (!member.Exists()) return "<none>";
    return CaseValueText(member.ReadForced());
  }

  EngineTestContext engine_;
  TaxParameters amounts_;
  std::unique_ptr<ModelArea> taskList_;
  std::map<MemberKey, Opening> shownOn_;
};

TEST_P(ThroughTheScreensTest, TheCaseRunnersFiguresComeOut) {
  const std::string name = GetParam();
  const CaseParse inputs = ParseCaseText(CaseFile(name + ".case"), true);
  ASSERT_EQ(inputs.errors, std::vector<std::string>{});
  int typed = 0;
  std::vector<std::string> missed;  // inputs of these pages that no screen shows
  for (const CaseLine& line : inputs.lines) {
    SCOPED_TRACE(line.path + " = " + line.value);
    const MemberRef member = ResolveMember("/" + line.path);
    ASSERT_TRUE(member.Exists());
    if (Answer({member.ComponentIndex(), member.MemberIndex()}, line.value)) {
      ++typed;
      continue;
    }
    const std::string page = line.path.substr(line.path.find('.') + 1);
    if (!line.path.ends_with(".bDone") &&
        std::ranges::any_of(
            std::initializer_list<std::string_view>{"aftrek.", "oversit.", "korting.", "verdeling.",
                                                    "zvw."},
            [&](std::string_view p) { return page.starts_with(p); }))
      missed.push_back(line.path);
    SetByPath(line);
  }
  EXPECT_EQ(missed, std::vector<std::string>{});
  EXPECT_GT(typed, 0);
  const CaseParse figures = ParseCaseText(CaseFile(name + ".expected"), true);
  ASSERT_FALSE(figures.lines.empty());
  for (const CaseLine& figure : figures.lines)
    EXPECT_EQ(Figure(figure.path), figure.value) << figure.path;
}

// The deductions divided between the partners, the general credit paid out to the partner, the
// contribution of a self-employed person, and an earlier assessment and a contribution already
// levied to settle.
INSTANTIATE_TEST_SUITE_P(Cases, ThroughTheScreensTest,
                         ::testing::Values("couple_division", "couple_one_earner_payout",
                                           "self_employed_contribution",
                                           "employee_freelance_contribution"),
                         [](const auto& info) { return std::string(info.param); });

// Who had a kind of income is asked only of a couple asking together: the error that nobody is
// ticked belongs to a box that is not on the screen otherwise (its function holds for a single
// filer too, whenever the kind is ticked).
TEST_F(ShippedCheckTest, TheChoiceOfIncomesAsksWhoHadThemOnlyOfACoupleAskingTogether) {
  const Opening filers{"VBOX11", Person::kTaxpayer, "aangever.box1"};
  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('A'));
  Write("aangever.bDone", GomValue::FromBool(true));
  Write("aangever.box1.loonVraag.bGeselecteerd", GomValue::FromBool(true));
  ASSERT_TRUE(Truth("aangever.box1.ERRLoon()"));
  EXPECT_EQ(ErrorsOf(filers), (std::vector<std::pair<int, int>>{}));

  Write("aangever.burgerlijkeStaat.cAntwoord", GomValue::FromChar('G'));
  Write("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", GomValue::FromChar('J'));
  Write("aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  Write("partner.bDone", GomValue::FromBool(true));
  const std::vector<std::pair<int, int>> nobody = {Member("aangever.box1.loonCheck.bGeselecteerd")};
  EXPECT_EQ(ErrorsOf(filers), nobody);
  EXPECT_EQ(ErrorsOf({"VBOX11", Person::kPartner, "partner.box1"}), nobody);

  Write("partner.box1.loonCheck.bGeselecteerd", GomValue::FromBool(true));
  EXPECT_EQ(ErrorsOf(filers), (std::vector<std::pair<int, int>>{}));
}

// --- texts ----------------------------------------------------------------------------------

// The program reads its data files as Windows-1252: no UTF-8 sequences, none of the five bytes
// the code page leaves undefined.
// --- input coverage ---------------------------------------------------------------------------

// Every stored member of the request that no shipped screen shows or edits, with the reason it is
// not on a screen (unbound_inputs.txt: "path<TAB>reason", sorted). A new screen takes its members
// off the list; a member added to the model without a screen must be listed with its reason.
constexpr std::string_view kUnboundInputsHeader =
    "# Stored members of the request that no shipped screen shows or edits, each with its reason\n"
    "# (path, a tab, the reason), sorted by path. TARVALON_UPDATE_GOLDEN=1 writes it anew.\n";
constexpr std::string_view kNoScreenYet = "no screen yet";

TEST_F(ShippedScriptsTest, EveryStoredInputIsOnAScreenOrListedWithItsReason) {
  const std::unique_ptr<ModelArea> taskList = LoadTaskList();
  for (const Opening& opening : Openings()) {
    SCOPED_TRACE(opening.screen);
    const std::unique_ptr<ModelArea> area =
        Load(ScreenEntry(opening.screen, ".scr"), opening, false, false);
  }
  std::set<std::string> unbound;
  for (const std::string& path : StoredRequestMembers())
    if (!sink_.boundData.contains(path)) unbound.insert(path);
  std::map<std::string, std::string> listed;  // path -> reason
  std::istringstream lines(ReadFile(fs::path(TARVALON_SOURCE_DIR) / "tests" / "product" /
                                    "scripts" / "unbound_inputs.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line << ": no reason";
    EXPECT_FALSE(line.substr(tab + 1).empty()) << line << ": no reason";
    listed[line.substr(0, tab)] = line.substr(tab + 1);
  }
  if (const char* update = std::getenv("TARVALON_UPDATE_GOLDEN"); update && *update == '1') {
    // Writes the list anew: reasons kept, a new member listed as not on a screen yet.
    std::ofstream out(
        fs::path(TARVALON_SOURCE_DIR) / "tests" / "product" / "scripts" / "unbound_inputs.txt",
        std::ios::binary);
    out << kUnboundInputsHeader;
    for (const std::string& path : unbound) {
      const auto reason = listed.find(path);
      out << path << '\t' << (reason != listed.end() ? reason->second : std::string(kNoScreenYet))
          << '\n';
    }
    return;
  }
  std::vector<std::string> unlisted;
  for (const std::string& path : unbound)
    if (!listed.contains(path)) unlisted.push_back(path);
  std::vector<std::string> boundButListed;
  for (const auto& [path, reason] : listed)
    if (!unbound.contains(path)) boundButListed.push_back(path);
  EXPECT_EQ(unlisted, std::vector<std::string>{}) << "on no screen and not listed";
  EXPECT_EQ(boundButListed, std::vector<std::string>{}) << "listed but on a screen (or gone)";
  // Every screen is shipped: what stays off them says why.
  for (const auto& [path, reason] : listed) EXPECT_NE(reason, kNoScreenYet) << path;
}

TEST(ShippedScriptTexts, AreWindows1252) {
  for (const std::string_view kind : {"scr", "top"}) {
    for (const auto& entry : fs::directory_iterator(SourceFolder(kind))) {
      const std::string text = ReadFile(entry.path());
      for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        EXPECT_FALSE(byte >= 0xC2 && byte <= 0xF4 && next >= 0x80 && next <= 0xBF)
            << entry.path() << " at " << i << " looks like UTF-8";
        EXPECT_TRUE(byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D)
            << entry.path() << " at " << i;
      }
    }
  }
}

// The tax administration is the Cijnshuis in every screen, explanation, print text and page of
// the help book. The one other name it must never go by is kept out of this file too: every run
// of that name's 15 characters is compared, lowercased, by its FNV-1a digest.
constexpr std::size_t kOtherNameLength = 15;
constexpr std::uint64_t kOtherNameDigest = 0x301c03748779b0dfULL;

std::uint64_t LowercaseDigest(std::string_view text) {
  std::uint64_t digest = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    digest ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    digest *= 0x100000001b3ULL;
  }
  return digest;
}

TEST(ShippedScriptTexts, NameTheAdministrationTheCijnshuis) {
  for (const std::string_view kind : {"scr", "top", "pfr", "help"}) {
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder(kind))) {
      if (!entry.is_regular_file()) continue;
      const std::string text = ReadFile(entry.path());
      for (std::size_t at = 0; at + kOtherNameLength <= text.size(); ++at)
        EXPECT_NE(LowercaseDigest(std::string_view(text).substr(at, kOtherNameLength)),
                  kOtherNameDigest)
            << entry.path() << " at " << at;
    }
  }
}

// --- golden dumps ---------------------------------------------------------------------------

// Every shipped script has the reviewed dump of its tree beside this test: an optional part that
// swallows what follows it (a bracket that becomes an element's visibility instead of opening a
// group) shows there, even when every path resolves.
TEST(ShippedScriptGoldenTest, EveryScriptBuildsTheTreeOfItsDump) {
  StandardControllerParts parts;
  const FolderIncludes includes;
  const std::vector<std::string> scripts = Stems("scr", ".scr");
  ASSERT_FALSE(scripts.empty());
  for (const std::string& name : scripts) {
    SCOPED_TRACE(name);
    const bool taskList = name == kTaskList;
    RecordingBuildSink sink;
    DumpArea area(sink, taskList ? 0 : 3, false);
    EXPECT_TRUE(
        ParseScriptInto(ReadFile(SourceFolder("scr") / (name + ".scr")), area, !taskList, sink));
    const fs::path golden =
        fs::path(TARVALON_SOURCE_DIR) / "tests/product/scripts" / (name + ".golden");
    if (const char* update = std::getenv("TARVALON_UPDATE_GOLDEN"); update && *update == '1') {
      std::ofstream(golden, std::ios::binary) << DumpControllerTree(area, sink);
      continue;  // written anew: review the difference
    }
    ASSERT_TRUE(fs::exists(golden)) << "no golden dump " << golden.string();
    EXPECT_EQ(DumpControllerTree(area, sink), ReadFile(golden))
        << "after review, regenerate with: scripttree --include-dir resources/scr "
        << (taskList ? "--task-list " : "") << "resources/scr/" << name << ".scr > "
        << golden.string();
  }
}

}  // namespace
