#pragma once
// Where a control made late stands among its siblings. The blocks of a content area's panel are
// made when first shown (formengine/views/BaseView.h), so a block shown after "Regel toevoegen"
// or a tick is made after blocks that follow it. The screen must not tell: its window is put
// where the controllers' order puts it, in its parent's window list (the order the rows, the
// relations and the focus walks read windows in) and in the sizer that holds it (the order the
// panel stacks its blocks in). GTK's own focus chain is left to the toolkit, as for every window.
class WxPlatformControl;

// Moves the control's window before the first sibling whose controller comes after its own in
// the controllers' tree; nothing when none does (the common case: it came last and belongs
// there) or when the control has no window or view.
void PutInTreeOrder(WxPlatformControl& control);
