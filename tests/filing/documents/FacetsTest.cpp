// The facets a value must meet before a message may leave the program, rule by rule.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filing/documents/Facets.h"

namespace {

using Attributes = std::vector<std::pair<const char*, const char*>>;

// Builds one settings object by applying each pair in order, so a later pair of the same name
// overwrites an earlier one. A name the parser does not take as a setting fails the expectation
// and is streamed into the failure, so a misspelt facet cannot silently leave a case
// unconstrained.
ElementSettings With(const Attributes& attributes) {
  ElementSettings settings;
  for (const auto& [name, value] : attributes) {
    EXPECT_TRUE(ApplySettingAttribute(settings, name, value)) << name;
  }
  return settings;
}

// One row of the table: the settings to build, the text to check and whether MeetsFacets is
// expected to accept it. The name serves both as the generated test name and as the printed
// parameter.
struct FacetCase {
  const char* name;
  Attributes attributes;
  const char* text;
  bool meets;
};

// gtest finds this overload by argument-dependent lookup and prints a failing case by its name
// rather than as raw bytes of the struct.
void PrintTo(const FacetCase& c, std::ostream* os) { *os << c.name; }

class Facet : public ::testing::TestWithParam<FacetCase> {};

// The verdict comes from MeetsFacets alone. The cases show that a comma and a period both count as
// the decimal separator, so with totalDigits 4 the text "123,45" holds five digits and is refused,
// while with fractionDigits 2 the text "12,34" passes and "1.234" does not.
TEST_P(Facet, AcceptsOrRefusesTheText) {
  EXPECT_EQ(MeetsFacets(With(GetParam().attributes), GetParam().text), GetParam().meets);
}

// The name generator returns each case's name as its test name, so every name must be unique and
// made only of letters, digits and underscores, or gtest rejects the instantiation.
INSTANTIATE_TEST_SUITE_P(
    Rules, Facet,
    ::testing::Values(
        FacetCase{"NoFacetsAcceptAnything", {}, "\xe9\x80 anything", true},
        FacetCase{"MaxLengthHolds", {{"maxLength", "5"}}, "12345", true},
        FacetCase{"MaxLengthBroken", {{"maxLength", "5"}}, "123456", false},
        FacetCase{"MinLengthBroken", {{"minLength", "2"}}, "1", false},
        FacetCase{"ExactLengthBroken", {{"length", "9"}}, "12345678", false},
        FacetCase{"ExactLengthOfTheEmptyText", {{"length", "9"}}, "", false},
        FacetCase{"EnumerationHolds", {{"enumeration", "L;W;M"}}, "W", true},
        FacetCase{"EnumerationIsCaseSensitive", {{"enumeration", "L;W;M"}}, "w", false},
        FacetCase{"EnumerationLeavesTheEmptyText", {{"enumeration", "J"}}, "", true},
        FacetCase{"TotalDigitsHold", {{"totalDigits", "5"}}, "-123.45", true},
        FacetCase{"TotalDigitsBroken", {{"totalDigits", "4"}}, "123,45", false},
        FacetCase{"TotalDigitsWantANumber", {{"totalDigits", "5"}}, "12a", false},
        FacetCase{"TotalDigitsRefuseTheEmptyText", {{"totalDigits", "5"}}, "", false},
        FacetCase{"NegativeRefused", {{"supportsNegative", "0"}}, "-1", false},
        FacetCase{"NegativeAllowed", {{"supportsNegative", "1"}}, "-1", true},
        FacetCase{"MaxInclusiveHolds", {{"maxInclusive", "100"}}, "100", true},
        FacetCase{"MaxInclusiveBroken", {{"maxInclusive", "100"}}, "100.5", false},
        FacetCase{"MinInclusiveBroken", {{"minInclusive", "10"}}, "9,99", false},
        // An inclusive bound of 0 is no bound.
        FacetCase{"InclusiveZeroIsNoBound", {{"maxInclusive", "0"}}, "12", true},
        FacetCase{"TextsThatAreNoNumbersPassTheBounds", {{"maxInclusive", "5"}}, "ABC", true},
        // Exclusive bounds stay exclusive, below zero and for fractions as well.
        FacetCase{"MaxExclusiveRefusesItsBound", {{"maxExclusive", "5"}}, "5", false},
        FacetCase{"MaxExclusiveTakesAFractionBelow", {{"maxExclusive", "5"}}, "4.5", true},
        FacetCase{"NegativeMaxExclusiveRefusesItsBound", {{"maxExclusive", "-5"}}, "-5", false},
        FacetCase{"NegativeMaxExclusiveRefusesAbove", {{"maxExclusive", "-5"}}, "-4", false},
        FacetCase{"NegativeMaxExclusiveTakesBelow", {{"maxExclusive", "-5"}}, "-6", true},
        FacetCase{"MinExclusiveZeroWantsAPositiveValue", {{"minExclusive", "0"}}, "0", false},
        FacetCase{"MinExclusiveZeroTakesAFraction", {{"minExclusive", "0"}}, "0.01", true},
        FacetCase{"NegativeMinExclusiveRefusesItsBound", {{"minExclusive", "-5"}}, "-5", false},
        FacetCase{"NegativeMinExclusiveTakesAbove", {{"minExclusive", "-5"}}, "-4", true},
        FacetCase{"FractionDigitsHold", {{"fractionDigits", "2"}}, "12,34", true},
        FacetCase{"FractionDigitsBroken", {{"fractionDigits", "2"}}, "1.234", false},
        FacetCase{"PatternDate", {{"pattern", "DATE"}}, "2013-02-28", true},
        FacetCase{"PatternDateOfNoDay", {{"pattern", "DATE"}}, "2013-02-29", false},
        FacetCase{"PatternDateOfALeapDay", {{"pattern", "DATE"}}, "2012-02-29", true},
        FacetCase{"PatternDateWritesItsZeros", {{"pattern", "DATE"}}, "2013-2-28", false},
        FacetCase{"PatternDateOfAPartialDate", {{"pattern", "DATE"}}, "1960-00-00", false},
        FacetCase{"PatternTime", {{"pattern", "TIME"}}, "23:59:59", true},
        FacetCase{"PatternTimeOutOfRange", {{"pattern", "TIME"}}, "24:00:00", false},
        FacetCase{"PatternDateTime", {{"pattern", "DATETIME"}}, "2013-04-01T12:30:05", true},
        FacetCase{"PatternDateTimeWithZone",
                  {{"pattern", "DATETIME"}},
                  "2013-04-01 12:30:05.25+02:00",
                  true},
        FacetCase{"PatternDateTimeWithoutTime", {{"pattern", "DATETIME"}}, "2013-04-01", false},
        FacetCase{"PatternYear", {{"pattern", "YEAR"}}, "2013", true},
        FacetCase{"PatternYearMonth", {{"pattern", "YEARMONTH"}}, "2013-13", false},
        FacetCase{"PatternMonthDay", {{"pattern", "MONTHDAY"}}, "--02-29", true},
        FacetCase{"PatternExpression", {{"pattern", "^[0-9]{9}$"}}, "123456782", true},
        FacetCase{"PatternExpressionBroken", {{"pattern", "^[0-9]{9}$"}}, "12345678", false},
        // An expression matches anywhere unless anchored.
        FacetCase{"PatternExpressionUnanchored", {{"pattern", "[0-9]{3}"}}, "ab1234", true},
        FacetCase{"PatternOneOfSeveral", {{"pattern", "DATE;^-$"}}, "-", true},
        FacetCase{"PatternThatDoesNotCompile", {{"pattern", "([0-9"}}, "1", false},
        FacetCase{"PatternRefusesTheEmptyText", {{"pattern", "DATE"}}, "", false},
        // Every rule applies.
        FacetCase{"AllRulesTogether",
                  {{"maxLength", "10"}, {"totalDigits", "4"}, {"supportsNegative", "0"}},
                  "12345",
                  false}),
    [](const ::testing::TestParamInfo<FacetCase>& info) { return std::string(info.param.name); });

// The names are known settings, so ApplySettingAttribute still answers true, but a value that does
// not parse leaves each field at its default: lengths and occurrences at 0, the maximum unset and
// negatives allowed.
TEST(FacetSettings, NumbersThatAreNotNumbersAreIgnored) {
  ElementSettings settings;
  EXPECT_TRUE(ApplySettingAttribute(settings, "maxLength", "12a"));
  EXPECT_TRUE(ApplySettingAttribute(settings, "maxOccurs", ""));
  EXPECT_TRUE(ApplySettingAttribute(settings, "maxInclusive", "many"));
  EXPECT_TRUE(ApplySettingAttribute(settings, "supportsNegative", "no"));
  EXPECT_EQ(settings.maxLength, 0);
  EXPECT_EQ(settings.maxOccurs, 0);
  EXPECT_FALSE(settings.maximum.set);
  EXPECT_TRUE(settings.negativesAllowed);
}

// ApplySettingAttribute answers false for any attribute that is not a setting, which leaves it an
// ordinary attribute of the element. An enumeration is split on ';' with empty entries kept, so
// "a;;b" gives three codes.
TEST(FacetSettings, OtherAttributesAreNoSettings) {
  ElementSettings settings;
  EXPECT_FALSE(ApplySettingAttribute(settings, "xmlns", "http://x"));
  EXPECT_FALSE(ApplySettingAttribute(settings, "Id", "Bericht"));
  EXPECT_TRUE(ApplySettingAttribute(settings, "enumeration", "a;;b"));
  EXPECT_EQ(settings.enumeration, (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
