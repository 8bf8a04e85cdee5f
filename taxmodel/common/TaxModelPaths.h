#pragma once
// Every path the pages of the tax model read, find or empty below a person's return ("aangever" or
// "partner"), as the scripts name the children (shared pages count under both returns). A
// component path alone is a page or question found by its kind; with a member it is a value read
// without force (core/gom/ChildPath.h). A neighbour that is not in the tree yet reads as one that
// does not apply.
//
// Every path a page reads must be declared here and listed in kTaxModelReads (or, read from the
// box-1 page rather than from the return, in kReadsBelowBox1): the tax model's path test resolves
// the lists for both persons, so a misspelt segment or member fails there instead of reading as
// empty. The calculation reads some of the same neighbours and names them from here.
#include "core/gom/ChildPath.h"

namespace taxmodel_path {

// --- the person's pages, found by their kind ----------------------------------------------------
inline constexpr ReadPath kPerson{"persoon"};
inline constexpr ReadPath kMaritalStatus{"burgerlijkeStaat"};
inline constexpr ReadPath kBox1{"box1"};
inline constexpr ReadPath kOwnHome{"box1.eigenWoning"};
inline constexpr ReadPath kBox2{"box2"};
inline constexpr ReadPath kBox3{"box3"};
inline constexpr ReadPath kCalculation{"berekenen"};

// --- the request itself -------------------------------------------------------------------------
// The partner's income is asked of a filer without a joint request (a question shared by both).
inline constexpr ReadPath kPartnerIncomeQuestion{"heeftPartnerInkomenVraag"};
// The dividend tax of both persons that the division divides (a member of the request).
inline constexpr ReadPath kDividendToDivide{"", "DividendVoorVerdeel"};
// A couple living together who own their home jointly.
inline constexpr ReadPath kJointlyOwnedHomeQuestion{"burgerlijkeStaat.samenwonend.eigenWoning"};

// --- box 1 --------------------------------------------------------------------------------------
inline constexpr ReadPath kNonDivisibleItems{"box1", "NietVerdeelPostenBijtelling"};
inline constexpr ReadPath kAnnuityPaymentsOtherIncome{"box1.reisAftrekLijfrente",
                                                      "BetalingenVoorLijfrentenPerUitkAnderInk"};
inline constexpr ReadPath kPublicTransportDeduction{"box1.loon.reisAftrekOV", "wBedrag"};
inline constexpr ReadPath kExemptIncomeTotal{"box1.loon.vrijgesteldeInkomsten", "Totaal"};
inline constexpr ReadPath kPresentWagesTotal{"box1.loon.loonBinnenland.loonTegenwoordig", "Totaal"};
inline constexpr ReadPath kBenefitsTotal{"box1.loon.loonBinnenland.uitkeringen", "Totaal"};
inline constexpr ReadPath kForeignWagesWork{"box1.loon.loonBuitenland", "wBedragWerk"};
// Where the person is self-employed: the hours criterion of the entrepreneur deductions.
inline constexpr ReadPath kSelfEmployedQuestion{
    "box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekZelf.zelfstandigenVraag"};

// --- boxes 2 and 3 ------------------------------------------------------------------------------
inline constexpr ReadPath kSubstantialInterest{"box2.aanmBelang", "wBedrag"};
inline constexpr ReadPath kSavingsAmount{"box3.sparenEnBeleggen", "Bedrag"};
inline constexpr ReadPath kSavingsTotal{"box3.sparenEnBeleggen", "Totaal"};
// Green investments entered (also asked whether their block applies).
inline constexpr ReadPath kGreenInvestments{"box3.beleggingen", "wGroeneBeleggingen"};

// --- the marks of the pages completed before the credits ----------------------------------------
inline constexpr ReadPath kBox1TaskDone{"box1", "bTaskDone"};
inline constexpr ReadPath kBox2Done{"box2", "bDone"};
inline constexpr ReadPath kBox3Done{"box3", "bDone"};
inline constexpr ReadPath kDeductionsDone{"aftrek", "bDone"};
inline constexpr ReadPath kOverSitTaskDone{"oversit", "bTaskDone"};

// --- the calculation, the overview and the division ---------------------------------------------
inline constexpr ReadPath kTotalTax{"berekenen", "TotaalBelasting"};
inline constexpr ReadPath kElderlyCredit{"berekenen", "OuderenKorting"};
inline constexpr ReadPath kOverviewAggregateIncome{"overzicht", "VerzamelInkomen"};
inline constexpr ReadPath kDividendShare{"verdeling.dividend", "BERBedrag"};
// The division items a changed page empties (in both returns) so that they are asked again.
inline constexpr ReadPath kOwnHomeDivision{"verdeling.eigenWoning"};
inline constexpr ReadPath kSubstantialInterestDivision{"verdeling.aanmBelang"};

// --- read from the box-1 page ("box1") instead of the return ------------------------------------
// The box-1 page's tick box next to the home.
inline constexpr ReadPath kOwnHomeAsked{"eigenWoningVraag"};

// Every path above read from a return, for the test that resolves them against the tree.
inline constexpr ReadPath kTaxModelReads[] = {
    kPerson,
    kMaritalStatus,
    kBox1,
    kOwnHome,
    kBox2,
    kBox3,
    kCalculation,
    kPartnerIncomeQuestion,
    kDividendToDivide,
    kJointlyOwnedHomeQuestion,
    kNonDivisibleItems,
    kAnnuityPaymentsOtherIncome,
    kPublicTransportDeduction,
    kExemptIncomeTotal,
    kPresentWagesTotal,
    kBenefitsTotal,
    kForeignWagesWork,
    kSelfEmployedQuestion,
    kSubstantialInterest,
    kSavingsAmount,
    kSavingsTotal,
    kGreenInvestments,
    kBox1TaskDone,
    kBox2Done,
    kBox3Done,
    kDeductionsDone,
    kOverSitTaskDone,
    kTotalTax,
    kElderlyCredit,
    kOverviewAggregateIncome,
    kDividendShare,
    kOwnHomeDivision,
    kSubstantialInterestDivision,
};

// The paths read from the box-1 page.
inline constexpr ReadPath kReadsBelowBox1[] = {
    kOwnHomeAsked,
};

}  // namespace taxmodel_path
