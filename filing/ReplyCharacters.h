#pragma once
// The characters a reply of the services may hold, checked on the XML text as it arrives.
//
// gSOAP reads character and entity references loosely: "&#0;" ends the text it stands in (the
// rest of the text is lost without a word), a reference to a control character gives that control
// character, and an unknown entity ("&nbsp;", "&x;", an "&" that starts no reference) becomes
// 0x7F. A reply is refused instead when its text holds
//   - a character reference to a character XML does not allow (NUL, the C0 controls but tab, line
//     feed and carriage return, the surrogates, U+FFFE and U+FFFF, anything past U+10FFFF), or to
//     DEL or a C1 control (U+007F to U+009F): no text of the services holds those
//   - an entity reference other than lt, gt, amp, quot and apos, and an "&" that starts none
//   - one of those control characters written as it is
// The text comes in pieces of any size; a reference may be split between two.
#include <string_view>

struct ReplyCharacterScan {
  static constexpr unsigned kLongestReference = 10;  // "#x10FFFF" and a little room
  char reference[kLongestReference];                 // what followed the "&" so far
  unsigned length;
  bool inReference;
};

// Reads the piece on from where the scan stood; false as soon as it meets a character a reply
// may not hold (the scan is then of no further use).
[[nodiscard]] bool ScanReplyText(ReplyCharacterScan& scan, std::string_view piece);
