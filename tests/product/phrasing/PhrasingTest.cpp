// The wordings of "txt": every wording of the product for one person, a joint request seen from
// the filer and from the partner, partners for part of the year, and a joint request without
// names; the wordings that read the pages and the calculation; the amounts of the tax-year record.
#include <array>
#include <string>
#include <vector>

#include "core/data/DataSeams.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "product/phrasing/XRCTxtRepl.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

// Answers of the pages and the calculation set by a test.
class FakePhrasingReads : public PhrasingReads {
 public:
  // Each person gets their own outcome: the filer's screen reads assessment and the partner's
  // reads partnerAssessment. This lets a test give the two persons opposite signs.
  GomValue ProvisionalAssessment(XRCAangifte& person) override {
    return person.IsDeclarant() ? assessment : partnerAssessment;
  }
  // Only the filer has a contribution balance here. The partner always gets an empty number, as if
  // nothing had been computed.
  GomValue ContributionBalance(XRCAangifte& person) override {
    return person.IsDeclarant() ? contribution : GomValue::WithKind(ValueKind::Number);
  }
  // The own home and box 2 answer the same value for both persons, so one field drives both
  // screens.
  GomValue OwnHomeBalance(XRCAangifte&) override { return ownHome; }
  GomValue SubstantialInterest(XRCAangifte&) override { return box2; }
  // As with the contribution, only the filer has revision interest. The partner's empty number is
  // what makes HeffingsEnRevisierente fall back to plain heffingsrente on the partner's screen.
  GomValue RevisionInterest(XRCAangifte& person) override {
    return person.IsDeclarant() ? revision : GomValue::WithKind(ValueKind::Number);
  }
  MaritalState Marital(XRCAangifte&) override { return marital; }

  // Every answer starts as an empty number, the state of nothing computed yet, until a test
  // assigns it.
  GomValue assessment = GomValue::WithKind(ValueKind::Number);
  GomValue partnerAssessment = GomValue::WithKind(ValueKind::Number);
  GomValue contribution = GomValue::WithKind(ValueKind::Number);
  GomValue ownHome = GomValue::WithKind(ValueKind::Number);
  GomValue box2 = GomValue::WithKind(ValueKind::Number);
  GomValue revision = GomValue::WithKind(ValueKind::Number);
  MaritalState marital = MaritalState::kNone;
};

// The situations of the table, each seen from one person.
enum Situation { kOne, kJointFiler, kJointPartner, kPartYear, kNameless, kSituations };

// Runs each wording against the product tree, with the page and calculation reads replaced by
// FakePhrasingReads.
class PhrasingTest : public ProductTreeTest {
 protected:
  // The fake is installed after the base SetUp, so the root and its wording already exist when
  // UseReads is called.
  void SetUp() override {
    ProductTreeTest::SetUp();
    // If the root's wording is not the product's XRCTxtRepl, ASSERT_NE ends SetUp before the cast
    // pointer is used.
    auto* txt = dynamic_cast<XRCTxtRepl*>(Root().Wording());
    ASSERT_NE(txt, nullptr);
    auto fake = std::make_unique<FakePhrasingReads>();
    // The raw pointer is taken before std::move hands the unique_ptr to the wording. After that
    // the fixture reaches the fake only through this pointer.
    reads = fake.get();
    txt->UseReads(std::move(fake));
  }

  // Turns a Situation into the model's flags, the names, the joint-request answer and the screen's
  // person. For kPartYear, couple is true and wholeYear false: partnerAnyTime is set,
  // fiscalPartner is not, and the 'J' answer is not written. For kOne both flags are false.
  void Enter(Situation situation) {
    const bool couple = situation != kOne;
    const bool wholeYear = couple && situation != kPartYear;
    Model().fiscalPartner = wholeYear;
    Model().partnerAnyTime = couple;
    // The nameless situation writes neither name, which is why its rows read "uw fiscale partner"
    // or leave a gap where a name would be.
    if (situation != kNameless) {
      Write("/aangever.sNaam", GomValue::FromText("Jan"));
      if (couple) Write("/partner.sNaam", GomValue::FromText("Els"));
    }
    // Only couples who are fiscal partners for the whole year answer J to the joint-request
    // question. Part-year partners stay separate requests.
    if (wholeYear) Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
    // Both kJointPartner and kNameless look from the partner's screen; every other situation looks
    // from the filer's.
    host->person =
        situation == kJointPartner || situation == kNameless ? Person::kPartner : Person::kTaxpayer;
    // The cache is cleared after every write of the situation, so no value computed under the
    // previous situation's answers is read again.
    CalcCache::Instance().InvalidateAll();
  }

  // Calls the wording as a member function of txt. For example, "KanKunt" reads "/txt.KanKunt()"
  // and returns its text.
  static std::string Wording(std::string_view name) {
    return Read("/txt." + std::string(name) + "()").Text();
  }

  // Not owning: the wording holds the fake after SetUp.
  FakePhrasingReads* reads = nullptr;
};

// One wording and its expected text for each situation. expected is indexed by the Situation
// value, so its five entries follow the enum's order.
struct WordingRow {
  const char* name;
  std::array<const char*, kSituations> expected;  // one, joint (filer, partner), part-year,
                                                  // joint without names (partner)
};

// ORDER: the table of the product's wordings, then CTxtRepl's that the product answers.
const WordingRow kWordings[] = {
    {"UNaamFiPa", {"U", "U", "Els", "U", "uw fiscale partner"}},
    {"UKleinNaamFiPa", {"u", "u", "Els", "u", "uw fiscale partner"}},
    {"VanNaamFiPa", {"", "", "van Els", "", "van uw fiscale partner"}},
    {"EnNaamFiPa", {"", "en Els", "en Els", "en Els", "en uw fiscale partner"}},
    {"VanUEnNaamFipa",
     {"", " van u en Els", " van u en Els", " van u en Els", " van u en uw fiscale partner"}},
    {"KanKunt", {"kan", "kan", "kunt", "kan", "kunt"}},
    {"UkuntNaamFiPaKanCaps", {"U kunt", "U kunt", "Els kan", "U kunt", "uw fiscale partner kan"}},
    {"KuntKan", {"kunt", "kunt", "kan", "kunt", "kan"}},
    {"HeeftHebt", {"hebt", "hebt", "heeft", "hebt", "heeft"}},
    {"WilWilt", {"wilt", "wilt", "wil", "wilt", "wil"}},
    {"WiltUWilNaamFipa", {"Wilt u", "Wilt u", "Wil Els", "Wilt u", "Wil uw fiscale partner"}},
    {"UwZijn", {"uw", "uw", "zijn", "uw", "zijn"}},
    {"UwDe", {"uw", "uw", "de", "uw", "de"}},
    {"VanUEnNaamFipaSamen",
     {"", " van u en Els samen", " van u en Els samen", " van u en Els samen",
      " van u en uw fiscale partner samen"}},
    {"UwDeHeeftFipa", {"uw", "de", "de", "de", "de"}},
    {"HeeftHebben", {"hebt", "hebben", "hebben", "hebben", "hebben"}},
    {"HeeftHebbenCaps", {"Hebt", "Hebben", "Hebben", "Hebben", "Hebben"}},
    {"HebtUOfNaamFipa",
     {"Hebt u", "Hebt u of Els", "Hebt u of Els", "Hebt u of Els", "Hebt u of uw fiscale partner"}},
    {"BentIsCaps", {"Bent", "Bent", "Is", "Bent", "Is"}},
    {"BentIs", {"bent", "bent", "is", "bent", "is"}},
    {"VanNaamAangEnNaamFiPaHeleJaarFiPa",
     {"", "van Jan en Els", "van Jan en Els", "van Jan en Els", "van  en uw fiscale partner"}},
    {"NaamAangNaamFiPa", {"Jan", "Jan", "Els", "Jan", ""}},
    {"HetGezamenlijkeuw", {"uw", "het gezamenlijke", "het gezamenlijke", "uw", "het gezamenlijke"}},
    {"UwteTe", {"Uw te", "Uw te", "Te", "Uw te", "Te"}},
    {"TXTNulEuro", {"'0'", "'0'", "'0'", "'0'", "'0'"}},
    {"VoordeelUitSparenEnBeleggen",
     {"Uw voordeel uit sparen en beleggen",
      "Het voordeel uit sparen en beleggen van u en Els samen",
      "Het voordeel uit sparen en beleggen van u en Els samen",
      "Het voordeel uit sparen en beleggen van u en Els samen",
      "Het voordeel uit sparen en beleggen van u en uw fiscale partner samen"}},
    {"VanNaamAangVanNaamFiPa", {"", "van Jan", "van Els", "", "van uw fiscale partner"}},
    {"VanNaamAangVanNaamFiPaS", {"", " van Jan", " van Els", "", " van uw fiscale partner"}},
    {"ZijnUenNaamFipaBentU",
     {"Bent u", "Zijn u en Els", "Zijn u en Els", "Bent u", "Zijn u en uw fiscale partner"}},
    {"Samen", {"", " samen", " samen", "", " samen"}},
    {"UwLoonHetLoonVanNaamFipa",
     {"uw loon", "uw loon", "het loon van Els", "uw loon", "het loon van uw fiscale partner"}},
    {"UBentNaamFiPaIs", {"U bent", "U bent", "Els is", "U bent", "uw fiscale partner is"}},
    {"BentUIsNaamFiPa", {"Bent u", "Bent u", "Is Els", "Bent u", "Is uw fiscale partner"}},
    {"UhebtNaamFiPaHeeft", {"u hebt", "u hebt", "Els heeft", "u hebt", "uw fiscale partner heeft"}},
    {"UhebtNaamFiPaHeeftCaps",
     {"U hebt", "U hebt", "Els heeft", "U hebt", "uw fiscale partner heeft"}},
    {"HebtUHeeftNaamFiPaCaps",
     {"Hebt u", "Hebt u", "Heeft Els", "Hebt u", "Heeft uw fiscale partner"}},
    {"UwAanslagAanslagNaamFiPa",
     {"Uw voorlopige aanslag", "Uw voorlopige aanslag", "De voorlopige aanslag van Els",
      "Uw voorlopige aanslag", "De voorlopige aanslag van uw fiscale partner"}},
    {"uwVerzoekenFipa",
     {"uw verzoek", "de verzoeken van u en Els", "de verzoeken van u en Els", "uw verzoek",
      "de verzoeken van u en uw fiscale partner"}},
    {"DigiDS", {"", "s", "s", "", "s"}},
    {"PrintVerzoek",
     {"verzoek of wijziging", "verzoek of wijziging", "verzoek of wijziging",
      "verzoek of wijziging", "verzoek of wijziging"}},
    {"HebbenUenNaamFipa_HebtU",
     {"Hebt u", "Hebben u en Els", "Hebben u en Els", "Hebt u", "Hebben u en uw fiscale partner"}},
    {"ElektronischeHandtekening",
     {"mijn elektronische handtekening (pincode) verklaar ik dat ik dit verzoek",
      "onze elektronische handtekeningen (pincodes) verklaren Jan en Els dat wij deze verzoeken",
      "onze elektronische handtekeningen (pincodes) verklaren Jan en Els dat wij deze verzoeken",
      "mijn elektronische handtekening (pincode) verklaar ik dat ik dit verzoek",
      "onze elektronische handtekeningen (pincodes) verklaren  en uw fiscale partner dat wij "
      "deze verzoeken"}},
    {"HebHebbenPELMO", {"heb", "hebben", "hebben", "heb", "hebben"}},
    // CTxtRepl's wordings as the product answers them.
    {"NaamAangIndienFiPa", {"", ": Jan", ": Jan", ": Jan", ": "}},
    {"NaamFiPaIndienFiPa", {"", ": Els", ": Els", ": Els", ": uw fiscale partner"}},
    {"NaamFiPa", {"uw fiscale partner", "Els", "Els", "Els", "uw fiscale partner"}},
    {"NaamAangGezamenlijk", {"", ": Jan", ": Jan", "", ": "}},
    {"NaamFiPaGezamenlijk", {"", ": Els", ": Els", "", ": uw fiscale partner"}},
};

// Indexed by Situation and used only as trace text in the amounts test, so the order must match
// the enum.
const char* const kSituationNames[] = {"one person", "joint, the filer's screen",
                                       "joint, the partner's screen", "part-year partners",
                                       "joint without names, the partner's screen"};

// Parameterised over Situation, so each situation runs as a separate test on a fresh tree.
class WordingTableTest : public PhrasingTest, public ::testing::WithParamInterface<Situation> {};

// Enters the situation once, then checks every row of kWordings against that situation's column.
// Streaming row.name names the wording that differs.
TEST_P(WordingTableTest, EveryWordingOfTheSituation) {
  const Situation situation = GetParam();
  Enter(situation);
  for (const WordingRow& row : kWordings) {
    EXPECT_EQ(Wording(row.name), row.expected[situation]) << row.name;
  }
}

// Gives each instance a readable test name. The array is indexed by info.param, so it must follow
// the enum's order.
std::string SituationName(const ::testing::TestParamInfo<Situation>& info) {
  const char* const names[] = {"OnePerson", "JointFiler", "JointPartner", "PartYearPartners",
                               "JointWithoutNames"};
  return names[info.param];
}

// All five situations are listed; kSituations itself only counts them and is never a parameter.
INSTANTIATE_TEST_SUITE_P(Situations, WordingTableTest,
                         ::testing::Values(kOne, kJointFiler, kJointPartner, kPartYear, kNameless),
                         SituationName);

// What the wordings read of the pages: the outcome's sign, the own home, box 2, the revision
// interest and the marital status.
TEST_F(PhrasingTest, WordingsThatReadThePages) {
  // An empty number, the default of every fake answer, is the last sign case.
  Enter(kOne);
  const GomValue empty = GomValue::WithKind(ValueKind::Number);
  // One amount and the texts that four wordings derive from its sign.
  struct SignCase {
    GomValue amount;
    const char* toPay;      // TeBetalenTeOntvangen and its contribution twin
    const char* ownHome;    // BelastbaarAftrekbaar
    const char* ownHomeBr;  // belastbaarOfaftrekbaar
    const char* box2;       // Box2IsNegatief
  };
  // Zero and 0.01 both read as to pay and taxable, and only -0.01 turns everything negative. The
  // empty amount splits: the outcome reads as money back, while the own home reads as taxable and
  // box 2 as not negative.
  const SignCase cases[] = {
      {GomValue::FromInt(0), "Te betalen", "Belastbaar", "(belastbaar)", ""},  // exactly 0: pay
      {GomValue::FromDouble(0.01), "Te betalen", "Belastbaar", "(belastbaar)", ""},
      {GomValue::FromDouble(-0.01), "Terug te krijgen", "Aftrekbaar", "(aftrekbaar)",
       " (negatief)"},
      {empty, "Terug te krijgen", "Belastbaar", "(belastbaar)", ""},  // nothing computed yet
  };
  for (const SignCase& c : cases) {
    // The amount's text labels each case's failures.
    SCOPED_TRACE(c.amount.Text());
    // One amount feeds the assessment, contribution, own home and box 2 at once, so a single case
    // tests every wording.
    reads->assessment = reads->contribution = reads->ownHome = reads->box2 = c.amount;
    EXPECT_EQ(Wording("TeBetalenTeOntvangen"), c.toPay);
    EXPECT_EQ(Wording("TeBetalenZvwTeOntvangenZVW"), c.toPay);
    EXPECT_EQ(Wording("BelastbaarAftrekbaar"), c.ownHome);
    EXPECT_EQ(Wording("belastbaarOfaftrekbaar"), c.ownHomeBr);
    EXPECT_EQ(Wording("Box2IsNegatief"), c.box2);
  }
  // The outcome is the current person's.
  reads->assessment = GomValue::FromInt(100);
  // The filer has 100 to pay and the partner -100. Only reading the current person's outcome gives
  // "Terug te krijgen" on the partner's screen.
  reads->partnerAssessment = GomValue::FromInt(-100);
  host->person = Person::kPartner;
  EXPECT_EQ(Wording("TeBetalenTeOntvangen"), "Terug te krijgen");
  // Back to the filer, so the revision checks below read the filer's answers.
  host->person = Person::kTaxpayer;

  // The revision answer is still the default empty number here, so only heffingsrente is named.
  EXPECT_EQ(Wording("HeffingsEnRevisierente"), "heffingsrente");
  reads->revision = GomValue::FromInt(0);  // filled in, even with 0
  EXPECT_EQ(Wording("HeffingsEnRevisierente"), "heffings- en revisierente");
  host->person = Person::kPartner;  // the partner entered none
  EXPECT_EQ(Wording("HeffingsEnRevisierente"), "heffingsrente");
}

// The marital state comes only from the fake's marital field, one case at a time.
TEST_F(PhrasingTest, TheMaritalStatusInWords) {
  Enter(kOne);
  struct MaritalCase {
    MaritalState state;
    const char* situation;
    const char* mate;
  };
  // Single has a situation but no housemate word; kNone leaves both wordings empty.
  const MaritalCase cases[] = {
      {MaritalState::kMarried, "Getrouwd", "echtgenoot"},
      {MaritalState::kCohabiting, "Samenwonend", "huisgenoot"},
      {MaritalState::kSingle, "Alleenstaand", ""},
      {MaritalState::kNone, "", ""},
  };
  for (const MaritalCase& c : cases) {
    SCOPED_TRACE(c.situation);
    reads->marital = c.state;
    EXPECT_EQ(Wording("PersoonlijkeSituatie"), c.situation);
    EXPECT_EQ(Wording("HuisOfEchtgenoot"), c.mate);
  }
}

TEST_F(PhrasingTest, TheHelpHintIsTheMessageText) {
  Enter(kOne);
  // HelpInfo passes the host's message text through unchanged. The second write shows that an
  // empty message gives an empty wording.
  host->messages[2407] = "\n\nKies Help voor meer informatie.";
  EXPECT_EQ(Wording("HelpInfo"), "\n\nKies Help voor meer informatie.");
  host->messages[2407] = "";
  EXPECT_EQ(Wording("HelpInfo"), "");
}

// Joint filer, so both persons have a birth date.
TEST_F(PhrasingTest, PersonsNumbersAndYears) {
  Enter(kJointFiler);
  Write("/aangever.geboorte.dGeboorte", GomValue::FromDate(3, 5, 1950));
  Write("/partner.geboorte.dGeboorte", GomValue::FromDate(1, 1, 1971));
  // The nine digits come back grouped as four, two and three, joined with dots.
  Write("/aangever.soFi.sNr", GomValue::FromText("123456782"));
  EXPECT_EQ(Read("/txt.GebJaarAangever()").NumberValue(), 1950);
  EXPECT_EQ(Read("/txt.GebJaarPartner()").NumberValue(), 1971);
  // The birth year is a plain number, not an amount.
  EXPECT_FALSE(Read("/txt.GebJaarAangever()").IsAmount());
  EXPECT_EQ(Wording("SofiNr"), "1234.56.782");  // as the citizen number is shown
  // An unknown birth date has no year.
  Write("/partner.geboorte.dGeboorte", GomValue::WithKind(ValueKind::Date));
  EXPECT_TRUE(Read("/txt.GebJaarPartner()").IsEmpty());
}

// The amounts come from the tax-year record; the tax-free capital follows the box-3 calculation
// (a couple only with fiscal partners for the whole year), the elderly allowance the wording's
// fiscal partner.
TEST_F(PhrasingTest, AmountsOfTheTaxYearRecord) {
  // A private record of amounts, installed through DataSeams for this test only.
  TaxParameters amounts;
  amounts.Set(tpGeneralCreditPayoutCap, 345);
  amounts.Set(tpAnnuityBuyOffMax, 4142);
  amounts.Set(tpTravelDeductionMax, 2143);
  amounts.Set(tpTaxFreeCapitalSingle, 21139);
  amounts.Set(tpTaxFreeCapitalPartner, 42278);
  amounts.Set(tpElderlyAllowanceMax, 27984);
  amounts.Set(tpBox3YieldRate, 0.04);
  DataSeams().taxParameters = &amounts;  // put back by the context
  struct AmountCase {
    Situation situation;
    double taxFree;
    double elderlyMax;
  };
  // Tax-free capital doubles only for whole-year partners: 21139 alone, 42278 joint, and 21139
  // again part-year. The elderly maximum doubles for any partner, so 27984 becomes 55968 for both
  // couples.
  for (const AmountCase& c : {AmountCase{kOne, 21139, 27984}, AmountCase{kJointFiler, 42278, 55968},
                              AmountCase{kPartYear, 21139, 55968}}) {
    SCOPED_TRACE(kSituationNames[c.situation]);
    Enter(c.situation);
    EXPECT_EQ(Read("/txt.Heffingsvrijevermogen()").NumberValue(), c.taxFree);
    EXPECT_EQ(Read("/txt.BedragOuderenToeslagMax()").NumberValue(), c.elderlyMax);
  }
  // These amounts are read straight from the record whatever the situation left by the loop.
  EXPECT_EQ(Read("/txt.VraagUitbetalingAHK()").NumberValue(), 345);
  EXPECT_EQ(Read("/txt.AfkoopLijfrentenMax()").NumberValue(), 4142);
  EXPECT_EQ(Read("/txt.ReisaftrekMaxBedrag()").NumberValue(), 2143);
  EXPECT_TRUE(Read("/txt.ReisaftrekMaxBedrag()").IsAmount());
  // The yield rate of 0.04 is shown as the percentage text "4".
  EXPECT_EQ(Read("/txt.PercRendementsHeffing()").Text(), "4");
  // 2920 is not among the amounts set in this record.
  EXPECT_EQ(Read("/txt.MaxUrenPerJaarOuderschapsverlofk()").NumberValue(), 2920);
  EXPECT_EQ(Read("/txt.NulBedrag()").NumberValue(), 0);
  // NulBedrag is a filled zero, not an empty value.
  EXPECT_FALSE(Read("/txt.NulBedrag()").IsEmpty());

  // Without the record there is no amount to show.
  DataSeams().taxParameters = nullptr;
  // With no record, amounts read as empty rather than zero.
  EXPECT_TRUE(Read("/txt.VraagUitbetalingAHK()").IsEmpty());
  EXPECT_TRUE(Read("/txt.PercRendementsHeffing()").IsEmpty());
}

// The product's table has 60 rows and points to CTxtRepl's table as its base. Its first and last
// rows match the first and last of the product's own block in kWordings, and row 18 is the
// tax-free capital.
TEST_F(PhrasingTest, TheProductsTableFollowsTheGenericOne) {
  const MemberTable& table = XRCTxtRepl::kMemberTable;
  EXPECT_EQ(table.count, 60);
  EXPECT_EQ(table.base, &CTxtRepl::kMemberTable);
  EXPECT_EQ(std::string(table.rows[0].name), "UNaamFiPa");
  EXPECT_EQ(std::string(table.rows[18].name), "Heffingsvrijevermogen");
  EXPECT_EQ(std::string(table.rows[59].name), "HebHebbenPELMO");
  // Every row is a function, which is why each wording is read with "()".
  for (int row = 0; row < table.count; ++row) {
    EXPECT_EQ(table.rows[row].kind, MemberKind::Function) << table.rows[row].name;
  }
}

// Without a test's answers the wordings read the pages of the tree; the overview's outcome of a
// request without income is 0, which counts as to pay.
TEST_F(ProductTreeTest, TheWordingsReadThePagesOfTheTree) {
  // Marking the filer done makes the pages apply. Without this the wordings have no amounts from
  // the tree to read.
  Write("/aangever.bDone", GomValue::FromBool(true));  // the pages apply
  EXPECT_EQ(Read("/txt.Box2IsNegatief()").Text(), "");
  Write("/aangever.box2.aanmBelang.wBedrag", GomValue::FromInt(-5));
  // A negative box-2 amount of -5 is enough for " (negatief)", while the outcome stays at 0, which
  // reads as to pay.
  EXPECT_EQ(Read("/txt.Box2IsNegatief()").Text(), " (negatief)");
  EXPECT_EQ(Read("/txt.TeBetalenTeOntvangen()").Text(), "Te betalen");
  // Dividend tax set off and nothing else: money back.
  Write("/aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", GomValue::FromBool(true));
  const std::string settle = "/aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.";
  // 300 of dividend tax set off against no tax gives a negative outcome, so the wording turns to
  // money back.
  Write(settle + "voorheffing.dividend.wBedrag", GomValue::FromInt(300));
  EXPECT_EQ(Read("/txt.TeBetalenTeOntvangen()").Text(), "Terug te krijgen");
  // No revision interest is entered in the tree, so only heffingsrente is named.
  EXPECT_EQ(Read("/txt.HeffingsEnRevisierente()").Text(), "heffingsrente");
}

}  // namespace
