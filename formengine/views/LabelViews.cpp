/*
 * Builds the platform controls for labels, hotspots and instruction buttons, and decides when they
 * take the focus or stay shown. Each CreateControl here returns at once when a control already
 * exists, runs BaseView::CreateControl, then adopts what the platform factory returns; without a
 * factory nothing more is made. HotspotView keeps its own link text, cut to kMaxLinkText, with its
 * placeholders filled by the application host. InstructionView hides itself unless the element it
 * explains is shown and its visibility binding is not false. It also refills its text from the
 * host's explanation on every Text call.
 */
#include "formengine/views/LabelViews.h"

#include <algorithm>
#include <optional>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"

namespace {

[[nodiscard]] bool ScreenReaderMode() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  // False without a factory, so with no platform set up a label never takes the focus.
  return factory != nullptr && factory->GetScreenReaderMode();
}

// The explanation of an identifier, or the text saying there is none.
std::string ExplanationFor(const std::string& identifier) {
  ApplicationHost* application = Engine().application;
  if (application != nullptr)
    if (std::optional<std::string> text = application->ExplanationText(identifier)) return *text;
  std::string missing(InstructionView::kMissingExplanation);
  // Puts the identifier where the constant's %s marker stands; kMissingExplanation holds that
  // marker once.
  missing.replace(missing.find("%s"), 2, identifier);
  return missing;
}

}  // namespace

// --- LabelView ------------------------------------------------------------------------------

LabelView::LabelView(ViewOwner& owner, int kind) : BaseViewText(owner), kind_(kind) {}

void LabelView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateLabel(this, textWidth_, rightAlign_, kind_));
}

bool LabelView::IsFocusable() { return ScreenReaderMode() && BaseViewText::IsFocusable(); }

// --- HotspotView ----------------------------------------------------------------------------

HotspotView::HotspotView(ViewOwner& owner, int target, std::string_view text)
    : LabelView(owner, static_cast<int>(LabelKind::kPlain)), target_(target) {
  // The qualified call stores into linkText_, which is what HotspotView's Text returns, rather
  // than into the base text.
  HotspotView::SetText(text);
}

void HotspotView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateHotspot(this));
}

void HotspotView::SetText(std::string_view text) {
  if (text.empty()) return;
  // Cut before filling so the host gets at most kMaxLinkText bytes; filling can lengthen the text,
  // so it is cut again afterwards.
  std::string link(text.substr(0, std::min(text.size(), kMaxLinkText)));
  if (ApplicationHost* application = Engine().application) {
    // A link text cut to fit its buffer is still a link.
    [[maybe_unused]] const bool fitted =
        application->ReplacePlaceholders(link, static_cast<int>(kMaxLinkText) + 1, false);
  }
  if (link.size() > kMaxLinkText) link.resize(kMaxLinkText);
  linkText_ = std::move(link);
}

// --- InstructionView ------------------------------------------------------------------------

void InstructionView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateInstruction(this));
}

void InstructionView::Show() {
  const BaseView* element = instruction_.Element().View();
  if (element == nullptr || !element->IsShown()) {
    Hide();
    return;
  }
  BaseViewText::Show();
  GOMREF* visibility = Owner().NearestVisibilityRef();
  // A binding that does not resolve leaves the view shown; only a resolved false value hides it.
  if (visibility != nullptr && visibility->Resolves() && !visibility->IsTrue()) Hide();
}

std::string InstructionView::Text() {
  // Rereads the explanation on every call, so a changed host text shows at once; without an
  // identifier the stored text is returned unchanged.
  if (const std::optional<std::string> identifier = instruction_.ExplanationId())
    SetText(ExplanationFor(*identifier));
  return BaseViewText::Text();
}

bool InstructionView::ConfirmQueuedMessages() { return Owner().Activate(Activation::kClicked); }
