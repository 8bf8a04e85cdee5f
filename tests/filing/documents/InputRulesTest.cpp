// Every input whose value goes into a message takes the message's rule at input: whatever the
// input accepts, the element of the program's own templates (the built "EFR" archive) accepts as
// the message writes it. So a value typed in can never stop a send; only one that came in another
// way (a saved file, a take-over) can, and the send then names the field by its label.
//
// Each bound element is probed through the member it is filled from: a stored member directly
// (its value as the message formats it), a function that hands on a typed value through the input
// it reads (kCarriedInputs), for both persons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/gom/MemberRef.h"
#include "core/gom/MemberTable.h"
#include "filing/documents/ElementValue.h"
#include "filing/documents/Facets.h"
#include "filing/documents/WxXmlDocumentController.h"
#include "tests/filing/documents/DocumentTestSupport.h"

namespace {

// The product sends with the ASCII option (CAppl::QueryXmlOption).
constexpr bool kAsciiOption = true;

// Functions of the templates that carry a value the user types, and the input they read ("ander"
// is the other person's request).
const std::map<std::string, std::string> kCarriedInputs = {
    {"aangifte.BERIdentificatieSubject()", "aangifte.soFi.sNr"},
    {"aangifte.EDIPRTSofiNrAnder()", "ander.soFi.sNr"},
    {"aangifte.EDIPRTNaamAnder()", "ander.sNaam"},
    {"aangifte.geboorte.Geboorte()", "aangifte.geboorte.dGeboorte"},
    {"ander.geboorte.Geboorte()", "ander.geboorte.dGeboorte"},
    {"aangifte.BERBelanghebbendeID(0)", "/aangever.soFi.sNr"},
    {"aangifte.BERBelanghebbendeID(1)", "/partner.soFi.sNr"},
    {"aangifte.BERBelanghebbendeNaam(0)", "/aangever.sNaam"},
    {"aangifte.BERBelanghebbendeNaam(1)", "/partner.sNaam"},
    {"aangifte.verzend.pin.BERSofiNr(0)", "/aangever.soFi.sNr"},
    {"aangifte.verzend.pin.BERSofiNr(1)", "/partner.soFi.sNr"},
};

// Texts a user could type, by the kind of the member.
std::vector<std::string> Probes(const GomValue& kind) {
  std::vector<std::string> probes;
  switch (kind.Kind()) {
    case ValueKind::Text: {
      // Every character after a digit, and the longest texts the member holds.
      for (int c = 0x20; c <= 0xff; ++c) probes.push_back(std::string("1") + static_cast<char>(c));
      const int most = kind.MaxLength() > 0 ? kind.MaxLength() : 64;
      for (const char c : {'1', 'a', 'Z', ' '})
        probes.push_back(std::string(static_cast<std::size_t>(most), c));
      probes.emplace_back("123456782");
      break;
    }
    case ValueKind::Number:
      probes = {"0",    "1",      "-1",    "12,5",          "12,50",         "1.234",
                "0,01", "-40000", "40000", "9999999999999", "-999999999999", "100"};
      break;
    case ValueKind::Date:
      probes = {"01-05-1970", "29-02-2012", "31-12-2013", "00-00-1962", "01-01-1900"};
      break;
    case ValueKind::DayMonth:
      probes = {"0101", "3112", "2902", "1506"};
      break;
    case ValueKind::Char:
      for (char c = 'A'; c <= 'Z'; ++c) probes.emplace_back(1, c);
      break;
    default:
      break;
  }
  return probes;
}

// The codes a choice list offers (its Init() and Next(): ">" code TAB name, ">" alone at the end);
// nothing when the member is not a list's answer.
std::vector<std::string> OfferedCodes(const std::string& answerPath) {
  const std::string list = answerPath.substr(0, answerPath.rfind('.'));
  const MemberRef next = ResolveMember(list + ".Next()");
  if (!next.Exists() || !ResolveMember(list + ".Init()").Call(GomValue()).IsTrue()) return {};
  std::vector<std::string> codes;
  for (std::string entry = next.Call(GomValue()).Text(); entry.size() > 1 && codes.size() < 1000;
       entry = next.Call(GomValue()).Text()) {
    codes.push_back(entry.substr(1, entry.find('\t') - 1));
  }
  return codes;
}

// The member an element is filled from, written as the failure report names it: a repeated
// function with its argument.
std::string FieldPath(const ElementSettings& settings) {
  std::string path = settings.gomPath;
  if (settings.repetitionIndex != -1 && path.ends_with("()")) {
    path.insert(path.size() - 1, std::to_string(settings.repetitionIndex));
  }
  return path;
}

// The text the message would carry for a value typed into the element's own member.
std::string StoredMemberText(const ElementSettings& settings, const MemberRef& member,
                             const std::string& typed) {
  GomValue value = member.ReadForced();
  value.Assign(GomValue::FromText(typed));
  return value.IsEmpty() ? std::string() : FormatElementValue(value, settings.mask);
}

class InputRules : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(templates.IsOpen()) << "the built resource folder has no EFR archive";
    JointRequest();
    // Signed with a PIN, so that the PIN message carries the signers.
    host->identity.editionCode = "QZOL";
    Write("/aangever.verzend.handtekening.cHandtekeningType", GomValue::FromChar('P'));
  }

  // Checks every probe the input accepts against the element; answers how many reached it.
  int Check(const WxXmlElement& element, const std::string& where) {
    const ElementSettings& settings = element.Settings();
    const auto carried = kCarriedInputs.find(FieldPath(settings));
    const PathResolution found = ResolvePath(settings.gomPath);
    if (!found.IsMember()) return 0;
    const bool stored = IsAttributeKind(found.kind);
    if (!stored && carried == kCarriedInputs.end()) {
      // A figure the program makes: no input to hold to the rule. A label would say otherwise.
      EXPECT_TRUE(settings.label.empty()) << where << " names the field \"" << settings.label
                                          << "\" but its input is not known here (kCarriedInputs)";
      return 0;
    }
    const MemberRef input = stored ? found.Member() : ResolveMember(carried->second);
    EXPECT_TRUE(input.Exists()) << where;
    if (!input.Exists()) return 0;
    const GomValue before = input.ReadForced();
    // A choice list's answer is chosen from the list, never typed.
    const std::vector<std::string> offered =
        OfferedCodes(stored ? settings.gomPath : carried->second);
    int reached = 0;
    for (const std::string& typed : offered.empty() ? Probes(before) : offered) {
      if (!input.ValidateText(typed, nullptr)) continue;
      std::string text;
      if (stored) {
        text = StoredMemberText(settings, input, typed);
      } else {
        input.Write(GomValue::FromTextAs(typed, before.Kind()), MemberWriteMode::kForced);
        text = ElementValueText(settings);
      }
      if (kAsciiOption && !settings.outputInUtf8) text = TransliteratedToAscii(text);
      if (text.empty()) continue;
      ++reached;
      EXPECT_TRUE(MeetsFacets(settings, text)) << where << ": the input takes \"" << typed
                                               << "\", the message refuses \"" << text << "\"";
    }
    if (!stored) input.Write(before, MemberWriteMode::kForced);
    sink->Clear();  // the refusals' messages
    return reached;
  }

  BuiltTemplates templates;
};

TEST_F(InputRules, WhatAnInputTakesEveryElementItFillsTakes) {
  int labelled = 0;
  for (const Person person : {Person::kTaxpayer, Person::kPartner}) {
    host->person = person;
    for (int kind : {kTemplateMessage, kTemplatePrefillMeta, kTemplatePinMeta}) {
      WxXmlDocumentController document(kind, false, kAsciiOption, templates.Services());
      ASSERT_NE(document.TemplateDocument().root, nullptr) << TemplateFileName(kind);
      WxXmlNode& root = *document.TemplateDocument().root;
      root.ExpandRepeats();
      std::vector<const WxXmlNode*> pending{&root};
      while (!pending.empty()) {
        const WxXmlNode* node = pending.back();
        pending.pop_back();
        for (const auto& child : node->Children()) pending.push_back(child.get());
        const auto* element = dynamic_cast<const WxXmlElement*>(node);
        if (element == nullptr || !element->IsGomBound()) continue;
        const std::string where = std::string(TemplateFileName(kind)) + " " + element->Name() +
                                  " (" + element->Settings().gomPath + ")" +
                                  (person == Person::kPartner ? " of the partner" : "");
        const int reached = Check(*element, where);
        if (element->Settings().label.empty()) continue;
        ++labelled;
        // A field the user fills in is a field some typed value reaches (or another person's).
        const PathResolution found = ResolvePath(element->Settings().gomPath);
        if (found.IsMember()) {
          EXPECT_GT(reached, 0) << where << ": no typed value reaches it";
        }
      }
    }
  }
  EXPECT_GT(labelled, 100);
}

// The telephone number is the field whose input took more than its element did.
TEST_F(InputRules, TheTelephoneTakesWhatTheMessageTakesWithItsOwnMessage) {
  const MemberRef telephone = ResolveMember("/aangever.persoon.sTelThuis");
  ASSERT_TRUE(telephone.Exists());
  struct Case {
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {
      {"070-1234567", true},     {"+31 70 1234567", true}, {"0612345678", true},
      {"+31 (0)70-1234", false}, {"070/1234567", false},   {"070.123.45.67", false},
      {"tel. 070123", false},
  };
  for (const Case& c : cases) {
    sink->Clear();
    EXPECT_EQ(telephone.ValidateText(c.typed, nullptr), c.accepted) << c.typed;
    EXPECT_EQ(context->QueuedTexts().empty(), c.accepted) << c.typed;
    if (!c.accepted) {
      EXPECT_EQ(context->QueuedTexts(),
                std::vector<std::string>{"Een telefoonnummer kan alleen cijfers, spaties, + en - "
                                         "bevatten.\nControleer het nummer."})
          << c.typed;
    }
  }
}

}  // namespace
