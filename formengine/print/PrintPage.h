#pragma once
// The page model of a print run: the sections the print panel flushes are laid out here, either
// paginated onto the platform's print control or written as lines of a text file.
//   CPrintPage
//     header, footer, body   element lists (CPrintElem family); Add puts an element in the one
//                            being collected
//     keep-together blocks   block levels of the body elements; a block that does not fit on the
//                            rest of the page starts on a new one
//     groups                 a group's elements go again when it printed nothing
//     page counter           0 on the first page; the page-number elements read it
//
// A page lives for one print run. Rows used counts the rows of the current page already taken
// (the header included).
#include <cstddef>
#include <memory>
#include <vector>

#include "formengine/print/PrintElements.h"

class CPrintPage {
 public:
  using ElementList = std::vector<std::unique_ptr<CPrintElem>>;

  // `pageRows`: the rows of a printed page (the platform's print line count, 72).
  explicit CPrintPage(int pageRows);

  // Into the header or footer while one is being collected (block level 0), else into the body
  // at the current block level. Always succeeds.
  void Add(std::unique_ptr<CPrintElem> element);

  // Collecting a header (footer) replaces the previous one; its height is the number of rows its
  // printable elements span.
  void BeginHeader();
  void EndHeader();
  void BeginFooter();
  void EndFooter();

  void StartBlock();
  // Closes the block with a dummy element at the lowered level.
  void EndBlock();

  // The element added last to the list being collected (null: none).
  const CPrintElem* BeginGroup();
  // With drop, removes every element of that list added after `last`.
  void EndGroup(const CPrintElem* last, bool drop);

  // Deletes the body elements (a section that is not printed).
  void DropBody();

  // Lays the body out and empties it: as text lines written through the surface, or paginated.
  [[nodiscard]] bool Layout(PrintSurface& surface, bool textMode);
  // Paginates the body onto the pages; true for an empty body.
  [[nodiscard]] bool Paginate(PrintSurface& surface);
  // Writes the body as text lines; stops at the first failed write.
  [[nodiscard]] bool WriteText(PrintSurface& surface);
  // The body as text lines (empties nothing).
  PrintTextLines RenderBodyText() const;
  // Ends the job: the footer and the count of the last page when it holds anything, then the
  // platform's end of the job and the progress.
  [[nodiscard]] bool FinishJob(PrintSurface& surface);

  int PageRows() const { return pageRows_; }
  int PageCounter() const { return pageCounter_; }
  const int& PageCounterRef() const { return pageCounter_; }
  int RowsUsed() const { return rowsUsed_; }
  int HeaderHeight() const { return headerHeight_; }
  int FooterHeight() const { return footerHeight_; }
  int BlockLevel() const { return blockLevel_; }
  // The last row the body may use: page rows - footer height - 1.
  int LastBodyRow() const { return pageRows_ - footerHeight_ - 1; }
  const ElementList& Body() const { return body_; }
  const ElementList& Header() const { return header_; }
  const ElementList& Footer() const { return footer_; }

 private:
  ElementList& CollectingList();
  // Prints the list at the origin; rows used become origin + the row of the last element drawn.
  [[nodiscard]] bool PrintList(PrintSurface& surface, ElementList& list, int origin);
  [[nodiscard]] bool PrintHeader(PrintSurface& surface);
  [[nodiscard]] bool PrintFooter(PrintSurface& surface);
  [[nodiscard]] bool NewPage(PrintSurface& surface, bool withHeader);
  // Whether every element of the block that starts at `first` fits on the rest of the page.
  [[nodiscard]] bool BlockFits(std::size_t first, int origin) const;

  int pageRows_;
  ElementList header_;
  ElementList footer_;
  ElementList body_;
  int headerHeight_ = 0;
  int footerHeight_ = 0;
  int rowsUsed_ = 0;
  bool collectingHeader_ = false;
  bool collectingFooter_ = false;
  int blockLevel_ = 0;
  int groupDepth_ = 0;
  int pageCounter_ = 0;
};
