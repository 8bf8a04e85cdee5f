// The product's root inside the running program (an XRCAppl over a built resource folder, the real
// saved-return file in a private home): a filled two-person request saved and opened again, by
// index pair and, for a file of another build and version, by path with the questions answered;
// printing and the choice of the current person, which go through the application object.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/savefile/BuildStamp.h"
#include "core/savefile/RecordCodec.h"
#include "product/appl/XRProductHooks.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/product/appl/ProductFixture.h"
#include "tests/support/StubFormEngineHost.h"

namespace {

using namespace appltest;
using namespace producttest;

// The form engine as the print action meets it: every print is recorded with the person current
// while it ran.
class PrintRecorder : public StubFormEngineHost {
 public:
  struct Print {
    std::string script;
    int pages;
    std::optional<std::string> file;
    int preview;
    Person person;
  };

  bool PrintWithScript(std::string_view script, int pages, std::string* file,
                       int preview) override {
    prints.push_back({std::string(script), pages,
                      file != nullptr ? std::optional<std::string>(*file) : std::nullopt, preview,
                      GomCurrentPerson()});
    return printResult;
  }

  std::vector<Print> prints;
  bool printResult = true;
};

class RootInProgramTest : public ProductFixture {
 protected:
  void SetUp() override {
    ProductFixture::SetUp();
    IfaceSeams().formEngine = &printer_;
  }

  XRCGOM& Start() {
    EXPECT_TRUE(StartAll(MakeProgramFolder(DefaultMessages("QZOL"))))
        << ::testing::PrintToString(QueuedTexts());
    appl = GetApplication();
    return *ProductRootOf(*CGOM::Root());
  }
  void WithPartner() {
    model_->SetFiscalPartner(true);
    CalcCache::Instance().InvalidateAll();
  }

  PrintRecorder printer_;
  CAppl* appl = nullptr;
};

// --- a filled request ----------------------------------------------------------------------------

template <class Visit>
void ForEachStoredAttribute(Visit&& visit) {
  for (int index = 0; index < ComponentCount(); ++index) {
    Component* component = ComponentAt(index);
    if (component == nullptr) continue;
    MemberKind kind = MemberKind::None;
    std::string_view name;
    for (int member = 0; component->MemberInfo(member, &kind, &name); ++member) {
      if (kind == MemberKind::Attribute) visit(*component, index, member, name);
    }
  }
}

// A value of the attribute's kind that differs from member to member.
GomValue SampleValue(const GomValue& current, int index, int member) {
  const int n = index * 7 + member;
  switch (current.Kind()) {
    case ValueKind::Number:
      return GomValue::FromInt(1000 + n);
    case ValueKind::Date:
      return GomValue::FromDate(1 + n % 28, 1 + n % 12, 1950 + n % 50);
    case ValueKind::DayMonth:
      return GomValue::FromDayMonth(1 + n % 28, 1 + n % 12);
    case ValueKind::Text:
      return GomValue::FromText("w" + std::to_string(n));
    case ValueKind::Char:
      return GomValue::FromChar(n % 2 == 0 ? 'J' : 'N');
    case ValueKind::Bool:
      return GomValue::FromBool(true);
    case ValueKind::Time:
      return GomValue::FromTime(n % 24, n % 60, 0);
    case ValueKind::Unset:
      break;
  }
  return GomValue();
}

// Every stored attribute of both persons and the root's subtree gets a value (the root's own code
// and version stay those of the program), then names and citizen numbers.
void FillRequest() {
  const int root = RootIndex();
  ForEachStoredAttribute([&](Component& component, int index, int member, std::string_view) {
    if (index == root) return;
    const GomValue current = component.AccessMember(member, GomValue(), true, nullptr, false);
    MemberRef(index, member).Write(SampleValue(current, index, member), MemberWriteMode::kForced);
  });
  MemberRef(root, ComponentAt(root)->MemberIndex("bHeeftOvergenomen"))
      .Write(GomValue::FromBool(true), MemberWriteMode::kForced);
  for (const auto& [path, text] : std::vector<std::pair<const char*, const char*>>{
           {"/aangever.sNaam", "Jan Jansen"},
           {"/aangever.soFi.sNr", "123456782"},
           {"/partner.sNaam", "Els Jansen-de Vries"},
           {"/partner.soFi.sNr", "111222333"},
       }) {
    const MemberRef at = ResolveMember(path);
    ASSERT_TRUE(at.Exists());
    at.Write(GomValue::FromText(text), MemberWriteMode::kForced);
  }
}

// "path=kind:text" of every stored attribute, read with force.
std::vector<std::string> Snapshot() {
  std::vector<std::string> lines;
  ForEachStoredAttribute([&](Component& component, int index, int member, std::string_view) {
    const GomValue value = component.AccessMember(member, GomValue(), true, nullptr, false);
    lines.push_back(MemberPathText(index, member) + "=" +
                    std::to_string(static_cast<int>(value.Kind())) + ":" + value.Text());
  });
  return lines;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file as another build of another version would have written it: another stamp, every
// component one index further, the version "10".
std::string AsAnotherBuild(std::string_view bytes) {
  savefile::RecordReader reader(bytes);
  const auto header = reader.ReadHeader();
  EXPECT_TRUE(header.has_value());
  EXPECT_TRUE(reader.ReadKeyByte());
  savefile::RecordWriter writer(header.value_or(""), reader.Key());
  savefile::Record record;
  bool stamped = false;
  while (reader.Next(record)) {
    if (record.key == savefile::kTrailerKey) break;
    if (record.value == savefile::BuildStamp()) {
      record.value = "Jan  1 2000 00:00:00";
      stamped = true;
    } else if (record.value.size() > 10 &&
               std::all_of(record.value.begin(), record.value.begin() + 10,
                           [](char c) { return c >= '0' && c <= '9'; })) {
      std::string pair = std::to_string(std::stoi(record.value.substr(0, 5)) + 1);
      pair.insert(0, 5 - std::min<std::size_t>(5, pair.size()), '0');
      record.value.replace(0, 5, pair);
      if (record.value.substr(10) == "versieNummer=11")
        record.value.replace(10, 15, "versieNummer=10");
    }
    EXPECT_TRUE(writer.Add(record.key, record.value));
  }
  EXPECT_TRUE(stamped) << "the file carries this build's stamp";
  writer.AddTrailer();
  return writer.TakeBytes();
}

TEST_F(RootInProgramTest, AFilledTwoPersonRequestIsRestoredByIndexPair) {
  Start();
  WithPartner();
  FillRequest();
  const auto before = Snapshot();
  ASSERT_TRUE(appl->SaveReturn());
  const std::string path = appl->GetDataRoot()->CurrentDataFile();
  EXPECT_EQ(path, appl->GetDataFolder() + "12345678.xrd");

  ASSERT_TRUE(appl->ClearReturn());
  ASSERT_NE(Snapshot(), before);
  int opened = 0;
  ASSERT_TRUE(OpenSelectedFile(path, &opened)) << ::testing::PrintToString(QueuedTexts());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(sink_.shown.empty());  // a file of this build and version asks nothing
  // The summary names the partner: fiscal partners for the whole year.
  ReturnFileSummary summary;
  ASSERT_TRUE(appl->GetDataRoot()->ReadFileSummary(path, &summary));
  EXPECT_EQ(summary.namePartner, "Els Jansen-de Vries");
  EXPECT_EQ(summary.citizenNumberPartner, "111222333");
}

TEST_F(RootInProgramTest, AFileOfAnotherBuildAndVersionIsRestoredByPath) {
  Start();
  WithPartner();
  FillRequest();
  const auto before = Snapshot();
  ASSERT_TRUE(appl->SaveReturn());
  const std::string path = appl->GetDataRoot()->CurrentDataFile();
  const std::string other = AsAnotherBuild(ReadBytes(path));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << other;

  // The program asks whether to keep a request of another version: yes keeps it.
  ASSERT_TRUE(appl->ClearReturn());
  sink_.scriptedAnswers = {MessageAnswer::kYes};
  int opened = 0;
  ASSERT_TRUE(OpenSelectedFile(path, &opened)) << ::testing::PrintToString(QueuedTexts());
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].kind, MessageKind::kWarning);
  EXPECT_EQ(Snapshot(), before);  // the version is this program's again
  EXPECT_FALSE(appl->GetDataRoot()->IsForeignFile());

  // No empties the request.
  ASSERT_TRUE(appl->ClearReturn());
  const auto empty = Snapshot();
  sink_.Clear();
  sink_.scriptedAnswers = {MessageAnswer::kNo};
  ASSERT_TRUE(OpenSelectedFile(path, &opened));
  EXPECT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(Snapshot(), empty);
}

// A new request (or another file opened) forgets what the old one remembered: the values held once
// for both persons, the saved answers and the done marks remembered with them.
TEST_F(RootInProgramTest, ANewRequestForgetsWhatTheOldOneRemembered) {
  XRCGOM& root = Start();
  SetAt("/aangever.bDone", GomValue::FromBool(true));
  SetAt("/partner.bInfoPartnerInvullen", GomValue::FromBool(true));
  EXPECT_TRUE(root.Filer()->ACTSaveValues().IsTrue());
  SetAt("/aangever.bDone", GomValue::FromBool(false));
  ASSERT_TRUE(root.AllReturnsDone());
  ASSERT_TRUE(root.Snapshot().taken);
  ASSERT_TRUE(appl->ClearReturn());
  EXPECT_FALSE(root.AllReturnsDone());
  EXPECT_FALSE(root.Snapshot().taken);
  EXPECT_TRUE(root.Filer()->bInfoPartnerInvullen_.Stored().IsEmpty());
}

// --- persons -------------------------------------------------------------------------------------

TEST_F(RootInProgramTest, SelectPersonBySofiNr) {
  XRCGOM& root = Start();
  WithPartner();
  SetAt("/aangever.soFi.sNr", GomValue::FromText("123456782"));
  SetAt("/partner.soFi.sNr", GomValue::FromText("111222333"));
  EXPECT_TRUE(root.SelectPersonBySofiNr("111222333"));
  EXPECT_EQ(GomCurrentPerson(), Person::kPartner);
  EXPECT_FALSE(root.SelectPersonBySofiNr("999999999"));
  EXPECT_EQ(GomCurrentPerson(), Person::kPartner);  // unchanged
  EXPECT_TRUE(root.SelectPersonBySofiNr("123456782"));
  EXPECT_EQ(GomCurrentPerson(), Person::kTaxpayer);
  ASSERT_TRUE(SelectPartner());
  EXPECT_TRUE(root.SelectPersonBySofiNr(""));  // no number: the filer
  EXPECT_EQ(GomCurrentPerson(), Person::kTaxpayer);
  // Without a partner the partner's number is no one's.
  model_->SetFiscalPartner(false);
  CalcCache::Instance().InvalidateAll();
  EXPECT_FALSE(root.SelectPersonBySofiNr("111222333"));
}

TEST_F(RootInProgramTest, TheFiscalPartnerHookAsksTheRoot) {
  Start();
  EXPECT_FALSE(HasFiscalPartner());
  WithPartner();
  EXPECT_TRUE(HasFiscalPartner());
  model_->fiscalPartner = false;  // partners for part of the year only
  CalcCache::Instance().InvalidateAll();
  EXPECT_FALSE(HasFiscalPartner());
}

// --- printing ------------------------------------------------------------------------------------

struct PrintCase {
  const char* name;
  char choice;
  char destination;
  bool preview;
  bool printed;
  const char* script;
  Person person;
  bool toFile;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintActionTest : public RootInProgramTest,
                        public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintActionTest, ThePrintTargetChoosesScriptPersonAndFile) {
  const PrintCase& c = GetParam();
  Start();
  WithPartner();
  SetAt("/printerInst.aangifte", GomValue::FromChar(c.choice));
  SetAt("/printerInst.destination", GomValue::FromChar(c.destination));
  SetAt("/printerInst.filename", GomValue::FromText("uitvoer"));
  SetAt("/printerInst.preview", GomValue::FromBool(c.preview));
  const MemberRef printAction = ResolveMember("/ACTDoAfdrukken()");
  ASSERT_TRUE(printAction.Exists());
  const GomValue result = printAction.Read();
  ASSERT_FALSE(result.IsUnset());
  EXPECT_EQ(result.IsTrue(), c.printed);
  if (!c.printed) {
    EXPECT_TRUE(printer_.prints.empty());
    return;
  }
  ASSERT_EQ(printer_.prints.size(), 1u);
  const PrintRecorder::Print& print = printer_.prints[0];
  EXPECT_EQ(print.script, c.script);
  EXPECT_EQ(print.pages, 0);
  EXPECT_EQ(print.person, c.person);
  EXPECT_EQ(print.preview, c.preview ? 1 : 0);
  EXPECT_EQ(print.file.has_value(), c.toFile);
  if (c.toFile) {
    EXPECT_EQ(*print.file, "uitvoer");
  }
  // The person current before the print is current again.
  EXPECT_EQ(GomCurrentPerson(), Person::kTaxpayer);
}

const PrintCase kPrints[] = {
    {"FilersRequest", 'A', 'P', false, true, "aangifte.PRT", Person::kTaxpayer, false},
    {"PartnersRequestPreviewed", 'P', 'P', true, true, "aangifte.PRT", Person::kPartner, false},
    {"FilersCalculationToAFile", 'Y', 'B', false, true, "bereken.PRT", Person::kTaxpayer, true},
    {"PartnersCalculation", 'Z', 'P', false, true, "bereken.PRT", Person::kPartner, false},
    {"NoChoice", ' ', 'P', false, false, "", Person::kTaxpayer, false},
    {"AnotherChoice", 'X', 'B', false, false, "", Person::kTaxpayer, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrintActionTest, ::testing::ValuesIn(kPrints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RootInProgramTest, APrintOfTheFilerFromThePartnerGivesThePartnerBack) {
  Start();
  WithPartner();
  ASSERT_TRUE(SelectPartner());
  SetAt("/printerInst.aangifte", GomValue::FromChar('Y'));
  printer_.printResult = false;  // the print shows its own failure; the action is done either way
  EXPECT_TRUE(ProductRootOf(*CGOM::Root())->ACTDoAfdrukken().IsTrue());
  ASSERT_EQ(printer_.prints.size(), 1u);
  EXPECT_EQ(printer_.prints[0].person, Person::kTaxpayer);
  EXPECT_EQ(GomCurrentPerson(), Person::kPartner);
}

}  // namespace
