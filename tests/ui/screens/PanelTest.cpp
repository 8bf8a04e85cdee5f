// The screen's panel, which holds a content area's rows: it hands the font its parent passes on
// to the windows made inside it, for wx alone, and its widget takes the same font from the
// parent's widget. Set on the widget as well, the font would give it a style provider of its own,
// and the toolkit would then style every row inside from scratch instead of sharing one style
// among them.
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <pango/pango.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/PresetWindow.h"
#include "ui/screens/Bars.h"

namespace {

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = new TestScreen("Paneel");
    content = new TestContent(screen);
    content->SetFont(font);
  }
  void TearDown() override {
    static_cast<PlatformControl*>(screen)->Destroy();
    PumpPending();
  }

  // The font the toolkit draws the widget's text with.
  static wxString NativeFont(GtkWidget* widget) {
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    PangoFontDescription* description = nullptr;
    gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_FONT,
                          &description, nullptr);
    char* text = pango_font_description_to_string(description);
    const wxString result = wxString::FromUTF8(text);
    g_free(text);
    pango_font_description_free(description);
    return result;
  }

  const wxFont font = wxFont(wxFontInfo(15).Family(wxFONTFAMILY_ROMAN).Bold());
  TestScreen* screen = nullptr;
  TestContent* content = nullptr;
};

TEST_F(PanelTest, HandsTheParentsFontOnAndShowsItInherited) {
  auto* panel = new WxControlPanel(*content, wxPoint(0, 0));

  // wx keeps the font and hands it on to what is made inside.
  EXPECT_EQ(panel->GetFont(), font);
  EXPECT_TRUE(panel->PassesFontOn());
  const std::optional<wxFont> handedOn = InheritedFont(*panel);
  ASSERT_TRUE(handedOn.has_value());
  EXPECT_EQ(*handedOn, font);

  // Its widget shows the font the content holds for what is inside it, inherited.
  auto* unstyled = new TestPanel(screen, "unstyled");
  screen->ShowScreen();
  PumpPending();
  EXPECT_EQ(NativeFont(panel->GetHandle()), NativeFont(content->m_wxwindow));
  EXPECT_NE(NativeFont(panel->GetHandle()), NativeFont(unstyled->GetHandle()));
}

}  // namespace
