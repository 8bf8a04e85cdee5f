#pragma once
// The build stamp of the saved returns. A file restores its members by (component index, member
// index) only when it was written by a build with the same stamp, so the stamp must change
// whenever those pairs could mean other members: it is derived from the numbered tree itself
// (every component's name and parent, every row of its member-table chain with its kind, in
// order). It has the form of a compiler date and time, "Mmm dd yyyy hh:mm:ss" (as
// "Dec  1 2012 00:00:17"), with a date between the years 2000 and 9999.
#include <cstdint>
#include <string>

namespace savefile {

// The stamp of the current tree; empty while the tree is not numbered.
std::string BuildStamp();

// The stamp text of a 64-bit digest (exposed for tests of the form).
std::string StampText(std::uint64_t digest);

}  // namespace savefile
