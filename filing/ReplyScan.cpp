/*
 * Checks an XML reply byte by byte as it arrives in pieces. It refuses raw control bytes,
 * disallowed references in text and attribute values, and element nesting deeper than a limit.
 * ScanReply filters each byte, then hands it to ReadCharacter, a state machine over ReplyScan's
 * state. ReadTextCharacter collects references, and ReadMark tells comments, CDATA sections and
 * declarations apart. All progress lives in the ReplyScan, including the two previous characters,
 * so a tag or reference split between pieces reads as one.
 */
#include "filing/ReplyScan.h"

#include <cstdint>

namespace {

using State = ReplyScan::State;

// Tab, line feed and carriage return pass; the other C0 controls, DEL, the C1 controls,
// surrogates, U+FFFE, U+FFFF and anything past U+10FFFF are refused.
bool IsAllowedCharacter(std::uint32_t ch) {
  if (ch == 0x9 || ch == 0xA || ch == 0xD) return true;
  if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) return false;
  if (ch >= 0xD800 && ch <= 0xDFFF) return false;
  return ch != 0xFFFE && ch != 0xFFFF && ch <= 0x10FFFF;
}

// A byte written as it is: the controls above are refused, every other byte (UTF-8 included) is
// the parser's to read.
bool IsAllowedByte(unsigned char byte) {
  return byte >= 0x20 ? byte != 0x7F : byte == 0x9 || byte == 0xA || byte == 0xD;
}

// The number of a character reference ("#65", "#x41"); false for anything else or too large.
bool CharacterNumber(std::string_view reference, std::uint32_t& number) {
  if (reference.size() < 2 || reference[0] != '#') return false;
  // Only a lowercase "x" marks hex: "#X41" keeps 'X' among the digits and is refused.
  const bool hex = reference[1] == 'x';
  const std::string_view digits = reference.substr(hex ? 2 : 1);
  // At most six hex or seven decimal digits keep the sum far below the uint32 limit. A too-large
  // value such as "#xFFFFFF" is left for IsAllowedCharacter to refuse. Example: "#x41" gives
  // 4*16+1 = 65.
  if (digits.empty() || digits.size() > (hex ? 6u : 7u)) return false;
  number = 0;
  for (char c : digits) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (value < 0) return false;
    number = number * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
  }
  return true;
}

bool IsAllowedReference(std::string_view reference) {
  for (std::string_view entity : {"lt", "gt", "amp", "quot", "apos"}) {
    if (reference == entity) return true;
  }
  std::uint32_t number = 0;
  return CharacterNumber(reference, number) && IsAllowedCharacter(number);
}

// Text and attribute values: the references in them. False for a refused one.
bool ReadTextCharacter(ReplyScan& scan, char c) {
  if (!scan.inReference) {
    if (c == '&') {
      scan.inReference = true;
      scan.referenceLength = 0;
    }
    return true;
  }
  if (c == ';') {
    scan.inReference = false;
    return IsAllowedReference(std::string_view(scan.reference, scan.referenceLength));
  }
  // A reference is a name or a number: anything else after the "&" starts none.
  const bool nameCharacter =
      (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
  // "& b" is refused at the space, and so is an eleventh character. An empty "&;" reaches
  // IsAllowedReference with "" and is refused there.
  if (!nameCharacter || scan.referenceLength == ReplyScan::kLongestReference) return false;
  scan.reference[scan.referenceLength++] = c;
  return true;
}

// After "<!": "--" opens a comment, "[CDATA[" a CDATA section, anything else is a declaration.
void ReadMark(ReplyScan& scan, char c) {
  constexpr std::string_view kComment = "--";
  constexpr std::string_view kCData = "[CDATA[";
  // The mark never passes seven characters: by the seventh it either equals "[CDATA[" or has
  // stopped being a prefix of both marks.
  scan.mark[scan.markLength++] = c;
  const std::string_view mark(scan.mark, scan.markLength);
  if (mark == kComment) {
    scan.state = State::kComment;
  } else if (mark == kCData) {
    scan.state = State::kCData;
  } else if (kComment.substr(0, mark.size()) != mark && kCData.substr(0, mark.size()) != mark) {
    // "<!>" returns straight to text.
    scan.state = c == '>' ? State::kText : State::kDeclaration;
  }
}

ReplyScanResult ReadCharacter(ReplyScan& scan, char c, unsigned maxDepth) {
  switch (scan.state) {
    case State::kText:
      // A '<' inside an open reference is no tag; ReadTextCharacter refuses it as a non-name
      // character.
      if (c == '<' && !scan.inReference) {
        scan.state = State::kTagOpen;
        return ReplyScanResult::kOk;
      }
      return ReadTextCharacter(scan, c) ? ReplyScanResult::kOk : ReplyScanResult::kRefusedCharacter;
    case State::kTagOpen:
      scan.state = c == '/'   ? State::kEndTag
                   : c == '?' ? State::kProcessing
                   : c == '!' ? State::kBang
                              : State::kStartTag;
      // Each new tag starts unquoted and with an empty mark.
      scan.quote = 0;
      scan.markLength = 0;
      return ReplyScanResult::kOk;
    case State::kStartTag:
      if (scan.quote != 0) {
        if (c == scan.quote && !scan.inReference) {
          scan.quote = 0;
          return ReplyScanResult::kOk;
        }
        return ReadTextCharacter(scan, c) ? ReplyScanResult::kOk
                                          : ReplyScanResult::kRefusedCharacter;
      }
      if (c == '"' || c == '\'') {
        scan.quote = c;
      } else if (c == '>') {
        scan.state = State::kText;
        // previous is the character before '>', so "<a/>" adds no depth. With maxDepth 2, a third
        // open start tag makes depth 3 and is refused.
        if (scan.previous != '/' && ++scan.depth > maxDepth) return ReplyScanResult::kTooDeep;
      }
      return ReplyScanResult::kOk;
    case State::kEndTag:
      if (c == '>') {
        scan.state = State::kText;
        // A stray end tag cannot drive depth below zero.
        if (scan.depth > 0) --scan.depth;
      }
      return ReplyScanResult::kOk;
    case State::kBang:
      ReadMark(scan, c);
      return ReplyScanResult::kOk;
    case State::kComment:
      if (c == '>' && scan.previous == '-' && scan.previous2 == '-') scan.state = State::kText;
      return ReplyScanResult::kOk;
    case State::kCData:
      if (c == '>' && scan.previous == ']' && scan.previous2 == ']') scan.state = State::kText;
      return ReplyScanResult::kOk;
    case State::kDeclaration:
      if (c == '>') scan.state = State::kText;
      return ReplyScanResult::kOk;
    case State::kProcessing:
      if (c == '>' && scan.previous == '?') scan.state = State::kText;
      return ReplyScanResult::kOk;
  }
  return ReplyScanResult::kOk;
}

}  // namespace

ReplyScanResult ScanReply(ReplyScan& scan, std::string_view piece, unsigned maxDepth) {
  for (const char c : piece) {
    // The byte check runs in every state, markup included. A refusal returns before previous is
    // updated.
    if (!IsAllowedByte(static_cast<unsigned char>(c))) return ReplyScanResult::kRefusedCharacter;
    const ReplyScanResult result = ReadCharacter(scan, c, maxDepth);
    if (result != ReplyScanResult::kOk) return result;
    // Updated only after ReadCharacter, so that ReadCharacter sees the two characters before c.
    scan.previous2 = scan.previous;
    scan.previous = c;
  }
  return ReplyScanResult::kOk;
}
