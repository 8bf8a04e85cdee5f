#include "tests/ui/factory/FactoryTestSupport.h"

#include <unistd.h>

#include <fstream>

#include "core/helpbook/BookArchive.h"
#include "core/helpbook/BookShape.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/WxControlScreen.h"

void WriteZip(const std::string& path, const BookFiles& files) {
  std::ofstream(path, std::ios::binary) << helpbook::WriteArchive(files);
}

BookFiles SmallHelpBook() {
  // As the book's writer writes one, in its order.
  const helpbook::Contents contents = {{"GIFTEN.html", "Giften", {{1500, "Giften"}}}};
  const auto page = [](const std::string& title, const std::string& body) {
    return helpbook::PageHead(title) + "<h1>" + title + "</h1>\n" + body +
           std::string(helpbook::kPageEnd);
  };
  return {
      {"GIFTEN.html", page("Giften", "<h2><a name=\"t1500\"></a>Giften</h2>\n")},
      {"index.html", page("Tarvalon 2013", "")},
      {"tarvalon.hhc", helpbook::ContentsText(contents)},
      {"tarvalon.hhk", helpbook::IndexText(contents)},
      {"tarvalon.hhp", helpbook::ProjectText(contents)},
  };
}

std::vector<std::string> QueuedTexts(const RecordingMessageSink& sink) {
  std::vector<std::string> texts;
  for (const QueuedMessage& message : sink.queued) texts.push_back(message.text);
  return texts;
}

FactoryTest::FactoryTest() {
  IfaceSeams().messageSink = &sink_;
  MakeFactory();
}

void FactoryTest::MakeFactory(FactoryParts parts) {
  factory_.reset();
  FakeDesktop desktop;
  calculator_ = desktop.calculator;
  browser_ = desktop.browser;
  clipboard_ = desktop.clipboard;
  parts.desktop = std::move(desktop.services);
  factory_ = std::make_unique<WxFactory>(std::move(parts));
  // The factory installed the keyboard as the key state; the shared display's keyboard belongs
  // to the tests that type, so here no key is held unless a test says so.
  IfaceSeams().modifierKeys = [](int) { return false; };
}

FactoryTest::~FactoryTest() {
  while (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->Destroy();
  factory_.reset();
  PumpPending();
  // A face given with -L stays the look's: the next test chooses its fonts afresh.
  Look().SetFontFace(std::nullopt);
}

EnvironmentOptions FactoryTest::Options(const std::string& helpBook) {
  static int next = 0;
  EnvironmentOptions options;
  options.instanceName =
      ".tarvalon-test-" + std::to_string(::getpid()) + "-" + std::to_string(++next);
  options.instanceFolder = folder_.Path();
  options.helpBook = helpBook;
  return options;
}

std::string FactoryTest::Book(const std::string& name, const BookFiles& files) {
  const std::string path = folder_.File(name);
  WriteZip(path, files);
  return path;
}
