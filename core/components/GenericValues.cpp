/*
 * Implements the generic leaf components and their member tables, which name each attribute and
 * function and chain to the base class's table. Every CVraag answer getter derives from the
 * memoised AnswerIsYes and AnswerIsNo, both of which require the question to apply, so an answered
 * question that does not apply exports nothing. CKeuzelijst keeps one cursor that Init, Next,
 * AantalItems and the answer lookups all move through the code table, skipping entries that
 * IsOffered rejects. CPercentage0_100 refuses input outside 0 to 100 with a queued error, and
 * CBeheer answers from the registered host and from its own choice.
 */
#include "core/components/GenericValues.h"

#include <string>

#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomHost.h"

namespace {

// Cap on one Next entry. For example, ">" plus code "NL" is 3 characters, so with a name of 252
// characters 3 + 1 + 252 = 256 exceeds 255, and only ">NL" is returned.
constexpr std::size_t kMaxListEntry = 255;

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kVraagRows[] = {
    AttributeRow<&CVraag::cAntwoord_>("cAntwoord"),
    FunctionRow<&CVraag::EDIAntwoordJ>("EDIAntwoordJ"),
    FunctionRow<&CVraag::EDIAntwoordN>("EDIAntwoordN"),
    FunctionRow<&CVraag::VISAntwoordJ>("VISAntwoordJ"),
    FunctionRow<&CVraag::VISAntwoordN>("VISAntwoordN"),
    FunctionRow<&CVraag::VISBeantwoord>("VISBeantwoord"),
    FunctionRow<&CVraag::XMLAntwoordJ>("XMLAntwoordJ"),
    FunctionRow<&CVraag::XMLAntwoordN>("XMLAntwoordN"),
    FunctionRow<&CVraag::XMLAntwoordJN>("XMLAntwoordJN"),
    FunctionRow<&CVraag::XMLAntwoordNotJN>("XMLAntwoordNotJN"),
};
// The parent is Component's table, so the rows of the base come after these five.
constinit const MemberTable CVraag::kMemberTable{kVraagRows, &Component::kMemberTable};

constexpr MemberEntry kBoolRows[] = {
    AttributeRow<&CBool::bGeselecteerd_>("bGeselecteerd"),
    FunctionRow<&CBool::EDIGeselecteerdJ>("EDIGeselecteerdJ"),
};
constinit const MemberTable CBool::kMemberTable{kBoolRows, &Component::kMemberTable};

constexpr MemberEntry kBedragRows[] = {
    AttributeRow<&CBedrag::wBedrag_>("wBedrag"),
};
constinit const MemberTable CBedrag::kMemberTable{kBedragRows, &Component::kMemberTable};

constexpr MemberEntry kKeuzeRows[] = {
    AttributeRow<&CKeuze::sAntwoord_>("sAntwoord"),
    FunctionRow<&CKeuze::Beantwoord>("Beantwoord"),
};
constinit const MemberTable CKeuze::kMemberTable{kKeuzeRows, &Component::kMemberTable};

constexpr MemberEntry kKeuzelijstRows[] = {
    FunctionRow<&CKeuzelijst::Init>("Init"),
    FunctionRow<&CKeuzelijst::Next>("Next"),
    FunctionRow<&CKeuzelijst::AantalItems>("AantalItems"),
    FunctionRow<&CKeuzelijst::Tekst>("Tekst"),
    FunctionRow<&CKeuzelijst::IsInLijst>("IsInLijst"),
};
// Chained to CKeuze's table rather than Component's, so sAntwoord and Beantwoord are also
// reachable by name on a code list.
constinit const MemberTable CKeuzelijst::kMemberTable{kKeuzelijstRows, &CKeuze::kMemberTable};

constexpr MemberEntry kPercentageRows[] = {
    AttributeRow<&CPercentage0_100::pcWaarde_>("pcWaarde"),
};
constinit const MemberTable CPercentage0_100::kMemberTable{kPercentageRows,
                                                           &Component::kMemberTable};

constexpr MemberEntry kBeheerRows[] = {
    TransientRow<&CBeheer::keuze_>("keuze"),
    FunctionRow<&CBeheer::VISVia>("VISVia"),
    FunctionRow<&CBeheer::VISOvergenomen>("VISOvergenomen"),
};
constinit const MemberTable CBeheer::kMemberTable{kBeheerRows, &Component::kMemberTable};

// --- CVraag ------------------------------------------------------------------------------------

bool CVraag::AnswerIsYes() {
  // One head per getter is shared by every CVraag; Memoise is given this component, so each
  // question gets its own cached result.
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(
          head, *this,
          [this] {
            // Yes needs both applicability and 'J'. An inapplicable question answered 'J' reads as
            // not yes.
            return GomValue::FromBool(IsApplicable() && ValueEqualsChar(Read(cAntwoord_), 'J'));
          })
      .IsTrue();
}

bool CVraag::AnswerIsNo() {
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(
          head, *this,
          [this] {
            return GomValue::FromBool(IsApplicable() && ValueEqualsChar(Read(cAntwoord_), 'N'));
          })
      .IsTrue();
}

// The EDI getters give the letter itself or an empty Char; the XML getters give "1"/"0" or an
// empty Text.
GomValue CVraag::EDIAntwoordJ() { return AnswerIsYes() ? GomValue::FromChar('J') : EmptyChar(); }
GomValue CVraag::EDIAntwoordN() { return AnswerIsNo() ? GomValue::FromChar('N') : EmptyChar(); }
GomValue CVraag::XMLAntwoordJ() { return AnswerIsYes() ? GomValue::FromText("1") : EmptyText(); }
GomValue CVraag::XMLAntwoordN() { return AnswerIsNo() ? GomValue::FromText("0") : EmptyText(); }

// Yes and no cannot both hold for one character, so the order of the two tests does not matter.
// Yes gives "1", no gives "0", and unanswered gives empty.
GomValue CVraag::XMLAntwoordJN() {
  if (AnswerIsYes()) return GomValue::FromText("1");
  if (AnswerIsNo()) return GomValue::FromText("0");
  return EmptyText();
}

// The inverse coding of XMLAntwoordJN: no gives "1" and yes gives "0".
GomValue CVraag::XMLAntwoordNotJN() {
  if (AnswerIsNo()) return GomValue::FromText("1");
  if (AnswerIsYes()) return GomValue::FromText("0");
  return EmptyText();
}

GomValue CVraag::VISAntwoordJ() { return GomValue::FromBool(AnswerIsYes()); }
GomValue CVraag::VISAntwoordN() { return GomValue::FromBool(AnswerIsNo()); }
GomValue CVraag::VISBeantwoord() { return GomValue::FromBool(HasInput()); }

// A character other than 'J' or 'N', or an answer on an inapplicable question, counts as no input.
bool CVraag::HasInput() { return AnswerIsYes() || AnswerIsNo(); }

void CVraag::AfterMemberChange(const MemberEntry& row) {
  // AnswerChanged runs only for a change to cAntwoord while the question applies. Changes to other
  // rows, or while it does not apply, leave dependent answers untouched.
  if (IsApplicable() && cAntwoord_.IsRow(row)) AnswerChanged();
}

// --- CBool -------------------------------------------------------------------------------------

bool CBool::IsSelected() { return Read(bGeselecteerd_).IsTrue(); }

// Gives 'J' when ticked, otherwise an empty Char; there is no 'N' counterpart.
GomValue CBool::EDIGeselecteerdJ() { return IsSelected() ? GomValue::FromChar('J') : EmptyChar(); }

// --- CBedrag -----------------------------------------------------------------------------------

// --- CKeuze and CKeuzelijst --------------------------------------------------------------------

GomValue CKeuze::Beantwoord() {
  // An answer kept on an inapplicable choice still reads as unanswered.
  return GomValue::FromBool(IsApplicable() && !Read(sAntwoord_).IsEmpty());
}

// Returns the row at the cursor without advancing past it, so every caller must increment cursor_
// after a hit or it gets the same row again. A negative cursor, or one at or past the table size,
// gives null at once.
const CodeTableRow* CKeuzelijst::NextOffered() {
  const std::span<const CodeTableRow> table = CodeTable();
  while (cursor_ >= 0 && static_cast<std::size_t>(cursor_) < table.size()) {
    const CodeTableRow& row = table[static_cast<std::size_t>(cursor_)];
    // A row with a null code ends the walk even when rows follow it.
    if (row.code == nullptr) break;  // a table may still carry its end row
    if (IsOffered(row)) return &row;
    ++cursor_;
  }
  return nullptr;
}

// Uses the same cursor as Init and Next. It leaves the cursor on the matching row, or at the end
// when nothing matches.
const CodeTableRow* CKeuzelijst::FindAnswer() {
  if (!IsApplicable()) return nullptr;
  const GomValue answer = Read(sAntwoord_);
  if (answer.IsEmpty()) return nullptr;
  cursor_ = 0;
  for (const CodeTableRow* row = NextOffered(); row != nullptr; row = NextOffered()) {
    // Compares the answer with each offered code as Text values through ValueEquals. The first
    // offered match wins, and rows that are not offered are never matched.
    if (ValueEquals(answer, GomValue::FromText(row->code))) return row;
    ++cursor_;
  }
  return nullptr;
}

// Only resets the cursor; the first entry comes from the next call to Next.
GomValue CKeuzelijst::Init() {
  cursor_ = 0;
  return GomValue::FromBool(true);
}

// For example, an offered row with code "B" and name "Belgie" gives ">B\tBelgie" and advances the
// cursor. When nothing is left the text stays ">", which marks the end.
GomValue CKeuzelijst::Next() {
  std::string text = ">";
  if (const CodeTableRow* row = NextOffered()) {
    text += row->code;
    // A null name adds nothing after the tab.
    const std::string_view name = row->name != nullptr ? row->name : "";
    if (text.size() + 1 + name.size() <= kMaxListEntry) {
      text += '\t';
      text += name;
    }
    // The advance that NextOffered leaves to its caller.
    ++cursor_;
  }
  return GomValue::FromText(text);
}

// Counts by walking from position 0, which leaves the cursor at the end. A cached result skips the
// walk and leaves the cursor where it was.
GomValue CKeuzelijst::AantalItems() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    cursor_ = 0;
    long count = 0;
    for (const CodeTableRow* row = NextOffered(); row != nullptr; row = NextOffered()) {
      ++count;
      ++cursor_;
    }
    return CountValue(count);
  });
}

// A matching row without a name gives an empty Text, the same as no match.
GomValue CKeuzelijst::Tekst() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const CodeTableRow* row = FindAnswer();
    return row != nullptr ? GomValue::FromText(row->name != nullptr ? row->name : "") : EmptyText();
  });
}

// False when the choice does not apply, is unanswered, or its answer is not an offered code.
GomValue CKeuzelijst::IsInLijst() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(
      head, *this, [this] { return GomValue::FromBool(FindAnswer() != nullptr); });
}

// --- CPercentage0_100 --------------------------------------------------------------------------

bool CPercentage0_100::AcceptValue(const MemberEntry& row, const GomValue& value,
                                   BaseController* controller) {
  // Values for other rows are accepted as they are.
  if (!pcWaarde_.IsRow(row)) return true;
  const long whole = ValueAsInt(value);
  // For example, 100 passes, while 101 or -1 queues the error for the controller and is refused.
  if (whole >= 0 && whole <= 100) return true;
  GomQueueMessageText(MessageKind::kError, "U kunt minimaal 0% en maximaal 100% invullen.",
                      controller);
  return false;
}

// --- CBeheer -----------------------------------------------------------------------------------

GomValue CBeheer::VISVia() {
  // Without a registered host the answer is false.
  const ModelHost* host = CurrentModelHost();
  return GomValue::FromBool(host != nullptr && host->SupportsPrefill());
}

GomValue CBeheer::VISOvergenomen() {
  // Any other choice, or an empty one, gives false.
  return GomValue::FromBool(ValueEqualsChar(Read(keuze_), 'M'));
}
