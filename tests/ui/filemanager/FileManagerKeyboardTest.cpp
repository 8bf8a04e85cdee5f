// The file manager as a keyboard and screen-reader user meets it, plain and in screen-reader
// mode, the pointer outside every window: it takes the keyboard as it opens, on OK (on Annuleren
// when there is nothing to open), and gives it back as Escape closes it; its rows are items of a
// list on the accessibility bus, each named by what it shows, the selected one selected, and the
// arrows move the selection with the row's name told; the folder tree is named. After the boxes
// of the Delete key (the question, answered Ja or Nee, and the box on the open request) the list
// has the keyboard again. F1 opens the help viewer over it, which takes the keyboard (the keys
// reach it: Ctrl+W closes it), and the file manager has it back on the control that had it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/html/helpfrm.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "core/appl/CAppl.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformServices.h"
#include "core/root/CGOM.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/controls/AccessibleText.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/WxFileManagerDialog.h"
#include "ui/screens/ModalSupport.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// While the dialog runs modally: waits (the dialog's own loop running) until `ready` holds or 5 s
// pass, then acts with whether it held; the dialog is ended after 15 s whatever the act did, so a
// dialog the keys cannot reach does not hang the test.
class WhileModal : public wxTimer {
 public:
  WhileModal(wxDialog& dialog, std::function<bool()> ready, std::function<void(bool)> act)
      : dialog_(dialog), ready_(std::move(ready)), act_(std::move(act)) {
    Start(10);
  }
  void Notify() override {
    if (!dialog_.IsModal() || !dialog_.IsShownOnScreen()) return;
    const auto now = std::chrono::steady_clock::now();
    if (!started_) started_ = now;
    if (!acted_ && (ready_() || now - *started_ > std::chrono::seconds(5))) {
      acted_ = true;
      act_(ready_());
    }
    if (dialog_.IsModal() && now - *started_ > std::chrono::seconds(15))
      dialog_.EndModal(wxID_CANCEL);
  }

 private:
  wxDialog& dialog_;
  std::function<bool()> ready_;
  std::function<void(bool)> act_;
  std::optional<std::chrono::steady_clock::time_point> started_;
  bool acted_ = false;
};

// The list's accessible object as a screen reader meets it: that of the window the list draws
// its rows in, which takes the list's focus.
AtkObject* ListAccessible(wxListCtrl& list) {
  for (wxWindow* child : list.GetChildren())
    if (child->AcceptsFocus()) return gtk_widget_get_accessible(child->GetConnectWidget());
  return nullptr;
}

struct AccessibleItem {
  std::string name;  // UTF-8
  bool selected = false;
  bool focused = false;
  friend bool operator==(const AccessibleItem&, const AccessibleItem&) = default;
  friend void PrintTo(const AccessibleItem& item, std::ostream* out) {
    *out << item.name << (item.selected ? " [selected]" : "") << (item.focused ? " [focused]" : "");
  }
};

std::vector<AccessibleItem> ItemsOf(AtkObject* list) {
  std::vector<AccessibleItem> items;
  for (int i = 0; i < atk_object_get_n_accessible_children(list); ++i) {
    AtkObject* child = atk_object_ref_accessible_child(list, i);
    if (child == nullptr) continue;
    AtkStateSet* states = atk_object_ref_state_set(child);
    const char* name = atk_object_get_name(child);
    items.push_back({name != nullptr ? name : "",
                     atk_state_set_contains_state(states, ATK_STATE_SELECTED) != 0,
                     atk_state_set_contains_state(states, ATK_STATE_FOCUSED) != 0});
    g_object_unref(states);
    g_object_unref(child);
  }
  return items;
}

// What the row shows, each column's header before its text (UTF-8).
std::string RowSaid(wxListCtrl& list, long row) {
  std::string said;
  for (int column = 0; column < list.GetColumnCount(); ++column) {
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    EXPECT_TRUE(list.GetColumn(column, header));
    const wxString cell = list.GetItemText(row, column);
    if (cell.empty()) continue;
    said += (said.empty() ? "" : ", ") + header.GetText().utf8_string() + " " + cell.utf8_string();
  }
  return said;
}

// A screen reader is told the row the keys moved to.
void NoteTold(AtkObject* /*list*/, gpointer row, gpointer told) {
  const char* name = atk_object_get_name(ATK_OBJECT(row));
  static_cast<std::vector<std::string>*>(told)->push_back(name != nullptr ? name : "");
}

struct KeyboardCase {
  const char* name;
  bool screenReader;
  bool emptyFolder;  // nothing to open: OK is off
};

void PrintTo(const KeyboardCase& c, std::ostream* out) { *out << c.name; }

// The program started with two saved requests in its data folder, the main window with the
// keyboard and the pointer outside every window.
class FileManagerTest : public ProgramDialogTest {
 protected:
  void Prepare(bool screenReader) {
    ASSERT_TRUE(StartWithASavedReturn());
    open_ = GetApplication()->GetDataRoot()->CurrentDataFile();
    // A second request, saved earlier: the two rows read apart.
    const std::string copy = GetApplication()->GetDataFolder() + "kopie.xrd";
    fs::copy_file(open_, copy);
    fs::last_write_time(copy, fs::last_write_time(open_) - std::chrono::hours(24 * 40));
    SetScreenReaderModeFlag(screenReader);
    // The main window has the keyboard; the pointer rests outside every window.
    ASSERT_TRUE(ParkPointer());
    ASSERT_TRUE(TakeKeyboard(&Main()));
    ASSERT_TRUE(PumpUntil([&] { return HoldsKeyboard(Main()); }));
  }
  void TearDown() override { SetScreenReaderModeFlag(false); }

  // The file manager as the program's file screen asks for it.
  WxFileManagerDialog& Made(const std::string& start) {
    GetApplication()->EnableDocumentKinds(kDocumentOwn);
    auto* dialog =
        dynamic_cast<WxFileManagerDialog*>(factory_->CreateFileManagerDialog(nullptr, start));
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  std::string open_;
  wxUIActionSimulator keys_;
};

class FileManagerKeyboardTest : public FileManagerTest,
                                public testing::WithParamInterface<KeyboardCase> {
 protected:
  void SetUp() override { Prepare(GetParam().screenReader); }
};

// It takes the keyboard as it opens, OK focused (Annuleren when there is nothing to open), and
// gives it back to the main window as Escape closes it.
TEST_P(FileManagerKeyboardTest, TheDialogTakesTheKeyboardOnItsFirstButtonAndGivesItBack) {
  if (GetParam().emptyFolder) {
    for (const fs::directory_entry& file :
         fs::directory_iterator(GetApplication()->GetDataFolder()))
      if (file.path().extension() == ".xrd") fs::remove(file.path());
  }
  WxFileManagerDialog& dialog = Made(open_);
  wxButton* first = GetParam().emptyFolder ? dialog.CancelButton() : dialog.OkButton();
  bool took = false;
  std::string focused = "nothing";
  const WhileModal user(
      dialog, [&] { return HoldsKeyboard(dialog) && wxWindow::FindFocus() == first; },
      [&](bool ready) {
        took = ready;
        if (wxWindow* now = wxWindow::FindFocus()) focused = now->GetLabel().utf8_string();
        keys_.Char(WXK_ESCAPE);
      });
  dialog.Show();
  EXPECT_TRUE(took) << "the keyboard on " << focused << ", the dialog "
                    << (HoldsKeyboard(dialog) ? "active" : "not active");
  EXPECT_EQ(dialog.ModalRuns(), 1);
  EXPECT_FALSE(dialog.IsModified()) << "Escape opened nothing";
  EXPECT_TRUE(PumpUntil([&] { return HoldsKeyboard(Main()); })) << "the keyboard back";
  static_cast<PlatformControl&>(dialog).Destroy();
}

// The rows are items of a list named for what it holds, the open request's row selected and
// focused (the list has the focus); Down and Up move the selection, and a screen reader is told
// the row moved to.
TEST_P(FileManagerKeyboardTest, TheRowsReadAsItemsAndTheArrowsMoveTheSelectionWithTheirNames) {
  if (GetParam().emptyFolder) GTEST_SKIP() << "no rows";
  WxFileManagerDialog& dialog = Made(open_);
  wxListCtrl& list = *dialog.List();
  std::string name;
  std::string role;
  std::vector<std::string> rows;
  std::vector<std::vector<AccessibleItem>> seen;
  std::vector<std::string> told;
  // Once the dialog has the keyboard: Shift+Tab from OK to the list, then Down and Up.
  const WhileModal user(
      dialog, [&] { return HoldsKeyboard(dialog) && wxWindow::FindFocus() == dialog.OkButton(); },
      [&](bool /*ready*/) {
        keys_.Char(WXK_TAB, wxMOD_SHIFT);
        PumpUntil([&] { return wxWindow::FindFocus() == &list; });
        AtkObject* accessible = ListAccessible(list);
        if (accessible == nullptr) return;
        const char* said = atk_object_get_name(accessible);
        name = said != nullptr ? said : "";
        role = atk_role_get_name(atk_object_get_role(accessible));
        for (long row = 0; row < list.GetItemCount(); ++row) rows.push_back(RowSaid(list, row));
        const gulong handler =
            g_signal_connect(accessible, "active-descendant-changed", G_CALLBACK(&NoteTold), &told);
        PumpPending();
        seen.push_back(ItemsOf(accessible));
        for (const int key : {WXK_DOWN, WXK_UP}) {
          const long before = dialog.List()->SelectedRow();
          keys_.Char(key);
          PumpUntil([&] { return dialog.List()->SelectedRow() != before; });
          PumpPending();
          seen.push_back(ItemsOf(accessible));
        }
        g_signal_handler_disconnect(accessible, handler);
        keys_.Char(WXK_ESCAPE);
      });
  dialog.Show();
  EXPECT_EQ(name, "Kies een bestand");
  EXPECT_EQ(role, "list");
  // The folder tree beside it says what it is for as well.
  EXPECT_EQ(AccessibleName(*dialog.Tree()->GetTreeCtrl()), "Kies een map");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], ::testing::StartsWith("Soort XR, Burgerservicenummer 1234.56.782, Naam "
                                             "Jan de Vries, Laatst bewaard "));
  EXPECT_NE(rows[0], rows[1]);
  const AccessibleItem first{rows[0], true, true};
  const AccessibleItem second{rows[1], true, true};
  const AccessibleItem firstAside{rows[0], false, false};
  const AccessibleItem secondAside{rows[1], false, false};
  // The open request (the newer file, first in the list) selected as it opens; then the next
  // row; then back.
  EXPECT_THAT(seen, ElementsAre(ElementsAre(first, secondAside), ElementsAre(firstAside, second),
                                ElementsAre(first, secondAside)));
  EXPECT_THAT(told, ElementsAre(rows[1], rows[0]));
  static_cast<PlatformControl&>(dialog).Destroy();
}

INSTANTIATE_TEST_SUITE_P(Modes, FileManagerKeyboardTest,
                         testing::Values(KeyboardCase{"Plain", false, false},
                                         KeyboardCase{"ScreenReader", true, false},
                                         KeyboardCase{"PlainEmptyFolder", false, true},
                                         KeyboardCase{"ScreenReaderEmptyFolder", true, true}),
                         [](const testing::TestParamInfo<KeyboardCase>& info) {
                           return std::string(info.param.name);
                         });

// The program's boxes as the program shows them: every message shown at once runs a box of its
// own (the recording sink of the dialog tests answers without one).
class BoxesSink final : public RecordingMessageSink {
 public:
  MessageAnswer ShowNow(const QueuedMessage& message) override {
    shown.push_back(message);
    const int answer =
        RunMessageDialog(MessageContent{.text = message.text,
                                        .title = message.title,
                                        .kind = static_cast<int>(message.kind),
                                        .buttonSet = static_cast<int>(message.buttonSet)},
                         0);
    return static_cast<MessageAnswer>(answer);
  }
};

// The user's steps while the dialog runs modally, each once what it waits for holds (its own
// loop and a box's running them); after 20 s whatever the steps did, `giveUp` ends what runs
// above the dialog, and the dialog is ended.
class Steps : public wxTimer {
 public:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  Steps(wxDialog& dialog, std::vector<Step> steps, std::function<void()> giveUp = {})
      : dialog_(dialog), steps_(std::move(steps)), giveUp_(std::move(giveUp)) {
    Start(10);
  }
  void Notify() override {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) started_ = now;
    if (next_ < steps_.size() && steps_[next_].ready()) steps_[next_++].act();
    if (dialog_.IsModal() && now - *started_ > std::chrono::seconds(20)) {
      if (wxDialog* box = RunningMessageDialog()) box->EndModal(wxID_CANCEL);
      if (giveUp_) giveUp_();
      dialog_.EndModal(wxID_CANCEL);
    }
  }
  [[nodiscard]] std::size_t Done() const { return next_; }

 private:
  wxDialog& dialog_;
  std::vector<Step> steps_;
  std::function<void()> giveUp_;
  std::size_t next_ = 0;
  std::optional<std::chrono::steady_clock::time_point> started_;
};

struct DeleteCase {
  const char* name;
  bool openRequest;  // the open request's row: a box says it cannot be deleted
  bool yes;          // the question answered Ja (else Nee)
  bool screenReader;
};

void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class FileManagerDeleteTest : public FileManagerTest,
                              public testing::WithParamInterface<DeleteCase> {
 protected:
  void SetUp() override { Prepare(GetParam().screenReader); }
};

// The Delete key on a row: its question, answered Ja or Nee by the keys, or the box on the open
// request, answered OK; then the list has the keyboard again, not the folder tree.
TEST_P(FileManagerDeleteTest, AfterTheBoxesOfTheDeleteKeyTheListHasTheKeyboard) {
  const DeleteCase& c = GetParam();
  BoxesSink boxes;
  IfaceSeams().messageSink = &boxes;
  WxFileManagerDialog& dialog = Made(open_);
  wxListCtrl& list = *dialog.List();
  long rowsBefore = 0;
  auto boxShown = [] {
    wxDialog* box = RunningMessageDialog();
    return box != nullptr && HoldsKeyboard(*box);
  };
  auto listFocused = [&] {
    return RunningMessageDialog() == nullptr && HoldsKeyboard(dialog) &&
           wxWindow::FindFocus() == &list;
  };
  std::string focusedAfter = "nothing";
  const Steps user(
      dialog,
      {{[&] { return HoldsKeyboard(dialog) && wxWindow::FindFocus() == dialog.OkButton(); },
        [&] {
          rowsBefore = list.GetItemCount();
          keys_.Char(WXK_TAB, wxMOD_SHIFT);
        }},
       // The open request's row is selected as the dialog opens; Down goes to the other one.
       {[&] { return wxWindow::FindFocus() == &list; },
        [&] { keys_.Char(c.openRequest ? WXK_DELETE : WXK_DOWN); }},
       {[&] { return c.openRequest || list.GetItemState(1, wxLIST_STATE_SELECTED) != 0; },
        [&] {
          if (!c.openRequest) keys_.Char(WXK_DELETE);
        }},
       // The question has Nee preselected, Ja left of it.
       {boxShown,
        [&] {
          if (c.yes) keys_.Char(WXK_TAB, wxMOD_SHIFT);
          keys_.Char(WXK_RETURN);
        }},
       {[&] { return RunningMessageDialog() == nullptr; },
        [&] {
          PumpUntil(listFocused);
          if (wxWindow* focused = wxWindow::FindFocus())
            focusedAfter =
                focused->GetName().utf8_string() + " in " +
                (wxGetTopLevelParent(focused) == &dialog ? "the dialog" : "another window");
          keys_.Char(WXK_ESCAPE);
        }}});
  // As the file screen opens, its one view takes the focus: the dialog's own control.
  ASSERT_TRUE(static_cast<PlatformControl&>(dialog).SetFocus());
  dialog.Show();
  IfaceSeams().messageSink = &sink_;
  ASSERT_EQ(user.Done(), 5u) << "the steps stopped before the box was answered";
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, c.openRequest ? "Dit bestand is op dit moment geopend en kan niet "
                                                 "worden verwijderd."
                                               : "Wilt u dit bestand verwijderen?");
  EXPECT_EQ(list.GetItemCount(), rowsBefore - (c.yes ? 1 : 0));
  EXPECT_EQ(focusedAfter, list.GetName().utf8_string() + " in the dialog")
      << "after the box the keyboard is not on the list";
  static_cast<PlatformControl&>(dialog).Destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FileManagerDeleteTest,
    testing::Values(DeleteCase{"QuestionAnsweredNee", false, false, false},
                    DeleteCase{"QuestionAnsweredJa", false, true, false},
                    DeleteCase{"OpenRequestsBox", true, false, false},
                    DeleteCase{"ScreenReaderQuestionAnsweredNee", false, false, true},
                    DeleteCase{"ScreenReaderQuestionAnsweredJa", false, true, true}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

// The help viewer's window while it shows, else null.
wxTopLevelWindow* ShownViewer() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window);
    if (frame != nullptr && frame->IsShown() && !frame->IsBeingDeleted()) return frame;
  }
  return nullptr;
}

class FileManagerHelpTest : public FileManagerTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Prepare(GetParam());
    EnvironmentOptions environment;
    environment.instanceFolder = home.Path();
    environment.helpBook = resources.File("xr2013.htb");
    ASSERT_TRUE(factory_->InitEnvironment(environment));
  }
};

// F1 in the file manager: the help viewer shows over it and takes the keyboard from it (the modal
// run keeps it from no key: Ctrl+W reaches the viewer and closes it); then the file manager has
// the keyboard back, on OK. So too when the viewer was open already as the file manager opened
// (the file manager's run kept it from input until F1 asked for it).
TEST_P(FileManagerHelpTest, TheHelpViewerTakesTheKeyboardAndGivesItBack) {
  for (const bool openBefore : {false, true}) {
    SCOPED_TRACE(openBefore ? "the viewer open before" : "the viewer opened by F1");
    if (openBefore) {
      [[maybe_unused]] const auto shown = factory_->ShowHelpOrCalculator(1, "1");
      ASSERT_TRUE(PumpUntil([] { return ShownViewer() != nullptr; }));
    }
    WxFileManagerDialog& dialog = Made(open_);
    bool viewerHadTheKeyboard = false;
    bool backOnOk = false;
    const Steps user(
        dialog,
        {{[&] { return HoldsKeyboard(dialog) && wxWindow::FindFocus() == dialog.OkButton(); },
          [&] { keys_.Char(WXK_F1); }},
         {[&] { return ShownViewer() != nullptr && HoldsKeyboard(*ShownViewer()); },
          [&] {
            viewerHadTheKeyboard = true;
            keys_.Char('W', wxMOD_CONTROL);
          }},
         {[&] { return ShownViewer() == nullptr; },
          [&] {
            backOnOk = PumpUntil([&] {
              return HoldsKeyboard(dialog) && wxWindow::FindFocus() == dialog.OkButton();
            });
            keys_.Char(WXK_ESCAPE);
          }}},
        [] {
          if (wxTopLevelWindow* viewer = ShownViewer()) viewer->Close(true);
        });
    dialog.Show();
    EXPECT_TRUE(viewerHadTheKeyboard) << "the help viewer never had the keyboard";
    EXPECT_EQ(user.Done(), 3u) << "Ctrl+W did not reach the viewer";
    EXPECT_TRUE(backOnOk) << "the file manager did not have the keyboard back on OK";
    static_cast<PlatformControl&>(dialog).Destroy();
    PumpPending();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FileManagerHelpTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ScreenReader" : "Plain");
                         });

}  // namespace
