#include "formengine/send/SendRun.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/components/CAangifte.h"
#include "core/components/ModelHost.h"
#include "core/gom/MemberRef.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/MessageSink.h"
#include "core/iface/ProgressDialogImp.h"
#include "core/root/CGOM.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/send/SigningAddress.h"

namespace {

// The persons who file: the keys before the first empty one.
std::vector<std::string> PersonsOf(std::vector<std::string> keys) {
  keys.erase(std::find(keys.begin(), keys.end(), std::string()), keys.end());
  return keys;
}

void QueueError(MessageNumber text, MessageNumber title, std::string_view value = {}) {
  std::string message = ModelMessageText(text);
  if (!value.empty()) message = FillFirstPlaceholder(message, value);
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, ModelMessageText(title), message);
}

// The user stopped the send, in the words the clients use for it.
void QueueStopped() {
  QueueMessageDialog(MessageKind::kError, ButtonSet::kOk, ModelMessageText(5014_msg),
                     ModelMessageText(3517_msg));
}

// The person a key names: no key or the filer's citizen number the filer, the partner's number
// the partner; nothing for any other key.
std::optional<Person> PersonOfKey(std::string_view key) {
  CGOM* root = EngineDataRoot();
  if (root == nullptr) return std::nullopt;
  if (key.empty() || key == root->CitizenNumberDeclarant()) return Person::kTaxpayer;
  if (key == root->CitizenNumberPartner()) return Person::kPartner;
  return std::nullopt;
}

// Makes the person of the key current through the application (as the screens' person actions
// do); true only when that person is current afterwards.
bool SelectPersonByKey(std::string_view key) {
  const std::optional<Person> person = PersonOfKey(key);
  ApplicationHost* application = Engine().application;
  if (!person || application == nullptr || !application->SelectPerson(*person)) return false;
  return GomCurrentPerson() == *person;
}

// A member below a person's request, as a binding reaches it.
struct TextMember {
  int component = -1;
  int member = -1;
  MemberKind kind = MemberKind::None;
};

// The member the path names below the request of the person (the current one when none is
// named); nothing when the path does not resolve.
std::optional<TextMember> MemberAt(const ReadPath& path, std::optional<Person> person) {
  CGOM* root = EngineDataRoot();
  CAangifte* request = root == nullptr ? nullptr
                       : person        ? root->Return(*person)
                                       : root->CurrentReturn();
  Component* component = request != nullptr ? ChildAtPath(*request, path) : nullptr;
  const int member = component != nullptr ? component->MemberIndex(path.Member()) : -1;
  if (member < 0) return std::nullopt;
  const MemberRef ref(component->Index(), member);
  return TextMember{component->Index(), member, ref.Kind()};
}

std::optional<std::string> TextAt(const std::optional<TextMember>& at) {
  if (!at) return std::nullopt;
  GOMDataREF node(at->component, at->member, at->kind, nullptr);
  return node.ValueText().text;
}

// Whether the member can hold the text whole.
bool TextFits(const std::optional<TextMember>& at, std::string_view text) {
  if (!at) return false;
  GOMDataREF node(at->component, at->member, at->kind, nullptr);
  const int maximum = node.MaxLength();
  return maximum <= 0 || text.size() <= static_cast<std::size_t>(maximum);
}

// Writes a text into the member, as a screen would; true when the member holds the text
// afterwards. A text longer than the member holds is not written.
bool WriteText(const std::optional<TextMember>& at, std::string_view text) {
  // A text the member cannot hold whole is not written at all: a cut one would say another thing.
  if (!TextFits(at, text)) return false;
  GOMDataREF node(at->component, at->member, at->kind, nullptr);
  // Unchanged counts as written: the member holding the text is what matters.
  [[maybe_unused]] const bool changed = node.SetFromText(text, nullptr);
  return node.ValueText().text == text;
}

}  // namespace

std::optional<std::string> FilerTextAt(const ReadPath& path) {
  return TextAt(MemberAt(path, Person::kTaxpayer));
}

// --- SendRun ------------------------------------------------------------------------------

SendRun::SendRun(SendDocuments& documents, std::vector<std::string> personKeys,
                 std::unique_ptr<WebserviceClient> client, MessageNumber progressTitle,
                 char sendType)
    : documents_(documents),
      client_(std::move(client)),
      personKeys_(PersonsOf(std::move(personKeys))),
      progressTitle_(progressTitle),
      sendType_(sendType) {}

SendRun::~SendRun() = default;

void SendRun::OpenProgress() {
  // Without a progress screen the send goes on unseen.
  [[maybe_unused]] const bool opened = progressScreen_.Open();
  FormEngineHost* host = CurrentFormEngineHost();
  progress_ = std::make_unique<SendProgress>(progressTitle_, SendBandLimits(PersonCount()));
  if (ProgressDialogImp* dialog = CurrentProgressDialog(0)) {
    dialog->HideExtras();
    dialog->Relayout();
  }
  if (host != nullptr) host->NotifyCurrentScreen();
}

void SendRun::CloseProgress() {
  // Only the screen the send opened is closed, and only while it is the current one.
  [[maybe_unused]] const bool closed = progressScreen_.Close();
  if (progress_) progress_->Close();
  progress_.reset();
}

SendProgressSink* SendRun::DocumentProgress() {
  return progress_ && progress_->HasDialog() ? progress_.get() : nullptr;
}

void SendRun::ReleaseDocuments() {
  document1_.reset();
  document2_.reset();
  messageText1_.clear();
  messageText2_.clear();
}

bool SendRun::AlreadySent(int /*person*/) {
  CGOM* root = EngineDataRoot();
  return root != nullptr && root->SendOk() && root->SendType() == sendType_;
}

void SendRun::RecordSent() {
  CGOM* root = EngineDataRoot();
  if (root == nullptr) return;
  root->SetSendType(sendType_);
  root->SetSendOk(true);
  root->SetSendTime(client_->ResultText4());
}

MessageNumber SendRun::ErrorTitle() const {
  return sendType_ == PrefillSendRun::kSendType ? 5113_msg : 3515_msg;
}

bool SendRun::StoppedByUser() const { return progress_ && progress_->Stopped(); }

void SendRun::ReportUnmadeMessages(MessageNumber text, MessageNumber title) const {
  if (StoppedByUser()) {
    QueueStopped();
  } else {
    QueueError(text, title);
  }
}

std::vector<Person> SendRun::PersonsOfTheRequest() {
  CGOM* root = EngineDataRoot();
  if (root == nullptr) return {};
  std::vector<Person> persons{Person::kTaxpayer};
  if (root->IsJointRequest()) persons.push_back(Person::kPartner);
  return persons;
}

bool SendRun::KeysNameThePersonsOfTheRequest() {
  CGOM* root = EngineDataRoot();
  const std::vector<Person> expected = PersonsOfTheRequest();
  if (root == nullptr || expected.empty()) {
    QueueError(5116_msg, ErrorTitle());
    return false;
  }
  // Two persons under one number: each key would find the filer, and the partner would never be
  // filed.
  const std::string filer = root->CitizenNumberDeclarant();
  if (expected.size() == 2 && !filer.empty() && filer == root->CitizenNumberPartner()) {
    QueueError(5119_msg, ErrorTitle());
    return false;
  }
  std::vector<Person> named;
  for (const std::string& key : personKeys_) {
    const std::optional<Person> person = PersonOfKey(key);
    if (!person) {
      QueueError(5120_msg, ErrorTitle(), key);
      return false;
    }
    named.push_back(*person);
  }
  // Each person of the request once, the filer first: no person left out, none sent twice.
  if (named != expected) {
    QueueError(5116_msg, ErrorTitle());
    return false;
  }
  return true;
}

bool SendRun::EveryPersonAccepted() {
  CGOM* root = EngineDataRoot();
  const std::vector<Person> persons = PersonsOfTheRequest();
  return root != nullptr && !persons.empty() &&
         std::all_of(persons.begin(), persons.end(), [&](Person person) {
           return root->SendOk(person) && root->SendType(person) == sendType_;
         });
}

bool SendRun::SendAll() {
  if (!client_) {
    // The platform made no client: nothing can be sent, and the user hears so.
    QueueError(5012_msg, 5013_msg);
    return false;
  }
  // A list that does not name the request's persons is refused before anything goes out.
  if (!KeysNameThePersonsOfTheRequest()) return false;
  bool result = true;
  for (int i = 0; i < PersonCount() && result; ++i) {
    // Stopped after the last answer came whole: what was accepted stays, nobody else goes.
    if (StoppedByUser()) {
      QueueStopped();
      result = false;
      break;
    }
    // Another person's data must never go out under this person's key.
    const std::string& key = personKeys_[static_cast<std::size_t>(i)];
    if (!SelectPersonByKey(key)) {
      QueueError(5120_msg, ErrorTitle(), key);
      result = false;
      break;
    }
    if (AlreadySent(i)) {
      if (progress_) {
        progress_->NextBand();
        progress_->NextBand();
      }
      continue;
    }
    if (!PrepareMessages()) {
      result = false;
      break;
    }
    if (progress_) progress_->NextBand();
    const bool sent = client_->Send(messageText1_, messageText2_);
    ReleaseDocuments();
    if (!sent) {
      result = false;
      break;
    }
    if (progress_) {
      progress_->SetStepPercent(100);
      progress_->NextBand();
    }
    result = StoreReply(i);
    if (result) RecordSent();
  }
  // Done only when every person of the request is accepted on this path.
  if (result && !EveryPersonAccepted()) {
    QueueError(5116_msg, ErrorTitle());
    result = false;
  }
  [[maybe_unused]] const bool reset = SelectPersonByKey("");  // the filer again, as before
  return result;
}

// --- PrefillSendRun --------------------------------------------------------------------------

PrefillSendRun::PrefillSendRun(SendDocuments& documents, std::vector<std::string> personKeys,
                               std::unique_ptr<WebserviceClient> client,
                               const PrefillTargets& targets)
    : SendRun(documents, std::move(personKeys), std::move(client), 3323_msg, kSendType),
      targets_(targets),
      replyTexts_(static_cast<std::size_t>(PersonCount())),
      encodedIds_(static_cast<std::size_t>(PersonCount())) {}

bool PrefillSendRun::PrepareMessages() {
  document1_ = documents_.Create(SendTemplate::kMessage, true, DocumentProgress());
  document2_ = documents_.Create(SendTemplate::kPrefillMeta, false, DocumentProgress());
  if (!document1_ || !document2_) {
    ReleaseDocuments();
    return false;
  }
  messageText1_ = document1_->Text();
  // A message that cannot be built was reported already; the metadata would name the same fields.
  messageText2_ = messageText1_.empty() ? std::string() : document2_->Text();
  if (!messageText1_.empty() && !messageText2_.empty()) return true;
  ReleaseDocuments();
  ReportUnmadeMessages(5115_msg, 5113_msg);
  return false;
}

bool PrefillSendRun::AlreadySent(int person) {
  if (!SendRun::AlreadySent(person)) return false;
  // The identifier goes into the new address too; without it the person is placed again.
  const std::optional<std::string> recorded = FilerTextAt(targets_.signingAddress);
  const std::optional<SigningAddressParts> parts =
      recorded ? ParseSigningAddress(*recorded) : std::nullopt;
  const auto index = static_cast<std::size_t>(person);
  if (!parts || index >= parts->encodedIds.size()) return false;
  encodedIds_.at(index) = parts->encodedIds[index];
  if (base_.empty()) base_ = parts->base;
  return true;
}

bool PrefillSendRun::StoreReply(int person) {
  const auto index = static_cast<std::size_t>(person);
  const std::string digest = client_->ResultText1();
  const std::string id = client_->ResultText2();
  if (digest.empty() || id.empty()) return false;
  // One address for the request, on the base the first person's answer gave (or the one
  // recorded for a person placed before).
  if (base_.empty()) base_ = client_->ResultText3();
  encodedIds_.at(index) = PercentEncoded(id);
  // The address of what is placed so far, so that nothing placed is left without one; checked
  // whole before anything of this answer is stored.
  std::optional<std::string> address;
  if (index < 2) {
    address = AddressOf(index + 1);
    if (!address) {
      encodedIds_.at(index).clear();
      return false;
    }
  }
  replyTexts_.at(index) = digest;
  if (!WriteText(MemberAt(targets_.digest, std::nullopt), digest)) return false;
  return !address || WriteText(MemberAt(targets_.signingAddress, Person::kTaxpayer), *address);
}

std::optional<std::string> PrefillSendRun::AddressOf(std::size_t count) {
  const std::vector<std::string> ids(encodedIds_.begin(),
                                     encodedIds_.begin() + static_cast<std::ptrdiff_t>(count));
  std::optional<std::string> address = SigningAddress(base_, ids);
  if (!address || !TextFits(MemberAt(targets_.signingAddress, Person::kTaxpayer), *address)) {
    QueueError(5118_msg, 5113_msg);
    return std::nullopt;
  }
  return address;
}

bool PrefillSendRun::WriteAddress(std::size_t count) {
  const std::optional<std::string> address = AddressOf(count);
  return address && WriteText(MemberAt(targets_.signingAddress, Person::kTaxpayer), *address);
}

bool PrefillSendRun::BuildSigningAddress() {
  if (PersonCount() != 1 && PersonCount() != 2) {
    QueueError(5116_msg, 5113_msg);
    return false;
  }
  return WriteAddress(static_cast<std::size_t>(PersonCount()));
}

// --- PinSendRun -----------------------------------------------------------------------------

PinSendRun::PinSendRun(SendDocuments& documents, std::vector<std::string> personKeys,
                       std::unique_ptr<WebserviceClient> client, std::string elementText)
    : SendRun(documents, std::move(personKeys), std::move(client), 3501_msg, kSendType),
      elementText_(std::move(elementText)) {}

bool PinSendRun::PrepareMessages() {
  document1_ = documents_.Create(SendTemplate::kMessage, true, DocumentProgress());
  document2_ = documents_.Create(SendTemplate::kPinMeta, false, DocumentProgress());
  if (!document1_ || !document2_) {
    ReleaseDocuments();
    return false;
  }
  // A message that cannot be put into the PIN message gives no text below.
  [[maybe_unused]] const bool embedded = document2_->Embed(*document1_, elementText_);
  messageText1_ = embedded ? document2_->Text() : std::string();
  if (!messageText1_.empty()) return true;
  ReleaseDocuments();
  ReportUnmadeMessages(5015_msg, 3515_msg);
  return false;
}

// --- the runs --------------------------------------------------------------------------------

bool RunPrefillSend(SendDocuments& documents, std::unique_ptr<WebserviceClient> client,
                    const std::vector<std::string>& personKeys, const PrefillTargets& targets) {
  PrefillSendRun run(documents, personKeys, std::move(client), targets);
  run.OpenProgress();
  const bool result = run.SendAll() && run.BuildSigningAddress();
  run.CloseProgress();
  return result;
}

bool RunPinSend(SendDocuments& documents, std::unique_ptr<WebserviceClient> client,
                const std::vector<std::string>& personKeys, std::string_view elementText) {
  PinSendRun run(documents, personKeys, std::move(client), std::string(elementText));
  run.OpenProgress();
  const bool result = run.SendAll();
  run.CloseProgress();
  return result;
}
