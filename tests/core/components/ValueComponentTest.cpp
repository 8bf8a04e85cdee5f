// Questions, tick boxes, amounts, percentages, code lists and the file-management choice.
#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"
#include "tests/core/components/PersonTree.h"

namespace {

class ValueComponentTest : public PersonTreeTest {};

// Each case is one answer letter under one applicability of the partner, with the values every
// answer function should give for it.
struct AnswerCase {
  const char* name;
  char answer;  // ' ' unanswered
  bool applies;
  const char* edi;     // EDIAntwoordJ then EDIAntwoordN, blanks for empty
  const char* xml[4];  // XMLAntwoordJ, N, JN, NotJN
  // These are the expected values of VISAntwoordJ, VISAntwoordN and VISBeantwoord. The last one
  // also has to match HasInput.
  bool visJ, visN, beantwoord;
};

// Only 'J' and 'N' count as answers: a blank or any other letter reads as unanswered. An
// inapplicable partner blanks every function whatever was written. XMLAntwoordJN gives "1" for J
// and "0" for N, and XMLAntwoordNotJN gives the reverse.
const AnswerCase kAnswers[] = {
    {"Yes", 'J', true, "J ", {"1", "", "1", "0"}, true, false, true},
    {"No", 'N', true, " N", {"", "0", "0", "1"}, false, true, true},
    {"Unanswered", ' ', true, "  ", {"", "", "", ""}, false, false, false},
    {"OtherLetter", 'X', true, "  ", {"", "", "", ""}, false, false, false},
    {"YesButNotApplicable", 'J', false, "  ", {"", "", "", ""}, false, false, false},
    {"NoButNotApplicable", 'N', false, "  ", {"", "", "", ""}, false, false, false},
};

class QuestionTest : public PersonTreeTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(QuestionTest, AnswerFunctions) {
  const AnswerCase& c = GetParam();
  // Applicability is set before the write, so it holds for the write as well as for every read
  // that follows.
  Partner().applicable = c.applies;
  Write("partner.vraag.cAntwoord", GomValue::FromChar(c.answer));
  const GomValue ediJ = Read("partner.vraag.EDIAntwoordJ()");
  const GomValue ediN = Read("partner.vraag.EDIAntwoordN()");
  // The EDI functions stay of Char kind even when they answer a blank.
  EXPECT_EQ(ediJ.Kind(), ValueKind::Char);
  EXPECT_EQ(ValueAsChar(ediJ), c.edi[0]);
  EXPECT_EQ(ValueAsChar(ediN), c.edi[1]);
  const char* xmlMembers[] = {"XMLAntwoordJ()", "XMLAntwoordN()", "XMLAntwoordJN()",
                              "XMLAntwoordNotJN()"};
  for (int i = 0; i < 4; ++i) {
    const GomValue xml = Read(std::string("partner.vraag.") + xmlMembers[i]);
    EXPECT_EQ(xml.Kind(), ValueKind::Text);
    EXPECT_EQ(xml.Text(), c.xml[i]) << xmlMembers[i];
  }
  EXPECT_EQ(Read("partner.vraag.VISAntwoordJ()").IsTrue(), c.visJ);
  EXPECT_EQ(Read("partner.vraag.VISAntwoordN()").IsTrue(), c.visN);
  EXPECT_EQ(Read("partner.vraag.VISBeantwoord()").IsTrue(), c.beantwoord);
  EXPECT_EQ(Partner().Vraag().HasInput(), c.beantwoord);
}

// The name generator names each instance after its case, for example
// Answers/QuestionTest.AnswerFunctions/Yes.
INSTANTIATE_TEST_SUITE_P(Answers, QuestionTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueComponentTest, AnswerChangedRunsOnlyForTheAnswerOfAnApplicableQuestion) {
  Write("aangever.bedrag.wBedrag", GomValue::FromInt(500));
  const auto [vraag, antwoord] = MemberOf("aangever.vraag.cAntwoord");
  Write("aangever.vraag.cAntwoord", GomValue::FromChar('N'));
  // AfterChange on cAntwoord counts one answer change and runs the reaction, which empties the 500
  // written before.
  MemberRef(vraag, antwoord).AfterChange();
  EXPECT_EQ(Aangever().Vraag().answerChanges, 1);
  EXPECT_TRUE(Read("aangever.bedrag.wBedrag").IsEmpty());  // the reaction ran

  // A change reported for another member of the same question, here XMLAntwoordJ(), leaves the
  // count at 1.
  MemberRef(vraag, MemberOf("aangever.vraag.XMLAntwoordJ()").second).AfterChange();
  EXPECT_EQ(Aangever().Vraag().answerChanges, 1);

  Partner().applicable = false;
  const auto [partnerVraag, partnerAntwoord] = MemberOf("partner.vraag.cAntwoord");
  // The partner is inapplicable, so the same call on its answer does nothing.
  MemberRef(partnerVraag, partnerAntwoord).AfterChange();
  EXPECT_EQ(Partner().Vraag().answerChanges, 0);
}

TEST_F(ValueComponentTest, MemoisedAnswerTestsFollowEveryWrite) {
  Write("aangever.vraag.cAntwoord", GomValue::FromChar('J'));
  EXPECT_TRUE(Read("aangever.vraag.VISAntwoordJ()").IsTrue());  // a read switches the cache on
  EXPECT_TRUE(Aangever().Vraag().AnswerIsYes());
  // A write past the access layer clears the memoised answers as well.
  Write(Aangever().Vraag().cAntwoord_, GomValue::FromChar('N'), kForced);
  EXPECT_FALSE(Aangever().Vraag().AnswerIsYes());
  EXPECT_TRUE(Aangever().Vraag().AnswerIsNo());
}

TEST_F(ValueComponentTest, TickBoxAndAmount) {
  EXPECT_TRUE(Read("aangever.vinkje.EDIGeselecteerdJ()").IsEmpty());
  EXPECT_FALSE(Aangever().Vinkje().IsSelected());
  Write("aangever.vinkje.bGeselecteerd", GomValue::FromBool(true));
  EXPECT_EQ(ValueAsChar(Read("aangever.vinkje.EDIGeselecteerdJ()")), 'J');
  EXPECT_TRUE(Aangever().Vinkje().IsSelected());
  Partner().applicable = false;
  Write("partner.vinkje.bGeselecteerd", GomValue::FromBool(true));
  // The write asked for true, but an inapplicable partner reads as not selected.
  EXPECT_FALSE(Partner().Vinkje().IsSelected());  // read without force

  // Write returns the value as stored: the text "1234,56", with a comma as decimal sign, becomes
  // the amount 1234.56.
  const GomValue amount = Write("aangever.bedrag.wBedrag", Text("1234,56"));
  EXPECT_EQ(amount.Kind(), ValueKind::Number);
  EXPECT_TRUE(amount.IsAmount());
  EXPECT_DOUBLE_EQ(amount.NumberValue(), 1234.56);
}

struct PercentageCase {
  const char* name;
  const char* text;
  bool accepted;
};

// Only the whole part is checked against 0 to 100, so "100,5" passes as 100 while "101" and "-1"
// fail. An empty value is accepted.
const PercentageCase kPercentages[] = {
    {"Zero", "0", true},
    {"Hundred", "100", true},
    {"HundredAndAHalf", "100,5", true},  // the whole part counts
    {"MinusOne", "-1", false},
    {"HundredAndOne", "101", false},
    {"Empty", "", true},
};

class PercentageTest : public PersonTreeTest,
                       public ::testing::WithParamInterface<PercentageCase> {};

TEST_P(PercentageTest, WholePartFromZeroToHundred) {
  ExpectValidation("aangever.percentage.pcWaarde", GetParam().text, GetParam().accepted,
                   "U kunt minimaal 0% en maximaal 100% invullen.");
  // Unlike wBedrag, a percentage value is not marked as an amount.
  EXPECT_FALSE(Read("aangever.percentage.pcWaarde").IsAmount());
}

INSTANTIATE_TEST_SUITE_P(Percentages, PercentageTest, ::testing::ValuesIn(kPercentages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueComponentTest, CodeListEnumeratesTheOfferedEntriesOnce) {
  EXPECT_TRUE(Read("aangever.land.Init()").IsTrue());
  std::vector<std::string> entries;
  // Next is called seven times for four offered entries. Once the list is used up, each further
  // call answers ">" alone.
  for (int i = 0; i < 7; ++i) entries.push_back(Read("aangever.land.Next()").Text());
  // The hidden XX is skipped; the long name does not fit 255 characters and is left out.
  EXPECT_EQ(entries, (std::vector<std::string>{">NL\tNederland", ">BE\tBelgie", ">DE\tDuitsland",
                                               ">LG", ">", ">", ">"}));
  // AantalItems counts the four offered entries, NL, BE, DE and LG, and not the hidden XX.
  EXPECT_EQ(Read("aangever.land.AantalItems()").NumberValue(), 4);
  // Init starts the walk again from the first entry.
  Read("aangever.land.Init()");
  EXPECT_EQ(Read("aangever.land.Next()").Text(), ">NL\tNederland");
}

TEST_F(ValueComponentTest, CodeListAnswerLookup) {
  EXPECT_FALSE(Read("aangever.land.IsInLijst()").IsTrue());
  EXPECT_EQ(Read("aangever.land.Tekst()").Text(), "");
  EXPECT_FALSE(Read("aangever.land.Beantwoord()").IsTrue());

  Write("aangever.land.sAntwoord", Text("DE"));
  EXPECT_TRUE(Read("aangever.land.Beantwoord()").IsTrue());
  // The answer "DE" is offered, so it is in the list and Tekst gives its name.
  EXPECT_TRUE(Read("aangever.land.IsInLijst()").IsTrue());
  EXPECT_EQ(Read("aangever.land.Tekst()").Text(), "Duitsland");

  Write("aangever.land.sAntwoord", Text("XX"));  // in the table but not offered
  EXPECT_FALSE(Read("aangever.land.IsInLijst()").IsTrue());
  EXPECT_EQ(Read("aangever.land.Tekst()").Text(), "");

  Write("partner.land.sAntwoord", Text("NL"));
  Partner().applicable = false;
  Write("aangever.bedrag.wBedrag", GomValue::FromInt(1));  // clears the cache
  // The partner's answer "NL" is offered, but the inapplicable partner reads as not in the list
  // with no text.
  EXPECT_FALSE(Read("partner.land.IsInLijst()").IsTrue());
  EXPECT_EQ(Read("partner.land.Tekst()").Text(), "");
}

TEST_F(ValueComponentTest, FileManagementChoiceIsTransient) {
  // Before any choice is made, VISVia reads false.
  EXPECT_FALSE(Read("beheer.VISVia()").IsTrue());
  TransLogBegin();
  Write("beheer.keuze", GomValue::FromChar('M'));
  EXPECT_TRUE(Read("beheer.VISOvergenomen()").IsTrue());
  TransLogEnd(true);  // accepted: the transient choice is undone all the same
  EXPECT_FALSE(Read("beheer.VISOvergenomen()").IsTrue());
}

}  // namespace
