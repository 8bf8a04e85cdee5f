/*
 * Builds and writes the take-over mapper tree. For the own-request or income-tax source, XRCOvernm
 * adds a person mapper for each of the two persons, a home mapper and the remaining root children
 * from the spec tables. Records are then fed to the tree by path, and Schrijf starts the write
 * into the filer's request. A person mapper moves the write to its own person's request and, for
 * the partner, first asks the user. The home mapper keeps up to four rows and picks one.
 * MaakOnderdelen must run before any record is taken or written.
 */
#include "product/takeover/XRCOvernm.h"

#include <string>

#include "core/components/ModelHost.h"
#include "core/iface/MessageSink.h"
#include "product/return/XRCAangifte.h"
#include "product/root/XRCGOM.h"

namespace {

using takeover::ChildSpec;

// Adds each spec's mapper and recurses into that spec's children. An indexCount of 0 gives one
// mapper without an index; 3 gives three mappers with indexes 0, 1 and 2, each with the same
// children.
void BuildChildren(OvernemenGegevensBase& parent, std::span<const ChildSpec> specs) {
  for (const ChildSpec& child : specs) {
    if (child.indexCount == 0) {
      BuildChildren(parent.Add<TableMapper>(*child.spec), child.children);
      continue;
    }
    for (int index = 0; index < child.indexCount; ++index) {
      BuildChildren(parent.Add<TableMapper>(*child.spec, index), child.children);
    }
  }
}

// The message text with its "%s" placeholders filled in order; the texts are inserted as they
// are (a '%' in a name is no format).
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each %s takes the next value, and once the values run out a %s becomes nothing, so "%s en
    // %s" with {"A"} gives "A en ". Extra values are dropped.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
      if (next != values.end()) out += *next++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

int RequestIndex(XRCGOM& root, Person person) {
  XRCAangifte* request = root.Request(person);
  // Gives -1 when the person has no request, and callers then write nothing.
  return request != nullptr ? request->Index() : -1;
}

}  // namespace

// --- persons -----------------------------------------------------------------------------------

XRCOvernmPersoon::XRCOvernmPersoon(const MapperSpec& spec, int person, bool incomeTaxSource,
                                   std::span<const ChildSpec> children)
    : TableMapper(spec, person),
      person_(person),
      incomeTaxSource_(incomeTaxSource),
      childSpecs_(children) {}

void XRCOvernmPersoon::MaakOnderdelen() {
  BuildChildren(*this, childSpecs_);
  OvernemenGegevensBase::MaakOnderdelen();
}

bool XRCOvernmPersoon::PartnerAgreed() const {
  const GomValue& number = Value(takeover::kSoFiNr);
  // Without a number for the partner there is no question, and nothing of the partner is written.
  if (number.IsEmpty()) return false;
  QueuedMessage question;
  question.kind = MessageKind::kWarning;
  question.buttonSet = ButtonSet::kYesNo;
  question.title = ModelMessageText(1905_msg);
  question.text =
      FillPlaceholders(ModelMessageText(1906_msg), {Value(takeover::kNaam).Text(), number.Text()});
  // Only a yes counts; any other answer skips the partner and all its pages.
  return CurrentMessageSink().ShowNow(question) == MessageAnswer::kYes;
}

void XRCOvernmPersoon::SchrijfGegevens(const TakeOverTarget& target) {
  const Person person = person_ == 0 ? Person::kTaxpayer : Person::kPartner;
  if (person == Person::kPartner && !PartnerAgreed()) return;
  const TakeOverTarget own{target.root, RequestIndex(target.root, person)};
  // With no request for this person, neither its fields nor its pages are written.
  if (own.request < 0) return;
  WritePerson(own);
  OvernemenGegevensBase::SchrijfGegevens(own);
}

void XRCOvernmPersoon::WritePerson(const TakeOverTarget& target) {
  WriteOwn(target);
  AnswerSnapshot& snapshot = target.root.Snapshot();
  if (person_ == 0) {
    WriteMember(target, "persoon.becon.sBeconNr", Value(takeover::kBeconNr));
    // From an income-tax source only the number is written for the filer, and the snapshot is left
    // to the partner branch below.
    if (incomeTaxSource_) return;
    const GomValue& answer = Value(takeover::kBurgerlijkeStaat);
    WriteMember(target, "burgerlijkeStaat.cAntwoord", answer);
    // Only the first write sets the snapshot: "G" makes a fiscal partner, "S" does so only
    // together with "J" to the fiscal-partner question, and any other status makes none.
    if (!snapshot.taken) {
      const std::string status = answer.Text();
      snapshot.fiscalPartner =
          status == "G" || (status == "S" && Value(takeover::kFiscalePartnerVraag).Text() == "J");
      snapshot.taken = true;
    }
  } else if (incomeTaxSource_ && !snapshot.taken) {
    // From an income-tax source, a partner that got this far (agreed, with a request) counts as
    // fiscal partner, unless the snapshot was already taken.
    snapshot.fiscalPartner = true;
    snapshot.taken = true;
  }
}

// --- home --------------------------------------------------------------------------------------

XRCOvernmWoning::XRCOvernmWoning(const takeover::HomeSpec& spec)
    : TableMapper(spec.mapper), home_(spec) {}

bool XRCOvernmWoning::NeemWaardeOver(std::string_view path, std::string_view value) {
  if (!path.starts_with(home_.mapper.prefix)) return false;
  const std::string_view rest = path.substr(home_.mapper.prefix.size());
  // The path minus its prefix and index is matched against the row patterns. The matching field
  // picks the value kind: a day-month for field 0 and a number for fields 1 and 2.
  const std::string pattern = StripIndex(rest);
  constexpr std::array<ValueKind, 3> kKinds = {ValueKind::DayMonth, ValueKind::Number,
                                               ValueKind::Number};
  for (std::size_t field = 0; field < home_.rowPatterns.size(); ++field) {
    if (pattern != home_.rowPatterns[field]) continue;
    const int row = ParseIndex(rest);
    // A row at or past rowCount or kMaxRows is refused and is not counted as damage.
    if (row < 0 || row >= home_.rowCount || row >= kMaxRows) return false;  // not taken over
    GomValue parsed;
    if (!ReadValueText(value, kKinds[field], parsed)) {
      // An unreadable value still counts as taken but marks the tree damaged, which is what the
      // dry run looks for.
      MarkDamaged();
    } else {
      rows_[static_cast<std::size_t>(row)][field] = parsed;
    }
    return true;
  }
  return TableMapper::NeemWaardeOver(path, value);
}

void XRCOvernmWoning::SchrijfGegevens(const TakeOverTarget& target) {
  const std::string yearEnd = GomValue::FromDayMonth(31, 12).Text();
  GomValue highest = GomValue::FromInt(-1);
  int chosen = -1;
  // Only rows ending on 31-12 compete, and only a strictly higher WOZ value wins, so a tie keeps
  // the earlier row. With WOZ 300000 ending 31-12 and 350000 ending 30-06, the first row is
  // chosen.
  for (int row = 0; row < home_.rowCount && row < kMaxRows; ++row) {
    const auto& values = rows_[static_cast<std::size_t>(row)];
    if (values[takeover::kRowTot].IsEmpty() || values[takeover::kRowTot].Text() != yearEnd) {
      continue;
    }
    if (ValueGreater(values[takeover::kRowWoz], highest)) {
      highest = values[takeover::kRowWoz];
      chosen = row;
    }
  }
  // Without a chosen row, nothing is written for row 0 and only the plain members follow.
  if (chosen >= 0) {
    const std::string at = "box1.eigenWoning.woningHoofd.regels(0).";
    WriteMember(target, at + "dmVan", GomValue::FromDayMonth(1, 1));
    WriteMember(target, at + "dmTot", GomValue::FromDayMonth(31, 12));
    WriteMember(target, at + "percentageEigendom.pcWaarde",
                rows_[static_cast<std::size_t>(chosen)][takeover::kRowPercentage]);
  }
  TableMapper::SchrijfGegevens(target);
}

// --- the tree ----------------------------------------------------------------------------------

XRCOvernm::XRCOvernm(int typeCode) : typeCode_(typeCode) {}

void XRCOvernm::MaakOnderdelen() {
  const bool own = typeCode_ == kTakeOverOwnRequest;
  // Any other type code leaves the tree without children.
  if (!own && typeCode_ != kTakeOverIncomeTax) return;  // nothing of another kind is taken over
  for (int person = 0; person < 2; ++person) {
    // Person 0 is the filer and person 1 the partner; the source flag is set for the income-tax
    // kind.
    Add<XRCOvernmPersoon>(own ? takeover::kOwnPersoon[person] : takeover::kIBPersoon[person],
                          person, !own,
                          own ? takeover::OwnPersonChildren() : takeover::IBPersonChildren());
  }
  Add<XRCOvernmWoning>(own ? takeover::kOwnWoning : takeover::kIBWoning);
  BuildChildren(*this, own ? takeover::OwnRootTail() : takeover::IBRootTail());
  OvernemenGegevensBase::MaakOnderdelen();
}

void XRCOvernm::Schrijf(XRCGOM& root) {
  // The filer's request is only the starting target; each person mapper swaps in its own person's
  // request.
  SchrijfGegevens(TakeOverTarget{root, RequestIndex(root, Person::kTaxpayer)});
}
