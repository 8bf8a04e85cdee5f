/*
 * Implements the default tax-model reads by finding a component below a request and asking its
 * class. Page looks up the page's done mark in kPageDoneMarks and resolves it with ChildAtPath and
 * ReadBelow. ToBeDivided and SaldoGrondslag find a page by its path and cast it to its class; when
 * the page is missing they answer false or a bare Number. The marital-status and age reads go
 * through the request's own accessors.
 */
#include "product/root/TaxModelReads.h"

#include <iterator>

#include "core/values/ValueOps.h"
#include "product/return/ChildReads.h"
#include "product/return/XRCAangifte.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/deductions/Deductions.h"
#include "taxmodel/oversit/OverSit.h"
#include "taxmodel/ownhome/OwnHome.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"

namespace path = product_path;

// Page indexes kPageDoneMarks by the enum's value, so the array needs exactly kVerdeling + 1
// entries; adding a page to only one of them stops the build here.
static_assert(std::size(path::kPageDoneMarks) ==
                  static_cast<std::size_t>(RequestPage::kVerdeling) + 1,
              "one done mark per page");

bool TaxModelReads::HeeftFiscalePartner(XRCAangifte& filer) {
  return filer.BurgerlijkeStaat().HeeftFiscalePartner().IsTrue();
}

bool TaxModelReads::HasFiscalPartnerAnyTime(XRCAangifte& filer) {
  return filer.BurgerlijkeStaat().HasFiscalPartnerAnyTime().IsTrue();
}

bool TaxModelReads::IsSingle(XRCAangifte& filer) { return filer.BurgerlijkeStaat().IsSingle(); }

bool TaxModelReads::Is65Geworden(XRCAangifte& person) {
  return person.Persoon().Is65Geworden().IsTrue();
}

bool TaxModelReads::IsUnder65(XRCAangifte& person) { return person.Persoon().IsUnder65(); }

PageState TaxModelReads::Page(XRCAangifte& person, RequestPage page) {
  // For example, RequestPage::kBox3 casts to 2, which selects the "box3"/"bDone" mark.
  const ReadPath& done = path::kPageDoneMarks[static_cast<std::size_t>(page)];
  Component* child = ChildAtPath(person, done);
  // When the page is missing, its applicability comes from the request and done is false, so the
  // request cannot count as complete.
  if (child == nullptr) return {person.IsApplicable(), false};  // not there yet: not done
  return {child->IsApplicable(), ReadBelow(person, done).IsTrue()};
}

// A page that is not there holds nothing to divide.
bool TaxModelReads::ToBeDivided(XRCAangifte& filer, JointItem item) {
  switch (item) {
    case JointItem::kOwnHome: {
      // dynamic_cast also gives null when the child exists with another class, so that case counts
      // as nothing to divide.
      auto* home = dynamic_cast<CEigenWoning*>(ChildAtPath(filer, path::kOwnHome));
      // Only a balance above 0 counts; exactly 0 gives false.
      return home != nullptr && ValueGreaterThanInt(home->SaldoAbsoluut(), 0);
    }
    case JointItem::kBox2: {
      auto* box2 = dynamic_cast<CBox2*>(ChildAtPath(filer, path::kBox2));
      return box2 != nullptr && box2->IsToBeDivided();
    }
    case JointItem::kBox3: {
      auto* box3 = dynamic_cast<CBox3*>(ChildAtPath(filer, path::kBox3));
      return box3 != nullptr && box3->IsToBeDivided();
    }
    case JointItem::kDividend: {
      auto* page = dynamic_cast<COverSit*>(ChildAtPath(filer, path::kOverSit));
      return page != nullptr && page->IsVerdelenMogelijk().IsTrue();
    }
    case JointItem::kDeductions: {
      auto* deductions = dynamic_cast<CAftrek*>(ChildAtPath(filer, path::kDeductions));
      return deductions != nullptr && deductions->HasDeductions();
    }
  }
  // Reached only for a value outside the enum's five cases.
  return false;
}

GomValue TaxModelReads::SaldoGrondslag(XRCAangifte& filer) {
  auto* assets = dynamic_cast<CSparenEnBeleggen*>(ChildAtPath(filer, path::kSavings));
  // When the savings page is missing or has another class, this returns a value made by
  // GomValue::WithKind(ValueKind::Number) instead of a base.
  return assets != nullptr ? assets->SaldoGrondslag() : GomValue::WithKind(ValueKind::Number);
}
