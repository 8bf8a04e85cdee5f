/*
 * Drives markup::Escaped through a table in which each MarkupCase pairs an input text and a quote
 * mode with the exact expected output. The cases show that <, > and & become entities, that an
 * existing entity is escaped again, that double quotes become entities only under
 * Quotes::kEscaped, and that bytes above 0x7F pass through unchanged.
 */
#include "core/text/Markup.h"

#include <gtest/gtest.h>

namespace {

struct MarkupCase {
  const char* text;
  markup::Quotes quotes;
  const char* escaped;
};

class EscapedMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(EscapedMarkup, WritesTheCharactersMarkupReadsAsEntities) {
  EXPECT_EQ(markup::Escaped(GetParam().text, GetParam().quotes), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapedMarkup,
    ::testing::Values(MarkupCase{"", markup::Quotes::kEscaped, ""},
                      MarkupCase{"a < b & c > d", markup::Quotes::kEscaped,
                                 "a &lt; b &amp; c &gt; d"},
                      // An entity already written stays the text it is.
                      MarkupCase{"&amp;", markup::Quotes::kEscaped, "&amp;amp;"},
                      MarkupCase{"zei \"ja\"", markup::Quotes::kEscaped, "zei &quot;ja&quot;"},
                      MarkupCase{"zei \"ja\"", markup::Quotes::kKept, "zei \"ja\""},
                      // Windows-1252 bytes pass untouched.
                      MarkupCase{"caf\xe9 \x80", markup::Quotes::kEscaped, "caf\xe9 \x80"}));

}  // namespace
