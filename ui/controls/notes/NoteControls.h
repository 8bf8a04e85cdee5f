#pragma once
// The explanation beside a question (ui/factory/families/Notes.h makes them):
//   WxControlNote          the note window: a borderless floating tool window titled
//                          "Toelichting" with a caption line (title and close button) and an
//                          HTML view of the explanation, placed beside the question it explains
//     NoteCaptionTitle     the caption's title
//     NoteCaptionButton    the caption's close button (id 5001)
//     WxNoteLabelHandler   the HTML view's keys: Shift+F1 (and Escape in screen-reader mode)
//                          close the note, F1 asks the help of what it explains; the note's
//                          other stops answer the same keys
//   WxControlInstruction   the small picture button beside a question that opens and closes its
//                          explanation
//
// One note exists at a time (Current()); it lives with the main window, shown and hidden as
// explanations are opened and closed.
#include <string>
#include <string_view>

#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/screens/ModalSupport.h"

class WxControlNote;
class wxBoxSizer;
class wxHtmlLinkEvent;
class wxHtmlWindow;

/// The title of the note's caption line.
class NoteCaptionTitle final : public ClassStyledWindow<wxStaticText> {
 public:
  NoteCaptionTitle(wxWindow* parent, const wxString& label, long style)
      : ClassStyledWindow<wxStaticText>(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                        style) {}
};

/// The close button of the note's caption line.
class NoteCaptionButton final : public wxBitmapButton {
 public:
  using wxBitmapButton::wxBitmapButton;
};

/// The keys of the note's HTML view.
class WxNoteLabelHandler final : public wxEvtHandler {
 public:
  explicit WxNoteLabelHandler(WxControlNote& note);

 private:
  void OnKeyDown(wxKeyEvent& event);

  WxControlNote& note_;
};

/// The note window that shows the explanation of one question at a time.
class WxControlNote final : public wxFrame, public WxPlatformControl {
 public:
  // The close button's id, also sent by the keys that close the note.
  static constexpr int kCloseId = 5001;

  // A frame over the parent window (none: a frame of its own).
  explicit WxControlNote(wxWindow* parent);
  ~WxControlNote() override;

  // The one note, or null.
  static WxControlNote* Current();

  // Builds the page of the explanation (BuildNotePage) and sets it into the HTML view.
  void SetText(std::string_view text) override;
  std::string GetText() const override { return text_; }
  // Lays the note out, places it beside its question and shows it without taking the focus
  // from the question (in screen-reader mode the HTML view takes it).
  void Show() override;
  void Hide() override;
  bool AcceptsControlFocus() override { return false; }
  wxSizer* GetLayoutSizer() override;
  void FinishLayout() override;
  void ApplyFont() override;
  void ApplyColours() override;
  void EndControl() override;

  // Raises the view's click notification, which closes the explanation.
  void CloseExplanation();
  // Shift+F1 (and Escape in screen-reader mode) press the close button; false for other keys.
  [[nodiscard]] bool CloseByKey(const wxKeyEvent& event);
  // F1 presses the help button (hidden or not): the help of what the note explains. False for
  // other keys.
  [[nodiscard]] bool HelpByKey(const wxKeyEvent& event);
  // Places the frame beside the subject (PlaceNote).
  void Place();

  wxHtmlWindow* HtmlView() const { return html_; }
  NoteCaptionTitle* CaptionTitle() const { return title_; }
  NoteCaptionButton* CaptionButton() const { return button_; }
  const std::string& Page() const { return page_; }

 private:
  // The caption's title in bold.
  void ApplyTitleFont();
  // The control of the question the note explains, or null.
  WxPlatformControl* SubjectControl() const;
  // The first child control besides the note's own windows (the help button), or null.
  WxPlatformControl* OtherControl() const;
  void OnButton(wxCommandEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnActivate(wxActivateEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnLink(wxHtmlLinkEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);
  void OnLayoutChanged(wxCommandEvent& event);
  void OnParentMoved(wxEvent& event);
  void OnParentColoursChanged(wxSysColourChangedEvent& event);
  void ReleaseKeys();

  wxHtmlWindow* html_ = nullptr;
  NoteCaptionTitle* title_ = nullptr;
  NoteCaptionButton* button_ = nullptr;
  WxPlatformControl* other_ = nullptr;
  wxBoxSizer* sizer_ = nullptr;
  WxNoteLabelHandler keys_;
  KeyboardKeeper keeper_;
  bool keysPushed_ = false;
  std::string text_;
  std::string page_;
};

/// The button beside a question that opens and closes its explanation.
class WxControlInstruction final : public wxBitmapButton, public WxPlatformControl {
 public:
  WxControlInstruction(wxWindow* parent, const wxPoint& position);

  // Expands (Select) or collapses (Deselect): picture, focus image and tool tip follow.
  void Select() override;
  void Deselect() override;
  [[nodiscard]] bool IsExpanded() const { return expanded_; }
  std::string ToolTipText() const override;
  // "Invulinstructie bij" and the question it explains (its view's label), so that a screen
  // reader tells the buttons of a screen apart; "Invulinstructie" alone without a question.
  std::string GetAccessibleName() override;

 protected:
  // The picture shown as the toolkit measures it; measured once per theme and picture size.
  wxSize DoGetBestSize() const override;

 private:
  // The picture with a dotted frame one pixel inside its edge.
  void MakeFocusImage(const wxBitmap& picture);
  void ShowPicture();
  void OnClick(wxCommandEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);

  bool expanded_ = false;
};
