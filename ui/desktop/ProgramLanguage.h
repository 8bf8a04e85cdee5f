#pragma once
// The toolkit speaks the program's language; the programs it starts for the user speak the
// desktop's.
//
// GTK takes the languages of its own texts from LANGUAGE, which the program sets to its own
// before the toolkit starts. The calculator and the browser are the desktop's programs, not this
// one's: they are started with the desktop's LANGUAGE back, or with none where it had none.
#include <wx/utils.h>

#include <memory>

// Sets LANGUAGE to `language` for this process, remembering the desktop's.
void SetProgramLanguage(const char* language);

// The environment for a program started for the user: this process's, with the desktop's
// LANGUAGE. Null while the program has not changed it (the child inherits this process's as is).
std::unique_ptr<wxExecuteEnv> DesktopEnvironment();
