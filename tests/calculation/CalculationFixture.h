#pragma once
// The product's tree with the real tax-model pages and the calculation, in memory, with the 2013
// amounts read from the built amounts file. A test fills a request through the member paths the
// screens use and reads the calculation's members by name, as a screen does.
//   /aangever (/partner)
//     geboorte.dGeboorte   box1.loonVraag ...   box1.loon.loonBinnenland.loonTegenwoordig.regels(n)
//     box2.aanmBelang   box3.sparenEnBeleggen   aftrek
//     berekenen (the members under test)   premieAOW premieANW premieAWBZ
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/data/TaxParameters.h"
#include "core/values/GomValue.h"
#include "tests/product/root/RealRequestFixture.h"

class CalculationTest : public RealRequestTest {
 public:
  // Sets a member from its text between the change hooks, as a screen does (clears the cache).
  static void Edit(std::string_view path, std::string_view text);
  // The value as the test tables write it: "" for empty, "true"/"false", else the number
  // ("0.0298", "1149").
  static std::string Figure(const GomValue& value);

 protected:
  // A member of a person's calculation ("aangever" or "partner"); "premieAOW.Percentage" reaches
  // a premium component.
  static GomValue Calc(std::string_view person, std::string_view member);
  static GomValue FilerCalc(std::string_view member) { return Calc("aangever", member); }
  static GomValue PartnerCalc(std::string_view member) { return Calc("partner", member); }
  // A fresh tree (for tables whose cases each need an empty request).
  void ResetTree() {
    ProductTreeTest::TearDown();
    SetUp();
  }

  // A single filer born on the date, the request done.
  void SingleDone(std::string_view birthDate);
  // Married all year, the partner joining, both born on their dates, both requests done.
  void CoupleDone(std::string_view filerBirth, std::string_view partnerBirth);
  // Present wages (rows of the wage block) and benefits of a person.
  static void Wages(std::string_view person, std::initializer_list<const char*> amounts);
  static void Benefits(std::string_view person, std::initializer_list<const char*> amounts);
  // Savings in the shared box 3 (bank accounts).
  static void Savings(std::string_view amount);
  // A filer with a small wage (5,000: tax below the credits) and a partner with an income of his
  // own who does not join: the filer wants the general credit paid out, so the filer may enter
  // the partner's income ("korting.verzamelInkomenPartner").
  static void PartnerIncomeEntered();
};

// Fills the request of a benchmark or a test: a couple, both employed, home, savings, box 2,
// deductions, all divided to the filer; answers the number of members it set.
int FillTwoPersonRequest(void (*edit)(std::string_view path, std::string_view text));
