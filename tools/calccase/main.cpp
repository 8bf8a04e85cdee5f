// calccase: runs the program's calculation on a request without a display. It starts the
// application on a resource folder (the built one by default), fills a request from a case file
// (CaseFile.h) or opens a saved return (.xrd), and prints every computed member of the
// calculation, the overview and the division of both persons, and the computed members of the
// pages the calculation reads, as "path = value" in member-table order. With --expect it checks
// the printed figures against a file of "path = value" lines.
//
//   calccase [--resources DIR] [--expect FILE] CASE-OR-XRD
//
// Exit codes: 0 done (and every expected figure matched), 1 a line could not be applied, an
// expected figure differs or the program did not start, 2 wrong arguments.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/text/Cp1252.h"
#include "product/appl/ProgramWiring.h"
#include "tools/calccase/CaseFile.h"

namespace {

// The calculation's components of a person; each is printed with everything below it.
constexpr std::array<std::string_view, 4> kCalculationParts = {"berekenen", "overzicht", "zvw",
                                                               "verdeling"};
// The pages' components whose computed members the calculation reads (only these, not below).
constexpr std::array<std::string_view, 12> kPageParts = {
    "persoon",
    "box1",
    "box1.loon.loonBinnenland",
    "box1.loon.loonBinnenland.loonTegenwoordig",
    "box1.loon.vrijgesteldeInkomsten",
    "box1.reisAftrekLijfrente",
    "box1.eigenWoning",
    "box1.eigenWoning.geringeSchuld",
    "box2",
    "box3",
    "box3.sparenEnBeleggen",
    "aftrek",
};
// Members of the pages with a role other than a value: actions, messages, texts, print and
// message fields. They are not figures, and some act when called.
constexpr std::array<std::string_view, 10> kSkippedRoles = {"ACT", "INF", "ERR", "WRN", "TXT",
                                                            "PRT", "XML", "EDI", "BER", "RGL"};

struct Options {
  std::string resources = TARVALON_RESOURCE_DIR;
  std::string expect;
  std::string input;
};

[[nodiscard]] bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

[[nodiscard]] bool EndsWithXrd(std::string_view path) {
  if (path.size() < 4) return false;
  std::string end(path.substr(path.size() - 4));
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return end == ".xrd";
}

// Shows the queued messages (the most recent first) on standard error and empties the queue.
void ShowQueued() {
  RecordingMessageSink& queue = FallbackMessageSink();
  for (auto it = queue.queued.rbegin(); it != queue.queued.rend(); ++it) {
    std::fprintf(stderr, "%s\n", cp1252::ToUtf8(it->text).c_str());
  }
  queue.Clear();
}

// --- applying a case ---------------------------------------------------------------------------

// Sets one input as a screen does: the member must be a stored value of a component that applies,
// and the text must pass the member's check. Answers the reason when it cannot.
std::string ApplyLine(const CaseLine& line) {
  const PathResolution found = ResolvePath("/" + line.path);
  if (!found.IsMember() || !IsAttributeKind(found.kind)) return "no input at this path";
  const MemberRef member = found.Member();
  if (!member.IsApplicable()) return "the input does not apply here";
  const std::string text = cp1252::FromUtf8(line.value);
  if (!member.ValidateText(text, nullptr)) {
    FallbackMessageSink().Clear();  // the reason is given on the line
    return "the value is not accepted";
  }
  member.BeforeChange();
  member.Write(GomValue::FromText(text), MemberWriteMode::kUser);
  member.AfterChange();
  return {};
}

[[nodiscard]] bool ApplyCase(const std::string& path) {
  std::string text;
  if (!ReadFile(path, text)) {
    std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
    return false;
  }
  const CaseParse parse = ParseCaseText(text, true);
  bool ok = parse.errors.empty();
  for (const std::string& error : parse.errors)
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  for (const CaseLine& line : parse.lines) {
    const std::string problem = ApplyLine(line);
    if (problem.empty()) continue;
    std::fprintf(stderr, "%s: line %d: %s = %s: %s\n", path.c_str(), line.number, line.path.c_str(),
                 line.value.c_str(), problem.c_str());
    ok = false;
  }
  return ok;
}

// --- printing ----------------------------------------------------------------------------------

[[nodiscard]] bool SkippedRole(std::string_view name) {
  return std::any_of(kSkippedRoles.begin(), kSkippedRoles.end(),
                     [&](std::string_view role) { return name.substr(0, 3) == role; });
}

using Printed = std::vector<std::pair<std::string, std::string>>;

void PrintMembers(int index, const std::string& path, bool allRoles, Printed& printed) {
  Component* component = ComponentAt(index);
  MemberKind kind = MemberKind::None;
  std::string_view name;
  for (int member = 0; component->MemberInfo(member, &kind, &name); ++member) {
    if (kind != MemberKind::Function || (!allRoles && SkippedRole(name))) continue;
    const GomValue value = MemberRef(index, member).Read();
    printed.emplace_back(path + "." + std::string(name), CaseValueText(value));
  }
}

// The component and, for a calculation part, every component below it (preorder).
void PrintPart(const std::string& person, std::string_view part, bool withChildren,
               Printed& printed) {
  const PathResolution found = ResolvePath("/" + person + "." + std::string(part));
  if (!found.IsComponent()) return;  // not in this program yet
  const int root = found.component;
  std::map<int, std::string> paths{{root, person + "." + std::string(part)}};
  PrintMembers(root, paths[root], withChildren, printed);
  if (!withChildren) return;
  for (int index = root + 1; index < ComponentCount(); ++index) {
    Component* component = ComponentAt(index);
    const auto parent = component != nullptr && component->Parent() != nullptr
                            ? paths.find(component->Parent()->Index())
                            : paths.end();
    if (parent == paths.end()) continue;
    paths[index] = parent->second + "." + component->Name();
    PrintMembers(index, paths[index], true, printed);
  }
}

Printed PrintAll() {
  Printed printed;
  for (const std::string person : {"aangever", "partner"}) {
    for (std::string_view part : kCalculationParts) PrintPart(person, part, true, printed);
    for (std::string_view part : kPageParts) PrintPart(person, part, false, printed);
  }
  for (const auto& [path, value] : printed) {
    std::printf("%s = %s\n", path.c_str(), value.c_str());
  }
  return printed;
}

[[nodiscard]] bool CheckExpected(const std::string& path, const Printed& printed) {
  std::string text;
  if (!ReadFile(path, text)) {
    std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
    return false;
  }
  const CaseParse expected = ParseCaseText(text, true);
  bool ok = expected.errors.empty();
  for (const std::string& error : expected.errors)
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  std::map<std::string, std::string> figures(printed.begin(), printed.end());
  for (const CaseLine& line : expected.lines) {
    const auto found = figures.find(line.path);
    if (found == figures.end()) {
      std::fprintf(stderr, "%s: line %d: %s is not printed\n", path.c_str(), line.number,
                   line.path.c_str());
      ok = false;
    } else if (found->second != line.value) {
      std::fprintf(stderr, "%s: line %d: %s = %s, expected %s\n", path.c_str(), line.number,
                   line.path.c_str(), found->second.c_str(), line.value.c_str());
      ok = false;
    }
  }
  return ok;
}

[[nodiscard]] bool ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--resources" || arg == "--expect") && i + 1 < argc) {
      (arg == "--resources" ? options.resources : options.expect) = argv[++i];
    } else if (!arg.empty() && arg.front() != '-' && options.input.empty()) {
      options.input = arg;
    } else {
      return false;
    }
  }
  return !options.input.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) {
    std::fprintf(stderr, "usage: calccase [--resources DIR] [--expect FILE] CASE-OR-XRD\n");
    return 2;
  }
  // What the program writes holds incomes: the user's alone.
  ::umask(077);
  WireProgram();
  CAppl* application = StartProgram(options.resources);
  if (application == nullptr) {
    ShowQueued();
    std::fprintf(stderr, "the program did not start on %s\n", options.resources.c_str());
    StopProgram();
    return 1;
  }
  bool ok = true;
  if (EndsWithXrd(options.input)) {
    ok = application->OpenReturnFile(options.input);
    if (!ok) std::fprintf(stderr, "%s: cannot be opened\n", options.input.c_str());
  } else {
    ok = ApplyCase(options.input);
  }
  ShowQueued();
  if (ok) {
    const Printed printed = PrintAll();
    if (!options.expect.empty()) ok = CheckExpected(options.expect, printed);
  }
  StopProgram();
  return ok ? 0 : 1;
}
