#pragma once
// The areas of a screen besides the task list and the note.
//   ContentController    the script-filled content: a panel (64 columns by 50 rows) that the
//                        screen script fills, and the commit bar under it, rebuilt from the
//                        script's flag word
//     PanelController
//     CommitController
//   ContextController    the line above the main screen's content naming whose return it is
// The screen that owns them (AreaScreen) loads scripts into the content and keeps it current.
#include <optional>
#include <string>
#include <string_view>

#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/parser/ParserController.h"

class CommitController;
class PanelController;

// Screen flags the areas read beyond the commit bar's own (BarControllers.h).
inline constexpr int kScreenFlagShowContext = 0x2000;  // the main screen shows its context line

class ContentController : public ParserController {
 public:
  static constexpr int kPanelColumns = 64;
  static constexpr int kPanelRows = 50;

  // `screen` is the screen the content and its commit bar serve.
  explicit ContentController(BaseController& screen);
  ~ContentController() override;

  // --- the area -------------------------------------------------------------------------------
  int AreaKind() const override { return 3; }
  // The panel's data is bound to the path, and the scope starts from the component it names.
  void SetScope(std::string_view path) override;
  // On the main screen the flag 0x2000 shows the context line; the commit bar gets the flags.
  void TargetArea(int screenFlags) override;
  void ShowContext(std::string_view text, bool shown) override;
  int ScreenFlags() const override;
  BaseController* Panel() override { return panel_; }
  [[nodiscard, gnu::warn_unused_result]] bool Finish() override {
    return true;  // a screen needs no finishing
  }
  [[nodiscard, gnu::warn_unused_result]] bool PrintAborted() override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool ScreenReaderMode() const override;
  // Prefixed with the program's title on the main screen; placeholders filled.
  void SetTitle(std::string_view title) override;

  // --- the controller -------------------------------------------------------------------------
  // The colour pair also goes to the control.
  void SetSize(ColourPair colour) override;
  // A "verder" screen starts on its last button (outside screen-reader mode); any other on its
  // first input, or its first stop that holds the focus itself (screen-reader mode: its title).
  BaseController* FocusForward(BaseController* start) override;
  // Refreshes the area and its screen, then answers yes.
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
  // The area's scope is current while the children unbind.
  void DeleteChildren() override;

  GomScope& Scope() { return scope_; }
  [[nodiscard]] bool IsScopeValid() const { return scopeValid_; }
  CommitController* CommitBar() const { return commitBar_; }
  // The script loaded into the area (at most 11 characters).
  const std::string& ScreenName() const { return screenName_; }
  void SetScreenName(std::string_view name);

 private:
  BaseController& screen_;
  GomScope scope_;
  std::string screenName_;
  PanelController* panel_ = nullptr;
  CommitController* commitBar_ = nullptr;
  bool scopeValid_ = false;
};

// Whose return the screen shows: 0 both (or no joint request), 1 the taxpayer, 2 the partner.
enum class ContextPersonKind : int { kBoth = 0, kTaxpayer = 1, kPartner = 2 };

class ContextController : public BaseController {
 public:
  ContextController();

  // Without a text the line names the person (or both persons of a joint request).
  void SetContext(bool shown, bool scopeValid, std::optional<std::string_view> text);
  // Shown while the shown byte is set.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;

  [[nodiscard]] bool IsShownFlag() const { return shown_; }
  void SetShownFlag(bool shown) { shown_ = shown; }
  ContextPersonKind PersonKind() const { return kind_; }

 private:
  bool shown_ = false;
  ContextPersonKind kind_ = ContextPersonKind::kBoth;
};

// The script names of screens keep at most this many characters.
inline constexpr std::size_t kMaxScreenNameLength = 11;
