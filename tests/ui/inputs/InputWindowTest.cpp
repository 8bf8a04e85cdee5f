// The text inputs under Xvfb, as a user meets them: fields made by the factory for their views on
// a test screen, keys typed through XTest (wxUIActionSimulator) so that the validators see real
// keys, pastes from the clipboard. The program's application object runs on the built resources
// for the whole binary, so the pictures and message texts are the program's own.
//   typing into number fields, the comma, the sign, message 1019
//   refused characters and pastes, and the text put back
//   the format timer: only for a formatted field that holds the focus; it drops queued messages
//   raw form on entering, display form on leaving; program texts raise no text events
//   the checks report through the view (message 1016), never in a dialog of their own
//   read-only fields on colour 23; the balance greys
//   tool tips per kind and with tool tips off; the screen-reader geometry and labels
//   a value display of a text (the settings' folder): shown as a text, plain and with -A
//   screenshots of the frame, the sign strips and the mask
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformServices.h"
#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/views/InputViews.h"
#include "product/appl/ProgramWiring.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/StyleClasses.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/inputs/Screenshots.h"
#include "ui/controls/WxText.h"
#include "ui/controls/drawings/WxControlValue.h"
#include "ui/controls/inputs/NumericInputs.h"
#include "ui/controls/inputs/TextInputs.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"

// Colours print as "rgb(r, g, b)" in failures.
void PrintTo(const wxColour& colour, std::ostream* out) {
  *out << colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str();
}

namespace {

// The program on the built resources, once for the binary; the font pinned for the pictures.
class ProgramEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    WireProgram();
    ASSERT_TRUE(StartProgram(TARVALON_RESOURCE_DIR));
    Look().SetFontFace(std::string(kScreenshotFont));
    ASSERT_TRUE(Look().ChooseFonts());
  }
  void TearDown() override {
    StopProgram();
    Look().SetFontFace(std::nullopt);
  }
};
[[maybe_unused]] ::testing::Environment* const kProgram =
    ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

// An owner that counts the validations its view asks for.
class FieldOwner : public TestOwner {
 public:
  bool ValidateInput() override {
    ++validations;
    return true;
  }
  int validations = 0;
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factory_ = std::make_unique<WxFactory>();
    installed_ = std::make_unique<ScopedPlatformFactory>(*factory_);
    programQueue_ = std::exchange(Engine().messages, &queue_);
    screen_ = new TestScreen("Invoer");
    panel_ = new TestPanel(screen_);
    panel_->SetBackgroundColour(*wxWHITE);
    static_cast<PlatformControl*>(panel_)->Show();  // a control starts hidden
  }

  void TearDown() override {
    views_.clear();
    static_cast<PlatformControl*>(screen_)->Destroy();
    PumpPending();
    installed_.reset();
    factory_.reset();
    PumpPending();
    Engine().messages = programQueue_;
  }

  template <class View, class... Args>
  View& MakeView(const std::string& label, Args&&... args) {
    auto owner = std::make_unique<FieldOwner>();
    owner->label = label;
    auto view = std::make_unique<View>(*owner, std::forward<Args>(args)...);
    owner->view = view.get();
    View& made = *view;
    owners_.push_back(std::move(owner));
    views_.push_back(std::move(view));
    return made;
  }
  FieldOwner& OwnerOf(const BaseView& view) {
    for (auto& owner : owners_)
      if (owner->view == &view) return *owner;
    throw std::logic_error("no owner");
  }

  // Makes the view's control at the cell (the factory's pen, as the view's parent would set it)
  // and shows it.
  template <class Control = WxControlIText>
  Control& Place(ITextView& view, int row, int column) {
    Pen& pen = factory_->GetPen();
    pen.SetParent(panel_);
    pen.SetCell(row, column);
    view.CreateControl();
    view.Show();
    auto* control = dynamic_cast<Control*>(view.Control());
    EXPECT_NE(control, nullptr) << "status " << factory_->GetStatusCode();
    return *control;
  }

  void ShowWithKeyboard() {
    screen_->ShowScreenWithKeyboard();
    screen_->wxFrame::Layout();
    PumpPending();
  }
  // Gives the field the focus as the dispatcher knows it, and waits until GTK agrees.
  void Focus(WxControlIText& field) {
    ASSERT_TRUE(static_cast<PlatformControl&>(field).SetFocus());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &field; }))
        << "the field did not get the native focus";
    PumpPending();
  }
  static bool WaitForValue(const WxControlIText& field, const std::string& value) {
    return PumpUntil([&] { return FromWx(field.GetValue()) == value; });
  }
  // Puts the text on the clipboard and pastes it with Control+V; answers once the field saw it
  // (its text changed, or it heard of a change and put its text back).
  bool Paste(WxControlIText& field, const wxString& text) {
    const wxString before = field.GetValue();
    if (!wxTheClipboard->Open()) return false;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    int changes = 0;
    auto count = [&changes](wxCommandEvent& event) {
      ++changes;
      event.Skip();
    };
    field.Bind(wxEVT_TEXT, count);
    simulator_.Char('v', wxMOD_CONTROL);
    const bool seen = PumpUntil([&] { return changes > 0 || field.GetValue() != before; });
    field.Unbind(wxEVT_TEXT, count);
    PumpPending();
    return seen;
  }

  ScopedProgramContext context_;
  RecordingQueue queue_;
  MessageQueue* programQueue_ = nullptr;
  std::unique_ptr<WxFactory> factory_;
  std::unique_ptr<ScopedPlatformFactory> installed_;
  TestScreen* screen_ = nullptr;
  TestPanel* panel_ = nullptr;
  std::vector<std::unique_ptr<FieldOwner>> owners_;
  std::vector<std::unique_ptr<ITextView>> views_;
  wxUIActionSimulator simulator_;
};

// --- the value display --------------------------------------------------------------------------

// An owner bound to a member of the program's tree, as a script binds its field.
class BoundOwner : public FieldOwner {
 public:
  explicit BoundOwner(std::string_view path) {
    const MemberRef at = ResolveMember(path);
    if (at.Exists())
      ref_ = std::make_unique<GOMREF>(at.ComponentIndex(), at.MemberIndex(), at.Kind(), nullptr);
  }
  GOMREF* NearestDataRef() const override { return ref_.get(); }

 private:
  std::unique_ptr<GOMREF> ref_;
};

// Instellingen shows the folder its requests are saved in through a value display ("bedrag 50"
// on DataPathDisp()): as a text, at the left, without a currency sign, and without the computed
// amount's words for a screen reader; plain and with -A.
TEST_F(InputTest, AValueDisplayShowsATextAsAText) {
  const std::string folder = "/home/jan/Documenten/Cijnshuis/Tarvalon/2013/";
  const MemberRef stored = ResolveMember("/settings.instelbaarDataPad.sDataPath");
  ASSERT_TRUE(stored.Exists());
  (void)stored.Write(GomValue::FromText(folder), MemberWriteMode::kUser);
  for (const bool reader : {false, true}) {
    SCOPED_TRACE(reader ? "-A" : "plain");
    SetScreenReaderModeFlag(reader);
    auto owner = std::make_unique<BoundOwner>("/settings.instelbaarDataPad.DataPathDisp()");
    ASSERT_NE(owner->NearestDataRef(), nullptr);
    owner->label = "Map voor uw verzoeken";
    auto view = std::make_unique<ValueView>(*owner, false);
    owner->view = view.get();
    view->SetMaxLength(50);
    auto& field = Place<WxControlValue>(*view, reader ? 5 : 1, 4);
    // The focus away from the field, as in the other pictures: a display the screen gave the
    // focus to would be drawn with its focus ring whenever the window happened to be active.
    auto* away = new wxButton(panel_, wxID_ANY, "Verder", wxPoint(300, 200));
    view->UpdateControl();
    screen_->ShowScreen();
    screen_->wxFrame::Layout();
    away->SetFocus();
    PumpPending();
    EXPECT_TRUE(field.ShowsText());
    EXPECT_EQ(FromWx(field.GetValue()), folder);
    EXPECT_FALSE(field.GetValueDisplayFlag());
    EXPECT_EQ(field.GetWindowStyleFlag() & wxTE_RIGHT, 0);
    EXPECT_EQ(field.ToolTipText(), "");
    EXPECT_EQ(field.GetAccessibleDescription(), "");
    EXPECT_EQ(field.GetAccessibleName(), "Map voor uw verzoeken");
    wxRect area = field.FrameRectInParent(3);
    area.SetPosition(panel_->ClientToScreen(area.GetPosition()));
    ExpectLooksLike(CaptureStable(*screen_, area), reader ? "value_text_reader" : "value_text");
    owners_.push_back(std::move(owner));
    views_.push_back(std::move(view));
  }
  SetScreenReaderModeFlag(false);
}

// --- number fields ------------------------------------------------------------------------------

TEST_F(InputTest, AnAmountIsGroupedAsItIsTypedAndTakesItsCommaAndSign) {
  auto& view = MakeView<IValueView>("Loon", true);
  view.SetDecimals(2);
  auto& field = Place(view, 1, 10);
  ShowWithKeyboard();
  Focus(field);
  simulator_.Text("1234");
  ASSERT_TRUE(WaitForValue(field, "1.234"));
  simulator_.Char('.');
  ASSERT_TRUE(WaitForValue(field, "1.234,"));
  simulator_.Text("567");  // the third decimal has no room
  simulator_.Char('-');
  ASSERT_TRUE(WaitForValue(field, "-1.234,56"));
  EXPECT_EQ(field.GetInsertionPoint(), 9);
  simulator_.Char('5', wxMOD_CONTROL | wxMOD_ALT);
  simulator_.Char('-');
  ASSERT_TRUE(WaitForValue(field, "1.234,56")) << "Control+Alt+5 typed nothing";
  EXPECT_TRUE(field.IsModified());
  EXPECT_EQ(queue_.shown, std::vector<MessageNumber>{});
}

TEST_F(InputTest, ACommaInAWholeEuroFieldShowsMessage1019) {
  auto& view = MakeView<IValueView>("Loon", false);
  auto& field = Place(view, 1, 10);
  ShowWithKeyboard();
  Focus(field);
  simulator_.Text("12");
  ASSERT_TRUE(WaitForValue(field, "12"));
  simulator_.Char(',');
  ASSERT_TRUE(PumpUntil([&] { return !queue_.questions.empty(); }));
  EXPECT_EQ(queue_.questions, std::vector<std::string>{"1019/2/1"}) << "a warning with OK";
  EXPECT_EQ(FromWx(field.GetValue()), "12");
}

TEST_F(InputTest, MinusInAPercentageDoesNothing) {
  auto& view = MakeView<IPercView>("Aandeel");
  auto& field = Place<WxControlIPerc>(view, 1, 10);
  ShowWithKeyboard();
  Focus(field);
  simulator_.Char('-');
  simulator_.Text("25");
  ASSERT_TRUE(WaitForValue(field, "25"));
}

// --- refused characters and texts
// -------------------------------------------------------------------

TEST_F(InputTest, PastingLettersIntoADigitsFieldRestoresThePreviousText) {
  auto& view = MakeView<ITextView>("Huisnummer");
  view.SetCharacterClass(CharacterClass::kDigit);
  view.SetMaxLength(10);
  auto& field = Place(view, 1, 10);
  ShowWithKeyboard();
  Focus(field);
  simulator_.Text("12a3");  // the letter is refused as it is typed
  ASSERT_TRUE(WaitForValue(field, "123"));
  ASSERT_TRUE(Paste(field, "ab"));
  EXPECT_EQ(FromWx(field.GetValue()), "123") << "the digits typed before the paste stay";
  ASSERT_TRUE(Paste(field, "45"));
  EXPECT_EQ(FromWx(field.GetValue()), "12345");
}

TEST_F(InputTest, TheUserTypesNoMoreThanTheMaximumWhileTheProgramShowsLongerForms) {
  auto& view = MakeView<ITextView>("Huisnummer");
  view.SetCharacterClass(CharacterClass::kDigit);
  view.SetMaxLength(4);
  auto& field = Place(view, 1, 10);
  auto& dateView = MakeView<IDateView>("Geboortedatum");
  auto& date = Place(dateView, 3, 10);
  dateView.SetText("01012013");
  EXPECT_EQ(FromWx(date.GetValue()), "01-01-2013") << "ten characters in a field of eight";
  ShowWithKeyboard();
  Focus(field);
  simulator_.Text("1234");
  ASSERT_TRUE(WaitForValue(field, "1234"));
  simulator_.Char('5');
  simulator_.Char(WXK_BACK);  // after the refused fifth digit
  ASSERT_TRUE(WaitForValue(field, "123"));

  // GTK has no limit of its own for several lines.
  auto& notesView = MakeView<IMultiView>("Toelichting", 3);
  notesView.SetMaxLength(10);
  auto& notes = Place(notesView, 5, 10);
  Focus(notes);
  ASSERT_TRUE(Paste(notes, "Een\nregel"));
  ASSERT_TRUE(Paste(notes, " te veel"));
  EXPECT_EQ(notes.GetText(), "Een\nregel");
}

TEST_F(InputTest, ATextOutsideTheCodePageIsPutBackAndOneInsideIsKept) {
  auto& view = MakeView<ITextView>("Naam");
  view.SetMaxLength(30);
  auto& field = Place(view, 1, 10);
  ShowWithKeyboard();
  Focus(field);
  ASSERT_TRUE(Paste(field, wxString::FromUTF8("Zo\xC3\xAB")));
  EXPECT_EQ(field.GetText(), "Zo\xEB");
  ASSERT_TRUE(Paste(field, wxString::FromUTF8(" \xC5\x90rs")));  // O with double acute
  EXPECT_EQ(FromWx(field.GetValue()), "Zo\xEB") << "it would have been lost when kept";
}

TEST_F(InputTest, LettersPastedIntoAnAmountLeaveOnlyTheNumber) {
  auto& view = MakeView<IValueView>("Loon", false);
  auto& field = Place(view, 1, 10);
  ShowWithKeyboard();
  Focus(field);
  simulator_.Text("12");
  ASSERT_TRUE(WaitForValue(field, "12"));
  ASSERT_TRUE(Paste(field, "34abc"));
  EXPECT_EQ(FromWx(field.GetValue()), "1.234");
}

// --- the format timer
// --------------------------------------------------------------------------------

TEST_F(InputTest, TheFormatTimerFiresOnlyForAFormattedInputWithTheFocus) {
  auto& amountView = MakeView<IValueView>("Loon", false);
  auto& textView = MakeView<ITextView>("Naam");
  textView.SetMaxLength(20);
  auto& amount = Place(amountView, 1, 10);
  auto& text = Place(textView, 3, 10);
  ShowWithKeyboard();

  Focus(text);
  simulator_.Text("x");
  ASSERT_TRUE(WaitForValue(text, "x"));
  EXPECT_FALSE(text.FormatTimerRunning()) << "a plain text is not formatted";

  Focus(amount);
  simulator_.Text("5");
  ASSERT_TRUE(WaitForValue(amount, "5"));
  EXPECT_TRUE(amount.FormatTimerRunning());
  queue_.QueueNumbered(MessageKind::kError, 1016, nullptr);  // a check that fired meanwhile
  ASSERT_TRUE(PumpUntil([&] { return OwnerOf(amountView).validations == 1; }))
      << "the view validates a second after the last key";
  EXPECT_FALSE(amount.FormatTimerRunning());
  EXPECT_EQ(queue_.discarded, std::vector<int>{1}) << "queued messages are dropped unshown";
  EXPECT_EQ(queue_.shown, std::vector<MessageNumber>{});
  EXPECT_TRUE(amount.IsModified()) << "leaving the field checks it again";

  simulator_.Text("6");
  ASSERT_TRUE(WaitForValue(amount, "56"));
  EXPECT_TRUE(amount.FormatTimerRunning());
  Focus(text);
  EXPECT_FALSE(amount.FormatTimerRunning()) << "leaving the field stops it";
  EXPECT_EQ(FromWx(amount.GetValue()), "56");
}

// --- forms and program texts -------------------------------------------------------------------

TEST_F(InputTest, EnteringADateShowsItsRawFormAndLeavingItsDisplayForm) {
  auto& dateView = MakeView<IDateView>("Geboortedatum");
  auto& otherView = MakeView<ITextView>("Naam");
  otherView.SetMaxLength(20);
  auto& date = Place(dateView, 1, 10);
  auto& other = Place(otherView, 3, 10);
  dateView.SetText("01012013");
  EXPECT_EQ(FromWx(date.GetValue()), "01-01-2013");
  ShowWithKeyboard();
  Focus(date);
  EXPECT_EQ(FromWx(date.GetValue()), "01012013");
  Focus(other);
  EXPECT_EQ(FromWx(date.GetValue()), "01-01-2013");
  EXPECT_EQ(dateView.Text(), "01012013");
}

TEST_F(InputTest, ProgramTextsRaiseNoTextEventsAndLeaveTheFieldUnmodified) {
  auto& view = MakeView<IValueView>("Loon", false);
  auto& field = Place(view, 1, 10);
  int events = 0;
  field.Bind(wxEVT_TEXT, [&events](wxCommandEvent& event) {
    ++events;
    event.Skip();
  });
  view.SetText("1234");
  view.SetText("1234");
  view.SetText("5678");
  PumpPending();
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(field.IsModified());
  EXPECT_EQ(FromWx(field.GetValue()), "5.678");

  // The same text again over the user's edit discards the edit.
  field.ApplyEdit("9", 1);
  EXPECT_TRUE(field.IsModified());
  view.SetText("5678");
  EXPECT_FALSE(field.IsModified());
  EXPECT_EQ(FromWx(field.GetValue()), "5.678");
}

// --- checks
// ------------------------------------------------------------------------------------------

TEST_F(InputTest, ARefusedCheckFocusesTheFieldAndTheViewReports1016WithoutADialog) {
  auto& amountView = MakeView<IValueView>("Loon", false);
  auto& digitsView = MakeView<ITextView>("Huisnummer");
  digitsView.SetCharacterClass(CharacterClass::kDigit);
  digitsView.SetMaxLength(10);
  auto& dateView = MakeView<IDateView>("Geboortedatum");
  auto& amount = Place(amountView, 1, 10);
  auto& digits = Place(digitsView, 3, 10);
  Place(dateView, 5, 10);
  ShowWithKeyboard();
  static_cast<PlatformControl&>(amount).SetText("12 euro");
  static_cast<PlatformControl&>(digits).SetText("12a");
  dateView.SetText("01012013");

  EXPECT_FALSE(amountView.CheckControl());
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), &amount);
  EXPECT_FALSE(digitsView.CheckControl());
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), &digits);
  ASSERT_EQ(queue_.queued.size(), 2u);
  EXPECT_EQ(queue_.queued[0].number, 1016);
  EXPECT_EQ(queue_.queued[0].kind, MessageKind::kError);
  EXPECT_TRUE(dateView.CheckControl()) << "the display form is checked in its raw form";
  EXPECT_EQ(queue_.shown, std::vector<MessageNumber>{});
}

// --- enabled and disabled
// --------------------------------------------------------------------------

// Fields take their font and colours from the program's one stylesheet: the widget carries the
// classes, and no field gets a style provider for them, made, disabled or enabled again; wx keeps
// the same colours for the frame and sign strip it paints.
TEST_F(InputTest, FieldsAreStyledByClassWithoutAProviderOfTheirOwn) {
  ASSERT_TRUE(Look().Style().Made());
  const int before = ProvidersMade();
  auto& textView = MakeView<ITextView>("Naam");
  auto& multiView = MakeView<IMultiView>("Toelichting", 3);
  auto& amountView = MakeView<IValueView>("Loon", true);
  auto& balanceView = MakeView<IBalanceView>("Verdeling", 1);
  auto& text = Place(textView, 1, 10);
  auto& multi = Place<WxControlIMulti>(multiView, 3, 10);
  auto& amount = Place<WxControlIValue>(amountView, 7, 10);
  auto& balance = Place<WxControlIBalance>(balanceView, 9, 10);
  ShowWithKeyboard();
  // Only wx's rule of the field of several lines without the toolkit's frame; a field of one line
  // takes the stylesheet's class for it.
  EXPECT_EQ(ProvidersMade() - before, 1);
  const int made = ProvidersMade();

  using Names = std::vector<std::string>;
  const Names editable{"tv-back-22", "tv-flat-field", "tv-font-small", "tv-leaf", "tv-text-19"};
  EXPECT_EQ(StyleClassesOf(multi), (Names{"tv-back-22", "tv-font-small", "tv-leaf", "tv-text-19"}));
  for (WxControlIText* field : std::vector<WxControlIText*>{&text, &multi, &amount, &balance}) {
    if (field != &multi) {
      EXPECT_EQ(StyleClassesOf(*field), editable) << field->GetAccessibleName();
    }
    EXPECT_TRUE(field->HasFlag(wxBORDER_NONE)) << field->GetAccessibleName();
    EXPECT_EQ(field->GetFont(), GetSmallFont());
    EXPECT_EQ(field->GetForegroundColour(), GetColour(19));
    EXPECT_EQ(field->GetBackgroundColour(), GetColour(22));
  }
  textView.Disable();
  EXPECT_EQ(StyleClassesOf(text),
            (Names{"tv-back-23", "tv-flat-field", "tv-font-small", "tv-leaf", "tv-text-19"}));
  EXPECT_EQ(text.GetBackgroundColour(), GetColour(23));
  balanceView.Disable();
  EXPECT_EQ(StyleClassesOf(balance), (Names{"tv-flat-field", "tv-font-small", "tv-leaf"}))
      << "the toolkit's greyed colours";
  balanceView.Enable();
  textView.Enable();
  EXPECT_EQ(StyleClassesOf(balance), editable);
  EXPECT_EQ(StyleClassesOf(text), editable);
  EXPECT_EQ(ProvidersMade(), made);
}

// What the toolkit computes for a field of one line without its frame, by the stylesheet's class,
// is what wx's own rule gave it: no border, rounding or padding on the field and its inner
// nodes, so its text stands where it stood and the painted frame fits around it.
TEST_F(InputTest, AFlatFieldLosesTheThemesFrameAsWxsRuleTookIt) {
  ASSERT_TRUE(Look().Style().Made());
  auto& view = MakeView<ITextView>("Naam");
  auto& flat = Place(view, 1, 10);
  auto* byWx = new wxTextCtrl(panel_, wxID_ANY, wxEmptyString, wxPoint(0, 120), flat.GetSize(),
                              wxBORDER_NONE);
  ShowWithKeyboard();
  for (wxWindow* field : std::vector<wxWindow*>{&flat, byWx}) {
    GtkStyleContext* style = gtk_widget_get_style_context(field->GetHandle());
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder border{};
    GtkBorder padding{};
    gtk_style_context_get_border(style, state, &border);
    gtk_style_context_get_padding(style, state, &padding);
    int radius = -1;
    gtk_style_context_get(style, state, "border-radius", &radius, nullptr);
    const bool byClass = field == &flat;
    EXPECT_EQ(border.left + border.right + border.top + border.bottom, 0) << byClass;
    EXPECT_EQ(padding.left + padding.right + padding.top + padding.bottom, 0) << byClass;
    EXPECT_EQ(radius, 0) << byClass;
  }
}

TEST_F(InputTest, ADisabledInputStaysReadableOnColour23AndABalanceGreys) {
  auto& textView = MakeView<ITextView>("Naam");
  textView.SetMaxLength(20);
  auto& balanceView = MakeView<IBalanceView>("Verdeling", 1);
  auto& text = Place(textView, 1, 10);
  auto& balance = Place<WxControlIBalance>(balanceView, 3, 10);
  textView.SetText("Jansen");
  ShowWithKeyboard();

  textView.Disable();
  EXPECT_TRUE(text.IsEnabled()) << "never grey";
  EXPECT_FALSE(text.IsEditable());
  EXPECT_TRUE(text.HasFlag(wxTE_READONLY));
  EXPECT_EQ(text.GetBackgroundColour(), GetColour(23));
  EXPECT_EQ(text.GetForegroundColour(), GetColour(19));
  const wxImage shot = CaptureStable(*screen_, text.GetScreenRect());
  ASSERT_TRUE(shot.IsOk());
  // Right of the text: the background as painted.
  const wxPoint probe(shot.GetWidth() - 4, shot.GetHeight() / 2);
  EXPECT_EQ(PixelAt(shot, probe), GetColour(23));

  textView.Enable();
  EXPECT_TRUE(text.IsEditable());
  EXPECT_EQ(text.GetBackgroundColour(), GetColour(22));

  balanceView.SetText("1000");
  const wxImage enabledBalance = CaptureStable(*screen_, balance.GetScreenRect());
  balanceView.Disable();
  EXPECT_FALSE(balance.IsEnabled()) << "the balance greys like any window";
  const wxImage greyBalance = CaptureStable(*screen_, balance.GetScreenRect());
  ASSERT_TRUE(enabledBalance.IsOk() && greyBalance.IsOk());
  // The toolkit's greyed colours, not the program's: another background, grey digits.
  const wxPoint digits(greyBalance.GetWidth() - 6, greyBalance.GetHeight() / 2);
  const wxPoint background(4, greyBalance.GetHeight() / 2);
  EXPECT_EQ(PixelAt(enabledBalance, background), GetColour(22));
  EXPECT_NE(PixelAt(greyBalance, background), GetColour(22));
  EXPECT_NE(PixelAt(greyBalance, digits), PixelAt(enabledBalance, digits));
  const wxColour grey = PixelAt(greyBalance, digits);
  EXPECT_LE(std::abs(grey.Red() - grey.Blue()), 8) << "grey, not the program's blue";
  balanceView.Enable();
  EXPECT_TRUE(balance.IsEnabled());
}

// --- tool tips and the screen reader
// -----------------------------------------------------------------

TEST_F(InputTest, EachKindHasItsToolTipAndNoneWithToolTipsOff) {
  auto& pinView = MakeView<IPincodeView>("Pincode");
  auto& amountView = MakeView<IValueView>("Loon", true);
  amountView.SetDecimals(2);
  auto& sofiView = MakeView<ISoFiView>("Burgerservicenummer");
  auto& textView = MakeView<ITextView>("Naam");
  textView.SetMaxLength(20);
  auto& pin = Place(pinView, 1, 10);
  auto& amount = Place(amountView, 3, 10);
  auto& sofi = Place(sofiView, 5, 10);
  auto& text = Place(textView, 7, 10);
  EXPECT_EQ(pin.ToolTipText(), "Pincode invoerveld, 5-cijferige code");
  EXPECT_EQ(FromWx(pin.GetToolTipText()), "Pincode invoerveld, 5-cijferige code");
  EXPECT_EQ(amount.ToolTipText(),
            "Bedrag invoerveld in euro's en centen, mag negatief zijn, maximaal 8 cijfers voor de "
            "komma en 2 cijfers achter de komma");
  EXPECT_EQ(sofi.ToolTipText(), "Burgerservicenummer invoerveld, 9 cijfers");
  EXPECT_EQ(text.ToolTipText(), "");
  EXPECT_EQ(pin.GetAccessibleDescription(), pin.ToolTipText());
  EXPECT_EQ(pin.GetAccessibleName(), "Pincode");

  Look().SetTooltipsEnabled(false);
  auto& quietView = MakeView<IPincodeView>("Pincode");
  auto& quiet = Place(quietView, 9, 10);
  Look().SetTooltipsEnabled(true);
  EXPECT_EQ(quiet.ToolTipText(), "");
  EXPECT_EQ(quiet.GetToolTip(), nullptr);
}

TEST_F(InputTest, AFieldWithoutALabelHasNoAccessibleNameAndNeverItsText) {
  auto& view = MakeView<ITextView>("");
  view.SetMaxLength(20);
  auto& field = Place(view, 1, 10);
  view.SetText("Jansen");
  EXPECT_EQ(field.GetAccessibleName(), "");
}

// Whether the toolkit's text area of the field holds the text with the margin on both sides.
bool HoldsItsLongestText(wxTextCtrl& field, const char* text) {
  GdkRectangle area{};
  gtk_entry_get_text_area(GTK_ENTRY(field.GetHandle()), &area);
  return area.width >= field.GetTextExtent(text).GetWidth() + 2 * inputrules::kFieldTextMargin;
}

TEST_F(InputTest, InScreenReaderModeADayMonthIsSixColumnsWideAndItsLabelNamesTheMask) {
  SetScreenReaderModeFlag(true);
  auto& dayMonthView = MakeView<IDayMonthView>("Ingangsdatum");
  auto& percentView = MakeView<IPercView>("Aandeel");
  auto& dayMonth = Place(dayMonthView, 1, 10);
  auto& percent = Place(percentView, 3, 10);
  // Six columns, or wider where its longest text and the frame's padding ask more.
  EXPECT_GE(dayMonth.GetSize().x, ColumnToPixels(7) - 1);
  EXPECT_EQ(dayMonthView.LabelText(), "Ingangsdatum (ddmm)");
  EXPECT_EQ(percentView.LabelText(), "Aandeel (percentage)");
  EXPECT_FALSE(dayMonth.HasFlag(wxBORDER_NONE)) << "the native frame, read by the reader";
  EXPECT_TRUE(dayMonth.GetHint().empty()) << "the label names the mask instead";
  EXPECT_FALSE(percent.HasFlag(wxBORDER_NONE));
  SetScreenReaderModeFlag(false);

  auto& plainView = MakeView<IDayMonthView>("Einddatum");
  auto& plain = Place(plainView, 5, 10);
  EXPECT_EQ(plain.GetSize().x,
            std::max(ColumnToPixels(6) - 3,
                     plain.GetTextExtent("00-00").GetWidth() + 2 * inputrules::kFieldTextMargin));
  EXPECT_EQ(plainView.LabelText(), "Einddatum");
  EXPECT_EQ(FromWx(plain.GetHint()), "ddmm");
  // Shown, each holds its longest text.
  screen_->ShowScreen();
  screen_->wxFrame::Layout();
  PumpPending();
  EXPECT_TRUE(HoldsItsLongestText(dayMonth, "00-00"));
  EXPECT_TRUE(HoldsItsLongestText(plain, "00-00"));
}

// --- pictures
// ----------------------------------------------------------------------------------------

// The frame, the strips and the mask as the user sees them, against committed pictures (the
// font and the theme pinned).
TEST_F(InputTest, TheFrameSignStripsAndMaskLookAsTheyShould) {
  auto& emptyView = MakeView<IValueView>("Leeg", false);
  auto& filledView = MakeView<IValueView>("Gevuld", true);
  filledView.SetDecimals(2);
  auto& percentView = MakeView<IPercView>("Aandeel");
  auto& dateView = MakeView<IDateView>("Datum");
  auto& empty = Place(emptyView, 1, 4);
  auto& filled = Place(filledView, 3, 4);
  auto& percent = Place(percentView, 5, 4);
  auto& date = Place(dateView, 7, 4);
  filledView.SetText("-1234,5");
  percentView.SetText("21");
  // The focus away from the fields: no caret, no selection in the pictures.
  auto* away = new wxButton(panel_, wxID_ANY, "Verder", wxPoint(300, 200));
  screen_->ShowScreen();
  screen_->wxFrame::Layout();
  away->SetFocus();
  PumpPending();
  const auto shotOf = [&](const WxControlIText& field) {
    wxRect area = field.FrameRectInParent(3);
    area.SetPosition(panel_->ClientToScreen(area.GetPosition()));
    return CaptureStable(*screen_, area);
  };
  ExpectLooksLike(shotOf(empty), "amount_empty");
  ExpectLooksLike(shotOf(filled), "amount_filled");
  ExpectLooksLike(shotOf(percent), "percentage");
  ExpectLooksLike(shotOf(date), "date_mask");
}

}  // namespace
