/*
 * Turns the integer kind and button-set codes into a MessageStyle. ButtonsOf picks the buttons,
 * and StyleOfMessage adds the icon, the preselected button and the Escape answer. The other
 * functions give default titles, answer codes and Dutch button labels.
 */
#include "ui/rules/MessageRules.h"

#include <algorithm>

namespace {

using enum MessageButton;

constexpr int kInformationKind = 1;
constexpr int kWarningKind = 2;
constexpr int kErrorKind = 3;

bool Has(const std::vector<MessageButton>& buttons, MessageButton button) {
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// Set 1 and any unknown set both reach default and show OK alone; only set 0 depends on the kind.
std::vector<MessageButton> ButtonsOf(int kind, int buttonSet) {
  switch (buttonSet) {
    case 0:
      // A warning asks; every other kind informs.
      if (kind == kWarningKind) return {kYes, kNo};
      return {kOk};
    case 2:
      return {kYes, kNo};
    case 3:
      return {kOk, kCancel};
    case 4:
      return {kYes, kNo, kCancel};
    default:
      return {kOk};
  }
}

}  // namespace

MessageStyle StyleOfMessage(int kind, int buttonSet) {
  MessageStyle style;
  switch (kind) {
    case kInformationKind:
      style.icon = MessageIcon::kInformation;
      break;
    case kWarningKind:
      style.icon = MessageIcon::kWarning;
      break;
    case kErrorKind:
      style.icon = MessageIcon::kError;
      break;
    default:
      style.icon = MessageIcon::kNone;
      break;
  }
  style.buttons = ButtonsOf(kind, buttonSet);
  // front() is valid because every branch of ButtonsOf returns at least one button.
  style.preselected = style.buttons.front();
  // Example: kind 2 with set 0 gives Yes, No and preselects No; kind 1 with set 3 gives OK, Cancel
  // and preselects Cancel; a warning with set 1 has one button and keeps OK.
  const bool preselectSecond = kind == kWarningKind || buttonSet == 3;
  if (preselectSecond && style.buttons.size() > 1) style.preselected = style.buttons[1];
  // Example: Yes, No, Cancel gives Cancel; Yes, No gives No; OK alone gives OK.
  if (Has(style.buttons, kCancel)) {
    style.escape = kCancel;
  } else if (Has(style.buttons, kNo)) {
    style.escape = kNo;
  } else {
    style.escape = kOk;
  }
  return style;
}

std::string_view DefaultMessageTitle(int kind) {
  switch (kind) {
    case kInformationKind:
      return "Info";
    case kWarningKind:
      return "Let op!";
    case kErrorKind:
      return "Fout!";
    default:
      return {};
  }
}

int AnswerOfButton(MessageButton button) {
  switch (button) {
    case kOk:
      return 1;
    case kYes:
      return 2;
    case kNo:
      return 3;
    case kCancel:
      return 4;
  }
  // Reached only for a value outside the enumerators, which then answers OK.
  return 1;
}

std::string_view MessageButtonLabel(MessageButton button) {
  switch (button) {
    case kOk:
      return "OK";
    case kYes:
      return "&Ja";
    case kNo:
      return "&Nee";
    case kCancel:
      return "Annuleren";
  }
  return "OK";
}
