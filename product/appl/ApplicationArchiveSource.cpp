/*
 * Copies a text entry out of the application's resource archive and releases the resource at once.
 * The source object asks its getter for the current application on each load.
 */
#include "product/appl/ApplicationArchiveSource.h"

#include "core/appl/CAppl.h"

std::optional<std::string> ApplicationArchiveEntry(CAppl& application, std::string_view name,
                                                   std::string_view key) {
  std::size_t size = 0;
  const char* entry = application.GetResource(name, key, &size);
  if (entry == nullptr) return std::nullopt;
  // The size counts the reader's terminator, and the writer stores one of its own.
  std::size_t length = size > 0 ? size - 1 : 0;
  if (length > 0 && entry[length - 1] == '\0') --length;
  std::string text(entry, length);
  application.ReleaseResource(key);
  return text;
}

std::optional<std::string> ApplicationArchiveSource::LoadEntry(std::string_view entryName) {
  CAppl* application = application_ ? application_() : nullptr;
  if (application == nullptr) return std::nullopt;
  return ApplicationArchiveEntry(*application, entryName, key_);
}
