/*
 * Casts the top of a component's tree to ModelRoot; gives null otherwise.
 */
#include "core/components/ModelRoot.h"

ModelRoot* RootOf(const Component& component) {
  return dynamic_cast<ModelRoot*>(&const_cast<Component&>(component).Top());
}
