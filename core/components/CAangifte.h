#pragma once
// The generic part of one person's return (CAangifte): the root holds one for the taxpayer
// ("aangever") and one for the partner ("partner"). It carries the person's done flag and name,
// the children "soFi" (citizen number), "geboorte" (birth date) and "verzend" (send component),
// and the functions the screens and filing messages use to identify the person. The product
// derives its return classes from it; their CreateChildren create the domain children and may
// fill "verzend" with the product's send class before calling CAangifte::CreateChildren.
#include "core/components/ComponentValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CSoFiNp;
class CVerzend;
class CGeboorte;

class CAangifte : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Creates "soFi", "geboorte" and "verzend", each only while its array is still empty.
  void CreateChildren() override;
  // A return always applies; the partner's return narrows this.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override { return true; }

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute sNaam_{*this, TextWithMaximum(72)};
  // Whether this is the taxpayer's return (the partner's answers false).
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsDeclarant() { return true; }
  // Bool: with a fiscal partner, both persons have the same citizen number.
  virtual GomValue SofinrsZelfde();
  virtual GomValue VISIsWindowsVersie();
  // Runs the root's saved-return existence check; true.
  virtual GomValue ACTAangifteBestaat();
  // Warns when the filing deadline has passed; true.
  virtual GomValue ACTCheckVerzendtermijn();
  // Message header fields of the person concerned; argument 0 the taxpayer, 1 the partner.
  virtual GomValue BERBelanghebbendeSoort(const GomValue& argument);
  virtual GomValue BERBelanghebbendeID(const GomValue& argument);
  virtual GomValue BERBelanghebbendeNaam(const GomValue& argument);
  // Whether this person belongs to the request (base: false).
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsPartOfRequest() { return false; }

  CSoFiNp* SoFi() const;
  CGeboorte* Geboorte() const;
  CVerzend* SendComponent() const;

 protected:
  ComponentArray soFi_;
  ComponentArray geboorte_;
  ComponentArray verzend_;

 private:
  // The person's citizen number or name for a header-field argument (see BERBelanghebbendeID).
  GomValue PersonField(const GomValue& argument, bool name);
};

// The birth date child "geboorte". A date with day and month 0 is a valid entry when its year
// is at least 1900; it stands for 1 July of that year.
class CGeboorte : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute dGeboorte_{*this, PartialDateValue()};
  // Date: the birth date, 1 July for a year-only date; empty when not applicable or not filled.
  virtual GomValue Geboorte();
  // Bool warning: only the year of the birth date is known.
  virtual GomValue WRNGeboortedatum0000();

  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;
};
