#pragma once
// The controller base: every element of a screen, task list, popup, dialog and print layout is a
// node of a controller tree.
//   BaseController
//     children (owned; their order is display, event and focus order)
//     view (BaseView family, owned; made by the subclass constructor, its control by CreateView)
//     cursor (where the next child goes), check controller, action list (owned, made on first use)
//     data, visibility, enabled and RECALC bindings (GOMREF, shared with other controllers)
//   ActionListBase   what a controller asks of its action list (the script actions implement it)
//
// The parser and the screens build the tree (AddChild), bind it to the model (BindDataRef ...)
// and set the script attributes (the kinds that have them: ScriptAttributes.h); CreateView makes
// the platform controls top-down; UpdateState and Refresh run after loading and after every
// change. Boolean answers carry the control flow: a refusal stops the walk that asked and leaves
// its messages queued for the caller to show.
//
// The controller answers what its view asks of it (ViewOwner) and what its bindings ask of it
// (BindingDependant); neither the views nor the bindings know the controllers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/PlatformFactory.h"
#include "formengine/bindings/BindingDependant.h"
#include "formengine/controllers/ControllerEvent.h"
#include "formengine/controllers/Cursor.h"
#include "formengine/script/ScriptValue.h"
#include "formengine/views/ViewOwner.h"

class ActionListBase;
class BaseView;
class GOMREF;
class PrintPanelController;

// A predicate of the focus walks (null: every controller passes).
using ControllerTest = bool (*)(BaseController& controller);

class BaseController : public ViewOwner, public BindingDependant {
 public:
  using ChildList = std::vector<std::unique_ptr<BaseController>>;

  BaseController();
  ~BaseController() override;
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;

  // --- operations, in slot order ----------------------------------------------------------------
  // Virtual where a kind overrides them, or where the view (ViewOwner) or the bindings
  // (BindingDependant) ask them.
  //
  // Appends the child (or puts it in front) and places it at this controller's cursor, when it
  // has one. Answers the child.
  virtual BaseController* AddChild(std::unique_ptr<BaseController> child, bool append);
  [[nodiscard]] bool HasChildren() const { return children_ != nullptr; }
  // The children list; null before the first AddChild and after DeleteChildren.
  const ChildList* Children() const { return children_.get(); }
  // Empties the controller for reuse: children, platform control, cursor position, actions and
  // checks.
  virtual void DeleteChildren();
  // Creates the platform controls top-down; stops at the first factory failure (the caller reads
  // LastPlatformStatus). The blocks of a content area's panel wait instead: their controls are
  // made when one of their views is first shown (BaseView.h).
  virtual void CreateView();
  // Makes the controls of the block this controller's view heads, now (the view asks when one
  // of the block's views is first shown).
  void MakeViewBlock() override;
  // Marks the view's content for pushing again, and that of every child.
  void Refresh() override;
  // Shows or hides the views by the bindings; `hasData` tells whether the controller is bound;
  // `rowLabel` is where the enclosing row collects the label that names it. False when hidden.
  [[nodiscard, gnu::warn_unused_result]] virtual bool UpdateState(bool& hasData,
                                                                  BaseController** rowLabel);
  // Checks the subtree before a screen is left; true when a problem was found.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Check();
  // Runs the event through the children and then the actions; false when one refused.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HandleEvent(ControllerEvent event);
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsVisible();
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsEnabled();
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasValue();
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsChangeable();
  void HideViews();
  void ShowInstruction() override;
  BaseView* OwnOrNearestView() override;
  // The controller whose text labels the enclosing row; none in the base.
  BaseController* RowLabel() override { return nullptr; }
  // The accessible label; an empty text is ignored.
  void SetLabelText(std::string_view text) override;
  // The layout cursor, made without limits on first use (inside controller classes the type is
  // spelled ::Cursor).
  ::Cursor& Cursor();
  virtual void SetColumn(int column) { column_ = column; }
  int Column() const override { return column_; }
  virtual void SetSize(ColourPair colour) { colour_ = colour; }
  void SetHelpTopic(int topic) { helpTopic_ = topic; }
  // The own topic; else, when inheriting, the parent's; else -1.
  int HelpTopic(bool inherit) const override;
  void SetLayoutFlag(std::uint8_t flag) { layoutFlag_ = flag; }
  std::uint8_t LayoutFlag() const { return layoutFlag_; }
  // The user activated the controller (button, check box, task).
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation how) override;
  [[nodiscard, gnu::warn_unused_result]] virtual bool OnChildActivated(BaseController* child);
  // Accepts a typed text (nothing: the view's own text).
  [[nodiscard, gnu::warn_unused_result]] bool AcceptInput(
      std::optional<std::string_view> text) override;
  [[nodiscard, gnu::warn_unused_result]] bool ValidateInput() override;
  // Moves the focus to the next (previous) focusable controller and answers it; null when none.
  BaseController* FocusForward(BaseController* start) override;
  BaseController* FocusBackward(BaseController* start) override;
  // The next controller in preorder after `after` (a descendant of this, or null), wrapping at
  // the root, that passes `accept`; subtrees passing `skip` are not entered.
  virtual BaseController* NextInTree(BaseController* after, ControllerTest accept,
                                     ControllerTest skip);
  virtual BaseController* PreviousInTree(BaseController* before, ControllerTest accept,
                                         ControllerTest skip);
  // The same, wrapping at this controller's first (last) child.
  BaseController* NextAfter(BaseController* child, ControllerTest accept, ControllerTest skip);
  BaseController* PreviousBefore(BaseController* child, ControllerTest accept, ControllerTest skip);
  BaseController* LastDescendant(ControllerTest skip);
  // About a child; null: about this controller in its parent (true at the root).
  [[nodiscard]] bool IsFirstChild(const BaseController* child) const;
  [[nodiscard]] bool IsLastChild(const BaseController* child) const;
  // Whether the controller lies below this one; null: whether this one has a parent.
  [[nodiscard]] bool Contains(const BaseController* controller) const;
  // Lays the controller out into a print panel; false: nothing printed.
  [[nodiscard, gnu::warn_unused_result]] virtual bool RenderPrint(PrintPanelController* panel,
                                                                  int& boundCount,
                                                                  int& filledCount);
  virtual BaseController* ClearMarks();
  virtual void UnbindRefs();
  // Made on first use with this controller as parent; null without ControllerParts.
  BaseController* CheckController();
  BaseController* CreateInstruction();
  BaseController* Instruction() const override { return instruction_; }
  // Passes the instruction of a child up to the container that places (and then owns) it. The
  // instruction comes back when nobody placed it.
  virtual std::unique_ptr<BaseController> PlaceInstruction(
      BaseController& child, std::unique_ptr<BaseController> instruction);
  ActionListBase* ActionList();

  // --- what the view asks beyond the operations above (ViewOwner) ----------------------------
  BaseController* Controller() override { return this; }
  // The killfocus and setfocus events.
  [[nodiscard, gnu::warn_unused_result]] bool OnFocusLost() override;
  [[nodiscard, gnu::warn_unused_result]] bool OnFocusGained() override;
  // The first focusable controller below (NextInTree with IsFocusableController, hidden
  // subtrees skipped) and the one beside the holder of `from` (NextAfter, PreviousBefore); their
  // own or nearest view.
  BaseView* FirstFocusableView() override;
  BaseView* FocusableViewBeside(const BaseView* from, bool backward) override;

  // --- bindings ------------------------------------------------------------------------------
  // Binds the controller's value (a function member locks it: never enabled); an empty path is
  // ignored, one that does not resolve leaves the controller unbound.
  void BindDataRef(std::string_view path);
  void BindVisibilityRef(std::string_view path);
  void BindEnabledRef(std::string_view path);
  GOMREF* DataRef() const { return dataRef_; }
  GOMREF* VisibilityRef() const { return visibilityRef_; }
  GOMREF* EnabledRef() const { return enabledRef_; }
  GOMREF* RecalcRef() const override { return recalcRef_; }
  [[nodiscard]] bool HasDataRef() const { return dataRef_ != nullptr; }
  // The binding of this controller or its nearest ancestor that has one.
  GOMREF* NearestDataRef() const override;
  GOMREF* NearestVisibilityRef() const override;
  GOMREF* NearestEnabledRef() const;
  // The parent's NearestDataRef: where a "." path of this controller's bindings starts.
  GOMREF* AncestorDataRef() const override;
  // A binding's tree is going away (its scope ended before this controller).
  void ForgetBinding(const GOMREF& node) override;
  // The instruction placed for this element is going away.
  void ForgetInstruction(const BaseController* instruction);

  // --- the value ------------------------------------------------------------------------------
  // A text with "@@" placeholders binds the controller to RECALC first, so that it is redrawn
  // on every recalculation.
  void SetText(std::string_view text);
  std::string ViewText() const;
  // The label text, else the text of the row label of the nearest ancestor that has one.
  std::string LabelOrRowLabel() override;
  const std::optional<std::string>& LabelText() const override { return labelText_; }
  // Sets the bound member from a typed text (a number); a refusal of a text equal to the
  // member's value counts as accepted. `report` tells the parent afterwards.
  [[nodiscard]] bool SetFromText(std::string_view text, bool report);
  [[nodiscard]] bool SetFromNumber(int number, bool report);
  int DataMaxLength() const override;
  void SetRowHeight(int rows);
  // Runs the first action of the event; false without one.
  [[nodiscard]] bool RunFirstAction(ControllerEvent event);
  // The factory's last status code; -1 without a factory.
  static int LastPlatformStatus();
  void RefreshScreenLayout();

  // --- place and looks ------------------------------------------------------------------------
  BaseController* Parent() const override { return parent_; }
  BaseView* View() const override { return view_.get(); }
  int Row() const override { return row_; }
  void SetRow(int row) { row_ = row; }
  ColourPair Size() const override { return colour_; }
  [[nodiscard]] bool IsLocked() const { return lock_; }
  BaseController* FirstChild() const;
  BaseController* LastChild() const;

 protected:
  // The subclass constructor gives the controller its view.
  void SetView(std::unique_ptr<BaseView> view);
  // AddChild at a place of the children list (at most its end); answers the child.
  BaseController* InsertChild(std::size_t index, std::unique_ptr<BaseController> child);
  // Binds the controller to the RECALC node of the current scope's data tree (once per tree), so
  // that it is refreshed on every recalculation.
  void BindRecalcRef();

 private:
  // CreateView of the children, then of the check controller.
  void CreateChildViews();
  void Unbind(GOMREF*& ref);
  void AfterMemberSet(bool report);
  // The child of this controller that is `descendant` or holds it; null when none does.
  BaseController* ChildHolding(BaseController* descendant);
  BaseController* SiblingOf(const BaseController* child, int step);

  bool lock_ = false;  // bound to a function: never enabled
  std::unique_ptr<BaseView> view_;
  BaseController* parent_ = nullptr;
  std::unique_ptr<ChildList> children_;
  std::unique_ptr<::Cursor> cursor_;
  int column_ = 0;
  int row_ = 0;
  ColourPair colour_;
  int helpTopic_ = 0;  // 0: none of its own
  std::uint8_t layoutFlag_ = 0;
  GOMREF* dataRef_ = nullptr;
  GOMREF* visibilityRef_ = nullptr;
  GOMREF* enabledRef_ = nullptr;
  GOMREF* recalcRef_ = nullptr;
  std::unique_ptr<BaseController> checkController_;
  std::unique_ptr<ActionListBase> actionList_;
  BaseController* instruction_ = nullptr;  // owned by the container that placed it
  std::optional<std::string> labelText_;
};

// What a controller asks of its action list beyond the controller operations.
class ActionListBase : public BaseController {
 public:
  // Runs only the first action of the event; false when there is none.
  [[nodiscard, gnu::warn_unused_result]] virtual bool RunFirst(ControllerEvent event) = 0;
};

// --- predicates of the focus walks and the screens ------------------------------------------
// The own or nearest view exists and may take the focus.
[[nodiscard]] bool IsFocusableController(BaseController& controller);
// IsFocusableController of a controller with a view of its own: the stops of Tab and Shift+Tab.
[[nodiscard]] bool IsFocusStop(BaseController& controller);
// The own or nearest view exists and is shown.
[[nodiscard]] bool ControllerIsShown(BaseController& controller);
[[nodiscard]] bool IsHiddenController(BaseController& controller);
[[nodiscard]] bool IsEnabledController(BaseController& controller);
