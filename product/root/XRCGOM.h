#pragma once
// XRCGOM: the root of this product's tree (the tree and its fixed order: ProductTree.h). It makes
// the two persons' requests, the print target, the phrasing and the untick rules before CGOM's own
// children, and answers for the request as a whole: the fiscal-partner tests, whether the request
// is a joint one and complete, whether joint items must be divided, the persons' ages, who is
// current, how a printout starts. It keeps the answers remembered by the requests' checks
// (AnswerSnapshot) and the state of a take-over of an earlier file.
//
// What it reads of the tax model goes through TaxModelReads (given to the constructor; tests
// give their own).
#include <memory>
#include <string_view>

#include "core/components/CGomPrinter.h"
#include "core/gom/MemberTable.h"
#include "core/root/CGOM.h"
#include "product/return/AnswerSnapshot.h"
#include "product/root/TaxModelReads.h"

class XRCAangifte;
class XRCOvernm;
class XRCPartner;
class TakeOverPlatform;

// The print target ("printerInst"): the generic one's members, none of its own.
class XRCGomPrinter : public CGomPrinter {};

class XRCGOM : public CGOM {
 public:
  static const MemberTable kMemberTable;

  explicit XRCGOM(std::unique_ptr<TaxModelReads> reads = std::make_unique<TaxModelReads>());
  ~XRCGOM() override;

  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // "aangever", "partner", "printerInst", "txt", "ontvink", then CGOM's.
  void CreateChildren() override;
  // A request emptied or read anew forgets the answers remembered of the one before.
  void BeforeReset() override { snapshot_ = {}; }

  // True once a take-over of an earlier file was completed; saved with the request.
  Attribute bHeeftOvergenomen_{*this, GomValue::WithKind(ValueKind::Bool)};

  // --- fiscal partner -----------------------------------------------------------------------
  // Bool (memoised): fiscal partners for the whole year (CBurgerlijkeStaat::HeeftFiscalePartner
  // of the shared "burgerlijkeStaat").
  GomValue HeeftFiscalePartner() override;
  // Bool (memoised, its own key): fiscal partners for the whole year or partners for part of it.
  // The partner's request applies exactly then, and the phrasing names the partner then.
  GomValue HasFiscalPartnerAnyTime();

  // --- member functions (Bool unless said) ----------------------------------------------------
  // The partner joins the request: "verzoekPartnerXRVraag" answered J. Not memoised.
  GomValue IsGezamenlijkVerzoek();
  // A fiscal partner who does not join.
  GomValue IsNietGezamenlijkVerzoek();
  // Ages against 65 at the end of the tax year (CPersoon::Is65Geworden / IsUnder65).
  GomValue BeidenOuder65();
  GomValue BeidenJonger65();
  GomValue Aangever65ParterNiet();
  GomValue Partner65AangeverNiet();
  // Text: the supplier code of messages (the edition code). Text: the version text ("11").
  GomValue EDILevCode();
  GomValue BERVersieNummer();
  // Bool (memoised): the whole request is complete.
  GomValue VDone() override;
  // Prints the request or the calculation of the person chosen in "printerInst"; false without
  // printing when the choice is none of 'A', 'P', 'Y', 'Z'.
  GomValue ACTDoAfdrukken();
  GomValue VISPrintFipaZonderIsGezamenlijk();
  // Bool (memoised): this edition files with a PIN / through the browser login.
  GomValue VISGebruiktPIN();
  GomValue VISGebruiktDigiD();
  // Text: the stored leveranciersCode / versieNummer.
  GomValue PRTGetLeveranciersCode();
  GomValue PRTGetVersieNummer();
  // The test or a non-final edition.
  GomValue IsTestOfNoFinal();

  // --- the request as a whole ---------------------------------------------------------------
  [[nodiscard, gnu::warn_unused_result]] bool IsJointRequest() override;
  // Memoised: the filer is done (bDone, or done when its answers were last saved) and so is the
  // partner when the partner's request applies.
  [[nodiscard]] bool AllReturnsDone();
  // Not memoised: all requests done, a fiscal partner, and a joint item with something to divide.
  [[nodiscard]] bool NeedsDistribution();
  // A joint request whose partner's send component applies.
  [[nodiscard]] bool JointPartnerSendApplies();

  // --- persons ------------------------------------------------------------------------------
  // An empty key or the filer's citizen number selects the filer, the partner's the partner;
  // false (nothing selected) for any other key.
  [[nodiscard, gnu::warn_unused_result]] bool SelectPersonBySofiNr(std::string_view key) override;
  // Sets the citizen number of the current person's request.
  virtual void SetCurrentSofiNr(const GomValue& value);

  // --- take-over of an earlier file ---------------------------------------------------------
  // A file of an earlier kind with a record the take-over cannot read is reported (as a damaged
  // file) and refused before the open request is given up; any other file opens as CGOM's does.
  [[nodiscard, gnu::warn_unused_result]] bool OpenDataFile(const std::string& path, bool* changed,
                                                           bool ask) override;
  // Accepts a file whose (year, type code) is a take-over row of the document kinds.
  [[nodiscard, gnu::warn_unused_result]] bool StartOvernemen(int year, int typeCode) override;
  // Offers a record to the mapper tree of the accepted type (built on the first record); true
  // when a mapper took it.
  [[nodiscard, gnu::warn_unused_result]] bool OverneemWaarde(std::string_view path,
                                                             std::string_view value) override;
  // Writes what the mappers kept into the request and frees the tree; false (nothing written,
  // the tree freed all the same) without a tree or when a record could not be read.
  [[nodiscard, gnu::warn_unused_result]] bool EindeOvernemen() override;
  int TakeOverTypeCode() const { return takeOverTypeCode_; }
  // The running program's side of the take-over screen (null: none), handed in by the
  // application object that made the root.
  TakeOverPlatform* ProgramTakeOver() const { return programTakeOver_; }
  void SetProgramTakeOver(TakeOverPlatform* platform) { programTakeOver_ = platform; }

  // --- the tree -----------------------------------------------------------------------------
  XRCAangifte* Filer() const;
  XRCPartner* PartnerRequest() const;
  XRCAangifte* Request(Person person) const;
  TaxModelReads& Reads() const { return *reads_; }
  AnswerSnapshot& Snapshot() { return snapshot_; }

 private:
  // The page's state (the filer's for a shared page).
  PageState PageOf(Person person, RequestPage page);
  [[nodiscard]] bool Is65(Person person);
  [[nodiscard]] bool Under65(Person person);

  std::unique_ptr<TaxModelReads> reads_;
  AnswerSnapshot snapshot_;
  int takeOverTypeCode_ = 0;
  TakeOverPlatform* programTakeOver_ = nullptr;
  std::unique_ptr<XRCOvernm> overnemen_;  // only while a file is being taken over
};

// The product's root of the component's tree; null while the component hangs in no such tree.
XRCGOM* ProductRootOf(const Component& component);
