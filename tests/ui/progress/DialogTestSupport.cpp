#include "tests/ui/progress/DialogTestSupport.h"

#include <wx/uiaction.h>

#include "core/iface/IfaceSeams.h"
#include "tests/ui/desktop/FakeDesktop.h"

void ClickOn(wxWindow& window) {
  wxUIActionSimulator simulator;
  const wxRect rect = window.GetScreenRect();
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
  PumpPending();
  IfaceSeams().platformFactory = nullptr;
  factory_.reset();
  PumpPending();
}
