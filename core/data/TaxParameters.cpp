/*
 * Holds a tax-year record as raw bytes and reads or writes typed fields at the offsets that
 * kTaxFields lists. An amounts file consists of a header line, the record and a CRC-32 of the
 * record. Decoding checks the header and CRC before anything is copied. Records can also be built
 * from "name = value" text that must give every field exactly once.
 */
#include "core/data/TaxParameters.h"

#include <bit>
#include <charconv>
#include <fstream>
#include <iterator>
#include <set>

#include "core/data/DataSeams.h"
#include "core/util/ByteOrder.h"
#include "core/util/Crc32.h"

namespace {

// The fields must fill the record exactly, one after another.
constexpr bool FieldsFillRecord() {
  // Evaluated at compile time: if the first field is at 0 and 4 bytes long, the next must be at 4,
  // and the last must end at kRecordSize.
  std::size_t next = 0;
  for (const auto& field : kTaxFields) {
    if (field.offset != next) return false;
    next += field.Size();
  }
  return next == TaxParameters::kRecordSize;
}
static_assert(FieldsFillRecord(), "the tax-year fields must fill the 528-byte record without gaps");

// Longest header line read before the record.
constexpr std::size_t kMaxHeaderRead = 39;
constexpr std::size_t kCrcSize = 4;

// Also strips CR, so text with CRLF line ends parses the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

TaxParameters TaxParameters::FromBytes(std::span<const std::uint8_t, kRecordSize> record) {
  TaxParameters p;
  std::copy(record.begin(), record.end(), p.bytes_.begin());
  return p;
}

void TaxParameters::Set(TaxIntField field, std::int32_t value) {
  std::vector<std::uint8_t> out;
  bytes::PutI32(out, value);
  std::copy(out.begin(), out.end(), bytes_.begin() + field.offset);
}

void TaxParameters::Set(TaxDoubleField field, double value) {
  std::vector<std::uint8_t> out;
  bytes::PutDouble(out, value);
  std::copy(out.begin(), out.end(), bytes_.begin() + field.offset);
}

std::int32_t TaxParameters::IntAt(std::size_t offset) const {
  // A field that would run past the record answers 0: for example offset 525 > 524.
  if (offset > kRecordSize - 4) return 0;
  return static_cast<std::int32_t>(bytes::U32At(bytes_.data() + offset));
}

double TaxParameters::DoubleAt(std::size_t offset) const {
  if (offset > kRecordSize - 8) return 0;
  return std::bit_cast<double>(bytes::U64At(bytes_.data() + offset));
}

const TaxParameters* CurrentTaxParameters() { return DataSeams().taxParameters; }

const TaxFieldInfo* FindTaxField(std::string_view name) {
  for (const auto& field : kTaxFields)
    if (field.name == name) return &field;
  return nullptr;
}

std::vector<std::uint8_t> EncodeAmountsFile(std::string_view headerText,
                                            const TaxParameters& record) {
  std::vector<std::uint8_t> out;
  // The header text is written as given; DecodeAmountsFile finds its end at a 0x1A byte or after
  // 39 bytes.
  bytes::PutBytes(out, bytes::AsBytes(headerText));
  bytes::PutBytes(out, record.Bytes());
  bytes::PutU32(out, Crc32(record.Bytes()));
  return out;
}

bool DecodeAmountsFile(std::span<const std::uint8_t> file, std::string_view headerText,
                       TaxParameters& record) {
  std::size_t headerLength = 0;
  while (headerLength < file.size() && headerLength < kMaxHeaderRead) {
    // headerLength counts the 0x1A itself. With a 20-byte header ending in 0x1A, the record is
    // bytes 20 to 547 and the CRC bytes 548 to 551.
    if (file[headerLength++] == 0x1A) break;
  }
  // A 0x1A earlier than the expected header's length makes headerLength too short and rejects the
  // file.
  if (headerLength < headerText.size() ||
      std::string_view(reinterpret_cast<const char*>(file.data()), headerText.size()) != headerText)
    return false;
  bytes::Reader reader(file.subspan(headerLength));
  const auto body = reader.Bytes(TaxParameters::kRecordSize);
  const auto crc = reader.U32();
  // The reader answers nothing for a record or CRC cut short, so a truncated file is rejected.
  if (!body || !crc || Crc32(*body) != *crc) return false;
  record = TaxParameters::FromBytes(std::span<const std::uint8_t, TaxParameters::kRecordSize>(
      body->data(), TaxParameters::kRecordSize));
  return true;
}

bool ControleerResourceVersie(const std::string& path, std::string_view headerText,
                              TaxParameters& record) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Never more than the header, the record and the CRC: later bytes are not read.
  std::vector<std::uint8_t> head(kMaxHeaderRead + TaxParameters::kRecordSize + kCrcSize);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return DecodeAmountsFile(head, headerText, record);
}

bool ControleerResourceVersie(const DataFileContext& context, TaxParameters& record) {
  const auto file = MakeFileVersion(context, DataFileKindOf(DataFile::kAmounts));
  return ControleerResourceVersie(file->FullPath(), file->HeaderText(), record);
}

bool ParseTaxParametersSource(std::string_view text, TaxParameters& record, std::string* error) {
  const auto fail = [error](int line, const std::string& reason) {
    if (error) *error = "line " + std::to_string(line) + ": " + reason;
    return false;
  };
  // Parsing fills a fresh record; the caller's record changes only after every check has passed.
  TaxParameters parsed;
  std::set<std::string_view> seen;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline is consumed whole, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // A '#' ends the line anywhere, even inside a value.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return fail(lineNumber, "expected name = value");
    const std::string_view name = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    const TaxFieldInfo* field = FindTaxField(name);
    if (field == nullptr) return fail(lineNumber, "unknown field " + std::string(name));
    if (!seen.insert(field->name).second)
      return fail(lineNumber, "field given twice: " + std::string(name));
    const char* first = value.data();
    const char* last = value.data() + value.size();
    if (field->type == TaxFieldType::kInt32) {
      std::int32_t v = 0;
      const auto [ptr, ec] = std::from_chars(first, last, v);
      // from_chars rejects a leading '+', and ptr != last rejects trailing text such as "12abc".
      if (ec != std::errc() || ptr != last || value.empty())
        return fail(lineNumber, "not a whole number: " + std::string(value));
      parsed.Set(TaxIntField{field->offset, field->name}, v);
    } else {
      double v = 0;
      // fixed format accepts no exponent: "1e3" stops at 'e' and fails.
      const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::fixed);
      if (ec != std::errc() || ptr != last || value.empty())
        return fail(lineNumber, "not a decimal fraction: " + std::string(value));
      parsed.Set(TaxDoubleField{field->offset, field->name}, v);
    }
  }
  for (const auto& field : kTaxFields)
    if (!seen.count(field.name))
      return fail(lineNumber, "field missing: " + std::string(field.name));
  record = parsed;
  return true;
}
