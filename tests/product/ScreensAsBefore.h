#pragma once
// What a run of the program's own (a print, a batch on saved returns) leaves of the screens: as it
// found them. Its progress screen is closed again, the main screen is the only one and enabled,
// no progress dialog is left and no control was called on after it ended.
#include <gtest/gtest.h>

#include "core/iface/IfaceSeams.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/views/BaseView.h"
#include "tests/support/RecordingPlatformFactory.h"

inline void ExpectScreensAsBefore(const RecordingPlatformFactory& factory) {
  ScreenStack* screens = Engine().screens;
  ASSERT_NE(screens, nullptr);
  BaseController* main = screens->MainScreen();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(screens->CurrentScreen(), main);
  ASSERT_NE(main->View(), nullptr);
  EXPECT_TRUE(main->View()->IsEnabledFlag()) << "the main screen is enabled again";
  EXPECT_EQ(factory.UseAfterDestroy(), 0);
  EXPECT_EQ(IfaceSeams().progressDialog, nullptr);
}
