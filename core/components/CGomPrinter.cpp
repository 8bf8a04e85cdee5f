#include "core/components/CGomPrinter.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/appl/CAppl.h"
#include "core/components/ComponentValues.h"

namespace {

bool IsSeparator(char c) { return c == '/'; }

// Characters no file name may hold (those Windows refuses, so that a file printed here can be
// opened anywhere), control characters included.
bool IsForbiddenInFileName(char c) {
  return static_cast<unsigned char>(c) < 32 ||
         std::string_view("\\<>:\"|?*").find(c) != std::string_view::npos;
}

std::size_t NamePartStart(const std::string& path) {
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  return static_cast<std::size_t>(path.rend() - separator);
}

}  // namespace

std::string CompletePrintFileName(const std::string& name, const std::string& dataFolder) {
  if (name.empty() || name.size() > kMaxPrintFilePath) return {};
  std::string completed = name;
  const std::size_t start = NamePartStart(completed);
  const std::size_t dot = completed.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= start;
  if (!hasExtension || AsciiLower(std::string_view(completed).substr(dot + 1)) != "txt") {
    completed += ".txt";
  }
  if (start == 0) completed = dataFolder + completed;
  return completed.size() <= kMaxPrintFilePath ? completed : std::string();
}

bool IsUsablePrintFileName(const std::string& path) {
  const std::size_t start = NamePartStart(path);
  const std::string name = path.substr(start);
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  if (stem.empty()) return false;
  if (std::any_of(name.begin(), name.end(), IsForbiddenInFileName)) return false;
  const std::string folder = start == 0 ? std::string(".") : path.substr(0, start);
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

constexpr MemberEntry kGomPrinterRows[] = {
    TransientRow<&CGomPrinter::aangifte>("aangifte"),
    TransientRow<&CGomPrinter::destination>("destination"),
    TransientRow<&CGomPrinter::filename>("filename"),
    TransientRow<&CGomPrinter::preview>("preview"),
    FunctionRow<&CGomPrinter::VISBestand>("VISBestand"),
    FunctionRow<&CGomPrinter::VISPreview>("VISPreview"),
    FunctionRow<&CGomPrinter::ERRBestandsNaamFout>("ERRBestandsNaamFout"),
    FunctionRow<&CGomPrinter::VISPrintVoorEigenGebruik>("VISPrintVoorEigenGebruik"),
};
constinit const MemberTable CGomPrinter::kMemberTable{kGomPrinterRows, &Component::kMemberTable};

CGomPrinter::CGomPrinter()
    : aangifte_(GomValue::WithKind(ValueKind::Char)),
      destination_(GomValue::WithKind(ValueKind::Char)),
      filename_(TextWithMaximum(35)),
      preview_(GomValue::WithKind(ValueKind::Bool)) {}

GomValue CGomPrinter::aangifte(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(aangifte_, "aangifte", a, force, notify);
}

GomValue CGomPrinter::destination(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(destination_, "destination", a, force, notify);
}

GomValue CGomPrinter::filename(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(filename_, "filename", a, force, notify);
}

GomValue CGomPrinter::preview(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(preview_, "preview", a, force, notify);
}

GomValue CGomPrinter::VISBestand() {
  return GomValue::FromBool(ValueEqualsChar(destination(GomValue(), false, false), 'B'));
}

GomValue CGomPrinter::VISPreview() {
  return GomValue::FromBool(ValueEqualsChar(destination(GomValue(), false, false), 'P'));
}

std::string CGomPrinter::PrintFileName() {
  const CAppl* application = GetApplication();
  const std::string folder = application != nullptr ? application->GetDataFolder() : std::string();
  return CompletePrintFileName(filename(GomValue(), true, false).Text(), folder);
}

GomValue CGomPrinter::ERRBestandsNaamFout() {
  if (!VISBestand().IsTrue()) return GomValue::FromBool(false);
  return GomValue::FromBool(!IsUsablePrintFileName(PrintFileName()));
}

GomValue CGomPrinter::VISPrintVoorEigenGebruik() {
  return GomValue::FromBool(IsApplicable() && !aangifte(GomValue(), false, false).IsEmpty());
}
