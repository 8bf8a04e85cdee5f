#pragma once
// The generic part of one person's return (CAangifte): the root holds one for the taxpayer
// ("aangever") and one for the partner ("partner"). It carries the person's done flag and name,
// the children "soFi" (citizen number), "geboorte" (birth date) and "verzend" (send component),
// and the functions the screens and filing messages use to identify the person. The product
// derives its return classes from it; their CreateChildren create the domain children and may
// fill "verzend" with the product's send class before calling CAangifte::CreateChildren.
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CSoFiNp;
class CVerzend;
class CGeboorte;

class CAangifte : public Component {
 public:
  static const MemberTable kMemberTable;

  CAangifte();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Creates "soFi", "geboorte" and "verzend", each only while its array is still empty.
  void CreateChildren() override;
  // A return always applies; the partner's return narrows this.
  bool IsApplicable() override { return true; }

  virtual GomValue bDone(const GomValue& a, bool force, bool notify);
  virtual GomValue sNaam(const GomValue& a, bool force, bool notify);
  // Whether this is the taxpayer's return (the partner's answers false).
  virtual bool IsDeclarant() { return true; }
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
  virtual bool IsPartOfRequest() { return false; }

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

  GomValue bDone_;
  GomValue sNaam_;
};

// The birth date child "geboorte". A date with day and month 0 is a valid entry when its year
// is at least 1900; it stands for 1 July of that year.
class CGeboorte : public Component {
 public:
  static const MemberTable kMemberTable;

  CGeboorte();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  virtual GomValue dGeboorte(const GomValue& a, bool force, bool notify);
  // Date: the birth date, 1 July for a year-only date; empty when not applicable or not filled.
  virtual GomValue Geboorte();
  // Bool warning: only the year of the birth date is known.
  virtual GomValue WRNGeboortedatum0000();

  bool HasInput() override;

 private:
  GomValue dGeboorte_;
};
