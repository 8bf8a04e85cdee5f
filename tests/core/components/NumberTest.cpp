// The citizen service number (eleven-test and ranges, message 1000) and the tax adviser's number.
#include "core/gom/TransLog.h"
#include "tests/core/components/PersonTree.h"

namespace {

// text is written to the number member; accepted tells whether it passes without message M1000.
struct SoFiCase {
  const char* name;
  const char* text;
  bool accepted;
};

// The accepted ranges are 10,000,000 to 699,999,999 and 780,000,000 to 799,999,999, as
// RangesOfTheRangeCheck pins down. An empty number is accepted.
const SoFiCase kSoFiNumbers[] = {
    {"Valid", "123456782", true},
    {"LastDigitChanged", "123456783", false},
    {"RangeStart", "010000008", true},
    {"BelowRange", "009999991", false},  // passes the eleven-test, below 10,000,000
    {"FirstRangeEnd", "699999996", true},
    {"BetweenRanges", "700000008", false},
    {"SecondRangeStart", "780000006", true},
    {"SecondRangeEnd", "799999994", true},
    {"From800Million", "800000006", false},
    {"RemainderTen", "100000040", false},  // the first eight digits leave 10: never matches
    {"RemainderTenOtherDigit", "100000049", false},
    {"ShortTestNumber", "000012348", false},  // only for other products' type codes
    {"EightCharacters", "12345678", false},
    {"Letter", "12345678a", false},
    {"Empty", "", true},
};

class SoFiTest : public PersonTreeTest, public ::testing::WithParamInterface<SoFiCase> {};

TEST_P(SoFiTest, ElevenTestAndRanges) {
  // The text is written to the member, and the check expects message M1000 exactly when the number
  // is refused.
  ExpectValidation("aangever.soFi.sNr", GetParam().text, GetParam().accepted, "M1000");
}

INSTANTIATE_TEST_SUITE_P(Numbers, SoFiTest, ::testing::ValuesIn(kSoFiNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

class NumberTest : public PersonTreeTest {};

TEST_F(NumberTest, RangesOfTheRangeCheck) {
  CSoFiNp& soFi = *Aangever().SoFi();
  const std::pair<long, bool> cases[] = {
      {9'999'999, false},   {10'000'000, true},  {699'999'999, true}, {700'000'000, false},
      {779'999'999, false}, {780'000'000, true}, {799'999'999, true}, {800'000'000, false},
      {12'345, false},  // short numbers belong to other products' type codes only
  };
  // Each number is checked on its own against the ranges, and the number is printed when it fails.
  for (const auto& [n, inRange] : cases) EXPECT_EQ(soFi.IsInRange(n, nullptr), inRange) << n;
  // The eleven-test needs nine digits, so eight fail.
  EXPECT_TRUE(PassesCitizenNumberTest("123456782"));
  EXPECT_FALSE(PassesCitizenNumberTest("12345678"));
}

TEST_F(NumberTest, PrintedNumberAndSavedState) {
  EXPECT_EQ(Read("aangever.soFi.TXTNr()").Text(), "");
  EXPECT_FALSE(Read("aangever.soFi.VISIsOpgeslagen()").IsTrue());
  EXPECT_FALSE(Aangever().SoFi()->HasInput());

  Write("aangever.soFi.sNr", Text("123456782"));
  // The printed form groups the nine digits as 4, 2 and 3.
  EXPECT_EQ(Read("aangever.soFi.TXTNr()").Text(), "1234.56.782");
  EXPECT_TRUE(Read("aangever.soFi.VISIsOpgeslagen()").IsTrue());
  EXPECT_TRUE(Aangever().SoFi()->HasInput());

  TransLogBegin();
  Write("aangever.soFi.sNr", Text("010000008"));
  // A number changed inside the open log counts as not yet saved until the log is committed with
  // TransLogEnd(true).
  EXPECT_FALSE(Read("aangever.soFi.VISIsOpgeslagen()").IsTrue());  // changed on this screen
  TransLogEnd(true);
  EXPECT_TRUE(Read("aangever.soFi.VISIsOpgeslagen()").IsTrue());

  // When the partner does not apply, the written number is neither printed nor counted as input.
  Partner().applicable = false;
  Write("partner.soFi.sNr", Text("123456782"));
  EXPECT_EQ(Read("partner.soFi.TXTNr()").Text(), "");
  EXPECT_FALSE(Partner().SoFi()->HasInput());
}

TEST_F(NumberTest, AdviserNumber) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},        {"123456", false},  // 6+10+12+12+10 = 50, 50 mod 11 = 6
      {"123457", true},   {"000000", true},   // reads as 0
      {"12345", true},    {"101000", true},   // remainder 10
      {"1234567", false},                     // stored cut to its six characters, 123456
      {"12345a", true},
  };
  // Each case writes the number and reads the error member. The first five digits are weighted 6,
  // 5, 4, 3 and 2, and the sum's remainder after division by 11 must equal the sixth digit, so
  // 123457 fails where 123456 passes. Remainder 10, as in 101000, fails as well.
  for (const auto& [number, error] : cases) {
    Write("aangever.gezamenlijk.becon.sBeconNr", Text(number));
    EXPECT_EQ(Read("aangever.gezamenlijk.becon.ERRBeconNrNietOK()").IsTrue(), error) << number;
  }
  EXPECT_TRUE(Aangever().Gezamenlijk().Becon().HasInput());  // shared: always applies
}

}  // namespace
