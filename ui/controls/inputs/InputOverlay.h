#pragma once
// The painter of the input fields' frames and sign strips. GTK draws a native text field itself,
// so what the program draws around it (the rounded frame, the currency or percent strip) goes on
// the parent window. Drawing there after the native paint through a client DC shows nothing
// reliably on GTK 3; instead one painter per parent window sits in front of the parent's event
// handlers, lets the parent paint itself first and then has each of its fields paint its overlay
// on the same paint DC.
//
// A field attaches itself when it is created and detaches when it goes; the last field to go
// takes the painter off the parent.
#include <vector>

#include <wx/event.h>

class WxControlIText;
class wxWindow;

class InputOverlay : public wxEvtHandler {
 public:
  static void Attach(WxControlIText& field, wxWindow& parent);
  static void Detach(WxControlIText& field, wxWindow& parent);

 private:
  explicit InputOverlay(wxWindow& parent);
  static InputOverlay* Find(wxWindow& parent);
  void OnPaint(wxPaintEvent& event);

  wxWindow& parent_;
  std::vector<WxControlIText*> fields_;
};
