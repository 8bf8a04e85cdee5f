/*
 * Implements the take-over mappers. Each record path is offered down the tree. A TableMapper
 * strips its prefix and matches the rest against its field patterns in table order. It then parses
 * the value text as the field's kind and keeps it in a slot, assigning, summing or subtracting. A
 * text that does not read marks the mapper damaged instead. An unindexed mapper passes rests it
 * cannot take on to its children, and the first taker ends the search. Writing runs top-down: a
 * mapper writes its plain members, its rows and its extra hook, then its children.
 */
#include "product/takeover/OvernemenGegevens.h"

#include <algorithm>
#include <cctype>

#include "core/gom/MemberRef.h"
#include "core/text/MessageCodes.h"
#include "taxmodel/foreign/CountryTable.h"

namespace {

// A pattern containing this text matches any row number, because the rest is compared after
// StripIndex.
constexpr std::string_view kAnyRow = "regels()";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number as a saved return writes it: an optional '-', at most 13 digits, and optionally a
// decimal comma (or point) with at most 12 digits.
bool IsNumberText(std::string_view text) {
  // Worked cases: "-1234,50" splits into "1234" and "50" and passes; "12." leaves an empty
  // fraction and fails; ",5" leaves an empty whole part and fails.
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t separator = text.find_first_of(",.");
  const std::string_view whole = text.substr(0, separator);
  const std::string_view fraction =
      separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
  const auto digits = [](std::string_view part, std::size_t most) {
    return !part.empty() && part.size() <= most && std::all_of(part.begin(), part.end(), IsDigit);
  };
  return digits(whole, 13) && (separator == std::string_view::npos || digits(fraction, 12));
}

// Whether a value text reads as the kind: a text that is not empty must give a value that is
// not empty and valid (a damaged record gives neither).
bool Readable(std::string_view text, ValueKind kind, const GomValue& parsed) {
  // An empty text counts as readable for every kind, and a Text value is never rejected.
  if (text.empty() || kind == ValueKind::Text) return true;
  if (kind == ValueKind::Char && text.size() != 1) return false;
  if (kind == ValueKind::Number && !IsNumberText(text)) return false;
  // The message Validate fills in is not used; only its verdict matters.
  MessageNumber message{};
  return !parsed.IsEmpty() && parsed.Validate(message);
}

}  // namespace

bool ReadValueText(std::string_view text, ValueKind kind, GomValue& out) {
  out = GomValue::FromTextAs(text, kind);
  return Readable(text, kind, out);
}

// Only four characters after '(' are searched for ')', so at most three digits are read.
// "regels(12).x" gives 12, while "regels()" (')' at position 0) gives -1.
int ParseIndex(std::string_view rest) {
  const std::size_t open = rest.find('(');
  if (open == std::string_view::npos) return -1;
  const std::string_view after = rest.substr(open + 1, 4);
  const std::size_t close = after.find(')');
  if (close == std::string_view::npos || close == 0) return -1;
  int index = 0;
  for (const char c : after.substr(0, close)) {
    if (!IsDigit(c)) return -1;
    index = index * 10 + (c - '0');
  }
  return index;
}

// "regels(2).wBedrag" becomes "regels(" plus ").wBedrag"; without a ')' only "regels(" remains.
std::string StripIndex(std::string_view rest) {
  const std::size_t open = rest.find('(');
  if (open == std::string_view::npos) return {};
  const std::size_t close = rest.find(')', open + 1);
  std::string stripped(rest.substr(0, open + 1));
  if (close != std::string_view::npos) stripped.append(rest.substr(close));
  return stripped;
}

GomValue CountryCodeCheck(const GomValue& value) {
  const std::string code = value.Text();
  // The loop stops at the first row whose code is null.
  for (const CodeTableRow& row : CountryTable()) {
    if (row.code == nullptr) break;
    if (CountryHasFlag(row, kOfferedForRows) && code == row.code) return value;
  }
  return GomValue::FromText("XXX");
}

void WriteMember(const TakeOverTarget& target, std::string_view path, const GomValue& value) {
  // Skipping unset values leaves a member alone when no record supplied its slot.
  if (value.IsUnset() || path.empty()) return;
  const PathResolution found = ResolvePath(path, target.request);
  if (!found.IsMember() || found.kind != MemberKind::Attribute) {
    return;  // a page this request does not have yet
  }
  found.Member().Write(value, MemberWriteMode::kForced);
}

GomValue ReadMember(const TakeOverTarget& target, std::string_view path) {
  const MemberRef member = ResolveMember(path, target.request);
  return member.Exists() ? member.ReadForced() : GomValue();
}

// Only the first '#' is replaced, and only by the first index digit: index 3 turns "kind#.x" into
// "kind3.x". An empty index text (index -1 or 100 and up) never matches a '#' pattern.
bool PatternMatches(std::string_view pattern, std::string_view rest, const std::string& indexText) {
  if (pattern.find(kAnyRow) != std::string_view::npos) return StripIndex(rest) == pattern;
  const std::size_t hash = pattern.find('#');
  if (hash == std::string_view::npos) return pattern == rest;
  if (indexText.empty()) return false;
  std::string replaced(pattern);
  replaced[hash] = indexText.front();
  return replaced == rest;
}

// --- OvernemenGegevensBase ---------------------------------------------------------------------

OvernemenGegevensBase::OvernemenGegevensBase(int index)
    : index_(index), indexText_(index >= 0 && index < 100 ? std::to_string(index) : "") {}

OvernemenGegevensBase::~OvernemenGegevensBase() = default;

// any_of stops at the first child that takes the pair, so the order of Add decides precedence
// between overlapping children.
bool OvernemenGegevensBase::NeemWaardeOver(std::string_view path, std::string_view value) {
  return std::any_of(children_.begin(), children_.end(),
                     [&](const auto& child) { return child->NeemWaardeOver(path, value); });
}

void OvernemenGegevensBase::SchrijfGegevens(const TakeOverTarget& target) {
  for (const auto& child : children_) child->SchrijfGegevens(target);
}

void OvernemenGegevensBase::MaakOnderdelen() {
  for (const auto& child : children_) child->MaakOnderdelen();
}

// Damage anywhere below counts for the whole subtree, so checking the root covers every mapper.
bool OvernemenGegevensBase::IsDamaged() const {
  return damaged_ || std::any_of(children_.begin(), children_.end(),
                                 [](const auto& child) { return child->IsDamaged(); });
}

// --- TableMapper -------------------------------------------------------------------------------

TableMapper::TableMapper(const MapperSpec& spec, int index)
    : OvernemenGegevensBase(index), spec_(spec) {
  // The slot count is the highest slot plus one, so slot numbers may leave gaps, which stay unset.
  int slots = 0;
  for (const FieldRule& rule : spec.fields) slots = std::max(slots, rule.slot + 1);
  values_.resize(static_cast<std::size_t>(slots));
}

// Out-of-range slots, such as a RowWrite's -1, read as one shared unset value instead of failing.
const GomValue& TableMapper::Value(int slot) const {
  static const GomValue kUnset;
  return slot >= 0 && static_cast<std::size_t>(slot) < values_.size()
             ? values_[static_cast<std::size_t>(slot)]
             : kUnset;
}

// Unlike Value, a bad slot throws std::out_of_range through at().
GomValue& TableMapper::ValueRef(int slot) { return values_.at(static_cast<std::size_t>(slot)); }

bool TableMapper::NeemWaardeOver(std::string_view path, std::string_view value) {
  if (!path.starts_with(spec_.prefix)) return false;
  const std::string_view rest = path.substr(spec_.prefix.size());
  // An indexed mapper takes only rests whose row number equals its own index and never offers them
  // to its children.
  if (spec_.indexed) return ParseIndex(rest) == Index() && TakeField(rest, value);
  return TakeField(rest, value) || OvernemenGegevensBase::NeemWaardeOver(rest, value);
}

// The first matching rule wins, so a narrower pattern must come before a broader one.
bool TableMapper::TakeField(std::string_view rest, std::string_view value) {
  for (const FieldRule& rule : spec_.fields) {
    if (!PatternMatches(rule.pattern, rest, IndexText())) continue;
    Keep(rule, value);
    return true;
  }
  return false;
}

void TableMapper::Keep(const FieldRule& rule, std::string_view text) {
  GomValue parsed;
  // A damaged value leaves the slot as it was.
  if (!ReadValueText(text, rule.kind, parsed)) {
    MarkDamaged();
    return;
  }
  GomValue& slot = ValueRef(rule.slot);
  switch (rule.collect) {
    case Collect::kAssign:
      slot = parsed;
      break;
    case Collect::kSum:
      slot.AddAssign(parsed);
      break;
    case Collect::kSubtract:
      slot.SubtractAssign(parsed);
      break;
  }
}

void TableMapper::SchrijfGegevens(const TakeOverTarget& target) {
  // Own values are written before the children's.
  WriteOwn(target);
  OvernemenGegevensBase::SchrijfGegevens(target);
}

void TableMapper::WriteOwn(const TakeOverTarget& target) {
  for (const FieldRule& rule : spec_.fields) {
    if (rule.destination.empty()) continue;
    // "=" writes the slot to the member named by the pattern itself, below destinationPrefix.
    const std::string_view member = rule.destination == "=" ? rule.pattern : rule.destination;
    std::string path(spec_.destinationPrefix);
    path.append(member);
    WriteMember(target, path, Value(rule.slot));
  }
  for (const RowWrite& row : spec_.rows) {
    const GomValue& description = Value(row.description);
    if (description.IsEmpty()) continue;
    const std::string block(row.block);
    // For index 2 and block "b", this gives "b.regels(2)." and sets b.iAantalZichtbareRegels to 3.
    const std::string at = block + ".regels(" + IndexText() + ").";
    WriteMember(target, at + "sOmschrijving", description);
    GomValue amount = Value(row.amount);
    // With negativeAsZero, a negative amount such as -40 is written as 0.
    if (row.negativeAsZero && ValueLess(amount, GomValue::FromInt(0))) {
      amount = GomValue::FromInt(0);
    }
    WriteMember(target, at + "wBedrag", amount);
    // The country is written only when the row has a country slot and a record supplied it; a code
    // the table does not offer for rows is written as "XXX".
    if (row.country >= 0 && !Value(row.country).IsUnset()) {
      WriteMember(target, at + "land.sAntwoord", CountryCodeCheck(Value(row.country)));
    }
    if (row.tax >= 0) WriteMember(target, at + "bronbelasting.wBedrag", Value(row.tax));
    WriteMember(target, block + ".iAantalZichtbareRegels", GomValue::FromInt(Index() + 1));
  }
  // The extra hook runs last, after the plain members and rows.
  if (spec_.extra != nullptr) spec_.extra(*this, target);
}
