/*
 * Declares, as constant tables, how values of an earlier-year file are read and where they land in
 * this year's request. There are two source families: an earlier request of this product, and an
 * income-tax return (the kIB tables). Each FieldRule gives a source path under its MapperSpec's
 * source prefix, a value kind, a slot number, how values collect into the slot (assign, sum,
 * subtract) and an optional member name; rules that share a slot combine there. A spec writes its
 * slots under its target prefix, into rows of repeating blocks through RowWrite, or through its
 * own write function. ChildSpec arrays nest the specs into per-person and root trees, which are
 * exported with the person and home specs at the end.
 */
#include "product/takeover/MapperTables.h"

namespace takeover {
namespace {

// One-letter aliases for the value kinds and collect modes keep each rule on one line.
constexpr ValueKind T = ValueKind::Text;
constexpr ValueKind N = ValueKind::Number;
constexpr ValueKind D = ValueKind::Date;
constexpr ValueKind C = ValueKind::Char;
constexpr Collect kSum = Collect::kSum;
constexpr Collect kSub = Collect::kSubtract;
constexpr Collect kSet = Collect::kAssign;

// Adds "J" to the artist-or-sportsman question when last year's return withheld wage tax on an
// artist's or sportsman's income.
constexpr std::string_view kArtiestVraag =
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterVraag.cAntwoord";

// --- persons (both families: the person's own fields) ------------------------------------------

constexpr FieldRule kPersoonFields[] = {
    {"sNaam", T, kNaam},
    {"persoon.sTelThuis", T, kTelThuis},
    {"geboorte.dGeboorte", D, kGeboorte},
    {"soFi.sNr", T, kSoFiNr},
    {"burgerlijkeStaat.cAntwoord", C, kBurgerlijkeStaat, kSet, ""},
    {"burgerlijkeStaat.fiscalePartnerVraag.cAntwoord", C, kFiscalePartnerVraag, kSet, ""},
    {"persoon.becon.sBeconNr", T, kBeconNr, kSet, ""},
};

// --- own request -------------------------------------------------------------------------------

constexpr FieldRule kLoonFields[] = {
    {"loonTegenwoordig.regels(#).sOmschrijving", T, 0, kSet, ""},
    {"loonTegenwoordig.regels(#).wBedrag", N, 1, kSet, ""},
    {"uitkeringen.loonVroeger.regels(#).sOmschrijving", T, 2, kSet, ""},
    {"uitkeringen.loonVroeger.regels(#).wBedrag", N, 3, kSet, ""},
};
// Each row names a repeating target block and the slots that fill one row's columns. Slots 0 and 1
// go to the current wage block and 2 and 3 to the earlier one, matching kLoonFields; kIBLoon
// reuses these rows.
constexpr RowWrite kLoonRows[] = {
    {"box1.loon.loonBinnenland.loonTegenwoordig", 0, 1},
    {"box1.loon.loonBinnenland.uitkeringen.loonVroeger", 2, 3},
};
// The flag is true in exactly the specs that come with RowWrite tables, and only their paths carry
// regels(#).
constexpr MapperSpec kLoon{"XRCOvernmLoon", "box1.loon.loonBinnenland.", true, kLoonFields,
                           kLoonRows};

constexpr FieldRule kLoonOverigFields[] = {
    {"loon.loonBinnenland.loonTegenwoordig.fooienNietLoonHeffing.wBedrag", N, 0},
    {"loon.loonBuitenland.sOmschrijvingWerk", T, 1},
    {"loon.loonBuitenland.wBedragWerk", N, 2},
    {"loon.loonBuitenland.sOmschrijvingUitkering", T, 3},
    {"loon.loonBuitenland.wBedragUitkering", N, 4},
};
// The source and target prefixes are both "box1.".
constexpr MapperSpec kLoonOverig{
    "XRCOvernmLoonOverig", "box1.", false, kLoonOverigFields, {}, nullptr, "box1."};

constexpr FieldRule kVrijgesteldFields[] = {
    {"sOmschrijvingLoon", T, 0},
    {"wBedragLoon", N, 1},
    {"sOmschrijvingPensioen", T, 2},
    {"wBedragPensioen", N, 3},
};
// The four member names are the same under the source prefix and the target prefix.
constexpr MapperSpec kVrijgesteld{"XRCOvernmVrijgesteldeInkomsten",
                                  "loon.vrijgesteldeInkomsten.",
                                  false,
                                  kVrijgesteldFields,
                                  {},
                                  nullptr,
                                  "box1.loon.vrijgesteldeInkomsten."};

// Shared by the two own-request business specs below, each reading the same two amounts under its
// own prefix.
constexpr FieldRule kOpbrengstKostenFields[] = {
    {"opbrengsten.wBedrag", N, 0},
    {"kosten.wBedrag", N, 1},
};
constexpr MapperSpec kLoonOverigArbeid{"XRCOvernmLoonOverigArbeid",
                                       "inkomenZakelijk.overigWerk.",
                                       false,
                                       kOpbrengstKostenFields,
                                       {},
                                       nullptr,
                                       "box1.inkomenZakelijk.overigWerk."};
constexpr MapperSpec kLoonOverigVermogen{"XRCOvernmLoonOverigVermogen",
                                         "inkomenZakelijk.beschikbaarGesteldBezit.",
                                         false,
                                         kOpbrengstKostenFields,
                                         {},
                                         nullptr,
                                         "box1.inkomenZakelijk.beschikbaarGesteldBezit."};

constexpr FieldRule kKortingFields[] = {
    {"verzamelInkomenPartner.wBedrag", N, 0},
    {"alleenStaandeOuderenKortingVraag.cAntwoord", C, 1},
    {"jongGehandicaptenkortingVraag.cAntwoord", C, 2},
    {"aftoppingAHK.kindAHK.dGeboortedatum", D, 3},
};
constexpr MapperSpec kKorting{"XRCOvernmKorting", "korting.", false, kKortingFields, {}, nullptr,
                              "korting."};

constexpr FieldRule kCompensatieFields[] = {
    {"compAlgemeenVraag.cAntwoord", C, 0},
    {"compBijzonderVraag.cAntwoord", C, 1},
    {"compRegelingBedrag.wBedrag", N, 2},
};
// kIBCompensatie reads the same three fields under vrijstVerm. in a return. It writes them to the
// same target prefix as kCompensatie, under the same spec name.
constexpr MapperSpec kCompensatie{
    "XRCOvernmCompensatie", "oversit.compRegeling.", false, kCompensatieFields, {}, nullptr,
    "oversit.compRegeling."};
constexpr MapperSpec kIBCompensatie{
    "XRCOvernmCompensatie", "vrijstVerm.compRegeling.", false, kCompensatieFields, {}, nullptr,
    "oversit.compRegeling."};

constexpr FieldRule kDubbelFields[] = {
    {"inkomenUitBuitenlandVraag.cAntwoord", C, 0},
    {"inkVoorzPGABuitenlandVraag.cAntwoord", C, 1},
};
// kIBDubbel pairs with kDubbel in the same way: different source prefix, same fields and target
// prefix.
constexpr MapperSpec kDubbel{"XRCOvernmDubbel", "oversit.dubbelBel.", false, kDubbelFields, {},
                             nullptr,           "oversit.dubbelBel."};
constexpr MapperSpec kIBDubbel{
    "XRCOvernmIBDubbel", "vrijstVerm.dubbelBel.", false, kDubbelFields, {}, nullptr,
    "oversit.dubbelBel."};

// Foreign rows: description, amount, country, withholding tax per block.
#define TARVALON_FOREIGN_ROW(block, first)                             \
  {block ".regels(#).sOmschrijving", T, (first), kSet, ""},            \
      {block ".regels(#).wBedrag", N, (first) + 1, kSet, ""},          \
      {block ".regels(#).land.sAntwoord", T, (first) + 2, kSet, ""}, { \
    block ".regels(#).bronbelasting.wBedrag", N, (first) + 3, kSet, "" \
  }
// The macro above expands to four rules in slots first to first+3 (description, amount, country,
// withholding tax). This one leaves out the tax rule and uses three slots.
#define TARVALON_FOREIGN_ROW_NO_TAX(block, first)               \
  {block ".regels(#).sOmschrijving", T, (first), kSet, ""},     \
      {block ".regels(#).wBedrag", N, (first) + 1, kSet, ""}, { \
    block ".regels(#).land.sAntwoord", T, (first) + 2, kSet, "" \
  }

// TARVALON_FOREIGN_ROW("verrekeningSport", 4) expands to the rules for slots 4, 5, 6 and 7,
// matching the second row below. vrijstelling has no tax rule and takes slots 12 to 14.
constexpr FieldRule kDubbelBox1Fields[] = {
    TARVALON_FOREIGN_ROW("verrekeningLoon", 0),
    TARVALON_FOREIGN_ROW("verrekeningSport", 4),
    TARVALON_FOREIGN_ROW("verrekening", 8),
    TARVALON_FOREIGN_ROW_NO_TAX("vrijstelling", 12),
};
// The slot lists match kDubbelBox1Fields block by block, and the vrijstelling row lists only
// three. kIBDubbelBox1 reuses these rows with its own source blocks.
constexpr RowWrite kDubbelBox1Rows[] = {
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningLoon", 0, 1, 2, 3},
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningSport", 4, 5, 6, 7},
    {"oversit.dubbelBel.dubbelBelBox1.verrekening", 8, 9, 10, 11},
    {"oversit.dubbelBel.dubbelBelBox1.vrijstelling", 12, 13, 14},
};
constexpr MapperSpec kDubbelBox1{"XRCOvernmDubbelBox1", "dubbelBelBox1.", true, kDubbelBox1Fields,
                                 kDubbelBox1Rows};

// The empty block name makes each path start at ".regels(#)". With the prefix
// "dubbelBelBox2.verrekening", which has no trailing dot, the first rule's full path becomes
// "dubbelBelBox2.verrekening.regels(#).sOmschrijving".
constexpr FieldRule kDubbelBox2Fields[] = {TARVALON_FOREIGN_ROW("", 0)};
constexpr RowWrite kDubbelBox2Rows[] = {
    {"oversit.dubbelBel.dubbelBelBox2.verrekening", 0, 1, 2, 3},
};
constexpr MapperSpec kDubbelBox2{"XRCOvernmDubbelBox2", "dubbelBelBox2.verrekening", true,
                                 kDubbelBox2Fields, kDubbelBox2Rows};

// Here vrijstelling comes first in slots 0 to 2, and verrekening takes slots 3 to 6.
constexpr FieldRule kDubbelBox3Fields[] = {
    TARVALON_FOREIGN_ROW_NO_TAX("vrijstelling", 0),
    TARVALON_FOREIGN_ROW("verrekening", 3),
};
// The -1 fills the withholding-tax position, for which vrijstelling has no slot.
constexpr RowWrite kDubbelBox3Rows[] = {
    {"oversit.dubbelBel.dubbelBelBox3.vrijstelling", 0, 1, 2, -1, true},
    {"oversit.dubbelBel.dubbelBelBox3.verrekening", 3, 4, 5, 6},
};
constexpr MapperSpec kDubbelBox3{"XRCOvernmDubbelBox3", "dubbelBelBox3.", true, kDubbelBox3Fields,
                                 kDubbelBox3Rows};

constexpr FieldRule kZvwFields[] = {
    {"alimentatieZvwVraag.cAntwoord", C, 0},
    {"buitenlandLoonGeenZvwInhouding.wBedrag", N, 1},
};
constexpr MapperSpec kZvw{"XRCOvernmZVW", "zvw.", false, kZvwFields, {}, nullptr, "zvw."};

constexpr FieldRule kVerbdrgFields[] = {{"artiestOfSporterVraag.cAntwoord", C, 0}};
// The target prefix plus the field gives the same member as kArtiestVraag. The return tree has no
// such spec; WriteArbeid sets that question instead.
constexpr MapperSpec kVerbdrg{"XRCOvernmVerbdrg",
                              "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.",
                              false,
                              kVerbdrgFields,
                              {},
                              nullptr,
                              "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen."};

constexpr FieldRule kOwnWoningFields[] = {
    {"volEigendomsVraag.cAntwoord", C, kVolEigendom},
    {"wHypotheekLeningen", N, kHypotheek},
    {"wErfpacht", N, kPeriodiek, kSet, ""},  // one value with the periodic payments
    {"wPeriodiekeBetalingen", N, kPeriodiek},
};

// Only the debts rule names kSum; the others name no collect mode.
constexpr FieldRule kBox3Fields[] = {
    {"beleggingenVraag.cAntwoord", C, 0},
    {"sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", N, 1},
    {"sparenEnBeleggen.bankSpaarBuitenland.wBedrag", N, 2},
    {"sparenEnBeleggen.contanten.wBedrag", N, 3},
    {"sparenEnBeleggen.nietVrijeKaptaalVerzekeringen.wBedrag", N, 4},
    {"sparenEnBeleggen.rechtenUitkeringen.wBedrag", N, 5},
    {"sparenEnBeleggen.overigeBezittingen.wBedrag", N, 6},
    {"sparenEnBeleggen.schulden.wBedrag", N, 7, kSum},
};
constexpr MapperSpec kBox3{"XRCOvernmBox3", "aangever.box3.", false, kBox3Fields, {},
                           nullptr,         "box3."};

constexpr FieldRule kAftrekFields[] = {
    {"specZorgKosten.invoer.wBedrag", N, 0},
    {"alimentatie.wBedrag", N, 1},
    {"levensOnderhoud.wBedrag", N, 2},
    {"weekendBezoek.wBedrag", N, 3},
    {"giften.wBedrag", N, 4},
};
constexpr MapperSpec kAftrek{"XRCOvernmAftrek", "aangever.aftrek.", false, kAftrekFields, {},
                             nullptr,           "aftrek."};

// --- income-tax return -------------------------------------------------------------------------

constexpr FieldRule kIBLoonFields[] = {
    {"loonTegenwoordig.regels(#).sWerkgever", T, 0, kSet, ""},
    {"loonTegenwoordig.regels(#).wLoon", N, 1, kSet, ""},
    {"loonVroeger.regels(#).sWerkgever", T, 2, kSet, ""},
    {"loonVroeger.regels(#).wLoon", N, 3, kSet, ""},
};
// Reads the return's current and earlier wage blocks (employer and wage per row) into the same
// four slots as kLoonFields, and writes them through the same kLoonRows.
constexpr MapperSpec kIBLoon{"XRCOvernmIBLoon", "box1.loon.binnenland.", true, kIBLoonFields,
                             kLoonRows};

// Each amount has its own slot and names its target member under "box1.". For example,
// perAliment.wOntvangen lands in inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag.
constexpr FieldRule kIBLoonOverigFields[] = {
    {"perAliment.wOntvangen", N, 0, kSet, "inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag"},
    {"perAliment.wKosten", N, 1, kSet, "inkomenOverig.aftrekbareKostenAliment.wBedrag"},
    {"perUitkering.wBijdrageWoning", N, 2, kSet, "inkomenOverig.periodiekeUitkWoning.wBedrag"},
    {"perUitkering.wOverige", N, 3, kSet, "inkomenOverig.periodiekeUitkOverig.wBedrag"},
    {"perUitkering.wKosten", N, 4, kSet, "inkomenOverig.aftrekbareKostenPeriodiek.wBedrag"},
};
constexpr MapperSpec kIBLoonOverig{
    "XRCOvernmIBLoonOverig", "box1.", false, kIBLoonOverigFields, {}, nullptr, "box1."};

// Only the first row, regels(0), of each block is read. Its name and amount go to the four members
// kVrijgesteldFields uses, under the same target prefix.
constexpr FieldRule kIBVrijgesteldFields[] = {
    {"tegenwoordig.regels(0).sNaam", T, 0, kSet, "sOmschrijvingLoon"},
    {"tegenwoordig.regels(0).wBedrag", N, 1, kSet, "wBedragLoon"},
    {"vroeger.regels(0).sNaam", T, 2, kSet, "sOmschrijvingPensioen"},
    {"vroeger.regels(0).wBedrag", N, 3, kSet, "wBedragPensioen"},
};
constexpr MapperSpec kIBVrijgesteld{
    "XRCOvernmIBVrijgesteldeInkomsten", "vrijfunc.", false, kIBVrijgesteldFields, {}, nullptr,
    "box1.loon.vrijgesteldeInkomsten."};

// Likewise only first rows, sent to the foreign-work and foreign-benefit members that
// kLoonOverigFields fills under "box1.loon.loonBuitenland.".
constexpr FieldRule kIBLoonBuitenlandFields[] = {
    {"loonTegenwoordig.regels(0).sWerkgever", T, 0, kSet, "sOmschrijvingWerk"},
    {"loonTegenwoordig.regels(0).wLoon", N, 1, kSet, "wBedragWerk"},
    {"loonVroeger.regels(0).sWerkgever", T, 2, kSet, "sOmschrijvingUitkering"},
    {"loonVroeger.regels(0).wLoon", N, 3, kSet, "wBedragUitkering"},
};
constexpr MapperSpec kIBLoonBuitenland{
    "XRCOvernmIBLoonBuitenland", "loon.buitenland.", false, kIBLoonBuitenlandFields, {}, nullptr,
    "box1.loon.loonBuitenland."};

// Receipts and costs: the summed block when it holds anything, else the amount entered.
enum ResultSlot : int { kOpbrengstInvoer, kKostenInvoer, kOpbrengstBlok, kKostenBlok, kArtiest };
// Entered amounts are assigned and block rows are summed into separate slots, so WriteResult can
// pick between them. kArtiest is read only by WriteArbeid.
constexpr FieldRule kIBResultFields[] = {
    {"opbrengsten.invoer.wBedrag", N, kOpbrengstInvoer, kSet, ""},
    {"kosten.invoer.wBedrag", N, kKostenInvoer, kSet, ""},
    {"opbrengsten.blok.regels().wBedrag", N, kOpbrengstBlok, kSum, ""},
    {"kosten.blok.regels().wBedrag", N, kKostenBlok, kSum, ""},
    {"wLoonhArtiest", N, kArtiest, kSet, ""},
};

// Writes the same members that kLoonOverigArbeid or kLoonOverigVermogen fill in the own-request
// tree. Block rows of 300 and 200 sum to 500 in kOpbrengstBlok, and that is written while the
// entered amount is ignored. With an empty block slot, the entered amount is written, whether
// empty or not.
void WriteResult(TableMapper& mapper, const TakeOverTarget& target, std::string_view page) {
  const auto chosen = [&](int block, int entered) {
    return mapper.Value(block).IsEmpty() ? mapper.Value(entered) : mapper.Value(block);
  };
  const std::string at = std::string("box1.inkomenZakelijk.") + std::string(page) + ".";
  WriteMember(target, at + "opbrengsten.wBedrag", chosen(kOpbrengstBlok, kOpbrengstInvoer));
  WriteMember(target, at + "kosten.wBedrag", chosen(kKostenBlok, kKostenInvoer));
}
// Any non-empty artist wage-tax amount sets the artist-or-sportsman question to 'J'; the amount
// itself is not written anywhere.
void WriteArbeid(TableMapper& mapper, const TakeOverTarget& target) {
  WriteResult(mapper, target, "overigWerk");
  if (!mapper.Value(kArtiest).IsEmpty()) {
    WriteMember(target, kArtiestVraag, GomValue::FromChar('J'));
  }
}
void WriteVermogen(TableMapper& mapper, const TakeOverTarget& target) {
  WriteResult(mapper, target, "beschikbaarGesteldBezit");
}
// No target prefix: the write function does all the writing.
constexpr MapperSpec kIBLoonOverigArbeid{
    "XRCOvernmIBLoonOverigArbeid", "resultaatArbeid.", false, kIBResultFields, {}, WriteArbeid};
// Takes only the first four rules and leaves out wLoonhArtiest, which WriteVermogen never reads.
constexpr MapperSpec kIBLoonOverigVermogen{"XRCOvernmIBLoonOverigVermogen",
                                           "resultaatVermogen.",
                                           false,
                                           std::span<const FieldRule>(kIBResultFields).first(4),
                                           {},
                                           WriteVermogen};

// Same slot layout as kDubbelBox1Fields with the return's block names, so kDubbelBox1Rows serves
// both.
constexpr FieldRule kIBDubbelBox1Fields[] = {
    TARVALON_FOREIGN_ROW("loon", 0),
    TARVALON_FOREIGN_ROW("sport", 4),
    TARVALON_FOREIGN_ROW("dividend", 8),
    TARVALON_FOREIGN_ROW_NO_TAX("overigeInk", 12),
};
constexpr MapperSpec kIBDubbelBox1{"XRCOvernmIBDubbelBox1", "dubbelBelBox1.", true,
                                   kIBDubbelBox1Fields, kDubbelBox1Rows};
// Reuses kDubbelBox2Fields and its rows, reading the return's dividend block where the request has
// verrekening.
constexpr MapperSpec kIBDubbelBox2{"XRCOvernmIBDubbelBox2", "dubbelBelBox2.dividend", true,
                                   kDubbelBox2Fields, kDubbelBox2Rows};

// Assets add into slot 1 and debts subtract from it, so the exemption row carries a net amount.
// For example, 5000 in assets and 1200 in debts leave 3800.
constexpr FieldRule kIBDubbelBox3Fields[] = {
    {"vrijstelling.regels(#).sOmschrijving", T, 0, kSet, ""},
    {"vrijstelling.regels(#).wBezittingen", N, 1, kSum, ""},
    {"vrijstelling.regels(#).wSchulden", N, 1, kSub, ""},
    {"vrijstelling.regels(#).land.sAntwoord", T, 2, kSet, ""},
    TARVALON_FOREIGN_ROW("verrekenen", 3),
};
constexpr MapperSpec kIBDubbelBox3{"XRCOvernmIBDubbelBox3", "dubbelBelBox3.", true,
                                   kIBDubbelBox3Fields, kDubbelBox3Rows};

#undef TARVALON_FOREIGN_ROW
#undef TARVALON_FOREIGN_ROW_NO_TAX

// Return members are mapped onto the own-request names, e.g. wajongVraag onto
// jongGehandicaptenkortingVraag. The partner-income slot of kKortingFields has no rule here.
constexpr FieldRule kIBKortingFields[] = {
    {"alleenstaandeOuderenKortingVraag.cAntwoord", C, 0, kSet,
     "alleenStaandeOuderenKortingVraag.cAntwoord"},
    {"wajongVraag.cAntwoord", C, 1, kSet, "jongGehandicaptenkortingVraag.cAntwoord"},
    {"aftoppingAHK.kind.dGeboortedatum", D, 2, kSet, "aftoppingAHK.kindAHK.dGeboortedatum"},
};
constexpr MapperSpec kIBKorting{
    "XRCOvernmIBKorting", "korting.", false, kIBKortingFields, {}, nullptr, "korting."};

// Slot 1 is fed from two spellings of the foreign-wage member, and both rules assign.
constexpr FieldRule kIBZvwFields[] = {
    {"buitenlandLoonZvwGeenInhouding.wBedrag", N, 1, kSet,
     "buitenlandLoonGeenZvwInhouding.wBedrag"},
    {"alimentatieZvwVraag.cAntwoord", C, 0},
    {"buitenlandLoonGeenZvwInhouding.wBedrag", N, 1, kSet, ""},
};
constexpr MapperSpec kIBZvw{"XRCOvernmIBZVW", "zvw.", false, kIBZvwFields, {}, nullptr, "zvw."};

// Three interest amounts, each read across their rows, are summed into kHypotheek. Only the first
// rule names the target member. wErfpacht goes to the periodic-payments member.
constexpr FieldRule kIBWoningFields[] = {
    {"cVolEigendom", C, kVolEigendom, kSet, "volEigendomsVraag.cAntwoord"},
    {"renteEnFinanKstn.aftrekbareRente.regels().wBedrag", N, kHypotheek, kSum,
     "wHypotheekLeningen"},
    {"renteEnFinanKstn.eigenWoningSchuld.regels().wAftrekbareRente", N, kHypotheek, kSum, ""},
    {"renteEnFinanKstn.aftrekbareFinanKstn.regels().wBedrag", N, kHypotheek, kSum, ""},
    {"wErfpacht", N, kPeriodiek, kSet, "wPeriodiekeBetalingen"},
};

// Bank balances and debts are summed across their rows, and the rest assign single amounts. Each
// rule names the member of the same slot in kBox3Fields.
constexpr FieldRule kIBBox3Fields[] = {
    {"belegMetVrijstellingVraag.cAntwoord", C, 0, kSet, "beleggingenVraag.cAntwoord"},
    {"bank.rekInNederland.regels().invoerWaarde.wBedrag", N, 1, kSum,
     "sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag"},
    {"bank.rekInBuitenland.regels().invoerWaarde.wBedrag", N, 2, kSum,
     "sparenEnBeleggen.bankSpaarBuitenland.wBedrag"},
    {"overig.vorderingenEnContanten.wBedrag", N, 3, kSet, "sparenEnBeleggen.contanten.wBedrag"},
    {"overig.nietVrijgesteldDeelKapitaalVerz.wBedrag", N, 4, kSet,
     "sparenEnBeleggen.nietVrijeKaptaalVerzekeringen.wBedrag"},
    {"overig.periodiekeUitkeringen.wBedrag", N, 5, kSet,
     "sparenEnBeleggen.rechtenUitkeringen.wBedrag"},
    {"overig.overigeBezittingen.wBedrag", N, 6, kSet,
     "sparenEnBeleggen.overigeBezittingen.wBedrag"},
    {"schuld.specificatie.regels().invoerWaarde.wBedrag", N, 7, kSum,
     "sparenEnBeleggen.schulden.wBedrag"},
};
constexpr MapperSpec kIBBox3{"XRCOvernmIBBox3", "aangever.box3.", false, kIBBox3Fields, {},
                             nullptr,           "box3."};

// All five amounts sum into slot 0, written to "aftrek.alimentatie.wBedrag"; for example, 100,
// 200, 0, 50 and 0 give 350.
constexpr FieldRule kIBAftrekFields[] = {
    {"wPerUitker", N, 0, kSum, "wBedrag"},
    {"wAlimentatie", N, 0, kSum, ""},
    {"wVerrekening", N, 0, kSum, ""},
    {"wBijstand", N, 0, kSum, ""},
    {"wOnderhoudsverplichtingen", N, 0, kSum, ""},
};
constexpr MapperSpec kIBAftrek{
    "XRCOvernmIBAftrek",  "aangever.aftrek.alimentatie.", false, kIBAftrekFields, {}, nullptr,
    "aftrek.alimentatie."};

// --- trees -------------------------------------------------------------------------------------

constexpr ChildSpec kOwnLoonOverigChildren[] = {
    {&kVrijgesteld, 0, {}},
    {&kLoonOverigArbeid, 0, {}},
    {&kLoonOverigVermogen, 0, {}},
};
// Nested under kDubbel in kOwnPerson; the numbers are passed through as given.
constexpr ChildSpec kOwnDubbelChildren[] = {
    {&kDubbelBox1, 6, {}},
    {&kDubbelBox2, 4, {}},
    {&kDubbelBox3, 3, {}},
};
// The own-request per-person tree; kLoonOverig and kDubbel carry the nested children above.
constexpr ChildSpec kOwnPerson[] = {
    {&kLoon, 4, {}},        {&kLoonOverig, 0, kOwnLoonOverigChildren}, {&kKorting, 0, {}},
    {&kCompensatie, 0, {}}, {&kDubbel, 0, kOwnDubbelChildren},         {&kZvw, 0, {}},
    {&kVerbdrg, 0, {}},
};

constexpr ChildSpec kIBLoonOverigChildren[] = {
    {&kIBVrijgesteld, 0, {}},
    {&kIBLoonBuitenland, 0, {}},
    {&kIBLoonOverigArbeid, 0, {}},
    {&kIBLoonOverigVermogen, 0, {}},
};
constexpr ChildSpec kIBDubbelChildren[] = {
    {&kIBDubbelBox1, 6, {}},
    {&kIBDubbelBox2, 4, {}},
    {&kIBDubbelBox3, 3, {}},
};
// The return's per-person tree. It has no counterpart of kVerbdrg, and kIBKorting comes after the
// double-taxation specs, not before them as in kOwnPerson.
constexpr ChildSpec kIBPerson[] = {
    {&kIBLoon, 4, {}},        {&kIBLoonOverig, 0, kIBLoonOverigChildren},
    {&kIBCompensatie, 0, {}}, {&kIBDubbel, 0, kIBDubbelChildren},
    {&kIBKorting, 0, {}},     {&kIBZvw, 0, {}},
};

// Specs kept out of the person trees, one list per family, both reading under "aangever.".
constexpr ChildSpec kOwnTail[] = {{&kBox3, 0, {}}, {&kAftrek, 0, {}}};
constexpr ChildSpec kIBTail[] = {{&kIBBox3, 0, {}}, {&kIBAftrek, 0, {}}};

}  // namespace

// The same person fields under "aangever." and "partner."; kIBPersoon differs only in the spec
// name.
const MapperSpec kOwnPersoon[2] = {
    {"XRCOvernmPersoon", "aangever.", false, kPersoonFields},
    {"XRCOvernmPersoon", "partner.", false, kPersoonFields},
};
const MapperSpec kIBPersoon[2] = {
    {"XRCOvernmIBPersoon", "aangever.", false, kPersoonFields},
    {"XRCOvernmIBPersoon", "partner.", false, kPersoonFields},
};

// The home mapper, then the dmTot, wWoz and percentage paths of woningHoofd rows, then a number
// passed as given. kIBWoning reads pcEigendom where this one reads pcWaarde.
const HomeSpec kOwnWoning{{"XRCOvernmWoning",
                           "aangever.box1.eigenWoning.",
                           false,
                           kOwnWoningFields,
                           {},
                           nullptr,
                           "box1.eigenWoning."},
                          {"woningHoofd.regels().dmTot", "woningHoofd.regels().wWoz",
                           "woningHoofd.regels().percentageEigendom.pcWaarde"},
                          2};
const HomeSpec kIBWoning{{"XRCOvernmIBWoning",
                          "aangever.box1.eigenwoningen.eigenwoning.",
                          false,
                          kIBWoningFields,
                          {},
                          nullptr,
                          "box1.eigenWoning."},
                         {"woningHoofd.regels().dmTot", "woningHoofd.regels().wWoz",
                          "woningHoofd.regels().percentageEigendom.pcEigendom"},
                         4};

// Each accessor hands out one of the private constant trees as a span.
std::span<const ChildSpec> OwnPersonChildren() { return kOwnPerson; }
std::span<const ChildSpec> IBPersonChildren() { return kIBPerson; }
std::span<const ChildSpec> OwnRootTail() { return kOwnTail; }
std::span<const ChildSpec> IBRootTail() { return kIBTail; }

}  // namespace takeover
