/*
 * Answers the edition and product-type tests of ProgramIdentity by exact, case-sensitive
 * comparison with fixed tables; an empty edition code, as before the messages are open, matches
 * none of them.
 */
#include "core/data/ProgramIdentity.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 11> kPinEditions = {
    "QZOL", "QZEN", "QZAF", "QZAC", "QZIR", "QZOK", "RZOL", "RZEN", "RZAF", "RZAC", "RZIR"};

// Document type codes of three other products of the maker.
constexpr std::array<int, 3> kKnownProductTypes = {0x4942, 0x4D49, 0x4F42};

}  // namespace

bool ProgramIdentity::IsKnownProductType() const {
  return std::find(kKnownProductTypes.begin(), kKnownProductTypes.end(), documentTypeCode) !=
         kKnownProductTypes.end();
}

bool IsNoSendEditionCode(std::string_view code) { return code == "RZEM"; }

bool IsPinEditionCode(std::string_view code) {
  return std::find(kPinEditions.begin(), kPinEditions.end(), code) != kPinEditions.end();
}
