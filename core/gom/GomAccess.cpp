/*
 * Maps a person to the index of that person's return through the component registry, and clears
 * the undo log, the calculation cache and the registry together so that tests start each case from
 * nothing.
 */
#include "core/gom/GomAccess.h"

#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomHost.h"
#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"

int PersonReturnIndex(Person person) {
  return ComponentRegistry::Instance().PersonIndex(static_cast<int>(person));
}

int CurrentReturnIndex() { return PersonReturnIndex(GomCurrentPerson()); }

void ResetGomState() {
  TransactionLog::Instance().Reset();
  CalcCache::Instance().Reset();
  ComponentRegistry::Instance().Reset();
}
