#include "ui/desktop/ToolkitSetup.h"

#include <atk/atk.h>
#include <gtk/gtk.h>

namespace {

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

}  // namespace

// Replaces the action of GTK's buttons' accessible class, read off a probe button (GTK names no
// accessible class in its interface); once.
void QueueAccessibleButtonPresses() {
  static bool replaced = false;
  if (replaced) return;
  replaced = true;
  GtkWidget* probe = gtk_button_new();
  g_object_ref_sink(probe);
  auto* action = static_cast<AtkActionIface*>(
      g_type_interface_peek(G_OBJECT_GET_CLASS(gtk_widget_get_accessible(probe)), ATK_TYPE_ACTION));
  if (action != nullptr && action->do_action != &QueueButtonPress) {
    ToolkitButtonPress() = action->do_action;
    action->do_action = &QueueButtonPress;
  }
  gtk_widget_destroy(probe);
  g_object_unref(probe);
}
