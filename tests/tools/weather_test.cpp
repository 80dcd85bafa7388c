// The weather arithmetic against figures worked out by hand from its formulas.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

#include <cmath>

#include "common/number_text.h"
#include "test_support.h"
#include "tools/weather.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace weather_test {

namespace {

using namespace weather;

std::string Text(const Figure& f, QString (*fmt)(double)) { return f ? fmt(*f).toStdString() : "<empty>"; }

Air_State Day(double P, double T, double RH) {
    Air_State s;
    s.Barometric_Pressure = P;
    s.Temperature = T;
    s.Humidity = RH;
    return s;
}

class Weather_Math : public Fresh_Program {};

TEST_F(Weather_Math, VapourPressureIsTheMagnusFormInInchesOfMercury) {
    // 15 C: 6.112 x 10^(7.5 x 15 / 252.7) = 17.0355 mb = 0.503061 inHg.
    const Vapor v = Vapor_Pressure(15, 5);
    EXPECT_NEAR(v.Saturation, 6.112 * std::pow(10.0, 112.5 / 252.7) / 33.8653, 1e-15);
    EXPECT_EQ(Fmt_Max8(v.Saturation), "0.503061");
    EXPECT_EQ(Fmt_Max8(v.Pressure), "0.025153");
    EXPECT_EQ(v.Humidity, 5);
    // 0 C gives exactly 6.112 mb; no humidity counts as 1e-33 %.
    const Vapor dry = Vapor_Pressure(0, 0);
    EXPECT_DOUBLE_EQ(dry.Saturation, 6.112 / 33.8653);
    EXPECT_EQ(dry.Humidity, 1e-33);
    EXPECT_GT(dry.Pressure, 0);
}

TEST_F(Weather_Math, DewPointInvertsTheVapourPressure) {
    // The saturation pressure at 15 C has its dew point at 15 C = 59 F.
    EXPECT_NEAR(*Dew_Point(Vapor_Pressure(15, 100).Saturation), 59, 1e-9);
    EXPECT_NEAR(*Dew_Point(6.112 / 33.8653), 32, 1e-12);
    EXPECT_FALSE(Dew_Point(0).has_value());
    EXPECT_FALSE(Dew_Point(-1).has_value());
}

TEST_F(Weather_Math, StandardDayFigures) {
    Air_State s = Day(29.92, 59, 5);
    const Weather_Figures f = Weather_Report(s, 29.92, 59);
    struct Row {
        const char* what;
        Figure value;
        QString (*fmt)(double);
        const char* shown;
    };
    const Row rows[] = {
        {"vapour pressure", f.Vapor_Pressure, Fmt_Max8, "0.025153"},
        {"saturation", f.Saturation_Vapor_Pressure, Fmt_Max8, "0.503061"},
        {"dew point", f.Dew_Point, Fmt_Max8, "-11.8231"},
        {"J816", f.J816, Fmt_Value, "0.99892"},
        {"J607 Ford", f.J607_Ford, Fmt_Value, "0.99985"},
        {"J607 DTS", f.J607_DTS, Fmt_Value, "0.99988"},
        {"J1349 row 5", f.J1349_No_Root, Fmt_Value, "0.94499"},
        {"SAE Jun90", f.SAE_Jun90, Fmt_Value, "0.95445"},
        {"J1349 row 7", f.J1349, Fmt_Value, "0.95736"},
        {"ET", f.ET_Factor, Fmt_Value, "0.98458"},
        {"air density %", f.Air_Density_Percent, Fmt_Max8, "99.91593"},
        {"air density", f.Air_Density, Fmt_Max8, "0.076501"},
        {"density altitude", f.Density_Altitude, Fmt_Max8, "10.21796"},
        {"corrected BP", f.Corrected_Barometer, Fmt_Max8, "29.89484"},
        {"pressure altitude", f.Pressure_Altitude, Fmt_Max8, "0.0"},
        {"DA dry", f.Density_Altitude_Dry, Fmt_Max8, "28.73804"},
        {"DA moist", f.Density_Altitude_Moist, Fmt_Max8, "10.86080"},
        {"grains", f.Grains, Fmt_P2, "3.66"},
        {"virtual dry", f.Virtual_Temp_Dry, Fmt_Max8, "59.4364"},
        {"virtual moist", f.Virtual_Temp_Moist, Fmt_Max8, "59.16487"},
        {"SF air density", f.SF_Air_Density, Fmt_Value, "0.07638"},
        {"SF density altitude", f.SF_Density_Altitude, Fmt_Value, "8.57808"},
        {"SF J1349", f.SF_J1349, Fmt_Value, "0.96122"},
        {"SF J607 DTS", f.SF_J607_DTS, Fmt_Value, "0.99988"},
        {"SF grains", f.SF_Grains, Fmt_P2, "3.74"},
    };
    for (const Row& r : rows) EXPECT_EQ(Text(r.value, r.fmt), r.shown) << r.what;
    // The shared values the steps leave.
    EXPECT_NEAR(s.Dyno_Correction, 0.954449, 1e-6);
    EXPECT_EQ(s.Dyno_Correction, *f.SAE_Jun90);
    EXPECT_EQ(s.Dew_Point, *f.Dew_Point);
    EXPECT_EQ(s.Air_Density, *f.Air_Density);
    EXPECT_EQ(s.Density_Altitude, *f.Density_Altitude);
    EXPECT_EQ(s.Air_Density_Percent, *f.Air_Density_Percent);
    // J816 by hand: 29.92 / 29.89484 x 519 / 520.
    EXPECT_NEAR(*f.J816, 29.92 / (29.92 - *f.Vapor_Pressure) * 519.0 / 520.0, 1e-15);
    // The ET factor is the cube root of the SAE factor.
    EXPECT_NEAR(std::pow(*f.ET_Factor, 3), *f.SAE_Jun90, 1e-14);
}

TEST_F(Weather_Math, HotHumidHighDay) {
    Air_State s = Day(28.5, 90, 60);
    const Weather_Figures f = Weather_Report(s, 29.92, 59);
    EXPECT_EQ(Fmt_Max8(*f.Dew_Point), "74.21050");
    EXPECT_EQ(Fmt_Value(*f.SAE_Jun90), "1.0827");
    EXPECT_EQ(Fmt_Value(*f.J816), "1.14457");
    EXPECT_EQ(Fmt_Value(*f.ET_Factor), "1.02684");
    EXPECT_EQ(Fmt_Max8(*f.Air_Density), "0.068004");
    EXPECT_EQ(Fmt_Max8(*f.Density_Altitude), "3978.933");
    EXPECT_EQ(Fmt_Max8(*f.Pressure_Altitude), "1339.275");
    EXPECT_EQ(Fmt_P2(*f.Grains), "134.00");
    // "Super Flow" grains by hand: at 90 F (32.2222 C) the saturation pressure is
    // 6.112 x 10^(7.5 x 32.2222 / 269.9222) / 33.8653 = 1.418235 inHg. Both
    // pressures go to psi by the one factor, which cancels: 18.02 / 28.85 x 7000
    // x 1.418235 / (28.5 - 1.418235) x 60 / 100 = 137.3818 (two factors gave 137.40).
    const double es = 6.112 * std::pow(10.0, 7.5 * (90 - 32) * 5 / 9 / (237.7 + (90 - 32) * 5.0 / 9)) / 33.8653;
    EXPECT_NEAR(*f.SF_Grains, 18.02 / 28.85 * 7000 * es / (28.5 - es) * 60 / 100, 1e-9);
    EXPECT_EQ(Fmt_P2(*f.SF_Grains), "137.38");
    // Pressure altitude by hand from the standard atmosphere's power law.
    EXPECT_NEAR(*f.Pressure_Altitude, 518.67 / 0.00356616 * (1 - std::pow(28.5 / 29.92, 1 / 5.256)), 1e-9);
}

TEST_F(Weather_Math, SixtyDegreeStandardMovesOnlyDensityPercentAndAltitudes) {
    Air_State a = Day(29.92, 59, 5), b = Day(29.92, 59, 5);
    const Weather_Figures f59 = Weather_Report(a, 29.92, 59);
    const Weather_Figures f60 = Weather_Report(b, 29.92, 60);
    EXPECT_EQ(Fmt_Max8(*f60.Air_Density_Percent), "100.1084");
    EXPECT_EQ(Fmt_Max8(*f60.Density_Altitude_Dry), "-37.1585");
    EXPECT_NE(*f59.Density_Altitude, *f60.Density_Altitude);
    EXPECT_NE(*f59.Density_Altitude_Moist, *f60.Density_Altitude_Moist);
    for (auto m : {&Weather_Figures::J816, &Weather_Figures::J607_Ford, &Weather_Figures::J607_DTS,
                   &Weather_Figures::J1349_No_Root, &Weather_Figures::J1349, &Weather_Figures::SAE_Jun90,
                   &Weather_Figures::ET_Factor})
        EXPECT_EQ(*(f59.*m), *(f60.*m));
}

TEST_F(Weather_Math, NoHumidityCountsAsAlmostNone) {
    Air_State s = Day(29.92, 59, 0);
    const Weather_Figures f = Weather_Report(s, 29.92, 59);
    EXPECT_EQ(s.Humidity, 1e-33);
    EXPECT_EQ(Fmt_Max8(*f.Dew_Point), "-319.556");
    EXPECT_EQ(Fmt_Max8(*f.Vapor_Pressure), "0.0");
    EXPECT_EQ(Fmt_P2(*f.Grains), ".00");
}

TEST_F(Weather_Math, NoDryAirLeavesEveryFigureOfTheBarometerEmpty) {
    // A barometer at or below the vapour pressure (0 among them) holds no dry air:
    // a barometer of 0 gave Corrected B P -0.02515, J816 -1187.23 and a pressure
    // altitude of 145442.1 ft. Only the figures of the temperature and humidity
    // alone (the vapour pressures and the dew point) are worked out; the shared
    // values of the air keep what they held.
    const double e = Vapor_Pressure(15, 5).Pressure;
    Figure Weather_Figures::* const of_the_barometer[] = {
        &Weather_Figures::J816,           &Weather_Figures::J607_Ford,          &Weather_Figures::J607_DTS,
        &Weather_Figures::J1349_No_Root,  &Weather_Figures::J1349,              &Weather_Figures::SAE_Jun90,
        &Weather_Figures::ET_Factor,      &Weather_Figures::Air_Density_Percent, &Weather_Figures::Air_Density,
        &Weather_Figures::Density_Altitude, &Weather_Figures::Corrected_Barometer, &Weather_Figures::Pressure_Altitude,
        &Weather_Figures::Density_Altitude_Dry, &Weather_Figures::Density_Altitude_Moist, &Weather_Figures::Grains,
        &Weather_Figures::Virtual_Temp_Dry, &Weather_Figures::Virtual_Temp_Moist, &Weather_Figures::SF_Air_Density,
        &Weather_Figures::SF_Density_Altitude, &Weather_Figures::SF_J1349, &Weather_Figures::SF_J607_DTS,
        &Weather_Figures::SF_Grains,
    };
    for (const double P : {e, e / 2, 0.0, -1.0}) {
        Air_State s = Day(29.92, 59, 5);
        Weather_Report(s, 29.92, 59);
        const Air_State before = s;
        s.Barometric_Pressure = P;
        const Weather_Figures f = Weather_Report(s, 29.92, 59);
        EXPECT_TRUE(f.No_Dry_Air) << P;
        EXPECT_EQ(Text(f.Vapor_Pressure, Fmt_Max8), "0.025153") << P;
        EXPECT_EQ(Text(f.Saturation_Vapor_Pressure, Fmt_Max8), "0.503061") << P;
        EXPECT_EQ(Text(f.Dew_Point, Fmt_Max8), "-11.8231") << P;
        for (auto m : of_the_barometer) EXPECT_FALSE((f.*m).has_value()) << P;
        EXPECT_EQ(s.Dyno_Correction, before.Dyno_Correction) << P;
        EXPECT_EQ(s.Air_Density, before.Air_Density) << P;
        EXPECT_EQ(s.Air_Density_Percent, before.Air_Density_Percent) << P;
        EXPECT_EQ(s.Density_Altitude, before.Density_Altitude) << P;
        // "&Air Density" the same.
        const Weather_Figures d = Air_Density_Only(s);
        EXPECT_TRUE(d.No_Dry_Air && d.Vapor_Pressure && !d.Air_Density && !d.SF_Air_Density) << P;
        EXPECT_EQ(s.Air_Density, before.Air_Density) << P;
    }
    // Just above the vapour pressure there is dry air, and every figure.
    Air_State s = Day(e * 1.001, 59, 5);
    const Weather_Figures f = Weather_Report(s, 29.92, 59);
    EXPECT_FALSE(f.No_Dry_Air);
    EXPECT_TRUE(f.J816 && f.Corrected_Barometer && f.Pressure_Altitude && f.Grains && f.Air_Density);
    // A standard barometer of 0 empties the altitudes that divide by it.
    Air_State t = Day(29.92, 59, 5);
    const Weather_Figures g = Weather_Report(t, 0, 59);
    EXPECT_FALSE(g.Pressure_Altitude || g.Density_Altitude || g.Density_Altitude_Dry || g.Density_Altitude_Moist);
    EXPECT_TRUE(g.SAE_Jun90.has_value());
}

TEST_F(Weather_Math, AirDensityAloneGivesTheTwoDensities) {
    Air_State s = Day(29.92, 59, 5);
    s.Dyno_Correction = 1.5;
    const Weather_Figures f = Air_Density_Only(s);
    EXPECT_EQ(Fmt_Max8(*f.Air_Density), "0.076501");
    EXPECT_EQ(Fmt_Value(*f.SF_Air_Density), "0.07638");
    EXPECT_FALSE(f.J816 || f.Dew_Point || f.Density_Altitude);
    EXPECT_EQ(s.Dyno_Correction, 1.5);
    EXPECT_EQ(s.Air_Density, *f.Air_Density);
}

// Dry air: the density is the barometer in pascals (3386.388640341 Pa per inHg)
// over 287 T, in lb/ft^3 (16.018463373960 kg/m^3 each); 59 F is 288 K in the formula.
TEST_F(Weather_Math, DryAirDensityTakesTheExactPascalsPerInchOfMercury) {
    const double barometers[] = {29.92, 27.5, 31};
    for (double P : barometers) {
        Air_State s = Day(P, 59, 0);
        const Weather_Figures f = Air_Density_Only(s);
        ASSERT_TRUE(f.Air_Density.has_value()) << P;
        EXPECT_NEAR(*f.Air_Density, P * 3386.388640341 / (287 * 288) / 16.01846337396, 1e-13) << P;
    }
}

TEST_F(Weather_Math, HorsepowerChanges) {
    struct Case {
        const char* what;
        Figure change;
        const char* shown;
    };
    const Case cases[] = {
        {"temperature", HP_Change_Temperature(555, 59, 60), "-1.06730"},
        {"humidity", HP_Change_Humidity(555, 5, 25), "-4.44"},
        {"barometer", HP_Change_Barometer(555, 29.92, 29.62), "-5.56484"},
        {"altitude", HP_Change_Altitude(555, 33.33, 80), "-0.90656"},
        {"same temperature", HP_Change_Temperature(555, 59, 59), "0.0"},
        {"kW from the converted boxes", HP_Change_Temperature(413.864, 59, 59.99999), "-0.79588"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.change.has_value()) << c.what;
        // The boxes show eight characters; the spelled-out figures are those digits.
        EXPECT_EQ(Fmt_Max8(*c.change).left(int(strlen(c.shown))), c.shown) << c.what;
    }
    EXPECT_DOUBLE_EQ(*HP_Change_Temperature(100, 40, 540), 100 * 500.0 / 1000 - 100);
    EXPECT_FALSE(HP_Change_Barometer(555, 0, 29).has_value());
    EXPECT_FALSE(HP_Change_Temperature(555, 59, -460).has_value());
}

TEST_F(Weather_Math, BarometerAtAltitude) {
    EXPECT_EQ(Fmt_Max8(*Barometer_At_Altitude(29.92, 59, 33.33)), "29.88397");
    EXPECT_EQ(Fmt_Max8(*Barometer_At_Altitude(29.92, 60, 33.33)), "29.88404");
    EXPECT_EQ(Fmt_Max8(*Barometer_At_Altitude(29.92, 59, 5000)), "24.89477");
    EXPECT_EQ(*Barometer_At_Altitude(29.92, 59, 0), 29.92);
    // Above the top of the model's atmosphere there is no barometer.
    EXPECT_FALSE(Barometer_At_Altitude(29.92, 59, 200000).has_value());
}

TEST_F(Weather_Math, PulleyRatios) {
    const auto p = Pulley_Ratios(5.25, 7.25, 6.25, 7.25);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(Fmt_Max8(p->Original), "0.724138");
    EXPECT_EQ(Fmt_Max8(p->New), "0.862069");
    EXPECT_EQ(Fmt_Max8(p->Change), "-19.0476");
    EXPECT_DOUBLE_EQ(p->Change, (5.25 / 7.25 - 6.25 / 7.25) / (5.25 / 7.25) * 100);
    EXPECT_FALSE(Pulley_Ratios(5, 0, 6, 7).has_value());
    EXPECT_FALSE(Pulley_Ratios(5, 7, 6, 0).has_value());
    EXPECT_FALSE(Pulley_Ratios(0, 7, 6, 7).has_value());
}

TEST_F(Weather_Math, JetChanges) {
    const double e = Vapor_Pressure(15, 5).Pressure;
    const double en = Vapor_Pressure(Celsius_Of(60), 25).Pressure;
    EXPECT_EQ(Fmt_Max8(en), "0.130328");
    const Figure k = Density_Ratio(29.92, e, 29.62, en, 59, 60);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(Fmt_Value(*k), "0.98455");
    EXPECT_EQ(Fmt_Max8(*Jet_Size_New(0.082, *k)), "0.081364");
    EXPECT_EQ(Fmt_Max8(*Bypass_Jet_Size_New(0.082, *k)), "0.082641");
    EXPECT_EQ(Fmt_Max8(*Jet_Size_With_Rod(0.082, 0.033, *k)), "0.081467");
    EXPECT_EQ(Fmt_Max8(*Metering_Rod_Size_New(0.082, 0.033, *k)), "0.034294");
    // Unchanged air gives the old jet and rod back.
    EXPECT_NEAR(*Jet_Size_New(0.082, 1), 0.082, 1e-15);
    EXPECT_NEAR(*Metering_Rod_Size_New(0.082, 0.033, 1), 0.033, 1e-15);
    EXPECT_NEAR(*Jet_Size_With_Rod(0.082, 0.033, 1), 0.082, 1e-15);
    // Much denser air needs more open area than the jet alone has: no rod.
    EXPECT_FALSE(Metering_Rod_Size_New(0.082, 0.033, 3).has_value());
    EXPECT_FALSE(Bypass_Jet_Size_New(0.082, 0).has_value());
    EXPECT_FALSE(Density_Ratio(29.92, 29.92, 29.62, en, 59, 60).has_value());
    // No dry air in either state: no ratio (with both negative it was a positive one).
    EXPECT_FALSE(Density_Ratio(0, e, 29.62, en, 59, 60).has_value());
    EXPECT_FALSE(Density_Ratio(29.92, e, en, en, 59, 60).has_value());
    EXPECT_FALSE(Density_Ratio(0, e, 0, en, 59, 60).has_value());
    // In millimetres the jets scale with the diameters.
    EXPECT_NEAR(*Jet_Size_New(0.082 * 25.4, *k), *Jet_Size_New(0.082, *k) * 25.4, 1e-12);
}

TEST_F(Weather_Math, JetReportRows) {
    const double e = Vapor_Pressure(15, 5).Pressure;
    const double en = Vapor_Pressure(Celsius_Of(60), 25).Pressure;
    const double k = *Density_Ratio(29.92, e, 29.62, en, 59, 60);
    const QStringList rows = Jet_Report_Rows(0.082, 0.033, k);
    ASSERT_EQ(rows.size(), 32);
    EXPECT_EQ(rows.first(), "0.0750 - 0.00878");
    EXPECT_EQ(rows.last(), "0.1060 - 0.07542");
    // With the air unchanged, the row of the old jet shows the old rod.
    EXPECT_TRUE(Jet_Report_Rows(0.082, 0.033, 1).contains("0.0820 - 0.03300"));
    EXPECT_EQ(Check_Jet_Report(0), Jet_Report_Check::Jet_Not_Positive);
    EXPECT_EQ(Check_Jet_Report(-0.1), Jet_Report_Check::Jet_Not_Positive);
    EXPECT_EQ(Check_Jet_Report(0.082), Jet_Report_Check::Ok);
    EXPECT_EQ(Check_Jet_Report(16.0), Jet_Report_Check::Ok);   // 9601 candidates
    EXPECT_EQ(Check_Jet_Report(17.0), Jet_Report_Check::Too_Many_Rows);
    EXPECT_TRUE(Jet_Report_Rows(17.0, 1, 1).isEmpty());
}

}  // namespace

}  // namespace weather_test
}  // namespace
