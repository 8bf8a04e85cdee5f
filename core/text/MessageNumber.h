#pragma once
// Numbered user messages are fetched by number from the message archive. Every number the code
// uses is written as a literal of this form (1001_msg), so a test can check that each one has a
// text in the archive that the installation ships.
using MessageNumber = int;

constexpr MessageNumber operator""_msg(unsigned long long number) {
  return static_cast<MessageNumber>(number);
}
