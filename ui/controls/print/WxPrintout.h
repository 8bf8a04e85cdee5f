#pragma once
// The printed pages on a device.
//   WxPrintout       a printout of the print control's pages: the page set-up scales the grid of
//                    80 x 72 cells to the page inside 15 mm margins, in a fixed-pitch page font
//                    of 0.9 of a cell; each page draws its elements in order (and, in the test
//                    edition, the watermark "TEST")
//   WxDcCanvas       the elements' strokes on a device context (PrintCanvas)
//   WxPreviewFrame   the preview, app-modal: the other windows take no input while it is open,
//                    and closing it ends a print control that is still there; its bar is a
//                    WxPreviewBar (named controls, WxPreviewBar.h)
//
// The page set-up runs before the first page is printed (once per print job: a printout that
// has its font keeps it) and before every preview page (the preview's zoom changes the page).
// Pixel-size fonts cannot be stretched in width here, so the glyphs may come out narrower than
// their cells; a font whose glyphs would come out wider or taller is scaled down to fit.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <wx/font.h>
#include <wx/prntbase.h>

#include "ui/rules/PrintRules.h"
#include "ui/screens/ModalSupport.h"

class wxDC;
struct PrintPages;

class WxDcCanvas final : public PrintCanvas {
 public:
  explicit WxDcCanvas(wxDC& dc) : dc_(dc) {}
  void Line(PixelPoint from, PixelPoint to) override;
  void Text(std::string_view text, PixelPoint at) override;
  void Triangle(const std::array<PixelPoint, 3>& corners) override;
  void CurrencySymbol(std::string_view code, PixelPoint at, int width, int height) override;

 private:
  wxDC& dc_;
};

class WxPrintout final : public wxPrintout {
 public:
  explicit WxPrintout(std::shared_ptr<PrintPages> pages);
  ~WxPrintout() override;

  void OnPreparePrinting() override;
  bool OnPrintPage(int page) override;
  bool HasPage(int page) override;
  // Pages 1 to the page count (at least 1), also stored into the print control's dialog data.
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

  // The set-up in force (cells of 1 by 1 before the first).
  const PrintPageSetup& Setup() const { return setup_; }
  const wxFont* PageFont() const { return font_ ? &*font_ : nullptr; }
  int PageCount() const;

  // The page set-up on the device context (see the header) as a preview or as a print; answers
  // whether it is usable.
  bool PrepareSetup(wxDC& dc) { return PrepareSetup(dc, IsPreview()); }
  bool PrepareSetup(wxDC& dc, bool preview);

 private:
  void MakePageFont(wxDC& dc, int resolution);
  void DrawWatermark(wxDC& dc, int pageHeight);

  std::shared_ptr<PrintPages> pages_;
  PrintPageSetup setup_;
  std::optional<wxFont> font_;
  bool hadSetup_ = false;
};

class WxPreviewFrame final : public wxPreviewFrame {
 public:
  // `control`: the print control's life token; the control is ended with the frame when it is
  // still there.
  WxPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                 const wxPoint& position, const wxSize& size, std::weak_ptr<bool> control);

  // App-modal: the other windows take no input while it is open, and each one's focus is where
  // it was afterwards (the library's own modality drops it).
  void Initialize() override;
  void CreateCanvas() override;
  void CreateControlBar() override;
  // Shows the initialised frame as the one window that takes input, the keyboard on its bar.
  // A run that still held the other windows when the preview opened (a popup, a progress
  // dialog) gives them back as it ends: the frame takes them again then.
  void ShowAlone();

 private:
  void OnClose(wxCloseEvent& event);
  void OnIdle(wxIdleEvent& event);
  // The other windows are disabled anew, the frame raised, and its bar's first control focused.
  void TakeInput();

  std::weak_ptr<bool> control_;
  KeyboardKeeper keeper_;
  std::unique_ptr<FocusKeepingDisabler> othersDisabled_;
  // The windows another run held when the preview opened.
  std::vector<wxWindow*> held_;
};
