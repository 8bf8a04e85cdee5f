// The builder's elements and composites (ScriptBuilder.h).
#include <array>
#include <functional>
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

bool Flag(const ScriptReduction& r, std::size_t index) { return NumberOr(At(r, index), 0) != 0; }

// input_kind in grammar order.
constexpr std::array<InputMaker, 14> kInputMakers = {
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<ITextController>();
    },
    [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
      return std::make_unique<IMultiController>(NumberOr(At(r, 1), 0));
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<IPincodeController>();
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<IPasswdController>();
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<ISoFiController>();
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<IDateController>();
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<IDayMonthController>();
    },
    [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
      return std::make_unique<IValueController>(Flag(r, 1));
    },
    [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
      return std::make_unique<IFactorController>(Flag(r, 1));
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<IBalanceController>(0);  // the left side
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<IBalanceController>(1);  // the right side
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<INumberController>();
    },
    [](const ScriptReduction&) -> std::unique_ptr<BaseController> {
      return std::make_unique<IPercController>();
    },
    [](const ScriptReduction& r) -> std::unique_ptr<BaseController> {
      // ICHECK opt_bold opt_named_definition QTEXT
      auto box = std::make_unique<CheckboxController>(Flag(r, 1) ? CheckboxStyle::kBold
                                                                 : CheckboxStyle::kNormal);
      box->SetText(TextOr(At(r, 3)));
      return box;
    },
};

// label_kind in grammar order: none, "titel", "rubriek".
constexpr std::array<LabelKind, 3> kLabelKinds = {LabelKind::kPlain, LabelKind::kTitle,
                                                  LabelKind::kSection};
// step_kind in grammar order: "links", "rechts", "plus", "toggle".
constexpr std::array<ButtonCommand, 4> kStepCommands = {
    ButtonCommand::kLeft, ButtonCommand::kRight, ButtonCommand::kPlus, ButtonCommand::kToggle};
// message_kind in grammar order: "error", "warning", "info".
constexpr std::array<MessageKind, 3> kMessageKinds = {MessageKind::kError, MessageKind::kWarning,
                                                      MessageKind::kInformation};

struct ElementEventRow {
  ControllerEvent event;
  bool message;
};
// element_event in grammar order.
constexpr std::array<ElementEventRow, 6> kElementEvents = {{
    {ControllerEvent::kClick, false},
    {ControllerEvent::kClick, false},
    {ControllerEvent::kSetFocus, false},
    {ControllerEvent::kKillFocus, false},
    {ControllerEvent::kStore, false},
    {ControllerEvent::kStore, true},
}};

std::string WithNewlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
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
  BaseController& element = *current_;
  Bind(element, ScriptBinding::kVisibility, At(r, 1));
  if (const auto topic = Number(At(r, 2))) {
    element.SetHelpTopic(static_cast<int>(*topic));
    NoteNumber(element, "help", *topic);
  }
  pendingInstruction_ = nullptr;  // tied to the element when it was made
  Leave();
}

void ScriptBuilder::Line(ScriptReduction& r) {
  // LIJN opt_line_operator opt_line_length opt_orientation opt_line_style
  auto line = std::make_unique<LineController>();
  line->SetOperator(static_cast<LineOperator>(NumberOr(At(r, 1), 0)));
  if (const auto length = Number(At(r, 2))) line->SetLength(static_cast<int>(*length));
  line->SetHorizontal(NumberOr(At(r, 3), 0) != 2);  // only "verticaal" turns it
  line->SetLineStyle(static_cast<LineStyle>(NumberOr(At(r, 4), 0)));
  const std::string note = "operator " + std::to_string(NumberOr(At(r, 1), 0)) + " length " +
                           std::to_string(line->Length()) +
                           (line->IsHorizontal() ? " horizontal" : " vertical") + " style " +
                           std::to_string(NumberOr(At(r, 4), 0));
  BaseController* added = AddToCurrent(std::move(line));
  if (added != nullptr) Note(*added, "line", note);
  Enter(added);
}

void ScriptBuilder::ArrowStart(ScriptReduction& /*r*/) {
  BaseController* arrow = AddToCurrent(std::make_unique<ArrowController>());
  if (arrow != nullptr) arrow->Cursor().SetColumnOrigin(area_->AreaKind());
  Enter(arrow);
}

void ScriptBuilder::Arrow(ScriptReduction& r) {
  // arrow_start position opt_orientation
  auto* arrow = dynamic_cast<ArrowController*>(current_);
  if (arrow == nullptr) return;
  arrow->SetEnd(arrow->Cursor().Row(), arrow->Cursor().Column());
  if (NumberOr(At(r, 2), 0) == 2) arrow->SetOrientationMark(1);
  Note(*arrow, "end",
       std::to_string(arrow->EndRow()) + "," + std::to_string(arrow->EndColumn()) +
           (arrow->OrientationMark() != 0 ? " vertical" : ""));
}

void ScriptBuilder::Separator(ScriptReduction& /*r*/) {
  BaseController* separator = AddToCurrent(tasks_->MakeSeparator(previousTask_));
  if (separator != nullptr) previousTask_ = separator;
  Enter(separator);
}

void ScriptBuilder::InputKind(ScriptReduction& r) {
  const InputMaker make = kInputMakers.at(static_cast<std::size_t>(r.alternative));
  BaseController* input = AddToCurrent(make(r));
  if (input != nullptr && r.alternative == 13) Note(*input, "text", TextOr(At(r, 3)));
  Enter(input);
}

void ScriptBuilder::InputTail(ScriptReduction& r) {
  // opt_accessible_text opt_width opt_character_class opt_enabled ANGLE_TEXT opt_max_length
  // opt_decimals
  BaseController& input = *current_;
  SetAccessibleText(input, At(r, 0));
  if (const auto width = Number(At(r, 1))) {
    SetWidthAttribute(input, static_cast<int>(*width));
    NoteNumber(input, "width", *width);
  }
  if (const int characterClass = NumberOr(At(r, 2), 0); characterClass != 0) {
    SetCharacterClassAttribute(input, static_cast<CharacterClass>(characterClass));
    NoteNumber(input, "class", characterClass);
  }
  Bind(input, ScriptBinding::kEnabled, At(r, 3));
  Bind(input, ScriptBinding::kData, At(r, 4));
  if (const auto maxLength = Number(At(r, 5))) {
    SetMaxLengthAttribute(input, static_cast<int>(*maxLength));
    NoteNumber(input, "max", *maxLength);
  }
  if (const auto decimals = Number(At(r, 6))) {
    SetDecimalsAttribute(input, static_cast<int>(*decimals));
    NoteNumber(input, "decimals", *decimals);
  }
}

void ScriptBuilder::Decimals(ScriptReduction& r) {
  if (r.alternative == 1) r.result = At(r, 1);
}

void ScriptBuilder::LabelKindValue(ScriptReduction& r) {
  r.result = static_cast<std::int64_t>(kLabelKinds.at(static_cast<std::size_t>(r.alternative)));
}

void ScriptBuilder::Hotspot(ScriptReduction& r) {
  // HOTSPOT opt_hotspot_target QTEXT; its label is made when the label's text is known
  auto hotspot = std::make_unique<HotspotController>(NumberOr(At(r, 1), 0), TextOr(At(r, 2)));
  NoteNumber(*hotspot, "target", NumberOr(At(r, 1), 0));
  Note(*hotspot, "text", TextOr(At(r, 2)));
  pendingHotspots_.push_back(std::move(hotspot));
}

void ScriptBuilder::Label(ScriptReduction& r) {
  // label_kind opt_right_align opt_text_width opt_named_definition QTEXT opt_accessible_text
  // opt_hotspots
  const int namedText = NumberOr(At(r, 3), 0);
  auto made = std::make_unique<LabelController>(
      static_cast<::LabelKind>(NumberOr(At(r, 0), static_cast<int>(::LabelKind::kPlain))),
      namedText);
  LabelController& label = *made;
  AddToCurrent(std::move(made));
  Enter(&label);
  if (Flag(r, 1)) {
    label.SetAlignment(1);
    Note(label, "align", "right");
  }
  if (const auto width = Number(At(r, 2))) {
    label.SetTextWidth(static_cast<int>(*width));
    NoteNumber(label, "width", *width);
  }
  NoteNumber(label, "kind", static_cast<int>(label.Kind()));
  if (namedText != 0) NoteNumber(label, "named", namedText);
  label.SetText(TextOr(At(r, 4)));
  Note(label, "text", TextOr(At(r, 4)));
  SetAccessibleText(label, At(r, 5));
  for (auto& hotspot : pendingHotspots_) label.AddChild(std::move(hotspot), true);
  pendingHotspots_.clear();
}

void ScriptBuilder::ValueDisplayStart(ScriptReduction& /*r*/) {
  Enter(AddToCurrent(std::make_unique<ValueController>()));
}

void ScriptBuilder::Bitmap(ScriptReduction& r) {
  BaseController* bitmap = AddToCurrent(std::make_unique<BitmapController>());
  if (bitmap != nullptr) {
    bitmap->SetText(TextOr(At(r, 1)));
    Note(*bitmap, "text", TextOr(At(r, 1)));
  }
  Enter(bitmap);
}

void ScriptBuilder::PopupButton(ScriptReduction& r) {
  // POPUP opt_accessible_text opt_scope_path opt_named_definition QTEXT opt_data_path
  // opt_screen_name
  BaseController* button =
      AddToCurrent(std::make_unique<ButtonController>(static_cast<int>(ButtonCommand::kPopup)));
  Enter(button);
  if (button == nullptr) return;
  SetAccessibleText(*button, At(r, 1));
  button->SetText(TextOr(At(r, 4)));
  Note(*button, "text", TextOr(At(r, 4)));
  Bind(*button, ScriptBinding::kData, At(r, 5));
  AddOpenScreenAction(*button, At(r, 6), At(r, 2));
}

void ScriptBuilder::StepKind(ScriptReduction& r) {
  r.result = static_cast<std::int64_t>(kStepCommands.at(static_cast<std::size_t>(r.alternative)));
}

void ScriptBuilder::StepButton(ScriptReduction& r) {
  // step_kind opt_caption opt_data_path opt_screen_name
  BaseController* button = AddToCurrent(std::make_unique<ButtonController>(NumberOr(At(r, 0), 0)));
  Enter(button);
  if (button == nullptr) return;
  if (const std::string* caption = Text(At(r, 1))) {
    button->SetText(*caption);
    Note(*button, "text", *caption);
  }
  Bind(*button, ScriptBinding::kData, At(r, 2));
  AddOpenScreenAction(*button, At(r, 3), ScriptValue{});
}

void ScriptBuilder::Instruction(ScriptReduction& r) {
  // HELP opt_explanation NUMBER opt_instruction_topic opt_instruction_visibility
  auto* instruction = dynamic_cast<InstructionController*>(current_->CreateInstruction());
  if (instruction == nullptr) return;
  if (const std::string* name = Text(At(r, 1))) instruction->SetExplanationId(*name);
  instruction->SetNumber(NumberOr(At(r, 2), 0));
  if (const auto topic = Number(At(r, 3))) instruction->SetHelpTopic(static_cast<int>(*topic));
  Bind(*instruction, ScriptBinding::kVisibility, At(r, 4));
  Note(*instruction, "explains", TextOr(At(r, 1), "(screen)"));
  NoteNumber(*instruction, "number", instruction->Number());
  pendingInstruction_ = instruction;
}

void ScriptBuilder::ElementEvent(ScriptReduction& r) {
  const ElementEventRow& row = kElementEvents.at(static_cast<std::size_t>(r.alternative));
  if (row.message) return;
  AddAction(*current_, static_cast<int>(row.event), At(r, 1));
}

void ScriptBuilder::MessageKindValue(ScriptReduction& r) {
  r.result = static_cast<std::int64_t>(kMessageKinds.at(static_cast<std::size_t>(r.alternative)));
}

void ScriptBuilder::MessageConditions(ScriptReduction& r) {
  if (r.alternative == 0) {
    pendingConditions_.clear();
  } else {
    pendingConditions_.push_back(TextOr(At(r, 1)));
  }
}

void ScriptBuilder::Message(ScriptReduction& r) {
  // message_kind message_conditions QTEXT opt_message_title opt_message_topic
  const auto kind = static_cast<::MessageKind>(NumberOr(At(r, 0), 1));
  BaseController* checks = current_->CheckController();
  if (checks == nullptr) return;
  auto made = std::make_unique<MessageController>(kind == ::MessageKind::kWarning, kind);
  MessageController& message = *made;
  message.SetOwner(current_);  // the element the message is about: it fires on its value and view
  checks->AddChild(std::move(made), true);
  std::string check = std::to_string(static_cast<int>(kind));
  for (const std::string& condition : pendingConditions_) {
    sink_->Bind(message, ScriptBinding::kMessageCondition, condition);
    check += " [" + condition + "]";
  }
  pendingConditions_.clear();
  std::string text = WithNewlines(TextOr(At(r, 2)));
  if (text.size() > kMaxMessageText) text.resize(kMaxMessageText);
  message.SetText(text);
  Note(message, "text", text);
  if (const std::string* title = Text(At(r, 3))) {
    message.SetTitle(*title);
    Note(message, "title", *title);
  }
  if (const auto topic = Number(At(r, 4))) {
    message.SetHelpTopic(static_cast<int>(*topic));
    NoteNumber(message, "help", *topic);
  }
  check += " \"" + text + "\"";
  if (message.Title()) check += " \"" + *message.Title() + "\"";
  if (const auto topic = Number(At(r, 4))) check += " t" + std::to_string(*topic);
  Note(*current_, "check", check);
}

// --- composites -----------------------------------------------------------------------------

void ScriptBuilder::GroupStart(ScriptReduction& r) {
  auto made = std::make_unique<GroupController>(0, 0);
  GroupController& group = *made;
  if (r.alternative == 1) Bind(group, ScriptBinding::kVisibility, At(r, 0));
  if (rowMode_) {
    BaseController* parent = current_->Parent() != nullptr ? current_->Parent() : current_;
    parent->AddChild(std::move(made), true);
    current_ = AddRow(group);
  } else {
    current_ = AddToCurrent(std::move(made));
  }
}

void ScriptBuilder::Group(ScriptReduction& /*r*/) {
  if (current_->Parent() != nullptr) current_ = current_->Parent();
}

void ScriptBuilder::ChoiceGroupStart(ScriptReduction& r) {
  // KEUZEGROEP opt_accessible_text ANGLE_TEXT
  std::unique_ptr<BaseController> group;
  if (area_->ScreenReaderMode()) {
    group = std::make_unique<ListboxController>(0, 0);
  } else {
    group = std::make_unique<RadioGroupController>(0, 0);
  }
  BaseController* added = AddToCurrent(std::move(group));
  Enter(added);
  if (added == nullptr) return;
  SetAccessibleText(*added, At(r, 1));
  Bind(*added, ScriptBinding::kData, At(r, 2));
}

void ScriptBuilder::ChoiceListStart(ScriptReduction& r) {
  // KEUZELIJST opt_accessible_text opt_list_size ANGLE_TEXT
  BaseController* list =
      AddToCurrent(std::make_unique<ListboxController>(0, NumberOr(At(r, 2), 0)));
  Enter(list);
  if (list == nullptr) return;
  SetAccessibleText(*list, At(r, 1));
  Bind(*list, ScriptBinding::kData, At(r, 3));
}

void ScriptBuilder::ChoiceContainer(ScriptReduction& r) {
  // ..._start opt_visibility opt_help_topic opt_instruction opt_element_events '{' ... '}'
  Bind(*current_, ScriptBinding::kVisibility, At(r, 1));
  if (const auto topic = Number(At(r, 2))) {
    current_->SetHelpTopic(static_cast<int>(*topic));
    NoteNumber(*current_, "help", *topic);
  }
  pendingInstruction_ = nullptr;
  Leave();
}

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

void ScriptBuilder::FillFromModel(const ScriptValue& condition, const ScriptValue& source) {
  auto* group = dynamic_cast<BaseGroupController*>(current_);
  if (group == nullptr) return;
  Bind(*group, ScriptBinding::kFillCondition, condition);
  Bind(*group, ScriptBinding::kFillSource, source);
  group->Fill();
}

void ScriptBuilder::Choice(ScriptReduction& r) {
  // opt_position CHAR QTEXT opt_choice_number | ANGLE_TEXT ANGLE_TEXT
  if (r.alternative == 1) {
    FillFromModel(At(r, 0), At(r, 1));
    return;
  }
  if (area_->ScreenReaderMode()) {
    AddChoiceItem(std::make_unique<ListboxItemController>(), At(r, 1), At(r, 2));
    return;
  }
  auto radio = std::make_unique<RadioController>();
  const auto number = Number(At(r, 3));
  if (number) radio->SetTextWidth(static_cast<int>(*number));
  RadioController& item = *radio;
  AddChoiceItem(std::move(radio), At(r, 1), At(r, 2));
  if (number) NoteNumber(item, "number", *number);
}

void ScriptBuilder::ListItem(ScriptReduction& r) {
  // opt_position CHAR QTEXT | ANGLE_TEXT ANGLE_TEXT
  if (r.alternative == 1) {
    FillFromModel(At(r, 0), At(r, 1));
    return;
  }
  AddChoiceItem(std::make_unique<ListboxItemController>(), At(r, 1), At(r, 2));
}

void ScriptBuilder::PeriodStart(ScriptReduction& /*r*/) {
  Enter(AddToCurrent(std::make_unique<PeriodGroupController>(0, 0)));
}

void ScriptBuilder::PeriodFirst(ScriptReduction& /*r*/) {
  ::Cursor& cursor = current_->Cursor();
  cursor.SetColumn(cursor.Column() + 6);
}

void ScriptBuilder::Period(ScriptReduction& /*r*/) { Leave(); }

void ScriptBuilder::BalanceGroupStart(ScriptReduction& r) {
  BaseController* group = AddToCurrent(std::make_unique<BalanceGroupController>(0, 0));
  Enter(group);
  if (group != nullptr) Bind(*group, ScriptBinding::kData, At(r, 1));
}

void ScriptBuilder::BalanceGroup(ScriptReduction& r) {
  Bind(*current_, ScriptBinding::kVisibility, At(r, 1));
  Leave();
}

void ScriptBuilder::TaskStart(ScriptReduction& r) {
  // task_keyword opt_partner opt_enabled IDENT opt_task_path QTEXT
  const bool partner = NumberOr(At(r, 1), 0) >= 1;
  BaseController* task = AddToCurrent(tasks_->MakeTask(previousTask_, partner));
  Enter(task);
  if (task == nullptr) return;
  previousTask_ = task;
  tasks_->SetTaskTexts(*task, TextOr(At(r, 3)), TextOr(At(r, 4)), TextOr(At(r, 5)));
  if (!outerTasks_.empty()) tasks_->MarkNested(*task);
  Bind(*task, ScriptBinding::kEnabled, At(r, 2));
  Note(*task, "task",
       std::string(partner ? "partner " : "taxpayer ") + TextOr(At(r, 3)) + " <" +
           TextOr(At(r, 4)) + "> \"" + TextOr(At(r, 5)) + "\"" +
           (outerTasks_.empty() ? "" : " nested"));
  r.result = task;
}

void ScriptBuilder::Task(ScriptReduction& r) {
  // task_start opt_data_path opt_visibility opt_element_events opt_subtasks
  BaseController* task = Controller(At(r, 0));
  if (task != nullptr) {
    Bind(*task, ScriptBinding::kData, At(r, 1));
    Bind(*task, ScriptBinding::kVisibility, At(r, 2));
    previousTask_ = task;
  }
  Leave();
}

void ScriptBuilder::SubtasksStart(ScriptReduction& r) {
  // '{' opt_block_path
  if (const std::string* block = Text(At(r, 1))) {
    tasks_->BindBlock(*current_, *block);
    Note(*current_, "block", *block);
  }
  outerTasks_.push_back(previousTask_);
  previousTask_ = nullptr;
}

void ScriptBuilder::Subtasks(ScriptReduction& r) {
  if (r.alternative != 1 || outerTasks_.empty()) return;
  previousTask_ = outerTasks_.back();
  outerTasks_.pop_back();
}

void ScriptBuilder::Column(ScriptReduction& r) {
  if (r.alternative == 1) r.result = At(r, 1);
}

void ScriptBuilder::Position(ScriptReduction& r) {
  // '(' NUMBER opt_column ')' | '(' new_row opt_column ')' | '(' ',' NUMBER ')'
  ::Cursor& cursor = current_->Cursor();
  if (r.alternative == 2) {
    cursor.SetColumn(NumberOr(At(r, 2), 0));
    return;
  }
  if (r.alternative == 0) cursor.SetRow(NumberOr(At(r, 1), 0));
  if (const auto column = Number(At(r, 2))) cursor.SetColumn(static_cast<int>(*column));
}

void ScriptBuilder::NewRow(ScriptReduction& r) {
  // opt_row_height PLUS_SIGN opt_row_extra colour
  BaseController* parent = current_->Parent() != nullptr ? current_->Parent() : current_;
  current_ = parent;
  if (const auto* colour = std::get_if<ColourPair>(&At(r, 3))) parent->Cursor().SetSize(*colour);
  BaseController* row = AddRow(*parent);
  current_ = row;
  if (const auto height = Number(At(r, 0))) {
    row->SetRowHeight(static_cast<int>(*height));
    NoteNumber(*row, "height", *height);
  }
}
