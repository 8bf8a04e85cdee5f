#include "formengine/bindings/GomRef.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/components/ModelHost.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"
#include "core/values/DecimalText.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomScope.h"

namespace {

// The display format letters by value kind (ORDER ValueKind); amounts use 'w'.
constexpr std::array<char, 8> kFormatLetters = {'a', 'd', 'm', 's', 'k', 'b', 't', '0'};

char FormatLetter(const GomValue& value) {
  if (value.IsAmount()) return 'w';
  const auto kind = static_cast<std::size_t>(value.Kind());
  return kind < kFormatLetters.size() ? kFormatLetters[kind] : '0';
}

// A stored member of a request that was already sent changes only with the user's consent.
[[nodiscard]] bool SentRequestMayChange() {
  ModelHost* host = CurrentModelHost();
  return host == nullptr || host->ConfirmChangeOfSentRequest();
}

}  // namespace

GOMREF::GOMREF(int component, int member, MemberKind kind, BindingTree* owner)
    : member_(component, member), kind_(kind), owner_(owner) {}

GOMREF::~GOMREF() = default;

GomValue GOMREF::Value() const {
  // A node bound to a component, not a member, stands for the component's applicability.
  if (Member() < 0) {
    return ComponentAt(Component()) != nullptr ? GomValue::FromBool(member_.IsApplicable())
                                               : GomValue();
  }
  return member_.Read();
}

bool GOMREF::Resolves() const {
  return ComponentAt(Component()) != nullptr && (Member() < 0 || member_.Exists());
}

std::string GOMREF::PathText() const {
  return IsRecalc() ? std::string(kRecalcPath) : MemberPathText(Component(), Member());
}

int GOMREF::MaxLength() const {
  if (!IsAttributeKind(kind_)) return 0;
  const GomValue value = member_.ReadForced();
  return value.Kind() == ValueKind::Text ? value.MaxLength() : 0;
}

GOMREF& GOMREF::Inverse() {
  if (inverse_ == nullptr) inverse_ = std::make_unique<GOMREF_inverse>(*this);
  return *inverse_;
}

const GOMREF* GOMREF::InverseIfMade() const { return inverse_.get(); }

void GOMREF::RemoveDependant(BindingDependant& controller) {
  const auto at = std::find(dependants_.begin(), dependants_.end(), &controller);
  if (at == dependants_.end()) return;
  dependants_.erase(at);
  // The last dependant gone, the node leaves its own tree (whatever scope is current); this
  // object may be gone afterwards.
  if (dependants_.empty() && owner_ != nullptr) owner_->Release(*this);
}

void GOMREF::RefreshDependants(const BindingDependant* except) {
  std::optional<BindingTree::WalkGuard> guard;
  if (owner_ != nullptr) guard.emplace(*owner_);
  const std::vector<BindingDependant*> snapshot = dependants_;
  for (BindingDependant* controller : snapshot) {
    if (controller == except) continue;
    // A refresh may unbind other controllers: only those still bound are refreshed.
    if (std::find(dependants_.begin(), dependants_.end(), controller) == dependants_.end())
      continue;
    controller->Refresh();
  }
}

BoundValueText GOMREF::ValueText() {
  BoundValueText out;
  out.letter = '0';
  out.currencyText = GomValue::CurrencyCode();
  out.currencyChar = GomValue::CurrencySymbol();
  const GomValue value = Value();
  if (value.IsUnset()) return out;
  out.letter = FormatLetter(value);
  out.text = value.IsAmount() && !value.IsEmpty() ? FormatDecimalComma(value.NumberValue(), 4)
                                                  : value.Text();
  return out;
}

bool GOMREF::Store(const GomValue& value, BindingDependant* controller) {
  // A value equal to the stored one (the same text typed again) changes nothing: no question
  // about a sent request, no change reactions (which take done marks and send records), no undo
  // entry. Compared in the member's own kind, as the write compares.
  if (!value.IsUnset() && Member() >= 0 && IsAttributeKind(kind_) && member_.Exists()) {
    const GomValue stored = member_.ReadForced();
    if (!stored.IsUnset() && !ValueNotEquals(stored, value)) return false;
  }
  member_.BeforeChange();
  bool changed = false;
  if (!value.IsUnset() && (kind_ != MemberKind::Attribute || SentRequestMayChange()))
    member_.Write(value, MemberWriteMode::kUser, &changed);
  member_.AfterChange();
  if (changed && controller != nullptr) {
    RefreshDependants(controller);
    // Nothing of this node is touched from here on: a refresh may have let it go.
    if (ScreenStack* screens = Engine().screens) screens->ReevaluateBindings();
  }
  return changed;
}

bool GOMREF::SetFromText(std::optional<std::string_view> text, BindingDependant* controller) {
  return Store(text ? GomValue::FromText(*text) : UnsetValue(), controller);
}

bool GOMREF::SetFromNumber(int number, BindingDependant* controller) {
  return Store(GomValue::FromInt(number), controller);
}

bool GOMREF::IsTrue() { return Value().IsTrue(); }

bool GOMREF::HasValue() { return !Value().IsEmpty(); }

bool GOMREF::IsApplicable() { return member_.IsApplicable(); }

bool GOMREF::ValidateText(std::optional<std::string_view> text, BaseController* controller) {
  return !text || member_.ValidateText(*text, controller);
}

bool GOMREF::IsChangeable() { return TransLogHasChanged(Component(), Member(), false); }

// --- GOMVisibilityREF -----------------------------------------------------------------------

bool GOMVisibilityREF::IsTrue() {
  const GomValue value = Value();
  switch (value.Kind()) {
    case ValueKind::Number:
    case ValueKind::Date:
    case ValueKind::DayMonth:
    case ValueKind::Text:
      return !value.IsEmpty();  // a filled value shows what depends on it
    default:
      return value.IsTrue();
  }
}

// --- GOMREF_inverse -------------------------------------------------------------------------

GOMREF_inverse::GOMREF_inverse(GOMREF& target)
    : GOMREF(target.Component(), target.Member(), target.Kind(), nullptr), target_(target) {}

void GOMREF_inverse::RemoveDependant(BindingDependant& controller) {
  target_.RemoveDependant(controller);
}

BoundValueText GOMREF_inverse::ValueText() {
  BoundValueText out;
  out.letter = '0';
  out.currencyText = GomValue::CurrencyCode();
  out.currencyChar = GomValue::CurrencySymbol();
  return out;
}

bool GOMREF_inverse::SetFromText(std::optional<std::string_view> text,
                                 BindingDependant* controller) {
  return target_.SetFromText(text, controller);
}

bool GOMREF_inverse::IsTrue() { return !target_.IsTrue(); }

bool GOMREF_inverse::SetFromNumber(int number, BindingDependant* controller) {
  return target_.SetFromNumber(number == 0 ? 1 : 0, controller);
}

bool GOMREF_inverse::HasValue() { return target_.HasValue(); }

bool GOMREF_inverse::IsApplicable() { return target_.IsApplicable(); }

bool GOMREF_inverse::ValidateText(std::optional<std::string_view> text,
                                  BaseController* controller) {
  return target_.ValidateText(text, controller);
}

bool GOMREF_inverse::IsChangeable() { return TransLogHasChanged(-1, -1, false); }
