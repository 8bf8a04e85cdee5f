#include "product/appl/ApplicationArchiveSource.h"

#include "core/appl/CAppl.h"

std::optional<std::string> ApplicationArchiveEntry(std::string_view name, std::string_view key) {
  // The archives are wired once per process, before the first application object and across
  // every one after it, so they read the running one.
  CAppl* appl = GetApplication();
  if (appl == nullptr) return std::nullopt;
  std::size_t size = 0;
  const char* entry = appl->GetResource(name, key, &size);
  if (entry == nullptr) return std::nullopt;
  // The size counts the reader's terminator, and the writer stores one of its own.
  std::size_t length = size > 0 ? size - 1 : 0;
  if (length > 0 && entry[length - 1] == '\0') --length;
  std::string text(entry, length);
  appl->ReleaseResource(key);
  return text;
}
