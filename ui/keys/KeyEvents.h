#pragma once
// What the keyboard dispatcher reads of a library key event, and the notices it queues to the top
// screen's content area.
#include <wx/event.h>

#include "ui/rules/KeyTable.h"

// The history-navigation notice: a command event whose integer is the direction (1 forward,
// 2 back), queued to the content area, which navigates.
wxDECLARE_EVENT(EVT_HISTORY_NOTICE, wxCommandEvent);

// The key of a key-down event (Control+P only arrives as a character).
Key KeyOfKeyDown(const wxKeyEvent& event);
// The key of a character event: Control+P is character 16.
Key KeyOfCharacter(const wxKeyEvent& event);
Modifiers ModifiersOf(const wxKeyEvent& event);
// The factory's key modifier flags of an event: 1 Shift, 2 Control, 4 Alt.
int ModifierFlagsOf(const wxKeyEvent& event);
