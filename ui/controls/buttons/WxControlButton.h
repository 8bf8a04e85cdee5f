#pragma once
// The buttons of a screen: a command (confirm, continue, next or previous screen, print,
// calculator, help, settings, file manager, sign, stop ...) that the form engine numbers by its
// command code. A press raises the controller's "Clicked" event through the button's view.
//   WxControlButtonBase    the command code, the tool tip, the press; the commit bar's cancel
//                          button is found through it (CommandButton, Escape on a screen)
//     WxControlButton      a borderless picture button whose five images it composes itself from
//                          the code's picture and the caption: normal, focused, pressed, hovered,
//                          hovered and focused
//     WxAcc_ControlButton  screen-reader mode: a plain push button with the caption as its label
//
// The picture, tool tip, caption colour and image layout of each code are rules without a window
// (ui/rules/ButtonRules.h). Pressed through its accessible action (a screen reader, voice
// control), a button only queues its click: the command runs after the bus's call has answered
// (QueueAccessibleButtonPresses, ui/desktop/ToolkitSetup.h, set up at start for every window).
#include <array>
#include <string>
#include <string_view>

#include <wx/bmpbuttn.h>
#include <wx/button.h>

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/rules/ButtonRules.h"
#include "ui/screens/ScreenParts.h"

class WxControlButtonBase : public WxPlatformControl, public CommandButton {
 public:
  WxControlButtonBase(wxWindow* window, int commandCode);

  // --- CommandButton ---
  int CommandCode() const override { return commandCode_; }
  // Presses the button as the user would.
  void Click() override { Press(); }

  // An empty caption is ignored. The display form becomes the caption; a window without a tool
  // tip of its own, or a code without one, takes the caption as its tool tip (the popup button
  // "Open" and the quoted caption).
  void SetText(std::string_view text) override;
  std::string GetText() const override { return caption_; }
  // Buttons are not chosen: both do nothing.
  void Select() override {}
  void Deselect() override {}
  // The code's tool tip (ButtonRules.h): its message when the message texts hold it.
  std::string ToolTipText() const override;
  // The caption (else the window's label) without trailing blanks, and " knop".
  std::string GetAccessibleName() override;
  // Enter presses the button.
  void OnChar(wxKeyEvent& event) override;

  // Only while the view is shown and enabled: under the factory's busy cursor the view raises its
  // controller's "Clicked" event. The control may be gone afterwards.
  void Press();

 protected:
  // The tool tip at creation: the code's, else the one the view gave.
  void SetInitialToolTip(std::string_view toolTip);
  // The native click: presses unless a busy cursor shows (a command still runs) or the window is
  // going; the click ends here.
  void OnClicked(wxCommandEvent& event);
  // The caption shown on the native button.
  virtual void ShowCaption(const std::string& caption) = 0;

 private:
  int commandCode_;
  std::string caption_;
};

// Styled by the stylesheet's picture-button class; its font and background are wx's only, for the
// images it draws.
class WxControlButton : public StyledWindow<wxBitmapButton>, public WxControlButtonBase {
 public:
  WxControlButton(wxWindow* parent, const wxPoint& position, int commandCode,
                  std::string_view toolTip);

  // The shared SetText, then the images are composed again from the picture and the caption.
  void SetText(std::string_view text) override;
  // The bold font; the popup button's is underlined too. Only the images are drawn in it.
  void ApplyFont() override;
  // The background of the parent window, which the images are drawn on.
  void ApplyColours() override;
  // The focused images follow the focus (the hovered one while the pointer is over it).
  void SetFocusState(bool focused) override;

  // The composed image of a state (invalid before a caption composed them).
  const wxBitmap& Image(ButtonState state) const { return images_[static_cast<int>(state)]; }

 protected:
  void ShowCaption(const std::string& caption) override;
  // The image shown and what the toolkit puts around it; the toolkit measures the first button
  // of a theme and stylesheet, the others are sized by that.
  wxSize DoGetBestSize() const override;

 private:
  void ComposeImages(const std::string& caption);
  // The caption's size in the button's font.
  PixelSize CaptionSize(const std::string& caption) const;
  // Composes the five images of the code's picture and a caption of that size in the button's
  // font.
  std::array<wxBitmap, 5> ComposeAll(const wxBitmap& picture, const std::string& caption,
                                     PixelSize text) const;
  void OnColoursChanged(wxSysColourChangedEvent& event);
  void OnLayoutChanged(wxCommandEvent& event);
  void OnFocus(wxFocusEvent& event);
  // Shows the normal and hovered images that go with the focus.
  void ShowFocusImages(bool focused);

  std::array<wxBitmap, 5> images_;
};

class WxAcc_ControlButton : public wxButton, public WxControlButtonBase {
 public:
  WxAcc_ControlButton(wxWindow* parent, const wxPoint& position, int commandCode,
                      std::string_view toolTip);

 protected:
  void ShowCaption(const std::string& caption) override;
};

// The picture of a command code (invalid for a code without one).
wxBitmap CommandPicture(int commandCode);
