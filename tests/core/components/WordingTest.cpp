// The wording component "txt": every wording for one filer and for a couple, and the formatting
// helpers the product's wordings use.
#include "core/components/CTxtRepl.h"
#include "tests/core/components/PersonTree.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace {

struct WordingCase {
  const char* member;
  const char* single;  // the text answered for one filer
  const char* couple;  // ... for a couple, the partner current where it matters
};

// With the taxpayer Jan (born 14-02-1960, sent 12-03-2014 10:00) and the partner Piet (born
// 00-00-1962, sent 13-03-2014 11:00); the couple's partner is the current person. "0": the
// base answers the Number 0 where the product supplies the wording.
const WordingCase kWordings[] = {
    {"NaamAang", "Jan", "Jan"},
    {"NaamAangIndienFiPa", "", ": Jan"},
    {"NaamFiPa", "0", "0"},
    {"NaamFiPaIndienFiPa", "", ": 0"},
    {"GebJaarAangever", "0", "0"},
    {"GebJaarPartner", "0", "0"},
    {"BelJaar", "2013", "2013"},
    {"BelJaarPlus1", "2014", "2014"},
    {"BelJaarPlus2", "2015", "2015"},
    {"BelJaarMin1", "2012", "2012"},
    {"BelJaarMin2", "2011", "2011"},
    {"BelJaarMin3", "2010", "2010"},
    {"BelJaarMin4", "2009", "2009"},
    {"BelJaarPlus121", "2134", "2134"},
    {"BelJaarMin121", "1892", "1892"},
    {"UitersteVerzendJaar", "2015", "2015"},
    {"UitersteVerzendDatum", "", ""},
    {"KorteProduktNaam", "XR2013", "XR2013"},
    {"DocumentCode", "IB 020 - 1Z*1FD", "IB 020 - 1Z*1FD"},
    {"Programmanaam", "Tarvalon 2013", "Tarvalon 2013"},
    {"DatumJonger27Jonger12", "2000", "2000"},
    {"DatumJonger27Jonger18", "1994", "1994"},
    {"InBelJaar12", "2000", "2000"},
    {"InBelJaar18", "1994", "1994"},
    {"InBelJaar27", "1985", "1985"},
    {"Geboortedatum", "14-02-1960", "00-00-1962"},
    {"VerzendTijdAangever", "12-03-2014 10:00", "12-03-2014 10:00"},
    {"VerzendTijdPartner", "13-03-2014 11:00", "13-03-2014 11:00"},
    {"SofiNr", "0", "0"},
    {"NaamAangGezamenlijk", "0", "0"},
    {"NaamFiPaGezamenlijk", "0", "0"},
    {"EuroTeken", "e\xA0", "e\xA0"},
    {"PrintBestand", "", ""},
};

void PrintTo(const WordingCase& wording, std::ostream* out) { *out << wording.member; }

class WordingTest : public PersonTreeTest, public ::testing::WithParamInterface<WordingCase> {
 protected:
  void SetUp() override {
    PersonTreeTest::SetUp();
    Write("aangever.sNaam", Text("Jan"));
    Write("partner.sNaam", Text("Piet"));
    Write("aangever.geboorte.dGeboorte", Text("14-02-1960"));
    Write("partner.geboorte.dGeboorte", Text("00-00-1962"));
    // The send times are written with the extra true argument, unlike the other setup writes.
    Write("aangever.verzend.sVerzendTijdstip", Text("12-03-2014 10:00"), true);
    Write("partner.verzend.sVerzendTijdstip", Text("13-03-2014 11:00"), true);
    Root().done = true;  // the send components apply
  }

  // This builds "txt.<member>()" and reads it as text, so a base Number 0 comes back as "0", as
  // the table expects.
  std::string Wording(std::string_view member) {
    return Read("txt." + std::string(member) + "()").Text();
  }

  // The factory is declared before the scope that installs it. Members are built in order and
  // destroyed in reverse, so the scope ends before the factory does.
  RecordingPlatformFactory factory;
  ScopedPlatformFactory scoped{factory};
};

TEST_P(WordingTest, OneFiler) { EXPECT_EQ(Wording(GetParam().member), GetParam().single); }

TEST_P(WordingTest, Couple) {
  // As a couple with the partner current, Geboortedatum follows the current person (00-00-1962),
  // and NaamAangIndienFiPa gains ": Jan".
  Root().fiscalPartner = true;
  host->person = Person::kPartner;
  EXPECT_EQ(Wording(GetParam().member), GetParam().couple);
}

INSTANTIATE_TEST_SUITE_P(Wordings, WordingTest, ::testing::ValuesIn(kWordings),
                         [](const auto& info) { return std::string(info.param.member); });

class WordingDetailTest : public WordingTest {};

TEST_F(WordingDetailTest, BaseAnswersOfTheProductsWordingsAreTheNumberZero) {
  for (const char* member : {"NaamFiPa()", "SofiNr()", "GebJaarAangever()", "GebJaarPartner()",
                             "NaamAangGezamenlijk()", "NaamFiPaGezamenlijk()"}) {
    const GomValue value = Read(std::string("txt.") + member);
    EXPECT_EQ(value.Kind(), ValueKind::Number) << member;
    EXPECT_EQ(value.NumberValue(), 0) << member;
  }
  EXPECT_EQ(Read("txt.BelJaar()").Kind(), ValueKind::Text);
}

TEST_F(WordingDetailTest, AgeSwitchAndDeadlineDate) {
  // With age27 set, both DatumJonger27 wordings give the year of InBelJaar27. That is 2013 - 27 -
  // 1 = 1985, just as InBelJaar12 is 2013 - 12 - 1 = 2000.
  Root().age27 = true;
  EXPECT_EQ(Wording("DatumJonger27Jonger12"), "1985");
  EXPECT_EQ(Wording("DatumJonger27Jonger18"), "1985");
  host->identity.deadlineDateText = "30-04-2015";
  // The deadline text "30-04-2015" is rewritten with the month spelled out.
  EXPECT_EQ(Wording("UitersteVerzendDatum"), "30 april 2015");
}

TEST_F(WordingDetailTest, PrintFileOfThePrinter) {
  Write("printerInst.filename", Text("aangifte"));
  // The print file is the data folder plus the printer's file name plus ".txt".
  EXPECT_EQ(Wording("PrintBestand"), dataFolder + "aangifte.txt");
}

TEST_F(WordingDetailTest, FormattingHelpers) {
  CTxtRepl& txt = *Root().Wording();
  // AmountText puts the same prefix as EuroTeken before the number and groups thousands with dots.
  // An empty Number gives the prefix alone.
  EXPECT_EQ(txt.AmountText(GomValue::FromInt(1234567)).Text(),
            "e\xA0"
            "1.234.567");
  EXPECT_EQ(txt.AmountText(GomValue::WithKind(ValueKind::Number)).Text(), "e\xA0");
  // Nine digits are grouped 4, 2 and 3: "123456782" becomes "1234.56.782".
  EXPECT_EQ(txt.PlainText(Text("123456782")).Text(), "1234.56.782");
  // Day and month are padded to two digits.
  EXPECT_EQ(txt.DateText(GomValue::FromDate(5, 6, 2013)).Text(), "05-06-2013");
}

}  // namespace
