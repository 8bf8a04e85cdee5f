#include "product/root/TaxModelReads.h"

#include "product/return/ChildReads.h"
#include "product/return/XRCAangifte.h"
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
  Component* child = ChildAt(person, PageChildName(page));
  if (child == nullptr) return {person.IsApplicable(), false};  // not there yet: not done
  return {child->IsApplicable(), MemberAt(*child, PageDoneMember(page)).IsTrue()};
}

// Nothing of an empty request needs dividing.
bool TaxModelReads::ToBeDivided(XRCAangifte& /*filer*/, JointItem /*item*/) { return false; }

GomValue TaxModelReads::SaldoGrondslag(XRCAangifte& /*filer*/) {
  return GomValue::WithKind(ValueKind::Number);
}
