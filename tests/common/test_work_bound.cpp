// The one bound of a press: rows counted against it, ranges checked before their
// loop runs, the bound as the program writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/work_bound.h"
#include "test_support.h"

namespace {
namespace test_work_bound {

TEST(Work_Bound, RowsAreTakenUpToTheBoundAndTheFirstRefusalIsToldOnce) {
    work::Row_Bound rows(3);
    EXPECT_TRUE(rows.Take());
    EXPECT_TRUE(rows.Take());
    EXPECT_TRUE(rows.Take());
    EXPECT_FALSE(rows.Reached());
    EXPECT_FALSE(rows.Take());
    EXPECT_TRUE(rows.Reached());
    EXPECT_TRUE(rows.First_Refusal());
    EXPECT_FALSE(rows.Take());
    EXPECT_FALSE(rows.First_Refusal()) << "said once";
    EXPECT_EQ(rows.Taken(), 3);
    EXPECT_EQ(work::Row_Bound().Most(), work::Most_Rows);
}

struct Range_Case {
    double start, end, step, rows;
};

TEST(Work_Bound, RangeRowsCountTheValuesOfTheLoop) {
    const double inf = std::numeric_limits<double>::infinity();
    const Range_Case cases[] = {
        {1000, 8000, 500, 15},       // 1000, 1500, ..., 8000
        {0, 1, 0.1, 11},             // the last value lands on the end by rounding
        {0, 0, 1, 1},                // one value
        {5, 4, 1, 0},                // the end below the start
        {0, 10, 0, 0},               // no step
        {0, 10, -1, 0},              // a step that goes back
        {0, inf, 1, 0},              // an end that is no number
        {0, 999999999, 1e-9, 999999999e9 + 1},
    };
    for (const Range_Case& c : cases)
        EXPECT_DOUBLE_EQ(work::Range_Rows(c.start, c.end, c.step), c.rows) << c.start << " " << c.end << " " << c.step;
    EXPECT_TRUE(work::Range_Within_Bound(1, work::Most_Rows, 1));
    EXPECT_FALSE(work::Range_Within_Bound(0, work::Most_Rows, 1));
    EXPECT_FALSE(work::Range_Within_Bound(0, 1, 1e-300)) << "a quotient too large for any count";
}

TEST(Work_Bound, TheBoundIsWrittenWithTheProgramsGrouping) {
    Use_Decimal_Comma(false);
    EXPECT_EQ(work::Most_Rows_Text(), "10,000");
    Use_Decimal_Comma(true);
    EXPECT_EQ(work::Most_Rows_Text(), "10.000");
    Use_Decimal_Comma(false);
}

}  // namespace test_work_bound
}  // namespace
