/*
 * Builds the main window's task menu area and the menu bar that stands in for it in screen-reader
 * use. WxControlMenu makes itself the top screen's menu when made; its sizer is built on the first
 * layout request, the first child it arranges becomes its main child (the task list), and that
 * list is put between the row's spacers the first time a layout finds it outside any sizer.
 * Painting fills the area's colour, then, outside high contrast, the strip and a background
 * picture kept at the bottom. The accessible menu bar hangs itself on the top screen's frame,
 * takes the task menus once and leaves that frame before it ends.
 */
#include "ui/screens/MenuAreas.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "core/components/ModelHost.h"
#include "core/iface/PlatformServices.h"
#include "core/text/MessageNumber.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/keys/TextPopup.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/WxControlScreen.h"

namespace {

constexpr int kEdgeSpacer = 10;
constexpr int kEndSpacerHeight = 26;

wxString MessageLabel(MessageNumber number) { return ToWx(ModelMessageText(number)); }

}  // namespace

// --- WxControlMenu
// ---------------------------------------------------------------------------------

WxControlMenu::WxControlMenu(wxWindow* parent, const wxPoint& position)
    : WxControlScrolledFrame(
          parent, position,
          // the size of its place, until the layout gives it that place
          wxSize(Look().Metrics().TaskListWidth(), Look().Metrics().ScreenAreaHeight()),
          wxVSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS | wxBORDER_NONE, "Menu") {
  // As the top screen's menu it is placed by that screen, at the front of the main window's
  // horizontal layout.
  if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->SetMenu(this);
  SetBackgroundColourIndex(colour::kMenuBackground);
  // The paint handler fills the whole client area itself, so the toolkit does not erase the
  // background first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRates(0, Look().Metrics().ScrollStep());
  SetMinSize(wxSize(Look().Metrics().TaskListWidth(), -1));
  Bind(wxEVT_PAINT, &WxControlMenu::OnPaint, this);
  Bind(wxEVT_SIZE, &WxControlMenu::OnSize, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlMenu::OnColoursChanged, this);
}

wxSizer* WxControlMenu::GetLayoutSizer() {
  // Built once; later calls only place a task list that came since.
  if (sizer_ == nullptr) {
    sizer_ = new wxBoxSizer(wxVERTICAL);
    row_ = new wxBoxSizer(wxHORIZONTAL);
    sizer_->AddSpacer(kEndSpacerHeight);
    sizer_->Add(row_, 1, wxEXPAND);
    sizer_->AddSpacer(kEndSpacerHeight);
    row_->AddSpacer(kEdgeSpacer);
    // The row ends in a spacer as wide as a vertical scroll bar, so the list is never covered by
    // the scroll bar.
    row_->AddSpacer(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    SetSizer(sizer_);
  }
  PlaceTaskList();
  return sizer_;
}

void WxControlMenu::ArrangeChild(WxPlatformControl& child) {
  // The first child arranged stays the main child; children after it do not replace it.
  if (MainChild() == nullptr) SetMainChild(&child);
  if (sizer_ != nullptr) PlaceTaskList();
}

// The task list between the two spacers of the row.
void WxControlMenu::PlaceTaskList() {
  WxPlatformControl* list = MainChild();
  wxWindow* window = list != nullptr ? list->GetWindow() : nullptr;
  // A list already in a sizer is left alone, so repeated layouts insert it only once.
  if (window == nullptr || window->GetContainingSizer() != nullptr) return;
  // Index 1 is between the edge spacer (index 0) and the scroll bar's spacer.
  row_->Insert(1, window, 1, wxEXPAND);
}

void WxControlMenu::ToggleMenu() {
  const bool screenReader = ScreenReaderModeFlag();
  // In screen-reader mode each call flips the state (on, off, on); otherwise the menu is switched
  // on whatever it was.
  menuOn_ = screenReader ? !menuOn_ : true;
  if (WxPlatformControl* list = MainChild()) {
    if (wxWindow* window = list->GetWindow()) window->Show(menuOn_);
  }
  // The view follows the list: a hidden task list has a disabled view.
  if (BaseView* view = GetView()) {
    if (menuOn_) {
      view->Enable();
    } else {
      view->Disable();
    }
  }
  // Laid out again and then finished, so the scrolled size follows the list that was hidden or
  // shown.
  wxScrolledWindow::Layout();
  FinishLayout();
  if (screenReader) ShowTextPopup(menuOn_ ? "Menu aangezet" : "Menu uitgezet", GetScreenPosition());
}

// Outside high contrast a strip along the left edge and the background picture at the bottom of
// the visible area; in high contrast the area's colour alone.
void WxControlMenu::PaintOn(wxDC& dc) {
  const wxSize size = GetClientSize();
  const wxColour area = LookColour(colour::kMenuBackground);
  dc.SetPen(*wxTRANSPARENT_PEN);
  // An invalid colour leaves the area unpainted rather than filled.
  if (area.IsOk()) {
    dc.SetBrush(wxBrush(area));
    dc.DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
  }
  if (Look().HighContrast()) return;
  if (const wxColour strip = LookColour(colour::kMenuStrip); strip.IsOk()) {
    dc.SetBrush(wxBrush(strip));
    dc.DrawRectangle(0, 0, kStripWidth, size.GetHeight());
  }
  // The picture fills the width right of the strip: a client area 200 wide and 600 high gets a
  // picture 195 wide, drawn at x 5 and, if it is 150 high, at y 450.
  const int width = size.GetWidth() - kStripWidth;
  if (width <= 0) return;
  const wxBitmap& picture = Look().Background(width);
  if (picture.IsOk())
    dc.DrawBitmap(picture, kStripWidth, size.GetHeight() - picture.GetHeight(), true);
}

void WxControlMenu::OnPaint(wxPaintEvent& /*event*/) {
  wxPaintDC dc(this);  // the visible area: the picture stays at the bottom while the list scrolls
  PaintOn(dc);
}

void WxControlMenu::OnSize(wxSizeEvent& event) {
  // Skipped, so the toolkit's own size handling still runs.
  event.Skip();
  RepaintOnTopScreen(*this);
}

void WxControlMenu::OnColoursChanged(wxSysColourChangedEvent& event) {
  SetBackgroundColourIndex(BackgroundColourIndex());
  Refresh();
  event.Skip();  // the task list hears it after the area
}

// --- the accessible menus ------------------------------------------------------------------------

WxAcc_ControlBestandMenu::WxAcc_ControlBestandMenu() {
  Append(kMenuFiles, MessageLabel(2532_msg));
  Append(kMenuSettings, MessageLabel(2530_msg));
  Append(kMenuPrint, MessageLabel(2529_msg));
  Append(kMenuExit, MessageLabel(2534_msg));
}

WxAcc_ControlHelpMenu::WxAcc_ControlHelpMenu() {
  Append(kMenuHelp, "Help");
  Append(kMenuVersion, "Versie informatie");
}

WxAcc_ControlMenu::WxAcc_ControlMenu() : wxMenuBar(), WxControlFrame(this, false) {
  // The "Navigatie" and "Help" menus come later, with the first task.
  Append(new WxAcc_ControlBestandMenu(), "Bestand");
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  if (top != nullptr) {
    top->SetMenu(this);
    // The bar is set only when the top screen's window is a frame.
    if (auto* frame = dynamic_cast<wxFrame*>(top->GetWindow())) frame->SetMenuBar(this);
  }
}

WxAcc_ControlMenu::~WxAcc_ControlMenu() {
  if (auto* panel = dynamic_cast<WindowlessPanel*>(MainChild())) panel->ForgetParent();
}

void WxAcc_ControlMenu::AppendTaskMenus(wxMenu* navigation) {
  // Either way the given menu is dealt with here: an appended menu belongs to the bar, one not
  // taken is deleted.
  if (taskMenus_) {
    delete navigation;  // only the first task's menu is taken
    return;
  }
  taskMenus_ = true;
  if (navigation != nullptr) Append(navigation, "Navigatie");
  Append(new WxAcc_ControlHelpMenu(), "Help");
}

void WxAcc_ControlMenu::EndControl() {
  // Detached only while it is still that frame's bar, so a frame holding another bar keeps it.
  if (wxFrame* frame = GetFrame(); frame != nullptr && frame->GetMenuBar() == this)
    frame->SetMenuBar(nullptr);
  WxControlFrame::EndControl();
}
