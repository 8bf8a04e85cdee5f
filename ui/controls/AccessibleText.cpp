/*
 * Converts the program's Windows-1252 texts to UTF-8 and sets them as names, descriptions, roles
 * and relations on the ATK objects behind a window's GTK widgets, and reads them back for tests.
 * Setters that write names and roles go through ForEachAccessible, so both the outer widget and
 * the inner focused widget carry them. Relations and every read go through MainAccessible, which
 * picks one object: the inner widget, else the outer. The relation setters clear the old relation
 * of the same type before adding the new one.
 */
#include "ui/controls/AccessibleText.h"

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include <wx/window.h>

#include "core/text/Cp1252.h"

namespace {

// The accessible objects a screen reader may meet for the window: its own widget and, where the
// library focuses an inner widget, that one too; but where the library only wraps a text of
// several lines in a scrolled window, the text alone: the wrapper stays a container without a
// name, and the text reads as one object.
template <class Apply>
void ForEachAccessible(wxWindow& window, Apply apply) {
  auto* outer = static_cast<GtkWidget*>(window.GetHandle());
  // A window whose widget is not made yet gets nothing.
  if (outer == nullptr) return;
  GtkWidget* inner = window.GetConnectWidget();
  // A text view inside a scrolled window is the wrapper case: the scrolled window's object is
  // skipped, so only the text is named.
  const bool wrapper = inner != nullptr && GTK_IS_TEXT_VIEW(inner) && GTK_IS_SCROLLED_WINDOW(outer);
  if (!wrapper) apply(gtk_widget_get_accessible(outer));
  // When the library has no separate inner widget, both pointers are the same, and the object is
  // applied only once.
  if (inner != nullptr && inner != outer) apply(gtk_widget_get_accessible(inner));
}

AtkObject* MainAccessible(wxWindow& window) {
  // The inner widget comes first because it is the one that takes focus; the handle is the
  // fallback.
  GtkWidget* widget = window.GetConnectWidget();
  if (widget == nullptr) widget = static_cast<GtkWidget*>(window.GetHandle());
  return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

// Removes every relation of that type from the object.
void ClearRelations(AtkObject* object, AtkRelationType type) {
  AtkRelationSet* relations = atk_object_ref_relation_set(object);
  if (relations == nullptr) return;
  // Only the first relation of the type is found on each pass, so the loop runs until none of that
  // type is left.
  while (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type))
    atk_relation_set_remove(relations, relation);
  // Drops the reference that atk_object_ref_relation_set gave.
  g_object_unref(relations);
}

}  // namespace

void SetAccessibleText(wxWindow& window, std::string_view name, std::string_view description) {
  // Converted once, before the loop, so that every object gets the same buffers.
  const std::string utf8Name = cp1252::ToUtf8(name);
  const std::string utf8Description = cp1252::ToUtf8(description);
  ForEachAccessible(window, [&](AtkObject* object) {
    if (object == nullptr) return;
    atk_object_set_name(object, utf8Name.c_str());
    atk_object_set_description(object, utf8Description.c_str());
  });
}

void SetAccessibleName(AtkObject* object, std::string_view name) {
  if (object != nullptr) atk_object_set_name(object, cp1252::ToUtf8(name).c_str());
}

void MarkAsStatusLine(wxWindow& window) {
  ForEachAccessible(window, [](AtkObject* object) {
    if (object != nullptr) atk_object_set_role(object, ATK_ROLE_STATUSBAR);
  });
}

void SetAccessibleLabel(wxWindow& field, wxWindow& label) {
  AtkObject* labelObject = MainAccessible(label);
  if (labelObject == nullptr) return;
  ForEachAccessible(field, [&](AtkObject* object) {
    // Skipping the label's own object keeps a window from being labelled by itself.
    if (object == nullptr || object == labelObject) return;
    // Clearing first keeps one label: a field labelled by A and then by B is left labelled only by
    // B.
    ClearRelations(object, ATK_RELATION_LABELLED_BY);
    atk_object_add_relationship(object, ATK_RELATION_LABELLED_BY, labelObject);
    atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, object);
  });
}

void SetAccessibleFlow(wxWindow& field, wxWindow& next) {
  AtkObject* from = MainAccessible(field);
  AtkObject* to = MainAccessible(next);
  if (from == nullptr || to == nullptr || from == to) return;
  // Each side loses its old relation of that direction first, so a field has one flow in and one
  // flow out.
  ClearRelations(to, ATK_RELATION_FLOWS_FROM);
  atk_object_add_relationship(to, ATK_RELATION_FLOWS_FROM, from);
  ClearRelations(from, ATK_RELATION_FLOWS_TO);
  atk_object_add_relationship(from, ATK_RELATION_FLOWS_TO, to);
}

std::string_view AccessibleName(wxWindow& window) {
  AtkObject* object = MainAccessible(window);
  const char* name = object != nullptr ? atk_object_get_name(object) : nullptr;
  // The view points at the toolkit's own string and is not copied; a missing name gives an empty
  // view.
  return name != nullptr ? std::string_view(name) : std::string_view();
}

std::string_view AccessibleDescription(wxWindow& window) {
  AtkObject* object = MainAccessible(window);
  const char* text = object != nullptr ? atk_object_get_description(object) : nullptr;
  return text != nullptr ? std::string_view(text) : std::string_view();
}

std::string AccessibleRole(wxWindow& window) {
  AtkObject* object = MainAccessible(window);
  const char* role = object != nullptr ? atk_role_get_name(atk_object_get_role(object)) : nullptr;
  return role != nullptr ? std::string(role) : std::string();
}

std::vector<AccessibleTarget> AccessibleLabels(wxWindow& window) {
  std::vector<AccessibleTarget> names;
  AtkObject* object = MainAccessible(window);
  AtkRelationSet* relations = object != nullptr ? atk_object_ref_relation_set(object) : nullptr;
  if (relations == nullptr) return names;
  if (AtkRelation* relation =
          atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY)) {
    GPtrArray* targets = atk_relation_get_target(relation);
    for (guint i = 0; targets != nullptr && i < targets->len; ++i) {
      auto* target = static_cast<AtkObject*>(g_ptr_array_index(targets, i));
      const char* name = atk_object_get_name(target);
      // A target without a name gets an empty string, and its address is kept so that tests can
      // compare objects.
      names.push_back({name != nullptr ? name : "", target});
    }
  }
  // The names were copied into strings before the set is released.
  g_object_unref(relations);
  return names;
}

const void* AccessibleFlowsFrom(wxWindow& window) {
  AtkObject* object = MainAccessible(window);
  AtkRelationSet* relations = object != nullptr ? atk_object_ref_relation_set(object) : nullptr;
  if (relations == nullptr) return nullptr;
  const void* from = nullptr;
  if (AtkRelation* relation =
          atk_relation_set_get_relation_by_type(relations, ATK_RELATION_FLOWS_FROM)) {
    GPtrArray* targets = atk_relation_get_target(relation);
    // Only the first target is answered; with no targets the answer stays null.
    if (targets != nullptr && targets->len > 0) from = g_ptr_array_index(targets, 0);
  }
  g_object_unref(relations);
  return from;
}
