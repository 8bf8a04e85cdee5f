/*
 * Turns a row's or group's sizer plan into nested box sizers: BuildPlanSizers starts at the plan's
 * root, and Build makes one sizer per box, recursing into child boxes and adding spacers and
 * numbered windows in plan order.
 */
#include "ui/controls/choices/PlanSizers.h"

#include <wx/sizer.h>
#include <wx/window.h>

namespace {

// Maps only the plan's three flag bits to the library's sizer flags; any other bit is dropped.
int SizerFlags(int flags) {
  int result = 0;
  if ((flags & kPlanExpand) != 0) result |= wxEXPAND;
  if ((flags & kPlanTopBottom) != 0) result |= wxTOP | wxBOTTOM;
  if ((flags & kPlanCentreVertical) != 0) result |= wxALIGN_CENTER_VERTICAL;
  return result;
}

wxBoxSizer* Build(const SizerPlan& plan, int box, const std::vector<wxWindow*>& windows) {
  const PlanBox& b = plan.Box(box);
  auto* sizer = new wxBoxSizer(b.vertical ? wxVERTICAL : wxHORIZONTAL);
  // A zero minimum in both directions leaves the sizer's minimum unset.
  if (b.minimum.width != 0 || b.minimum.height != 0)
    sizer->SetMinSize(b.minimum.width, b.minimum.height);
  for (const PlanItem& item : b.items) {
    switch (item.kind) {
      case PlanItem::Kind::kSpacer:
        sizer->Add(item.spacer.width, item.spacer.height, item.proportion);
        break;
      case PlanItem::Kind::kBox:
        sizer->Add(Build(plan, item.id, windows), item.proportion, SizerFlags(item.flags));
        break;
      case PlanItem::Kind::kWindow:
        // A window number outside `windows`, or a null slot, adds nothing to the box.
        if (item.id >= 0 && static_cast<std::size_t>(item.id) < windows.size() &&
            windows[static_cast<std::size_t>(item.id)] != nullptr)
          sizer->Add(windows[static_cast<std::size_t>(item.id)], item.proportion,
                     SizerFlags(item.flags), item.border);
        break;
    }
  }
  return sizer;
}

}  // namespace

wxSizer* BuildPlanSizers(const SizerPlan& plan, const std::vector<wxWindow*>& windows) {
  // A negative root marks a plan with no boxes.
  if (plan.Root() < 0) return nullptr;
  return Build(plan, plan.Root(), windows);
}
