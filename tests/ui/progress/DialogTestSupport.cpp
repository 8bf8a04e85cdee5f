/*
 * Provides the shared setup for the dialog window tests. DialogTest routes messages to a recording
 * sink, installs a factory over fake desktop services and shows a main test screen. Its teardown
 * destroys every screen, pumps, and clears the factory seam before releasing the factory.
 * ProgramDialogTest adds a private HOME, a copied resource folder and the program's wiring, and it
 * stops the program only if a start was tried. WhenShown polls on a timer until a modal message
 * dialog is on screen, then acts on it once.
 */
#include "tests/ui/progress/DialogTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include "core/appl/CAppl.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/desktop/FakeDesktop.h"
#include "ui/dialogs/FileManagerHost.h"
#include "ui/dialogs/MessageDialog.h"

void ClickOn(wxWindow& window) {
  wxUIActionSimulator simulator;
  const wxRect rect = window.GetScreenRect();
  // The click lands at the window's centre: a rect at (20, 30), 800 by 600, puts the pointer at
  // (420, 330).
  simulator.MouseMove(rect.GetPosition() + wxPoint(rect.GetWidth() / 2, rect.GetHeight() / 2));
  simulator.MouseClick();
}

std::vector<std::string> ShownTexts(const RecordingMessageSink& sink) {
  std::vector<std::string> texts;
  for (const QueuedMessage& message : sink.shown) texts.push_back(message.text);
  return texts;
}

std::vector<std::string> QueuedTexts(const RecordingMessageSink& sink) {
  std::vector<std::string> texts;
  for (const QueuedMessage& message : sink.queued) texts.push_back(message.text);
  return texts;
}

DialogTest::DialogTest() {
  IfaceSeams().messageSink = &sink_;
  FakeDesktop desktop;
  FactoryParts parts;
  parts.desktop = std::move(desktop.services);
  // The host is made on each request, and no host is given while no application exists yet, such
  // as before a start.
  parts.fileManagerHost = []() -> std::unique_ptr<FileManagerHost> {
    CAppl* application = GetApplication();
    return application != nullptr ? MakeApplicationFileManagerHost(*application) : nullptr;
  };
  factory_ = std::make_unique<WxFactory>(std::move(parts));
  IfaceSeams().platformFactory = factory_.get();
  // The shared display's keyboard belongs to the tests that type: no key is held here.
  IfaceSeams().modifierKeys = [](int) { return false; };
  main_ = new TestScreen("Tarvalon 2013", nullptr, wxPoint(20, 30));
  main_->SetSize(800, 600);
  main_->ShowScreen();
  EXPECT_TRUE(PumpUntil([this] { return main_->IsShownOnScreen(); }));
}

DialogTest::~DialogTest() {
  while (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->Destroy();
  // The pump carries out the pending destroys while the factory that made those windows still
  // exists.
  PumpPending();
  // The seam is cleared before the factory is freed, so no late call reaches a released factory.
  IfaceSeams().platformFactory = nullptr;
  factory_.reset();
  PumpPending();
}

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
  // The old value is kept for the destructor, and a variable that was absent is unset again rather
  // than left empty.
  if (const char* old = std::getenv(name)) previous_ = old;
  ::setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
  if (previous_) {
    ::setenv(name_, previous_->c_str(), 1);
  } else {
    ::unsetenv(name_);
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool FillInput(const char* path, const char* value) {
  // Member paths are resolved from the root, so "/" is put in front. A missing member or a
  // rejected text returns false without writing.
  const MemberRef at = ResolveMember(std::string("/") + path);
  if (!at.Exists()) return false;
  const std::string text = cp1252::FromUtf8(value);
  if (!at.ValidateText(text, nullptr)) return false;
  at.BeforeChange();
  at.Write(GomValue::FromText(text), MemberWriteMode::kUser);
  at.AfterChange();
  return true;
}

// home_ reads home.Path(), which relies on home being declared, and so built, before home_.
ProgramDialogTest::ProgramDialogTest() : home_("HOME", home.Path()) {
  std::filesystem::copy(TARVALON_RESOURCE_DIR, resources.Path(),
                        std::filesystem::copy_options::recursive);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME"})
    ::unsetenv(name);
  WireProgram();
}

bool ProgramDialogTest::StartProgramHere() {
  // The flag is set before the start, so teardown also stops a start that failed halfway.
  started_ = true;  // a failed start is stopped as well
  return StartProgram(resources.Path());
}

bool ProgramDialogTest::StartWithASavedReturn() {
  return StartProgramHere() && FillInput("aangever.sNaam", "Jan de Vries") &&
         FillInput("aangever.soFi.sNr", "123456782") && GetApplication()->SaveReturn();
}

ProgramDialogTest::~ProgramDialogTest() {
  while (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->Destroy();
  PumpPending();
  if (started_) {
    StopProgram();
    // The model's registry is left to the process's end in the program; tests start afresh.
    ResetGomState();
  }
}

wxDialog* RunningMessageDialog() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    // Only a modal dialog carrying the message dialog's name counts; other top-level dialogs are
    // passed over.
    if (dialog != nullptr && dialog->GetName() == kMessageDialogName && dialog->IsModal())
      return dialog;
  }
  return nullptr;
}

void WhenShown::Notify() {
  wxDialog* dialog = RunningMessageDialog();
  // The timer keeps firing every 10 ms until the dialog shows. It stops before acting, so the
  // action's own event pumping cannot run it twice.
  if (dialog == nullptr || !dialog->IsShownOnScreen()) return;
  Stop();
  act_(*dialog);
}
