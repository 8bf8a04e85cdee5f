#include "formengine/views/MessageView.h"

#include <algorithm>

#include "core/components/ModelHost.h"
#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"

namespace {

// The capacity the placeholders are filled within, the terminator counted.
constexpr int kPlaceholderCapacity = static_cast<int>(MessageView::kMaxDialogText) + 1;

// Appends as much of the hint as the dialog's length leaves room for.
void AppendWithin(std::string& text, std::string_view hint) {
  if (text.size() >= MessageView::kMaxDialogText) return;
  text.append(hint.substr(0, MessageView::kMaxDialogText - text.size()));
}

}  // namespace

void MessageView::SetText(std::string_view text) { text_ = std::string(text); }

int MessageView::DialogHelpTopic() const {
  int topic = Owner().HelpTopic(false);
  if (topic <= 0 && message_.Owner() != nullptr) topic = message_.Owner()->HelpTopic(false);
  return topic < 1 ? 0 : topic;
}

std::string MessageView::DialogText(int helpTopic) const {
  std::string text = text_.substr(0, std::min(text_.size(), kMaxDialogText));
  if (message_.HasHints()) {
    if (helpTopic > 0) AppendWithin(text, ModelMessageText(2407_msg));
    const ButtonSet buttons = message_.Buttons();
    if (buttons == ButtonSet::kDefault || buttons == ButtonSet::kYesNo)
      AppendWithin(text, ModelMessageText(2404_msg));
  }
  if (ApplicationHost* application = Engine().application) {
    // A value cut to fit still leaves a readable message.
    [[maybe_unused]] const bool fitted =
        application->ReplacePlaceholders(text, kPlaceholderCapacity, false);
    if (text.size() > kMaxDialogText) text.resize(kMaxDialogText);
  }
  return text;
}

void MessageView::Show() {
  answer_ = 0;
  AbstractPlatformFactory* factory = Factory();
  if (factory == nullptr) return;
  if (Control() == nullptr) {
    // The dialog takes its cell and colours from the message, and keeps the pen's parent.
    Pen& pen = factory->GetPen();
    PlatformControl* parent = pen.GetParent();
    PlaceAtPen();
    pen.SetParent(parent);
  }
  const int helpTopic = DialogHelpTopic();
  if (text_.empty()) return;
  const std::string title = message_.Title().value_or(std::string());
  DestroyControl();
  AdoptControl(factory->CreateMessage(this, DialogText(helpTopic),
                                      static_cast<int>(message_.Kind()),
                                      static_cast<int>(message_.Buttons()), title, helpTopic));
  if (Control() == nullptr) return;
  BaseView::Show();
  answer_ = factory->GetStatusCode();
  DestroyControl();
}
