/*
 * Gives each decoration controller its matching view and prints lines and arrows at the print
 * panel's cursor. Both print methods refuse without a panel or when invisible, and leave the bound
 * and filled counts untouched.
 */
#include "formengine/controllers/DisplayControllers.h"

#include <memory>

#include "formengine/print/PrintPanel.h"
#include "formengine/views/DisplayViews.h"

BitmapController::BitmapController() { SetView(std::make_unique<BitmapView>(*this)); }

LineController::LineController() { SetView(std::make_unique<LineView>(*this)); }

ArrowController::ArrowController() { SetView(std::make_unique<ArrowView>(*this)); }

bool LineController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                 int& /*filledCount*/) {
  if (panel == nullptr || !IsVisible()) return false;
  ::Cursor& cursor = panel->Cursor();
  // The line's row counts from the cursor's row, and the cursor stays moved down for whatever
  // prints next.
  cursor.MoveTo(cursor.Column(), cursor.Row() + Row());
  // A number value of 0 prints as 1.
  panel->AddLine(0, Column(), static_cast<int>(operator_), numberValue_ != 0 ? numberValue_ : 1,
                 length_, static_cast<int>(lineStyle_), IsHorizontal());
  return true;
}

bool ArrowController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                  int& /*filledCount*/) {
  if (panel == nullptr || !IsVisible()) return false;
  ::Cursor& cursor = panel->Cursor();
  const int startRow = cursor.Row();
  cursor.MoveTo(cursor.Column(), startRow + Row());
  // The end cell counts from the same origin as the arrow's own row.
  panel->AddArrow(0, Column(), endRow_ - 1 - Row(), endColumn_);
  // The cursor goes back to its starting row, so the arrow takes no height of its own.
  cursor.MoveTo(cursor.Column(), startRow);
  return true;
}
