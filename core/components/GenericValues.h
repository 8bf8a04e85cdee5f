#pragma once
// The generic leaves of the object model: a yes/no question (CVraag), a tick box (CBool), an
// amount (CBedrag), a free or coded choice (CKeuze, CKeuzelijst), a percentage
// (CPercentage0_100) and the root's file-management choice (CBeheer). The domain classes derive
// from them by the dozen and add only their applicability and reactions; the member tables of
// these bases are shared by all of them.
#include <span>
#include <string_view>

#include "core/components/ComponentValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// A question answered with one character, 'J' (yes) or 'N' (no).
class CVraag : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute cAntwoord_{*this, EmptyChar()};
  virtual GomValue EDIAntwoordJ();
  virtual GomValue EDIAntwoordN();
  virtual GomValue XMLAntwoordJ();
  virtual GomValue XMLAntwoordN();
  virtual GomValue XMLAntwoordJN();
  virtual GomValue XMLAntwoordNotJN();
  virtual GomValue VISAntwoordJ();
  virtual GomValue VISAntwoordN();
  virtual GomValue VISBeantwoord();
  // Runs after the answer was changed through a screen while the question applies; subclasses
  // clear dependent answers here.
  virtual void AnswerChanged() {}

  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;
  void AfterMemberChange(const MemberEntry& row) override;

  // The question applies and is answered 'J' / 'N' (memoised).
  [[nodiscard]] bool AnswerIsYes();
  [[nodiscard]] bool AnswerIsNo();
};

// A tick box.
class CBool : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute bGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  virtual GomValue EDIGeselecteerdJ();

  // The truth of bGeselecteerd, read without force.
  [[nodiscard]] bool IsSelected();
};

// An amount.
class CBedrag : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};
};

// A free choice, a text of at most 256 characters.
class CKeuze : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute sAntwoord_{*this, TextWithMaximum(256)};
  // Bool: applies and answered.
  virtual GomValue Beantwoord();
};

// One entry of a code list: its code, its name and flag letters the offered test may read.
struct CodeTableRow {
  const char* code;
  const char* name;
  const char* flags;
};

// A choice from a code list (the country lists). Screens enumerate the offered entries with
// Init and Next; the answer is one entry's code.
class CKeuzelijst : public CKeuze {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }

  virtual std::span<const CodeTableRow> CodeTable() const = 0;
  // Whether the entry is offered in this list.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsOffered(const CodeTableRow& row) = 0;
  // Restarts the enumeration; true.
  virtual GomValue Init();
  // Text ">" code TAB name of the next offered entry (the name left out when the whole would
  // exceed 255 characters); ">" alone at the end.
  virtual GomValue Next();
  // Number of offered entries (memoised).
  virtual GomValue AantalItems();
  // Name of the offered entry whose code is the answer (memoised); empty when not applicable,
  // not answered or not in the list.
  virtual GomValue Tekst();
  // Bool: applies, answered and the answer is the code of an offered entry (memoised).
  virtual GomValue IsInLijst();

  int Cursor() const { return cursor_; }

 private:
  // Moves the cursor to the next offered entry at or after it; null at the end.
  const CodeTableRow* NextOffered();
  // The offered entry whose code is the answer, walking from the start; null when none.
  const CodeTableRow* FindAnswer();

  int cursor_ = 0;
};

// A percentage from 0 to 100.
class CPercentage0_100 : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute pcWaarde_{*this, CountValue()};

  // Refuses a percentage whose whole part is not 0 to 100.
  [[nodiscard, gnu::warn_unused_result]] bool AcceptValue(const MemberEntry& row,
                                                          const GomValue& value,
                                                          BaseController* controller) override;
};

// The root's file-management choice ("beheer"): 'M' opened another file, 'V', 'Z' new ...
class CBeheer : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute keuze_{*this, EmptyChar()};
  // Bool: the program supports pre-filled requests.
  GomValue VISVia();
  // Bool: keuze is 'M'.
  GomValue VISOvergenomen();
};
