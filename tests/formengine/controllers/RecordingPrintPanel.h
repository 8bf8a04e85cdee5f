/*
 * Records what a controller prints as elements at absolute positions, so a test can compare a
 * layout line by line. Each Add override adds its offsets to the base panel's Cursor at the time
 * of the call, so where the cursor stands when a controller prints decides where an element lands.
 * BeginGroup marks the last element recorded so far; a dropped EndGroup pops everything recorded
 * after that mark. Keep-together calls only append to log.
 */
#pragma once
// A print panel for tests of the controllers' print layouts: it keeps the elements it is given,
// each at the absolute row and column it lands on, and drops a group's elements as a print run
// would. Lines read "row,column kind text": "3,10 text \"1.234\"", "3,9 currency EUR/e".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/print/PrintPanel.h"

class RecordingPrintPanel : public PrintPanelController {
 public:
  struct Element {
    int row = 0;
    int column = 0;
    std::string kind;  // "text", "value", "currency", "empty"
    std::string text;
  };

  int AddText(std::string_view text, int rowOffset, int columnOffset, int /*style*/, int alignment,
              int width, bool fill) override {
    // Alignment, width and fill are folded into the text with "|" tags; style is ignored. For
    // example, "1.234" with alignment 2, width 10 and fill gives "1.234|a2|w10|fill".
    Add(rowOffset, columnOffset, "text",
        std::string(text) + "|a" + std::to_string(alignment) + "|w" + std::to_string(width) +
            (fill ? "|fill" : ""));
    return 1;
  }
  int AddValueText(std::string_view text, int rowOffset, int columnOffset, int width) override {
    Add(rowOffset, columnOffset, "value", std::string(text) + "|w" + std::to_string(width));
    return 1;
  }
  bool AddCurrencySymbol(int rowOffset, int columnOffset, std::string_view code,
                         char fallback) override {
    // With symbolAnswer false nothing is recorded and false is returned, so a test can make the
    // symbol unavailable; otherwise code "EUR" with fallback 'e' records "EUR/e".
    if (!symbolAnswer) return false;
    Add(rowOffset, columnOffset, "currency", std::string(code) + "/" + fallback);
    return true;
  }
  void AddEmptyText(int rowOffset) override { Add(rowOffset, 0, "empty", ""); }
  PrintGroupMark BeginGroup() override {
    ++groupsBegun;
    // On an empty list the mark is null, so dropping that group clears every element.
    return PrintGroupMark(elements.empty() ? nullptr : elements.back().get());
  }
  void EndGroup(PrintGroupMark mark, bool drop) override {
    if (!drop) return;
    ++groupsDropped;
    while (!elements.empty() && elements.back().get() != mark.LastElement()) elements.pop_back();
  }
  bool WritesTextFile() override { return textFile; }
  bool BeginKeepTogether() override {
    log.push_back("keep");
    return true;
  }
  bool EndKeepTogether() override {
    log.push_back("/keep");
    return true;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& e : elements)
      lines.push_back(std::to_string(e->row) + "," + std::to_string(e->column) + " " + e->kind +
                      (e->text.empty() ? "" : " " + e->text));
    return lines;
  }

  // Held by unique_ptr so each element's address stays fixed as the vector grows, which the group
  // marks compare against.
  std::vector<std::unique_ptr<Element>> elements;
  std::vector<std::string> log;
  bool symbolAnswer = true;
  bool textFile = false;
  int groupsBegun = 0;
  int groupsDropped = 0;

 private:
  void Add(int rowOffset, int columnOffset, std::string kind, std::string text) {
    auto element = std::make_unique<Element>();
    element->row = Cursor().Row() + rowOffset;
    element->column = Cursor().Column() + columnOffset;
    element->kind = std::move(kind);
    element->text = std::move(text);
    elements.push_back(std::move(element));
  }
};
