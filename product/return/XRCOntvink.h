#pragma once
// The root's child "ontvink" in this product: the untick rules of the request's screens. When an
// answer on one screen invalidates a task already confirmed on another, leaving the screen clears
// that task's done mark, so the task is opened again. The rules are data (XRCOntvink.cpp); the
// generic COntvink snapshots and applies them.
//
// Paths starting with "aangifte" follow the current person; a rule of a page that is not in the
// tree yet never acts (COntvink reports it once).
#include <span>

#include "core/components/COntvink.h"

class XRCOntvink : public COntvink {
 public:
  XRCOntvink();

  // The product's rows, in table order (group by group).
  static std::span<const UntickRuleRow> Rows();
};
