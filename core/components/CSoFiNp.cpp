/*
 * Checks the identification numbers of two components. AcceptValue guards writes to sNr: a filled
 * value must be nine digits, read as a number IsInRange accepts, and pass the weighted
 * eleven-test. Otherwise message 1000 is queued and the write refused. CBecon only reports a bad
 * adviser number through ERRBeconNrNietOK.
 */
#include "core/components/CSoFiNp.h"

#include "core/components/ComponentSeams.h"
#include "core/components/ComponentValues.h"
#include "core/components/DisplayText.h"
#include "core/components/ModelHost.h"
#include "core/gom/GomHost.h"
#include "core/gom/TransLog.h"
#include "core/values/TextHelpers.h"

namespace {

// A missing controllerEnabled seam counts as enabled, so without a seam the controller branch of
// IsInRange never lets a short number through.
bool IsControllerEnabled(const BaseController* controller) {
  const auto test = ComponentSeams().controllerEnabled;
  return test == nullptr || test(controller);
}

int Digit(char c) { return c - '0'; }

// The weighted sum of the first digits of a text, weights counting down from `firstWeight` to 2,
// modulo 11; whether the following digit equals it (a remainder of 10 never does).
bool PassesElevenTest(std::string_view text, int firstWeight) {
  // With firstWeight 9 the text must be nine digits. For 123456782 the sum is 1·9+2·8+…+8·2 = 156,
  // and 156 % 11 = 2 matches the last digit.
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

bool PassesCitizenNumberTest(std::string_view text) { return PassesElevenTest(text, 9); }

// --- CSoFiNp -----------------------------------------------------------------------------------

constexpr MemberEntry kSoFiNpRows[] = {
    AttributeRow<&CSoFiNp::sNr_>("sNr"),
    FunctionRow<&CSoFiNp::TXTNr>("TXTNr"),
    FunctionRow<&CSoFiNp::VISIsOpgeslagen>("VISIsOpgeslagen"),
};
constinit const MemberTable CSoFiNp::kMemberTable{kSoFiNpRows, &Component::kMemberTable};

bool CSoFiNp::IsInRange(long n, BaseController* controller) {
  if (n >= 10'000'000 && n <= 699'999'999) return true;
  if (n >= 780'000'000 && n <= 799'999'999) return true;
  // Short numbers (nine characters with leading zeros) are test numbers of other products.
  if (n >= 10'000 && n <= 99'999 && ModelIdentity().IsKnownProductType()) {
    return ModelIdentity().IsTestEdition() ||
           (controller != nullptr && !IsControllerEnabled(controller));
  }
  return false;
}

bool CSoFiNp::AcceptValue(const MemberEntry& row, const GomValue& value,
                          BaseController* controller) {
  // Only the sNr row is checked, and an empty value is accepted, so the number can be cleared.
  if (!sNr_.IsRow(row) || value.IsEmpty()) return true;
  const std::string text = value.Text();
  if (text.size() == 9 && IsAllDigits(text) && IsInRange(ReadNumber(text), controller) &&
      PassesCitizenNumberTest(text)) {
    return true;
  }
  GomQueueNumberedMessages(MessageKind::kError, {1000_msg}, controller);
  return false;
}

GomValue CSoFiNp::TXTNr() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  return GomValue::FromText(FormatForDisplay(Read(sNr_).Text(), 'S'));
}

GomValue CSoFiNp::VISIsOpgeslagen() {
  return GomValue::FromBool(IsApplicable() && !Read(sNr_).IsEmpty() &&
                            !TransLogHasChanged(Index(), MemberIndex("sNr"), false));
}

bool CSoFiNp::HasInput() { return IsApplicable() && !Read(sNr_).IsEmpty(); }

// --- CBecon ------------------------------------------------------------------------------------

constexpr MemberEntry kBeconRows[] = {
    AttributeRow<&CBecon::sBeconNr_>("sBeconNr"),
    FunctionRow<&CBecon::ERRBeconNrNietOK>("ERRBeconNrNietOK"),
};
constinit const MemberTable CBecon::kMemberTable{kBeconRows, &Component::kMemberTable};

GomValue CBecon::ERRBeconNrNietOK() {
  const GomValue number = Read(sBeconNr_);
  if (number.IsEmpty()) return GomValue::FromBool(false);
  const std::string text = number.Text();
  const bool wrong =
      text.size() != 6 || !IsAllDigits(text) || ReadNumber(text) == 0 || !PassesElevenTest(text, 6);
  return GomValue::FromBool(wrong);
}
