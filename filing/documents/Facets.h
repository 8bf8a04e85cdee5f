#pragma once
// The template settings of one element of an XML message template, and the schema facets a value
// must meet before it may leave the program.
//
// A template element names its settings as attributes (they are never written out):
//   mask                                     the value's format pattern (GomValue::Format)
//   maxLength minLength length               lengths in characters (0: none)
//   enumeration                              allowed texts, ";"-separated, case-sensitive
//   totalDigits fractionDigits               digits in all / behind the first "," or "."
//   supportsNegative                         "0" forbids a "-" ("0"/"1"; others ignored)
//   maxInclusive maxExclusive                upper bound (an inclusive 0 is none)
//   minInclusive minExclusive                lower bound (likewise)
//   maxOccurs minOccurs                      repetitions
//   pattern                                  ";"-separated, one must accept: DATE (JJJJ-MM-DD),
//                                            TIME (HH:MM:SS), DATETIME (a date, "T" or a blank,
//                                            a time, optional fraction and zone), YEAR (JJJJ),
//                                            YEARMONTH (JJJJ-MM), MONTHDAY (--MM-DD), or an
//                                            extended regular expression that must match
//                                            somewhere in the text (anchor it to match whole)
//   outputInUTF8                             "1": written in UTF-8 even with the ASCII option
//   label                                    the field as the user knows it (its input's label),
//                                            named when a value that breaks the rules is met
// A numeric setting that is not a number is ignored. An exclusive bound stays exclusive, so it
// holds for negative and fractional values too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ElementSettings {
  std::string mask;
  std::string gomPath;  // the text of a bound element; empty: not bound
  int maxLength = 0;
  int minLength = 0;
  int length = 0;
  std::vector<std::string> enumeration;
  int totalDigits = 0;
  bool negativesAllowed = true;
  struct Bound {
    double value = 0;
    bool set = false;
    bool exclusive = false;
  };
  Bound maximum;
  Bound minimum;
  int fractionDigits = 0;
  int maxOccurs = 0;
  int minOccurs = 0;
  int repetitionIndex = -1;  // set when a repeated element is expanded
  std::vector<std::string> patterns;
  bool outputInUtf8 = false;
  std::string label;  // UTF-8, as the template gives it; empty: none
};

// Takes a template attribute that names a setting (the table above); false for any other
// attribute, which the element writes out.
[[nodiscard]] bool ApplySettingAttribute(ElementSettings& settings, std::string_view name,
                                         std::string_view value);

// Whether a value text (Windows-1252) meets the facets of the settings. Every rule applies, to
// the empty text as well.
[[nodiscard]] bool MeetsFacets(const ElementSettings& settings, std::string_view text);

// Whether the text is accepted by one pattern item.
[[nodiscard]] bool MatchesPatternItem(std::string_view item, std::string_view text);
