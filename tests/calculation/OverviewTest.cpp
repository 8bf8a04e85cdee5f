// The overview of a person's calculation and the outcome of the request: the provisional
// assessment to pay or to be refunded, its lines, the no-assessment band of 2013 (no assessment
// from a refund of 14 up to a payment of 45) and the warnings.
//
// A single employee born in 1970 with a wage of 40,000 has a tax after credits of 12,092
// (15,816 - 3,724) and the same wage tax computed: an outcome of 0. A holding in box 2 of 8,000
// adds 2,000 of tax that no wage tax covers; the dividend tax set off then moves the outcome:
// 1,960 set off leaves 40 to pay.
#include <string>

#include "calculation/Overview.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

const std::string kSettle = ".oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.";

class OverviewTest : public CalculationTest {
 protected:
  static GomValue Overview(std::string_view person, std::string_view member) {
    return Read("/" + std::string(person) + ".overzicht." + std::string(member) + "()");
  }
  void ExpectOverview(std::string_view person,
                      std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(Overview(person, member)), figure) << person << "." << member;
    }
  }
  // The single employee of the heading.
  void Employee() {
    SingleDone("01-05-1970");
    Wages("aangever", {"40000"});
  }
  // The employee with the holding in box 2 and the dividend tax set off.
  void EmployeeWithHolding(const char* dividendTax) {
    Employee();
    Edit("/aangever.box2.aanmBelang.wBedrag", "8000");
    Settle("voorheffing.dividend", dividendTax);
  }
  // The wage tax the employee states instead of the computed one.
  static void DeviatingWageTax(const char* amount) {
    Edit("/aangever.oversit.afwijkendeLoonheffingVraag.bGeselecteerd", "J");
    Edit("/aangever.oversit.teVerBedragenAfwijkendeLH.afwijkendeLoonheffing.wBedrag", amount);
  }
  // An amount the employee settles ("voorlopigeIBPV.teBetalenIBPV", "bijdrageZVW" ...).
  static void Settle(const std::string& path, const char* amount) {
    Edit("/aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J");
    Edit("/aangever" + kSettle + path + ".wBedrag", amount);
  }
};

TEST_F(OverviewTest, ChildrenAndMemberTable) {
  COverzicht& overview = Filer().Overzicht();
  EXPECT_EQ(overview.Name(), "overzicht");
  // ORDER: overzichtZvw, then overzZvw.
  EXPECT_GE(ComponentIndex("/aangever.overzicht.overzichtZvw"), 0);
  EXPECT_LT(ComponentIndex("/aangever.overzicht.overzichtZvw"),
            ComponentIndex("/aangever.overzicht.overzZvw"));
  EXPECT_NE(ComponentIndex("/partner.overzicht"), ComponentIndex("/aangever.overzicht"));
  const MemberTable& table = COverzicht::kMemberTable;
  ASSERT_EQ(table.count, 36);
  // Screens and print layouts address the members by index; the first row is stored.
  EXPECT_STREQ(table.rows[0].name, "bDone");
  EXPECT_EQ(table.rows[0].kind, MemberKind::Attribute);
  for (int row = 1; row < table.count; ++row) {
    EXPECT_EQ(table.rows[row].kind, MemberKind::Function) << table.rows[row].name;
  }
  EXPECT_STREQ(table.rows[2].name, "BedragVoorlopigeAanslag");
  EXPECT_STREQ(table.rows[12].name, "TariefIB1");
  EXPECT_STREQ(table.rows[34].name, "TXTGrens_Teruggaaf");
  // The done mark is saved with the return (and read while the overview applies).
  SingleDone("01-05-1970");
  Edit("/aangever.overzicht.bDone", "J");
  EXPECT_TRUE(Truth("/aangever.overzicht.bDone"));
}

TEST_F(OverviewTest, AnEmployeeWhoseWageTaxCoversTheTax) {
  Employee();
  ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", "0"},  // 12,092 - 12,092
                              {"BedragVoorlopigeAanslag", "0"},
                              {"AbsBedragVoorlopigeAanslag", "0"},
                              {"BedragTeruggaaf", "3724"},  // 12,092 - 12,092 + 3,724
                              {"VerzamelInkomen", "40000"},
                              {"PercSchijf1", "0.0585"},
                              {"PercSchijf2", "0.1085"},
                              {"PercSchijf3", "0.42"},
                              {"PercSchijf4", "0.52"},
                              {"PercBelastingAB", "0.25"},
                              {"PercBelastingVermogen", "0.3"},
                              {"TariefIB1", "1149"},
                              {"TariefIB2", "1488"},
                              {"TariefIB3", "2787"},
                              {"TariefIB4", "0"},
                              {"VisTotaalLoonheffing", "true"},
                              {"VISvoorheffingTotaal", "false"},
                              {"VisLHVoorheffing", "true"},
                              {"VisVoorlopigeIBPV", "false"},
                              {"VISHefkortGemaximeerd", "false"},
                              {"VISHefkortNietGemaximeerd", "true"},
                              {"VISMogelijkBetalen", "false"},
                              {"VISSchijfLB2", "true"},
                              {"VISSchijfLB3", "true"},
                              {"VISSchijfLB4", "false"},
                              {"VISFoutInBerekening", "false"},
                              {"WRNNulAanslag", "true"},
                              {"WRNGeenVoorlopigeAanslag", "true"},
                              {"TXTGrens_Aanslag", "45"},
                              {"TXTGrens_Teruggaaf", "14"}});
}

TEST_F(OverviewTest, ARequestWithoutIncome) {
  SingleDone("01-05-1970");
  ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", "0"},
                              {"BedragVoorlopigeAanslag", "0"},
                              {"BedragTeruggaaf", "0"},
                              {"VerzamelInkomen", "0"},  // no income, no deductions
                              {"VisTotaalLoonheffing", "false"},
                              {"VisLHVoorheffing", "false"},
                              {"VISHefkortGemaximeerd", "true"},  // 0 granted of 2,001
                              {"WRNNulAanslag", "true"}});
}

TEST_F(OverviewTest, TheOutcomeIsTheTaxLessWhatWasWithheld) {
  struct Case {
    const char* dividendTax;
    const char* outcome;
    const char* whole;
    const char* zero;  // WRNNulAanslag
  };
  const Case cases[] = {
      {"1960", "40", "40", "false"},     {"2100", "-100", "100", "false"},
      {"1999,01", "0.99", "0", "true"},  // less than one euro either way
      {"2000,99", "-0.99", "0", "true"}, {"2001", "-1", "1", "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dividendTax);
    ResetTree();
    EmployeeWithHolding(c.dividendTax);
    ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", c.outcome},
                                {"BedragVoorlopigeAanslag", c.outcome},
                                {"AbsBedragVoorlopigeAanslag", c.whole},
                                {"WRNNulAanslag", c.zero},
                                {"VISMogelijkBetalen", "true"},  // 14,092 above 12,092 withheld
                                {"VISvoorheffingTotaal", "true"},
                                {"VisLHVoorheffing", "true"}});
  }
}

TEST_F(OverviewTest, TheNoAssessmentBandHoldsBothBounds) {
  struct Case {
    const char* dividendTax;
    const char* outcome;
    const char* noAssessment;
  };
  const Case cases[] = {
      {"1955", "45", "true"},    // the assessment threshold itself lies inside the band
      {"1954", "46", "false"},   // one euro more lies outside
      {"2014", "-14", "true"},   // the refund threshold (a negative bound) lies inside
      {"2015", "-15", "false"},  // one euro more refunded lies outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dividendTax);
    ResetTree();
    EmployeeWithHolding(c.dividendTax);
    ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", c.outcome},
                                {"WRNGeenVoorlopigeAanslag", c.noAssessment}});
  }
}

TEST_F(OverviewTest, AnAssessmentImposedBeforeIsSettled) {
  struct Case {
    const char* imposed;      // "voorlopigeIBPV.teBetalenIBPV" or "voorlopigeIBPV.teKrijgenIBPV"
    const char* dividendTax;  // the new figure: 2,000 less this
    const char* outcome;
    const char* between;  // VisBedragVoorlopigeAanslagTekst
  };
  const Case cases[] = {
      {"voorlopigeIBPV.teBetalenIBPV", "1960", "-60", "true"},    // 40 of the 100 paid
      {"voorlopigeIBPV.teBetalenIBPV", "1800", "100", "false"},   // 200: beyond the 100 paid
      {"voorlopigeIBPV.teKrijgenIBPV", "2040", "60", "true"},     // -40 of the 100 received
      {"voorlopigeIBPV.teKrijgenIBPV", "2200", "-100", "false"},  // -200: beyond it
      {"voorlopigeIBPV.teKrijgenIBPV", "1960", "140", "false"},   // 40 to pay: not between
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.imposed) + " " + c.dividendTax);
    ResetTree();
    EmployeeWithHolding(c.dividendTax);
    Settle(c.imposed, "100");
    const bool paid = std::string(c.imposed).ends_with("teBetalenIBPV");
    ExpectOverview("aangever", {{"BedragVoorlopigeAanslag", c.outcome},
                                {"VisVoorlopigeIBPV", "true"},
                                {"VisVoorlopigeIBPVBetalen", paid ? "true" : "false"},
                                {"VisVoorlopigeIBPVKrijgen", paid ? "false" : "true"},
                                {"VisBedragVoorlopigeAanslagTekst", c.between},
                                // whatever the thresholds
                                {"WRNGeenVoorlopigeAanslag", "false"}});
  }
}

TEST_F(OverviewTest, AContributionAlreadyAssessedSuppressesTheNoAssessmentWarning) {
  Employee();
  Settle("bijdrageZVW", "0");
  ExpectOverview("aangever", {{"WRNGeenVoorlopigeAanslag", "true"}});
  Settle("bijdrageZVW", "250");
  ExpectOverview("aangever",
                 {{"IBPVMinLHPVMinVoorheffing", "0"}, {"WRNGeenVoorlopigeAanslag", "false"}});
}

TEST_F(OverviewTest, AContributionDueAboveTheThresholdSuppressesTheNoAssessmentWarning) {
  // Other work beside the wage: taxed at 42 % with no wage tax withheld, and the labour credit
  // phased out above 40,248; the health-insurance contribution on it (5.65 %) is due through the
  // assessment. The dividend tax set off brings the outcome back to 0, inside the band.
  struct Case {
    const char* otherWork;
    const char* outcome;       // before the dividend tax
    const char* contribution;  // due
    const char* noAssessment;
  };
  const Case cases[] = {
      {"1000", "450", "56", "false"},  // 420 + labour credit 30 less; 56.5 -> 56 above 45
      {"700", "312", "39", "true"},    // 294 + 18; 39.55 -> 39 within 45
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.otherWork);
    ResetTree();
    Employee();
    Edit("/aangever.box1.inkomenOverigWerkVraag.bGeselecteerd", "J");
    Edit("/aangever.box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", c.otherWork);
    Edit("/aangever.zvw.militairZvwVraag.cAntwoord", "N");
    Edit("/aangever.zvw.inkomenNietSocialeStelselVraag.cAntwoord", "N");
    Edit("/aangever.zvw.bDone", "J");
    ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", c.outcome},
                                {"overzichtZvw.BijdrageVerschuldigd", c.contribution}});
    Settle("voorheffing.dividend", c.outcome);
    ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", "0"},
                                {"WRNGeenVoorlopigeAanslag", c.noAssessment}});
  }
}

TEST_F(OverviewTest, CreditsCutToTheTaxAreMarked) {
  SingleDone("01-05-1970");
  Wages("aangever", {"5000"});  // tax 1,849, credits 2,093: 1,849 granted
  ExpectOverview("aangever", {{"VISHefkortGemaximeerd", "true"},
                              {"VISHefkortNietGemaximeerd", "false"},
                              {"VISSchijfLB2", "false"},
                              {"VerzamelInkomen", "5000"}});
}

TEST_F(OverviewTest, ThePartnerWhoDoesNotJoinHasNoOutcome) {
  Edit("/aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("/aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  Edit("/aangever.burgerlijkeStaat.cAntwoord", "G");
  Edit("/aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J");
  Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "N");
  Edit("/aangever.geboorte.dGeboorte", "01-05-1970");
  Edit("/partner.geboorte.dGeboorte", "01-05-1972");
  Edit("/aangever.bDone", "J");
  Edit("/partner.bDone", "J");  // the partner's own questions are still asked
  Wages("aangever", {"40000"});
  ASSERT_TRUE(Filer().Overzicht().IsApplicable());
  EXPECT_FALSE(Partner().Overzicht().IsApplicable());
  // Every member of the partner's overview, read by index as a screen reads it: the empty
  // default, rows 1 and 4 included.
  const PathResolution overview = ResolvePath("/partner.overzicht");
  ASSERT_TRUE(overview.IsComponent());
  const int component = overview.component;
  for (int member = 1; member < COverzicht::kMemberTable.count; ++member) {
    const GomValue value = MemberRef(component, member).Read();
    const char* name = COverzicht::kMemberTable.rows[member].name;
    if (std::string_view(name).substr(0, 3) == "ACT") {
      // The screen's action answers yes and marks nothing on an overview that does not apply.
      EXPECT_EQ(Figure(value), "true") << name;
    } else if (std::string_view(name).substr(0, 3) == "VIS" ||
               std::string_view(name).substr(0, 3) == "Vis" ||
               std::string_view(name).substr(0, 3) == "WRN") {
      EXPECT_EQ(Figure(value), "false") << name;
    } else {
      EXPECT_EQ(Figure(value), "") << name;
    }
  }
  EXPECT_FALSE(Truth("/partner.overzicht.bDone"));
  ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", "0"}, {"VerzamelInkomen", "40000"}});
}

TEST_F(OverviewTest, NothingBeforeTheRequestIsDone) {
  Wages("aangever", {"40000"});
  ExpectOverview("aangever", {{"IBPVMinLHPVMinVoorheffing", ""},
                              {"BedragTeruggaaf", ""},
                              {"TariefIB1", ""},
                              {"TXTGrens_Aanslag", ""},
                              {"WRNNulAanslag", "false"}});
}

TEST_F(OverviewTest, TheCalculationMayBeInaccurateForACoupleTurning65) {
  struct Case {
    const char* birth;
    const char* deduction;  // alimony paid ("" for none)
    const char* notice;
  };
  const Case cases[] = {
      {"15-06-1948", "", "true"},      // 65 in June
      {"01-02-1948", "", "true"},      // 65 on 1 February: 64 on 31 January
      {"31-01-1948", "", "false"},     // already 65 on 31 January
      {"15-06-1949", "", "false"},     // 64 all year
      {"15-06-1948", "500", "false"},  // a deduction makes the figure sound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.birth) + " " + c.deduction);
    ResetTree();
    CoupleDone(c.birth, "01-05-1950");
    Wages("aangever", {"30000"});
    if (*c.deduction != '\0') {
      Edit("/aangever.aftrek.alimentatie.wBedrag", c.deduction);
      Edit("/aangever.verdeling.alimentatie.wBedrag", c.deduction);  // all to the filer
    }
    ExpectOverview("aangever", {{"VISFoutInBerekening", c.notice}});
  }
  ResetTree();
  SingleDone("15-06-1948");  // no partner: no notice
  ExpectOverview("aangever", {{"VISFoutInBerekening", "false"}});
}

TEST_F(OverviewTest, AdviceToStateTheWageTaxAtSixtyFive) {
  // 65 with an income above the elderly credit's limit from more than one benefit: the computed
  // wage tax may be off; stating the wage tax takes the notice away.
  SingleDone("10-06-1940");
  Benefits("aangever", {"20000", "20000"});
  ExpectOverview("aangever", {{"VISLetOpBerekendeLoonHeffing", "true"}});
  DeviatingWageTax("9000");
  ExpectOverview("aangever", {{"VISLetOpBerekendeLoonHeffing", "false"}});
}

TEST_F(OverviewTest, DividendTaxIsSetOff) {
  Employee();
  Settle("voorheffing.dividend", "300");
  ExpectOverview("aangever", {{"VISvoorheffingTotaal", "true"},
                              {"VisLHVoorheffing", "true"},
                              {"IBPVMinLHPVMinVoorheffing", "-300"},
                              {"BedragTeruggaaf", "4024"}});  // 12,092 + 300 - 12,092 + 3,724
}

}  // namespace
