#include "ui/factory/families/Screens.h"

#include <string>
#include <utility>

#include "ui/dialogs/DirectoryDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/factory/families/Notes.h"
#include "ui/screens/Bars.h"
#include "ui/screens/MainWindows.h"
#include "ui/screens/MenuAreas.h"
#include "ui/screens/WxControlFrame.h"

WxPlatformControl* MakeMainWindow(const ControlPlace& place, std::string_view title) {
  if (place.accessible)
    return new WxAcc_ControlMain(place.view, title, &CloseShownNote);  // the library owns it
  return new WxControlMain(place.view, title, &CloseShownNote);
}

// A popup stands over the screen below it: without one there is nothing to stand over.
WxPlatformControl* MakePopupWindow(const ControlPlace& place, std::string_view title) {
  if (WxControlScreen::GetTopScreen() == nullptr) return place.NotMade();
  return new WxControlPopup(place.view, title);
}

WxPlatformControl* MakeDirectoryDialog(const ControlPlace& place, std::string_view folder) {
  auto* dialog =
      new WxDirectoryDialog(std::string(folder));  // ends itself when its view lets go of it
  dialog->SetView(place.view);
  return dialog;
}

WxPlatformControl* MakeMenu(const ControlPlace& place) {
  if (place.accessible) {
    // The menu bar of the main window: a screen with a frame must be there.
    if (WxControlScreen::GetTopScreen() == nullptr) return place.NotMade();
    return new WxAcc_ControlMenu();
  }
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  auto* menu = new WxControlMenu(parent, place.position);
  place.parent->ArrangeChild(*menu);
  return menu;
}

WxPlatformControl* MakeToolbar(const ControlPlace& place) {
  WxPlatformControl* parent = AreaParent(place.parent);
  wxWindow* window = parent != nullptr ? parent->GetWindow() : nullptr;
  if (window == nullptr) return place.NotMade();
  WxControlToolbar* toolbar =
      place.accessible ? new WxAcc_ControlToolbar(window) : new WxControlToolbar(window);
  parent->ArrangeChild(*toolbar);
  return toolbar;
}

WxPlatformControl* MakePanel(const ControlPlace& place) {
  if (dynamic_cast<WindowlessPanelHost*>(place.parent) != nullptr) {
    if (auto* frame = dynamic_cast<WxControlFrame*>(place.parent))
      return new WindowlessPanel(*frame);  // ends itself when its view lets go of it
  }
  if (place.ParentWindow() == nullptr) return place.NotMade();
  auto* panel = new WxControlPanel(*place.parent, place.position);  // owned by its parent window
  place.parent->ArrangeChild(*panel);
  return panel;
}

WxPlatformControl* MakeMessage(const ControlPlace& place, std::string_view text, int kind,
                               int buttonSet, std::string_view title, int helpTopic) {
  auto* message = new WxControlMessage(place.factory, MessageContent{.text = std::string(text),
                                                                     .title = std::string(title),
                                                                     .kind = kind,
                                                                     .buttonSet = buttonSet,
                                                                     .helpTopic = helpTopic});
  message->SetView(place.view);
  return message;
}
