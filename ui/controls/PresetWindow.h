#pragma once
// Library windows made with what is known of them before the native widget exists.
//   InitialLook     the font and colours a window is made with
//   PresetWindow    a library window made in two steps inside its constructor: hidden, its look
//                   stored first
//   ClassStyledWindow  a library window that takes its font and colours from the application
//                   stylesheet's classes alone: it inherits nothing from its parent
//   StyledWindow       a library window styled by the stylesheet's classes, put on its widget
//                   as the toolkit adds it to its parent
//
// A library window styles its native widget for each font or colour it is given: on a live
// widget each one restyles it, and the font and colours it inherited from its parent while it
// was made were applied (and the widget measured) first. Given before the window is made, they
// are applied once, as the widget is made, and nothing is inherited in between. The control
// still applies its font and colours after creation as it always did: the same values change
// nothing then.
//
// One thing a window is measured with depends on that order: the toolkit takes a font that
// replaces the one a widget was first styled with only at its next frame, so a window measured
// meanwhile is measured with the first. A preset therefore gives the font the window inherits
// (InheritedFont), never another, and only where the parent says which one that is: a control
// whose own font differs applies it after creation, as before, and is measured as before.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/window.h>

#include "ui/controls/ControlLook.h"

class wxWindow;

struct InitialLook {
  wxFont font;
  wxColour text;        // invalid: none
  wxColour background;  // invalid: none
};

// The font a window made in the parent inherits from it, when the parent's control says that it
// passes one on (WxPlatformControl::PassesFontOn); nothing otherwise: the window is then made
// without a preset look, as it always was.
std::optional<wxFont> InheritedFont(const wxWindow& parent);

// Stores the look in a window that is not made yet (it must not be: the window's own setters
// would restyle a native widget, which does not exist yet).
void PresetLook(wxWindow& window, const InitialLook& look);

// A library window made in two steps inside its own constructor, with the look, when there is
// one, stored first. While the library makes it, its virtual functions are the library class's
// own, as in the one-step constructor. It is made shown and hidden afterwards by the control, as
// every control starts: a panel made hidden is told by the library that it takes no keyboard
// focus, and Tab then stops on the panel instead of going on to the control inside it.
template <typename Window>
class PresetWindow : public Window {
 protected:
  template <typename... CreateArguments>
  explicit PresetWindow(const std::optional<InitialLook>& look, CreateArguments&&... arguments) {
    if (look) PresetLook(*this, *look);
    Window::Create(std::forward<CreateArguments>(arguments)...);
  }
};

// A library window styled by class (ControlLook.h): marked as soon as its widget is made. A font
// inherited from the parent while it is made would give it a style of its own.
template <typename Window>
class ClassStyledWindow : public Window {
 protected:
  template <typename... CreateArguments>
  explicit ClassStyledWindow(CreateArguments&&... arguments) {
    Window::Create(std::forward<CreateArguments>(arguments)...);
    MarkStyledByClass(*this);
  }
  void InheritAttributes() override {}
};

// A library window styled by classes (ControlLook.h), given as it is made: the toolkit styles its
// widget once, with them, as it adds and realises it in the parent. It inherits nothing from its
// parent while it is made: a font or colour inherited then would give it a style of its own. The
// window keeps its font and colours for wx afterwards (Style...ByClass, KeepTextColour).
template <typename Window>
class StyledWindow : public Window {
 protected:
  template <typename... CreateArguments>
  StyledWindow(std::vector<std::string> classes, wxWindow* parent, CreateArguments&&... arguments) {
    const ClassesOnAdding adding(*parent, std::move(classes));
    Window::Create(parent, std::forward<CreateArguments>(arguments)...);
  }
  void InheritAttributes() override {}
};

// A container whose widget takes the font its parent's widget passes on: the font wx would
// inherit from the parent (one set there to be inherited) is kept for wx alone, for what wx
// measures and hands on to the windows made inside, and the widget gets no style provider of its
// own. With one, the toolkit could share no computed style among the container's children and
// would style every child from scratch.
template <typename Window>
class FontInheritingWindow : public Window {
 public:
  bool SetFont(const wxFont& font) override {
    return inheriting_ ? Window::wxWindowBase::SetFont(font) : Window::SetFont(font);
  }

 protected:
  template <typename... CreateArguments>
  explicit FontInheritingWindow(CreateArguments&&... arguments) {
    Window::Create(std::forward<CreateArguments>(arguments)...);
  }
  // The library's own rule for what a window inherits, the font kept for wx alone.
  void InheritAttributes() override {
    inheriting_ = true;
    Window::InheritAttributes();
    inheriting_ = false;
  }

 private:
  bool inheriting_ = false;
};
