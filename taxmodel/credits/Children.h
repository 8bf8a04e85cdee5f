#pragma once
// What the child-related credits of the credits page ("korting", Credits.h) gather, each person's
// page with its own instances:
//   alleenstaand (CAlleenstaand)                      whether the person counts as a single parent
//     kindGeborenTussenNaVraag (CKindGeborenTussenNaVraag)   a child born between ...
//     onderhoudsVraag (COnderhoudsVraag)                     an older child mainly supported
//     adresVraag (CAdresVraag)                               ... and living at the address
//     kind (CKind: dGeboortedatum)                           the child's birth date and checks
//   aftoppingAHK (CAftoppingAHK)                      a young child: it limits the payout of
//     kindJonger6Vraag (CKindJonger6Vraag)            the general credit
//     woont6maandenVraag (CWoont6maandenVraag)
//     kindAHK (CKindAHK: dGeboortedatum)
//   ouderschapsVerlofKorting (COuderschapsVerlofKorting)   the parental-leave credit
//     aantalUrenOV (CAantalUrenOV: aAantalUren)      hours of leave (a count)
//     loonTerugvalOV (CLoonTerugvalOV: wBedrag)      the drop in wages
// Ages are tested on the birth dates against the tax year Y ("born after 31-12-(Y-13)"); an empty
// date is neither before nor after any date.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CKorting;

// The five questions of the children (the table of CVraag), memoised.
class CKindGeborenTussenNaVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class COnderhoudsVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CAdresVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CKindJonger6Vraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CWoont6maandenVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// A child's birth date with the checks the screen shows (Bool: the condition its name states).
class CKind : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (5 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the parent applies and "kindGeborenTussenNaVraag" is answered J.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Applies and the birth date is filled.
  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;

  Attribute dGeboortedatum_{*this, GomValue::WithKind(ValueKind::Date)};

  // Born after 30 June of the tax year.
  GomValue ERRteJong();
  // A child born after ... that did not live with the person for six months, and under 12.
  GomValue ERRwelNiet6Maanden();
  // No child born after ..., yet this one was under 12 on 1 January.
  GomValue ERRnogGeen12Op1Jan();
  // Already 18 on 1 January.
  GomValue ERRal18Op1Jan();
};

class CKindAHK : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the parent applies and "woont6maandenVraag" is answered J.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;

  Attribute dGeboortedatum_{*this, GomValue::WithKind(ValueKind::Date)};

  // Born after 30 June of the tax year.
  GomValue ERRteJong();
  // Not under six (an unknown birth date included).
  GomValue ERROuderDan6();

  // Applies and born after 31 December of Y - 7.
  [[nodiscard]] bool IsUnderSix();
};

class CAlleenstaand : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the page applies and the person had no partner, or one for less than six months.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Text: " en voor 1 januari Y-12" when the page's child questions were answered N.
  GomValue TXTEnVoor1JanBelJaarMin12();

  // Memoised: applies, and the child lives at the address, or (neither the support nor the address
  // being asked) a child was born between the dates asked.
  [[nodiscard]] bool QualifiesAsSingleParent();

  CKindGeborenTussenNaVraag& KindGeborenTussenNaVraag() const {
    return kindGeborenTussenNaVraag_.At(0);
  }
  COnderhoudsVraag& OnderhoudsVraag() const { return onderhoudsVraag_.At(0); }
  CAdresVraag& AdresVraag() const { return adresVraag_.At(0); }
  CKind& Kind() const { return kind_.At(0); }
  CKorting* Page() const;

 private:
  ComponentArrayOf<CKindGeborenTussenNaVraag> kindGeborenTussenNaVraag_;
  ComponentArrayOf<COnderhoudsVraag> onderhoudsVraag_;
  ComponentArrayOf<CAdresVraag> adresVraag_;
  ComponentArrayOf<CKind> kind_;
};

// No member table of its own.
class CAftoppingAHK : public Component {
 public:
  void CreateChildren() override;
  // Memoised: the person was born after 1971 (a fixed date), the payout and six-months questions
  // were answered J where they are asked, and, in a joint request, the person's tax is too low for
  // the payable credits while the other person earns above the payout limit; otherwise the
  // partner's own income was confirmed ("inkomenPartnerVraag" answered J).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  CKindJonger6Vraag& KindJonger6Vraag() const { return kindJonger6Vraag_.At(0); }
  CWoont6maandenVraag& Woont6maandenVraag() const { return woont6maandenVraag_.At(0); }
  CKindAHK& KindAHK() const { return kindAHK_.At(0); }

 private:
  ComponentArrayOf<CKindJonger6Vraag> kindJonger6Vraag_;
  ComponentArrayOf<CWoont6maandenVraag> woont6maandenVraag_;
  ComponentArrayOf<CKindAHK> kindAHK_;
};

class CAantalUrenOV : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the parent applies.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // A count, not an amount: the rounding of amounts leaves it alone.
  Attribute aAantalUren_{*this, CountValue()};
};

// The table of CBedrag.
class CLoonTerugvalOV : public CBedrag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class COuderschapsVerlofKorting : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the page applies and "ouderschapsVerlofKortingVraag" is answered J.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised amount: the hours times the credit per hour, at most the wage drop, scaled, at least
  // 0, rounded up; empty without a wage drop above 0.
  GomValue OuderschapsVerlofKorting();

  CAantalUrenOV& AantalUrenOV() const { return aantalUrenOV_.At(0); }
  CLoonTerugvalOV& LoonTerugvalOV() const { return loonTerugvalOV_.At(0); }

 private:
  ComponentArrayOf<CAantalUrenOV> aantalUrenOV_;
  ComponentArrayOf<CLoonTerugvalOV> loonTerugvalOV_;
};
