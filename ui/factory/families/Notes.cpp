#include "ui/factory/families/Notes.h"

#include "ui/controls/notes/NoteControls.h"

// The note needs a view to close its explanation; its frame floats over the pen's parent.
WxPlatformControl* MakeNote(const ControlPlace& place) {
  if (place.view == nullptr) return place.NotMade();
  return new WxControlNote(place.ParentWindow());
}

WxPlatformControl* MakeInstruction(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  return new WxControlInstruction(place.ParentWindow(), place.position);
}

void CloseShownNote() {
  WxControlNote* note = WxControlNote::Current();
  if (note == nullptr || !note->IsShown()) return;
  auto* close = new wxCommandEvent(wxEVT_BUTTON, WxControlNote::kCloseId);
  close->SetEventObject(note);
  note->GetEventHandler()->QueueEvent(close);
}
