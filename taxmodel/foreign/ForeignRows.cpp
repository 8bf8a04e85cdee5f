/*
 * Gives the foreign income rows their empty and complete checks, and gives the withheld foreign
 * tax its applicability and too-high warnings. A row's country choice offers only the countries
 * flagged D. ChosenFlags finds the flag letters of the chosen code, and the row questions and the
 * wage and sports withholdings decide from those letters, the answers and the row amount whether
 * they are asked. Each withholding row class creates its withholding and questions before calling
 * its base's CreateChildren, which creates "land". A change of the row amount rewrites a filled
 * withholding so that what depends on it is worked out again.
 */
#include "taxmodel/foreign/ForeignRows.h"

#include "core/components/ChildArrays.h"
#include "core/gom/CalcCache.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"

namespace {

GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kForeignRowRows[] = {
    AttributeRow<&CRegelSpecBuitenland::sOmschrijving_>("sOmschrijving"),
    AttributeRow<&CRegelSpecBuitenland::wBedrag_>("wBedrag"),
    FunctionRow<&CRegelSpecBuitenland::TXTGekozenLand>("TXTGekozenLand"),
};
constinit const MemberTable CRegelSpecBuitenland::kMemberTable{kForeignRowRows,
                                                               &CRegel::kMemberTable};

constexpr MemberEntry kBronbelastingRows[] = {
    FunctionRow<&CBronbelasting::WRNBronbelastingTeHoog>("WRNBronbelastingTeHoog"),
    FunctionRow<&CBronbelasting::WRNBronbelasting03TeHoog>("WRNBronbelasting03TeHoog"),
    FunctionRow<&CBronbelasting::WRNBronbelasting025TeHoog>("WRNBronbelasting025TeHoog"),
    FunctionRow<&CBronbelasting::ERRRegelOK>("ERRRegelOK"),
};
constinit const MemberTable CBronbelasting::kMemberTable{kBronbelastingRows,
                                                         &CBedrag::kMemberTable};

// --- the country ---------------------------------------------------------------------------------

bool CDubbelBelastLand::IsOffered(const CodeTableRow& row) {
  // CountryHasFlag is false for the end row, so the end row is never offered.
  return CountryHasFlag(row, kOfferedForRows);
}

std::string CDubbelBelastLand::ChosenFlags() {
  // Until the country is answered there are no flags, so HasFlag is false for every letter.
  if (!Beantwoord().IsTrue()) return {};
  // The enumeration restarts, as a screen's would; the walk stops at the end row.
  [[maybe_unused]] const GomValue restarted = Init();  // always true
  const GomValue answer = Read(sAntwoord_);
  for (const CodeTableRow& row : CodeTable()) {
    // The end row has a null code. Stopping here keeps FromText from ever being given a null
    // pointer.
    if (row.code == nullptr) break;
    // Only an offered row can match. Example: if the matching row's flags are "DC",
    // HasFlag(kAsksPension) becomes true.
    if (IsOffered(row) && ValueEquals(answer, GomValue::FromText(row.code))) return row.flags;
  }
  return {};
}

bool CDubbelBelastLand::HasFlag(char letter) {
  // Walks the table again on each call, since ChosenFlags is not memoised.
  return ChosenFlags().find(letter) != std::string::npos;
}

// --- rows --------------------------------------------------------------------------------------

void CRegelSpecBuitenland::CreateChildren() { land_.Create("land", this, 1); }

GomValue CRegelSpecBuitenland::TXTGekozenLand() {
  return IsApplicable() ? Land().Tekst() : EmptyText();
}

// Both checks require IsApplicable, so a row that does not apply is neither empty nor complete.
bool CRegelSpecBuitenland::IsEmpty() {
  return IsApplicable() && Read(sOmschrijving_).IsEmpty() && Read(wBedrag_).IsEmpty() &&
         Read(Land().sAntwoord_).IsEmpty();
}

bool CRegelSpecBuitenland::IsComplete() {
  return IsApplicable() && !Read(sOmschrijving_).IsEmpty() && !Read(wBedrag_).IsEmpty() &&
         !Read(Land().sAntwoord_).IsEmpty();
}

bool CRegelSpecBuitenland::HasPositiveAmount() { return ValueGreaterThanInt(Read(wBedrag_), 0); }

void CRegelBronBuitenland::CreateChildren() {
  CreateSingleChild<CBronbelasting>(bronbelasting_, "bronbelasting", this);
  CRegelSpecBuitenland::CreateChildren();
}

CBronbelasting* CRegelBronBuitenland::Bronbelasting() const {
  return SingleChild<CBronbelasting>(bronbelasting_);
}

// A withholding that is not asked, or asked and entered, leaves the row as its base finds it.
bool CRegelBronBuitenland::IsEmpty() {
  CBronbelasting* withholding = Bronbelasting();
  // A withholding that is asked must also be empty for the row to count as empty.
  return IsApplicable() && CRegelSpecBuitenland::IsEmpty() &&
         (withholding == nullptr || !withholding->IsApplicable() ||
          Read(withholding->wBedrag_).IsEmpty());
}

bool CRegelBronBuitenland::IsComplete() {
  CBronbelasting* withholding = Bronbelasting();
  return IsApplicable() && CRegelSpecBuitenland::IsComplete() &&
         (withholding == nullptr || !withholding->IsApplicable() ||
          !Read(withholding->wBedrag_).IsEmpty());
}

void CRegelBronBuitenland::AfterMemberChange(const MemberEntry& row) {
  CBronbelasting* withholding = Bronbelasting();
  // Only a change of wBedrag_ on an applicable row that has a withholding reacts. Changes to other
  // members pass through.
  if (withholding == nullptr || !IsApplicable() || !wBedrag_.IsRow(row)) return;
  const GomValue previous = Read(withholding->wBedrag_);
  // An empty withholding has nothing depending on an old value, so no rewrite is needed.
  if (previous.IsEmpty()) return;
  // Two writes record the withholding as changed. Example: with 60 withheld and 0.5, a row amount
  // of 100 warns (limit 50); after raising it to 300 the limit is 150 and the warning clears.
  Write(withholding->wBedrag_, EmptyNumber(), kIfApplicable);
  Write(withholding->wBedrag_, previous, kIfApplicable);
}

void CRegelLoonBronBuitenland::CreateChildren() {
  CreateSingleChild<CLoonBronbelasting>(bronbelasting_, "bronbelasting", this);
  pensioenVraag_.Create("pensioenOfUitkeringUitLandVraag", this, 1);
  schipVraag_.Create("werknemerOpSchipOfVliegtuigVraag", this, 1);
  CRegelBronBuitenland::CreateChildren();
}

void CRegelSportBronBuitenland::CreateChildren() {
  CreateSingleChild<CSportBronbelasting>(bronbelasting_, "bronbelasting", this);
  houdtInVraag_.Create("houdtBuitenlandBelastingInVraag", this, 1);
  CRegelBronBuitenland::CreateChildren();
}

// --- withholding -------------------------------------------------------------------------------

CRegelSpecBuitenland* CBronbelasting::Row() const {
  // Null when the parent is not a foreign row, and IsApplicable is then false.
  return dynamic_cast<CRegelSpecBuitenland*>(Parent());
}

bool CBronbelasting::IsApplicable() {
  CRegelSpecBuitenland* row = Row();
  return row != nullptr && row->IsApplicable() && row->HasPositiveAmount();
}

GomValue CBronbelasting::ERRRegelOK() {
  CRegelSpecBuitenland* row = Row();
  // IsApplicable is checked first and is false when row is null, so row is dereferenced only when
  // it is non-null.
  return GomValue::FromBool(IsApplicable() && row->ERRRegelOK().IsTrue());
}

bool CBronbelasting::IsTooHigh(double fraction) {
  if (!IsApplicable()) return false;
  const GomValue own = Read(wBedrag_);
  if (own.IsEmpty()) return false;
  // Example: a row amount of 1001 at 0.3 gives 300.3, which rounds up to 301. A withholding of 301
  // passes and 302 warns, because the test is strictly greater.
  GomValue limit = ValueTimesFactor(Read(Row()->wBedrag_), fraction);
  RoundValue(limit, kRoundUp, 0);
  return ValueGreater(own, limit);
}

bool CLoonBronbelasting::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* row = dynamic_cast<CRegelLoonBronBuitenland*>(Parent());
    if (row == nullptr || !row->IsApplicable()) return false;
    CDubbelBelastLand& land = row->Land();
    // Either route is enough: a pension-flag country with the pension question answered yes, or a
    // ship-flag country with the ship question answered yes.
    return (land.HasFlag(kAsksPension) && row->PensioenVraag().AnswerIsYes()) ||
           (land.HasFlag(kAsksShipOrAircraft) && row->SchipVraag().AnswerIsYes());
  });
}

bool CSportBronbelasting::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* row = dynamic_cast<CRegelSportBronBuitenland*>(Parent());
    if (row == nullptr || !row->IsApplicable()) return false;
    CHoudtBuitenlandBelastingInVraag& question = row->HoudtInVraag();
    // For a country with the sports flag and an amount above 0, the question is asked and only a
    // yes opens the withholding. Where the question is not asked, a positive amount alone opens
    // it.
    return question.AnswerIsYes() || (!question.IsApplicable() && row->HasPositiveAmount());
  });
}

bool CForeignRowQuestion::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* row = dynamic_cast<CRegelSpecBuitenland*>(Parent());
    return row != nullptr && row->IsApplicable() && row->Land().HasFlag(flag_) &&
           row->HasPositiveAmount();
  });
}
