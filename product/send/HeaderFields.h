#pragma once
// The arithmetic behind the message header fields of the product's send components (XRCVerzend.h),
// as plain functions of what the members read from the tree and the clock:
//
//   Md5HexDigest     the PIN digest of the PIN message: MD5 of at most 7 characters, 32 lower-case
//                    hexadecimal digits
//   KenmerkOf        the pre-fill path's reference, made of the two persons' service digests
//   MessageTimeText  the 14-digit time stamp JJJJMMDDHHMMSS of a message
#include <cstddef>
#include <string>
#include <string_view>

#include "core/util/Clock.h"
#include "core/values/GomValue.h"

// The digests are read into buffers of this size (at most 1023 characters, zero-filled behind).
inline constexpr std::size_t kDigestBufferSize = 1024;
// The longest text the PIN digest hashes (the PIN fields hold 5 characters).
inline constexpr std::size_t kMaxHashedPinLength = 7;
inline constexpr std::size_t kKenmerkLength = 8;

// Empty for an empty value; otherwise the MD5 digest of the value's text (its Windows-1252 bytes,
// at most the first 7, no terminator) as 32 lower-case hexadecimal digits. Empty when the digest
// cannot be computed.
std::string Md5HexDigest(const GomValue& value);

// The reference of the pre-fill path from the filer's digest (own) and the partner's (other):
// the first 8 characters of own when other is empty; otherwise the first 8 bytes of both buffers
// combined by XOR, encoded in Base64, of which the first 8 characters.
std::string KenmerkOf(std::string_view own, std::string_view other);

// The date and time of one clock reading as JJJJMMDDHHMMSS.
std::string MessageTimeText(const LocalDateTime& now);
