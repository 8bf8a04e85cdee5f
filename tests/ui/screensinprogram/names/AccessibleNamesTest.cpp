// What a screen reader calls every input of the shipped screens, in the running program (started
// as its entry starts it, the real factory and form engine on the built resource folder), plain
// and in screen-reader mode (-A): a couple's joint request with every income and situation
// ticked, so that the task list opens every screen, for the filer and the partner, each insured
// part of the year for both groups of national insurance (two periods) and with foreign wage
// rows of countries that ask whether it is a pension and whether it was earned on a ship, and
// rows of an artist of a country that asks whether it withheld tax. On each screen every shown
// input (text field, tick box, radio button, list) has a name that says what to type (not empty,
// no toolkit word, no bare number, no bare date mask) and no two inputs read alike as a screen
// reader says them: their role, name and description and the texts of what labels them (two
// labels of one text say the same; on the wages screen not even the relations tell apart: its
// blocks that share their columns say their block); and a table pins the exact names of a field
// in a row under its column heading, a field under its section, a radio button with its
// question and a tick box with its income and person.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/WxControlScreen.h"

namespace {

MainController& Main() { return *ProgramMainScreen(); }

WxPlatformControl* ContentArea() {
  WxFactory* factory = WxFactory::Current();
  auto* main =
      factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
  return main != nullptr ? main->ContentArea() : nullptr;
}

// One input as a screen reader meets it (UTF-8).
struct Input {
  std::string role;
  std::string name;
  std::string description;
  std::vector<AccessibleTarget> labels;  // what it is labelled by
  const void* continues = nullptr;       // the field it continues (a period's end)
};

std::string Describe(const Input& input) {
  std::string text = input.role + " \"" + input.name + "\"";
  for (const AccessibleTarget& label : input.labels) text += " labelled by \"" + label.name + "\"";
  if (input.continues != nullptr) text += " continuing the field before";
  if (!input.description.empty()) text += " (" + input.description + ")";
  return text;
}

bool IsInput(wxWindow& window, WxPlatformControl& control) {
  if (dynamic_cast<WxControlLabelBase*>(&control) != nullptr) return false;
  if (dynamic_cast<wxCheckBox*>(&window) != nullptr ||
      dynamic_cast<wxRadioButton*>(&window) != nullptr ||
      dynamic_cast<wxChoice*>(&window) != nullptr)
    return true;
  auto* text = dynamic_cast<wxTextCtrl*>(&window);
  return text != nullptr && control.IsTextInput() && text->IsEditable();
}

void CollectInputs(wxWindow& window, std::vector<Input>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (control != nullptr && IsInput(*child, *control)) {
      out.push_back({AccessibleRole(*child), std::string(AccessibleName(*child)),
                     std::string(AccessibleDescription(*child)), AccessibleLabels(*child),
                     AccessibleFlowsFrom(*child)});
    }
    CollectInputs(*child, out);
  }
}

// The words the toolkit or the library puts where a window has no name of its own.
constexpr std::string_view kToolkitWords[] = {
    "text",  "panel", "filler",     "check box", "radio button", "combo box", "push button",
    "frame", "label", "wxTextCtrl", "checkBox",  "radioButton",  "choice",    "unknown"};

// Why the name says nothing of what to type; empty when it does.
std::string Meaningless(const std::string& name) {
  if (name.find_first_not_of(" \t\n") == std::string::npos) return "empty";
  for (std::string_view word : kToolkitWords)
    if (name == word) return "a toolkit word";
  if (std::ranges::all_of(name, [](unsigned char c) {
        return std::isdigit(c) != 0 || std::ispunct(c) != 0 || std::isspace(c) != 0;
      }))
    return "a bare number";
  if (name.front() == ' ' || name.front() == '(') return "no question before its mask";
  return {};
}

struct Mode {
  const char* name;
  bool screenReader;
};
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

// An exact name a screen reader reads for an input of a screen.
enum class In { kBoth, kPlain, kScreenReader };
struct Pinned {
  In mode;
  std::string_view screen;  // as the sweep names it: the content's name, " (partner)" added
  std::string_view role;
  std::string_view name;
  // What labels it, or describes it: the heading, question, income or situation. In
  // screen-reader mode the row's own label before the field reads the whole name.
  std::string_view label;
};

const Pinned kPinned[] = {
    // A field in a row under its column heading: the heading, and the row when there are more.
    {In::kBoth, "LOON", "text", "Naam van de verzekeraar of bank, regel 2",
     "Naam van de verzekeraar of bank"},
    {In::kBoth, "LOON (partner)", "text", "Naam van de instantie, regel 1",
     "Naam van de instantie"},
    {In::kBoth, "EIGENWON", "text", "WOZ-waarde, regel 2", "WOZ-waarde"},
    // The two dates of a period: its start and its end, in the period's own words when it has
    // them, under the heading or question of the period.
    {In::kPlain, "EIGENWON", "text", "Periode van, regel 2", "Periode (van - tot en met)"},
    {In::kPlain, "EIGENWON", "text", "Periode tot en met, regel 2", "Periode (van - tot en met)"},
    {In::kScreenReader, "EIGENWON", "text", "Periode van, regel 2 (ddmm)", "Periode van, regel 2"},
    {In::kScreenReader, "EIGENWON", "text", "Periode tot en met, regel 2 (ddmm)",
     "Periode tot en met, regel 2"},
    {In::kPlain, "AANGEVER", "text",
     "In welke periode stond u op hetzelfde adres ingeschreven? begindatum",
     "In welke periode stond u op hetzelfde adres ingeschreven?"},
    {In::kPlain, "AANGEVER", "text",
     "In welke periode stond u op hetzelfde adres ingeschreven? einddatum",
     "In welke periode stond u op hetzelfde adres ingeschreven?"},
    {In::kScreenReader, "AANGEVER", "text",
     "In welke periode stond u op hetzelfde adres ingeschreven? einddatum (ddmm)",
     "In welke periode stond u op hetzelfde adres ingeschreven?"},
    // Blocks of rows that share their columns: each field also says its block, the kind of
    // income that opens it or the heading over it.
    {In::kBoth, "LOON", "text", "Loon voor de loonheffing, regel 1, Loon uit dienstbetrekking",
     "Loon voor de loonheffing"},
    {In::kBoth, "LOON", "text", "Loon voor de loonheffing, regel 1, Uitkeringen en pensioen",
     "Loon voor de loonheffing"},
    {In::kBoth, "LOON (partner)", "text",
     "Loon voor de loonheffing, regel 1, Loon uit dienstbetrekking", "Loon voor de loonheffing"},
    {In::kBoth, "LOON (partner)", "text",
     "Loon voor de loonheffing, regel 1, Uitkeringen en pensioen", "Loon voor de loonheffing"},
    {In::kBoth, "DUBBEL", "text",
     "Omschrijving, regel 1, Loon of pensioen waarop buitenlandse belasting is ingehouden",
     "Omschrijving"},
    {In::kBoth, "DUBBEL", "text", "Bedrag, regel 1, Inkomsten als artiest of sporter", "Bedrag"},
    {In::kBoth, "DUBBEL", "combo box", "Land, regel 1, Andere inkomsten uit het buitenland",
     "Land"},
    {In::kBoth, "DUBBEL", "text",
     "Omschrijving, regel 1, Box 2: inkomen uit aanmerkelijk belang waarop buitenlandse "
     "belasting is ingehouden",
     "Omschrijving"},
    {In::kBoth, "DUBBEL (partner)", "text",
     "Bedrag, regel 1, Aandelen waarop buitenlandse belasting is ingehouden", "Bedrag"},
    // A kind of foreign income answers the question over it, not the box before its part.
    {In::kBoth, "DUBBEL", "check box",
     "Loon of pensioen waarop buitenlandse belasting is ingehouden",
     "Welke inkomsten uit het buitenland had u?"},
    {In::kBoth, "DUBBEL", "check box", "Onroerende zaken in het buitenland",
     "Welke bezittingen in het buitenland had u?"},
    // A question's answers: radio buttons labelled by it; in screen-reader mode one list.
    {In::kPlain, "AANGEVER", "radio button", "Ja",
     "Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?"},
    {In::kPlain, "AANGEVER", "radio button", "Ik woonde samen, maar was niet getrouwd",
     "Wat was uw situatie in 2013?"},
    {In::kScreenReader, "AANGEVER", "combo box",
     "Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?", ""},
    // A tick box of who had an income or a situation: what it is about, and the person.
    {In::kBoth, "VBOX11", "check box", "Loon of een uitkering (ook pensioen, AOW en WW), u",
     "Loon of een uitkering (ook pensioen, AOW en WW)"},
    {In::kBoth, "VBOX11 (partner)", "check box", "Winst uit een onderneming, uw fiscale partner",
     "Winst uit een onderneming"},
    {In::kBoth, "OVERSIT", "check box", "Bijzondere situaties, Jan de Vries",
     "Bijzondere situaties"},
};

// Screens whose inputs a screen reader tells apart by their names alone: fields of blocks that
// share their columns say their block.
constexpr std::string_view kApartByName[] = {"LOON", "LOON (partner)"};

// Inputs of one text under two sections, or in two rows: each says its section or row.
const Pinned kPinnedApart[] = {
    {In::kBoth, "INKONDNM", "text", "Opbrengsten, Resultaat uit overig werk", "Opbrengsten"},
    {In::kBoth, "INKONDNM", "text", "Kosten, Resultaat uit overig werk", "Kosten"},
    {In::kBoth, "INKONDNM", "text",
     "Opbrengsten, Resultaat uit het beschikbaar stellen van bezittingen", "Opbrengsten"},
    {In::kBoth, "INKONDNM (partner)", "text",
     "Kosten, Resultaat uit het beschikbaar stellen van bezittingen", "Kosten"},
    {In::kPlain, "BIJZSIT", "text", "In welke periode was dat? begindatum, AOW en Anw",
     "In welke periode was dat?"},
    {In::kPlain, "BIJZSIT", "text",
     "In welke periode was dat? einddatum, AWBZ en Zorgverzekeringswet",
     "In welke periode was dat?"},
    {In::kScreenReader, "BIJZSIT (partner)", "text",
     "In welke periode was dat? begindatum, AWBZ en Zorgverzekeringswet (ddmm)",
     "In welke periode was dat? begindatum, AWBZ en Zorgverzekeringswet (ddmm)"},
    {In::kScreenReader, "BIJZSIT (partner)", "text",
     "In welke periode was dat? einddatum, AOW en Anw (ddmm)",
     "In welke periode was dat? einddatum, AOW en Anw (ddmm)"},
    // A question in a row: a list in screen-reader mode, radio buttons described by it in plain.
    {In::kScreenReader, "DUBBEL", "combo box",
     "Is dit een pensioen of uitkering uit dit land?, regel 2",
     "Is dit een pensioen of uitkering uit dit land?, regel 2"},
    {In::kScreenReader, "DUBBEL (partner)", "combo box",
     "Werkte uw fiscale partner op een schip of vliegtuig uit dit land?, regel 4",
     "Werkte uw fiscale partner op een schip of vliegtuig uit dit land?, regel 4"},
    {In::kScreenReader, "DUBBEL", "combo box",
     "Is in dit land belasting ingehouden op deze inkomsten?, regel 1",
     "Is in dit land belasting ingehouden op deze inkomsten?, regel 1"},
    {In::kPlain, "DUBBEL", "radio button", "Ja",
     "Is dit een pensioen of uitkering uit dit land?, regel 1"},
    {In::kPlain, "DUBBEL (partner)", "radio button", "Nee",
     "Werkte uw fiscale partner op een schip of vliegtuig uit dit land?, regel 3"},
    {In::kPlain, "DUBBEL", "radio button", "Nee",
     "Is in dit land belasting ingehouden op deze inkomsten?, regel 2"},
};

// Foreign income for both persons with every box and every kind of income ticked, so that its
// screen shows all its blocks of rows: two wage rows from a country that asks whether it is a
// pension (Canada), two from one that asks whether it was earned on a ship (Greece), two rows of
// an artist from one that asks whether it withheld tax (Aruba).
void TickEveryForeignIncome() {
  for (const std::string person : {"aangever", "partner"}) {
    SetMember(person + ".oversit.dubbelBelCheck.bGeselecteerd", "J");
    const std::string screen = person + ".oversit.dubbelBel.";
    for (const char* box :
         {"bDubbelBelBox1", "bDubbelBelBox2", "bDubbelBelBox3", "dubbelBelBox1.bLoonGeselecteerd",
          "dubbelBelBox1.bSportGeselecteerd", "dubbelBelBox1.bDividendGeselecteerd",
          "dubbelBelBox1.bOverigGeselecteerd", "dubbelBelBox3.bOnroerendGeselecteerd",
          "dubbelBelBox3.bAandelenGeselecteerd"})
      SetMember(screen + box, "J");
    const auto fillRows = [&](const std::string& block, const std::vector<const char*>& countries) {
      SetMember(screen + block + ".iAantalZichtbareRegels", std::to_string(countries.size()));
      for (std::size_t row = 0; row < countries.size(); ++row) {
        const std::string at = screen + block + ".regels(" + std::to_string(row) + ").";
        SetMember(at + "sOmschrijving", "Werk");
        SetMember(at + "wBedrag", "1000");
        SetMember(at + "land.sAntwoord", countries[row]);
      }
    };
    fillRows("dubbelBelBox1.verrekeningLoon", {"CAN", "CAN", "GRC", "GRC"});
    fillRows("dubbelBelBox1.verrekeningSport", {"ABW", "ABW"});
  }
}

// Special situations for both persons, each insured part of the year for the old-age and
// survivors' pensions and for the long-term care and health insurance: both periods show.
void InsurePartOfTheYear() {
  for (const std::string person : {"aangever", "partner"}) {
    SetMember(person + ".oversit.bijzondereSituatiesCheck.bGeselecteerd", "J");
    const std::string screen = person + ".oversit.bijzondereSituaties.";
    SetMember(screen + "alleenPVVraag.cAntwoord", "N");
    SetMember(screen + "prmVolk.verzekerdAowAnwVraag.cAntwoord", "J");
    SetMember(screen + "prmVolk.verzekerdAWBZVraag.cAntwoord", "J");
  }
}

// A text as a screen reader says it: its line breaks (a wrapped label's) are blanks.
std::string Words(const std::string& text) {
  std::istringstream in(text);
  std::string said;
  for (std::string word; in >> word;) said += (said.empty() ? "" : " ") + word;
  return said;
}

// Two inputs a screen reader says alike: the same role, name and description, labelled by the
// same texts.
std::string SaidAs(const Input& input) {
  const auto words = &Words;
  std::string key = input.role + "|" + words(input.name) + "|" + words(input.description);
  for (const AccessibleTarget& label : input.labels) key += "|" + words(label.name);
  return key;
}

class AccessibleNamesTest : public ProgramTest, public testing::WithParamInterface<Mode> {};

TEST_P(AccessibleNamesTest, EveryInputOfEveryTaskScreenHasAMeaningfulName) {
  DialogHand hand(wxID_YES);
  StartupOptions options = Options();
  options.commandLine.invertDetection = GetParam().screenReader;
  ASSERT_TRUE(Start(std::move(options)));
  FillEveryScreen();
  TickEveryForeignIncome();
  InsurePartOfTheYear();
  KeepFilledRequest();
  PumpPending();

  const bool dump = std::getenv("TARVALON_DUMP_NAMES") != nullptr;
  std::map<std::string, std::vector<Input>> screens;
  bool partnerOpened = false;
  for (TaskController* task : Main().Tasks()->Tasks()) {
    if (!Main().GotoTask(task)) continue;
    PumpPending();
    const std::string screen = Engine().screens->ContentScreenName().value_or("") +
                               (task->GetPerson() == Person::kPartner ? " (partner)" : "");
    partnerOpened = partnerOpened || task->GetPerson() == Person::kPartner;
    WxPlatformControl* content = ContentArea();
    ASSERT_TRUE(content != nullptr && content->GetWindow() != nullptr) << screen;
    std::vector<Input>& inputs = screens[screen];
    inputs.clear();
    CollectInputs(*content->GetWindow(), inputs);
    std::map<std::string, int> seen;
    std::map<std::string, int> named;
    const bool apartByName = std::ranges::find(kApartByName, screen) != std::end(kApartByName);
    for (const Input& input : inputs) {
      if (dump) std::cout << screen << ": " << Describe(input) << "\n";
      if (apartByName) {
        EXPECT_EQ(++named[input.name], 1) << screen << ": two inputs named " << Describe(input);
      }
      const std::string why = Meaningless(input.name);
      EXPECT_EQ(why, "") << screen << ": " << Describe(input);
      // What labels it reads its text as written, however it wraps it on the screen.
      for (const AccessibleTarget& label : input.labels)
        EXPECT_EQ(label.name.find('\n'), std::string::npos) << screen << ": " << Describe(input);
      // Told apart by what a screen reader says: the role, name and description, and the texts
      // of what labels it.
      EXPECT_EQ(++seen[SaidAs(input)], 1) << screen << ": two inputs read " << Describe(input);
    }
  }
  EXPECT_GE(screens.size(), 20U);
  EXPECT_TRUE(partnerOpened);

  std::vector<Pinned> pinnedNames(std::begin(kPinned), std::end(kPinned));
  pinnedNames.insert(pinnedNames.end(), std::begin(kPinnedApart), std::end(kPinnedApart));
  for (const Pinned& pinned : pinnedNames) {
    if (pinned.mode == (GetParam().screenReader ? In::kPlain : In::kScreenReader)) continue;
    const auto found = screens.find(std::string(pinned.screen));
    ASSERT_NE(found, screens.end()) << pinned.screen << " was not opened";
    const auto about = [&](const std::string& text) {
      return Words(text).starts_with(Words(std::string(pinned.label)));
    };
    const bool named = std::ranges::any_of(found->second, [&](const Input& input) {
      return input.role == pinned.role && input.name == pinned.name &&
             (pinned.label.empty() || about(input.description) ||
              std::ranges::any_of(input.labels,
                                  [&](const AccessibleTarget& l) { return about(l.name); }));
    });
    EXPECT_TRUE(named) << pinned.screen << ": no " << pinned.role << " \"" << pinned.name
                       << "\" labelled or described by \"" << pinned.label << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, AccessibleNamesTest,
                         testing::Values(Mode{"plain", false}, Mode{"screen_reader", true}),
                         [](const testing::TestParamInfo<Mode>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
