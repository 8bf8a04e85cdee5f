#pragma once
// ControlPlace: what the factory hands a control family when it asks it for a control -- the
// view the control is for, where the pen stands (parent control, position in pixels, the
// controller's colour pair) and whether the accessible factory asks. Every create operation of
// the factory is one call of a family's make function (ui/factory/families/), so each family
// adds its controls in its own files:
//
//   families/Screens.h      main window, popups, folder chooser, task menu, toolbar, panel,
//                           message dialog
//   families/Areas.h        context line, content area, commit bar
//   families/Inputs.h       the text inputs (WxControlI...)
//   families/Buttons.h      buttons
//   families/Choices.h      check boxes, radios, list boxes, groups and rows
//   families/Labels.h       labels (and the accessible factory's extra labels)
//   families/Tasks.h        task entries, separators, task labels
//   families/Notes.h        the note window and the instruction button
//   families/Drawings.h     lines, arrows, pictures, value displays
//   families/FileManager.h  the file manager dialog
//   families/Progress.h     the progress dialog
//   families/Printing.h     the print control and its elements
//
// A family answers its control (hidden, as every control starts) or, when it makes none, null
// with the status code it chose (NotMade).
#include <wx/gdicmn.h>

class BaseView;
class WxFactory;
class WxPlatformControl;
class wxWindow;

struct ControlPlace {
  WxFactory& factory;
  BaseView* view = nullptr;
  // The pen's parent as a control of this user interface; null for a top-level window.
  WxPlatformControl* parent = nullptr;
  // The pen's position in the parent's window.
  wxPoint position;
  // The controller's colour pair (code 1: none; 2 to 6: colour-table codes; 7: an RGB value).
  int colourCode = 1;
  int colourValue = 0;
  // The accessible factory asks: the family makes its screen-reader variant, where it has one.
  bool accessible = false;

  // The parent's window, or null.
  wxWindow* ParentWindow() const;
  // No control: the factory's status code becomes `status`, the answer null.
  WxPlatformControl* NotMade(int status = 1) const;
};
