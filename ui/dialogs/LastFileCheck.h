#pragma once
// The start's look at the last data file of the previous run (the settings name it): a file that
// still reads is reopened; one that no longer does -- damaged, emptied, not readable -- is kept
// as it is, the program starts with an empty request, and the user is told once which file
// could not be read and why: the file error's message is queued with the start's other messages
// and the settings forget the file, so the next start neither reopens it nor says it again. A
// file that is not there (never saved, or removed by the user) is forgotten without a word, and
// one in use elsewhere (a shared data folder) was reported by the read itself and is tried again
// at the next start.
class CGOM;

// True when the root's last data file reads; otherwise its path is cleared (see above).
[[nodiscard]] bool CheckLastDataFile(CGOM& root);
