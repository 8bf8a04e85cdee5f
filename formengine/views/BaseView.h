#pragma once
// The platform-neutral face of one controller.
//   BaseView          owns the platform control the factory made for it, mirrors its text and
//                     state, and carries the focus protocol: which view has the focus, when the
//                     focused field must validate before the focus may move, and how keys, help
//                     and history navigation are routed
//     BaseViewText    keeps a text of its own (labels, buttons, screens)
//     container families: ContainerViews.h
//
// A view reaches its controller only through what it asks of its owner (ViewOwner.h), so that
// nothing here depends on the controllers. Exactly one view at a time has the focus
// (Engine().focusedView, null when none); Activate is the one way it moves. A view asks the
// factory for its control only when its controller's CreateView runs; until then, and after
// DestroyControl, it holds none and every operation on the control is passed over.
//
// Controls made when first shown: most of a screen is never shown (rows waiting for "Regel
// toevoegen", blocks behind a tick, the entries of hidden lists), and making their windows cost
// more than everything else a switch does. So CreateView makes nothing of a block of a content
// area's panel (a view whose nearest view above is that panel): the first Show of any of its
// views makes the block, top down in the controllers' order, as CreateView would have made it,
// after the own controls of the blocks above it that have none yet, since the toolkit keeps
// children in the order they were made (ViewMaking.cpp). A whole block at a time,
// because a row or group lays out the children it holds when it is first laid out. Until then
// the views keep what they are told (shown, enabled, text, content pending) and hand it to their
// controls when they come; the focus walks, Tab and mnemonics pass over views without one.
#include <optional>
#include <string>
#include <string_view>

#include "core/iface/PlatformControl.h"
#include "core/text/MessageNumber.h"
#include "formengine/views/ViewOwner.h"

class AbstractPlatformFactory;

// The function-key commands of the views (the numbers are the platform's key kinds).
enum class ViewCommand : int {
  kSettings = 2,    // the popup screen "SETTINGS"
  kAccept = 3,      // the current screen's Accept
  kFiles = 5,       // the file screen; with the modifier a batch copy of saved returns
  kCalculator = 6,  // the calculator
  kPrint = 7,       // the popup screen "PRINT"; with the modifier a batch print
};

// The two moves through a screen's history.
enum class HistoryStep : int { kForward = 1, kBack = 2 };

class BaseView {
 public:
  explicit BaseView(ViewOwner& owner);
  virtual ~BaseView();
  BaseView(const BaseView&) = delete;
  BaseView& operator=(const BaseView&) = delete;

  // --- virtual operations, in slot order -------------------------------------------------
  // Prepares the layout pen for this view's control; each concrete view then asks the factory
  // for its control, once.
  virtual void CreateControl();
  virtual void DestroyControl();
  // Pushes pending content into the control; nothing in the base.
  virtual void UpdateControl() {}
  virtual void Show();
  virtual void Hide();
  [[nodiscard]] virtual bool IsShown() const { return shown_; }
  virtual void Disable();
  virtual void Enable();
  [[nodiscard]] virtual bool IsShownAndEnabled() const { return shown_ && enabled_; }
  virtual void Focus();
  virtual void Deselect();
  [[nodiscard]] virtual bool IsSelectable() { return true; }
  [[nodiscard]] virtual bool IsFocusable();
  // Moves the focus here; false when this view cannot take it or an action refused the move.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Activate();
  virtual void MarkLayoutPending() { contentPending_ = true; }
  virtual void SetText(std::string_view text);
  // The text of a read-only value; none in the base.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ValueText(std::string& /*text*/) {
    return false;
  }
  // The control's text without display formatting (the kept copy without a control).
  virtual std::string Text();
  // The target number of a hotspot; none in the base.
  virtual std::optional<int> TargetId() const { return std::nullopt; }
  [[nodiscard, gnu::warn_unused_result]] virtual bool Click() {
    return true;  // nothing to do, nothing refused
  }
  // The user activated the control: the queued messages first, then the focus.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConfirmQueuedMessages();
  [[nodiscard, gnu::warn_unused_result]] virtual bool MayTakeFocus();
  [[nodiscard, gnu::warn_unused_result]] virtual bool SwitchArea(bool direction);
  // Tab (forward) and Shift+Tab (backward).
  [[nodiscard, gnu::warn_unused_result]] virtual bool MoveFocus(bool backward);
  // Arrow keys, directions 0 to 3.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ArrowKey(int direction);
  [[nodiscard, gnu::warn_unused_result]] virtual bool AcceptsKey(int keyKind);
  // Always true: a function key is always taken.
  [[nodiscard, gnu::warn_unused_result]] virtual bool KeyCommand(ViewCommand command,
                                                                 bool modifier);
  virtual void ShowHelp();
  // Opens the help at the topic (the contents for a number below 1).
  virtual void ShowHelpTopic(int topic);
  virtual void ShowInstruction();
  [[nodiscard, gnu::warn_unused_result]] virtual bool Navigate(HistoryStep step);
  [[nodiscard, gnu::warn_unused_result]] virtual bool KeyDown(int key);
  [[nodiscard, gnu::warn_unused_result]] virtual bool CharTyped(char character);
  virtual void NoOperation() {}
  // A modified control must be taken over by its controller before the focus moves on.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Validate();
  // Whether the control holds an edit not yet taken over. A view whose control's modified flag
  // carries a state of its own (a task entry's done mark) holds none: the flag is neither
  // cleared as the focus leaves it (Validate) nor asked about as an unsaved change.
  [[nodiscard]] bool HoldsEdit() const;
  [[nodiscard]] virtual bool ModifiedMeansEdited() const { return true; }
  // Raw value text to display form and back; nothing in the base.
  virtual void FormatText(std::string& /*text*/) {}
  virtual void UnformatText(std::string& /*text*/) {}
  [[nodiscard, gnu::warn_unused_result]] virtual bool CommitInput(
      std::optional<std::string_view> text, bool showMessages);
  // The control's own validator; a refusal queues message 1016 as an error.
  [[nodiscard, gnu::warn_unused_result]] virtual bool CheckControl();
  // Forgets the control without ending it (it went with its window).
  virtual void DetachControl() { control_ = nullptr; }
  [[nodiscard]] virtual bool HasRowLabel() const { return false; }
  virtual PlatformControl* RowLabelControl() { return nullptr; }
  // The close button: unsaved changes are asked about, then the product's closing questions.
  [[nodiscard, gnu::warn_unused_result]] virtual bool RequestClose();
  virtual std::string_view CurrencyCode() const { return kDefaultCurrencyCode; }

  // --- non-virtual ----------------------------------------------------------------------------
  // This view's control, else the control of the nearest ancestor's view that has one.
  PlatformControl* NearestControl() const;
  // The accessible name: the controller's label, or its row's.
  virtual std::string LabelText();
  // The question the input answers beyond what its name says (a radio's group, a person's tick
  // box under an income); empty when none.
  virtual std::string QuestionText() { return {}; }
  void SetLabelText(std::string_view text);
  static void SetFocusedView(BaseView* view);
  static BaseView* FocusedView();

  ViewOwner& Owner() const { return *owner_; }
  // The owner as the engine's seams name it.
  BaseController* Controller() const { return owner_->Controller(); }
  PlatformControl* Control() const { return control_; }
  [[nodiscard]] bool IsContentPending() const { return contentPending_; }
  [[nodiscard]] bool IsEnabledFlag() const { return enabled_; }

  // --- controls made when first shown ---------------------------------------------------------
  // Whether CreateView leaves this view's block waiting: its nearest view above is the panel of
  // a content area.
  [[nodiscard]] bool HeadsBlock() const;
  // Marks the view as part of a waiting block; `head`: it heads the block, whose first shown view
  // makes the rest. A head that already has its own control keeps it; any other view starts
  // afresh as a new control would (hidden, enabled, content pending) and waits.
  void WaitForShow(bool head);
  // The view waits for its block to be shown, without a control yet.
  [[nodiscard]] bool IsWaitingForShow() const { return waiting_ && control_ == nullptr; }
  // The view heads a block that has not been made.
  [[nodiscard]] bool IsWaitingBlockHead() const { return blockHead_; }
  // Makes the waiting block this view lies in (nothing when it does not wait).
  void MakeWaitingBlock();
  // Its block was made: a view that took no control waits no longer.
  void StopWaiting() { waiting_ = false; }

  static constexpr std::string_view kDefaultCurrencyCode = "EUR";

 protected:
  // Puts the layout pen where this view's control goes: the nearest control of the nearest
  // ancestor with a view, the controller's cell (moved by the cells of the viewless containers
  // between) and its colour pair. Nothing for a controller without such an ancestor.
  void PlaceAtPen();
  // Takes the control the factory made for this view (nothing for null); a new control starts
  // hidden, enabled and waiting for its content. A view that waited for its block hands over
  // what it kept meanwhile instead: shown, disabled, a text set.
  void AdoptControl(PlatformControl* control);
  static AbstractPlatformFactory* Factory();
  // The view of the parent controller, or of its nearest ancestor that has one.
  BaseView* ParentView() const;
  // Marks the view shown without a control of its own (views that live in another's control).
  void MarkShown() { shown_ = true; }

 private:
  ViewOwner* owner_;
  PlatformControl* control_ = nullptr;  // ended with Destroy, never deleted here
  bool shown_ = false;
  bool enabled_ = true;
  bool contentPending_ = true;
  bool waiting_ = false;       // waits for its block to be shown (WaitForShow)
  bool blockHead_ = false;     // heads such a block, not made yet
  bool textUnpushed_ = false;  // a text set while waiting, for the control to come
  std::optional<std::string> textCopy_;
};

// A view with a text of its own (at most 2047 characters), pushed into the control when the view
// is shown; with a RECALC binding the "@@" placeholders are filled first.
class BaseViewText : public BaseView {
 public:
  using BaseView::BaseView;
  static constexpr std::size_t kMaxTextLength = 2047;

  // An empty text leaves the old one; a longer one is cut. The control is not touched.
  void SetText(std::string_view text) override;
  std::string Text() override { return ownText_.value_or(std::string()); }
  void UpdateControl() override;

 private:
  std::optional<std::string> ownText_;
};

// Whether the focus may leave the focused view: its Validate; true when no view has the focus.
[[nodiscard]] bool FocusedViewAccepts();
// Whether the focused view's control holds an edit not yet taken over (HoldsEdit).
[[nodiscard]] bool FocusedViewHoldsEdit();

// The one way the program is closed (the close button, the toolbar, the script's close action):
// unsaved changes are asked about (2402), then the product's closing questions decide; on their
// consent the main window closes. Answers the consent.
[[nodiscard]] bool RequestProgramClose();

// Before something throws away the open transaction: when a stored value changed or the focused
// control holds an edit, the question is asked at once (warning, Yes/No/Cancel); true when
// nothing changed or the user agreed to go on.
[[nodiscard]] bool AskDiscardChanges(MessageNumber question);
