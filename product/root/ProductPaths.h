#pragma once
// Every path the product reads, writes or empties below a person's request ("aangever" or
// "partner"), as the scripts name the children (shared children count under both requests). A
// component path alone is a page, question or tick box found by its kind (or emptied); with a
// member it is a value read without force or a mark written (product/return/ChildReads.h). A
// child that is not in the tree yet reads as an empty request's.
//
// Every path the product reads must be declared here and listed in kProductReads: the product's
// tree test resolves the list for both persons, so a misspelt segment or member fails there
// instead of reading as empty.
#include <array>

#include "core/gom/ChildPath.h"

namespace product_path {

// --- the person and the marital status ----------------------------------------------------------
// The answer whether an assessment came already (also asked whether it is answered).
inline constexpr ReadPath kAssessedAlready{"persoon.alAanslagVraag", "cAntwoord"};
inline constexpr ReadPath kChangeAccountQuestion{"persoon.rekVraagWijzigen"};
inline constexpr ReadPath kFiscalPartnerQuestion{"burgerlijkeStaat.fiscalePartnerVraag"};
inline constexpr ReadPath kCohabitation{"burgerlijkeStaat.samenwonend"};
inline constexpr ReadPath kNotarialContract{"burgerlijkeStaat.samenwonend.notarielContract"};
inline constexpr ReadPath kChildTogether{"burgerlijkeStaat.samenwonend.samenKind"};
inline constexpr ReadPath kChildAcknowledged{"burgerlijkeStaat.samenwonend.erkendKind"};
inline constexpr ReadPath kPartnerPension{"burgerlijkeStaat.samenwonend.partnerPensioen"};
inline constexpr ReadPath kOwnHomeTogether{"burgerlijkeStaat.samenwonend.eigenWoning"};
inline constexpr ReadPath kMinorChild{"burgerlijkeStaat.samenwonend.minderjarigKindVraag"};
inline constexpr ReadPath kSamePartnerBefore{"burgerlijkeStaat.samenwonend.dezelfdePersoonFipa"};
inline constexpr ReadPath kEachOthersPartner{
    "burgerlijkeStaat.samenwonend.elkaarsFiscPartnerVraag"};
inline constexpr ReadPath kInCareHome{"burgerlijkeStaat.samenwonend.opgenomenVerzorgingVraag"};
// The cohabitation questions the snapshot remembers (AnswerSnapshot.h).
// ORDER: the snapshot's order.
inline constexpr std::array<ReadPath, 9> kCohabitationQuestions = {
    kNotarialContract, kChildTogether,     kChildAcknowledged, kPartnerPension, kOwnHomeTogether,
    kMinorChild,       kSamePartnerBefore, kEachOthersPartner, kInCareHome,
};

// --- the pages, found by their kind or emptied --------------------------------------------------
inline constexpr ReadPath kWages{"box1.loon"};
inline constexpr ReadPath kOtherIncome{"box1.inkomenOverig"};
inline constexpr ReadPath kBusinessIncome{"box1.inkomenZakelijk"};
inline constexpr ReadPath kTravelAndAnnuities{"box1.reisAftrekLijfrente"};
inline constexpr ReadPath kOwnHome{"box1.eigenWoning"};
inline constexpr ReadPath kOwnHomeQuestion{"box1.eigenWoningVraag"};
inline constexpr ReadPath kBox2{"box2"};
inline constexpr ReadPath kBox3{"box3"};
inline constexpr ReadPath kSavings{"box3.sparenEnBeleggen"};
inline constexpr ReadPath kDeductions{"aftrek"};
inline constexpr ReadPath kOverSit{"oversit"};
inline constexpr ReadPath kForeignIncome{"oversit.dubbelBel"};
inline constexpr ReadPath kCompensation{"oversit.compRegeling"};
inline constexpr ReadPath kSpecialSituations{"oversit.bijzondereSituaties"};
inline constexpr ReadPath kAmountsToSetOff{"oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen"};
inline constexpr ReadPath kCredits{"korting"};
inline constexpr ReadPath kZvw{"zvw"};
inline constexpr ReadPath kSendRequest{"verzend.verzoek"};

// --- the send component -------------------------------------------------------------------------
// The done mark of the request (the filer's counts for both) and each person's accepted send.
inline constexpr ReadPath kSendDone{"verzend", "bDone"};
inline constexpr ReadPath kSendAccepted{"verzend", "bVerzendOk"};
// The filer's: the browser did not open the signing page, and that page's address.
inline constexpr ReadPath kBrowserNotStarted{"verzend", "bBrowserStartNiet"};
inline constexpr ReadPath kSigningAddress{"verzend", "sUrl"};
// Each person's digest of the pre-fill path.
inline constexpr ReadPath kSendDigest{"verzend", "sDigest"};

// --- done marks ---------------------------------------------------------------------------------
inline constexpr ReadPath kBox1TaskDone{"box1", "bTaskDone"};
inline constexpr ReadPath kWagesDone{"box1.loon", "bDone"};
inline constexpr ReadPath kOwnHomeDone{"box1.eigenWoning", "bDone"};
inline constexpr ReadPath kBox2Done{"box2", "bDone"};
inline constexpr ReadPath kBox3Done{"box3", "bDone"};
inline constexpr ReadPath kDeductionsDone{"aftrek", "bDone"};
inline constexpr ReadPath kOverSitDone{"oversit", "bDone"};
inline constexpr ReadPath kOverSitTaskDone{"oversit", "bTaskDone"};
inline constexpr ReadPath kSpecialSituationsDone{"oversit.bijzondereSituaties", "bDone"};
inline constexpr ReadPath kCreditsDone{"korting", "bDone"};
inline constexpr ReadPath kZvwDone{"zvw", "bDone"};
inline constexpr ReadPath kOverviewDone{"overzicht", "bDone"};
inline constexpr ReadPath kDivisionDone{"verdeling", "bDone"};
// The marks that complete the request, by page (TaxModelReads::Page).
// ORDER: RequestPage (TaxModelReads.h).
inline constexpr ReadPath kPageDoneMarks[] = {
    kBox1TaskDone, kBox2Done, kBox3Done,     kDeductionsDone, kOverSitTaskDone,
    kCreditsDone,  kZvwDone,  kOverviewDone, kDivisionDone,
};
// The joint pages whose marks hang on the fiscal partner, under the filer; a change of partner
// empties these pages.
inline constexpr ReadPath kJointPageDoneMarks[] = {kOwnHomeDone, kBox2Done, kBox3Done,
                                                   kDeductionsDone};

// --- questions shared by both persons and the filer's own checks --------------------------------
// Tick boxes: their selection is read, cleared and emptied.
inline constexpr ReadPath kWagesQuestion{"box1.loonVraag", "bGeselecteerd"};
inline constexpr ReadPath kWagesCheck{"box1.loonCheck", "bGeselecteerd"};
inline constexpr ReadPath kLifeCourseQuestion{"box1.levensloopVraag", "bGeselecteerd"};
inline constexpr ReadPath kLifeCourseCheck{"box1.levensloopCheck", "bGeselecteerd"};
inline constexpr ReadPath kBuyOffQuestion{"box1.afkoopsommenVraag", "bGeselecteerd"};
inline constexpr ReadPath kBuyOffCheck{"box1.afkoopsommenCheck", "bGeselecteerd"};
inline constexpr ReadPath kForeignWagesQuestion{"box1.loonBuitenlandVraag", "bGeselecteerd"};
inline constexpr ReadPath kForeignWagesCheck{"box1.loonBuitenlandCheck", "bGeselecteerd"};
inline constexpr ReadPath kProfitQuestion{"box1.winstOndernemingVraag", "bGeselecteerd"};
inline constexpr ReadPath kProfitCheck{"box1.winstOndernemingCheck", "bGeselecteerd"};
inline constexpr ReadPath kOtherWorkQuestion{"box1.inkomenOverigWerkVraag", "bGeselecteerd"};
inline constexpr ReadPath kOtherWorkCheck{"box1.inkomenOverigWerkCheck", "bGeselecteerd"};
inline constexpr ReadPath kAssetsMadeAvailableQuestion{"box1.inkomenBeschikbaarVraag",
                                                       "bGeselecteerd"};
inline constexpr ReadPath kAssetsMadeAvailableCheck{"box1.inkomenBeschikbaarCheck",
                                                    "bGeselecteerd"};
inline constexpr ReadPath kOtherIncomeQuestion{"box1.inkomenOverigVraag", "bGeselecteerd"};
inline constexpr ReadPath kOtherIncomeCheck{"box1.inkomenOverigCheck", "bGeselecteerd"};
inline constexpr ReadPath kTravelAndAnnuitiesQuestion{"box1.reisAftrekLijfrenteVraag",
                                                      "bGeselecteerd"};
inline constexpr ReadPath kTravelAndAnnuitiesCheck{"box1.reisAftrekLijfrenteCheck",
                                                   "bGeselecteerd"};
inline constexpr ReadPath kForeignIncomeQuestion{"oversit.dubbelBelVraag", "bGeselecteerd"};
inline constexpr ReadPath kForeignIncomeCheck{"oversit.dubbelBelCheck", "bGeselecteerd"};
inline constexpr ReadPath kSpecialSituationsQuestion{"oversit.bijzondereSituatiesVraag",
                                                     "bGeselecteerd"};
inline constexpr ReadPath kSpecialSituationsCheck{"oversit.bijzondereSituatiesCheck",
                                                  "bGeselecteerd"};
inline constexpr ReadPath kAmountsToSetOffQuestion{"oversit.teVerrekenBedragenVraag",
                                                   "bGeselecteerd"};
inline constexpr ReadPath kAmountsToSetOffCheck{"oversit.teVerrekenBedragenCheck", "bGeselecteerd"};

// A question shared by both persons and the filer's own check of it, both on one page.
struct QuestionCheckPair {
  ReadPath question;
  ReadPath check;
  bool onBox1;  // else on "oversit"
};
// ORDER: the snapshot's order.
inline constexpr std::array<QuestionCheckPair, 12> kQuestionCheckPairs = {{
    {kWagesQuestion, kWagesCheck, true},
    {kLifeCourseQuestion, kLifeCourseCheck, true},
    {kBuyOffQuestion, kBuyOffCheck, true},
    {kForeignWagesQuestion, kForeignWagesCheck, true},
    {kProfitQuestion, kProfitCheck, true},
    {kOtherWorkQuestion, kOtherWorkCheck, true},
    {kAssetsMadeAvailableQuestion, kAssetsMadeAvailableCheck, true},
    {kOtherIncomeQuestion, kOtherIncomeCheck, true},
    {kTravelAndAnnuitiesQuestion, kTravelAndAnnuitiesCheck, true},
    {kForeignIncomeQuestion, kForeignIncomeCheck, false},
    {kSpecialSituationsQuestion, kSpecialSituationsCheck, false},
    {kAmountsToSetOffQuestion, kAmountsToSetOffCheck, false},
}};

// --- what a change of partner empties, in this order --------------------------------------------
// Below the partner's request, then the shared ones (below the filer's), then the partner's again.
inline constexpr ReadPath kPartnerBox1Resets[] = {
    kWages,
    kWagesCheck,
    kLifeCourseCheck,
    kBuyOffCheck,
    kForeignWagesCheck,
    kOtherIncome,
    kOtherIncomeCheck,
    kBusinessIncome,
    kProfitCheck,
    kOtherWorkCheck,
    kAssetsMadeAvailableCheck,
    kTravelAndAnnuities,
    kTravelAndAnnuitiesCheck,
};
inline constexpr ReadPath kSharedResets[] = {kOwnHome, kOwnHomeQuestion, kBox2, kBox3, kDeductions};
inline constexpr ReadPath kPartnerOtherResets[] = {
    kForeignIncome,
    kForeignIncomeCheck,
    kCompensation,
    kSpecialSituations,
    kSpecialSituationsCheck,
    kAmountsToSetOff,
    kAmountsToSetOffCheck,
    kCredits,
    kZvw,
};

// --- figures and amounts read -------------------------------------------------------------------
inline constexpr ReadPath kProvisionalAssessment{"overzicht", "BedragVoorlopigeAanslag"};
inline constexpr ReadPath kContributionOverview{"overzicht.overzZvw"};
inline constexpr ReadPath kContributionDue{"overzicht.overzZvw", "BijdrageVerschuldigd"};
inline constexpr ReadPath kContributionPaidBefore{"overzicht.overzZvw", "EerderBetaaldeZvw"};
inline constexpr ReadPath kSubstantialInterest{"box2.aanmBelang", "wBedrag"};
inline constexpr ReadPath kRevisionInterest{
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.revisieRente", "wBedrag"};
inline constexpr ReadPath kDividendWithheld{
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.dividend", "wBedrag"};

// Every path above, for the test that resolves them against the tree.
inline constexpr ReadPath kProductReads[] = {
    kAssessedAlready,
    kChangeAccountQuestion,
    kFiscalPartnerQuestion,
    kCohabitation,
    kNotarialContract,
    kChildTogether,
    kChildAcknowledged,
    kPartnerPension,
    kOwnHomeTogether,
    kMinorChild,
    kSamePartnerBefore,
    kEachOthersPartner,
    kInCareHome,
    kWages,
    kOtherIncome,
    kBusinessIncome,
    kTravelAndAnnuities,
    kOwnHome,
    kOwnHomeQuestion,
    kBox2,
    kBox3,
    kSavings,
    kDeductions,
    kOverSit,
    kForeignIncome,
    kCompensation,
    kSpecialSituations,
    kAmountsToSetOff,
    kCredits,
    kZvw,
    kSendRequest,
    kSendDone,
    kSendAccepted,
    kBrowserNotStarted,
    kSigningAddress,
    kSendDigest,
    kBox1TaskDone,
    kWagesDone,
    kOwnHomeDone,
    kBox2Done,
    kBox3Done,
    kDeductionsDone,
    kOverSitDone,
    kOverSitTaskDone,
    kSpecialSituationsDone,
    kCreditsDone,
    kZvwDone,
    kOverviewDone,
    kDivisionDone,
    kWagesQuestion,
    kWagesCheck,
    kLifeCourseQuestion,
    kLifeCourseCheck,
    kBuyOffQuestion,
    kBuyOffCheck,
    kForeignWagesQuestion,
    kForeignWagesCheck,
    kProfitQuestion,
    kProfitCheck,
    kOtherWorkQuestion,
    kOtherWorkCheck,
    kAssetsMadeAvailableQuestion,
    kAssetsMadeAvailableCheck,
    kOtherIncomeQuestion,
    kOtherIncomeCheck,
    kTravelAndAnnuitiesQuestion,
    kTravelAndAnnuitiesCheck,
    kForeignIncomeQuestion,
    kForeignIncomeCheck,
    kSpecialSituationsQuestion,
    kSpecialSituationsCheck,
    kAmountsToSetOffQuestion,
    kAmountsToSetOffCheck,
    kProvisionalAssessment,
    kContributionOverview,
    kContributionDue,
    kContributionPaidBefore,
    kSubstantialInterest,
    kRevisionInterest,
    kDividendWithheld,
};

}  // namespace product_path
