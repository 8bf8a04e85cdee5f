#pragma once
// The member tables of the numbered tree as text, for golden listings that a reviewer reads in
// diffs: the member indices, names and kinds are a file format (the saved return addresses members
// by index), so a change to any table must show.
//
// One block per distinct table chain, in the order of the first component that uses it:
//
//   aangever.soFi
//     0 2 sNr
//     1 8 TXTNr
//
// (member index, kind: 2 stored, 4 transient, 8 function, name).
#include <filesystem>
#include <string>

std::string MemberTableListing();

// Compares the listing with the golden file; with TARVALON_UPDATE_GOLDEN=1 in the environment it
// writes the file instead. Answers an empty text when they match (or the file was written), else
// a description of the first difference.
std::string CompareWithGolden(const std::string& listing, const std::filesystem::path& golden);
