#pragma once
// One person of the request ("persoon", a child of each person's return): the household's address
// and home telephone, the opening questions of the request, the tax adviser's number, the age
// tests against 65, and the print switches that tell a layout which fiscal-partner wording applies.
//   persoon (CPersoon: sAdres sPostcode sPlaats sTelThuis, one value for both persons)
//     alAanslagVraag (CAlAanslagVraag)      an assessment was already received
//     rekVraagWijzigen (CRekVraagWijzigen)  the bank account is to change; answering it opens the
//                                           marital status
//     becon (CBecon)                        the tax adviser's number, one for both persons
#include <optional>
#include <string_view>

#include "core/components/CSoFiNp.h"
#include "core/components/GenericValues.h"
#include "core/gom/ClassValue.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CAangifte;
class CBurgerlijkeStaat;

// Asked of the filer, and of the partner in a joint request.
class CAlAanslagVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// Asked once "alAanslagVraag" is answered.
class CRekVraagWijzigen : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// Whether a text may stand as a telephone number in the filing message: digits, blanks, "+" and
// "-", at least one of them.
[[nodiscard]] bool IsTelephoneText(std::string_view text);

class CPersoon : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (10 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the person's return applies.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // The telephone number goes into the filing message, whose rule takes digits, blanks, "+" and
  // "-" only (IsTelephoneText): the input refuses anything else at once, with its message,
  // instead of the send refusing the whole request later.
  [[nodiscard, gnu::warn_unused_result]] bool AcceptValue(const MemberEntry& row,
                                                          const GomValue& value,
                                                          BaseController* controller) override;

  // One address for the household, whichever person's "persoon" writes it (logged and reported
  // under the writer's index); a "persoon" that does not apply reads it as empty.
  Attribute sAdres_{*this, AdresValue()};
  Attribute sPostcode_{*this, PostcodeValue()};
  Attribute sPlaats_{*this, PlaatsValue()};
  Attribute sTelThuis_{*this, TelThuisValue()};

  // --- members (Bool, none memoised) ----------------------------------------------------------
  // 65 or older at the end of the tax year.
  GomValue Is65Geworden();
  // Fiscal partners by the rules; by choice; partners for part of the year who chose not to be;
  // no fiscal partner.
  GomValue PRTHeleJaarFipa();
  GomValue PRTKiestFipa();
  GomValue PRTDeelsFipa();
  GomValue PRTGeenFipa();
  // The bank account is to change: the note on it is shown.
  GomValue VISLetopReknrWijzigen();

  // --- age tests on the birth year B against the tax year Y (false while not relevant or
  // without a birth date) -------------------------------------------------------------------
  [[nodiscard]] bool IsUnder65();        // B > Y - 65
  [[nodiscard]] bool Turns65InYear();    // B + 65 = Y
  [[nodiscard]] bool Was65BeforeYear();  // B < Y - 65

  CAlAanslagVraag& AlAanslagVraag() const { return alAanslagVraag_.At(0); }
  CRekVraagWijzigen& RekVraagWijzigen() const { return rekVraagWijzigen_.At(0); }
  CBecon& Becon() const;
  // The person's return (the parent); null outside a return.
  CAangifte* PersonReturn() const;
  // The shared marital status next to the person; null while there is none.
  CBurgerlijkeStaat* BurgerlijkeStaat() const;

 private:
  static ClassValue& AdresValue();
  static ClassValue& PostcodeValue();
  static ClassValue& PlaatsValue();
  static ClassValue& TelThuisValue();

  // The birth year; none while not relevant or without a birth date.
  std::optional<int> BirthYear();

  ComponentArrayOf<CAlAanslagVraag> alAanslagVraag_;
  ComponentArrayOf<CRekVraagWijzigen> rekVraagWijzigen_;
};
