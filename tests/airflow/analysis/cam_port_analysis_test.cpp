// The cam and port analysis without widgets: a five-point profile whose events,
// areas and sums are worked out by hand, the flow interpolation, the skipping of
// small lifts and the report blocks of each mode.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <vector>

#include <QRegularExpression>
#include <cmath>

#include "airflow/analysis/cam_port_analysis.h"
#include "airflow/analysis/report_fields.h"
#include "runtime/vb.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace cam_port_analysis_test {

using namespace analysis;

namespace {

// Five points 10 degrees apart: cam lift 0, .2, .4, .2, 0; ratio 1.5 and lash .1
// give valve lifts -.1, .2, .5, .2, -.1. A valve of diameter 1/pi makes the
// curtain area equal the valve lift; RPM 1000/6 makes one degree one millisecond;
// the seat's curtain is twice the curtain area; the flow is 1000 CFM per inch.
Side_Input Five_Points(double Offset) {
    Side_Input s;
    s.Profile = {0, 0.2, 0.4, 0.2, 0};
    s.Count = 4;
    s.Step = 10;
    s.Rocker_Ratio = 1.5;
    s.Lash = 0.1;
    s.Valve_Angle = 0;
    s.Profile_Start = Offset;
    s.Offset = Offset;
    s.Valve_Dia = 1 / Pi;
    s.Valves = 1;
    s.Stem_Dia = 0;
    s.Valve_Area = 2;
    s.Throat_CSA = 4;
    s.MCSA = 1;
    s.Seat_Area = [](double lift) { return Seat_Areas{lift, 2 * lift}; };
    for (int r = 0; r < 16; ++r) s.Flow[size_t(r)] = {0.1 * (r + 1), 100.0 * (r + 1), false};
    return s;
}

Analysis_Input Five_Point_Run(int Mode) {
    Analysis_Input in;
    in.Mode = Mode;
    in.Intake = Five_Points(10);
    in.Exhaust = Five_Points(30);
    in.RPM = 1000.0 / 6;
    in.Bore = 4;
    in.Stroke = 3;
    in.Rod_Length = 6;
    in.Cylinder_Volume = 6.4516;
    in.Cubic_Inches = 316.8 * 8;
    in.Number_of_Cylinders = 8;
    in.Checkpoints.fill(2.0);  // above every lift: never crossed
    in.Checkpoints[0] = 0;
    in.Checkpoints[1] = 0.1;
    in.Checkpoints[2] = 0.2;
    in.Checkpoints[3] = 0.3;
    return in;
}

QStringList Lines(const QString& t) { return t.split(QStringLiteral("\r\n")); }

// The lines that follow the line equal to Heading (up to the next empty line).
QStringList Block_After(const QString& Report, const QString& Heading, int From = 0) {
    const QStringList l = Lines(Report);
    QStringList out;
    int i = int(l.indexOf(Heading, From));
    if (i < 0) return out;
    for (++i; i < l.size() && !l[i].isEmpty(); ++i) out << l[i];
    return out;
}

}  // namespace

TEST(Cam_Port_Analysis, FivePointSumsAndPhases) {
    const Analysis_Result r = Run_Analysis(Five_Point_Run(2));
    // Time areas: curtain (= valve lift) x 6.4516 x 10 degrees x 1 ms.
    const double a = 0.2 * 64.516, b = 0.5 * 64.516;
    EXPECT_NEAR(r.Intake.Total_Time_Area, 2 * a + b, 1e-9);
    EXPECT_NEAR(r.Intake.Total_Time_Area_CC, (2 * a + b) / 6.4516, 1e-9);
    // The exhaust is open last at index 3: 30 - 30 = 0 degrees.
    EXPECT_DOUBLE_EQ(r.Exhaust_Closing, 0);
    // Intake points at 0, 10, 20 degrees: TDC counts in phases 0 and 1; the
    // overlap runs from -280 to the exhaust closing at 0.
    EXPECT_NEAR(r.Intake.Phase_Time_Area[0], a, 1e-9);
    EXPECT_NEAR(r.Intake.Phase_Time_Area[1], 2 * a + b, 1e-9);
    EXPECT_NEAR(r.Intake.Phase_Time_Area[2], 0, 1e-12);
    EXPECT_NEAR(r.Intake.Phase_Time_Area[3], a, 1e-9);
    // The seat's curtain is twice the curtain.
    EXPECT_NEAR(r.Intake.Phase_Seat_Time_Area[1], 2 * (2 * a + b), 1e-9);
    // The intake opening at exactly 0 lets the next open point (10) be taken.
    EXPECT_DOUBLE_EQ(r.Exhaust.Phase_Low[3], 10);
    // Exhaust points at -20, -10, 0: all in phase 1 (BDC to TDC), the last also in 2.
    EXPECT_NEAR(r.Exhaust.Phase_Time_Area[0], 0, 1e-12);
    EXPECT_NEAR(r.Exhaust.Phase_Time_Area[1], 2 * a + b, 1e-9);
    EXPECT_NEAR(r.Exhaust.Phase_Time_Area[2], a, 1e-9);
    EXPECT_NEAR(r.Exhaust.Phase_Time_Area[3], 0, 1e-12);
    // Flow 200, 500, 200 at a step of 10: |(F - Fp) / 2| + Fp gives 100 + 350 + 650.
    EXPECT_NEAR(r.Intake.Flow_Sum, 1100, 1e-9);
    EXPECT_DOUBLE_EQ(r.Intake.Max_Lobe_Lift, 0.4);
}

TEST(Cam_Port_Analysis, FivePointValveAndCamLinesToTheCharacter) {
    const Analysis_Result r = Run_Analysis(Five_Point_Run(3));
    const QStringList valve = Block_After(r.Report, QStringLiteral("                 Deg BTDC  Deg ABDC             Area^"));
    const QStringList expected_valve = {
        "         0.00000     6.67 |-153.33 |  33.33 |   5.25",
        "         0.10000     3.33 |-156.67 |  26.67 |   5.25",
        "         0.20000     0.00 |-160.00 |  20.00 |   5.25",
        "         0.30000    -3.33 |-163.33 |  13.33 |   1.75",
        "CAM                                                     ICL^",
        "         0.10000     5.00 |-155.00 |  30.00 |   4.50 |  10.00",
        "         0.20000     0.00 |-160.00 |  20.00 |   4.50 |  10.00",
        "         0.30000    -5.00 |-165.00 |  10.00 |   1.50 |  10.00",
    };
    EXPECT_EQ(valve, expected_valve);
    // The cam position lines: degrees from the profile's first value (start 10).
    const QStringList positions = Lines(r.Cam_Positions);
    EXPECT_EQ(positions[0], QStringLiteral("         0.10000     5.00 |  35.00"));
    EXPECT_EQ(positions[2], QStringLiteral("         0.30000    15.00 |  25.00"));
    // The exhaust shows its opening before BDC and the lobe centre before TDC.
    const QStringList exhaust = Block_After(r.Report, QStringLiteral("                 Deg BBDC  Deg ATDC             Area^"));
    ASSERT_GE(exhaust.size(), 6);
    EXPECT_EQ(exhaust[0], QStringLiteral("         0.00000  -153.33 |   6.67 |  33.33 |   5.25"));
    EXPECT_EQ(exhaust[5], QStringLiteral("         0.10000  -155.00 |   5.00 |  30.00 |   4.50 |  10.00"));
}

TEST(Cam_Port_Analysis, FivePointLineTotalsAndVolumetricEfficiency) {
    const Analysis_Result r = Run_Analysis(Five_Point_Run(2));
    const QStringList l = Lines(r.Report);
    // Index 1: crank angle 0, valve lift .2, velocity .3 / 12 x (RPM / 60) x 36 = 2.5,
    // acceleration 2.5 x RPM x 6 / 10000 = .25, flow 200, DC 200 / (145.95728 x .2).
    const QString line = QStringLiteral("0.2000") + "   .2000" + " TDC   " + " 12.9032" + "  2.0000" + "   2.5000" +
                         "    .2500" + " 0.2000" + "  .0000" + "  0.0000" + "     .000" + "  200.00" + " 6.8513" +
                         "  .6283";
    EXPECT_TRUE(l.contains(line)) << r.Report.left(2000).toStdString();
    // Index 0: the closed valve leaves 16 spaces and no columns after the acceleration.
    const QString closed = QStringLiteral("0.0000") + "  -.1000" + "  -10.0" + QString(16, ' ') + "    .0000" + "    .0000";
    EXPECT_TRUE(l.contains(closed));
    EXPECT_TRUE(l.contains(QStringLiteral("Totals              ") + "  58.0644" + "  9.0000" + QString(49, ' ') +
                           "   11000"));
    EXPECT_TRUE(l.contains(QString(64, ' ') + "Theoretical Cycle VE = 1.00000~"));
    // Flow sum 11000 over the throat area 4 and the valve area 2 (no stem).
    EXPECT_TRUE(l.contains(QStringLiteral("    Total CFM Sq In Throat Area = 2750.00")));
    EXPECT_TRUE(l.contains(QStringLiteral("    Total CFM Sq In Valve Area = 5500.0")));
    // Valve duration at 0.000 of 33.33 degrees x 146.
    EXPECT_TRUE(l.contains(QStringLiteral("    Max Total CFM Sq In Area = ") + F_P2((20.0 / 3 + 80.0 / 3) * 146)));
    EXPECT_TRUE(l.contains(QStringLiteral("Intake Pumping (TDC to BDC) = ") + F_P3(58.0644)));
    EXPECT_TRUE(l.contains(QStringLiteral("         Max Lobe Lift 0.40000")));
    // The exhaust totals line ends the headed section.
    EXPECT_TRUE(l.contains(QStringLiteral("Totals              ") + "  58.0644" + "  9.0000" +
                           Pad(QStringLiteral("11000"), 57) + "~"));
}

TEST(Cam_Port_Analysis, BlocksOfEachMode) {
    struct Case {
        int mode;
        bool lines, totals, phases, valve, cam_heading_two, positions, intensity;
    };
    const Case cases[] = {
        {2, true, true, true, true, false, true, true},    {3, false, false, true, true, false, true, false},
        {4, false, false, false, true, false, false, false}, {5, false, false, false, false, true, false, false},
        {6, true, false, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        const QString t = Run_Analysis(Five_Point_Run(c.mode)).Report;
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(t.contains("Cam     Valve  Crank") || t.contains("Cam      Valve  Crank _"), c.lines);
        EXPECT_EQ(t.contains("Totals   "), c.totals);
        EXPECT_EQ(t.contains("Intake Ramming (BDC to IVC) = "), c.phases);
        EXPECT_EQ(t.contains("VALVE     Lift"), c.valve);
        EXPECT_EQ(t.contains("CAM       Lift      Opens   Closes  Duration^"), c.cam_heading_two);
        EXPECT_EQ(t.contains("         0.10000     5.00 |  35.00"), c.positions);
        EXPECT_EQ(t.contains("Minor Intensity"), c.intensity);
        EXPECT_EQ(t.count("Max Lobe Lift"), 2);
        EXPECT_EQ(t.count("       I  N  T  A  K  E^"), 1);
    }
    // Mode 6 keeps the first 21 characters of a point's line.
    const QStringList l = Lines(Run_Analysis(Five_Point_Run(6)).Report);
    EXPECT_TRUE(l.contains(QStringLiteral("0.2000   .2000 TDC   ")));
}

TEST(Cam_Port_Analysis, SectionHeaderAndGraphRunWithoutLines) {
    Analysis_Input in = Five_Point_Run(2);
    in.Graph = true;
    int points = 0;
    std::vector<bool> starts;
    Analysis_Listener listen;
    listen.Section_Start = [&](bool intake) { starts.push_back(intake); };
    listen.Open_Point = [&](bool, const Point&) { ++points; };
    const QString t = Run_Analysis(in, listen).Report;
    EXPECT_FALSE(t.contains(QStringLiteral("0.2000   .2000 TDC")));
    EXPECT_FALSE(t.contains(QStringLiteral("Cam     Valve  Crank")));
    EXPECT_EQ(points, 6);  // three open points per section
    EXPECT_EQ(starts, (std::vector<bool>{true, false}));
    EXPECT_TRUE(t.contains(QStringLiteral("Rocker Arm Ratio = 1.500         Valve Lash = 0.10000        Valve Angle = 0.0^")));
}

TEST(Cam_Port_Analysis, StepOfOneSumsPlainly) {
    Analysis_Input in = Five_Point_Run(2);
    in.Intake.Step = 1;
    const Analysis_Result r = Run_Analysis(in);
    EXPECT_NEAR(r.Intake.Flow_Sum, 200 + 500 + 200, 1e-9);
    EXPECT_NEAR(r.Intake.Valve[3].Area, 0.5, 1e-12);  // only the .5 lift is at or above .3
}

TEST(Cam_Port_Analysis, LashOfZeroMakesAClosedCamATinyNegativeLift) {
    EXPECT_DOUBLE_EQ(Valve_Lift(0, 1.5, 0), -1e-20);
    EXPECT_DOUBLE_EQ(Valve_Lift(0, 1.5, -1), -1e-20);
    EXPECT_DOUBLE_EQ(Valve_Lift(0.2, 1.5, 0.024), 0.3 - 0.024);
}

TEST(Cam_Port_Analysis, SmallLiftsSkippedOnlyForLongProfiles) {
    for (const int count : {300, 301}) {
        Analysis_Input in = Five_Point_Run(2);
        std::vector<double> p(size_t(count) + 1, 0.0);
        p[150] = 0.2;
        in.Intake.Profile = p;
        in.Intake.Count = count;
        const QString t = Run_Analysis(in).Report;
        const int cam_zero_lines = int(Lines(t).filter(QRegularExpression("^0\\.0000 ")).size());
        // 300 or fewer points: every zero point has a line (both sections' zeros
        // of the intake plus the two of the exhaust); more: the intake's zeros are skipped.
        if (count == 300) EXPECT_EQ(cam_zero_lines, count + 2);
        else EXPECT_EQ(cam_zero_lines, 2);
    }
}

TEST(Cam_Port_Analysis, CrankAngleTexts) {
    const struct {
        double a;
        const char* text;
    } cases[] = {{0, "TDC   "}, {360, "TDC   "}, {-360, "TDC   "}, {180, "BDC   "}, {-180, "BDC   "},
                 {-122, "-122.0"}, {0.5, ".5"}};
    for (const auto& c : cases) EXPECT_EQ(Crank_Angle_Text(c.a), QString::fromLatin1(c.text)) << c.a;
}

TEST(Cam_Port_Analysis, FlowInterpolation) {
    Flow_Table rows{};
    rows[0] = {0.1, 85, false};
    rows[1] = {0.2, 166, false};
    rows[2] = {0.3, 229, false};
    for (int r = 3; r < 16; ++r) rows[size_t(r)] = {0.1 * (r + 1), 0, true};
    Flow_Interpolator f;
    EXPECT_NEAR(f.At(rows, 0.05), 42.5, 1e-9);                 // below the first row: from (0, 0)
    EXPECT_NEAR(f.At(rows, 0.2), 166, 1e-9);                   // on a row
    EXPECT_NEAR(f.At(rows, 0.25), (166 + 229) / 2.0, 1e-9);    // between rows
    // Above the last row with a flow: the upper point stays that row.
    EXPECT_NEAR(f.At(rows, 0.55), 229, 1e-9);
    // A row of exactly that lift is taken whatever its flow.
    EXPECT_NEAR(f.At(rows, 0.5), 0, 1e-9);
    // Equal lifts with different flows cannot be divided: the previous flow stays.
    Flow_Table twins{};
    twins[0] = {0.1, 100, false};
    twins[1] = {0.1, 200, false};
    for (int r = 2; r < 16; ++r) twins[size_t(r)] = {1.0, 0, true};
    Flow_Interpolator g;
    g.Lower_Lift = 0.1;
    g.Lower_Flow = 100;
    g.Upper_Lift = 0.1;
    g.Upper_Flow = 300;
    g.Flow = 77;
    EXPECT_DOUBLE_EQ(g.At(twins, 0.5), 77);
}

TEST(Cam_Port_Analysis, CheckpointAboveEveryLiftIsNeverListed) {
    const Analysis_Result r = Run_Analysis(Five_Point_Run(4));
    EXPECT_DOUBLE_EQ(r.Intake.Valve[10].Open, 0);
    EXPECT_DOUBLE_EQ(r.Intake.Valve[10].Close, 0);
    EXPECT_FALSE(r.Report.contains("2.00000"));
}

TEST(Cam_Port_Analysis, EngineTextOfTheValveHeader) {
    const QString header = QStringLiteral("Keys\r\n\r\nBore = 4.0     Stroke = 3.25                  Rod Length = 5.7\r\n"
                                          "Wrist Pin Offset = 0.0");
    EXPECT_EQ(Engine_Text(header), QStringLiteral("Bore = 4.0  Stroke = 3.25  Rod Length = 5.7"));
    EXPECT_FALSE(Engine_Text(QStringLiteral("Keys\r\n")).has_value());
}

TEST(Report_Fields, FixedDecimalsAsTheProgramFormats) {
    const double values[] = {0,      0.5,     -0.024,  1.23456789, 12.34565, 0.00004, -0.00004, 999.99999,
                             1e-12,  123456.5, 2.5,    -2.5,       0.125,    1e20,    -153.333333, 0.05};
    const struct {
        int decimals;
        bool lead;
        const char* pattern;
    } patterns[] = {{0, true, "0"},  {2, true, "0.00"}, {4, true, "0.0000"}, {5, true, "0.00000"},
                    {1, false, ".0"}, {2, false, ".00"}, {3, false, ".000"},  {4, false, ".0000"}};
    for (const double v : values)
        for (const auto& p : patterns)
            EXPECT_EQ(Fixed(v, p.decimals, p.lead), rt::Format(v, QString::fromLatin1(p.pattern)))
                << v << " " << p.pattern;
    // Values near a half of the last place and a spread of magnitudes, from a
    // fixed sequence: the same text as the program's Format every time.
    const double halves[] = {0.125, 2.675, 1.005, 0.0005, 0.00015, 1234.5, 0.45, -0.045, 8.345, 1.0000005};
    for (const double v : halves)
        for (const auto& p : patterns)
            EXPECT_EQ(Fixed(v, p.decimals, p.lead), rt::Format(v, QString::fromLatin1(p.pattern))) << v;
    unsigned long long seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = double(seed >> 11) / double(1ULL << 53);
        const double v = (unit - 0.3) * std::pow(10.0, int(seed % 9) - 4);
        const auto& p = patterns[i % 8];
        EXPECT_EQ(Fixed(v, p.decimals, p.lead), rt::Format(v, QString::fromLatin1(p.pattern))) << v;
    }
}

TEST(Cam_Port_Analysis, MetricProgramAreasInSquareCentimetres) {
    // Millimetres throughout: a 1/pi mm valve lifted .2 mm has a curtain of .2 mm²,
    // .002 cm², for 10 degrees of 1 ms.
    Analysis_Input in = Five_Point_Run(2);
    in.Metric_Flag = 1;
    in.Metric_Profile = true;
    const Analysis_Result r = Run_Analysis(in);
    EXPECT_NEAR(r.Intake.Total_Time_Area, (0.2 + 0.5 + 0.2) * 0.01 * 10, 1e-12);
    // With "Metric" the cam lift is .000 in 6 characters (the intake's index 1 and
    // the exhaust's index 3 lie at TDC) and no intensities are written.
    EXPECT_EQ(Lines(r.Report).filter(QRegularExpression(QStringLiteral("^  \\.200   \\.2000 TDC"))).size(), 2);
    EXPECT_FALSE(r.Report.contains(QStringLiteral("Minor Intensity")));
}

}  // namespace cam_port_analysis_test
}  // namespace
