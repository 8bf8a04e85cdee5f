#include "formengine/print/PrintPage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

// A section written as text has at most this many lines; an element placed further down (only
// a damaged script gets there) is not written.
constexpr std::int64_t kMaxTextRows = 1 << 16;

[[nodiscard]] bool IsPageBreak(const CPrintElem& element) {
  return dynamic_cast<const CPrintPageBreak*>(&element) != nullptr;
}

// The rows the printable elements of a list span (0 for none).
int SpannedRows(const CPrintPage::ElementList& list) {
  int lowest = std::numeric_limits<int>::max();
  int highest = std::numeric_limits<int>::min();
  for (const auto& element : list) {
    if (!element->IsPrintable()) continue;
    lowest = std::min(lowest, element->Row());
    highest = std::max(highest, element->Row());
  }
  return highest < lowest ? 0 : highest - lowest + 1;
}

}  // namespace

CPrintPage::CPrintPage(int pageRows) : pageRows_(pageRows) {}

CPrintPage::ElementList& CPrintPage::CollectingList() {
  if (collectingHeader_) return header_;
  if (collectingFooter_) return footer_;
  return body_;
}

void CPrintPage::Add(std::unique_ptr<CPrintElem> element) {
  if (element == nullptr) return;
  const bool collecting = collectingHeader_ || collectingFooter_;
  element->SetBlockLevel(collecting ? 0 : blockLevel_);
  CollectingList().push_back(std::move(element));
}

void CPrintPage::BeginHeader() {
  // A new header replaces the old one instead of printing over it.
  header_.clear();
  headerHeight_ = 0;
  collectingHeader_ = true;
}

void CPrintPage::EndHeader() {
  collectingHeader_ = false;
  headerHeight_ = SpannedRows(header_);
}

void CPrintPage::BeginFooter() {
  footer_.clear();
  footerHeight_ = 0;
  collectingFooter_ = true;
}

void CPrintPage::EndFooter() {
  collectingFooter_ = false;
  footerHeight_ = SpannedRows(footer_);
}

void CPrintPage::StartBlock() { ++blockLevel_; }

void CPrintPage::EndBlock() {
  blockLevel_ = std::max(blockLevel_ - 1, 0);
  Add(std::make_unique<CPrintDummy>());
}

const CPrintElem* CPrintPage::BeginGroup() {
  ++groupDepth_;
  const ElementList& list = CollectingList();
  return list.empty() ? nullptr : list.back().get();
}

void CPrintPage::EndGroup(const CPrintElem* last, bool drop) {
  groupDepth_ = std::max(groupDepth_ - 1, 0);
  if (!drop) return;
  ElementList& list = CollectingList();
  auto keep = list.begin();
  if (last != nullptr) {
    const auto at = std::find_if(list.begin(), list.end(),
                                 [last](const auto& element) { return element.get() == last; });
    // A mark that is no longer in the list drops nothing rather than everything.
    if (at == list.end()) return;
    keep = std::next(at);
  }
  list.erase(keep, list.end());
}

void CPrintPage::DropBody() { body_.clear(); }

bool CPrintPage::Layout(PrintSurface& surface, bool textMode) {
  return textMode ? WriteText(surface) : Paginate(surface);
}

bool CPrintPage::PrintList(PrintSurface& surface, ElementList& list, int origin) {
  rowsUsed_ = origin;
  for (const auto& element : list) {
    if (!element->IsPrintable()) continue;
    if (!element->Draw(surface, origin)) return false;
    rowsUsed_ = origin + element->Row();
  }
  return true;
}

bool CPrintPage::PrintHeader(PrintSurface& surface) {
  if (headerHeight_ <= 0) return true;
  const bool printed = PrintList(surface, header_, 0);
  rowsUsed_ = headerHeight_;
  return printed;
}

bool CPrintPage::PrintFooter(PrintSurface& surface) {
  if (footerHeight_ <= 0) return true;
  return PrintList(surface, footer_, pageRows_ - footerHeight_);
}

bool CPrintPage::NewPage(PrintSurface& surface, bool withHeader) {
  const bool footer = PrintFooter(surface);
  const bool next = surface.NextPage(pageCounter_ + 2);
  ++pageCounter_;
  rowsUsed_ = 0;
  if (!footer || !next) return false;
  return !withHeader || PrintHeader(surface);
}

bool CPrintPage::BlockFits(std::size_t first, int origin) const {
  const int level = body_.at(first)->BlockLevel();
  for (std::size_t i = first; i < body_.size() && body_[i]->BlockLevel() >= level; ++i) {
    const CPrintElem& element = *body_[i];
    // A page break inside the block breaks the page itself; it does not move the whole block.
    if (!element.IsPrintable() || IsPageBreak(element)) continue;
    if (!element.FitsBefore(LastBodyRow(), origin)) return false;
  }
  return true;
}

bool CPrintPage::Paginate(PrintSurface& surface) {
  if (body_.empty()) return true;
  bool drawn = true;
  if (rowsUsed_ == 0) drawn = PrintHeader(surface);
  int origin = rowsUsed_;
  bool blockChecked = false;
  bool anyDrawn = false;
  for (std::size_t i = 0; i < body_.size() && drawn; ++i) {
    CPrintElem& element = *body_[i];
    if (!element.IsPrintable()) continue;
    rowsUsed_ = origin + element.Row();
    if (!blockChecked && element.BlockLevel() > 0) {
      blockChecked = true;
      // A block that already starts at the top of the page would only leave a blank page.
      const bool atTop = origin + element.Row() <= headerHeight_;
      if (!atTop && !BlockFits(i, origin)) {
        drawn = NewPage(surface, true);
        origin = rowsUsed_ - element.Row();
      }
    }
    if (drawn && !element.FitsBefore(LastBodyRow(), origin)) {
      drawn = NewPage(surface, true);
      origin = rowsUsed_ - element.Row();
    }
    if (drawn) drawn = element.Draw(surface, origin);
    if (drawn) anyDrawn = true;
  }
  body_.clear();
  // The next section starts below the last row drawn, also when that was the page's row 0 or
  // the section's first row (a one-row section would otherwise be printed over).
  if (anyDrawn) ++rowsUsed_;
  return drawn;
}

PrintTextLines CPrintPage::RenderBodyText() const {
  std::int64_t rows = 0;
  for (const auto& element : body_)
    if (element->IsPrintable()) rows = std::max(rows, element->TextRowsNeeded());
  PrintTextLines lines(static_cast<std::size_t>(std::min(rows, kMaxTextRows)));
  for (const auto& element : body_)
    if (element->IsPrintable()) element->RenderText(lines);
  return lines;
}

bool CPrintPage::WriteText(PrintSurface& surface) {
  const PrintTextLines lines = RenderBodyText();
  body_.clear();
  for (const std::string& line : lines)
    if (!surface.WriteTextLine(line + "\n")) return false;
  return true;
}

bool CPrintPage::FinishJob(PrintSurface& surface) {
  const int before = pageCounter_;
  bool finished = true;
  if (rowsUsed_ > 0) {
    finished = PrintFooter(surface);
    ++pageCounter_;
  }
  finished = surface.EndPrintJob() && finished;
  if (pageCounter_ != before) surface.ShowProgress(pageCounter_);
  surface.ShowProgress(0);
  return finished;
}
