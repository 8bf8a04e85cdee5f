#pragma once
// What the product's root and requests read of the tax model: the marital status and the
// persons, the pages' done marks and joint items, and the box-3 base, each from its component.
// One object per root (XRCGOM takes it in its constructor, these reads by default); the requests
// reach it through the root. Tests derive from it and answer from plain fields.
//
// A page missing from a request (a tree a test made without it) counts as a page of its person
// with its done mark empty, so a request is never complete without its pages, and holds nothing
// to divide; a page that is there is read by its name.
#include "core/values/GomValue.h"

class XRCAangifte;

// The pages whose done marks complete the request (XRCGOM::VDone), with the division's; their
// marks are product_path::kPageDoneMarks, in this order.
enum class RequestPage {
  kBox1,       // "box1": its transient bTaskDone
  kBox2,       // shared "box2": bDone
  kBox3,       // shared "box3": bDone
  kAftrek,     // shared "aftrek": bDone
  kOverSit,    // "oversit": its transient bTaskDone
  kKorting,    // "korting": bDone
  kZvw,        // "zvw": bDone
  kOverzicht,  // "overzicht": bDone
  kVerdeling,  // "verdeling": bDone, one value for both persons
};

struct PageState {
  bool applicable = false;
  bool done = false;
};

// The joint items fiscal partners may divide (XRCGOM::NeedsDistribution), in the order it asks.
enum class JointItem {
  kOwnHome,     // CEigenWoning::SaldoAbsoluut of the shared box1.eigenWoning above 0
  kBox2,        // CBox2::IsToBeDivided of the shared "box2"
  kBox3,        // CBox3::IsToBeDivided of the shared "box3"
  kDividend,    // COverSit::IsVerdelenMogelijk of the filer's "oversit"
  kDeductions,  // CAftrek::HasDeductions of the shared "aftrek"
};

class TaxModelReads {
 public:
  virtual ~TaxModelReads() = default;

  // CBurgerlijkeStaat::HeeftFiscalePartner of the shared "burgerlijkeStaat": fiscal partners for
  // the whole year (by the rules or by choice).
  [[nodiscard, gnu::warn_unused_result]] virtual bool HeeftFiscalePartner(XRCAangifte& filer);
  // CBurgerlijkeStaat::HasFiscalPartnerAnyTime: fiscal partners for the whole year, or partners
  // for part of it.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasFiscalPartnerAnyTime(XRCAangifte& filer);
  // CBurgerlijkeStaat::IsSingle: the marital status is 'A'.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsSingle(XRCAangifte& filer);
  // CPersoon::Is65Geworden and CPersoon::IsUnder65 of the person's "persoon".
  [[nodiscard, gnu::warn_unused_result]] virtual bool Is65Geworden(XRCAangifte& person);
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsUnder65(XRCAangifte& person);
  // The page of the person (the filer for the shared pages): whether it applies and is done.
  virtual PageState Page(XRCAangifte& person, RequestPage page);
  // Whether the joint item holds something to divide.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ToBeDivided(XRCAangifte& filer,
                                                                  JointItem item);
  // CSparenEnBeleggen::SaldoGrondslag of the shared box3.sparenEnBeleggen: the box-3 base after
  // the tax-free capital (a Number).
  virtual GomValue SaldoGrondslag(XRCAangifte& filer);
};
