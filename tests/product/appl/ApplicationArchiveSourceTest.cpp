// An application object's archives as the form engine reads them: an entry's text copied out and
// released, nothing for a missing entry or without an application.
#include "product/appl/ApplicationArchiveSource.h"

#include <gtest/gtest.h>

#include "core/appl/CAppl.h"
#include "product/appl/ProductApplicationHost.h"
#include "tests/core/appl/ApplTestSupport.h"

using namespace appltest;

namespace {

class ApplicationArchiveSourceTest : public ApplFixture {};

TEST_F(ApplicationArchiveSourceTest, ReadsTheEntriesOfItsKey) {
  ASSERT_TRUE(StartAll(MakeProgramFolder())) << ::testing::PrintToString(QueuedTexts());
  CAppl* application = GetApplication();
  ApplicationArchiveSource screens("SCR", [application] { return application; });
  EXPECT_EQ(screens.LoadEntry("MENU.SCR"), "screen menu");
  EXPECT_EQ(screens.LoadEntry("MENU.SCR"), "screen menu");  // released and read again
  EXPECT_EQ(screens.LoadEntry("GEEN.SCR"), std::nullopt);
  EXPECT_EQ(screens.LoadEntry("AANGIFTE.PRT"), std::nullopt);  // another archive's entry
  EXPECT_EQ(ApplicationArchiveEntry(*application, "AANGIFTE.PRT", "PRT"), "print");
}

// Wired before the object exists, the source reads whatever object its getter answers then.
TEST_F(ApplicationArchiveSourceTest, TheSourceReadsTheObjectItsGetterAnswers) {
  CAppl* current = nullptr;
  ApplicationArchiveSource screens("SCR", [&current] { return current; });
  ApplicationArchiveSource withoutGetter("SCR", nullptr);
  EXPECT_EQ(screens.LoadEntry("MENU.SCR"), std::nullopt);
  ASSERT_TRUE(StartAll(MakeProgramFolder())) << ::testing::PrintToString(QueuedTexts());
  EXPECT_EQ(screens.LoadEntry("MENU.SCR"), std::nullopt);  // not handed the object yet
  current = GetApplication();
  EXPECT_EQ(screens.LoadEntry("MENU.SCR"), "screen menu");
  EXPECT_EQ(withoutGetter.LoadEntry("MENU.SCR"), std::nullopt);
}

TEST_F(ApplicationArchiveSourceTest, TheProductsHostReadsExplanationsWithoutTerminators) {
  ASSERT_TRUE(StartAll(MakeProgramFolder())) << ::testing::PrintToString(QueuedTexts());
  ProductApplicationHost host(*GetApplication());
  EXPECT_EQ(host.ExplanationText("TOEL1.HTM"), "<p>uitleg</p>");
  EXPECT_EQ(host.ExplanationText("GEEN.HTM"), std::nullopt);
}

}  // namespace
