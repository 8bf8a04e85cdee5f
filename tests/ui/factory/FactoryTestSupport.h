#pragma once
// What the factory's window tests share: a factory over fake desktop services inside a program
// context of its own (seams and the message queue restored afterwards), a private folder for
// single-instance locks and help books, and help books written as the resources build them (a
// zip archive of HTML help).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/iface/IfaceSeams.h"
#include "core/iface/MessageSink.h"
#include "core/util/ProgramContext.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/desktop/FakeDesktop.h"
#include "ui/factory/WxFactory.h"

using BookFiles = std::vector<std::pair<std::string, std::string>>;

// The help book's archive of the files (name, content), as its writer writes one, at the path.
void WriteZip(const std::string& path, const BookFiles& files);

// A small help book: a project, contents with the start page and a section numbered 1500
// ("GIFTEN.html").
BookFiles SmallHelpBook();

// The texts queued on the sink, oldest first.
std::vector<std::string> QueuedTexts(const RecordingMessageSink& sink);

class FactoryTest : public testing::Test {
 protected:
  FactoryTest();
  ~FactoryTest() override;

  // Makes the test's factory over fresh fake desktop services, with the other parts given; the
  // key state then holds no key.
  void MakeFactory(FactoryParts parts = {});
  // Options for InitEnvironment with a lock of this test's own and the given book.
  EnvironmentOptions Options(const std::string& helpBook);
  // A book written into the test's folder.
  std::string Book(const std::string& name, const BookFiles& files);

  ScopedProgramContext context_;
  RecordingMessageSink sink_;
  TempFolder folder_;
  // The fakes the factory holds.
  FakeCalculator* calculator_ = nullptr;
  FakeBrowser* browser_ = nullptr;
  FakeClipboard* clipboard_ = nullptr;
  std::unique_ptr<WxFactory> factory_;
};
