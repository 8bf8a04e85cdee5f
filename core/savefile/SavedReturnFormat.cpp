#include "core/savefile/SavedReturnFormat.h"

#include <cstdio>
#include <optional>

#include "core/components/ComponentValues.h"
#include "core/data/ProgramIdentity.h"
#include "core/gom/GomAccess.h"
#include "core/root/SavedReturnStore.h"

namespace savefile {

// Whatever its path, a record holds a text member of the longest length the model allows.
static_assert(kIndexPairLength + kMaxGomPathLength + 1 + kMaxStorableTextLength <= kMaxValueLength);

std::size_t MaxMemberValueLength(std::string_view path) {
  const std::size_t taken = kIndexPairLength + path.size() + 1;
  return taken < kMaxValueLength ? kMaxValueLength - taken : 0;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A summary field as the reader accepts it: TABs as blanks, cut to its limit.
std::string SummaryField(std::string_view text, std::size_t limit) {
  std::string field(text.substr(0, limit));
  for (char& c : field) {
    if (c == kPlainTerminator) c = ' ';
  }
  return field;
}

// One field of an index pair as "%Nd" reads it: leading blanks, an optional sign, then digits
// up to the end of the field.
std::optional<long> ParsePairField(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  if (i == field.size()) return std::nullopt;
  long number = 0;
  for (; i < field.size(); ++i) {
    if (!IsDigit(field[i])) return std::nullopt;
    number = number * 10 + (field[i] - '0');
  }
  return negative ? -number : number;
}

// Splits a member record's value at its first '='; answers the state.
FileState ParseMember(std::string_view text, std::size_t equals, MemberRecord& record) {
  std::string_view left = text.substr(0, equals);
  record.value = std::string(text.substr(equals + 1));
  if (!left.empty() && IsDigit(left[0])) {
    const std::size_t width = left.size() > 8 && IsDigit(left[8]) ? 5 : 4;
    if (left.size() < 2 * width) return FileState::kBadHeader;
    const auto component = ParsePairField(left.substr(0, width));
    const auto member = ParsePairField(left.substr(width, width));
    if (!component || !member) return FileState::kBadHeader;
    if (*component < 0 || *member < 0) return FileState::kBadRecord;
    record.hasPair = true;
    record.component = static_cast<int>(*component);
    record.member = static_cast<int>(*member);
    left.remove_prefix(2 * width);
  }
  record.path = std::string(left);
  return FileState::kOk;
}

const DocumentKind* KindOfHeader(std::string_view header, std::span<const DocumentKind> kinds) {
  for (const DocumentKind& kind : kinds) {
    if (kind.typeCode != 0 && kind.headerText == header) return &kind;
  }
  return nullptr;
}

// Reads the summary records after the key byte; false when one is missing or too long.
bool ParseSummary(RecordReader& reader, ParsedReturn& out) {
  Record record;
  auto next = [&](std::size_t limit) {
    return reader.Next(record) && record.key.empty() && record.value.size() <= limit;
  };
  ReturnFileSummary& summary = out.summary;
  if (!next(kMaxSummaryName)) return false;
  const auto first = static_cast<unsigned char>(record.value.empty() ? 0 : record.value[0]);
  if (record.value.size() == 1 && first < ')') {
    out.form = first - 9;
    // Form 1 is the only form with a marker; anything else is not a summary this program knows.
    if (out.form != 1 || !next(kMaxSummaryName)) return false;
  }
  summary.nameDeclarant = record.value;
  if (!next(kMaxSummaryCitizenNumber)) return false;
  summary.citizenNumberDeclarant = record.value;
  if (!next(kMaxSummaryName)) return false;
  summary.namePartner = record.value;
  if (!next(kMaxSummaryCitizenNumber)) return false;
  summary.citizenNumberPartner = record.value;
  summary.sendTimeDeclarant.clear();
  summary.sendTimePartner.clear();
  summary.sendType = ' ';
  if (out.form == 0) return true;
  if (!next(kMaxSummarySendTime)) return false;
  summary.sendTimeDeclarant = record.value;
  if (!next(kMaxSummarySendTime)) return false;
  summary.sendTimePartner = record.value;
  if (!next(kMaxSummarySendType)) return false;
  if (!record.value.empty()) summary.sendType = record.value[0];
  return true;
}

}  // namespace

FileState ParseSavedReturn(std::string_view bytes, std::span<const DocumentKind> kinds,
                           ParseDepth depth, ParsedReturn& out) {
  out = ParsedReturn{};
  RecordReader reader(bytes);
  const auto header = reader.ReadHeader();
  const DocumentKind* kind = header ? KindOfHeader(*header, kinds) : nullptr;
  if (kind == nullptr) return FileState::kBadHeader;
  out.summary.taxYear = kind->year;
  out.summary.documentTypeCode = kind->typeCode;
  if (!reader.ReadKeyByte() || !ParseSummary(reader, out)) return FileState::kBadHeader;
  if (depth == ParseDepth::kSummary) return FileState::kOk;
  out.keyByte = reader.Key();

  Record record;
  MemberRecord member;  // checked and dropped: MemberRecords reads them again
  for (bool first = true;; first = false) {
    const std::uint32_t crcBefore = reader.Crc();
    const std::size_t recordAt = reader.Position();
    if (!reader.Next(record)) return FileState::kBadRecord;
    const std::size_t equals = record.value.find('=');
    if (equals == std::string::npos) {
      if (first) {
        if (!record.key.empty()) return FileState::kBadRecord;
        out.hasBuildStamp = true;
        out.buildStamp = record.value;
        out.membersAt = reader.Position();
        continue;
      }
      if (record.key != kTrailerKey) return FileState::kBadRecord;
      return TrailerMatches(record.value, crcBefore) ? FileState::kOk : FileState::kBadCrc;
    }
    if (!record.key.empty()) return FileState::kBadRecord;
    if (first) out.membersAt = recordAt;
    if (const FileState state = ParseMember(record.value, equals, member); state != FileState::kOk)
      return state;
    ++out.memberCount;
  }
}

MemberRecords::MemberRecords(std::string_view bytes, const ParsedReturn& parsed)
    : reader_(bytes), left_(parsed.memberCount) {
  reader_.ResumeAt(parsed.membersAt, parsed.keyByte);
}

bool MemberRecords::Next(MemberRecord& record) {
  if (left_ == 0 || !reader_.Next(scratch_, false)) return false;
  --left_;
  const std::size_t equals = scratch_.value.find('=');
  // Checked by the parse: each is a member record that reads.
  return equals != std::string::npos &&
         ParseMember(scratch_.value, equals, record) == FileState::kOk;
}

// --- writer ------------------------------------------------------------------------------------

SavedReturnWriter::SavedReturnWriter(std::string_view header, std::uint8_t key,
                                     const ReturnFileSummary& summary, std::string_view buildStamp)
    : writer_(header, key) {
  AddSummaryField(std::string(1, kSummaryFormMarker));
  AddSummaryField(SummaryField(summary.nameDeclarant, kMaxSummaryName));
  AddSummaryField(SummaryField(summary.citizenNumberDeclarant, kMaxSummaryCitizenNumber));
  AddSummaryField(SummaryField(summary.namePartner, kMaxSummaryName));
  AddSummaryField(SummaryField(summary.citizenNumberPartner, kMaxSummaryCitizenNumber));
  AddSummaryField(SummaryField(summary.sendTimeDeclarant, kMaxSummarySendTime));
  AddSummaryField(SummaryField(summary.sendTimePartner, kMaxSummarySendTime));
  AddSummaryField(SummaryField(std::string_view(&summary.sendType, 1), kMaxSummarySendType));
  AddSummaryField(SummaryField(buildStamp, kMaxValueLength));
}

void SavedReturnWriter::AddSummaryField(std::string_view field) {
  // Summary fields are cut to their limits and cleaned of the terminator: always written.
  [[maybe_unused]] const bool added = writer_.Add({}, field);
}

bool SavedReturnWriter::AddMember(int component, int member, std::string_view path,
                                  std::string_view value) {
  // The first '=' of the record ends the path: a path holding one would not read back.
  if (path.find('=') != std::string_view::npos || value.size() > MaxMemberValueLength(path)) {
    return false;
  }
  char pair[32];
  std::snprintf(pair, sizeof pair, "%5.5d%5.5d", component, member);
  scratch_.assign(pair);
  scratch_ += path;
  scratch_ += '=';
  const std::size_t start = scratch_.size();
  scratch_ += value;
  for (std::size_t i = start; i < scratch_.size(); ++i) {
    if (scratch_[i] == kPlainTerminator) scratch_[i] = ' ';
  }
  return writer_.Add({}, scratch_);
}

std::string SavedReturnWriter::Finish() {
  writer_.AddTrailer();
  return writer_.TakeBytes();
}

}  // namespace savefile
