/*
 * Implements the tax model's reads of its neighbours, each starting from the root of the
 * component's tree. Each read answers null, false, empty or Unset when a root, a return, the
 * wording or a calculation is missing. The person's request and calculation are reached by a
 * dynamic_cast of the return and of its child at kCalculation. ResetDivisionItem is the one write
 * here: it resets a division subtree in both returns and then clears the whole calculation cache.
 */
#include "taxmodel/common/RequestReads.h"

#include <string>

#include "core/components/CAangifte.h"
#include "core/components/CTxtRepl.h"
#include "core/components/ModelRoot.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/root/CGOM.h"
#include "taxmodel/common/TaxModelPaths.h"

GomValue MemberAtPath(const Component& from, const ReadPath& path) { return ReadBelow(from, path); }

CAangifte* FilerReturn(const Component& from) {
  const ModelRoot* root = RootOf(from);
  return root != nullptr ? root->Declarant() : nullptr;
}

CAangifte* PartnerReturn(const Component& from) {
  const ModelRoot* root = RootOf(from);
  return root != nullptr ? root->Partner() : nullptr;
}

bool FilerHasFiscalPartner(const Component& from) {
  ModelRoot* root = RootOf(from);
  return root != nullptr && root->HeeftFiscalePartner().IsTrue();
}

bool RequestIsJoint(const Component& from) {
  ModelRoot* root = RootOf(from);
  return root != nullptr && root->IsJointRequest();
}

std::string PartnerWordingName(const Component& from) {
  const CGOM* root = GomRootOf(from);
  CTxtRepl* wording = root != nullptr ? root->Wording() : nullptr;
  // The result is an empty string when either the GOM root or its wording is missing.
  return wording != nullptr ? wording->NaamFiPa().Text() : std::string();
}

PersonRequest* RequestOf(Component* personReturn) {
  return dynamic_cast<PersonRequest*>(personReturn);
}

GomValue ElderlySupplementIncomeOf(CAangifte* personReturn) {
  // The calculation comes later: until a person's "berekenen" answers, the income is Unset, which
  // the elderly supplement counts as within its first limit.
  auto* calculation = dynamic_cast<PersonCalculation*>(
      personReturn != nullptr ? ChildAtPath(*personReturn, taxmodel_path::kCalculation) : nullptr);
  // The default GomValue is returned both for a missing return and for a missing or foreign
  // calculation child.
  return calculation != nullptr ? calculation->ElderlySupplementIncome() : GomValue();
}

PersonCalculation* CalculationOf(const CAangifte* personReturn) {
  return dynamic_cast<PersonCalculation*>(
      personReturn != nullptr ? ChildAtPath(*personReturn, taxmodel_path::kCalculation) : nullptr);
}

void ResetDivisionItem(const Component& from, const ReadPath& item) {
  // The filer and the partner are handled alike, and a null partner is skipped.
  for (CAangifte* personReturn : {FilerReturn(from), PartnerReturn(from)}) {
    Component* division = personReturn != nullptr ? ChildAtPath(*personReturn, item) : nullptr;
    if (division != nullptr) division->ResetSubtree();
  }
  // The cache is cleared even when neither return had the item, so memoised answers such as
  // IsApplicable are recomputed after the reset.
  CalcCache::Instance().InvalidateAll();
}
