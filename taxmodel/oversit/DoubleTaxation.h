#pragma once
// The relief of double taxation ("dubbelBel" of the other-situations page): per box the foreign
// income for which relief is claimed, entered in the blocks of foreign/ForeignBlocks.h that the
// selections open, and the two questions on income from abroad.
//   dubbelBel (CDubbelBel)
//     dubbelBelBox1 (CDubbelBelBox1)  vrijstelling verrekening verrekeningLoon verrekeningSport
//     dubbelBelBox2 (CDubbelBelBox2)  verrekening
//     dubbelBelBox3 (CDubbelBelBox3)  vrijstelling verrekening
//     inkomenUitBuitenlandVraag (CInkomenUitBuitenlandVraag)
//     inkVoorzPGABuitenlandVraag (CInkVoorzPGABuitenlandVraag)
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/foreign/ForeignBlocks.h"

class CDubbelBelBox1 : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (7 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule and the area's bDubbelBelBox1.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bLoonGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bSportGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bDividendGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bOverigGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Bool (memoised): a visible row of one of the four blocks is from Belgium.
  GomValue BelgieIngevuld();
  // Bool: relief is claimed without a box-1 income total.
  GomValue WRNGeenVrijstVerm();
  // Amount: 1 with the warning, else empty.
  GomValue OntvinkGeenVrijstelling();

  // Applies and a block holds an entry (not memoised).
  [[nodiscard]] bool HasEntries();
  // Memoised: the exempt other income plus the wage and sport rows without withholding; empty
  // while the box does not apply.
  GomValue ForeignIncomeTotal();

  CBlokSpecBuitenlandBox1& Vrijstelling() const { return vrijstelling_.At(0); }
  CBlokBronBuitenlandBox1& Verrekening() const { return verrekening_.At(0); }
  CBlokLoonBronBuitenland& VerrekeningLoon() const { return verrekeningLoon_.At(0); }
  CBlokSportBronBuitenland& VerrekeningSport() const { return verrekeningSport_.At(0); }

 private:
  ComponentArrayOf<CBlokSpecBuitenlandBox1> vrijstelling_;
  ComponentArrayOf<CBlokBronBuitenlandBox1> verrekening_;
  ComponentArrayOf<CBlokLoonBronBuitenland> verrekeningLoon_;
  ComponentArrayOf<CBlokSportBronBuitenland> verrekeningSport_;
};

class CDubbelBelBox2 : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (2 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule and the area's bDubbelBelBox2.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Bool: relief is claimed without income from substantial interest.
  GomValue WRNGeenVrijstVerm();
  GomValue OntvinkGeenVrijstelling();

  [[nodiscard]] bool HasEntries();
  CBlokBronBuitenland& Verrekening() const { return verrekening_.At(0); }

 private:
  ComponentArrayOf<CBlokBronBuitenland> verrekening_;
};

class CDubbelBelBox3 : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (4 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule and the area's bDubbelBelBox3.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bOnroerendGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bAandelenGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Bool: relief is claimed without a value of savings and investments.
  GomValue WRNGeenVrijstVerm();
  GomValue OntvinkGeenVrijstelling();

  [[nodiscard]] bool HasEntries();
  CBlokSpecBuitenlandBox3& Vrijstelling() const { return vrijstelling_.At(0); }
  CBlokBronBuitenlandBox3& Verrekening() const { return verrekening_.At(0); }

 private:
  ComponentArrayOf<CBlokSpecBuitenlandBox3> vrijstelling_;
  ComponentArrayOf<CBlokBronBuitenlandBox3> verrekening_;
};

// Asked once a box holds an entry.
class CInkomenUitBuitenlandVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// Asked once "inkomenUitBuitenlandVraag" is answered N.
class CInkVoorzPGABuitenlandVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CDubbelBel : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (7 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule and the page's selection rule of the section.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bDubbelBelBox1_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bDubbelBelBox2_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bDubbelBelBox3_{*this, GomValue::WithKind(ValueKind::Bool)};
  // The Belgian notice was given (stored, so it is given once across saving and reopening).
  Attribute bInfoBox1Belgie_{*this, GomValue::FromBool(false)};
  // Action: true when the Belgian notice is due now (first Belgian row after none); keeps
  // bInfoBox1Belgie in step.
  GomValue ACTBOX1BelgieIngevuld();
  // Bool: applies and relief is claimed for a box.
  GomValue VISAftrekBox();

  CDubbelBelBox1& Box1() const { return box1_.At(0); }
  CDubbelBelBox2& Box2() const { return box2_.At(0); }
  CDubbelBelBox3& Box3() const { return box3_.At(0); }
  CInkomenUitBuitenlandVraag& InkomenUitBuitenlandVraag() const { return inkomenVraag_.At(0); }
  CInkVoorzPGABuitenlandVraag& InkVoorzPGABuitenlandVraag() const { return pgaVraag_.At(0); }

 private:
  ComponentArrayOf<CDubbelBelBox1> box1_;
  ComponentArrayOf<CDubbelBelBox2> box2_;
  ComponentArrayOf<CDubbelBelBox3> box3_;
  ComponentArrayOf<CInkomenUitBuitenlandVraag> inkomenVraag_;
  ComponentArrayOf<CInkVoorzPGABuitenlandVraag> pgaVraag_;
};
