// The buttons as a user meets them: made by the factory, their composed images, tool tips and
// names, pressed by a click, by Enter and by Escape on the screen, and a press while the busy
// cursor shows; pressed through their accessible action (as a screen reader or voice control
// presses them), they only queue the press, and so do a message box's buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "core/components/ComponentSeams.h"
#include "core/iface/PlatformServices.h"
#include "core/text/MessageCodes.h"
#include "tests/support/ModelTestHost.h"
#include "tests/ui/buttons/ControlsTestSupport.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/StyleClasses.h"
#include "ui/controls/WxText.h"
#include "ui/controls/buttons/WxControlButton.h"
#include "ui/controls/drawings/PixelPainter.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"

namespace {

class ButtonTest : public ControlsTest {
 protected:
  WxControlButton* MakeButton(int code, std::string_view caption, std::string_view toolTip = {},
                              PlatformControl* parent = nullptr) {
    PenAt(parent != nullptr ? parent : panel_, 2, 4);
    auto* button =
        dynamic_cast<WxControlButton*>(Factory().CreateButton(nullptr, code, caption, toolTip));
    EXPECT_NE(button, nullptr);
    return button;
  }
};

std::string ToolTipOf(const wxWindow& window) { return FromWx(window.GetToolTipText()); }

// The message box running modally now, if any.
wxDialog* RunningMessageBox() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->GetName() == kMessageDialogName && dialog->IsModal())
      return dialog;
  }
  return nullptr;
}

TEST_F(ButtonTest, FactoryMakesPictureButtonsHiddenWithTheHandCursor) {
  WxControlButton* button = MakeButton(16, "OK");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Factory().GetStatusCode(), 0);
  EXPECT_FALSE(button->IsShown());
  EXPECT_EQ(button->CommandCode(), 16);
  EXPECT_EQ(button->GetText(), "OK");
  EXPECT_EQ(button->GetParent(), panel_);
  EXPECT_EQ(button->GetPosition(), wxPoint(ColumnToPixels(4), RowToPixels(2)));
  EXPECT_TRUE(button->GetCursor().IsOk());
  EXPECT_TRUE(button->HasFlag(wxBORDER_NONE));
  // The codes without a button and a pen without a parent give no control.
  for (const int none : {256, 32773})
    EXPECT_EQ(Factory().CreateButton(nullptr, none, "x", ""), nullptr);
  PenAt(nullptr, 0, 0);
  EXPECT_EQ(Factory().CreateButton(nullptr, 16, "OK", ""), nullptr);
  EXPECT_EQ(Factory().GetStatusCode(), 1);
}

// A confirm button lays its caption over the centred picture, in the bold font.
TEST_F(ButtonTest, ImagesComposedFromPictureAndCaption) {
  WxControlButton* button = MakeButton(16, "Bevestigen");
  ASSERT_NE(button, nullptr);
  const wxBitmap picture = CommandPicture(16);
  ASSERT_TRUE(picture.IsOk()) << "the GUI archive's okay.bmp";
  EXPECT_TRUE(button->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
  wxClientDC measure(button);
  measure.SetFont(button->GetFont());
  const wxSize text = measure.GetMultiLineTextExtent("Bevestigen");
  const ButtonImageLayout layout =
      LayOutButtonImage(16, ButtonState::kPressed, {picture.GetWidth(), picture.GetHeight()},
                        {text.GetWidth(), text.GetHeight()});
  for (int state = 0; state < 5; ++state) {
    const wxBitmap& image = button->Image(static_cast<ButtonState>(state));
    ASSERT_TRUE(image.IsOk()) << state;
    EXPECT_EQ(image.GetWidth(), layout.image.width) << state;
    EXPECT_EQ(image.GetHeight(), layout.image.height) << state;
  }
  const wxColour caption = GetColour(8);
  const wxColour shade = GetColour(26);
  const int w = layout.image.width;
  const int h = layout.image.height;
  // Pressed: top and left in the caption colour, bottom and right in the shade.
  const wxImage pressed = ImageOf(button->Image(ButtonState::kPressed));
  EXPECT_EQ(PixelAt(pressed, w / 2, 0), caption);
  EXPECT_EQ(PixelAt(pressed, 0, h / 2), caption);
  EXPECT_EQ(PixelAt(pressed, w / 2, h - 1), shade);
  EXPECT_EQ(PixelAt(pressed, w - 1, h / 2), shade);
  // The focus rectangle's first dot, one pixel right and down in the pressed image.
  EXPECT_EQ(PixelAt(pressed, layout.focus->x, layout.focus->y), caption);
  // Hovered: the frame the other way round, no focus rectangle.
  const wxImage hovered = ImageOf(button->Image(ButtonState::kHovered));
  EXPECT_EQ(PixelAt(hovered, w / 2, 0), shade);
  EXPECT_EQ(PixelAt(hovered, w - 1, h / 2), caption);
  // Normal: no frame, the corner in the parent's background.
  const wxImage normal = ImageOf(button->Image(ButtonState::kNormal));
  EXPECT_EQ(PixelAt(normal, 0, 0), panel_->GetBackgroundColour());
  EXPECT_TRUE(SamePixels(button->GetBitmapLabel(), button->Image(ButtonState::kNormal)));
}

// A next-screen button shows its caption left of the arrow: the picture is at its right end.
TEST_F(ButtonTest, NextButtonShowsTheCaptionLeftOfThePicture) {
  WxControlButton* next = MakeButton(16384, "Volgende");
  ASSERT_NE(next, nullptr);
  const wxBitmap picture = CommandPicture(16384);
  const wxBitmap& image = next->Image(ButtonState::kNormal);
  wxClientDC measure(next);
  measure.SetFont(next->GetFont());
  const int textWidth = measure.GetMultiLineTextExtent("Volgende").GetWidth();
  EXPECT_EQ(image.GetWidth(), picture.GetWidth() + 8 + textWidth);
  // The picture's pixels at x = caption width + 6 match the picture on its own.
  const wxImage composed = ImageOf(image);
  const wxImage alone = ImageOf(picture);
  const int y = (image.GetHeight() - picture.GetHeight()) / 2;
  int same = 0;
  for (int x = 0; x < picture.GetWidth(); ++x)
    for (int row = 0; row < picture.GetHeight(); ++row)
      if (!alone.IsTransparent(x, row) &&
          PixelAt(composed, textWidth + 6 + x, y + row) == PixelAt(alone, x, row))
        ++same;
  EXPECT_GT(same, 0);
}

// The images as the toolkit's drawing context draws them state by state: the parent's
// background, the picture, the caption, then the focus dots and the frame, pixel by pixel.
wxBitmap DrawnStateByState(const WxControlButton& button, ButtonState state,
                           const std::string& caption) {
  const wxBitmap picture = CommandPicture(button.CommandCode());
  wxBitmap canvas(1, 1);
  wxMemoryDC measure(canvas);
  measure.SetFont(button.GetFont());
  const wxSize extent = measure.GetMultiLineTextExtent(ToWx(caption));
  measure.SelectObject(wxNullBitmap);
  const ButtonImageLayout layout =
      LayOutButtonImage(button.CommandCode(), state, {picture.GetWidth(), picture.GetHeight()},
                        {extent.GetWidth(), extent.GetHeight()});
  const CommandButtonKind* kind = FindCommandButton(button.CommandCode());
  const wxColour ink = GetColour(kind != nullptr ? kind->captionColour : colour::kText);
  const wxColour shade = GetColour(colour::kTaskText);
  wxBitmap image(layout.image.width, layout.image.height, 24);
  wxMemoryDC dc(image);
  dc.SetBackground(wxBrush(button.GetParent()->GetBackgroundColour()));
  dc.Clear();
  dc.DrawBitmap(picture, layout.picture.x, layout.picture.y, true);
  dc.SetFont(button.GetFont());
  dc.SetTextForeground(ink);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawText(ToWx(caption), layout.caption.x, layout.caption.y);
  if (layout.focus) {
    PixelPainter dots(dc, ink);
    ForEachDottedPixel(*layout.focus, [&dots](int x, int y) { dots.Pixel(x, y); });
  }
  if (layout.frame != ButtonImageLayout::Frame::kNone) {
    const bool pressed = layout.frame == ButtonImageLayout::Frame::kPressed;
    const int w = layout.image.width;
    const int h = layout.image.height;
    {
      PixelPainter topLeft(dc, pressed ? ink : shade);
      topLeft.Fill(0, 0, w, 1);
      topLeft.Fill(0, 0, 1, h);
    }
    PixelPainter bottomRight(dc, pressed ? shade : ink);
    bottomRight.Fill(0, h - 1, w, 1);
    bottomRight.Fill(w - 1, 0, 1, h);
  }
  dc.SelectObject(wxNullBitmap);
  return image;
}

struct ComposedCase {
  int code;
  const char* caption;
};

// Each layout: the caption over the centred picture, right of it, left of it; the underlined
// popup button and the add-field button that takes its image's size.
constexpr ComposedCase kComposedCases[] = {
    {16, "Bevestigen"}, {16384, "Volgende"}, {8, "Afdrukken"}, {1024, "Kies"}, {32769, "+"}};

// Composed once and marked per state, every image holds the pixels of the image drawn for its
// state alone.
TEST_F(ButtonTest, EachImageHoldsThePixelsOfItsStateDrawnAlone) {
  for (const ComposedCase& example : kComposedCases) {
    WxControlButton* button = MakeButton(example.code, example.caption);
    ASSERT_NE(button, nullptr) << example.code;
    for (int state = 0; state < 5; ++state) {
      const auto which = static_cast<ButtonState>(state);
      const wxImage composed = ImageOf(button->Image(which));
      const wxImage drawn = ImageOf(DrawnStateByState(*button, which, example.caption));
      ASSERT_EQ(composed.GetSize(), drawn.GetSize()) << example.code << " state " << state;
      int differing = 0;
      for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x)
          if (PixelAt(composed, x, y) != PixelAt(drawn, x, y)) ++differing;
      EXPECT_EQ(differing, 0) << example.code << " state " << state;
    }
  }
}

// The stylesheet's class leaves nothing of the theme around the image, and the button's size is
// what the toolkit measures for it, also for the buttons sized without asking it; no button
// takes a font or colour provider of its own.
TEST_F(ButtonTest, SizedAsTheToolkitMeasuresTheImageAlone) {
  const int before = ProvidersMade();
  std::vector<WxControlButton*> buttons;
  for (const ComposedCase& example : kComposedCases) {
    buttons.push_back(MakeButton(example.code, example.caption));
    ASSERT_NE(buttons.back(), nullptr) << example.code;
  }
  // The toolkit's own borderless buttons keep theirs; nothing more.
  EXPECT_LE(ProvidersMade() - before, static_cast<int>(buttons.size()));
  for (WxControlButton* button : buttons) {
    EXPECT_EQ(StyleClassesOf(*button), std::vector<std::string>{"tv-picture-button"});
    // The toolkit measures a hidden widget as nothing.
    button->wxBitmapButton::Show();
    int width = 0;
    int height = 0;
    gtk_widget_get_preferred_width(button->GetHandle(), nullptr, &width);
    gtk_widget_get_preferred_height_for_width(button->GetHandle(), width, nullptr, &height);
    const wxSize image = button->Image(ButtonState::kNormal).GetSize();
    EXPECT_EQ(wxSize(width, height), image) << button->CommandCode();
    EXPECT_EQ(button->GetBestSize(), image) << button->CommandCode();
    EXPECT_EQ(button->GetSize(), image) << button->CommandCode();
  }
}

TEST_F(ButtonTest, PopupAndAddFieldButtonsTakeTheirImagesSize) {
  WxControlButton* popup = MakeButton(1024, "Kies");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetSize(), popup->Image(ButtonState::kNormal).GetSize());
  EXPECT_TRUE(popup->GetFont().GetUnderlined());
  // Without a tool tip the add-field button takes no room until a caption composes it.
  WxControlButton* field = MakeButton(32769, "");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetMinSize(), wxSize(0, 0));
  field->SetText("+");
  EXPECT_EQ(field->GetSize(), field->Image(ButtonState::kNormal).GetSize());
}

// With the message texts not loaded the tool tips are the built-in texts; loaded, the messages'.
TEST_F(ButtonTest, ToolTipsBuiltInUnlessTheMessagesAreLoaded) {
  EXPECT_EQ(ToolTipOf(*MakeButton(8, "Afdrukken")), "Afdruk maken voor eigen gebruik");
  EXPECT_EQ(ToolTipOf(*MakeButton(16386, "Instellingen")),
            "Instellingen en (versie-)informatie (F2)");
  ModelTestHost host;
  host.messages[2502] = "Afdrukken voor uzelf";
  ComponentSeams().modelHost = &host;
  EXPECT_EQ(ToolTipOf(*MakeButton(8, "Afdrukken")), "Afdrukken voor uzelf");
  EXPECT_EQ(ToolTipOf(*MakeButton(16384, "Volgende")), "Volgend scherm");  // no message
  ComponentSeams().modelHost = nullptr;
}

// A code without a tool tip of its own shows the view's, then its caption; the popup button names
// what it opens.
TEST_F(ButtonTest, ToolTipFollowsTheCaptionWhereTheCodeHasNone) {
  WxControlButton* cancel = MakeButton(2048, "", "Annuleren");
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(ToolTipOf(*cancel), "Annuleren");
  cancel->SetText("Terug");
  EXPECT_EQ(ToolTipOf(*cancel), "Terug");
  WxControlButton* popup = MakeButton(1024, "Landen");
  EXPECT_EQ(ToolTipOf(*popup), "Open \"Landen\"");
  // An empty caption changes nothing.
  cancel->SetText("");
  EXPECT_EQ(cancel->GetText(), "Terug");
}

TEST_F(ButtonTest, NameIsTheCaptionWithKnop) {
  WxControlButton* button = MakeButton(65, "Verder   ");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetAccessibleName(), "Verder knop");
  WxControlButton* empty = MakeButton(2048, "");
  EXPECT_EQ(empty->GetAccessibleName(), " knop");
}

TEST_F(ButtonTest, AClickPressesUnderTheBusyCursor) {
  WxControlButton* button = MakeButton(16, "OK");
  ClickView& view = Adopt("ok", button);
  ShowScreen();
  wxUIActionSimulator simulator;
  simulator.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(10, 8));
  PumpPending();
  simulator.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return view.clicks > 0; }));
  EXPECT_EQ(view.clicks, 1);
  EXPECT_TRUE(view.busyDuringClick);
  EXPECT_FALSE(wxIsBusy());
}

// The accessible action answers at once and the press follows from the event queue: a command
// that runs a message box does not run it inside the accessibility bus's call, where the next
// key would hang the program. Both kinds of button, plain and screen-reader's.
TEST_F(ButtonTest, ItsAccessibleActionOnlyQueuesThePress) {
  PenAt(panel_, 2, 4);
  std::vector<WxControlButtonBase*> buttons = {
      MakeButton(16, "OK"),
      new WxAcc_ControlButton(panel_, wxPoint(ColumnToPixels(4), RowToPixels(4)), 65, "")};
  buttons[1]->SetText("Verder");
  std::vector<ClickView*> views = {&Adopt("ok", buttons[0]), &Adopt("verder", buttons[1])};
  ShowScreen();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(buttons[i]->GetAccessibleName());
    AtkObject* accessible = gtk_widget_get_accessible(buttons[i]->GetWindow()->GetHandle());
    ASSERT_TRUE(ATK_IS_ACTION(accessible));
    EXPECT_TRUE(atk_action_do_action(ATK_ACTION(accessible), 0));
    EXPECT_EQ(views[i]->clicks, 0) << "pressed inside the action";
    EXPECT_TRUE(PumpUntil([&] { return views[i]->clicks > 0; }));
    PumpPending();
    EXPECT_EQ(views[i]->clicks, 1);
  }
}

// So is a message box's button, also in a box made before any program button: the program sets
// this up at start for every window, and a box may come first (the question about assistive
// software, a damaged archive). Its own ctest entry runs this case alone, so that no program
// button has been made in the process before the box.
TEST_F(ButtonTest, AMessageBoxsButtonMadeFirstOnlyQueuesThePressToo) {
  bool acted = false;
  bool answeredBeforeTheClick = false;
  wxTimer user;
  user.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* box = RunningMessageBox();
    if (box == nullptr || !box->IsShownOnScreen()) return;
    user.Stop();
    wxWindow* ok = box->FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    AtkObject* accessible = gtk_widget_get_accessible(ok->GetHandle());
    ASSERT_TRUE(ATK_IS_ACTION(accessible));
    acted = atk_action_do_action(ATK_ACTION(accessible), 0) != FALSE;
    answeredBeforeTheClick = box->IsModal();
  });
  user.Start(10);
  // An action that pressed nothing leaves the box open: ended after a deadline, unanswered.
  wxTimer deadline;
  deadline.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
    if (wxDialog* box = RunningMessageBox()) box->EndModal(wxID_NONE);
  });
  deadline.StartOnce(10000);
  const int answer =
      RunMessageDialog(MessageContent{.text = "Doorgaan?",
                                      .title = "",
                                      .kind = static_cast<int>(MessageKind::kInformation),
                                      .buttonSet = static_cast<int>(ButtonSet::kOk),
                                      .helpTopic = 0},
                       0);
  EXPECT_TRUE(acted);
  EXPECT_TRUE(answeredBeforeTheClick) << "pressed inside the action";
  EXPECT_EQ(answer, 1) << "the queued click answers OK";
}

// A second click while the first command still shows the busy cursor runs nothing.
TEST_F(ButtonTest, TwoQuickClicksRunTheCommandOnce) {
  WxControlButton* button = MakeButton(16, "OK");
  ClickView& view = Adopt("ok", button);
  ShowScreen();
  wxUIActionSimulator simulator;
  simulator.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(10, 8));
  PumpPending();
  bool secondArrived = false;
  button->Bind(wxEVT_LEFT_UP, [&](wxMouseEvent& event) {
    event.Skip();
    if (view.clicks > 0) secondArrived = true;
  });
  view.onClick = [&] {
    if (view.clicks > 1) return;
    simulator.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return secondArrived; })) << "the second click did not arrive";
    PumpPending();
  };
  simulator.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return view.clicks > 0; }));
  PumpPending();
  EXPECT_EQ(view.clicks, 1);
}

TEST_F(ButtonTest, HiddenOrDisabledViewIgnoresPresses) {
  WxControlButton* button = MakeButton(16, "OK");
  ClickView& view = Adopt("ok", button);
  view.Disable();
  button->Click();
  view.Enable();
  view.Hide();
  button->Click();
  EXPECT_EQ(view.clicks, 0);
  view.Show();
  button->Click();
  EXPECT_EQ(view.clicks, 1);
}

TEST_F(ButtonTest, EnterPressesTheFocusedButton) {
  WxControlButton* button = MakeButton(16, "OK");
  ClickView& view = Adopt("ok", button);
  screen_->ShowScreenWithKeyboard();
  PumpPending();
  ASSERT_TRUE(Focus(button));
  wxUIActionSimulator simulator;
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return view.clicks > 0; }));
  EXPECT_EQ(view.clicks, 1);
}

// Escape on a screen clicks the last cancel button of its content area's commit bar.
TEST_F(ButtonTest, EscapeClicksTheLastCancelButton) {
  auto* bar = new TestPanel(content_, "Commitbar");
  content_->commitBar = bar;
  WxControlButton* first = MakeButton(2048, "Annuleren", {}, bar);
  WxControlButton* accept = MakeButton(16, "OK", {}, bar);
  WxControlButton* last = MakeButton(2048, "Terug", {}, bar);
  ClickView& firstView = Adopt("first", first);
  ClickView& acceptView = Adopt("accept", accept);
  ClickView& lastView = Adopt("last", last);
  content_->commitBar = bar;
  bar->wxPanel::Show();
  screen_->ShowScreenWithKeyboard();
  PumpPending();
  ASSERT_TRUE(Focus(accept));
  wxUIActionSimulator simulator;
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return lastView.clicks > 0; }));
  EXPECT_EQ(firstView.clicks, 0);
  EXPECT_EQ(acceptView.clicks, 0);
  EXPECT_EQ(lastView.clicks, 1);
}

// The focused images follow the focus: hovered while focused shows the hovered-and-focused image.
TEST_F(ButtonTest, HoverImageFollowsTheFocus) {
  WxControlButton* button = MakeButton(8, "Afdrukken");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(SamePixels(button->GetBitmapFocus(), button->Image(ButtonState::kFocused)));
  EXPECT_TRUE(SamePixels(button->GetBitmapPressed(), button->Image(ButtonState::kPressed)));
  button->SetFocusState(true);
  EXPECT_TRUE(SamePixels(button->GetBitmapCurrent(), button->Image(ButtonState::kHoveredFocused)));
  button->SetFocusState(false);
  EXPECT_TRUE(SamePixels(button->GetBitmapCurrent(), button->Image(ButtonState::kHovered)));
}

class AccessibleButtonTest : public AccessibleControlsTest {};

// Screen-reader mode: a plain push button with the caption as its label and name.
TEST_F(AccessibleButtonTest, PlainButtonWithTheCaption) {
  PenAt(panel_, 1, 1);
  PlatformControl* made = Factory().CreateButton(nullptr, 16, "Bevestigen", "");
  auto* button = dynamic_cast<WxAcc_ControlButton*>(made);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetLabel(), "Bevestigen");
  EXPECT_EQ(button->GetAccessibleName(), "Bevestigen knop");
  EXPECT_EQ(ToolTipOf(*button), "Uw gegevens bevestigen");
  ClickView& view = Adopt("ok", button);
  button->Click();
  EXPECT_EQ(view.clicks, 1);
  EXPECT_EQ(Factory().CreateButton(nullptr, 32773, "x", ""), nullptr);
}

}  // namespace
