#include "product/root/TaxModelReads.h"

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

std::string_view PageChildName(RequestPage page) {
  switch (page) {
    case RequestPage::kBox1:
      return "box1";
    case RequestPage::kBox2:
      return "box2";
    case RequestPage::kBox3:
      return "box3";
    case RequestPage::kAftrek:
      return "aftrek";
    case RequestPage::kOverSit:
      return "oversit";
    case RequestPage::kKorting:
      return "korting";
    case RequestPage::kZvw:
      return "zvw";
    case RequestPage::kOverzicht:
      return "overzicht";
    case RequestPage::kVerdeling:
      return "verdeling";
  }
  return {};
}

std::string_view PageDoneMember(RequestPage page) {
  return page == RequestPage::kBox1 || page == RequestPage::kOverSit ? "bTaskDone" : "bDone";
}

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
  Component* child = ChildAtPath(person, PageChildName(page));
  if (child == nullptr) return {person.IsApplicable(), false};  // not there yet: not done
  return {child->IsApplicable(), MemberAt(*child, PageDoneMember(page)).IsTrue()};
}

// A page that is not there holds nothing to divide.
bool TaxModelReads::ToBeDivided(XRCAangifte& filer, JointItem item) {
  switch (item) {
    case JointItem::kOwnHome: {
      auto* home = dynamic_cast<CEigenWoning*>(ChildAtPath(filer, "box1.eigenWoning"));
      return home != nullptr && ValueGreaterThanInt(home->SaldoAbsoluut(), 0);
    }
    case JointItem::kBox2: {
      auto* box2 = dynamic_cast<CBox2*>(ChildAtPath(filer, "box2"));
      return box2 != nullptr && box2->IsToBeDivided();
    }
    case JointItem::kBox3: {
      auto* box3 = dynamic_cast<CBox3*>(ChildAtPath(filer, "box3"));
      return box3 != nullptr && box3->IsToBeDivided();
    }
    case JointItem::kDividend: {
      auto* page = dynamic_cast<COverSit*>(ChildAtPath(filer, "oversit"));
      return page != nullptr && page->IsVerdelenMogelijk().IsTrue();
    }
    case JointItem::kDeductions: {
      auto* deductions = dynamic_cast<CAftrek*>(ChildAtPath(filer, "aftrek"));
      return deductions != nullptr && deductions->HasDeductions();
    }
  }
  return false;
}

GomValue TaxModelReads::SaldoGrondslag(XRCAangifte& filer) {
  auto* assets = dynamic_cast<CSparenEnBeleggen*>(ChildAtPath(filer, "box3.sparenEnBeleggen"));
  return assets != nullptr ? assets->SaldoGrondslag() : GomValue::WithKind(ValueKind::Number);
}
