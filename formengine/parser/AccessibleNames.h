#pragma once
// The names a screen reader reads for inputs whose script text alone does not tell them apart,
// completed once a screen is read (of the inputs still in its tree), from the script's own texts:
//   the second part of a balance without a text of its own: the first part's text
//   the two dates of a period that read the same text: "<text> <start>" and "<text> <end>" from a
//     text "<text> (<start> - <end>)", else the text and the words for start and end
//   a field in a row of a block that shows several rows: its column's text, ", regel " and the
//     row's number ("Naam van de werkgever, regel 2"); a column that several blocks share then
//     says the block: ", " and the heading over its rows inside the part that holds them, else
//     the tick box that opens it or the heading over that part
//   a tick box without a text of its own in a group that follows a tick box (who of the two the
//     situation is about): that box's question
//   a tick box without a text of its own in a group under a heading of its own: the text read
//     last before it in that group ("Welke inkomsten uit het buitenland had u?")
//   inputs that still read alike and may show together (not in two parts of the screen that the
//     answers of one question open, "burgerlijkeStaat.samenwonend" and "burgerlijkeStaat.getrouwd"
//     of the choice <burgerlijkeStaat.cAntwoord>): ", " and the section heading above each, when
//     that tells them apart ("Opbrengsten, Resultaat uit overig werk")
//   a shown value alone in its row without a text of its own: the section heading above it
//     ("Map voor uw verzoeken")
// A screen's controls read the same wordings back (NameReadsText) to find the label a name came
// from.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BaseController;

struct ScriptInput {
  BaseController* input = nullptr;
  std::string dataPath;  // as the script wrote it
};

// A part of the screen the script shows by a data path ("[a.b] { ... }").
struct ScriptGroup {
  BaseController* group = nullptr;
  std::string visibilityPath;  // as the script wrote it
};

// The row a data path lies in: the number of the last repeated element before its member
// ("regels(1).wBedrag" is row 1), and the path with that number left out; no row: -1.
struct InputRow {
  int index = -1;
  std::string block;
};
InputRow RowOfPath(const std::string& path);

// The name of a field in one of several rows (counted from 0): "<text>, regel <row + 1>".
std::string NameInRow(const std::string& text, int row);
// The text a name reads without its row and block: "Naam, regel 2" and "Bedrag, regel 1, Loon uit
// dienstbetrekking" read "Naam" and "Bedrag"; a name without a row reads itself.
std::string_view NameWithoutRow(std::string_view name);

// Whether a name reads a label's text: the text alone, with its row, block or section after it
// ("Naam, regel 2", "Opbrengsten, Resultaat uit overig werk"), or as the start or end of a period
// under it ("<text> begindatum", its section after it too). A screen's control finds the label
// that labels it so.
bool NameReadsText(std::string_view name, std::string_view text);

// The names of a period's two dates under the period's text: "<text> (<start> - <end>)" reads
// "<text> <start>" and "<text> <end>"; another text is followed by the words for start and end.
std::pair<std::string, std::string> PeriodDateNames(const std::string& text);

// Completes the names below `root`; `named` hears of each name it gives.
using NameGiven = std::function<void(BaseController&, const std::string&)>;
void CompleteAccessibleNames(BaseController& root, const std::vector<ScriptInput>& inputs,
                             const std::vector<ScriptGroup>& groups, const NameGiven& named);
