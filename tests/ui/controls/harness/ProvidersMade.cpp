#include "tests/ui/controls/harness/ProvidersMade.h"

#include <dlfcn.h>
#include <gtk/gtk.h>

namespace {
int g_providersMade = 0;
}  // namespace

// Stands in front of the toolkit's own maker and counts each call.
extern "C" GtkCssProvider* gtk_css_provider_new(void) {
  using Make = GtkCssProvider* (*)();
  static const auto make = reinterpret_cast<Make>(dlsym(RTLD_NEXT, "gtk_css_provider_new"));
  ++g_providersMade;
  return make();
}

int ProvidersMade() { return g_providersMade; }
