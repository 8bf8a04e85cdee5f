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
  // Any component of the tree asks; the current person decides whose birth date counts.
  static const Component& Asker() { return *CGOM::Root(); }
};

TEST_F(PersonDatesTest, BeforeTheBirthDateOfTheCurrentPerson) {
  EXPECT_FALSE(DayMonthBeforeBirthDate(Asker(), Dm(14, 6)));  // the filer was born long before 2013
  host->person = Person::kPartner;
  EXPECT_TRUE(DayMonthBeforeBirthDate(Asker(), Dm(14, 6)));
  EXPECT_FALSE(DayMonthBeforeBirthDate(Asker(), Dm(15, 6)));  // the birthday itself is not before
  EXPECT_FALSE(DayMonthBeforeBirthDate(Asker(), GomValue::WithKind(ValueKind::DayMonth)));
}

TEST_F(PersonDatesTest, OnOrAfterTheSixtyFifthBirthday) {
  EXPECT_FALSE(DayMonthOnOrAfter65thBirthday(Asker(), Dm(14, 6)));
  EXPECT_TRUE(DayMonthOnOrAfter65thBirthday(Asker(), Dm(15, 6)));
  EXPECT_TRUE(DayMonthOnOrAfter65thBirthday(Asker(), Dm(31, 12)));
  EXPECT_FALSE(DayMonthOnOrAfter65thBirthday(Asker(), GomValue::WithKind(ValueKind::DayMonth)));
}

TEST_F(PersonDatesTest, WithoutABirthDateNothingHolds) {
  Write("/aangever.geboorte.dGeboorte", GomValue::FromText(""));
  EXPECT_FALSE(DayMonthBeforeBirthDate(Asker(), Dm(1, 1)));
  EXPECT_FALSE(DayMonthOnOrAfter65thBirthday(Asker(), Dm(31, 12)));
}

}  // namespace
