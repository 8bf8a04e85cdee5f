/*
 * Each function sets a script attribute by casting the controller to the interface that carries
 * it. A controller without that interface is passed over unchanged, with no error.
 */
#include "formengine/controllers/ScriptAttributes.h"

#include "formengine/controllers/InputControllers.h"

void SetWidthAttribute(BaseController& controller, int width) {
  if (auto* sized = dynamic_cast<TextWidthAttribute*>(&controller)) sized->SetTextWidth(width);
}

void SetCharacterClassAttribute(BaseController& controller, CharacterClass characterClass) {
  if (auto* input = dynamic_cast<ITextController*>(&controller))
    input->SetCharacterClass(characterClass);
}

void SetMaxLengthAttribute(BaseController& controller, int maxLength) {
  if (auto* input = dynamic_cast<ITextController*>(&controller)) input->SetMaxLength(maxLength);
}

void SetDecimalsAttribute(BaseController& controller, int decimals) {
  if (auto* number = dynamic_cast<INumericController*>(&controller)) number->SetDecimals(decimals);
}
