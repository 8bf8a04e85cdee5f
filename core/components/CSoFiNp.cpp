#include "core/components/CSoFiNp.h"

#include "core/appl/CAppl.h"
#include "core/components/ComponentValues.h"
#include "core/components/DisplayText.h"
#include "core/gom/GomHost.h"
#include "core/gom/TransLog.h"
#include "core/values/TextHelpers.h"

namespace {

ControllerEnabledTest controllerEnabledTest = nullptr;

bool IsControllerEnabled(const BaseController* controller) {
  return controllerEnabledTest == nullptr || controllerEnabledTest(controller);
}

int Digit(char c) { return c - '0'; }

// The weighted sum of the first digits of a text, weights counting down from `firstWeight` to 2,
// modulo 11; whether the following digit equals it (a remainder of 10 never does).
bool PassesElevenTest(std::string_view text, int firstWeight) {
  const std::size_t checked = static_cast<std::size_t>(firstWeight - 1);
  if (text.size() != checked + 1 || !IsAllDigits(text)) return false;
  int sum = 0;
  for (std::size_t i = 0; i < checked; ++i)
    sum += Digit(text[i]) * (firstWeight - static_cast<int>(i));
  return sum % 11 == Digit(text[checked]);
}

long ReadNumber(std::string_view text) {
  long n = 0;
  for (char c : text) n = n * 10 + Digit(c);
  return n;
}

}  // namespace

void SetControllerEnabledTest(ControllerEnabledTest test) { controllerEnabledTest = test; }

bool PassesCitizenNumberTest(std::string_view text) { return PassesElevenTest(text, 9); }

// --- CSoFiNp -----------------------------------------------------------------------------------

constexpr MemberEntry kSoFiNpRows[] = {
    AttributeRow<&CSoFiNp::sNr>("sNr"),
    FunctionRow<&CSoFiNp::TXTNr>("TXTNr"),
    FunctionRow<&CSoFiNp::VISIsOpgeslagen>("VISIsOpgeslagen"),
};
constinit const MemberTable CSoFiNp::kMemberTable{kSoFiNpRows, &Component::kMemberTable};

CSoFiNp::CSoFiNp() : sNr_(TextWithMaximum(9)) {}

GomValue CSoFiNp::sNr(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(sNr_, "sNr", a, force, notify);
}

bool CSoFiNp::IsInRange(long n, BaseController* controller) {
  if (n >= 10'000'000 && n <= 699'999'999) return true;
  if (n >= 780'000'000 && n <= 799'999'999) return true;
  // Short numbers (nine characters with leading zeros) are test numbers of other products.
  if (n >= 10'000 && n <= 99'999 && IsKnownProductType()) {
    return IsTestEdition() || (controller != nullptr && !IsControllerEnabled(controller));
  }
  return false;
}

bool CSoFiNp::AcceptValue(MemberOperation operation, const GomValue& value,
                          BaseController* controller) {
  if (!IsAccessorOf("sNr", operation) || value.IsEmpty()) return true;
  const std::string text = value.Text();
  if (text.size() == 9 && IsAllDigits(text) && IsInRange(ReadNumber(text), controller) &&
      PassesCitizenNumberTest(text)) {
    return true;
  }
  GomQueueNumberedMessages(kMessageError, {1000_msg}, controller);
  return false;
}

GomValue CSoFiNp::TXTNr() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  return GomValue::FromText(FormatForDisplay(sNr(GomValue(), false, false).Text(), 'S'));
}

GomValue CSoFiNp::VISIsOpgeslagen() {
  return GomValue::FromBool(IsApplicable() && !sNr(GomValue(), false, false).IsEmpty() &&
                            !TransLogHasChanged(Index(), MemberIndex("sNr"), false));
}

bool CSoFiNp::HasInput() { return IsApplicable() && !sNr(GomValue(), false, false).IsEmpty(); }

// --- CBecon ------------------------------------------------------------------------------------

constexpr MemberEntry kBeconRows[] = {
    AttributeRow<&CBecon::sBeconNr>("sBeconNr"),
    FunctionRow<&CBecon::ERRBeconNrNietOK>("ERRBeconNrNietOK"),
};
constinit const MemberTable CBecon::kMemberTable{kBeconRows, &Component::kMemberTable};

CBecon::CBecon() : sBeconNr_(TextWithMaximum(6)) {}

GomValue CBecon::sBeconNr(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(sBeconNr_, "sBeconNr", a, force, notify);
}

GomValue CBecon::ERRBeconNrNietOK() {
  const GomValue number = sBeconNr(GomValue(), false, false);
  if (number.IsEmpty()) return GomValue::FromBool(false);
  const std::string text = number.Text();
  const bool wrong =
      text.size() != 6 || !IsAllDigits(text) || ReadNumber(text) == 0 || !PassesElevenTest(text, 6);
  return GomValue::FromBool(wrong);
}
