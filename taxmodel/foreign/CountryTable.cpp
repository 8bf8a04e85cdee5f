/*
 * Exposes the country code table, filled from an included data file, as a span. It also tests a
 * row's flag letters and gives CLand an EDI answer made of the first three characters of its
 * chosen answer.
 */
#include "taxmodel/foreign/CountryTable.h"

#include <cstddef>
#include <string>

#include "core/components/ComponentValues.h"

namespace {

const CodeTableRow kCountries[] = {
#include "taxmodel/foreign/CountryTable.inc"
};
static_assert(std::size(kCountries) == kCountryCount + 1, "the table and its end row");

constexpr std::size_t kCodeLength = 3;

}  // namespace

std::span<const CodeTableRow> CountryTable() { return kCountries; }

bool CountryHasFlag(const CodeTableRow& row, char letter) {
  // A row lacking code or flags never has a flag; otherwise the letter counts at any position.
  return row.code != nullptr && row.flags != nullptr &&
         std::string_view(row.flags).find(letter) != std::string_view::npos;
}

constexpr MemberEntry kLandRows[] = {
    FunctionRow<&CLand::EDIAntwoord>("EDIAntwoord"),
};
constinit const MemberTable CLand::kMemberTable{kLandRows, &CKeuzelijst::kMemberTable};

GomValue CLand::EDIAntwoord() {
  if (!IsApplicable()) return EmptyText();
  const GomValue answer = Read(sAntwoord_);
  if (answer.IsEmpty()) return EmptyText();
  return GomValue::FromText(answer.TextValue().substr(0, kCodeLength));
}
