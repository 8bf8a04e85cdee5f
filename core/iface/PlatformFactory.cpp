/*
 * Reads the installed factory and implements the platform-neutral text copy.
 */
#include "core/iface/PlatformFactory.h"

#include <algorithm>

#include "core/iface/IfaceSeams.h"

AbstractPlatformFactory* GetPlatformFactory() noexcept { return IfaceSeams().platformFactory; }

bool CopyTextForPlatform(PlatformCopy way, int flag, std::string_view source, std::string& target,
                         int size) {
  std::size_t length = source.size();
  // Size 5 keeps at most 4 bytes, size 0 or 1 keeps none, and a negative size keeps the whole
  // text.
  if (size >= 0) length = std::min(length, static_cast<std::size_t>(size > 0 ? size - 1 : 0));
  target.assign(source.substr(0, length));
  if (way == PlatformCopy::kTyped && flag == 0)
    std::replace(target.begin(), target.end(), '\t', ' ');
  return false;
}
