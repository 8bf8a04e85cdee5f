#pragma once
// How rows and groups turn the pixel positions the layout pen gave their children into nested box
// sizers, without a window. The planners below build a plan (boxes, spacers and windows named by
// number); the row and group controls (ui/controls/choices) build the library's sizers from it,
// and PlanWindowX lays a plan out the way the library's box sizers do, so tests see the pixel
// column each child ends up in.
//
// A row keeps each child where the pen put it, while wider content still pushes later children
// to the right: the children of one pen line go into columns (horizontal boxes) that are closed
// at the width up to the next child; a right-aligned label ends where its position lies, pushed to
// the right end of the column before it.
#include <map>
#include <optional>
#include <vector>

#include "ui/rules/BitmapRules.h"

// --- the plan ----------------------------------------------------------------------------------

// Flags of an item, as the library's sizer flags.
enum PlanFlag : int {
  kPlanExpand = 1,         // fills the box across its direction
  kPlanTopBottom = 2,      // a border above and below
  kPlanCentreVertical = 4  // centred across a horizontal box
};

struct PlanItem {
  enum class Kind { kBox, kSpacer, kWindow };
  Kind kind = Kind::kSpacer;
  int id = -1;       // the box, or the window's number
  PixelSize spacer;  // the size of a spacer
  int proportion = 0;
  int flags = 0;
  int border = 0;
};

struct PlanBox {
  bool vertical = false;
  PixelSize minimum;  // the box's own minimum size (0: none)
  std::vector<PlanItem> items;
};

class SizerPlan {
 public:
  int NewBox(bool vertical, PixelSize minimum = {});
  PlanBox& Box(int box) { return boxes_[static_cast<std::size_t>(box)]; }
  const PlanBox& Box(int box) const { return boxes_[static_cast<std::size_t>(box)]; }
  void AddBox(int into, int box, int proportion, int flags);
  void AddSpacer(int into, PixelSize size, int proportion = 0);
  void AddWindow(int into, int window, int proportion, int flags, int border);
  // The box the panel's sizer is made from (-1: none).
  int Root() const { return root_; }
  void SetRoot(int box) { root_ = box; }
  // Whether a window is anywhere below the root.
  [[nodiscard]] bool HoldsWindow(int window) const;
  std::size_t BoxCount() const { return boxes_.size(); }

 private:
  [[nodiscard]] bool BoxHoldsWindow(int box, int window) const;

  std::vector<PlanBox> boxes_;
  int root_ = -1;
};

// A child as its container sees it.
struct PlannedChild {
  int window = -1;      // its number in the plan
  PixelPoint position;  // relative to the container
  int width = 0;
  bool rightAligned = false;  // a label aligned to the right
  bool stretched = false;     // a heading: proportion 1 in a row
  int inputKind = 0;          // above 0: a border of that many pixels above and below
  bool hasFrame = false;      // expands across its box
};

// The minimum width a plan's item asks for, given the width of each window.
int PlanMinimumWidth(const SizerPlan& plan, const PlanItem& item,
                     const std::map<int, int>& windowWidths);

// The left edge of each window of the plan when its root is laid out `width` pixels wide, as the
// library's box sizers do: items without proportion take their minimum width; the rest of the
// width goes to the items with one, in proportion, none below its own minimum.
std::map<int, int> PlanWindowX(const SizerPlan& plan, int width,
                               const std::map<int, int>& windowWidths);

// --- rows ----------------------------------------------------------------------------------------

class RowPlanner {
 public:
  // rowHeight: the row's minimum height in pixels. first and last: the numbers of the row's
  // first and last child.
  RowPlanner(int rowHeight, int firstChild, int lastChild);

  // Places the next child in window order.
  void Arrange(const PlannedChild& child);

  // Screen-reader arrangement: each child but the first (and but labels and picture buttons,
  // `onlyAdded`) on a line of its own; the child's extra label, when it has one, in front of it.
  void ArrangeAccessible(const PlannedChild& child, bool onlyAdded,
                         const std::optional<PlannedChild>& label);

  // The panel's sizer takes this minimum size (the content width by the row height).
  void Finish(PixelSize minimum);

  const SizerPlan& Plan() const { return plan_; }

 private:
  void BeginLine();
  void AddChild(int into, const PlannedChild& child, int extraFlags = 0);
  // Closing a column gives it this minimum width and a minimum height of 1.
  void Close(int column, int width) { plan_.Box(column).minimum = {width, 1}; }
  int NewColumn() { return plan_.NewBox(false); }
  [[nodiscard]] bool Holds(int box) const { return !plan_.Box(box).items.empty(); }

  SizerPlan plan_;
  int rowHeight_;
  int firstChild_;
  int lastChild_;
  int line_;           // the current line
  int vertical_ = -1;  // the lines' box, once there is more than one line
  int lineY_ = 0;
  int columnStart_ = 0;
  int columnExtent_ = 0;
  int open_ = -1;  // the open column
};

// --- groups --------------------------------------------------------------------------------------

// A group puts the children of one pen line side by side, each behind a gap as wide as the
// distance from the previous child's right edge, a field behind a field at least kFieldGap (a
// period's two day-month fields are wider than the columns between them); lines stand 10 pixels
// apart, each starting at its first child's position.
class GroupPlanner {
 public:
  static constexpr int kLineGap = 10;
  static constexpr int kFieldGap = 6;
  GroupPlanner();
  void Arrange(const PlannedChild& child);
  const SizerPlan& Plan() const { return plan_; }

 private:
  SizerPlan plan_;
  int line_ = -1;
  int lineY_ = 0;
  int right_ = 0;
  bool previousIsInput_ = false;
};

// --- colours -------------------------------------------------------------------------------------

// The colour-table entry of a row's background for the pen's colour code (2 to 6); nothing for
// code 7 (an RGB value) and the others (the row's own colour index).
std::optional<int> RowBackgroundEntry(int colourCode);
// An RGB value of a script (0x00BBGGRR, red in the low byte).
Rgb RgbOfScriptValue(int value);
