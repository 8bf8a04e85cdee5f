/*
 * Makes RFC 4122 UUIDs with OpenSSL digests. TimeUuidGenerator turns a tick source into distinct
 * timestamps, and both the clock sequence and the node are derived from the timestamp alone, so a
 * time UUID depends only on it. NameBasedUuidFrom draws two time UUIDs and hashes the second one's
 * text under the first as namespace into a version-5 UUID. NameBasedUuid guards one shared
 * generator with a mutex. Bytes and FromBytes convert between the fields and network byte order.
 */
#include "core/util/Uuid.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/util/ByteOrder.h"

namespace {

struct MdCtxDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Digest of the concatenated parts; false when OpenSSL refuses (it never does for MD5/SHA-1).
bool Digest(const EVP_MD* md, std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
            std::uint8_t* out) {
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
  unsigned int size = 0;
  return ctx && EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1 &&
         EVP_DigestUpdate(ctx.get(), a.data(), a.size()) == 1 &&
         EVP_DigestUpdate(ctx.get(), b.data(), b.size()) == 1 &&
         EVP_DigestFinal_ex(ctx.get(), out, &size) == 1;
}

// The pseudo-random sequence that draws the clock sequence (a linear congruential generator
// giving 15-bit numbers).
class SmallRandom {
 public:
  explicit SmallRandom(std::uint32_t seed) : state_(seed) {}
  std::uint32_t Next() {
    state_ = state_ * 214013u + 2531011u;
    // Keeps bits 16 to 30 of the state, so results run from 0 to 32767.
    return (state_ >> 16) & 0x7FFF;
  }

 private:
  std::uint32_t state_;
};

std::array<std::uint8_t, 6> NodeFor(std::uint64_t timestamp) {
  // Holds eight timestamp bytes, lowest first, then at most 63 text bytes. The rest stays zero and
  // is hashed too, so equal timestamps give equal nodes.
  std::array<std::uint8_t, 72> record{};
  for (int i = 0; i < 8; ++i) record[i] = static_cast<std::uint8_t>(timestamp >> (8 * i));
  const std::size_t textLength =
      std::min<std::size_t>(std::strlen(TimeUuidGenerator::kNodeText), 63);
  std::memcpy(record.data() + 8, TimeUuidGenerator::kNodeText, textLength);
  std::uint8_t digest[EVP_MAX_MD_SIZE] = {};
  Digest(EVP_md5(), record, {}, digest);
  std::array<std::uint8_t, 6> node{};
  // Only the first 6 of the 16 MD5 bytes are kept.
  std::memcpy(node.data(), digest, node.size());
  node[0] |= 0x01;  // multicast bit: never a real network address
  return node;
}

std::uint16_t ClockSequenceFor(std::uint64_t timestamp) {
  // Folds timestamp bits 10 to 41 with bits 42 to 63 into the seed, so ticks that differ only in
  // their low 10 bits share a clock sequence.
  const std::uint32_t seed = static_cast<std::uint32_t>(timestamp >> 10) ^
                             static_cast<std::uint32_t>((timestamp >> 32) >> 10);
  SmallRandom random(seed);
  const std::uint32_t a = random.Next();
  const std::uint32_t b = random.Next();
  // Two 15-bit draws multiply to at most 30 bits; the cast keeps 16 of them and MakeTimeUuid only
  // 14.
  return static_cast<std::uint16_t>(a * b);
}

}  // namespace

std::array<std::uint8_t, 16> Uuid::Bytes() const {
  return {static_cast<std::uint8_t>(timeLow >> 24),
          static_cast<std::uint8_t>(timeLow >> 16),
          static_cast<std::uint8_t>(timeLow >> 8),
          static_cast<std::uint8_t>(timeLow),
          static_cast<std::uint8_t>(timeMid >> 8),
          static_cast<std::uint8_t>(timeMid),
          static_cast<std::uint8_t>(timeHiAndVersion >> 8),
          static_cast<std::uint8_t>(timeHiAndVersion),
          clockSeqHiAndReserved,
          clockSeqLow,
          node[0],
          node[1],
          node[2],
          node[3],
          node[4],
          node[5]};
}

Uuid Uuid::FromBytes(std::span<const std::uint8_t, 16> b) {
  Uuid u;
  u.timeLow = (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
              (static_cast<std::uint32_t>(b[2]) << 8) | b[3];
  u.timeMid = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
  u.timeHiAndVersion = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
  u.clockSeqHiAndReserved = b[8];
  u.clockSeqLow = b[9];
  std::memcpy(u.node.data(), b.data() + 10, 6);
  return u;
}

std::string Uuid::Text() const {
  char text[37];
  // Every field is zero-padded, so the text is always 36 characters and fits in text with its
  // terminator.
  std::snprintf(text, sizeof text, "%8.8x-%4.4x-%4.4x-%2.2x%2.2x-%2.2x%2.2x%2.2x%2.2x%2.2x%2.2x",
                static_cast<unsigned>(timeLow), static_cast<unsigned>(timeMid),
                static_cast<unsigned>(timeHiAndVersion), clockSeqHiAndReserved, clockSeqLow,
                node[0], node[1], node[2], node[3], node[4], node[5]);
  return text;
}

Uuid MakeTimeUuid(std::uint64_t timestamp, std::uint16_t clockSequence,
                  const std::array<std::uint8_t, 6>& node) {
  Uuid u;
  u.timeLow = static_cast<std::uint32_t>(timestamp);
  u.timeMid = static_cast<std::uint16_t>(timestamp >> 32);
  // Timestamp 0x0123456789ABCDEF gives timeLow 0x89ABCDEF, timeMid 0x4567 and 0x1123 here: bits 48
  // to 59 under version 1.
  u.timeHiAndVersion = static_cast<std::uint16_t>(((timestamp >> 48) & 0x0FFF) | 0x1000);
  // The top two bits become 10, the RFC 4122 variant, which leaves 14 bits of the clock sequence.
  u.clockSeqHiAndReserved = static_cast<std::uint8_t>(((clockSequence >> 8) & 0x3F) | 0x80);
  u.clockSeqLow = static_cast<std::uint8_t>(clockSequence);
  u.node = node;
  return u;
}

Uuid MakeNameUuid(const Uuid& space, std::span<const std::uint8_t> name) {
  const auto spaceBytes = space.Bytes();
  std::uint8_t digest[EVP_MAX_MD_SIZE] = {};
  Digest(EVP_sha1(), spaceBytes, name, digest);
  // The first 16 of the 20 SHA-1 bytes form the UUID, with version 5 set in byte 6 and the variant
  // set in byte 8.
  digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0F) | 0x50);
  digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3F) | 0x80);
  return Uuid::FromBytes(std::span<const std::uint8_t, 16>(digest, 16));
}

TimeUuidGenerator::TimeUuidGenerator(TickSource ticks) : ticks_(std::move(ticks)) {}

TimeUuidGenerator::TickSource TimeUuidGenerator::SystemTicks() {
  return [] {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto intervals =
        std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    // Nanoseconds since 1970 are divided by 100, then shifted to count from the UUID epoch.
    return kUuidEpochToUnix + static_cast<std::uint64_t>(intervals);
  };
}

std::uint64_t TimeUuidGenerator::NextTimestamp() {
  for (;;) {
    const std::uint64_t tick = ticks_();
    // A new tick resets the counter. Repeats of the same tick then answer tick + 1 up to tick +
    // 1023, e.g. T, T + 1 and T + 2 for three calls within tick T.
    if (tick != lastTick_) {
      lastTick_ = tick;
      counter_ = 0;
      return tick;
    }
    if (counter_ < 1023) return tick + ++counter_;
    std::this_thread::yield();  // all 1024 values of this tick are used: wait for the next
  }
}

Uuid TimeUuidGenerator::Next() {
  const std::uint64_t timestamp = NextTimestamp();
  return MakeTimeUuid(timestamp, ClockSequenceFor(timestamp), NodeFor(timestamp));
}

Uuid NameBasedUuidFrom(TimeUuidGenerator& generator) {
  const Uuid a = generator.Next();
  const Uuid b = generator.Next();
  std::string name = b.Text();
  // Two zero bytes end the name and are hashed along with it.
  name.push_back('\0');
  name.push_back('\0');
  return MakeNameUuid(a, bytes::AsBytes(name));
}

std::string NameBasedUuid() {
  static std::mutex mutex;
  static TimeUuidGenerator generator;
  // The lock serialises access to the shared generator's tick and counter.
  const std::lock_guard lock(mutex);
  return NameBasedUuidFrom(generator).Text();
}

char* NameBasedUuidText(char* out) {
  const std::string text = NameBasedUuid();
  // Copies 37 bytes, the terminator included.
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}
