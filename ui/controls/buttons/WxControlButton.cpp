#include "ui/controls/buttons/WxControlButton.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "core/components/ModelHost.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/PlatformServices.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/controls/labels/LabelSupport.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/StyleSheet.h"

namespace {

// One level of the factory's busy cursor (the library's own without a factory).
class BusyLevel {
 public:
  BusyLevel() : factory_(GetPlatformFactory()) {
    if (factory_ != nullptr) {
      factory_->SetBusyCursor(true);
    } else {
      wxBeginBusyCursor();
    }
  }
  ~BusyLevel() {
    if (factory_ != nullptr) {
      factory_->SetBusyCursor(false);
    } else if (wxIsBusy()) {
      wxEndBusyCursor();
    }
  }
  BusyLevel(const BusyLevel&) = delete;
  BusyLevel& operator=(const BusyLevel&) = delete;

 private:
  AbstractPlatformFactory* factory_;
};

std::optional<std::string> LoadedMessage(int number) {
  ModelHost* host = CurrentModelHost();
  if (host == nullptr) return std::nullopt;
  bool found = false;
  std::string text = host->GetMessageText(number, &found);
  if (!found) return std::nullopt;
  return text;
}

int CaptionColourOf(int code) {
  const CommandButtonKind* kind = FindCommandButton(code);
  return kind != nullptr ? kind->captionColour : colour::kText;
}

PixelSize SizeOf(const wxBitmap& bitmap) {
  return bitmap.IsOk() ? PixelSize{bitmap.GetWidth(), bitmap.GetHeight()} : PixelSize{};
}

// The images carry the whole look of a button (its frame when pressed or hovered, the focus
// rectangle): the toolkit's own padding and border around them would only widen it, and the
// toolbar's buttons would no longer fit the program's window side by side. The stylesheet's
// class says so; before the look loaded its stylesheet, a provider of the button's own does.
std::vector<std::string> ButtonClasses() { return {std::string(PictureButtonClass())}; }

void DropToolkitPadding(wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr || Look().Style().Made()) return;
  static GtkCssProvider* const provider = [] {
    GtkCssProvider* made = gtk_css_provider_new();
    gtk_css_provider_load_from_data(made, PictureButtonRule().c_str(), -1, nullptr);
    return made;
  }();
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// What the toolkit puts around a picture button's image: the same for every button under one
// theme and stylesheet (nothing, under the program's), so the toolkit measures one button of
// each and the others are sized without asking it.
struct ToolkitRoom {
  std::string key;
  wxSize extra;
};

std::optional<ToolkitRoom>& MeasuredRoom() {
  static std::optional<ToolkitRoom> room;
  return room;
}

std::string RoomKey() { return ToolkitThemeName() + "/" + std::to_string(Look().Style().Loads()); }

const wxSize* KnownExtra() {
  const std::optional<ToolkitRoom>& room = MeasuredRoom();
  return room && room->key == RoomKey() ? &room->extra : nullptr;
}

// The placeholder picture a button is made with until its caption composes its images: a white
// pixel, masked out. Made once and kept.
const wxBitmap& Placeholder() {
  static const wxBitmap* const placeholder = [] {
    auto* made = new wxBitmap(1, 1, 24);
    wxMemoryDC dc(*made);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SelectObject(wxNullBitmap);
    made->SetMask(new wxMask(*made, *wxWHITE));
    return made;
  }();
  return *placeholder;
}

// The placeholder's size and the room around it, when that is known: the toolkit need not
// measure the new button.
wxSize InitialSize() {
  const wxSize* extra = KnownExtra();
  return extra != nullptr ? Placeholder().GetSize() + *extra : wxDefaultSize;
}

}  // namespace

wxBitmap CommandPicture(int commandCode) {
  const CommandButtonKind* kind = FindCommandButton(commandCode);
  if (kind == nullptr) return wxNullBitmap;
  return GetNamedBitmap(kind->picture);
}

// --- WxControlButtonBase
// ---------------------------------------------------------------------------

WxControlButtonBase::WxControlButtonBase(wxWindow* window, int commandCode)
    : WxPlatformControl(window, true), commandCode_(commandCode) {
  window->Bind(wxEVT_BUTTON, &WxControlButtonBase::OnClicked, this);
  window->SetCursor(wxCursor(wxCURSOR_HAND));
}

void WxControlButtonBase::SetInitialToolTip(std::string_view toolTip) {
  std::string tip = ToolTipText();
  if (tip.empty()) tip = std::string(toolTip);
  if (!tip.empty()) GetWindow()->SetToolTip(ToWx(tip));
}

void WxControlButtonBase::SetText(std::string_view text) {
  if (text.empty()) return;
  caption_ = MakeDisplayString(text);
  ShowCaption(caption_);
  wxWindow* window = GetWindow();
  if (window == nullptr) return;
  if (window->GetToolTip() == nullptr || ToolTipText().empty())
    window->SetToolTip(ToWx(CaptionToolTip(commandCode_, caption_)));
  if (window->IsShown()) UpdateAccessible();
}

std::string WxControlButtonBase::ToolTipText() const {
  return CommandToolTip(commandCode_, &LoadedMessage);
}

std::string WxControlButtonBase::GetAccessibleName() {
  std::string name = GetText();
  name.erase(name.find_last_not_of(' ') + 1);
  if (name.empty() && GetWindow() != nullptr) name = FromWx(GetWindow()->GetLabel());
  return ScreenReaderText(name + " knop");
}

void WxControlButtonBase::OnChar(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
    Press();
    return;
  }
  event.Skip();
}

void WxControlButtonBase::Press() {
  BaseView* view = GetView();
  if (view == nullptr || !view->IsShownAndEnabled()) return;
  const BusyLevel busy;
  // What the command did is its controller's business; this control may be gone now.
  [[maybe_unused]] const bool done = view->ConfirmQueuedMessages();
}

void WxControlButtonBase::OnClicked(wxCommandEvent& /*event*/) {
  wxWindow* window = GetWindow();
  if (wxIsBusy() || window == nullptr || window->IsBeingDeleted()) return;
  Press();
}

// --- WxControlButton
// -------------------------------------------------------------------------------

WxControlButton::WxControlButton(wxWindow* parent, const wxPoint& position, int commandCode,
                                 std::string_view toolTip)
    : StyledWindow<wxBitmapButton>(ButtonClasses(), parent, wxID_ANY, Placeholder(), position,
                                   InitialSize(), wxBORDER_NONE | wxBU_EXACTFIT, wxDefaultValidator,
                                   wxEmptyString),
      WxControlButtonBase(this, commandCode) {
  DropToolkitPadding(*this);
  // The add-field button has no size until a caption or a tool tip makes it one.
  if (commandCode == kAddFieldButtonCode && toolTip.empty()) {
    SetMinSize(wxSize(0, 0));
    SetSize(wxSize(0, 0));
  }
  ApplyFont();
  ApplyColours();
  SetInitialToolTip(toolTip);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlButton::OnColoursChanged, this);
  Bind(EVT_LAYOUT_CHANGED, &WxControlButton::OnLayoutChanged, this);
  Bind(wxEVT_SET_FOCUS, &WxControlButton::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &WxControlButton::OnFocus, this);
}

void WxControlButton::ShowCaption(const std::string& caption) {
  // The caption is drawn into the images; the native button shows no text of its own.
  wxControl::SetLabel(ToWx(caption));
}

void WxControlButton::SetText(std::string_view text) {
  WxControlButtonBase::SetText(text);
  if (text.empty()) return;
  const bool inToolbar = GetParent() != nullptr && GetParent()->GetName() == "Toolbar";
  ComposeImages(inToolbar ? TwoLineCaption(GetText()) : GetText());
}

namespace {

// The five images of the buttons composed last, by all they are composed from: a screen shows
// the same buttons as the one before it, and composing draws every image pixel by pixel. A
// changed font, colour or picture (another look) makes another entry.
struct ComposedImages {
  int commandCode;
  std::string caption;
  std::string font;
  wxColour background;
  wxColour captionColour;
  wxColour shade;
  wxBitmap picture;  // held, so that its data is never another picture's
  std::array<wxBitmap, 5> images;
};

std::vector<ComposedImages>& ComposedImageCache() {
  static std::vector<ComposedImages> cache;
  return cache;
}

// More distinct buttons than any screen shows; the oldest entry goes first.
constexpr std::size_t kComposedImagesKept = 48;

}  // namespace

void WxControlButton::ComposeImages(const std::string& caption) {
  const wxBitmap picture = CommandPicture(CommandCode());
  if (!picture.IsOk()) return;
  const std::string font = FontKey(GetFont());
  const wxColour background =
      GetParent() != nullptr ? ParentBackground(*this) : GetBackgroundColour();
  const wxColour captionColour = GetColour(CaptionColourOf(CommandCode()));
  const wxColour shade = GetColour(colour::kTaskText);
  std::vector<ComposedImages>& cache = ComposedImageCache();
  const auto found = std::find_if(cache.begin(), cache.end(), [&](const ComposedImages& entry) {
    return entry.commandCode == CommandCode() && entry.caption == caption &&
           entry.picture.IsSameAs(picture) && entry.background == background &&
           entry.captionColour == captionColour && entry.shade == shade && entry.font == font;
  });
  if (found != cache.end()) {
    images_ = found->images;
  } else {
    images_ = ComposeAll(picture, caption, CaptionSize(caption));
    if (cache.size() >= kComposedImagesKept) cache.erase(cache.begin());
    cache.push_back(
        {CommandCode(), caption, font, background, captionColour, shade, picture, images_});
  }
  SetBitmapLabel(images_[0]);
  const CommandButtonKind* kind = FindCommandButton(CommandCode());
  if (kind != nullptr && kind->takesImageSize) {
    const wxSize size(images_[0].GetWidth(), images_[0].GetHeight());
    SetMinSize(size);
    SetSize(size);
  } else {
    InvalidateBestSize();
    SetMinSize(GetBestSize());
    SetSize(GetBestSize());
  }
  if (ScreenReaderModeFlag()) {
    // Only the normal image: the native button's own look shows its states.
    SetBitmapPressed(images_[0]);
    SetBitmapFocus(images_[0]);
    SetBitmapCurrent(images_[0]);
    return;
  }
  SetBitmapPressed(Image(ButtonState::kPressed));
  SetBitmapFocus(Image(ButtonState::kFocused));
  ShowFocusImages(HasFocus());
}

// The library on this platform shows the focus image only in some themes: the focused image
// stands in for the normal one while the button holds the focus, and the hovered image that goes
// with the focus for the hovered one.
void WxControlButton::ShowFocusImages(bool focused) {
  if (ScreenReaderModeFlag() || !images_[0].IsOk()) return;
  SetBitmapLabel(Image(focused ? ButtonState::kFocused : ButtonState::kNormal));
  SetBitmapCurrent(Image(focused ? ButtonState::kHoveredFocused : ButtonState::kHovered));
}

PixelSize WxControlButton::CaptionSize(const std::string& caption) const {
  if (caption.empty()) return {};
  wxBitmap measureCanvas(1, 1);
  wxMemoryDC measure(measureCanvas);
  measure.SetFont(GetFont());
  const wxSize extent = measure.GetMultiLineTextExtent(ToWx(caption));
  measure.SelectObject(wxNullBitmap);
  return {extent.GetWidth(), extent.GetHeight()};
}

// Composing the images (ButtonRules.h places the parts): the parent's background, the picture
// with its transparency, the caption in the code's colour, drawn once, as every state places
// them alike; then per state the dotted focus rectangle and the frame of a pressed or hovered
// image, single pixels in the caption colour and the shade, set in a copy.
std::array<wxBitmap, 5> WxControlButton::ComposeAll(const wxBitmap& picture,
                                                    const std::string& caption,
                                                    PixelSize text) const {
  const ButtonImageLayout plain =
      LayOutButtonImage(CommandCode(), ButtonState::kNormal, SizeOf(picture), text);
  const wxColour captionColour = GetColour(CaptionColourOf(CommandCode()));
  const wxColour shade = GetColour(colour::kTaskText);

  wxBitmap drawn(plain.image.width, plain.image.height, 24);
  {
    wxMemoryDC dc(drawn);
    const wxColour background =
        GetParent() != nullptr ? ParentBackground(*this) : GetBackgroundColour();
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    if (picture.IsOk()) dc.DrawBitmap(picture, plain.picture.x, plain.picture.y, true);
    if (!caption.empty()) {
      dc.SetFont(GetFont());
      dc.SetTextForeground(captionColour.IsOk() ? captionColour : *wxBLACK);
      dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
      dc.DrawText(ToWx(caption), plain.caption.x, plain.caption.y);
    }
    dc.SelectObject(wxNullBitmap);
  }

  const wxColour ink = captionColour.IsOk() ? captionColour : *wxBLACK;
  const wxColour dark = shade.IsOk() ? shade : *wxBLACK;
  const wxImage base = drawn.ConvertToImage();
  std::array<wxBitmap, 5> images;
  for (int state = 0; state < static_cast<int>(images.size()); ++state) {
    const ButtonImageLayout layout =
        LayOutButtonImage(CommandCode(), static_cast<ButtonState>(state), SizeOf(picture), text);
    if (!layout.focus && layout.frame == ButtonImageLayout::Frame::kNone) {
      images[state] = drawn;
      continue;
    }
    wxImage image = base.Copy();
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const auto set = [&image, w, h](int x, int y, const wxColour& colour) {
      if (x >= 0 && y >= 0 && x < w && y < h)
        image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
    };
    const auto fill = [&set](int x, int y, int width, int height, const wxColour& colour) {
      for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) set(column, row, colour);
    };
    if (layout.focus) ForEachDottedPixel(*layout.focus, [&](int x, int y) { set(x, y, ink); });
    if (layout.frame != ButtonImageLayout::Frame::kNone) {
      const bool pressed = layout.frame == ButtonImageLayout::Frame::kPressed;
      const wxColour& topLeft = pressed ? ink : dark;
      const wxColour& bottomRight = pressed ? dark : ink;
      fill(0, 0, w, 1, topLeft);
      fill(0, 0, 1, h, topLeft);
      fill(0, h - 1, w, 1, bottomRight);
      fill(w - 1, 0, 1, h, bottomRight);
    }
    images[state] = wxBitmap(image, 24);
  }
  return images;
}

void WxControlButton::ApplyFont() {
  // The toolbar's six captions side by side fit the program's window only in the standard font.
  const bool inToolbar = GetParent() != nullptr && GetParent()->GetName() == "Toolbar";
  const wxFont& font = CommandCode() == kPopupButtonCode ? GetBoldUnderlinedFont()
                       : inToolbar                       ? GetStandardFont()
                                                         : GetBoldFont();
  if (font.IsOk()) wxWindowBase::SetFont(font);
}

void WxControlButton::ApplyColours() {
  if (GetParent() != nullptr) wxWindowBase::SetBackgroundColour(ParentBackground(*this));
}

wxSize WxControlButton::DoGetBestSize() const {
  const wxBitmap shown = GetBitmapLabel();
  if (!shown.IsOk()) return wxBitmapButton::DoGetBestSize();
  if (const wxSize* extra = KnownExtra()) return shown.GetSize() + *extra;
  const wxSize best = wxBitmapButton::DoGetBestSize();
  MeasuredRoom() = ToolkitRoom{RoomKey(), best - shown.GetSize()};
  return best;
}

void WxControlButton::SetFocusState(bool focused) {
  if (IsShownOnScreen()) RepaintOnTopScreen(*this);
  ShowFocusImages(focused);
}

void WxControlButton::OnFocus(wxFocusEvent& event) {
  event.Skip();
  ShowFocusImages(event.GetEventType() == wxEVT_SET_FOCUS);
}

void WxControlButton::OnColoursChanged(wxSysColourChangedEvent& event) {
  event.Skip();
  ApplyColours();
  if (BaseView* view = GetView()) {
    view->MarkLayoutPending();
    view->UpdateControl();
  }
}

void WxControlButton::OnLayoutChanged(wxCommandEvent& /*event*/) {
  ApplyFont();
  if (BaseView* view = GetView()) {
    view->MarkLayoutPending();
    view->UpdateControl();
  }
}

// --- WxAcc_ControlButton
// ---------------------------------------------------------------------------

WxAcc_ControlButton::WxAcc_ControlButton(wxWindow* parent, const wxPoint& position, int commandCode,
                                         std::string_view toolTip)
    : wxButton(parent, wxID_ANY, wxEmptyString, position, wxDefaultSize, wxBU_EXACTFIT,
               wxDefaultValidator, "button"),
      WxControlButtonBase(this, commandCode) {
  SetInitialToolTip(toolTip);
}

void WxAcc_ControlButton::ShowCaption(const std::string& caption) {
  wxButton::SetLabel(ToWx(caption));
  InvalidateBestSize();
  SetMinSize(GetBestSize());
}
