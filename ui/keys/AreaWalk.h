#pragma once
// Where the keyboard goes between the areas of the top screen (the content, the toolbar, the
// task menu): what the dispatcher asks before and after a Tab or an area switch.
//   - Tab walks the stops of an area in the form engine's order (along the task list's entries
//     as Down and Up do); at the end of an area (or the start, with Shift) it goes on to the next
//     area of the ring the area switch follows, and so round and back: never circling inside one
//     area.
//   - Entering the content by the area switch (F6, Control+Tab) puts the focus on the input
//     that last had it on the screen, else on the content's first input; Tab from the area
//     before it lands on the content's first stop, Shift+Tab into an area on its last stop.
// The control that last had the focus in the content is remembered; a control that ends is
// forgotten (its screen went with it).
class WxPlatformControl;

namespace area_walk {

enum class Area { kNone, kContent, kToolbar, kMenu };

// The area of the top screen that holds the control's window.
Area AreaOf(const WxPlatformControl* control);

// Whether a Tab (Shift+Tab: backward) from the control leaves its area: the next stop of the
// walk lies outside it, wraps round inside it, or there is none.
[[nodiscard]] bool TabLeavesArea(WxPlatformControl& control, bool backward);

// Whether a Tab (Shift+Tab) from `previous`, a stop of the area, went round inside it: the focus
// came to the area's first (last) stop. Some stops stand outside the area's part of the form
// engine's tree (a screen's instruction buttons), where TabLeavesArea cannot see the end.
[[nodiscard]] bool WrappedInArea(const WxPlatformControl* previous, Area area, bool backward);

// After the keys moved the focus from `from` into another area: the content is entered on its
// remembered or first input (forward, plain mode), a backward move lands on the area's last
// stop. Answers whether it moved the focus.
bool SettleAfterAreaSwitch(Area from, bool backward, bool byTab);

// The focus came to a control: one of the content is remembered for the content's next entry.
void NoteFocused(WxPlatformControl* control);
void Forget(const WxPlatformControl* control);
// The remembered control, or null.
WxPlatformControl* RememberedInContent();

}  // namespace area_walk
