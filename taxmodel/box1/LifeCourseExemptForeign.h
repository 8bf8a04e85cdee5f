#pragma once
// Three small areas of the wages (Wages.h), one set per person, each applying only when the person
// chose that kind of income on the box-1 page:
//   loon.loonBinnenland.levensloop (CLevensloop)     the life-course savings scheme
//     levensloopKorting (CLevensloopKorting)         the life-course leave credit claimed
//   loon.vrijgesteldeInkomsten (CVrijgesteldeInkomsten)  exempt wages and an exempt pension
//   loon.loonBuitenland (CloonBuitenland)            wages for work abroad and a foreign benefit
// While an area does not apply its amounts read as empty and drop out of every total and check,
// without being erased.
#include "core/components/ComponentValues.h"
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CLevensloopKorting : public CBedrag {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: the base rule, and the person is under 66 in the tax year (by birth year).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Bool: applies and the credit claimed is above the maximum.
  GomValue ERRMeerDanMax();
  // Bool: applies, a credit is claimed and no present wage is filled in.
  GomValue WRNGeenLoon();
};

class CLevensloop : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { levensloopKorting_.Create("levensloopKorting", this, 1); }
  // Not memoised: its parent applies and life-course savings were chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Amount: six yearly units of the life-course leave credit; empty while this does not apply.
  GomValue MaxBedrag();

  CLevensloopKorting& LevensloopKorting() const { return levensloopKorting_.At(0); }

 private:
  ComponentArrayOf<CLevensloopKorting> levensloopKorting_;
};

class CVrijgesteldeInkomsten : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (5 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the wages area applies and exempt income was chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute sOmschrijvingLoon_{*this, TextWithMaximum(70)};
  Attribute wBedragLoon_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute sOmschrijvingPensioen_{*this, TextWithMaximum(70)};
  Attribute wBedragPensioen_{*this, GomValue::WithKind(ValueKind::Number)};
  // Memoised amount: the two amounts added up; empty while none is filled or this does not apply.
  GomValue Totaal();
};

class CloonBuitenland : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (5 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the wages area applies and foreign wages were chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute sOmschrijvingWerk_{*this, TextWithMaximum(70)};
  Attribute wBedragWerk_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute sOmschrijvingUitkering_{*this, TextWithMaximum(70)};
  Attribute wBedragUitkering_{*this, GomValue::WithKind(ValueKind::Number)};
  // Memoised amount: the two amounts added up; empty while none is filled or this does not apply.
  GomValue TotaalLoonBuitenland();
};
