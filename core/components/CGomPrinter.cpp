/*
 * Completes and checks the file name that the print dialog prints to. PrintFileName reads the name
 * with force and completes it against the model's data folder. ERRBestandsNaamFout then checks the
 * completed path with IsUsablePrintFileName, but only while the destination is a file.
 */
#include "core/components/CGomPrinter.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"

namespace {

bool IsSeparator(char c) { return c == '/'; }

// Characters no file name may hold (those Windows refuses, so that a file printed here can be
// opened anywhere), control characters included.
bool IsForbiddenInFileName(char c) {
  return static_cast<unsigned char>(c) < 32 ||
         std::string_view("\\<>:\"|?*").find(c) != std::string_view::npos;
}

// Gives the index just past the last '/', or 0 when there is none. For "out/a.txt" the reverse
// search stops at the '/' at index 3, and rend minus that iterator gives 4.
std::size_t NamePartStart(const std::string& path) {
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  return static_cast<std::size_t>(path.rend() - separator);
}

}  // namespace

std::string CompletePrintFileName(const std::string& name, const std::string& dataFolder) {
  if (name.empty() || name.size() > kMaxPrintFilePath) return {};
  std::string completed = name;
  const std::size_t start = NamePartStart(completed);
  // A dot counts only inside the name part, so "my.dir/report" still gets ".txt". The case-blind
  // compare keeps "report.TXT" as it is and turns "report.doc" into "report.doc.txt".
  const std::size_t dot = completed.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= start;
  if (!hasExtension || AsciiLower(std::string_view(completed).substr(dot + 1)) != "txt") {
    completed += ".txt";
  }
  // Only a bare name gets the data folder in front. The length is checked again afterwards, so a
  // name that fits can still give an empty result.
  if (start == 0) completed = dataFolder + completed;
  return completed.size() <= kMaxPrintFilePath ? completed : std::string();
}

bool IsUsablePrintFileName(const std::string& path) {
  const std::size_t start = NamePartStart(path);
  const std::string name = path.substr(start);
  const std::size_t dot = name.rfind('.');
  // A name that is only ".txt" has an empty stem and is refused. So is the empty path that an
  // empty or over-long name completes to.
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  if (stem.empty()) return false;
  // Only the name part is checked, so the folder part may hold ':' or '\\'.
  if (std::any_of(name.begin(), name.end(), IsForbiddenInFileName)) return false;
  const std::string folder = start == 0 ? std::string(".") : path.substr(0, start);
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

constexpr MemberEntry kGomPrinterRows[] = {
    TransientRow<&CGomPrinter::aangifte_>("aangifte"),
    TransientRow<&CGomPrinter::destination_>("destination"),
    TransientRow<&CGomPrinter::filename_>("filename"),
    TransientRow<&CGomPrinter::preview_>("preview"),
    FunctionRow<&CGomPrinter::VISBestand>("VISBestand"),
    FunctionRow<&CGomPrinter::VISPreview>("VISPreview"),
    FunctionRow<&CGomPrinter::ERRBestandsNaamFout>("ERRBestandsNaamFout"),
    FunctionRow<&CGomPrinter::VISPrintVoorEigenGebruik>("VISPrintVoorEigenGebruik"),
};
constinit const MemberTable CGomPrinter::kMemberTable{kGomPrinterRows, &Component::kMemberTable};

GomValue CGomPrinter::VISBestand() {
  return GomValue::FromBool(ValueEqualsChar(Read(destination_), 'B'));
}

GomValue CGomPrinter::VISPreview() {
  return GomValue::FromBool(ValueEqualsChar(Read(destination_), 'P'));
}

std::string CGomPrinter::PrintFileName() {
  return CompletePrintFileName(ReadForced(filename_).Text(), ModelDataFolder());
}

GomValue CGomPrinter::ERRBestandsNaamFout() {
  // Outside file printing there is no name error.
  if (!VISBestand().IsTrue()) return GomValue::FromBool(false);
  return GomValue::FromBool(!IsUsablePrintFileName(PrintFileName()));
}

GomValue CGomPrinter::VISPrintVoorEigenGebruik() {
  return GomValue::FromBool(IsApplicable() && !Read(aangifte_).IsEmpty());
}
