/*
 * Derives the build stamp by hashing the numbered component tree with 64-bit FNV-1a and giving the
 * digest the form of a date and time. TreeDigest walks the components by index and hashes each
 * one's name, its parent's index and the digest of its member-table chain. Chain digests are
 * cached per table. StampText reduces the digest to a second between 2000 and 9999 and formats it
 * through CivilFromDays. BuildStamp answers empty until the tree is numbered.
 */
#include "core/savefile/BuildStamp.h"

#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"

namespace savefile {

namespace {

// FNV-1a, 64 bits.
class Digest {
 public:
  void Add(std::string_view text) {
    for (char c : text) Byte(static_cast<std::uint8_t>(c));
    Byte(0xFF);  // ends the text, so "ab"+"c" differs from "a"+"bc"
  }
  void Add(std::uint64_t number) {
    // Eight bytes, low byte first, so high zero bytes still count.
    for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<std::uint8_t>(number >> shift));
  }
  std::uint64_t Value() const { return value_; }

 private:
  void Byte(std::uint8_t b) {
    value_ ^= b;
    value_ *= 0x100000001B3ULL;
  }
  std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

// The rows of a class's table chain as the member indices number them.
std::uint64_t ChainDigest(const MemberTable& first) {
  Digest digest;
  // The chain ends at a null base or at an empty table. The marker after each table keeps row
  // boundaries between tables distinct.
  for (const MemberTable* table = &first; table != nullptr && table->count > 0;
       table = table->base) {
    for (int row = 0; row < table->count; ++row) {
      digest.Add(std::string_view(table->rows[row].name));
      digest.Add(static_cast<std::uint64_t>(table->rows[row].kind));
    }
    digest.Add(std::uint64_t{0xFFFFFFFF});
  }
  return digest.Value();
}

std::uint64_t TreeDigest() {
  std::unordered_map<const MemberTable*, std::uint64_t> chains;
  Digest digest;
  const int count = ComponentCount();
  digest.Add(static_cast<std::uint64_t>(count));
  digest.Add(static_cast<std::uint64_t>(RootIndex()));
  for (int index = 0; index < count; ++index) {
    const Component* component = ComponentAt(index);
    if (component == nullptr) {
      // An empty slot still moves the digest.
      digest.Add(std::uint64_t{0});
      continue;
    }
    const Component* parent = component->Parent();
    digest.Add(component->Name());
    digest.Add(static_cast<std::uint64_t>(parent != nullptr ? parent->Index() : -1));
    const MemberTable& table = component->GetMemberTable();
    // A table shared by several components is hashed once, and its cached digest is added for each
    // of them.
    auto [found, inserted] = chains.try_emplace(&table, 0);
    if (inserted) found->second = ChainDigest(table);
    digest.Add(found->second);
  }
  return digest.Value();
}

// Days since 1 January 1970 to a civil date (proleptic Gregorian).
void CivilFromDays(long days, int& year, int& month, int& day) {
  // Counts from 1 March of year 0, so February ends each computed year; an era is 146097 days, or
  // 400 years.
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long dayOfEra = days - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  // Month indexes start at March, so indexes 10 and 11 fall in the next year, hence the year step
  // below.
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

std::string StampText(std::uint64_t digest) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  constexpr long kFirstDay = 10957;    // 1 January 2000
  constexpr long kDayCount = 2921939;  // up to and including 31 December 9999
  // Example: a digest of 86401 gives day 10958 at second 1, which is "Jan  2 2000 00:00:01".
  const std::uint64_t seconds = digest % (static_cast<std::uint64_t>(kDayCount) * 86400);
  int year = 0;
  int month = 0;
  int day = 0;
  CivilFromDays(kFirstDay + static_cast<long>(seconds / 86400), year, month, day);
  const int secondOfDay = static_cast<int>(seconds % 86400);
  char text[32];
  std::snprintf(text, sizeof text, "%s %2d %04d %02d:%02d:%02d", kMonths[month - 1], day, year,
                secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
  return text;
}

std::string BuildStamp() {
  if (!IsNumbered()) return {};
  return StampText(TreeDigest());
}

}  // namespace savefile
