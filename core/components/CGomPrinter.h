#pragma once
// The root's child "printerInst": the print dialog's choices. All attributes are transient: a
// screen's commit reverts them and they are never saved. The product derives its own printer
// class from it.
#include <string>

#include "core/components/ComponentValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// The longest completed print-file path (characters).
inline constexpr std::size_t kMaxPrintFilePath = 259;

class CGomPrinter : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  // Which person's request to print.
  Attribute aangifte_{*this, GomValue::WithKind(ValueKind::Char)};
  // 'P' preview, 'B' a file, anything else the printer.
  Attribute destination_{*this, GomValue::WithKind(ValueKind::Char)};
  // The file name when printing to a file (at most 35 characters).
  Attribute filename_{*this, TextWithMaximum(35)};
  Attribute preview_{*this, GomValue::WithKind(ValueKind::Bool)};
  virtual GomValue VISBestand();
  virtual GomValue VISPreview();
  // Bool: printing to a file whose completed name is not usable.
  virtual GomValue ERRBestandsNaamFout();
  // Bool: applies and a person was chosen.
  virtual GomValue VISPrintVoorEigenGebruik();

  // The file name completed to the file printed to: ".txt" added unless it is the extension,
  // the data folder in front of a bare name. Empty for an empty name and when the name or the
  // result is too long.
  std::string PrintFileName();
};

// Completes a print file name as PrintFileName does, against the given data folder.
std::string CompletePrintFileName(const std::string& name, const std::string& dataFolder);
// Whether a completed print file name can be written: a file name, an existing folder and no
// character that file names may not hold.
[[nodiscard]] bool IsUsablePrintFileName(const std::string& path);
