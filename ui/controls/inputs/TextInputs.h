#pragma once
// The text inputs: every input field of a screen is one of these, made by the factory for its
// view (formengine/views/InputViews.h) and driven by it through the platform-control operations.
//   WxControlIText          a single-line text (the view's character class); everything below
//     WxControlIMulti       several lines
//     WxControlIPasswd      a password, masked
//     WxControlIPincode     a PIN code: digits, masked, with its tool tip
//     WxControlISoFi        a citizen number: digits, with its tool tip
//     WxControlINumber      a count: digits, right-aligned, with its tool tip
//     WxControlIDate        a date: digits, with its mask ("ddmmjjjj") and tool tip
//       WxControlIDayMonth  a day and month ("ddmm")
//     WxNumericIText        the number kinds (NumericInputs.h)
//
// What a field adds to the native text control:
//  - its validator (InputValidators.h) keeps the text to what the kind may hold;
//  - the text the program last put in is kept (SetText/GetText), and the text last accepted, to
//    which a refused change (a paste of letters into a digits field) goes back;
//  - program texts go in without text events (ChangeValue), so a text event is always the user's
//    edit and marks the field modified;
//  - the format timer: an editing key in a formatted field (a number, a date ...) restarts it;
//    one second later, when the field still holds the focus, its view validates the text and
//    every message queued meanwhile is dropped unshown;
//  - entering the field shows the raw form, leaving it the display form (Reformat);
//  - disabling makes it read-only (background colour 23), never grey;
//  - in ordinary mode it has no native border: its frame, sign strip and mask are drawn by the
//    parent's painter (InputOverlay.h) after the parent painted itself; the mask is the native
//    hint.
#include <string>
#include <string_view>

#include <wx/textctrl.h>
#include <wx/timer.h>

#include "core/iface/PlatformFactory.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/rules/InputRules.h"

class WxInputValidator;
class wxDC;

/// A single-line text input, and the base of every input field.
class WxControlIText : public wxTextCtrl, public WxPlatformControl {
 public:
  // The format timer's window id.
  static constexpr int kFormatTimerId = 4;

  explicit WxControlIText(inputrules::InputKind kind = inputrules::InputKind::kText);
  ~WxControlIText() override;

  // A plain text of the view's character class.
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength, CharacterClass characterClass);

  // --- PlatformControl ------------------------------------------------------------------------
  void Hide() override;
  void Show() override;
  // Read-only, never grey; the colours follow.
  void Enable() override;
  void Disable() override;
  // The display form goes in when it differs from the last program text; an equal text with an
  // edit pending discards the edit.
  void SetText(std::string_view text) override;
  // The user's edit becomes the last program text; answers that.
  std::string GetText() const override;

  // The field's edit state is the control's, never the native one: the library's own would read
  // true after a program text too.
  using WxPlatformControl::IsModified;
  using WxPlatformControl::SetModified;

  // --- WxPlatformControl ------------------------------------------------------------------------
  // The format timer stops first.
  void EndControl() override;
  // When the view is shown and enabled it shows its queued messages first; always true.
  bool AcceptsControlFocus() override;
  [[nodiscard]] bool IsFormattedInput() const override;
  // Restarts the format timer for an editing key, stops it for any other; the key goes on.
  void OnChar(wxKeyEvent& event) override;
  // Tab and Shift+Tab: the timer stops and the view moves the focus; the event is consumed.
  void OnFocusChange(wxNavigationKeyEvent& event) override;
  // Leaving stops the timer; then the text takes its raw form (entering) or its display form
  // (leaving); entering a right-aligned line puts the caret at the end.
  void SetFocusState(bool entering) override;
  bool IsTextInput() const override { return true; }
  bool IsSecretInput() const override;
  // The small font.
  void ApplyFont() override;
  // Text colour 19; background 22, or 23 when read-only. The field is styled by the
  // stylesheet's classes (ControlLook.h): it has no style provider of its own.
  void ApplyColours() override;
  int GetInputKind() const override { return 2; }
  std::string ToolTipText() const override { return toolTip_; }
  // The view's label, or nothing: never the text of the field.
  std::string GetAccessibleName() override;

  // --- the field's own operations -------------------------------------------------------------
  [[nodiscard]] int GetMaxLength() const { return maxLength_; }
  inputrules::InputKind Kind() const { return kind_; }
  // The frame around the field in its client coordinates (with the kind's sign strip).
  [[nodiscard]] virtual wxRect GetFrameRect() const;
  // Draws the sign strip (the kinds that have one), the frame, on the parent's painting, whose
  // origin is the parent's client area.
  virtual void PaintOverlay(wxDC& dc);
  // Where the field goes for the visible length and rows, from the pen.
  [[nodiscard]] virtual wxRect ComputeGeometry(wxPoint pen, int visibleLength, int rows);
  // The validator of a character class; the number kinds make theirs whatever the class.
  [[nodiscard]] virtual WxInputValidator* MakeValidator(CharacterClass characterClass);
  // Ordinary mode draws its own frame: no native border.
  [[nodiscard]] virtual long AdjustStyle(long style);
  // The raw form when entering, the display form when leaving; nothing for several lines or
  // without a view.
  virtual void Reformat(bool entering);
  // After the user changed the text: a text the validator refuses goes back to the last
  // accepted text (kept as typed when that is refused too); the format timer restarts.
  virtual void OnTextChanged();

  // The format timer: stopped, then (for a formatted input) started for one second.
  void RestartFormatTimer();
  void StopFormatTimer();
  [[nodiscard]] bool FormatTimerRunning() const { return formatTimer_.IsRunning(); }
  // A text the program put in as the user's edit (a comma inserted, a sign toggled, a live
  // format): no text event, the field is modified, the caret placed and the timer restarted.
  void ApplyEdit(const std::string& text, int caret);
  // Where the field's client area lies in its parent.
  [[nodiscard]] wxPoint ClientOriginInParent() const;
  // The frame rectangle in the parent's coordinates, grown by `margin` on each side.
  [[nodiscard]] wxRect FrameRectInParent(int margin) const;
  // The read-only state that Disable set.
  [[nodiscard]] bool IsReadOnlyField() const;

 protected:
  // Creates the native window and binds it to the view (see the .cpp for the steps).
  [[nodiscard]] bool CreateTextWindow(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                                      int visibleLength, int rows, CharacterClass characterClass,
                                      long style);
  // Sets the tool tip when tool tips are on and the text is not empty.
  void SetInputToolTip(const std::string& text);
  // The facts of this field a tool tip reads.
  [[nodiscard]] virtual inputrules::InputFacts Facts() const;
  // The mask shown in the empty, editable field (ordinary mode only).
  void SetMask(const std::string& mask);
  // The tool-tip texts of the message file.
  static inputrules::ToolTipMessages Messages();
  // Screen-reader mode asks for the view's label with the kind's addition.
  void ExtendLabelForScreenReader();
  // Repaints the parent where the frame lies.
  void RefreshFrame();
  // The field grows to its longest text in its font (LongestDisplayText) with a margin on both
  // sides, when its columns are too few for that: a font larger than the grid was drawn for would
  // cut the text or crowd it against the frame. `flat`: the field has no native frame.
  void WidenForLongestText(bool flat);

 private:
  // Styled by classes: nothing is inherited while it is made.
  void InheritAttributes() override {}

  void OnTextEvent(wxCommandEvent& event);
  void OnFormatTimer(wxTimerEvent& event);
  void OnMoveOrSize(wxEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);
  void OnLayoutChanged(wxCommandEvent& event);
  // Shows the mask only while the field is editable.
  void UpdateMask();
  [[nodiscard]] bool AcceptsText(const wxString& text);

  inputrules::InputKind kind_;
  std::string mask_;
  int maxLength_ = 0;
  wxTimer formatTimer_;
  mutable std::string lastProgramText_;
  wxString acceptedText_;  // the text a refused change goes back to
  long acceptedCaret_ = 0;
  CharacterClass characterClass_ = CharacterClass::kAny;
  std::string toolTip_;
  wxRect paintedFrame_;  // where the frame was drawn last, in the parent
  bool overlayAttached_ = false;
};

/// Several lines of text.
class WxControlIMulti : public WxControlIText {
 public:
  WxControlIMulti() : WxControlIText(inputrules::InputKind::kMultiLine) {}
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength, int lineCount);
};

/// A password, masked.
class WxControlIPasswd : public WxControlIText {
 public:
  WxControlIPasswd() : WxControlIText(inputrules::InputKind::kPassword) {}
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);
};

/// A PIN code: digits, masked.
class WxControlIPincode : public WxControlIText {
 public:
  WxControlIPincode() : WxControlIText(inputrules::InputKind::kPincode) {}
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);
};

/// A citizen number: digits.
class WxControlISoFi : public WxControlIText {
 public:
  WxControlISoFi() : WxControlIText(inputrules::InputKind::kCitizenNumber) {}
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);
};

/// A count: digits, right-aligned.
class WxControlINumber : public WxControlIText {
 public:
  WxControlINumber() : WxControlIText(inputrules::InputKind::kNumber) {}
  // A visible length of 0 is the maximum length.
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);
};

/// A date: digits, with its mask.
class WxControlIDate : public WxControlIText {
 public:
  WxControlIDate() : WxControlIText(inputrules::InputKind::kDate) {}
  // The mask follows the maximum length ("ddmm" for four); in screen-reader mode a field of four
  // is six columns wide and the label names the mask.
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);

 protected:
  explicit WxControlIDate(inputrules::InputKind kind) : WxControlIText(kind) {}
};

/// A day and month.
class WxControlIDayMonth : public WxControlIDate {
 public:
  WxControlIDayMonth() : WxControlIDate(inputrules::InputKind::kDayMonth) {}
};
