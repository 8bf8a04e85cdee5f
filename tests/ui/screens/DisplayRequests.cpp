/*
 * Gives the request number X11 will assign to the default display's next request.
 */
#include "tests/ui/screens/DisplayRequests.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

unsigned long NextDisplayRequest() {
  GdkDisplay* display = gdk_display_get_default();
  // Without a default X11 display there is no request count, so 0 is returned.
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return 0;
  return XNextRequest(GDK_DISPLAY_XDISPLAY(display));
}
