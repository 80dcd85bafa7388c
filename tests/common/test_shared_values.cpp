// The shared values: a fresh program's state and the Variant array elements.
#include <QStringLiteral>
#include <gtest/gtest.h>

#include "test_support.h"

// Gives entries of the global Shared non-default values and checks that Reset_Shared clears them,
// then pins the array sizes and how a Variant_Value reads as a number and as text under either
// decimal separator.
TEST(Shared_Values, FreshStateIsZeroAndEmpty) {
    Shared.Bore = 4.0;
    Shared.Trans_Ratios[3] = 1.0;
    Shared.Accel_RPM[960] = 7.0;
    Shared.Section_Heads[10] = "x";
    Reset_Shared();
    EXPECT_DOUBLE_EQ(Shared.Bore, 0.0);
    // Is_Empty is stricter than a comparison with 0, because an empty Variant also reads as 0.0
    // through To_Double.
    EXPECT_TRUE(Shared.Trans_Ratios[3].Is_Empty());
    EXPECT_DOUBLE_EQ(Shared.Accel_RPM[960], 0.0);
    EXPECT_TRUE(Shared.Section_Heads[10].isEmpty());
    EXPECT_EQ(Shared.Accel_Count, 0);
    EXPECT_EQ(Shared.Period, ".") << "the fixed number-text separators are there from the start";
}

TEST(Shared_Values, ArrayBounds) {
    // Each size is one more than the highest valid index: 961 elements make Accel_RPM[960] the
    // last.
    EXPECT_EQ(Shared.Accel_RPM.size(), 961u);
    EXPECT_EQ(Shared.Trans_Ratios.size(), 19u);
    EXPECT_EQ(Shared.Nitrous_Stage_Ramp.size(), 14u);
    EXPECT_EQ(Shared.Nitrous_Stage_HP.size(), 15u);
    EXPECT_EQ(Shared.Smooth_Data.size(), 3661u);
    EXPECT_EQ(Shared.Fit_X.size(), 80u);
    EXPECT_EQ(Shared.Spline_X.size(), 81u);
    EXPECT_EQ(Shared.Section_Heads.size(), 11u);
    EXPECT_EQ(Shared.SG_Table[11].size(), 14u);
}

TEST(Shared_Values, VariantElements) {
    // A copy, not a reference, so that it keeps the old settings while the global locale changes
    // below.
    const rt::Number_Locale saved = rt::Locale();
    Reset_Shared();
    Variant_Value empty, number(0.87), text(QStringLiteral("3.25")), junk(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(empty.To_Double(), 0.0);
    EXPECT_EQ(empty.To_Text(), "");
    EXPECT_DOUBLE_EQ(number.To_Double(), 0.87);
    EXPECT_EQ(number.To_Text(), "0.87");
    EXPECT_DOUBLE_EQ(text.To_Double(), 3.25);
    EXPECT_EQ(text.To_Text(), "3.25");
    EXPECT_THROW(junk.To_Double(), rt::Run_Error);

    // In decimal-comma mode a number shows with a comma and a stored "." text still reads.
    Use_Decimal_Comma(true);
    // The same object gave "0.87" above, so the separator is chosen when To_Text is called, not
    // when the value is stored.
    EXPECT_EQ(number.To_Text(), "0,87");
    EXPECT_DOUBLE_EQ(text.To_Double(), 3.25);
    Use_Decimal_Comma(false);
    rt::Locale() = saved;
}
