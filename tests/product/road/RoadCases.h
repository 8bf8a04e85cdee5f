#pragma once
// The requests the road test takes through the program: what is typed, the figures the
// calculation must give (worked out by hand from the 2013 amounts), who files, and the printed
// request.
#include <ostream>
#include <string>
#include <vector>

namespace road {

struct Input {
  const char* path;
  const char* value;             // UTF-8, as a user types it
  const char* stored = nullptr;  // as the tree then holds it, when not as typed
};

struct Figure {
  const char* path;
  const char* value;  // the number at full precision, "" for an empty value
};

struct Sender {
  const char* person;  // "aangever" or "partner"
  const char* citizenNumber;
  const char* name;     // UTF-8
  const char* income;   // the aggregate income of the overview
  const char* outcome;  // the provisional assessment of the overview
  const char* pin;      // typed on the send screen, never saved
};

struct RoadCase {
  const char* name;
  std::vector<Input> inputs;
  std::vector<Figure> figures;
  std::vector<Sender> senders;
  const char* savedName;  // named after the filer's citizen number, cut to 8 characters
  std::string printed;    // the request printed to a text file, after its top
  // The top of the printed request: the warning while the request is not complete and the
  // couple's fiscal partnership.
  std::string printedTop;
};

void PrintTo(const RoadCase& c, std::ostream* out);

extern const RoadCase kSingle;
extern const RoadCase kCouple;
// Not a case of the whole road: the one whose message must carry income from abroad.
extern const RoadCase kForeignIncome;

}  // namespace road
