#include "ui/look/ApplicationStyle.h"

#include <gtk/gtk.h>

ApplicationStyle::~ApplicationStyle() {
  // The screen holds its own reference while the display lives.
  if (provider_ != nullptr) g_object_unref(provider_);
}

bool ApplicationStyle::Load(const std::string& css) {
  if (provider_ != nullptr && css == loaded_) return false;
  GdkScreen* screen = gdk_screen_get_default();
  if (screen == nullptr) return false;
  if (provider_ == nullptr) {
    provider_ = gtk_css_provider_new();
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider_),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  GError* error = nullptr;
  if (!gtk_css_provider_load_from_data(provider_, css.c_str(), static_cast<gssize>(css.size()),
                                       &error)) {
    // A rule the toolkit refuses is a fault of the writer; the windows keep the theme's look.
    g_warning("the program's stylesheet: %s", error != nullptr ? error->message : "refused");
    g_clear_error(&error);
  }
  loaded_ = css;
  ++loads_;
  return true;
}
