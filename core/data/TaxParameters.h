#pragma once
// The amounts, rates and limits of the tax year: a 528-byte record read once from the amounts
// file ("Bedragen", xr2013.bdr) and then read by field. Whole-euro amounts are signed 32-bit
// integers, rates are doubles holding fractions (0.42, not 42); both little-endian, the fields
// one after another without gaps.
//
// Amounts file: the header text ("Bedragen XR2013\r\n\x1a", 18 bytes), the record, the CRC-32
// of the record (4 bytes, little-endian). Bytes after the CRC are ignored.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/FileVersion.h"

enum class TaxFieldType : std::uint8_t { kInt32, kDouble };

template <TaxFieldType Type>
struct TaxField {
  std::uint16_t offset;
  std::string_view name;
};
using TaxIntField = TaxField<TaxFieldType::kInt32>;
using TaxDoubleField = TaxField<TaxFieldType::kDouble>;

// X(name, type, offset): every field of the record, in order.
#define TARVALON_TAX_FIELDS(X)                                                                 \
  X(tpAnnuityBuyOffMax, kInt32, 0)                   /* lower limit of a bought-off annuity */ \
  X(tpSmeProfitExemptionRate, kDouble, 4)            /* SME profit exemption */                \
  X(tpAssetsMadeAvailableExemptionRate, kDouble, 12) /* assets made available exemption */     \
  X(tpTravelDeductionMax, kInt32, 20)                /* public-transport travel deduction */   \
  X(tpRentalValueTopThreshold, kInt32, 24)           /* own home: value above which ... */     \
  X(tpRentalValueBand1Lower, kInt32, 28)             /* own home: lower bound of band 1 */     \
  X(tpRentalValueBand2Lower, kInt32, 32)                                                       \
  X(tpRentalValueBand3Lower, kInt32, 36)                                                       \
  X(tpRentalValueBand4Lower, kInt32, 40) /* below it the rental value is 0 */                  \
  X(tpRentalValueTopRate, kDouble, 44)   /* rate on the value above the top */                 \
  X(tpRentalValueBand1Rate, kDouble, 52)                                                       \
  X(tpRentalValueBand2Rate, kDouble, 60)                                                       \
  X(tpRentalValueBand3Rate, kDouble, 68)                                                       \
  X(tpRentalValueBand4Rate, kDouble, 76)                                                       \
  X(tpBox2Rate, kDouble, 84)                                                                   \
  X(tpBox3Rate, kDouble, 92)                                                                   \
  X(tpBox3YieldRate, kDouble, 100)                                                             \
  X(tpBox3DebtThresholdPartner, kInt32, 108)                                                   \
  X(tpBox3DebtThresholdSingle, kInt32, 112)                                                    \
  X(tpTaxFreeCapitalSingle, kInt32, 116)                                                       \
  X(tpTaxFreeCapitalPartner, kInt32, 120)                                                      \
  X(tpElderlyAllowanceLimitSingle, kInt32, 124) /* box-3 base limit */                         \
  X(tpElderlyAllowanceLimitPartner, kInt32, 128)                                               \
  X(tpElderlyAllowanceMax, kInt32, 132)    /* first amount */                                  \
  X(tpElderlyAllowanceSecond, kInt32, 136) /* second amount */                                 \
  X(tpElderlyAllowanceIncomeLimit1, kInt32, 140)                                               \
  X(tpElderlyAllowanceIncomeLimit2, kInt32, 144)                                               \
  X(tpCareCostIncreaseFactorOlder, kDouble, 148)                                               \
  X(tpCareCostIncreaseFactor, kDouble, 156)                                                    \
  X(tpCareCostThresholdMin, kInt32, 164) /* doubled with a fiscal partner */                   \
  X(tpCareCostThresholdAtLimit, kInt32, 168)                                                   \
  X(tpCareCostThresholdRate, kDouble, 172)                                                     \
  X(tpCareCostThresholdRateAbove, kDouble, 180)                                                \
  X(tpCareCostThresholdIncomeLimit, kInt32, 188)                                               \
  X(tpHouseholdHelpIncomeLimit1, kInt32, 192)                                                  \
  X(tpHouseholdHelpIncomeLimit2, kInt32, 196)                                                  \
  X(tpHouseholdHelpIncomeLimit3, kInt32, 200)                                                  \
  X(tpHouseholdHelpRate1, kDouble, 204)                                                        \
  X(tpHouseholdHelpRate2, kDouble, 212)                                                        \
  X(tpHouseholdHelpRate3, kDouble, 220)                                                        \
  X(tpHouseholdHelpRate4, kDouble, 228)                                                        \
  X(tpGeneralCreditPayoutCap, kInt32, 236)                                                     \
  X(tpPayableShareDefault, kDouble, 240)                                                       \
  X(tpPayableShareWithYoungChild, kDouble, 248)                                                \
  X(tpPayableShareBorn1963To1971, kDouble, 256)                                                \
  X(tpPayableShareBornBefore1963, kDouble, 264)                                                \
  X(tpGeneralCredit, kInt32, 272)                                                              \
  X(tpLabourCreditStep1Max, kInt32, 276)                                                       \
  X(tpLabourCreditStep1Rate, kDouble, 280)                                                     \
  X(tpLabourCreditStep2Threshold, kInt32, 288)                                                 \
  X(tpLabourCreditStep2Rate, kDouble, 292)                                                     \
  X(tpLabourCreditMax, kInt32, 300)                                                            \
  X(tpLabourCreditPhaseOutThreshold, kInt32, 304)                                              \
  X(tpLabourCreditPhaseOutRate, kDouble, 308)                                                  \
  X(tpLabourCreditPhaseOutMax, kInt32, 316)                                                    \
  X(tpCombinationCreditThreshold, kInt32, 320)                                                 \
  X(tpCombinationCreditBase, kInt32, 324)                                                      \
  X(tpCombinationCreditMax, kInt32, 328)                                                       \
  X(tpCombinationCreditRate, kDouble, 332)                                                     \
  X(tpParentalLeaveCreditRate, kDouble, 340) /* credit per hour of leave */                    \
  X(tpSingleParentCredit, kInt32, 348)                                                         \
  X(tpSingleParentSupplementRate, kDouble, 352)                                                \
  X(tpSingleParentSupplementMax, kInt32, 360)                                                  \
  X(tpYoungDisabledCredit, kInt32, 364)                                                        \
  X(tpElderlyCreditIncomeLimit, kInt32, 368)                                                   \
  X(tpElderlyCreditHigh, kInt32, 372)                                                          \
  X(tpElderlyCreditLow, kInt32, 376)                                                           \
  X(tpSingleElderlyCredit, kInt32, 380)                                                        \
  X(tpLifeCourseCreditUnit, kInt32, 384)                                                       \
  X(tpGreenInvestmentRate, kDouble, 388)                                                       \
  X(tpGreenInvestmentExemptionMax, kInt32, 396)                                                \
  X(tpBracket1Limit, kInt32, 400)                                                              \
  X(tpBracket2Limit, kInt32, 404)                                                              \
  X(tpBracket2LimitBornBefore1946, kInt32, 408)                                                \
  X(tpBracket3Limit, kInt32, 412)                                                              \
  X(tpBracket1Rate, kDouble, 416) /* tax part, premiums apart */                               \
  X(tpBracket2Rate, kDouble, 424) /* tax part, premiums apart */                               \
  X(tpBracket3Rate, kDouble, 432)                                                              \
  X(tpBracket4Rate, kDouble, 440)                                                              \
  X(tpAowRate, kDouble, 448)                                                                   \
  X(tpAnwRate, kDouble, 456)                                                                   \
  X(tpAwbzRate, kDouble, 464)                                                                  \
  X(tpZvwRate, kDouble, 472)                                                                   \
  X(tpCessationDeductionMax, kInt32, 480)                                                      \
  X(tpStarterDeduction, kInt32, 484)                                                           \
  X(tpStarterDeductionDisabledMax, kInt32, 488)                                                \
  X(tpResearchDeductionStarters, kInt32, 492)                                                  \
  X(tpResearchDeductionBase, kInt32, 496)                                                      \
  X(tpSelfEmployedDeduction, kInt32, 500)                                                      \
  X(tpSelfEmployedDeductionPreviousYear, kInt32, 504)                                          \
  X(tpCoWorkingDeductionShareMax, kDouble, 508) /* share of the profit */                      \
  X(tpMinimumAssessment, kInt32, 516)           /* upper bound of the no-assessment band */    \
  X(tpMinimumRefund, kInt32, 520)               /* lower bound (negative) of that band */      \
  X(tpZvwMaxIncome, kInt32, 524)

#define TARVALON_TAX_FIELD_CONSTANT(name, type, offset) \
  inline constexpr TaxField<TaxFieldType::type> name{offset, #name};
TARVALON_TAX_FIELDS(TARVALON_TAX_FIELD_CONSTANT)
#undef TARVALON_TAX_FIELD_CONSTANT

struct TaxFieldInfo {
  std::string_view name;
  std::uint16_t offset;
  TaxFieldType type;
  constexpr std::size_t Size() const { return type == TaxFieldType::kInt32 ? 4 : 8; }
};

#define TARVALON_TAX_FIELD_INFO(name, type, offset) TaxFieldInfo{#name, offset, TaxFieldType::type},
inline constexpr TaxFieldInfo kTaxFields[] = {TARVALON_TAX_FIELDS(TARVALON_TAX_FIELD_INFO)};
#undef TARVALON_TAX_FIELD_INFO

class TaxParameters {
 public:
  static constexpr std::size_t kRecordSize = 528;

  TaxParameters() { bytes_.fill(0); }
  static TaxParameters FromBytes(std::span<const std::uint8_t, kRecordSize> record);

  std::int32_t Get(TaxIntField field) const { return IntAt(field.offset); }
  double Get(TaxDoubleField field) const { return DoubleAt(field.offset); }
  void Set(TaxIntField field, std::int32_t value);
  void Set(TaxDoubleField field, double value);

  // A field by its byte offset; an offset whose field would pass the record's end reads 0.
  std::int32_t IntAt(std::size_t offset) const;
  double DoubleAt(std::size_t offset) const;

  std::span<const std::uint8_t, kRecordSize> Bytes() const { return bytes_; }

 private:
  std::array<std::uint8_t, kRecordSize> bytes_;
};

// The record the program reads from (DataSeams().taxParameters: null before it was loaded and
// after it was freed).
const TaxParameters* CurrentTaxParameters();

// The field description of a name; null for an unknown name.
const TaxFieldInfo* FindTaxField(std::string_view name);

// The bytes of an amounts file.
std::vector<std::uint8_t> EncodeAmountsFile(std::string_view headerText,
                                            const TaxParameters& record);

// Reads an amounts file's bytes: the header must begin the text up to the first 0x1A (read at
// most 39 bytes), the record and the CRC must follow in full, and the CRC must match.
[[nodiscard]] bool DecodeAmountsFile(std::span<const std::uint8_t> file,
                                     std::string_view headerText, TaxParameters& record);

// Loads the amounts file at a path into the record; false when it is missing, short, of
// another product or year, or its CRC does not match.
[[nodiscard]] bool ControleerResourceVersie(const std::string& path, std::string_view headerText,
                                            TaxParameters& record);

// The same for the amounts file that the data-file table names in the resource folder.
[[nodiscard]] bool ControleerResourceVersie(const DataFileContext& context, TaxParameters& record);

// The source form of the amounts: one "name = value" line per field (in any order, '#' starts
// a comment). Every field must be given once; integers are whole numbers, rates decimal
// fractions with a point. False with a reason (line number included) otherwise.
[[nodiscard]] bool ParseTaxParametersSource(std::string_view text, TaxParameters& record,
                                            std::string* error = nullptr);
