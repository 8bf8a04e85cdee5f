#pragma once
// The choice controls of a screen. Each reports the user's choice by raising its controller's
// "Clicked" event through its view; the form engine then sets the bound answer and the view shows
// it again through Select and Deselect: the control never decides the choice on its own.
//   WxControlCheckbox     a check box; the library toggles it before the program sees the click,
//                         so the click puts the previous state back and leaves it to the view
//   WxControlRadio        a radio item. Every native radio group is led by a hidden "none"
//                         radio: choosing it clears the visible ones, which gives "no choice
//                         yet", Deselect and the Delete key (a lone native radio could never be
//                         cleared). The leader is a bare toolkit radio outside the window tree,
//                         held by the group's radios: never shown, it needs no label, style,
//                         window or place
// The drop-down lists are in WxControlListbox.h.
#include <string>
#include <string_view>

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"

// The check box of the program's controls.
class WxCheckBox : public wxCheckBox {
 public:
  using wxCheckBox::wxCheckBox;
};

class WxControlCheckbox : public StyledWindow<WxCheckBox>, public WxPlatformControl {
 public:
  // wrapWidth: the width in columns the label wraps at (0: none). Made styled by the classes of
  // the font and colours ApplyFont and ApplyColours give it.
  WxControlCheckbox(wxWindow* parent, const wxPoint& position, int wrapWidth);
  // The toolkit's restyling no longer reaches the control once it goes.
  ~WxControlCheckbox() override;

  // Nothing for the label already shown. Otherwise the display form, in screen-reader mode the
  // view's label text when it has one, with every "&" shown as it is, wrapped to the wrap width.
  void SetText(std::string_view text) override;
  // The native label.
  std::string GetText() const override;
  // The text as written, however its label is wrapped (unless the view names the box).
  std::string GetAccessibleName() override;
  void Select() override { SetValue(true); }
  void Deselect() override { SetValue(false); }
  bool IsChoiceControl() const override { return true; }
  // Shown, it takes the size its text asks now (FitChoiceToText), whether the view shows it or a
  // layout matches the window to its view.
  void Show() override;
  void SyncVisibility() override;
  // The standard font; text colour entry 19 on the parent's background.
  void ApplyFont() override;
  void ApplyColours() override;

 private:
  void OnClicked(wxCommandEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);

  std::string lastLabel_;
  std::string writtenLabel_;  // the label before it was wrapped
  int wrapWidth_;
};

// The radio button of the program's controls.
class WxRadioButton : public wxRadioButton {
 public:
  using wxRadioButton::wxRadioButton;
};

class WxControlRadio : public WxRadioButton, public WxPlatformControl {
 public:
  // itemNumber: the item's number in its group (1 for the first, 0 outside a group): a first
  // item or one outside a group begins a native group of its own.
  WxControlRadio(wxWindow* parent, const wxPoint& position, int itemNumber, int wrapWidth);
  // The toolkit's restyling no longer reaches the control once it goes.
  ~WxControlRadio() override;

  // Nothing for null; the text as it comes becomes the label, wrapped to the wrap width; the
  // window then takes its best size.
  void SetText(std::string_view text) override;
  std::string GetText() const override { return label_; }
  // The text as written, however its label is wrapped (unless the view names the radio).
  std::string GetAccessibleName() override;
  // The selected byte and the native check go together.
  void Select() override;
  void Deselect() override;
  bool IsChoiceControl() const override { return true; }
  // Shown, it takes the size its text asks now (FitChoiceToText), whether the view shows it or a
  // layout matches the window to its view.
  void Show() override;
  void SyncVisibility() override;
  // The radio becomes the focus ring's current control (the previous one hears it lost it).
  bool AcceptsControlFocus() override;
  // A second request for the radio being focused or clicked returns at once.
  bool TakeFocus() override;
  // Delete clears the radio and tells the view (Click); the arrow keys go to the view's ArrowKey
  // (the library's own arrow handling would choose a neighbour: they end here); characters 32
  // to 300 to its CharTyped.
  void OnChar(wxKeyEvent& event) override;
  void ApplyFont() override;
  void ApplyColours() override;

  // The native check, without a click of the radio's own reaching the program.
  void SetValue(bool value) override;

  [[nodiscard]] bool IsSelectedItem() const { return selected_; }
  // The hidden radio that leads the native group (no window; unparented, never shown).
  GtkWidget* NoneRadio() const { return none_; }
  // The radio whose click or focus is being handled, or null (one for the whole program).
  static WxControlRadio* Busy();

 private:
  // The library's own making of a radio, the native radio made bare in the leader's group and
  // given its label widget here (see the definition).
  void CreateInGroup(wxWindow* parent, const wxPoint& position, const wxSize& size,
                     GtkWidget* leader);
  static void OnNativeClicked(GtkWidget* button, WxControlRadio* radio);
  // Checks the group's hidden radio, which clears the visible ones.
  void CheckNone();
  void OnSelected(wxCommandEvent& event);
  // The native state back to the selected bytes of the group.
  void RestoreGroup();
  // The radio of the same native group chosen now (its selected byte), or null.
  WxControlRadio* SelectedInGroup() const;

  // Styled by classes: nothing is inherited while it is made.
  void InheritAttributes() override {}

  GtkWidget* none_ = nullptr;  // one reference, given back when the radio goes
  std::string label_;
  int wrapWidth_;
  bool selected_ = false;
};
