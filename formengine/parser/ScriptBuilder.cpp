#include "formengine/parser/ScriptBuilder.h"

#include <array>
#include <utility>

#include "core/data/HeaderTokenizer.h"
#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/parser/ScriptBuilderSupport.h"
#include "formengine/print/PrintControllers.h"
#include "formengine/script/ScriptGrammarParser.h"
#include "formengine/script/ScriptLexer.h"

using namespace script_values;

namespace {

// Screen flags in the grammar's order of screen_flag.
constexpr std::array<int, 12> kScreenFlags = {0x1,  0x2,   0x8,   0x10,   0x20,   0x40,
                                              0x80, 0x200, 0x800, 0x1000, 0x2000, 0x8000};

struct EventRow {
  ControllerEvent event;
  bool message;  // the alternative is a message, built by its own reduction
};
// screen_event in grammar order: each event with a NUMBER and with a path, "sinfo", a message.
constexpr std::array<EventRow, 12> kScreenEvents = {{
    {ControllerEvent::kAccept, false},
    {ControllerEvent::kAccept, false},
    {ControllerEvent::kInit, false},
    {ControllerEvent::kInit, false},
    {ControllerEvent::kLeave, false},
    {ControllerEvent::kLeave, false},
    {ControllerEvent::kCancel, false},
    {ControllerEvent::kCancel, false},
    {ControllerEvent::kStore, false},
    {ControllerEvent::kStore, false},
    {ControllerEvent::kShown, false},
    {ControllerEvent::kShown, true},
}};

constexpr std::size_t kSymbolSlots = 128;

struct HandlerRow {
  ScriptSymbol symbol;
  ScriptBuilder::Handler handler;
};

}  // namespace

ScriptBuilder::ScriptBuilder(ScriptGrammarParser& parser, ScriptLexer& lexer)
    : parser_(parser), lexer_(lexer) {}

void ScriptBuilder::Begin(ParserController& area, bool rowMode, ScriptBuildSink& sink,
                          ScriptTaskParts& tasks) {
  area_ = &area;
  sink_ = &sink;
  tasks_ = &tasks;
  rowMode_ = rowMode;
  finishFailed_ = false;
  current_ = &area;
  currentRow_ = nullptr;
  previousTask_ = nullptr;
  pendingInstruction_ = nullptr;
  scopePath_.clear();
  saved_.clear();
  outerTasks_.clear();
  pendingConditions_.clear();
  pendingHotspots_.clear();
  pendingPageNumber_.reset();
}

bool ScriptBuilder::End() {
  pendingHotspots_.clear();
  pendingPageNumber_.reset();
  saved_.clear();
  outerTasks_.clear();
  area_ = nullptr;
  current_ = nullptr;
  return !finishFailed_;
}

void ScriptBuilder::Reduce(ScriptReduction& reduction) {
  if (area_ == nullptr) return;
  static const std::array<Handler, kSymbolSlots> table = [] {
    using S = ScriptSymbol;
    using B = ScriptBuilder;
    const HandlerRow rows[] = {
        {S::scope_statement, &B::ScopeStatement},
        {S::screen_start, &B::ScreenStart},
        {S::screen_header, &B::ScreenHeader},
        {S::screen_flag, &B::ScreenFlag},
        {S::screen_flags, &B::ScreenFlags},
        {S::opt_context, &B::Context},
        {S::colour, &B::Colour},
        {S::body, &B::Body},
        {S::screen, &B::Screen},
        {S::screen_event, &B::ScreenEvent},
        {S::print_section_start, &B::PrintSectionStart},
        {S::opt_print_scope, &B::PrintScope},
        {S::print_section, &B::PrintSection},
        {S::page_kind, &B::AlternativeValue},
        {S::page_command, &B::PageCommand},
        {S::opt_page_visibility, &B::PageVisibility},
        {S::page_item, &B::PageItem},
        {S::element, &B::Element},
        {S::simple_element, &B::SimpleElement},
        {S::line, &B::Line},
        {S::opt_line_operator, &B::AlternativeValue},
        {S::opt_orientation, &B::AlternativeValue},
        {S::opt_line_style, &B::AlternativeValue},
        {S::arrow_start, &B::ArrowStart},
        {S::arrow, &B::Arrow},
        {S::separator, &B::Separator},
        {S::input_kind, &B::InputKind},
        {S::opt_negative, &B::AlternativeValue},
        {S::opt_bold, &B::AlternativeValue},
        {S::input_tail, &B::InputTail},
        {S::opt_character_class, &B::AlternativeValue},
        {S::opt_decimals, &B::Decimals},
        {S::label_kind, &B::LabelKindValue},
        {S::opt_right_align, &B::AlternativeValue},
        {S::hotspot, &B::Hotspot},
        {S::label, &B::Label},
        {S::value_display_start, &B::ValueDisplayStart},
        {S::bitmap, &B::Bitmap},
        {S::popup_button, &B::PopupButton},
        {S::step_kind, &B::StepKind},
        {S::step_button, &B::StepButton},
        {S::instruction, &B::Instruction},
        {S::element_event, &B::ElementEvent},
        {S::message_kind, &B::MessageKindValue},
        {S::message_conditions, &B::MessageConditions},
        {S::message, &B::Message},
        {S::group_start, &B::GroupStart},
        {S::group, &B::Group},
        {S::choice_group_start, &B::ChoiceGroupStart},
        {S::choice_group, &B::ChoiceContainer},
        {S::choice, &B::Choice},
        {S::choice_list_start, &B::ChoiceListStart},
        {S::choice_list, &B::ChoiceContainer},
        {S::list_item, &B::ListItem},
        {S::period_start, &B::PeriodStart},
        {S::period_first, &B::PeriodFirst},
        {S::period, &B::Period},
        {S::balance_group_start, &B::BalanceGroupStart},
        {S::balance_group, &B::BalanceGroup},
        {S::task_start, &B::TaskStart},
        {S::task, &B::Task},
        {S::subtasks_start, &B::SubtasksStart},
        {S::opt_subtasks, &B::Subtasks},
        {S::position, &B::Position},
        {S::opt_column, &B::Column},
        {S::new_row, &B::NewRow},
    };
    std::array<Handler, kSymbolSlots> handlers{};
    for (const HandlerRow& row : rows)
      handlers.at(static_cast<std::size_t>(row.symbol)) = row.handler;
    return handlers;
  }();
  const auto slot = static_cast<std::size_t>(reduction.lhs);
  if (slot >= table.size() || table[slot] == nullptr) return;
  (this->*table[slot])(reduction);
}

bool ScriptBuilder::IncludeConditionHolds(const std::string& conditionPath) {
  return sink_ != nullptr && sink_->ConditionHolds(conditionPath);
}

void ScriptBuilder::BeginInclusion(const std::string& scopePath) {
  if (area_ == nullptr) return;
  area_->SetScope(scopePath);
  scopePath_ = scopePath;
  Note(*area_, "include-scope", scopePath);
}

bool ScriptBuilder::SkipRestOfInclusion() { return area_ != nullptr && area_->PrintAborted(); }

std::string ScriptBuilder::ComposeAccessibleText(std::string_view text) const {
  if (text.size() > kMaxAccessibleText) return {};
  HeaderTokenizer tokens;
  tokens.SetText(text);
  std::string out;
  for (int token = tokens.NextToken(); token != HeaderTokenizer::kEnd; token = tokens.NextToken()) {
    if (token == ',') {
      out += ' ';
    } else if (token == HeaderTokenizer::kString || token == HeaderTokenizer::kQuoted) {
      out += tokens.TokenText();
    } else if (token == HeaderTokenizer::kInteger) {
      const std::string* named = lexer_.NamedText(std::to_string(tokens.IntegerValue()));
      if (named == nullptr) named = lexer_.NamedText(tokens.TokenText());
      if (named != nullptr) out += *named;
    }
  }
  out = parser_.ExpandLoopNames(out);
  if (out.size() > kMaxAccessibleText) out.resize(kMaxAccessibleText);
  return out;
}

// --- items ----------------------------------------------------------------------------------

void ScriptBuilder::ScopeStatement(ScriptReduction& r) {
  const std::string path = TextOr(At(r, 0));
  if (auto* area = dynamic_cast<ParserController*>(current_)) {
    area->SetScope(path);
  } else if (auto* group = dynamic_cast<BaseGroupController*>(current_)) {
    sink_->Bind(*group, ScriptBinding::kFillSource, path);
  }
  scopePath_ = path;
  Note(*current_, "scope", path);
}

void ScriptBuilder::ScreenStart(ScriptReduction& /*r*/) {
  AddToPanel(MakePrintPart(PrintPart::kStartBlock));
}

void ScriptBuilder::ScreenFlag(ScriptReduction& r) {
  r.result = static_cast<std::int64_t>(kScreenFlags.at(static_cast<std::size_t>(r.alternative)));
}

void ScriptBuilder::ScreenFlags(ScriptReduction& r) {
  if (r.alternative == 1) r.result = Number(At(r, 0)).value_or(0) | Number(At(r, 1)).value_or(0);
}

void ScriptBuilder::Context(ScriptReduction& r) {
  if (r.alternative == 1) r.result = At(r, 2);
}

void ScriptBuilder::Colour(ScriptReduction& r) {
  ColourPair colour;
  colour.code = r.alternative + 1;  // none 1, "wit" 2 ... "year" 6, a hexadecimal value 7
  if (const auto value = Number(At(r, 0)); r.alternative == 6 && value) {
    colour.value = static_cast<std::uint32_t>(*value);
  }
  r.result = colour;
}

void ScriptBuilder::ScreenHeader(ScriptReduction& r) {
  // opt_help_topic colour screen_flags opt_context colour opt_title
  BaseController& area = *current_;
  const int topic = NumberOr(At(r, 0), 0);
  area.SetHelpTopic(topic);
  const auto* screenColour = std::get_if<ColourPair>(&At(r, 1));
  area.SetSize(screenColour != nullptr ? *screenColour : ColourPair{});
  const int flags = NumberOr(At(r, 2), 0);
  area_->TargetArea(flags);
  NoteNumber(*area_, "flags", flags);
  if (topic != 0) NoteNumber(*area_, "help", topic);
  if (const std::string* context = Text(At(r, 3))) {
    area_->ShowContext(*context, true);
    Note(*area_, "context", *context);
  }
  BaseController* panel = area_->Panel();
  if (panel == nullptr) panel = area_;
  current_ = panel;
  const std::string* title = Text(At(r, 5));
  if (rowMode_) {
    if (const auto* rowColour = std::get_if<ColourPair>(&At(r, 4))) {
      panel->Cursor().SetSize(*rowColour);
    }
    BaseController* row = AddRow(*panel);
    current_ = row;
    if (title != nullptr) {
      row->Cursor().SetRow(1);
      auto label = std::make_unique<LabelController>(::LabelKind::kRowTitle);
      label->SetText(*title);
      label->SetTextWidth(80);
      BaseController* added = row->AddChild(std::move(label), true);
      NoteNumber(*added, "kind", static_cast<int>(::LabelKind::kRowTitle));
      Note(*added, "text", *title);
      AddRow(*panel)->SetRowHeight(1);
      current_ = AddRow(*panel);
    }
  }
  area_->SetTitle(title != nullptr ? *title : std::string());
  if (title != nullptr) Note(*area_, "title", *title);
}

void ScriptBuilder::Body(ScriptReduction& /*r*/) {
  BaseController* panel = area_->Panel();
  current_ = panel != nullptr ? panel : area_;
}

void ScriptBuilder::Screen(ScriptReduction& /*r*/) {
  AddToPanel(MakePrintPart(PrintPart::kEndBlock));
  FinishSection();
  current_ = area_;
}

void ScriptBuilder::ScreenEvent(ScriptReduction& r) {
  const EventRow& row = kScreenEvents.at(static_cast<std::size_t>(r.alternative));
  if (row.message) return;
  AddAction(*current_, static_cast<int>(row.event), At(r, 1));
}

void ScriptBuilder::PrintSectionStart(ScriptReduction& r) {
  BaseController* section =
      AddToPanel(MakePrintPart(r.alternative == 0 ? PrintPart::kHeader : PrintPart::kFooter));
  if (section == nullptr) return;
  auto row = std::make_unique<RowController>(currentRow_);
  currentRow_ = section->AddChild(std::move(row), true);
  current_ = currentRow_;
}

void ScriptBuilder::PrintScope(ScriptReduction& r) {
  if (r.alternative == 1) {
    // A row's scope is where it fills from.
    if (auto* area = dynamic_cast<ParserController*>(current_)) {
      area->SetScope(TextOr(At(r, 0)));
    } else {
      Bind(*current_, ScriptBinding::kFillSource, At(r, 0));
    }
  } else {
    area_->SetScope("");
  }
}

void ScriptBuilder::PrintSection(ScriptReduction& /*r*/) {
  FinishSection();
  current_ = area_;
}

void ScriptBuilder::PageVisibility(ScriptReduction& r) {
  if (r.alternative == 1) r.result = At(r, 1);
}

void ScriptBuilder::PageCommand(ScriptReduction& r) {
  // '@' '(' page_kind opt_page_visibility ')'
  const bool pageBreak = NumberOr(At(r, 2), 0) == 0;
  std::unique_ptr<BaseController> command =
      MakePrintPart(pageBreak ? PrintPart::kPageBreak : PrintPart::kPageNumber);
  if (command == nullptr) return;
  Bind(*command, ScriptBinding::kVisibility, At(r, 3));
  r.result = command.get();
  if (pageBreak) {
    AddToPanel(std::move(command));
  } else {
    pendingPageNumber_ = std::move(command);
  }
}

void ScriptBuilder::PageItem(ScriptReduction& /*r*/) {
  if (pendingPageNumber_ != nullptr) AddToPanel(std::move(pendingPageNumber_));
  FinishSection();
  current_ = area_;
}

void ScriptBuilder::Element(ScriptReduction& /*r*/) {
  if (pendingPageNumber_ != nullptr) AddToCurrent(std::move(pendingPageNumber_));
}

// --- helpers --------------------------------------------------------------------------------

void ScriptBuilder::AlternativeValue(ScriptReduction& r) {
  r.result = static_cast<std::int64_t>(r.alternative);
}

BaseController* ScriptBuilder::AddToCurrent(std::unique_ptr<BaseController> controller) {
  if (controller == nullptr || current_ == nullptr) return nullptr;
  return current_->AddChild(std::move(controller), true);
}

BaseController* ScriptBuilder::AddToPanel(std::unique_ptr<BaseController> controller) {
  BaseController* panel = area_->Panel();
  if (controller == nullptr || panel == nullptr) return nullptr;
  return panel->AddChild(std::move(controller), true);
}

BaseController* ScriptBuilder::AddRow(BaseController& parent) {
  BaseController* row = parent.AddChild(std::make_unique<RowController>(currentRow_), true);
  row->Cursor().SetColumnOrigin(area_->AreaKind());
  currentRow_ = row;
  return row;
}

void ScriptBuilder::Enter(BaseController* controller) {
  saved_.push_back(current_);
  if (controller != nullptr) current_ = controller;
}

void ScriptBuilder::Leave() {
  if (saved_.empty()) return;
  current_ = saved_.back();
  saved_.pop_back();
}

void ScriptBuilder::Bind(BaseController& controller, ScriptBinding binding,
                         const ScriptValue& path) {
  const std::string* text = Text(path);
  if (text == nullptr) return;
  sink_->Bind(controller, binding, *text);
}

void ScriptBuilder::Note(BaseController& controller, std::string_view name,
                         std::string_view value) {
  sink_->Note(controller, name, value);
}

void ScriptBuilder::NoteNumber(BaseController& controller, std::string_view name, long long value) {
  sink_->Note(controller, name, std::to_string(value));
}

void ScriptBuilder::SetAccessibleText(BaseController& controller, const ScriptValue& list) {
  const std::string* names = Text(list);
  if (names == nullptr) return;
  const std::string text = ComposeAccessibleText(*names);
  controller.SetLabelText(text);
  Note(controller, "accessible", text);
}

void ScriptBuilder::AddAction(BaseController& owner, int event, const ScriptValue& what) {
  ActionListBase* list = owner.ActionList();
  if (list == nullptr) return;
  const auto command = Number(what);
  auto action = std::make_unique<ActionController>(
      static_cast<ControllerEvent>(event),
      command ? static_cast<int>(*command) : static_cast<int>(ActionKind::kCallFunction));
  ActionController& made = *action;
  list->AddChild(std::move(action), true);
  Bind(made, ScriptBinding::kActionFunction, what);
  Note(owner, "on " + std::to_string(event),
       command ? "command " + std::to_string(*command) : "call <" + TextOr(what) + ">");
}

void ScriptBuilder::AddOpenScreenAction(BaseController& button, const ScriptValue& screen,
                                        const ScriptValue& scopePath) {
  const std::string* name = Text(screen);
  ActionListBase* list = button.ActionList();
  if (name == nullptr || list == nullptr) return;
  auto action = std::make_unique<ActionController>(ControllerEvent::kClick,
                                                   static_cast<int>(ActionKind::kOpenPopup));
  action->SetScreenName(*name);
  std::string note = "open " + *name;
  if (const std::string* path = Text(scopePath)) {
    std::string target = *path;
    if (!target.starts_with('/') && !scopePath_.empty()) target = scopePath_ + "." + target;
    if (target.size() <= kMaxPath) {
      action->SetTargetPath(target);
      note += " on <" + target + ">";
    }
  }
  list->AddChild(std::move(action), true);
  Note(button, "on 7", note);
}

void ScriptBuilder::FinishSection() {
  if (!area_->Finish()) {
    finishFailed_ = true;
    parser_.AbortParse();
  }
}
