// The toolkit's catalog for "nl" loaded as the program loads it at start: the texts the library
// writes itself (stock buttons, the print preview's bar) come out Dutch, and the C library's
// locale, through which nothing of the program is formatted, stays as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/print.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/app/Translations.h"

namespace {

using ::testing::Contains;

std::string Utf8(const wxString& text) { return text.utf8_string(); }

// A page with nothing on it: enough for the preview to show its bar.
class EmptyPrintout : public wxPrintout {
 public:
  EmptyPrintout() : wxPrintout("Leeg") {}
  bool OnPrintPage(int /*page*/) override { return true; }
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
    *minPage = *maxPage = *fromPage = *toPage = 1;
  }
};

class TranslationsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    localeBefore_ = std::setlocale(LC_ALL, nullptr);
    loaded_ = LoadToolkitTranslations();
  }
  static void TearDownTestSuite() { wxTranslations::Set(nullptr); }

  static inline std::string localeBefore_;
  static inline bool loaded_ = false;
};

TEST_F(TranslationsTest, TheCatalogIsFound) { EXPECT_TRUE(loaded_); }

TEST_F(TranslationsTest, TheStockButtonsOfTheDialogsAreDutch) {
  struct Stock {
    int id;
    const char* label;
  };
  // The file dialog's and the print dialog's buttons take these labels.
  const Stock stock[] = {{wxID_CANCEL, "&Annuleren"},
                         {wxID_CLOSE, "&Sluiten"},
                         {wxID_SAVE, "Op&slaan"},
                         {wxID_PRINT, "Af&drukken..."}};
  for (const Stock& item : stock) EXPECT_EQ(Utf8(wxGetStockLabel(item.id)), item.label) << item.id;
  EXPECT_EQ(Utf8(wxGetTranslation("Print Preview")), "Afdrukvoorbeeld");
}

TEST_F(TranslationsTest, ThePrintPreviewsBarIsDutch) {
  // With a printout for the printer the bar has its print button too.
  auto* preview = new wxPrintPreview(new EmptyPrintout(), new EmptyPrintout());
  ASSERT_TRUE(preview->IsOk());
  auto* frame =
      new wxPreviewFrame(preview, nullptr, "Afdrukvoorbeeld", wxPoint(0, 0), wxSize(700, 500));
  frame->InitializeWithModality(wxPreviewFrame_NonModal);
  frame->Show();
  PumpPending();
  std::vector<std::string> labels;
  std::vector<std::string> tips;
  std::function<void(wxWindow&)> collect = [&](wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
      if (auto* button = dynamic_cast<wxButton*>(child)) {
        wxString label = button->GetLabel();
        label.Replace("&", "");
        if (!label.empty()) labels.push_back(Utf8(label));
        if (!button->GetToolTipText().empty()) tips.push_back(Utf8(button->GetToolTipText()));
      }
      collect(*child);
    }
  };
  collect(*frame);
  frame->Close(true);
  PumpPending();
  EXPECT_THAT(labels, Contains("Sluiten"));
  EXPECT_THAT(tips, Contains("Afdrukken"));
  EXPECT_THAT(tips, Contains("Eerste pagina"));
  EXPECT_THAT(tips, Contains("Volgende pagina"));
  EXPECT_THAT(tips, Contains("Vorige pagina"));
}

TEST_F(TranslationsTest, TheCLibrarysLocaleIsLeftAsItWas) {
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), localeBefore_);
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", 1234.5);
  EXPECT_STREQ(text, "1234.50");
}

}  // namespace
