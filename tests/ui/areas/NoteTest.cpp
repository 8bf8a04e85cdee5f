// The note window and the instruction button as the factory makes them: the note's frame, its
// page and fonts, its layout, showing it without taking the focus from the field being filled
// in, closing it with its button, Shift+F1 and (in screen-reader mode) Escape, links opened in
// the browser, and the instruction button's pictures, tool tips and clicks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/html/htmlwin.h>
#include <wx/uiaction.h>

#include "core/iface/PlatformServices.h"
#include "tests/ui/areas/AreaTestSupport.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/controls/notes/NoteControls.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/BitmapRules.h"
#include "ui/rules/NoteRules.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

Rgb RgbOfEntry(int entry) {
  const wxColour colour = LookColour(entry);
  return {colour.Red(), colour.Green(), colour.Blue()};
}

// The note's text colour: entry 14, readable on entry 13.
std::string TextColour() { return HtmlColour(NoteTextColour(RgbOfEntry(14), RgbOfEntry(13))); }

class NoteTest : public NoteOverFieldTest {
 protected:
  void TearDown() override { SetScreenReaderModeFlag(false); }

  void FocusField() {
    screen->ShowScreenWithKeyboard();
    screen->wxFrame::Layout();
    PumpPending();
    ASSERT_TRUE(static_cast<PlatformControl*>(field)->SetFocus());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }));
  }
};

TEST_F(NoteTest, ABorderlessFloatingToolWindowTitledToelichting) {
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  EXPECT_EQ(WxControlNote::Current(), note);
  EXPECT_EQ(note->GetParent(), screen);
  EXPECT_EQ(note->GetTitle(), "Toelichting");
  EXPECT_TRUE(note->HasFlag(wxFRAME_TOOL_WINDOW));
  EXPECT_TRUE(note->HasFlag(wxFRAME_FLOAT_ON_PARENT));
  EXPECT_TRUE(note->HasFlag(wxFRAME_NO_TASKBAR));
  EXPECT_TRUE(note->HasFlag(wxBORDER_NONE));
  EXPECT_FALSE(note->IsShown());
  EXPECT_EQ(note->GetBackgroundColour(), LookColour(13));
  ASSERT_NE(note->HtmlView(), nullptr);
  EXPECT_EQ(note->HtmlView()->GetName(), "htmlWindow");
  EXPECT_TRUE(note->HtmlView()->HasFlag(wxHW_SCROLLBAR_NEVER));
}

TEST_F(NoteTest, ThePageOfAnExplanation) {
  ASSERT_NE(note, nullptr);
  const std::string font = "<font color=\"" + TextColour() + "\">";
  // The built-in colours give text and background the same pale yellow: the text is black.
  EXPECT_EQ(TextColour(), "#000000");
  note->SetText("Eerste regel\nTweede regel");
  EXPECT_EQ(note->Page(),
            "<html><body>" + font + "Eerste regel<br />Tweede regel</font></body></html>");
  EXPECT_EQ(FromWx(note->HtmlView()->ToText()), "Eerste regel\nTweede regel");
  // Windows-1252 text reaches the view as the characters it stands for.
  note->SetText("<p>Giften aan een ANBI \x80 \xE9\xE9n keer</p><p>1 &lt; 2</p>");
  EXPECT_EQ(note->Page(), "<html><body>" + font +
                              "<p>Giften aan een ANBI \x80 \xE9\xE9n keer</p><p>1 &lt; 2</p>"
                              "</font></body></html>");
  EXPECT_THAT(note->HtmlView()->ToText().utf8_string(),
              HasSubstr("Giften aan een ANBI \u20AC \u00E9\u00E9n keer"));
  EXPECT_THAT(note->HtmlView()->ToText().utf8_string(), HasSubstr("1 < 2"));
  // Markup in a plain explanation is shown, not obeyed.
  note->SetText("a < b & <b>c</b>");
  EXPECT_EQ(FromWx(note->HtmlView()->ToText()), "a < b & <b>c</b>");
}

TEST_F(NoteTest, ShownBesideItsCaptionWithoutTakingTheFocusFromTheField) {
  ASSERT_NE(note, nullptr);
  FocusField();
  note->SetText("Vul hier het bedrag in.\nTel alle giften op.");
  noteView->Show();
  PumpPending();
  EXPECT_TRUE(note->IsShown());
  EXPECT_TRUE(note->IsEnabled());
  ASSERT_NE(note->CaptionTitle(), nullptr);
  EXPECT_EQ(note->CaptionTitle()->GetLabel(), "Toelichting");
  ASSERT_NE(note->CaptionButton(), nullptr);
  EXPECT_EQ(note->CaptionButton()->GetId(), WxControlNote::kCloseId);
  EXPECT_EQ(note->CaptionButton()->GetName(), "button");
  EXPECT_GE(note->GetClientSize().x, Look().Metrics().TaskTextWidth());
  EXPECT_GT(note->HtmlView()->GetMinSize().y, 0);
  // The page fits: the view is as high as the page laid out at the note's width.
  EXPECT_GE(note->HtmlView()->GetSize().y,
            note->HtmlView()->GetInternalRepresentation()->GetHeight());
  EXPECT_TRUE(
      PumpUntil([&] { return wxWindow::FindFocus() == field; }, std::chrono::milliseconds(500)));
  EXPECT_EQ(wxWindow::FindFocus(), field);
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), field);
  noteView->Hide();
  EXPECT_FALSE(note->IsShown());
}

TEST_F(NoteTest, ItsButtonShiftF1AndTheCloseBoxCloseTheExplanation) {
  ASSERT_NE(note, nullptr);
  note->SetText("Uitleg");
  noteView->Show();
  PumpPending();
  wxCommandEvent button(wxEVT_BUTTON, WxControlNote::kCloseId);
  button.SetEventObject(note->CaptionButton());
  note->CaptionButton()->GetEventHandler()->ProcessEvent(button);
  EXPECT_THAT(log, ElementsAre("note: ConfirmQueuedMessages"));

  log.clear();
  wxCloseEvent close(wxEVT_CLOSE_WINDOW, note->GetId());
  close.SetCanVeto(true);
  close.SetEventObject(note);
  note->GetEventHandler()->ProcessEvent(close);
  EXPECT_TRUE(close.GetVeto());
  EXPECT_THAT(log, ElementsAre("note: ConfirmQueuedMessages"));

  // Keys in the page: Shift+F1 always, Escape only in screen-reader mode.
  const auto key = [&](int code, int modifiers) {
    log.clear();
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code;
    down.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    down.SetEventObject(note->HtmlView());
    note->HtmlView()->GetEventHandler()->ProcessEvent(down);
    return log;
  };
  EXPECT_THAT(key(WXK_F1, wxMOD_SHIFT), ElementsAre("note: ConfirmQueuedMessages"));
  EXPECT_THAT(key(WXK_F1, wxMOD_NONE), IsEmpty());
  EXPECT_THAT(key(WXK_ESCAPE, wxMOD_NONE), IsEmpty());
  SetScreenReaderModeFlag(true);
  EXPECT_THAT(key(WXK_ESCAPE, wxMOD_NONE), ElementsAre("note: ConfirmQueuedMessages"));
}

TEST_F(NoteTest, ShiftF1TypedInThePageClosesIt) {
  ASSERT_NE(note, nullptr);
  screen->ShowScreenWithKeyboard();
  note->SetText("Uitleg");
  SetScreenReaderModeFlag(true);  // the page takes the focus
  noteView->Show();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == note->HtmlView(); }));
  wxUIActionSimulator keys;
  keys.Char(WXK_F1, wxMOD_SHIFT);
  EXPECT_TRUE(PumpUntil([&] { return !log.empty(); }));
  EXPECT_THAT(log, ElementsAre("note: ConfirmQueuedMessages"));
}

TEST_F(NoteTest, LinksOpenInTheBrowserOnlyOverHttps) {
  ASSERT_NE(note, nullptr);
  note->SetText("<p>Zie <a href=\"https://www.cijnshuis.example/giften\">giften</a></p>");
  note->HtmlView()->OnLinkClicked(wxHtmlLinkInfo("https://www.cijnshuis.example/giften"));
  note->HtmlView()->OnLinkClicked(wxHtmlLinkInfo("http://www.cijnshuis.example/onveilig"));
  note->HtmlView()->OnLinkClicked(wxHtmlLinkInfo("file:///etc/passwd"));
  EXPECT_THAT(browser_->opened, ElementsAre("https://www.cijnshuis.example/giften"));
  // The note still shows its explanation.
  EXPECT_THAT(note->HtmlView()->ToText().utf8_string(), HasSubstr("Zie giften"));
  EXPECT_TRUE(note->HtmlView()->GetOpenedPage().empty());
}

TEST_F(NoteTest, HelpButtonStandsBelowThePageOrGivesWayToASentenceForAScreenReader) {
  ASSERT_NE(note, nullptr);
  auto* help = new TestButton(note, "Help", 32774);
  AreaView& helpView = NewView("help");
  helpView.Adopt(help);
  helpView.Show();
  note->SetText("Uitleg");
  EXPECT_THAT(note->Page(), Not(HasSubstr("Kies 'Help'")));
  noteView->Show();
  PumpPending();
  EXPECT_TRUE(help->IsShown());
  ASSERT_NE(help->GetContainingSizer(), nullptr);
  EXPECT_GT(help->GetPosition().y, note->HtmlView()->GetPosition().y);
  noteView->Hide();

  SetScreenReaderModeFlag(true);
  note->SetText("Uitleg");
  EXPECT_THAT(note->Page(),
              HasSubstr("Uitleg<p>Kies 'Help' of toets 'F1' voor meer informatie.</p></font>"));
  EXPECT_EQ(note->HtmlView()->GetLabel(), note->HtmlView()->ToText());
  noteView->Show();
  PumpPending();
  EXPECT_FALSE(help->IsShown());
}

// A screen reader, and whoever reaches them with Tab, hears what the page says and what its
// picture button does, in every mode.
TEST_F(NoteTest, ThePageReadsItsExplanationAndTheCloseButtonWhatItDoes) {
  ASSERT_NE(note, nullptr);
  for (const bool screenReader : {false, true}) {
    SCOPED_TRACE(screenReader ? "-A" : "plain");
    SetScreenReaderModeFlag(screenReader);
    note->SetText("Vul de naam in.\nE\xE9n regel meer.");
    noteView->Show();
    PumpPending();
    // Read in UTF-8.
    EXPECT_EQ(std::string(AccessibleName(*note->HtmlView())),
              std::string("Vul de naam in.\nE\xC3\xA9n regel meer."));
    ASSERT_NE(note->CaptionButton(), nullptr);
    // Without the message texts: the words the instruction button shows for an open one.
    EXPECT_EQ(AccessibleName(*note->CaptionButton()), "Toelichting verbergen");
    noteView->Hide();
  }
}

// --- the instruction button ---------------------------------------------------------------------

TEST_F(NoteTest, InstructionButtonShowsWhetherItsExplanationIsOpen) {
  AreaView& view = NewView("instructie");
  auto* button = dynamic_cast<WxControlInstruction*>(MakeFor(
      view, panel, [](WxFactory& f, BaseView* v) { return f.CreateInstruction(v); }, 2, 40));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  EXPECT_EQ(button->GetName(), "Invulinstructie");
  EXPECT_EQ(button->GetParent(), panel);
  EXPECT_EQ(button->GetPosition(), wxPoint(ColumnToPixels(40), RowToPixels(2)));
  EXPECT_TRUE(button->HasFlag(wxBORDER_NONE));
  EXPECT_FALSE(button->IsExpanded());
  // Without the program's messages the built-in texts.
  EXPECT_EQ(button->ToolTipText(), "Toelichting weergeven");
  EXPECT_EQ(FromWx(button->GetToolTipText()), "Toelichting weergeven");
  view.Show();
  EXPECT_EQ(button->GetAccessibleName(), "Invulinstructie");
  EXPECT_EQ(button->GetAccessibleDescription(), "Toelichting weergeven");
  // With the question it belongs to, a reader tells it from the screen's other buttons.
  view.Owner().SetLabelText("Naam");
  EXPECT_EQ(button->GetAccessibleName(), "Invulinstructie bij Naam");
  EXPECT_EQ(FromWx(button->GetLabel()), "Invulinstructie");
  button->Select();
  EXPECT_TRUE(button->IsExpanded());
  EXPECT_EQ(FromWx(button->GetToolTipText()), "Toelichting verbergen");
  button->Deselect();
  EXPECT_FALSE(button->IsExpanded());
  EXPECT_EQ(FromWx(button->GetToolTipText()), "Toelichting weergeven");
}

// Every instruction button takes the size the toolkit measures for it, the later ones too,
// which are sized without asking it; expanded, it measures the other picture.
TEST_F(NoteTest, InstructionButtonsTakeTheSizeTheToolkitMeasures) {
  std::vector<WxControlInstruction*> buttons;
  for (int row = 2; row < 5; ++row) {
    AreaView& view = NewView("instructie");
    buttons.push_back(dynamic_cast<WxControlInstruction*>(MakeFor(
        view, panel, [](WxFactory& f, BaseView* v) { return f.CreateInstruction(v); }, row, 40)));
    ASSERT_NE(buttons.back(), nullptr);
  }
  buttons.back()->Select();
  buttons.front()->Select();
  buttons.front()->Deselect();
  for (WxControlInstruction* button : buttons) {
    // The toolkit measures a hidden widget as nothing.
    button->wxBitmapButton::Show();
    int width = 0;
    int height = 0;
    gtk_widget_get_preferred_width(button->GetHandle(), nullptr, &width);
    gtk_widget_get_preferred_height_for_width(button->GetHandle(), width, nullptr, &height);
    button->InvalidateBestSize();
    EXPECT_EQ(button->GetBestSize(), wxSize(width, height)) << button->IsExpanded();
    EXPECT_EQ(button->GetEffectiveMinSize(), wxSize(width, height)) << button->IsExpanded();
  }
}

TEST_F(NoteTest, ClickingTheInstructionLeavesTheFocusInTheField) {
  AreaView& view = NewView("instructie");
  auto* button = dynamic_cast<WxControlInstruction*>(
      MakeFor(view, panel, [](WxFactory& f, BaseView* v) { return f.CreateInstruction(v); }));
  ASSERT_NE(button, nullptr);
  panel->Place(*button);
  view.Show();
  FocusField();
  screen->Activate();
  PumpPending();
  wxUIActionSimulator mouse;
  mouse.MouseMove(button->GetScreenRect().GetLeftTop() + wxPoint(3, 3));
  PumpPending();
  mouse.MouseClick();
  EXPECT_TRUE(PumpUntil([&] { return !log.empty(); }));
  EXPECT_THAT(log, ElementsAre("instructie: ConfirmQueuedMessages"));
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }));
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), field);
}

}  // namespace
