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

int ResolveGomPath(std::string_view path, int* component, int* member, int start, int* kind) {
  if (!IsNumbered()) return -1;  // the outputs are left alone
  const PathResolution found = ResolvePath(path, start);
  const bool person = found.target == PathTarget::kPersonReturn;
  if (component != nullptr) *component = person ? -1 : found.component;
  if (member != nullptr) *member = found.member;
  if (kind != nullptr) {
    *kind = found.IsMember()      ? static_cast<int>(found.kind)
            : found.IsComponent() ? kPathComponent
                                  : kPathNothing;
  }
  switch (found.target) {
    case PathTarget::kMember:
      return found.member;
    case PathTarget::kComponent:
    case PathTarget::kPersonReturn:
      return found.component;
    case PathTarget::kNothing:
      break;
  }
  return -1;
}

GomValue GomValueAccess(int component, int member, const GomValue& argument, bool force,
                        bool* changed) {
  const MemberRef ref(component, member);
  const MemberWriteMode mode = force ? MemberWriteMode::kForced : MemberWriteMode::kUser;
  if (member >= 0 || ComponentAt(component) == nullptr) {
    if (!argument.IsUnset()) return ref.Write(argument, mode, changed);
    if (changed != nullptr) *changed = false;
    return force ? ref.ReadForced() : ref.Read();
  }
  // A negative member index asks for the component's applicability.
  if (changed != nullptr) *changed = false;
  if (!argument.IsUnset()) {
    CalcCache::Instance().InvalidateAll();
    return GomValue::FromBool(ComponentAt(component)->IsApplicable());
  }
  return GomValue::FromBool(ref.IsApplicable());
}

bool GomValidateText(int component, int member, std::string_view text, BaseController* controller) {
  return MemberRef(component, member).ValidateText(text, controller);
}

bool GomIsMemberEditable(int component, int a, int b) {
  return MemberRef(component, a).IsEditable(b);
}

void GomCallChangeHook(bool before, int component, int member) {
  const MemberRef ref(component, member);
  if (before) {
    ref.BeforeChange();
  } else {
    ref.AfterChange();
  }
}

void ResetGomState() {
  TransactionLog::Instance().Reset();
  CalcCache::Instance().Reset();
  ComponentRegistry::Instance().Reset();
}
