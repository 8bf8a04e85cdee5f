/*
 * Backs the settings screen. ACTInit copies the platform's display choices and the application's
 * folders into transient attributes held by CSettings and its four children. ACTOkay hands the
 * edited values back and then saves the session state. ACTDataDir and ACTPelmoDir open the
 * directory dialog and write a chosen folder only after checking it; otherwise they show a
 * warning. Ticking the companion box fills the companion folder from the application. The actions
 * reach the children through the accessors, so they rely on CreateChildren having run.
 */
#include "core/components/CSettings.h"

#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/components/ModelRoot.h"
#include "core/gom/GomHost.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/ScreenRefresh.h"
#include "core/util/Files.h"

namespace {

// Judges whether a chosen folder is unchanged: "C:\Data" and "c:\data" count as the same.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return AsciiLower(a) == AsciiLower(b);
}

GomValue True() { return GomValue::FromBool(true); }

}  // namespace

// --- the children ------------------------------------------------------------------------------

constexpr MemberEntry kSchermRows[] = {
    TransientRow<&CSchermVullendVergroten::bSchalen_>("bSchalen"),
};
constinit const MemberTable CSchermVullendVergroten::kMemberTable{kSchermRows,
                                                                  &Component::kMemberTable};

constexpr MemberEntry kDataPathRows[] = {
    TransientRow<&CInstelbaarDataPath::sDataPath_>("sDataPath"),
    FunctionRow<&CInstelbaarDataPath::DataPathDisp>("DataPathDisp"),
};
constinit const MemberTable CInstelbaarDataPath::kMemberTable{kDataPathRows,
                                                              &Component::kMemberTable};

GomValue CInstelbaarDataPath::DataPathDisp() { return Read(sDataPath_); }

void CInstelbaarDataPath::StoreDirectly(std::string_view text) {
  // Assigns the stored value itself rather than going through Write and its forced, notified mode.
  sDataPath_.Stored().Assign(GomValue::FromText(text));
}

constexpr MemberEntry kPelmoRows[] = {
    TransientRow<&CPelmoPath::bGeselecteerd_>("bGeselecteerd"),
};
constinit const MemberTable CPelmoPath::kMemberTable{kPelmoRows, &Component::kMemberTable};

bool CPelmoPath::IsApplicable() {
  const ModelHost* host = CurrentModelHost();
  // Without a model host the box never applies, so AfterMemberChange writes nothing and
  // VISPelmoDir is false.
  return Component::IsApplicable() && host != nullptr && host->UsesPin();
}

void CPelmoPath::AfterMemberChange(const MemberEntry& /*row*/) {
  // Runs after a change to any member, since the row is ignored. Only an applicable, ticked box
  // fills the folder; unticking leaves the folder as it was.
  if (!IsApplicable() || !Read(bGeselecteerd_).IsTrue()) return;
  // The folder lives in a sibling, reached through the parent. Under any parent other than
  // CSettings nothing is written.
  auto* settings = dynamic_cast<CSettings*>(Parent());
  CInstelbaarPelmoPath* path = settings != nullptr ? settings->CompanionPath() : nullptr;
  if (path == nullptr) return;
  const DataFolders* folders = CurrentDataFolders();
  const std::string folder = folders != nullptr ? folders->GetCompanionFolder() : "";
  // An empty companion folder, or no data folders at all, gives the fixed default text.
  Write(path->sPelmoPath_, GomValue::FromText(folder.empty() ? "A:\\" : folder), kForcedNotified);
}

constexpr MemberEntry kPelmoPathRows[] = {
    TransientRow<&CInstelbaarPelmoPath::sPelmoPath_>("sPelmoPath"),
    FunctionRow<&CInstelbaarPelmoPath::PelmoPathDisp>("PelmoPathDisp"),
};
constinit const MemberTable CInstelbaarPelmoPath::kMemberTable{kPelmoPathRows,
                                                               &Component::kMemberTable};

GomValue CInstelbaarPelmoPath::PelmoPathDisp() { return Read(sPelmoPath_); }

void CInstelbaarPelmoPath::StoreDirectly(std::string_view text) {
  sPelmoPath_.Stored().Assign(GomValue::FromText(text));
}

// --- CSettings ---------------------------------------------------------------------------------

constexpr MemberEntry kSettingsRows[] = {
    TransientRow<&CSettings::bKleuren_>("bKleuren"),
    TransientRow<&CSettings::bTooltip_>("bTooltip"),
    FunctionRow<&CSettings::ACTInit>("ACTInit"),
    FunctionRow<&CSettings::ACTOkay>("ACTOkay"),
    FunctionRow<&CSettings::ACTDataDir>("ACTDataDir"),
    FunctionRow<&CSettings::VISDataDirPopup>("VISDataDirPopup"),
    FunctionRow<&CSettings::ACTPelmoDir>("ACTPelmoDir"),
    FunctionRow<&CSettings::VISPelmoDir>("VISPelmoDir"),
    FunctionRow<&CSettings::VISPelmoDirPopup>("VISPelmoDirPopup"),
};
constinit const MemberTable CSettings::kMemberTable{kSettingsRows, &Component::kMemberTable};

void CSettings::CreateChildren() {
  CreateSingleChild<CSchermVullendVergroten>(schermVullendVergroten_, "schermVullendVergroten",
                                             this);
  CreateSingleChild<CInstelbaarDataPath>(instelbaarDataPad_, "instelbaarDataPad", this);
  CreateSingleChild<CPelmoPath>(pelmoPad_, "pelmoPad", this);
  CreateSingleChild<CInstelbaarPelmoPath>(instelbaarPelmoPad_, "instelbaarPelmoPad", this);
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
    // Each source is optional. Without a factory the three display choices keep their values, and
    // without data folders the three folder fields keep theirs. True is returned either way.
    Write(Scaling()->bSchalen_, GomValue::FromBool(factory->GetScaleToScreen()), kForcedNotified);
    Write(bKleuren_, GomValue::FromBool(factory->GetHighContrast()), kForcedNotified);
    Write(bTooltip_, GomValue::FromBool(factory->GetTooltipsEnabled()), kForcedNotified);
  }
  if (const DataFolders* folders = CurrentDataFolders()) {
    Write(DataPath()->sDataPath_, GomValue::FromText(folders->GetDataFolder()), kForcedNotified);
    Write(CompanionChoice()->bGeselecteerd_, GomValue::FromBool(folders->HasCompanionFolder()),
          kForcedNotified);
    Write(CompanionPath()->sPelmoPath_, GomValue::FromText(folders->GetCompanionFolder()),
          kForcedNotified);
  }
  return True();
}

GomValue CSettings::ACTOkay() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    // The platform may apply another choice than asked: its answer is what the screen keeps.
    const bool scale = ReadForced(Scaling()->bSchalen_).IsTrue();
    Write(Scaling()->bSchalen_, GomValue::FromBool(factory->SetScaleToScreen(scale)),
          kForcedNotified);
    const bool colours = ReadForced(bKleuren_).IsTrue();
    Write(bKleuren_, GomValue::FromBool(factory->SetHighContrast(colours)), kForcedNotified);
    const bool tooltips = ReadForced(bTooltip_).IsTrue();
    Write(bTooltip_, GomValue::FromBool(factory->SetTooltipsEnabled(tooltips)), kForcedNotified);
  }
  if (DataFolders* folders = CurrentDataFolders()) {
    // A folder that cannot be used has its reason queued; the other choices still apply.
    [[maybe_unused]] const bool usable =
        folders->SetChosenDataFolder(ReadForced(DataPath()->sDataPath_).Text());
    // An unticked box hands the application an empty companion folder, whatever the folder field
    // holds.
    const bool companion = ReadForced(CompanionChoice()->bGeselecteerd_).IsTrue();
    const std::string folder = ReadForced(CompanionPath()->sPelmoPath_).Text();
    folders->SetCompanionFolder(companion ? folder : std::string());
  }
  // Saving comes after both handoffs. Without a root nothing is saved, and true is still returned.
  if (ModelRoot* root = RootOf(*this)) root->SaveSessionStateOrReport();
  return True();
}

std::optional<std::string> CSettings::ChooseFolder(const std::string& folder) {
  ScreenRefresh* screens = CurrentScreens();
  // Gives nothing both when there are no screens and when the dialog does not open, so the caller
  // shows no message.
  if (screens == nullptr || !screens->ChooseDirectory(folder)) return std::nullopt;
  // The answer is read before the dialog's screen is closed.
  std::string answer = screens->GetCurrentScreenValue();
  screens->CloseCurrentScreen();
  return answer;
}

void CSettings::ShowNow(MessageNumber number) {
  // Without a model host no message text is looked up and nothing is shown.
  if (CurrentModelHost() == nullptr) return;
  QueuedMessage message;
  message.kind = MessageKind::kWarning;
  message.buttonSet = ButtonSet::kOk;
  message.text = ModelMessageText(number);
  CurrentMessageSink().ShowNow(message);  // the choice is refused whatever the answer
}

void CSettings::TakeChosenFolder(Attribute& member, bool sameIsChange) {
  // The forced current value is where the dialog starts and what "unchanged" is measured against.
  const std::string current = ReadForced(member).Text();
  const std::optional<std::string> answer = ChooseFolder(current);
  if (!answer) return;  // no chooser showed: the user chose nothing to be told about
  // The checks run in order, and only the first that fails is shown: an empty answer, one over
  // kMaxChosenFolder characters, a folder that does not exist, then an unchanged folder. Only an
  // answer that passes all four is written. For example, with current "C:\Data", answer "c:\data"
  // and sameIsChange false, the message shows and nothing is written.
  if (answer->empty()) {
    ShowNow(2600_msg);  // closed without a choice: the folder stays as it was
  } else if (answer->size() > kMaxChosenFolder) {
    ShowNow(2601_msg);
  } else if (!IsExistingFolder(*answer)) {
    ShowNow(2604_msg);
  } else if (!sameIsChange && EqualIgnoringCase(*answer, current)) {
    ShowNow(2600_msg);
  } else {
    Write(member, GomValue::FromText(*answer), kForcedNotified);
  }
}

GomValue CSettings::ACTDataDir() {
  // Choosing the data folder already shown counts as no change and is refused.
  TakeChosenFolder(DataPath()->sDataPath_, false);
  return True();
}

// The companion program's folder is taken again even when it is the one shown.
GomValue CSettings::ACTPelmoDir() {
  TakeChosenFolder(CompanionPath()->sPelmoPath_, true);
  return True();
}

GomValue CSettings::VISDataDirPopup() {
  ModelRoot* root = RootOf(*this);
  // A missing root hides the popup. Otherwise it shows only while the taxpayer's citizen number is
  // empty.
  return GomValue::FromBool(IsApplicable() && root != nullptr &&
                            root->CitizenNumber(Person::kTaxpayer).empty());
}

GomValue CSettings::VISPelmoDir() {
  // Follows the companion box's own applicability, which needs a model host that uses a PIN.
  return GomValue::FromBool(IsApplicable() && CompanionChoice()->IsApplicable());
}

GomValue CSettings::VISPelmoDirPopup() {
  // The companion folder chooser shows only while the box is ticked.
  return GomValue::FromBool(IsApplicable() && Read(CompanionChoice()->bGeselecteerd_).IsTrue());
}
