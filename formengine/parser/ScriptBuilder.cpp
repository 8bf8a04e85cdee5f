/*
 * Turns each grammar reduction of a form script into controllers under the area given to Begin.
 * Reduce looks up the reduction's left-hand symbol in a table of member handlers built once.
 * Keyword alternatives go through KeywordValue and the constant tables, which turn an alternative
 * index into a value. Handlers share the build state Begin resets: current_, the saved stack, the
 * current row, scopePath_ and the pending page number. A typical order is: a "start" handler makes
 * a controller and makes it current, its nested parts attach to it, and the closing handler
 * (Screen, PrintSection, PageItem) finishes the area and sets current_ back to area_. End then
 * completes accessible names and reports whether every finish succeeded.
 */
#include "formengine/parser/ScriptBuilder.h"

#include <array>
#include <optional>
#include <utility>

#include "core/data/HeaderTokenizer.h"
#include "core/text/MessageCodes.h"
#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/DisplayControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/parser/ScriptBuilderSupport.h"
#include "formengine/print/PrintControllers.h"
#include "formengine/script/ScriptGrammarParser.h"
#include "formengine/script/ScriptLexer.h"

using namespace script_values;

namespace {

// What the keyword alternatives of the rules stand for: the value their reduction gives.
constexpr AlternativeTable<int, rule::screen_flag::kAlternatives> kScreenFlags = {
    {rule::screen_flag::CALCULATOR::kAlternative, 0x1},
    {rule::screen_flag::TOELICHTING::kAlternative, 0x2},
    {rule::screen_flag::AFDRUKKEN::kAlternative, 0x8},
    {rule::screen_flag::OK::kAlternative, 0x10},
    {rule::screen_flag::AFSLUITEN::kAlternative, 0x20},
    {rule::screen_flag::VERDER::kAlternative, 0x40},
    {rule::screen_flag::VERZENDEN::kAlternative, 0x80},
    {rule::screen_flag::BESTANDEN::kAlternative, 0x200},
    {rule::screen_flag::ANNULEREN::kAlternative, 0x800},
    {rule::screen_flag::SAVE::kAlternative, 0x1000},
    {rule::screen_flag::CONTEXT::kAlternative, 0x2000},
    {rule::screen_flag::ONDERTEKENEN::kAlternative, 0x8000},
};

constexpr AlternativeTable<PrintPart, rule::page_kind::kAlternatives> kPageKinds = {
    {rule::page_kind::FF::kAlternative, PrintPart::kPageBreak},
    {rule::page_kind::PAGE_NUMBER::kAlternative, PrintPart::kPageNumber},
};

constexpr AlternativeTable<LineOperator, rule::opt_line_operator::kAlternatives> kLineOperators = {
    {rule::opt_line_operator::empty::kAlternative, LineOperator::kNone},
    {rule::opt_line_operator::MINUS::kAlternative, LineOperator::kMinus},
    {rule::opt_line_operator::PLUS_SIGN::kAlternative, LineOperator::kPlus},
    {rule::opt_line_operator::SLASH::kAlternative, LineOperator::kDivide},
    {rule::opt_line_operator::STAR::kAlternative, LineOperator::kTimes},
};

constexpr AlternativeTable<Orientation, rule::opt_orientation::kAlternatives> kOrientations = {
    {rule::opt_orientation::empty::kAlternative, Orientation::kUnset},
    {rule::opt_orientation::HORIZONTAAL::kAlternative, Orientation::kHorizontal},
    {rule::opt_orientation::VERTICAAL::kAlternative, Orientation::kVertical},
};

constexpr AlternativeTable<LineStyle, rule::opt_line_style::kAlternatives> kLineStyles = {
    {rule::opt_line_style::empty::kAlternative, LineStyle::kSolid},
    {rule::opt_line_style::DOT::kAlternative, LineStyle::kDotted},
    {rule::opt_line_style::MINUS::kAlternative, LineStyle::kDashed},
    {rule::opt_line_style::DASH_DOT::kAlternative, LineStyle::kDashDot},
    {rule::opt_line_style::DASH_DOT_DOT::kAlternative, LineStyle::kDashDotDot},
};

constexpr AlternativeTable<bool, rule::opt_negative::kAlternatives> kNegative = {
    {rule::opt_negative::empty::kAlternative, false},
    {rule::opt_negative::MINUS::kAlternative, true},
};

constexpr AlternativeTable<bool, rule::opt_bold::kAlternatives> kBold = {
    {rule::opt_bold::empty::kAlternative, false},
    {rule::opt_bold::BOLD::kAlternative, true},
};

constexpr AlternativeTable<CharacterClass, rule::opt_character_class::kAlternatives>
    kCharacterClasses = {
        {rule::opt_character_class::empty::kAlternative, CharacterClass::kAny},
        {rule::opt_character_class::ASCII::kAlternative, CharacterClass::kAscii},
        {rule::opt_character_class::ALPHA::kAlternative, CharacterClass::kAlpha},
        {rule::opt_character_class::ALNUM::kAlternative, CharacterClass::kAlnum},
        {rule::opt_character_class::DIGIT::kAlternative, CharacterClass::kDigit},
        {rule::opt_character_class::LOWER::kAlternative, CharacterClass::kLower},
        {rule::opt_character_class::UPPER::kAlternative, CharacterClass::kUpper},
};

constexpr AlternativeTable<LabelKind, rule::label_kind::kAlternatives> kLabelKinds = {
    {rule::label_kind::empty::kAlternative, LabelKind::kPlain},
    {rule::label_kind::TITEL::kAlternative, LabelKind::kTitle},
    {rule::label_kind::RUBRIEK::kAlternative, LabelKind::kSection},
};

constexpr AlternativeTable<bool, rule::opt_right_align::kAlternatives> kRightAlign = {
    {rule::opt_right_align::empty::kAlternative, false},
    {rule::opt_right_align::RALIGN::kAlternative, true},
};

constexpr AlternativeTable<ButtonCommand, rule::step_kind::kAlternatives> kStepCommands = {
    {rule::step_kind::LINKS::kAlternative, ButtonCommand::kLeft},
    {rule::step_kind::RECHTS::kAlternative, ButtonCommand::kRight},
    {rule::step_kind::PLUS::kAlternative, ButtonCommand::kPlus},
    {rule::step_kind::TOGGLE::kAlternative, ButtonCommand::kToggle},
};

constexpr AlternativeTable<MessageKind, rule::message_kind::kAlternatives> kMessageKinds = {
    {rule::message_kind::MSG_ERROR::kAlternative, MessageKind::kError},
    {rule::message_kind::MSG_WARNING::kAlternative, MessageKind::kWarning},
    {rule::message_kind::MSG_INFO::kAlternative, MessageKind::kInformation},
};

// The colour codes: none 1, "wit" 2 ... "year" 6, a hexadecimal value 7.
constexpr AlternativeTable<int, rule::colour::kAlternatives> kColourCodes = {
    {rule::colour::empty::kAlternative, 1},     {rule::colour::WIT::kAlternative, 2},
    {rule::colour::LPAARS::kAlternative, 3},    {rule::colour::PAARS::kAlternative, 4},
    {rule::colour::DPAARS::kAlternative, 5},    {rule::colour::YEAR::kAlternative, 6},
    {rule::colour::HEXNUMBER::kAlternative, 7},
};

constexpr AlternativeTable<PrintPart, rule::print_section_start::kAlternatives> kPrintSections = {
    {rule::print_section_start::PRINTHEADER::kAlternative, PrintPart::kHeader},
    {rule::print_section_start::PRINTFOOTER::kAlternative, PrintPart::kFooter},
};

// The screen's events: each with a command NUMBER or a function path; a message is built by its
// own reduction.
constexpr AlternativeTable<std::optional<EventAction>, rule::screen_event::kAlternatives>
    kScreenEvents = {
        {rule::screen_event::SOKAY_NUMBER::kAlternative,
         EventAction{ControllerEvent::kAccept, rule::screen_event::SOKAY_NUMBER::NUMBER}},
        {rule::screen_event::SOKAY_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kAccept, rule::screen_event::SOKAY_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::screen_event::SINIT_NUMBER::kAlternative,
         EventAction{ControllerEvent::kInit, rule::screen_event::SINIT_NUMBER::NUMBER}},
        {rule::screen_event::SINIT_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kInit, rule::screen_event::SINIT_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::screen_event::SLEAVE_NUMBER::kAlternative,
         EventAction{ControllerEvent::kLeave, rule::screen_event::SLEAVE_NUMBER::NUMBER}},
        {rule::screen_event::SLEAVE_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kLeave, rule::screen_event::SLEAVE_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::screen_event::SCANCEL_NUMBER::kAlternative,
         EventAction{ControllerEvent::kCancel, rule::screen_event::SCANCEL_NUMBER::NUMBER}},
        {rule::screen_event::SCANCEL_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kCancel, rule::screen_event::SCANCEL_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::screen_event::SSAVE_NUMBER::kAlternative,
         EventAction{ControllerEvent::kStore, rule::screen_event::SSAVE_NUMBER::NUMBER}},
        {rule::screen_event::SSAVE_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kStore, rule::screen_event::SSAVE_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::screen_event::SINFO_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kShown, rule::screen_event::SINFO_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::screen_event::message::kAlternative, std::nullopt},
};

// Size of the handler table: each ScriptSymbol value in the rows below must be smaller than this,
// or building the table throws from at().
constexpr std::size_t kSymbolSlots = 128;

// Pairs a left-hand symbol with its handler; used only to fill Reduce's table.
struct HandlerRow {
  ScriptSymbol symbol;
  ScriptBuilder::Handler handler;
};

}  // namespace

// Holds references only, so the parser and lexer must outlive the builder.
ScriptBuilder::ScriptBuilder(ScriptGrammarParser& parser, ScriptLexer& lexer)
    : parser_(parser), lexer_(lexer) {}

// Resets every piece of build state, so one builder can serve parse after parse; building starts
// with the area itself as the current controller and no row.
void ScriptBuilder::Begin(ParserController& area, bool rowMode, ScriptBuildSink& sink,
                          ScriptTaskParts& tasks) {
  area_ = &area;
  sink_ = &sink;
  tasks_ = &tasks;
  rowMode_ = rowMode;
  finishFailed_ = false;
  titled_ = false;
  current_ = &area;
  currentRow_ = nullptr;
  previousTask_ = nullptr;
  pendingInstruction_ = nullptr;
  scopePath_.clear();
  questionText_.clear();
  inputs_.clear();
  groups_.clear();
  saved_.clear();
  outerTasks_.clear();
  pendingConditions_.clear();
  pendingHotspots_.clear();
  pendingPageNumber_.reset();
}

bool ScriptBuilder::End() {
  // A print area's pages are flushed (their controllers gone) as it goes; it is read by none.
  if (area_ != nullptr && dynamic_cast<PrintParserArea*>(area_) == nullptr) {
    // Read once, outside the callback, so every name completed below is noted only when the area
    // is in screen-reader mode.
    const bool noted = area_->ScreenReaderMode();
    CompleteAccessibleNames(*area_, inputs_, groups_,
                            [&](BaseController& controller, const std::string& name) {
                              if (noted) Note(controller, "accessible", name);
                            });
  }
  // Anything still pending is dropped here; a page number that no element or page item took is
  // destroyed without being placed.
  inputs_.clear();
  groups_.clear();
  pendingHotspots_.clear();
  pendingPageNumber_.reset();
  saved_.clear();
  outerTasks_.clear();
  area_ = nullptr;
  current_ = nullptr;
  // False once any FinishSection failed during this parse.
  return !finishFailed_;
}

void ScriptBuilder::Reduce(ScriptReduction& reduction) {
  // Reductions before Begin or after End build nothing.
  if (area_ == nullptr) return;
  // Built on the first call and shared by every builder; the initialisation of a function-local
  // static runs once.
  static const std::array<Handler, kSymbolSlots> table = [] {
    using S = ScriptSymbol;
    using B = ScriptBuilder;
    const HandlerRow rows[] = {
        {S::scope_statement, &B::ScopeStatement},
        {S::screen_start, &B::ScreenStart},
        {S::screen_header, &B::ScreenHeader},
        {S::screen_flag, &B::KeywordValue<kScreenFlags>},
        {S::screen_flags, &B::ScreenFlags},
        {S::opt_context, &B::Context},
        {S::colour, &B::Colour},
        {S::body, &B::Body},
        {S::screen, &B::Screen},
        {S::screen_event, &B::ScreenEvent},
        {S::print_section_start, &B::PrintSectionStart},
        {S::opt_print_scope, &B::PrintScope},
        {S::print_section, &B::PrintSection},
        {S::page_kind, &B::KeywordValue<kPageKinds>},
        {S::page_command, &B::PageCommand},
        {S::opt_page_visibility, &B::PageVisibility},
        {S::page_item, &B::PageItem},
        {S::element, &B::Element},
        {S::simple_element, &B::SimpleElement},
        {S::line, &B::Line},
        {S::opt_line_operator, &B::KeywordValue<kLineOperators>},
        {S::opt_orientation, &B::KeywordValue<kOrientations>},
        {S::opt_line_style, &B::KeywordValue<kLineStyles>},
        {S::arrow_start, &B::ArrowStart},
        {S::arrow, &B::Arrow},
        {S::separator, &B::Separator},
        {S::input_kind, &B::InputKind},
        {S::opt_negative, &B::KeywordValue<kNegative>},
        {S::opt_bold, &B::KeywordValue<kBold>},
        {S::input_tail, &B::InputTail},
        {S::opt_character_class, &B::KeywordValue<kCharacterClasses>},
        {S::opt_decimals, &B::Decimals},
        {S::label_kind, &B::KeywordValue<kLabelKinds>},
        {S::opt_right_align, &B::KeywordValue<kRightAlign>},
        {S::hotspot, &B::Hotspot},
        {S::label, &B::Label},
        {S::value_display_start, &B::ValueDisplayStart},
        {S::bitmap, &B::Bitmap},
        {S::popup_button, &B::PopupButton},
        {S::step_kind, &B::KeywordValue<kStepCommands>},
        {S::step_button, &B::StepButton},
        {S::instruction, &B::Instruction},
        {S::element_event, &B::ElementEvent},
        {S::message_kind, &B::KeywordValue<kMessageKinds>},
        {S::message_conditions, &B::MessageConditions},
        {S::message, &B::Message},
        {S::group_start, &B::GroupStart},
        {S::group, &B::Group},
        {S::choice_group_start, &B::ChoiceGroupStart},
        {S::choice_group, &B::ChoiceGroup},
        {S::choice, &B::Choice},
        {S::choice_list_start, &B::ChoiceListStart},
        {S::choice_list, &B::ChoiceList},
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
    // Value-initialised, so every symbol without a row keeps a null handler and Reduce ignores it.
    std::array<Handler, kSymbolSlots> handlers{};
    // A symbol listed twice keeps the handler of its later row.
    for (const HandlerRow& row : rows)
      handlers.at(static_cast<std::size_t>(row.symbol)) = row.handler;
    return handlers;
  }();
  const auto slot = static_cast<std::size_t>(reduction.lhs);
  // A symbol outside the table or without a handler is skipped, which leaves the reduction
  // untouched.
  if (slot >= table.size() || table[slot] == nullptr) return;
  (this->*table[slot])(reduction);
}

bool ScriptBuilder::IncludeConditionHolds(const std::string& conditionPath) {
  // With no sink (no Begin yet) every condition counts as false.
  return sink_ != nullptr && sink_->ConditionHolds(conditionPath);
}

// Besides scoping the area, remembers the path so that relative popup targets read later in the
// inclusion are joined to it.
void ScriptBuilder::BeginInclusion(const std::string& scopePath) {
  if (area_ == nullptr) return;
  area_->SetScope(scopePath);
  scopePath_ = scopePath;
  Note(*area_, "include-scope", scopePath);
}

// An aborted print stops the rest of the inclusion.
bool ScriptBuilder::SkipRestOfInclusion() { return area_ != nullptr && area_->PrintAborted(); }

// Trace of "12,'a',13": 12 becomes its named text, the comma one blank, 'a' the letter a, the
// second comma a blank, 13 its named text; an integer with no named text adds nothing, and any
// other token kind is dropped.
std::string ScriptBuilder::ComposeAccessibleText(std::string_view text) const {
  // An over-long input is rejected as a whole rather than read in part.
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
      // Looks the integer up first in its plain decimal form, so "012" finds the text named "12";
      // the spelling as written is tried only when that fails.
      const std::string* named = lexer_.NamedText(std::to_string(tokens.IntegerValue()));
      if (named == nullptr) named = lexer_.NamedText(tokens.TokenText());
      if (named != nullptr) out += *named;
    }
  }
  // Expanding loop names can lengthen the text, which is why the cut to kMaxAccessibleText comes
  // after it.
  out = parser_.ExpandLoopNames(out);
  if (out.size() > kMaxAccessibleText) out.resize(kMaxAccessibleText);
  return out;
}

// --- items ----------------------------------------------------------------------------------

void ScriptBuilder::ScopeStatement(ScriptReduction& r) {
  // On the area the path becomes its scope; inside a group it becomes the group's fill source;
  // anywhere else it is only remembered.
  const std::string path = TextOr(At(r, rule::scope_statement::ANGLE_TEXT));
  if (auto* area = dynamic_cast<ParserController*>(current_)) {
    area->SetScope(path);
  } else if (auto* group = dynamic_cast<BaseGroupController*>(current_)) {
    sink_->Bind(*group, ScriptBinding::kFillSource, path);
  }
  // Kept in every case, since popup targets read later are joined to it.
  scopePath_ = path;
  Note(*current_, "scope", path);
}

void ScriptBuilder::ScreenStart(ScriptReduction& /*r*/) {
  // Opens the screen's block on the panel; Screen closes it with kEndBlock.
  AddToPanel(MakePrintPart(PrintPart::kStartBlock));
}

void ScriptBuilder::ScreenFlags(ScriptReduction& r) {
  namespace more = rule::screen_flags::screen_flags_screen_flag;
  // Only the list-plus-flag alternative combines values, for example 0x1 then 0x8 giving 0x9;
  // other alternatives leave the result as it stands.
  if (r.alternative != more::kAlternative) return;
  r.result =
      Number(At(r, more::screen_flags)).value_or(0) | Number(At(r, more::screen_flag)).value_or(0);
}

void ScriptBuilder::Context(ScriptReduction& r) {
  namespace given = rule::opt_context::CONTEXTTEKST_QTEXT;
  // Without the context keyword the result is left as it stands.
  if (r.alternative == given::kAlternative) r.result = At(r, given::QTEXT);
}

void ScriptBuilder::Colour(ScriptReduction& r) {
  namespace hex = rule::colour::HEXNUMBER;
  ColourPair colour;
  // The code comes from the alternative alone; the raw value is taken only for the HEXNUMBER
  // alternative and only when it reads as a number.
  colour.code = kColourCodes[r.alternative];
  if (const auto value = Number(At(r, hex::HEXNUMBER));
      r.alternative == hex::kAlternative && value) {
    colour.value = static_cast<std::uint32_t>(*value);
  }
  r.result = colour;
}

// The header settings go to the area in this order: help topic, screen colour, flags, context.
// After that the panel (or the area itself when there is none) becomes current. In row mode a
// title takes three rows: the title row, a spacer row of height 1, and a fresh row that becomes
// current.
void ScriptBuilder::ScreenHeader(ScriptReduction& r) {
  // opt_help_topic colour[screen_colour] screen_flags opt_context colour[row_colour] opt_title
  namespace header = rule::screen_header;
  BaseController& area = *current_;
  const int topic = NumberOr(At(r, header::opt_help_topic), 0);
  area.SetHelpTopic(topic);
  const auto* screenColour = std::get_if<ColourPair>(&At(r, header::screen_colour));
  // A missing screen colour passes a default ColourPair.
  area.SetSize(screenColour != nullptr ? *screenColour : ColourPair{});
  const int flags = NumberOr(At(r, header::screen_flags), 0);
  area_->TargetArea(flags);
  NoteNumber(*area_, "flags", flags);
  if (topic != 0) NoteNumber(*area_, "help", topic);
  if (const std::string* context = Text(At(r, header::opt_context))) {
    area_->ShowContext(*context, true);
    Note(*area_, "context", *context);
  }
  BaseController* panel = area_->Panel();
  if (panel == nullptr) panel = area_;
  current_ = panel;
  const std::string* title = Text(At(r, header::opt_title));
  if (rowMode_) {
    if (const auto* rowColour = std::get_if<ColourPair>(&At(r, header::row_colour))) {
      panel->Cursor().SetSize(*rowColour);
    }
    BaseController* row = AddRow(*panel);
    current_ = row;
    if (title != nullptr) {
      // The row cursor moves to row 1 before the title label is placed.
      row->Cursor().SetRow(1);
      auto label = std::make_unique<LabelController>(::LabelKind::kRowTitle);
      label->SetText(*title);
      // The title label always gets a text width of 80.
      label->SetTextWidth(80);
      BaseController* added = row->AddChild(std::move(label), true);
      NoteNumber(*added, "kind", static_cast<int>(::LabelKind::kRowTitle));
      Note(*added, "text", *title);
      AddRow(*panel)->SetRowHeight(1);
      current_ = AddRow(*panel);
    }
  }
  // A screen without a title has none; a part of a screen without one of its own (an included
  // part after a titled one) keeps the title the screen has.
  if (title != nullptr || !titled_) area_->SetTitle(title != nullptr ? *title : std::string());
  if (title != nullptr) Note(*area_, "title", *title);
  // Once any part has a title, later untitled parts leave it alone: titled "A" then an untitled
  // inclusion keeps "A".
  titled_ = titled_ || title != nullptr;
}

void ScriptBuilder::Body(ScriptReduction& /*r*/) {
  // Leaves the header's row mode behind: the body builds on the panel, or on the area when there
  // is no panel.
  BaseController* panel = area_->Panel();
  current_ = panel != nullptr ? panel : area_;
}

void ScriptBuilder::Screen(ScriptReduction& /*r*/) {
  // Closes the block that ScreenStart opened, then finishes the area; a failing finish aborts the
  // parse.
  AddToPanel(MakePrintPart(PrintPart::kEndBlock));
  FinishSection();
  current_ = area_;
}

void ScriptBuilder::ScreenEvent(ScriptReduction& r) {
  // The alternative picks both the event and the position of its NUMBER or ANGLE_TEXT; AddAction
  // decides between a command and a function call by whether that value is a number.
  const std::optional<EventAction>& action = kScreenEvents[r.alternative];
  if (!action) return;  // a message, built by its own reduction
  AddAction(*current_, static_cast<int>(action->event), At(r, action->what));
}

void ScriptBuilder::PrintSectionStart(ScriptReduction& r) {
  // With no panel the section is dropped and current_ stays as it was.
  BaseController* section = AddToPanel(MakePrintPart(kPrintSections[r.alternative]));
  if (section == nullptr) return;
  // The new row is chained to the previous current row, and both currentRow_ and current_ move to
  // it.
  auto row = std::make_unique<RowController>(currentRow_);
  currentRow_ = section->AddChild(std::move(row), true);
  current_ = currentRow_;
}

void ScriptBuilder::PrintScope(ScriptReduction& r) {
  namespace given = rule::opt_print_scope::ANGLE_TEXT;
  if (r.alternative == given::kAlternative) {
    // A row's scope is where it fills from.
    if (auto* area = dynamic_cast<ParserController*>(current_)) {
      area->SetScope(TextOr(At(r, given::ANGLE_TEXT)));
    } else {
      Bind(*current_, ScriptBinding::kFillSource, At(r, given::ANGLE_TEXT));
    }
  } else {
    // Without a path the area's scope is cleared, whatever controller is current.
    area_->SetScope("");
  }
}

void ScriptBuilder::PrintSection(ScriptReduction& /*r*/) {
  FinishSection();
  current_ = area_;
}

void ScriptBuilder::PageVisibility(ScriptReduction& r) {
  namespace given = rule::opt_page_visibility::BRACKET_TEXT;
  if (r.alternative == given::kAlternative) r.result = At(r, given::BRACKET_TEXT);
}

void ScriptBuilder::PageCommand(ScriptReduction& r) {
  // '@' '(' page_kind opt_page_visibility ')'
  namespace page = rule::page_command;
  // A page kind that is missing or not a number counts as a page break.
  const auto part = static_cast<PrintPart>(
      NumberOr(At(r, page::page_kind), static_cast<int>(PrintPart::kPageBreak)));
  std::unique_ptr<BaseController> command = MakePrintPart(part);
  if (command == nullptr) return;
  Bind(*command, ScriptBinding::kVisibility, At(r, page::opt_page_visibility));
  // The raw pointer stays valid after the move below, because only ownership passes to the panel
  // or to pendingPageNumber_.
  r.result = command.get();
  // A page break goes on the panel at once; a page number waits for the next element or for the
  // end of the page item.
  if (part == PrintPart::kPageBreak) {
    AddToPanel(std::move(command));
  } else {
    pendingPageNumber_ = std::move(command);
  }
}

void ScriptBuilder::PageItem(ScriptReduction& /*r*/) {
  // A page number that no element took goes on the panel before the section is finished.
  if (pendingPageNumber_ != nullptr) AddToPanel(std::move(pendingPageNumber_));
  FinishSection();
  current_ = area_;
}

void ScriptBuilder::Element(ScriptReduction& /*r*/) {
  // Places a pending page number inside the controller current when the element reduces.
  if (pendingPageNumber_ != nullptr) AddToCurrent(std::move(pendingPageNumber_));
}

// --- helpers --------------------------------------------------------------------------------

template <const auto& kValues>
void ScriptBuilder::KeywordValue(ScriptReduction& r) {
  // Every table value is widened to an int64: bools become 0 or 1 and enums their underlying
  // values.
  r.result = static_cast<std::int64_t>(kValues[r.alternative]);
}

BaseController* ScriptBuilder::AddToCurrent(std::unique_ptr<BaseController> controller) {
  // Returns the added child, or null when there is nothing to add or nowhere to add it.
  if (controller == nullptr || current_ == nullptr) return nullptr;
  return current_->AddChild(std::move(controller), true);
}

BaseController* ScriptBuilder::AddToPanel(std::unique_ptr<BaseController> controller) {
  BaseController* panel = area_->Panel();
  // With no panel the controller is destroyed, and the caller gets null.
  if (controller == nullptr || panel == nullptr) return nullptr;
  return panel->AddChild(std::move(controller), true);
}

BaseController* ScriptBuilder::AddRow(BaseController& parent) {
  // The new row is chained to the previous current row, takes its column origin from the area's
  // kind, and becomes the current row.
  BaseController* row = parent.AddChild(std::make_unique<RowController>(currentRow_), true);
  row->Cursor().SetColumnOrigin(area_->AreaKind());
  currentRow_ = row;
  return row;
}

void ScriptBuilder::Enter(BaseController* controller) {
  // Pushes even when the controller is null, so every Enter still pairs with one Leave; a null
  // keeps the current controller.
  saved_.push_back(current_);
  if (controller != nullptr) current_ = controller;
}

void ScriptBuilder::Leave() {
  // A Leave with no matching Enter changes nothing.
  if (saved_.empty()) return;
  current_ = saved_.back();
  saved_.pop_back();
}

void ScriptBuilder::Bind(BaseController& controller, ScriptBinding binding,
                         const ScriptValue& path) {
  const std::string* text = Text(path);
  // A path that is missing or not text binds nothing.
  if (text == nullptr) return;
  sink_->Bind(controller, binding, *text);
}

void ScriptBuilder::Note(BaseController& controller, std::string_view name,
                         std::string_view value) {
  // Requires Begin to have set the sink.
  sink_->Note(controller, name, value);
}

void ScriptBuilder::NoteNumber(BaseController& controller, std::string_view name, long long value) {
  sink_->Note(controller, name, std::to_string(value));
}

void ScriptBuilder::SetAccessibleText(BaseController& controller, const ScriptValue& list) {
  const std::string* names = Text(list);
  if (names == nullptr) return;
  // Composed from the named texts and loops of the moment: a rebuild is handed the parse's.
  const std::string text = parser_.StateText([&] { return ComposeAccessibleText(*names); });
  controller.SetLabelText(text);
  // Read in both modes, shown as the screen reader's only: the plain screens' dumps stay as the
  // user sees them.
  if (area_ != nullptr && area_->ScreenReaderMode()) Note(controller, "accessible", text);
}

void ScriptBuilder::AddAction(BaseController& owner, int event, const ScriptValue& what) {
  ActionListBase* list = owner.ActionList();
  // An owner without an action list gets no action and no note.
  if (list == nullptr) return;
  const auto command = Number(what);
  // A numeric value becomes a command action with that number; anything else becomes a function
  // call, and the binding after it names the function. Binding a number is a no-op in Bind.
  auto action = std::make_unique<ActionController>(
      static_cast<ControllerEvent>(event),
      command ? static_cast<int>(*command) : static_cast<int>(ActionKind::kCallFunction));
  // The reference is taken before the move because the list owns the action from then on.
  ActionController& made = *action;
  list->AddChild(std::move(action), true);
  Bind(made, ScriptBinding::kActionFunction, what);
  // For example, event 0 with NUMBER 5 notes "on 0" = "command 5".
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
    // A relative path is joined to the current scope: scope "a.b" with path "c" gives "a.b.c". A
    // path starting with '/' is kept as it is.
    if (!target.starts_with('/') && !scopePath_.empty()) target = scopePath_ + "." + target;
    // A joined path longer than kMaxPath is left unset, but the action is still added.
    if (target.size() <= kMaxPath) {
      action->SetTargetPath(target);
      note += " on <" + target + ">";
    }
  }
  list->AddChild(std::move(action), true);
  // The note uses the same "on N" key form as AddAction.
  Note(button, "on 7", note);
}

void ScriptBuilder::FinishSection() {
  // A failure is sticky for the rest of the parse: End then returns false, and the parse is
  // aborted at once.
  if (!area_->Finish()) {
    finishFailed_ = true;
    parser_.AbortParse();
  }
}
