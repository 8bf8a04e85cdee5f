#pragma once
// The root's child "txt": wordings that screen texts, message texts and print layouts insert by
// member name -- the tax year and the years around it, the persons' names, the deadline, the
// program's name. The product derives its own wording component, overrides the person-dependent
// wordings the base leaves open (they answer the Number 0 here) and adds its own table.
#include <string>

#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CTxtRepl : public Component {
 public:
  static const MemberTable kMemberTable;

  CTxtRepl() = default;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  // --- wordings the product may override ------------------------------------------------------
  virtual GomValue NaamAang();
  virtual GomValue NaamAangIndienFiPa();
  virtual GomValue NaamFiPaIndienFiPa();
  virtual GomValue NaamFiPa();
  virtual GomValue SofiNr();
  virtual GomValue GebJaarAangever();
  virtual GomValue GebJaarPartner();
  virtual GomValue PrintBestand();
  virtual GomValue NaamAangGezamenlijk();
  virtual GomValue NaamFiPaGezamenlijk();

  // --- fixed wordings (T is the tax year) ------------------------------------------------------
  GomValue BelJaar();  // T
  GomValue BelJaarPlus1();
  GomValue BelJaarPlus2();
  GomValue BelJaarMin1();
  GomValue BelJaarMin2();
  GomValue BelJaarMin3();
  GomValue BelJaarMin4();
  GomValue BelJaarPlus121();
  GomValue BelJaarMin121();
  GomValue UitersteVerzendJaar();
  GomValue UitersteVerzendDatum();
  GomValue KorteProduktNaam();
  GomValue DocumentCode();
  GomValue Programmanaam();
  GomValue DatumJonger27Jonger12();
  GomValue DatumJonger27Jonger18();
  GomValue InBelJaar12();  // T - 13
  GomValue InBelJaar18();  // T - 19
  GomValue InBelJaar27();  // T - 28
  GomValue Geboortedatum();
  GomValue VerzendTijdAangever();
  GomValue VerzendTijdPartner();
  GomValue EuroTeken();

  // --- formatting for the product's wordings -----------------------------------------------------
  // The value without thousands dots, then as an amount with the currency sign.
  GomValue AmountText(const GomValue& value);
  // The value's own text through the citizen-number display format.
  GomValue PlainText(const GomValue& value);
  // The value written "DD-MM-JJJJ".
  GomValue DateText(const GomValue& value);

 protected:
  // An empty Text when the component does not apply, else the text.
  GomValue Wording(const std::string& text);
  // T plus the offset as a whole-number text.
  GomValue YearText(int offset);

 private:
  std::string buffer_;  // the last formatted text
};
