#pragma once
// What the form-script scanner does when one of its token rules matches. scriptgen writes one row
// per rule of the token-rule file; ScriptLexer runs them. The value names are those of the file.
#include <array>
#include <cstdint>
#include <string_view>

enum class LexAction : std::uint8_t {
  kSkip,   // the text is dropped
  kBegin,  // switches the start condition
  kToken,  // hands a token with its value to the parser
};

enum class LexValue : std::uint8_t {
  kNone,             // no value
  kInner,            // the text without its first and last character
  kQuoted,           // as kInner; a pending named text takes it
  kNamedDefinition,  // screen-reader mode only: the number between "$" and "$=", starts a named
                     // text
  kNamedList,        // screen-reader mode only: the text between the dollar signs
  kDecimal,          // the decimal number
  kCharacter,        // the second character
  kHex,              // the hexadecimal number after "0x"
  kFourDigits,       // the number after the first character
  kTokenNumber,      // the token number itself
  kText,             // the whole text
};

struct LexValueName {
  std::string_view name;
  LexValue value;
};

inline constexpr std::array<LexValueName, 11> kLexValueNames{{
    {"none", LexValue::kNone},
    {"inner", LexValue::kInner},
    {"quoted", LexValue::kQuoted},
    {"named_definition", LexValue::kNamedDefinition},
    {"named_list", LexValue::kNamedList},
    {"decimal", LexValue::kDecimal},
    {"character", LexValue::kCharacter},
    {"hex", LexValue::kHex},
    {"four_digits", LexValue::kFourDigits},
    {"token_number", LexValue::kTokenNumber},
    {"text", LexValue::kText},
}};

struct ScriptLexRule {
  LexAction action;
  LexValue value;
  std::int16_t token;      // kToken: the token code
  std::int16_t condition;  // kBegin: the start condition
};
