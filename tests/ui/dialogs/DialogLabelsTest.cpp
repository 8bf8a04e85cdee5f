// The texts a user (and the accessibility bus) reads on the buttons of the program's dialogs once
// the toolkit's Dutch catalog is loaded as at start: GTK's label of each button, not the
// library's. Buttons whose label equals the library's stock label would otherwise be GTK stock
// items reading English ("Yes", "No") under the C locale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/translation.h>

#include "core/text/MessageCodes.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/app/Translations.h"
#include "ui/dialogs/FileManagerParts.h"
#include "ui/dialogs/MessageDialog.h"

namespace {

using ::testing::Contains;
using ::testing::UnorderedElementsAreArray;

// What GTK shows on the button: its label as GTK holds it, and whether that names a stock item.
struct Shown {
  std::string label;
  bool stock = false;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  *out << '"' << shown.label << '"' << (shown.stock ? " (stock)" : "");
}

Shown ShownOn(wxButton& button) {
  GtkButton* gtk = GTK_BUTTON(button.GetHandle());
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  const bool stock = gtk_button_get_use_stock(gtk) != FALSE;
  G_GNUC_END_IGNORE_DEPRECATIONS
  const gchar* label = gtk_button_get_label(gtk);
  return Shown{label != nullptr ? label : "", stock};
}

// The buttons below a window.
std::vector<wxButton*> ButtonsOf(wxWindow& window) {
  std::vector<wxButton*> buttons;
  std::function<void(wxWindow&)> collect = [&](wxWindow& parent) {
    for (wxWindow* child : parent.GetChildren()) {
      if (auto* button = dynamic_cast<wxButton*>(child)) buttons.push_back(button);
      collect(*child);
    }
  };
  collect(window);
  return buttons;
}

class DialogLabels : public DialogTest {
 protected:
  static void SetUpTestSuite() { loaded_ = LoadToolkitTranslations(); }
  static void TearDownTestSuite() { wxTranslations::Set(nullptr); }

  static inline bool loaded_ = false;
};

struct BoxCase {
  const char* name;
  MessageKind kind;
  ButtonSet buttons;
  std::vector<Shown> shown;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxLabels : public DialogLabels, public testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxLabels, AreTheArchivesTextsNotGtksStockItems) {
  ASSERT_TRUE(loaded_);
  const BoxCase& c = GetParam();
  std::vector<Shown> shown;
  const WhenShown user([&](wxDialog& dialog) {
    for (wxButton* button : ButtonsOf(dialog)) {
      shown.push_back(ShownOn(*button));
      // Every label shows whole in its button.
      EXPECT_GE(button->GetSize().GetWidth(), button->GetBestSize().GetWidth())
          << shown.back().label;
    }
    dialog.EndModal(wxID_CANCEL);
  });
  [[maybe_unused]] const int answer =
      RunMessageDialog(MessageContent{.text = "Doorgaan?",
                                      .title = "",
                                      .kind = static_cast<int>(c.kind),
                                      .buttonSet = static_cast<int>(c.buttons),
                                      .helpTopic = 0},
                       0);
  EXPECT_THAT(shown, UnorderedElementsAreArray(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MessageBoxLabels,
    testing::Values(BoxCase{"YesNoCancel",
                            MessageKind::kWarning,
                            ButtonSet::kYesNoCancel,
                            {{"_Ja", false}, {"_Nee", false}, {"Annuleren", false}}},
                    BoxCase{"YesNo",
                            MessageKind::kInformation,
                            ButtonSet::kYesNo,
                            {{"_Ja", false}, {"_Nee", false}}},
                    BoxCase{"OkCancel",
                            MessageKind::kInformation,
                            ButtonSet::kOkCancel,
                            {{"OK", false}, {"Annuleren", false}}},
                    BoxCase{"AnOkBox", MessageKind::kError, ButtonSet::kDefault, {{"OK", false}}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The file manager's buttons carry the stock ids of OK and Cancel.
TEST_F(DialogLabels, TheFileManagersButtonsShowTheirOwnTexts) {
  ASSERT_TRUE(loaded_);
  auto* dialog = new wxDialog(&Main(), wxID_ANY, "Bestanden");
  auto* ok = new WxButtonOnDialog(dialog, wxID_OK, "OK");
  auto* cancel = new WxButtonOnDialog(dialog, wxID_CANCEL, "Annuleren");
  EXPECT_EQ(ShownOn(*ok), (Shown{"OK", false}));
  EXPECT_EQ(ShownOn(*cancel), (Shown{"Annuleren", false}));
  dialog->Destroy();
  PumpPending();
}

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

TEST_F(DialogLabels, ThePrintPreviewsBarReadsDutch) {
  ASSERT_TRUE(loaded_);
  auto* preview = new wxPrintPreview(new EmptyPrintout(), new EmptyPrintout());
  ASSERT_TRUE(preview->IsOk());
  auto* frame =
      new wxPreviewFrame(preview, &Main(), "Afdrukvoorbeeld", wxPoint(0, 0), wxSize(700, 500));
  frame->InitializeWithModality(wxPreviewFrame_NonModal);
  frame->Show();
  PumpPending();
  std::vector<Shown> shown;
  for (wxButton* button : ButtonsOf(*frame)) {
    const Shown one = ShownOn(*button);
    if (!one.label.empty()) shown.push_back(one);
  }
  frame->Close(true);
  PumpPending();
  EXPECT_THAT(shown, Contains(Shown{"_Sluiten", false}));
  for (const Shown& one : shown) EXPECT_FALSE(one.stock) << one.label;
}

}  // namespace
