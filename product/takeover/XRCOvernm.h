#pragma once
// The mapper tree of a take-over (OvernemenGegevens.h): for last year's own request or income-tax
// return, a person mapper each for the filer ("aangever.") and the partner ("partner."), then the
// home, box 3 and the deductions, all written into the filer's request. The partner's values are
// written only after the user agreed (message 1906).
//   XRCOvernm
//     XRCOvernmPersoon / XRCOvernmIBPersoon (0, 1)   the person's own fields, then its pages
//     XRCOvernmWoning / XRCOvernmIBWoning            the home rule
//     XRCOvernmBox3, XRCOvernmAftrek (and IB twins)
#include <array>
#include <memory>
#include <string_view>

#include "product/takeover/MapperTables.h"
#include "product/takeover/OvernemenGegevens.h"

// The type codes of the take-over sources.
inline constexpr int kTakeOverOwnRequest = 0x5852;
inline constexpr int kTakeOverIncomeTax = 0x4942;

class XRCOvernmPersoon : public TableMapper {
 public:
  XRCOvernmPersoon(const MapperSpec& spec, int person, bool incomeTaxSource,
                   std::span<const takeover::ChildSpec> children);
  void MaakOnderdelen() override;
  // The partner only after a yes; then the person's fields, the fiscal-partner snapshot and the
  // pages, all into the person's own request.
  void SchrijfGegevens(const TakeOverTarget& target) override;

 private:
  [[nodiscard]] bool PartnerAgreed() const;
  void WritePerson(const TakeOverTarget& target);

  int person_;
  bool incomeTaxSource_;
  std::span<const takeover::ChildSpec> childSpecs_;
};

class XRCOvernmWoning : public TableMapper {
 public:
  explicit XRCOvernmWoning(const takeover::HomeSpec& spec);
  [[nodiscard, gnu::warn_unused_result]] bool NeemWaardeOver(std::string_view path,
                                                             std::string_view value) override;
  // Row 0 of the home from the collected row that ran to the end of the year with the highest
  // WOZ value, then the plain members.
  void SchrijfGegevens(const TakeOverTarget& target) override;

 private:
  static constexpr int kMaxRows = 4;
  const takeover::HomeSpec& home_;
  std::array<std::array<GomValue, 3>, kMaxRows> rows_{};
};

class XRCOvernm : public OvernemenGegevensBase {
 public:
  explicit XRCOvernm(int typeCode);
  // The persons, the home, box 3 and the deductions for the source type; none for another type.
  void MaakOnderdelen() override;
  // Writes into the filer's request (a person mapper moves to its own request).
  void Schrijf(XRCGOM& root);

  int TypeCode() const { return typeCode_; }

 private:
  int typeCode_;
};
