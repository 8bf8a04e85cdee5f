// Building a message from a template and the product tree: repetitions, filling, pruning, the
// one conversion into UTF-8, the facet check before anything is sent, copying the message into
// the PIN message, progress and cancel.
#include <gtest/gtest.h>

#include <string>

#include "filing/documents/ElementValue.h"
#include "filing/documents/WxXmlDocumentController.h"
#include "tests/filing/documents/DocumentTestSupport.h"

namespace {

// Every built text starts with this declaration and its line end.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string Doc(std::string_view body) { return kDeclaration + std::string(body); }

class DocumentBuild : public DocumentTest {
 protected:
  // The text of a kind-0 document on the template.
  std::string Built(std::string_view templateText, bool ascii = true) {
    // The template is served under "ediframe.txt", the name kind 0 reads. Progress is off.
    auto document =
        Make(0, ServicesWith({{"ediframe.txt", std::string(templateText)}}), false, ascii);
    return document->GetText();
  }
};

// Binding and mask are template settings and leave no attribute in the output. The mask JJJJ-MM-DD
// turns the stored birth date into 1960-05-12. Output is indented by two spaces per level.
TEST_F(DocumentBuild, BoundElementsAreFilledAndFixedTextsStay) {
  SingleFiler();
  EXPECT_EQ(Built(Doc("<a><n isGOMref=\"1\">aangifte.sNaam</n><f>vast</f>"
                      "<b isGOMref=\"1\" mask=\"JJJJ-MM-DD\">aangifte.geboorte.Geboorte()</b>"
                      "<t isGOMref=\"1\">/aangever.verzend.pin.BERTijdVakEind()</t></a>")),
            Doc("<a>\n  <n>Jan de Vries</n>\n  <f>vast</f>\n  <b>1960-05-12</b>\n"
                "  <t>31122013</t>\n</a>"))
      << "no trailing line end";
}

TEST_F(DocumentBuild, RepeatedElementsTakeTheRepetitionAsArgument) {
  JointRequest();
  // Three copies, called with 0, 1 and 2; the third has no person and disappears.
  EXPECT_EQ(Built(Doc("<a><p maxOccurs=\"3\"><id isGOMref=\"1\">aangifte.BERBelanghebbendeID(#)"
                      "</id><s isGOMref=\"1\">aangifte.BERBelanghebbendeSoort(#)</s></p></a>")),
            Doc("<a>\n  <p>\n    <id>123456782</id>\n    <s>BSN</s>\n  </p>\n"
                "  <p>\n    <id>111222333</id>\n    <s>BSN</s>\n  </p>\n</a>"));
}

// ExpandRepeats makes two copies of r and in each numbers the first # of every bound path below
// it, while z's own copies number the next #. For y, whose # is the argument at the path's end,
// the parentheses are emptied and the number goes to repetitionIndex instead: p.f(#) becomes p.f()
// with index 0, then 1. Paths are gathered by name in the order x, y, w.
TEST_F(DocumentBuild, ARepetitionNumbersTheFirstHashOfEveryPathBelowIt) {
  const auto document = std::make_unique<WxXmlDocumentController>(
      0, false, true,
      ServicesWith({{"ediframe.txt",
                     "<a><r maxOccurs=\"2\"><x isGOMref=\"1\">p(#).q(#).w</x>"
                     "<y isGOMref=\"1\">p.f(#)</y><z maxOccurs=\"2\">"
                     "<w isGOMref=\"1\">p(#).q(#).w</w></z></r></a>"}}));
  WxXmlNode& root = *document->TemplateDocument().root;
  root.ExpandRepeats();
  std::vector<std::string> paths;
  std::vector<int> indices;
  std::vector<WxXmlNode*> found;
  for (const char* name : {"x", "y", "w"}) root.FindByName(found, name, -1);
  for (WxXmlNode* node : found) {
    const auto& settings = dynamic_cast<WxXmlElement&>(*node).Settings();
    paths.push_back(settings.gomPath);
    indices.push_back(settings.repetitionIndex);
  }
  EXPECT_EQ(paths,
            (std::vector<std::string>{"p(0).q(#).w", "p(1).q(#).w", "p.f()", "p.f()", "p(0).q(0).w",
                                      "p(0).q(1).w", "p(1).q(0).w", "p(1).q(1).w"}));
  EXPECT_EQ(indices, (std::vector<int>{-1, -1, 0, 1, -1, -1, -1, -1}));
}

TEST_F(DocumentBuild, EmptyValuesAndUnknownPathsLeaveNothingBehind) {
  // Traced: x's value is empty, so x goes, and then p, now without children. u's path is unknown
  // and it goes. z is empty without a partner, while k stays for y. e has no content. The root
  // keeps its attribute q.
  SingleFiler();
  // An empty member empties its parent; an unknown path is no error.
  EXPECT_EQ(Built(Doc("<a q=\"1\"><p><x isGOMref=\"1\">aangifte.verzend.sUrl</x></p>"
                      "<u isGOMref=\"1\">aangifte.nietBestaand.wBedrag</u>"
                      "<k><y isGOMref=\"1\">aangifte.sNaam</y><z isGOMref=\"1\">/partner.sNaam</z>"
                      "</k><e/></a>")),
            Doc("<a q=\"1\">\n  <k>\n    <y>Jan de Vries</y>\n  </k>\n</a>"));
}

// With no data the only child empties, and the root is still written, as a self-closing <a/>.
TEST_F(DocumentBuild, TheRootStaysWhenAllElseIsEmpty) {
  EXPECT_EQ(Built(Doc("<a><x isGOMref=\"1\">aangifte.sNaam</x></a>")), Doc("<a/>"));
}

// The stored name carries code-page bytes, 0xE9 and 0x80. outputInUTF8 overrides the ASCII option
// for its element; with the option off, both elements come out as UTF-8. The "&", "<" and ">" are
// escaped in every case, and the three spaces in "Rene   &amp;" are the two original spaces around
// the euro sign's blank.
TEST_F(DocumentBuild, TextsLeaveTheCodePageOnceInUtf8OrAscii) {
  Write("/aangever.sNaam", Text("Ren\xe9 \x80 & <Co>"));
  const std::string body =
      "<a><ascii isGOMref=\"1\">aangifte.sNaam</ascii>"
      "<utf8 isGOMref=\"1\" outputInUTF8=\"1\">aangifte.sNaam</utf8></a>";
  // With the ASCII option the accented letter becomes its base letter and the euro sign a blank.
  EXPECT_EQ(Built(Doc(body)),
            Doc("<a>\n  <ascii>Rene   &amp; &lt;Co&gt;</ascii>\n"
                "  <utf8>Ren\xc3\xa9 \xe2\x82\xac &amp; &lt;Co&gt;</utf8>\n</a>"));
  EXPECT_EQ(Built(Doc(body), false),
            Doc("<a>\n  <ascii>Ren\xc3\xa9 \xe2\x82\xac &amp; &lt;Co&gt;</ascii>\n"
                "  <utf8>Ren\xc3\xa9 \xe2\x82\xac &amp; &lt;Co&gt;</utf8>\n</a>"));
}

TEST_F(DocumentBuild, ANumberIsWrittenWithADecimalPointUnlessMasked) {
  // Two decimals pad -1234.5 to -1234.50 with a point. The date given as day 1, month 4, year 2014
  // masked as JJJJMMDD gives 20140401. A false Boolean is written as "N".
  GomValue amount = GomValue::FromDouble(-1234.5);
  amount.SetDecimals(2);
  EXPECT_EQ(FormatElementValue(amount, ""), "-1234.50");
  EXPECT_EQ(FormatElementValue(GomValue::FromDate(1, 4, 2014), "JJJJMMDD"), "20140401");
  EXPECT_EQ(FormatElementValue(GomValue::FromChar('J'), ""), "J");
  EXPECT_EQ(FormatElementValue(GomValue::FromBool(false), ""), "N");
}

TEST_F(DocumentBuild, AValueThatBreaksItsFacetsStopsTheMessageAndNamesTheField) {
  // Message 5117 is given a "%s" text so the list of failing fields can be read back.
  host->messages[5117] = "Niet goed: %s";
  JointRequest();
  // The partner's number in repetition 1 breaks length 9, while the filer's nine digits in
  // repetition 0 pass. The filer's name breaks maxLength 3. Failures come in document order and
  // are joined as "element (path)" into one error message.
  Write("/partner.soFi.sNr", Text("11122233"));  // eight digits
  auto document = Make(
      0, ServicesWith({{"ediframe.txt", Doc("<a><p maxOccurs=\"2\"><id isGOMref=\"1\" "
                                            "length=\"9\">aangifte.BERBelanghebbendeID(#)</id>"
                                            "</p><n isGOMref=\"1\" maxLength=\"3\">aangifte.sNaam"
                                            "</n></a>")}}));
  EXPECT_EQ(document->GetText(), "") << "nothing may be sent";
  ASSERT_EQ(document->FacetFailures().size(), 2u);
  EXPECT_EQ(document->FacetFailures()[0].element, "id");
  EXPECT_EQ(document->FacetFailures()[0].path, "aangifte.BERBelanghebbendeID(1)");
  EXPECT_EQ(document->FacetFailures()[1].element, "n");
  EXPECT_EQ(context->QueuedTexts(),
            std::vector<std::string>{
                "Niet goed: id (aangifte.BERBelanghebbendeID(1)), n (aangifte.sNaam)"});
  EXPECT_EQ(sink->queued.at(0).kind, MessageKind::kError);
}

// A field the user fills in is named as its input is (the element's label), once however many
// repeats met it; a figure of the program by its element and member.
TEST_F(DocumentBuild, AFieldThatBreaksItsRulesIsNamedByItsLabel) {
  host->messages[5117] = "Niet goed: %s";
  JointRequest();
  // Traced: the phone number breaks the pattern through its parentheses, and both names break
  // maxLength 3. v has no label and is named by element and path. That makes four failures but
  // three names, since Naam appears once.
  Write("/aangever.persoon.sTelThuis", Text("070 (1234)"));  // as a take-over could bring it
  auto document = Make(
      0, ServicesWith({{"ediframe.txt",
                        Doc("<a><t isGOMref=\"1\" pattern=\"^[-+ 0-9]+$\" label=\"Telefoonnummer "
                            "(thuis)\">aangifte.persoon.sTelThuis</t><p maxOccurs=\"2\"><n "
                            "isGOMref=\"1\" maxLength=\"3\" label=\"Naam\">"
                            "aangifte.BERBelanghebbendeNaam(#)</n></p><v isGOMref=\"1\" "
                            "maxLength=\"2\">aangifte.soFi.sNr</v></a>")}}));
  EXPECT_EQ(document->GetText(), "") << "nothing may be sent";
  ASSERT_EQ(document->FacetFailures().size(), 4u);
  EXPECT_EQ(document->FacetFailures()[0].label, "Telefoonnummer (thuis)");
  EXPECT_EQ(document->FacetFailures()[3].label, "");
  EXPECT_EQ(
      context->QueuedTexts(),
      std::vector<std::string>{"Niet goed: Telefoonnummer (thuis), Naam, v (aangifte.soFi.sNr)"});
}

// The label is the template's setting, never an attribute of the message.
TEST_F(DocumentBuild, TheLabelIsNotWrittenOut) {
  SingleFiler();
  EXPECT_EQ(Built(Doc("<a><n isGOMref=\"1\" label=\"Na\xc3\xafve naam\">aangifte.sNaam</n></a>")),
            Doc("<a>\n  <n>Jan de Vries</n>\n</a>"));
}

TEST_F(DocumentBuild, FacetsAreCheckedOnTheTextAsItIsSent) {
  // The transliterated name is what is sent, and what must meet the pattern.
  Write("/aangever.sNaam", Text("Ren\xe9"));
  // With the default ASCII option the é is sent as e, so "Rene" meets the letters-only pattern and
  // nothing fails.
  auto document =
      Make(0, ServicesWith({{"ediframe.txt", Doc("<a><n isGOMref=\"1\" pattern=\"^[A-Za-z]+$\">"
                                                 "aangifte.sNaam</n></a>")}}));
  EXPECT_EQ(document->GetText(), Doc("<a>\n  <n>Rene</n>\n</a>"));
  EXPECT_TRUE(document->FacetFailures().empty());
}

TEST_F(DocumentBuild, EmptyAndUnreadableTemplatesGiveNoText) {
  // An empty template, an unclosed element and a declaration naming ISO-8859-1 all give an empty
  // text.
  for (const char* bad : {"", "<a>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>"}) {
    EXPECT_EQ(Built(bad), "") << bad;
  }
  // A template name that is not served, kind 5 with no template file, and kind -1 likewise give no
  // text.
  EXPECT_EQ(Make(0, ServicesWith({}))->GetText(), "") << "missing template";
  EXPECT_EQ(Make(5, ServicesWith({{"", "<a/>"}}))->GetText(), "") << "a kind without template";
  EXPECT_EQ(Make(-1, ServicesWith({}))->GetText(), "");
  EXPECT_EQ(TemplateFileName(1), "ondertek.txt");
  EXPECT_EQ(TemplateFileName(4), "viatempl.txt");
}

TEST_F(DocumentBuild, ASecondCallGivesTheSameText) {
  JointRequest();
  // Repetitions and names with bytes 0x80-0xFF are where a build's changes would show if they
  // carried over into a second GetText.
  auto document = Make(
      0, ServicesWith({{"ediframe.txt", Doc("<a><p maxOccurs=\"2\"><n isGOMref=\"1\" "
                                            "outputInUTF8=\"1\">aangifte.BERBelanghebbendeNaam(#)"
                                            "</n></p></a>")}}));
  const std::string first = document->GetText();
  EXPECT_NE(first, "");
  EXPECT_EQ(document->GetText(), first);
}

// --- the message inside the PIN message
// ------------------------------------------------------------

TEST_F(DocumentBuild, TheMessageIsCopiedIntoThePinMessage) {
  SingleFiler();
  auto services = ServicesWith(
      {{"ediframe.txt", Doc("<Bericht><Inhoud x=\"1\"><n isGOMref=\"1\">aangifte.sNaam</n>"
                            "</Inhoud></Bericht>")},
       {"pinmeta.txt", Doc("<Pin><Kop>k</Kop><Inhoud y=\"2\"><v>vooraf</v></Inhoud></Pin>")}});
  // The source is built with progress on. Its bound name is filled before the copy, as the copied
  // n shows.
  auto message = Make(0, services, true);
  auto pin = Make(3, services);
  EXPECT_TRUE(pin->CopyNodeFrom(*message, "Inhoud"));
  // The target keeps what it had, the source's children follow, and the source's attributes too.
  EXPECT_EQ(pin->GetText(), Doc("<Pin>\n  <Kop>k</Kop>\n  <Inhoud y=\"2\" x=\"1\">\n"
                                "    <v>vooraf</v>\n    <n>Jan de Vries</n>\n  </Inhoud>\n"
                                "</Pin>"));
}

TEST_F(DocumentBuild, CopyingNeedsOneElementOfTheNameOnEachSide) {
  // CopyNodeFrom needs exactly one element of the name in the source and in the target. "i" occurs
  // twice in the source.
  auto services = ServicesWith({{"ediframe.txt", Doc("<m><i>1</i><i>2</i><j>3</j></m>")},
                                {"pinmeta.txt", Doc("<p><i/><j/></p>")}});
  auto message = Make(0, services);
  auto pin = Make(3, services);
  // Kind 2 reads "qmvmeta.txt", which is not served, so this document has no elements.
  auto empty = Make(2, services);  // no "qmvmeta.txt"
  EXPECT_FALSE(pin->CopyNodeFrom(*message, "i")) << "two in the source";
  EXPECT_FALSE(pin->CopyNodeFrom(*message, "k")) << "none anywhere";
  EXPECT_FALSE(pin->CopyNodeFrom(*empty, "j")) << "an empty source";
  EXPECT_FALSE(empty->CopyNodeFrom(*message, "j")) << "an empty target";
  EXPECT_TRUE(pin->CopyNodeFrom(*message, "j"));
  // The root may be copied onto itself.
  EXPECT_TRUE(message->CopyNodeFrom(*message, "m")) << "the root itself, onto itself";
}

// --- progress ------------------------------------------------------------------------------------

TEST_F(DocumentBuild, ProgressCountsRepeatedBoundElementsAndPollsForACancel) {
  JointRequest();
  // The tracker's clock is never moved, so the cancel question is never asked.
  TestProgress progress;
  const std::string body =
      Doc("<a maxOccurs=\"1\"><p maxOccurs=\"2\"><id isGOMref=\"1\">aangifte.BERBelanghebbendeID(#)"
          "</id><n isGOMref=\"1\" maxOccurs=\"1\">aangifte.BERBelanghebbendeNaam(#)</n></p>"
          "<x isGOMref=\"1\">aangifte.sNaam</x></a>");
  auto document = std::make_unique<WxXmlDocumentController>(
      0, true, true, progress.With(ServicesWith({{"ediframe.txt", body}})));
  // Only where the element and everything above it repeat: n (1 x 2 x 1), not id or x.
  EXPECT_EQ(document->ProgressTotal(), 2);
  // The clock stands still: the dialog is never asked within the interval.
  EXPECT_NE(document->GetText(), "");
  EXPECT_EQ(document->ProgressTotal(), 6);
  EXPECT_EQ(document->ProgressDone(), 9) << "4 steps of the build, one per bound element filled";
  EXPECT_EQ(progress.cancelChecks, 0);
  EXPECT_EQ(progress.percents.front(), 16);
  EXPECT_EQ(progress.percents.back(), 100);
}

TEST_F(DocumentBuild, ACancelEndsTheBuildWithoutText) {
  SingleFiler();
  TestProgress progress;
  // The tracker already answers cancelled, but only a question it is asked can end the build.
  progress.cancelled = true;
  auto document =
      Make(0,
           progress.With(ServicesWith({{"ediframe.txt", Doc("<a><x isGOMref=\"1\">aangifte.sNaam"
                                                            "</x></a>")}})),
           true);
  // At 100 ms on the tracker's clock the build is not asked and gives its text. At 201 ms it asks
  // once and ends with no text.
  progress.now += std::chrono::milliseconds(100);
  EXPECT_NE(document->GetText(), "") << "within the interval the dialog is not asked";
  EXPECT_EQ(progress.cancelChecks, 0);
  progress.now += std::chrono::milliseconds(101);
  EXPECT_EQ(document->GetText(), "");
  EXPECT_EQ(progress.cancelChecks, 1);
}

}  // namespace
