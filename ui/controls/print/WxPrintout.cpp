#include "ui/controls/print/WxPrintout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/dc.h>
#include <wx/fontdlg.h>
#include <wx/utils.h>

#include "core/appl/CAppl.h"
#include "core/iface/KeyState.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/controls/print/WxControlPrint.h"
#include "ui/controls/print/WxPreviewBar.h"
#include "ui/look/LookAndFeel.h"

namespace {

// A glyph as wide as the widest of a fixed-pitch font.
constexpr const char* kWidestGlyph = "W";

wxFontEncoding ProgramEncoding() {
  const wxFont& standard = GetStandardFont();
  return standard.IsOk() ? standard.GetEncoding() : wxFONTENCODING_DEFAULT;
}

wxFont FixedPitchFont(int pixelHeight, wxFontEncoding encoding) {
  wxFont font(wxFontInfo(wxSize(0, pixelHeight)).Family(wxFONTFAMILY_MODERN).Encoding(encoding));
  if (!font.IsOk() && encoding != wxFONTENCODING_DEFAULT)
    font = wxFont(wxFontInfo(wxSize(0, pixelHeight)).Family(wxFONTFAMILY_MODERN));
  return font;
}

}  // namespace

// --- WxDcCanvas --------------------------------------------------------------------------------

void WxDcCanvas::Line(PixelPoint from, PixelPoint to) {
  dc_.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
  dc_.DrawLine(from.x, from.y, to.x, to.y);
}

void WxDcCanvas::Text(std::string_view text, PixelPoint at) {
  dc_.DrawText(ToWx(text), at.x, at.y);
}

void WxDcCanvas::Triangle(const std::array<PixelPoint, 3>& corners) {
  dc_.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
  dc_.SetBrush(*wxBLACK_BRUSH);
  wxPoint points[3];
  for (std::size_t i = 0; i < corners.size(); ++i) points[i] = wxPoint(corners[i].x, corners[i].y);
  dc_.DrawPolygon(3, points);
  dc_.SetBrush(wxNullBrush);
}

// Colour 3 is the sign picture's transparent colour, as of every picture; its letters print in
// the ink of the figures beside it.
void WxDcCanvas::CurrencySymbol(std::string_view code, PixelPoint at, int width, int height) {
  const wxColour figures = dc_.GetTextForeground();
  const wxBitmap sign =
      Look().MakeCurrencyBitmap(code, LookColour(colour::kTransparent),
                                figures.IsOk() ? figures : *wxBLACK, wxNullColour, width, height);
  if (sign.IsOk()) dc_.DrawBitmap(sign, at.x, at.y, true);
}

// --- WxPrintout --------------------------------------------------------------------------------

WxPrintout::WxPrintout(std::shared_ptr<PrintPages> pages)
    : wxPrintout(ToWx(kPrintTitle)), pages_(std::move(pages)) {
  ++pages_->printouts;
}

WxPrintout::~WxPrintout() { --pages_->printouts; }

int WxPrintout::PageCount() const { return static_cast<int>(pages_->pages.size()); }

void WxPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  const int last = std::max(PageCount(), 1);
  *minPage = 1;
  *maxPage = last;
  *pageFrom = 1;
  *pageTo = last;
  if (wxPrintDialogData* data = pages_->dialogData) {
    data->SetMinPage(1);
    data->SetMaxPage(last);
    data->SetFromPage(1);
    data->SetToPage(last);
  }
}

bool WxPrintout::HasPage(int page) { return page >= 1 && page <= PageCount(); }

void WxPrintout::OnPreparePrinting() {
  // A device that is not usable fails the first page instead.
  if (wxDC* dc = GetDC(); dc != nullptr && !IsPreview()) (void)PrepareSetup(*dc);
}

bool WxPrintout::PrepareSetup(wxDC& dc, bool preview) {
  if (!dc.IsOk()) return false;
  // Printing sets the page up once per job.
  if (!preview && font_) return true;
  int ppiX = 0;
  int ppiY = 0;
  int width = 0;
  int height = 0;
  if (preview) {
    GetPPIScreen(&ppiX, &ppiY);
    dc.SetUserScale(1.0, 1.0);
    dc.GetSize(&width, &height);
  } else {
    GetPPIPrinter(&ppiX, &ppiY);
    GetPageSizePixels(&width, &height);
  }
  const PrintPageSetup setup = ComputePrintPageSetup(ppiY, width, height);
  const bool hadFont = font_.has_value();
  const bool shift = IsModifierKeyDown(kShiftKey);
  if (font_ && setup == setup_) return true;
  setup_ = setup;
  font_.reset();
  MakePageFont(dc, ppiY);
  // Shift held when the first set-up begins: the user picks the page font.
  if (shift && !hadFont && !hadSetup_ && font_) {
    wxFontData data;
    data.SetInitialFont(*font_);
    data.EnableEffects(false);
    data.SetAllowSymbols(false);
    data.SetShowHelp(false);
    // Over the preview it sets up, or over the window the print runs over.
    wxPrintPreviewBase* shown = preview ? GetPreview() : nullptr;
    wxWindow* parent =
        shown != nullptr && shown->GetFrame() != nullptr ? shown->GetFrame() : WindowToStandOver();
    wxFontDialog dialog(parent, data);
    const LibraryDialogRun run(parent);
    if (dialog.ShowModal() == wxID_OK) font_ = dialog.GetFontData().GetChosenFont();
  }
  hadSetup_ = true;
  return font_.has_value();
}

void WxPrintout::MakePageFont(wxDC& dc, int /*resolution*/) {
  wxFont font = FixedPitchFont(setup_.fontHeight, ProgramEncoding());
  if (!font.IsOk()) return;
  dc.SetFont(font);
  const wxSize glyph = dc.GetTextExtent(kWidestGlyph);
  const double fit = PrintFontFitFactor(setup_, glyph.GetWidth(), glyph.GetHeight());
  if (fit < 1.0) {
    const int smaller = std::max(static_cast<int>(std::floor(setup_.fontHeight * fit)), 1);
    font = FixedPitchFont(smaller, ProgramEncoding());
  }
  font_ = font;
}

void WxPrintout::DrawWatermark(wxDC& dc, int pageHeight) {
  const PrintWatermark mark = PrintWatermarkFor(pageHeight);
  const wxColour colour = dc.GetTextForeground();
  const wxFont font = dc.GetFont();
  dc.SetTextForeground(*wxLIGHT_GREY);
  dc.SetFont(wxFont(wxFontInfo(wxSize(0, mark.fontHeight)).Family(wxFONTFAMILY_SWISS)));
  dc.DrawRotatedText(ToWx(kWatermarkText), mark.x, mark.y, kWatermarkAngle);
  dc.SetTextForeground(colour);
  dc.SetFont(font);
}

bool WxPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (dc == nullptr || !dc->IsOk() || !HasPage(page)) return false;
  if (!PrepareSetup(*dc)) return false;
  int width = 0;
  int height = 0;
  if (IsPreview()) {
    dc->GetSize(&width, &height);
  } else {
    GetPageSizePixels(&width, &height);
  }
  dc->SetDeviceOrigin(setup_.margin, setup_.margin);
  dc->SetFont(*font_);
  dc->SetTextForeground(*wxBLACK);
  dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  if (IsTestEdition()) DrawWatermark(*dc, height);
  WxDcCanvas canvas(*dc);
  const PrintGrid grid{setup_.cellWidth, setup_.cellHeight};
  for (const PrintItem& item : pages_->pages[static_cast<std::size_t>(page - 1)]) {
    // An element fails only on a device that is not usable.
    if (!dc->IsOk()) return false;
    DrawPrintItem(canvas, grid, item);
  }
  return true;
}

// --- WxPreviewFrame ------------------------------------------------------------------------------

WxPreviewFrame::WxPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                               const wxPoint& position, const wxSize& size,
                               std::weak_ptr<bool> control)
    : wxPreviewFrame(preview, parent, title, position, size), control_(std::move(control)) {
  Bind(wxEVT_CLOSE_WINDOW, &WxPreviewFrame::OnClose, this);
}

void WxPreviewFrame::Initialize() {
  keeper_.Note(*this, GetParent());
  othersDisabled_ = std::make_unique<FocusKeepingDisabler>(this);
  InitializeWithModality(wxPreviewFrame_NonModal);
}

// The page is a Tab stop as well: the keys scroll it when it is zoomed beyond the frame.
void WxPreviewFrame::CreateCanvas() {
  wxPreviewFrame::CreateCanvas();
  SetAccessibleText(*m_previewCanvas, kPreviewPageName, {});
}

void WxPreviewFrame::CreateControlBar() {
  long buttons = wxPREVIEW_DEFAULT;
  if (m_printPreview->GetPrintoutForPrinting() != nullptr) buttons |= wxPREVIEW_PRINT;
  m_controlBar = new WxPreviewBar(m_printPreview, buttons, this, m_previewCanvas);
  m_controlBar->CreateButtons();
}

namespace {

bool IsOpenTopLevel(const wxWindow* window) {
  for (const wxWindow* top : wxTopLevelWindows)
    if (top == window) return !top->IsBeingDeleted();
  return false;
}

}  // namespace

void WxPreviewFrame::ShowAlone() {
  Show(true);
  // The library's modality leaves alone what is disabled already; whoever disabled it enables
  // it again when its own run ends, and the window it gives the focus back to would take the
  // keys while the preview waits unseen.
  for (wxWindow* top : wxTopLevelWindows)
    if (top != this && top->IsShown() && !top->IsEnabled()) held_.push_back(top);
  if (held_.empty()) return;
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  Bind(wxEVT_IDLE, &WxPreviewFrame::OnIdle, this);
}

void WxPreviewFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (IsBeingDeleted()) return;
  for (wxWindow* held : held_) {
    if (IsOpenTopLevel(held) && held->IsEnabled()) {
      TakeInput();
      return;
    }
  }
}

void WxPreviewFrame::TakeInput() {
  othersDisabled_.reset();
  othersDisabled_ = std::make_unique<FocusKeepingDisabler>(this);
  TakeKeyboard(this);
  if (auto* bar = dynamic_cast<WxPreviewBar*>(m_controlBar)) {
    [[maybe_unused]] const bool focused = bar->FocusFirst();
  }
}

// The other windows take input again and the library's own close ends the frame. Closed while it
// has the keyboard, the frame gives it back: else no window would have it.
void WxPreviewFrame::OnClose(wxCloseEvent& event) {
  const KeyboardKeeper back = keeper_.Closing(*this);
  if (const std::shared_ptr<bool> alive = control_.lock(); alive && *alive) {
    if (WxControlPrint* print = WxControlPrint::Current()) print->Destroy();
  }
  othersDisabled_.reset();
  wxPreviewFrame::OnCloseWindow(event);
  back.GiveBack();
}
