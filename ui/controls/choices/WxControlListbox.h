#pragma once
// The drop-down lists of a screen.
//   WxControlListbox      a drop-down list at least its minimum width, else its widest entry,
//                         wide (plus 25 pixels for the button), and never narrower than the
//                         toolkit shows its widest entry in (ListWidth)
//   WxControlListboxItem  an entry of a list (no window): added to the list the first time it
//                         is shown or selected
#include <string>
#include <string_view>

#include <wx/choice.h>
#include <wx/weakref.h>

class wxScrolledWindow;

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"

class WxControlListboxItem;

// The toolkit keeps a list's keyboard focus on an inner button the accessibility toolkit does
// not show: every list reads as focused itself while the focus is inside it, as the program sets
// up at start (ReadFocusInsideListsAsOwn, ui/desktop/ToolkitSetup.h); this list tells a screen
// reader of each change of it (also a list of the library's own windows, such as the print
// preview's zoom).
void ReadFocusInsideAsOwn(wxChoice& list);

// The wheel over a list never changes its choice: the toolkit's list takes the wheel, and a user
// who scrolled a long screen changed an answer unseen. It scrolls what the list stands on, as it
// does anywhere else there: `scrolled` (a window beside the list), else the scrolled frame around
// the list; a click or the keys change the list. So does the wheel over any window the toolkit
// scrolls itself (a label of several lines, which has nothing to scroll).
void WheelScrollsPast(wxWindow& window, wxScrolledWindow* scrolled = nullptr);

class WxControlListbox : public StyledWindow<wxChoice>, public WxPlatformControl {
 public:
  // minimumWidth: in pixels (below 1: as wide as the widest entry). Made styled by the
  // stylesheet's classes of the font and colours ApplyFont and ApplyColours give it: the box
  // classes on the list's own node, the leaf classes on the cell that shows the chosen entry.
  WxControlListbox(wxWindow* parent, const wxPoint& position, int minimumWidth);

  bool IsChoiceControl() const override { return true; }
  // Delete is swallowed; the wheel scrolls the screen (WheelScrollsPast).
  void OnChar(wxKeyEvent& event) override;
  void ApplyFont() override;
  void ApplyColours() override;

  // Appends an entry with the item as its client data; answers its index.
  int AppendEntry(WxControlListboxItem& item, const std::string& text);
  void ChangeEntry(int index, const std::string& text);
  // An entry whose item ended chooses nothing any more.
  void ForgetEntry(int index);
  int WidestEntry() const { return widest_; }
  // The selection when the list last took the focus (the platform has no drop-down event).
  int RememberedSelection() const { return remembered_; }

 private:
  void Measure(const std::string& text);
  // What the toolkit puts around the entry it shows (padding, button), asked once per font and
  // theme.
  int Chrome() const;
  void OnChoice(wxCommandEvent& event);
  void OnFocus(wxFocusEvent& event);

  int minimumWidth_;
  int widest_ = 0;
  int remembered_ = wxNOT_FOUND;
};

class WxControlListboxItem : public WxPlatformControl {
 public:
  // list: the pen's parent when it is a list; an entry without a list is never shown.
  WxControlListboxItem(WxControlListbox* list, std::string_view text);
  ~WxControlListboxItem() override;

  void Show() override { EnsureAdded(); }
  void Hide() override {}
  // An entry is chosen inside its list, never a stop of the Tab walk of its own: the list is.
  bool IsVisibleInView() const override { return false; }
  void SetText(std::string_view text) override;
  std::string GetText() const override { return text_; }
  void Select() override;
  void Deselect() override;

  // -1 until added.
  int Index() const { return index_; }
  WxControlListbox* List() const { return list_.get(); }

 private:
  void EnsureAdded();

  wxWeakRef<WxControlListbox> list_;
  std::string text_;
  int index_ = -1;
};
