#include "ui/desktop/ToolkitSetup.h"

#include <atk/atk.h>
#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <utility>
#include <vector>

namespace {

// A probe widget of the kind `make` makes, for the accessible class GTK gives it; released by
// the caller with ReleaseProbe.
GtkWidget* MakeProbe(GtkWidget* (*make)()) {
  GtkWidget* probe = make();
  g_object_ref_sink(probe);
  return probe;
}

void ReleaseProbe(GtkWidget* probe) {
  gtk_widget_destroy(probe);
  g_object_unref(probe);
}

AtkActionIface* ActionOf(GtkWidget* probe) {
  return static_cast<AtkActionIface*>(
      g_type_interface_peek(G_OBJECT_GET_CLASS(gtk_widget_get_accessible(probe)), ATK_TYPE_ACTION));
}

// --- buttons ------------------------------------------------------------------------------------
//
// A screen reader or voice control presses a button through its accessible action, which GTK
// runs inside the accessibility bus's call: a command that runs a message box would run it there,
// and the next key would then wait on the bus for good. The action only queues the click on the
// toolkit's own loop, as a click of the pointer comes, and answers at once (queued as the
// library's pending work instead, the focus the command puts was not read as focused). Toggle
// buttons (tick boxes, radios) keep GTK's own action: they run no command of their own.

using PressFunction = gboolean (*)(AtkAction*, gint);

// GTK's own action of its buttons' accessible class.
PressFunction& ToolkitButtonPress() {
  static PressFunction press = nullptr;
  return press;
}

// The queued click; a button gone or changed meanwhile is not pressed.
gboolean PressQueuedButton(gpointer data) {
  auto* widget = static_cast<GtkWidget*>(data);
  if (gtk_widget_get_parent(widget) != nullptr && gtk_widget_is_sensitive(widget) &&
      gtk_widget_get_visible(widget))
    gtk_button_clicked(GTK_BUTTON(widget));
  g_object_unref(widget);
  return G_SOURCE_REMOVE;
}

gboolean QueueButtonPress(AtkAction* action, gint index) {
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(action));
  if (index != 0 || widget == nullptr || !GTK_IS_BUTTON(widget) || GTK_IS_TOGGLE_BUTTON(widget)) {
    const PressFunction toolkit = ToolkitButtonPress();
    return toolkit != nullptr ? toolkit(action, index) : FALSE;
  }
  if (!gtk_widget_is_sensitive(widget) || !gtk_widget_get_visible(widget)) return FALSE;
  g_idle_add(&PressQueuedButton, g_object_ref(widget));
  return TRUE;
}

// --- menu items of a menu bar -------------------------------------------------------------------
//
// While the item's menu is closed, GTK's own action selects the item in the closed menu (a grab
// for a menu that has no window yet) and then looks for the menu up the item's accessible
// parents, which in a menu bar lead past the bar to the desktop's root, which belongs to no
// widget. For such an item the press does what choosing it from the open menu comes to: the item
// is activated.

struct ReplacedPress {
  GType accessibleType;   // GTK's accessible class of one kind of menu item
  PressFunction toolkit;  // its own action
};

std::vector<ReplacedPress>& ReplacedMenuPresses() {
  static std::vector<ReplacedPress> replaced;
  return replaced;
}

// GTK's own action for the class or, for a class made after the replacement (it inherits the
// replacement), for the nearest replaced class above it.
PressFunction ToolkitMenuPress(GType type) {
  for (; type != 0; type = g_type_parent(type)) {
    for (const ReplacedPress& replaced : ReplacedMenuPresses())
      if (replaced.accessibleType == type) return replaced.toolkit;
  }
  return nullptr;
}

bool InClosedMenuOfBar(GtkWidget* item) {
  GtkWidget* menu = gtk_widget_get_parent(item);
  if (!GTK_IS_MENU(menu) || gtk_widget_get_mapped(menu)) return false;
  GtkWidget* title = gtk_menu_get_attach_widget(GTK_MENU(menu));
  return GTK_IS_MENU_ITEM(title) && GTK_IS_MENU_BAR(gtk_widget_get_parent(title));
}

// What GTK lets a user choose: shown, sensitive, no separator, no submenu.
bool CanBeChosen(GtkWidget* item) {
  return gtk_widget_get_visible(item) && gtk_widget_is_sensitive(item) &&
         !GTK_IS_SEPARATOR_MENU_ITEM(item) &&
         gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)) == nullptr;
}

gboolean PressMenuItem(AtkAction* action, gint index) {
  GtkWidget* item = gtk_accessible_get_widget(GTK_ACCESSIBLE(action));
  if (index == 0 && GTK_IS_MENU_ITEM(item) && InClosedMenuOfBar(item)) {
    if (!CanBeChosen(item)) return FALSE;
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    return TRUE;
  }
  const PressFunction toolkit = ToolkitMenuPress(G_OBJECT_TYPE(action));
  return toolkit != nullptr ? toolkit(action, index) : FALSE;
}

// Replaces the action of the accessible class GTK gives the items `make` makes; once per class.
void ReplaceMenuPress(GtkWidget* (*make)()) {
  GtkWidget* probe = MakeProbe(make);
  GObjectClass* accessibleClass = G_OBJECT_GET_CLASS(gtk_widget_get_accessible(probe));
  AtkActionIface* action = ActionOf(probe);
  if (action != nullptr && action->do_action != &PressMenuItem) {
    ReplacedMenuPresses().push_back({G_OBJECT_CLASS_TYPE(accessibleClass), action->do_action});
    action->do_action = &PressMenuItem;
  }
  ReleaseProbe(probe);
}

// --- drop-down lists ----------------------------------------------------------------------------

using StateSetQuery = AtkStateSet* (*)(AtkObject*);

// GTK's own state query of its combo boxes' accessible class.
StateSetQuery& ToolkitListStates() {
  static StateSetQuery original = nullptr;
  return original;
}

bool HoldsFocusInside(GtkWidget* list) {
  GtkWidget* top = gtk_widget_get_toplevel(list);
  if (top == nullptr || !GTK_IS_WINDOW(top)) return false;
  GtkWidget* focused = gtk_window_get_focus(GTK_WINDOW(top));
  return focused != nullptr && gtk_widget_has_focus(focused) &&
         (focused == list || gtk_widget_is_ancestor(focused, list));
}

AtkStateSet* ListStates(AtkObject* accessible) {
  AtkStateSet* states = ToolkitListStates()(accessible);
  GtkWidget* list = GTK_IS_ACCESSIBLE(accessible)
                        ? gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible))
                        : nullptr;
  if (states != nullptr && list != nullptr && GTK_IS_COMBO_BOX(list)) {
    if (gtk_widget_is_sensitive(list) && gtk_widget_get_visible(list))
      atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    if (HoldsFocusInside(list)) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  }
  return states;
}

// --- lists the library draws itself ------------------------------------------------------------
//
// The accessible class is shared by every window of the library, so what it answered before is
// kept and asked for every other object, and for objects of classes made after the change (which
// inherit it), of the nearest class above them that was changed.

struct ToolkitChildren {
  AtkObjectClass* type;
  gint (*count)(AtkObject*);
  AtkObject* (*child)(AtkObject*, gint);
};

std::vector<ToolkitChildren>& OriginalChildren() {
  static std::vector<ToolkitChildren> originals;
  return originals;
}

GQuark ChildrenQuark() {
  static const GQuark quark = g_quark_from_static_string("tarvalon-accessible-children");
  return quark;
}

const AccessibleChildren* ChildrenOf(AtkObject* object) {
  return static_cast<const AccessibleChildren*>(
      g_object_get_qdata(G_OBJECT(object), ChildrenQuark()));
}

const ToolkitChildren* OriginalChildrenOf(AtkObject* object) {
  for (GType type = G_OBJECT_TYPE(object); type != 0; type = g_type_parent(type)) {
    const auto* objects = static_cast<AtkObjectClass*>(g_type_class_peek(type));
    for (const ToolkitChildren& original : OriginalChildren())
      if (original.type == objects) return &original;
  }
  return nullptr;
}

gint OwnChildCount(AtkObject* object) {
  if (const AccessibleChildren* children = ChildrenOf(object)) return children->Count();
  const ToolkitChildren* original = OriginalChildrenOf(object);
  return original != nullptr && original->count != nullptr ? original->count(object) : 0;
}

AtkObject* OwnChild(AtkObject* object, gint index) {
  if (const AccessibleChildren* children = ChildrenOf(object)) return children->RefChild(index);
  const ToolkitChildren* original = OriginalChildrenOf(object);
  return original != nullptr && original->child != nullptr ? original->child(object, index)
                                                           : nullptr;
}

void AnswerOwnChildren(AtkObjectClass* objects) {
  if (objects == nullptr || objects->get_n_children == &OwnChildCount) return;
  OriginalChildren().push_back({objects, objects->get_n_children, objects->ref_child});
  objects->get_n_children = &OwnChildCount;
  objects->ref_child = &OwnChild;
}

// --- radios
// ---------------------------------------------------------------------------------------
//
// The toolkit's radio reports every radio of its native group as a member of it, the hidden one
// that leads the group too: a screen reader would count a radio nobody can reach, without a name.

constexpr const char* kHiddenRadioKey = "tarvalon-none-radio";

using RelationSetOf = AtkRelationSet* (*)(AtkObject*);
RelationSetOf& ToolkitRelationSet() {
  static RelationSetOf relationSet = nullptr;
  return relationSet;
}

bool IsHiddenRadio(AtkObject* accessible) {
  if (!GTK_IS_ACCESSIBLE(accessible)) return false;
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
  return widget != nullptr && g_object_get_data(G_OBJECT(widget), kHiddenRadioKey) != nullptr;
}

AtkRelationSet* RelationSetWithoutHiddenRadios(AtkObject* accessible) {
  AtkRelationSet* relations = ToolkitRelationSet()(accessible);
  AtkRelation* group = relations != nullptr ? atk_relation_set_get_relation_by_type(
                                                  relations, ATK_RELATION_MEMBER_OF)
                                            : nullptr;
  GPtrArray* members = group != nullptr ? atk_relation_get_target(group) : nullptr;
  std::vector<AtkObject*> hidden;
  for (guint i = 0; members != nullptr && i < members->len; ++i) {
    auto* member = static_cast<AtkObject*>(g_ptr_array_index(members, i));
    if (IsHiddenRadio(member)) hidden.push_back(member);
  }
  for (AtkObject* member : hidden) atk_relation_remove_target(group, member);
  return relations;
}

// --- objects whose widget is gone ----------------------------------------------------------------
//
// Many of GTK's accessible classes (windows, buttons, labels, text fields, spin buttons) answer no
// state set at all once their widget is destroyed, where the widgets' base class answers DEFUNCT;
// the accessibility bridge still asks the objects it holds (a screen reader reading a window's
// items while another window goes) and writes critical messages. Every class GTK makes for a
// widget passes the initialisation of that base class (each chains up to it): there the new
// object's class gets a state query that answers a gone object as gone and asks the class's own
// query otherwise.

struct ClassStates {
  GType type;           // an accessible class given the query below
  StateSetQuery query;  // its own query
};

std::vector<ClassStates>& ClassStateQueries() {
  static std::vector<ClassStates> queries;
  return queries;
}

// The query of the nearest class at or above `type` that was given the one below.
const ClassStates* ClassStatesAbove(GType type) {
  for (; type != 0; type = g_type_parent(type)) {
    for (const ClassStates& states : ClassStateQueries())
      if (states.type == type) return &states;
  }
  return nullptr;
}

// The object whose class's own query runs now, and that class: a class's query chains up to its
// parent class's, which is this one again and goes on above that class.
struct StatesAsked {
  AtkObject* object = nullptr;
  GType type = 0;
};

StatesAsked& StatesAskedNow() {
  static StatesAsked asked;
  return asked;
}

AtkStateSet* StatesOrGone(AtkObject* accessible) {
  if (gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)) == nullptr) {
    AtkStateSet* states = atk_state_set_new();
    atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  StatesAsked& asked = StatesAskedNow();
  const GType from =
      asked.object == accessible ? g_type_parent(asked.type) : G_OBJECT_TYPE(accessible);
  const ClassStates* own = ClassStatesAbove(from);
  if (own == nullptr || own->query == nullptr) return atk_state_set_new();
  const StatesAsked outer = std::exchange(asked, StatesAsked{accessible, own->type});
  AtkStateSet* states = own->query(accessible);
  asked = outer;
  return states;
}

using Initialization = void (*)(AtkObject*, gpointer);

// The initialisation of GTK's accessible class of its widgets.
Initialization& ToolkitWidgetInitialization() {
  static Initialization initialize = nullptr;
  return initialize;
}

void InitializeAnsweringGone(AtkObject* accessible, gpointer data) {
  ToolkitWidgetInitialization()(accessible, data);
  AtkObjectClass* objects = ATK_OBJECT_GET_CLASS(accessible);
  if (objects->ref_state_set == &StatesOrGone) return;
  ClassStateQueries().push_back({G_OBJECT_CLASS_TYPE(objects), objects->ref_state_set});
  objects->ref_state_set = &StatesOrGone;
}

// Classes made before the change kept a copy of the initialisation; those that did not replace
// it pass the change too.
void InitializeBelowAnsweringGone(GType type) {
  guint count = 0;
  GType* below = g_type_children(type, &count);
  for (guint i = 0; i < count; ++i) {
    if (auto* objects = static_cast<AtkObjectClass*>(g_type_class_peek(below[i]));
        objects != nullptr && objects->initialize == ToolkitWidgetInitialization())
      objects->initialize = &InitializeAnsweringGone;
    InitializeBelowAnsweringGone(below[i]);
  }
  g_free(below);
}

}  // namespace

void SetUpToolkit() {
  QueueAccessibleButtonPresses();
  PressClosedMenuItemsAsChosen();
  ReadFocusInsideListsAsOwn();
  AnswerChildrenOfOwnLists();
  LeaveHiddenRadiosOutOfGroups();
  AnswerGoneObjectsAsGone();
}

void QueueAccessibleButtonPresses() {
  static bool replaced = false;
  if (replaced) return;
  replaced = true;
  GtkWidget* probe = MakeProbe(&gtk_button_new);
  if (AtkActionIface* action = ActionOf(probe);
      action != nullptr && action->do_action != &QueueButtonPress) {
    ToolkitButtonPress() = action->do_action;
    action->do_action = &QueueButtonPress;
  }
  ReleaseProbe(probe);
}

// The kinds of item a menu bar holds: commands and check items (the tasks).
void PressClosedMenuItemsAsChosen() {
  static bool replaced = false;
  if (replaced) return;
  replaced = true;
  ReplaceMenuPress(&gtk_menu_item_new);
  ReplaceMenuPress(&gtk_check_menu_item_new);
}

// Every list of the program (the screens', the print preview's zoom, the help viewer's search)
// is a combo box of GTK's, whose accessible class they share.
void ReadFocusInsideListsAsOwn() {
  static bool replaced = false;
  if (replaced) return;
  replaced = true;
  GtkWidget* probe = MakeProbe(&gtk_combo_box_text_new);
  auto* lists = ATK_OBJECT_GET_CLASS(gtk_widget_get_accessible(probe));
  if (lists != nullptr && lists->ref_state_set != nullptr && lists->ref_state_set != &ListStates) {
    ToolkitListStates() = lists->ref_state_set;
    lists->ref_state_set = &ListStates;
  }
  ReleaseProbe(probe);
}

// The library's windows are containers of GTK's (its own fixed container), whose accessible class
// they share.
void AnswerChildrenOfOwnLists() {
  static bool replaced = false;
  if (replaced) return;
  replaced = true;
  GtkWidget* probe = MakeProbe(&gtk_fixed_new);
  AnswerOwnChildren(ATK_OBJECT_GET_CLASS(gtk_widget_get_accessible(probe)));
  ReleaseProbe(probe);
}

void AnswerChildrenFrom(AtkObject* object, const AccessibleChildren* children) {
  if (object == nullptr) return;
  if (children != nullptr) AnswerOwnChildren(ATK_OBJECT_GET_CLASS(object));
  g_object_set_qdata(G_OBJECT(object), ChildrenQuark(), const_cast<AccessibleChildren*>(children));
}

void LeaveHiddenRadiosOutOfGroups() {
  static bool replaced = false;
  if (replaced) return;
  replaced = true;
  GtkWidget* probe = MakeProbe([] { return gtk_radio_button_new(nullptr); });
  auto* radios = ATK_OBJECT_GET_CLASS(gtk_widget_get_accessible(probe));
  if (radios != nullptr && radios->ref_relation_set != nullptr &&
      radios->ref_relation_set != &RelationSetWithoutHiddenRadios) {
    ToolkitRelationSet() = radios->ref_relation_set;
    radios->ref_relation_set = &RelationSetWithoutHiddenRadios;
  }
  ReleaseProbe(probe);
}

void MarkAsHiddenRadio(GtkWidget* radio) {
  g_object_set_data(G_OBJECT(radio), kHiddenRadioKey, radio);
}

void AnswerGoneObjectsAsGone() {
  static bool replaced = false;
  if (replaced) return;
  replaced = true;
  auto* widgets = static_cast<AtkObjectClass*>(g_type_class_ref(GTK_TYPE_WIDGET_ACCESSIBLE));
  if (widgets->initialize != nullptr && widgets->initialize != &InitializeAnsweringGone) {
    ToolkitWidgetInitialization() = widgets->initialize;
    widgets->initialize = &InitializeAnsweringGone;
    InitializeBelowAnsweringGone(GTK_TYPE_WIDGET_ACCESSIBLE);
  }
  g_type_class_unref(widgets);
}
