#pragma once
// Paths below a component: child names joined by '.' ("oversit.dubbelBel", "loon(2)"), each found
// below the one before (a shared child counts under every instance of its owner's class). The
// pages, the calculation and the product read their neighbours this way, relative to the component
// that asks (usually a person's return), never from the root.
//
// The calculation and the product name what they read as ReadPath constants, listed in one table
// per layer (calculation/InputPaths.h, product/root/ProductPaths.h) that a test resolves against
// the real tree: a misspelt segment fails that test instead of reading as "not there yet".
#include <string_view>

#include "core/gom/Component.h"
#include "core/values/GomValue.h"

// A component below another and, for a value, the member read there.
class ReadPath {
 public:
  // Only constants: a path is written once, in its layer's table. A path with an empty segment
  // ("box1..loon", "box1.loon.") or a member with a dot does not compile.
  explicit consteval ReadPath(std::string_view component, std::string_view member = {})
      : component_(component), member_(member) {
    if (!WellFormed(component) || member.find('.') != std::string_view::npos) {
      throw "a path of child names joined by single dots, and a member name without one";
    }
  }

  // Child names joined by '.'; empty: the component read from itself.
  constexpr std::string_view Component() const { return component_; }
  // The member's name; empty when the component itself is read.
  constexpr std::string_view Member() const { return member_; }

 private:
  static constexpr bool WellFormed(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '.' || path.back() == '.') return false;
    return path.find("..") == std::string_view::npos;
  }

  std::string_view component_;
  std::string_view member_;
};

// The component at the path below `from`; `from` itself for an empty path; null when a step is
// missing.
Component* ChildAtPath(const Component& from, const ReadPath& path);
// The member the path names below `from`, read without force as a screen reads it (an empty value
// while its component does not apply); Unset when the component or the member is missing. A read
// from inside the model: the calculation cache is left as it is.
GomValue ReadBelow(const Component& from, const ReadPath& path);
