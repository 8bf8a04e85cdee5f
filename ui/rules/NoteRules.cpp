/*
 * Builds the note's HTML page, picks a readable text colour, derives the view's font sizes, places
 * the note and chooses the instruction tool tip. BuildNotePage escapes plain text or keeps HTML,
 * then inserts the help paragraph and a font element at the body tags. PlaceNote picks one of
 * three positions, then keeps the note inside the display.
 */
#include "ui/rules/NoteRules.h"

#include <algorithm>
#include <cstdint>

#include "core/text/Markup.h"

namespace {

constexpr std::string_view kParagraphMark = "<p>";
constexpr std::string_view kLineBreak = "<br />";
constexpr std::string_view kBodyOpen = "<body>";
constexpr std::string_view kBodyClose = "</body>";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` again, as
  // the paragraph before "</body>" does, is not replaced a second time.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string BuildNotePage(std::string_view text, bool helpParagraph, Rgb textColour) {
  const std::string paragraph = helpParagraph ? std::string(kNoteHelpParagraph) : std::string();
  // Only these two marks are checked; a text holding other tags but neither is escaped as plain.
  const bool html = text.find(kParagraphMark) != std::string_view::npos ||
                    text.find(kLineBreak) != std::string_view::npos;
  std::string page;
  if (!html) {
    std::string body = markup::Escaped(text, markup::Quotes::kKept);
    ReplaceAll(body, "\n", kLineBreak);
    page = "<html><body>" + body + paragraph + "</body></html>";
  } else {
    page = std::string(text);
    if (page.find(kBodyClose) == std::string::npos) page = "<html><body>" + page + "</body></html>";
    ReplaceAll(page, kBodyClose, paragraph + std::string(kBodyClose));
  }
  // This runs after the paragraph was placed, so the font element also encloses the help
  // paragraph.
  ReplaceAll(page, kBodyOpen,
             std::string(kBodyOpen) + "<font color=\"" + HtmlColour(textColour) + "\">");
  ReplaceAll(page, kBodyClose, "</font>" + std::string(kBodyClose));
  return page;
}

namespace {

// Below this contrast ratio text is hard to read on its background.
constexpr double kReadableContrast = 3.0;

}  // namespace

Rgb NoteTextColour(Rgb text, Rgb background) {
  if (ContrastRatio(text, background) >= kReadableContrast) return text;
  return RelativeLuminance(background) > 0.5 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

std::array<int, 7> NoteFontSizes(int points) {
  constexpr std::array<double, 7> kFactors = {0.75, 0.83, 1.0, 1.2, 1.44, 1.73, 2.0};
  std::array<int, 7> sizes{};
  for (std::size_t i = 0; i < kFactors.size(); ++i)
    sizes[i] = static_cast<int>(points * kFactors[i]);
  return sizes;
}

NotePlacement PlaceNote(const NotePlaceFacts& facts) {
  if (!facts.subjectOnTopScreen) return {};
  int x = 0;
  int y = 0;
  if (facts.menuArea.has_value()) {
    const ScreenRect& area = *facts.menuArea;
    // Example: area at 0,0 sized 300 by 400, note 100 by 50, subject y 380: x = 199, y = min(380,
    // 350) - 1 = 349.
    x = area.x + area.width - facts.noteWidth - 1;
    y = std::min(facts.subjectY, area.y + area.height - facts.noteHeight) - 1;
  } else if (facts.screenReader && facts.mainOnTop) {
    x = facts.parent.x + (facts.parent.width - facts.noteWidth) / 2;
    y = facts.parent.y + (facts.parent.height - facts.noteHeight) / 2;
  } else {
    x = facts.screenReader ? facts.subjectX : facts.subjectX - facts.noteWidth - 1;
    y = facts.subjectY - 1;
  }
  if (facts.display.has_value()) {
    const ScreenRect kept = KeptInside({x, y, facts.noteWidth, facts.noteHeight}, *facts.display);
    x = kept.x;
    y = kept.y;
  }
  return {.kind = NotePlacement::Kind::kMove, .x = x, .y = y};
}

std::string InstructionToolTip(bool expanded, const std::optional<std::string>& messageText) {
  if (messageText.has_value()) return *messageText;
  return expanded ? "Toelichting verbergen" : "Toelichting weergeven";
}
