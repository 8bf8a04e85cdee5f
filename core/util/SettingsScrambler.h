#pragma once
// The two-byte scrambler of the connection-settings file: a key byte kept in the file and a
// derived byte that is never 0. Scrambling a buffer without zero bytes never produces one, and
// unscrambling with the same key restores it exactly.
#include <cstddef>
#include <cstdint>

class SettingsScrambler {
 public:
  // Fixed for every file the program and its tools write: changing them breaks existing files.
  static constexpr std::uint8_t kDerivedModulus = 61;
  static constexpr std::uint8_t kPositionModulus = 23;

  void SetKey(std::uint8_t key);
  std::uint8_t GetKey() const { return key_; }
  std::uint8_t GetDerived() const { return derived_; }

  // Scrambles (true) or unscrambles (false) in place; nothing happens for a null buffer or
  // while the key byte is 0.
  void Apply(std::uint8_t* buffer, std::size_t length, bool scramble) const;

 private:
  void StepA(std::uint8_t* b, std::size_t n, bool scramble) const;
  void StepB(std::uint8_t* b, std::size_t n, bool scramble) const;
  static void StepC(std::uint8_t* b, std::size_t n);

  std::uint8_t key_ = 0;
  std::uint8_t derived_ = 0;
};

// The one shared scrambler, created on first use with both bytes 0.
SettingsScrambler& GetSettingsScrambler();
