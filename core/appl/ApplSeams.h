#pragma once
// The seams of the application object: the product's hooks (CurrentProductHooks(),
// core/appl/ProductHooks.h), which the program entry registers, and the listener that hears of a
// missing hook (tests).
#include <string_view>

class ProductHooks;

struct ApplSeamFields {
  ProductHooks* productHooks = nullptr;
  void (*missingHookListener)(std::string_view hook, std::string_view missing) = nullptr;
};

ApplSeamFields& ApplSeams();
