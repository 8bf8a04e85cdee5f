/*
 * Keeps at most one open archive per key, each key mapped to a fixed slot by its position in
 * kArchiveKeys. Opening a key replaces whatever that slot held. ReleaseAll(false) keeps the
 * messages archive, so message texts stay readable while the other archives are reopened.
 */
#include "core/data/RepositorySet.h"

std::optional<std::size_t> RepositorySet::Slot(std::string_view key) {
  for (std::size_t i = 0; i < kArchiveKeys.size(); ++i)
    if (kArchiveKeys[i] == key) return i;
  return std::nullopt;
}

bool RepositorySet::Open(std::string_view key, const std::string& path, const std::string& label) {
  const auto slot = Slot(key);
  if (!slot) return false;
  // The old archive is destroyed, closing its file, before the new one is constructed; after a
  // failure the slot stays empty.
  archives_[*slot].reset();
  archives_[*slot] = CArchiveRepos::Construct(path, label);
  return archives_[*slot] != nullptr;
}

bool RepositorySet::OpenFromTable(std::string_view key, const DataFileContext& context) {
  const auto kind = ArchiveKindOf(key);
  if (!kind) return false;
  // The file version supplies the path, and its header text serves as the expected label.
  const auto file = MakeFileVersion(context, *kind);
  return Open(key, file->FullPath(), file->HeaderText());
}

bool RepositorySet::OpenAllButMessages(const DataFileContext& context, bool withTemplates) {
  ReleaseAll(false);
  // Stops at the first archive that fails; archives opened before it stay open.
  for (std::string_view key : {"SCR", "PRT", "TOP", "GUI"})
    if (!OpenFromTable(key, context)) return false;
  return !withTemplates || OpenFromTable("EFR", context);
}

CArchiveRepos* RepositorySet::ArchiveByKey(std::string_view key) const {
  const auto slot = Slot(key);
  return slot ? archives_[*slot].get() : nullptr;
}

bool RepositorySet::HasEntry(std::string_view name, std::string_view key) const {
  const CArchiveRepos* archive = ArchiveByKey(key);
  return archive != nullptr && archive->HasEntry(name);
}

const char* RepositorySet::GetResource(std::string_view name, std::string_view key,
                                       std::size_t* size) {
  CArchiveRepos* archive = ArchiveByKey(key);
  return archive ? archive->GetEntry(name, size) : nullptr;
}

void RepositorySet::ReleaseResource(std::string_view key) {
  if (CArchiveRepos* archive = ArchiveByKey(key)) archive->FreeEntryMemory();
}

std::optional<std::string> RepositorySet::EntryContent(std::string_view name,
                                                       std::string_view key) const {
  CArchiveRepos* archive = ArchiveByKey(key);
  return archive ? archive->EntryContent(name) : std::nullopt;
}

void RepositorySet::Release(std::string_view key) {
  if (const auto slot = Slot(key)) archives_[*slot].reset();
}

void RepositorySet::ReleaseAll(bool alsoMessages) {
  // Slot i belongs to kArchiveKeys[i], so only the slot keyed "MLD" is spared.
  for (std::size_t i = 0; i < archives_.size(); ++i)
    if (alsoMessages || kArchiveKeys[i] != "MLD") archives_[i].reset();
}
