/*
 * Runs last year's file through a fresh take-over mapper tree that writes nothing, to learn
 * whether any of its records fails to read. The file is read whole and parsed against the model's
 * document kinds. Only a take-over kind goes on: its records are fed to the tree in file order,
 * and the tree's damaged flag is the answer.
 */
#include "product/takeover/TakeOverCheck.h"

#include <new>

#include "core/components/ModelHost.h"
#include "core/savefile/FileReplace.h"
#include "core/savefile/SavedReturnFile.h"
#include "core/savefile/SavedReturnFormat.h"
#include "product/takeover/XRCOvernm.h"

namespace {

// The take-over's own rule (XRCGOM::StartOvernemen): a row after this year's own kind.
bool IsTakeOverKind(int year, int typeCode) {
  const std::vector<DocumentKind>& kinds = ModelIdentity().documentKinds;
  // Row 0 is skipped, and the scan stops at the first row with an empty extension, so no row after
  // that gap can match.
  for (std::size_t row = 1; row < kinds.size() && !kinds[row].extension.empty(); ++row) {
    if (kinds[row].typeCode == typeCode && kinds[row].year == year) return true;
  }
  return false;
}

}  // namespace

bool TakeOverFileIsDamaged(const std::string& path) {
  if (CurrentModelHost() == nullptr) return false;
  try {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, SavedReturnFile::kMaxFileSize)) return false;
    savefile::ParsedReturn parsed;
    if (savefile::ParseSavedReturn(bytes, ModelIdentity().documentKinds,
                                   savefile::ParseDepth::kWhole, parsed) != FileState::kOk) {
      return false;  // the reader reports it
    }
    if (!IsTakeOverKind(parsed.summary.taxYear, parsed.summary.documentTypeCode)) return false;
    XRCOvernm tree(parsed.summary.documentTypeCode);
    // The mappers must exist before the first record is fed, or no record would find a mapper to
    // take it.
    tree.MaakOnderdelen();
    savefile::MemberRecords records(bytes, parsed);
    for (savefile::MemberRecord record; records.Next(record);) {
      // Whether a record was taken does not matter here; only the damage the tree records counts.
      [[maybe_unused]] const bool taken = tree.NeemWaardeOver(record.path, record.value);
    }
    return tree.IsDamaged();
  } catch (const std::bad_alloc&) {
    return false;  // the reader refuses it the same way
  }
}
