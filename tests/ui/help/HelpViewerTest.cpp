// The help viewer as F1 opens it in the program: on the built book, a screen's section and then
// the contents; the toolkit lays out none of its windows (the hidden index and search pages too)
// with a negative size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/controls/harness/ToolkitWarnings.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/factory/HelpBook.h"

namespace {

const std::string kBook = std::string(TARVALON_RESOURCE_DIR) + "/xr2013.htb";

TEST(HelpViewerTest, ShowsASectionAndTheContentsWithoutToolkitComplaints) {
  TakeToolkitWarnings();
  std::unique_ptr<HelpBook> book = HelpBook::Open(kBook);
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->Show("1"));
  PumpPending();
  EXPECT_TRUE(book->IsShown());
  const std::string section = book->ShownPage();
  EXPECT_FALSE(section.empty());
  EXPECT_EQ(TakeToolkitWarnings(), std::vector<std::string>()) << "opening a section";

  ASSERT_TRUE(book->Show("nothing"));  // no number: the contents
  PumpPending();
  EXPECT_TRUE(book->IsShown());
  EXPECT_EQ(TakeToolkitWarnings(), std::vector<std::string>()) << "the contents";
  book.reset();
  PumpPending();
  EXPECT_EQ(TakeToolkitWarnings(), std::vector<std::string>()) << "closing";
}

}  // namespace
