#pragma once
// The preview's bar: the library's buttons, page field and zoom, each a Tab stop under a Dutch
// name a screen reader reads (the library leaves its picture buttons nameless and takes its
// texts from whatever catalogue is loaded). The program turns the library's interface updates
// off; the bar asks for its own, so that a button that cannot act (the previous page of the
// first) is disabled and the keyboard passes it by. The wheel over the zoom scrolls the page.
// "Afdrukken" prints through the printer's dialog, which takes the keyboard as it opens and gives
// it back to the bar as it closes.
//   WxPreviewBar        the bar with its names; the page field also says how many pages there are
//   PreviewBarName      the name of a bar control by its identifier ("" for none)
//   kPreviewPageName    the name of the page itself, the frame's last Tab stop
#include <string>
#include <string_view>

#include <wx/prntbase.h>

inline constexpr std::string_view kPreviewPageName = "Afdrukvoorbeeld";

// The name of the bar's control with the library's identifier; "" for a control without one.
std::string_view PreviewBarName(int id);

class WxPreviewBar final : public wxPreviewControlBar {
 public:
  // `page`: the frame's page, which the wheel over the zoom scrolls (the frame makes its bar
  // before it hands the preview its page).
  WxPreviewBar(wxPrintPreviewBase* preview, long buttons, wxWindow* parent, wxScrolledWindow* page);

  void CreateButtons() override;
  // The page field's description says how many pages there are, as the text beside it shows.
  void SetPageInfo(int minPage, int maxPage) override;

  // Gives the focus to the first control that can take it from the keyboard; false when none.
  bool FocusFirst();

 private:
  void OnIdle(wxIdleEvent& event);
  void OnPrintPressed(wxCommandEvent& event);
  std::string PageCountText() const;

  wxScrolledWindow* page_;
  int lastPage_ = 0;  // not known until the library tells it
};
