#include "ui/screens/MainWindows.h"

#include <array>
#include <utility>

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "core/iface/PlatformServices.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/keys/TextPopup.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/ScreenRules.h"

namespace {

// The commands of the accessible menu bar that the application class handles: "Bestand" (files,
// settings, print, exit) and "Help" (help, version).
constexpr int kFilesCommand = 5000;
constexpr int kExitCommand = 5006;
constexpr int kPrintCommand = 5010;
constexpr int kVersionCommand = 5014;
constexpr int kHelpCommand = 5015;
constexpr int kSettingsCommand = 5022;

// The area's window when it stands in `parent` and no sizer holds it yet.
wxWindow* Unplaced(WxPlatformControl* area, const wxWindow& parent) {
  wxWindow* window = area != nullptr ? area->GetWindow() : nullptr;
  if (window == nullptr || window->GetParent() != &parent) return nullptr;
  // The accessible menu bar is the frame's own, never a child in its layout.
  if (dynamic_cast<wxMenuBar*>(window) != nullptr) return nullptr;
  return window->GetContainingSizer() == nullptr ? window : nullptr;
}

// Places the context line, the content area and the toolbar of the screen that stand in the
// window into the vertical sizer, in that order whatever order they came in.
bool PlaceStackedAreas(const WxControlScreen& screen, const wxWindow& parent, wxBoxSizer& sizer) {
  const std::array<std::pair<WxPlatformControl*, int>, 3> areas = {
      {{screen.ContextArea(), 0}, {screen.ContentArea(), 1}, {screen.Toolbar(), 0}}};
  bool added = false;
  std::size_t index = 0;
  for (const auto& [area, proportion] : areas) {
    wxWindow* window = area != nullptr ? area->GetWindow() : nullptr;
    if (window == nullptr || window->GetParent() != &parent) continue;
    if (Unplaced(area, parent) != nullptr) {
      sizer.Insert(index, window, proportion, wxEXPAND);
      added = true;
    }
    ++index;
  }
  return added;
}

void ApplyScreenLook(wxTopLevelWindow& frame, WxPlatformControl& control) {
  if (const wxFont& font = LookStandardFont(); font.IsOk()) frame.SetFont(font);
  control.SetBackgroundColourIndex(colour::kWindowBackground);
  control.SetTextColourIndex(colour::kText);
  if (const wxIcon& icon = Look().ProgramIcon(); icon.IsOk()) frame.SetIcon(icon);
}

}  // namespace

// --- WxControlMain -------------------------------------------------------------------------------

WxControlMain::WxControlMain(BaseView* view, std::string_view title,
                             std::function<void()> closeShownNote)
    : WxControlMain(view, title, std::move(closeShownNote), false) {}

WxControlMain::WxControlMain(BaseView* view, std::string_view title,
                             std::function<void()> closeShownNote, bool /*accessible*/)
    : wxFrame(), WxControlScreen(this, true), closeShownNote_(std::move(closeShownNote)) {
  Build(view, title);
}

void WxControlMain::Build(BaseView* view, std::string_view title) {
  const LayoutMetrics metrics = Look().Metrics();
  // Made at the screen area's size straight away (hidden): the layout keeps it.
  Create(nullptr, wxID_ANY, ToWx(title), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN);
  wxFrame::Hide();
  SetClientSize(metrics.ScreenAreaWidth(), metrics.ScreenAreaHeight());
  WxControlScreen::SetText(title);
  ApplyScreenLook(*this, *this);
  if (wxTheApp != nullptr) wxTheApp->SetTopWindow(this);
  Bind(wxEVT_CLOSE_WINDOW, &WxControlMain::OnClose, this);
  Bind(wxEVT_MENU, &WxControlMain::OnExitCommand, this, kExitCommand);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlMain::OnColoursChanged, this);
  Bind(wxEVT_SIZE, &WxControlMain::OnSize, this);
  scaleFactor_ = metrics.ScaleFactor();
  SetView(view);
}

wxSizer* WxControlMain::GetLayoutSizer() {
  if (layout_ == nullptr) {
    const LayoutMetrics metrics = Look().Metrics();
    const bool shown = IsShown();
    wxFrame::Hide();
    SetClientSize(metrics.ScreenAreaWidth(), metrics.ScreenAreaHeight());
    layout_ = new wxBoxSizer(wxHORIZONTAL);
    areas_ = new wxBoxSizer(wxVERTICAL);
    layout_->Add(areas_, 2, wxEXPAND);
    SetSizer(layout_);
    PlaceAreas();
    if (shown) wxFrame::Show();
    return layout_;
  }
  PlaceAreas();
  return layout_;
}

void WxControlMain::ArrangeChild(WxPlatformControl& /*child*/) {
  if (layout_ != nullptr) PlaceAreas();
}

bool WxControlMain::PlaceAreas() {
  if (layout_ == nullptr) return false;
  bool added = false;
  if (wxWindow* menu = Unplaced(Menu(), *this)) {
    layout_->Insert(0, menu, 1, wxEXPAND);
    added = true;
  }
  return PlaceStackedAreas(*this, *this, *areas_) || added;
}

std::string WxControlMain::GetAccessibleName() { return FromWx(GetTitle()); }

void WxControlMain::SetText(std::string_view text) {
  WxControlScreen::SetText(text);
  if (IsShown()) UpdateAccessible();
}

void WxControlMain::EndControl() {
  CloseTextPopups(*this);
  WxControlScreen::EndControl();
}

void WxControlMain::Enable() {
  const bool returning = !IsEnabled();
  WxControlScreen::Enable();
  if (!returning) return;
  // The content area and the scrolling frames around it (the accessible main panel) keep their
  // view: the focus may go back to "Verder" at the screen's end, out of view.
  WxPlatformControl* content = ContentArea();
  wxWindow* area = content != nullptr ? content->GetWindow() : nullptr;
  if (area == nullptr) return;
  if (auto* frame = dynamic_cast<WxControlScrolledFrame*>(content)) frame->HoldView();
  for (WxControlScrolledFrame* outer = ScrolledFrameAround(*area); outer != nullptr;
       outer = ScrolledFrameAround(*outer))
    outer->HoldView();
}

void WxControlMain::OnClose(wxCloseEvent& event) {
  // The form engine's own close (after the user agreed) arrives while the first one runs.
  if (closing_) return;
  closing_ = true;
  BaseView* view = GetView();
  const bool refused = event.CanVeto() && view != nullptr && !view->RequestClose();
  closing_ = false;
  if (refused) {
    event.Veto();
    return;
  }
  WxPlatformControl::Destroy();
}

void WxControlMain::OnExitCommand(wxCommandEvent& event) {
  BaseView* view = GetView();
  if (view == nullptr || view->RequestClose()) event.Skip();
}

void WxControlMain::OnColoursChanged(wxSysColourChangedEvent& event) {
  // The palette has no meaning here; the pictures take the new colours when next drawn, and the
  // children (the note among them) hear the event after this. The toolkit sends it when the
  // desktop's theme changes: the entries that stand for a system colour are written into the
  // stylesheet again, before the children apply their colours.
  Look().ReleaseStaticBitmaps();
  Look().RefreshStyleSheet();
  SetBackgroundColourIndex(BackgroundColourIndex());
  SetTextColourIndex(TextColourIndex());
  event.Skip();
}

void WxControlMain::OnActivated() {
  if (ScreenReaderModeFlag() && closeShownNote_) closeShownNote_();
}

void WxControlMain::OnSize(wxSizeEvent& event) {
  if (!sizes_.Changes(GetSize(), GetClientSize())) return;
  event.Skip();
  const wxSize size = GetClientSize();
  const int factor = Look().ScaleFactor(size.GetWidth(), size.GetHeight());
  if (factor == scaleFactor_) return;
  scaleFactor_ = factor;
  Look().ReleaseStaticBitmaps();
  (void)Look().RebuildLayout(this);  // the fonts of the start-up are chosen again at this scale
  RelayoutScreen();
}

// --- the accessible main window ------------------------------------------------------------------

WxAcc_ControlMainPanel::WxAcc_ControlMainPanel(wxWindow* frame, WxControlScreen& screen)
    : WxControlScrolledFrame(frame, wxDefaultPosition, wxDefaultSize,
                             wxVSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS, "mainPanel"),
      screen_(screen) {
  SetScrollRates(0, Look().Metrics().ScrollStep());
  SetMinSize(wxSize(Look().Metrics().TaskListWidth(), -1));
}

wxSizer* WxAcc_ControlMainPanel::GetLayoutSizer() {
  if (sizer_ == nullptr) {
    sizer_ = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer_);
  }
  PlaceAreas();
  return sizer_;
}

void WxAcc_ControlMainPanel::ArrangeChild(WxPlatformControl& child) {
  if (sizer_ != nullptr) PlaceAreas();
  // The toolbar stands in the main window (WxAcc_ControlToolbar), which places it.
  if (child.GetWindow() != nullptr && child.GetWindow()->GetParent() == GetParent())
    screen_.ArrangeChild(child);
}

void WxAcc_ControlMainPanel::FinishLayout() {
  // An area's own size hints are those of its first layout; rows shown since (each input on a
  // line of its own) would be cut off at its bottom.
  for (WxPlatformControl* area : {screen_.ContextArea(), screen_.ContentArea()}) {
    wxWindow* window = area != nullptr ? area->GetWindow() : nullptr;
    if (window == nullptr || window->GetParent() != this || window->GetSizer() == nullptr) continue;
    const int height = window->GetSizer()->GetMinSize().GetHeight();
    if (window->GetMinSize().GetHeight() != height)
      window->SetMinSize(wxSize(window->GetMinSize().GetWidth(), height));
  }
  WxControlScrolledFrame::FinishLayout();
}

bool WxAcc_ControlMainPanel::PlaceAreas() {
  return sizer_ != nullptr && PlaceStackedAreas(screen_, *this, *sizer_);
}

WxAcc_ControlMain::WxAcc_ControlMain(BaseView* view, std::string_view title,
                                     std::function<void()> closeShownNote)
    : WxControlMain(view, title, std::move(closeShownNote), true) {
  panel_ = new WxAcc_ControlMainPanel(this, *this);
  panel_->SetView(view);
  panel_->wxWindow::Show();
  for (const int command :
       {kFilesCommand, kPrintCommand, kVersionCommand, kHelpCommand, kSettingsCommand})
    Bind(wxEVT_MENU, &WxAcc_ControlMain::OnMenuCommand, this, command);
}

wxSizer* WxAcc_ControlMain::GetLayoutSizer() {
  if (sizer_ == nullptr) {
    sizer_ = new wxBoxSizer(wxVERTICAL);
    sizer_->Add(panel_, 1, wxEXPAND);
    SetSizer(sizer_);
  }
  PlaceAreas();
  return sizer_;
}

void WxAcc_ControlMain::ArrangeChild(WxPlatformControl& /*child*/) {
  if (sizer_ != nullptr) PlaceAreas();
}

bool WxAcc_ControlMain::PlaceAreas() {
  bool added = false;
  if (sizer_ != nullptr) {
    if (wxWindow* toolbar = Unplaced(Toolbar(), *this)) {
      sizer_->Add(toolbar, 0, wxEXPAND);
      added = true;
    }
  }
  return (panel_ != nullptr && panel_->PlaceAreas()) || added;
}

// The application class handles these (the menu bar's commands reach it after the window).
void WxAcc_ControlMain::OnMenuCommand(wxCommandEvent& event) { event.Skip(); }

void WxAcc_ControlMain::EndControl() {
  CloseTextPopups(*this);
  if (WxAcc_ControlMainPanel* panel = std::exchange(panel_, nullptr))
    static_cast<PlatformControl*>(panel)->Destroy();
  WxControlMain::EndControl();
}

WxPlatformControl* AreaParent(WxPlatformControl* penParent) {
  if (auto* main = dynamic_cast<WxAcc_ControlMain*>(penParent))
    if (main->MainPanel() != nullptr) return main->MainPanel();
  return penParent;
}

// --- WxControlPopup ------------------------------------------------------------------------------

WxControlPopup::WxControlPopup(BaseView* view, std::string_view title)
    : wxFrame(), WxControlScreen(this, true) {
  WxControlScreen* previous = PreviousScreen();
  wxWindow* parent = previous != nullptr ? previous->GetWindow() : nullptr;
  const PopupLimits limits = PopupLimitsFor(Look().Metrics());
  Create(parent, wxID_ANY, ToWx(title), wxDefaultPosition, wxDefaultSize,
         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT |
             wxFRAME_NO_TASKBAR | wxCLIP_CHILDREN | wxWANTS_CHARS);
  wxFrame::Hide();
  SetSize(limits.width, limits.minimumHeight);
  SetMinSize(wxSize(-1, limits.minimumHeight));
  SetMaxSize(wxSize(-1, limits.maximumHeight));
  if (parent != nullptr) {
    const wxRect below = parent->GetScreenRect();
    const ScreenPoint at = PopupPosition({below.x, below.y, below.width, below.height},
                                         limits.width, limits.minimumHeight);
    Move(at.x, at.y);
  }
  WxControlScreen::SetText(title);
  if (const wxIcon& icon = Look().ProgramIcon(); icon.IsOk()) SetIcon(icon);
  if (const wxFont& font = LookStandardFont(); font.IsOk()) SetFont(font);
  Bind(wxEVT_CLOSE_WINDOW, &WxControlPopup::OnClose, this);
  SetView(view);
}

wxSizer* WxControlPopup::GetLayoutSizer() {
  if (sizer_ == nullptr) {
    sizer_ = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer_);
  }
  PlaceContent();
  return sizer_;
}

void WxControlPopup::ArrangeChild(WxPlatformControl& /*child*/) {
  if (sizer_ != nullptr) PlaceContent();
}

bool WxControlPopup::PlaceContent() {
  wxWindow* content = Unplaced(ContentArea(), *this);
  if (content == nullptr) return false;
  sizer_->Add(content, 1, wxEXPAND);
  return true;
}

// The height follows the content within the limits; the width stays.
void WxControlPopup::FinishLayout() {
  WxPlatformControl* content = ContentArea();
  wxWindow* window = content != nullptr ? content->GetWindow() : nullptr;
  if (window == nullptr) return;
  wxSizer* inner = window->GetSizer();
  const int contentHeight =
      inner != nullptr ? inner->GetMinSize().GetHeight() : window->GetBestSize().GetHeight();
  const int height = FittedPopupHeight(contentHeight, Look().Metrics());
  SetClientSize(GetClientSize().GetWidth(), height);
}

std::string WxControlPopup::GetAccessibleName() { return FromWx(GetTitle()); }

void WxControlPopup::SetText(std::string_view text) {
  WxControlScreen::SetText(text);
  if (IsShown()) UpdateAccessible();
}

void WxControlPopup::OnClose(wxCloseEvent& event) {
  BaseView* view = GetView();
  // The view cancels the popup's screen, which closes it; a screen that stays is its choice.
  const bool refused = view != nullptr && !view->RequestClose();
  if (refused && event.CanVeto()) event.Veto();
}
