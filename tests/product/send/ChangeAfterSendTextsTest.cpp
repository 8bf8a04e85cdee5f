// The question a change after a send asks, in the words of the message archive the build ships:
// every line of it is true for the state it is asked in (whose part was filed, with whose PIN,
// and what to keep a print of).
#include <gtest/gtest.h>

#include <string>

#include "product/send/ChangeAfterSend.h"
#include "tests/core/data/DataTestSupport.h"

namespace {

struct QuestionCase {
  const char* name;
  SendRecord record;
  bool pinEdition;
  const char* question;  // the lines joined, as the question box shows them
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

constexpr SendRecord kFilersPart{false, true, true, false};
constexpr SendRecord kPartnersPart{false, true, false, true};
constexpr SendRecord kWholeJoint{true, true, true, true};

const QuestionCase kQuestions[] = {
    {"PartnersPartWithAPin", kPartnersPart, true,
     "Uw eigen deel van het gezamenlijke verzoek is nog niet verzonden, maar het deel van uw "
     "fiscale partner hebt u al naar het Cijnshuis verzonden.\n"
     "Het is verzonden met de pincode van uw fiscale partner.\n"
     "Bewaar een afdruk van het verzonden deel bij uw administratie.\n"
     "Als u het nu wijzigt, moet u het opnieuw verzenden. Wilt u het wijzigen?"},
    {"FilersPartWithAPin", kFilersPart, true,
     "Het deel van uw fiscale partner in het gezamenlijke verzoek is nog niet verzonden, maar uw "
     "eigen deel hebt u al naar het Cijnshuis verzonden.\n"
     "Het is verzonden met uw pincode.\n"
     "Bewaar een afdruk van het verzonden deel bij uw administratie.\n"
     "Als u het nu wijzigt, moet u het opnieuw verzenden. Wilt u het wijzigen?"},
    {"PartnersPartPlacedReady", kPartnersPart, false,
     "Uw eigen deel van het gezamenlijke verzoek is nog niet verzonden, maar het deel van uw "
     "fiscale partner hebt u al naar het Cijnshuis verzonden.\n"
     "Als u het nu wijzigt, moet u het opnieuw verzenden. Wilt u het wijzigen?"},
    {"WholeRequestWithAPin", kWholeJoint, true,
     "U hebt uw gezamenlijke verzoek al verzonden.\n"
     "Het is verzonden met uw pincode.\n"
     "Bewaar een afdruk van het verzonden verzoek bij uw administratie.\n"
     "Als u het nu wijzigt, moet u het opnieuw verzenden. Wilt u het wijzigen?"},
};

class ChangeQuestionTextTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(ChangeQuestionTextTest, EveryLineIsTrueForTheStateItIsAskedIn) {
  const QuestionCase& c = GetParam();
  const datatest::ShippedMessages shipped(TARVALON_RESOURCE_DIR);
  ASSERT_TRUE(shipped.opened);

  const ChangeAfterSendRule rule = RuleForChange(c.record, ChangedPersons{}, c.pinEdition);
  ASSERT_TRUE(rule.ask);
  std::string question;
  for (const MessageNumber number : rule.question) {
    if (number == 0) continue;
    bool found = false;
    question += shipped.list.Lookup(number, &found);
    EXPECT_TRUE(found) << number;
  }
  EXPECT_EQ(question, c.question);
}

INSTANTIATE_TEST_SUITE_P(States, ChangeQuestionTextTest, ::testing::ValuesIn(kQuestions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
