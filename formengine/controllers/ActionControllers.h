#pragma once
// The script actions of a controller.
//   ActionListController   a controller's actions (made on first use), run for the event they
//                          belong to, in list order; the first that answers false stops the rest
//     ActionController     one action: its event, its kind (what it does), and for a popup its
//                          screen name and target path; a function action calls its data
//                          binding
// Click actions that open a popup go last: a click action added later is put in front of them.
// An action that closes or replaces the screen ends the walk at once; nothing of the old screen
// is touched afterwards.
#include <optional>
#include <string>
#include <string_view>

#include "formengine/controllers/BaseController.h"

// What an action does (the scripts' numbers). Any other number is a command the product carries
// out itself.
enum class ActionKind : int {
  kCallFunction = -1,  // the truth of the bound function (true without one)
  kAbout = 0,          // the about text, shown at once
  kSelectTaxpayer = 1,
  kSelectPartner = 2,
  kOpenPopup = 3,        // the popup screen of the screen name, on the target path
  kCloseMainWindow = 9,  // closes the program the way every close does
  kDefaultAction = 11,   // the current screen's default action
  kHelp = 12,            // the help at the action's (inherited) topic
  kFileManagementChoice = 600,
  kQueueFileManagement = 601,
};

// The title of the about box.
inline constexpr std::string_view kAboutTitle = "Informatie";

class ActionController : public BaseController {
 public:
  ActionController() = default;
  ActionController(ControllerEvent event, int kind);

  // Runs the action for the event; false for another event (or none). Kinds 0 to 12 answer
  // true.
  [[nodiscard]] bool Execute(ControllerEvent event);

  // 0: never runs.
  void SetEventCode(int code) { eventCode_ = code; }
  int EventCode() const { return eventCode_; }
  void SetKind(int kind) { kind_ = kind; }
  int Kind() const { return kind_; }
  // An empty path is ignored; one that does not start at the root ("/") is taken relative to
  // the current scope.
  void SetTargetPath(std::string_view path);
  const std::optional<std::string>& TargetPath() const { return targetPath_; }
  // No name is ignored; a name replaces an earlier one.
  void SetScreenName(std::optional<std::string_view> name);
  const std::optional<std::string>& ScreenName() const { return screenName_; }
  // A click action that opens a popup screen.
  [[nodiscard]] bool OpensPopupOnClick() const;

 private:
  [[nodiscard]] bool Run();

  std::optional<std::string> targetPath_;
  int eventCode_ = 0;
  int kind_ = static_cast<int>(ActionKind::kCallFunction);
  std::optional<std::string> screenName_;
};

class ActionListController : public ActionListBase {
 public:
  BaseController* AddChild(std::unique_ptr<BaseController> child, bool append) override;
  // Runs the event's actions (see above); true for a list without any.
  [[nodiscard, gnu::warn_unused_result]] bool HandleEvent(ControllerEvent event) override;
  [[nodiscard, gnu::warn_unused_result]] bool RunFirst(ControllerEvent event) override;
};
