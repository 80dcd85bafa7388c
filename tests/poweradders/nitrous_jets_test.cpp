#include "poweradders/nitrous_jets.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>

#include "common/number_text.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace nitrous_jets_test {

using namespace nitrous;

namespace {

// The figures of one "&Fuel Jet Size/NO HP" press with the window's initial
// values (0.024 jets x 8, 950 psi, 6 psi fuel, 8 cylinders, gravities 0.740,
// 0.790, 0.790, 0.780), as the window formats them.
struct Press {
    QString HP, Retard, Plugs, Gas, Methanol, Ethanol, E85;
};

Press Press_With(const Method& m, double jet = 0.024, double jets = 8, double bottle = 950, double fuel = 6,
                 double cylinders = 8) {
    const double hp = Horsepower(jet, jets, m.HP_Per_Square_Inch, bottle);
    const Advice a = Timing_And_Plugs(hp, cylinders, m.Lean);
    const double d0 = Base_Fuel_Jet(jet, m.Fuel_Area_Ratio, bottle, fuel, m.Base_Fuel_Pressure);
    return {Fmt_P1(hp),
            Fmt_P1(a.Retard_Low) + " - " + Fmt_P1(a.Retard_High),
            Fmt_P1(a.Plugs_Low) + " - " + Fmt_P1(a.Plugs_High),
            Fmt_Max8(Gas_Jet(d0, 0.74)),
            Fmt_Max8(Alcohol_Jet(d0, Methanol, 0.79)),
            Fmt_Max8(Alcohol_Jet(d0, Ethanol, 0.79)),
            Fmt_Max8(Alcohol_Jet(d0, E85, 0.78))};
}

}  // namespace

TEST(Nitrous_Jets, EveryMethodWithTheInitialValues) {
    struct Case {
        int method;
        Press expected;
    } cases[] = {
        {0, {"208.1", "5.5 - 8.3", "1.4 - 2.1", "0.022768", "0.034153", "0.029423", "0.026998"}},
        {4, {"153.8", "6.2 - 7.7", ".9 - 1.1", "0.018435", "0.027652", "0.023823", "0.021859"}},
        {1, {"177.3", "4.7 - 7.1", "1.2 - 1.8", "0.024", "0.036", "0.031015", "0.028458"}},
    };
    for (const Case& c : cases) {
        const Press p = Press_With(Methods[size_t(c.method)]);
        EXPECT_EQ(p.HP, c.expected.HP) << c.method;
        EXPECT_EQ(p.Retard, c.expected.Retard) << c.method;
        EXPECT_EQ(p.Plugs, c.expected.Plugs) << c.method;
        EXPECT_EQ(p.Gas, c.expected.Gas) << c.method;
        EXPECT_EQ(p.Methanol, c.expected.Methanol) << c.method;
        EXPECT_EQ(p.Ethanol, c.expected.Ethanol) << c.method;
        EXPECT_EQ(p.E85, c.expected.E85) << c.method;
    }
    // "Base K-Y 5.5": the horsepower and advice of "Base K-Y", a smaller gasoline jet.
    const Press ky55 = Press_With(Methods[5]);
    const Press ky = Press_With(Methods[4]);
    EXPECT_EQ(ky55.HP, ky.HP);
    EXPECT_EQ(ky55.Retard, ky.Retard);
    EXPECT_EQ(ky55.Plugs, ky.Plugs);
    EXPECT_EQ(ky55.Gas, "0.018038");
}

TEST(Nitrous_Jets, FiguresDerivedByHand) {
    // Two jets of 0.040 at 1100 psi, "Base 1": area 0.0012566 sq in each,
    // 2 x 0.00125664 x 49000 x sqrt(1100/950) = 132.51 HP.
    const double hp = Horsepower(0.040, 2, 49000, 1100);
    EXPECT_NEAR(hp, 2 * 0.0012566370614359 * 49000 * std::sqrt(1100.0 / 950.0), 1e-9);
    EXPECT_NEAR(hp, 132.51, 0.01);
    // Six cylinders: retard 132.51 x 8 / 6 / 75 x 2 = 4.712, plugs 132.51 x 8 / 6 / 150 = 1.178.
    const Advice a = Timing_And_Plugs(hp, 6, false);
    EXPECT_NEAR(a.Retard_Low, hp * 8 / 6 / 75 * 2, 1e-12);
    EXPECT_NEAR(a.Retard_High, a.Retard_Low * 1.5, 1e-12);
    EXPECT_NEAR(a.Plugs_Low, hp * 8 / 6 / 150, 1e-12);
    // The fuel jet at the base pressure and "Base 1" area ratio equals the nitrous
    // jet scaled by the fourth root of the bottle-pressure ratio.
    const double d0 = Base_Fuel_Jet(0.040, 1.0, 1100, 6, 6);
    EXPECT_NEAR(d0, 0.040 * std::pow(1100.0 / 950.0, 0.25), 1e-12);
    // The inverse gives the jet back.
    EXPECT_NEAR(Jet_Size_For(hp, 2, 49000, 1100), 0.040, 1e-12);
}

TEST(Nitrous_Jets, FollowOnsOfTheFirstPress) {
    const Method& m = Methods[0];
    // The displayed gasoline jet is rounded, so the fuel pressure comes back near 6.
    EXPECT_EQ(Fmt_F4(Fuel_Pressure_For(0.022768, 0.024, m.Fuel_Area_Ratio, 950, m.Base_Fuel_Pressure)), "6.0004");
    EXPECT_EQ(Fmt_F4(Flow_Jet(0.022768, 8)), "0.0644");
    EXPECT_EQ(Fmt_F4(Flow_Jet(0.022768, 8, 0.048, 2)), "0.0936");
    EXPECT_EQ(Fmt_Max8(Converted_Jet(0.022768, 0.74, Methanol, 0.79)), "0.034152");
    EXPECT_EQ(Fmt_Max8(Converted_Jet(0.022768, 0.74, Ethanol, 0.79)), "0.029423");
    EXPECT_EQ(Fmt_Max8(Converted_Jet(0.022768, 0.74, E85, 0.78)), "0.026997");
    EXPECT_EQ(Fmt_Max8(Jet_Size_For(208.1, 8, m.HP_Per_Square_Inch, 950)), "0.024");
}

TEST(Nitrous_Jets, JetsScaleHorsepowerNotFuelJets) {
    const Method& m = Methods[0];
    EXPECT_NEAR(Horsepower(0.024, 16, m.HP_Per_Square_Inch, 950), 2 * Horsepower(0.024, 8, m.HP_Per_Square_Inch, 950),
                1e-9);
    // Twice the cylinders halve the advice.
    const Advice a8 = Timing_And_Plugs(200, 8, false), a16 = Timing_And_Plugs(200, 16, false);
    EXPECT_NEAR(a16.Retard_Low * 2, a8.Retard_Low, 1e-12);
    EXPECT_NEAR(a16.Plugs_High * 2, a8.Plugs_High, 1e-12);
}

TEST(Nitrous_Jets, WhatCannotBeComputedIsNaN) {
    EXPECT_TRUE(std::isnan(Timing_And_Plugs(200, 0, false).Retard_Low));
    EXPECT_TRUE(std::isnan(Jet_Size_For(200, 0, 57500, 950)));
    EXPECT_TRUE(std::isnan(Gas_Jet(0.02, 0)));
    EXPECT_TRUE(std::isnan(Base_Fuel_Jet(0.024, 0.9, 950, 0, 6)));
    EXPECT_TRUE(std::isnan(Fuel_Pressure_For(0.022, 0.024, 0.9, 0, 6)));
    // A bottle pressure of 0 is no failure: no horsepower and no fuel jets.
    EXPECT_EQ(Fmt_P1(Horsepower(0.024, 8, 57500, 0)), ".0");
    EXPECT_EQ(Fmt_Max8(Gas_Jet(Base_Fuel_Jet(0.024, 0.9, 0, 6, 6), 0.74)), "0.0");
}

}  // namespace nitrous_jets_test
}  // namespace
