#pragma once
// The field tables of both mapper families: last year's own request (type 0x5852) and last
// year's income-tax return (type 0x4942). Each spec names the class it stands for.
#include <array>
#include <span>

#include "product/takeover/OvernemenGegevens.h"

namespace takeover {

// Slots of the person mapper (both families).
enum PersonSlot : int {
  kNaam,
  kTelThuis,
  kGeboorte,
  kSoFiNr,
  kBurgerlijkeStaat,
  kFiscalePartnerVraag,
  kBeconNr,
};

// Slots of the home mapper.
enum HomeSlot : int { kVolEigendom, kHypotheek, kPeriodiek };
// A collected home row: end of the period, WOZ value, ownership percentage.
enum HomeRowField : int { kRowTot, kRowWoz, kRowPercentage };

struct HomeSpec {
  MapperSpec mapper;                            // the plain members (written after the rows)
  std::array<std::string_view, 3> rowPatterns;  // by HomeRowField, "regels()" patterns
  int rowCount;                                 // rows taken over (0 to rowCount - 1)
};

// The person mappers: [person] with person 0 "aangever." and 1 "partner.".
extern const MapperSpec kOwnPersoon[2];
extern const MapperSpec kIBPersoon[2];

// A person's children, in tree order; an indexed spec is built once per index.
struct ChildSpec {
  const MapperSpec* spec;
  int indexCount;                       // 0: one unindexed mapper
  std::span<const ChildSpec> children;  // its own children
};
std::span<const ChildSpec> OwnPersonChildren();
std::span<const ChildSpec> IBPersonChildren();
// The mappers after both persons, before the home (Box3, Aftrek come after it).
extern const HomeSpec kOwnWoning;
extern const HomeSpec kIBWoning;
std::span<const ChildSpec> OwnRootTail();
std::span<const ChildSpec> IBRootTail();

}  // namespace takeover
