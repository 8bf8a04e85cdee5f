#pragma once
// The take-over screen's component: finds last year's file to start from and carries out the
// user's choice.
//
//   COvernemen ("overnemenGeg")
//     COvernemenVraag
//       CEnkeleAangifteOvernemenVraag     ("enkeleAangifteOvernemenVraag")
//       CMeerdereAangiftesOvernemenVraag  ("meerdereAangiftesOvernemenVraag")
#include <optional>
#include <string>
#include <string_view>

#include "core/components/ComponentValues.h"
#include "core/gom/Attribute.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"

// What the take-over needs of the running program: the application object's answers
// (ApplicationTakeOverPlatform, which the product root carries), a double in tests.
class TakeOverPlatform {
 public:
  virtual ~TakeOverPlatform() = default;
  // The earlier-year data folder of a document-kind row, or nothing.
  virtual std::optional<std::string> FindEarlierDataFolder(int row) = 0;
  // Opens a saved return; the reader takes a file of another year or kind over. A failure is
  // reported by the open itself.
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenReturnFile(std::string_view path) = 0;
  virtual void EnableDocumentKinds(int mask) = 0;
  // Opens the file-manager screen in a folder.
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenFileManager(std::string_view folder) = 0;
  // A citizen number in display form.
  virtual std::string DisplayCitizenNumber(std::string_view number) = 0;
  virtual void KeepScreenOutOfTaskHistory() = 0;
};

// The word for a document type code ("aangifte", "verzoek", "aanvraag"; empty for others).
std::string DocumentTypeWord(int typeCode);

class COvernemenVraag : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute cAntwoord_{*this, GomValue::WithKind(ValueKind::Char)};
};

class COvernemen;

class CEnkeleAangifteOvernemenVraag : public COvernemenVraag {
 public:
  // A single candidate was found: its filer's name and number are known.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CMeerdereAangiftesOvernemenVraag : public COvernemenVraag {
 public:
  // Several candidates: the names stay empty.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class COvernemen : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Only until a take-over was done, and only with a candidate.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute sOverneemNaam_{*this, TextWithMaximum(72)};
  Attribute sOverneemSoFiNr_{*this, TextWithMaximum(11)};
  Attribute sOverneemNaamPartner_{*this, TextWithMaximum(72)};
  Attribute sOverneemSoFiNrPartner_{*this, TextWithMaximum(11)};
  Attribute sOverneemJaar_{*this, TextWithMaximum(35)};
  Attribute sOverneemType_{*this, TextWithMaximum(35)};

  [[nodiscard]] bool GegevensUitAangifte() const { return bGegevensUitAangifte_; }
  const std::string& BestandNaam() const { return sBestandNaam_; }
  const std::string& BestandPath() const { return sBestandPath_; }

  // Member-table functions.
  GomValue ACTDoOk();
  GomValue ACTInitOvernemen();
  GomValue ACTNietInTaakHistory();
  GomValue VISOvernemenJa();

  // Null: the product root's (the running program's), else one without a program.
  void SetPlatform(TakeOverPlatform* platform) { platform_ = platform; }

  COvernemenVraag* EnkeleVraag() const;
  COvernemenVraag* MeerdereVraag() const;

 private:
  TakeOverPlatform& Platform() const;
  // True when a candidate was found.
  bool FindCandidates();
  [[nodiscard]] bool OpenFileManager(const std::optional<std::string>& folder);

  bool bGegevensUitAangifte_ = false;
  std::string sBestandNaam_;
  std::string sBestandPath_;
  TakeOverPlatform* platform_ = nullptr;
  ComponentArray enkeleAangifteOvernemenVraag_;
  ComponentArray meerdereAangiftesOvernemenVraag_;
};
