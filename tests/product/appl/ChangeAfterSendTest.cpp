// A change of a request filed wholly or in part, in an XRCAppl with the product's root (the tax
// model's answers faked) over a built resource folder: what the program asks and which send
// records a yes clears, for edits made as a screen makes them (through a binding, inside a
// transaction); and random sequences of sends and edits, filed through the real PIN send run with
// scripted documents and client, in which nobody's unchanged request is filed twice and what was
// filed last is what the request holds after a send that succeeded.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/appl/ApplFacade.h"
#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/send/SendServices.h"
#include "product/appl/ProductApplicationHost.h"
#include "product/appl/SendService.h"
#include "product/appl/XRCAppl.h"
#include "product/appl/XRProductHooks.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/product/appl/ProductFixture.h"

using namespace appltest;
using namespace producttest;

namespace {

constexpr char kFilerNumber[] = "123456782";
constexpr char kPartnerNumber[] = "111222333";

// Stored members a screen edits: each person's own, and one of a part both persons share.
constexpr char kFilersOwn[] = "/aangever.sNaam";
constexpr char kPartnersOwn[] = "/partner.sNaam";
constexpr char kShared[] = "/aangever.box2.aanmBelang.wBedrag";

constexpr char kDone[] = "/aangever.verzend.bDone";
constexpr char kFilerAccepted[] = "/aangever.verzend.bVerzendOk";
constexpr char kPartnerAccepted[] = "/partner.verzend.bVerzendOk";

// The send records: the request's done mark and each person's accepted send.
struct Records {
  bool done = false;
  bool filerAccepted = false;
  bool partnerAccepted = false;
  friend bool operator==(const Records&, const Records&) = default;
};

std::ostream& operator<<(std::ostream& os, const Records& r) {
  return os << "{done " << r.done << ", filer " << r.filerAccepted << ", partner "
            << r.partnerAccepted << "}";
}

Records ReadRecords() { return {Truth(kDone), Truth(kFilerAccepted), Truth(kPartnerAccepted)}; }

void WriteRecords(const Records& r) {
  SetAt(kDone, GomValue::FromBool(r.done));
  SetAt(kFilerAccepted, GomValue::FromBool(r.filerAccepted));
  SetAt(kPartnerAccepted, GomValue::FromBool(r.partnerAccepted));
}

std::map<int, std::string> Messages(std::string_view edition) {
  auto messages = DefaultMessages(edition);
  for (int number : {3110, 15235, 15346, 25511, 25512, 25520, 25521, 25522, 25523, 25524, 25525})
    messages[number] = "[" + std::to_string(number) + "]";
  return messages;
}

class ChangeAfterSendFixture : public ProductFixture {
 protected:
  void TearDown() override {
    Engine().application = nullptr;
    ProductFixture::TearDown();
  }

  XRCAppl& Start(std::string_view edition) {
    EXPECT_TRUE(StartAll(MakeProgramFolder(Messages(edition))))
        << ::testing::PrintToString(QueuedTexts());
    auto& appl = *static_cast<XRCAppl*>(GetApplication());
    applicationHost_.emplace(appl);
    Engine().application = &*applicationHost_;
    return appl;
  }

  // A completed request of the filer and a fiscal partner, joint or not.
  void Complete(bool joint) {
    SetAt("/aangever.soFi.sNr", GomValue::FromText(kFilerNumber));
    SetAt("/aangever.bDone", GomValue::FromBool(true));
    model_->SetFiscalPartner(true);
    SetAt("/partner.soFi.sNr", GomValue::FromText(kPartnerNumber));
    SetAt("/partner.bDone", GomValue::FromBool(true));
    SetAt("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar(joint ? 'J' : 'N'));
    ASSERT_EQ(GetApplication()->GetDataRoot()->IsJointRequest(), joint);
  }

  // Types the text into the member as a screen does: through a binding, inside the screen's
  // transaction. True when the member changed.
  bool Edit(std::string_view path, std::string_view text) {
    const MemberRef at = ResolveMember(path);
    EXPECT_TRUE(at.Exists()) << path;
    GOMDataREF binding(at.ComponentIndex(), at.MemberIndex(), at.Kind(), nullptr);
    CAppl* appl = GetApplication();
    EXPECT_TRUE(appl->BeginTransaction());
    const bool changed = binding.SetFromText(text, nullptr);
    EXPECT_TRUE(appl->CommitTransaction());
    return changed;
  }

  std::optional<ProductApplicationHost> applicationHost_;
};

// --- the three states ---------------------------------------------------------------------------

struct ChangeCase {
  const char* name;
  const char* edition;  // ABCD places the request ready for signing, QZOL files it with a PIN
  bool joint;
  Records before;
  const char* edited;
  const char* question;  // empty: nothing is asked, and the change goes ahead
  Records afterYes;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class WhatWasFiledTest : public ChangeAfterSendFixture,
                         public ::testing::WithParamInterface<ChangeCase> {};

// A refusal leaves the member and the records as they were; a yes lets the change through and
// clears what the case names.
TEST_P(WhatWasFiledTest, AsksAboutWhatWasFiledAndClearsOnlyThat) {
  const ChangeCase& c = GetParam();
  Start(c.edition);
  Complete(c.joint);
  ASSERT_TRUE(Edit(c.edited, "1"));  // the member holds something before the send
  WriteRecords(c.before);
  ASSERT_TRUE(GuardSentState(true, 1));  // as the send left it
  const std::vector<std::string> asked =
      *c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{};

  sink_.Clear();
  sink_.scriptedAnswers = {MessageAnswer::kNo};
  EXPECT_EQ(Edit(c.edited, "2"), asked.empty());
  EXPECT_EQ(ShownTexts(), asked);
  if (!asked.empty()) {
    EXPECT_EQ(ReadRecords(), c.before) << "a refusal changes nothing";
    EXPECT_EQ(ValueAt(c.edited).Text(), "1");
    sink_.Clear();
    sink_.scriptedAnswers = {MessageAnswer::kYes};
    EXPECT_TRUE(Edit(c.edited, "2"));
    EXPECT_EQ(ShownTexts(), asked);
  }
  EXPECT_EQ(ReadRecords(), c.afterYes);
  EXPECT_EQ(ValueAt(c.edited).Text(), "2");
}

constexpr Records kNothing{false, false, false};
constexpr Records kFiler{false, true, false};
constexpr Records kPartner{false, false, true};
constexpr Records kBoth{false, true, true};
constexpr Records kWhole{true, true, true};

const ChangeCase kChanges[] = {
    // Nothing filed.
    {"NothingFiledFilerEdited", "ABCD", true, kNothing, kFilersOwn, "", kNothing},
    {"NothingFiledPartnerEdited", "QZOL", true, kNothing, kPartnersOwn, "", kNothing},
    {"NothingFiledSharedEdited", "ABCD", true, kNothing, kShared, "", kNothing},
    // One person of a joint request filed (the send failed at the second): a change of the filed
    // person asks, says which part was filed, and a yes clears that person's record only.
    {"FilerFiledFilerEdited", "ABCD", true, kFiler, kFilersOwn, "[25522][15346]", kNothing},
    // In a PIN edition the question says whose PIN the filed part went with and keeps a print of
    // that part, not of the whole request.
    {"FilerFiledFilerEditedPin", "QZOL", true, kFiler, kFilersOwn, "[25522][3110][25525][15346]",
     kNothing},
    {"FilerFiledPartnerEdited", "ABCD", true, kFiler, kPartnersOwn, "", kFiler},
    {"FilerFiledPartnerEditedPin", "QZOL", true, kFiler, kPartnersOwn, "", kFiler},
    {"FilerFiledSharedEdited", "QZOL", true, kFiler, kShared, "[25522][3110][25525][15346]",
     kNothing},
    {"PartnerFiledPartnerEdited", "ABCD", true, kPartner, kPartnersOwn, "[25523][15346]", kNothing},
    {"PartnerFiledPartnerEditedPin", "QZOL", true, kPartner, kPartnersOwn,
     "[25523][25524][25525][15346]", kNothing},
    {"PartnerFiledSharedEditedPin", "QZOL", true, kPartner, kShared, "[25523][25524][25525][15346]",
     kNothing},
    {"PartnerFiledFilerEdited", "QZOL", true, kPartner, kFilersOwn, "", kPartner},
    // The whole request filed: any change asks the edition's question and clears both records.
    {"WholeFiledPartnerEdited", "ABCD", true, kWhole, kPartnersOwn, "[25512][15346]", kNothing},
    {"WholeFiledFilerEditedPin", "QZOL", true, kWhole, kFilersOwn, "[25521][3110][15235][15346]",
     kNothing},
    {"WholeFiledNotJoint", "ABCD", false, kWhole, kFilersOwn, "[25511][15346]", kNothing},
    {"BothAcceptedNotYetDone", "ABCD", true, kBoth, kPartnersOwn, "[25512][15346]", kNothing},
    {"FilerAcceptedNotJointIsTheWholeRequest", "QZOL", false, kFiler, kFilersOwn,
     "[25520][3110][15235][15346]", kNothing},
};

INSTANTIATE_TEST_SUITE_P(States, WhatWasFiledTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// --- random sequences ---------------------------------------------------------------------------

// What a person's filing message carries of the request: that person's own data and the shared
// part (the scripted documents build it from the current person, as the real ones do).
std::string Content(Person person) {
  const char* own = person == Person::kTaxpayer ? kFilersOwn : kPartnersOwn;
  const char* number = person == Person::kTaxpayer ? "/aangever.soFi.sNr" : "/partner.soFi.sNr";
  return ValueAt(number).Text() + "|" + ValueAt(own).Text() + "|" + ValueAt(kShared).Text();
}

class ScriptedDocument : public SendDocument {
 public:
  std::string Text() override {
    return inner_ != nullptr ? inner_->Text() : Content(GomCurrentPerson());
  }
  bool Embed(SendDocument& inner, std::string_view) override {
    inner_ = &inner;
    return true;
  }

 private:
  SendDocument* inner_ = nullptr;
};

class ScriptedDocuments : public SendDocuments {
 public:
  std::unique_ptr<SendDocument> Create(SendTemplate, bool, SendProgressSink*) override {
    return std::make_unique<ScriptedDocument>();
  }
};

struct Filing {
  Person person;
  std::string message;
};

// Accepts or refuses each message as the sequence's generator says; records what was accepted.
class ScriptedClient : public WebserviceClient {
 public:
  ScriptedClient(std::mt19937& random, double acceptance, std::vector<Filing>& accepted)
      : random_(random), acceptance_(acceptance), accepted_(accepted) {}
  bool Send(std::string_view first, std::string_view) override {
    if (std::bernoulli_distribution(acceptance_)(random_) == false) return false;
    accepted_.push_back({GomCurrentPerson(), std::string(first)});
    return true;
  }
  std::string ResultText1() const override { return {}; }
  std::string ResultText2() const override { return {}; }
  std::string ResultText3() const override { return {}; }
  std::string ResultText4() const override { return "01-04-2013 12:00:00"; }

 private:
  std::mt19937& random_;
  double acceptance_;
  std::vector<Filing>& accepted_;
};

class FilingSequenceTest : public ChangeAfterSendFixture {
 protected:
  XRCAppl& StartFiling() {
    XRCAppl& appl = Start("QZOL");
    SendServiceParts parts;
    parts.documents = &documents_;
    parts.pinClient = [this] {
      return std::make_unique<ScriptedClient>(random_, acceptance_, accepted_);
    };
    parts.backup = [] { return true; };
    appl.SetSendService(std::make_unique<SendService>(appl, std::move(parts)));
    return appl;
  }

  // The product's send (which saves around the PIN send); after a successful one the send
  // screen marks the request done.
  bool Send() {
    const bool sent = GetApplication()->Send();
    if (sent) SetAt(kDone, GomValue::FromBool(true));
    return sent;
  }

  ScriptedDocuments documents_;
  std::mt19937 random_;
  double acceptance_ = 0.6;
  std::vector<Filing> accepted_;
};

// A person's unchanged request is filed again only where the rule for a request sent as a whole
// wants it: a change after it was sent clears both persons' records.
TEST_F(FilingSequenceTest, NobodysUnchangedRequestIsFiledTwice) {
  StartFiling();
  Complete(true);
  constexpr int kSequences = 100;
  constexpr int kSteps = 10;
  const std::array<const char*, 3> editable = {kFilersOwn, kPartnersOwn, kShared};
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    random_.seed(static_cast<std::mt19937::result_type>(sequence));
    WriteRecords(kNothing);
    ASSERT_TRUE(GuardSentState(true, 0));
    for (const char* path : editable) SetAt(path, GomValue::FromText("0"));
    accepted_.clear();
    std::map<Person, std::string> lastFiled;
    std::map<Person, bool> refileAllowed;
    std::ostringstream steps;
    int edits = 0;

    const auto send = [&](double acceptance) {
      acceptance_ = acceptance;
      const std::size_t before = accepted_.size();
      const bool sent = Send();
      steps << (sent ? "sent " : "send-failed ");
      for (std::size_t i = before; i < accepted_.size(); ++i) {
        const Filing& f = accepted_[i];
        const auto last = lastFiled.find(f.person);
        if (last != lastFiled.end() && last->second == f.message) {
          EXPECT_TRUE(refileAllowed[f.person]) << "sequence " << sequence << ": " << f.message
                                               << " filed twice after " << steps.str();
        }
        lastFiled[f.person] = f.message;
        refileAllowed[f.person] = false;
      }
      if (!sent) return;
      // What was filed last is what the request holds.
      for (Person p : {Person::kTaxpayer, Person::kPartner})
        EXPECT_EQ(lastFiled[p], Content(p)) << "sequence " << sequence << ": " << steps.str();
    };

    for (int step = 0; step < kSteps; ++step) {
      if (std::uniform_int_distribution<int>(0, 2)(random_) == 0) {
        send(0.5);
        continue;
      }
      const char* path = editable[std::uniform_int_distribution<std::size_t>(0, 2)(random_)];
      const bool yes = std::bernoulli_distribution(0.8)(random_);
      sink_.answer = yes ? MessageAnswer::kYes : MessageAnswer::kNo;
      const Records before = ReadRecords();
      const bool wholeFiled = before.done || (before.filerAccepted && before.partnerAccepted);
      const bool changed = Edit(path, std::to_string(++edits));
      steps << "edit" << path << (changed ? " " : "-refused ");
      // The rule kept for a request sent as a whole: a yes clears both persons' records.
      if (wholeFiled && !(ReadRecords() == before)) {
        refileAllowed[Person::kTaxpayer] = true;
        refileAllowed[Person::kPartner] = true;
      }
    }
    sink_.answer = MessageAnswer::kYes;
    send(1.0);  // the last send goes through
  }
}

}  // namespace
