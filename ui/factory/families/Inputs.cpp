/*
 * Makes every input control through one template: each public maker names the control class, packs
 * its constructor arguments in a tuple and passes the rest to Create, and the template builds the
 * control, creates its window and hands it to its container. Only the amount, factor and balance
 * inputs take constructor arguments, and they also pass a trailing 0L to Create. Minimum lengths
 * are accepted but never passed on.
 */
#include "ui/factory/families/Inputs.h"

#include <tuple>
#include <utility>

#include "ui/controls/inputs/NumericInputs.h"
#include "ui/controls/inputs/TextInputs.h"

namespace {

// Makes the control and lets it create its window at the pen; a control that cannot (no parent
// window) goes again and the factory reports status 1. The accessible factory makes the same
// controls: they follow the screen-reader mode themselves.
template <class Control, class... ControlArgs, class... CreateArgs>
WxPlatformControl* Make(const ControlPlace& place, std::tuple<ControlArgs...> controlArgs,
                        CreateArgs... createArgs) {
  // Checked before anything is built, so a missing parent window costs no allocation and answers
  // through NotMade.
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  // std::apply spreads the tuple into the constructor: an empty tuple gives Control(),
  // std::tuple<bool>(true) gives Control(true).
  auto* control = std::apply([](auto... args) { return new Control(args...); }, controlArgs);
  // Create gets the view, the parent window and the pen position, then the maker's trailing
  // arguments, e.g. maxLength, visibleWidth and characterClass for plain text.
  if (!control->Create(place.view, parent, place.position, createArgs...)) {
    // Never shown and never given to a view: it goes at once.
    delete control;
    return place.NotMade();
  }
  place.parent->ArrangeChild(*control);  // the container decides where its children stand
  return control;
}

}  // namespace

WxPlatformControl* MakeTextInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                 CharacterClass characterClass) {
  return Make<WxControlIText>(place, std::tuple<>(), maxLength, visibleWidth, characterClass);
}

// The minimum length is dropped here: the views check it and the control never sees it.
WxPlatformControl* MakeSoFiInput(const ControlPlace& place, int /*minLength*/, int maxLength,
                                 int visibleWidth) {
  return Make<WxControlISoFi>(place, std::tuple<>(), maxLength, visibleWidth);
}

WxPlatformControl* MakePasswordInput(const ControlPlace& place, int /*minLength*/, int maxLength,
                                     int visibleWidth) {
  return Make<WxControlIPasswd>(place, std::tuple<>(), maxLength, visibleWidth);
}

WxPlatformControl* MakePincodeInput(const ControlPlace& place, int /*minLength*/, int maxLength,
                                    int visibleWidth) {
  return Make<WxControlIPincode>(place, std::tuple<>(), maxLength, visibleWidth);
}

WxPlatformControl* MakeDateInput(const ControlPlace& place, int /*minLength*/, int maxLength,
                                 int visibleWidth) {
  return Make<WxControlIDate>(place, std::tuple<>(), maxLength, visibleWidth);
}

WxPlatformControl* MakeDayMonthInput(const ControlPlace& place, int /*minLength*/, int maxLength,
                                     int visibleWidth) {
  return Make<WxControlIDayMonth>(place, std::tuple<>(), maxLength, visibleWidth);
}

WxPlatformControl* MakeMultiInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                  int lineCount) {
  // The line count is the third trailing argument to Create, after maxLength and visibleWidth.
  return Make<WxControlIMulti>(place, std::tuple<>(), maxLength, visibleWidth, lineCount);
}

WxPlatformControl* MakeNumberInput(const ControlPlace& place, int maxLength, int visibleWidth) {
  return Make<WxControlINumber>(place, std::tuple<>(), maxLength, visibleWidth);
}

WxPlatformControl* MakePercentageInput(const ControlPlace& place, int maxLength, int visibleWidth) {
  return Make<WxControlIPerc>(place, std::tuple<>(), maxLength, visibleWidth);
}

WxPlatformControl* MakeValueInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                  bool negativeAllowed) {
  // The negative flag goes to the constructor, while the 0L appended after the widths goes to
  // Create as a long.
  return Make<WxControlIValue>(place, std::tuple<bool>(negativeAllowed), maxLength, visibleWidth,
                               0L);
}

WxPlatformControl* MakeFactorInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                   bool negativeAllowed) {
  return Make<WxControlIFactor>(place, std::tuple<bool>(negativeAllowed), maxLength, visibleWidth,
                                0L);
}

WxPlatformControl* MakeBalanceInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                    int option) {
  // The option is a constructor argument, as the negative flag is for the amount and factor
  // inputs.
  return Make<WxControlIBalance>(place, std::tuple<int>(option), maxLength, visibleWidth, 0L);
}
