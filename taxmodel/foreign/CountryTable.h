#pragma once
// The country choices of the foreign income rows and of the prepaid foreign tax: one constant
// table of countries (built from resources/landen/landen.txt), each row with flag letters that say
// where it is offered and which questions a row from that country asks.
//   CKeuzelijst
//     CLand                  the table; EDIAntwoord
//       CDubbelBelastLand    a foreign row's country (rows flagged D), its flags (ForeignRows.h)
//       CLandCode            the prepaid foreign tax's country (rows flagged B, Settlement.h)
#include <span>
#include <string_view>

#include "core/components/GenericValues.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// The flag letters of a country row.
inline constexpr char kOfferedForRows = 'D';
inline constexpr char kOfferedForPrepaidTax = 'B';
inline constexpr char kAsksPension = 'C';
inline constexpr char kAsksShipOrAircraft = 'L';
inline constexpr char kAsksSportsWithholding = 'S';

// The 109 countries in table order, then the end row (a null code). The first row has an empty
// code and name: a valid row, not the end.
std::span<const CodeTableRow> CountryTable();
// The number of countries (the end row not counted).
inline constexpr int kCountryCount = 109;

// Whether the row's flags hold the letter; false for the end row.
[[nodiscard]] bool CountryHasFlag(const CodeTableRow& row, char letter);

class CLand : public CKeuzelijst {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (EDIAntwoord, then CKeuzelijst)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }

  std::span<const CodeTableRow> CodeTable() const override { return CountryTable(); }
  // Text: while the choice applies, the answer cut to three characters ("BES1" gives "BES").
  virtual GomValue EDIAntwoord();
};
