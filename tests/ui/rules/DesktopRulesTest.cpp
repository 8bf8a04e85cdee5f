/*
 * Tests three standalone desktop rules with table data: reading an on/off override string,
 * recognising high-contrast theme names, and deciding whether a URL may be handed on to be opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/rules/DesktopRules.h"

namespace {

TEST(SwitchOverride, Values) {
  // A missing, empty or unrecognised value gives no override at all rather than false. The
  // recognised words match regardless of case, as TRUE, On, No and OFF show.
  EXPECT_EQ(ParseSwitchOverride(nullptr), std::nullopt);
  EXPECT_EQ(ParseSwitchOverride(""), std::nullopt);
  EXPECT_EQ(ParseSwitchOverride("maybe"), std::nullopt);
  for (const char* on : {"1", "yes", "TRUE", "On"}) EXPECT_EQ(ParseSwitchOverride(on), true) << on;
  for (const char* off : {"0", "No", "false", "OFF"})
    EXPECT_EQ(ParseSwitchOverride(off), false) << off;
}

TEST(HighContrastTheme, Names) {
  for (const char* name :
       {"HighContrast", "HighContrastInverse", "high-contrast", "Adwaita-HighContrast"})
    EXPECT_TRUE(IsHighContrastThemeName(name)) << name;
  // Adwaita, its dark variant and the partial words Contrast and High are refused; each accepted
  // name carries HighContrast or high-contrast.
  for (const char* name : {"Adwaita", "Adwaita-dark", "", "Contrast", "High"})
    EXPECT_FALSE(IsHighContrastThemeName(name)) << name;
}

struct UrlCase {
  const char* url;
  bool openable;
};

class Urls : public testing::TestWithParam<UrlCase> {};

TEST_P(Urls, OnlyHttpsWithAHost) { EXPECT_EQ(IsOpenableUrl(GetParam().url), GetParam().openable); }

// Only https with a non-empty host passes, with the scheme in any case. The URL is refused for an
// empty host, an empty user part before the host, a leading option, a space, a quote, angle
// brackets, a newline or a byte above 127.
INSTANTIATE_TEST_SUITE_P(
    Table, Urls,
    testing::Values(
        UrlCase{"https://ondertekenen.example/teken?berichtID=ABC123", true},
        UrlCase{"https://host.example/a?berichtID=1&bericht2ID=2", true},
        UrlCase{"HTTPS://host.example/", true}, UrlCase{"https://127.0.0.1:8443/x", true},
        UrlCase{"http://host.example/", false}, UrlCase{"https://", false},
        UrlCase{"https:///etc/passwd", false}, UrlCase{"file:///etc/passwd", false},
        UrlCase{"javascript:alert(1)", false}, UrlCase{"--help https://host.example/", false},
        UrlCase{"https://host.example/a b", false}, UrlCase{"https://host.example/\"x", false},
        UrlCase{"https://host.example/<x>", false}, UrlCase{"https://host.example/\n", false},
        UrlCase{"https://host.example/\xE9", false}, UrlCase{"https://@host.example/", false}));

TEST(Urls, LengthLimit) {
  const std::string base = "https://host.example/";
  // The limit counts the whole URL: the first string is exactly 2048 characters long and passes,
  // the second is 2049 and fails.
  EXPECT_TRUE(IsOpenableUrl(base + std::string(2048 - base.size(), 'a')));
  EXPECT_FALSE(IsOpenableUrl(base + std::string(2049 - base.size(), 'a')));
}

}  // namespace
