// The crank-slider kinematics and the crank-angle tables, against closed-form
// figures worked by hand (the 4.0 x 3.25 inch engine with a 5.7 inch rod at
// 6500 RPM, the window's first values) and the figures the tables must show.
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <exception>
#include <gtest/gtest.h>
#include <vector>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "engine/piston_motion.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace piston_motion_test {

using namespace piston;

namespace {

constexpr double Deg = Pi / 180;
const Crank Std{3.25 / 2, 5.7, 0};
const Crank Off{3.25 / 2, 5.7, 0.06};

QStringList Lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// The data lines of a table: those after the last heading line ("_" at the end).
QStringList Data_Lines(const QString& text) {
    const QStringList all = Lines(text);
    int start = 0;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].endsWith('_')) start = i + 1;
    QStringList rows;
    for (int i = start; i < all.size(); ++i) {
        if (all[i].trimmed().isEmpty()) break;
        rows << all[i];
    }
    return rows;
}

std::vector<double> Numbers(const QString& line) {
    std::vector<double> v;
    for (const QString& f : line.split(' ', Qt::SkipEmptyParts)) v.push_back(f.toDouble());
    return v;
}

}  // namespace

TEST(Piston_Kinematics, ZeroOffsetAtTopQuarterAndBottom) {
    EXPECT_NEAR(Travel(Std, 0), 0, 1e-12);
    EXPECT_NEAR(Travel(Std, 180 * Deg), 3.25, 1e-12);
    // (L + r) - sqrt(L^2 - r^2)
    EXPECT_NEAR(Travel(Std, 90 * Deg), 5.7 + 1.625 - std::sqrt(5.7 * 5.7 - 1.625 * 1.625), 1e-12);
    EXPECT_NEAR(Travel(Std, 90 * Deg), 1.86154, 5e-6);
    EXPECT_NEAR(Travel_Zero_Offset(Std, 37 * Deg), Travel(Std, 37 * Deg), 1e-12);
    // v(90) = pi RPM 2r / 720 (tan(phi) x cos 90 vanishes)
    EXPECT_NEAR(Velocity(Std, 90 * Deg, 6500), Pi * 6500 * 3.25 / 720, 1e-9);
    EXPECT_NEAR(Velocity(Std, 90 * Deg, 6500), 92.17520, 5e-5);
    EXPECT_NEAR(Velocity(Std, 0, 6500), 0, 1e-12);
    // a(0) = w2r (1 + r/L); a(90) = w2r (-tan(phi) + 0) with sin(phi) = r/L
    const double w2r = Pi * Pi * 6500.0 * 6500 * 3.25 / 21600;
    EXPECT_NEAR(Acceleration(Std, 0, 6500), w2r * (1 + 1.625 / 5.7), 1e-6);
    EXPECT_NEAR(Acceleration(Std, 0, 6500), 80628.55, 0.01);
    EXPECT_NEAR(Acceleration(Std, 90 * Deg, 6500), -18661.30, 0.01);
    EXPECT_NEAR(Acceleration(Std, 180 * Deg, 6500), w2r * (-1 + 1.625 / 5.7), 1e-6);
    for (double t : {0.0, 33.0, 90.0, 145.0, 270.0})
        EXPECT_NEAR(Acceleration_Zero_Offset(Std, t * Deg, 6500), Acceleration(Std, t * Deg, 6500), 1e-6) << t;
    EXPECT_NEAR(TDC_Degrees(Std), 0, 1e-12);
    EXPECT_NEAR(BDC_Degrees(Std), 180, 1e-12);
    EXPECT_NEAR(Actual_Stroke(Std), 3.25, 1e-12);
}

TEST(Piston_Kinematics, WithOffset) {
    EXPECT_NEAR(TDC_Degrees(Off), -0.46932221356, 1e-10);
    EXPECT_NEAR(BDC_Degrees(Off), 179.15635067565, 1e-10);
    EXPECT_NEAR(Actual_Stroke(Off), 3.25019600382, 1e-10);
    // At the true TDC the travel is 0 and the velocity changes sign there.
    EXPECT_NEAR(Travel(Off, TDC_Degrees(Off) * Deg), 0, 1e-12);
    EXPECT_NEAR(Velocity(Off, TDC_Degrees(Off) * Deg, 6500), 0, 1e-9);
    // At 90 degrees: sin(phi) = (r + e) / L, x = sqrt((L+r)^2 - e^2) - L cos(phi).
    const double s = (1.625 + 0.06) / 5.7;
    EXPECT_NEAR(Travel(Off, 90 * Deg), std::sqrt(7.325 * 7.325 - 0.0036) - 5.7 * std::sqrt(1 - s * s), 1e-12);
    EXPECT_NEAR(Rod_Bore_Angle(Off, 90 * Deg), std::asin(s) * 180 / Pi, 1e-10);
    // At 0 degrees: velocity = pi RPM 2r / 720 x tan(phi), sin(phi) = e / L.
    EXPECT_NEAR(Velocity(Off, 0, 6500), Pi * 6500 * 3.25 / 720 * std::tan(std::asin(0.06 / 5.7)), 1e-9);
    // A rod too short for the offset cannot be computed.
    EXPECT_THROW(Travel(Crank{1, 1.2, 0.5}, 90 * Deg), std::exception);
}

TEST(Piston_Kinematics, MaximumVelocityAngle) {
    const std::optional<double> found =
        Max_Velocity_Search([](double a) { return Acceleration_Zero_Offset(Std, a * Deg, 6500); });
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(*found, 75.16255703666, 1e-9);
    EXPECT_NEAR(Closed_Max_Velocity_Angle(3.25, 5.7) * 180 / Pi, 75.16283, 5e-6);
    EXPECT_NEAR(Closed_Max_Velocity(3.25, 5.7, 6500), 5752.115743, 1e-5);
    // An acceleration that never turns negative within a turn of the crank, or that
    // cannot be computed on the way, gives no angle.
    EXPECT_FALSE(Max_Velocity_Search([](double) { return 1.0; }).has_value());
    EXPECT_FALSE(Max_Velocity_Search([](double a) { return a < 45 ? 1.0 : rt::Div(1.0, 0.0); }).has_value());
    const std::optional<double> at_300 = Max_Velocity_Search([](double a) { return a < 300 ? 1.0 : -1.0; });
    ASSERT_TRUE(at_300.has_value());
    EXPECT_NEAR(*at_300, 300, 1e-9);
}

// ---------------------------------------------------------------- range check

TEST(Piston_Tables, RangeCheck) {
    struct Case {
        double step, start, end;
        bool too_many;
        QStringList messages;
    };
    const Case cases[] = {
        {0.1, 0, 360, true, {}},
        {5, -180, 180, false, {}},
        {0.09, 0, 360, false, {"You can generate no more than 3600 degree lines and you want 4001"}},
        {5, 10, 5, false, {"Your Starting Degrees is greater than your Ending Degrees."}},
        {0.01, 380, 400, true, {}},
        {0.1, -300, 400, false,
         {"You can generate no more than 3600 degree lines and you want 7001",
          "Your Ending Degrees is greater then 360"}},
        {0.1, 400, 380, false,
         {"Your Starting Degrees is greater than your Ending Degrees.", "Your Ending Degrees is greater then 360"}},
        {0, 0, 360, false, {"Your X Degrees must be greater than 0"}},
        {-5, 0, 360, false, {"Your X Degrees must be greater than 0"}},
        {1e-30, 5, 5, false, {"Your X Degrees is too small to move the Crank Degrees"}},
    };
    for (const Case& c : cases) {
        Table_Input in;
        in.Every_X_Degrees = c.step;
        in.Start_Degrees = c.start;
        in.End_Degrees = c.end;
        bool too_many = false;
        const QString r = Check_Degree_Range(in, 723, too_many);
        EXPECT_EQ(too_many, c.too_many) << c.step << " " << c.start << " " << c.end;
        if (c.end == 400 && c.start == 380) {
            EXPECT_TRUE(r.contains("greater then 360"));
            continue;
        }
        for (const QString& m : c.messages) EXPECT_TRUE(r.contains(m)) << r.toStdString();
        if (c.messages.isEmpty()) {
            EXPECT_EQ(r, QString());
        }
    }
    // In graph mode there is no warning.
    Table_Input g;
    g.Every_X_Degrees = 0.1;
    g.Graph_Mode = true;
    bool too_many = true;
    EXPECT_EQ(Check_Degree_Range(g, 723, too_many), QString());
    EXPECT_FALSE(too_many);
}

TEST(Piston_Tables, RangeErrorsGiveNoTable) {
    Table_Input in;
    in.Report_Header = "HEAD\r\n";
    in.Report_Trailer = "~\r\nTRAIL";
    in.Every_X_Degrees = 0;
    for (auto table : {Degree_Wheel_Table, Velocity_Table, Travel_Table, Crankpin_Force_Table, Crankpin_Load_Table}) {
        const Table_Output out = table(in);
        EXPECT_TRUE(out.Range_Error);
        EXPECT_EQ(out.Rows, 0);
        EXPECT_EQ(out.Text, "\r\nYour X Degrees must be greater than 0\r\n\r\n~\r\nTRAIL");
    }
}

TEST(Piston_Tables, TenthDegreeTableOverAFullTurn) {
    Table_Input in;
    in.Every_X_Degrees = 0.1;
    const Table_Output out = Crankpin_Load_Table(in);
    EXPECT_FALSE(out.Range_Error);
    EXPECT_TRUE(out.Too_Many_Lines);  // 3601 lines, more than the box's 1460
    EXPECT_EQ(out.Rows, 3601);
    const QStringList rows = Data_Lines(out.Text);
    ASSERT_EQ(rows.size(), 3601);
    EXPECT_DOUBLE_EQ(Numbers(rows.first())[0], 0);
    EXPECT_DOUBLE_EQ(Numbers(rows.last())[0], 360);
    // 0 to 360 by 0.25 is 1441 rows.
    in.Every_X_Degrees = 0.25;
    EXPECT_EQ(Travel_Table(in).Rows, 1441);
}

TEST(Piston_Tables, VelocityTableOfTheFirstValues) {
    Table_Input in;
    in.Every_X_Degrees = 10;
    in.Start_Degrees = 90;
    in.End_Degrees = 90.01;
    const Table_Output out = Velocity_Table(in);
    const QStringList lines = Lines(out.Text);
    EXPECT_EQ(lines[0], "Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   RPM = 6500^");
    EXPECT_EQ(lines[1], "Wrist Pin Offset = 0.0");
    EXPECT_EQ(lines[2], "Piston Speed is   58.68056 Feet per Second   17.88583 Meters per Second");
    EXPECT_EQ(lines[3], "Piston Speed is 3520.83333 Feet per Minute 1073.15000 Meters per Minute");
    EXPECT_EQ(lines[4], "Maximum Piston Velocity 5752.115743 FPM @ 75.16255703666 Degrees");
    EXPECT_NEAR(out.Max_Velocity_Angle, 75.16255703666, 1e-9);
    EXPECT_TRUE(out.Text.contains("Crankshaft Degrees at which Rod and Crank are 90 Degrees 74.0878"));
    EXPECT_TRUE(lines.contains("Degree-ATDC              FT/Sec            FT/Sec/Sec      CFM           FT/Min_"));
    const QStringList rows = Data_Lines(out.Text);
    ASSERT_EQ(rows.size(), 1);
    const std::vector<double> n = Numbers(rows[0]);
    ASSERT_EQ(n.size(), 5u);
    EXPECT_NEAR(n[0], 90, 1e-11);
    EXPECT_NEAR(n[1], 92.17520, 5e-6);
    EXPECT_NEAR(n[2], -18661.30, 0.005);
    EXPECT_DOUBLE_EQ(n[3], 241.31);
    EXPECT_NEAR(n[4], 92.17520 * 60, 5e-4);
    EXPECT_TRUE(out.Text.contains("Total Number Of Points = 1 -- Average Piston Flow Demand = 241.31"));
    EXPECT_NEAR(out.Velocity, 92.17520, 5e-6);
    EXPECT_NEAR(out.Flow, 241.31, 0.005);
    // The port velocity is v x VE x (bore / port)^2.
    EXPECT_NEAR(out.Port_Velocity, out.Velocity * 0.85 * 16 / (2.25 * 2.25), 1e-9);
}

TEST(Piston_Tables, VelocityTableWithoutPositiveFlowHasNoTotals) {
    Table_Input in;
    in.Start_Degrees = 190;
    in.End_Degrees = 350;
    const Table_Output out = Velocity_Table(in);
    EXPECT_EQ(out.Rows, 33);
    EXPECT_FALSE(out.Text.contains("Total Number Of Points"));
}

TEST(Piston_Tables, ThreeDecimalLayouts) {
    Table_Input in;
    in.Three_Decimals = true;
    in.Every_X_Degrees = 90;
    const Table_Output v = Velocity_Table(in);
    const QStringList rows = Data_Lines(v.Text);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1].toStdString(), " 90.000     92.175    -18661.296   241.31   5530.512");
    const Table_Output w = Degree_Wheel_Table(in);
    EXPECT_EQ(Data_Lines(w.Text)[1].toStdString(), " 90.000    1.862    92.175   -18661.296    241.31");
    const Table_Output l = Crankpin_Load_Table(in);
    EXPECT_EQ(Data_Lines(l.Text)[1].toStdString(), " 90.000               -1663.276");
}

TEST(Piston_Tables, DegreeWheelTable) {
    Table_Input in;
    in.Every_X_Degrees = 90;
    in.End_Degrees = 180;
    // Without offset it shows the velocity table's figures at the same angle.
    Table_Output out = Degree_Wheel_Table(in);
    QStringList rows = Data_Lines(out.Text);
    ASSERT_EQ(rows.size(), 3);
    std::vector<double> n = Numbers(rows[1]);
    EXPECT_NEAR(n[1], 1.861542, 1e-6);
    EXPECT_NEAR(n[2], 92.17520, 5e-6);
    EXPECT_NEAR(n[3], -18661.30, 0.005);
    EXPECT_DOUBLE_EQ(n[4], 241.31);
    EXPECT_NEAR(Numbers(rows[2])[1], 3.25, 1e-6);
    EXPECT_TRUE(out.Text.contains("  Reading       Travel         FT/Sec         FT/Sec/Sec      CFM_"));
    // With an offset the reading 0 is the true top: travel 0.
    in.Wrist_Pin_Offset = 0.06;
    out = Degree_Wheel_Table(in);
    rows = Data_Lines(out.Text);
    EXPECT_EQ(Numbers(rows[0])[1], 0);
    // Reading 180 from the true top is not the bottom with an offset: the bottom
    // lies 179.15635 + 0.46932 degrees after the top.
    EXPECT_LT(Numbers(rows[2])[1], 3.25019600382);
    EXPECT_TRUE(out.Text.contains("Maximum Piston Velocity "));
    in.Wrist_Pin_Offset = -0.06;
    out = Degree_Wheel_Table(in);
    EXPECT_TRUE(out.Text.contains("Maximum Piston Velocity on Down Stroke "));
    EXPECT_TRUE(out.Text.contains(" FPM\r\n @ "));
    // Metric: millimetres, metres per second and cubic metres per second.
    in = Table_Input{};
    in.Metric = true;
    in.Bore = 101.6;
    in.Stroke = 82.55;
    in.Rod_Length = 144.78;
    in.Every_X_Degrees = 90;
    in.End_Degrees = 90;
    out = Degree_Wheel_Table(in);
    n = Numbers(Data_Lines(out.Text)[1]);
    EXPECT_NEAR(n[1], 1.86154 * 25.4, 1e-4);
    EXPECT_NEAR(n[2], 92.17520 * 0.3048, 1e-5);
    EXPECT_NEAR(n[4], 241.31 * 0.000471947, 1e-5);
    EXPECT_TRUE(out.Text.contains(" MPM @ "));
}

TEST(Piston_Tables, TravelTable) {
    Table_Input in;
    in.Every_X_Degrees = 90;
    Table_Output out = Travel_Table(in);
    EXPECT_TRUE(out.Text.contains("Rotation Time of crank per degree in Milliseconds    0.0256410\r\n"));
    EXPECT_TRUE(out.Text.contains("Crankshaft rev's per Second                          108.3333333 (Hz)\r\n"));
    EXPECT_TRUE(out.Text.contains("Crankshaft Degrees at which Rod and Crank are 90 Degrees 74.0878\r\n"));
    QStringList rows = Data_Lines(out.Text);
    ASSERT_EQ(rows.size(), 5);
    // angle, travel, crank-rod angle, rod angle, volume CI, volume cc
    std::vector<double> n = Numbers(rows[1]);
    const double rho = std::asin(1.625 / 5.7) * 180 / Pi;
    EXPECT_NEAR(n[1], 1.861542, 1e-6);
    EXPECT_NEAR(n[2], 180 - (rho + 90), 1e-5);
    EXPECT_NEAR(n[3], rho, 1e-5);
    EXPECT_NEAR(n[4], 4 * Pi * 1.86154, 1e-4);
    EXPECT_NEAR(n[5], 4 * Pi * 1.86154 / 0.061023744, 2e-3);
    n = Numbers(rows[4]);
    EXPECT_NEAR(n[0], 360, 1e-9);
    EXPECT_NEAR(n[1], 0, 1e-6);
    // With an offset: the actual stroke, top and bottom, and no crank-rod angle column.
    in.Wrist_Pin_Offset = 0.06;
    out = Travel_Table(in);
    EXPECT_TRUE(out.Text.contains("Actual Piston Stroke 3.25019600382\r\n"));
    EXPECT_TRUE(out.Text.contains("Crank Angle Piston TDC -0.46932221356  Piston BDC 179.15635067565\r\n"));
    EXPECT_NEAR(out.Actual_Stroke, 3.25019600382, 1e-10);
    rows = Data_Lines(out.Text);
    EXPECT_EQ(Numbers(rows[0]).size(), 5u);
    // A rod too short for the offset: the table says so and lists no position.
    in.Wrist_Pin_Offset = 9;
    out = Travel_Table(in);
    EXPECT_TRUE(out.No_Bottom);
    EXPECT_EQ(out.Rows, 0);
}

TEST(Piston_Tables, ACrankThatCannotTurnListsNoPosition) {
    // Rod 5.7, stroke 3.25: the rod less the crank radius is 4.075. At or beyond it
    // (and with a rod no longer than the crank radius: a rod of 1.0 is read as
    // 1.625) the piston has no bottom, so no travel, stroke, volume or velocity of
    // it: every table says why under the engine lines and lists no row, no
    // maximum velocity, no actual stroke.
    struct Geometry {
        double rod, offset;
    };
    const Geometry geometries[] = {{5.7, 4.075}, {5.7, 4.1}, {5.7, 5}, {5.7, -4.075}, {5.7, 9}, {1.625, 0}, {1.5, 0}};
    EXPECT_FALSE(Has_Bottom(Crank{1.625, 5.7, 4.075}));
    EXPECT_FALSE(Has_Bottom(Crank{1.625, 5.7, -4.075}));
    EXPECT_TRUE(Has_Bottom(Crank{1.625, 5.7, 4.07}));
    struct Table {
        const char* name;
        Table_Output (*run)(const Table_Input&);
    };
    const Table tables[] = {{"degree wheel", &Degree_Wheel_Table}, {"velocity", &Velocity_Table},
                            {"travel", &Travel_Table},             {"force", &Crankpin_Force_Table},
                            {"load", &Crankpin_Load_Table}};
    for (const Geometry& g : geometries) {
        Table_Input in;
        in.Rod_Length = g.rod;
        in.Wrist_Pin_Offset = g.offset;
        in.Every_X_Degrees = 10;
        for (const Table& t : tables) {
            const Table_Output out = t.run(in);
            const std::string what = std::string(t.name) + " rod " + std::to_string(g.rod) + " offset " +
                                     std::to_string(g.offset);
            EXPECT_TRUE(out.No_Bottom) << what;
            EXPECT_TRUE(out.Text.contains("Rod Length must be greater than half the Stroke plus the Wrist Pin Offset\r\n"))
                << what;
            EXPECT_TRUE(out.Text.contains("Wrist Pin Offset = ")) << what;
            EXPECT_FALSE(out.Text.contains("Maximum Piston Velocity")) << what;
            EXPECT_FALSE(out.Text.contains("Actual Piston Stroke")) << what;
            EXPECT_EQ(out.Rows, 0) << what;
            EXPECT_TRUE(out.Points.empty()) << what;
        }
    }
    // Just inside the limit the stroke and the maximum are there, at an angle
    // within the turn, and the rows are listed.
    Table_Input in;
    in.Every_X_Degrees = 90;
    in.Wrist_Pin_Offset = 4.07;
    const Table_Output travel = Travel_Table(in);
    EXPECT_FALSE(travel.No_Bottom);
    EXPECT_FALSE(travel.Text.contains("Actual Piston Stroke \r\n"));
    EXPECT_EQ(travel.Rows, 5);
    for (auto run : {&Degree_Wheel_Table, &Velocity_Table}) {
        const Table_Output out = run(in);
        EXPECT_TRUE(out.Text.contains("Maximum Piston Velocity ")) << out.Text.left(400).toStdString();
        EXPECT_GT(out.Max_Velocity_Angle, 0);
        EXPECT_LT(out.Max_Velocity_Angle, 360);
    }
}

TEST(Piston_Tables, CrankpinForceOfTheFirstValues) {
    Table_Input in;
    in.Every_X_Degrees = 90;
    in.End_Degrees = 90;
    const Table_Output out = Crankpin_Force_Table(in);
    EXPECT_TRUE(out.Text.contains("Piston Weight = 600.25   Rod Weight = 700.5\r\n"));
    EXPECT_TRUE(out.Text.contains("Small End Rod Weight = 233.5   Big End Rod Weight = 467.0\r\n"));
    EXPECT_TRUE(out.Text.contains("Rod CG / Distance from Small End = 3.8      GAS PRESSURE = 0\r\n"));
    EXPECT_TRUE(out.Text.contains("Crankpin / Rod Big End Acceleration = 62741.66\r\n"));
    EXPECT_TRUE(out.Text.contains("Crankpin / Rod Big End Rotational Force = 2007.712\r\n"));
    EXPECT_NEAR(out.Reciprocating_Mass, 0.83375, 1e-12);
    const QStringList rows = Data_Lines(out.Text);
    ASSERT_EQ(rows.size(), 2);
    struct Row { double recip, total, side, pif, tangent, torque; };
    const Row expected[] = {{4606.31, 6614.02, 0, 3316.27, 0, 0}, {-1066.12, 2273.22, -317.10, -767.54, -1066.12, -144.37}};
    for (int i = 0; i < 2; ++i) {
        const std::vector<double> n = Numbers(rows[i]);
        ASSERT_EQ(n.size(), 7u);
        EXPECT_NEAR(n[1], expected[i].recip, 0.005) << i;
        EXPECT_NEAR(n[2], expected[i].total, 0.005) << i;
        EXPECT_NEAR(n[3], expected[i].side, 0.005) << i;
        EXPECT_NEAR(n[4], expected[i].pif, 0.005) << i;
        EXPECT_NEAR(n[5], expected[i].tangent, 0.005) << i;
        EXPECT_NEAR(n[6], expected[i].torque, 0.005) << i;
    }
    // The whole rod in the small end: no big end, total = |reciprocating|.
    in.Use_Small_End = true;
    in.Small_End_Rod_Weight = 700.5;
    in.End_Degrees = 0;
    in.Start_Degrees = 0;
    const Table_Output whole = Crankpin_Force_Table(in);
    EXPECT_TRUE(whole.Text.contains("Crankpin / Rod Big End Rotational Force = 0.0\r\n"));
    const std::vector<double> n = Numbers(Data_Lines(whole.Text)[0]);
    EXPECT_NEAR(n[2], std::fabs(n[1]), 1e-6);
    // A single angle is shown with thirteen decimals.
    EXPECT_TRUE(Data_Lines(whole.Text)[0].startsWith("  0.0000000000000 "));
}

TEST(Piston_Tables, CrankpinLoad) {
    Table_Input in;
    in.Every_X_Degrees = 90;
    in.End_Degrees = 90;
    Table_Output out = Crankpin_Load_Table(in);
    QStringList rows = Data_Lines(out.Text);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NEAR(Numbers(rows[0])[1], 7186.40, 0.005);
    EXPECT_NEAR(Numbers(rows[1])[1], -1663.28, 0.005);
    EXPECT_TRUE(out.Text.contains("  Degree                 Pounds_\r\n"));
    in.Metric = true;
    in.Stroke = 82.55;
    in.Rod_Length = 144.78;
    in.Bore = 101.6;
    out = Crankpin_Load_Table(in);
    rows = Data_Lines(out.Text);
    EXPECT_NEAR(Numbers(rows[0])[1], 7186.40 * 4.448222, 0.05);
    EXPECT_TRUE(out.Text.contains("  Degree                 Newtons_\r\n"));
}

TEST(Piston_Tables, GraphModePlotsTheChosenKind) {
    Table_Input in;
    in.Graph_Mode = true;
    in.Every_X_Degrees = 90;
    in.Graph_Kind = 1;
    in.Absolute_Acceleration = true;
    Table_Output out = Velocity_Table(in);
    ASSERT_EQ(out.Points.size(), 5u);
    EXPECT_NEAR(out.Points[1].y(), 18661.30, 0.005);
    in.Graph_Kind = 20;
    out = Travel_Table(in);
    ASSERT_EQ(out.Points.size(), 5u);
    EXPECT_NEAR(out.Points[0].y(), 0, 1e-9);
    EXPECT_NEAR(out.Points[1].y() + out.Points[2].y(), 4 * Pi * 3.25 * 16.387064, 1e-6);
    in.Graph_Kind = 17;
    out = Crankpin_Force_Table(in);
    ASSERT_EQ(out.Points.size(), 5u);
    EXPECT_NEAR(out.Points[1].y(), -144.37, 0.005);
    in.Graph_Kind = 5;  // not a kind of the force table
    EXPECT_TRUE(Crankpin_Force_Table(in).Points.empty());
}

}  // namespace piston_motion_test
}  // namespace
