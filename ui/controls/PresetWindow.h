#pragma once
// Library windows made with what is known of them before the native widget exists.
//   ClassStyledWindow     a library window that takes its font and colours from the application
//                         stylesheet's classes alone: it inherits nothing from its parent
//   StyledWindow          a library window styled by the stylesheet's classes, put on its widget
//                         as the toolkit adds it to its parent
//   FontInheritingWindow  a container that keeps the font it inherits for wx alone
//
// A library window styles its native widget for each font or colour it is given: on a live
// widget each one restyles it, and a window with a style of its own shares no computed style
// with its siblings.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/font.h>
#include <wx/window.h>

#include "ui/controls/ControlLook.h"

class wxWindow;

// The font a window made in the parent inherits from it, when the parent's control says that it
// passes one on (WxPlatformControl::PassesFontOn); nothing otherwise.
std::optional<wxFont> InheritedFont(const wxWindow& parent);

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
