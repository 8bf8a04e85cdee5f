#pragma once
// The address of the web page where the user signs what the pre-fill path placed ready: the
// service's base address with the message identifiers as query parameters,
//   one person   <base>?berichtID=<id>
//   two persons  <base>?berichtID=<id1>&bericht2ID=<id2>
// The base must be an https address (it is opened in the user's browser) and each identifier is
// percent-encoded, so that nothing the service sends can change what the address says. An
// address longer than the signing-address member holds is refused, never cut.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Longest address (the text buffer of 1024 with its terminator).
inline constexpr std::size_t kMaxSigningAddressLength = 1023;

// Letters, digits and "-._~" as they are; every other byte as %XX (upper-case hexadecimal).
std::string PercentEncoded(std::string_view text);

// "https://", a host (letters, digits, "-" and ".") with an optional port, then an optional path
// of RFC 3986 characters: nothing that could name another host to a browser (user information,
// a backslash, a blank or control character, an escaped host), and no query or fragment.
[[nodiscard]] bool IsSigningBase(std::string_view base);

// The address from the base and one or two identifiers (each already percent-encoded); nothing
// when the base is not a signing base, when there are not one or two, or when it would be
// longer than kMaxSigningAddressLength.
std::optional<std::string> SigningAddress(std::string_view base,
                                          const std::vector<std::string>& encodedIds);

// An address made by SigningAddress, taken apart again: its base and identifiers (encoded).
struct SigningAddressParts {
  std::string base;
  std::vector<std::string> encodedIds;
};
std::optional<SigningAddressParts> ParseSigningAddress(std::string_view address);
