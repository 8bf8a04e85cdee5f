#pragma once
// ApplicationStyle: the one style provider of the whole program, holding the look's stylesheet
// (ui/rules/StyleSheet). It is made and added to the display's screen on the first load, and
// loaded again only when the stylesheet's text changes: every window takes its font and colours
// from it through the classes on its widget, never from a provider of its own.
#include <string>

struct _GtkCssProvider;

class ApplicationStyle {
 public:
  ApplicationStyle() = default;
  ~ApplicationStyle();
  ApplicationStyle(const ApplicationStyle&) = delete;
  ApplicationStyle& operator=(const ApplicationStyle&) = delete;

  // Loads the text unless it is loaded already. Without a display nothing is loaded. Answers
  // whether the provider took a new text.
  bool Load(const std::string& css);
  // What the provider holds (empty before the first load).
  const std::string& Text() const { return loaded_; }
  // How often a text was loaded, and whether the provider exists.
  int Loads() const { return loads_; }
  bool Made() const { return provider_ != nullptr; }

 private:
  _GtkCssProvider* provider_ = nullptr;
  std::string loaded_;
  int loads_ = 0;
};
