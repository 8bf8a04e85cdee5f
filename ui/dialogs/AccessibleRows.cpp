/*
 * Makes the window that takes a self-drawn list's focus read as a list of row items on the
 * accessibility bus. The constructor takes a reference on that window's accessible object, names
 * it, gives it the list role and registers itself through AnswerChildrenFrom, so the toolkit asks
 * Count and RefChild here. RowsChanged drops every item, telling the list of each removal, then
 * makes one item per source row and tells of each addition. StatesChanged compares the first
 * selected row, the first current row and the focus with those last told, and sends only the
 * differences. Items ask AddRowStates for their states until DropRows clears their owner.
 */
#include "ui/dialogs/AccessibleRows.h"

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <wx/window.h>

#include "core/text/Cp1252.h"
#include "ui/controls/AccessibleText.h"
#include "ui/desktop/ToolkitSetup.h"

namespace {

// --- the row items -------------------------------------------------------------------------------

// An item of the list: its name and role are set as it is made; its place and states are asked of
// the rows it belongs to while they live (it answers as gone afterwards).
struct RowItem {
  // The ATK instance comes first so that AsRowItem can cast the object pointer; owner is null once
  // the rows dropped the item.
  AtkObject parent;
  const AccessibleRows* owner;
  gint index;
};

struct RowItemClass {
  AtkObjectClass parent;
};

RowItem* AsRowItem(AtkObject* object) { return reinterpret_cast<RowItem*>(object); }

// Every change of rows remakes all items, so this stays the item's place in rows_.
gint RowIndexInParent(AtkObject* object) { return AsRowItem(object)->index; }

// A new set for each call, handed to the caller: a dropped item (owner null) reads only DEFUNCT.
AtkStateSet* RowStates(AtkObject* object) {
  AtkStateSet* states = atk_state_set_new();
  const RowItem* item = AsRowItem(object);
  if (item->owner == nullptr) {
    atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
  } else {
    item->owner->AddRowStates(item->index, states);
  }
  return states;
}

// Only these two operations are replaced; name and role keep ATK's own, set on each item as it is
// made.
void RowItemClassInit(gpointer type, gpointer /*data*/) {
  auto* objects = static_cast<AtkObjectClass*>(type);
  objects->get_index_in_parent = &RowIndexInParent;
  objects->ref_state_set = &RowStates;
}

GType RowItemType() {
  // A function-local static, so the type is registered on the first call and every later call
  // returns the same one.
  static const GType type = g_type_register_static_simple(
      ATK_TYPE_OBJECT, "TarvalonListRow", sizeof(RowItemClass), &RowItemClassInit, sizeof(RowItem),
      nullptr, static_cast<GTypeFlags>(0));
  return type;
}

// --- the list ------------------------------------------------------------------------------------

AtkObject* FocusAccessible(wxWindow& window) {
  // A window without a connect widget falls back to its handle; with neither, list_ stays null and
  // every method returns at once.
  GtkWidget* widget = window.GetConnectWidget();
  if (widget == nullptr) widget = static_cast<GtkWidget*>(window.GetHandle());
  return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

}  // namespace

AccessibleRows::AccessibleRows(wxWindow& window, std::string_view name, const RowSource& source)
    : window_(window), source_(source) {
  AtkObject* list = FocusAccessible(window);
  if (list == nullptr) return;
  // Held until the destructor releases it.
  list_ = ATK_OBJECT(g_object_ref(list));
  SetAccessibleText(window, name, {});
  atk_object_set_role(list_, ATK_ROLE_LIST);
  // Registered before the first rows are made, so a query that follows an add signal is already
  // answered here.
  AnswerChildrenFrom(list_, this);
  RowsChanged();
}

AccessibleRows::~AccessibleRows() {
  if (list_ == nullptr) return;
  // The toolkit's own children answer again before the items go.
  AnswerChildrenFrom(list_, nullptr);
  DropRows();
  g_object_unref(list_);
}

void AccessibleRows::DropRows() {
  // Walks back from the last row so earlier indexes stay valid: with three rows the removals tell
  // 2, 1, 0.
  for (std::size_t index = rows_.size(); index-- > 0;) {
    AtkObject* row = rows_[index];
    AsRowItem(row)->owner = nullptr;
    g_signal_emit_by_name(list_, "children-changed::remove", static_cast<guint>(index), row);
    // Drops this object's reference; a screen reader still holding the item keeps it, and it reads
    // DEFUNCT.
    g_object_unref(row);
  }
  rows_.clear();
}

void AccessibleRows::RowsChanged() {
  if (list_ == nullptr) return;
  DropRows();
  const long count = source_.RowCount();
  for (long index = 0; index < count; ++index) {
    AtkObject* row = ATK_OBJECT(g_object_new(RowItemType(), nullptr));
    RowItem* item = AsRowItem(row);
    item->owner = this;
    item->index = static_cast<gint>(index);
    atk_object_set_role(row, ATK_ROLE_LIST_ITEM);
    // ATK takes UTF-8 names; the source's text is Windows-1252.
    atk_object_set_name(row, cp1252::ToUtf8(source_.RowName(index)).c_str());
    atk_object_set_parent(row, list_);
    rows_.push_back(row);
    g_signal_emit_by_name(list_, "children-changed::add", static_cast<guint>(index), row);
  }
  // The new items were never told of, so the next step announces the selected and current rows
  // afresh.
  selected_ = -1;
  current_ = -1;
  StatesChanged();
}

bool AccessibleRows::ListHasFocus() const {
  GtkWidget* widget = window_.GetConnectWidget();
  return widget != nullptr && gtk_widget_has_focus(widget);
}

AtkObject* AccessibleRows::RefChild(int row) const {
  // Outside the rows: null, e.g. index 3 of three rows.
  if (row < 0 || row >= Count()) return nullptr;
  return ATK_OBJECT(g_object_ref(rows_[static_cast<std::size_t>(row)]));
}

void AccessibleRows::AddRowStates(int row, AtkStateSet* states) const {
  for (const AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE,
                                   ATK_STATE_SELECTABLE, ATK_STATE_FOCUSABLE})
    atk_state_set_add_state(states, state);
  // Showing needs both the row in view and the window on screen.
  if (source_.IsRowShowing(row) && window_.IsShownOnScreen())
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
  if (source_.IsRowSelected(row)) atk_state_set_add_state(states, ATK_STATE_SELECTED);
  if (source_.IsRowCurrent(row) && ListHasFocus())
    atk_state_set_add_state(states, ATK_STATE_FOCUSED);
}

void AccessibleRows::StatesChanged() {
  if (list_ == nullptr) return;
  long selected = -1;
  long current = -1;
  // Only the first of each counts: with rows 2 and 5 selected, selected becomes 2.
  for (long row = 0; row < Count(); ++row) {
    if (selected < 0 && source_.IsRowSelected(row)) selected = row;
    if (current < 0 && source_.IsRowCurrent(row)) current = row;
  }
  const bool focused = ListHasFocus();
  auto item = [this](long row) { return rows_[static_cast<std::size_t>(row)]; };
  if (selected != selected_) {
    // The old row is told of only while it is still among the items.
    if (selected_ >= 0 && selected_ < Count())
      atk_object_notify_state_change(item(selected_), ATK_STATE_SELECTED, FALSE);
    if (selected >= 0) atk_object_notify_state_change(item(selected), ATK_STATE_SELECTED, TRUE);
  }
  // A focus change alone re-tells the current row too: losing focus clears FOCUSED on it, gaining
  // it sets FOCUSED and moves the active descendant.
  if (current != current_ || focused != focused_) {
    if (focused_ && current_ >= 0 && current_ < Count())
      atk_object_notify_state_change(item(current_), ATK_STATE_FOCUSED, FALSE);
    if (focused && current >= 0) {
      atk_object_notify_state_change(item(current), ATK_STATE_FOCUSED, TRUE);
      // A screen reader reads the row the keys moved to.
      g_signal_emit_by_name(list_, "active-descendant-changed", item(current));
    }
  }
  // The baseline the next call compares against.
  selected_ = selected;
  current_ = current;
  focused_ = focused;
}
