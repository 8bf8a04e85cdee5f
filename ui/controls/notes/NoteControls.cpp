#include "ui/controls/notes/NoteControls.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "core/components/ModelHost.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/PlatformServices.h"
#include "core/text/MessageNumber.h"
#include "formengine/views/AreaViews.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/NoteRules.h"
#include "ui/screens/WindowGate.h"
#include "ui/screens/WindowRects.h"
#include "ui/screens/WxControlScreen.h"

namespace {

constexpr std::string_view kNoteTitle = "Toelichting";
constexpr int kPageMargin = 10;

WxControlNote*& CurrentNote() {
  static WxControlNote* note = nullptr;
  return note;
}

Rgb RgbOf(const wxColour& colour) {
  if (!colour.IsOk()) return {};
  return {colour.Red(), colour.Green(), colour.Blue()};
}

long NoteStyle() {
  long style = wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT;
  if (!Look().HighContrast()) style |= wxBORDER_NONE;
  return style;
}

bool IsOnScreen(const wxWindow* window, const wxWindow* screen) {
  for (; window != nullptr; window = window->GetParent())
    if (window == screen) return true;
  return false;
}

// What hides an explanation, said as the instruction button says it while its explanation is
// open: the message text when the messages are loaded.
std::string HideExplanationText() {
  ModelHost* host = CurrentModelHost();
  std::optional<std::string> text;
  if (host != nullptr) {
    bool found = false;
    std::string message = host->GetMessageText(2511_msg, &found);
    if (found) text = std::move(message);
  }
  return InstructionToolTip(true, text);
}

}  // namespace

// --- WxNoteLabelHandler --------------------------------------------------------------------------

WxNoteLabelHandler::WxNoteLabelHandler(WxControlNote& note) : note_(note) {
  Bind(wxEVT_KEY_DOWN, &WxNoteLabelHandler::OnKeyDown, this);
}

// GTK sends no help event: F1 is read at key-down.
void WxNoteLabelHandler::OnKeyDown(wxKeyEvent& event) {
  if (!note_.CloseByKey(event) && !note_.HelpByKey(event)) event.Skip();
}

// --- WxControlNote -------------------------------------------------------------------------------

WxControlNote::WxControlNote(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, ToWx(kNoteTitle), wxDefaultPosition, wxDefaultSize, NoteStyle()),
      WxPlatformControl(this, true),
      keys_(*this) {
  CurrentNote() = this;
  StyleFrameBackgroundByClass(*this, colour::kNoteBackground, GetColour(colour::kNoteBackground));
  html_ = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxHW_SCROLLBAR_NEVER | wxHW_NO_SELECTION, "htmlWindow");
  ApplyFont();
  html_->PushEventHandler(&keys_);
  keysPushed_ = true;
  html_->Bind(wxEVT_HTML_LINK_CLICKED, &WxControlNote::OnLink, this);
  Bind(wxEVT_BUTTON, &WxControlNote::OnButton, this, kCloseId);
  Bind(wxEVT_CHAR_HOOK, &WxControlNote::OnCharHook, this);
  Bind(wxEVT_ACTIVATE, &WxControlNote::OnActivate, this);
  Bind(wxEVT_CLOSE_WINDOW, &WxControlNote::OnClose, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlNote::OnColoursChanged, this);
  Bind(EVT_LAYOUT_CHANGED, &WxControlNote::OnLayoutChanged, this);
  // The note follows the main window: moved or resized, the question moved with it; its colours
  // changed, so did the note's. (The bindings go with the note.)
  if (parent != nullptr) {
    parent->Bind(wxEVT_MOVE, &WxControlNote::OnParentMoved, this);
    parent->Bind(wxEVT_SIZE, &WxControlNote::OnParentMoved, this);
    parent->Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlNote::OnParentColoursChanged, this);
  }
}

void WxControlNote::OnParentMoved(wxEvent& event) {
  event.Skip();
  if (IsShown()) CallAfter([this] { Place(); });
}

void WxControlNote::OnParentColoursChanged(wxSysColourChangedEvent& event) {
  event.Skip();
  wxSysColourChangedEvent own;
  own.SetEventObject(this);
  GetEventHandler()->ProcessEvent(own);
}

WxControlNote::~WxControlNote() {
  ReleaseKeys();
  if (CurrentNote() == this) CurrentNote() = nullptr;
}

WxControlNote* WxControlNote::Current() { return CurrentNote(); }

void WxControlNote::ReleaseKeys() {
  if (!keysPushed_) return;
  keysPushed_ = false;
  html_->RemoveEventHandler(&keys_);
}

void WxControlNote::EndControl() {
  ReleaseKeys();
  if (CurrentNote() == this) CurrentNote() = nullptr;
  WxPlatformControl::EndControl();
}

WxPlatformControl* WxControlNote::OtherControl() const {
  for (wxWindow* child : GetChildren()) {
    if (child == html_ || child == title_ || child == button_) continue;
    if (WxPlatformControl* control = control_registry::ControlOf(child)) return control;
  }
  return nullptr;
}

WxPlatformControl* WxControlNote::SubjectControl() const {
  auto* view = dynamic_cast<NoteView*>(GetView());
  BaseView* subject = view != nullptr ? view->SubjectView() : nullptr;
  return subject != nullptr ? dynamic_cast<WxPlatformControl*>(subject->NearestControl()) : nullptr;
}

void WxControlNote::ApplyFont() {
  const wxFont& font = GetStandardFont();
  if (!font.IsOk()) return;
  const std::array<int, 7> sizes = NoteFontSizes(font.GetPointSize());
  html_->SetFonts(font.GetFaceName(), font.GetFaceName(), sizes.data());
}

void WxControlNote::ApplyTitleFont() {
  if (title_ != nullptr && GetBoldFont().IsOk())
    StyleFontByClass(*title_, StandardFont::kBold, GetBoldFont());
}

void WxControlNote::ApplyColours() {
  StyleFrameBackgroundByClass(*this, colour::kNoteBackground, GetColour(colour::kNoteBackground));
  html_->SetHTMLBackgroundColour(GetColour(colour::kNoteBackground));
  if (title_ != nullptr) {
    StyleTextByClass(*title_, colour::kCommitText);
    StyleBackgroundByClass(*title_, colour::kNoteCaptionBackground, wxNullColour);
  }
  if (WxPlatformControl* chained = GetNextControl()) {
    chained->SetTextColourIndex(colour::kNoteText);
    chained->SetBackgroundColourIndex(colour::kNoteBackground);
  }
}

void WxControlNote::SetText(std::string_view text) {
  text_ = MakeDisplayString(text);
  WxPlatformControl* other = OtherControl();
  const bool helpParagraph = ScreenReaderModeFlag() && other != nullptr &&
                             other->GetWindow() != nullptr && other->IsViewShown();
  page_ = BuildNotePage(text_, helpParagraph,
                        NoteTextColour(RgbOf(GetColour(colour::kNoteText)),
                                       RgbOf(GetColour(colour::kNoteBackground))));
  // The page is the program's Windows-1252 text: converted here, the view reads Unicode.
  html_->SetPage(ToWx(page_));
  html_->SetHTMLBackgroundColour(GetColour(colour::kNoteBackground));
  if (ScreenReaderModeFlag()) html_->SetLabel(html_->ToText());
  // Whoever reaches the page with the keyboard hears the explanation.
  SetAccessibleText(*html_, FromWx(html_->ToText()), {});
}

wxSizer* WxControlNote::GetLayoutSizer() {
  if (sizer_ != nullptr) return sizer_;
  sizer_ = new wxBoxSizer(wxVERTICAL);
  sizer_->SetMinSize(Look().Metrics().TaskTextWidth(), 0);
  title_ = new NoteCaptionTitle(this, ToWx(kNoteTitle), wxBORDER_NONE | wxALIGN_CENTRE_HORIZONTAL);
  ApplyTitleFont();
  button_ = new NoteCaptionButton(this, kCloseId, GetNamedBitmap(NamedPicture::kInfoClose),
                                  wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                  wxDefaultValidator, "button");
  button_->SetCursor(wxCursor(wxCURSOR_HAND));
  // A picture alone: a screen reader says what it does.
  SetAccessibleText(*button_, HideExplanationText(), {});
  auto* caption = new wxBoxSizer(wxHORIZONTAL);
  caption->Add(title_, 1, wxEXPAND);
  caption->Add(button_, 0, wxLEFT, 1);
  sizer_->Add(caption, 0, wxEXPAND | wxALL, 1);
  sizer_->Add(html_, 1, wxEXPAND | wxALL, kPageMargin);
  ApplyColours();
  SetSizer(sizer_);
  return sizer_;
}

void WxControlNote::FinishLayout() {
  // The page is laid out at the note's width; the view is as high as the page, the frame fits.
  const int width = Look().Metrics().TaskTextWidth() - 2 * kPageMargin;
  if (wxHtmlContainerCell* page = html_->GetInternalRepresentation()) {
    page->Layout(width);
    html_->SetMinSize(wxSize(1, page->GetHeight()));
  }
  if (sizer_ != nullptr) sizer_->Fit(this);
}

void WxControlNote::Show() {
  GetLayoutSizer();
  SetTitle(ToWx(kNoteTitle));
  title_->SetLabel(ToWx(kNoteTitle));
  // Other controls (the help button) stand below the page, at the right.
  for (wxWindow* child : GetChildren()) {
    if (child == html_ || child == title_ || child == button_) continue;
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (control == nullptr || child->GetContainingSizer() != nullptr) continue;
    sizer_->Add(child, 0, wxALL | wxALIGN_RIGHT, kPageMargin);
    if (other_ == nullptr) other_ = control;
  }
  if (WxPlatformControl* other = OtherControl(); other != nullptr && ScreenReaderModeFlag()) {
    // A screen reader hears the page tell about the help key instead.
    if (other->IsViewShown() && other->GetWindow() != nullptr) {
      other->GetWindow()->Hide();
      sizer_->Show(other->GetWindow(), false);
    }
  }
  sizer_->Layout();
  FinishLayout();
  Place();
  // Shown without taking the focus from the question being filled in.
  if (!IsShown()) {
    keeper_.Note(*this, GetParent());
    wxFrame::Disable();
    if (ScreenReaderModeFlag()) {
      wxFrame::Show();
    } else {
      ShowWithoutActivating();
    }
    wxFrame::Enable();
  }
  UpdateAccessible();
  if (WxPlatformControl* subject = SubjectControl()) subject->Select();
  if (ScreenReaderModeFlag()) {
    // The page is read at once: the note's window takes the keyboard from the main window (which
    // notes where its focus was), and the page takes the focus in it.
    TakeKeyboard(this);
    html_->SetFocus();
  }
}

void WxControlNote::Hide() {
  const KeyboardKeeper back = keeper_.Closing(*this);
  wxFrame::Hide();
  // Closed from its own keys or button, the note gives the keyboard back to the window it stands
  // over; else no window would have it.
  back.GiveBack();
  WxPlatformControl* subject = SubjectControl();
  if (subject != nullptr && subject->IsViewShown() && subject->GetWindow() != nullptr)
    subject->GetWindow()->Refresh();
}

namespace {

ScreenRect ScreenRectOf(const wxRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The task menu area of the top screen, in screen coordinates; none in screen-reader mode, where
// the screen's menu is the window's menu bar.
std::optional<ScreenRect> MenuAreaOf(WxControlScreen* top) {
  WxPlatformControl* menu = top != nullptr ? top->Menu() : nullptr;
  wxWindow* area = menu != nullptr ? menu->GetWindow() : nullptr;
  if (area == nullptr || dynamic_cast<wxMenuBar*>(area) != nullptr) return std::nullopt;
  return ScreenRectOf(area->GetScreenRect());
}

}  // namespace

void WxControlNote::Place() {
  WxPlatformControl* subject = SubjectControl();
  wxWindow* subjectWindow = subject != nullptr ? subject->GetWindow() : nullptr;
  if (subjectWindow == nullptr) return;
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  wxWindow* screen = top != nullptr ? top->GetWindow() : nullptr;
  NotePlaceFacts facts;
  facts.subjectOnTopScreen = screen != nullptr && IsOnScreen(subjectWindow, screen);
  facts.menuArea = MenuAreaOf(top);
  const wxPoint origin = subjectWindow->ClientToScreen(wxPoint(0, 0));
  facts.subjectX = origin.x;
  facts.subjectY = origin.y;
  facts.noteWidth = GetSize().GetWidth();
  facts.noteHeight = GetSize().GetHeight();
  facts.screenReader = ScreenReaderModeFlag();
  AbstractPlatformFactory* factory = GetPlatformFactory();
  PlatformControl* main = factory != nullptr ? factory->GetMainScreen() : nullptr;
  facts.mainOnTop = main != nullptr && main == static_cast<PlatformControl*>(top);
  wxWindow* parent = GetParent() != nullptr ? GetParent() : subjectWindow;
  facts.parent = ScreenRectOf(parent->GetScreenRect());
  facts.display = ScreenRectOf(DisplayWorkArea(*parent));
  const NotePlacement placed = PlaceNote(facts);
  if (placed.kind == NotePlacement::Kind::kMove) Move(placed.x, placed.y);
}

void WxControlNote::CloseExplanation() {
  BaseView* view = GetView();
  if (view == nullptr) return;
  // Closing the explanation cannot be refused.
  [[maybe_unused]] const bool closed = view->ConfirmQueuedMessages();
}

void WxControlNote::OnButton(wxCommandEvent& event) {
  // In screen-reader mode the main window closes the note as it becomes active (the reader is
  // back on the question). A window manager activates it of its own accord as a window over the
  // note goes (the help asked from the note), though the keyboard went back to the note: the
  // note stays and takes the keyboard again.
  if (event.GetEventObject() == this && IsShown() && WindowGate::TakeKeyboardGivenBack(*this)) {
    html_->SetFocus();
    return;
  }
  CloseExplanation();
}

bool WxControlNote::HelpByKey(const wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_F1 || event.GetModifiers() != wxMOD_NONE) return false;
  // The help button below the page says what the help is; a screen reader's note hides it and
  // tells of F1 instead. A note without help keeps the button disabled, and F1 asks nothing.
  WxPlatformControl* help = OtherControl();
  wxWindow* button = help != nullptr ? help->GetWindow() : nullptr;
  if (button == nullptr) return true;
  wxCommandEvent press(wxEVT_BUTTON, button->GetId());
  press.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(press);
  return true;
}

bool WxControlNote::CloseByKey(const wxKeyEvent& event) {
  const bool shiftF1 = event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_SHIFT;
  const bool escape = event.GetKeyCode() == WXK_ESCAPE && ScreenReaderModeFlag();
  if (!shiftF1 && !escape) return false;
  wxCommandEvent close(wxEVT_BUTTON, kCloseId);
  close.SetEventObject(CaptionButton());
  GetEventHandler()->ProcessEvent(close);
  return true;
}

// The page's own handler reads its keys; the note's other stops (its close button, the help
// button) and a note that has the keyboard on none of them answer the same keys.
void WxControlNote::OnCharHook(wxKeyEvent& event) {
  if (event.GetEventObject() == html_ || (!CloseByKey(event) && !HelpByKey(event))) event.Skip();
}

// Given the keyboard (by a window manager, on a click) with the focus on none of its stops, the
// note puts it on its page: a screen reader then reads the explanation, and its keys work.
void WxControlNote::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive() || !IsShown()) return;
  wxWindow* focused = FindFocus();
  if (focused == nullptr || wxGetTopLevelParent(focused) != this) html_->SetFocus();
}

void WxControlNote::OnClose(wxCloseEvent& event) {
  CloseExplanation();
  // The note lives as long as the main window: only hidden.
  if (event.CanVeto()) {
    event.Veto();
  } else {
    event.Skip();
  }
}

// Links open in the browser (https only, as every address the program opens), never inside the
// small note.
void WxControlNote::OnLink(wxHtmlLinkEvent& event) {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  if (factory == nullptr) return;
  // A refused address opens nothing; the note stays as it is.
  [[maybe_unused]] const bool opened =
      factory->OpenUrl(FromWx(event.GetLinkInfo().GetHref()), true);
}

void WxControlNote::OnColoursChanged(wxSysColourChangedEvent& event) {
  ApplyColours();
  if (button_ != nullptr) button_->SetBitmap(GetNamedBitmap(NamedPicture::kInfoClose));
  if (WxPlatformControl* other = OtherControl();
      other != nullptr && other->GetWindow() != nullptr) {
    wxSysColourChangedEvent forwarded;
    forwarded.SetEventObject(other->GetWindow());
    other->GetWindow()->GetEventHandler()->ProcessEvent(forwarded);
  }
  Refresh();
  event.Skip();
}

void WxControlNote::OnLayoutChanged(wxCommandEvent& event) {
  ApplyFont();
  if (sizer_ != nullptr) sizer_->SetMinSize(Look().Metrics().TaskTextWidth(), 0);
  ApplyTitleFont();
  if (button_ != nullptr) {
    button_->SetBitmap(GetNamedBitmap(NamedPicture::kInfoClose));
    button_->SetSize(button_->GetBestSize());
  }
  event.Skip();
}

// --- WxControlInstruction ------------------------------------------------------------------------

namespace {

// What the toolkit measures an instruction button as: the same for every one showing a picture
// of one size under one theme and stylesheet, so the toolkit measures one of them and the others
// take its size.
struct InstructionMeasure {
  std::string key;
  wxSize picture;
  wxSize best;
};

std::optional<InstructionMeasure>& MeasuredInstruction() {
  static std::optional<InstructionMeasure> measured;
  return measured;
}

std::string InstructionKey() {
  return ToolkitThemeName() + "/" + std::to_string(Look().Style().Loads());
}

const wxSize* KnownInstructionSize(const wxSize& picture) {
  const std::optional<InstructionMeasure>& measured = MeasuredInstruction();
  return measured && measured->picture == picture && measured->key == InstructionKey()
             ? &measured->best
             : nullptr;
}

// The size a new button is made with: the measured one when known, else the toolkit measures it.
wxSize InstructionInitialSize() {
  const wxBitmap& picture = GetNamedBitmap(NamedPicture::kInstruction);
  const wxSize* known = picture.IsOk() ? KnownInstructionSize(picture.GetSize()) : nullptr;
  return known != nullptr ? *known : wxDefaultSize;
}

}  // namespace

WxControlInstruction::WxControlInstruction(wxWindow* parent, const wxPoint& position)
    : wxBitmapButton(parent, wxID_ANY, GetNamedBitmap(NamedPicture::kInstruction), position,
                     InstructionInitialSize(), wxBORDER_NONE, wxDefaultValidator,
                     "Invulinstructie"),
      WxPlatformControl(this, true) {
  const wxBitmap& picture = GetNamedBitmap(NamedPicture::kInstruction);
  // Made with its size, it keeps none as its least: that follows its picture, as measured.
  SetMinSize(wxDefaultSize);
  // The first button of a theme is measured by the toolkit for the others.
  if (picture.IsOk() && KnownInstructionSize(picture.GetSize()) == nullptr) {
    InvalidateBestSize();
    (void)GetBestSize();
  }
  if (picture.IsOk()) SetSize(picture.GetSize());
  MakeFocusImage(picture);
  SetToolTip(ToWx(ToolTipText()));
  SetCursor(wxCursor(wxCURSOR_HAND));
  wxBitmapButton::SetLabel("Invulinstructie");
  Bind(wxEVT_BUTTON, &WxControlInstruction::OnClick, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlInstruction::OnColoursChanged, this);
}

wxSize WxControlInstruction::DoGetBestSize() const {
  const wxBitmap shown = GetBitmapLabel();
  if (!shown.IsOk()) return wxBitmapButton::DoGetBestSize();
  if (const wxSize* known = KnownInstructionSize(shown.GetSize())) return *known;
  const wxSize best = wxBitmapButton::DoGetBestSize();
  MeasuredInstruction() = InstructionMeasure{InstructionKey(), shown.GetSize(), best};
  return best;
}

std::string WxControlInstruction::ToolTipText() const {
  ModelHost* host = CurrentModelHost();
  std::optional<std::string> text;
  if (host != nullptr) {
    bool found = false;
    std::string message = host->GetMessageText(expanded_ ? 2511_msg : 2510_msg, &found);
    if (found) text = std::move(message);
  }
  return InstructionToolTip(expanded_, text);
}

std::string WxControlInstruction::GetAccessibleName() {
  const std::string own = FromWx(wxBitmapButton::GetLabel());
  BaseView* view = GetView();
  std::string question = view != nullptr ? view->LabelText() : std::string();
  if (question.find_first_not_of(" \t\r\n") == std::string::npos) return own;
  return own + " bij " + WxPlatformControl::GetAccessibleName();
}

namespace {

// The colours of an instruction button without colours of its own: the toolkit's button
// colours, which the library asks of a new toolkit button every time.
struct ButtonColours {
  wxColour background;
  wxColour foreground;
};
std::optional<ButtonColours>& DefaultInstructionColours() {
  static std::optional<ButtonColours> colours;  // forgotten when the system's colours change
  return colours;
}

// The focus images made so far, by picture and colours: every question of a screen has its
// button, and all of them look alike.
struct FocusImage {
  wxBitmap picture;  // held, so that its data is never another picture's
  wxColour background;
  wxColour foreground;
  wxBitmap image;
};
std::vector<FocusImage>& FocusImages() {
  static std::vector<FocusImage> images;
  return images;
}
// Two pictures in a few looks; the oldest goes first.
constexpr std::size_t kFocusImagesKept = 8;

wxBitmap DrawFocusImage(const wxBitmap& picture, const wxColour& background,
                        const wxColour& foreground) {
  wxBitmap focus(picture.GetSize(), picture.GetDepth() > 0 ? picture.GetDepth() : 24);
  wxMemoryDC dc(focus);
  dc.SetBackground(wxBrush(background));
  dc.Clear();
  dc.DrawBitmap(picture, 0, 0, true);
  dc.SetPen(wxPen(foreground, 1, wxPENSTYLE_DOT));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(1, 1, picture.GetWidth() - 2, picture.GetHeight() - 2);
  dc.SelectObject(wxNullBitmap);
  return focus;
}

}  // namespace

void WxControlInstruction::MakeFocusImage(const wxBitmap& picture) {
  if (!picture.IsOk()) return;
  // Without colours of its own the window answers the toolkit's (asked once, see above).
  std::optional<ButtonColours>& defaults = DefaultInstructionColours();
  if (!defaults && (!m_backgroundColour.IsOk() || !m_foregroundColour.IsOk()))
    defaults = ButtonColours{GetBackgroundColour(), GetForegroundColour()};
  const wxColour background = m_backgroundColour.IsOk() ? m_backgroundColour : defaults->background;
  const wxColour foreground = m_foregroundColour.IsOk() ? m_foregroundColour : defaults->foreground;
  std::vector<FocusImage>& images = FocusImages();
  auto found = std::find_if(images.begin(), images.end(), [&](const FocusImage& made) {
    return made.picture.IsSameAs(picture) && made.background == background &&
           made.foreground == foreground;
  });
  if (found == images.end()) {
    if (images.size() >= kFocusImagesKept) images.erase(images.begin());
    images.push_back(
        {picture, background, foreground, DrawFocusImage(picture, background, foreground)});
    found = images.end() - 1;
  }
  SetBitmapFocus(found->image);
}

void WxControlInstruction::ShowPicture() {
  const wxBitmap& picture =
      GetNamedBitmap(expanded_ ? NamedPicture::kInfoOn : NamedPicture::kInstruction);
  SetToolTip(ToWx(ToolTipText()));
  if (picture.IsOk()) SetBitmap(picture);
  MakeFocusImage(picture);
  Refresh();
  if (IsShown()) UpdateAccessible();
}

void WxControlInstruction::Select() {
  expanded_ = true;
  ShowPicture();
}

void WxControlInstruction::Deselect() {
  expanded_ = false;
  ShowPicture();
}

void WxControlInstruction::OnClick(wxCommandEvent& event) {
  if (wxIsBusy() || IsBeingDeleted()) return;
  WxEventHandler& dispatcher = WxEventHandler::Get();
  PlatformControl* noted = dispatcher.Focus().Current();
  BaseView* view = GetView();
  if (view == nullptr) return;
  // A refused toggle consumes the click; the focus goes back either way.
  if (view->ConfirmQueuedMessages()) event.Skip();
  // The focus stays where the user was filling in.
  dispatcher.KeepKeyboardOnTopScreen(noted);
}

void WxControlInstruction::OnColoursChanged(wxSysColourChangedEvent& event) {
  DefaultInstructionColours().reset();
  ShowPicture();
  event.Skip();
}
