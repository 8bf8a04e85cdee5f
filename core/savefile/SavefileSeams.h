#pragma once
// The seams of the saved-return file: the source of the key byte a save scrambles with
// (DrawKeyByte(), core/savefile/RecordCodec.h). Tests fix it inside a ScopedProgramContext.
#include <cstdint>

struct SavefileSeamFields {
  std::uint8_t (*keyByteSource)() = nullptr;  // null: a random key byte per save
};

SavefileSeamFields& SavefileSeams();
