// The country table and the two country choices that offer it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "taxmodel/foreign/CountryTable.h"
#include "taxmodel/foreign/ForeignRows.h"
#include "taxmodel/oversit/Settlement.h"
#include "tests/taxmodel/oversit/OverSitModelTree.h"

namespace {

// Gathers the code of each row that CountryHasFlag reports for the letter, in table order, so the
// expected lists below fix the order of the rows as well as which rows carry the letter.
std::vector<std::string> CodesWithFlag(char letter) {
  std::vector<std::string> codes;
  for (const CodeTableRow& row : CountryTable()) {
    if (CountryHasFlag(row, letter)) codes.emplace_back(row.code);
  }
  return codes;
}

// A linear search by code. The null check skips the end row, whose code is nullptr, before the
// comparison. When no row matches, the result is nullptr.
const CodeTableRow* Find(std::string_view code) {
  for (const CodeTableRow& row : CountryTable()) {
    if (row.code != nullptr && code == row.code) return &row;
  }
  return nullptr;
}

// The table has 110 rows. Index 0 is an empty row with flags "DB", and the countries start at
// index 1. "XXX" sits at 108, and an end row with a null code at 109 carries no flag.
TEST(CountryTableTest, HoldsTheCountriesThenTheEndRow) {
  const auto table = CountryTable();
  ASSERT_EQ(table.size(), 110U);
  EXPECT_STREQ(table[0].code, "");
  EXPECT_STREQ(table[0].name, "");
  EXPECT_STREQ(table[0].flags, "DB");
  EXPECT_STREQ(table[1].code, "ALB");
  EXPECT_STREQ(table[108].code, "XXX");
  EXPECT_STREQ(table[108].name, "Ander land");
  EXPECT_EQ(table[109].code, nullptr);
  EXPECT_FALSE(CountryHasFlag(table[109], 'D'));
}

// Names are compared byte for byte with EXPECT_STREQ, with non-ASCII letters written as
// single-byte escapes.
TEST(CountryTableTest, NamesAreWindowsText) {
  struct Case {
    const char* code;
    const char* name;
    const char* flags;
  };
  // The literal is split after the escape because a \x escape swallows every following hex digit,
  // and the next letter "a" is one. "Isra\xEBl" and "Oekra\xEFne" need no split, since "l" and "n"
  // are not hex digits.
  for (const Case& c : {Case{"CUW",
                             "Cura\xE7"
                             "ao",
                             "DBS"},
                        Case{"BES2", "Sint Eustatius", "D"}, Case{"ISR", "Isra\xEBl", "LDS"},
                        Case{"UKR", "Oekra\xEFne", "D"}, Case{"BLR", "Belarus (Wit-Rusland)", "D"},
                        Case{"TCA", "Turks- en Caicoseilanden", "B"}}) {
    const CodeTableRow* row = Find(c.code);
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_STREQ(row->name, c.name) << c.code;
    EXPECT_STREQ(row->flags, c.flags) << c.code;
  }
}

TEST(CountryTableTest, FlagLettersPlaceTheCountries) {
  // The empty first row carries B, so it heads the B list.
  EXPECT_EQ(CodesWithFlag('B'),
            (std::vector<std::string>{"", "AND", "VGB", "CUW", "GGY", "IMN", "JEY", "LIE", "LUX",
                                      "MCO", "AUT", "SMR", "SXM", "TCA", "CHE"}));
  EXPECT_EQ(CodesWithFlag('C'), (std::vector<std::string>{"BMU", "CAN", "FIN"}));
  EXPECT_EQ(CodesWithFlag('L'),
            (std::vector<std::string>{"GRC", "ISR", "MYS", "MAR", "MNE", "SRB", "TUR"}));
  EXPECT_EQ(CodesWithFlag('S'),
            (std::vector<std::string>{"ABW", "CUW", "DEU", "IRL", "ISR", "JPN", "LUX", "MAR", "SGP",
                                      "SXM", "ESP", "THA", "GBR", "CHE"}));
  EXPECT_EQ(CodesWithFlag('D').size(), 100U);
}

class CountryChoiceTest : public OverSitModelTest {};

// The empty first row is offered by both lists: the walk does not end there.
TEST_F(CountryChoiceTest, EnumerationStartsWithTheEmptyRowAndRunsToTheEnd) {
  Tick("aangever.oversit.teVerrekenBedragenVraag");
  const std::string prepaid =
      "aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.";
  Set(prepaid + "bronHeffing.wBedrag", "100");
  const std::string land = prepaid + "land.";
  // Fifteen items are offered: the empty row plus the fourteen B countries listed in the flag
  // test.
  EXPECT_EQ(Amount(land + "AantalItems()"), "15");
  EXPECT_TRUE(Truth(land + "Init()"));
  // Each item reads ">" followed by the code, a tab and the name. The empty row therefore gives
  // ">\t".
  EXPECT_EQ(Text(land + "Next()"), ">\t");
  EXPECT_EQ(Text(land + "Next()"), ">AND\tAndorra");
  // Reads items 3 to 15 (thirteen calls), so the next call is past the last item and returns ">"
  // alone.
  for (int i = 2; i < 15; ++i) Read(land + "Next()");
  EXPECT_EQ(Text(land + "Next()"), ">");

  Set(land + "sAntwoord", "LUX");
  EXPECT_EQ(Text(land + "Tekst()"), "Luxemburg");
  EXPECT_EQ(Text(land + "EDIAntwoord()"), "LUX");
  // BEL carries no B flag, so it can be entered but IsInLijst reports it as outside the list.
  Set(land + "sAntwoord", "BEL");  // not offered for prepaid tax
  EXPECT_FALSE(Truth(land + "IsInLijst()"));
}

TEST_F(CountryChoiceTest, PrepaidCountryIsAskedWhileForeignTaxIsEntered) {
  Tick("aangever.oversit.teVerrekenBedragenVraag");
  const std::string prepaid =
      "aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.";
  EXPECT_FALSE(Applies(prepaid + "land"));
  Set(prepaid + "bronHeffing.wBedrag", "100");
  Set(prepaid + "land.sAntwoord", "CHE");
  EXPECT_TRUE(Applies(prepaid + "land"));
  Set(prepaid + "bronHeffing.wBedrag", "");
  EXPECT_FALSE(Applies(prepaid + "land"));
  // ReadForced reads the answer even though the choice no longer applies. This shows that clearing
  // the amount hides the country without erasing it.
  auto& land = static_cast<CLandCode&>(ComponentOf(prepaid + "land"));
  EXPECT_EQ(ReadForced(land.sAntwoord_).Text(), "CHE");  // hidden, not cleared
}

}  // namespace
