// The messages built from the program's own templates (the built "EFR" archive) for one person
// and for a joint request, pinned in reviewed golden files (TARVALON_UPDATE_GOLDEN=1 writes them
// again). They hold what the product tree holds today: the tax model's pages, the calculation and
// the division add their elements as they come (their paths are checked below), and the golden
// files grow with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "filing/documents/WxXmlDocumentController.h"
#include "tests/filing/documents/DocumentTestSupport.h"
#include "tests/support/MemberTableListing.h"

namespace {

const std::string kGolden = TARVALON_SOURCE_DIR "/tests/filing/documents/golden/";

// The product sends with the ASCII option (CAppl::QueryXmlOption).
constexpr bool kAsciiOption = true;

class GoldenDocuments : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(templates.IsOpen()) << "the built resource folder has no EFR archive";
  }

  std::string Text(int kind) {
    return Make(kind, templates.Services(), false, kAsciiOption)->GetText();
  }
  // The PIN message: the message put into the PIN message, as the PIN path sends it.
  std::string PinText() {
    auto message = Make(kTemplateMessage, templates.Services(), true, kAsciiOption);
    auto pin = Make(kTemplatePinMeta, templates.Services(), false, kAsciiOption);
    EXPECT_TRUE(pin->CopyNodeFrom(*message, "IBPVZorgXR2013"));
    return pin->GetText();
  }
  void ExpectGolden(const std::string& text, const std::string& name) {
    EXPECT_NE(text, "");
    const std::string difference = CompareWithGolden(text + "\n", kGolden + name);
    EXPECT_TRUE(difference.empty()) << difference;
  }
  void AsPartner() { host->person = Person::kPartner; }

  BuiltTemplates templates;
};

TEST_F(GoldenDocuments, OnePersonOnThePrefillPath) {
  SingleFiler();
  ExpectGolden(Text(kTemplateMessage), "single_ediframe.xml");
  ExpectGolden(Text(kTemplatePrefillMeta), "single_qmvmeta.xml");
}

TEST_F(GoldenDocuments, AJointRequestOnThePrefillPath) {
  JointRequest();
  ExpectGolden(Text(kTemplateMessage), "joint_aangever_ediframe.xml");
  ExpectGolden(Text(kTemplatePrefillMeta), "joint_aangever_qmvmeta.xml");
  AsPartner();
  ExpectGolden(Text(kTemplateMessage), "joint_partner_ediframe.xml");
  ExpectGolden(Text(kTemplatePrefillMeta), "joint_partner_qmvmeta.xml");
}

TEST_F(GoldenDocuments, AJointRequestOnThePinPath) {
  host->identity.editionCode = "QZOL";
  JointRequest();
  Write("/aangever.verzend.handtekening.cHandtekeningType", GomValue::FromChar('P'));
  Write("/aangever.verzend.handtekening.sPin1", GomValue::FromText("12345"));
  Write("/partner.verzend.handtekening.sPin1", GomValue::FromText("54321"));
  ExpectGolden(PinText(), "joint_pin.xml");
}

TEST_F(GoldenDocuments, TheNamesLeaveInUtf8AndNothingElseIsConvertedTwice) {
  JointRequest();
  const std::string text = Text(kTemplatePrefillMeta);
  // "Zoë Špaèek-Straße €" once in UTF-8; a second conversion would double every byte above 0x7F.
  EXPECT_NE(text.find("Zo\xc3\xab \xc5\xa0pa\xc3\xa8"
                      "ek-Stra\xc3\x9f"
                      "e \xe2\x82\xac"),
            std::string::npos);
  EXPECT_EQ(text.find("\xc3\x83"), std::string::npos);
}

TEST_F(GoldenDocuments, AValueThatBreaksTheTemplateSendsNothing) {
  SingleFiler();
  Write("/aangever.soFi.sNr", GomValue::FromText("12345"));
  auto document = Make(kTemplatePrefillMeta, templates.Services(), false, kAsciiOption);
  EXPECT_EQ(document->GetText(), "");
  std::vector<std::string> fields;
  for (const FacetFailure& failure : document->FacetFailures()) {
    fields.push_back(failure.element + " " + failure.path);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"lg:Kenmerk aangifte.verzend.BERMessageID()",
                                              "idp:ID aangifte.BERBelanghebbendeID(0)"}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M5117"});
}

TEST_F(GoldenDocuments, TheMessageTimeIsOneReadingOfTheFixedClock) {
  SingleFiler();
  EXPECT_NE(Text(kTemplateMessage).find("<DatumTijd>20140314090507</DatumTijd>"),
            std::string::npos);
}

// Every bound path of the templates names a member that exists, or lies below a child that the
// tree does not have yet; a typo cannot hide behind the pruning of empty elements.
TEST_F(GoldenDocuments, EveryBoundPathResolvesOnceItsComponentExists) {
  Model().SetFiscalPartner(true);
  std::vector<std::string> waiting;
  for (int kind : {kTemplateMessage, kTemplatePrefillMeta, kTemplatePinMeta}) {
    auto document =
        std::make_unique<WxXmlDocumentController>(kind, false, true, templates.Services());
    ASSERT_NE(document->TemplateDocument().root, nullptr) << TemplateFileName(kind);
    WxXmlNode& root = *document->TemplateDocument().root;
    root.ExpandRepeats();
    std::vector<WxXmlNode*> bound;
    std::vector<const WxXmlNode*> pending{&root};
    while (!pending.empty()) {
      const WxXmlNode* node = pending.back();
      pending.pop_back();
      if (node->IsGomBound()) bound.push_back(const_cast<WxXmlNode*>(node));
      for (const auto& child : node->Children()) pending.push_back(child.get());
    }
    EXPECT_FALSE(bound.empty());
    for (WxXmlNode* node : bound) {
      const std::string& path = dynamic_cast<WxXmlElement&>(*node).Settings().gomPath;
      if (ResolvePath(path).IsMember()) continue;
      const std::string owner = path.substr(0, path.rfind('.'));
      EXPECT_EQ(ResolvePath(owner).target, PathTarget::kNothing)
          << TemplateFileName(kind) << ": " << path << " names no member of " << owner;
      waiting.push_back(path);
    }
  }
  std::cout << "Paths waiting for their pages: " << waiting.size() << '\n';
}

}  // namespace
