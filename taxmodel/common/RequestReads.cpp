#include "taxmodel/common/RequestReads.h"

#include <string>

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/root/CGOM.h"

Component* ComponentAtPath(const Component& from, std::string_view path) {
  int index = from.Index();
  while (!path.empty() && index >= 0) {
    const std::size_t dot = path.find('.');
    index = FindChild(path.substr(0, dot), index);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return index >= 0 ? ComponentAt(index) : nullptr;
}

GomValue MemberAtPath(const Component& from, std::string_view path, std::string_view member) {
  Component* component = ComponentAtPath(from, path);
  const int index = component != nullptr ? component->MemberIndex(member) : -1;
  if (index < 0) return GomValue();
  return component->AccessMember(index, UnsetValue(), false, nullptr, false);
}

CAangifte* FilerReturn() {
  const CGOM* root = CGOM::Root();
  return root != nullptr ? root->Declarant() : nullptr;
}

CAangifte* PartnerReturn() {
  const CGOM* root = CGOM::Root();
  return root != nullptr ? root->Partner() : nullptr;
}

bool FilerHasFiscalPartner() {
  CGOM* root = CGOM::Root();
  return root != nullptr && root->HeeftFiscalePartner().IsTrue();
}

bool RequestIsJoint() {
  CGOM* root = CGOM::Root();
  return root != nullptr && root->IsJointRequest();
}

PersonRequest* RequestOf(Component* personReturn) {
  return dynamic_cast<PersonRequest*>(personReturn);
}

GomValue ElderlySupplementIncomeOf(CAangifte* personReturn) {
  // The calculation comes later: until a person's "berekenen" answers, the income is Unset, which
  // the elderly supplement counts as within its first limit.
  auto* calculation = dynamic_cast<PersonCalculation*>(
      personReturn != nullptr ? ComponentAtPath(*personReturn, "berekenen") : nullptr);
  return calculation != nullptr ? calculation->ElderlySupplementIncome() : GomValue();
}

PersonCalculation* CalculationOf(const CAangifte* personReturn) {
  return dynamic_cast<PersonCalculation*>(
      personReturn != nullptr ? ComponentAtPath(*personReturn, "berekenen") : nullptr);
}

void ResetDivisionItem(std::string_view item) {
  const std::string path = "verdeling." + std::string(item);
  for (CAangifte* personReturn : {FilerReturn(), PartnerReturn()}) {
    Component* division = personReturn != nullptr ? ComponentAtPath(*personReturn, path) : nullptr;
    if (division != nullptr) division->ResetSubtree();
  }
  CalcCache::Instance().InvalidateAll();
}
