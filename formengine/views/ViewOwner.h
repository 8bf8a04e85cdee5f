#pragma once
// What a view asks of the controller that owns it. BaseController implements it; a family whose
// views need more declares its own small interface beside those views (ButtonOwner, RadioOwner,
// InstructionOwner, TaskEntry ...), which that family's controllers implement. The views thus
// include nothing of the controllers: they ask their owner, and the owner answers in terms of
// views, bindings and the platform.
//
// The engine's seams (the message queue, the screens) name a controller as BaseController*; a
// view hands its owner's Controller() on to them and compares it, and never calls it.
#include <optional>
#include <string>
#include <string_view>

#include "formengine/script/ScriptValue.h"  // ColourPair

class BaseController;
class BaseView;
class GOMREF;

// How a control was activated: by the user (a click, or the confirmation of the messages it
// queued), or by the program itself (an instruction shown when help is asked on its field).
enum class Activation { kClicked, kByProgram };

// The activation as a log or a script names it.
constexpr std::string_view ActivationText(Activation how) {
  switch (how) {
    case Activation::kClicked:
      return "Clicked";
    case Activation::kByProgram:
      return "";
  }
  return {};
}

class ViewOwner {
 public:
  virtual ~ViewOwner() = default;

  // The controller as the engine's seams name it.
  virtual BaseController* Controller() = 0;

  // --- place --------------------------------------------------------------------------------
  // The owner above this one (null at the root) and the owner's own view (null: none).
  virtual ViewOwner* Parent() const = 0;
  virtual BaseView* View() const = 0;
  // The own view, else that of the nearest ancestor that has one.
  virtual BaseView* OwnOrNearestView() = 0;
  // The cell and the colour pair the control is placed at.
  virtual int Row() const = 0;
  virtual int Column() const = 0;
  virtual ColourPair Size() const = 0;
  // The filling instruction placed beside the owner (null: none).
  virtual ViewOwner* Instruction() const = 0;
  // The owner whose text labels the enclosing row (null: none).
  virtual ViewOwner* RowLabel() = 0;

  // --- labels and help ------------------------------------------------------------------------
  // The accessible label: the own one, else the text of the nearest row label.
  virtual std::string LabelOrRowLabel() = 0;
  virtual const std::optional<std::string>& LabelText() const = 0;
  virtual void SetLabelText(std::string_view text) = 0;
  // The own help topic; else, when inheriting, the parent's; else -1.
  virtual int HelpTopic(bool inherit) const = 0;
  virtual void ShowInstruction() = 0;

  // --- focus and input ------------------------------------------------------------------------
  // The focus left the owner's view, or came to it (the killfocus and setfocus actions); false
  // when an action refused.
  [[nodiscard, gnu::warn_unused_result]] virtual bool OnFocusLost() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool OnFocusGained() = 0;
  // Moves the focus to the next (previous) focusable controller (start: null, this owner).
  virtual BaseController* FocusForward(BaseController* start) = 0;
  virtual BaseController* FocusBackward(BaseController* start) = 0;
  // The view of the first focusable controller below the owner, hidden subtrees skipped; null
  // when there is none.
  virtual BaseView* FirstFocusableView() = 0;
  // The view of the focusable child next to (before) the one holding `from`, wrapping inside
  // the owner; null when there is none.
  virtual BaseView* FocusableViewBeside(const BaseView* from, bool backward) = 0;
  // Takes over a typed text (nothing: the view's own); false when it was refused.
  [[nodiscard, gnu::warn_unused_result]] virtual bool AcceptInput(
      std::optional<std::string_view> text) = 0;
  // The field is left with an edit; false when it was refused.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ValidateInput() = 0;
  // The control was activated.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Activate(Activation how) = 0;

  // --- bindings -------------------------------------------------------------------------------
  // The data and visibility bindings of the owner or its nearest ancestor that has one.
  virtual GOMREF* NearestDataRef() const = 0;
  virtual GOMREF* NearestVisibilityRef() const = 0;
  // The RECALC binding: the owner's text holds placeholders (null: it does not).
  virtual GOMREF* RecalcRef() const = 0;
  // The maximum text length of the bound member (0: none).
  virtual int DataMaxLength() const = 0;

  // --- controls made when first shown ---------------------------------------------------------
  // Makes the controls of the block the owner's view heads, as CreateView would have made them
  // (BaseView.h); nothing by default.
  virtual void MakeViewBlock() {}
};
