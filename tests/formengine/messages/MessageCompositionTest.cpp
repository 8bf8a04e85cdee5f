// Dialog texts made of numbered messages: the order, the skipped and ending numbers, the cap of
// 1023 characters at message granularity, and texts that are never read as formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/formengine/messages/MessageTestSupport.h"

namespace {

struct ComposeCase {
  const char* name;
  std::map<int, std::string> texts;
  std::vector<MessageNumber> numbers;
  std::string composed;
};

class ComposeTest : public MessageQueueFixture,
                    public ::testing::WithParamInterface<ComposeCase> {};

TEST_P(ComposeTest, JoinsWhatFits) {
  const ComposeCase& c = GetParam();
  // The model host double answers each message number from this map.
  host.messages = c.texts;
  EXPECT_EQ(MessageDialogQueue::ComposedText(c.numbers), c.composed);
}

// The lengths sit around the cap: 600 + 423 = 1023 fits, 600 + 424 = 1024 does not, and 600 + 500
// = 1100 does not.
const std::string k600(600, 'a');
const std::string k500(500, 'b');
const std::string k423(423, 'c');
const std::string k424(424, 'd');

INSTANTIATE_TEST_SUITE_P(
    Compose, ComposeTest,
    ::testing::Values(
        ComposeCase{"InOrder", {{1, "Een. "}, {2, "Twee."}}, {1, 2}, "Een. Twee."},
        ComposeCase{"ZeroIsSkipped", {{1, "Een. "}, {2, "Twee."}}, {0, 1, 0, 2}, "Een. Twee."},
        ComposeCase{"MinusOneEndsTheList", {{1, "Een. "}, {2, "Twee."}}, {1, -1, 2}, "Een. "},
        // 600 + 500 would reach 1024: the second is left out whole, the third still fits.
        ComposeCase{"ATextThatDoesNotFitIsLeftOutWhole",
                    {{1, k600}, {2, k500}, {3, k423}},
                    {1, 2, 3},
                    k600 + k423},
        ComposeCase{"ReachingTheLimitIsTooLong", {{1, k600}, {2, k424}}, {1, 2}, k600},
        ComposeCase{"FormatCharactersStayAsTheyAre",
                    {{1, "100%s %n %d"}, {2, " @@"}},
                    {1, 2},
                    "100%s %n %d @@"}),
    [](const auto& info) { return std::string(info.param.name); });

// ShowNumberedMessages shows the joined text at once and returns the scripted answer 4, queueing
// nothing. QueueNumberedMessages with the same numbers queues one message that carries the joined
// text, has no owner and no hints.
TEST_F(MessageQueueFixture, ComposedTextsAreShownAtOnceOrQueued) {
  host.messages = {{2109, "Geen gegevens. "}, {2404, "Doorgaan?"}};
  const MessageNumber numbers[] = {2109_msg, 2404_msg};
  engine.factory.ScriptMessageAnswers({4});
  EXPECT_EQ(
      queue.ShowNumberedMessages(MessageKind::kWarning, ButtonSet::kOkCancel, "Vraag", numbers), 4);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, "Geen gegevens. Doorgaan?");
  EXPECT_EQ(Dialogs()[0].title, "Vraag");
  EXPECT_EQ(Dialogs()[0].kind, 2);
  EXPECT_EQ(Dialogs()[0].buttonSet, 3);
  EXPECT_EQ(queue.CountQueuedMessages(), 0);

  queue.QueueNumberedMessages(MessageKind::kError, ButtonSet::kDefault, "", numbers);
  ASSERT_EQ(queue.CountQueuedMessages(), 1);
  MessageController* queued = queue.PopQueuedMessage();
  EXPECT_EQ(queued->ViewText(), "Geen gegevens. Doorgaan?");
  EXPECT_EQ(queued->Owner(), nullptr);
  EXPECT_FALSE(queued->HasHints());
}

}  // namespace
