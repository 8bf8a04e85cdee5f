// The accessible names and descriptions as a screen reader reads them: over the accessibility
// bus (AT-SPI), by a separate process, while the program's windows keep running; and the name of
// an object that has no window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "tests/ui/controls/harness/BusReader.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"

namespace {

TEST(AccessibilityBusTest, ScreenReaderReadsNamesDescriptionsAndLabelsButNoPin) {
  std::vector<std::string> log;
  auto* screen = new TestScreen("Toegankelijk");
  auto* panel = new TestPanel(screen);
  auto* label = new TestField(panel, false, "Rijlabel");
  auto* name = new TestField(panel);
  auto* pin = new TestField(panel, true);
  panel->Place(*label);
  panel->Place(*name);
  panel->Place(*pin);
  RecordingView panelView("panel", log), labelView("label", log), nameView("name", log),
      pinView("pin", log);
  panelView.Adopt(panel);
  labelView.Adopt(label);
  nameView.Adopt(name);
  pinView.Adopt(pin);
  labelView.SetLabel("Gegevens van de aangever");
  nameView.SetLabel("Naam van de aangever");
  nameView.SetRowLabel(label);
  name->toolTip = "Zoals op uw paspoort (\x80)";
  pinView.SetLabel("Pincode");
  pin->WxPlatformControl::SetText("12345");
  panelView.Show();
  labelView.Show();
  nameView.Show();
  pinView.Show();
  screen->ShowScreen();
  screen->wxFrame::Layout();
  PumpPending();

  const std::vector<std::string> objects = RunBusReader(ACCESSIBLE_READER, "Pincode");
  ASSERT_FALSE(objects.empty()) << "nothing read over the accessibility bus";
  using ::testing::AllOf;
  using ::testing::Contains;
  using ::testing::HasSubstr;
  EXPECT_THAT(objects,
              Contains(AllOf(HasSubstr("\"name\": \"Naam van de aangever\""),
                             HasSubstr("\"description\": \"Zoals op uw paspoort "
                                       "(\\u20ac)\""),
                             HasSubstr("\"labelledBy\": [\"Gegevens van de aangever\"]"))));
  EXPECT_THAT(objects, Contains(HasSubstr("\"name\": \"Pincode\"")));
  for (const std::string& object : objects) EXPECT_THAT(object, ::testing::Not(HasSubstr("12345")));

  static_cast<PlatformControl*>(screen)->Destroy();
  PumpPending();
}

// What has no window of its own (a toolbar's button, a notebook's tab) takes its name from a
// Windows-1252 text as the windows do; no object, no name.
TEST(AccessibilityBusTest, AnObjectWithoutAWindowIsNamedFromWindows1252) {
  GtkWidget* button = gtk_button_new();
  g_object_ref_sink(button);
  AtkObject* object = gtk_widget_get_accessible(button);
  ASSERT_NE(object, nullptr);
  SetAccessibleName(object, "Bedrag in \x80");
  EXPECT_STREQ(atk_object_get_name(object), "Bedrag in \xE2\x82\xAC");
  SetAccessibleName(nullptr, "Niets");
  gtk_widget_destroy(button);
  g_object_unref(button);
}

}  // namespace
