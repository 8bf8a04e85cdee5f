#pragma once
// The root's child "txt" in this product: the words and amounts that screen texts, print layouts
// and messages insert by name, so that one text serves a single filer and a couple, and the
// filer's and the partner's screens. Each wording answers an empty value while "txt" does not
// apply ("TXTNulEuro" excepted), then picks its words by one test:
//   partner           the partner is the current person;
//   fiscal partner    the root's test of the phrasing (XRCGOM::HasFiscalPartnerAnyTime: partners
//                     for the whole year or for part of it);
//   fiscal partner B  the marital status's own test (whole year only);
//   joint             the partner joins the request;
//   request-for-person  the current person's request is filed (XRCAangifte::IsVerzoekVoorPersoon).
// NaamFiPa is the partner's name, or "uw fiscale partner" while the partner has none. What the
// wordings read of the pages and the calculation goes through PhrasingReads.
#include <memory>
#include <string>
#include <string_view>

#include "core/components/CTxtRepl.h"
#include "core/data/TaxParameters.h"
#include "core/gom/MemberTable.h"
#include "product/phrasing/PhrasingReads.h"

class XRCAangifte;
class XRCGOM;

class XRCTxtRepl : public CTxtRepl {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (60 rows after CTxtRepl's 33)

  XRCTxtRepl();
  ~XRCTxtRepl() override;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // For tests: what the wordings read of the pages.
  void UseReads(std::unique_ptr<PhrasingReads> reads);

  // --- CTxtRepl's wordings (Text unless said) --------------------------------------------------
  // ": " and the filer's / NaamFiPa with a fiscal partner, else empty.
  GomValue NaamAangIndienFiPa() override;
  GomValue NaamFiPaIndienFiPa() override;
  GomValue NaamFiPa() override;
  // The filer's citizen number as plain text.
  GomValue SofiNr() override;
  // Numbers: the birth years (empty while unknown).
  GomValue GebJaarAangever() override;
  GomValue GebJaarPartner() override;
  // ": " and the filer's name / NaamFiPa in a joint request, else empty.
  GomValue NaamAangGezamenlijk() override;
  GomValue NaamFiPaGezamenlijk() override;

  // --- the product's wordings, in table order --------------------------------------------------
  GomValue UNaamFiPa();
  GomValue UKleinNaamFiPa();
  GomValue VanNaamFiPa();
  GomValue EnNaamFiPa();
  GomValue VanUEnNaamFipa();
  GomValue KanKunt();
  GomValue UkuntNaamFiPaKanCaps();
  GomValue KuntKan();
  GomValue HeeftHebt();
  GomValue WilWilt();
  GomValue WiltUWilNaamFipa();
  GomValue UwZijn();
  GomValue UwDe();
  GomValue BelastbaarAftrekbaar();
  GomValue belastbaarOfaftrekbaar();
  GomValue TeBetalenTeOntvangen();
  GomValue TeBetalenZvwTeOntvangenZVW();
  GomValue VraagUitbetalingAHK();  // amounts from the tax-year record
  GomValue Heffingsvrijevermogen();
  GomValue PercRendementsHeffing();  // the box-3 yield rate as a percentage
  GomValue AfkoopLijfrentenMax();
  GomValue VanUEnNaamFipaSamen();
  GomValue UwDeHeeftFipa();
  GomValue MaxUrenPerJaarOuderschapsverlofk();
  GomValue ReisaftrekMaxBedrag();
  GomValue HeeftHebben();
  GomValue HeeftHebbenCaps();
  GomValue HebtUOfNaamFipa();
  GomValue BentIsCaps();
  GomValue BentIs();
  GomValue VanNaamAangEnNaamFiPaHeleJaarFiPa();
  GomValue NaamAangNaamFiPa();
  GomValue HetGezamenlijkeuw();
  GomValue UwteTe();
  GomValue NulBedrag();
  GomValue TXTNulEuro();
  GomValue VoordeelUitSparenEnBeleggen();
  GomValue BedragOuderenToeslagMax();
  GomValue VanNaamAangVanNaamFiPa();
  GomValue VanNaamAangVanNaamFiPaS();
  GomValue HeffingsEnRevisierente();
  GomValue ZijnUenNaamFipaBentU();
  GomValue Samen();
  GomValue HuisOfEchtgenoot();
  GomValue UwLoonHetLoonVanNaamFipa();
  GomValue UBentNaamFiPaIs();
  GomValue BentUIsNaamFiPa();
  GomValue UhebtNaamFiPaHeeft();
  GomValue UhebtNaamFiPaHeeftCaps();
  GomValue HebtUHeeftNaamFiPaCaps();
  GomValue UwAanslagAanslagNaamFiPa();
  GomValue Box2IsNegatief();
  GomValue HelpInfo();
  GomValue uwVerzoekenFipa();
  GomValue DigiDS();
  GomValue PrintVerzoek();
  GomValue PersoonlijkeSituatie();
  GomValue HebbenUenNaamFipa_HebtU();
  GomValue ElektronischeHandtekening();
  GomValue HebHebbenPELMO();

 private:
  // The tests the wordings choose by.
  enum class Test { kPartner, kFiscalPartner, kFiscalPartnerB, kJoint, kRequestForPerson };

  // Empty while "txt" does not apply; else `yes` when the test holds, `no` when not.
  GomValue Pick(Test test, const std::string& yes, const std::string& no);
  [[nodiscard]] bool Holds(Test test);
  // An amount of the tax-year record as a Number; empty while "txt" does not apply or the record
  // is not loaded.
  GomValue Amount(TaxIntField field, long factor = 1);
  // The person shown and their request.
  [[nodiscard]] static bool PartnerIsCurrent();
  XRCAangifte* CurrentRequest() const;
  // NaamFiPa and the filer's name as texts.
  std::string PartnerName();
  std::string FilerName();
  // "van " + (the partner's NaamFiPa on the partner's screens, else the filer's name).
  std::string OfCurrentPerson();

  std::unique_ptr<PhrasingReads> reads_;
};
