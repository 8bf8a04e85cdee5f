// The credits screen's messages speak of the person the screen is about, as its questions do: a
// question left open on the partner's screen is reported with the partner's name, on the filer's
// with "u". The couple's worked case filled in through the screens, the credits' questions
// answered but one, the screen then accepted with "Verder".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/product/scripts/ScreensInProgram.h"

namespace {

using namespace screens_in_program;

struct OpenQuestion {
  const char* name;
  bool partner;
  const char* leftOpen;  // the question of the page left unanswered
  const char* message;   // the error the screen's "Verder" shows
};

void PrintTo(const OpenQuestion& c, std::ostream* os) { *os << c.name; }

// Answers to the questions of the pages: those each person's page asks in the couple's case are
// given, but the one left open.
const std::vector<CaseLine> kAnswers = {
    {0, "partner.korting.kindGeborenNaVraag.cAntwoord", "J"},
    {0, "partner.korting.minstens6maandenVraag.cAntwoord", "J"},
    {0, "partner.korting.ouderschapsVerlofKortingVraag.cAntwoord", "N"},
    {0, "partner.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"},
    {0, "aangever.korting.ouderschapsVerlofKortingVraag.cAntwoord", "N"},
    {0, "aangever.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"},
};

const OpenQuestion kOpenQuestions[] = {
    {"PartnersChild", true, "kindGeborenNaVraag",
     "3: U hebt niet aangegeven of Els de Vries een kind heeft dat na 31 december 2000 is "
     "geboren."},
    {"PartnersParentalLeave", true, "ouderschapsVerlofKortingVraag",
     "3: U hebt niet aangegeven of Els de Vries ouderschapsverlof opnam."},
    {"PartnersWajong", true, "jongGehandicaptenkortingVraag",
     "3: U hebt niet aangegeven of Els de Vries recht had op een Wajong-uitkering."},
    {"FilersWajong", false, "jongGehandicaptenkortingVraag",
     "3: U hebt niet aangegeven of u recht had op een Wajong-uitkering."},
};

class CreditsMessagesTest : public ScreensInProgramTest,
                            public ::testing::WithParamInterface<OpenQuestion> {};

TEST_P(CreditsMessagesTest, AQuestionLeftOpenIsReportedOfThePersonOfTheScreen) {
  const OpenQuestion& c = GetParam();
  std::vector<CaseLine> lines = kCouplesNames;
  for (const CaseLine& line : CaseLines("couple_division.case")) lines.push_back(line);
  // The other person's page filled in on the way: the fill goes on with "Verder" through the
  // pages before the credits until they are offered.
  const std::string person = c.partner ? "partner" : "aangever";
  for (const CaseLine& answer : kAnswers)
    if (!answer.path.starts_with(person)) lines.push_back(answer);
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  ASSERT_TRUE(
      Main().GotoTask(Task(c.partner ? "partner.korting:1:KORTING" : "aangever.korting:0:KORTING")))
      << Dialogs();
  // The page's other questions answered as they come (an answer may bring the next along).
  const std::string open = person + ".korting." + c.leftOpen + ".cAntwoord";
  for (const CaseLine& answer : kAnswers) {
    BaseController* field = FieldOf(MemberPath(answer.path));
    if (!answer.path.starts_with(person) || answer.path == open || field == nullptr ||
        !Shown(*field))
      continue;
    ASSERT_EQ(Enter(*field, answer.value), "") << answer.path;
    Redraw();
  }
  ASSERT_NE(FieldOf(MemberPath(open)), nullptr) << open << " is not on the page";
  dialogs_.clear();
  EXPECT_FALSE(Main().Accept());
  EXPECT_EQ(dialogs_, std::vector<std::string>{c.message});
}

INSTANTIATE_TEST_SUITE_P(Questions, CreditsMessagesTest, ::testing::ValuesIn(kOpenQuestions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
