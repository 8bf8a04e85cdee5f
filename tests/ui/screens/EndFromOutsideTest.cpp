// The end from outside (a termination signal, the desktop session's end) at the gate, under Xvfb
// without a window manager: with each kind of window open over a screen, in a run of the
// program's main loop, the gate ends the window as its own cancel does (a modal run returns
// cancelled, a frame closes), and only once no run of a window is left does it close the rest
// (here: the main loop ends), within 2 s. What closes the rest deletes the window tree; had it
// run while a library dialog still ran over that tree, the dialog would have been freed twice.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/fontdlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/screens/ToolkitDialogHand.h"
#include "ui/screens/ModalSupport.h"

namespace {

class BlankPrintout final : public wxPrintout {
 public:
  BlankPrintout() : wxPrintout("Cijnshuis document") {}
  bool OnPrintPage(int /*page*/) override { return true; }
};

// A window of the program stays open without a run of its own: it is ended all the same.
wxWeakRef<wxFrame>& OpenFrame() {
  static wxWeakRef<wxFrame> frame;
  return frame;
}

struct EndCase {
  const char* name;
  // Opens the window over the screen; for a modal run, answers whether it ended cancelled.
  std::function<bool(wxWindow* over)> open;
  bool runs = true;  // a modal run; else a frame, which must be closed afterwards
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

bool PrintCancelled(wxWindow* over) {
  OnlyTheFilePrinter();
  BlankPrintout printout;
  wxPrinter printer;
  return !printer.Print(over, &printout, true) && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
}

const EndCase kCases[] = {
    {"ProgramsDialog",
     [](wxWindow* over) {
       wxDialog dialog(over, wxID_ANY, "Bestanden", wxDefaultPosition, wxSize(300, 200));
       new wxButton(&dialog, wxID_OK, "OK", wxPoint(10, 10));
       new wxButton(&dialog, wxID_CANCEL, "Annuleren", wxPoint(110, 10));
       return dialog.ShowModal() == wxID_CANCEL;
     }},
    {"Box",
     [](wxWindow* over) {
       wxMessageDialog box(over, "Wilt u dit bestand verwijderen?", "Let op!",
                           wxYES_NO | wxNO_DEFAULT);
       return box.ShowModal() == wxID_NO;
     }},
    {"FolderChooser",
     [](wxWindow* over) {
       const LibraryDialogRun run(over);
       wxDirDialog dialog(over, "Kies een map.", "/tmp");
       return dialog.ShowModal() == wxID_CANCEL;
     }},
    {"FontChooser",
     [](wxWindow* over) {
       const LibraryDialogRun run(over);
       wxFontDialog dialog(over);
       return dialog.ShowModal() == wxID_CANCEL;
     }},
    {"PrintersDialog",
     [](wxWindow* over) {
       const LibraryDialogRun run(over);
       return PrintCancelled(over);
     }},
    // The preview's printer's dialog: over a frame of its own, which goes as well.
    {"PreviewsPrintersDialog",
     [](wxWindow* over) {
       auto* preview =
           new wxFrame(over, wxID_ANY, "Afdrukvoorbeeld", wxPoint(40, 40), wxSize(400, 300));
       OpenFrame() = preview;
       preview->Show();
       const LibraryDialogRun run(preview);
       return PrintCancelled(preview);
     }},
    {"Frame",
     [](wxWindow* over) {
       auto* frame = new wxFrame(over, wxID_ANY, "Help", wxPoint(40, 40), wxSize(400, 300));
       OpenFrame() = frame;
       frame->Show();
       return true;
     },
     false},
};

// A shown window of the toolkit other than the screen's that has the keyboard.
bool AnotherWindowHasTheKeyboard(GtkWindow* screen) {
  GList* windows = gtk_window_list_toplevels();
  bool found = false;
  for (GList* item = windows; item != nullptr && !found; item = item->next) {
    auto* window = static_cast<GtkWindow*>(item->data);
    found = window != screen && gtk_widget_get_mapped(GTK_WIDGET(window)) &&
            gtk_window_is_active(window);
  }
  g_list_free(windows);
  return found;
}

// The test gives up: whatever runs is cancelled.
void CancelEveryRun(GtkWindow* screen) {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
      dialog->EndModal(wxID_CANCEL);
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next)
    if (item->data != screen && GTK_IS_DIALOG(item->data) &&
        gtk_widget_get_mapped(GTK_WIDGET(item->data)))
      gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
  g_list_free(windows);
}

class EndFromOutsideTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndFromOutsideTest, EachWindowEndsAsItsCancelDoesThenTheProgram) {
  const EndCase& c = GetParam();
  ASSERT_TRUE(ParkPointer());
  auto main = std::make_unique<ScreenWithTheKeyboard>("Tarvalon 2013");
  ASSERT_TRUE(PumpUntil([&] { return main->HasTheKeyboard(); }));
  OpenFrame() = nullptr;

  wxGUIEventLoop loop;
  bool running = false;
  bool cancelled = false;
  bool opened = false;
  bool endAsked = false;
  bool rest = false;
  bool restWhileRunning = false;
  std::chrono::steady_clock::time_point askedAt;
  std::chrono::steady_clock::duration took{};
  wxWindow* over = main->Screen();
  wxTheApp->CallAfter([&] {
    running = c.runs;
    opened = true;
    cancelled = c.open(over);
    running = false;
  });
  // Once the window has the keyboard, the end is asked; a case that has not ended after 10 s is
  // given up.
  wxTimer watch;
  const auto started = std::chrono::steady_clock::now();
  watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (!endAsked && opened && AnotherWindowHasTheKeyboard(main->ToolkitWindow())) {
      endAsked = true;
      askedAt = std::chrono::steady_clock::now();
      WindowGate::EndEveryWindow([&] {
        rest = true;
        restWhileRunning = running;
        took = std::chrono::steady_clock::now() - askedAt;
        // The main window's close: its window tree goes.
        main.reset();
        loop.ScheduleExit();
      });
    }
    if (!rest && std::chrono::steady_clock::now() - started > std::chrono::seconds(10)) {
      if (running) {
        CancelEveryRun(main->ToolkitWindow());
      } else {
        loop.ScheduleExit();
      }
    }
  });
  watch.Start(20);
  loop.Run();
  watch.Stop();

  ASSERT_TRUE(endAsked) << "the window never had the keyboard";
  EXPECT_TRUE(rest) << "the program was never closed";
  EXPECT_FALSE(restWhileRunning) << "the program was closed while the window's run went on";
  EXPECT_TRUE(cancelled) << "the window did not end as its cancel does";
  if (!c.runs || OpenFrame().get() != nullptr) {
    EXPECT_TRUE(OpenFrame().get() == nullptr || !OpenFrame()->IsShown()) << "the frame stays";
  }
  EXPECT_LT(took, std::chrono::seconds(2));
  EXPECT_FALSE(WindowGate::IsEnding()) << "a next end would not be heard";
  PumpPending();
}

INSTANTIATE_TEST_SUITE_P(Windows, EndFromOutsideTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
