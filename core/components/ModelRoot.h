#pragma once
// What a component asks of the root of its tree: the persons' returns, the fiscal-partner test,
// the completion of the request, the persons' identities and send times, the printer and the
// program settings. The root (CGOM, core/root) implements it; a component reaches it through its
// own tree (RootOf), so the generic components need nothing of the root's class.
//
// A subtree built without a root (a test that makes one page) has none: RootOf answers null, and
// every rule reads as in a request without a root.
#include <string>

#include "core/gom/Component.h"
#include "core/gom/GomHost.h"
#include "core/values/GomValue.h"

class CAangifte;
class CGomPrinter;

class ModelRoot {
 public:
  virtual ~ModelRoot() = default;

  // The persons' returns ("aangever", "partner"); null before the tree exists.
  virtual CAangifte* Return(Person person) const = 0;
  CAangifte* Declarant() const { return Return(Person::kTaxpayer); }
  CAangifte* Partner() const { return Return(Person::kPartner); }
  // The current person's return (the one "aangifte" stands for).
  virtual CAangifte* CurrentReturn() const = 0;

  // Bool: the taxpayer has a fiscal partner (the one fiscal-partner test of the program).
  virtual GomValue HeeftFiscalePartner() = 0;
  // Bool: the whole request is complete.
  virtual GomValue VDone() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsJointRequest() = 0;
  // Whether the people under 27 rule of the wordings applies.
  [[nodiscard, gnu::warn_unused_result]] virtual bool UsesAge27Rule() = 0;

  // The person's name, citizen number and send time as entered; the birth date (a Date, empty
  // when not filled in).
  virtual std::string Name(Person person) = 0;
  virtual std::string CitizenNumber(Person person) = 0;
  virtual std::string SendTime(Person person) = 0;
  virtual GomValue BirthDate(Person person) = 0;

  virtual CGomPrinter* Printer() const = 0;

  // Queues message 2110 when the taxpayer's new citizen number names a saved return that exists.
  virtual void CheckReturnFileExists() = 0;
  // Writes the program-settings records; a failed write is reported.
  virtual void SaveSessionStateOrReport() = 0;
};

// The root of the component's tree; null while the component hangs in no root's tree.
ModelRoot* RootOf(const Component& component);
