#pragma once
// The numbered message texts, read from the "MELDING.H" entry of the messages archive:
//
//   #ifndef MELDING_H
//   #define MELDING_H
//   #include "algemeen.h"                         (another entry of the archive)
//   #define MSG_ONGELDIGE_DATUM 1001 "Ongeldige datum."
//   #define MSG_OUDE_VORM       1002 //Tekst      (text directly after //)
//   #ifdef NOTFINAL ... #else ... #endif          (only the #else part is read)
//   #endif
//
// A number defined twice has the later text.
//
// Every #include is parsed again where it stands, so reading has a budget: the bytes parsed, each
// entry counted as often as it is included. An archive over it is damaged and gives no text (a
// tampered one, whose includes share includes, doubles the bytes with every level).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/MessageNumber.h"

// Fetches an entry of the messages archive by name; nothing when it is absent.
using MessageEntryReader = std::function<std::optional<std::string>(std::string_view entryName)>;

inline constexpr std::string_view kMessagesEntry = "MELDING.H";
// Answered when neither the number nor message 4100 has a text.
inline constexpr std::string_view kMessageNotFoundText = "Foutmelding(of ~bestand) niet gevonden.";
// Answered when a text is asked for while the texts are being read.
inline constexpr std::string_view kMessagesNotLoadedText = "Kon meldingen niet laden.";
// The message whose text stands in for a number without one.
inline constexpr MessageNumber kFallbackMessage = 4100_msg;

class MeldingenList {
 public:
  // The most bytes one Parse reads, each entry counted as often as it is included. The program's
  // own texts take a few tens of kilobytes.
  static constexpr std::size_t kMaxParsedBytes = std::size_t{4} << 20;

  explicit MeldingenList(MessageEntryReader reader) : reader_(std::move(reader)) {}

  // Adds the messages of an entry and of the entries it includes (each entry at most once on
  // the way down, so include cycles end). An absent entry adds nothing. False when the texts
  // are over the budget: the list is then empty.
  [[nodiscard]] bool Parse(std::string_view entryName = kMessagesEntry);

  // The text of a number; otherwise the text of 4100, or the fixed not-found text.
  std::string_view Lookup(MessageNumber number, bool* found = nullptr) const;

  std::size_t Count() const { return texts_.size(); }
  // Every number with a text.
  std::vector<MessageNumber> Numbers() const;

 private:
  struct Session;

  // False when the budget ran out.
  [[nodiscard]] bool ParseEntry(std::string_view entryName, Session& session);

  MessageEntryReader reader_;
  std::unordered_map<MessageNumber, std::string> texts_;
};

// The message texts of the application: read on first use, answered by number.
class MessageCatalog {
 public:
  // `archiveName` titles the report of a damaged archive (the archive's path).
  explicit MessageCatalog(MessageEntryReader reader,
                          std::string archiveName = std::string(kMessagesEntry))
      : reader_(std::move(reader)), archiveName_(std::move(archiveName)) {}

  // Reads the texts when they are not loaded yet; while reading, answers kMessagesNotLoadedText.
  // Texts that do not read (MeldingenList::Parse) are a damaged archive: reported as fatal
  // (kCorruptFileText), after which every number answers the not-found text.
  std::string_view Text(MessageNumber number, bool* found = nullptr);

  [[nodiscard]] bool IsLoaded() const { return list_.has_value(); }
  // Forgets the texts (they are read again on the next request).
  void Reset() { list_.reset(); }

 private:
  MessageEntryReader reader_;
  std::string archiveName_;
  std::optional<MeldingenList> list_;
  bool loading_ = false;
};
