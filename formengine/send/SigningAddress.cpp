#include "formengine/send/SigningAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::string_view kScheme = "https://";
// ORDER: by person.
constexpr std::array<std::string_view, 2> kIdParameters = {"?berichtID=", "&bericht2ID="};

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Accepts only the form PercentEncoded produces: unreserved characters and complete escapes.
// "a%2Fb" passes; "a%2" fails because at i = 1, i + 2 = 3 reaches the size; an empty identifier
// fails at the end.
bool IsEncodedId(std::string_view id) {
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (IsUnreserved(id[i])) continue;
    if (id[i] != '%' || i + 2 >= id.size() ||
        !std::isxdigit(static_cast<unsigned char>(id[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(id[i + 2]))) {
      return false;
    }
    // Steps over the two hex digits just checked, so they are not read again as characters.
    i += 2;
  }
  return !id.empty();
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The input size is only a lower bound on the output; each escaped byte adds two more
  // characters.
  out.reserve(text.size());
  for (char c : text) {
    if (IsUnreserved(c)) {
      out += c;
      continue;
    }
    // The cast keeps bytes of 0x80 and above from indexing kHex with a negative value: '/' (0x2F)
    // gives "%2F", and the byte 0xC3 gives "%C3".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
  return out;
}

bool IsSigningBase(std::string_view base) {
  if (base.substr(0, kScheme.size()) != kScheme) return false;
  const std::string_view rest = base.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find('/'));
  const std::string_view path = rest.substr(authority.size());
  const std::size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  const std::string_view port =
      colon == std::string_view::npos ? std::string_view() : authority.substr(colon + 1);
  const auto hostCharacter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
  };
  // '@', '\', '?', '#', blanks and escapes are not host characters, so any of them before the
  // first '/' refuses the base.
  if (host.empty() || !std::all_of(host.begin(), host.end(), hostCharacter)) return false;
  // A colon needs one to five digits after it: "host:" and "host:123456" are refused.
  if (colon != std::string_view::npos &&
      (port.empty() || port.size() > 5 ||
       !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))) {
    return false;
  }
  // A path of unreserved characters, "/", the sub-delimiters, ":" and escapes.
  constexpr std::string_view kPathOthers = "/:!$&'()*+,;=";
  for (std::size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    // '?', '#' and '@' are not in this set, so a query, a fragment or an '@' in the path refuses
    // the base.
    if (IsUnreserved(c) || kPathOthers.find(c) != std::string_view::npos) continue;
    if (c != '%' || i + 2 >= path.size() ||
        !std::isxdigit(static_cast<unsigned char>(path[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
      return false;
    }
    i += 2;
  }
  return true;
}

std::optional<std::string> SigningAddress(std::string_view base,
                                          const std::vector<std::string>& encodedIds) {
  // Only one or two identifiers fit the parameter table; zero or three return nothing.
  if (!IsSigningBase(base) || encodedIds.empty() || encodedIds.size() > kIdParameters.size()) {
    return std::nullopt;
  }
  std::string address(base);
  for (std::size_t i = 0; i < encodedIds.size(); ++i) {
    // An identifier that still holds a raw '&' or '=' is refused here rather than encoded.
    if (!IsEncodedId(encodedIds[i])) return std::nullopt;
    address.append(kIdParameters[i]).append(encodedIds[i]);
  }
  // The length is checked on the finished address, so a long identifier refuses the whole address
  // rather than being cut.
  if (address.size() > kMaxSigningAddressLength) return std::nullopt;
  return address;
}

std::optional<SigningAddressParts> ParseSigningAddress(std::string_view address) {
  SigningAddressParts parts;
  // The base is everything before the first "?berichtID=".
  std::size_t at = address.find(kIdParameters[0]);
  if (at == std::string_view::npos) return std::nullopt;
  parts.base = std::string(address.substr(0, at));
  // For "B?berichtID=x&bericht2ID=y": at i = 0 the identifier runs up to "&bericht2ID=", giving
  // "x"; at i = 1 it runs to the end, giving "y". With one person, at becomes npos after i = 0 and
  // the loop stops.
  for (std::size_t i = 0; i < kIdParameters.size() && at != std::string_view::npos; ++i) {
    if (address.substr(at, kIdParameters[i].size()) != kIdParameters[i]) return std::nullopt;
    const std::size_t start = at + kIdParameters[i].size();
    at = i + 1 < kIdParameters.size() ? address.find(kIdParameters[i + 1], start)
                                      : std::string_view::npos;
    parts.encodedIds.emplace_back(
        address.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
  }
  // Only what SigningAddress makes is taken apart.
  if (SigningAddress(parts.base, parts.encodedIds) != address) return std::nullopt;
  return parts;
}
