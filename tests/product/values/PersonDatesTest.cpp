// Day-months against the birth date of the current person.
#include <gtest/gtest.h>

#include "core/components/PersonDates.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

class PersonDatesTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    ProductTreeTest::SetUp();
    Model().SetFiscalPartner(true);  // the partner's birth date reads
    Write("/aangever.geboorte.dGeboorte", GomValue::FromText("15-06-1948"));
    Write("/partner.geboorte.dGeboorte", GomValue::FromText("15-06-2013"));
  }
  static GomValue Dm(int day, int month) { return GomValue::FromDayMonth(day, month); }
};

TEST_F(PersonDatesTest, BeforeTheBirthDateOfTheCurrentPerson) {
  EXPECT_FALSE(DayMonthBeforeBirthDate(Dm(14, 6)));  // the filer was born long before 2013
  host->person = Person::kPartner;
  EXPECT_TRUE(DayMonthBeforeBirthDate(Dm(14, 6)));
  EXPECT_FALSE(DayMonthBeforeBirthDate(Dm(15, 6)));  // the birthday itself is not before
  EXPECT_FALSE(DayMonthBeforeBirthDate(GomValue::WithKind(ValueKind::DayMonth)));
}

TEST_F(PersonDatesTest, OnOrAfterTheSixtyFifthBirthday) {
  EXPECT_FALSE(DayMonthOnOrAfter65thBirthday(Dm(14, 6)));
  EXPECT_TRUE(DayMonthOnOrAfter65thBirthday(Dm(15, 6)));
  EXPECT_TRUE(DayMonthOnOrAfter65thBirthday(Dm(31, 12)));
  EXPECT_FALSE(DayMonthOnOrAfter65thBirthday(GomValue::WithKind(ValueKind::DayMonth)));
}

TEST_F(PersonDatesTest, WithoutABirthDateNothingHolds) {
  Write("/aangever.geboorte.dGeboorte", GomValue::FromText(""));
  EXPECT_FALSE(DayMonthBeforeBirthDate(Dm(1, 1)));
  EXPECT_FALSE(DayMonthOnOrAfter65thBirthday(Dm(31, 12)));
}

}  // namespace
