/*
 * Finds an earlier-year saved file to take over and carries out the user's answer on the take-over
 * screen. ACTInitOvernemen runs FindCandidates, which walks the host's document-kind rows from row
 * 1 and searches each row's earlier data folder for files with that row's extension and tax year.
 * One match fills the name, number, year and type attributes and keeps the file. Two matches keep
 * only a path and leave the names empty, which decides which of the two questions applies. ACTDoOk
 * then opens the single file, opens the file manager in the folder, or marks the take-over done.
 * Every call into the program goes through Platform().
 */
#include "product/takeover/COvernemen.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/appl/CAppl.h"
#include "core/components/ChildArrays.h"
#include "core/components/ModelHost.h"
#include "core/data/FileState.h"
#include "core/root/CGOM.h"
#include "product/root/XRCGOM.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// FindCandidates takes a document-kind row only when its kindMask equals this value exactly, not
// when the bit is merely set. OpenFileManager passes the same value to EnableDocumentKinds.
constexpr int kTakeOverMask = 2;

// Without a running program: the earlier folders are searched as ever, nothing opens.
class NoProgramTakeOver final : public TakeOverPlatform {
 public:
  std::optional<std::string> FindEarlierDataFolder(int row) override {
    return ::FindEarlierDataFolder(row);
  }
  // Opening always fails here, so ACTDoOk with the single-file answer clears the busy flag and
  // returns false.
  bool OpenReturnFile(std::string_view /*path*/) override { return false; }
  void EnableDocumentKinds(int /*mask*/) override {}
  bool OpenFileManager(std::string_view /*folder*/) override { return false; }
  // The number is passed through unchanged.
  std::string DisplayCitizenNumber(std::string_view number) override { return std::string(number); }
  void KeepScreenOutOfTaskHistory() override {}
};

std::string TextOf(const Attribute& attribute) { return ReadForced(attribute).Text(); }

// A missing (null) question counts as not answered J.
bool HasAnswerJ(COvernemenVraag* question) {
  return question != nullptr && ReadForced(question->cAntwoord_).Text() == "J";
}

// Null when the question's parent is not a COvernemen; both question IsApplicable overrides then
// answer false.
COvernemen* TakeOverOf(const Component& question) {
  return dynamic_cast<COvernemen*>(question.Parent());
}

// Whether an entry's name ends in the extension, letters compared without case.
bool HasExtension(const std::string& name, std::string_view extension) {
  // An empty extension, or a name shorter than the extension, never matches. Only ASCII A to Z are
  // folded, so "DATA.ABC" matches ".abc".
  if (extension.empty() || name.size() < extension.size()) return false;
  const std::string_view tail = std::string_view(name).substr(name.size() - extension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(tail[i]) != lower(extension[i])) return false;
  }
  return true;
}

}  // namespace

// Codes other than the two below give empty text, which FindCandidates writes to sOverneemType_ as
// it is.
std::string DocumentTypeWord(int typeCode) {
  switch (typeCode) {
    case 0x4942:  // income-tax return
      return "aangifte";
    case 0x5852:  // this product's request
      return "verzoek";
    default:
      return {};
  }
}

// --- the questions -----------------------------------------------------------------------------

constexpr MemberEntry kVraagRows[] = {
    TransientRow<&COvernemenVraag::cAntwoord_>("cAntwoord"),
};
constinit const MemberTable COvernemenVraag::kMemberTable{kVraagRows, &Component::kMemberTable};

// Applies only after a single match: only that branch of FindCandidates fills the name and number,
// and the several-files branch leaves both empty. A single file whose summary lacks a name or a
// number makes neither question apply.
bool CEnkeleAangifteOvernemenVraag::IsApplicable() {
  const COvernemen* owner = TakeOverOf(*this);
  return Component::IsApplicable() && owner != nullptr && owner->GegevensUitAangifte() &&
         !TextOf(owner->sOverneemNaam_).empty() && !TextOf(owner->sOverneemSoFiNr_).empty();
}

// The mirror case: a candidate exists, yet both name and number are empty, as after the
// several-files branch.
bool CMeerdereAangiftesOvernemenVraag::IsApplicable() {
  const COvernemen* owner = TakeOverOf(*this);
  return owner != nullptr && owner->GegevensUitAangifte() &&
         TextOf(owner->sOverneemNaam_).empty() && TextOf(owner->sOverneemSoFiNr_).empty();
}

// --- COvernemen --------------------------------------------------------------------------------

constexpr MemberEntry kOvernemenRows[] = {
    AttributeRow<&COvernemen::sOverneemNaam_>("sOverneemNaam"),
    AttributeRow<&COvernemen::sOverneemSoFiNr_>("sOverneemSoFiNr"),
    AttributeRow<&COvernemen::sOverneemNaamPartner_>("sOverneemNaamPartner"),
    AttributeRow<&COvernemen::sOverneemSoFiNrPartner_>("sOverneemSoFiNrPartner"),
    AttributeRow<&COvernemen::sOverneemJaar_>("sOverneemJaar"),
    AttributeRow<&COvernemen::sOverneemType_>("sOverneemType"),
    FunctionRow<&COvernemen::ACTDoOk>("ACTDoOk"),
    FunctionRow<&COvernemen::ACTInitOvernemen>("ACTInitOvernemen"),
    FunctionRow<&COvernemen::ACTNietInTaakHistory>("ACTNietInTaakHistory"),
    FunctionRow<&COvernemen::VISOvernemenJa>("VISOvernemenJa"),
};
constinit const MemberTable COvernemen::kMemberTable{kOvernemenRows, &Component::kMemberTable};

void COvernemen::CreateChildren() {
  // ORDER: creation order of the take-over's questions.
  CreateSingleChild<CEnkeleAangifteOvernemenVraag>(enkeleAangifteOvernemenVraag_,
                                                   "enkeleAangifteOvernemenVraag", this);
  CreateSingleChild<CMeerdereAangiftesOvernemenVraag>(meerdereAangiftesOvernemenVraag_,
                                                      "meerdereAangiftesOvernemenVraag", this);
}

COvernemenVraag* COvernemen::EnkeleVraag() const {
  return SingleChild<COvernemenVraag>(enkeleAangifteOvernemenVraag_);
}
COvernemenVraag* COvernemen::MeerdereVraag() const {
  return SingleChild<COvernemenVraag>(meerdereAangiftesOvernemenVraag_);
}

// Resolution order: a platform set by SetPlatform, then the product root's ProgramTakeOver, then
// one NoProgramTakeOver that every instance shares through the function-local static.
TakeOverPlatform& COvernemen::Platform() const {
  if (platform_ != nullptr) return *platform_;
  if (const XRCGOM* root = ProductRootOf(*this);
      root != nullptr && root->ProgramTakeOver() != nullptr)
    return *root->ProgramTakeOver();
  static NoProgramTakeOver none;
  return none;
}

// Also needs the flag that FindCandidates sets. The flag is false before the first search and
// after a search that finds nothing.
bool COvernemen::IsApplicable() {
  const CGOM* root = GomRootOf(*this);
  return Component::IsApplicable() && root != nullptr && root->TakeOverMark() != 'J' &&
         bGegevensUitAangifte_;
}

bool COvernemen::FindCandidates() {
  // Clearing with force first keeps an earlier search's names from showing after this one.
  // sBestandNaam_ and sBestandPath_ are not cleared and keep their last values.
  for (Attribute* text : {&sOverneemNaam_, &sOverneemSoFiNr_, &sOverneemNaamPartner_,
                          &sOverneemSoFiNrPartner_, &sOverneemJaar_, &sOverneemType_}) {
    Write(*text, GomValue::FromText(""), kForced);
  }
  bGegevensUitAangifte_ = false;
  CGOM* root = GomRootOf(*this);
  const ModelHost* host = CurrentModelHost();
  if (root == nullptr || host == nullptr) return false;
  const auto& kinds = host->Identity().documentKinds;
  // Row 0 is this year's own kind, never a take-over source.
  for (std::size_t row = 1; row < kinds.size() && !kinds[row].extension.empty(); ++row) {
    const DocumentKind& kind = kinds[row];
    if (!kind.enabled || kind.kindMask != kTakeOverMask) continue;
    const std::optional<std::string> folder = Platform().FindEarlierDataFolder(int(row));
    if (!folder) continue;
    int matches = 0;
    std::string matched;
    std::string last;
    std::error_code error;
    // With the error_code form, a missing or unreadable folder gives an empty range, and the row
    // simply yields no match.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
      std::error_code kindError;
      // If the entry's type cannot be read, it is not treated as a directory and goes on to the
      // extension check.
      if (entry.is_directory(kindError)) continue;
      const std::string path = entry.path().string();
      if (!HasExtension(entry.path().filename().string(), kind.extension)) continue;
      last = path;
      ReturnFileSummary summary;
      // A file whose summary cannot be read, or whose tax year is not the row's year, is skipped;
      // last was already set for it.
      if (!root->ReadFileSummary(path, &summary) || summary.taxYear != kind.year) continue;
      matched = path;
      // A second match is enough to know there are several. At this break, last and matched both
      // hold the second file's path.
      if (++matches == 2) break;
    }
    // Several files: only the path is kept, for the folder ACTDoOk opens, and the search ends with
    // this row.
    if (matches >= 2) {
      bGegevensUitAangifte_ = true;
      sBestandPath_ = last;
      break;
    }
    if (matches == 1) {
      ReturnFileSummary summary;
      // The summary is read again because the loop's copy went out of scope. If this read fails,
      // the row is dropped and the next row is searched.
      if (!root->ReadFileSummary(matched, &summary)) continue;
      Write(sOverneemNaam_, GomValue::FromText(summary.nameDeclarant), kForced);
      Write(sOverneemSoFiNr_, GomValue::FromText(summary.citizenNumberDeclarant), kForced);
      Write(sOverneemNaamPartner_, GomValue::FromText(summary.namePartner), kForced);
      Write(sOverneemSoFiNrPartner_, GomValue::FromText(summary.citizenNumberPartner), kForced);
      sBestandNaam_ = matched;
      Write(sOverneemJaar_, GomValue::FromText(std::to_string(kind.year)), kForced);
      Write(sOverneemType_, GomValue::FromText(DocumentTypeWord(kind.typeCode)), kForced);
      bGegevensUitAangifte_ = true;
      break;
    }
  }
  // Runs after every outcome; when nothing was found the number is empty and left as it is.
  const std::string number = TextOf(sOverneemSoFiNr_);
  if (!number.empty()) {
    Write(sOverneemSoFiNr_, GomValue::FromText(Platform().DisplayCitizenNumber(number)), kForced);
  }
  return bGegevensUitAangifte_;
}

GomValue COvernemen::ACTInitOvernemen() {
  // With no candidate the take-over is marked done at once. The screen still opens, and
  // COvernemen::IsApplicable is false because the flag is false.
  if (!FindCandidates()) {
    if (CGOM* root = GomRootOf(*this)) root->MarkTakeOverDone();
  }
  return Bool(true);  // the screen opens whether or not a candidate was found
}

// Document kinds are enabled before either path. A given folder is opened directly, even when it
// is empty text. Only without one is the first enabled row with an earlier folder used, and that
// scan starts at row 0, unlike the search.
bool COvernemen::OpenFileManager(const std::optional<std::string>& folder) {
  Platform().EnableDocumentKinds(kTakeOverMask);
  if (folder) return Platform().OpenFileManager(*folder);
  const ModelHost* host = CurrentModelHost();
  if (host == nullptr) return false;
  const auto& kinds = host->Identity().documentKinds;
  for (std::size_t row = 0; row < kinds.size(); ++row) {
    if (!kinds[row].enabled) continue;
    if (const std::optional<std::string> earlier = Platform().FindEarlierDataFolder(int(row))) {
      return Platform().OpenFileManager(*earlier);
    }
  }
  return false;
}

// The busy flag is set first and cleared only on the two failure returns below; the success and
// several-files paths leave it set.
GomValue COvernemen::ACTDoOk() {
  CGOM* root = GomRootOf(*this);
  if (root == nullptr) return Bool(false);
  root->SetTakeOverBusy(true);
  if (HasAnswerJ(EnkeleVraag())) {
    // A file that does not open is reported (the open reports its own failures; one that went
    // away since the search is reported here, where the open would offer to empty the request)
    // and the take-over stays to be done, the open request as it was.
    std::error_code error;
    // The error_code form returns false instead of throwing when the file has gone since the
    // search.
    if (!std::filesystem::is_regular_file(sBestandNaam_, error)) {
      if (ModelHost* host = CurrentModelHost()) {
        host->ShowFileError(FileState::kCannotRead, sBestandNaam_);
      }
      root->SetTakeOverBusy(false);
      return Bool(false);
    }
    if (!Platform().OpenReturnFile(sBestandNaam_)) {
      root->SetTakeOverBusy(false);
      return Bool(false);
    }
    root->MarkTakeOverDone();
    return Bool(true);
  }
  if (HasAnswerJ(MeerdereVraag())) {
    // "dir/sub/file.ext" gives "dir/sub/", keeping the trailing separator. A path without a
    // separator gives empty text, which OpenFileManager still treats as a given folder.
    const std::size_t cut = sBestandPath_.find_last_of("/\\");
    const std::string folder =
        cut == std::string::npos ? std::string() : sBestandPath_.substr(0, cut + 1);
    // Here the busy flag is not cleared and the take-over is not marked done; the result is
    // whether the file manager opened.
    return Bool(OpenFileManager(folder));
  }
  // Neither question was answered J, so the take-over ends without opening anything.
  root->MarkTakeOverDone();
  return Bool(true);
}

GomValue COvernemen::ACTNietInTaakHistory() {
  Platform().KeepScreenOutOfTaskHistory();
  return Bool(true);  // nothing to refuse
}

// True when either question is answered J.
GomValue COvernemen::VISOvernemenJa() {
  return Bool(HasAnswerJ(EnkeleVraag()) || HasAnswerJ(MeerdereVraag()));
}
