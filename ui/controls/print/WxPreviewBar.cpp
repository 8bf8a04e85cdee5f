#include "ui/controls/print/WxPreviewBar.h"

#include <array>
#include <string>
#include <utility>

#include "ui/controls/AccessibleText.h"
#include "ui/controls/WxText.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/screens/ModalSupport.h"

namespace {

// In the bar's order.
constexpr std::array<std::pair<int, std::string_view>, 10> kBarNames{{
    {wxID_PREVIEW_PRINT, "Afdrukken"},
    {wxID_PREVIEW_FIRST, "Eerste pagina"},
    {wxID_PREVIEW_PREVIOUS, "Vorige pagina"},
    {wxID_PREVIEW_GOTO, "Pagina"},
    {wxID_PREVIEW_NEXT, "Volgende pagina"},
    {wxID_PREVIEW_LAST, "Laatste pagina"},
    {wxID_PREVIEW_ZOOM_OUT, "Uitzoomen"},
    {wxID_PREVIEW_ZOOM, "Zoomen"},
    {wxID_PREVIEW_ZOOM_IN, "Inzoomen"},
    {wxID_PREVIEW_CLOSE, "Sluiten"},
}};

constexpr std::string_view kCloseLabel = "&Sluiten";

}  // namespace

std::string_view PreviewBarName(int id) {
  for (const auto& [barId, name] : kBarNames)
    if (barId == id) return name;
  return {};
}

WxPreviewBar::WxPreviewBar(wxPrintPreviewBase* preview, long buttons, wxWindow* parent,
                           wxScrolledWindow* page)
    : wxPreviewControlBar(preview, buttons, parent), page_(page) {
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  Bind(wxEVT_IDLE, &WxPreviewBar::OnIdle, this);
  Bind(wxEVT_BUTTON, &WxPreviewBar::OnPrintPressed, this, wxID_PREVIEW_PRINT);
}

// The library prints with its printer's dialog over the preview, which takes the keyboard as it
// opens and gives it back to the bar as it closes.
void WxPreviewBar::OnPrintPressed(wxCommandEvent& /*event*/) {
  const LibraryDialogRun run(wxGetTopLevelParent(this));
  OnPrint();
}

// Asked directly: the library's own rounds of interface updates are off in the program.
void WxPreviewBar::OnIdle(wxIdleEvent& event) {
  event.Skip();
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void WxPreviewBar::CreateButtons() {
  wxPreviewControlBar::CreateButtons();
  for (wxWindow* child : GetChildren()) {
    const std::string_view name = PreviewBarName(child->GetId());
    if (name.empty()) continue;
    SetAccessibleText(*child, name, child->GetId() == wxID_PREVIEW_GOTO ? PageCountText() : "");
    if (auto* zoom = dynamic_cast<wxChoice*>(child)) {
      ReadFocusInsideAsOwn(*zoom);
      // The wheel over the zoom scrolls the page, as it does over the page itself.
      WheelScrollsPast(*zoom, page_);
    }
    // The picture buttons say what they do in their tip; the close button in its label.
    if (child->GetId() == wxID_PREVIEW_CLOSE) {
      child->SetLabel(ToWx(kCloseLabel));
    } else if (child->GetId() != wxID_PREVIEW_GOTO && child->GetId() != wxID_PREVIEW_ZOOM) {
      child->SetToolTip(ToWx(name));
    }
  }
  Layout();
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void WxPreviewBar::SetPageInfo(int minPage, int maxPage) {
  wxPreviewControlBar::SetPageInfo(minPage, maxPage);
  lastPage_ = maxPage;
  if (wxWindow* page = FindWindow(wxID_PREVIEW_GOTO))
    SetAccessibleText(*page, PreviewBarName(wxID_PREVIEW_GOTO), PageCountText());
}

std::string WxPreviewBar::PageCountText() const {
  return lastPage_ > 0 ? "van " + std::to_string(lastPage_) : std::string();
}

bool WxPreviewBar::FocusFirst() {
  for (wxWindow* child : GetChildren()) {
    if (child->IsShown() && child->IsEnabled() && child->AcceptsFocusFromKeyboard()) {
      child->SetFocus();
      return true;
    }
  }
  return false;
}
