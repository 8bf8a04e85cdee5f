#pragma once
// The task menu of the main window, and what stands in for it in screen-reader use.
//   WxControlMenu              the task menu area beside the content: it scrolls the task list
//                              (its main child) and paints the strip and the background picture
//   WxAcc_ControlMenu          for screen-reader use: the main window's menu bar
//     WxAcc_ControlBestandMenu   "Bestand": files, settings, print, exit
//     WxAcc_ControlHelpMenu      "Help": help, version (appended with the task menu "Navigatie"
//                                by the first accessible task)
// The menu bar's commands go to the application class (ui/app), exit to the main window. An item
// a screen reader presses while its menu is closed is chosen as from the open menu, as the
// program sets up at start for every menu bar (PressClosedMenuItemsAsChosen,
// ui/desktop/ToolkitSetup.h).
#include <wx/menu.h>

#include "ui/screens/Bars.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WxControlFrame.h"

class wxBoxSizer;
class wxDC;

// The ids of the accessible menus' items.
inline constexpr int kMenuFiles = 5000;
inline constexpr int kMenuExit = 5006;
inline constexpr int kMenuPrint = 5010;
inline constexpr int kMenuVersion = 5014;
inline constexpr int kMenuHelp = 5015;
inline constexpr int kMenuSettings = 5022;

class WxControlMenu final : public WxControlScrolledFrame, public TaskMenuArea {
 public:
  static constexpr int kStripWidth = 5;

  // In the parent's window at the position; it becomes the top screen's menu.
  WxControlMenu(wxWindow* parent, const wxPoint& position);

  // The task list (the main child) between spacers, scrolling in steps of 15 (scaled).
  wxSizer* GetLayoutSizer() override;
  void ArrangeChild(WxPlatformControl& child) override;
  // F12 in screen-reader mode: the task list goes off or on (outside it, it stays on), and the
  // user hears which.
  void ToggleMenu() override;
  [[nodiscard]] bool IsMenuOn() const { return menuOn_; }
  void PaintOn(wxDC& dc) override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  // The area's colour follows the system's before the task list's entries take it from there.
  void OnColoursChanged(wxSysColourChangedEvent& event);
  void PlaceTaskList();

  wxBoxSizer* sizer_ = nullptr;
  wxBoxSizer* row_ = nullptr;  // spacer, task list, scroll bar's room
  bool menuOn_ = true;
};

class WxAcc_ControlBestandMenu final : public wxMenu {
 public:
  // Files (2532), settings (2530), print (2529), exit (2534).
  WxAcc_ControlBestandMenu();
};

class WxAcc_ControlHelpMenu final : public wxMenu {
 public:
  // "Help", "Versie informatie".
  WxAcc_ControlHelpMenu();
};

class WxAcc_ControlMenu final : public wxMenuBar,
                                public WxControlFrame,
                                public WindowlessPanelHost {
 public:
  // Becomes the menu bar of the top screen's frame with the "Bestand" menu.
  WxAcc_ControlMenu();
  // Its frame deletes it: a task list without a window of its own stays behind, parentless.
  ~WxAcc_ControlMenu() override;

  // The task menu titled "Navigatie" (when given) and then "Help", once: the first accessible
  // task appends them.
  void AppendTaskMenus(wxMenu* navigation);
  [[nodiscard]] bool HasTaskMenus() const { return taskMenus_; }
  // Leaves its frame first (a frame deletes the menu bar it holds).
  void EndControl() override;

 private:
  bool taskMenus_ = false;
};
