// The file manager under Xvfb, on the running program's data folder with saved returns of this
// year, of last year and of another product: the rows and their icons for the kinds the program
// enables, the sort, deleting (never the open file), opening with OK, cancelling, and the
// working folder after the dialog.
#include <sys/fsuid.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/filefn.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>

#include "core/appl/CAppl.h"
#include "core/components/ModelHost.h"
#include "core/root/CGOM.h"
#include "core/savefile/SavedReturnFormat.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/dialogs/FileManagerHost.h"
#include "ui/dialogs/WxFileManagerDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/factory/families/FileManager.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Does what the user does once the dialog runs modally.
class WhenModal : public wxTimer {
 public:
  // The timer starts at once, before the dialog shows. Each test reads its results only after Show
  // returns, so Show blocks in the dialog's modal run, and the ticks that act come from that run's
  // loop.
  WhenModal(wxDialog& dialog, std::function<void()> act) : dialog_(dialog), act_(std::move(act)) {
    Start(10);
  }
  void Notify() override {
    // Ticks before the dialog is modal and on screen do nothing and the timer keeps going, so the
    // act never meets a dialog that does not take input yet.
    if (!dialog_.IsModal() || !dialog_.IsShownOnScreen()) return;
    // Stopped before acting: the act may pump events or end the run, and a tick nested in it must
    // not run the act a second time.
    Stop();
    act_();
  }

 private:
  // Held by reference, so the dialog must outlive this timer. The tests declare the timer after
  // making the dialog, and the dialog is never destroyed before the timer.
  wxDialog& dialog_;
  std::function<void()> act_;
};

// Does what the user does in each modal run of the dialog, one step per run.
class EachModalRun : public wxTimer {
 public:
  EachModalRun(WxFileManagerDialog& dialog, std::vector<std::function<void()>> steps)
      : dialog_(dialog), steps_(std::move(steps)) {
    Start(10);
  }
  // Step i runs only while the dialog is in a modal run numbered above i. On the first run
  // ModalRuns() is 1 and next_ is 0, so step 0 acts. Step 1 then waits until ModalRuns() reaches
  // 2, which means the dialog has started over, for instance after a failed OK.
  void Notify() override {
    const bool modal = dialog_.IsModal() && dialog_.IsShownOnScreen();
    const auto run = static_cast<std::size_t>(dialog_.ModalRuns());
    // Steps past the end of the list are ignored. If the dialog never runs again, the later steps
    // never act, and Runs() shows where it stopped.
    if (modal && run > next_ && next_ < steps_.size()) steps_[next_++]();
  }
  // The number of steps that have acted, which equals the number of modal runs the test took part
  // in.
  std::size_t Runs() const { return next_; }

 private:
  WxFileManagerDialog& dialog_;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
};

// A saved return of another year or product, written as the program writes one.
void WriteReturn(const std::string& path, std::string_view header, std::string_view name,
                 std::string_view number) {
  ReturnFileSummary summary;
  summary.nameDeclarant = std::string(name);
  summary.citizenNumberDeclarant = std::string(number);
  // The header, the constant and the build text are passed on unchanged. Only the name and number
  // differ between the written files.
  savefile::SavedReturnWriter writer(header, 0x5A, summary, "Dec  1 2012 00:00:17");
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete on disk before the caller goes on. It is written in binary mode so no line endings
  // are translated.
  std::ofstream(path, std::ios::binary) << writer.Finish();
}

class FileManagerDialogTest : public ProgramDialogTest {
 protected:
  void SetUp() override {
    // Everything here builds on the program having opened a saved return, so the whole test stops
    // if that fails.
    ASSERT_TRUE(StartWithASavedReturn());
    folder_ = GetApplication()->GetDataFolder();
    open_ = GetApplication()->GetDataRoot()->CurrentDataFile();
    ASSERT_FALSE(open_.empty());
    // Names are appended to folder_ without a separator, so this relies on GetDataFolder ending in
    // one.
    copy_ = folder_ + "kopie.xrd";
    // With default options copy_file throws if kopie.xrd already exists. The copy is a second file
    // of this year and product, with the same contents as the open one.
    fs::copy_file(open_, copy_);
    lastYear_ = folder_ + "vorigjaar.xrd";
    // This file differs from this year's only in its header, so it is listed just when the
    // take-over kind is enabled.
    WriteReturn(lastYear_, "Verzoek XR2012\r\n\x1a", "P. de Boer", "111222333");
    otherProduct_ = folder_ + "ander.xrd";
    // This file's header matches no kind any test enables, so it is never expected in a list.
    WriteReturn(otherProduct_, "Verzoek XS2013\r\n\x1a", "K. Smit", "444555666");
  }

  // The file manager as the program's file-manager screen asks for it.
  WxFileManagerDialog& Made(int kindMask, const std::string& start) {
    // The kinds are set before the dialog is made, so the rows it lists come from kindMask.
    GetApplication()->EnableDocumentKinds(kindMask);
    // The dialog is made without a parent. A factory result of another class gives null here and
    // fails the expectation below.
    auto* dialog =
        dynamic_cast<WxFileManagerDialog*>(factory_->CreateFileManagerDialog(nullptr, start));
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  // Each row's file name and icon, top to bottom.
  static Texts Rows(const WxFileManagerDialog& dialog) {
    Texts rows;
    // Rows are walked in display order. EntryAt maps a row back to the listed file's entry, so a
    // sort changes the order returned here too.
    for (long row = 0; row < dialog.List()->GetItemCount(); ++row) {
      const FileListEntry* entry = dialog.EntryAt(row);
      wxListItem item;
      item.SetId(row);
      // Only the image is asked for. The row text is built as file name, a space, and the image
      // index, for example "kopie.xrd 0".
      item.SetMask(wxLIST_MASK_IMAGE);
      EXPECT_TRUE(dialog.List()->GetItem(item));
      rows.push_back(fs::path(entry->path).filename().string() + " " +
                     std::to_string(item.GetImage()));
    }
    return rows;
  }

  static std::string Cell(const WxFileManagerDialog& dialog, long row, int column) {
    return FromWx(dialog.List()->GetItemText(row, column));
  }

  // Marks as selected every row whose entry path equals path exactly. Other rows are left as they
  // are, and a path that is not listed selects nothing.
  static void SelectRowOf(WxFileManagerDialog& dialog, const std::string& path) {
    for (long row = 0; row < dialog.List()->GetItemCount(); ++row)
      if (dialog.EntryAt(row)->path == path)
        dialog.List()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }

  std::string folder_;
  std::string open_;
  std::string copy_;
  std::string lastYear_;
  std::string otherProduct_;
};

TEST_F(FileManagerDialogTest, OpeningFilesListsThisYearsRequestsOnly) {
  // Only the program's own kind is enabled, and the dialog starts on the open file.
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  Texts rows;
  std::string title;
  std::string selected;
  const WhenModal user(dialog, [&] {
    rows = Rows(dialog);
    title = FromWx(dialog.GetTitle());
    selected = dialog.EntryAt(dialog.List()->SelectedRow())->path;
    ClickOn(*dialog.CancelButton());
  });
  dialog.Show();
  // The two files of this year both carry icon 0, while the last-year and other-product files are
  // absent.
  EXPECT_EQ(rows, (Texts{"12345678.xrd 0", "kopie.xrd 0"}));
  EXPECT_EQ(title, "Bestandsbeheer");
  EXPECT_EQ(selected, open_);  // the start file
  // Cancel leaves the dialog unmodified with an empty text, so nothing was opened.
  EXPECT_FALSE(dialog.IsModified());
  EXPECT_EQ(dialog.GetText(), "");
}

// The factory's family makes the dialog on the answers of the host maker it is handed, once per
// dialog.
TEST_F(FileManagerDialogTest, TheFamilyAsksItsHostMakerOnce) {
  CAppl& application = *GetApplication();
  application.EnableDocumentKinds(kDocumentOwn);
  int made = 0;
  // The maker counts its calls so the test can see how often the family asks for a host.
  const FileManagerHostMaker maker = [&] {
    ++made;
    return MakeApplicationFileManagerHost(application);
  };
  const ControlPlace place{.factory = *factory_,
                           .view = nullptr,
                           .parent = nullptr,
                           .position = wxDefaultPosition,
                           .colourCode = 1,
                           .colourValue = 0,
                           .accessible = false};
  // The host is asked for while the dialog is made, before it shows.
  auto* dialog = dynamic_cast<WxFileManagerDialog*>(MakeFileManagerDialog(place, open_, maker));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(made, 1);
  Texts rows;
  const WhenModal user(*dialog, [&] {
    rows = Rows(*dialog);
    ClickOn(*dialog->CancelButton());
  });
  dialog->Show();
  EXPECT_EQ(rows, (Texts{"12345678.xrd 0", "kopie.xrd 0"}));
  // Still one after the dialog has filled and shown its list: the run reuses the host made at
  // creation.
  EXPECT_EQ(made, 1);
}

TEST_F(FileManagerDialogTest, TakingOverListsLastYearsRequestWithItsOwnIconOnce) {
  // The dialog starts on the folder rather than on a file.
  WxFileManagerDialog& dialog = Made(kDocumentOwn | kDocumentTakeOver, folder_);
  dialog.SetText(folder_);
  Texts rows;
  std::string title;
  const WhenModal user(dialog, [&] {
    rows = Rows(dialog);
    title = FromWx(dialog.GetTitle());
    ClickOn(*dialog.CancelButton());
  });
  dialog.Show();
  // Sorted by kind, then by path; the other product's file is not there, and this year's files
  // come once although two enabled kinds share their extension.
  EXPECT_EQ(rows, (Texts{"12345678.xrd 0", "kopie.xrd 0", "vorigjaar.xrd 1"}));
  // The title follows the enabled kinds: with take-over enabled it is the take-over title, not the
  // file manager's.
  EXPECT_EQ(title, "Gegevens overnemen uit uw aangifte of verzoek van vorig jaar");
}

TEST_F(FileManagerDialogTest, TheColumnsOfARow) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn | kDocumentTakeOver, folder_);
  // FillFolder alone fills the list, with no modal run, so the cells below are read directly.
  dialog.FillFolder(folder_);
  ASSERT_EQ(dialog.List()->GetColumnCount(), 5);
  wxListItem header;
  header.SetMask(wxLIST_MASK_TEXT);
  ASSERT_TRUE(dialog.List()->GetColumn(1, header));
  EXPECT_EQ(FromWx(header.GetText()), "Burgerservicenummer");  // message 1401
  const long last = dialog.List()->GetItemCount() - 1;
  // The last-year file is the last row because rows sort by kind first, and its kind, take-over,
  // comes after the own kind.
  ASSERT_EQ(dialog.EntryAt(last)->path, lastYear_);
  EXPECT_EQ(Cell(dialog, last, 0), "XR");
  // The stored number "111222333" is shown grouped four, two and three, as "1112.22.333".
  EXPECT_EQ(Cell(dialog, last, 1), "1112.22.333");
  EXPECT_EQ(Cell(dialog, last, 2), "P. de Boer");
  // The expected text comes from the entry's own saved time, so the test does not depend on when
  // the files were written.
  EXPECT_EQ(Cell(dialog, last, 3), SavedTimeText(dialog.EntryAt(last)->saved));
  EXPECT_EQ(Cell(dialog, last, 4), "In bewerking");
  EXPECT_EQ(Cell(dialog, 0, 2), "Jan de Vries");
}

TEST_F(FileManagerDialogTest, ASecondSortOnAColumnReversesItAndTheRowsAreColouredAlternately) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn | kDocumentTakeOver, folder_);
  dialog.FillFolder(folder_);
  // The first sort on the name column is ascending: this year's declarant is row 0 and last year's
  // is row 2.
  dialog.SortByColumn(FileColumn::kName);
  EXPECT_EQ(Cell(dialog, 0, 2), "Jan de Vries");
  EXPECT_EQ(Cell(dialog, 2, 2), "P. de Boer");
  // Sorting the same column again reverses the order, so last year's declarant moves to row 0.
  dialog.SortByColumn(FileColumn::kName);
  EXPECT_EQ(Cell(dialog, 0, 2), "P. de Boer");
  // Colours are checked against the row index after the resort, so the alternation is reassigned
  // on each sort rather than carried with the rows.
  for (long row = 0; row < dialog.List()->GetItemCount(); ++row)
    EXPECT_EQ(dialog.List()->GetItemBackgroundColour(row),
              LookColour(row % 2 == 0 ? kEvenRowColour : kOddRowColour));
}

TEST_F(FileManagerDialogTest, TheOpenFileIsNotDeletedAnotherOnlyAfterYes) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn | kDocumentTakeOver, folder_);
  dialog.FillFolder(folder_);
  SelectRowOf(dialog, open_);
  // The open file gets only the information box. The file stays on disk and all three rows stay
  // listed.
  dialog.DeleteSelected();
  EXPECT_EQ(ShownTexts(sink_),
            Texts{"Dit bestand is op dit moment geopend en kan niet worden verwijderd."});
  EXPECT_TRUE(fs::exists(open_));
  EXPECT_EQ(dialog.List()->GetItemCount(), 3);

  sink_.Clear();
  // The sink answers the first question No and the second Yes, in that order.
  sink_.scriptedAnswers = {MessageAnswer::kNo, MessageAnswer::kYes};
  SelectRowOf(dialog, lastYear_);
  dialog.DeleteSelected();  // No
  EXPECT_TRUE(fs::exists(lastYear_));
  dialog.DeleteSelected();  // Yes
  EXPECT_FALSE(fs::exists(lastYear_));
  EXPECT_EQ(dialog.List()->GetItemCount(), 2);
  // After Clear, two boxes were shown, one question for each delete. The second one, answered Yes,
  // is the one checked.
  ASSERT_EQ(sink_.shown.size(), 2u);
  EXPECT_EQ(sink_.shown[1].text, "Wilt u dit bestand verwijderen?");  // 2103
  EXPECT_EQ(sink_.shown[1].kind, MessageKind::kWarning);
  EXPECT_EQ(sink_.shown[1].buttonSet, ButtonSet::kYesNo);
}

TEST_F(FileManagerDialogTest, OkOpensTheChosenFile) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  const WhenModal user(dialog, [&] {
    SelectRowOf(dialog, copy_);
    ClickOn(*dialog.OkButton());
  });
  dialog.Show();
  // A different file chosen with OK marks the dialog modified, makes the file its text, and makes
  // it the program's current data file.
  EXPECT_TRUE(dialog.IsModified());
  EXPECT_EQ(dialog.GetText(), copy_);
  EXPECT_EQ(GetApplication()->GetDataRoot()->CurrentDataFile(), copy_);
}

TEST_F(FileManagerDialogTest, OkOnTheOpenFileChangesNothing) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  // The start file is already selected when the dialog opens, so OK chooses the file that is
  // already open.
  const WhenModal user(dialog, [&] { ClickOn(*dialog.OkButton()); });
  dialog.Show();
  // Choosing the open file counts as no change.
  EXPECT_FALSE(dialog.IsModified());
  EXPECT_EQ(GetApplication()->GetDataRoot()->CurrentDataFile(), open_);
}

TEST_F(FileManagerDialogTest, AFileGoneBeforeOkIsAnErrorAndTheDialogEnds) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  const WhenModal user(dialog, [&] {
    SelectRowOf(dialog, copy_);
    // The file is removed after it was listed and selected, so the dialog's entry points to
    // nothing when OK reads it.
    fs::remove(copy_);
    ClickOn(*dialog.OkButton());
  });
  // WhenModal acts in one run only. The test returning here shows the dialog ended after the error
  // instead of running again.
  dialog.Show();
  EXPECT_FALSE(dialog.IsModified());
  EXPECT_EQ(ShownTexts(sink_), Texts{"Het bestand kan niet worden geopend."});
  EXPECT_EQ(sink_.shown[0].kind, MessageKind::kError);
}

// A file whose summary reads but whose records do not: the program says why, and the user
// chooses again.
TEST_F(FileManagerDialogTest, AFileThatFailsToOpenIsReportedAndTheDialogRunsAgain) {
  std::string damaged = ReadFile(copy_);
  // The size check makes sure the middle byte exists and lies well past the start of the file.
  ASSERT_GT(damaged.size(), 200u);
  // XOR with 0x20 always changes the byte, so the file differs from a good one in exactly one
  // byte. For a 1000-byte file that is index 500.
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x20);
  std::ofstream(copy_, std::ios::binary | std::ios::trunc) << damaged;
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  bool listedAgain = false;
  // First run: OK on the damaged copy fails. Second run: the list is checked and the dialog is
  // cancelled.
  const EachModalRun user(dialog, {[&] {
                                     SelectRowOf(dialog, copy_);
                                     ClickOn(*dialog.OkButton());
                                   },
                                   [&] {
                                     listedAgain = dialog.List()->GetItemCount() == 2;
                                     ClickOn(*dialog.CancelButton());
                                   }});
  dialog.Show();
  // Two steps done means the dialog started a second modal run after the failed open.
  EXPECT_EQ(user.Runs(), 2u);
  EXPECT_TRUE(listedAgain);
  EXPECT_FALSE(dialog.IsModified());
  EXPECT_EQ(ShownTexts(sink_),
            Texts{"Het bestand " + copy_ + " is beschadigd en kan niet worden gelezen."});
  // The reason was shown at once, and nothing was left queued for later.
  EXPECT_TRUE(sink_.queued.empty());
}

// Files listed by their name alone (or changed since), whose summary does not read: OK says why
// the file cannot be read, as the opening does, and the user chooses again.
struct UnreadableCase {
  const char* name;
  // Changes the listed file on disk after it is selected, just before OK reads it.
  std::function<void(const std::string& path)> spoil;
  // The message whose text, with the file's path put in its first placeholder, is the one expected
  // box.
  MessageNumber reason;
  bool ordinaryUser = false;  // opened by a user without special rights
};

// Gives gtest the case name to print in failure output, instead of the raw bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

// While it lives, files are opened as a user without special rights (root reads any file): the
// folders from the top one down to the file are open to every user to list and pass through.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser(const std::string& file, const fs::path& top) {
    // Only root switches. Any other user already lacks the rights, so the object does nothing and
    // the destructor restores nothing.
    if (::geteuid() != 0) return;
    // Walks up from the file's own folder. For a file at /h/data/kopie.xrd with top /h, bits are
    // added to /h/data and then to /h.
    for (fs::path folder = fs::path(file).parent_path();; folder = folder.parent_path()) {
      // (Root's group stays among the process's groups: its bits count too.)
      fs::permissions(folder,
                      fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                          fs::perms::others_exec,
                      fs::perm_options::add);
      // The loop stops at top, including top, or at the filesystem root when top is not an
      // ancestor, so it always ends.
      if (folder == top || folder == folder.root_path()) break;
    }
    ::setfsuid(kNobody);
    switched_ = true;
  }
  ~AsOrdinaryUser() {
    // Restores root's file access only if the constructor switched it.
    if (switched_) ::setfsuid(0);
  }
  // Not copyable, so exactly one destructor switches back.
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  // The user id used as the user without special rights.
  static constexpr uid_t kNobody = 65534;
  bool switched_ = false;
};

class UnreadableFileTest : public FileManagerDialogTest,
                           public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, OkSaysWhyTheFileCannotBeReadAndTheDialogRunsAgain) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  // Empty unless the case asks for it; it is filled inside the first step only.
  std::optional<AsOrdinaryUser> user;
  const EachModalRun steps(dialog, {[&] {
                                      SelectRowOf(dialog, copy_);
                                      // The file is spoiled as root, before any switch, so a
                                      // permission change made here cannot fail for lack of
                                      // rights.
                                      GetParam().spoil(copy_);
                                      // The switch comes last, so only the read that OK triggers
                                      // runs as the user without special rights.
                                      if (GetParam().ordinaryUser) user.emplace(copy_, home.Path());
                                      ClickOn(*dialog.OkButton());
                                    },
                                    [&] {
                                      // Root's access is restored before the second run ends, so
                                      // cleanup and later reads are not blocked.
                                      user.reset();
                                      ClickOn(*dialog.CancelButton());
                                    }});
  dialog.Show();
  // Reset again here in case the second step never ran; resetting an empty optional does nothing.
  user.reset();
  EXPECT_EQ(steps.Runs(), 2u);
  EXPECT_FALSE(dialog.IsModified());
  // The expected text is taken from the program's own message table with the copy's path filled
  // in, so the test does not repeat the wording.
  EXPECT_EQ(ShownTexts(sink_), Texts{FillFirstPlaceholder(
                                   GetApplication()->GetMessageText(GetParam().reason), copy_)});
  EXPECT_EQ(GetApplication()->GetDataRoot()->CurrentDataFile(), open_);
  // A failed open must not delete or replace the file.
  EXPECT_TRUE(fs::exists(copy_)) << "the file is kept as it is";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    testing::Values(
        // Not a file of this program at all: "... is geen geldig bestand van dit programma."
        UnreadableCase{"Empty", [](const std::string& path) { fs::resize_file(path, 0); },
                       2003_msg},
        // Larger than any return (sparse: it takes no room): "... kan niet worden geopend."
        UnreadableCase{"HundredMegabytes",
                       [](const std::string& path) { fs::resize_file(path, 100 << 20); }, 2000_msg},
        UnreadableCase{"WithoutReadPermission",
                       [](const std::string& path) {
                         // Replaces every bit with owner-write only, so nobody has read rights.
                         // Root ignores the bits, which is why this case is marked to open as the
                         // ordinary user.
                         fs::permissions(path, fs::perms::owner_write, fs::perm_options::replace);
                       },
                       2000_msg, true}),
    [](const testing::TestParamInfo<UnreadableCase>& info) {
      // The case names become test names, so each must be unique and a valid identifier.
      return std::string(info.param.name);
    });

// The kind of a file can change on disk while it is listed.
TEST_F(FileManagerDialogTest, AFileOfAnotherKindByNowIsAnErrorAndTheDialogEnds) {
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  const WhenModal user(dialog, [&] {
    SelectRowOf(dialog, copy_);
    // The copy is rewritten with last year's header while it is still listed as a file of this
    // year.
    WriteReturn(copy_, "Verzoek XR2012\r\n\x1a", "P. de Boer", "111222333");
    ClickOn(*dialog.OkButton());
  });
  dialog.Show();
  EXPECT_FALSE(dialog.IsModified());
  // The type and year check happens at OK, and the dialog ends after its error instead of running
  // again.
  EXPECT_EQ(ShownTexts(sink_),
            Texts{"Het bestand kan niet worden geopend, omdat het type en jaar niet overeenkomt."});
  EXPECT_EQ(GetApplication()->GetDataRoot()->CurrentDataFile(), open_);
}

TEST_F(FileManagerDialogTest, AnEmptyFolderSaysSoAndOkIsOff) {
  const std::string empty = home.File("leeg");
  fs::create_directory(empty);
  WxFileManagerDialog& dialog = Made(kDocumentOwn, empty);
  // FillFolder can be called again on the same dialog; each call replaces the list, the
  // information line and OK's state.
  dialog.FillFolder(empty);
  EXPECT_EQ(FromWx(dialog.InformationLine()->GetLabel()),
            "In de map " + empty + " staan geen bestanden.");
  // With no rows there is nothing to open, so OK is disabled.
  EXPECT_FALSE(dialog.OkButton()->IsEnabled());
  dialog.FillFolder(folder_);
  EXPECT_TRUE(dialog.OkButton()->IsEnabled());
  // Refilling with files clears the information line and enables OK again.
  EXPECT_EQ(FromWx(dialog.InformationLine()->GetLabel()), "");
}

TEST_F(FileManagerDialogTest, MyDocumentsIsOnTopOfTheTreeAndTheWorkingFolderComesBack) {
  // The working folder is recorded before the dialog is made, to compare after it is destroyed.
  const std::string working = FileSystemBytes(wxGetCwd());
  WxFileManagerDialog& dialog = Made(kDocumentOwn, open_);
  std::vector<WxGenericDirCtrlOnDialog::Entry> entries;
  std::string shown;
  const WhenModal user(dialog, [&] {
    entries = dialog.Tree()->TopEntries();
    shown = dialog.Tree()->SelectedFolder();
    // Moves the working folder while the dialog runs, so that getting it back at the end is shown
    // to be the dialog's doing.
    ASSERT_TRUE(wxSetWorkingDirectory(FileSystemName(home.Path())));
    ClickOn(*dialog.CancelButton());
  });
  dialog.Show();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0].label, "Mijn documenten");
  EXPECT_EQ(entries[0].path, home.Path() + "/Documents");
  // The tree opens on the data folder. The paths are compared ignoring case.
  EXPECT_TRUE(SamePathNoCase(shown, folder_));
  EXPECT_TRUE(dialog.DocumentsButton()->IsShown());
  // The working folder is checked only after Destroy, so it is the destruction that brings it
  // back.
  static_cast<PlatformControl&>(dialog).Destroy();
  EXPECT_EQ(FileSystemBytes(wxGetCwd()), working);
}

// --- a shared data folder ----------------------------------------------------------------------

// The program's answers for an edition whose data folder is shared (no such edition ships here):
// the detail toggle, and the data folder's own entry in the tree.
class SharedFolderHost : public FileManagerHost {
 public:
  explicit SharedFolderHost(std::string folder) : folder_(std::move(folder)) {}
  std::vector<DocumentKind> DocumentKinds() const override {
    // The one kind: the own kind, listed by the ".XRD" extension.
    return {{"", ".XRD", "Tarvalon", 0x5852, 2013, true, kDocumentOwn}};
  }
  int TaxYear() const override { return 2013; }
  std::string ProductCode() const override { return "XR"; }
  bool ShowsPrefillKind() const override { return false; }
  bool ShowsPartnerNumber() const override { return false; }
  bool ShowsSharedFolderDetails() const override { return true; }
  bool UsesSharedDataFolder() const override { return true; }
  std::string DataFolder() const override { return folder_; }
  std::string CurrentFile() const override { return {}; }
  int HelpTopic() const override { return 815; }
  // Each message shows as "M" followed by its number, so the test can see which message labels a
  // tree entry.
  std::string MessageText(MessageNumber number) const override {
    return "M" + std::to_string(static_cast<int>(number));
  }
  // Ignores the path and fills in the same summary each time, counting the calls so the test sees
  // when summaries are read.
  bool ReadFileSummary(const std::string& /*path*/, ReturnFileSummary& summary) override {
    ++summariesRead;
    summary.nameDeclarant = "Gedeeld";
    summary.citizenNumberDeclarant = "123456782";
    summary.taxYear = 2013;
    summary.documentTypeCode = 0x5852;
    return true;
  }
  bool OpenFile(const std::string& /*path*/, int& report) override {
    // Reports 1 and succeeds whatever the path.
    report = 1;
    return true;
  }

  // Public so the test can read the count after the run.
  int summariesRead = 0;

 private:
  std::string folder_;
};

TEST_F(DialogTest, ASharedDataFolderHasItsEntryAndTheDetailsAreReadOnlyWhenAsked) {
  TempFolder shared;
  // The file's contents are never parsed, since this host's ReadFileSummary ignores the file. Only
  // its name, "12345678", is used.
  std::ofstream(shared.File("12345678.xrd")) << "x";
  auto host = std::make_unique<SharedFolderHost>(shared.Path() + "/");
  SharedFolderHost& answers = *host;
  // The dialog takes ownership of the host. The reference kept above stays valid while the dialog
  // lives.
  auto* dialog = new WxFileManagerDialog(&Main(), std::move(host));
  static_cast<PlatformControl*>(dialog)->SetText(shared.Path() + "/");
  // The toggle exists because the host's ShowsSharedFolderDetails answers true.
  ASSERT_NE(dialog->DetailToggle(), nullptr);
  std::vector<WxGenericDirCtrlOnDialog::Entry> entries;
  std::string shown;
  Texts unread;
  Texts read;
  const WhenModal user(*dialog, [&] {
    entries = dialog->Tree()->TopEntries();
    shown = dialog->Tree()->SelectedFolder();
    // Cells read before the toggle is set, when no summary has been read yet.
    unread = {FromWx(dialog->List()->GetItemText(0, 1)), FromWx(dialog->List()->GetItemText(0, 2))};
    // SetValue on a wx toggle button sends no event, so the list is refilled by hand to pick up
    // the detail setting.
    dialog->DetailToggle()->SetValue(true);
    dialog->FillFolder(shared.Path());
    read = {FromWx(dialog->List()->GetItemText(0, 1)), FromWx(dialog->List()->GetItemText(0, 2))};
    ClickOn(*dialog->CancelButton());
  });
  dialog->Show();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].label, "Mijn documenten");
  // The second top entry is the shared data folder, labelled with message 1403.
  EXPECT_EQ(entries[1].label, "M1403");
  EXPECT_TRUE(SamePathNoCase(entries[1].path, shared.Path()));
  EXPECT_TRUE(SamePathNoCase(shown, shared.Path()));
  // Without the details the file's name stands for the number, and nothing is read.
  EXPECT_EQ(unread, (Texts{"1234.56.78", "?"}));
  // With details the summary's number "123456782" shows as "1234.56.782", and its name shows in
  // place of "?".
  EXPECT_EQ(read, (Texts{"1234.56.782", "Gedeeld"}));
  // One read means only the refill after the toggle read a summary.
  EXPECT_EQ(answers.summariesRead, 1);
  static_cast<PlatformControl*>(dialog)->Destroy();
}

}  // namespace
