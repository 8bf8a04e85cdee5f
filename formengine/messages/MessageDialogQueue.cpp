/*
 * Keeps a last-in-first-out stack of message entries, some owning their controller and some only
 * pointing at a screen's. QueueMessage and the EnqueueMessage overloads push entries and raise
 * highestKind_. PopQueuedMessage moves an owned controller into kept_, and the next take or
 * discard moves it on to retired_. FreeRetiredWhenIdle frees retired_ only while showDepth_ is
 * zero, and ShowMessageController raises that count around each Show. The constructor and
 * destructor swap this queue in and out of Engine().messages and IfaceSeams().messageSink, and
 * SinkFace forwards the sink calls to the queue methods.
 */
#include "formengine/messages/MessageDialogQueue.h"

#include <algorithm>
#include <utility>

#include "core/components/ModelHost.h"
#include "core/iface/IfaceSeams.h"
#include "formengine/controllers/MessageControllers.h"

namespace {

// Raw answer codes as ints, so results of Show can be compared without converting each one.
constexpr int kCancelAnswer = static_cast<int>(MessageAnswer::kCancel);
constexpr int kNoAnswer = static_cast<int>(MessageAnswer::kNo);

// Used by ShowQueuedUntilRefused to stop at the first No or Cancel.
[[nodiscard]] bool Refuses(int answer) { return answer == kNoAnswer || answer == kCancelAnswer; }

// Lets go of a controller that is being destroyed elsewhere, so that it is not freed twice.
void Disown(std::unique_ptr<MessageController>& owned) {
  // release ends the ownership without deleting; the returned pointer is dropped on purpose.
  [[maybe_unused]] MessageController* goingAway = owned.release();
}

}  // namespace

// Every int outside the range from kOk to kCancel maps to Cancel: 0 and 7 both give kCancel, while
// 3 gives kNo.
MessageAnswer AnswerOf(int answer) {
  if (answer < static_cast<int>(MessageAnswer::kOk) || answer > kCancelAnswer)
    return MessageAnswer::kCancel;
  return static_cast<MessageAnswer>(answer);
}

// Each std::exchange installs this queue and keeps what was there, so the destructor can put it
// back.
MessageDialogQueue::MessageDialogQueue()
    : previousQueue_(std::exchange(Engine().messages, this)),
      previousSink_(std::exchange(IfaceSeams().messageSink, &sink_)) {
  // The fallback sink is emptied only when no other sink was installed before this queue.
  if (previousSink_ != nullptr) return;
  // What start-up queued before the form engine was up is shown with the rest, in its order.
  RecordingMessageSink& early = FallbackMessageSink();
  // Each early message goes through QueueMessage, so the last one queued ends up at the head and
  // is shown first.
  for (const QueuedMessage& message : early.queued) sink_.Queue(message);
  early.queued.clear();
}

MessageDialogQueue::~MessageDialogQueue() {
  // Moves kept_ into retired_ while the entries' owned controllers are destroyed.
  DiscardQueuedMessages();
  // Forcing the depth to zero lets the retired controllers go even if the queue dies inside a
  // dialog.
  showDepth_ = 0;
  FreeRetiredWhenIdle();
  // Restores the previous registration only if no later queue has replaced this one.
  if (Engine().messages == this) Engine().messages = previousQueue_;
  if (IfaceSeams().messageSink == &sink_) IfaceSeams().messageSink = previousSink_;
}

// --- queueing -------------------------------------------------------------------------------

void MessageDialogQueue::Push(MessageController& message,
                              std::unique_ptr<MessageController> owned) {
  entries_.push_back(Entry{&message, std::move(owned)});
  // highestKind_ only grows here; it drops back to 0 only when entries_ becomes empty.
  highestKind_ = std::max(highestKind_, static_cast<int>(message.Kind()));
}

MessageController* MessageDialogQueue::QueueMessage(MessageKind kind, std::string_view text,
                                                    BaseController* owner, ButtonSet buttons,
                                                    std::string_view title, int helpTopic) {
  auto message = std::make_unique<MessageController>(helpTopic > 0, kind);
  message->SetText(text);
  message->SetOwner(owner);
  message->SetButtonSet(buttons);
  message->SetTitle(title);
  message->SetHelpTopic(helpTopic);
  // The raw pointer is taken before the unique_ptr is moved into the queue.
  MessageController* made = message.get();
  EnqueueMessage(std::move(message));
  return made;
}

// Reclaim returns null for a screen's message, so its entry only points at it.
void MessageDialogQueue::EnqueueMessage(MessageController& message) {
  // The controller taken last goes back into the queue: the queue keeps owning it.
  Push(message, Reclaim(message));
}

void MessageDialogQueue::EnqueueMessage(std::unique_ptr<MessageController> message) {
  if (message == nullptr) return;
  // The reference is bound first, because the order in which arguments are evaluated would
  // otherwise leave *message racing with the move.
  MessageController& queued = *message;
  Push(queued, std::move(message));
}

// kept_ is checked first, then retired_; null means the queue never owned this controller.
std::unique_ptr<MessageController> MessageDialogQueue::Reclaim(const MessageController& message) {
  if (kept_.get() == &message) return std::move(kept_);
  const auto at = std::find_if(retired_.begin(), retired_.end(),
                               [&message](const auto& r) { return r.get() == &message; });
  if (at == retired_.end()) return nullptr;
  std::unique_ptr<MessageController> reclaimed = std::move(*at);
  retired_.erase(at);
  return reclaimed;
}

// --- taking ---------------------------------------------------------------------------------

void MessageDialogQueue::RetireKept() {
  if (kept_ != nullptr) retired_.push_back(std::move(kept_));
  FreeRetiredWhenIdle();
}

void MessageDialogQueue::FreeRetiredWhenIdle() {
  if (showDepth_ > 0 || retired_.empty()) return;
  // The list is emptied before the controllers go: their going asks the queue to forget them.
  std::vector<std::unique_ptr<MessageController>> doomed = std::move(retired_);
  retired_.clear();
  doomed.clear();
}

MessageController* MessageDialogQueue::PopQueuedMessage() {
  // The controller returned by the previous take goes to retired_ here, so a caller may use it
  // only until the next take.
  RetireKept();
  if (entries_.empty()) return nullptr;
  // The back holds the newest entry.
  Entry taken = std::move(entries_.back());
  entries_.pop_back();
  if (entries_.empty()) highestKind_ = 0;
  // A screen's entry leaves kept_ null, since RetireKept has just emptied it.
  if (taken.owned != nullptr) kept_ = std::move(taken.owned);
  return taken.message;
}

void MessageDialogQueue::DiscardQueuedMessages() {
  // Entries are moved out before the owned controllers die, so their Forget calls scan an empty
  // list.
  std::vector<Entry> doomed = std::move(entries_);
  entries_.clear();
  highestKind_ = 0;
  RetireKept();
  doomed.clear();
}

void MessageDialogQueue::DrainMessageQueue() {
  // Each take retires the previous kept controller; the last one taken stays in kept_.
  while (PopQueuedMessage() != nullptr) {
  }
}

void MessageDialogQueue::Forget(const BaseController& controller) {
  // Only addresses are compared for the controller itself: it may be half gone already.
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->message != &controller) {
      ++it;
      continue;
    }
    // The queue frees what it owns only after the entry left, so an owned controller met here
    // is going away already.
    Disown(it->owned);
    // An entry is erased and not advanced, because a controller may be queued more than once.
    it = entries_.erase(it);
  }
  if (kept_.get() == &controller) Disown(kept_);
  for (auto& retired : retired_)
    if (retired.get() == &controller) Disown(retired);
  // Disown nulls the pointers, and this erase drops those null slots from retired_.
  std::erase(retired_, nullptr);
  if (entries_.empty()) highestKind_ = 0;

  // Surviving messages that named the controller as owner lose that link rather than keep a
  // dangling pointer.
  const auto forgetOwner = [&controller](MessageController* message) {
    if (message != nullptr && message->Owner() == &controller) message->SetOwner(nullptr);
  };
  for (const Entry& entry : entries_) forgetOwner(entry.message);
  forgetOwner(kept_.get());
  for (const auto& retired : retired_) forgetOwner(retired.get());
}

// --- showing --------------------------------------------------------------------------------

int MessageDialogQueue::ShowMessageController(MessageController& message,
                                              std::optional<ButtonSet> buttons) {
  if (buttons) message.SetButtonSet(*buttons);
  // Nested dialogs raise the depth further, so retired controllers are freed only after the
  // outermost Show returns.
  ++showDepth_;
  const int answer = message.Show();
  --showDepth_;
  FreeRetiredWhenIdle();
  return answer;
}

int MessageDialogQueue::ShowMessage(MessageKind kind, std::string_view text, BaseController* owner,
                                    ButtonSet buttons, std::string_view title, int helpTopic) {
  // A local controller that is never queued and dies when this call returns.
  MessageController message(false, kind);
  message.SetText(text);
  message.SetOwner(owner);
  message.SetButtonSet(buttons);
  message.SetTitle(title);
  message.SetHelpTopic(helpTopic);
  return ShowMessageController(message, std::nullopt);
}

// With three entries where the second is answered Cancel and stopOnCancel is set, the third is
// never shown and 4 is returned.
int MessageDialogQueue::ShowQueuedMessages(bool stopOnCancel) {
  int answer = 0;
  while (MessageController* message = PopQueuedMessage()) {
    answer = ShowMessageController(*message, std::nullopt);
    if (stopOnCancel && answer == kCancelAnswer) break;
  }
  // Takes whatever a break left and retires the last controller that was shown.
  DrainMessageQueue();
  return answer;
}

bool MessageDialogQueue::ShowQueuedUntilRefused() {
  while (MessageController* message = PopQueuedMessage()) {
    if (Refuses(ShowMessageController(*message, std::nullopt))) {
      // The entries after the refusal are taken without being shown.
      DrainMessageQueue();
      return false;
    }
  }
  return true;
}

void MessageDialogQueue::ShowNewestQueued() {
  if (MessageController* newest = PopQueuedMessage()) {
    [[maybe_unused]] const int answer = ShowMessageController(*newest, std::nullopt);  // shown only
  }
  DrainMessageQueue();
}

// --- numbered messages ----------------------------------------------------------------------

std::string MessageDialogQueue::ComposedText(std::span<const MessageNumber> numbers) {
  std::string text;
  for (const MessageNumber number : numbers) {
    // A negative number ends the list; numbers after it are ignored.
    if (number < 0) break;
    if (number == 0) continue;
    const std::string part = ModelMessageText(number);
    // A text that does not fit is left out whole; a shorter one after it may still fit.
    if (text.size() + part.size() >= kComposeLimit) continue;
    text += part;
  }
  return text;
}

int MessageDialogQueue::ComposeMessageText(bool showNow, MessageKind kind, ButtonSet buttons,
                                           std::string_view title,
                                           std::span<const MessageNumber> numbers) {
  const std::string text = ComposedText(numbers);
  // A message shown at once has no owner and no help topic; a queued one returns 0.
  if (showNow) return ShowMessage(kind, text, nullptr, buttons, title, 0);
  QueueMessage(kind, text, nullptr, buttons, title, 0);
  return 0;
}

int MessageDialogQueue::ShowNumberedMessages(MessageKind kind, ButtonSet buttons,
                                             std::string_view title,
                                             std::span<const MessageNumber> numbers) {
  return ComposeMessageText(true, kind, buttons, title, numbers);
}

void MessageDialogQueue::QueueNumberedMessages(MessageKind kind, ButtonSet buttons,
                                               std::string_view title,
                                               std::span<const MessageNumber> numbers) {
  ComposeMessageText(false, kind, buttons, title, numbers);
}

// --- MessageQueue ---------------------------------------------------------------------------

void MessageDialogQueue::QueueNumbered(MessageKind kind, MessageNumber number,
                                       BaseController* owner) {
  // A span over the single number; a negative number yields an empty text.
  QueueMessage(kind, ComposedText(std::span(&number, 1)), owner, ButtonSet::kDefault, "", 0);
}

void MessageDialogQueue::QueueNumberedList(MessageKind kind, std::span<const MessageNumber> numbers,
                                           BaseController* owner) {
  QueueMessage(kind, ComposedText(numbers), owner, ButtonSet::kDefault, "", 0);
}

bool MessageDialogQueue::HasQueuedError() const {
  // The check uses the highest kind queued since the queue was last empty, not the kinds of the
  // entries still queued.
  return highestKind_ >= static_cast<int>(MessageKind::kError);
}

void MessageDialogQueue::ShowQueued() {
  [[maybe_unused]] const int last = ShowQueuedMessages(false);  // every one is shown
}

MessageAnswer MessageDialogQueue::ShowNumberedNow(MessageKind kind, ButtonSet buttons,
                                                  MessageNumber number) {
  return AnswerOf(ShowNumberedMessages(kind, buttons, "", std::span(&number, 1)));
}

MessageAnswer MessageDialogQueue::ShowTextNow(MessageKind kind, ButtonSet buttons,
                                              std::string_view title, std::string_view text) {
  return AnswerOf(ShowMessage(kind, text, nullptr, buttons, title, 0));
}

// --- the application object's face ----------------------------------------------------------

void MessageDialogQueue::SinkFace::Queue(const QueuedMessage& message) {
  queue_.QueueMessage(message.kind, message.text, message.owner, message.buttonSet, message.title,
                      message.helpTopic);
}

MessageAnswer MessageDialogQueue::SinkFace::ShowNow(const QueuedMessage& message) {
  return AnswerOf(queue_.ShowMessage(message.kind, message.text, message.owner, message.buttonSet,
                                     message.title, message.helpTopic));
}

bool MessageDialogQueue::SinkFace::ShowQueued() {
  // Returns false without showing anything when the queue is empty.
  if (queue_.CountQueuedMessages() == 0) return false;
  queue_.ShowQueued();
  return true;
}

bool MessageDialogQueue::SinkFace::HasQueued() const { return queue_.CountQueuedMessages() > 0; }
