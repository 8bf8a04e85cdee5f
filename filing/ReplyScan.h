#pragma once
// The reply's text as it arrives, checked for what gSOAP's reader lets through.
//
// Characters. gSOAP reads character and entity references loosely: "&#0;" ends the text it
// stands in (the rest of the text is lost without a word), a reference to a control character
// gives that control character, and an unknown entity ("&nbsp;", "&x;", an "&" that starts no
// reference) becomes 0x7F. A reply is refused instead when its text or an attribute value holds
//   - a character reference to a character XML does not allow (NUL, the C0 controls but tab, line
//     feed and carriage return, the surrogates, U+FFFE and U+FFFF, anything past U+10FFFF), or to
//     DEL or a C1 control (U+007F to U+009F): no text of the services holds those
//   - an entity reference other than lt, gt, amp, quot and apos, and an "&" that starts none
//   - one of those control characters written as it is (anywhere)
// Depth. gSOAP holds the elements it reads to its depth limit, but skips an element it does not
// know with everything below it, however deep. A reply whose elements nest deeper than the limit
// anywhere is refused.
//
// The text comes in pieces of any size; a reference or a tag may be split between two. The scan
// knows enough of XML to tell text from markup: tags and their quoted values, comments, CDATA
// sections, processing instructions and declarations.
#include <string_view>

struct ReplyScan {
  enum class State : unsigned char {
    kText,
    kTagOpen,      // after "<"
    kStartTag,     // in a start or empty-element tag
    kEndTag,       // in an end tag
    kBang,         // after "<!": comment, CDATA section or declaration
    kComment,      // "<!--" ... "-->"
    kCData,        // "<![CDATA[" ... "]]>"
    kDeclaration,  // "<!" ... ">"
    kProcessing,   // "<?" ... "?>"
  };
  static constexpr unsigned kLongestReference = 10;  // "#x10FFFF" and a little room

  State state;
  char quote;      // in a start tag: the quote of the value it is in, or 0
  char previous;   // the character before the current one
  char previous2;  // and the one before that
  char mark[7];    // after "<!": what followed so far
  unsigned markLength;
  char reference[kLongestReference];  // what followed the "&" so far
  unsigned referenceLength;
  bool inReference;
  unsigned depth;  // open elements
};

enum class ReplyScanResult {
  kOk,
  kRefusedCharacter,
  kTooDeep,
};

// Reads the piece on from where the scan stood; at the first refusal the scan is of no further
// use. maxDepth: the deepest element nesting allowed.
[[nodiscard]] ReplyScanResult ScanReply(ReplyScan& scan, std::string_view piece, unsigned maxDepth);
