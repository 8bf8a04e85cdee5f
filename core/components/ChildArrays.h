#pragma once
// Filling a child array of one element while it is still empty: the way a base class creates
// the children a derived class may already have created with its own classes.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gom/Component.h"

template <class T, class... Args>
void CreateSingleChild(ComponentArray& array, std::string_view name, Component* parent,
                       const Args&... args) {
  if (!array.IsEmpty()) return;
  std::vector<std::unique_ptr<Component>> elements;
  elements.push_back(std::make_unique<T>(args...));
  array.Create(std::move(elements), name, parent);
}

// The one element of an array as a T; null when the array is empty or holds another class.
template <class T>
T* SingleChild(const ComponentArray& array) {
  return array.IsEmpty() ? nullptr : dynamic_cast<T*>(&array.At(0));
}
