#pragma once
// Last year's files for the take-over tests, written with the saved-return writer under the
// previous year's header: a request of this product (type 0x5852) or an income-tax return
// (0x4942) of 2012.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using TakeOverRecords = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view kRequest2012Header = "Verzoek XR2012\r\n\x1a";
inline constexpr std::string_view kIncomeTax2012Header = "Aangifte IB2012\r\n\x1a";

// The bytes of a file with these member records (path, value text), in order.
std::string WriteTakeOverFile(std::string_view header, const TakeOverRecords& records);

// A full two-person request of 2012: every field the take-over reads, for both persons.
TakeOverRecords FullRequest2012();
