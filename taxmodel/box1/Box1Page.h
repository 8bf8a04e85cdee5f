#pragma once
// The box-1 page of one person ("box1", a child of each person's return): the income areas of
// box 1, which kinds of income the couple had, and in a joint request which of the two had each.
//   box1 (CBox1: bTaskDone one value for both pages, bDone)
//     loon (CLoon, Wages.h)                                       per person, in this order
//     loonCheck levensloopCheck afkoopsommenCheck vrijgesteldeInkomstenCheck loonBuitenlandCheck
//     inkomenZakelijk (CInkomenZakelijk, Business.h)
//     winstOndernemingCheck inkomenOverigWerkCheck inkomenBeschikbaarCheck
//     inkomenOverig (CInkomenOverig, OtherIncome.h)  inkomenOverigCheck
//     reisAftrekLijfrente (CReisAftrekLijfrente, AnnuityPremiums.h)  reisAftrekLijfrenteCheck
//     eigenWoning (CEigenWoning, ownhome/OwnHome.h)               shared, made by the filer's page
//     loonVraag ... reisAftrekLijfrenteVraag (CBool)              shared: the couple had the kind
//     eigenWoningVraag (CEigenWoningCheck)                        shared
// A person has a kind of income when the person's own check flag is ticked where it applies (a
// joint request with the shared question ticked), else when the shared question is ticked
// (CBox1::Selected). The page sums what is not divided between partners for the calculation.
#include <array>
#include <string_view>

#include "core/components/GenericValues.h"
#include "core/gom/ClassValue.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/AnnuityPremiums.h"
#include "taxmodel/box1/Business.h"
#include "taxmodel/box1/OtherIncome.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/box1/Wages.h"

class CBox1;
class CEigenWoning;

// ORDER: the kinds of box-1 income in the order of the page's checks (kBox1Kinds).
enum class Box1Kind {
  kLoon,
  kLevensloop,
  kAfkoopsommen,
  kVrijgesteldeInkomsten,
  kLoonBuitenland,
  kWinstOnderneming,
  kInkomenOverigWerk,
  kInkomenBeschikbaar,
  kInkomenOverig,
  kReisAftrekLijfrente,
};
inline constexpr int kBox1KindCount = 10;

struct Box1KindNames {
  Box1Kind kind;
  std::string_view check;     // the person's check flag
  std::string_view question;  // the shared question
};
inline constexpr std::array<Box1KindNames, kBox1KindCount> kBox1Kinds = {{
    {Box1Kind::kLoon, "loonCheck", "loonVraag"},
    {Box1Kind::kLevensloop, "levensloopCheck", "levensloopVraag"},
    {Box1Kind::kAfkoopsommen, "afkoopsommenCheck", "afkoopsommenVraag"},
    {Box1Kind::kVrijgesteldeInkomsten, "vrijgesteldeInkomstenCheck", "vrijgesteldeInkomstenVraag"},
    {Box1Kind::kLoonBuitenland, "loonBuitenlandCheck", "loonBuitenlandVraag"},
    {Box1Kind::kWinstOnderneming, "winstOndernemingCheck", "winstOndernemingVraag"},
    {Box1Kind::kInkomenOverigWerk, "inkomenOverigWerkCheck", "inkomenOverigWerkVraag"},
    {Box1Kind::kInkomenBeschikbaar, "inkomenBeschikbaarCheck", "inkomenBeschikbaarVraag"},
    {Box1Kind::kInkomenOverig, "inkomenOverigCheck", "inkomenOverigVraag"},
    {Box1Kind::kReisAftrekLijfrente, "reisAftrekLijfrenteCheck", "reisAftrekLijfrenteVraag"},
}};

// A person's check flag of one kind (CLoonCheck and its nine twins): the table of CBool.
class CBox1Check : public CBool {
 public:
  explicit CBox1Check(Box1Kind kind) : kind_(kind) {}
  // Memoised: its page applies, the shared question is ticked and the request is joint.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  Box1Kind Kind() const { return kind_; }

 private:
  Box1Kind kind_;
};

// The shared question on the own home ("eigenWoningVraag"): the table of CBool.
class CEigenWoningCheck : public CBool {
 public:
  // Memoised: its page applies and the couple did not say they own a home together
  // (burgerlijkeStaat.samenwonend.eigenWoning not answered J).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CBox1 : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (15 rows)

  explicit CBox1(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the person's return applies, all returns are done and, on the partner's page, the
  // request is joint.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bTaskDone_{*this, TaskDoneValue()};
  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // --- members ----------------------------------------------------------------------------
  // Amounts (memoised; empty while the page does not apply): the box-1 items not divided between
  // partners, and the income total the credits use.
  GomValue NietVerdeelPostenBijtelling();
  GomValue HulpTotaaIinkomenBox1();
  // Bool (not memoised): the shared question of the kind is ticked and, where the check flags
  // apply, neither person's flag is.
  GomValue ERRLoon() { return SelectionMissing(Box1Kind::kLoon); }
  GomValue ERRLevensloop() { return SelectionMissing(Box1Kind::kLevensloop); }
  GomValue ERRAfkoopsommen() { return SelectionMissing(Box1Kind::kAfkoopsommen); }
  GomValue ERRVrijgesteldeInkomsten() { return SelectionMissing(Box1Kind::kVrijgesteldeInkomsten); }
  GomValue ERRLoonBuitenland() { return SelectionMissing(Box1Kind::kLoonBuitenland); }
  GomValue ERRWinstOnderneming() { return SelectionMissing(Box1Kind::kWinstOnderneming); }
  GomValue ERRInkomenOverigWerk() { return SelectionMissing(Box1Kind::kInkomenOverigWerk); }
  GomValue ERRInkomenBeschikbaar() { return SelectionMissing(Box1Kind::kInkomenBeschikbaar); }
  GomValue ERRInkomenOverig() { return SelectionMissing(Box1Kind::kInkomenOverig); }
  GomValue ERRReisAftrekLijfrente() { return SelectionMissing(Box1Kind::kReisAftrekLijfrente); }
  // Bool (memoised): more than one item makes up the non-divided total.
  GomValue VISNietVerdeelPostenBijtelling();

  // --- for the calculation (memoised; an empty Number while the page does not apply) ---------
  // The non-divided items less the annuity payments and the public-transport travel deduction.
  GomValue NetNonDivisibleIncome();
  // The total of the shared own home.
  GomValue OwnHomeTotal();

  // --- the kinds of income ------------------------------------------------------------------
  // Whether this person had the kind: false while the page does not apply; the person's flag
  // where it applies, else the shared question.
  [[nodiscard]] bool Selected(Box1Kind kind);
  CBox1Check& Check(Box1Kind kind) const;
  CBool& Question(Box1Kind kind) const;
  CEigenWoningCheck& EigenWoningVraag() const;
  CEigenWoning& EigenWoning() const;

  CLoon& Loon() const { return loon_.At(0); }
  CInkomenZakelijk& InkomenZakelijk() const { return inkomenZakelijk_.At(0); }
  CInkomenOverig& InkomenOverig() const { return inkomenOverig_.At(0); }
  CReisAftrekLijfrente& ReisAftrekLijfrente() const { return reisAftrekLijfrente_.At(0); }

  // This is the "box1" of the root's "partner".
  [[nodiscard]] bool IsPartnersPage() const;

 private:
  static ClassValue& TaskDoneValue();
  GomValue SelectionMissing(Box1Kind kind);
  // The first five items of the non-divided total (wages to business income), added up.
  GomValue WorkAndBusinessItems();

  const RequestFacts& request_;
  // ORDER: the page's own arrays; creation follows the tree above.
  ComponentArrayOf<CLoon> loon_;
  ComponentArrayOf<CBox1Check> loonCheck_;
  ComponentArrayOf<CBox1Check> afkoopsommenCheck_;
  ComponentArrayOf<CBox1Check> levensloopCheck_;
  ComponentArrayOf<CBox1Check> vrijgesteldeInkomstenCheck_;
  ComponentArrayOf<CBox1Check> loonBuitenlandCheck_;
  ComponentArrayOf<CInkomenZakelijk> inkomenZakelijk_;
  ComponentArrayOf<CBox1Check> winstOndernemingCheck_;
  ComponentArrayOf<CBox1Check> inkomenOverigWerkCheck_;
  ComponentArrayOf<CBox1Check> inkomenBeschikbaarCheck_;
  ComponentArrayOf<CInkomenOverig> inkomenOverig_;
  ComponentArrayOf<CBox1Check> inkomenOverigCheck_;
  ComponentArrayOf<CReisAftrekLijfrente> reisAftrekLijfrente_;
  ComponentArrayOf<CBox1Check> reisAftrekLijfrenteCheck_;
};

// The box-1 page of a person's return; null when there is none.
CBox1* Box1Of(const Component* personReturn);
