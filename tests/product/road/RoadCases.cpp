/*
 * Defines the road cases, each a whole request run end to end: a name, the field writes that fill
 * it in, the values the calculation should reach, one row per person (path, number, name, income,
 * amount and a code), an .xrd file name, the expected printed text and a closing note. Some writes
 * carry a third string beside the entered text. The printed text is built by joining Printed
 * sections with +, so each expected section keeps the layout that Printed gives it. PrintTo lets
 * the tests name each case.
 */
#include "tests/product/road/RoadCases.h"

namespace road {

namespace {

// One row of dashes and its newline, shared by every section. Changing it changes the expected
// print of every case at once.
constexpr char kRule[] =
    "------------------------------------------------------------------------------\n";

// A section of the printed request: its title between rule lines, its lines, a blank line.
std::string Printed(const std::string& title, const std::string& lines) {
  // Starting from std::string("\n") makes each + a string append; "\n" + kRule would try to add
  // two char pointers and would not compile. Printed("Burgerlijke staat", "Situatie ...\n") gives
  // an empty line, the rule, the title, the rule, an empty line, the lines and one more newline.
  // The lines must therefore end in their own "\n". Two sections joined with + then have two empty
  // lines between the last line of the first and the rule of the next.
  return std::string("\n") + kRule + title + "\n" + kRule + "\n" + lines + "\n";
}

}  // namespace

// GoogleTest finds this overload by argument-dependent lookup in namespace road and uses it when
// it prints a parameter. A failure then names the case, such as "SingleEmployee", instead of
// dumping its field lists.
void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

// A single employee born 1 May 1970 with one wage of 40,000 (tools/calccase/cases/single_employee):
//   box 1: 19,645 x 5.85 % -> 1,149; 13,718 x 10.85 % -> 1,488; 6,637 x 42 % -> 2,787: 5,424;
//   premiums over 33,363: AOW 17.9 % -> 5,971, ANW 0.6 % -> 200, AWBZ 12.65 % -> 4,220: 10,392;
//   credits: the general credit 2,001, the labour credit 1,723 (40,000 is below 40,721, where it
//   starts to fall);
//   the wage tax over the same wage, with the same credits, is the same, so nothing is left to
//   pay or refund.
const RoadCase kSingle{
    "SingleEmployee",
    {
        {"aangever.sNaam", "Jan de Vries"},
        {"aangever.soFi.sNr", "123456782"},
        {"aangever.persoon.sAdres", "Dorpsstraat 1"},
        {"aangever.persoon.sPostcode", "1234 AB"},
        {"aangever.persoon.sPlaats", "Ergens"},
        {"aangever.persoon.alAanslagVraag.cAntwoord", "N"},
        {"aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.cAntwoord", "A"},
        {"aangever.geboorte.dGeboorte", "01-05-1970", "01051970"},
        {"aangever.bDone", "J", "true"},
        {"aangever.box1.loonVraag.bGeselecteerd", "J", "true"},
        {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving",
         "Werkgever BV"},
        {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "40000"},
    },
    {
        {"aangever.berekenen.BelastbaarInkomenBox1", "40000"},
        {"aangever.berekenen.SchijfIB1", "19645"},
        {"aangever.berekenen.SchijfIB2", "13718"},
        {"aangever.berekenen.SchijfIB3", "6637"},
        {"aangever.berekenen.TotaalTariefIB", "5424"},
        {"aangever.berekenen.PVBelasting", "10392"},
        {"aangever.berekenen.TotaalLB", "15816"},
        {"aangever.berekenen.AlgemeneHeffingsKorting", "2001"},
        {"aangever.berekenen.ArbeidsKortingIB", "1723"},
        {"aangever.overzicht.VerzamelInkomen", "40000"},
        {"aangever.overzicht.BedragVoorlopigeAanslag", "0"},
    },
    {{"aangever", "123456782", "Jan de Vries", "40000", "0", "12345"}},
    "12345678.xrd",
    Printed("Persoonlijke gegevens van de aanvrager",
            "Naam                              Jan de Vries\n"
            "Burgerservicenummer               1234.56.782\n"
            "Geboortedatum                     01-05-1970\n"
            "Adres                             Dorpsstraat 1\n"
            "Postcode en woonplaats            1234 AB Ergens\n"
            "Al een voorlopige aanslag ontvangen               Nee\n"
            "Ander rekeningnummer gebruiken                    Nee\n") +
        Printed("Burgerlijke staat", "Situatie                          Alleenstaand\n") +
        Printed("Inkomsten en uitgaven",
                "Aangekruist\n"
                "Loon of een uitkering\n") +
        Printed("Loon en uitkeringen van de aanvrager",
                "Loon uit dienstbetrekking\n"
                "Werkgever BV                                      e      40.000\n"),
    // Its overview not yet accepted: not complete; a single filer has no fiscal partner.
    "Let op: dit verzoek is nog niet volledig ingevuld.\n\n",
};

// A married couple asking together (tools/calccase/cases/couple_division): wages of 40,000 and
// 25,000, joint savings of 150,000, gifts of 1,000 and alimony of 3,000, divided 1,000 / 0,
// 2,000 / 1,000 and the box-3 yield 2,000 / 2,308:
//   filer: deductions 3,000 in bracket 3 save 1,260, box 3 2,000 x 30 % = 600: -660;
//   partner: 1,000 in bracket 2 saves 109 + 311 = 420, box 3 2,308 x 30 % -> 692: 272.
const RoadCase kCouple{
    "MarriedCoupleTogether",
    {
        {"aangever.sNaam", "J\xc3\xa9r\xc3\xb4me M\xc3\xbcller"},
        {"aangever.soFi.sNr", "123456782"},
        {"aangever.persoon.alAanslagVraag.cAntwoord", "N"},
        {"aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.cAntwoord", "G"},
        {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"},
        {"aangever.verzoekPartnerXRVraag.cAntwoord", "J"},
        {"partner.sNaam", "Zo\xc3\xab M\xc3\xbcller-\xc5\x92uvre"},
        {"partner.soFi.sNr", "111222333"},
        {"aangever.geboorte.dGeboorte", "01-05-1970", "01051970"},
        {"partner.geboorte.dGeboorte", "01-05-1972", "01051972"},
        {"aangever.bDone", "J", "true"},
        {"partner.bDone", "J", "true"},
        {"aangever.box1.loonVraag.bGeselecteerd", "J", "true"},
        {"aangever.box1.loonCheck.bGeselecteerd", "J", "true"},
        {"partner.box1.loonCheck.bGeselecteerd", "J", "true"},
        {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving",
         "Bakkerij Brood"},
        {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "40000"},
        {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.iAantalZichtbareRegels", "1"},
        {"partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "25000"},
        {"partner.box1.loon.loonBinnenland.loonTegenwoordig.iAantalZichtbareRegels", "1"},
        {"aangever.box3.bezittingenVraag.cAntwoord", "J"},
        {"aangever.box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "150000"},
        {"aangever.aftrek.giften.wBedrag", "1000"},
        {"aangever.aftrek.alimentatie.wBedrag", "3000"},
        {"aangever.verdeling.giften.wBedrag", "1000"},
        {"aangever.verdeling.alimentatie.wBedrag", "2000"},
        {"partner.verdeling.giften.wBedrag", "0"},
        {"partner.verdeling.alimentatie.wBedrag", "1000"},
        {"aangever.verdeling.sparenEnBeleggen.wBedrag", "2000"},
        {"partner.verdeling.sparenEnBeleggen.wBedrag", "2308"},
        {"aangever.verdeling.bDone", "J", "true"},
    },
    {
        {"aangever.berekenen.BelastbaarInkomenBox1", "37000"},
        {"aangever.berekenen.SchijfIB3", "3637"},
        {"aangever.berekenen.BelastingBox3", "600"},
        {"partner.berekenen.BelastbaarInkomenBox1", "24000"},
        {"partner.berekenen.SchijfIB2", "4355"},
        {"partner.berekenen.ArbeidsKortingIB", "1723"},
        {"partner.berekenen.BelastingBox3", "692"},
        {"aangever.verdeling.sparenEnBeleggen.BERGrondslag", "50010"},
        {"partner.verdeling.sparenEnBeleggen.BERGrondslag", "57712"},
        {"aangever.overzicht.VerzamelInkomen", "39000"},
        {"partner.overzicht.VerzamelInkomen", "26308"},
        {"aangever.overzicht.BedragVoorlopigeAanslag", "-660"},
        {"partner.overzicht.BedragVoorlopigeAanslag", "272"},
        {"aangever.verdeling.GezamenlijkBedrag", "-388"},
    },
    {{"aangever", "123456782", "J\xc3\xa9r\xc3\xb4me M\xc3\xbcller", "39000", "-660", "12345"},
     {"partner", "111222333", "Zo\xc3\xab M\xc3\xbcller-\xc5\x92uvre", "26308", "272", "54321"}},
    "12345678.xrd",
    // The print hands its file lines the program's own Windows-1252 text.
    Printed("Persoonlijke gegevens van de aanvrager",
            "Naam                              J\xe9r\xf4me M\xfcller\n"
            "Burgerservicenummer               1234.56.782\n"
            "Geboortedatum                     01-05-1970\n"
            "Al een voorlopige aanslag ontvangen               Nee\n"
            "Ander rekeningnummer gebruiken                    Nee\n") +
        Printed("Burgerlijke staat",
                "Situatie                          Getrouwd of geregistreerd partner\n"
                "Het hele jaar getrouwd                            Ja\n"
                "Samen met de partner een verzoek                  Ja\n") +
        Printed("Inkomsten en uitgaven",
                "Aangekruist                                       aanvrager   partner\n"
                "Loon of een uitkering                             x           x\n") +
        Printed("Loon en uitkeringen van de aanvrager",
                "Loon uit dienstbetrekking\n"
                "Bakkerij Brood                                    e      40.000\n") +
        Printed("Sparen en beleggen",
                "Bezittingen of schulden op 1 januari              Ja\n"
                "Bank-, giro- en spaartegoeden in Nederland        e     150.000\n") +
        Printed("Aftrekposten",
                "Giften                                                        e       1.000\n"
                "Alimentatie en andere onderhoudsverplichtingen                e       3.000\n") +
        Printed("Verdeling: het deel van de aanvrager",
                "Giften                                                        e       1.000\n"
                "Alimentatie                                                   e       2.000\n"
                "Sparen en beleggen                                            e       2.000\n") +
        Printed("Persoonlijke gegevens van de partner",
                "Naam                              Zo\xeb M\xfcller-\x8cuvre\n"
                "Burgerservicenummer               1112.22.333\n"
                "Geboortedatum                     01-05-1972\n") +
        Printed("Loon en uitkeringen van de partner",
                "Loon uit dienstbetrekking\n"
                "                                                  e      25.000\n") +
        Printed("Verdeling: het deel van de partner",
                "Giften                                                        e           0\n"
                "Alimentatie                                                   e       1.000\n"
                "Sparen en beleggen                                            e       2.308\n"),
    "Let op: dit verzoek is nog niet volledig ingevuld.\n"
    "Fiscale partner                   het hele jaar\n\n",
};

// The single employee of kSingle with 10,000 of wages from Germany (no German tax withheld, so
// exempt) and shares of 100,000 whose German dividend of 2,000 bore 300 of German tax:
//   box 1: taxable 50,000; tax without premiums 1,149.23 + 1,488.40 + 16,637 x 42 % = 9,625.17, of
//   which the foreign part 10,000 / 50,000 is relieved: 1,925;
//   box 3: the yield on 100,000 - 21,139 is 4 % = 3,154, taxed 30 % -> 946; the German tax of
//   300 is set off in full.
const RoadCase kForeignIncome{
    "ForeignIncome",
    {
        {"aangever.sNaam", "Jan de Vries"},
        {"aangever.soFi.sNr", "123456782"},
        {"aangever.persoon.alAanslagVraag.cAntwoord", "N"},
        {"aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.cAntwoord", "A"},
        {"aangever.geboorte.dGeboorte", "01-05-1970", "01051970"},
        {"aangever.bDone", "J", "true"},
        {"aangever.box1.loonVraag.bGeselecteerd", "J", "true"},
        {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving",
         "Werkgever BV"},
        {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "40000"},
        {"aangever.box1.loonBuitenlandVraag.bGeselecteerd", "J", "true"},
        {"aangever.box1.loon.loonBuitenland.sOmschrijvingWerk", "Firma GmbH"},
        {"aangever.box1.loon.loonBuitenland.wBedragWerk", "10000"},
        {"aangever.box3.bezittingenVraag.cAntwoord", "J"},
        {"aangever.box3.sparenEnBeleggen.aandelenObligatiesEd.wBedrag", "100000", "1e+05"},
        {"aangever.oversit.dubbelBelVraag.bGeselecteerd", "J", "true"},
        {"aangever.oversit.dubbelBel.bDubbelBelBox1", "J", "true"},
        {"aangever.oversit.dubbelBel.dubbelBelBox1.bLoonGeselecteerd", "J", "true"},
        {"aangever.oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).sOmschrijving",
         "Firma GmbH"},
        {"aangever.oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).land.sAntwoord",
         "DEU"},
        {"aangever.oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).wBedrag", "10000"},
        {"aangever.oversit.dubbelBel.bDubbelBelBox3", "J", "true"},
        {"aangever.oversit.dubbelBel.dubbelBelBox3.bAandelenGeselecteerd", "J", "true"},
        {"aangever.oversit.dubbelBel.dubbelBelBox3.verrekening.regels(0).sOmschrijving",
         "Dividend Aktien"},
        {"aangever.oversit.dubbelBel.dubbelBelBox3.verrekening.regels(0).land.sAntwoord", "DEU"},
        {"aangever.oversit.dubbelBel.dubbelBelBox3.verrekening.regels(0).wBedrag", "2000"},
        {"aangever.oversit.dubbelBel.dubbelBelBox3.verrekening.regels(0).bronbelasting.wBedrag",
         "300"},
    },
    {
        {"aangever.berekenen.BelastbaarInkomenBox1", "50000"},
        {"aangever.berekenen.VrijstellingBuitBronOverig", "1925"},
        {"aangever.berekenen.BelastbaarInkomenBox3", "3154"},
        {"aangever.berekenen.BelastingBox3", "946"},
        {"aangever.berekenen.VerrekenenBuitBronBox3", "300"},
    },
    {{"aangever", "123456782", "Jan de Vries", "53154", "3311", "12345"}},
    "12345678.xrd",
    // Only sent, never printed.
    "",
    "",
};

}  // namespace road
