// The library's own dialogs run over a screen through the keeper (LibraryDialogRun), under Xvfb
// without a window manager and with the pointer parked off every window, so that the display
// server hands the keyboard to no window of its own accord:
//   - the folder, file, font and print choosers each take the keyboard as they open (Escape
//     typed through XTest reaches them), and as they close, cancelled or confirmed, the keyboard
//     is back on the control of the screen that had it;
//   - a window the toolkit opens over another of the run's takes the keyboard and gives it back
//     to that one as it goes;
//   - a dialog opened during a run stands over the window the run stands over;
//   - a dialog larger than the display, or placed beyond it, is fitted inside the display (the
//     file choosers size themselves by the font and stand centred over their parent), the folder
//     chooser with the frame a window manager adds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/print.h>
#include <wx/uiaction.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/screens/ToolkitDialogHand.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/ModalSupport.h"

namespace fs = std::filesystem;

namespace {

class BlankPrintout final : public wxPrintout {
 public:
  BlankPrintout() : wxPrintout("Cijnshuis document") {}
  bool OnPrintPage(int /*page*/) override { return true; }
};

struct DialogKind {
  const char* name;
  // Runs the dialog modally over the window; answers whether the user confirmed.
  std::function<bool(wxWindow* over, const std::string& folder)> run;
  bool confirmable = true;  // the print dialog is only ever cancelled: nothing reaches a printer
};

// The user chooses the return in the file chooser before confirming it.
bool ChooseTheReturn(GtkWindow* dialog) {
  if (!GTK_IS_FILE_CHOOSER(dialog)) return true;
  const std::string path = (fs::temp_directory_path() /
                            ("tarvalon-chooser-" + std::to_string(::getpid())) / "12345678.xrd")
                               .string();
  gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(dialog), path.c_str());
  return true;
}

const DialogKind kKinds[] = {
    {"FolderChooser",
     [](wxWindow* over, const std::string& folder) {
       wxDirDialog dialog(over, "Kies een map.", folder);
       return dialog.ShowModal() == wxID_OK;
     }},
    {"FileChooser",
     [](wxWindow* over, const std::string& folder) {
       wxFileDialog dialog(over, "Bestanden afdrukken", folder, "", "*",
                           wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
       return dialog.ShowModal() == wxID_OK;
     }},
    {"FontChooser",
     [](wxWindow* over, const std::string& /*folder*/) {
       wxFontDialog dialog(over);
       return dialog.ShowModal() == wxID_OK;
     }},
    {"PrintDialog",
     [](wxWindow* over, const std::string& /*folder*/) {
       OnlyTheFilePrinter();
       BlankPrintout printout;
       wxPrinter printer;
       return printer.Print(over, &printout, true);
     },
     false},
};

struct Case {
  const DialogKind* kind;
  ToolkitDialogHand::Answer answer;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.kind->name
       << (c.answer == ToolkitDialogHand::Answer::kEscape ? " cancelled" : " confirmed");
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.kind->name) +
         (info.param.answer == ToolkitDialogHand::Answer::kEscape ? "Cancelled" : "Confirmed");
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const DialogKind& kind : kKinds) {
    cases.push_back({&kind, ToolkitDialogHand::Answer::kEscape});
    if (kind.confirmable) cases.push_back({&kind, ToolkitDialogHand::Answer::kConfirm});
  }
  return cases;
}

class LibraryDialogTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ParkPointer());
    folder_ = fs::temp_directory_path() / ("tarvalon-chooser-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "12345678.xrd") << "verzoek";
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(folder_, error);
  }
  fs::path folder_;
};

TEST_P(LibraryDialogTest, TakesTheKeyboardAsItOpensAndGivesItBackAsItCloses) {
  const Case& c = GetParam();
  ScreenWithTheKeyboard main;
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));

  const ToolkitDialogHand hand(c.answer, ChooseTheReturn);
  bool confirmed = false;
  {
    const LibraryDialogRun run(main.Screen());
    confirmed = c.kind->run(main.Screen(), folder_.string());
  }
  ASSERT_EQ(hand.Seen().size(), 1u);
  EXPECT_TRUE(hand.Seen()[0].tookKeyboard)
      << hand.Seen()[0].kind << " '" << hand.Seen()[0].title << "' never had the keyboard";
  EXPECT_EQ(hand.Seen()[0].standsOver, main.ToolkitWindow());
  EXPECT_EQ(confirmed, c.answer == ToolkitDialogHand::Answer::kConfirm);
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }))
      << "after the " << c.kind->name << " the keyboard is "
      << (main.Screen()->IsActive() ? "on another control" : "not back in the screen");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LibraryDialogTest, ::testing::ValuesIn(Cases()), CaseName);

// The display's work area, whether a window's place lies wholly inside it, and what to say of it.
GdkRectangle WorkArea() {
  GdkRectangle area{};
  gdk_monitor_get_workarea(gdk_display_get_primary_monitor(gdk_display_get_default()), &area);
  return area;
}

bool Inside(const GdkRectangle& place, const GdkRectangle& area) {
  return place.x >= area.x && place.y >= area.y && place.x + place.width <= area.x + area.width &&
         place.y + place.height <= area.y + area.height;
}

std::string Placed(const GdkRectangle& place, const GdkRectangle& area) {
  return "(" + std::to_string(place.x) + ", " + std::to_string(place.y) + ") " +
         std::to_string(place.width) + "x" + std::to_string(place.height) +
         ", the display's work area is " + std::to_string(area.width) + "x" +
         std::to_string(area.height);
}

// Whether the window comes to lie wholly on the display with its frame, and where it stands if not.
::testing::AssertionResult ComesOnTheDisplay(GtkWidget* window, const GdkRectangle& area) {
  GdkRectangle frame{};
  if (PumpUntil([&] {
        gdk_window_get_frame_extents(gtk_widget_get_window(window), &frame);
        return Inside(frame, area);
      }))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "it stands at " << Placed(frame, area);
}

// A toolkit window shown over another of the run's (the print dialog's file chooser) takes the
// keyboard, and the one below has it again as it goes; the screen has it back after the run.
TEST(LibraryDialogRunTest, AWindowOverAnotherOfTheRunGivesTheKeyboardBackToIt) {
  ASSERT_TRUE(ParkPointer());
  ScreenWithTheKeyboard main;
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  GtkWidget* lower = nullptr;
  {
    const LibraryDialogRun run(main.Screen());
    lower = gtk_dialog_new();
    gtk_window_set_transient_for(GTK_WINDOW(lower), main.ToolkitWindow());
    gtk_widget_show(lower);
    ASSERT_TRUE(PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(lower)) != FALSE; }));
    GtkWidget* upper = gtk_dialog_new();
    gtk_window_set_transient_for(GTK_WINDOW(upper), GTK_WINDOW(lower));
    gtk_widget_show(upper);
    ASSERT_TRUE(PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(upper)) != FALSE; }));
    gtk_widget_destroy(upper);
    EXPECT_TRUE(PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(lower)) != FALSE; }));
    gtk_widget_destroy(lower);
  }
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
}

// A toolkit window inside a run that focuses nothing as it shows (the printer's "Manage Custom
// Sizes", whose controls take the focus only once filled) has its first control focused once it
// has the keyboard, and Escape typed closes it; the screen has the keyboard back after the run.
TEST(LibraryDialogRunTest, AToolkitWindowThatFocusesNothingHasItsFirstControlFocused) {
  ASSERT_TRUE(ParkPointer());
  ScreenWithTheKeyboard main;
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  {
    const LibraryDialogRun run(main.Screen());
    GtkWidget* dialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(dialog), "Manage Custom Sizes");
    gtk_window_set_transient_for(GTK_WINDOW(dialog), main.ToolkitWindow());
    GtkWidget* close = gtk_dialog_add_button(GTK_DIALOG(dialog), "Sluiten", GTK_RESPONSE_CLOSE);
    int response = 0;
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog*, int id, gpointer answer) {
                       *static_cast<int*>(answer) = id;
                     }),
                     &response);
    gtk_widget_set_can_focus(close, FALSE);
    gtk_widget_show(dialog);
    gtk_widget_set_can_focus(close, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(dialog)) != FALSE; }));
    EXPECT_TRUE(PumpUntil([&] { return gtk_window_get_focus(GTK_WINDOW(dialog)) == close; }))
        << "nothing in the window has the focus";
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return response != 0; })) << "Escape did not close it";
    gtk_widget_destroy(dialog);
  }
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
}

// A dialog of the run larger than the display lies wholly on it once shown, with its frame,
// whatever size and place the library asked for it.
TEST(LibraryDialogRunTest, ADialogLargerThanTheDisplayIsFittedInsideIt) {
  ASSERT_TRUE(ParkPointer());
  ScreenWithTheKeyboard main;
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  const GdkRectangle area = WorkArea();
  GtkWidget* dialog = nullptr;
  {
    const LibraryDialogRun run(main.Screen());
    dialog = gtk_dialog_new();
    gtk_window_set_transient_for(GTK_WINDOW(dialog), main.ToolkitWindow());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
    gtk_window_set_default_size(GTK_WINDOW(dialog), area.width + 120, area.height + 90);
    gtk_widget_show(dialog);
    ASSERT_TRUE(PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(dialog)) != FALSE; }));
    EXPECT_TRUE(ComesOnTheDisplay(dialog, area));
    gtk_widget_destroy(dialog);
  }
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
}

// A dialog that grows once it shows (the file and folder choosers take the size they kept as they
// map, after a window manager placed and framed them) is fitted again: it lies wholly on the
// display with its frame, as large as the display and as tall, at 1024x768 and 800x600, with a
// window manager and without.
TEST(LibraryDialogRunTest, ADialogThatGrowsOnceShownIsFittedAgain) {
  ASSERT_TRUE(ParkPointer());
  ScreenWithTheKeyboard main;
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  const GdkRectangle area = WorkArea();
  struct Growth {
    const char* name;
    int width;
    int height;
  };
  for (const Growth& growth : {Growth{"as large as the display", area.width, area.height},
                               Growth{"as tall as the display", area.width / 2, area.height}}) {
    SCOPED_TRACE(growth.name);
    const LibraryDialogRun run(main.Screen());
    GtkWidget* dialog = gtk_dialog_new();
    gtk_window_set_transient_for(GTK_WINDOW(dialog), main.ToolkitWindow());
    gtk_window_set_default_size(GTK_WINDOW(dialog), area.width / 3, area.height / 3);
    gtk_widget_show(dialog);
    ASSERT_TRUE(PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(dialog)) != FALSE; }));
    GdkWindow* shown = gtk_widget_get_window(dialog);
    GdkRectangle frame{};
    const auto framed = [&] {
      gdk_window_get_frame_extents(shown, &frame);
      return frame.height > gdk_window_get_height(shown);
    };
    // A window manager frames it a moment after it shows; without one it stands as it is.
    const bool managed = gdk_x11_screen_supports_net_wm_hint(
        gdk_screen_get_default(), gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"));
    if (managed) {
      ASSERT_TRUE(PumpUntil(framed)) << "the window manager never framed it";
    }
    // Grown a while after it was placed.
    PumpUntil([] { return false; }, std::chrono::milliseconds(1500));
    gtk_window_resize(GTK_WINDOW(dialog), growth.width, growth.height);
    ASSERT_TRUE(PumpUntil(
        [&] { return gdk_window_get_height(shown) >= area.height / 2 && (!managed || framed()); }));
    EXPECT_TRUE(ComesOnTheDisplay(dialog, area));
    gtk_widget_destroy(dialog);
  }
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
}

// The folder chooser lies wholly on the display with the frame a window manager adds (with none,
// the frame is the window): run with a window manager as well, at 1024x768 and 800x600.
TEST(LibraryDialogRunTest, TheFolderChooserLiesWhollyOnTheDisplayWithItsFrame) {
  ASSERT_TRUE(ParkPointer());
  ScreenWithTheKeyboard main;
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  const GdkRectangle area = WorkArea();
  GdkRectangle frame{};
  bool inside = false;
  bool measured = false;
  // A window manager frames the chooser a moment after it shows, and the gate fits it again then.
  const ToolkitDialogHand hand(ToolkitDialogHand::Answer::kEscape, [&](GtkWindow* dialog) {
    GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(dialog));
    if (shown == nullptr || !gtk_widget_get_mapped(GTK_WIDGET(dialog))) return false;
    gdk_window_get_frame_extents(shown, &frame);
    inside = Inside(frame, area);
    measured = true;
    return inside;
  });
  {
    const LibraryDialogRun run(main.Screen());
    wxDirDialog dialog(main.Screen(), "Kies een map.", "/tmp");
    // As tall as the display, as the chooser asks at a larger font: unfitted, its frame would not
    // fit.
    gtk_window_resize(GTK_WINDOW(dialog.GetHandle()), area.width * 3 / 4, area.height);
    dialog.ShowModal();
  }
  ASSERT_TRUE(measured) << "the chooser never showed";
  EXPECT_TRUE(inside) << "the chooser's frame stands at " << Placed(frame, area);
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
}

// What opens while a run goes (the page's font chooser while the printer prints) stands over the
// window the run stands over, and the run it nests in acts again once it ends: the window the
// outer run stands over is not the one with the keyboard, so only the outer run names it.
TEST(LibraryDialogRunTest, ADialogOpenedDuringARunStandsOverTheRunsWindow) {
  ScreenWithTheKeyboard main;
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  auto* preview = new wxFrame(main.Screen(), wxID_ANY, "Cijnshuis document");
  {
    const LibraryDialogRun outer(preview);
    EXPECT_EQ(WindowToStandOver(), preview);
    {
      const LibraryDialogRun inner(main.Screen());
      EXPECT_EQ(WindowToStandOver(), main.Screen());
    }
    EXPECT_EQ(LibraryDialogRun::RunningOver(), preview);
    EXPECT_EQ(WindowToStandOver(), preview) << "the outer run no longer acts";
  }
  EXPECT_EQ(LibraryDialogRun::RunningOver(), nullptr);
  EXPECT_EQ(WindowToStandOver(), main.Screen());
  preview->Destroy();
}

}  // namespace
