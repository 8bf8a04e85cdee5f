#include "ui/screens/ModalSupport.h"

#include <string>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/utils.h>

#include "core/iface/PlatformFactory.h"
#include "ui/screens/WxControlScreen.h"

wxWindow* ProgramMainWindow() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    const int status = factory->GetStatusCode();
    PlatformControl* main = factory->GetMainScreen();
    factory->SetStatusCode(status);
    if (auto* control = dynamic_cast<WxPlatformControl*>(main); control != nullptr)
      return control->GetWindow();
  }
  WxControlScreen* bottom = WxControlScreen::GetTopScreen();
  while (bottom != nullptr && bottom->PreviousScreen() != nullptr)
    bottom = bottom->PreviousScreen();
  return bottom != nullptr ? bottom->GetWindow() : nullptr;
}

BusyCursorPause::BusyCursorPause() {
  while (levels_ < kMostLevels && wxIsBusy()) {
    wxEndBusyCursor();
    ++levels_;
  }
}

BusyCursorPause::~BusyCursorPause() {
  for (int i = 0; i < levels_; ++i) wxBeginBusyCursor();
}

namespace {

// The library's mnemonic marks as GTK writes them: "&Ja" becomes "_Ja", "&&" a plain "&" and a
// plain "_" is doubled.
std::string GtkMnemonics(const std::string& label) {
  std::string gtk;
  gtk.reserve(label.size() + 2);
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '_') {
      gtk += "__";
    } else if (label[i] != '&') {
      gtk += label[i];
    } else if (i + 1 < label.size() && label[i + 1] == '&') {
      gtk += '&';
      ++i;
    } else {
      gtk += '_';
    }
  }
  return gtk;
}

}  // namespace

void KeepOwnLabel(wxButton& button) {
  GtkWidget* widget = button.GetHandle();
  if (widget == nullptr || !GTK_IS_BUTTON(widget)) return;
  GtkButton* gtkButton = GTK_BUTTON(widget);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  if (!gtk_button_get_use_stock(gtkButton)) return;
  gtk_button_set_use_stock(gtkButton, FALSE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_button_set_use_underline(gtkButton, TRUE);
  gtk_button_set_label(gtkButton, GtkMnemonics(button.GetLabel().utf8_string()).c_str());
  button.InvalidateBestSize();
}
