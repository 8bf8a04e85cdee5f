// The file manager's rules without a window: the rows made of saved returns' summaries, their
// texts and icons, the order of the rows, the title and place, and the folder walk that finds a
// folder's files whatever the case of their extension.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/ui/desktop/DesktopTestSupport.h"
#include "ui/dialogs/FileManagerParts.h"
#include "ui/rules/FileManagerRules.h"

namespace {

using Entries = std::vector<FileListEntry>;
using Texts = std::vector<std::string>;

// The product's kinds: its own file of this year, and last year's files to take over.
std::vector<DocumentKind> Kinds(bool own, bool takeOver) {
  // Each kind lists an extension, a name, a type code, a tax year, an enabled flag and a last
  // number. Only the 2013 kind is enabled by own, and the two 2012 kinds by takeOver. So
  // Kinds(true, false) gives ScannedExtensions just ".XRD", and DialogDocumentKind returns 2 only
  // when the 2012 kinds are on.
  return {{"", ".XRD", "Tarvalon", 0x5852, 2013, own, 1},
          {"", ".IBD", "Aangifte inkomstenbelasting", 0x4942, 2012, takeOver, 2},
          {"", ".XRD", "Tarvalon", 0x5852, 2012, takeOver, 2}};
}

// The tax year 2013 matches the first kind. The three prefixes are the texts FileStatusText puts
// before the send times, one chosen per sendType in the FileStatus table.
FileListSettings Settings() {
  FileListSettings settings;
  settings.taxYear = 2013;
  settings.sentText = "Verzonden: ";
  settings.prefilledText = "Klaargezet: ";
  settings.otherText = "Status: ";
  return settings;
}

// The type code defaults to the one both XRD kinds share, so the year alone picks this year's kind
// or last year's. The nine-digit number is what CitizenNumberColumn groups as 1234.56.782.
ReturnFileSummary Summary(int year, int type = 0x5852) {
  ReturnFileSummary summary;
  summary.nameDeclarant = "J. Jansen";
  summary.citizenNumberDeclarant = "123456782";
  summary.taxYear = year;
  summary.documentTypeCode = type;
  return summary;
}

// --- the rows ------------------------------------------------------------------------------------

TEST(FileRows, ThisYearsFileHasTheFirstIconLastYearsTheSecond) {
  const auto kinds = Kinds(true, true);
  // This year's summary matches the enabled 2013 kind, giving one row with icon 0. The path and
  // the saved time 100 pass into the row unchanged.
  const Entries thisYear = EntriesFromSummary(Summary(2013), "/d/a.xrd", 100, kinds, Settings());
  ASSERT_EQ(thisYear.size(), 1u);
  EXPECT_EQ(thisYear[0].icon, 0);
  EXPECT_EQ(thisYear[0].type, "XR");
  EXPECT_EQ(thisYear[0].path, "/d/a.xrd");
  EXPECT_EQ(thisYear[0].saved, 100);
  // The same type code with year 2012 matches the enabled take-over kind, so the row gets icon 1.
  const Entries lastYear = EntriesFromSummary(Summary(2012), "/d/b.xrd", 100, kinds, Settings());
  ASSERT_EQ(lastYear.size(), 1u);
  EXPECT_EQ(lastYear[0].icon, 1);
  // The other type code with 2012 matches the .IBD kind. It shows type "IB" and shares icon 1 with
  // every last-year file.
  const Entries incomeTax =
      EntriesFromSummary(Summary(2012, 0x4942), "/d/c.ibd", 100, kinds, Settings());
  ASSERT_EQ(incomeTax.size(), 1u);
  EXPECT_EQ(incomeTax[0].type, "IB");
  EXPECT_EQ(incomeTax[0].icon, 1);
}

TEST(FileRows, AFileOfAKindNotEnabledOrOfAnotherYearOrProductIsNotListed) {
  // With takeOver off, the 2012 kinds are disabled, so a last-year file gives an empty vector
  // rather than a row of another kind.
  EXPECT_TRUE(
      EntriesFromSummary(Summary(2012), "/d/b.xrd", 0, Kinds(true, false), Settings()).empty());
  // No kind has year 2011, even with every kind enabled.
  EXPECT_TRUE(
      EntriesFromSummary(Summary(2011), "/d/b.xrd", 0, Kinds(true, true), Settings()).empty());
  // This type code equals no kind's code, so a matching year alone does not list the file.
  EXPECT_TRUE(
      EntriesFromSummary(Summary(2013, 0x5853), "/d/b.xrd", 0, Kinds(true, true), Settings())
          .empty());
}

TEST(FileRows, IconsWithoutImagesAndThePrefillKind) {
  FileListSettings settings = Settings();
  // Without prefillIcon the result never exceeds 1: year 2010 with 2 gives 1, and 2013 with 4 also
  // gives 1.
  EXPECT_EQ(FileIcon(2010, 2, settings), 1);  // at most the last image
  EXPECT_EQ(FileIcon(2014, 1, settings), 0);
  EXPECT_EQ(FileIcon(2013, 4, settings), 1);
  settings.prefillIcon = true;
  // With prefillIcon set, the second argument 4, and year 2010 with 2, both reach icon 2.
  EXPECT_EQ(FileIcon(2013, 4, settings), 2);
  EXPECT_EQ(FileIcon(2010, 2, settings), 2);
  settings.icons = false;
  // With icons off the result is -1, even for this year's own kind.
  EXPECT_EQ(FileIcon(2013, 1, settings), -1);
}

TEST(FileRows, ThePartnersNameFollowsAnAmpersandAndHisNumberOnlyWhenAsked) {
  ReturnFileSummary summary = Summary(2013);
  summary.namePartner = "M. de Vries";
  summary.citizenNumberPartner = "111222333";
  FileListSettings settings = Settings();
  Entries rows = EntriesFromSummary(summary, "/d/a.xrd", 0, Kinds(true, false), settings);
  ASSERT_EQ(rows.size(), 1u);
  // The partner's name is joined after " & ", but the number column keeps the declarant's number
  // alone until partnerNumbers is set.
  EXPECT_EQ(rows[0].name, "J. Jansen & M. de Vries");
  EXPECT_EQ(rows[0].citizenNumbers, "123456782");
  settings.partnerNumbers = true;
  rows = EntriesFromSummary(summary, "/d/a.xrd", 0, Kinds(true, false), settings);
  // Both nine-digit numbers are joined with no separator. CellText groups only the first nine
  // digits and leaves the partner's digits as they are.
  EXPECT_EQ(rows[0].citizenNumbers, "123456782111222333");
  EXPECT_EQ(CellText(rows[0], FileColumn::kCitizenNumber), "1234.56.782111222333");
}

// One row of the status table; name becomes the suffix of the generated test's name.
struct StatusCase {
  const char* name;
  char sendType;
  const char* first;
  const char* second;
  const char* status;
};

class FileStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(FileStatus, ReadsTheSendState) {
  ReturnFileSummary summary = Summary(2013);
  // The send type picks the prefix: ' ' none, 'D' sent, 'U' placed ready, and 'I' the other text.
  summary.sendType = GetParam().sendType;
  summary.sendTimeDeclarant = GetParam().first;
  summary.sendTimePartner = GetParam().second;
  EXPECT_EQ(FileStatusText(summary, Settings()), GetParam().status);
}

// An empty declarant time means "In bewerking" even when the partner has a time. Two times are
// joined by " / " after one prefix.
INSTANTIATE_TEST_SUITE_P(
    Table, FileStatus,
    testing::Values(
        StatusCase{"NotSent", ' ', "", "", "In bewerking"},
        StatusCase{"NotSentThoughThePartnerHasAText", 'D', "", "20130401", "In bewerking"},
        StatusCase{"Sent", 'D', "20130401 12:30", "", "Verzonden: 20130401 12:30"},
        StatusCase{"PlacedReady", 'U', "20130401", "", "Klaargezet: 20130401"},
        StatusCase{"OtherKind", 'I', "20130401", "", "Status: 20130401"},
        StatusCase{"BothPersons", 'D', "20130401", "20130402", "Verzonden: 20130401 / 20130402"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
  const char* numbers;
  const char* column;
};

class CitizenNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(CitizenNumbers, AreFormattedAsFarAsTheyReach) {
  // Dots go in after the fourth and the sixth character, only when a character follows. "1234"
  // stays "1234", while "12345" becomes "1234.5".
  EXPECT_EQ(CitizenNumberColumn(GetParam().numbers), GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Table, CitizenNumbers,
                         testing::Values(NumberCase{"123456782", "1234.56.782"}, NumberCase{"", ""},
                                         NumberCase{"123", "123"}, NumberCase{"1234", "1234"},
                                         NumberCase{"12345", "1234.5"},
                                         NumberCase{"123456", "1234.56"},
                                         NumberCase{"1234567", "1234.56.7"}));

TEST(FileRows, WithoutSummaryTheFileNameStandsForTheNumber) {
  // The file's stem stands in as the number, and name and status become "?". The saved time and
  // type are taken from the arguments.
  const FileListEntry entry = EntryWithoutSummary("/d/12345678.xrd", 7, "XR");
  EXPECT_EQ(entry.type, "XR");
  EXPECT_EQ(entry.citizenNumbers, "12345678");
  EXPECT_EQ(entry.name, "?");
  EXPECT_EQ(entry.status, "?");
  EXPECT_EQ(entry.saved, 7);
  // A short name is shown as it is, not read past its end.
  EXPECT_EQ(CellText(EntryWithoutSummary("/d/ab.xrd", 0, "XR"), FileColumn::kCitizenNumber), "ab");
}

TEST(FileRows, TheSavedTimeInTheLocalZone) {
  // The old zone is copied into a string because setenv may invalidate the pointer getenv
  // returned. The old zone is restored at the end.
  const char* previous = std::getenv("TZ");
  const std::string saved = previous != nullptr ? previous : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // 1364819400 seconds is 01-04-2013 12:30 in UTC, shown as day-month-year then hour and minute.
  EXPECT_EQ(SavedTimeText(1364819400), "01-04-2013 12:30");
  EXPECT_EQ(SavedTimeText(0), "01-01-1970 00:00");
  ::setenv("TZ", "Europe/Amsterdam", 1);
  ::tzset();
  // Amsterdam keeps summer time on 1 April, two hours ahead of UTC, so the same instant shows
  // 14:30.
  EXPECT_EQ(SavedTimeText(1364819400), "01-04-2013 14:30");
  // The zone is put back, or unset if it was unset, and tzset reruns so later tests see the
  // machine's zone.
  if (previous != nullptr) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

// What a screen reader hears of a row: the columns in the order they show, each with its header.
TEST(FileRows, ARowIsSpokenColumnByColumnWithItsHeaders) {
  const Texts headers = {"Soort", "Burgerservicenummer", "Naam", "Laatst bewaard", "Status"};
  struct Case {
    const char* name;
    Texts headers;
    Texts cells;
    std::string spoken;
  };
  // Each cell is spoken as "header cell", joined by ", ". An empty cell is dropped with its
  // header, a cell without a header is said alone, and no cells give "".
  const std::vector<Case> cases = {
      {"every column",
       headers,
       {"XR", "1234.56.782", "Jan de Vries & Els de Vries", "01-04-2013 14:30", "In bewerking"},
       "Soort XR, Burgerservicenummer 1234.56.782, Naam Jan de Vries & Els de Vries, "
       "Laatst bewaard 01-04-2013 14:30, Status In bewerking"},
      {"an empty cell is left out",
       headers,
       {"XR", "", "?", "01-04-2013 14:30", "?"},
       "Soort XR, Naam ?, Laatst bewaard 01-04-2013 14:30, Status ?"},
      {"without a status column",
       {"Soort", "Sofinummer", "Naam", "Laatst bewaard"},
       {"XR", "1234.56.78", "P. de Boer", "02-01-2013 09:05"},
       "Soort XR, Sofinummer 1234.56.78, Naam P. de Boer, Laatst bewaard 02-01-2013 09:05"},
      {"a cell without a header is said alone",
       {"Soort", ""},
       {"XR", "extra", "meer"},
       "Soort XR, extra, meer"},
      {"no cells", headers, {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpokenRow(c.headers, c.cells), c.spoken) << c.name;
}

// --- the order -----------------------------------------------------------------------------------

Texts NamesInOrder(const Entries& entries, const FileListSort& sort) {
  Texts names;
  // The sort returns indices into entries rather than reordering them. They are mapped back to
  // names so expectations read as names.
  for (const std::size_t index : sort.Order(entries)) names.push_back(entries[index].name);
  return names;
}

TEST(FileOrder, ASecondClickOnTheSameColumnReversesTheOrder) {
  // The fields run icon, type, citizen numbers, name, saved time, status, path, as the later
  // orders by number and saved time show.
  Entries entries(3);
  entries[0] = {0, "XR", "3", "bakker", 300, "", "/d/c"};
  entries[1] = {0, "XR", "1", "Aarts", 200, "", "/d/a"};
  entries[2] = {0, "XR", "2", "Cornelis", 100, "", "/d/b"};
  FileListSort sort;
  sort.Click(FileColumn::kName);
  // Names compare without regard to case, so "bakker" falls between "Aarts" and "Cornelis".
  EXPECT_EQ(NamesInOrder(entries, sort), (Texts{"Aarts", "bakker", "Cornelis"}));  // any case
  sort.Click(FileColumn::kName);
  EXPECT_TRUE(sort.Reversed());
  EXPECT_EQ(NamesInOrder(entries, sort), (Texts{"Cornelis", "bakker", "Aarts"}));
  // Switching columns resets the direction. Saved times 100, 200, 300 then give Cornelis, Aarts,
  // bakker.
  sort.Click(FileColumn::kSaved);  // another column starts ascending
  EXPECT_FALSE(sort.Reversed());
  EXPECT_EQ(NamesInOrder(entries, sort), (Texts{"Cornelis", "Aarts", "bakker"}));
  sort.Click(FileColumn::kCitizenNumber);
  EXPECT_EQ(NamesInOrder(entries, sort), (Texts{"Aarts", "Cornelis", "bakker"}));
}

TEST(FileOrder, EqualKeysFollowTheirPaths) {
  Entries entries(2);
  entries[0] = {0, "XR", "1", "Jansen", 1, "", "/d/b"};
  entries[1] = {0, "XR", "1", "Jansen", 1, "", "/d/a"};
  FileListSort sort;
  sort.Click(FileColumn::kName);
  const std::vector<std::size_t> order = sort.Order(entries);
  // Both keys tie, so the path decides: "/d/a" at index 1 comes before "/d/b" at index 0.
  EXPECT_EQ(order, (std::vector<std::size_t>{1, 0}));
}

TEST(FileOrder, RowsAreColouredAlternately) {
  // Even rows take entry 9 and odd rows entry 10.
  EXPECT_EQ(RowColourEntry(0), 9);
  EXPECT_EQ(RowColourEntry(1), 10);
  EXPECT_EQ(RowColourEntry(2), 9);
}

TEST(FileOrder, TheNameColumnTakesTheNumberColumnsWidth) {
  // Without the flag the result is the second width. With it, the smaller of the two: 60 against
  // 80 gives 60.
  EXPECT_EQ(NameColumnWidth(120, 80, false), 80);
  EXPECT_EQ(NameColumnWidth(60, 80, false), 80);
  EXPECT_EQ(NameColumnWidth(120, 80, true), 80);
  EXPECT_EQ(NameColumnWidth(60, 80, true), 60);
}

// --- the dialog ----------------------------------------------------------------------------------

TEST(FileDialog, TheTitleFollowsTheIncomeTaxKindWithoutItsMnemonic) {
  // With the own kind enabled the first text is used, and with only take-over kinds the second.
  // The mnemonic '&' is stripped in either case.
  EXPECT_EQ(FileManagerTitle(Kinds(true, false), "&Gegevens overnemen", "Vorig jaar"),
            "Gegevens overnemen");
  EXPECT_EQ(FileManagerTitle(Kinds(false, true), "Gegevens overnemen", "&Vorig jaar"),
            "Vorig jaar");
  EXPECT_EQ(DialogDocumentKind(Kinds(false, true)), 2);
  EXPECT_EQ(DialogDocumentKind(Kinds(false, false)), 0);
}

TEST(FileDialog, ALittleLeftOfCentreOnTheMainWindow) {
  // 0.9 x 780 = 702, 0.8 x 560 = 448 (fractions dropped).
  EXPECT_EQ(FileManagerPlace(20, 30, 800, 600, 780, 560), (FileManagerRect{44, 105, 702, 448}));
  // 0.9 × 1001 = 900.9 and 0.8 × 700 = 560, so the width drops its fraction to 900.
  EXPECT_EQ(FileManagerPlace(0, 0, 1024, 768, 1001, 700), (FileManagerRect{30, 103, 900, 560}));
}

TEST(FileDialog, NetworkFolders) {
  // A path counts as a network path when it starts with two backslashes or two slashes. A single
  // leading slash does not count.
  EXPECT_TRUE(IsNetworkPathText("\\\\server\\deel"));
  EXPECT_TRUE(IsNetworkPathText("//server/deel"));
  EXPECT_FALSE(IsNetworkPathText("/home/jan"));
  // These four file system type codes are expected to count as network, and the three local ones
  // below are not.
  for (const std::int64_t type : {0x6969LL, 0x517BLL, 0xFF534D42LL, 0xFE534D42LL})
    EXPECT_TRUE(IsNetworkFileSystemType(type)) << type;
  for (const std::int64_t type : {0xEF53LL, 0x01021994LL, 0x58465342LL})  // ext4, tmpfs, xfs
    EXPECT_FALSE(IsNetworkFileSystemType(type)) << type;
  EXPECT_FALSE(IsNetworkFolder("/tmp"));
}

// --- the folder walk
// -------------------------------------------------------------------------------

TEST(FolderWalk, TwoKindsSharingAnExtensionScanItOnce) {
  // Extensions come once each, in first-seen order, and only from enabled kinds. Two XRD kinds
  // give one ".XRD", and none enabled gives an empty list.
  EXPECT_EQ(ScannedExtensions(Kinds(true, true)), (Texts{".XRD", ".IBD"}));
  EXPECT_EQ(ScannedExtensions(Kinds(true, false)), (Texts{".XRD"}));
  EXPECT_TRUE(ScannedExtensions(Kinds(false, false)).empty());
}

TEST(FolderWalk, FindsTheFolderOwnFilesWhateverTheCaseOfTheirExtension) {
  TempFolder folder;
  // "e.xrd.bak" ends in .bak, "xrd" has no extension, and "f.txt" is another kind, so none of
  // these is found.
  for (const char* name : {"a.XRD", "b.xrd", "c.Xrd", "d.ibd", "e.xrd.bak", "xrd", "f.txt"})
    std::ofstream(folder.File(name)) << "x";
  // The walk stays in the folder itself: sub/g.xrd is not found, and neither is the directory
  // named map.xrd.
  std::filesystem::create_directory(folder.File("sub"));
  std::ofstream(folder.File("sub/g.xrd")) << "x";
  std::filesystem::create_directory(folder.File("map.xrd"));
  // Matching ignores case, so all three spellings are found, expected in name order.
  EXPECT_EQ(FilesWithExtension(folder.Path(), ".XRD"),
            (Texts{folder.File("a.XRD"), folder.File("b.xrd"), folder.File("c.Xrd")}));
  EXPECT_EQ(FilesWithExtension(folder.Path(), ".ibd"), (Texts{folder.File("d.ibd")}));
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(FilesWithExtension(folder.File("geen"), ".XRD").empty());
  // The extension is accepted with or without its dot. "/d/.xrd" is a name with no extension, and
  // ".xrd" in a directory part is ignored.
  EXPECT_TRUE(HasExtensionNoCase("/d/x.XrD", "xrd"));
  EXPECT_FALSE(HasExtensionNoCase("/d/.xrd", ".xrd"));
  EXPECT_FALSE(HasExtensionNoCase("/d.xrd/x", ".xrd"));
}

}  // namespace
