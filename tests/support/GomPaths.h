#pragma once
// Members reached by their paths, as a screen reaches them through the access layer, for tests
// that prepare and read a model tree ("aangever.box2.bDone", a function when the path ends in
// "()"). A path that does not resolve fails the running test.
#include <string>
#include <string_view>

#include "core/values/GomValue.h"

class Component;

struct GomMember {
  int component = -1;
  int member = -1;  // -1 when the path names a component or does not resolve
};

GomMember MemberAtPath(std::string_view path);
// The component a path names (it must resolve; the root otherwise).
Component& ComponentAtPath(std::string_view path);

// Read without force, as a screen reads; or with force, past relevance.
GomValue ReadAtPath(std::string_view path);
GomValue ReadForcedAtPath(std::string_view path);
// A write with force and without change reactions (a file being read, a test's preparation); it
// clears the calculation cache as every write does.
void WriteAtPath(std::string_view path, const GomValue& value);
inline void WriteAtPath(std::string_view path, std::string_view text) {
  WriteAtPath(path, GomValue::FromText(text));
}
// What a screen does when the user leaves a field: the change hooks around a write without force
// (ignored by a component that does not apply).
void EditAtPath(std::string_view path, std::string_view text);

// A number as a screen test compares it: "" when empty, else "%.10g" ("30000", "-500", "0.5").
std::string AmountText(const GomValue& value);
