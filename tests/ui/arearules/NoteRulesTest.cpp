/*
 * Rules for the notes shown beside questions, checked without a window. They cover the HTML page
 * built from a note's text, the text colour kept readable on the note's background, the seven font
 * sizes, where the note window goes, and the instruction button's tooltip. Placement facts come
 * from one helper with a fixed 260 by 120 note over an 800 by 600 main window. Each expected
 * position is written as the sum that yields it, so a change in the rule shows which term moved.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/rules/NoteRules.h"

namespace {

// The colour every page is built with. Its bytes appear as hex digits in the expected font tag
// below.
constexpr Rgb kEntry14{0x12, 0xAB, 0x0C};
constexpr const char* kFont = "<font color=\"#12AB0C\">";

struct PageCase {
  const char* name;
  const char* text;
  bool helpParagraph;
  std::string page;
};

// Plain text has <, & and > escaped and line breaks turned into <br />. Text with markup is kept
// as it is, newlines included. The colour's font tag is closed, and the help paragraph placed,
// before every end of body. A fragment without html and body gets both wrapped around it.
TEST(NotePage, Builder) {
  const std::string p = "<p>Kies 'Help' of toets 'F1' voor meer informatie.</p>";
  const std::string f = kFont;
  const std::vector<PageCase> cases = {
      {"two plain lines", "a\nb", false, "<html><body>" + f + "a<br />b</font></body></html>"},
      {"plain with the help paragraph", "a", true,
       "<html><body>" + f + "a" + p + "</font></body></html>"},
      {"plain markup characters are shown, not parsed", "1 < 2 & 3 > 2\n<b>", false,
       "<html><body>" + f + "1 &lt; 2 &amp; 3 &gt; 2<br />&lt;b&gt;</font></body></html>"},
      {"HTML paragraphs keep their markup", "<html><body><p>a</p><p>b &amp; c</p></body></html>",
       false, "<html><body>" + f + "<p>a</p><p>b &amp; c</p></font></body></html>"},
      {"HTML with line breaks keeps them", "a<br />b\nc", false,
       "<html><body>" + f + "a<br />b\nc</font></body></html>"},
      {"HTML gets the paragraph before every end of body",
       "<html><body><p>a</p></body></html><body>b</body>", true,
       "<html><body>" + f + "<p>a</p>" + p + "</font></body></html><body>" + f + "b" + p +
           "</font></body>"},
      {"an HTML fragment gets a body and the colour", "<p>a</p>", true,
       "<html><body>" + f + "<p>a</p>" + p + "</font></body></html>"},
      {"empty", "", false, "<html><body>" + f + "</font></body></html>"},
  };
  for (const PageCase& c : cases)
    EXPECT_EQ(BuildNotePage(c.text, c.helpParagraph, kEntry14), c.page) << c.name;
}

// Text equal to or near the background turns black, as 250,250,190 does on 255,255,175. Readable
// pairs are kept, and dark on dark turns white.
TEST(NoteText, ReadableOnTheNotesBackground) {
  constexpr Rgb kPaleYellow{255, 255, 175};
  // The built-in table gives text and background the same colour: the text is drawn black.
  EXPECT_EQ(NoteTextColour(kPaleYellow, kPaleYellow), (Rgb{0, 0, 0}));
  EXPECT_EQ(NoteTextColour(Rgb{250, 250, 190}, kPaleYellow), (Rgb{0, 0, 0}));
  // A readable colour stays, as in high contrast (info text on info background).
  EXPECT_EQ(NoteTextColour(Rgb{0, 0, 0}, kPaleYellow), (Rgb{0, 0, 0}));
  EXPECT_EQ(NoteTextColour(Rgb{5, 5, 179}, kPaleYellow), (Rgb{5, 5, 179}));
  EXPECT_EQ(NoteTextColour(Rgb{255, 255, 255}, Rgb{40, 40, 40}), (Rgb{255, 255, 255}));
  // A dark background without contrast: white.
  EXPECT_EQ(NoteTextColour(Rgb{30, 30, 30}, Rgb{20, 20, 20}), (Rgb{255, 255, 255}));
}

// In all three rows, the third size equals the base size. The others are scaled from the base and
// truncated to whole numbers.
TEST(NoteFonts, SevenSizesTruncated) {
  EXPECT_EQ(NoteFontSizes(8), (std::array<int, 7>{6, 6, 8, 9, 11, 13, 16}));
  EXPECT_EQ(NoteFontSizes(10), (std::array<int, 7>{7, 8, 10, 12, 14, 17, 20}));
  EXPECT_EQ(NoteFontSizes(12), (std::array<int, 7>{9, 9, 12, 14, 17, 20, 24}));
}

// x and y are checked only when the expected kind is kMove.
struct PlaceCase {
  const char* name;
  NotePlaceFacts facts;
  NotePlacement::Kind kind;
  int x;
  int y;
};

// The program's 800 by 600 main window at the display's top left, on a display of 1024 by 768.
constexpr ScreenRect kMainWindow{0, 0, 800, 600};
constexpr ScreenRect kDisplay{0, 0, 1024, 768};

// Fills the facts from the arguments; the note's size and parent window are always the same.
// Defaults: the subject on the top screen at x 500, not a screen reader, main window not on top,
// no display bounds.
NotePlaceFacts Facts(std::optional<ScreenRect> menu, int subjectY, bool screenReader = false,
                     bool mainOnTop = false, bool onTop = true, int subjectX = 500,
                     std::optional<ScreenRect> display = std::nullopt) {
  NotePlaceFacts facts;
  facts.subjectOnTopScreen = onTop;
  facts.menuArea = menu;
  facts.subjectX = subjectX;
  facts.subjectY = subjectY;
  facts.noteWidth = 260;
  facts.noteHeight = 120;
  facts.screenReader = screenReader;
  facts.mainOnTop = mainOnTop;
  facts.parent = kMainWindow;
  facts.display = display;
  return facts;
}

// Checks each row's kind, and its position only for moves.
void ExpectPlaced(const std::vector<PlaceCase>& cases) {
  for (const PlaceCase& c : cases) {
    const NotePlacement placed = PlaceNote(c.facts);
    EXPECT_EQ(placed.kind, c.kind) << c.name;
    if (c.kind == NotePlacement::Kind::kMove) {
      EXPECT_EQ(placed.x, c.x) << c.name;
      EXPECT_EQ(placed.y, c.y) << c.name;
    }
  }
}

// With area {100, 50, 273, 600}, the note goes at the area's right edge, 100+273-260-1 = 112, and
// one pixel above the subject, at 199. A subject at 600 would overflow, so y becomes 50+600-120-1
// = 529. Without an area the note goes left of the subject, at 500-261 = 239.
TEST(NotePlacement, BesideTheSubject) {
  const ScreenRect menu{100, 50, 273, 600};
  ExpectPlaced({
      {"inside the task area's right edge, at the subject's top", Facts(menu, 200),
       NotePlacement::Kind::kMove, 100 + 273 - 260 - 1, 199},
      {"a subject near the bottom of the area moves the note up into it", Facts(menu, 600),
       NotePlacement::Kind::kMove, 112, 50 + 600 - 120 - 1},
      {"without a task area: left of the subject", Facts(std::nullopt, 200),
       NotePlacement::Kind::kMove, 500 - 260 - 1, 199},
      {"screen reader in a popup: at the subject", Facts(std::nullopt, 200, true),
       NotePlacement::Kind::kMove, 500, 199},
      {"screen reader on the main screen: centred over the main window",
       Facts(std::nullopt, 200, true, true), NotePlacement::Kind::kMove, (800 - 260) / 2,
       (600 - 120) / 2},
      {"a subject on another screen leaves the note", Facts(menu, 200, false, false, false),
       NotePlacement::Kind::kStay, 0, 0},
  });
}

// Wherever its rule would put it partly off the display, the note moves just inside it.
TEST(NotePlacement, OnTheDisplay) {
  // A bar only 25 pixels high would give y = 25-120-1 = -96, so the display's top pulls it to 0.
  const ScreenRect menuBar{0, 0, 800, 25};
  const ScreenRect taskArea{0, 0, 273, 600};
  // Each position is clamped into the display. 174-261 gives -87, clamped to 0. 900+260 is past
  // 1024, so x becomes 764. 699+120 is past 768, so y becomes 648. On the second display, 1100-261
  // = 839 lies left of it, so x becomes 1024.
  ExpectPlaced({
      {"a popup's question near the display's left edge: the note at the edge",
       Facts(std::nullopt, 200, false, false, true, 174, kDisplay), NotePlacement::Kind::kMove, 0,
       199},
      {"at the left edge already it stays",
       Facts(std::nullopt, 200, false, false, true, 261, kDisplay), NotePlacement::Kind::kMove, 0,
       199},
      {"an area too low for the note: the note down to the display's top",
       Facts(menuBar, 200, false, false, true, 500, kDisplay), NotePlacement::Kind::kMove,
       0 + 800 - 260 - 1, 0},
      {"a screen reader's question near the right edge: the note inside it",
       Facts(std::nullopt, 200, true, false, true, 900, kDisplay), NotePlacement::Kind::kMove,
       1024 - 260, 199},
      {"a question near the display's bottom: the note up onto it",
       Facts(std::nullopt, 700, false, false, true, 500, kDisplay), NotePlacement::Kind::kMove, 239,
       768 - 120},
      {"beside the task area, well inside the display: as before",
       Facts(taskArea, 200, false, false, true, 500, kDisplay), NotePlacement::Kind::kMove, 12,
       199},
      {"centred over a main window partly above the display: on the display",
       [] {
         // Centring puts y at -400 + (600-120)/2 = -160, which the display's top raises to 0. x is
         // 100 + 270.
         NotePlaceFacts facts = Facts(std::nullopt, 200, true, true, true, 500, kDisplay);
         facts.parent = {100, -400, 800, 600};
         return facts;
       }(),
       NotePlacement::Kind::kMove, 100 + 270, 0},
      {"on a second display right of the first: inside that one",
       Facts(std::nullopt, 200, false, false, true, 1100, ScreenRect{1024, 0, 1280, 1024}),
       NotePlacement::Kind::kMove, 1024, 199},
  });
}

// The shown flag picks the default tooltip. A supplied text is returned in its place, as checked
// with the note shown.
TEST(Instruction, ToolTip) {
  EXPECT_EQ(InstructionToolTip(false, std::nullopt), "Toelichting weergeven");
  EXPECT_EQ(InstructionToolTip(true, std::nullopt), "Toelichting verbergen");
  EXPECT_EQ(InstructionToolTip(true, std::string("Verberg")), "Verberg");
}

}  // namespace
