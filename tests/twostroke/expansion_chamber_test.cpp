// The expansion-chamber figures: the derived engine values and the four designs
// of the worked example (bore and stroke 39.5 mm, 11000 RPM, 3.71 kW, 125.5
// degrees, port 19.5 x 9.25 mm).
#include <QString>
#include <gtest/gtest.h>

#include <cmath>

#include "common/number_text.h"
#include "runtime/vb.h"
#include "twostroke/expansion_chamber.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace expansion_chamber_test {

using namespace twostroke;

namespace {

QString Diameter_Text(double d) { return Fmt_Max8(d) + "-" + Fmt_Max8(d * 3.14159265358979); }

struct Example {
    double LT = 0, D0 = 0;
    Example() {
        D0 = Equivalent_Port_Diameter(19.5, 9.25);
        LT = Tuned_Length(518.15, 125.5, 11000);
    }
};

}  // namespace

TEST(Expansion_Chamber, EngineDetailsOfTheWorkedExample) {
    const double cc = Cylinder_CC(39.5, 39.5);
    EXPECT_EQ(Fmt_Max8(cc), "48.40399");
    const double bmep = Chamber_BMEP(3.71, 1, cc, 11000);
    EXPECT_EQ(Fmt_Max8(bmep), "4.180722");
    EXPECT_EQ(Fmt_Max8(Horsepower_From_KW(3.71)), "4.975192");
    EXPECT_EQ(Fmt_Max8(Gas_Temp_From_BMEP(bmep)), "381.7056");
    EXPECT_EQ(Fmt_Max8(Speed_Of_Sound(381.856)), "513.0120");
    const Example e;
    EXPECT_NEAR(e.D0, 15.1546, 5e-5);
    EXPECT_EQ(Fmt_Max8(e.LT), "492.6350");
    // Eight cylinders of the same power: an eighth of the BMEP of one.
    EXPECT_NEAR(Chamber_BMEP(3.71, 8, cc, 11000), bmep / 8, 1e-12);
}

TEST(Expansion_Chamber, FailuresRaiseSoTheOldValueStays) {
    EXPECT_THROW(Chamber_BMEP(3.71, 0, 48.4, 11000), rt::Run_Error);
    EXPECT_THROW(Chamber_BMEP(3.71, 1, 48.4, 0), rt::Run_Error);
    EXPECT_THROW(Tuned_Length(518, 125, 0), rt::Run_Error);
    EXPECT_THROW(Speed_Of_Sound(-300), rt::Run_Error);
    EXPECT_THROW(Equivalent_Port_Diameter(-1, 2), rt::Run_Error);
}

struct Design_Row {
    const char* design;
    const char* L[8];  // L1..L7 at 1..7; nullptr: not written by the design
    const char* D[6];
};

// A horsepower is 550 ft-lbf/s, 745.69987158227 W: kilowatts turn into the
// horsepower they came from.
TEST(Expansion_Chamber, HorsepowerFromTheExactKilowattsPerHorsepower) {
    const double pairs[][2] = {{0.74569987158227, 1}, {413.86342872816, 555}, {74.569987158227, 100}};
    for (const auto& p : pairs) EXPECT_NEAR(Horsepower_From_KW(p[0]), p[1], 1e-9) << p[0] << " kW";
}

TEST(Expansion_Chamber, FourDesignsOfTheWorkedExample) {
    const Design_Row rows[] = {
        {"two", {"", "49.26350", "201.9803", "68.96890", "54.18985", "118.2324", "118.2324", nullptr},
         {"", "17.04887", "23.06991", "34.09775", "10.60819", nullptr}},
        {"three", {"", "49.26350", "135.4746", "90.15221", "45.32242", "54.18985", "118.2324", "118.2324"},
         {"", "17.04887", "20.27464", "27.57023", "34.09775", "10.60819"}},
        {"single", {"", "457.7823", "69.70545", "136.3910", "85.55752", "235.8337", "52.97614", "122.7519"},
         {"", "17.04887", "42.62219", "10.22932", nullptr, nullptr}},
        {"one", {"", "461.6548", "61.96040", "145.4837", "65.91097", "250.2601", "47.08990", "109.1128"},
         {"", "18.18546", "37.88639", "9.092734", nullptr, nullptr}},
    };
    const Example e;
    const Chamber_Factors f{.K0 = 0.7, .K1 = 1.125, .K2 = 2.25, .Horn = 2};
    const Cone_Factors cones{.Angle_1 = 8.5, .Angle_2 = 17.0, .Length_3 = 8.0, .Length_7 = 12.0};
    for (const Design_Row& r : rows) {
        SCOPED_TRACE(r.design);
        Chamber c;
        c.L[1] = 0.1 * e.LT;
        const QString d = r.design;
        int steps = -1;
        if (d == "two") Two_Stage(c, e.LT, e.D0, f);
        if (d == "three") Three_Stage(c, e.LT, e.D0, f);
        if (d == "single") Single_Stage_Diameters(c, e.D0, 12.5, 0.6);
        if (d == "one") One_Stage_Diameters(c, e.D0);
        if (d == "single" || d == "one") {
            Single_Stage_Lengths(c, e.LT, cones, steps);
            EXPECT_EQ(steps, 7);
        }
        for (int i = 1; i <= 7; ++i) {
            if (r.L[i]) {
                EXPECT_EQ(Fmt_Max8(c.L[size_t(i)]), r.L[i]) << "L" << i;
            }
        }
        for (int i = 1; i <= 5; ++i) {
            if (r.D[i]) {
                EXPECT_EQ(Fmt_Max8(c.D[size_t(i)]), r.D[i]) << "D" << i;
            }
        }
    }
    EXPECT_EQ(Diameter_Text(1.125 * e.D0), "17.04887-53.56062");
}

TEST(Expansion_Chamber, HornCurveWithEqualFactorsGivesEqualDiameters) {
    Chamber c;
    Three_Stage(c, 500, 15, {.K0 = 0.7, .K1 = 1.5, .K2 = 1.5, .Horn = 2});
    EXPECT_DOUBLE_EQ(c.D[2], c.D[1]);
    EXPECT_DOUBLE_EQ(c.D[3], c.D[1]);
    // Exponent 1: the diameter grows exponentially with the distance along the cones.
    Three_Stage(c, 500, 15, {.K0 = 0.7, .K1 = 1, .K2 = 4, .Horn = 1});
    const double along = c.L[2] / (c.L[2] + c.L[3] + c.L[4]);
    EXPECT_NEAR(c.D[2], 15 * std::pow(4.0, along), 1e-9);
}

TEST(Expansion_Chamber, AFailingFigureKeepsWhatTheLastDesignLeft) {
    Chamber c;
    Two_Stage(c, 500, 15, {.K0 = 0.7, .K1 = 1.1, .K2 = 2.2, .Horn = 2});
    const double d2 = c.D[2];
    // A tuned length of 0: L2 / (L2 + L3) divides by zero, D2 stays.
    Two_Stage(c, 0, 15, {.K0 = 0.7, .K1 = 1.1, .K2 = 2.2, .Horn = 2});
    EXPECT_EQ(c.D[2], d2);
    EXPECT_EQ(c.L[2], 0);
    // D1 of 0 in the three-stage design: the logarithm fails, D2 and D3 stay.
    Chamber t;
    t.D[2] = 7;
    t.D[3] = 8;
    Three_Stage(t, 500, 15, {.K0 = 0.7, .K1 = 0, .K2 = 2, .Horn = 2});
    EXPECT_EQ(t.D[2], 7);
    EXPECT_EQ(t.D[3], 8);
}

TEST(Expansion_Chamber, SingleStageLengthsStopAtTheirFirstFailure) {
    Chamber c;
    One_Stage_Diameters(c, 15);
    c.L[4] = 99;
    int steps = 0;
    // A cone angle A1 of 0: its cotangent divides by zero at L4.
    EXPECT_THROW(Single_Stage_Lengths(c, 500, {.Angle_1 = 0, .Angle_2 = 17, .Length_3 = 8, .Length_7 = 12}, steps),
                 rt::Run_Error);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(c.L[4], 99);
    // Pressing again with the same inputs gives the same figures.
    Single_Stage_Lengths(c, 500, {.Angle_1 = 8.5, .Angle_2 = 17, .Length_3 = 8, .Length_7 = 12}, steps);
    const Chamber first = c;
    Single_Stage_Lengths(c, 500, {.Angle_1 = 8.5, .Angle_2 = 17, .Length_3 = 8, .Length_7 = 12}, steps);
    EXPECT_EQ(c.L, first.L);
}

}  // namespace expansion_chamber_test
}  // namespace
