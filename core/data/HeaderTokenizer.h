#pragma once
// The scanner of the C-header-like files of the installation: the message texts ("MELDING.H")
// and the task lists and accessible labels of the form engine.
//
// Input is Windows-1252 text; every byte 0x80-0xFF is a character like any other (never the
// end of the input).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class HeaderTokenizer {
 public:
  enum Token : int {
    kEnd = 0,
    kWord = -1,  // a word that is not a keyword
    kString = 10000,
    kQuoted = 10001,
    kInteger = 10010,
    kReal = 10012,
    kNotEqual = 10020,
    kEqualEqual = 10021,
    kAssign = 10022,
    kGreater = 10023,
    kGreaterEqual = 10024,
    kLess = 10025,
    kLessEqual = 10026,
    kAmpersand = 10027,
    kLeftBrace = 10050,
    kRightBrace = 10051,
    kSemicolon = 10052,
    kIf = 10060,
    kConst = 10061,
    kInt = 10062,
    kDefine = 10063,
    kIfndef = 10064,
    kEndif = 10065,
    kInclude = 10066,
    kIfdef = 10067,
    kElse = 10068,
    kLoop = 10100,
  };

  // Longest text of a token; the rest of a longer string is dropped.
  static constexpr std::size_t kMaxTokenText = 512;

  // The input becomes a copy of the text, read from its start at line 1.
  void SetText(std::string_view text, std::string_view inputName = {});

  // The input becomes a copy of a named entry that the fetch function answers (the caller's
  // archive); false, leaving the input as it was, when there is no such entry.
  [[nodiscard]] bool OpenResource(
      std::string_view entryName,
      const std::function<std::optional<std::string>(std::string_view)>& fetch);

  // Reads the next token and answers its code (a single character answers its own code).
  int NextToken();

  int Token() const { return token_; }
  // Text of the current token (strings without quotes, escapes resolved); a single-character
  // token leaves the text of the token before it.
  const std::string& TokenText() const { return text_; }
  std::int32_t IntegerValue() const { return integer_; }
  double RealValue() const { return real_; }
  int Line() const { return line_; }
  const std::string& InputName() const { return name_; }

  // While set, "//" does not start a comment: both characters are dropped and the token
  // starts right after them (a message text written as //Tekst).
  void SetCommentSkip(bool on) { commentSkip_ = on; }

 private:
  static constexpr int kEof = -1;

  int Get();
  void Unget();
  int Peek();
  void ReadString();
  void ReadQuoted();
  void ReadNumber(int first);
  void ReadWord(int first);
  void Append(int c);

  std::string input_;
  std::size_t pos_ = 0;
  std::string name_;
  int line_ = 1;
  bool commentSkip_ = false;
  int token_ = kEnd;
  std::string text_;
  std::int32_t integer_ = 0;
  double real_ = 0;
};
