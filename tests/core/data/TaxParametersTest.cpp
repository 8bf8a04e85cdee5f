/*
 * Checks the tax-parameter record: each named field's offset and type, the little-endian bytes
 * behind Set, Get, IntAt and DoubleAt, and the seam through which the current record is found. The
 * amounts file is tested as the 18 header bytes followed by the record and its CRC. It is encoded
 * and decoded back, then loaded from disk, where any flipped byte, truncation, missing file or
 * other year's header is refused and trailing bytes are ignored. The text-source parser is run on
 * a complete text and on unknown, repeated, fractional, malformed and missing fields. A last test
 * loads the built 2013 file and compares published figures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/data/DataSeams.h"
#include "core/data/TaxParameters.h"
#include "core/util/ProgramContext.h"
#include "tests/core/data/DataTestSupport.h"

namespace {

// The 18-byte header the amounts file starts with; encoding writes it, and a file carrying any
// other header is refused, as the XR2012 case below shows.
const std::string kHeader = "Bedragen XR2013\r\n\x1a";

// The offsets the calculation and the product read (their names and types are part of the
// contract with those layers).
struct FieldCase {
  std::string_view name;
  std::uint16_t offset;
  TaxFieldType type;
};

// Runs NameOffsetAndType once for each FieldCase in the instantiation below.
class NamedFields : public testing::TestWithParam<FieldCase> {};

TEST_P(NamedFields, NameOffsetAndType) {
  // ASSERT_NE ends the test before info is dereferenced when the name is not found.
  const TaxFieldInfo* info = FindTaxField(GetParam().name);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->offset, GetParam().offset);
  EXPECT_EQ(info->type, GetParam().type);
}

// Short aliases so the table below fits two cases on a line.
constexpr auto I = TaxFieldType::kInt32;
constexpr auto D = TaxFieldType::kDouble;

// The last argument names each instance after its field, so a failure shows which field moved.
INSTANTIATE_TEST_SUITE_P(
    TaxParameters, NamedFields,
    testing::Values(
        FieldCase{"tpAnnuityBuyOffMax", 0, I}, FieldCase{"tpTravelDeductionMax", 20, I},
        FieldCase{"tpBox2Rate", 84, D}, FieldCase{"tpBox3Rate", 92, D},
        FieldCase{"tpBox3YieldRate", 100, D}, FieldCase{"tpTaxFreeCapitalSingle", 116, I},
        FieldCase{"tpTaxFreeCapitalPartner", 120, I},
        FieldCase{"tpElderlyAllowanceLimitSingle", 124, I},
        FieldCase{"tpElderlyAllowanceLimitPartner", 128, I},
        FieldCase{"tpElderlyAllowanceMax", 132, I}, FieldCase{"tpGeneralCreditPayoutCap", 236, I},
        FieldCase{"tpPayableShareDefault", 240, D},
        FieldCase{"tpPayableShareWithYoungChild", 248, D},
        FieldCase{"tpPayableShareBorn1963To1971", 256, D},
        FieldCase{"tpPayableShareBornBefore1963", 264, D}, FieldCase{"tpGeneralCredit", 272, I},
        FieldCase{"tpLabourCreditStep1Max", 276, I}, FieldCase{"tpLabourCreditStep1Rate", 280, D},
        FieldCase{"tpLabourCreditStep2Threshold", 288, I},
        FieldCase{"tpLabourCreditStep2Rate", 292, D}, FieldCase{"tpLabourCreditMax", 300, I},
        FieldCase{"tpLabourCreditPhaseOutThreshold", 304, I},
        FieldCase{"tpLabourCreditPhaseOutRate", 308, D},
        FieldCase{"tpLabourCreditPhaseOutMax", 316, I},
        FieldCase{"tpElderlyCreditIncomeLimit", 368, I}, FieldCase{"tpElderlyCreditHigh", 372, I},
        FieldCase{"tpElderlyCreditLow", 376, I}, FieldCase{"tpGreenInvestmentRate", 388, D},
        FieldCase{"tpBracket1Limit", 400, I}, FieldCase{"tpBracket2Limit", 404, I},
        FieldCase{"tpBracket2LimitBornBefore1946", 408, I}, FieldCase{"tpBracket3Limit", 412, I},
        FieldCase{"tpBracket1Rate", 416, D}, FieldCase{"tpBracket2Rate", 424, D},
        FieldCase{"tpBracket3Rate", 432, D}, FieldCase{"tpBracket4Rate", 440, D},
        FieldCase{"tpAowRate", 448, D}, FieldCase{"tpAnwRate", 456, D},
        FieldCase{"tpAwbzRate", 464, D}, FieldCase{"tpZvwRate", 472, D},
        FieldCase{"tpMinimumAssessment", 516, I}, FieldCase{"tpMinimumRefund", 520, I},
        FieldCase{"tpZvwMaxIncome", 524, I}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(TaxParameters, FieldsAreLittleEndianAtTheirOffsets) {
  TaxParameters p;
  // Values picked so single bytes can be checked: 2001 is 0x000007D1, so bytes 272 to 274 read D1
  // 07 00; -14 in two's complement is 0xFFFFFFF2, so byte 520 is F2 and byte 523 is FF.
  p.Set(tpGeneralCredit, 2001);
  p.Set(tpBracket4Rate, 0.52);
  p.Set(tpMinimumRefund, -14);
  const auto b = p.Bytes();
  EXPECT_EQ(b[272], 0xD1);
  EXPECT_EQ(b[273], 0x07);
  EXPECT_EQ(b[274], 0);
  EXPECT_EQ(p.IntAt(272), 2001);
  EXPECT_EQ(p.Get(tpGeneralCredit), 2001);
  EXPECT_EQ(p.Get(tpMinimumRefund), -14);
  EXPECT_EQ(b[520], 0xF2);
  EXPECT_EQ(b[523], 0xFF);
  EXPECT_DOUBLE_EQ(p.DoubleAt(440), 0.52);
  // 0.52 as IEEE double is 0x3FE0A3D70A3D70A4, least significant byte first.
  EXPECT_EQ(b[440], 0xA4);
  EXPECT_EQ(b[447], 0x3F);
  // A read that runs past the record's end gives 0 even when it starts inside it: 526 is two bytes
  // into the last int32, which starts at 524.
  EXPECT_EQ(p.IntAt(526), 0) << "a field past the end reads 0";
  EXPECT_EQ(p.DoubleAt(524), 0);
}

TEST(TaxParameters, CurrentRecord) {
  TaxParameters p;
  {
    // The context puts the seams back when it leaves scope, so the pointer set in this block does
    // not outlive it.
    ScopedProgramContext context;
    DataSeams().taxParameters = &p;
    // CurrentTaxParameters returns whatever DataSeams().taxParameters holds, including nullptr.
    EXPECT_EQ(CurrentTaxParameters(), &p);
    DataSeams().taxParameters = nullptr;
    EXPECT_EQ(CurrentTaxParameters(), nullptr);
  }
  EXPECT_NE(CurrentTaxParameters(), &p) << "the context puts the record back at scope end";
}

// Gives each field a value made from its offset, so a field read at a wrong offset or as the wrong
// type fails the comparison: the int32 at 272 gets 1272 and the double at 440 gets 0.44.
TaxParameters Sample() {
  TaxParameters p;
  for (const auto& f : kTaxFields) {
    if (f.type == TaxFieldType::kInt32)
      p.Set(TaxIntField{f.offset, f.name}, 1000 + f.offset);
    else
      p.Set(TaxDoubleField{f.offset, f.name}, f.offset / 1000.0);
  }
  return p;
}

TEST(AmountsFile, RoundTripAndLayout) {
  const auto file = EncodeAmountsFile(kHeader, Sample());
  // 550 bytes: the 18 header bytes, then the record and its CRC.
  ASSERT_EQ(file.size(), 550u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 18), kHeader);
  TaxParameters read;
  // DecodeAmountsFile checks the header it is given and fills read; the loop then compares every
  // field with what Sample stored.
  ASSERT_TRUE(DecodeAmountsFile(file, kHeader, read));
  for (const auto& f : kTaxFields) {
    if (f.type == TaxFieldType::kInt32)
      EXPECT_EQ(read.IntAt(f.offset), 1000 + f.offset) << f.name;
    else
      EXPECT_DOUBLE_EQ(read.DoubleAt(f.offset), f.offset / 1000.0) << f.name;
  }
}

class AmountsFileOnDisk : public testing::Test {
 protected:
  // Writes the bytes over the same scratch file each time and loads it through
  // ControleerResourceVersie, the path by which the file is read from disk.
  bool Load(const std::vector<std::uint8_t>& bytes) {
    datatest::WriteBytes(scratch_.File("xr2013.bdr"), bytes);
    TaxParameters record;
    return ControleerResourceVersie(scratch_.File("xr2013.bdr"), kHeader, record);
  }
  datatest::ScratchFolder scratch_;
};

TEST_F(AmountsFileOnDisk, ShortOtherYearMissingOrExtended) {
  auto file = EncodeAmountsFile(kHeader, Sample());
  EXPECT_TRUE(Load(file));
  EXPECT_FALSE(Load({file.begin(), file.end() - 1})) << "549 bytes: one CRC byte missing";
  auto extended = file;
  extended.insert(extended.end(), {1, 2, 3, 4, 5});
  EXPECT_TRUE(Load(extended)) << "bytes after the CRC are not read";
  EXPECT_FALSE(Load(EncodeAmountsFile("Bedragen XR2012\r\n\x1a", Sample())))
      << "another year, a valid CRC";
  TaxParameters record;
  // A file that does not exist is refused like a damaged one.
  EXPECT_FALSE(ControleerResourceVersie(scratch_.File("absent.bdr"), kHeader, record));
}

TEST_F(AmountsFileOnDisk, EveryFlippedByteAndEveryTruncationFails) {
  const auto file = EncodeAmountsFile(kHeader, Sample());
  // Each position, header and CRC bytes included, is damaged twice: first its lowest bit only,
  // then all eight bits; ASSERT stops at the first accepted file, so the output names one byte.
  for (std::size_t i = 0; i < file.size(); ++i) {
    auto damaged = file;
    damaged[i] ^= 0x01;
    ASSERT_FALSE(Load(damaged)) << "byte " << i;
    damaged[i] ^= 0xFE;  // now flipped with 0xFF
    ASSERT_FALSE(Load(damaged)) << "byte " << i;
  }
  // Every shorter length is refused, 0 to 549 bytes, the empty file included.
  for (std::size_t length = 0; length < file.size(); ++length)
    ASSERT_FALSE(Load({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)}))
        << length;
}

struct SourceCase {
  const char* name;
  std::string change;  // appended to a full source text
  const char* error;   // part of the reason
};

// A complete source: a comment line, then every field once as name = value with a trailing
// comment, 1 for integer fields and 0.5 for doubles, so the parser must skip both kinds of
// comment.
std::string FullSource() {
  std::string text = "# alle velden\n";
  for (const auto& f : kTaxFields)
    text += std::string(f.name) + " = " + (f.type == TaxFieldType::kInt32 ? "1" : "0.5") +
            "  # toelichting\n";
  return text;
}

TEST(AmountsSource, ParsesEveryField) {
  TaxParameters record;
  std::string why;
  // why holds the parser's reason and is printed only if parsing fails.
  ASSERT_TRUE(ParseTaxParametersSource(FullSource(), record, &why)) << why;
  EXPECT_EQ(record.Get(tpZvwMaxIncome), 1);
  EXPECT_DOUBLE_EQ(record.Get(tpZvwRate), 0.5);
}

TEST(AmountsSource, RefusesIncompleteOrMalformedText) {
  const SourceCase cases[] = {{"unknown", "tpNoSuchField = 1\n", "unknown field"},
                              {"twice", "tpGeneralCredit = 2\n", "given twice"},
                              {"fraction for an integer", "", "not a whole number"},
                              {"no equals sign", "tpGeneralCredit\n", "expected name = value"}};
  for (const auto& c : cases) {
    std::string text = FullSource() + c.change;
    // This case appends nothing: it replaces the 19 characters of tpGeneralCredit = 1 so the
    // integer field reads 1.5; tpGeneralCreditPayoutCap's line does not match because its name
    // continues after tpGeneralCredit.
    if (std::string(c.name) == "fraction for an integer") {
      const std::size_t at = text.find("tpGeneralCredit = 1");
      text.replace(at, 19, "tpGeneralCredit = 1.5");
    }
    TaxParameters record;
    std::string why;
    EXPECT_FALSE(ParseTaxParametersSource(text, record, &why)) << c.name;
    // The reason must contain the case's error text as a substring.
    EXPECT_NE(why.find(c.error), std::string::npos) << c.name << ": " << why;
  }
  std::string missing = FullSource();
  // Erases from the field's name to the end of the text, so tpZvwMaxIncome and everything after it
  // are gone; the reason must name that field.
  missing.erase(missing.find("tpZvwMaxIncome"));
  TaxParameters record;
  std::string why;
  EXPECT_FALSE(ParseTaxParametersSource(missing, record, &why));
  EXPECT_NE(why.find("field missing: tpZvwMaxIncome"), std::string::npos) << why;
}

}  // namespace

// Published 2013 figures in the built amounts file, so that another year's figure cannot come back
// unnoticed: the notional rental value, the labour credit's phase-out, the care-cost and
// household-help thresholds, the payable shares and the deductions that other years' tables have
// confused.
TEST(AmountsOf2013, PublishedFiguresInTheBuiltFile) {
  datatest::ThrowOnFatal fatal;
  TaxParameters built;
  // Loads the XR 2013 amounts file from the built resource folder through a fixed data-file
  // context and fills built.
  ASSERT_TRUE(ControleerResourceVersie(
      FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), built));
  // Integer fields against whole-euro amounts; each mismatch is reported with the field's name.
  const struct {
    TaxIntField field;
    std::int32_t euros;
  } amounts[] = {
      {tpAnnuityBuyOffMax, 4242},
      {tpTravelDeductionMax, 2036},
      {tpElderlyAllowanceLimitSingle, 279708},
      {tpElderlyAllowanceLimitPartner, 559416},
      {tpCareCostThresholdMin, 125},
      {tpCareCostThresholdAtLimit, 653},
      {tpCareCostThresholdIncomeLimit, 39618},
      {tpHouseholdHelpIncomeLimit1, 30593},
      {tpHouseholdHelpIncomeLimit2, 45890},
      {tpHouseholdHelpIncomeLimit3, 61181},
      {tpLabourCreditPhaseOutThreshold, 40248},
      {tpLabourCreditPhaseOutMax, 1173},
      {tpLifeCourseCreditUnit, 205},
      {tpResearchDeductionStarters, 18467},
      {tpGeneralCreditPayoutCap, 10816},
  };
  for (const auto& a : amounts) EXPECT_EQ(built.Get(a.field), a.euros) << a.field.name;
  // Rates are compared within 1e-15, because values such as 2.0 / 3.0 have no exact decimal form.
  const struct {
    TaxDoubleField field;
    double rate;
  } rates[] = {
      {tpRentalValueTopRate, 0.0155},
      {tpRentalValueBand2Rate, 0.0045},
      {tpRentalValueBand3Rate, 0.0035},
      {tpRentalValueBand4Rate, 0.002},
      {tpHouseholdHelpRate1, 0.0},
      {tpHouseholdHelpRate4, 0.03},
      {tpLabourCreditStep2Rate, 0.16115},
      {tpLabourCreditPhaseOutRate, 0.04},
      {tpPayableShareDefault, 2.0 / 3.0},
      {tpPayableShareWithYoungChild, 11.0 / 15.0},
      {tpPayableShareBorn1963To1971, 11.0 / 15.0},
  };
  // Shares written as fractions keep the precision of the text: 15 significant digits.
  for (const auto& r : rates) EXPECT_NEAR(built.Get(r.field), r.rate, 1e-15) << r.field.name;
  // The top rate of the notional rental value continues the table: 0,60% of the top threshold.
  EXPECT_EQ(built.Get(tpRentalValueTopThreshold) * built.Get(tpRentalValueBand1Rate), 6240.0);
}
