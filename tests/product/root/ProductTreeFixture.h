#pragma once
// The product's tree (XRCGOM with both persons' requests) in memory, for the tests of the product
// root and requests. The program around it is a ModelTestHost (tests/support/ModelTestHost.h:
// product XR, 2013, the text "M<n>" for every message); nothing is read from or written to disk.
// Link tests/product/root/ProductTreeFixture.cpp into the test binary.
//
// What the root reads of the tax model comes from FakeTaxModel, whose answers a test sets through
// Model() (which clears the calculation cache, since the root memoises what it read); a fixture
// that sets realTaxModel before SetUp reads the tax model's own components instead.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "core/gom/GomHost.h"
#include "core/values/GomValue.h"
#include "product/return/XRCAangifte.h"
#include "product/root/TaxModelReads.h"
#include "product/root/XRCGOM.h"
#include "tests/support/ModelTestHost.h"

// Answers of the tax model set by a test; a page not set reads as the empty request's.
class FakeTaxModel : public TaxModelReads {
 public:
  bool HeeftFiscalePartner(XRCAangifte&) override { return fiscalPartner; }
  bool HasFiscalPartnerAnyTime(XRCAangifte&) override { return partnerAnyTime; }
  bool IsSingle(XRCAangifte&) override { return single; }
  bool Is65Geworden(XRCAangifte& person) override { return is65[Who(person)]; }
  bool IsUnder65(XRCAangifte& person) override { return under65[Who(person)]; }
  PageState Page(XRCAangifte& person, RequestPage page) override;
  bool ToBeDivided(XRCAangifte&, JointItem item) override {
    asked.push_back(item);
    return divisible.contains(item);
  }
  GomValue SaldoGrondslag(XRCAangifte&) override { return box3Base; }

  // Fiscal partners for the whole year (and so at some time in it).
  void SetFiscalPartner(bool partner) { fiscalPartner = partnerAnyTime = partner; }

  bool fiscalPartner = false;
  bool partnerAnyTime = false;
  bool single = false;
  bool is65[2] = {false, false};  // by person: 0 the filer, 1 the partner
  bool under65[2] = {false, false};
  std::map<std::pair<int, RequestPage>, PageState> pages;
  std::set<JointItem> divisible;
  std::vector<JointItem> asked;
  GomValue box3Base = GomValue::WithKind(ValueKind::Number);

 private:
  static int Who(XRCAangifte& person) { return person.IsDeclarant() ? 0 : 1; }
};

class ProductTreeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  XRCGOM& Root() { return *root; }
  XRCAangifte& Filer() { return *root->Filer(); }
  XRCPartner& Partner() { return *root->PartnerRequest(); }
  // The tax model's answers, for a change: the memoised reads of the root are cleared.
  FakeTaxModel& Model();

  // Index of the component at a path; -1 when it does not resolve.
  static int ComponentIndex(std::string_view path);
  // Reads a member (a function when the path ends in "()") without force, through the access
  // layer as a screen does.
  static GomValue Read(std::string_view path);
  static GomValue ReadForced(std::string_view path);
  // Writes a member with force through the access layer (which clears the calculation cache).
  static void Write(std::string_view path, const GomValue& value);
  static bool Truth(std::string_view path) { return Read(path).IsTrue(); }
  // Whether the component at a path applies (a path that does not resolve fails the test).
  static bool Applies(std::string_view path);
  // Sets a member from its text between the change hooks, as a screen does.
  static void Edit(std::string_view path, std::string_view text);
  // Writes a text member with force.
  static void Set(std::string_view path, std::string_view text) {
    Write(path, GomValue::FromText(text));
  }

  std::unique_ptr<ModelTestContext> context;
  ModelTestHost* host = nullptr;
  RecordingMessageSink* sink = nullptr;
  std::unique_ptr<XRCGOM> root;
  FakeTaxModel* model = nullptr;  // null with realTaxModel
  bool realTaxModel = false;
};
