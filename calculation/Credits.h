#pragma once
// The tax credits of one person and the arithmetic they share.
//   berekenen (CBerekenen)
//     AlgemeneHeffingsKorting ArbeidsKortingIB OuderenKorting LevensloopKorting
//     JongGehandicaptenkorting GroeneBeleggingen StandaardHeffingsKortingen
//     ArbeidsKortingLH OuderenKortingLH AlleenStaandeOuderenKortingLH TotaalHefKortLH
//     VISTotaalHefkortGemaximeerd              the payer's side of the credits (all Credits.cpp)
//     TotaalLHBerekend TotaalLoonheffing       the wage tax they lower (WageTax.cpp)
// A credit is granted on the parts of the combined bracket-1 rate (tax and the three premiums)
// the person is liable for; credits round up to whole euros, the labour credit's phase-out down.
// An empty income gives an empty credit, never 0.
#include "core/data/TaxParameters.h"
#include "core/values/GomValue.h"

// The premium rates a person is liable for, each 0 when the person is not (AOW: the person's own
// rate, which is lower in the year the person turns 65).
struct LiableRates {
  double awbz = 0.0;
  double anw = 0.0;
  double aow = 0.0;
};

// The credit scaled to the liable parts: the premium part and the tax part of the full rate, each
// rounded up, together at most the credit itself. Without AOW both the person's AOW rate and the
// AOW rate of the full rate are left out. Empty for an empty credit or before the amounts exist.
GomValue ScaleToLiableParts(const GomValue& credit, const TaxParameters& amounts,
                            const LiableRates& liable, bool withAow);

// The labour credit for an income from work w, before the scaling: the first step (a share of w up
// to a maximum), the second step (a share of w above a threshold), together at most the maximum,
// less the phase-out above its threshold (a share, at most its own maximum, rounded down). Each is
// empty for an empty w; the second step is empty up to its threshold. The result may be negative.
GomValue LabourCreditFirstStep(const GomValue& w, const TaxParameters& amounts);
GomValue LabourCreditSecondStep(const GomValue& w, const TaxParameters& amounts);
GomValue LabourCreditBeforeScaling(const GomValue& w, const TaxParameters& amounts);

// The months of the tax year from the month the person turns 65, that month included: 12 for one
// who was 65 on 1 January, 0 for one under 65 on 31 December or without a birth date. The product's
// request asks this count too.
int MonthsAged65(const GomValue& birthDate, int taxYear);

// The share of the general credit that may be paid out to a person with a partner, by birth date:
// born up to 1962, from 1963 to 1971, later with a young child at home, or else the default.
double PayableShareByBirth(const TaxParameters& amounts, const GomValue& birthDate,
                           bool youngChildAtHome);
