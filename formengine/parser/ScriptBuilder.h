#pragma once
// The grammar's actions: what each construct of a form script builds.
//   ScriptBuilder   the ScriptActions of the one parser: keeps the build state between
//                   reductions (target area, current controller and row, previous task, pending
//                   instruction, hotspots and page number) and hands every reduction to the
//                   handler of its left-hand symbol (a table, indexed by ScriptSymbol)
//
// Constructs reduce bottom-up, so a controller is made at the first reduction that knows enough
// of it (a "..._start" rule, an input kind, a label), becomes the current controller while its
// nested parts reduce, and the reduction of the whole construct gives the current controller
// back. Handlers read the reduction by the grammar's names for its alternatives and positions
// (ScriptBuilderSupport.h).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/parser/AccessibleNames.h"
#include "formengine/parser/ParserController.h"
#include "formengine/parser/ScriptBuildParts.h"
#include "formengine/script/ScriptActions.h"

class ScriptGrammarParser;
class ScriptLexer;

class ScriptBuilder final : public ScriptActions {
 public:
  // Inputs to ComposeAccessibleText longer than this compose to nothing; results are cut to it.
  static constexpr std::size_t kMaxAccessibleText = 511;
  // Message texts (after the "\n" pairs became newlines).
  static constexpr std::size_t kMaxMessageText = 1023;
  // GOM paths (a popup's joined target path longer than this is not set).
  static constexpr std::size_t kMaxPath = 255;

  ScriptBuilder(ScriptGrammarParser& parser, ScriptLexer& lexer);

  // Starts a parse into the area; the sink and the parts must outlive it.
  void Begin(ParserController& area, bool rowMode, ScriptBuildSink& sink, ScriptTaskParts& tasks);
  // After the parse: drops what is still pending. False when a section could not be finished.
  [[nodiscard]] bool End();

  // The text of a named-text list ("12,'a',13"): the named texts and quoted strings, commas as
  // blanks, with the loop names expanded.
  std::string ComposeAccessibleText(std::string_view text) const;

  void Reduce(ScriptReduction& reduction) override;
  bool IncludeConditionHolds(const std::string& conditionPath) override;
  void BeginInclusion(const std::string& scopePath) override;
  bool SkipRestOfInclusion() override;

  using Handler = void (ScriptBuilder::*)(ScriptReduction& reduction);

 private:
  // --- items ------------------------------------------------------------------------------
  void ScopeStatement(ScriptReduction& r);
  void ScreenStart(ScriptReduction& r);
  void ScreenHeader(ScriptReduction& r);
  void ScreenFlags(ScriptReduction& r);
  void Context(ScriptReduction& r);
  void Colour(ScriptReduction& r);
  void Body(ScriptReduction& r);
  void Screen(ScriptReduction& r);
  void ScreenEvent(ScriptReduction& r);
  void PrintSectionStart(ScriptReduction& r);
  void PrintScope(ScriptReduction& r);
  void PrintSection(ScriptReduction& r);
  void PageCommand(ScriptReduction& r);
  void PageVisibility(ScriptReduction& r);
  void PageItem(ScriptReduction& r);
  void Element(ScriptReduction& r);
  // The value a keyword alternative stands for: its row in kValues (an AlternativeTable).
  template <const auto& kValues>
  void KeywordValue(ScriptReduction& r);
  // --- simple elements ----------------------------------------------------------------------
  void SimpleElement(ScriptReduction& r);
  void Line(ScriptReduction& r);
  void ArrowStart(ScriptReduction& r);
  void Arrow(ScriptReduction& r);
  void Separator(ScriptReduction& r);
  void InputKind(ScriptReduction& r);
  void InputTail(ScriptReduction& r);
  void Decimals(ScriptReduction& r);
  void Hotspot(ScriptReduction& r);
  void Label(ScriptReduction& r);
  void ValueDisplayStart(ScriptReduction& r);
  void Bitmap(ScriptReduction& r);
  void PopupButton(ScriptReduction& r);
  void StepButton(ScriptReduction& r);
  void Instruction(ScriptReduction& r);
  void ElementEvent(ScriptReduction& r);
  void MessageConditions(ScriptReduction& r);
  void Message(ScriptReduction& r);
  // --- composites ---------------------------------------------------------------------------
  void GroupStart(ScriptReduction& r);
  void Group(ScriptReduction& r);
  void ChoiceGroupStart(ScriptReduction& r);
  void ChoiceListStart(ScriptReduction& r);
  void ChoiceGroup(ScriptReduction& r);
  void ChoiceList(ScriptReduction& r);
  void Choice(ScriptReduction& r);
  void ListItem(ScriptReduction& r);
  void PeriodStart(ScriptReduction& r);
  void PeriodFirst(ScriptReduction& r);
  void Period(ScriptReduction& r);
  void BalanceGroupStart(ScriptReduction& r);
  void BalanceGroup(ScriptReduction& r);
  void TaskStart(ScriptReduction& r);
  void Task(ScriptReduction& r);
  void SubtasksStart(ScriptReduction& r);
  void Subtasks(ScriptReduction& r);
  void Position(ScriptReduction& r);
  void Column(ScriptReduction& r);
  void NewRow(ScriptReduction& r);

  // --- helpers ------------------------------------------------------------------------------
  BaseController* AddToCurrent(std::unique_ptr<BaseController> controller);
  BaseController* AddToPanel(std::unique_ptr<BaseController> controller);
  BaseController* AddRow(BaseController& parent);
  void Enter(BaseController* controller);
  void Leave();
  void Bind(BaseController& controller, ScriptBinding binding, const ScriptValue& path);
  void Note(BaseController& controller, std::string_view name, std::string_view value);
  void NoteNumber(BaseController& controller, std::string_view name, long long value);
  // A question's text (a blank one is none): the instructions read after it are named after it.
  void NoteQuestion(const std::string& text);
  void SetAccessibleText(BaseController& controller, const ScriptValue& list);
  void AddAction(BaseController& owner, int event, const ScriptValue& what);
  void AddOpenScreenAction(BaseController& button, const ScriptValue& screen,
                           const ScriptValue& scopePath);
  void FinishSection();
  void EndChoiceContainer(const ScriptValue& visibility, const ScriptValue& helpTopic);
  void AddChoiceItem(std::unique_ptr<BaseController> item, const ScriptValue& code,
                     const ScriptValue& text);
  void FillFromModel(const ScriptValue& condition, const ScriptValue& source);

  ScriptGrammarParser& parser_;
  ScriptLexer& lexer_;
  ParserController* area_ = nullptr;
  ScriptBuildSink* sink_ = nullptr;
  ScriptTaskParts* tasks_ = nullptr;
  bool rowMode_ = false;
  bool finishFailed_ = false;
  bool titled_ = false;  // a part of the screen read so far gave it a title
  BaseController* current_ = nullptr;
  BaseController* currentRow_ = nullptr;
  BaseController* previousTask_ = nullptr;
  BaseController* pendingInstruction_ = nullptr;
  std::string scopePath_;
  // The text of the last question read (a label's, a check box's): the instructions after it are
  // named after it.
  std::string questionText_;
  std::vector<ScriptInput> inputs_;          // the screen's inputs with their data paths, in order
  std::vector<ScriptGroup> groups_;          // its parts shown by a data path
  std::vector<BaseController*> saved_;       // the current controllers to return to
  std::vector<BaseController*> outerTasks_;  // previous tasks outside the subtasks being read
  std::vector<std::string> pendingConditions_;                    // of the message being read
  std::vector<std::unique_ptr<BaseController>> pendingHotspots_;  // of the label being read
  std::unique_ptr<BaseController> pendingPageNumber_;
};
