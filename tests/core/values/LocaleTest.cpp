// Numbers and dates must read and write the same under a locale with a decimal comma and
// thousands dots as under the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "core/values/DecimalText.h"
#include "core/values/GomValue.h"
#include "core/values/NumberPattern.h"

namespace {

// Everything the value layer writes or reads as text, in one list.
std::vector<std::string> Results() {
  std::vector<std::string> out;
  // The inputs include negatives, a value far below every decimal count used (1e-7), 2.675 and a
  // thirteen-digit whole number.
  const double numbers[] = {1234.5, -0.004, 0.125, -1234567.89, 2.675, 1e-7, 9999999999999.0};
  for (const double x : numbers) {
    out.push_back(FormatDecimal(x, 2, true));
    out.push_back(FormatDecimal(x, 3, false));
    out.push_back(FormatDecimal(x, 0, true, "%.4g"));
    out.push_back(FormatDecimal(x, 0, true, "%10.1f"));
    out.push_back(FormatNumberPattern("%e", x));
    GomValue v = GomValue::FromDouble(x);
    v.SetDecimals(2);
    out.push_back(v.Format("J"));
  }
  // The texts include a comma decimal with dot thousands, a percent sign between blanks, a dot
  // decimal and an exponent; each is parsed once with each setting of ParseDecimalText's second
  // argument.
  const char* texts[] = {"1.234,56", "1,5", " 12,5 %", "-0,75", "3.5", "1e5"};
  for (const char* t : texts) {
    // Printing with 17 digits makes even small differences between the two parses show up.
    out.push_back(FormatFixed(ParseDecimalText(t, true), 17));
    out.push_back(FormatFixed(ParseDecimalText(t, false), 17));
    out.push_back(GomValue::FromTextAs(t, ValueKind::Number).Format("J"));
  }
  out.push_back(GomValue::FromDate(5, 3, 2013).Format("DD MMMM JJJJ"));
  out.push_back(GomValue::FromTime(9, 5, 3).Format("HH:MM:SS"));
  return out;
}

class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // setlocale returns a pointer that a later call may overwrite, so the old locale name is
    // copied before it is changed and is then restored in TearDown.
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "nl_NL.UTF-8") == nullptr) {
      GTEST_SKIP() << "nl_NL.UTF-8 is not installed (tools/setup.sh generates it)";
    }
    std::locale::global(std::locale("nl_NL.UTF-8"));
  }
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, previous_.c_str());
  }

 private:
  std::string previous_;
};

TEST_F(DecimalCommaLocale, ResultsAreTheSameAsInTheCLocale) {
  // Both the C locale and the C++ global locale are switched for each run, so the two result lists
  // differ only in the locale in force.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> inC = Results();
  std::setlocale(LC_ALL, "nl_NL.UTF-8");
  std::locale::global(std::locale("nl_NL.UTF-8"));
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');  // the locale really is in force
  EXPECT_EQ(Results(), inC);
  // Even under this locale, false as the third argument writes a dot decimal mark and no grouping.
  EXPECT_EQ(FormatDecimal(1234.5, 2, false), "1234.50");
  // With true, ParseDecimalText reads the dot as the thousands separator and the comma as the
  // decimal mark.
  EXPECT_DOUBLE_EQ(ParseDecimalText("1.234,5", true), 1234.5);
}

}  // namespace
