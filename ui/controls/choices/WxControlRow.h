#pragma once
// The containers that arrange a screen's controls in lines. They turn the pixel positions the
// layout pen gave their children into box sizers (ui/rules/RowRules.h places them), made once,
// the first time the screen asks for their layout sizer.
//   WxControlGroup               a group (also the ordinary period and balance groups): one
//                                horizontal box per pen line of its children
//     WxControlRadioGroup        radio items: keys and the focus go to the chosen radio
//   WxControlRow                 a row of a screen, at least its row height high, its background
//                                from the pen's colour code
//     WxAcc_ControlRow           screen-reader mode: every input on a line of its own, behind an
//                                extra label that repeats the input's label text; the label is
//                                chained to the input (shown and hidden with it) and labels it for
//                                the accessibility toolkit
//       WxAcc_WxControlPeriodGroup, WxAcc_WxControlBalanceGroup  the same for a period's from
//                                and to, and for a balance's amounts
#include <functional>
#include <optional>
#include <vector>

#include <wx/panel.h>

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/rules/RowRules.h"

class BaseView;
class PlatformControl;
class WxControlRadio;

class WxControlGroup : public StyledWindow<wxPanel>, public WxPlatformControl {
 public:
  // Made with the parent's colours and the font it inherits there, shown through from the
  // parent: the group has no look of its own.
  WxControlGroup(wxWindow* parent, const wxPoint& position);

  bool IsChoiceControl() const override { return true; }
  bool PassesFontOn() const override { return m_inheritFont; }
  // A group stretches in the sizer of its parent.
  bool HasFrame() const override { return true; }
  // A container: Tab passes through it to its controls, never stops on the group itself.
  bool IsVisibleInView() const override { return false; }
  // Made once: every child control arranged in window order.
  wxSizer* GetLayoutSizer() override;
  // Places the child while the sizer is made; a child handed over when it is made waits for that.
  void ArrangeChild(WxPlatformControl& child) override;
  // The group takes the size its sizer asks for.
  void FinishLayout() override;
  // The parent's text and background colours.
  void ApplyColours() override;

 private:
  // The parent's new colours, before the choices inside take theirs.
  void OnColoursChanged(wxSysColourChangedEvent& event);

  GroupPlanner planner_;
  std::vector<wxWindow*> windows_;
  std::vector<int> penX_;  // by the windows' numbers
  bool arranging_ = false;
};

class WxControlRadioGroup : public WxControlGroup {
 public:
  WxControlRadioGroup(wxWindow* parent, const wxPoint& position);

  // The last child radio whose selected byte is set, or null.
  WxControlRadio* SelectedRadio() const;
  // Keys go to the chosen radio; without one they go on.
  void OnChar(wxKeyEvent& event) override;
};

class WxControlRow : public StyledWindow<wxPanel>, public WxPlatformControl {
 public:
  // minimumHeight: in pixels. colourCode and colourValue: the pen's colour pair. Made with the
  // font and colours ApplyFont and ApplyColours give it, as box classes where the colour is one
  // of the table's (a colour of the script's own is the row's own style).
  WxControlRow(wxWindow* parent, const wxPoint& position, int minimumHeight, int colourCode,
               int colourValue);

  // A shown row with an area repaints that area on the top screen before it hides.
  void Hide() override;
  bool PassesFontOn() const override { return m_inheritFont; }
  // A container: Tab passes through it to its controls, never stops on the row itself (GTK
  // would hand the focus on to a child, and the ring would look for it in the next row).
  bool IsVisibleInView() const override { return false; }
  // Made once: without children and without a height, none (the row takes no room);
  // otherwise the lines of the children, at least the content width by the row height.
  wxSizer* GetLayoutSizer() override;
  // Places the child while the sizer is made; a child handed over when it is made waits for that.
  void ArrangeChild(WxPlatformControl& child) override;
  void FinishLayout() override;
  void ApplyFont() override;
  // The parent's text colour; the background from the pen's colour code.
  void ApplyColours() override;
  // The background of a row of that colour pair (entry: the row's colour index) on the parent.
  static wxColour Background(int colourCode, int colourValue, int entry, const wxWindow& parent);
  // The table entry that background comes from, or -1 when it is the parent's or the script's
  // own colour.
  static int BackgroundEntry(int colourCode, int entry);

  int MinimumHeight() const { return minimumHeight_; }
  // The plan the sizers were built from (empty before the first layout).
  const std::optional<RowPlanner>& Planner() const { return planner_; }
  // The windows of the plan, by their number.
  const std::vector<wxWindow*>& PlannedWindows() const { return windows_; }
  // Where the pen put a child in the row (its x when the plan was made), or -1 for a window the
  // plan does not hold.
  int PenX(const wxWindow* window) const;

 protected:
  // A shown row that moves repaints its old area first.
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
  RowPlanner& Plan() { return *planner_; }
  // Whether the sizer is being made (children are arranged only then).
  [[nodiscard]] bool Arranging() const { return arranging_; }
  // The child as the planner sees it (its number given on first sight).
  PlannedChild Planned(WxPlatformControl& child);

 private:
  void OnColoursChanged(wxSysColourChangedEvent& event);

  int minimumHeight_;
  int colourCode_;
  int colourValue_;
  std::optional<RowPlanner> planner_;
  std::vector<wxWindow*> windows_;
  std::vector<int> penX_;  // by the windows' numbers
  bool arranging_ = false;
};

class WxAcc_ControlRow : public WxControlRow {
 public:
  // Makes a label in the row for a child's view (textWidth in columns, labelKind as the labels
  // family takes them), or null: the accessible factory hands it in when it makes the row.
  using ExtraLabelMaker = std::function<PlatformControl*(WxPlatformControl& row, BaseView* view,
                                                         int textWidth, int labelKind)>;

  WxAcc_ControlRow(wxWindow* parent, const wxPoint& position, int minimumHeight, int colourCode,
                   int colourValue, ExtraLabelMaker makeExtraLabel);

  void ArrangeChild(WxPlatformControl& child) override;

 private:
  // The extra label for the child, chained to it; null when none is made.
  WxPlatformControl* MakeExtraLabel(WxPlatformControl& child);

  ExtraLabelMaker makeExtraLabel_;
};

class WxAcc_WxControlPeriodGroup : public WxAcc_ControlRow {
 public:
  using WxAcc_ControlRow::WxAcc_ControlRow;
};

class WxAcc_WxControlBalanceGroup : public WxAcc_ControlRow {
 public:
  using WxAcc_ControlRow::WxAcc_ControlRow;
};

// The child as a row or group plans it: position in its parent, width, alignment, stretch,
// input border and frame.
PlannedChild PlannedChildOf(WxPlatformControl& child, int number);
