/*
 * Tests the tokenizer that reads header-style message files and the message list and catalog built
 * on it. HeaderTokenizer hands out token codes one at a time, with text and values for the current
 * token; MeldingenList fetches named entries through a callback, reads their defines of numbers
 * and texts, follows includes and enforces a byte budget. MessageCatalog loads such a list on
 * first use and reports a damaged archive as a fatal error. The Messages fixture stands in for an
 * archive with a map of entry texts and counts each fetch.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/data/ArchiveFormat.h"
#include "core/data/DataFileKinds.h"
#include "core/data/FileVersion.h"
#include "core/data/HeaderTokenizer.h"
#include "core/data/MessageList.h"
#include "core/data/RepositorySet.h"
#include "core/util/FatalError.h"
#include "tests/core/data/DataTestSupport.h"
#include "tests/core/data/SharedIncludeMessages.h"

namespace {

using T = HeaderTokenizer;

// A token as these tests compare it: its code and, for codes that carry one, its text; the
// defaulted == compares both.
struct Tok {
  int code;
  std::string text;
  bool operator==(const Tok&) const = default;
};

void PrintTo(const Tok& t, std::ostream* os) { *os << t.code << " '" << t.text << "'"; }

std::vector<Tok> Tokens(const std::string& input) {
  HeaderTokenizer t;
  t.SetText(input);
  std::vector<Tok> out;
  for (int code = t.NextToken(); code != T::kEnd; code = t.NextToken()) {
    // Only words, codes 10000 to 10027 and codes from 10060 up keep their text; every other token
    // is recorded with empty text, so expectations need not spell it.
    const bool hasText = code == T::kWord || (code >= 10000 && code <= 10027) || code >= 10060;
    out.push_back({code, hasText ? t.TokenText() : ""});
    // Caps the list at 101 tokens so a tokenizer that never returns kEnd cannot keep the test
    // looping.
    if (out.size() > 100) break;
  }
  return out;
}

struct TokenCase {
  const char* name;
  std::string input;
  std::vector<Tok> tokens;
};

class TokenizerCases : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerCases, Tokens) { EXPECT_EQ(Tokens(GetParam().input), GetParam().tokens); }

// Among the cases: keywords match only whole words, so iffy stays a word; a lone + still comes
// back as an integer; single quotes keep backslashes as written; ! and # continue a word while .
// does not; bytes 0xFF and 0xE9 come back as their own codes rather than ending the input; an
// unterminated string yields what was read.
INSTANTIATE_TEST_SUITE_P(
    HeaderTokenizer, TokenizerCases,
    testing::Values(
        TokenCase{"WordSlashWord", "a/b", {{T::kWord, "a"}, {'/', ""}, {T::kWord, "b"}}},
        TokenCase{"Keywords",
                  "#ifndef #define #endif #include #ifdef #else if const int loop iffy",
                  {{T::kIfndef, "#ifndef"},
                   {T::kDefine, "#define"},
                   {T::kEndif, "#endif"},
                   {T::kInclude, "#include"},
                   {T::kIfdef, "#ifdef"},
                   {T::kElse, "#else"},
                   {T::kIf, "if"},
                   {T::kConst, "const"},
                   {T::kInt, "int"},
                   {T::kLoop, "loop"},
                   {T::kWord, "iffy"}}},
        TokenCase{"Operators",
                  "!= == = > >= < <= && {};",
                  {{T::kNotEqual, "!="},
                   {T::kEqualEqual, "=="},
                   {T::kAssign, "="},
                   {T::kGreater, ">"},
                   {T::kGreaterEqual, ">="},
                   {T::kLess, "<"},
                   {T::kLessEqual, "<="},
                   {T::kAmpersand, "&&"},
                   {T::kLeftBrace, ""},
                   {T::kRightBrace, ""},
                   {T::kSemicolon, ""}}},
        TokenCase{"Numbers",
                  "1.5 12 -3 + 4.",
                  {{T::kReal, "1.5"},
                   {T::kInteger, "12"},
                   {T::kInteger, "-3"},
                   {T::kInteger, "+"},
                   {T::kReal, "4."}}},
        TokenCase{"StringEscapes", R"("a\"b\\c\nd\re\q")", {{T::kString, "a\"b\\c\nd\re\\q"}}},
        TokenCase{"SingleQuotesHaveNoEscapes", R"('x\n"y')", {{T::kQuoted, "x\\n\"y"}}},
        TokenCase{"Comments",
                  "a // rest\n/* block\n */ b /c",
                  {{T::kWord, "a"}, {T::kWord, "b"}, {'/', ""}, {T::kWord, "c"}}},
        TokenCase{"WordCharacters",
                  "MSG_A1!#_x.y",
                  {{T::kWord, "MSG_A1!#_x"}, {'.', ""}, {T::kWord, "y"}}},
        TokenCase{"HighBytesAreCharacters",
                  "\xff\xe9 \"\xff\xffz\"",
                  {{0xFF, ""}, {0xE9, ""}, {T::kString, "\xff\xffz"}}},
        TokenCase{"UnterminatedString", "\"open", {{T::kString, "open"}}}),
    [](const testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST(HeaderTokenizer, ValuesLinesAndCommentSkip) {
  HeaderTokenizer t;
  // The second argument names the input, which InputName reports back.
  t.SetText("1.5\n12\n// c\n//Tekst -7", "X.H");
  EXPECT_EQ(t.InputName(), "X.H");
  ASSERT_EQ(t.NextToken(), T::kReal);
  EXPECT_DOUBLE_EQ(t.RealValue(), 1.5);
  ASSERT_EQ(t.NextToken(), T::kInteger);
  EXPECT_EQ(t.IntegerValue(), 12);
  EXPECT_EQ(t.Line(), 2);
  // With comment skip on, the slashes no longer hide the rest of the line: they are passed over
  // and the words after them come back as tokens.
  t.SetCommentSkip(true);
  EXPECT_EQ(t.NextToken(), ' ') << "the token starts right after the slashes, at the blank";
  ASSERT_EQ(t.NextToken(), T::kWord);
  EXPECT_EQ(t.TokenText(), "c");
  ASSERT_EQ(t.NextToken(), T::kWord);
  EXPECT_EQ(t.TokenText(), "Tekst");
  t.SetCommentSkip(false);
  ASSERT_EQ(t.NextToken(), T::kInteger);
  EXPECT_EQ(t.IntegerValue(), -7);
  // -7 stands on the fourth line, so the comment lines are counted too.
  EXPECT_EQ(t.Line(), 4);
  EXPECT_EQ(t.NextToken(), T::kEnd);
  EXPECT_EQ(t.NextToken(), T::kEnd);
}

TEST(HeaderTokenizer, OpenResourceReadsANamedEntry) {
  HeaderTokenizer t;
  const auto fetch = [](std::string_view name) -> std::optional<std::string> {
    // The callback answers an entry's text by name, or nullopt when absent; OpenResource fails on
    // nullopt and otherwise tokenizes the text under that name.
    if (name == "TAKEN.SUR") return std::string("taak 1");
    return std::nullopt;
  };
  EXPECT_FALSE(t.OpenResource("ABSENT.SUR", fetch));
  ASSERT_TRUE(t.OpenResource("TAKEN.SUR", fetch));
  EXPECT_EQ(t.InputName(), "TAKEN.SUR");
  EXPECT_EQ(t.NextToken(), T::kWord);
  EXPECT_EQ(t.TokenText(), "taak");
}

TEST(HeaderTokenizer, LongStringIsCutAndHugeIntegerSaturates) {
  HeaderTokenizer t;
  t.SetText("\"" + std::string(600, 'x') + "\" 99999999999 next");
  ASSERT_EQ(t.NextToken(), T::kString);
  // A string is cut to 512 characters and the rest of it is consumed, so tokenizing goes on
  // normally; an integer beyond the int range saturates at 2147483647.
  EXPECT_EQ(t.TokenText().size(), 512u);
  ASSERT_EQ(t.NextToken(), T::kInteger);
  EXPECT_EQ(t.IntegerValue(), 2147483647);
  ASSERT_EQ(t.NextToken(), T::kWord);
  EXPECT_EQ(t.TokenText(), "next");
}

class Messages : public testing::Test {
 protected:
  // Each call builds a new list over the current entries_; the callback counts a fetch in reads_
  // only for names that exist.
  MeldingenList List() {
    return MeldingenList([this](std::string_view name) -> std::optional<std::string> {
      const auto it = entries_.find(std::string(name));
      if (it == entries_.end()) return std::nullopt;
      ++reads_[it->first];
      return it->second;
    });
  }
  std::map<std::string, std::string> entries_;
  std::map<std::string, int> reads_;
};

// MSG_A takes the word written right after the slashes, MSG_B's quoted text stops before its
// trailing comment, and OTHER and MSG_D add nothing, so Count is 4: A, B, C and E.
TEST_F(Messages, DefinesInQuotesOrDirectlyAfterSlashes) {
  entries_["MELDING.H"] =
      "#ifndef MELDING_H\n#define MELDING_H\n"
      "#define MSG_A 2000 //Tekst\n"
      "#define MSG_B 2001 \"Tekst met spaties\" // opmerking\n"
      "#define MSG_C 2002 \"Caf\xe9 \xff\"\n"
      "#define OTHER 5\n"
      "#define MSG_D 2003\n"
      "#define MSG_E 2004 \"na de misvormde\"\n"
      "#endif\n";
  auto list = List();
  ASSERT_TRUE(list.Parse());
  bool found = false;
  EXPECT_EQ(list.Lookup(2000, &found), "Tekst");
  EXPECT_TRUE(found);
  EXPECT_EQ(list.Lookup(2001), "Tekst met spaties");
  EXPECT_EQ(list.Lookup(2002), "Caf\xe9 \xff") << "0xFF is a character, not the end";
  EXPECT_EQ(list.Lookup(2004), "na de misvormde")
      << "a define without text does not swallow the next";
  EXPECT_EQ(list.Count(), 4u);
}

// A repeated number keeps the later text. An unknown number gives the built-in default with found
// false, unless the file defines 4100, whose text then serves as the default.
TEST_F(Messages, LaterDefinitionWinsAndFallbacks) {
  entries_["MELDING.H"] =
      "#ifndef M\n#define M\n#define MSG_X 2000 \"eerst\"\n#define MSG_X 2000 \"later\"\n#endif";
  auto list = List();
  ASSERT_TRUE(list.Parse());
  EXPECT_EQ(list.Lookup(2000), "later");
  bool found = true;
  EXPECT_EQ(list.Lookup(1234, &found), "Foutmelding(of ~bestand) niet gevonden.");
  EXPECT_FALSE(found);
  entries_["MELDING.H"] = "#ifndef M\n#define M\n#define MSG_GEEN 4100 \"Geen melding.\"\n#endif";
  auto withFallback = List();
  ASSERT_TRUE(withFallback.Parse());
  EXPECT_EQ(withFallback.Lookup(1234, &found), "Geen melding.");
  EXPECT_FALSE(found);
}

// Blocks under NOTFINAL_BUILD and NOTFINAL are skipped and their else branch read; under any other
// name both branches are read, so 4 and 5 are both defined.
TEST_F(Messages, UnfinishedPartsAreSkippedOtherConditionalsRead) {
  entries_["MELDING.H"] =
      "#ifndef M\n#define M\n"
      "#ifdef NOTFINAL_BUILD\n#define MSG_A 1 \"niet\"\n#else\n#define MSG_A 1 \"wel\"\n#endif\n"
      "#ifdef NOTFINAL\n#define MSG_B 2 \"niet\"\n#endif\n"
      "#define MSG_C 3 \"na een blok zonder else\"\n"
      "#ifdef ANDERS\n#define MSG_D 4 \"een\"\n#else\n#define MSG_E 5 \"twee\"\n#endif\n"
      "#endif\n";
  auto list = List();
  ASSERT_TRUE(list.Parse());
  EXPECT_EQ(list.Lookup(1), "wel");
  bool found = true;
  list.Lookup(2, &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(list.Lookup(3), "na een blok zonder else");
  EXPECT_EQ(list.Lookup(4), "een");
  EXPECT_EQ(list.Lookup(5), "twee");
}

// An include opens the entry by file name alone, so sub/A.H reads A.H. Texts apply in reading
// order, leaving 1 as na; A.H including MELDING.H, itself and the absent ONTBREEKT.H all end
// without error, and each entry is fetched once.
TEST_F(Messages, IncludesAreReadInPlaceAndCyclesEnd) {
  entries_["MELDING.H"] =
      "#ifndef M\n#define M\n#define MSG_A 1 \"voor\"\n#include \"sub/A.H\"\n"
      "#define MSG_A 1 \"na\"\n#endif";
  entries_["A.H"] =
      "#ifndef A\n#define A\n#define MSG_A 1 \"in a\"\n#define MSG_B 2 \"b\"\n#include "
      "\"MELDING.H\"\n"
      "#include \"A.H\"\n#include \"ONTBREEKT.H\"\n#endif";
  auto list = List();
  ASSERT_TRUE(list.Parse());
  EXPECT_EQ(list.Lookup(1), "na");
  EXPECT_EQ(list.Lookup(2), "b");
  EXPECT_EQ(reads_["MELDING.H"], 1);
  EXPECT_EQ(reads_["A.H"], 1);
}

// Definitions count only inside a guard whose ifndef and define name the same symbol; an absent
// MELDING.H still parses, to an empty list that answers the default.
TEST_F(Messages, FileWithoutGuardOrEntryAddsNothing) {
  entries_["MELDING.H"] = "#define MSG_A 1 \"x\"\n";
  auto list = List();
  ASSERT_TRUE(list.Parse());
  EXPECT_EQ(list.Count(), 0u);
  entries_["MELDING.H"] = "#ifndef M\n#define N\n#define MSG_A 1 \"x\"\n";
  auto wrongGuard = List();
  ASSERT_TRUE(wrongGuard.Parse());
  EXPECT_EQ(wrongGuard.Count(), 0u);
  entries_.clear();
  auto missing = List();
  ASSERT_TRUE(missing.Parse());
  EXPECT_EQ(missing.Lookup(1), "Foutmelding(of ~bestand) niet gevonden.");
}

TEST_F(Messages, SharedIncludesAreReadAgainWhereTheyStand) {
  // Read in place: C (1 "c", 2 "c"), the own 1, C again, then B's own 2.
  entries_["MELDING.H"] =
      "#ifndef M\n#define M\n#include \"A.H\"\n#define MSG_EIGEN 1 \"eigen\"\n"
      "#include \"B.H\"\n#endif";
  entries_["A.H"] = "#ifndef A\n#define A\n#include \"C.H\"\n#endif";
  entries_["B.H"] = "#ifndef B\n#define B\n#include \"C.H\"\n#define MSG_B 2 \"b\"\n#endif";
  entries_["C.H"] = "#ifndef C\n#define C\n#define MSG_C1 1 \"c\"\n#define MSG_C2 2 \"c\"\n#endif";
  auto list = List();
  ASSERT_TRUE(list.Parse());
  // The second read of C.H sets 1 back to c over eigen, so a shared include is applied at each
  // place it stands, though fetched only once.
  EXPECT_EQ(list.Lookup(1), "c");
  EXPECT_EQ(list.Lookup(2), "b");
  EXPECT_EQ(reads_["C.H"], 1) << "fetched from the archive once";
}

TEST_F(Messages, IncludesSharingIncludesAreRefusedOverTheBudget) {
  // Forty levels, about 6 KB: read with every include again, 2^40 times the first level.
  const auto tampered = datatest::SharedIncludeMessages(40);
  std::size_t size = 0;
  for (const auto& [name, text] : tampered) size += text.size();
  // The entries themselves are small, under 8000 bytes, so only counting each include as often as
  // it is read can refuse them.
  EXPECT_LT(size, 8000u);
  entries_.insert(tampered.begin(), tampered.end());
  auto list = List();
  // Over the budget Parse fails and keeps none of the definitions read before the limit.
  EXPECT_FALSE(list.Parse());
  EXPECT_EQ(list.Count(), 0u) << "a damaged archive gives no text";
  bool found = true;
  EXPECT_EQ(list.Lookup(3000, &found), kMessageNotFoundText);
  EXPECT_FALSE(found);
  // Every entry came from the archive once, however often it was included.
  for (const auto& [name, reads] : reads_) EXPECT_EQ(reads, 1) << name;

  // Eight levels fit and read whole.
  entries_ = datatest::SharedIncludeMessages(8);
  auto few = List();
  ASSERT_TRUE(few.Parse());
  EXPECT_EQ(few.Count(), 8u);
  EXPECT_EQ(few.Lookup(3007), "Melding van niveau 7.");
}

TEST_F(Messages, TheBudgetCountsAnEntryAsOftenAsItIsIncluded) {
  const std::string main = "#ifndef M\n#define M\n#include \"A.H\"\n#include \"A.H\"\n#endif\n";
  // Builds an entry of exactly size bytes: the guarded definition, then an open // comment padded
  // with x and a newline, so the padding is ignored; size must exceed the fixed part.
  const auto entryOfSize = [](std::size_t size) {
    std::string text = "#ifndef A\n#define A\n#define MSG_A 1 \"a\"\n#endif\n//";
    text.append(size - text.size() - 1, 'x');
    return text + "\n";
  };
  // main is 57 bytes and A.H is read twice, so the budget must hold 57 plus twice A.H's size;
  // integer division makes fits the largest size within it, and fits + 1 exceeds it by at least
  // one byte.
  const std::size_t fits = (MeldingenList::kMaxParsedBytes - main.size()) / 2;
  entries_ = {{"MELDING.H", main}, {"A.H", entryOfSize(fits)}};
  auto within = List();
  ASSERT_TRUE(within.Parse());
  EXPECT_EQ(within.Lookup(1), "a");
  entries_["A.H"] = entryOfSize(fits + 1);
  auto over = List();
  EXPECT_FALSE(over.Parse());
  EXPECT_EQ(over.Count(), 0u);
}

TEST(MessageCatalog, ATamperedArchiveIsReportedAsDamagedAndGivesNoText) {
  const datatest::ScratchFolder scratch;
  const FixedDataFileContext context("XR", 2013, scratch.Folder());
  // The written archive holds the 40-level include set; its container opens normally, so only
  // parsing the texts fails.
  const auto messages = MakeFileVersion(context, *ArchiveKindOf("MLD"));
  std::vector<archive::EntrySource> entries;
  for (const auto& [name, text] : datatest::SharedIncludeMessages(40))
    entries.push_back({name, text});
  datatest::WriteBytes(
      messages->FullPath(),
      *archive::BuildArchive(messages->HeaderText(), entries, archive::ArchiveKeys::Same(0x3C)));
  RepositorySet set;
  ASSERT_TRUE(set.OpenMessages(context));

  std::vector<std::pair<std::string, std::string>> fatal;
  // Records instead of throwing, so Text returns after the report and the number of reports can be
  // checked.
  const ScopedFatalErrorHandler recording(
      [&](std::string_view title, std::string_view text) { fatal.emplace_back(title, text); });
  MessageCatalog catalog([&set](std::string_view name) { return set.EntryContent(name, "MLD"); },
                         messages->FullPath());
  bool found = true;
  EXPECT_EQ(catalog.Text(3000, &found), kMessageNotFoundText);
  EXPECT_FALSE(found);
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_EQ(fatal[0].first, messages->FullPath());
  EXPECT_EQ(fatal[0].second,
            "Bestand kan niet worden geopend (het is mogelijk corrupt).\r\nHet programma wordt "
            "beeindigd.");
  // Refused once: later texts neither read the archive again nor report it again.
  EXPECT_TRUE(catalog.IsLoaded());
  EXPECT_EQ(catalog.Text(3001), kMessageNotFoundText);
  EXPECT_EQ(fatal.size(), 1u);
}

TEST(MessageCatalog, LoadsOnceAndRefusesWhileLoading) {
  int reads = 0;
  // self is set only after construction; the callback first runs on the first Text call, when self
  // already points at the catalog.
  MessageCatalog* self = nullptr;
  std::string answerWhileLoading;
  MessageCatalog catalog([&](std::string_view) -> std::optional<std::string> {
    ++reads;
    // A Text call from inside the load gets a fixed refusal instead of starting a second load.
    answerWhileLoading = std::string(self->Text(1500));
    return "#ifndef M\n#define M\n#define MSG_EDITIE 1500 \"PUBL\"\n#endif";
  });
  self = &catalog;
  EXPECT_FALSE(catalog.IsLoaded());
  EXPECT_EQ(catalog.Text(1500), "PUBL");
  EXPECT_EQ(answerWhileLoading, "Kon meldingen niet laden.");
  EXPECT_EQ(catalog.Text(1500), "PUBL");
  // The second Text answers from the loaded list, without a second fetch.
  EXPECT_EQ(reads, 1);
}

}  // namespace
