/*
 * Lays out child windows as nested boxes and computes the x of each window. SizerPlan keeps its
 * boxes in a vector and refers to them by index. PlanMinimumWidth and PlanWindowX walk that tree
 * from the root: a horizontal box shares its width among its items, and a vertical box gives each
 * item the same x. RowPlanner turns children, fed one at a time with their positions, into lines
 * of columns, or into one child per line for the screen-reader arrangement. GroupPlanner puts a
 * group's children into lines with gaps. The file ends with two colour conversions.
 */
#include "ui/rules/RowRules.h"

#include <algorithm>
#include <numeric>

// --- the plan ----------------------------------------------------------------------------------

int SizerPlan::NewBox(bool vertical, PixelSize minimum) {
  boxes_.push_back(PlanBox{vertical, minimum, {}});
  // Boxes are referred to by index rather than by pointer because boxes_ may reallocate as it
  // grows; the new box is the last index.
  return static_cast<int>(boxes_.size()) - 1;
}

void SizerPlan::AddBox(int into, int box, int proportion, int flags) {
  Box(into).items.push_back({PlanItem::Kind::kBox, box, {}, proportion, flags, 0});
}

void SizerPlan::AddSpacer(int into, PixelSize size, int proportion) {
  // Negative spacer sizes become 0, which lets GroupPlanner pass a negative gap.
  size.width = std::max(size.width, 0);
  size.height = std::max(size.height, 0);
  Box(into).items.push_back({PlanItem::Kind::kSpacer, -1, size, proportion, 0, 0});
}

void SizerPlan::AddWindow(int into, int window, int proportion, int flags, int border) {
  Box(into).items.push_back({PlanItem::Kind::kWindow, window, {}, proportion, flags, border});
}

bool SizerPlan::HoldsWindow(int window) const {
  // Without a root, no window is held; the search goes depth-first through the nested boxes.
  return root_ >= 0 && BoxHoldsWindow(root_, window);
}

bool SizerPlan::BoxHoldsWindow(int box, int window) const {
  for (const PlanItem& item : Box(box).items) {
    if (item.kind == PlanItem::Kind::kWindow && item.id == window) return true;
    if (item.kind == PlanItem::Kind::kBox && BoxHoldsWindow(item.id, window)) return true;
  }
  return false;
}

namespace {

int BoxMinimumWidth(const SizerPlan& plan, int box, const std::map<int, int>& widths) {
  const PlanBox& b = plan.Box(box);
  int content = 0;
  for (const PlanItem& item : b.items) {
    const int minimum = PlanMinimumWidth(plan, item, widths);
    // A vertical box needs its widest item and a horizontal one the sum of its items: items of 10
    // and 20 need 20 or 30, raised to the box's own minimum width.
    content = b.vertical ? std::max(content, minimum) : content + minimum;
  }
  return std::max(b.minimum.width, content);
}

// The widths of a horizontal box's items: each at least its minimum; what is left of the width
// goes to the items with a proportion, an item whose share lies below its minimum keeping its
// minimum and leaving the share to the others.
std::vector<int> Distribute(const SizerPlan& plan, const PlanBox& box, int width,
                            const std::map<int, int>& widths) {
  const std::size_t count = box.items.size();
  std::vector<int> sizes(count);
  std::vector<std::size_t> stretching;
  int remaining = width;
  for (std::size_t i = 0; i < count; ++i) {
    sizes[i] = PlanMinimumWidth(plan, box.items[i], widths);
    if (box.items[i].proportion > 0) {
      stretching.push_back(i);
    } else {
      remaining -= sizes[i];
    }
  }
  for (bool changed = true; changed && !stretching.empty();) {
    changed = false;
    const int total =
        std::accumulate(stretching.begin(), stretching.end(), 0,
                        [&](int sum, std::size_t i) { return sum + box.items[i].proportion; });
    for (auto it = stretching.begin(); it != stretching.end(); ++it) {
      // An item whose share falls below its minimum is fixed at that minimum, and the shares are
      // worked out again without it, one item per pass. For example, width 100, a fixed item of 20
      // and two items of proportion 1 with minimums 10 and 50 give shares of 40 each; the second
      // item is fixed at 50, and the first then gets the 30 left, making 20, 30 and 50.
      if (remaining * box.items[*it].proportion / total < sizes[*it]) {
        remaining -= sizes[*it];
        stretching.erase(it);
        changed = true;
        break;
      }
    }
    if (changed) continue;
    int given = 0;
    int proportions = 0;
    for (std::size_t n = 0; n < stretching.size(); ++n) {
      const std::size_t i = stretching[n];
      proportions += box.items[i].proportion;
      // Shares are cumulative and the last item takes the rest, so the sizes add up to exactly
      // what remains: 10 over three equal proportions gives 3, 3 and 4.
      const int upTo = n + 1 == stretching.size() ? remaining : remaining * proportions / total;
      sizes[i] = upTo - given;
      given = upTo;
    }
  }
  return sizes;
}

void PlaceBox(const SizerPlan& plan, int box, int x, int width, const std::map<int, int>& widths,
              std::map<int, int>& placed);

void PlaceItem(const SizerPlan& plan, const PlanItem& item, int x, int width,
               const std::map<int, int>& widths, std::map<int, int>& placed) {
  if (item.kind == PlanItem::Kind::kWindow) placed[item.id] = x;
  if (item.kind == PlanItem::Kind::kBox) PlaceBox(plan, item.id, x, width, widths, placed);
}

void PlaceBox(const SizerPlan& plan, int box, int x, int width, const std::map<int, int>& widths,
              std::map<int, int>& placed) {
  const PlanBox& b = plan.Box(box);
  if (b.vertical) {
    for (const PlanItem& item : b.items) {
      // In a vertical box every item starts at the same x. Only expanding items get the full
      // width; the rest get their minimum.
      const int itemWidth =
          (item.flags & kPlanExpand) != 0 ? width : PlanMinimumWidth(plan, item, widths);
      PlaceItem(plan, item, x, itemWidth, widths, placed);
    }
    return;
  }
  const std::vector<int> sizes = Distribute(plan, b, width, widths);
  for (std::size_t i = 0; i < b.items.size(); ++i) {
    PlaceItem(plan, b.items[i], x, sizes[i], widths, placed);
    x += sizes[i];
  }
}

}  // namespace

int PlanMinimumWidth(const SizerPlan& plan, const PlanItem& item,
                     const std::map<int, int>& windowWidths) {
  switch (item.kind) {
    case PlanItem::Kind::kSpacer:
      return item.spacer.width;
    case PlanItem::Kind::kWindow: {
      const auto found = windowWidths.find(item.id);
      return found != windowWidths.end() ? found->second : 0;
    }
    case PlanItem::Kind::kBox:
      return BoxMinimumWidth(plan, item.id, windowWidths);
  }
  return 0;
}

std::map<int, int> PlanWindowX(const SizerPlan& plan, int width,
                               const std::map<int, int>& windowWidths) {
  std::map<int, int> placed;
  if (plan.Root() < 0) return placed;
  // The width is raised to the root's minimum, so a narrow width never squeezes items below their
  // minimums. Windows missing from windowWidths count as 0 wide.
  width = std::max(width, BoxMinimumWidth(plan, plan.Root(), windowWidths));
  PlaceBox(plan, plan.Root(), 0, width, windowWidths, placed);
  return placed;
}

// --- rows ----------------------------------------------------------------------------------------

RowPlanner::RowPlanner(int rowHeight, int firstChild, int lastChild)
    : rowHeight_(rowHeight), firstChild_(firstChild), lastChild_(lastChild) {
  line_ = plan_.NewBox(false, {0, rowHeight_});
  plan_.SetRoot(line_);
}

void RowPlanner::AddChild(int into, const PlannedChild& child, int extraFlags) {
  int flags = extraFlags;
  if (child.inputKind != 0) flags |= kPlanTopBottom;
  // A framed child expands instead of being centred vertically, whatever flags the caller passed.
  // A stretched child takes proportion 1, and the child's inputKind is passed as its border.
  if (child.hasFrame) flags = (flags & ~kPlanCentreVertical) | kPlanExpand;
  plan_.AddWindow(into, child.window, child.stretched ? 1 : 0, flags, child.inputKind);
}

// A new line of the screen-reader arrangement: the first time the lines go into a vertical box,
// which becomes the root.
void RowPlanner::BeginLine() {
  if (vertical_ < 0) {
    vertical_ = plan_.NewBox(true);
    plan_.AddBox(vertical_, line_, 0, kPlanExpand);
    plan_.SetRoot(vertical_);
  }
  line_ = plan_.NewBox(false, {0, rowHeight_});
  plan_.AddBox(vertical_, line_, 0, kPlanExpand);
}

void RowPlanner::Arrange(const PlannedChild& child) {
  const int x = child.position.x;
  const int y = child.position.y;
  const int w = child.width;
  const bool first = child.window == firstChild_;
  const bool last = child.window == lastChild_;

  // Any change of y, up or down, starts a new line. For lineY_ 40 and y 65, the line left behind
  // gets a minimum height of 25; a move upward gives 0.
  if (y != lineY_) {
    // A new line: the line left behind is as high as the distance to it, and the open column
    // ends it.
    if (vertical_ < 0) {
      vertical_ = plan_.NewBox(true);
      plan_.AddBox(vertical_, line_, 0, kPlanExpand);
      plan_.SetRoot(vertical_);
    }
    plan_.Box(line_).minimum = {0, std::max(0, y - lineY_)};
    if (!first && open_ >= 0) {
      Close(open_, columnExtent_);
      plan_.AddBox(line_, open_, 0, 0);
      open_ = NewColumn();
      columnStart_ = 0;
      columnExtent_ = 0;
    }
    line_ = plan_.NewBox(false, {0, rowHeight_});
    plan_.AddBox(vertical_, line_, 0, kPlanExpand);
    lineY_ = y;
  }

  if (first) {
    // A first child that is also the last sits directly in the line behind a spacer as wide as its
    // x. Otherwise it opens a column whose extent reaches its right edge, x + w.
    if (!child.rightAligned) {
      if (last) {
        plan_.AddSpacer(line_, {x, 10});
        AddChild(line_, child);
        return;
      }
      open_ = NewColumn();
      plan_.AddSpacer(open_, {x, 10});
      AddChild(open_, child);
      columnStart_ = 0;
      columnExtent_ = x + w;
      return;
    }
    // A right-aligned label ends at its position: a column that wide pushes it to its right end.
    const int column = NewColumn();
    plan_.AddSpacer(column, {1, 1}, 1);
    AddChild(column, child);
    Close(column, x);
    plan_.AddBox(line_, column, 0, last ? 0 : kPlanExpand);
    if (!last) {
      open_ = NewColumn();
      plan_.AddSpacer(open_, {1, 1}, 1);
      columnStart_ = x;
      columnExtent_ = 0;
    }
    return;
  }

  if (open_ < 0) open_ = NewColumn();
  const int d = x - columnStart_;
  // Take a column starting at 0 with extent 120 and a child at x 80 with width 60. The column is
  // closed at 80, wrapped together with the child in a new column if it holds anything, and the
  // extent becomes 140.
  if (d < columnExtent_) {
    // The child starts inside the open column: the column so far ends where the child begins.
    Close(open_, std::max(d, 0));
    const int joined = NewColumn();
    if (Holds(open_)) plan_.AddBox(joined, open_, 0, kPlanExpand);
    AddChild(joined, child);
    open_ = joined;
    if (last) plan_.AddBox(line_, joined, 0, kPlanExpand);
    columnExtent_ = std::max(x + w, columnStart_ + columnExtent_) - columnStart_;
    return;
  }
  // For a child at or beyond the open column's end, a stretching spacer before a right-aligned
  // child moves it to the column's right end, as with a right-aligned first child.
  if (x != columnStart_) plan_.AddSpacer(open_, {0, 0}, 1);
  Close(open_, d);
  if (child.rightAligned) AddChild(open_, child);
  if (Holds(open_)) plan_.AddBox(line_, open_, 0, kPlanExpand);
  // The last child ends the row: no column stays open, and a left-aligned child goes straight into
  // the line.
  if (last) {
    open_ = -1;
    if (!child.rightAligned) AddChild(line_, child);
    return;
  }
  open_ = NewColumn();
  columnStart_ = x;
  if (child.rightAligned) {
    columnExtent_ = 0;
  } else {
    columnExtent_ = w;
    AddChild(open_, child);
  }
}

void RowPlanner::ArrangeAccessible(const PlannedChild& child, bool onlyAdded,
                                   const std::optional<PlannedChild>& label) {
  // Every child but the first starts a new line, unless onlyAdded is set.
  if (!onlyAdded && child.window != firstChild_) BeginLine();
  // A label goes in before its child, behind a 3-pixel spacer, and only once; a window already in
  // the plan is not added again.
  if (label && !plan_.HoldsWindow(label->window)) {
    PlannedChild asChild = child;  // the label takes its child's proportion, border and expansion
    asChild.window = label->window;
    plan_.AddSpacer(line_, {3, 3});
    AddChild(line_, asChild, kPlanCentreVertical);
  }
  if (plan_.HoldsWindow(child.window)) return;
  plan_.AddSpacer(line_, {10, 10});
  AddChild(line_, child, kPlanCentreVertical);
}

void RowPlanner::Finish(PixelSize minimum) { plan_.Box(plan_.Root()).minimum = minimum; }

// --- groups --------------------------------------------------------------------------------------

GroupPlanner::GroupPlanner() { plan_.SetRoot(plan_.NewBox(true)); }

void GroupPlanner::Arrange(const PlannedChild& child) {
  // The gap is measured from the previous child's right edge. right_ is updated before any line
  // break, and at a break the gap restarts from the left edge, at x.
  int gap = child.position.x - right_;
  // Two fields side by side read as one box without room between their frames.
  if (previousIsInput_ && child.inputKind != 0) gap = std::max(gap, kFieldGap);
  right_ = child.position.x + child.width;
  // Only a larger y opens a line; a child with the same or a smaller y stays on the current one.
  // Lines after the first are kept kLineGap apart by a spacer in the root.
  if (line_ < 0 || child.position.y > lineY_) {
    lineY_ = child.position.y;
    if (line_ >= 0) {
      plan_.AddSpacer(plan_.Root(), {0, kLineGap});
      gap = child.position.x;
    }
    line_ = plan_.NewBox(false);
    plan_.AddBox(plan_.Root(), line_, 0, kPlanExpand);
  }
  previousIsInput_ = child.inputKind != 0;
  plan_.AddSpacer(line_, {gap, 0});
  int flags = child.hasFrame ? kPlanExpand : 0;
  if (child.inputKind != 0) flags |= kPlanTopBottom;
  plan_.AddWindow(line_, child.window, 0, flags, child.inputKind);
}

// --- colours -------------------------------------------------------------------------------------

std::optional<int> RowBackgroundEntry(int colourCode) {
  // Colour codes 2 to 6 map to colour-table entries; any other code has no background entry.
  switch (colourCode) {
    case 2:
      return 22;
    case 3:
      return 10;
    case 4:
      return 9;
    case 5:
      return 7;
    case 6:
      return 2;
    default:
      return std::nullopt;
  }
}

Rgb RgbOfScriptValue(int value) {
  // The lowest byte fills the first component and the next two bytes the others, while the top
  // byte is dropped: 0x00332211 gives {0x11, 0x22, 0x33}. The cast to unsigned keeps the bits of a
  // negative value.
  const auto bits = static_cast<unsigned>(value);
  return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
          static_cast<std::uint8_t>((bits >> 16) & 0xFF)};
}
