/*
 * Tests the desktop services against real back ends. Screen-reader detection is tried through an
 * environment override or a private D-Bus session, and high contrast through an override or the
 * GTK theme name. Other cases cover modifier keys through simulated key presses, the executable's
 * path, the clipboard, and the rules the fakes keep. ScopedEnv sets each variable for a scope
 * only, so every case restores what it changed. PrivateSessionBus starts its own dbus-daemon and,
 * when asked, a thread that claims the accessibility bus name and answers the ScreenReaderEnabled
 * property.
 */
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/uiaction.h>

#include <atomic>
#include <thread>

#include "core/iface/KeyState.h"
#include "core/util/ProgramContext.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/desktop/FakeDesktop.h"
#include "ui/desktop/DesktopServices.h"
#include "ui/desktop/ModifierKeys.h"

namespace {

// --- screen reader ---------------------------------------------------------------------------

// A session bus of the test's own, with an accessibility bus answering ScreenReaderEnabled as
// asked (or no accessibility bus at all).
class PrivateSessionBus {
 public:
  // The daemon prints its bus address as its first output line. The address stays empty if the
  // pipe or the daemon fails, and then no accessibility service starts.
  explicit PrivateSessionBus(std::optional<bool> screenReader) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    // The address is read one byte at a time up to the first newline, so nothing past that line is
    // consumed.
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
    ::close(out[0]);
    if (!address_.empty() && screenReader) StartAccessibilityBus(*screenReader);
  }

  // The service thread is stopped and joined before the daemon is terminated, so its connection
  // closes while the bus still exists; waitpid then reaps the child.
  ~PrivateSessionBus() {
    stop_ = true;
    if (service_.joinable()) service_.join();
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  const std::string& Address() const { return address_; }

 private:
  // The service runs on its own thread with its own main context. This method returns only after
  // the name request has been answered or has failed, so a query made right after construction
  // finds the object registered.
  void StartAccessibilityBus(bool screenReader) {
    std::atomic<bool> ready = false;
    service_ = std::thread([this, screenReader, &ready] {
      GMainContext* context = g_main_context_new();
      g_main_context_push_thread_default(context);
      GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
          address_.c_str(),
          static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
          nullptr, nullptr, nullptr);
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(
          "<node><interface name='org.a11y.Status'>"
          "<property name='ScreenReaderEnabled' type='b' access='readwrite'/>"
          "</interface></node>",
          nullptr);
      // Only a get-property handler is given; it reads the bool that the data pointer, enabled_,
      // points at.
      static const GDBusInterfaceVTable vtable = {
          nullptr,
          [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GError**,
             gpointer data) -> GVariant* {
            return g_variant_new_boolean(*static_cast<bool*>(data));
          },
          nullptr,
          {}};
      enabled_ = screenReader;
      g_dbus_connection_register_object(bus, "/org/a11y/bus", node->interfaces[0], &vtable,
                                        &enabled_, nullptr, nullptr);
      GVariant* reply = g_dbus_connection_call_sync(
          bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.a11y.Bus", 4u), nullptr, G_DBUS_CALL_FLAGS_NONE,
          5000, nullptr, nullptr);
      if (reply) g_variant_unref(reply);
      // From here the waiting constructor may return; the loop then serves calls, iterating every
      // 2 ms until the destructor sets stop_.
      ready = true;
      while (!stop_) g_main_context_iteration(context, FALSE), g_usleep(2000);
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
      g_dbus_node_info_unref(node);
      g_main_context_pop_thread_default(context);
      g_main_context_unref(context);
    });
    while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  pid_t pid_ = -1;
  std::string address_;
  std::thread service_;
  std::atomic<bool> stop_ = false;
  bool enabled_ = false;
};

// The override wins both ways: set to 0, it gives false even though a running bus reports a screen
// reader.
TEST(ScreenReader, EnvironmentOverrideFirst) {
  auto detector = MakeAtSpiScreenReaderDetector();
  {
    ScopedEnv on("TARVALON_SCREEN_READER", "1");
    EXPECT_TRUE(detector->ScreenReaderRunning());
  }
  ScopedEnv off("TARVALON_SCREEN_READER", "0");
  PrivateSessionBus bus(true);
  ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
  EXPECT_FALSE(detector->ScreenReaderRunning());
}

TEST(ScreenReader, AskedOnTheAccessibilityBus) {
  ScopedEnv none("TARVALON_SCREEN_READER", nullptr);
  auto detector = MakeAtSpiScreenReaderDetector();
  // Each round starts a fresh daemon, so both true and false are checked against a live
  // accessibility service.
  for (bool running : {true, false}) {
    PrivateSessionBus bus(running);
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    EXPECT_EQ(QueryAtSpiScreenReaderEnabled(), running);
    EXPECT_EQ(detector->ScreenReaderRunning(), running);
  }
}

TEST(ScreenReader, NoAccessibilityBusNoScreenReader) {
  ScopedEnv none("TARVALON_SCREEN_READER", nullptr);
  {
    // Without an accessibility service the query yields no value at all, not false.
    PrivateSessionBus bus(std::nullopt);
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    EXPECT_EQ(QueryAtSpiScreenReaderEnabled(), std::nullopt);
  }
  // No session bus at all: nothing is started to ask.
  ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // Pointing XDG_RUNTIME_DIR at a missing folder leaves no default place to find a session bus.
  ScopedEnv noRuntime("XDG_RUNTIME_DIR", "/nonexistent");
  EXPECT_EQ(QueryAtSpiScreenReaderEnabled(), std::nullopt);
  EXPECT_FALSE(MakeAtSpiScreenReaderDetector()->ScreenReaderRunning());
}

// --- high contrast ------------------------------------------------------------------------------

TEST(HighContrast, OverrideThenTheme) {
  auto detector = MakeDesktopHighContrastDetector();
  {
    ScopedEnv on("TARVALON_HIGH_CONTRAST", "yes");
    ScopedEnv theme("GTK_THEME", "Adwaita");
    EXPECT_TRUE(detector->HighContrastOn());
  }
  ScopedEnv none("TARVALON_HIGH_CONTRAST", nullptr);
  {
    // With no override, the theme name decides: HighContrastInverse counts as high contrast, while
    // Adwaita:dark does not.
    ScopedEnv theme("GTK_THEME", "HighContrastInverse");
    EXPECT_TRUE(detector->HighContrastOn());
  }
  ScopedEnv theme("GTK_THEME", "Adwaita:dark");
  EXPECT_FALSE(detector->HighContrastOn());
}

// --- modifier keys ------------------------------------------------------------------------------

TEST(ModifierKeys, InstalledAsTheProgramsKeyState) {
  ScopedProgramContext context;
  EXPECT_FALSE(IsModifierKeyDown(kShiftKey));  // nothing installed: no key held
  InstallModifierKeyQuery();
  wxUIActionSimulator keyboard;
  // This first wait makes sure shift is released before the simulated presses, so the later true
  // results come from those presses.
  ASSERT_TRUE(WaitFor([] { return !IsModifierKeyDown(kShiftKey); }));
  keyboard.KeyDown(WXK_SHIFT);
  EXPECT_TRUE(WaitFor([] { return IsModifierKeyDown(kShiftKey); }));
  EXPECT_FALSE(IsModifierKeyDown(kControlKey));
  keyboard.KeyDown(WXK_CONTROL);
  EXPECT_TRUE(WaitFor([] { return IsModifierKeyDown(kControlKey); }));
  keyboard.KeyUp(WXK_CONTROL);
  keyboard.KeyUp(WXK_SHIFT);
  EXPECT_TRUE(
      WaitFor([] { return !IsModifierKeyDown(kShiftKey) && !IsModifierKeyDown(kControlKey); }));
  EXPECT_FALSE(IsModifierKeyDown(9));
}

// --- program location, clipboard -------------------------------------------------------------

TEST(ProgramLocation, TheRunningExecutable) {
  const auto path = MakeProgramLocation()->ExecutablePath();
  ASSERT_TRUE(path);
  // canonical resolves the /proc/self/exe link to the running executable's real path.
  EXPECT_EQ(std::filesystem::path(*path), std::filesystem::canonical("/proc/self/exe"));
}

TEST(Clipboard, TextArrivesAsTheProgramWroteIt) {
  auto clipboard = MakeLibraryClipboard();
  // The text is read back through wx's own clipboard and compared with the expected UTF-8 form.
  ASSERT_TRUE(clipboard->PutText("Terug te ontvangen: \x80 1.234"));
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject data;
  ASSERT_TRUE(wxTheClipboard->GetData(data));
  wxTheClipboard->Close();
  EXPECT_EQ(data.GetText(), wxString::FromUTF8("Terug te ontvangen: \xE2\x82\xAC 1.234"));
}

// --- the fakes keep the real rules ----------------------------------------------------------

TEST(FakeDesktop, KeepsTheRules) {
  FakeDesktop desktop;
  EXPECT_FALSE(desktop.services.browser->Open("http://example.test/", true));
  EXPECT_TRUE(desktop.services.browser->Open("https://example.test/", true));
  EXPECT_TRUE(desktop.services.calculator->Start());
  EXPECT_TRUE(desktop.services.calculator->Start());
  // The second Start finds the calculator running and returns early, so only one start is counted.
  EXPECT_EQ(desktop.calculator->starts, 1);
  desktop.clipboard->openable = false;
  EXPECT_FALSE(desktop.services.clipboard->PutText("x"));
}

}  // namespace
