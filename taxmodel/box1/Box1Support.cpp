/*
 * Supplies the tax-year figures the box-1 areas read, whole-euro rounding, and upward walks from a
 * component to its box-1 page, its person's return, its person and that person's birth year. Each
 * walk starts at the component's parent, stops before the root and returns the first ancestor of
 * the wanted type.
 */
#include "taxmodel/box1/Box1Support.h"

#include "core/components/CAangifte.h"
#include "core/gom/ComponentRegistry.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/person/Person.h"

GomValue YearFigure(TaxIntField field) {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (amounts == nullptr) return GomValue::WithKind(ValueKind::Number);
  return GomValue::FromInt(amounts->Get(field));
}

GomValue YearFigure(TaxDoubleField field) {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (amounts == nullptr) return GomValue::WithKind(ValueKind::Number);
  return GomValue::FromDouble(amounts->Get(field));
}

void RoundUpToWholeEuro(GomValue& amount) { RoundValue(amount, kRoundUp, 0); }

GomValue HalvedUpToWholeEuro(const GomValue& amount) {
  // Halves first and rounds the half, so an odd figure of 1,235 becomes 617.5 and then 618.
  GomValue half = ValueDividedByInt(amount, 2);
  RoundUpToWholeEuro(half);
  return half;
}

CBox1* EnclosingPage(const Component& component) {
  // Starting at the parent means a CBox1 passed in is not returned itself, and the root is never
  // tested.
  for (Component* c = component.Parent(); c != nullptr && !c->IsRoot(); c = c->Parent()) {
    if (auto* page = dynamic_cast<CBox1*>(c)) return page;
  }
  return nullptr;
}

CAangifte* PersonReturnOf(const Component& component) {
  for (Component* c = component.Parent(); c != nullptr && !c->IsRoot(); c = c->Parent()) {
    if (auto* personReturn = dynamic_cast<CAangifte*>(c)) return personReturn;
  }
  return nullptr;
}

CPersoon* PersonOf(const Component& component) {
  CAangifte* personReturn = PersonReturnOf(component);
  if (personReturn == nullptr) return nullptr;
  // The person is found by the name "persoon" and the return's index; the cast gives null when
  // that component is not a CPersoon.
  return dynamic_cast<CPersoon*>(ComponentAt(FindChild("persoon", personReturn->Index())));
}

int BirthYearOf(const Component& component) {
  CAangifte* personReturn = PersonReturnOf(component);
  CGeboorte* birth = personReturn != nullptr ? personReturn->Geboorte() : nullptr;
  // The year is read only when both the return and its "geboorte" exist.
  return birth != nullptr ? birth->Geboorte().Year() : 0;
}
