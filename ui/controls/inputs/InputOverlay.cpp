#include "ui/controls/inputs/InputOverlay.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/window.h>

#include "ui/controls/inputs/TextInputs.h"

InputOverlay::InputOverlay(wxWindow& parent) : parent_(parent) {
  Bind(wxEVT_PAINT, &InputOverlay::OnPaint, this);
}

InputOverlay* InputOverlay::Find(wxWindow& parent) {
  for (wxEvtHandler* handler = parent.GetEventHandler(); handler != nullptr && handler != &parent;
       handler = handler->GetNextHandler()) {
    if (auto* overlay = dynamic_cast<InputOverlay*>(handler)) return overlay;
  }
  return nullptr;
}

void InputOverlay::Attach(WxControlIText& field, wxWindow& parent) {
  InputOverlay* overlay = Find(parent);
  if (overlay == nullptr) {
    overlay = new InputOverlay(parent);
    parent.PushEventHandler(overlay);
  }
  overlay->fields_.push_back(&field);
}

void InputOverlay::Detach(WxControlIText& field, wxWindow& parent) {
  InputOverlay* overlay = Find(parent);
  if (overlay == nullptr) return;
  std::erase(overlay->fields_, &field);
  if (!overlay->fields_.empty()) return;
  // Wherever it stands in the parent's chain (a scrolled window pushes a handler of its own).
  parent.RemoveEventHandler(overlay);
  delete overlay;
}

void InputOverlay::OnPaint(wxPaintEvent& event) {
  // The parent paints itself first (its background, its own marks), then the frames go on top.
  // The whole of the next handler's processing runs, as a scrolled window's own pushed handler
  // does with its next one.
  if (wxEvtHandler* next = GetNextHandler()) next->ProcessEvent(event);
  wxPaintDC dc(&parent_);
  for (WxControlIText* field : fields_) field->PaintOverlay(dc);
}
