// The cranking-pressure model against figures worked by hand for a 4.000 x 3.25
// engine with a 5.7 rod: the slider-crank position at intake closing, the volumes,
// the dynamic ratio, the gauge reading with the exponent 1.29, the octane, the
// inverse relations and the two searches, and the points of the graph kinds.
#include <exception>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include <cmath>

#include "engine/cranking_pressure.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace cranking_pressure_test {

using namespace cg;

namespace {

const Engine Sample{4.0, 3.25, 5.7, 0.0};

double Travel_By_Hand(double r, double L, double theta_deg) {
    const double t = theta_deg * Pi / 180;
    const double s = r * std::sin(t) / L;
    return (L + r) - r * std::cos(t) - L * std::sqrt(1 - s * s);
}

}  // namespace

TEST(Cranking_Model, SliderCrankAndVolumesAtIntakeClosing) {
    const Crank c = Crank_Of(3.25, 5.7, 0);
    EXPECT_DOUBLE_EQ(Offset_Angle(c), 0.0);
    EXPECT_DOUBLE_EQ(IVC_Crank_Angle(c, 95.5), 275.5);
    const double x = Piston_Travel(c, 275.5);
    EXPECT_NEAR(x, Travel_By_Hand(1.625, 5.7, 275.5), 1e-12);
    EXPECT_NEAR(x, 1.703573, 5e-7);
    EXPECT_NEAR(Piston_Travel(c, 180), 3.25, 1e-12) << "bottom dead centre";
    EXPECT_NEAR(Piston_Travel(c, 360), 0.0, 1e-12) << "top dead centre";
    EXPECT_DOUBLE_EQ(Effective_Stroke(c), 3.25);
    const double A = Piston_Area(4.0);
    EXPECT_DOUBLE_EQ(A, 4 * Pi);
    const double Vs = Volume_CC(A, 3.25), Vi = Volume_CC(A, x);
    EXPECT_NEAR(Vs, 669.2592, 5e-5);
    EXPECT_NEAR(Vi, 350.8098, 5e-5);
    EXPECT_NEAR(Vi * CI_Per_CC, 21.40773, 5e-6);
    EXPECT_NEAR(Vi / Vs * 100, 52.41763, 5e-6);
    EXPECT_NEAR(Vs / 12.5, 53.54074, 5e-6) << "clearance for 13.5:1";
    EXPECT_NEAR(Dynamic_Ratio(Vs, Vi, 13.5), 7.552204, 5e-7);
    EXPECT_DOUBLE_EQ(Dynamic_Ratio(Vs, Vs, 13.5), 13.5) << "closing at bottom dead centre";
    EXPECT_THROW(Dynamic_Ratio(Vs, Vi, 1.0), std::exception) << "no clearance volume";
}

TEST(Cranking_Model, WithAPinOffset) {
    const Crank c = Crank_Of(3.25, 5.7, 0.05);
    const double te = std::asin(-0.05 / (5.7 - 1.625)) * 180 / Pi;
    EXPECT_NEAR(Offset_Angle(c), te, 1e-12);
    const double s = std::sqrt(7.325 * 7.325 - 0.0025) - std::sqrt(4.075 * 4.075 - 0.0025);
    EXPECT_NEAR(Effective_Stroke(c), s, 1e-12);
    EXPECT_NEAR(Effective_Stroke(c), 3.250136, 5e-7);
    // A rod shorter than the crank radius plus the offset has no position.
    EXPECT_THROW(Piston_Travel(Crank_Of(3.25, 1.0, 0.5), 90), std::exception);
}

TEST(Cranking_Model, WeatherAndInletPressure) {
    // At 32 F the exponent is 0: 6.112 millibar over 33.8653.
    const Vapor frost = Vapor_Pressure(32, 100, false);
    EXPECT_DOUBLE_EQ(frost.Saturation, 6.112 / 33.8653);
    EXPECT_DOUBLE_EQ(frost.Pressure, frost.Saturation);
    const Vapor v = Vapor_Pressure(80, 5, false);
    EXPECT_NEAR(v.Saturation, 1.030276, 5e-7);
    EXPECT_NEAR(v.Pressure, 0.05151378, 5e-9);
    const Vapor metric = Vapor_Pressure((80 - 32) * 5.0 / 9, 5, true);
    EXPECT_NEAR(metric.Pressure, v.Pressure * MB_Per_InHg, 1e-9);
    const Vapor dry = Vapor_Pressure(80, 0, false);
    EXPECT_EQ(dry.Humidity, 1e-33);
    EXPECT_DOUBLE_EQ(dry.Pressure, 1e-35 * dry.Saturation);

    EXPECT_NEAR(Inlet_Pressure(29.92, 0, false, false), 14.69533, 5e-6);
    EXPECT_NEAR(Inlet_Pressure(29.92, v.Pressure, true, false), 14.67003, 5e-6);
    EXPECT_DOUBLE_EQ(Inlet_Pressure(29.92, 1, false, false), 29.92 * cg::PSI_Per_InHg) << "vapour only in the DOS variant";
    EXPECT_NEAR(Inlet_Pressure(29.92 * MB_Per_InHg, 0, false, true), 14.69533 * Metric_Gauge, 1e-4);
}

TEST(Cranking_Model, GaugeOctaneAndTheInverse) {
    struct Case {
        double D, inlet;
        bool dos;
        double gauge, octane;
    };
    const Case cases[] = {
        {7.552204, 29.92 * cg::PSI_Per_InHg, false, 199.4778, 95.89555},
        {7.552204, 14.67003, true, 184.4643, 92.89286},
    };
    for (const Case& c : cases) {
        const double g = Cranking_Pressure(c.D, c.inlet, c.dos);
        EXPECT_NEAR(g, c.gauge, 2e-4) << c.dos;
        EXPECT_NEAR(Octane(g, 120, 170, false), c.octane, 5e-5) << c.dos;
        // Metric: the same engine gives the same octane.
        EXPECT_NEAR(Octane(g * Metric_Gauge, (120 - 32) * 5.0 / 9, (170 - 32) * 5.0 / 9, true),
                    Octane(g, 120, 170, false), 1e-9);
    }
    // 185 psi with 120 F air and 170 F water is the base 93.
    EXPECT_DOUBLE_EQ(Octane(185, 120, 170, false), 93.0);
    EXPECT_DOUBLE_EQ(Octane(195, 130, 160, false), 93 + 2 + 1 - 1);

    const double Vs = Volume_CC(4 * Pi, 3.25), Vi = Volume_CC(4 * Pi, 1.703573);
    const double inlet = 29.92 * cg::PSI_Per_InHg;
    const double D = std::pow(165.5 / inlet, 1 / 1.29);
    EXPECT_NEAR(D, 6.5344376, 5e-7);
    EXPECT_NEAR(Ratio_From_Gauge(165.5, inlet, false, Vs, Vi), 11.55835, 5e-5);
    EXPECT_NEAR(Octane(165.5, 120, 170, false), 89.1, 1e-12);
    // Round trip: the ratio found gives back the reading.
    const double CR = Ratio_From_Gauge(165.5, inlet, false, Vs, Vi);
    EXPECT_NEAR(Cranking_Pressure(Dynamic_Ratio(Vs, Vi, CR), inlet, false), 165.5, 1e-9);
    EXPECT_NEAR(Cranking_Pressure(Dynamic_Ratio(Vs, Vi, Ratio_From_Gauge(150, inlet, true, Vs, Vi)), inlet, true),
                150, 1e-9);
}

TEST(Cranking_Model, RatioForADynamicRatioAndTheOffsetNeeded) {
    const Crank c = Crank_Of(3.25, 5.7, 0);
    EXPECT_NEAR(Ratio_For_Dynamic(7.432, 3.25, Piston_Travel(c, 275.5)), 13.27068, 5e-6);
    EXPECT_THROW(Ratio_For_Dynamic(7.432, 3.25, 0), std::exception);
    struct Case {
        double angle, offset;
    };
    const Case cases[] = {{10, 1.271973}, {0, 0}, {-10, -1.271973}, {90, 7.325}};
    for (const Case& k : cases) EXPECT_NEAR(Offset_Needed(k.angle, 3.25, 5.7), k.offset, 5e-7) << k.angle;
}

TEST(Cranking_Model, TravelForAGaugeReading) {
    const double A = 4 * Pi, Vc = Volume_CC(A, 3.25) / 12.5, inlet = 29.92 * cg::PSI_Per_InHg;
    const std::optional<double> h = Travel_For_Pressure(165.5, A, Vc, inlet, false);
    ASSERT_TRUE(h.has_value());
    EXPECT_NEAR(*h, 1.43896, 1e-5);
    // The least travel on the 0.00001 grid whose pressure reaches the target.
    EXPECT_GE(Pressure_At_Travel(*h, A, Vc, inlet, false), 165.5);
    EXPECT_LT(Pressure_At_Travel(*h - 0.00001, A, Vc, inlet, false), 165.5);
    EXPECT_NEAR(180 - Angle_Before_Top(1.625, 5.7, *h), 104.5198, 5e-4);
    // DOS: the reading is above the inlet pressure.
    const std::optional<double> d = Travel_For_Pressure(150, A, Vc, inlet, true);
    ASSERT_TRUE(d.has_value());
    EXPECT_GE(Pressure_At_Travel(*d, A, Vc, inlet, true), 150);
    // No answer at or below the pressure at zero travel, nor without a clearance volume.
    EXPECT_FALSE(Travel_For_Pressure(inlet, A, Vc, inlet, false).has_value());
    EXPECT_FALSE(Travel_For_Pressure(10, A, Vc, inlet, false).has_value());
    EXPECT_FALSE(Travel_For_Pressure(0, A, Vc, inlet, true).has_value());
    EXPECT_FALSE(Travel_For_Pressure(165.5, A, 0, inlet, false).has_value());
    EXPECT_FALSE(Travel_For_Pressure(165.5, A, -Vc, inlet, false).has_value());
}

TEST(Cranking_Model, IntakeClosingForATravel) {
    // Without offset the search agrees with the law of cosines.
    const Crank plain = Crank_Of(3.25, 5.7, 0);
    const std::optional<double> p = IVC_For_Travel(plain, 1.67232);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(*p, 180 - Angle_Before_Top(1.625, 5.7, 1.67232), 1e-6);
    EXPECT_NEAR(*p, 96.5745, 1e-3);
    // With 0.05 offset: the closing found gives back the travel.
    const Crank off = Crank_Of(3.25, 5.7, 0.05);
    const std::optional<double> q = IVC_For_Travel(off, 1.67239);
    ASSERT_TRUE(q.has_value());
    EXPECT_NEAR(*q, 96.77006, 5e-5);
    EXPECT_NEAR(Piston_Travel(off, IVC_Crank_Angle(off, *q)), 1.67239, 1e-6);
    // A travel beyond the stroke, a negative travel and a rod too short: no answer.
    EXPECT_FALSE(IVC_For_Travel(off, 3.5).has_value());
    EXPECT_FALSE(IVC_For_Travel(off, -0.1).has_value());
    EXPECT_FALSE(IVC_For_Travel(Crank_Of(3.25, 0.3, 0.5), 1.0).has_value());
}

TEST(Cranking_Model, StepLoopsAddTheStepAndAlwaysEnd) {
    struct Case {
        double from, to, step;
        int count;
        double last;
    };
    const Case cases[] = {
        {0, 180, 0.1, 1801, 180},      // the sum of 0.1 stays within rounding of 180
        {20, 31, 0.01, 1100, 30.99},   // the sum passes 31 by rounding
        {5, 25, 0.01, 2000, 24.99},
        {0.45, 1.351, 0.05, 19, 1.35},
        {10, 180, 0.1, 1701, 180},
        {181, 180, 0.1, 0, 0},
        {0, 1, 0, 0, 0},
        {0, 1, -1, 0, 0},
        {1e300, 2e300, 1, 1, 1e300},   // a value that no longer advances
    };
    for (const Case& c : cases) {
        int n = 0;
        double last = 0;
        Step_Loop(c.from, c.to, c.step, [&](double v) {
            ++n;
            last = v;
            return true;
        });
        EXPECT_EQ(n, c.count) << c.from << " " << c.step;
        EXPECT_NEAR(last, c.last, 1e-6) << c.from;
    }
}

TEST(Cranking_Graphs, DynamicAndStaticRatioCurves) {
    const std::vector<Point> dcr = DCR_Curve(Sample, 13.5, 13.5);
    ASSERT_EQ(dcr.size(), 1802u);
    EXPECT_EQ(dcr[0].x, -10);
    EXPECT_NEAR(dcr[1].y, 13.5, 1e-12) << "closing at bottom dead centre";
    EXPECT_NEAR(dcr[956].x, 95.5, 1e-9);
    EXPECT_NEAR(dcr[956].y, 7.552204, 5e-7);
    EXPECT_NEAR(dcr.back().y, 1.0, 1e-6) << "closing at the top traps nothing";
    // No clearance volume: the curve ends at its first step.
    EXPECT_EQ(DCR_Curve(Sample, 1.0, 1.0).size(), 1u);
    EXPECT_TRUE(DCR_Curve(Sample, 13.5, std::nullopt).empty());

    const std::vector<Point> cr = CR_Curve(Sample, 7.432, 7.432);
    ASSERT_EQ(cr.size(), 1802u);
    EXPECT_NEAR(cr[1].y, 7.432, 1e-12);
    EXPECT_NEAR(cr[956].y, 13.27068, 5e-6);
    EXPECT_NEAR(CR_For_DCR_At(Sample, 7.432, 140), cr[1401].y, 1e-6);
    // A rod of 0.3 on a 1.625 crank: the piston has a position only within 10.6
    // degrees of the dead centres (r sin t <= L); a step that fails repeats the
    // height before it. At bottom dead centre x = 1.925 + 1.625 - 0.3 = 3.25 and
    // s = 1.925 - 1.325 = 0.6.
    const std::vector<Point> bad = CR_Curve({4, 3.25, 0.3, 0}, 7.432, 7.432);
    ASSERT_EQ(bad.size(), 1802u);
    EXPECT_NEAR(bad[1].y, 6.432 * 0.6 / 3.25 + 1, 1e-12);
    EXPECT_NE(bad[2].y, bad[1].y);
    EXPECT_EQ(bad[500].y, bad[200].y);
    EXPECT_EQ(bad[900].y, bad[200].y);
}

TEST(Cranking_Graphs, CrankingPressureAndOctaneAgainstIntakeClosing) {
    const double inlet = 29.92 * cg::PSI_Per_InHg;
    double gauge = -1;
    const std::vector<Point> c = CGP_Cam_Curve(Sample, 13.5, inlet, 200, nullptr, gauge);
    ASSERT_EQ(c.size(), 1802u);
    EXPECT_EQ(c[0].y, 200);
    EXPECT_NEAR(c[956].y, 199.4778 - inlet, 2e-4);
    EXPECT_NEAR(gauge, c.back().y, 1e-12) << "the last point's gauge is kept";
    const Octane_Temps t{120, 170, false};
    const std::vector<Point> o = CGP_Cam_Curve(Sample, 13.5, inlet, 100, &t, gauge);
    ASSERT_EQ(o.size(), 1802u);
    EXPECT_NEAR(o[956].y, Octane(199.4778 - inlet, 120, 170, false), 5e-5);
}

TEST(Cranking_Graphs, CrankingPressureAgainstTheBarometer) {
    double gauge = 0;
    const std::vector<Point> psi = CGP_Baro_Curve(Sample, 13.5, 95.5, 40, false, false, 0, gauge);
    ASSERT_EQ(psi.size(), 1 + 2501u);
    EXPECT_NEAR(psi[1].x, 7.367313, 1e-6);
    EXPECT_NEAR(psi.back().x, 19.646168, 1e-5);
    const double D = 7.552204;
    EXPECT_NEAR(psi.back().y, (std::pow(D, 1.29) - 1) * psi.back().x, 1e-4);
    const std::vector<Point> hg = CGP_Baro_Curve(Sample, 13.5, 95.5, 40, true, false, 0, gauge);
    EXPECT_NEAR(hg[1].x, 15, 1e-12);
    EXPECT_NEAR(hg.back().x, 40, 1e-12) << "the barometer's end is drawn";
    // A limit of 15 or less becomes 16.
    const std::vector<Point> low = CGP_Baro_Curve(Sample, 13.5, 95.5, 12, true, false, 0, gauge);
    EXPECT_NEAR(low.back().x, 16, 1e-6);
    EXPECT_EQ(low.size(), 1 + 101u);
}

TEST(Cranking_Graphs, IntakeClosingForAFixedReading) {
    const std::vector<Point> baro = IVC_Baro_Curve(Sample, 13.5, 165.5, 0, false, false);
    ASSERT_EQ(baro.size(), 1100u);
    EXPECT_NEAR(baro.back().x, 30.99, 1e-6);
    EXPECT_NEAR(baro[992].x, 29.92, 1e-9);
    EXPECT_NEAR(baro[992].y, 180 - 104.5198, 1e-3);
    // Higher barometer, later closing for the same reading: fewer degrees before the top.
    EXPECT_LT(baro.back().y, baro.front().y);

    const double inlet = 29.92 * cg::PSI_Per_InHg;
    const std::vector<Point> cr = IVC_CR_Curve(Sample, 165.5, inlet, false);
    ASSERT_EQ(cr.size(), 2000u);
    EXPECT_NEAR(cr.back().y, 24.99, 1e-6);
    EXPECT_EQ(cr.front().x, -10) << "a ratio of 5 cannot reach 165.5";
    EXPECT_NEAR(cr[850].y, 13.5, 1e-9);
    EXPECT_NEAR(cr[850].x, 104.5198, 1e-3);
    // A target at or below the inlet pressure has no answer: no points at all.
    EXPECT_TRUE(IVC_CR_Curve(Sample, 10, inlet, false).empty());
    EXPECT_TRUE(IVC_Baro_Curve(Sample, 13.5, 5, 0, false, false).empty());
}

TEST(Cranking_Graphs, FixedRatioAndVolumetricEfficiency) {
    const double inlet = 29.92 * cg::PSI_Per_InHg;
    const double full = Full_Stroke_Pressure(Sample, 13.5, inlet);
    EXPECT_NEAR(full, std::pow(13.5, 1.29) * inlet, 1e-9);
    EXPECT_NEAR(full, 422.0, 0.05);
    const std::vector<Point> c = CGP_IVC_Curve(Sample, 13.5, inlet, false);
    ASSERT_EQ(c.size(), 1801u);
    EXPECT_NEAR(c.front().y, full, 1e-9);
    EXPECT_NEAR(c[955].y, 199.4778, 2e-4);
    const std::vector<Point> gauge = CGP_IVC_Curve(Sample, 13.5, inlet, true);
    EXPECT_NEAR(gauge[955].y, 199.4778 - inlet, 2e-4);
    EXPECT_TRUE(CGP_IVC_Curve(Sample, 1.0, inlet, false).empty());

    const std::vector<Point> ve = CGP_VE_Curve(10, inlet, 0.45, 1.35);
    ASSERT_EQ(ve.size(), 19u);
    EXPECT_NEAR(ve[11].x, 1.0, 1e-9);
    EXPECT_NEAR(ve[11].y, 271.84, 0.01);
    EXPECT_NEAR(VE_Base_Gauge(Sample, 13.5, inlet, 95.5), 199 - inlet, 1e-9);
}

TEST(Cranking_Graphs, PressureAndTurningForceOverThePowerStroke) {
    struct Case {
        Force_Kind kind;
        double k;
        double first, at90;
        double tol;
    };
    const Case cases[] = {
        {Force_Kind::Cylinder_Pressure, 1.0, 165.5, 22.75, 0.01},
        {Force_Kind::Cylinder_Pressure, 1.3, 165.5, 12.55, 0.01},
        {Force_Kind::Piston_Pressure, 1.0, 165.5 * 4 * Pi, 22.75 * 4 * Pi, 0.2},
        {Force_Kind::Turning_Force, 1.0, 62.50, 35.57, 0.01},
        {Force_Kind::Turning_Force_2, 1.0, 62.635, 38.72, 0.01},  // A x 165.5 x sin 10 (1 + r / L cos 10) x 3.25 / 24
        {Force_Kind::Constant_Force, 1.0, 437.3, 97.26, 0.05},
    };
    for (const Case& c : cases) {
        const std::vector<Point> p = Pressure_Force_Curve(Sample, 13.5, 165.5, 10, c.k, c.kind, false);
        ASSERT_EQ(p.size(), 1701u) << int(c.kind);
        EXPECT_NEAR(p.back().x, 180, 1e-6);
        EXPECT_NEAR(p[0].y, c.first, c.tol) << int(c.kind);
        EXPECT_NEAR(p[800].x, 90, 1e-9);
        EXPECT_NEAR(p[800].y, c.at90, c.tol) << int(c.kind);
    }
    // Metric: the cylinder pressure comes back in the window's unit.
    const Engine mm{4 * 25.4, 3.25 * 25.4, 5.7 * 25.4, 0};
    const std::vector<Point> m =
        Pressure_Force_Curve(mm, 13.5, 165.5 * Metric_Gauge, 10, 1.0, Force_Kind::Cylinder_Pressure, true);
    ASSERT_EQ(m.size(), 1701u);
    EXPECT_NEAR(m[800].y / Metric_Gauge, 22.75, 0.01);
    // A crank angle of 0 divides by zero for the constant force; above 180 nothing.
    EXPECT_TRUE(Pressure_Force_Curve(Sample, 13.5, 165.5, 0, 1, Force_Kind::Constant_Force, false).empty());
    EXPECT_TRUE(Pressure_Force_Curve(Sample, 13.5, 165.5, 181, 1, Force_Kind::Cylinder_Pressure, false).empty());
    EXPECT_TRUE(Pressure_Force_Curve(Sample, 1.0, 165.5, 10, 1, Force_Kind::Cylinder_Pressure, false).empty());
}

TEST(Cranking_Graphs, ForceAxisFactorBounds) {
    struct Case {
        double angle, F;
    };
    const Case cases[] = {{60, 1.11}, {75, 1.11}, {59.99, 1.08}, {55, 1.08}, {50, 1.04}, {45, 0.99},
                          {40, 0.93}, {35, 0.85}, {30, 0.76},    {25, 0.65}, {20, 0.55}, {15, 0.47},
                          {10, 0.40}, {9.99, 0.36}, {-5, 0.36}};
    for (const Case& c : cases) EXPECT_EQ(Force_Axis_Factor(c.angle), c.F) << c.angle;
}

}  // namespace cranking_pressure_test
}  // namespace
