/*
 * Checks ReportFatalError's handlers. A ScopedFatalErrorHandler receives the title and the text,
 * and when its scope ends it restores whichever handler came before it, even after an inner
 * handler threw. With no handler installed, the process writes "title: text" to standard error and
 * exits with status 1, which a death test confirms.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/util/FatalError.h"

namespace {

TEST(FatalError, InstalledHandlerReceivesTitleAndTextAndIsRestored) {
  std::string title, text;
  {
    ScopedFatalErrorHandler recording([&](std::string_view t, std::string_view m) {
      title = t;
      text = m;
    });
    ReportFatalError("c:/prog/xr2013.scr", kCorruptFileText);
    EXPECT_EQ(title, "c:/prog/xr2013.scr");
    EXPECT_EQ(text,
              "Bestand kan niet worden geopend (het is mogelijk corrupt).\r\nHet programma wordt "
              "beeindigd.");
    {
      ScopedFatalErrorHandler throwing(
          [](std::string_view, std::string_view m) { throw std::runtime_error(std::string(m)); });
      EXPECT_THROW(ReportFatalError("x", "y"), std::runtime_error);
    }
    ReportFatalError("again", "z");
    EXPECT_EQ(title, "again") << "the outer handler is back";
  }
}

TEST(FatalErrorDeathTest, DefaultHandlerPrintsAndExitsWithOne) {
  EXPECT_EXIT(ReportFatalError("xr2013.mld", kCorruptFileText), testing::ExitedWithCode(1),
              "xr2013.mld: Bestand kan niet worden geopend \\(het is mogelijk corrupt\\)");
}

}  // namespace
