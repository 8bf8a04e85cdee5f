#pragma once
// The texts of a screen the user cannot edit: question texts, headings, titles, explanations.
//   WxControlLabelBase        kind, wrap width, alignment and colours; the text wrapped to its
//                             width (ui/rules/LabelRules.h), every "&" shown as it is
//     WxControlLabel          a static text
//       WxAcc_ControlExtraLabel  screen-reader mode: the label an accessible row puts in front of
//                             an input, repeating the input's label text
//     WxAcc_ControlLabel      screen-reader mode: a borderless read-only text field that takes the
//                             keyboard focus, so that a screen reader reads it: the whole text,
//                             wrapped at the label's width on as many lines as it needs; a
//                             frame shows round it while it has the focus
#include <optional>
#include <string>
#include <string_view>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"

// The label kinds of the form engine.
enum class LabelKind : int { kTitle = 0, kHeading = 1, kPlain = 2, kBold = 3 };

class WxControlLabelBase : public WxPlatformControl {
 public:
  // alignment 1 aligns the text to the right; kind as LabelKind (other values: plain).
  WxControlLabelBase(wxWindow* window, const wxPoint& penPosition, int wrapWidth, int alignment,
                     int kind);

  // What creation does once the window exists: a heading takes text colour 21 on background 2;
  // the font and colours are applied; the view is bound.
  void CreateLabelControl(BaseView* view);

  // Title: the large bold font; heading and bold text: the bold font; others the standard font.
  void ApplyFont() override;
  // The text colour index (30: entry 19); the background index (30: the parent's background).
  void ApplyColours() override;
  // An empty text is ignored. A new text's display form is shown and wrapped to the wrap width
  // (none: the room its scrolled area leaves it, RoomInArea); the label's area is repainted on
  // the top screen either way.
  void SetText(std::string_view text) override;
  // The display form last set.
  std::string GetText() const override { return lastText_; }
  // The text as one line, though the window shows it wrapped: a screen reader reads it so, and
  // finds the label by it.
  std::string GetAccessibleName() override;
  // As the parent control answers (true without one).
  bool AcceptsControlFocus() override;
  bool IsChoiceControl() const override { return true; }
  // wxALIGN_RIGHT or 0: rows place right-aligned labels at the end of their column.
  int TextAlignment() const override { return alignment_; }
  // A heading stretches over its row.
  bool IsStretchedInRow() const override { return kind_ == static_cast<int>(LabelKind::kHeading); }

  int Kind() const { return kind_; }
  int WrapWidth() const { return wrapWidth_; }
  // A label without a wrap width that has a neighbour to its right on its line wraps before it
  // (`pixels` from its left edge; 0: no neighbour): the row says so when it places its children.
  void LimitRoom(int pixels);
  const wxPoint& PenPosition() const { return penPosition_; }

 protected:
  // Shows the display text (wrapped to `width` pixels; 0: as it is).
  virtual void ShowText(const std::string& text, int width) = 0;

 private:
  void OnLayoutChanged(wxCommandEvent& event);
  int WrapPixels() const;

  int wrapWidth_;
  int roomLimit_ = 0;
  wxPoint penPosition_;
  int alignment_;
  int kind_;
  std::string lastText_;
};

class WxControlLabel : public StyledWindow<wxStaticText>, public WxControlLabelBase {
 public:
  // The static text takes its font and colours from the application stylesheet's classes.
  WxControlLabel(wxWindow* parent, const wxPoint& position, int wrapWidth, int alignment, int kind);

  // A new text takes its size as the static text would take it itself (TakeTextSize).
  void SetLabel(const wxString& label) override;

 protected:
  void ShowText(const std::string& text, int width) override;
  // A heading never becomes narrower; a change of place or size repaints the label's area; a
  // request that changes nothing is ignored unless forced.
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

 private:
  // The static text measures nothing itself (wxST_NO_AUTORESIZE): a new text takes the size the
  // toolkit gave it before in this font (KnownTextSize), and asks only for a text not seen yet.
  void TakeTextSize();
};

class WxAcc_ControlLabel : public wxTextCtrl, public WxControlLabelBase {
 public:
  // A text field of several lines without scroll bars: the wheel over it scrolls what it stands
  // on, and an arrow key at its first or last line leaves the focus where it is.
  WxAcc_ControlLabel(wxWindow* parent, const wxPoint& position, int wrapWidth, int alignment,
                     int kind);

  // The font of its kind; the text is measured again in it.
  void ApplyFont() override;
  // Focused, the label shows a frame in its text colour (the text view draws none itself).
  Rgb FocusFrameColour() const;

 protected:
  // The whole text, its "&" as they are, wrapped by the field at `width` pixels (0: the text's
  // own width; no more than the room its scrolled area leaves it): as wide as that and as high as
  // the lines the toolkit breaks it into, so that what stands below it makes room as below a
  // wrapped label.
  void ShowText(const std::string& text, int width) override;
  wxSize DoGetBestSize() const override;

 private:
  // The size the text takes wrapped at the width, in the field's font as the toolkit lays it out.
  wxSize TextSize(int width) const;

  int width_ = 0;  // the width asked to wrap at (0: none)
  wxSize size_;    // the size of the text at it
};

class WxAcc_ControlExtraLabel : public WxControlLabel {
 public:
  WxAcc_ControlExtraLabel(wxWindow* parent, const wxPoint& position, int wrapWidth, int alignment,
                          int kind);

  // The control this label stands in front of (null: none).
  void SetLabelledControl(WxPlatformControl* control) { labelled_ = control; }
  WxPlatformControl* LabelledControl() const { return labelled_; }
  // A label of a control takes its view's current label text before it matches the view, and
  // tells its name as it shows.
  void SyncVisibility() override;

 private:
  WxPlatformControl* labelled_ = nullptr;
};
