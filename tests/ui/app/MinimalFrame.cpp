// The start-up benchmark's measure: the least a wx program does to show a window. It shows a
// frame of the program's size, writes the time of its first idle moment as the program does with
// TARVALON_STARTUP_PROBE ("startup-idle-ns=<CLOCK_MONOTONIC nanoseconds>") and closes.
#include <time.h>

#include <cstdio>

#include <wx/app.h>
#include <wx/frame.h>

namespace {

class MinimalFrameApp final : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tarvalon 2013");
    frame->SetClientSize(800, 600);
    frame->Show();
    Bind(wxEVT_IDLE, &MinimalFrameApp::OnFirstIdle, this);
    return true;
  }

 private:
  void OnFirstIdle(wxIdleEvent& event) {
    event.Skip();
    Unbind(wxEVT_IDLE, &MinimalFrameApp::OnFirstIdle, this);
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("startup-idle-ns=%lld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
    if (wxWindow* top = GetTopWindow()) top->Close(true);
  }
};

}  // namespace

wxIMPLEMENT_APP(MinimalFrameApp);
