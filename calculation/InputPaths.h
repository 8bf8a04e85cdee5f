#pragma once
// Every path the calculation reads below a person's return ("aangever" or "partner"), as the
// scripts name the children (shared pages count under both returns). A component path alone is a
// page, question or block found by its kind; with a member it is a value read without force
// (CalcInputs.h). A page that is not in the tree yet reads as one that does not apply.
//
// Every path the calculation reads must be declared here and listed in kCalculationReads: the
// product's tree test resolves the list for both persons, so a misspelt segment or member fails
// there instead of reading as empty. The neighbours the pages read too are named once, in the tax
// model's table (taxmodel/common/TaxModelPaths.h), and only repeated here by name.
#include "core/gom/ChildPath.h"
#include "taxmodel/common/TaxModelPaths.h"

namespace calc::path {

// --- the person's pages, found by their kind ----------------------------------------------------
inline constexpr ReadPath kPerson = taxmodel_path::kPerson;
inline constexpr ReadPath kMaritalStatus = taxmodel_path::kMaritalStatus;
inline constexpr ReadPath kBox2 = taxmodel_path::kBox2;
inline constexpr ReadPath kBox3 = taxmodel_path::kBox3;
inline constexpr ReadPath kDeductions{"aftrek"};
inline constexpr ReadPath kHealthCareCosts{"aftrek.specZorgKosten"};
inline constexpr ReadPath kOverSit{"oversit"};
inline constexpr ReadPath kDivision{"verdeling"};
inline constexpr ReadPath kSavingsShare{"verdeling.sparenEnBeleggen"};
inline constexpr ReadPath kCalculation = taxmodel_path::kCalculation;
inline constexpr ReadPath kCarePremium{"berekenen.premieAWBZ"};
inline constexpr ReadPath kZvw{"zvw"};

// --- the request itself -------------------------------------------------------------------------
// The partner's income is asked of a filer without a joint request (a question shared by both).
inline constexpr ReadPath kPartnerIncomeQuestion = taxmodel_path::kPartnerIncomeQuestion;
// The dividend tax of both persons that the division divides (a member of the request).
inline constexpr ReadPath kDividendToDivide = taxmodel_path::kDividendToDivide;

// --- box 1 --------------------------------------------------------------------------------------
inline constexpr ReadPath kDomesticWagesTotal{"box1.loon.loonBinnenland", "TotaalLoonBinnenland"};
inline constexpr ReadPath kPresentWagesTotal = taxmodel_path::kPresentWagesTotal;
inline constexpr ReadPath kEarlierWagesTotal{"box1.loon.loonBinnenland.uitkeringen.loonVroeger",
                                             "Totaal"};
inline constexpr ReadPath kParallelIncomesQuestion{
    "box1.loon.loonBinnenland.parallelInkomstenVraag"};
inline constexpr ReadPath kLifeCourseCredit{"box1.loon.loonBinnenland.levensloop.levensloopKorting",
                                            "wBedrag"};
// Wage tax withheld on a bought-off annuity (also asked whether it applies).
inline constexpr ReadPath kBuyOffWageTax{"box1.loon.loonBinnenland.afkoopLijfrente.loonheffing",
                                         "wBedrag"};
inline constexpr ReadPath kForeignWagesWork = taxmodel_path::kForeignWagesWork;
inline constexpr ReadPath kForeignWagesBenefits{"box1.loon.loonBuitenland", "wBedragUitkering"};
inline constexpr ReadPath kPublicTransportDeduction = taxmodel_path::kPublicTransportDeduction;
inline constexpr ReadPath kProfitTaxable{"box1.inkomenZakelijk.winst", "Belastbaar"};
inline constexpr ReadPath kOtherWorkIncome{"box1.inkomenZakelijk.overigWerk", "Inkomsten"};
inline constexpr ReadPath kAlimonyTotal{"box1.inkomenOverig", "TotaalAliment"};
inline constexpr ReadPath kPeriodicBenefitsTotal{"box1.inkomenOverig", "TotaalPeriodiek"};

// --- boxes 2 and 3 ------------------------------------------------------------------------------
inline constexpr ReadPath kSubstantialInterest = taxmodel_path::kSubstantialInterest;
inline constexpr ReadPath kAssetsQuestion{"box3.bezittingenVraag"};
// Green investments entered (also asked whether their block applies).
inline constexpr ReadPath kGreenInvestments = taxmodel_path::kGreenInvestments;

// --- the joint deductions -----------------------------------------------------------------------
inline constexpr ReadPath kGiftsAmount{"aftrek.giften", "wBedrag"};
inline constexpr ReadPath kMaintenanceAmount{"aftrek.levensOnderhoud", "wBedrag"};
inline constexpr ReadPath kWeekendVisitsAmount{"aftrek.weekendBezoek", "wBedrag"};
inline constexpr ReadPath kStudyCostsAmount{"aftrek.scholing", "wBedrag"};
inline constexpr ReadPath kMonumentAmount{"aftrek.monumentenPand", "wBedrag"};
inline constexpr ReadPath kRemainingPgaAmount{"aftrek.restantPGA", "wBedrag"};
inline constexpr ReadPath kAlimonyPaidAmount{"aftrek.alimentatie", "wBedrag"};
inline constexpr ReadPath kVentureCapitalAmount{"aftrek.durfKapitaal", "wBedrag"};
// ORDER: JointDeduction (division/DeductionShares.h). The care costs are read as their page
// (CSpecZorgKosten::Bedrag), the others as the amount entered.
inline constexpr ReadPath kJointDeductions[] = {
    kHealthCareCosts,     kGiftsAmount,       kMaintenanceAmount,
    kWeekendVisitsAmount, kStudyCostsAmount,  kMonumentAmount,
    kRemainingPgaAmount,  kAlimonyPaidAmount, kVentureCapitalAmount,
};

// --- other situations: the premium block --------------------------------------------------------
inline constexpr ReadPath kSpecialSituations{"oversit.bijzondereSituaties"};
inline constexpr ReadPath kOnlyPremiumsQuestion{"oversit.bijzondereSituaties.alleenPVVraag"};
inline constexpr ReadPath kAowAnwQuestion{
    "oversit.bijzondereSituaties.prmVolk.verzekerdAowAnwVraag"};
inline constexpr ReadPath kAwbzQuestion{"oversit.bijzondereSituaties.prmVolk.verzekerdAWBZVraag"};
inline constexpr ReadPath kAowAnwPeriodFrom{
    "oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAOWANW", "dmVanPeriode"};
inline constexpr ReadPath kAowAnwPeriodTo{
    "oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAOWANW", "dmTotPeriode"};
inline constexpr ReadPath kAwbzPeriodFrom{
    "oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAWBZZVW", "dmVanPeriode"};
inline constexpr ReadPath kAwbzPeriodTo{
    "oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAWBZZVW", "dmTotPeriode"};
inline constexpr ReadPath kInsuredIncome{"oversit.bijzondereSituaties.prmVolk.inkVerzekerd",
                                         "wBedrag"};
inline constexpr ReadPath kInsuredIncomeReduction{
    "oversit.bijzondereSituaties.prmVolk.inkVermindering", "wBedrag"};

// --- other situations: amounts to set off and deviating wage tax --------------------------------
// The deviating wage tax (also asked whether it applies).
inline constexpr ReadPath kDeviatingWageTax{
    "oversit.teVerBedragenAfwijkendeLH.afwijkendeLoonheffing", "wBedrag"};
inline constexpr ReadPath kLossToSetOff{
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.verrekenVerlies", "wBedrag"};
// Wage tax of artists and sportsmen (also asked whether it applies).
inline constexpr ReadPath kArtistWageTax{
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterLH", "wBedrag"};
inline constexpr ReadPath kImposedToPay{
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorlopigeIBPV.teBetalenIBPV", "wBedrag"};
inline constexpr ReadPath kImposedToReceive{
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorlopigeIBPV.teKrijgenIBPV", "wBedrag"};
inline constexpr ReadPath kContributionAssessed{
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.bijdrageZVW", "wBedrag"};

// --- other situations: income from abroad -------------------------------------------------------
inline constexpr ReadPath kForeignIncomeQuestion{"oversit.dubbelBel.inkomenUitBuitenlandVraag"};
inline constexpr ReadPath kForeignBox1{"oversit.dubbelBel.dubbelBelBox1"};
inline constexpr ReadPath kForeignBox2{"oversit.dubbelBel.dubbelBelBox2"};
inline constexpr ReadPath kForeignBox2Withheld{"oversit.dubbelBel.dubbelBelBox2.verrekening"};
inline constexpr ReadPath kForeignBox3{"oversit.dubbelBel.dubbelBelBox3"};
inline constexpr ReadPath kForeignBox3Exempt{"oversit.dubbelBel.dubbelBelBox3.vrijstelling"};
inline constexpr ReadPath kForeignBox3Withheld{"oversit.dubbelBel.dubbelBelBox3.verrekening"};

// --- the credits page ("korting") ---------------------------------------------------------------
inline constexpr ReadPath kCombinationCredit{"korting", "IACKorting"};
inline constexpr ReadPath kSingleParentCredit{"korting", "AlleenstaandeOuderKorting"};
inline constexpr ReadPath kYoungDisabledCredit{"korting", "JongGehandicaptenkorting"};
inline constexpr ReadPath kSingleElderlyCredit{"korting", "AlleenStaandeOuderenKorting"};
inline constexpr ReadPath kParentalLeaveCredit{"korting.ouderschapsVerlofKorting",
                                               "OuderschapsVerlofKorting"};
inline constexpr ReadPath kPayoutQuestion{"korting.AHKUitbetalenVraag"};
inline constexpr ReadPath kYoungChildQuestion{"korting.aftoppingAHK.woont6maandenVraag"};
// The partner's income entered by the filer (also asked whether it applies).
inline constexpr ReadPath kPartnerIncomeEntered{"korting.verzamelInkomenPartner", "wBedrag"};

// --- the overview and the division --------------------------------------------------------------
inline constexpr ReadPath kOverviewAggregateIncome = taxmodel_path::kOverviewAggregateIncome;
inline constexpr ReadPath kOverviewBalance{"overzicht", "IBPVMinLHPVMinVoorheffing"};
inline constexpr ReadPath kOverviewAssessment{"overzicht", "BedragVoorlopigeAanslag"};
inline constexpr ReadPath kGreenInvestmentsShare{"verdeling.groeneBeleggingen", "BERBedrag"};

// Every path above, for the test that resolves them against the tree.
inline constexpr ReadPath kCalculationReads[] = {
    kPerson,
    kMaritalStatus,
    kBox2,
    kBox3,
    kDeductions,
    kHealthCareCosts,
    kOverSit,
    kDivision,
    kSavingsShare,
    kCalculation,
    kCarePremium,
    kZvw,
    kPartnerIncomeQuestion,
    kDividendToDivide,
    kDomesticWagesTotal,
    kPresentWagesTotal,
    kEarlierWagesTotal,
    kParallelIncomesQuestion,
    kLifeCourseCredit,
    kBuyOffWageTax,
    kForeignWagesWork,
    kForeignWagesBenefits,
    kPublicTransportDeduction,
    kProfitTaxable,
    kOtherWorkIncome,
    kAlimonyTotal,
    kPeriodicBenefitsTotal,
    kSubstantialInterest,
    kAssetsQuestion,
    kGreenInvestments,
    kGiftsAmount,
    kMaintenanceAmount,
    kWeekendVisitsAmount,
    kStudyCostsAmount,
    kMonumentAmount,
    kRemainingPgaAmount,
    kAlimonyPaidAmount,
    kVentureCapitalAmount,
    kSpecialSituations,
    kOnlyPremiumsQuestion,
    kAowAnwQuestion,
    kAwbzQuestion,
    kAowAnwPeriodFrom,
    kAowAnwPeriodTo,
    kAwbzPeriodFrom,
    kAwbzPeriodTo,
    kInsuredIncome,
    kInsuredIncomeReduction,
    kDeviatingWageTax,
    kLossToSetOff,
    kArtistWageTax,
    kImposedToPay,
    kImposedToReceive,
    kContributionAssessed,
    kForeignIncomeQuestion,
    kForeignBox1,
    kForeignBox2,
    kForeignBox2Withheld,
    kForeignBox3,
    kForeignBox3Exempt,
    kForeignBox3Withheld,
    kCombinationCredit,
    kSingleParentCredit,
    kYoungDisabledCredit,
    kSingleElderlyCredit,
    kParentalLeaveCredit,
    kPayoutQuestion,
    kYoungChildQuestion,
    kPartnerIncomeEntered,
    kOverviewAggregateIncome,
    kOverviewBalance,
    kOverviewAssessment,
    kGreenInvestmentsShare,
};

}  // namespace calc::path
