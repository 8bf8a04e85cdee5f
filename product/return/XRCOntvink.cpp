/*
 * Defines this product's untick rules as a fixed table of 90 rows, which each XRCOntvink hands to
 * BuildRules when it is constructed. Each row gives an optional screen, a watched path or
 * function, the bDone target to untick, a number that is 0 in every row, and an optional guard
 * expression. Paths start at aangever, partner or aangifte, so one table covers the filer, the
 * partner and the parts shared by both. Some rows watch nothing and have only a guard, some watch
 * a field and have no guard, and the rows built by Checked use the same check as both.
 */
#include "product/return/XRCOntvink.h"

#include <array>

namespace {

// A rule whose watched function is also its guard: it acts only while the check holds.
constexpr UntickRuleRow Checked(const char* screen, const char* check, const char* target) {
  // Fills the fourth field with 0 and repeats check as the guard. For example, Checked(nullptr,
  // "partner.zvw.ERRBuitenlandLoonGeenZvwInhoudingTeHoog()", "partner.zvw.bDone") makes the row
  // with that function as both the watched expression and the guard, and partner.zvw.bDone as its
  // target. Being constexpr, every such row is built at compile time.
  return {screen, check, target, 0, check};
}

// ORDER: group by group; within a group the filer's rule before the partner's twin unless the
// group says otherwise. A row without a group belongs to the group before it.
constexpr std::array<UntickRuleRow, 90> kRows = {{
    // --- AANGEVER: the filer's opening screen (12) -----------------------------------------------
    {"AANGEVER", "aangever.burgerlijkeStaat.HeeftFiscalePartner()", "aangifte.box2.bDone", 0,
     nullptr},
    {nullptr, "aangever.burgerlijkeStaat.HeeftFiscalePartner()", "aangifte.box3.bDone", 0, nullptr},
    {nullptr, nullptr, "aangever.oversit.bijzondereSituaties.bDone", 0,
     "aangever.oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAOWANW."
     "ERRVerplichtVerzekerdVanGeboorteOK()"},
    {nullptr, nullptr, "aangever.oversit.bijzondereSituaties.bDone", 0,
     "aangever.oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAWBZZVW."
     "ERRVerplichtVerzekerdVanGeboorteOK()"},
    Checked(nullptr, "aangever.box1.loon.loonBinnenland.WRN65LoonTgwGeenLoonVrgr()",
            "aangever.box1.loon.bDone"),
    Checked(nullptr, "aangever.box1.loon.loonBinnenland.WRNWordt65AlleenUitkering()",
            "aangever.box1.loon.bDone"),
    Checked(nullptr, "aangever.box1.loon.loonBinnenland.ERRLevensloopBinnenlandGevinkt()",
            "aangever.box1.loon.bDone"),
    Checked(nullptr, "aangever.box1.loon.loonBinnenland.ERRLevensloopBinnenlandNietGevinkt()",
            "aangever.box1.loon.bDone"),
    {nullptr,
     "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekSpec.vorigNietGebruikt."
     "ERRNietGebruiktTOVEerder()",
     "aangever.box1.inkomenZakelijk.bDone", 0, nullptr},
    {nullptr, "aangever.burgerlijkeStaat.samenwonend.eigenWoning.cAntwoord",
     "aangifte.box1.eigenWoning.bDone", 0, nullptr},
    {nullptr, "aangever.geboorte.dGeboorte", "aangever.zvw.bDone", 0,
     "aangever.zvw.militairPeriodeZvw.ERRVanDatumVoorGeboortedatum()"},
    {nullptr, "aangever.geboorte.dGeboorte", "aangever.zvw.bDone", 0,
     "aangever.zvw.militairPeriodeZvw.ERRTotDatumOpOfNa65eVerjaardag()"},

    // --- PARTNER: the partner's opening screen (22) ----------------------------------------------
    // Another partner: everything the couple confirmed together is asked again.
    {"PARTNER", "partner.soFi.sNr", "partner.box1.loon.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "partner.box1.inkomenOverig.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "aangifte.box1.eigenWoning.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "aangifte.box2.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "aangifte.box3.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "aangifte.aftrek.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "aangever.oversit.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "partner.oversit.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "aangever.korting.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "partner.korting.bDone", 0, nullptr},
    {nullptr, "partner.soFi.sNr", "aangifte.verdeling.bDone", 0, nullptr},
    {nullptr, "partner.verzoekPartnerXRVraag.VISAntwoordJ()", "aangever.box1.bDone", 0, nullptr},
    {nullptr, "IsGezamenlijkVerzoek()", "aangever.korting.bDone", 0,
     "aangever.burgerlijkeStaat.HeeftFiscalePartner()"},
    // The partner's twins of the filer's opening rules (the own home is one for both).
    {nullptr, nullptr, "partner.oversit.bijzondereSituaties.bDone", 0,
     "partner.oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAOWANW."
     "ERRVerplichtVerzekerdVanGeboorteOK()"},
    {nullptr, nullptr, "partner.oversit.bijzondereSituaties.bDone", 0,
     "partner.oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAWBZZVW."
     "ERRVerplichtVerzekerdVanGeboorteOK()"},
    Checked(nullptr, "partner.box1.loon.loonBinnenland.WRN65LoonTgwGeenLoonVrgr()",
            "partner.box1.loon.bDone"),
    Checked(nullptr, "partner.box1.loon.loonBinnenland.WRNWordt65AlleenUitkering()",
            "partner.box1.loon.bDone"),
    Checked(nullptr, "partner.box1.loon.loonBinnenland.ERRLevensloopBinnenlandGevinkt()",
            "partner.box1.loon.bDone"),
    Checked(nullptr, "partner.box1.loon.loonBinnenland.ERRLevensloopBinnenlandNietGevinkt()",
            "partner.box1.loon.bDone"),
    {nullptr,
     "partner.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekSpec.vorigNietGebruikt."
     "ERRNietGebruiktTOVEerder()",
     "partner.box1.inkomenZakelijk.bDone", 0, nullptr},
    {nullptr, "partner.geboorte.dGeboorte", "partner.zvw.bDone", 0,
     "partner.zvw.militairPeriodeZvw.ERRVanDatumVoorGeboortedatum()"},
    {nullptr, "partner.geboorte.dGeboorte", "partner.zvw.bDone", 0,
     "partner.zvw.militairPeriodeZvw.ERRTotDatumOpOfNa65eVerjaardag()"},

    // --- VBOX11: special situations (11) ---------------------------------------------------------
    Checked("VBOX11",
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "aangever.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "partner.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    {nullptr, "aangever.oversit.ERRGeenVerrekenWelLijfrenten()", "aangever.oversit.bDone", 0,
     "aangifte.oversit.ERRGeenVerrekenWelLijfrenten()"},
    {nullptr, nullptr, "aangever.oversit.teVerBedragenAfwijkendeLH.bDone", 0,
     "aangifte.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.revisieRente."
     "ERRVerplichtVeld()"},
    {nullptr, nullptr, "partner.oversit.teVerBedragenAfwijkendeLH.bDone", 0,
     "partner.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.revisieRente."
     "ERRVerplichtVeld()"},
    Checked(nullptr, "aangever.zvw.ERRBuitenlandLoonGeenZvwInhoudingTeHoog()",
            "aangever.zvw.bDone"),
    Checked(nullptr, "partner.zvw.ERRBuitenlandLoonGeenZvwInhoudingTeHoog()", "partner.zvw.bDone"),

    // --- LOON: wages (14) ------------------------------------------------------------------------
    Checked("LOON",
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd.WRNBedragVerzekerdNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVerzekerd.WRNBedragVerzekerdNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "aangever.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "partner.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangifte.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.revisieRente."
            "ERRVerplichtVeld()",
            "aangever.oversit.teVerBedragenAfwijkendeLH.bDone"),
    Checked(nullptr,
            "partner.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.revisieRente."
            "ERRVerplichtVeld()",
            "partner.oversit.teVerBedragenAfwijkendeLH.bDone"),
    {nullptr, "aangever.oversit.ERRGeenVerrekenWelLijfrenten()", "aangever.oversit.bDone", 0,
     "aangifte.oversit.ERRGeenVerrekenWelLijfrenten()"},
    Checked(nullptr, "partner.oversit.ERRGeenVerrekenWelLijfrenten()", "partner.oversit.bDone"),
    Checked(nullptr, "aangever.zvw.ERRBuitenlandLoonGeenZvwInhoudingTeHoog()",
            "aangever.zvw.bDone"),
    Checked(nullptr, "partner.zvw.ERRBuitenlandLoonGeenZvwInhoudingTeHoog()", "partner.zvw.bDone"),

    // --- INKONDNM: income from a business (8) ----------------------------------------------------
    Checked("INKONDNM",
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd.WRNBedragVerzekerdNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVerzekerd.WRNBedragVerzekerdNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "aangever.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "partner.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),

    // --- INKOVG: other income (8, the same as INKONDNM) ------------------------------------------
    Checked("INKOVG",
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd.WRNBedragVerzekerdNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVerzekerd.WRNBedragVerzekerdNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "aangever.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "partner.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVerzekerd."
            "WRNCorrectieVerminderingNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),

    // --- REISLIJF: travel and annuities (4) ------------------------------------------------------
    Checked("REISLIJF",
            "aangever.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr,
            "partner.oversit.bijzondereSituaties.prmVolk.inkVermindering.WRNBedragVVNietOK()",
            "partner.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "aangever.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "aangever.oversit.bijzondereSituaties.bDone"),
    Checked(nullptr, "partner.oversit.bijzondereSituaties.prmVolk.WRNGeenVrijstVerm()",
            "partner.oversit.bijzondereSituaties.bDone"),

    // --- BOX2: substantial interest (1) ----------------------------------------------------------
    {"BOX2", "aangever.box2.aanmBelang.wBedrag", "aangever.verdeling.bDone", 0, nullptr},

    // --- VERBDRG: amounts to settle (4) ----------------------------------------------------------
    {"VERBDRG",
     "aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterVraag."
     "cAntwoord",
     "aangever.overzicht.bDone", 0, nullptr},
    {nullptr,
     "partner.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterVraag."
     "cAntwoord",
     "partner.overzicht.bDone", 0, nullptr},
    {nullptr,
     "aangifte.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.dividend.wBedrag",
     "aangifte.overzicht.bDone", 0, nullptr},
    {nullptr, "aangifte.oversit.teVerBedragenAfwijkendeLH.afwijkendeLoonheffing.wBedrag",
     "aangifte.overzicht.bDone", 0, nullptr},

    // --- KORTING: credits (4) --------------------------------------------------------------------
    {"KORTING", "aangever.korting.inkomenPartnerVraag.cAntwoord", "aangever.overzicht.bDone", 0,
     nullptr},
    {nullptr, "partner.korting.inkomenPartnerVraag.cAntwoord", "partner.overzicht.bDone", 0,
     nullptr},
    {nullptr, "aangever.korting.AHKUitbetalenVraag.cAntwoord", "aangever.overzicht.bDone", 0,
     nullptr},
    {nullptr, "partner.korting.AHKUitbetalenVraag.cAntwoord", "partner.overzicht.bDone", 0,
     nullptr},

    // --- OVERSIT: other situations (2) -----------------------------------------------------------
    {"OVERSIT", "aangever.oversit.bDone", "aangever.overzicht.bDone", 0, nullptr},
    {nullptr, "partner.oversit.bDone", "partner.overzicht.bDone", 0, nullptr},
}};
// Every row is written out: a short list would leave empty rows at its end.
static_assert(kRows.back().target != nullptr);

}  // namespace

// The rules are built in the constructor, so every XRCOntvink has them from the start. kRows is a
// constexpr table that is constant-initialised, so it is already filled even when an instance is
// built during static initialisation.
XRCOntvink::XRCOntvink() { BuildRules(Rows()); }

// The array converts to a span over all 90 rows in their written order. The span points into the
// namespace-scope table, which lives for the whole program, so it stays valid after this call
// returns.
std::span<const UntickRuleRow> XRCOntvink::Rows() { return kRows; }
