#pragma once
// The accessible name and description of a window, handed to the accessibility toolkit (ATK)
// directly: wx has no accessibility support on GTK. A screen reader reaches them over the
// accessibility bus (AT-SPI) as the window's name and description.
#include <string>
#include <string_view>
#include <vector>

class wxWindow;
typedef struct _AtkObject AtkObject;

// Sets the name and description (Windows-1252 texts) of the window's accessible object.
void SetAccessibleText(wxWindow& window, std::string_view name, std::string_view description);
// Sets the name (a Windows-1252 text) of an accessible object that has no window of its own (a
// notebook's tab, a toolbar's button); null: nothing.
void SetAccessibleName(AtkObject* object, std::string_view name);
// Gives the window the status-bar role: a screen reader finds it as the window's status line
// (the library draws its status bar itself, which the toolkit knows only as a plain panel).
void MarkAsStatusLine(wxWindow& window);
// Marks the label as the field's label: the field is labelled by it, the label labels the field.
// A field keeps one label: an earlier one is replaced.
void SetAccessibleLabel(wxWindow& field, wxWindow& label);
// Marks `next` as the field that continues `field` under the same name (the end of a period,
// the other part of a balance): a screen reader tells the two apart by that flow.
void SetAccessibleFlow(wxWindow& field, wxWindow& next);
// The name and description as the toolkit holds them (UTF-8), for tests.
std::string_view AccessibleName(wxWindow& window);
std::string_view AccessibleDescription(wxWindow& window);
// The toolkit's name of the window's role ("text", "check box", "radio button" ...), for tests.
std::string AccessibleRole(wxWindow& window);
// What the window is labelled by (name in UTF-8, and which object), and the object it continues
// (null: none), for tests.
struct AccessibleTarget {
  std::string name;
  const void* object = nullptr;
};
std::vector<AccessibleTarget> AccessibleLabels(wxWindow& window);
const void* AccessibleFlowsFrom(wxWindow& window);
