#pragma once
// The script attributes that only some kinds of controller have, and how the builders set them.
//   width                              the columns a text shows in or wraps at: inputs (their
//                                      visible width), labels, radio items and check boxes
//                                      (TextWidthAttribute)
//   character class, maximum length    the inputs (ITextController)
//   decimals                           the number family (INumericController)
// The functions below set an attribute on a controller of any kind and pass over a kind without
// it, as a script that gives such a kind the attribute has always been read.
#include "core/iface/PlatformFactory.h"

class BaseController;

// A kind whose text has a width in columns.
class TextWidthAttribute {
 public:
  virtual ~TextWidthAttribute() = default;
  virtual void SetTextWidth(int width) = 0;
};

void SetWidthAttribute(BaseController& controller, int width);
void SetCharacterClassAttribute(BaseController& controller, CharacterClass characterClass);
void SetMaxLengthAttribute(BaseController& controller, int maxLength);
void SetDecimalsAttribute(BaseController& controller, int decimals);
