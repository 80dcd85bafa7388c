// The port flow, CSA and choke-RPM calculation: the worked example of a 4.0 by
// 3.25 engine with a 5.7 rod at 6500 rev/min, both exhaust logics, the angle of
// maximum piston speed found independently, and inputs that end at once.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

#include <cmath>

#include "airflow/ports/port_flow.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace port_flow_test {

using namespace airflow::ports;

namespace {

Port_Flow_Inputs Worked_Example(bool new_logic = false) {
    Port_Flow_Inputs in;
    in.RPM = 6500;
    in.VE = 0.85;
    in.User_FPS = 280;
    in.Bore = 4.0;
    in.Stroke = 3.25;
    in.Rod_Length = 5.7;
    in.Intake_Valve_Dia = 2.02;
    in.Exhaust_Valve_Dia = 1.60;
    in.Number_of_Intake_Valves = 1;
    in.Number_of_Exhaust_Valves = 1;
    in.Intake_Throat_CSA = 2.5;
    in.Exhaust_Throat_CSA = 1.6;
    in.New_Exhaust_Logic = new_logic;
    in.Lift_Step = 0.025;
    return in;
}

// The report lines the calculation writes for these inputs.
QStringList Report_Lines(const Port_Flow_Inputs& in) {
    Shared.Report_Text.clear();
    const Choke_Values c = Choke_Header_Values(in);
    Write_Choke_Lines(c);
    Write_Lift_Table(Lift_Rows(in, c, false), in.User_FPS);
    Write_Velocity_Table(in, c);
    Write_Choke_RPM_Table(in, c);
    return Shared.Report_Text.split(Shared.CR_LF);
}

int Index_Starting(const QStringList& lines, const QString& start) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start)) return i;
    return -1;
}

// The piston velocity of a plain slider crank (no offset) per unit of crank speed,
// from the derivative of its position r cos t + sqrt(L^2 - r^2 sin^2 t).
double Slider_Velocity(double t, double r, double L) {
    return r * std::sin(t) + r * r * std::sin(t) * std::cos(t) / std::sqrt(L * L - r * r * std::sin(t) * std::sin(t));
}

class Port_Flow : public Fresh_Program {};

}  // namespace

TEST_F(Port_Flow, WorkedExampleOldExhaustLogic) {
    const QStringList l = Report_Lines(Worked_Example());
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "Crank Angle of Max. Piston Velocity = 75.163      Volumetric Efficiency = 0.85");
    EXPECT_EQ(l[2], "Choke RPM       Minimum Intake Lift = 0.5674      Minimum Exhaust Lift = 0.5344");
    EXPECT_EQ(l[3], "                Maximum Intake Lift = 0.6501      Maximum Exhaust Lift = 0.6123");
    EXPECT_EQ(l[5].toStdString(),
              " Valve                   Minimum CFM @      CSA @ 300     Throat Velocity    CSA @ 280_");
    // 26 rows, .025 to .650, the lift after one space.
    const int first = Index_Starting(l, " .025");
    ASSERT_EQ(first, 8);
    EXPECT_TRUE(l[first + 25].startsWith(" .650"));
    EXPECT_EQ(l[first + 26], "~");
    EXPECT_EQ(l[Index_Starting(l, " .500")].toStdString(),
              " .500    5728    6081   150.06   112.13  1.2005   .8970  144.055  168.194  1.2862   .9611   .2475   .3125");
    // The velocity table's first row and the choke-RPM table's first row.
    EXPECT_EQ(l[Index_Starting(l, "200 ")].toStdString(), "200     2.0434     1.4382");
    EXPECT_EQ(l[Index_Starting(l, "  500")].toStdString(), "  500    .0436    .0411");
    // 31 velocity rows, 71 choke-RPM rows.
    EXPECT_TRUE(l[Index_Starting(l, "200 ") + 30].startsWith("350 "));
    EXPECT_EQ(l[Index_Starting(l, "200 ") + 31], "~");
    EXPECT_TRUE(l[Index_Starting(l, "  500") + 70].startsWith("18000"));
    EXPECT_EQ(l[Index_Starting(l, "  500") + 71], "");
}

TEST_F(Port_Flow, NewExhaustLogicChangesOnlyTheExhaust) {
    const QStringList old_l = Report_Lines(Worked_Example(false));
    const QStringList new_l = Report_Lines(Worked_Example(true));
    EXPECT_EQ(new_l[2], "Choke RPM       Minimum Intake Lift = 0.5674      Minimum Exhaust Lift = 0.5448");
    const QString row = new_l[Index_Starting(new_l, " .500")];
    // Exhaust choke RPM = intake choke RPM / (2.02 x 0.7605 / 1.6).
    EXPECT_EQ(row.mid(13, 8).trimmed(), Fmt_F0(5727.938794 / (2.02 * 0.7605 / 1.6)));
    const QString old_row = old_l[Index_Starting(old_l, " .500")];
    // Intake columns (lift, intake RPM, CFM, CSA, throat, user CSA, L/D) stay.
    for (const auto& [start, width] : std::vector<std::pair<int, int>>{{0, 13}, {21, 9}, {39, 8}, {55, 9}, {73, 8}, {89, 8}})
        EXPECT_EQ(row.mid(start, width), old_row.mid(start, width)) << start;
    EXPECT_NE(row.mid(30, 9), old_row.mid(30, 9)) << "the exhaust CFM follows the logic";
    // Equal valves: the minimum exhaust lift is 0.7605 times the intake one.
    Port_Flow_Inputs equal = Worked_Example(true);
    equal.Exhaust_Valve_Dia = equal.Intake_Valve_Dia;
    const Choke_Values c = Choke_Header_Values(equal);
    EXPECT_NEAR(c.Min_Exhaust_Lift, 0.7605 * c.Min_Intake_Lift, 1e-15);
}

TEST_F(Port_Flow, AngleOfMaximumPistonSpeedFoundIndependently) {
    // Stroke 3.48 with a 6.2 rod: the largest slider velocity over a fine scan
    // refined by golden sections, against the search on the acceleration's sign.
    const double r = 1.74, L = 6.2;
    double lo = 0, hi = 3.14159265358979 / 2;
    for (int i = 0; i < 200; ++i) {
        const double a = lo + (hi - lo) * 0.381966, b = lo + (hi - lo) * 0.618034;
        if (Slider_Velocity(a, r, L) < Slider_Velocity(b, r, L)) lo = a;
        else hi = b;
    }
    const std::optional<double> found = Max_Velocity_Crank(3.48, L, 0);
    ASSERT_TRUE(found);
    EXPECT_NEAR(*found, (lo + hi) / 2, 1e-7);
    EXPECT_NEAR(*Max_Velocity_Crank(3.25, 5.7, 0) * 180 / Pi, 75.163, 0.0005);
    // With a pin offset the angle is counted from the offset train's top dead centre.
    const double shifted = *Max_Velocity_Crank(3.25, 5.7, 0.05);
    EXPECT_GT(std::fabs(shifted - *Max_Velocity_Crank(3.25, 5.7, 0)), 1e-4);
    // The piston velocity there is the slider's, scaled by pi N S / 720 per unit crank speed / r.
    const double t = *found;
    EXPECT_NEAR(Piston_Velocity(6500, t, 3.48, L, 0), 3.14159265358979 * 6500 * 3.48 / 720 * Slider_Velocity(t, r, L) / r,
                1e-9);
}

TEST_F(Port_Flow, EdgeInputsEndAtOnce) {
    // A peak-HP speed of 0 still finds the angle; its lifts are 0, so no rows.
    Port_Flow_Inputs standing = Worked_Example();
    standing.RPM = 0;
    const Choke_Values c0 = Choke_Header_Values(standing);
    EXPECT_NEAR(c0.Max_Velocity_Crank * 180 / Pi, 75.163, 0.0005);
    EXPECT_TRUE(Lift_Rows(standing, c0, false).empty());

    // Lift steps that would never end or would list millions of rows give none.
    for (double step : {0.0, -0.025, 0.0005, 1.71}) {
        Port_Flow_Inputs in = Worked_Example();
        in.Lift_Step = step;
        const Choke_Values c = Choke_Header_Values(in);
        EXPECT_TRUE(Lift_Rows(in, c, true).empty()) << step;
        const QStringList l = Report_Lines(in);
        EXPECT_EQ(l[8], "~") << "headings only, then the closing tables";
    }
    Port_Flow_Inputs fine = Worked_Example();
    fine.Lift_Step = 0.001;
    EXPECT_EQ(Lift_Rows(fine, Choke_Header_Values(fine), true).size(), 1701u);

    // A rod too short for the crank: no angle, blank piston-speed fields, the rest stays.
    Port_Flow_Inputs short_rod = Worked_Example();
    short_rod.Rod_Length = 1.0;
    EXPECT_FALSE(Max_Velocity_Crank(3.25, 1.0, 0));
    const QStringList l = Report_Lines(short_rod);
    EXPECT_EQ(l[1], "Crank Angle of Max. Piston Velocity =       Volumetric Efficiency = 0.85");
    const QString row = l[Index_Starting(l, " .500")];
    EXPECT_EQ(row.left(21), " .500    5728    6081");
    EXPECT_EQ(row.mid(21, 68).trimmed(), "") << "CFM, CSA and velocities need the piston speed";
    EXPECT_EQ(row.mid(89).toStdString(), "   .2475   .3125");

    // A zero throat or user velocity blanks only its own fields.
    Port_Flow_Inputs no_throat = Worked_Example();
    no_throat.Intake_Throat_CSA = 0;
    no_throat.User_FPS = 0;
    const QStringList z = Report_Lines(no_throat);
    const QString zr = z[Index_Starting(z, " .500")];
    EXPECT_EQ(zr.mid(55, 9).trimmed(), "");
    EXPECT_EQ(zr.mid(64, 9).trimmed(), "168.194");
    EXPECT_EQ(zr.mid(73, 16).trimmed(), "");
}

namespace {
double Shown_Max8(double v) { return Num(Fmt_Max8(v)); }
double Shown_Value(double v) { return Num(Fmt_Value(v)); }
Port_Flow_Graph_Request Request(int kind, bool large = false, std::optional<double> max_lift = 1.2) {
    Port_Flow_Graph_Request r;
    r.Kind = kind;
    r.Large_Group = large;
    r.Max_Lift_Entry = max_lift;
    r.VE_Raised_As_Shown = Shown_Value;
    r.VE_As_Shown = Shown_Max8;
    return r;
}
}  // namespace

TEST_F(Port_Flow, GraphScalesTitlesAndGroups) {
    const Port_Flow_Inputs in = Worked_Example();
    const Port_Flow_Graph g0 = Plan_Port_Flow_Graph(in, Request(0));
    EXPECT_DOUBLE_EQ(g0.XHigh, 1.2);
    EXPECT_DOUBLE_EQ(g0.Scale_Ratio, 1.2 / 1.7);
    // The intake minimum CFM at lift 1.7 and VE 1.0 is 600.23: 1.2 / 1.7 of it is 423.7.
    EXPECT_EQ(g0.YHigh, 430);
    const double ves[7] = {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7};
    ASSERT_EQ(g0.Curves.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(g0.Curves[size_t(i)].VE, ves[i], 1e-12) << i;
    EXPECT_EQ(g0.Curves[0].Legend, "");
    EXPECT_EQ(g0.Curves[1].Legend, "VE = 0.95 ");
    EXPECT_EQ(g0.Curves[0].Points.size(), 68u) << "every curve runs to the table's last lift";
    EXPECT_EQ(g0.Title, "Bore = 4.0 Stroke = 3.25 Rod Length = 5.7 Peak HP RPM = 6500 VE = 1.0 Green");
    EXPECT_EQ(g0.Y_Caption, "<--- Intake CFM");
    EXPECT_EQ(g0.X_Name, "Valve Lift");

    const Port_Flow_Graph g8 = Plan_Port_Flow_Graph(in, Request(8));
    EXPECT_EQ(g8.XLow, 210);
    EXPECT_EQ(g8.XHigh, 360);
    EXPECT_DOUBLE_EQ(g8.YHigh, 2.3);  // CSA 2.2895 at 210 ft/s and VE 1.0
    EXPECT_DOUBLE_EQ(g8.YLow, 0.9);
    EXPECT_EQ(g8.Curves[0].Points.size(), 16u);
    EXPECT_TRUE(g8.Curves[0].Restart);
    EXPECT_EQ(g8.X_Caption, "<--- FPS");

    // Two valves a side, large group: the titles of the valve header's values.
    Port_Flow_Inputs two = in;
    two.Number_of_Intake_Valves = two.Number_of_Exhaust_Valves = 2;
    const Port_Flow_Graph large = Plan_Port_Flow_Graph(two, Request(3, true));
    EXPECT_EQ(large.Title, "Bore = 4.0 Stroke = 3.25 Rod Length = 5.7 Peak HP RPM = 6500 VE = 1.2 Green");
    EXPECT_EQ(large.Title2, "# of Intakes = 2 Exhausts = 2  Intake Valve Size = 2.02  Exhaust Valve Size = 1.6");
    EXPECT_EQ(large.Curves.size(), 15u);
    EXPECT_NEAR(large.Curves.back().VE, 0.5, 1e-12);

    // The choke-speed kinds: one green curve at the main screen's VE.
    const Port_Flow_Graph g6 = Plan_Port_Flow_Graph(in, Request(6));
    ASSERT_EQ(g6.Curves.size(), 1u);
    EXPECT_DOUBLE_EQ(g6.Curves[0].VE, 0.85);
    EXPECT_TRUE(g6.Title.endsWith("RPM = 6500 Green"));
    EXPECT_EQ(Plan_Port_Flow_Graph(in, Request(11)).Y_Name, "Exhaust CSA @ 280 fps");

    // The graph's maximum lift held between 0.3 and 1.7, rounded up to a hundredth.
    struct Lift_Case {
        std::optional<double> entry;
        double axis;
        std::optional<double> shown;
    };
    const Lift_Case lifts[] = {{0.1, 0.3, 0.3}, {2.0, 1.7, 1.7}, {1.234, 1.24, {}}, {std::nullopt, 0.3, 0.3}};
    for (const Lift_Case& c : lifts) {
        const Port_Flow_Graph g = Plan_Port_Flow_Graph(in, Request(0, false, c.entry));
        EXPECT_NEAR(g.XHigh, c.axis, 1e-12);
        EXPECT_EQ(g.Max_Lift_Shown, c.shown);
    }
}

TEST_F(Port_Flow, CircleAndLinesAtTheMinimumLift) {
    const Port_Flow_Inputs in = Worked_Example();
    Port_Flow_Graph_Request r = Request(0);
    r.Circle = r.Lines = true;
    const Port_Flow_Graph g = Plan_Port_Flow_Graph(in, r);
    ASSERT_TRUE(g.Circle);
    const Choke_Values c = Choke_Header_Values(in);
    EXPECT_DOUBLE_EQ(g.Circle->X, c.Min_Intake_Lift);
    // On the base-VE curve: the minimum CFM at the minimum lift, the velocity
    // table's flow without its factor 2.4.
    EXPECT_NEAR(g.Circle->Y, Intake_Min_Lift_Flow(in, c) / 2.4, 1e-9);
    EXPECT_NEAR(g.Circle_Radius, 0.02 * (1.2 / 1.7) / 1.2, 1e-15);
    ASSERT_TRUE(g.Line_X);
    EXPECT_DOUBLE_EQ(*g.Line_X, c.Min_Intake_Lift);
    ASSERT_EQ(g.RPM_Lines.size(), 5u);
    EXPECT_EQ(g.RPM_Lines[0].Legend, "RPM = 7000 ");
    EXPECT_EQ(g.RPM_Lines[4].Legend, "RPM = 9000 ");
    // The choke lift grows with the speed: 9000 / 6500 of the minimum lift.
    EXPECT_NEAR(g.RPM_Lines[4].X, c.Min_Intake_Lift * 9000 / 6500, 1e-12);
    // Exhaust kinds use the 445 formula whatever the logic.
    Port_Flow_Graph_Request e = Request(1);
    e.Lines = true;
    const Port_Flow_Graph ge = Plan_Port_Flow_Graph(Worked_Example(true), e);
    EXPECT_NEAR(ge.RPM_Lines[0].X, Choke_Header_Values(Worked_Example(false)).Min_Exhaust_Lift * 7000 / 6500, 1e-12);
    // Velocity kinds: the circle and the line at the user's velocity, no speed lines.
    Port_Flow_Graph_Request v = Request(9);
    v.Circle = v.Lines = true;
    const Port_Flow_Graph gv = Plan_Port_Flow_Graph(in, v);
    EXPECT_EQ(gv.Circle->X, 280);
    EXPECT_EQ(gv.Circle_Radius, 2.0);
    EXPECT_EQ(*gv.Line_X, 280);
    EXPECT_TRUE(gv.RPM_Lines.empty());
}

}  // namespace port_flow_test
}  // namespace
