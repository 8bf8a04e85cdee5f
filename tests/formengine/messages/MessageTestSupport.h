#pragma once
// What the message queue's tests share: the form engine's doubles with the real queue registered
// over them, message texts "M<n>" from an in-memory host, and the dialogs the recording factory
// ran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/ComponentSeams.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

// A message that counts its own end.
class CountedMessage : public MessageController {
 public:
  CountedMessage(int& ended, MessageKind kind, std::string_view text)
      : MessageController(false, kind), ended_(ended) {
    SetText(text);
  }
  ~CountedMessage() override { ++ended_; }

 private:
  int& ended_;
};

class MessageQueueFixture : public ::testing::Test {
 protected:
  MessageQueueFixture() { ComponentSeams().modelHost = &host; }

  // The dialogs the platform ran, in order.
  std::vector<MessageDialog> Dialogs() const {
    std::vector<MessageDialog> dialogs;
    for (std::size_t id = 1; id <= engine.factory.ControlCount(); ++id) {
      const auto* control = dynamic_cast<const RecordingMessageControl*>(
          engine.factory.Control(static_cast<int>(id)));
      if (control != nullptr) dialogs.push_back(control->Dialog());
    }
    return dialogs;
  }
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const MessageDialog& dialog : Dialogs()) texts.push_back(dialog.text);
    return texts;
  }
  void Queue(std::string_view text, MessageKind kind = MessageKind::kInformation) {
    queue.QueueMessage(kind, text, nullptr, ButtonSet::kDefault, "", 0);
  }

  EngineTestContext engine;
  ModelTestHost host;
  MessageDialogQueue queue;
};
