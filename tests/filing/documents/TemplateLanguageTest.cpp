// The template language as it is read (settings, binding, prefixes, attribute children, dropped
// nodes, refused encodings) and the layout of the written document.
#include <gtest/gtest.h>

#include <string>

#include "filing/documents/TemplateReader.h"
#include "filing/documents/XmlWriter.h"

namespace {

// The cast is on a reference, so a node that is not an element throws std::bad_cast, and gtest
// reports that as a failed test.
const WxXmlElement& Element(const WxXmlNode& node) {
  return dynamic_cast<const WxXmlElement&>(node);
}

std::string Written(std::string_view templateText) {
  return WriteXmlDocument(ReadTemplate(templateText));
}

// Every setting attribute is taken into the settings and left out of the written attributes, so
// only other remains. The bound path is the element's text with the surrounding blanks and newline
// trimmed. repetitionIndex stays -1 because the template sets none.
TEST(TemplateLanguage, SettingsAreReadAndNotWrittenOut) {
  const XmlDocumentTree tree = ReadTemplate(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<a><b isGOMref=\"1\" mask=\"JJJJ-MM-DD\" maxLength=\"10\" minLength=\"8\" length=\"10\" "
      "enumeration=\"x;y\" totalDigits=\"8\" supportsNegative=\"0\" maxInclusive=\"9\" "
      "minExclusive=\"1\" fractionDigits=\"2\" maxOccurs=\"3\" minOccurs=\"1\" pattern=\"DATE\" "
      "outputInUTF8=\"1\" other=\"kept\">  aangifte.x.y()\n</b></a>");
  ASSERT_NE(tree.root, nullptr);
  const WxXmlElement& b = Element(*tree.root->Children().at(0));
  const ElementSettings& s = b.Settings();
  EXPECT_EQ(s.gomPath, "aangifte.x.y()") << "the text, without the blanks around it";
  EXPECT_EQ(s.mask, "JJJJ-MM-DD");
  EXPECT_EQ(s.maxLength, 10);
  EXPECT_EQ(s.minLength, 8);
  EXPECT_EQ(s.length, 10);
  EXPECT_EQ(s.enumeration, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(s.totalDigits, 8);
  EXPECT_FALSE(s.negativesAllowed);
  EXPECT_EQ(s.maximum.value, 9);
  EXPECT_TRUE(s.minimum.exclusive);
  EXPECT_EQ(s.fractionDigits, 2);
  EXPECT_EQ(s.maxOccurs, 3);
  EXPECT_EQ(s.minOccurs, 1);
  EXPECT_EQ(s.repetitionIndex, -1);
  EXPECT_EQ(s.patterns, std::vector<std::string>{"DATE"});
  EXPECT_TRUE(s.outputInUtf8);
  ASSERT_EQ(b.Attributes().size(), 1u);
  EXPECT_EQ(b.Attributes()[0].name, "other");
}

TEST(TemplateLanguage, AnElementWithoutIsGomRefIsFixedText) {
  const XmlDocumentTree tree = ReadTemplate("<a><b>aangifte.sNaam</b></a>");
  ASSERT_NE(tree.root, nullptr);
  EXPECT_FALSE(tree.root->Children().at(0)->IsGomBound());
}

// The prefix setting replaces any prefix the name already has (x:Naam becomes lg:Naam). A child
// marked with attribute, even with an empty value, is written as an attribute of its parent, and
// an xmlns child with a prefix becomes xmlns:prefix.
TEST(TemplateLanguage, PrefixesAttributeChildrenAndNamespaces) {
  EXPECT_EQ(Written("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<Meta prefix=\"kzb\">\n"
                    "  <xmlns attribute=\"1\" prefix=\"kzb\">http://example/kzb</xmlns>\n"
                    "  <xmlns attribute=\"yes\">http://example/default</xmlns>\n"
                    "  <Id attribute=\"\" isGOMref=\"1\">Bericht</Id>\n"
                    "  <x:Naam prefix=\"lg\">fixed</x:Naam>\n"
                    "</Meta>"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<kzb:Meta xmlns:kzb=\"http://example/kzb\" xmlns=\"http://example/default\" "
            "Id=\"Bericht\">\n"
            "  <lg:Naam>fixed</lg:Naam>\n"
            "</kzb:Meta>\n");
  // An attribute child that is bound keeps its text as the path; reading the template never
  // resolves it against the model.
  const XmlDocumentTree tree = ReadTemplate("<a><Id attribute=\"1\" isGOMref=\"1\">p.q</Id></a>");
  ASSERT_NE(tree.root, nullptr);
  EXPECT_EQ(tree.root->Attributes().at(0).gomPath, "p.q") << "kept, never resolved";
}

TEST(TemplateLanguage, CommentsAndInstructionsAreDropped) {
  EXPECT_EQ(Written("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c --><a><!-- d --><?pi x?>"
                    "<b>t</b></a>"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b>t</b>\n</a>\n");
}

// The encoding name is matched without regard to case, and a missing declaration counts as UTF-8.
// Any other declared encoding gives no root.
TEST(TemplateLanguage, OnlyUtf8TemplatesAreRead) {
  EXPECT_NE(ReadTemplate("<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>").root, nullptr);
  EXPECT_NE(ReadTemplate("<a/>").root, nullptr) << "no declaration: UTF-8";
  EXPECT_EQ(ReadTemplate("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xe9</a>").root,
            nullptr);
  EXPECT_EQ(ReadTemplate("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a/>").root, nullptr);
}

// A text that is empty, unbalanced, not XML, invalid UTF-8 or with two root elements gives a tree
// without a root, and the writer turns that into the empty text.
TEST(TemplateLanguage, WhatDoesNotParseIsAnEmptyDocument) {
  for (const char* bad : {"", "<a>", "<a></b>", "not xml", "<a>\xff\xfe</a>", "<a/><b/>"}) {
    const XmlDocumentTree tree = ReadTemplate(bad);
    EXPECT_EQ(tree.root, nullptr) << bad;
    EXPECT_EQ(WriteXmlDocument(tree), "");
  }
}

// Opens depth e elements and then closes them all, so the deepest one sits at exactly depth; a
// depth of 0 gives the empty text.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  for (int i = 0; i < depth; ++i) text += "</e>";
  return text;
}

// The limit itself is allowed and one level more is refused.
TEST(TemplateLanguage, NestingIsLimited) {
  EXPECT_NE(ReadTemplate(Nested(kMaxXmlDepth)).root, nullptr);
  EXPECT_EQ(ReadTemplate(Nested(kMaxXmlDepth + 1)).root, nullptr);
  // A hostile document is refused before anything builds a tree that deep.
  EXPECT_EQ(ReadTemplate(Nested(200000)).root, nullptr);
}

// Each entity e1 to e9 refers ten times to the one before it, so expanding e9 would give 10^9
// copies of "lol". The output is expected to stay under 100 bytes.
TEST(TemplateLanguage, EntitiesOfTheDocumentAreNotExpanded) {
  std::string text = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    text += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) text += "&e" + std::to_string(i - 1) + ";";
    text += "\">";
  }
  text += "]><a>x&e9;y</a>";
  // A billion laughs would follow; the reader passes declared entities over.
  const XmlDocumentTree tree = ReadTemplate(text);
  ASSERT_NE(tree.root, nullptr);
  EXPECT_LT(WriteXmlDocument(tree).size(), 100u);
}

// Only element tags count toward the depth. Quoted attribute values, comments, CDATA sections,
// processing instructions and declarations inside DOCTYPE are passed over, and the self-closing b
// adds no level, so the deepest point of the first text is 2.
TEST(TemplateLanguage, NestingCountsOnlyElements) {
  EXPECT_TRUE(
      NestingWithin("<a><b/><c x=\"/>\" y='<d>'><!-- <e><e> --><![CDATA[<f><f>]]>"
                    "<?pi <g>?></c></a>",
                    2));
  EXPECT_FALSE(NestingWithin("<a><b><c/></b></a>", 1));
  EXPECT_TRUE(NestingWithin("<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", 1));
  EXPECT_TRUE(NestingWithin("<a", 1)) << "what does not end is the parser's to refuse";
}

// Each level is indented by two spaces, and an element holding only text stays on one line. When
// text and children mix, the text follows the opening tag, the children go on indented lines and
// the closing tag gets its own line.
TEST(XmlLayout, NestedElementsInlineTextsAndEmptyTags) {
  EXPECT_EQ(Written("<a><b><c>1</c><d/></b><e>x<f/></e></a>"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<a>\n"
            "  <b>\n"
            "    <c>1</c>\n"
            "    <d/>\n"
            "  </b>\n"
            "  <e>x\n"
            "    <f/>\n"
            "  </e>\n"
            "</a>\n");
}

TEST(XmlLayout, SpecialCharactersAreEscapedOnce) {
  // The parser reads the entities; the writer writes each character back once, so a text that
  // itself reads "&amp;" comes back as it was.
  EXPECT_EQ(Written("<a q=\"x&quot;&amp;y\">&lt;b&gt; &amp;amp; &amp; \"q\" '</a>"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<a q=\"x&quot;&amp;y\">&lt;b&gt; &amp;amp; &amp; \"q\" '</a>\n");
}

TEST(XmlLayout, TheDeclarationCarriesTheTemplatesVersion) {
  EXPECT_EQ(Written("<?xml version=\"1.1\" encoding=\"UTF-8\"?><a/>"),
            "<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n<a/>\n");
}

// The children are written without a declaration or trailing newline and without escaping, so
// "&amp;" comes out as "&". Indentation restarts at the level of the children.
TEST(XmlLayout, ChildrenWithoutEscaping) {
  const XmlDocumentTree tree = ReadTemplate("<a><b>x &amp; y</b><c><d>1</d></c></a>");
  ASSERT_NE(tree.root, nullptr);
  EXPECT_EQ(SerializeChildren(*tree.root), "<b>x & y</b><c>\n  <d>1</d>\n</c>");
}

}  // namespace
