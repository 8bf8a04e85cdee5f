// GTK's own dialogs in Dutch whatever the desktop's language (this binary runs under
// LANG=en_US.UTF-8, LANG=C and LANG=nl_NL.UTF-8): the texts the program's entry asks for before
// the toolkit starts. The folder chooser and the file chooser as the library makes them, the
// printer's dialog and the font chooser as the toolkit makes them, read "Annuleren", "Openen",
// "Afdrukken"; numbers and dates are still written as the C locale writes them.
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <string>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/string.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/app/Translations.h"

namespace {

// The text of the first label inside the widget (a stock button shows its stock item's).
std::string ShownText(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
  if (!GTK_IS_CONTAINER(widget)) return {};
  std::string text;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* at = children; at != nullptr && text.empty(); at = at->next)
    text = ShownText(static_cast<GtkWidget*>(at->data));
  g_list_free(children);
  return text;
}

// What a dialog's button for the response shows.
std::string ButtonLabel(GtkWidget* dialog, int response) {
  if (dialog == nullptr || !GTK_IS_DIALOG(dialog)) return "<no dialog>";
  GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
  if (button == nullptr || !GTK_IS_BUTTON(button)) return "<no button>";
  return ShownText(button);
}

class ToolkitLanguageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { chosen_ = UseDutchToolkitTexts(); }
  static inline bool chosen_ = false;
};

TEST_F(ToolkitLanguageTest, AMessagesLocaleIsChosen) { EXPECT_TRUE(chosen_); }

TEST_F(ToolkitLanguageTest, TheFolderChooserSpeaksDutch) {
  wxDirDialog dialog(nullptr, "Kies een map.", "/tmp");
  auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
  EXPECT_EQ(ButtonLabel(widget, GTK_RESPONSE_CANCEL), "Annuleren");
  EXPECT_EQ(ButtonLabel(widget, GTK_RESPONSE_ACCEPT), "Openen");
}

TEST_F(ToolkitLanguageTest, TheFileChooserSpeaksDutch) {
  wxFileDialog dialog(nullptr, "Kies de verzoeken", "/tmp", "", "*.xrd",
                      wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
  EXPECT_EQ(ButtonLabel(widget, GTK_RESPONSE_CANCEL), "Annuleren");
  EXPECT_EQ(ButtonLabel(widget, GTK_RESPONSE_ACCEPT), "Openen");
}

TEST_F(ToolkitLanguageTest, ThePrintersDialogAndTheFontChooserSpeakDutch) {
  GtkWidget* print = gtk_print_unix_dialog_new(nullptr, nullptr);
  EXPECT_EQ(ButtonLabel(print, GTK_RESPONSE_CANCEL), "Annuleren");
  EXPECT_EQ(ButtonLabel(print, GTK_RESPONSE_OK), "Afdrukken");
  gtk_widget_destroy(print);
  GtkWidget* font = gtk_font_chooser_dialog_new(nullptr, nullptr);
  EXPECT_EQ(ButtonLabel(font, GTK_RESPONSE_CANCEL), "Annuleren");
  EXPECT_EQ(ButtonLabel(font, GTK_RESPONSE_OK), "Selecteren");
  gtk_widget_destroy(font);
}

// Only the messages changed: the C library and the library write numbers and dates as before.
TEST_F(ToolkitLanguageTest, NumbersAndDatesAreWrittenAsBefore) {
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), "C");
  char number[32];
  std::snprintf(number, sizeof number, "%.2f", 1234.5);
  EXPECT_STREQ(number, "1234.50");
  EXPECT_EQ(wxString::Format("%.2f", 1234.5).utf8_string(), "1234.50");
  std::tm day{};
  day.tm_year = 113;  // 2013
  day.tm_mon = 0;
  day.tm_mday = 7;
  day.tm_wday = 1;
  char date[64];
  ASSERT_GT(std::strftime(date, sizeof date, "%A %d %B %Y", &day), 0u);
  EXPECT_STREQ(date, "Monday 07 January 2013");
}

}  // namespace
