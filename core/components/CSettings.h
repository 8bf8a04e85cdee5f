#pragma once
// The root's child "settings": the settings screen -- screen scaling, colours, tooltips, the
// data folder and the companion program's folder. All attributes are transient: ACTInit fills
// the screen from the platform and the application, ACTOkay hands the choices back before the
// screen's commit reverts them. The platform choices go through the platform factory.
#include <optional>
#include <string>
#include <string_view>

#include "core/components/ComponentValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// A folder text: as long as a data-file path may be.
inline GomValue PathValue() { return TextWithMaximum(static_cast<int>(kMaxDataFilePath)); }

// "schermVullendVergroten": scale screens to fill the window.
class CSchermVullendVergroten : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute bSchalen_{*this, GomValue::WithKind(ValueKind::Bool)};
};

// "instelbaarDataPad": the data folder as the user adjusts it.
class CInstelbaarDataPath : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute sDataPath_{*this, PathValue()};
  virtual GomValue DataPathDisp();
  // Stores the text directly: not logged, not reported.
  virtual void StoreDirectly(std::string_view text);
};

// "pelmoPad": whether the companion program's folder is used. Applies only when the
// application sends with a PIN.
class CPelmoPath : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Ticking the box fills the folder with the application's companion folder (or "A:\").
  void AfterMemberChange(const MemberEntry& row) override;

  Attribute bGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
};

// "instelbaarPelmoPad": the companion program's folder as the user adjusts it.
class CInstelbaarPelmoPath : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute sPelmoPath_{*this, PathValue()};
  virtual GomValue PelmoPathDisp();
  // Stores the text directly: not logged, not reported.
  virtual void StoreDirectly(std::string_view text);
};

// The longest folder the settings screen accepts from the directory dialog (characters).
inline constexpr std::size_t kMaxChosenFolder = 240;

class CSettings : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // "schermVullendVergroten", "instelbaarDataPad", "pelmoPad", "instelbaarPelmoPad".
  void CreateChildren() override;

  Attribute bKleuren_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bTooltip_{*this, GomValue::WithKind(ValueKind::Bool)};

  // Fills the screen from the platform and the application; true.
  GomValue ACTInit();
  // Applies the screen to the platform and the application, writes the program settings; true.
  GomValue ACTOkay();
  // Lets the user choose the data folder; true.
  GomValue ACTDataDir();
  // Bool: applies and the taxpayer's citizen number is still empty.
  GomValue VISDataDirPopup();
  // Lets the user choose the companion program's folder; true.
  GomValue ACTPelmoDir();
  // Bool: applies and the companion folder applies (PIN editions).
  GomValue VISPelmoDir();
  // Bool: applies and the companion folder is used.
  GomValue VISPelmoDirPopup();

  CSchermVullendVergroten* Scaling() const;
  CInstelbaarDataPath* DataPath() const;
  CPelmoPath* CompanionChoice() const;
  CInstelbaarPelmoPath* CompanionPath() const;

 private:
  // The directory dialog on the folder; the folder the user chose (empty when the dialog was
  // closed without a choice), nothing when no dialog opened.
  std::optional<std::string> ChooseFolder(const std::string& folder);
  // Takes a folder the user chose for the member, or says why it is not taken (too long,
  // missing, or -- a chooser closed without a choice, or unless `sameIsChange` the folder
  // already shown -- unchanged).
  void TakeChosenFolder(Attribute& member, bool sameIsChange);
  // Shows a numbered message at once (warning, OK/Cancel).
  void ShowNow(MessageNumber number);
  ComponentArray schermVullendVergroten_;
  ComponentArray instelbaarDataPad_;
  ComponentArray pelmoPad_;
  ComponentArray instelbaarPelmoPad_;
};
