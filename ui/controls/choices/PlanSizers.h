#pragma once
// Builds the library's box sizers from a plan of a row or a group (ui/rules/RowRules.h).
#include <vector>

#include "ui/rules/RowRules.h"

class wxSizer;
class wxWindow;

// The sizer of the plan's root with everything below it; a window of the plan is `windows` at its
// number. Null for a plan without a root.
wxSizer* BuildPlanSizers(const SizerPlan& plan, const std::vector<wxWindow*>& windows);
