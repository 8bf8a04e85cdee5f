/*
 * Implements the input controllers. Each constructor installs the view of its own kind, and the
 * kinds that pass NoView replace the base text view with a derived one. Acceptance runs the common
 * steps: length, characters, the member's own check, then the kind's AcceptKind, then
 * BaseController. ValidateInput first passes the control's text through the platform conversion
 * and back, then runs acceptance, then writes the member. RenderPrint counts bound and filled
 * fields for the panel and prints according to Layout(). Balance halves hand activation and
 * validation to their enclosing BalanceGroupController once it knows both halves.
 */
#include "formengine/controllers/InputControllers.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/iface/PlatformFactory.h"
#include "core/values/TextHelpers.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/ValueTextChecks.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/print/PrintPanel.h"
#include "formengine/views/InputViews.h"

namespace {

// An amount's text takes at least this many columns in a printout, a factor's at least that.
constexpr int kMinAmountPrintWidth = 12;
constexpr int kMinFactorPrintWidth = 11;
// A citizen number is judged on at most this many characters.
constexpr std::size_t kMaxCitizenNumberText = 11;
// One check takes at most this many typed characters, whatever the field's maximum.
constexpr std::size_t kMaxTypedText = 256;

// The characters a field takes: its maximum (0 or less: none), never more than one check takes.
std::size_t TypedLimit(int maxLength) {
  // Examples: a maximum of 40 gives 40, a maximum of 300 gives 256, and a maximum of 0 or -5 gives
  // 256.
  return maxLength > 0 ? std::min(static_cast<std::size_t>(maxLength), kMaxTypedText)
                       : kMaxTypedText;
}

// The platform's copy of a text; whether the platform converted it. The whole text is copied: a
// text too long is refused, never cut.
[[nodiscard]] bool ConvertForPlatform(PlatformCopy way, std::string_view source,
                                      std::string& target) {
  // Without a platform factory, the shared copy routine gets the same arguments, so the result
  // means the same either way.
  if (AbstractPlatformFactory* factory = GetPlatformFactory())
    return factory->ConvertTextForPlatform(way, 0, source, target, -1);
  return CopyTextForPlatform(way, 0, source, target, -1);
}

// Pads on the left with spaces up to `width`. A text already as wide or wider comes back unchanged
// and is never cut. Example: "12,50" at width 12 gets 7 leading spaces.
std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

// --- ITextController ------------------------------------------------------------------------

ITextController::ITextController() { SetView(std::make_unique<ITextView>(*this)); }

// The static cast assumes the view set by the constructor is an ITextView or derived from one;
// each constructor shown installs such a view before any setter can run.
ITextView& ITextController::TextView() const { return static_cast<ITextView&>(*View()); }

void ITextController::SetMaxLength(int maxLength) { TextView().SetMaxLength(maxLength); }

void ITextController::SetCharacterClass(CharacterClass characterClass) {
  TextView().SetCharacterClass(characterClass);
}

void ITextController::SetTextWidth(int width) { TextView().SetVisibleWidth(width); }

// Without a control nothing is shown and nothing is marked. The modified flag is only set when it
// is not already set.
void ITextController::ShowRefusedText(std::string_view text) {
  PlatformControl* control = TextView().NearestControl();
  if (control == nullptr) return;
  control->SetText(text);
  if (!control->IsModified()) {
    // The control was not modified: nothing to keep of the old flag.
    [[maybe_unused]] const bool wasModified = control->SetModified(true);
  }
}

// The first queued error stays the one the user sees; later errors from this path are dropped
// while any message is waiting.
void ITextController::QueueUnlessWaiting(MessageNumber number) {
  if (!engine::HasQueuedMessages()) engine::QueueMessage(MessageKind::kError, number, this);
}

bool ITextController::AcceptInput(std::optional<std::string_view> text) {
  const std::string typed = text ? std::string(*text) : ViewText();
  const int maxLength = TextView().MaxLength();
  // Only a positive maximum limits the length. Example: with a maximum of 10 and 12 typed
  // characters, 1018 is queued and the control shows the first 10.
  if (maxLength > 0 && typed.size() > static_cast<std::size_t>(maxLength)) {
    QueueUnlessWaiting(1018_msg);
    ShowRefusedText(std::string_view(typed).substr(0, TypedLimit(maxLength)));
    return false;
  }
  // Unlike 1018, message 1020 is queued even when other messages are already waiting.
  if (!CheckCharacters(typed)) {
    engine::QueueMessage(MessageKind::kError, 1020_msg, this);
    return false;
  }
  // The member's own check queues its own message.
  if (GOMREF* ref = DataRef(); ref != nullptr && !ref->ValidateText(typed, this)) return false;
  // Each kind's rule runs only after the member's check has passed, so it may assume the member's
  // check accepted the text.
  if (!AcceptKind(typed)) return false;
  return BaseController::AcceptInput(text);
}

// An empty text passes, and so does any text when there is no application or its XML option is
// off. Otherwise at least one character must transliterate to a non-space ASCII character.
// Example: a text of only spaces is refused.
bool ITextController::CheckCharacters(std::string_view text) {
  ApplicationHost* application = Engine().application;
  if (text.empty() || application == nullptr || !application->QueryXmlOption()) return true;
  return std::any_of(text.begin(), text.end(), [](char c) {
    return !IsAsciiSpace(TransliterateToAscii(static_cast<unsigned char>(c)));
  });
}

bool ITextController::ValidateInput() {
  ITextView& view = TextView();
  const std::string shown = view.Text();
  std::string typed;
  // The text must survive the trip to the platform form and back unchanged. If the returned text
  // differs from the shown one, 1017 is queued and the control shows the converted text.
  if (ConvertForPlatform(PlatformCopy::kTyped, shown, typed)) {
    std::string back;
    if (!ConvertForPlatform(PlatformCopy::kBack, typed, back) || back != shown) {
      engine::QueueMessage(MessageKind::kError, 1017_msg, this);
      ShowRefusedText(typed);
      return false;
    }
  }
  // Without a maximum (none in the script, none of the member) a check still takes no more than
  // its share; a longer text is refused rather than cut behind the user's back.
  const std::size_t limit = TypedLimit(view.MaxLength());
  // This check uses the converted text, and its 1018 is queued even when other messages are
  // waiting.
  if (typed.size() > limit) {
    engine::QueueMessage(MessageKind::kError, 1018_msg, this);
    ShowRefusedText(std::string_view(typed).substr(0, limit));
    return false;
  }
  // The converted text runs the full acceptance, including the length check against the script's
  // maximum.
  if (!AcceptInput(typed)) return false;
  std::string stored;
  // The same text was converted above; what the platform says about it again changes nothing.
  [[maybe_unused]] const bool converted =
      ConvertForPlatform(PlatformCopy::kTyped, view.Text(), stored);
  // A member that refuses the text leaves the field invalid, and the view refreshes its control
  // before false is returned.
  if (SetFromText(stored, true)) return true;
  view.UpdateControl();
  return false;
}

// Returns true only when something was printed. A field with layout kNone is neither counted nor
// printed. A bound field counts toward `boundCount` before visibility is checked, so a hidden
// filled field still counts as filled.
bool ITextController::RenderPrint(PrintPanelController* panel, int& boundCount, int& filledCount) {
  const PrintLayout layout = Layout();
  if (panel == nullptr || layout == PrintLayout::kNone) return false;
  GOMREF* ref = NearestDataRef();
  if (ref == nullptr) return false;
  ++boundCount;
  const bool filled = ref->HasValue();
  if (filled) ++filledCount;
  if (!filled || !IsVisible()) return false;
  const BoundValueText value = ref->ValueText();
  // The value text is cut to ITextView::kMaxValueText characters before the view formats it.
  std::string text = value.text.substr(0, std::min(value.text.size(), ITextView::kMaxValueText));
  TextView().FormatText(text);
  ::Cursor& cursor = panel->Cursor();
  // The panel cursor moves down by the field's row offset and keeps its column, so later fields
  // start from the moved row.
  cursor.MoveTo(cursor.Column(), cursor.Row() + Row());
  switch (layout) {
    case PrintLayout::kText:
      panel->AddValueText(text, 0, Column(), TextView().VisibleWidth());
      return true;
    case PrintLayout::kPercentage:
      panel->AddValueText(text, 0, Column(), TextView().VisibleWidth());
      // The "%" goes right after the formatted text. Example: text "12,5" at column 30 puts "%" at
      // column 34.
      panel->AddValueText("%", 0, Column() + static_cast<int>(text.size()), 0);
      return true;
    case PrintLayout::kAmount: {
      auto& numeric = static_cast<INumericView&>(TextView());
      // One column of the print width is taken by the currency symbol. Example: a print width of
      // 15 gives 14, and a print width of 8 gives the minimum of 12.
      const int width = std::max(numeric.PrintWidth() - 1, kMinAmountPrintWidth);
      // If the currency symbol cannot be placed, nothing of the amount is printed, though the
      // field was already counted. The amount then starts one column after the symbol.
      if (!panel->AddCurrencySymbol(0, Column(), value.currencyText, value.currencyChar))
        return false;
      panel->AddValueText(RightAligned(text, width), 0, Column() + 1, 0);
      return true;
    }
    case PrintLayout::kFactor: {
      auto& numeric = static_cast<INumericView&>(TextView());
      // A factor has no currency symbol, so it keeps its full print width, with a minimum of 11.
      const int width = std::max(numeric.PrintWidth(), kMinFactorPrintWidth);
      panel->AddValueText(RightAligned(text, width), 0, Column(), 0);
      return true;
    }
    case PrintLayout::kNone:
      break;
  }
  return false;
}

// --- the text kinds -------------------------------------------------------------------------

IMultiController::IMultiController(int lineCount) : ITextController(NoView{}) {
  SetView(std::make_unique<IMultiView>(*this, lineCount));
}

IPasswdController::IPasswdController() : ITextController(NoView{}) {
  SetView(std::make_unique<IPasswdView>(*this));
}

bool IPasswdController::CheckCharacters(std::string_view /*text*/) {
  return true;  // a password may hold any character
}

IPincodeController::IPincodeController() : IPasswdController(NoView{}) {
  SetView(std::make_unique<IPincodeView>(*this));
}

bool IPincodeController::AcceptKind(std::string_view text) {
  if (IsDigitsOnly(text)) return true;
  engine::QueueMessage(MessageKind::kError, 1013_msg, this);
  return false;
}

ISoFiController::ISoFiController() : ITextController(NoView{}) {
  SetView(std::make_unique<ISoFiView>(*this));
}

bool ISoFiController::AcceptKind(std::string_view text) {
  // Only the first 11 characters are judged; anything after them is not checked here.
  if (IsNumericText(text.substr(0, std::min(text.size(), kMaxCitizenNumberText)))) return true;
  engine::QueueMessage(MessageKind::kError, 1000_msg, this);
  return false;
}

IDateController::IDateController() : ITextController(NoView{}) {
  SetView(std::make_unique<IDateView>(*this));
}

bool IDateController::OnChildActivated(BaseController* /*child*/) {
  return true;  // the date was taken over; nothing above needs to hear of it
}

IDayMonthController::IDayMonthController() : ITextController(NoView{}) {
  SetView(std::make_unique<IDayMonthView>(*this));
}

bool IDayMonthController::OnChildActivated(BaseController* /*child*/) {
  return true;  // the day and month were taken over; nothing above needs to hear of it
}

INumberController::INumberController() : ITextController(NoView{}) {
  SetView(std::make_unique<INumberView>(*this));
}

bool INumberController::AcceptKind(std::string_view text) {
  if (IsNumericText(text)) return true;
  engine::QueueMessage(MessageKind::kError, 1013_msg, this);
  return false;
}

// --- the number family ----------------------------------------------------------------------

INumericController::INumericController() : ITextController(NoView{}) {
  SetView(std::make_unique<INumericView>(*this));
}

INumericView& INumericController::NumericView() const {
  return static_cast<INumericView&>(TextView());
}

void INumericController::SetDecimals(int decimals) {
  // Zero or negative decimals leave the view's own setting in place.
  if (decimals > 0) NumericView().SetDecimals(decimals);
}

IPercController::IPercController() : INumericController(NoView{}) {
  SetView(std::make_unique<IPercView>(*this));
}

bool IPercController::AcceptKind(std::string_view text) {
  if (IsNumericText(text)) return true;
  engine::QueueMessage(MessageKind::kError, 1013_msg, this);
  return false;
}

IValueController::IValueController(bool negativeAllowed) : INumericController(NoView{}) {
  SetView(std::make_unique<IValueView>(*this, negativeAllowed));
}

bool IValueController::AcceptKind(std::string_view text) {
  // Both the number characters and the amount range must pass. A failure queues 1013 only when no
  // other message is waiting.
  if (IsNumericText(text) && IsAmountInRange(text)) return true;
  QueueUnlessWaiting(1013_msg);
  return false;
}

IFactorController::IFactorController(bool negativeAllowed) : IValueController(NoView{}) {
  SetView(std::make_unique<IFactorView>(*this, negativeAllowed));
}

IBalanceController::IBalanceController(int option) : IValueController(NoView{}) {
  SetView(std::make_unique<IBalanceView>(*this, option));
}

// Walks up the ancestors, and the nearest balance group wins. The result is null when the root is
// reached without one.
BalanceGroupController* IBalanceController::Group() const {
  for (BaseController* c = Parent(); c != nullptr; c = c->Parent())
    if (auto* group = dynamic_cast<BalanceGroupController*>(c)) return group;
  return nullptr;
}

// Registering before the view exists lets the group know both halves by the time either half is
// activated or validated.
void IBalanceController::CreateView() {
  if (BalanceGroupController* group = Group()) group->RegisterHalf(*this);
  IValueController::CreateView();
}

// Until the group holds both halves, a half behaves as a plain amount.
bool IBalanceController::Activate(Activation how) {
  BalanceGroupController* group = Group();
  if (group == nullptr || !group->HasBothHalves()) return IValueController::Activate(how);
  return group->Split(*this, 1);
}

bool IBalanceController::ValidateInput() {
  BalanceGroupController* group = Group();
  if (group == nullptr || !group->HasBothHalves()) return IValueController::ValidateInput();
  return group->Split(*this, 0);
}

// Unlike a plain amount, a half is not checked against the amount range here.
bool IBalanceController::AcceptKind(std::string_view text) {
  if (IsNumericText(text)) return true;
  QueueUnlessWaiting(1013_msg);
  return false;
}

ValueController::ValueController(bool negativeAllowed) : IValueController(NoView{}) {
  SetView(std::make_unique<ValueView>(*this, negativeAllowed));
}

// Number characters pass. Otherwise, if the view yields a value text, the three messages are
// queued together with no controller given; if it yields none, 1013 is queued only when no other
// message is waiting.
bool ValueController::AcceptKind(std::string_view text) {
  if (IsNumericText(text)) return true;
  std::string shown;
  if (TextView().ValueText(shown)) {
    // The amount is the program's own: one message says so.
    static constexpr std::array<MessageNumber, 3> kComputedAmount = {2410_msg, 2411_msg, 2412_msg};
    engine::QueueMessages(MessageKind::kError, kComputedAmount, nullptr);
  } else {
    QueueUnlessWaiting(1013_msg);
  }
  return false;
}
