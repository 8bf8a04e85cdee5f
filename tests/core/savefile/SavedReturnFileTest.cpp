// Writing and reading saved returns against the two-person tree.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/savefile/BuildStamp.h"
#include "core/savefile/SavedReturnFormat.h"
#include "core/savefile/SavefileSeams.h"
#include "tests/core/savefile/SaveFileFixture.h"

namespace fs = std::filesystem;
using savefile::Record;

namespace {

// The header that starts every saved return of this tax year. The key byte follows it directly, so
// several tests splice another header onto the rest of a saved file by cutting at this string's
// size.
constexpr std::string_view kHeader = "Verzoek XR2013\r\n\x1a";

// True only for a value longer than ten characters whose first ten are digits. A record holding a
// bare pair with nothing after it therefore does not count as a member record here.
bool StartsWithPair(const std::string& value) {
  return value.size() > 10 && std::all_of(value.begin(), value.begin() + 10,
                                          [](char c) { return c >= '0' && c <= '9'; });
}

// The member records' texts after their index pair.
std::vector<std::string> MemberTexts(const std::vector<Record>& records) {
  std::vector<std::string> texts;
  for (const Record& record : records) {
    // The ten digits are two five-digit indexes, component then member, so what follows them is
    // the "path=value" text.
    if (StartsWithPair(record.value)) texts.push_back(record.value.substr(10));
  }
  return texts;
}

class SavedReturnFileTest : public SaveFileTest {
 protected:
  // Saves the filled request, empties the tree and reads the file back.
  FileState SaveAndReload(const std::string& path) {
    // EXPECT rather than ASSERT lets the helper go on to empty and read, and each caller asserts
    // on the read state that is returned.
    EXPECT_EQ(file->Write(path), FileState::kOk);
    // Emptying the tree first means anything a later snapshot shows must have come from the file.
    EXPECT_TRUE(root->Reinitialise(true));
    return file->Read(path, false);
  }
};

}  // namespace

TEST_F(SavedReturnFileTest, RoundTripOfAFilledTwoPersonRequest) {
  // With a fiscal partner, the partner's members, the partner's PIN among them, are filled and go
  // through the save too.
  Root().fiscalPartner = true;
  FillRequest();
  const auto before = Snapshot();
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(SaveAndReload(path), FileState::kOk);
  EXPECT_EQ(Snapshot(), before);
  // The PIN of either person never reaches the file, and reading leaves it empty.
  const std::string bytes = ReadBytes(path);
  // Every record is searched for the PIN member's name, so neither person's PIN may appear under
  // any pair or key.
  for (const Record& record : RecordsOf(bytes)) {
    EXPECT_EQ(record.value.find("sPin"), std::string::npos) << record.value;
  }
  EXPECT_TRUE(Read("/aangever.verzend.handtekening.sPin1", true).IsEmpty());
  EXPECT_TRUE(Read("/partner.verzend.handtekening.sPin1", true).IsEmpty());
  // The user's return is readable by the user alone.
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // Only the owner's read and write bits may be set; group and others get none.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Summary() holds what the Read inside SaveAndReload took from the file.
  EXPECT_EQ(file->Summary().nameDeclarant, "Jan Jansen");
}

TEST_F(SavedReturnFileTest, FileLayout) {
  Root().fiscalPartner = true;
  Root().done = true;  // the send components apply
  FillRequest();
  Write("/aangever.verzend.cVerzendType", GomValue::FromChar('P'));
  // The summary carries the taxpayer's send type whoever is current.
  host->person = Person::kPartner;
  // The key byte is pinned through the seam so that the byte right after the header can be
  // compared with a known value.
  SavefileSeams().keyByteSource = []() -> std::uint8_t { return 0x9C; };
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  // Writing must leave the current person as it was.
  EXPECT_EQ(host->CurrentPerson(), Person::kPartner);
  const std::string bytes = ReadBytes(path);
  ASSERT_EQ(bytes.substr(0, kHeader.size()), kHeader);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[kHeader.size()]), 0x9C);
  const auto records = RecordsOf(bytes);
  ASSERT_GT(records.size(), 10u);
  // Records 0 to 7 are the summary: a marker, the taxpayer's name and citizen number, the
  // partner's, both send times and the send type. Record 8 is the build stamp, and member records
  // start at 9.
  const std::vector<std::string> summary = {"\n",
                                            "Jan Jansen",
                                            "123456782",
                                            "Els Jansen-de Vries",
                                            "111222333",
                                            Root().SendTimeDeclarant(),
                                            Root().SendTimePartner(),
                                            "P"};
  for (std::size_t i = 0; i < summary.size(); ++i) {
    // Summary records carry an empty key, as member records do; the trailer is the record written
    // with a key.
    EXPECT_EQ(records[i].key, "");
    EXPECT_EQ(records[i].value, summary[i]) << i;
  }
  EXPECT_EQ(records[8].value, savefile::BuildStamp());
  // Member records: index pair, path, '=', value, in index order.
  const auto [component, member] = MemberOf("/aangever.sNaam");
  char pair[16];
  // %05d pads each index to five digits, so component 3 and member 12 become "0000300012".
  std::snprintf(pair, sizeof pair, "%05d%05d", component, member);
  const auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) {
    return record.value == std::string(pair) + "aangever.sNaam=Jan Jansen";
  });
  EXPECT_NE(found, records.end());
  std::vector<std::string> pairs;
  // The condition i + 1 < size stops before the trailer, so only member records must start with a
  // pair.
  for (std::size_t i = 9; i + 1 < records.size(); ++i) {
    ASSERT_TRUE(StartsWithPair(records[i].value)) << records[i].value;
    pairs.push_back(records[i].value.substr(0, 10));
  }
  // Fixed-width digit text sorts in index order. When adjacent_find finds no equal neighbours, no
  // member was written twice.
  EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
  EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end());
  // Root members carry no component path; empty values are left out.
  EXPECT_NE(std::find(MemberTexts(records).begin(), MemberTexts(records).end(), "versieNummer=11"),
            MemberTexts(records).end());
  // The last record is the trailer, under the key 32767.
  EXPECT_EQ(records.back().key, "32767");
}

TEST_F(SavedReturnFileTest, WithoutAFiscalPartnerThePartnerSummaryIsEmpty) {
  // FillEveryMember still fills the partner's name and number; without a fiscal partner the
  // summary must leave them out.
  Root().fiscalPartner = false;
  FillRequest();
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  ReturnFileSummary summary;
  ASSERT_EQ(file->ReadSummary(path, summary), FileState::kOk);
  EXPECT_EQ(summary.nameDeclarant, "Jan Jansen");
  EXPECT_EQ(summary.citizenNumberDeclarant, "123456782");
  EXPECT_EQ(summary.namePartner, "");
  EXPECT_EQ(summary.citizenNumberPartner, "");
  // The tax year follows the header; the take-over test gets 2012 from a 2012 header.
  EXPECT_EQ(summary.taxYear, 2013);
  EXPECT_EQ(summary.documentTypeCode, 0x5852);
}

TEST_F(SavedReturnFileTest, EqualsSignsAndEveryByteButTabRoundTrip) {
  std::string every;
  // Bytes 1 to 255. NUL is left out, and TAB, the only byte that changes, comes back as a space.
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  // Values that hold '=' several times or start with one show that a record splits at the '='
  // after the path, not at a later one.
  Write("/aangever.pagina.loon.regels(0).sOmschrijving", Text("a=b==c="));
  Write("/aangever.pagina.loon.regels(1).sOmschrijving", Text(every));
  Write("/aangever.pagina.loon.regels(2).sOmschrijving", Text("=begint met is"));
  Write("/aangever.sNaam", Text("Naam=met\tTAB"));
  const std::string path = DataFile("x.xrd");
  ASSERT_EQ(SaveAndReload(path), FileState::kOk);
  EXPECT_EQ(Read("/aangever.pagina.loon.regels(0).sOmschrijving", true).Text(), "a=b==c=");
  std::string expected = every;
  std::replace(expected.begin(), expected.end(), '\t', ' ');  // the format has no room for a TAB
  EXPECT_EQ(Read("/aangever.pagina.loon.regels(1).sOmschrijving", true).Text(), expected);
  EXPECT_EQ(Read("/aangever.pagina.loon.regels(2).sOmschrijving", true).Text(), "=begint met is");
  EXPECT_EQ(Read("/aangever.sNaam", true).Text(), "Naam=met TAB");
}

TEST_F(SavedReturnFileTest, AValueTooLongForARecordFailsTheSaveNamesItAndKeepsTheOldFile) {
  FillRequest();
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const std::string before = ReadBytes(path);
  // Set by other means than typing: a member whose maximum was lifted.
  const std::string member = "aangever.pagina.loon.regels(3).sOmschrijving";
  auto* row =
      dynamic_cast<TestRegel*>(ComponentAt(ComponentIndex("/aangever.pagina.loon.regels(3)")));
  ASSERT_NE(row, nullptr);
  // A maximum of 0 lifts the member's limit, as the unstorable-member test shows with maxLength 0.
  // This lets a value longer than its record be set.
  row->sOmschrijving_.Stored().SetMaxLength(0);
  // The message for code 2041 gets the member's path in its %s, which the queued-text check below
  // relies on.
  host->messages[2041] = "M2041 %s";
  sink->Clear();
  // The room is what a 1023-character record leaves after the ten-digit pair, the path and the
  // '='. For this 44-character path that is 1023 - 10 - 44 - 1 = 968.
  const std::size_t room = savefile::MaxMemberValueLength(member);
  EXPECT_EQ(room, 1023u - 10 - member.size() - 1);
  Write("/" + member, Text(std::string(room, 'x')));
  ASSERT_EQ(file->Write(path), FileState::kOk) << "the longest value its record holds";
  const std::string longest = ReadBytes(path);

  // One character more than the room must fail the whole save, not shorten the value.
  Write("/" + member, Text(std::string(room + 1, 'x')));
  EXPECT_EQ(file->Write(path), FileState::kWriteFailed);
  // The failed save leaves the file of the last good save byte for byte.
  EXPECT_EQ(ReadBytes(path), longest);
  EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"M2041 " + member});
  // The save at full room really replaced the first file, so the equality above is not met
  // trivially.
  EXPECT_NE(longest, before);
}

TEST_F(SavedReturnFileTest, EveryTextMemberFilledToItsMaximumIsSavedAndReopened) {
  // No stored text member declares more than its record holds, so none can fail a save.
  for (const UnstorableTextMember& member : UnstorableTextMembers()) {
    // Each member reported here is named with its declared maximum and the room its record has.
    ADD_FAILURE() << member.path << " holds " << member.maxLength << ", its record " << member.room;
  }
  Root().fiscalPartner = true;
  FillRequest();
  int filled = 0;
  std::size_t longest = 0;
  // Every component is visited by index, and empty slots are skipped.
  for (int index = 0; index < ComponentCount(); ++index) {
    Component* component = ComponentAt(index);
    if (component == nullptr || index == RootIndex()) continue;  // the root keeps the program's
    // Members are walked until MemberRow answers null.
    for (int member = 0; component->MemberRow(member) != nullptr; ++member) {
      if (component->MemberKindOf(member) != MemberKind::Attribute) continue;
      // A read of the member gives its value kind and its maximum length; only text attributes are
      // filled.
      const GomValue value = component->AccessMember(member, GomValue(), true, nullptr, false);
      if (value.Kind() != ValueKind::Text) continue;
      // Printable characters and Windows-1252 letters, to the last one the member holds.
      std::string text;
      // Characters are added until the member's maximum. For example, i 0 to 5 give '!' to '&', i
      // 6 gives 0xE9, and i 7 gives '('. The cycle '!' + i % 94 stays within '!' to '~'.
      for (int i = 0; text.size() < static_cast<std::size_t>(value.MaxLength()); ++i) {
        text.push_back(i % 7 == 6 ? '\xe9' : static_cast<char>('!' + i % 94));
      }
      // A forced write, so that relevance cannot stop it. The read-back then shows that the member
      // kept the whole text.
      MemberRef(index, member).Write(GomValue::FromText(text), MemberWriteMode::kForced);
      EXPECT_EQ(component->AccessMember(member, GomValue(), true, nullptr, false).Text(), text);
      ++filled;
      longest = std::max(longest, text.size());
    }
  }
  EXPECT_GT(filled, 10);
  // At least one member reaches the longest length a stored text may declare, so the save below
  // holds the longest values.
  EXPECT_EQ(longest, static_cast<std::size_t>(kMaxStorableTextLength));
  const auto before = Snapshot();
  ASSERT_EQ(SaveAndReload(DataFile("12345678.xrd")), FileState::kOk);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SavedReturnFileTest, AMemberWithoutAMaximumIsOneAFileMightNotHold) {
  auto* row =
      dynamic_cast<TestRegel*>(ComponentAt(ComponentIndex("/aangever.pagina.loon.regels(0)")));
  ASSERT_NE(row, nullptr);
  row->sOmschrijving_.Stored().SetMaxLength(0);
  const auto found = UnstorableTextMembers();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, "aangever.pagina.loon.regels(0).sOmschrijving");
  EXPECT_EQ(found[0].maxLength, 0);
  EXPECT_EQ(found[0].room, 1023u - 10 - found[0].path.size() - 1);
}

TEST_F(SavedReturnFileTest, MembersAreSetWithForceWhateverTheOrderOfRelevance) {
  // The send component applies only to a complete request; its values must come back even when
  // the request does not count as complete while the file is read.
  Root().done = true;
  FillRequest();
  Write("/aangever.verzend.bVerzendOk", GomValue::FromBool(true));
  Write("/aangever.verzend.sVerzendTijdstip", Text("01-02-2013 10:11"));
  Partner().applicable = false;  // the partner's return does not apply ...
  const auto before = Snapshot();
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  ASSERT_TRUE(root->Reinitialise(true));
  // The request no longer counts as done while the file is read, so the send component does not
  // apply at read time.
  Root().done = false;
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_EQ(Snapshot(), before);  // ... and still keeps everything it held
  EXPECT_TRUE(Read("/aangever.verzend.bVerzendOk", true).IsTrue());
  EXPECT_EQ(Read("/aangever.verzend.sVerzendTijdstip", true).Text(), "01-02-2013 10:11");
}

TEST_F(SavedReturnFileTest, AnotherBuildIsRestoredByPath) {
  Root().fiscalPartner = true;
  FillRequest();
  const auto before = Snapshot();
  const std::string path = DataFile("ander.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  // Another build: another stamp, every component one index further, and a member that this
  // build no longer has.
  const std::string other = RewriteRecords(ReadBytes(path), [](std::vector<Record>& records) {
    // A stamp other than this build's. The component indexes are shifted below, so if the pairs
    // were trusted they would land on wrong members; an equal snapshot shows records are placed by
    // path.
    records[8].value = "Jan  1 2000 00:00:00";
    for (std::size_t i = 9; i < records.size(); ++i) {
      // The first five digits are the component index.
      const int component = std::stoi(records[i].value.substr(0, 5));
      std::string pair = std::to_string(component + 1);
      // Pads on the left to five digits. For example, component 7 becomes "8" and gets four zeros:
      // "00008".
      pair.insert(0, 5 - std::min<std::size_t>(5, pair.size()), '0');
      records[i].value.replace(0, 5, pair);
    }
    // Members this build lacks, one with a pair and one without, must be passed over without
    // failing the read.
    records.push_back({"", "0000100001aangever.weg.wBedrag=5"});
    records.push_back({"", "aangever.ookWeg=J"});
  });
  WriteBytes(path, other);
  ASSERT_TRUE(root->Reinitialise(true));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SavedReturnFileTest, APairThatNamesAnotherMemberThanItsPathIsNotTrusted) {
  const std::string path = DataFile("paar.xrd");
  Write("/aangever.bedrag.wBedrag", GomValue::FromInt(500));
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const auto [vinkje, vinkjeMember] = MemberOf("/aangever.vinkje.bGeselecteerd");
  const std::string crafted = RewriteRecords(ReadBytes(path), [&](std::vector<Record>& records) {
    for (Record& record : records) {
      const auto at = record.value.find("aangever.bedrag.wBedrag=");
      if (at == std::string::npos) continue;
      char pair[16];
      std::snprintf(pair, sizeof pair, "%05d%05d", vinkje, vinkjeMember);
      // The record's pair now names the check box while its path still names the amount.
      record.value.replace(0, 10, pair);
    }
  });
  WriteBytes(path, crafted);
  ASSERT_TRUE(root->Reinitialise(true));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  // The amount is restored from the path; the check box below stays unset.
  EXPECT_EQ(Read("/aangever.bedrag.wBedrag", true).NumberAsInt(), 500);
  EXPECT_FALSE(Read("/aangever.vinkje.bGeselecteerd", true).IsTrue());
}

TEST_F(SavedReturnFileTest, OnlyStoredAttributesAreSetFromAFile) {
  const std::string path = DataFile("kind.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const auto [signature, pin] = MemberOf("/aangever.verzend.handtekening.sPin1");
  const auto [verzend, reset] = MemberOf("/aangever.verzend.ACTResetVerzendScherm()");
  // The action must be found, so that the pair formatted from it is a real index.
  ASSERT_GE(reset, 0);
  const std::string crafted = RewriteRecords(ReadBytes(path), [&](std::vector<Record>& records) {
    char pair[16];
    std::snprintf(pair, sizeof pair, "%05d%05d", signature, pin);
    // The PIN is offered both with a pair and by path alone. It is not a stored attribute, so
    // neither record may set it.
    records.push_back({"", std::string(pair) + "aangever.verzend.handtekening.sPin1=99999"});
    records.push_back({"", "aangever.verzend.handtekening.sPin1=88888"});
    std::snprintf(pair, sizeof pair, "%05d%05d", verzend, reset);
    // An action member, not an attribute, must not be set either.
    records.push_back({"", std::string(pair) + "aangever.verzend.ACTResetVerzendScherm()=J"});
    records.push_back({"", "9999999999aangever.sNaam=Buiten de boom"});  // pair out of range
  });
  WriteBytes(path, crafted);
  ASSERT_TRUE(root->Reinitialise(true));
  // A PIN set before the read shows whether the file overwrote it.
  Write("/aangever.verzend.handtekening.sPin1", Text("11111"));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_EQ(Read("/aangever.verzend.handtekening.sPin1", true).Text(), "11111");
  EXPECT_EQ(Read("/aangever.sNaam", true).Text(), "Buiten de boom");  // found by its path
}

TEST_F(SavedReturnFileTest, OlderRecordFormsAreRead) {
  FillRequest();
  const auto before = Snapshot();
  const std::string path = DataFile("oud.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const std::string saved = ReadBytes(path);
  // Four-digit index pairs with this build's stamp, and pairs dropped altogether.
  const std::string fourDigits = RewriteRecords(saved, [](std::vector<Record>& records) {
    // Records 0 to 8, the summary and the stamp, are left as they are.
    for (std::size_t i = 9; i < records.size(); ++i) {
      std::string& value = records[i].value;
      // Drops the leading digit of each five-digit index: "0001200034aangever..." becomes
      // "00120034aangever...". This holds while each index is below 10000.
      value = value.substr(1, 4) + value.substr(6, 4) + value.substr(10);
    }
  });
  const std::string noPairs = RewriteRecords(saved, [](std::vector<Record>& records) {
    for (std::size_t i = 9; i < records.size(); ++i) records[i].value.erase(0, 10);
  });
  // The first summary form: no marker and no send fields.
  const std::string formZero = RewriteRecords(saved, [](std::vector<Record>& records) {
    // The send fields 5 to 7 are erased before the marker. Erasing record 0 first would shift them
    // down to 4 to 6.
    records.erase(records.begin() + 5, records.begin() + 8);
    records.erase(records.begin());
  });
  // Each form is written over the same path, and each must restore the same snapshot.
  for (const std::string& bytes : {fourDigits, noPairs, formZero}) {
    WriteBytes(path, bytes);
    ASSERT_TRUE(root->Reinitialise(true));
    ASSERT_EQ(file->Read(path, false), FileState::kOk);
    EXPECT_EQ(Snapshot(), before);
  }
  // The path now holds the first summary form, so the send time is empty and the send type is a
  // space.
  ReturnFileSummary summary;
  ASSERT_EQ(file->ReadSummary(path, summary), FileState::kOk);
  EXPECT_EQ(summary.nameDeclarant, "Jan Jansen");
  EXPECT_EQ(summary.sendTimeDeclarant, "");
  EXPECT_EQ(summary.sendType, ' ');
}

TEST_F(SavedReturnFileTest, IndexPairFormsAndTheirStates) {
  const std::string path = DataFile("paren.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const std::string saved = ReadBytes(path);
  struct Case {
    const char* record;
    FileState state;
  };
  // Each case adds one record after the real members, with the read state that record must give.
  for (const Case& c :
       {Case{"00012-0001aangever.sNaam=x", FileState::kBadRecord},
        Case{"0001x00001aangever.sNaam=x", FileState::kBadHeader},
        Case{"123=x", FileState::kBadHeader}, Case{"1234567=x", FileState::kBadHeader},
        Case{"12345678=x", FileState::kOk}, Case{"0000100002=", FileState::kOk}}) {
    WriteBytes(path, RewriteRecords(saved, [&](std::vector<Record>& records) {
                 records.push_back({"", c.record});
               }));
    // Both values of Read's second argument must give the same state.
    EXPECT_EQ(file->Read(path, true), c.state) << c.record;
    EXPECT_EQ(file->Read(path, false), c.state) << c.record;
  }
}

TEST_F(SavedReturnFileTest, FileStates) {
  const std::string path = DataFile("staat.xrd");
  // Nothing has been saved at this path yet.
  EXPECT_EQ(file->Read(path, true), FileState::kMissing);
  EXPECT_EQ(file->Read(path, false), FileState::kMissing);
  EXPECT_EQ(file->Read("", false), FileState::kOk);  // no file: nothing to read
  EXPECT_EQ(file->Read("", true), FileState::kMissing);
  // An empty path cannot be written.
  EXPECT_EQ(file->Write(""), FileState::kCannotWrite);
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const std::string saved = ReadBytes(path);
  // Names are matched as Windows matches them.
  EXPECT_EQ(file->Read(DataFile("STAAT.XRD"), true), FileState::kOk);
  struct Case {
    const char* name;
    std::string bytes;
    FileState state;
  };
  // The same bytes under the previous year's header.
  const std::string wrongHeader = "Verzoek XR2011\r\n\x1a" + saved.substr(kHeader.size());
  const std::string badCrc = RewriteRecords(saved, [](std::vector<Record>& records) {
    records.push_back({"32767", "0"});  // an early trailer with a wrong CRC
  });
  // A taxpayer's name of 73 characters in the summary.
  const std::string longName = RewriteRecords(
      saved, [](std::vector<Record>& records) { records[1].value = std::string(73, 'n'); });
  // Replaces the summary's leading marker.
  const std::string otherForm =
      RewriteRecords(saved, [](std::vector<Record>& records) { records[0].value = "\x0b"; });
  const std::string wrongTrailerKey = RewriteRecords(saved, [](std::vector<Record>& records) {
    // A trailer-like record one key below 32767.
    records.push_back({"32766", "0"});
  });
  const std::string memberWithKey = RewriteRecords(saved, [](std::vector<Record>& records) {
    // A member record written under a key.
    records.push_back({"1", "aangever.sNaam=x"});
  });
  for (const Case& c : {Case{"header", wrongHeader, FileState::kBadHeader},
                        Case{"summary", longName, FileState::kBadHeader},
                        Case{"form", otherForm, FileState::kBadHeader},
                        Case{"trailer key", wrongTrailerKey, FileState::kBadRecord},
                        Case{"member key", memberWithKey, FileState::kBadRecord},
                        Case{"header only", std::string(kHeader), FileState::kBadHeader}}) {
    WriteBytes(path, c.bytes);
    EXPECT_EQ(file->Read(path, true), c.state) << c.name;
  }
  WriteBytes(path, badCrc);
  EXPECT_EQ(file->Read(path, true), FileState::kBadCrc);
  // Bytes after the trailer.
  WriteBytes(path, saved + "na de afsluiter");
  EXPECT_EQ(file->Read(path, true),
            FileState::kOk);  // the trailer ends the file; what follows is not read
  std::string flipped = saved;
  flipped[saved.size() - 3] ^= 0x01;  // inside the trailer's value
  WriteBytes(path, flipped);
  EXPECT_EQ(file->Read(path, true), FileState::kBadCrc);
  // A folder where the file should be is not writable.
  fs::create_directories(DataFile("map.xrd"));
  EXPECT_EQ(file->Write(DataFile("map.xrd")), FileState::kNotWritable);
}

TEST_F(SavedReturnFileTest, ReadingMarksAFileOfAnotherVersion) {
  const std::string path = DataFile("versie.xrd");
  // The file will claim version 10.
  Write("/versieNummer", Text("10"));
  ASSERT_EQ(file->Write(path), FileState::kOk);
  ASSERT_TRUE(root->Reinitialise(true));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  // The flag is cleared because the file's version differs from the program's.
  EXPECT_FALSE(Read("/bProgrammaEnDataVersiesGelijk", true).IsTrue());
  EXPECT_EQ(Read("/versieNummer", true).Text(), "11");  // this program's afterwards
  EXPECT_EQ(Read("/leveranciersCode", true).Text(), "QZOL");

  ASSERT_TRUE(root->Reinitialise(true));
  // A file written with this program's own version reads as equal.
  ASSERT_EQ(file->Write(path), FileState::kOk);
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_TRUE(Read("/bProgrammaEnDataVersiesGelijk", true).IsTrue());
}

namespace {

// Logs each call as text, in order. Start answers accept, Offer takes every record, and Finish
// answers finishes.
class RecordingHandOver : public ForeignRecordHandOver {
 public:
  bool Start(int year, int typeCode) override {
    calls.push_back("Start(" + std::to_string(year) + ", " + std::to_string(typeCode) + ")");
    return accept;
  }
  bool Offer(std::string_view path, std::string_view value) override {
    calls.push_back(std::string(path) + "=" + std::string(value));
    return true;
  }
  bool Finish() override {
    calls.push_back("Finish");
    return finishes;
  }

  bool accept = true;
  bool finishes = true;
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(SavedReturnFileTest, AFileTakenOverHandsItsRecordsToTheTakeOver) {
  Write("/aangever.sNaam", Text("Vorig Jaar"));
  Write("/aangever.bedrag.wBedrag", GomValue::FromInt(1200));
  const std::string path = DataFile("vorig.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  // Last year's program: its header and its own stamp.
  const std::string lastYear = RewriteRecords(ReadBytes(path), [](std::vector<Record>& records) {
    // A stamp other than this build's, together with the 2012 header below, makes the reader offer
    // the records to the take-over.
    records[8].value = "Nov 28 2011 14:03:51";
  });
  // Only the header is replaced; the key byte and the records after it stay.
  WriteBytes(path, "Verzoek XR2012\r\n\x1a" + lastYear.substr(kHeader.size()));
  RecordingHandOver handOver;
  file->SetHandOver(&handOver);
  ASSERT_TRUE(root->Reinitialise(true));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  ASSERT_GE(handOver.calls.size(), 3u);
  // Start receives the header's year and the file's type code before any record.
  EXPECT_EQ(handOver.calls.front(), "Start(2012, 22610)");
  EXPECT_EQ(handOver.calls.back(), "Finish");
  EXPECT_NE(std::find(handOver.calls.begin(), handOver.calls.end(), "aangever.sNaam=Vorig Jaar"),
            handOver.calls.end());
  EXPECT_NE(std::find(handOver.calls.begin(), handOver.calls.end(), "aangever.bedrag.wBedrag=1200"),
            handOver.calls.end());
  EXPECT_EQ(Read("/aangever.sNaam", true).Text(), "");  // nothing went into the tree itself
  // The summary's year follows the file's header, not the program's.
  EXPECT_EQ(file->Summary().taxYear, 2012);

  // A take-over that cannot be finished has put nothing into the return: the file does not read.
  handOver.finishes = false;
  handOver.calls.clear();
  ASSERT_TRUE(root->Reinitialise(true));
  // The finish failed, so the read reports kBadRecord and the tree stays empty.
  EXPECT_EQ(file->Read(path, false), FileState::kBadRecord);
  ASSERT_FALSE(handOver.calls.empty());
  EXPECT_EQ(handOver.calls.back(), "Finish");
  EXPECT_EQ(Read("/aangever.sNaam", true).Text(), "");
  // Restored so that the next part tests refusal alone.
  handOver.finishes = true;

  // Not taken over: the records are found by their paths.
  handOver.accept = false;
  handOver.calls.clear();
  ASSERT_TRUE(root->Reinitialise(true));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  // Start refused the file, so neither Offer nor Finish follows.
  EXPECT_EQ(handOver.calls, std::vector<std::string>{"Start(2012, 22610)"});
  EXPECT_EQ(Read("/aangever.sNaam", true).Text(), "Vorig Jaar");
  // Detaching the take-over, so that the last read uses the tree alone.
  file->SetHandOver(nullptr);

  // A file of another year that carries this build's stamp can only be a damaged one of ours.
  ASSERT_EQ(file->Write(path), FileState::kOk);
  // A freshly saved file with this build's stamp, given last year's header.
  WriteBytes(path, "Verzoek XR2012\r\n\x1a" + ReadBytes(path).substr(kHeader.size()));
  EXPECT_EQ(file->Read(path, true), FileState::kBadHeader);
}

TEST_F(SavedReturnFileTest, ProgramSettingsRecordsThroughTheStore) {
  // Record 2 is not yet set, so nothing is read.
  EXPECT_FALSE(file->ReadRecord(2, 260).has_value());
  ASSERT_TRUE(file->WriteRecord(2, "/data/12345678.xrd"));
  ASSERT_TRUE(file->WriteRecord(3, "J"));
  EXPECT_EQ(file->ReadRecord(2, 260), "/data/12345678.xrd");
  // The second argument caps the length: 5 gives "/data".
  EXPECT_EQ(file->ReadRecord(2, 5), "/data");
  // Record 4 was never written.
  EXPECT_FALSE(file->ReadRecord(4, 260).has_value());
  // The file of the program's own folder, named after the product and the year.
  EXPECT_EQ(SettingsFile(), configFolder + "/xr2013.dat");
  // The settings file opens with its own 23-byte header, and the year is in it.
  EXPECT_EQ(ReadBytes(SettingsFile()).substr(0, 23), "Programmadata XR2013\r\n\x1a");
}
