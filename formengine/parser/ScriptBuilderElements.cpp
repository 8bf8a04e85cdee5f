// The builder's elements and composites (ScriptBuilder.h).
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/DisplayControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/parser/ScriptBuilder.h"
#include "formengine/parser/ScriptBuilderSupport.h"

using namespace script_values;

namespace {

using InputMaker = std::unique_ptr<BaseController> (*)(const ScriptReduction& r);

// Reads an optional number from the reduction and treats it as a switch: an absent value falls
// back to 0, which is false, and any nonzero value is true.
bool Flag(const ScriptReduction& r, std::size_t index) { return NumberOr(At(r, index), 0) != 0; }

namespace input_kind = rule::input_kind;
// Maps each input_kind alternative to a factory, and InputKind indexes it directly with
// r.alternative. Each call builds a new controller, and only the alternatives that carry options
// read anything from the reduction.
constexpr AlternativeTable<InputMaker, input_kind::kAlternatives> kInputMakers = {
    {input_kind::ITEKST::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<ITextController>();
     }},
    {input_kind::IMULTI_opt_line_count::kAlternative,
     [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
       // A missing line count is passed to the multi-line input as 0.
       return std::make_unique<IMultiController>(
           NumberOr(At(r, input_kind::IMULTI_opt_line_count::opt_line_count), 0));
     }},
    {input_kind::IPINCODE::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<IPincodeController>();
     }},
    {input_kind::IWACHTWOORD::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<IPasswdController>();
     }},
    {input_kind::ISOFI::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<ISoFiController>();
     }},
    {input_kind::IDATUM::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<IDateController>();
     }},
    {input_kind::IDAGMND::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<IDayMonthController>();
     }},
    {input_kind::IBEDRAG_opt_negative::kAlternative,
     [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
       // The optional negative marker becomes the bool argument, so the input accepts negative
       // amounts only when the marker is present.
       return std::make_unique<IValueController>(
           Flag(r, input_kind::IBEDRAG_opt_negative::opt_negative));
     }},
    {input_kind::IFACTOR_opt_negative::kAlternative,
     [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
       return std::make_unique<IFactorController>(
           Flag(r, input_kind::IFACTOR_opt_negative::opt_negative));
     }},
    {input_kind::IVERDEELL::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<IBalanceController>(0);  // the left side
     }},
    {input_kind::IVERDEELR::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<IBalanceController>(1);  // the right side
     }},
    {input_kind::IAANTAL::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<INumberController>();
     }},
    {input_kind::IPERC::kAlternative,
     [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
       return std::make_unique<IPercController>();
     }},
    {input_kind::ICHECK_opt_bold_opt_named_definition_QTEXT::kAlternative,
     [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
       namespace check = input_kind::ICHECK_opt_bold_opt_named_definition_QTEXT;
       // The checkbox style is fixed at construction: bold when opt_bold is set, normal otherwise.
       // The checkbox then takes QTEXT as its caption.
       auto box = std::make_unique<CheckboxController>(
           Flag(r, check::opt_bold) ? CheckboxStyle::kBold : CheckboxStyle::kNormal);
       box->SetText(TextOr(At(r, check::QTEXT)));
       return box;
     }},
};

// The element's events: each with a command NUMBER or a function path; a message is built by its
// own reduction.
constexpr AlternativeTable<std::optional<EventAction>, rule::element_event::kAlternatives>
    kElementEvents = {
        {rule::element_event::CLICK_NUMBER::kAlternative,
         EventAction{ControllerEvent::kClick, rule::element_event::CLICK_NUMBER::NUMBER}},
        {rule::element_event::CLICK_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kClick, rule::element_event::CLICK_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::element_event::SETFOCUS_NUMBER::kAlternative,
         EventAction{ControllerEvent::kSetFocus, rule::element_event::SETFOCUS_NUMBER::NUMBER}},
        {rule::element_event::KILLFOCUS_NUMBER::kAlternative,
         EventAction{ControllerEvent::kKillFocus, rule::element_event::KILLFOCUS_NUMBER::NUMBER}},
        {rule::element_event::SSAVE_ANGLE_TEXT::kAlternative,
         EventAction{ControllerEvent::kStore, rule::element_event::SSAVE_ANGLE_TEXT::ANGLE_TEXT}},
        {rule::element_event::message::kAlternative, std::nullopt},
};

// Turns each two-character sequence of a backslash followed by n into a real newline and copies
// every other character unchanged. For the characters a, \, n, b the result is a, newline, b. The
// output is never longer than the input, so reserving text.size() covers it.
std::string WithNewlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The i + 1 bound keeps a backslash at the very end from reading past the input; that
    // backslash is copied as is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      // Skips the n, which has already been turned into the newline.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// --- simple elements ------------------------------------------------------------------------

void ScriptBuilder::SimpleElement(ScriptReduction& r) {
  // element_kind opt_visibility opt_help_topic opt_instruction opt_element_events
  namespace simple = rule::simple_element;
  // Finishes whichever element the element_kind reduction entered, so current_ is that element
  // here. It binds visibility and the optional help topic and then leaves it.
  BaseController& element = *current_;
  Bind(element, ScriptBinding::kVisibility, At(r, simple::opt_visibility));
  // The topic is set and noted only when the script gives one.
  if (const auto topic = Number(At(r, simple::opt_help_topic))) {
    element.SetHelpTopic(static_cast<int>(*topic));
    NoteNumber(element, "help", *topic);
  }
  pendingInstruction_ = nullptr;  // tied to the element when it was made
  Leave();
}

// Builds a line element and adds it to current_. A missing operator defaults to kNone and a
// missing style to kSolid; the length is set only when given.
void ScriptBuilder::Line(ScriptReduction& r) {
  // LIJN opt_line_operator opt_line_length opt_orientation opt_line_style
  namespace line_rule = rule::line;
  const int lineOperator =
      NumberOr(At(r, line_rule::opt_line_operator), static_cast<int>(LineOperator::kNone));
  const int lineStyle =
      NumberOr(At(r, line_rule::opt_line_style), static_cast<int>(LineStyle::kSolid));
  auto line = std::make_unique<LineController>();
  line->SetOperator(static_cast<LineOperator>(lineOperator));
  if (const auto length = Number(At(r, line_rule::opt_line_length))) {
    line->SetLength(static_cast<int>(*length));
  }
  // Only "verticaal" turns it.
  line->SetHorizontal(NumberOr(At(r, line_rule::opt_orientation), 0) !=
                      static_cast<int>(Orientation::kVertical));
  line->SetLineStyle(static_cast<LineStyle>(lineStyle));
  // The note is built after all the setters, so its length and direction show what the controller
  // ended up with, not just what the script gave.
  const std::string note =
      "operator " + std::to_string(lineOperator) + " length " + std::to_string(line->Length()) +
      (line->IsHorizontal() ? " horizontal" : " vertical") + " style " + std::to_string(lineStyle);
  // AddToCurrent may return null. The note is skipped in that case, but Enter still runs with the
  // result.
  BaseController* added = AddToCurrent(std::move(line));
  if (added != nullptr) Note(*added, "line", note);
  Enter(added);
}

// Adds an arrow and enters it, so the position reduced next moves the arrow's own cursor. The
// column origin comes from the current area's kind.
void ScriptBuilder::ArrowStart(ScriptReduction& /*r*/) {
  BaseController* arrow = AddToCurrent(std::make_unique<ArrowController>());
  if (arrow != nullptr) arrow->Cursor().SetColumnOrigin(area_->AreaKind());
  Enter(arrow);
}

// Runs after the arrow's position has been reduced. It quietly does nothing when current_ is not
// an arrow, for example when adding the arrow failed.
void ScriptBuilder::Arrow(ScriptReduction& r) {
  // arrow_start position opt_orientation
  auto* arrow = dynamic_cast<ArrowController*>(current_);
  if (arrow == nullptr) return;
  // The end point is wherever the preceding Position reduction left the arrow's cursor.
  arrow->SetEnd(arrow->Cursor().Row(), arrow->Cursor().Column());
  if (NumberOr(At(r, rule::arrow::opt_orientation), 0) ==
      static_cast<int>(Orientation::kVertical)) {
    // Only a vertical orientation sets the mark; every other value leaves the arrow's mark as it
    // was constructed.
    arrow->SetOrientationMark(1);
  }
  Note(*arrow, "end",
       std::to_string(arrow->EndRow()) + "," + std::to_string(arrow->EndColumn()) +
           (arrow->OrientationMark() != 0 ? " vertical" : ""));
}

// The task source builds the separator from previousTask_. On success the separator becomes
// previousTask_, so the next task or separator is made from it.
void ScriptBuilder::Separator(ScriptReduction& /*r*/) {
  BaseController* separator = AddToCurrent(tasks_->MakeSeparator(previousTask_));
  if (separator != nullptr) previousTask_ = separator;
  Enter(separator);
}

void ScriptBuilder::InputKind(ScriptReduction& r) {
  namespace check = rule::input_kind::ICHECK_opt_bold_opt_named_definition_QTEXT;
  // The alternative picks the factory, and the new controller is added to current_.
  BaseController* input = AddToCurrent(kInputMakers[r.alternative](r));
  // Only the checkbox alternative carries its own caption, so only it is noted and offered as
  // question text for a later instruction.
  if (input != nullptr && r.alternative == check::kAlternative) {
    Note(*input, "text", TextOr(At(r, check::QTEXT)));
    NoteQuestion(TextOr(At(r, check::QTEXT)));
  }
  Enter(input);
}

// Applies the trailing input options to the input that InputKind entered, which is current_. Each
// optional attribute is set and noted only when the script gives it.
void ScriptBuilder::InputTail(ScriptReduction& r) {
  // opt_accessible_text opt_width opt_character_class opt_enabled ANGLE_TEXT opt_max_length
  // opt_decimals
  namespace tail = rule::input_tail;
  BaseController& input = *current_;
  SetAccessibleText(input, At(r, tail::opt_accessible_text));
  if (const auto width = Number(At(r, tail::opt_width))) {
    SetWidthAttribute(input, static_cast<int>(*width));
    NoteNumber(input, "width", *width);
  }
  // An absent class falls back to kAny, and kAny is never stored, so only an explicit other class
  // reaches the attribute.
  constexpr int kAny = static_cast<int>(CharacterClass::kAny);
  if (const int characterClass = NumberOr(At(r, tail::opt_character_class), kAny);
      characterClass != kAny) {
    SetCharacterClassAttribute(input, static_cast<CharacterClass>(characterClass));
    NoteNumber(input, "class", characterClass);
  }
  Bind(input, ScriptBinding::kEnabled, At(r, tail::opt_enabled));
  Bind(input, ScriptBinding::kData, At(r, tail::ANGLE_TEXT));
  // Besides the binding, each input with a data path is recorded with that path in inputs_.
  if (const std::string* path = Text(At(r, tail::ANGLE_TEXT))) inputs_.push_back({&input, *path});
  if (const auto maxLength = Number(At(r, tail::opt_max_length))) {
    SetMaxLengthAttribute(input, static_cast<int>(*maxLength));
    NoteNumber(input, "max", *maxLength);
  }
  if (const auto decimals = Number(At(r, tail::opt_decimals))) {
    SetDecimalsAttribute(input, static_cast<int>(*decimals));
    NoteNumber(input, "decimals", *decimals);
  }
}

// Passes the decimals NUMBER up as this reduction's result. For the empty alternative r.result is
// not touched.
void ScriptBuilder::Decimals(ScriptReduction& r) {
  namespace given = rule::opt_decimals::NUMBER;
  if (r.alternative == given::kAlternative) r.result = At(r, given::NUMBER);
}

void ScriptBuilder::NoteQuestion(const std::string& text) {
  // Text with nothing but spaces, tabs or line breaks is ignored, so a blank label such as "  \n"
  // keeps the earlier question instead of clearing it.
  if (text.find_first_not_of(" \t\r\n") != std::string::npos) questionText_ = text;
}

// Hotspots are reduced before the label that owns them, so each one waits in pendingHotspots_
// until Label adopts it.
void ScriptBuilder::Hotspot(ScriptReduction& r) {
  // HOTSPOT opt_hotspot_target QTEXT; its label is made when the label's text is known
  namespace hotspot_rule = rule::hotspot;
  const int target = NumberOr(At(r, hotspot_rule::opt_hotspot_target), 0);
  const std::string text = TextOr(At(r, hotspot_rule::QTEXT));
  auto hotspot = std::make_unique<HotspotController>(target, text);
  NoteNumber(*hotspot, "target", target);
  Note(*hotspot, "text", text);
  pendingHotspots_.push_back(std::move(hotspot));
}

// Builds a label whose kind and named-definition number are fixed at construction, with kind
// defaulting to kPlain and the number to 0. It adds the label to current_ and enters it before
// setting the rest.
void ScriptBuilder::Label(ScriptReduction& r) {
  // label_kind opt_right_align opt_text_width opt_named_definition QTEXT opt_accessible_text
  // opt_hotspots
  namespace label_rule = rule::label;
  const int namedText = NumberOr(At(r, label_rule::opt_named_definition), 0);
  auto made = std::make_unique<LabelController>(
      static_cast<::LabelKind>(
          NumberOr(At(r, label_rule::label_kind), static_cast<int>(::LabelKind::kPlain))),
      namedText);
  LabelController& label = *made;
  AddToCurrent(std::move(made));
  Enter(&label);
  if (Flag(r, label_rule::opt_right_align)) {
    label.SetAlignment(1);
    Note(label, "align", "right");
  }
  if (const auto width = Number(At(r, label_rule::opt_text_width))) {
    label.SetTextWidth(static_cast<int>(*width));
    NoteNumber(label, "width", *width);
  }
  NoteNumber(label, "kind", static_cast<int>(label.Kind()));
  // The named-definition number is noted only when it is nonzero and the area is in screen-reader
  // mode.
  if (namedText != 0 && area_->ScreenReaderMode()) NoteNumber(label, "named", namedText);
  label.SetText(TextOr(At(r, label_rule::QTEXT)));
  Note(label, "text", TextOr(At(r, label_rule::QTEXT)));
  NoteQuestion(TextOr(At(r, label_rule::QTEXT)));
  SetAccessibleText(label, At(r, label_rule::opt_accessible_text));
  // Every hotspot collected since the last label moves into this label. Clearing afterwards drops
  // the emptied pointers, so the next label starts with none.
  for (auto& hotspot : pendingHotspots_) label.AddChild(std::move(hotspot), true);
  pendingHotspots_.clear();
}

// Adds a value display and enters it, passing along a null result as well.
void ScriptBuilder::ValueDisplayStart(ScriptReduction& /*r*/) {
  Enter(AddToCurrent(std::make_unique<ValueController>()));
}

void ScriptBuilder::Bitmap(ScriptReduction& r) {
  BaseController* bitmap = AddToCurrent(std::make_unique<BitmapController>());
  if (bitmap != nullptr) {
    bitmap->SetText(TextOr(At(r, rule::bitmap::QTEXT)));
    Note(*bitmap, "text", TextOr(At(r, rule::bitmap::QTEXT)));
  }
  Enter(bitmap);
}

// Adds a button with the popup command and enters it. Enter runs before the null check, so it
// happens even when the add failed.
void ScriptBuilder::PopupButton(ScriptReduction& r) {
  // POPUP opt_accessible_text opt_scope_path opt_named_definition QTEXT opt_data_path
  // opt_screen_name
  namespace popup = rule::popup_button;
  BaseController* button =
      AddToCurrent(std::make_unique<ButtonController>(static_cast<int>(ButtonCommand::kPopup)));
  Enter(button);
  if (button == nullptr) return;
  SetAccessibleText(*button, At(r, popup::opt_accessible_text));
  button->SetText(TextOr(At(r, popup::QTEXT)));
  Note(*button, "text", TextOr(At(r, popup::QTEXT)));
  Bind(*button, ScriptBinding::kData, At(r, popup::opt_data_path));
  // Attaches the action that opens the named screen, passing along the optional scope path.
  AddOpenScreenAction(*button, At(r, popup::opt_screen_name), At(r, popup::opt_scope_path));
}

// The step kind's number is used directly as the button command, or 0 when missing. The caption is
// optional, and the open-screen action gets no scope path.
void ScriptBuilder::StepButton(ScriptReduction& r) {
  // step_kind opt_caption opt_data_path opt_screen_name
  namespace step = rule::step_button;
  BaseController* button =
      AddToCurrent(std::make_unique<ButtonController>(NumberOr(At(r, step::step_kind), 0)));
  Enter(button);
  if (button == nullptr) return;
  if (const std::string* caption = Text(At(r, step::opt_caption))) {
    button->SetText(*caption);
    Note(*button, "text", *caption);
  }
  Bind(*button, ScriptBinding::kData, At(r, step::opt_data_path));
  AddOpenScreenAction(*button, At(r, step::opt_screen_name), ScriptValue{});
}

void ScriptBuilder::Instruction(ScriptReduction& r) {
  // HELP opt_explanation NUMBER opt_instruction_topic opt_instruction_visibility
  namespace help = rule::instruction;
  // The instruction is created on current_, the element being built. Anything that is not an
  // InstructionController ends the reduction without changes.
  auto* instruction = dynamic_cast<InstructionController*>(current_->CreateInstruction());
  if (instruction == nullptr) return;
  if (const std::string* name = Text(At(r, help::opt_explanation))) {
    instruction->SetExplanationId(*name);
  }
  instruction->SetNumber(NumberOr(At(r, help::NUMBER), 0));
  if (const auto topic = Number(At(r, help::opt_instruction_topic))) {
    instruction->SetHelpTopic(static_cast<int>(*topic));
  }
  Bind(*instruction, ScriptBinding::kVisibility, At(r, help::opt_instruction_visibility));
  // When no explanation name is given, the note shows "(screen)".
  Note(*instruction, "explains", TextOr(At(r, help::opt_explanation), "(screen)"));
  NoteNumber(*instruction, "number", instruction->Number());
  // Its question: the element's own accessible text, else the question last read before it.
  const std::string question = current_->LabelText().value_or(questionText_);
  // An empty question leaves the instruction's label text unset.
  if (!question.empty()) {
    instruction->SetLabelText(question);
    Note(*instruction, "question", question);
  }
  // SimpleElement and EndChoiceContainer reset this to null when the element ends.
  pendingInstruction_ = instruction;
}

// The table gives the event and the reduction index of its payload, either the command NUMBER or
// the angle-bracketed path, and AddAction receives the value at that index.
void ScriptBuilder::ElementEvent(ScriptReduction& r) {
  const std::optional<EventAction>& action = kElementEvents[r.alternative];
  if (!action) return;  // a message, built by its own reduction
  AddAction(*current_, static_cast<int>(action->event), At(r, action->what));
}

// Gathers a message's bracketed conditions. The empty alternative clears the list and each
// recursive step appends one, so conditions [a][b] yield clear, a, b, in script order.
void ScriptBuilder::MessageConditions(ScriptReduction& r) {
  namespace more = rule::message_conditions::message_conditions_BRACKET_TEXT;
  if (r.alternative == more::kAlternative) {
    pendingConditions_.push_back(TextOr(At(r, more::BRACKET_TEXT)));
  } else {
    pendingConditions_.clear();
  }
}

// Adds a message to current_'s check controller and returns early when there is none. In that case
// the pending conditions stay until the next message's empty condition list clears them.
void ScriptBuilder::Message(ScriptReduction& r) {
  // message_kind message_conditions QTEXT opt_message_title opt_message_topic
  namespace message_rule = rule::message;
  const auto kind = static_cast<::MessageKind>(
      NumberOr(At(r, message_rule::message_kind), static_cast<int>(::MessageKind::kInformation)));
  BaseController* checks = current_->CheckController();
  if (checks == nullptr) return;
  // The first argument is true only for the warning kind.
  auto made = std::make_unique<MessageController>(kind == ::MessageKind::kWarning, kind);
  MessageController& message = *made;
  // Also sets the message's owner to current_.
  message.SetOwner(current_);  // the element the message is about: it fires on its value and view
  checks->AddChild(std::move(made), true);
  std::string check = std::to_string(static_cast<int>(kind));
  for (const std::string& condition : pendingConditions_) {
    // Each condition is bound to the message separately through the sink.
    sink_->Bind(message, ScriptBinding::kMessageCondition, condition);
    check += " [" + condition + "]";
  }
  pendingConditions_.clear();
  std::string text = WithNewlines(TextOr(At(r, message_rule::QTEXT)));
  // The limit applies after backslash-n sequences are converted, so it counts the resulting
  // characters.
  if (text.size() > kMaxMessageText) text.resize(kMaxMessageText);
  message.SetText(text);
  Note(message, "text", text);
  if (const std::string* title = Text(At(r, message_rule::opt_message_title))) {
    message.SetTitle(*title);
    Note(message, "title", *title);
  }
  const auto topic = Number(At(r, message_rule::opt_message_topic));
  if (topic) {
    message.SetHelpTopic(static_cast<int>(*topic));
    NoteNumber(message, "help", *topic);
  }
  // With conditions a and b, text Hi, title T and topic 7, the note reads: kind number, [a] [b]
  // "Hi" "T" t7.
  check += " \"" + text + "\"";
  if (message.Title()) check += " \"" + *message.Title() + "\"";
  if (topic) check += " t" + std::to_string(*topic);
  // The summary is noted on the owning element, not on the message.
  Note(*current_, "check", check);
}

// --- composites -----------------------------------------------------------------------------

void ScriptBuilder::GroupStart(ScriptReduction& r) {
  // The visibility binding and the groups_ entry exist only for the bracketed alternative. The
  // group's own path is kept in groups_.
  auto made = std::make_unique<GroupController>(0, 0);
  GroupController& group = *made;
  namespace visible = rule::group_start::BRACKET_TEXT;
  if (r.alternative == visible::kAlternative) {
    Bind(group, ScriptBinding::kVisibility, At(r, visible::BRACKET_TEXT));
    if (const std::string* path = Text(At(r, visible::BRACKET_TEXT)))
      groups_.push_back({&group, *path});
  }
  // In row mode current_ is a row, so the group goes into that row's parent, or into current_
  // itself when it has none. A new row inside the group then becomes current_.
  if (rowMode_) {
    BaseController* parent = current_->Parent() != nullptr ? current_->Parent() : current_;
    parent->AddChild(std::move(made), true);
    current_ = AddRow(group);
  } else {
    // current_ is assigned directly rather than through Enter, so a failed add leaves current_
    // null.
    current_ = AddToCurrent(std::move(made));
  }
}

void ScriptBuilder::Group(ScriptReduction& /*r*/) {
  // Steps current_ up one level. At a controller without a parent, current_ stays where it is.
  if (current_->Parent() != nullptr) current_ = current_->Parent();
}

void ScriptBuilder::ChoiceGroupStart(ScriptReduction& r) {
  // KEUZEGROEP opt_accessible_text ANGLE_TEXT
  namespace start = rule::choice_group_start;
  std::unique_ptr<BaseController> group;
  // In screen-reader mode the choice group becomes a listbox instead of radio buttons, and Choice
  // matches that by making listbox items.
  if (area_->ScreenReaderMode()) {
    group = std::make_unique<ListboxController>(0, 0);
  } else {
    group = std::make_unique<RadioGroupController>(0, 0);
  }
  BaseController* added = AddToCurrent(std::move(group));
  Enter(added);
  if (added == nullptr) return;
  SetAccessibleText(*added, At(r, start::opt_accessible_text));
  Bind(*added, ScriptBinding::kData, At(r, start::ANGLE_TEXT));
  // A question in a row of a block is named with its row and block as the fields are.
  if (const std::string* path = Text(At(r, start::ANGLE_TEXT))) inputs_.push_back({added, *path});
}

void ScriptBuilder::ChoiceListStart(ScriptReduction& r) {
  // KEUZELIJST opt_accessible_text opt_list_size ANGLE_TEXT
  namespace start = rule::choice_list_start;
  // A missing list size is passed as 0.
  BaseController* list = AddToCurrent(
      std::make_unique<ListboxController>(0, NumberOr(At(r, start::opt_list_size), 0)));
  Enter(list);
  if (list == nullptr) return;
  SetAccessibleText(*list, At(r, start::opt_accessible_text));
  Bind(*list, ScriptBinding::kData, At(r, start::ANGLE_TEXT));
  // A list in a row of a block is named with its row and block as the other inputs are.
  if (const std::string* path = Text(At(r, start::ANGLE_TEXT))) inputs_.push_back({list, *path});
}

void ScriptBuilder::ChoiceGroup(ScriptReduction& r) {
  // choice_group_start opt_visibility opt_help_topic opt_instruction opt_element_events
  // '{' choices '}'
  EndChoiceContainer(At(r, rule::choice_group::opt_visibility),
                     At(r, rule::choice_group::opt_help_topic));
}

void ScriptBuilder::ChoiceList(ScriptReduction& r) {
  // choice_list_start opt_visibility opt_help_topic opt_instruction opt_element_events
  // '{' list_items '}'
  EndChoiceContainer(At(r, rule::choice_list::opt_visibility),
                     At(r, rule::choice_list::opt_help_topic));
}

// The shared closing step for choice groups and choice lists. It binds visibility, sets the
// optional help topic, drops the pending instruction and leaves the container.
void ScriptBuilder::EndChoiceContainer(const ScriptValue& visibility,
                                       const ScriptValue& helpTopic) {
  Bind(*current_, ScriptBinding::kVisibility, visibility);
  if (const auto topic = Number(helpTopic)) {
    current_->SetHelpTopic(static_cast<int>(*topic));
    NoteNumber(*current_, "help", *topic);
  }
  pendingInstruction_ = nullptr;
  Leave();
}

// The answer code is set only when the item is a choice item and the code holds a char. The
// caption is set before the item is added, and the code note is empty when there is no char.
void ScriptBuilder::AddChoiceItem(std::unique_ptr<BaseController> item, const ScriptValue& code,
                                  const ScriptValue& text) {
  auto* choice = dynamic_cast<ChoiceItemController*>(item.get());
  const char* answer = std::get_if<char>(&code);
  if (choice != nullptr && answer != nullptr) choice->SetAnswerCode(std::string(1, *answer));
  item->SetText(TextOr(text));
  BaseController* added = AddToCurrent(std::move(item));
  if (added == nullptr) return;
  Note(*added, "code", answer != nullptr ? std::string(1, *answer) : std::string());
  Note(*added, "text", TextOr(text));
}

// Works only when current_ is a group controller. It binds the fill condition and source and then
// fills the group right away, so the binding comes first.
void ScriptBuilder::FillFromModel(const ScriptValue& condition, const ScriptValue& source) {
  auto* group = dynamic_cast<BaseGroupController*>(current_);
  if (group == nullptr) return;
  Bind(*group, ScriptBinding::kFillCondition, condition);
  Bind(*group, ScriptBinding::kFillSource, source);
  group->Fill();
}

void ScriptBuilder::Choice(ScriptReduction& r) {
  // opt_position CHAR QTEXT opt_choice_number | ANGLE_TEXT[condition] ANGLE_TEXT[source]
  namespace fill = rule::choice::condition_source;
  namespace item = rule::choice::opt_position_CHAR_QTEXT_opt_choice_number;
  // The condition/source alternative fills the container from the model instead of adding one
  // item.
  if (r.alternative == fill::kAlternative) {
    FillFromModel(At(r, fill::condition), At(r, fill::source));
    return;
  }
  // Screen-reader mode makes a listbox item, to match the listbox ChoiceGroupStart created, and
  // opt_choice_number is ignored.
  if (area_->ScreenReaderMode()) {
    AddChoiceItem(std::make_unique<ListboxItemController>(), At(r, item::CHAR), At(r, item::QTEXT));
    return;
  }
  auto radio = std::make_unique<RadioController>();
  const auto number = Number(At(r, item::opt_choice_number));
  // The optional choice number is used as the radio button's text width.
  if (number) radio->SetTextWidth(static_cast<int>(*number));
  // The reference is taken before the pointer is moved, so the number can still be noted after
  // AddChoiceItem.
  RadioController& added = *radio;
  AddChoiceItem(std::move(radio), At(r, item::CHAR), At(r, item::QTEXT));
  if (number) NoteNumber(added, "number", *number);
}

void ScriptBuilder::ListItem(ScriptReduction& r) {
  // opt_position CHAR QTEXT | ANGLE_TEXT[condition] ANGLE_TEXT[source]
  namespace fill = rule::list_item::condition_source;
  namespace item = rule::list_item::opt_position_CHAR_QTEXT;
  if (r.alternative == fill::kAlternative) {
    FillFromModel(At(r, fill::condition), At(r, fill::source));
    return;
  }
  AddChoiceItem(std::make_unique<ListboxItemController>(), At(r, item::CHAR), At(r, item::QTEXT));
}

void ScriptBuilder::PeriodStart(ScriptReduction& /*r*/) {
  Enter(AddToCurrent(std::make_unique<PeriodGroupController>(0, 0)));
}

void ScriptBuilder::PeriodFirst(ScriptReduction& /*r*/) {
  ::Cursor& cursor = current_->Cursor();
  // Moves the cursor six columns right before the period's next part is placed.
  cursor.SetColumn(cursor.Column() + 6);
}

// Finds the first and last children that are not instructions. When they differ and only the first
// has label text, the last gets the same text.
void ScriptBuilder::Period(ScriptReduction& /*r*/) {
  // The script names the period's start only: its end reads the same question.
  BaseController* first = nullptr;
  BaseController* last = nullptr;
  if (const auto* children = current_ != nullptr ? current_->Children() : nullptr) {
    for (const auto& child : *children) {
      if (dynamic_cast<InstructionController*>(child.get()) != nullptr) continue;
      if (first == nullptr) first = child.get();
      last = child.get();
    }
  }
  if (first != nullptr && last != first && first->LabelText() && !last->LabelText()) {
    last->SetLabelText(*first->LabelText());
    if (area_->ScreenReaderMode()) Note(*last, "accessible", *first->LabelText());
  }
  Leave();
}

void ScriptBuilder::BalanceGroupStart(ScriptReduction& r) {
  BaseController* group = AddToCurrent(std::make_unique<BalanceGroupController>(0, 0));
  Enter(group);
  if (group != nullptr)
    Bind(*group, ScriptBinding::kData, At(r, rule::balance_group_start::ANGLE_TEXT));
}

void ScriptBuilder::BalanceGroup(ScriptReduction& r) {
  Bind(*current_, ScriptBinding::kVisibility, At(r, rule::balance_group::opt_visibility));
  Leave();
}

void ScriptBuilder::TaskStart(ScriptReduction& r) {
  // task_keyword opt_partner opt_enabled IDENT opt_task_path QTEXT
  namespace start = rule::task_start;
  // Any opt_partner value of 1 or more makes a partner task.
  const bool partner = NumberOr(At(r, start::opt_partner), 0) >= 1;
  // The task source builds the task from previousTask_. After a successful add the task becomes
  // previousTask_.
  BaseController* task = AddToCurrent(tasks_->MakeTask(previousTask_, partner));
  Enter(task);
  if (task == nullptr) return;
  previousTask_ = task;
  const std::string screen = TextOr(At(r, start::IDENT));
  const std::string path = TextOr(At(r, start::opt_task_path));
  const std::string caption = TextOr(At(r, start::QTEXT));
  tasks_->SetTaskTexts(*task, screen, path, caption);
  // A task read inside a subtask list, where outerTasks_ is not empty, is marked as nested.
  if (!outerTasks_.empty()) tasks_->MarkNested(*task);
  Bind(*task, ScriptBinding::kEnabled, At(r, start::opt_enabled));
  Note(*task, "task",
       std::string(partner ? "partner " : "taxpayer ") + screen + " <" + path + "> \"" + caption +
           "\"" + (outerTasks_.empty() ? "" : " nested"));
  // The task is returned as the result so that Task can get it back through Controller(At(...,
  // task_start)).
  r.result = task;
}

void ScriptBuilder::Task(ScriptReduction& r) {
  // task_start opt_data_path opt_visibility opt_element_events opt_subtasks
  namespace task_rule = rule::task;
  // Recovers the task made by TaskStart. Making it previousTask_ again lets the next sibling task
  // follow it, however its subtasks changed that field.
  BaseController* task = Controller(At(r, task_rule::task_start));
  if (task != nullptr) {
    Bind(*task, ScriptBinding::kData, At(r, task_rule::opt_data_path));
    Bind(*task, ScriptBinding::kVisibility, At(r, task_rule::opt_visibility));
    previousTask_ = task;
  }
  Leave();
}

// Opens a subtask list, optionally binding the current task to a block path.
void ScriptBuilder::SubtasksStart(ScriptReduction& r) {
  // '{' opt_block_path
  if (const std::string* block = Text(At(r, rule::subtasks_start::opt_block_path))) {
    tasks_->BindBlock(*current_, *block);
    Note(*current_, "block", *block);
  }
  // Saves the enclosing chain and starts an empty one, so the first subtask has no previous task.
  outerTasks_.push_back(previousTask_);
  previousTask_ = nullptr;
}

void ScriptBuilder::Subtasks(ScriptReduction& r) {
  namespace given = rule::opt_subtasks::subtasks_start_task_entries;
  // Only a list that was actually opened restores the saved previousTask_. The empty alternative,
  // or an empty stack, changes nothing.
  if (r.alternative != given::kAlternative || outerTasks_.empty()) return;
  previousTask_ = outerTasks_.back();
  outerTasks_.pop_back();
}

void ScriptBuilder::Column(ScriptReduction& r) {
  namespace given = rule::opt_column::NUMBER;
  // Passes the column NUMBER up as the result. The empty alternative leaves r.result alone.
  if (r.alternative == given::kAlternative) r.result = At(r, given::NUMBER);
}

// Moves current_'s cursor. (3,5) sets row 3 and column 5, (,4) sets only column 4 and keeps the
// row, and the new_row form leaves the row to NewRow and applies an optional column.
void ScriptBuilder::Position(ScriptReduction& r) {
  // '(' NUMBER[row] opt_column ')' | '(' new_row opt_column ')' | '(' ',' NUMBER[column] ')'
  namespace row_column = rule::position::row_opt_column;
  namespace new_row = rule::position::new_row_opt_column;
  namespace column_only = rule::position::column;
  ::Cursor& cursor = current_->Cursor();
  if (r.alternative == column_only::kAlternative) {
    cursor.SetColumn(NumberOr(At(r, column_only::column), 0));
    return;
  }
  std::size_t columnAt = new_row::opt_column;
  if (r.alternative == row_column::kAlternative) {
    cursor.SetRow(NumberOr(At(r, row_column::row), 0));
    columnAt = row_column::opt_column;
  }
  // The column changes only when one is given, so (3) keeps the current column.
  if (const auto column = Number(At(r, columnAt))) cursor.SetColumn(static_cast<int>(*column));
}

// Climbs to the parent of current_, or stays at a controller without one. It applies the colour
// pair to the parent's cursor size when present, adds a row there and makes that row current_.
void ScriptBuilder::NewRow(ScriptReduction& r) {
  // opt_row_height PLUS_SIGN opt_row_extra colour
  namespace new_row = rule::new_row;
  BaseController* parent = current_->Parent() != nullptr ? current_->Parent() : current_;
  current_ = parent;
  if (const auto* colour = std::get_if<ColourPair>(&At(r, new_row::colour))) {
    parent->Cursor().SetSize(*colour);
  }
  BaseController* row = AddRow(*parent);
  current_ = row;
  // The row height is set and noted only when the script gives one.
  if (const auto height = Number(At(r, new_row::opt_row_height))) {
    row->SetRowHeight(static_cast<int>(*height));
    NoteNumber(*row, "height", *height);
  }
}
