#pragma once
// The saved return (".XRD") on top of the record format (RecordCodec.h). Its records, all with
// an empty key, in this order:
//
//   summary       the form marker "\n" (form 1); the taxpayer's name (at most 72) and citizen
//                 number (9); the partner's name and citizen number (empty without a fiscal
//                 partner); the taxpayer's and the partner's send time (35 each); the send type (1)
//   build stamp   a value without '='
//   members       "%5.5d%5.5d" of (component index, member index), the member's path (the names
//                 below the root, each followed by '.', then the member name), '=', the value in
//                 its default format; older files have "%4.4d%4.4d" pairs or none at all
//   trailer       key "32767"
//
// Parsing checks the whole file (header, summary, every record's form, the trailer's CRC)
// before anything is applied, so a damaged file never changes a return. It keeps nothing per
// record: the checked member records are then read again one at a time (MemberRecords), so the
// memory a file takes never grows with the number of records it claims.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/root/CGOM.h"
#include "core/savefile/RecordCodec.h"

struct DocumentKind;

namespace savefile {

inline constexpr std::size_t kMaxSummaryName = 72;
inline constexpr std::size_t kMaxSummaryCitizenNumber = 9;
inline constexpr std::size_t kMaxSummarySendTime = 35;
inline constexpr std::size_t kMaxSummarySendType = 1;
inline constexpr char kSummaryFormMarker = '\n';  // form 1: the send fields follow
// "%5.5d%5.5d" of a member record's index pair.
inline constexpr std::size_t kIndexPairLength = 10;

// The longest value a member record of that path can hold: what the record leaves after the
// index pair, the path and '='.
std::size_t MaxMemberValueLength(std::string_view path);

struct MemberRecord {
  bool hasPair = false;
  int component = 0;
  int member = 0;
  std::string path;   // component path and member name, as "aangever.vraag.cAntwoord"
  std::string value;  // the text after the first '='
};

struct ParsedReturn {
  ReturnFileSummary summary;  // with the tax year and type code of the header's document kind
  int form = 0;
  bool hasBuildStamp = false;
  std::string buildStamp;
  std::size_t memberCount = 0;  // member records, every one checked
  std::uint8_t keyByte = 0;
  std::size_t membersAt = 0;  // where the first member record starts
};

enum class ParseDepth {
  kSummary,  // the header and the summary only
  kWhole,    // everything up to and including the trailer
};

// Parses a saved return held in memory; answers the state (0, 2 header, summary or index pair
// wrong, 3 CRC mismatch, 5 record unreadable or index negative). The header must equal the header
// text of a document kind with a non-zero type code.
[[nodiscard]] FileState ParseSavedReturn(std::string_view bytes,
                                         std::span<const DocumentKind> kinds, ParseDepth depth,
                                         ParsedReturn& out);

// The member records of a file that ParseSavedReturn read whole (state 0), in file order.
class MemberRecords {
 public:
  // `bytes` must be the bytes that were parsed; they must outlive the reader.
  MemberRecords(std::string_view bytes, const ParsedReturn& parsed);
  // The next member record; false after the last.
  [[nodiscard]] bool Next(MemberRecord& record);

 private:
  RecordReader reader_;
  Record scratch_;
  std::size_t left_;
};

// Builds the bytes of a saved return.
class SavedReturnWriter {
 public:
  // Writes the header, the key byte, the summary (each field cut to its limit) and the stamp.
  SavedReturnWriter(std::string_view header, std::uint8_t key, const ReturnFileSummary& summary,
                    std::string_view buildStamp);

  // Appends a member record. A TAB in the value is stored as a blank (the format has no room for
  // it); false when the value is longer than MaxMemberValueLength(path) or the path holds '='.
  [[nodiscard]] bool AddMember(int component, int member, std::string_view path,
                               std::string_view value);
  // Appends the trailer and answers the file's bytes.
  std::string Finish();

 private:
  void AddSummaryField(std::string_view field);

  RecordWriter writer_;
  std::string scratch_;
};

}  // namespace savefile
