// Mutated scripts never crash the scanner or the parser (the test build runs under ASan/UBSan).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"

namespace {

constexpr unsigned kSeed = 20130101;
constexpr int kInputs = 1500;

const char* const kFragments[] = {
    "{",
    "}",
    "(",
    ")",
    "#for i = 1 #to 3 ",
    "#next ",
    "#include a ",
    "#include [c] <s> b ",
    "<x.y> ",
    "[v] ",
    "\"t#i#\" ",
    "\"\\#\" ",
    "$1$= ",
    "$1,2$ ",
    "t0001 ",
    "0xFF ",
    "'J' ",
    "-.. ",
    "/* ",
    "*/ ",
    "// ",
    "\n",
    "taak s \"S\" ",
    "keuzegroep <g> { 'J' \"Ja\" } ",
    "periode { ",
    "lijn - 5 ",
    "@(FF) ",
    "ok ",
    "error \"m\" ",
    "#for j = 5 #to 1 ",
    "\xe9\xff ",
    "#1i# ",
    "itekst <p> 12 : 2 ",
};

std::string Mutate(std::string text, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    switch (random() % 6) {
      case 0:  // flip a byte
        if (!text.empty()) text[at % text.size()] = static_cast<char>(random() % 256);
        break;
      case 1:  // insert a fragment of the language
        text.insert(at, kFragments[random() % std::size(kFragments)]);
        break;
      case 2: {  // delete a stretch
        const std::size_t length = random() % 16;
        if (at < text.size()) text.erase(at, length);
        break;
      }
      case 3: {  // duplicate a stretch
        if (at < text.size()) text.insert(at, text.substr(at, random() % 32));
        break;
      }
      case 4:  // cut short
        text.resize(at);
        break;
      default:  // insert a random byte
        text.insert(at, 1, static_cast<char>(random() % 256));
        break;
    }
  }
  return text;
}

TEST(ScriptFuzz, MutatedScriptsAreScannedAndParsedWithoutFault) {
  std::vector<std::string> corpus;
  for (const auto& script : ConstructScripts()) corpus.push_back(script.text);
  corpus.push_back(LargeScript(1, 8));
  corpus.push_back("#for i = 1 #to 2 ok { #for j = 1 #to 2 \"#i#.#j#\" #next } #next");

  std::mt19937 random(kSeed);
  int accepted = 0;
  for (int n = 0; n < kInputs; ++n) {
    const std::string input = Mutate(corpus[random() % corpus.size()], random);
    const bool screenReader = (n % 2) == 1;
    ScanAll(input, screenReader);

    ScriptHarness h;
    h.lexer.SetScreenReaderMode(screenReader);
    h.actions.abortAfter = 20000;  // a mutated loop bound may ask for billions of passes
    h.actions.trueConditions = {"c"};
    h.includes.entries["a.SCR"] = Mutate(corpus[random() % corpus.size()], random);
    h.includes.entries["b.SCR"] = "#include b ok { \"b\" } #next";
    if (h.Parse(input)) ++accepted;
  }
  // Some mutations keep the script valid: the fuzzing reaches the whole grammar, not only errors.
  EXPECT_GT(accepted, kInputs / 20);
}

}  // namespace
