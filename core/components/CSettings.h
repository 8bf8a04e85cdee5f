#pragma once
// The root's child "settings": the settings screen -- screen scaling, colours, tooltips, the
// data folder and the companion program's folder. All attributes are transient: ACTInit fills
// the screen from the platform and the application, ACTOkay hands the choices back before the
// screen's commit reverts them. The platform choices go through the platform factory.
#include <string>
#include <string_view>

#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// "schermVullendVergroten": scale screens to fill the window.
class CSchermVullendVergroten : public Component {
 public:
  static const MemberTable kMemberTable;

  CSchermVullendVergroten();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  virtual GomValue bSchalen(const GomValue& a, bool force, bool notify);

 private:
  GomValue bSchalen_;
};

// "instelbaarDataPad": the data folder as the user adjusts it.
class CInstelbaarDataPath : public Component {
 public:
  static const MemberTable kMemberTable;

  CInstelbaarDataPath();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  virtual GomValue sDataPath(const GomValue& a, bool force, bool notify);
  virtual GomValue DataPathDisp();
  // Stores the text directly: not logged, not reported.
  virtual void StoreDirectly(std::string_view text);

 private:
  GomValue sDataPath_;
};

// "pelmoPad": whether the companion program's folder is used. Applies only when the
// application sends with a PIN.
class CPelmoPath : public Component {
 public:
  static const MemberTable kMemberTable;

  CPelmoPath();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  bool IsApplicable() override;
  // Ticking the box fills the folder with the application's companion folder (or "A:\").
  void AfterMemberChange(MemberOperation operation) override;

  virtual GomValue bGeselecteerd(const GomValue& a, bool force, bool notify);

 private:
  GomValue bGeselecteerd_;
};

// "instelbaarPelmoPad": the companion program's folder as the user adjusts it.
class CInstelbaarPelmoPath : public Component {
 public:
  static const MemberTable kMemberTable;

  CInstelbaarPelmoPath();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  virtual GomValue sPelmoPath(const GomValue& a, bool force, bool notify);
  virtual GomValue PelmoPathDisp();
  // Stores the text directly: not logged, not reported.
  virtual void StoreDirectly(std::string_view text);

 private:
  GomValue sPelmoPath_;
};

// The longest folder the settings screen accepts from the directory dialog (characters).
inline constexpr std::size_t kMaxChosenFolder = 240;

class CSettings : public Component {
 public:
  static const MemberTable kMemberTable;

  CSettings();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // "schermVullendVergroten", "instelbaarDataPad", "pelmoPad", "instelbaarPelmoPad".
  void CreateChildren() override;

  virtual GomValue bKleuren(const GomValue& a, bool force, bool notify);
  virtual GomValue bTooltip(const GomValue& a, bool force, bool notify);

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
  // The directory dialog on the folder; its answer.
  std::string ChooseFolder(const std::string& folder);
  // Shows a numbered message at once (warning, OK/Cancel).
  void ShowNow(MessageNumber number);

  GomValue bKleuren_;
  GomValue bTooltip_;
  ComponentArray schermVullendVergroten_;
  ComponentArray instelbaarDataPad_;
  ComponentArray pelmoPad_;
  ComponentArray instelbaarPelmoPad_;
};
