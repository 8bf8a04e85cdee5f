/*
 * Scrambles settings bytes in place with a key byte and a derived byte, applying three steps seven
 * times. Unscrambling runs the opposite direction of each step in reverse order, and StepC serves
 * both directions. A zero key makes Apply do nothing, and GetSettingsScrambler hands out one
 * shared instance.
 */
#include "core/util/SettingsScrambler.h"

#include <utility>

namespace {

// XOR only when the bytes differ, so that no byte ever becomes 0.
void XorUnlessEqual(std::uint8_t& byte, std::uint8_t with) {
  if (byte != with) byte ^= with;
}

std::uint8_t SwapNibbles(std::uint8_t b) { return static_cast<std::uint8_t>((b << 4) | (b >> 4)); }

}  // namespace

void SettingsScrambler::SetKey(std::uint8_t key) {
  key_ = key;
  const std::uint8_t rest = key % kDerivedModulus;
  // The derived byte is never 0: key 70 gives 9, and key 122 gives 0 and so 61.
  derived_ = rest == 0 ? kDerivedModulus : rest;
}

void SettingsScrambler::StepA(std::uint8_t* b, std::size_t n, bool scramble) const {
  // A buffer whose first byte is 0 is left as it is.
  if (b == nullptr || n == 0 || b[0] == 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    if (scramble) {
      b[i] = SwapNibbles(b[i]);
      XorUnlessEqual(b[i], key_);
    } else {
      XorUnlessEqual(b[i], key_);
      b[i] = SwapNibbles(b[i]);
    }
  }
}

void SettingsScrambler::StepB(std::uint8_t* b, std::size_t n, bool scramble) const {
  if (b == nullptr || n == 0 || b[0] == 0) return;
  if (scramble) {
    XorUnlessEqual(b[0], derived_);
    // Each byte is chained with its already scrambled predecessor.
    for (std::size_t i = 1; i < n; ++i) XorUnlessEqual(b[i], b[i - 1]);
  } else {
    // Undoing runs from the end, so each byte is undone with its predecessor while that
    // predecessor is still scrambled.
    for (std::size_t i = n - 1; i > 0; --i) XorUnlessEqual(b[i], b[i - 1]);
    XorUnlessEqual(b[0], derived_);
  }
}

void SettingsScrambler::StepC(std::uint8_t* b, std::size_t n) {
  if (b == nullptr) return;
  // Reverses the buffer and marks each mirrored pair with its index modulo kPositionModulus; the
  // middle byte of an odd length stays as it is.
  for (std::size_t i = 0; i < n / 2; ++i) {
    const auto position = static_cast<std::uint8_t>(i % kPositionModulus);
    std::swap(b[i], b[n - 1 - i]);
    XorUnlessEqual(b[i], position);
    XorUnlessEqual(b[n - 1 - i], position);
  }
}

void SettingsScrambler::Apply(std::uint8_t* buffer, std::size_t length, bool scramble) const {
  if (buffer == nullptr || key_ == 0) return;
  if (scramble) {
    StepB(buffer, length, true);
    StepC(buffer, length);
    StepB(buffer, length, true);
    StepA(buffer, length, true);
    StepC(buffer, length);
    StepB(buffer, length, true);
    StepA(buffer, length, true);
  } else {
    StepA(buffer, length, false);
    StepB(buffer, length, false);
    StepC(buffer, length);
    StepA(buffer, length, false);
    StepB(buffer, length, false);
    StepC(buffer, length);
    StepB(buffer, length, false);
  }
}

SettingsScrambler& GetSettingsScrambler() {
  static SettingsScrambler scrambler;
  return scrambler;
}
