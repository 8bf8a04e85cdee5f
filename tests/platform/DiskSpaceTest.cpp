/*
 * Checks that FreeDiskSpace gives a positive size for the temp folder and still answers for a path
 * below a missing folder and for a relative name.
 */
#include "platform/DiskSpace.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(DiskSpace, PathsThatDoNotExistYetAskTheirNearestFolder) {
  const fs::path folder = fs::temp_directory_path();
  const auto here = FreeDiskSpace(folder);
  ASSERT_TRUE(here.has_value());
  EXPECT_GT(*here, 0u);
  EXPECT_TRUE(FreeDiskSpace(folder / "no-such-folder" / "backup.xrd").has_value());
  EXPECT_TRUE(FreeDiskSpace("relative-name.xrd").has_value());
}

}  // namespace
