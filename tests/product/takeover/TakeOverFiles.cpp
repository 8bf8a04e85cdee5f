/*
 * Builds last year's files for the take-over tests. WriteTakeOverFile turns a list of (path,
 * value) records into file bytes through the saved-return writer, under whatever header it is
 * given. FullRequest2012 produces the records of a complete two-person request. Its records are
 * meant to be fed to WriteTakeOverFile with the request header, as the benchmark does. Records
 * reach the writer in list order, and each one becomes its own member.
 */
#include "tests/product/takeover/TakeOverFiles.h"

#include "core/savefile/SavedReturnFormat.h"

std::string WriteTakeOverFile(std::string_view header, const TakeOverRecords& records) {
  // The summary names the filer with the same name and number that FullRequest2012 gives the
  // filer, so the summary and the member records agree.
  ReturnFileSummary summary;
  summary.nameDeclarant = "Jansen";
  summary.citizenNumberDeclarant = "111222333";
  savefile::SavedReturnWriter writer(header, 0x5A, summary, "Dec  1 2011 00:00:17");
  // Counting starts at 0 and is pre-incremented, so the first record gets index 1: three records
  // are written as members (1, 1), (1, 2) and (1, 3).
  int member = 0;
  for (const auto& [path, value] : records) {
    // The index pairs of last year's tree mean nothing this year.
    [[maybe_unused]] const bool added = writer.AddMember(1, ++member, path, value);
  }
  // Finish yields the whole file as one string, header first, ready for
  // SavedReturnFile::ReadContent.
  return writer.Finish();
}

// Each of the two persons gets 103 records: 5 personal fields, 16 wage and benefit fields, 8
// further box 1 fields, 2 questions, 24 double-taxation wage fields, 9 box 3 exemption fields, 1
// artist question and 40 unmapped amounts. The filer then gets 8 more, for 214 records in all.
TakeOverRecords FullRequest2012() {
  TakeOverRecords records;
  // Each path is prefixed with the person, "aangever." or "partner.". Only the name and the
  // citizen number differ between the two persons.
  for (const std::string person : {"aangever.", "partner."}) {
    // The lambda captures person and records by reference, so it must be built inside the loop to
    // pick up the current person.
    const auto add = [&](std::string path, std::string value) {
      records.emplace_back(person + path, std::move(value));
    };
    add("sNaam", person == "aangever." ? "Jansen" : "De Vries");
    add("soFi.sNr", person == "aangever." ? "111222333" : "123456782");
    add("geboorte.dGeboorte", "01071960");
    add("persoon.sTelThuis", "0201234567");
    add("burgerlijkeStaat.cAntwoord", "G");
    // Rows 0 to 3 of both the current-wage table and the former-benefit table are filled. The
    // amounts carry the row number: row 2 gives "20002" and "1002".
    for (int row = 0; row < 4; ++row) {
      const std::string at =
          "box1.loon.loonBinnenland.loonTegenwoordig.regels(" + std::to_string(row) + ").";
      add(at + "sOmschrijving", "Werkgever " + std::to_string(row));
      add(at + "wBedrag", std::to_string(20000 + row));
      const std::string before =
          "box1.loon.loonBinnenland.uitkeringen.loonVroeger.regels(" + std::to_string(row) + ").";
      add(before + "sOmschrijving", "Uitkering " + std::to_string(row));
      add(before + "wBedrag", std::to_string(1000 + row));
    }
    add("box1.loon.loonBuitenland.sOmschrijvingWerk", "Werk buitenland");
    add("box1.loon.loonBuitenland.wBedragWerk", "5000");
    add("box1.loon.vrijgesteldeInkomsten.sOmschrijvingLoon", "Organisatie");
    add("box1.loon.vrijgesteldeInkomsten.wBedragLoon", "700");
    add("box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "900");
    add("box1.inkomenZakelijk.overigWerk.kosten.wBedrag", "100");
    add("oversit.compRegeling.compAlgemeenVraag.cAntwoord", "J");
    add("oversit.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", "J");
    // Six double-taxation wage rows, with countries alternating by parity: rows 0, 2 and 4 get
    // "DEU", and rows 1, 3 and 5 get "LIE".
    for (int row = 0; row < 6; ++row) {
      const std::string at =
          "oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(" + std::to_string(row) + ").";
      add(at + "sOmschrijving", "Loon " + std::to_string(row));
      add(at + "wBedrag", "300");
      add(at + "land.sAntwoord", row % 2 == 0 ? "DEU" : "LIE");
      add(at + "bronbelasting.wBedrag", "30");
    }
    // Three box 3 exemption rows, each with the negative amount "-50" as written last year.
    for (int row = 0; row < 3; ++row) {
      const std::string at =
          "oversit.dubbelBel.dubbelBelBox3.vrijstelling.regels(" + std::to_string(row) + ").";
      add(at + "sOmschrijving", "Huis " + std::to_string(row));
      add(at + "wBedrag", "-50");
      add(at + "land.sAntwoord", "FRA");
    }
    add("oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterVraag.cAntwoord",
        "N");
    // Records no mapper takes are passed over.
    for (int n = 0; n < 40; ++n) add("box1.ander" + std::to_string(n) + ".wBedrag", "1");
  }
  // Filer-only fields are appended after both persons' blocks, so they are the last members in the
  // file.
  records.emplace_back("aangever.box1.eigenWoning.volEigendomsVraag.cAntwoord", "J");
  records.emplace_back("aangever.box1.eigenWoning.wHypotheekLeningen", "8000");
  records.emplace_back("aangever.box1.eigenWoning.woningHoofd.regels(0).dmTot", "3112");
  records.emplace_back("aangever.box1.eigenWoning.woningHoofd.regels(0).wWoz", "250000");
  records.emplace_back(
      "aangever.box1.eigenWoning.woningHoofd.regels(0).percentageEigendom.pcWaarde", "50");
  records.emplace_back("aangever.box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "40000");
  records.emplace_back("aangever.box3.sparenEnBeleggen.schulden.wBedrag", "1000");
  records.emplace_back("aangever.aftrek.giften.wBedrag", "250");
  return records;
}
