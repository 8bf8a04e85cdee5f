#include "core/components/CSettings.h"

#include "core/appl/CAppl.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/iface/PlatformFactory.h"
#include "core/root/CGOM.h"

namespace {

GomValue PathValue() { return TextWithMaximum(static_cast<int>(kMaxDataFilePath)); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return AsciiLower(a) == AsciiLower(b);
}

GomValue True() { return GomValue::FromBool(true); }

}  // namespace

// --- the children ------------------------------------------------------------------------------

constexpr MemberEntry kSchermRows[] = {
    TransientRow<&CSchermVullendVergroten::bSchalen>("bSchalen"),
};
constinit const MemberTable CSchermVullendVergroten::kMemberTable{kSchermRows,
                                                                  &Component::kMemberTable};

CSchermVullendVergroten::CSchermVullendVergroten()
    : bSchalen_(GomValue::WithKind(ValueKind::Bool)) {}

GomValue CSchermVullendVergroten::bSchalen(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(bSchalen_, "bSchalen", a, force, notify);
}

constexpr MemberEntry kDataPathRows[] = {
    TransientRow<&CInstelbaarDataPath::sDataPath>("sDataPath"),
    FunctionRow<&CInstelbaarDataPath::DataPathDisp>("DataPathDisp"),
};
constinit const MemberTable CInstelbaarDataPath::kMemberTable{kDataPathRows,
                                                              &Component::kMemberTable};

CInstelbaarDataPath::CInstelbaarDataPath() : sDataPath_(PathValue()) {}

GomValue CInstelbaarDataPath::sDataPath(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(sDataPath_, "sDataPath", a, force, notify);
}

GomValue CInstelbaarDataPath::DataPathDisp() { return sDataPath(GomValue(), false, false); }

void CInstelbaarDataPath::StoreDirectly(std::string_view text) {
  sDataPath_.Assign(GomValue::FromText(text));
}

constexpr MemberEntry kPelmoRows[] = {
    TransientRow<&CPelmoPath::bGeselecteerd>("bGeselecteerd"),
};
constinit const MemberTable CPelmoPath::kMemberTable{kPelmoRows, &Component::kMemberTable};

CPelmoPath::CPelmoPath() : bGeselecteerd_(GomValue::WithKind(ValueKind::Bool)) {}

GomValue CPelmoPath::bGeselecteerd(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(bGeselecteerd_, "bGeselecteerd", a, force, notify);
}

bool CPelmoPath::IsApplicable() {
  const CAppl* application = GetApplication();
  return Component::IsApplicable() && application != nullptr && application->UsesPin();
}

void CPelmoPath::AfterMemberChange(MemberOperation /*operation*/) {
  if (!IsApplicable() || !bGeselecteerd(GomValue(), false, false).IsTrue()) return;
  auto* settings = dynamic_cast<CSettings*>(Parent());
  CInstelbaarPelmoPath* path = settings != nullptr ? settings->CompanionPath() : nullptr;
  if (path == nullptr) return;
  const CAppl* application = GetApplication();
  const std::string folder = application != nullptr ? application->GetCompanionFolder() : "";
  path->sPelmoPath(GomValue::FromText(folder.empty() ? "A:\\" : folder), true, true);
}

constexpr MemberEntry kPelmoPathRows[] = {
    TransientRow<&CInstelbaarPelmoPath::sPelmoPath>("sPelmoPath"),
    FunctionRow<&CInstelbaarPelmoPath::PelmoPathDisp>("PelmoPathDisp"),
};
constinit const MemberTable CInstelbaarPelmoPath::kMemberTable{kPelmoPathRows,
                                                               &Component::kMemberTable};

CInstelbaarPelmoPath::CInstelbaarPelmoPath() : sPelmoPath_(PathValue()) {}

GomValue CInstelbaarPelmoPath::sPelmoPath(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(sPelmoPath_, "sPelmoPath", a, force, notify);
}

GomValue CInstelbaarPelmoPath::PelmoPathDisp() { return sPelmoPath(GomValue(), false, false); }

void CInstelbaarPelmoPath::StoreDirectly(std::string_view text) {
  sPelmoPath_.Assign(GomValue::FromText(text));
}

// --- CSettings ---------------------------------------------------------------------------------

constexpr MemberEntry kSettingsRows[] = {
    TransientRow<&CSettings::bKleuren>("bKleuren"),
    TransientRow<&CSettings::bTooltip>("bTooltip"),
    FunctionRow<&CSettings::ACTInit>("ACTInit"),
    FunctionRow<&CSettings::ACTOkay>("ACTOkay"),
    FunctionRow<&CSettings::ACTDataDir>("ACTDataDir"),
    FunctionRow<&CSettings::VISDataDirPopup>("VISDataDirPopup"),
    FunctionRow<&CSettings::ACTPelmoDir>("ACTPelmoDir"),
    FunctionRow<&CSettings::VISPelmoDir>("VISPelmoDir"),
    FunctionRow<&CSettings::VISPelmoDirPopup>("VISPelmoDirPopup"),
};
constinit const MemberTable CSettings::kMemberTable{kSettingsRows, &Component::kMemberTable};

CSettings::CSettings()
    : bKleuren_(GomValue::WithKind(ValueKind::Bool)),
      bTooltip_(GomValue::WithKind(ValueKind::Bool)) {}

void CSettings::CreateChildren() {
  CreateSingleChild<CSchermVullendVergroten>(schermVullendVergroten_, "schermVullendVergroten",
                                             this);
  CreateSingleChild<CInstelbaarDataPath>(instelbaarDataPad_, "instelbaarDataPad", this);
  CreateSingleChild<CPelmoPath>(pelmoPad_, "pelmoPad", this);
  CreateSingleChild<CInstelbaarPelmoPath>(instelbaarPelmoPad_, "instelbaarPelmoPad", this);
}

GomValue CSettings::bKleuren(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(bKleuren_, "bKleuren", a, force, notify);
}

GomValue CSettings::bTooltip(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(bTooltip_, "bTooltip", a, force, notify);
}

CSchermVullendVergroten* CSettings::Scaling() const {
  return SingleChild<CSchermVullendVergroten>(schermVullendVergroten_);
}
CInstelbaarDataPath* CSettings::DataPath() const {
  return SingleChild<CInstelbaarDataPath>(instelbaarDataPad_);
}
CPelmoPath* CSettings::CompanionChoice() const { return SingleChild<CPelmoPath>(pelmoPad_); }
CInstelbaarPelmoPath* CSettings::CompanionPath() const {
  return SingleChild<CInstelbaarPelmoPath>(instelbaarPelmoPad_);
}

GomValue CSettings::ACTInit() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    Scaling()->bSchalen(GomValue::FromBool(factory->GetScaleToScreen()), true, true);
    bKleuren(GomValue::FromBool(factory->GetHighContrast()), true, true);
    bTooltip(GomValue::FromBool(factory->GetTooltipsEnabled()), true, true);
  }
  if (const CAppl* application = GetApplication()) {
    DataPath()->sDataPath(GomValue::FromText(application->GetDataFolder()), true, true);
    CompanionChoice()->bGeselecteerd(GomValue::FromBool(application->HasCompanionFolder()), true,
                                     true);
    CompanionPath()->sPelmoPath(GomValue::FromText(application->GetCompanionFolder()), true, true);
  }
  return True();
}

GomValue CSettings::ACTOkay() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    // The platform may apply another choice than asked: its answer is what the screen keeps.
    const bool scale = Scaling()->bSchalen(GomValue(), true, false).IsTrue();
    Scaling()->bSchalen(GomValue::FromBool(factory->SetScaleToScreen(scale)), true, true);
    const bool colours = bKleuren(GomValue(), true, false).IsTrue();
    bKleuren(GomValue::FromBool(factory->SetHighContrast(colours)), true, true);
    const bool tooltips = bTooltip(GomValue(), true, false).IsTrue();
    bTooltip(GomValue::FromBool(factory->SetTooltipsEnabled(tooltips)), true, true);
  }
  if (CAppl* application = GetApplication()) {
    application->SetChosenDataFolder(DataPath()->sDataPath(GomValue(), true, false).Text());
    const bool companion = CompanionChoice()->bGeselecteerd(GomValue(), true, false).IsTrue();
    const std::string folder = CompanionPath()->sPelmoPath(GomValue(), true, false).Text();
    application->SetCompanionFolder(companion ? folder : std::string());
  }
  if (CGOM* root = CGOM::Root()) root->SaveSessionState();
  return True();
}

std::string CSettings::ChooseFolder(const std::string& folder) {
  CAppl* application = GetApplication();
  if (application == nullptr || !application->ChooseDirectory(folder)) return {};
  std::string answer = application->GetCurrentScreenValue();
  application->CloseCurrentScreen();
  return answer;
}

void CSettings::ShowNow(MessageNumber number) {
  CAppl* application = GetApplication();
  if (application == nullptr) return;
  QueuedMessage message;
  message.kind = kMessageWarning;
  message.buttonSet = 1;
  message.text = application->GetMessageText(number);
  CurrentMessageSink().ShowNow(message);
}

GomValue CSettings::ACTDataDir() {
  const std::string current = DataPath()->sDataPath(GomValue(), true, false).Text();
  const std::string answer = ChooseFolder(current);
  if (answer.empty()) return True();  // the dialog was cancelled
  if (answer.size() > kMaxChosenFolder) {
    ShowNow(2601_msg);
  } else if (!CAppl::IsExistingFolder(answer)) {
    ShowNow(2604_msg);
  } else if (EqualIgnoringCase(answer, current)) {
    ShowNow(2600_msg);
  } else {
    DataPath()->sDataPath(GomValue::FromText(answer), true, true);
  }
  return True();
}

GomValue CSettings::ACTPelmoDir() {
  const std::string current = CompanionPath()->sPelmoPath(GomValue(), true, false).Text();
  const std::string answer = ChooseFolder(current);
  if (answer.empty()) return True();
  if (answer.size() > kMaxChosenFolder) {
    ShowNow(2601_msg);
  } else if (!CAppl::IsExistingFolder(answer)) {
    ShowNow(2604_msg);
  } else {
    CompanionPath()->sPelmoPath(GomValue::FromText(answer), true, true);
  }
  return True();
}

GomValue CSettings::VISDataDirPopup() {
  CGOM* root = CGOM::Root();
  return GomValue::FromBool(IsApplicable() && root != nullptr &&
                            root->CitizenNumberDeclarant().empty());
}

GomValue CSettings::VISPelmoDir() {
  return GomValue::FromBool(IsApplicable() && CompanionChoice()->IsApplicable());
}

GomValue CSettings::VISPelmoDirPopup() {
  return GomValue::FromBool(IsApplicable() &&
                            CompanionChoice()->bGeselecteerd(GomValue(), false, false).IsTrue());
}
