/*
 * Computes a drop-down list's width from minimum width, widest entry and chrome.
 */
#include "ui/rules/ChoiceRules.h"

#include <algorithm>

int ListWidth(int minimumWidth, int widest, int chrome) {
  const int asked = minimumWidth < 1 && widest > minimumWidth ? widest : minimumWidth;
  return std::max(asked + kListButtonWidth, widest + chrome);
}
