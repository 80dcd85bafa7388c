// The port flow, cross-section and choke-RPM calculation, its report and its graphs.
#include "airflow/ports/port_flow.h"

#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "runtime/vb.h"

namespace airflow::ports {

using rt::Div;

namespace {

// Works out the engine speeds at which the intake and exhaust valves choke, with the flows, port
// areas and throat speeds that belong to each valve lift, then puts them out as report text or as
// graph data. Choke_Header_Values comes first: the other calculations read its factors and need
// the same inputs it was built from. The Write functions append to the shared report text, so
// their call order is the order of the report. Plan_Port_Flow_Graph repeats the calculation for
// each VE and returns data without drawing. A quantity that fails becomes NaN, so the others can
// still be worked out.
constexpr double Not_Computed = std::numeric_limits<double>::quiet_NaN();

// One quantity: its value when its formula can be worked out and is finite, else NaN.
template <class F>
double Q(F&& f) {
    try {
        const double v = f();
        // Infinity is folded into NaN too, so later code needs just one isfinite test.
        return std::isfinite(v) ? v : Not_Computed;
    } catch (const std::exception&) {
        return Not_Computed;
    }
}

// The sign of the piston acceleration at crank angle t (radians); raises where the
// crank train has no real position.
double Acceleration_Shape(double t, double r, double L, double e) {
    // The sum is the derivative by t of cos(t) x tan(f) + sin(t), the crank term of
    // Piston_Velocity, with f the rod angle. Its change from positive to negative therefore marks
    // the peak velocity. The two formulas must be changed together.
    const double sin_f = Div(r * std::sin(t) + e, L);
    const double tan_f = std::tan(ArcSin(sin_f));
    const double cos_f = rt::Sqr(1 - sin_f * sin_f);
    return rt::Finite(std::cos(t) - std::sin(t) * tan_f +
                      Div(r, L) * Div(std::cos(t) * std::cos(t), cos_f * cos_f * cos_f));
}

// A crank angle search goes no further than one turn.
constexpr double Max_Search_Angle = 360;

void Append(const QString& s) { Shared.Report_Text += s; }

}  // namespace

// A decimal search for the crank angle, in radians, where the piston moves fastest. Steps of 10
// degrees, then 1, then 0.1 and so on advance until the acceleration turns negative. With a stroke
// of 3.48, a rod of 5.7 and no offset, the first pass reaches 80 and returns to 70, and the second
// reaches 75 and returns to 74.
std::optional<double> Max_Velocity_Crank(double Stroke, double Rod_Length, double Wrist_Pin_Offset) {
    const double r = Stroke / 2, L = Rod_Length, e = Wrist_Pin_Offset;
    try {
        // The angle at which crank and rod lie in one line at the top of the stroke. It is 0
        // without a pin offset; A is counted from it.
        const double delta = ArcSin(Div(-e, r + L)) * 180 / Pi;
        double A = 0, s = 10, a = 0;
        // The fourteenth pass steps by 1e-12 degree, still well above the spacing of doubles at
        // these angles, so A keeps advancing.
        for (int pass = 0; pass < 14; ++pass) {
            while (a >= 0) {
                A += s;
                if (A > Max_Search_Angle) return std::nullopt;
                a = Acceleration_Shape((delta + A) * Pi / 180, r, L, e);
            }
            // The last step went past the peak, so it is taken back before the step shrinks.
            // Setting a to 0 lets the next pass enter its loop.
            A -= s;
            s /= 10;
            a = 0;
        }
        return (delta + A) * Pi / 180;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

double Piston_Velocity(double N, double Theta, double Stroke, double Rod_Length, double Wrist_Pin_Offset) {
    return Q([&] {
        const double sin_f = Div(Stroke / 2 * std::sin(Theta) + Wrist_Pin_Offset, Rod_Length);
        const double tan_f = std::tan(ArcSin(sin_f));
        // Pi x N x Stroke / 720 is the crank pin speed in ft/s, from inches and rev/min: 6000
        // rev/min with a stroke of 3.48 gives 91.1. The bracket turns it into piston speed at
        // Theta. A NaN angle gives a NaN velocity.
        return Pi * N * Stroke / 720 * (std::cos(Theta) * tan_f + std::sin(Theta));
    });
}

Choke_Values Choke_Header_Values(const Port_Flow_Inputs& In) {
    Choke_Values c;
    c.VE = In.VE;
    // VE acts on the results through these two velocities alone. The minimum lifts and the choke
    // speeds do not depend on it.
    c.Intake_Flow_Velocity = 265 * In.VE;
    c.Exhaust_Flow_Velocity = (In.New_Exhaust_Logic ? 253 : 250) * In.VE;
    // Used by the new exhaust logic, which derives the exhaust side from the intake side. Valves
    // of 2.02 and 1.6 give 0.960.
    c.Exhaust_Logic_Ratio = Q([&] { return Div(In.Intake_Valve_Dia * 0.7605, In.Exhaust_Valve_Dia); });
    // Lifts_At multiplies by this factor and divides by Choke_Factor, while Row_Speed does the
    // reverse. Both must use the same pair to stay inverse to each other.
    c.Swept_Factor = In.Bore * In.Bore * In.Stroke;
    c.Choke_Factor = 360 * Pi / 4;
    c.Intake_Valve_Circle = Pi * In.Number_of_Intake_Valves;
    c.Exhaust_Valve_Circle = Pi * In.Number_of_Exhaust_Valves;
    c.Piston_Area_Sq_Ft = In.Bore / 2 * (In.Bore / 2) * Pi / 144;
    // Without an angle the piston velocities and flows become NaN, but the lifts and choke speeds
    // do not use it and still come out.
    c.Max_Velocity_Crank = Max_Velocity_Crank(In.Stroke, In.Rod_Length, In.Wrist_Pin_Offset).value_or(Not_Computed);
    // Must follow the assignments above, because Lifts_At reads the factors, the valve circles and
    // the logic ratio from c.
    const Choke_Lifts lifts = Lifts_At(In.RPM, In, c, !In.New_Exhaust_Logic);
    c.Min_Intake_Lift = lifts.Intake;
    c.Min_Exhaust_Lift = lifts.Exhaust;
    return c;
}

// The lift at which each valve just chokes at speed N; it grows in proportion to N. A bore of 4, a
// stroke of 3.48 and one 2.02 intake valve at 6000 rev/min give 0.5608. Old_Logic is passed
// separately from the inputs because the graph's speed lines use the old formula whatever the
// inputs say.
Choke_Lifts Lifts_At(double N, const Port_Flow_Inputs& In, const Choke_Values& C, bool Old_Logic) {
    Choke_Lifts l;
    // The intake comes first because the new logic multiplies it by the ratio. A failed intake
    // then makes the exhaust NaN as well.
    l.Intake = Q([&] {
        return N / C.Choke_Factor * Div(C.Swept_Factor, In.Intake_Valve_Dia * 332 * C.Intake_Valve_Circle);
    });
    if (Old_Logic)
        l.Exhaust = Q([&] {
            return N / C.Choke_Factor * Div(C.Swept_Factor, In.Exhaust_Valve_Dia * 445 * C.Exhaust_Valve_Circle);
        });
    else
        l.Exhaust = Q([&] { return l.Intake * C.Exhaust_Logic_Ratio; });
    return l;
}

namespace {
// The engine speed at which a port of this valve at lift L flows at the speed Factor.
double Row_Speed(double L, double Valve_Dia, double Factor, double Circle, const Choke_Values& C) {
    // The inverse of the formula in Lifts_At: with the factor 332, the minimum intake lift gives
    // back the engine speed it was computed for. A smaller factor lowers the speed in proportion.
    return Q([&] { return Div(L * Valve_Dia * Factor * Circle, C.Swept_Factor) * C.Choke_Factor; });
}
double Flow_At(double N, const Port_Flow_Inputs& In, const Choke_Values& C) {
    return Q([&] {
        return C.Piston_Area_Sq_Ft * Piston_Velocity(N, C.Max_Velocity_Crank, In.Stroke, In.Rod_Length, In.Wrist_Pin_Offset) *
               30;
    });
}
}  // namespace

// Returns the flow already multiplied by 2.4, not plain CFM, so that dividing by a velocity in
// ft/s gives square inches directly. With a VE of 1 the engine speed used is 265 / 332 of the
// entered one, about 4789 for 6000.
double Intake_Min_Lift_Flow(const Port_Flow_Inputs& In, const Choke_Values& C) {
    const double n = Row_Speed(C.Min_Intake_Lift, In.Intake_Valve_Dia, C.Intake_Flow_Velocity, C.Intake_Valve_Circle, C);
    return Q([&] { return Flow_At(n, In, C) * 2.4; });
}

double Exhaust_Min_Lift_Flow(const Port_Flow_Inputs& In, const Choke_Values& C) {
    const double n =
        Row_Speed(C.Min_Exhaust_Lift, In.Exhaust_Valve_Dia, C.Exhaust_Flow_Velocity, C.Exhaust_Valve_Circle, C);
    return Q([&] { return Flow_At(n, In, C) * 2.4; });
}

// Builds one row per lift step, starting at one step rather than at 0. Whole_Range keeps rows
// coming up to the maximum lift, as the graphs need. Otherwise the table ends once the lift is
// beyond the scaled minimum lift of both valves.
std::vector<Port_Flow_Row> Lift_Rows(const Port_Flow_Inputs& In, const Choke_Values& C, bool Whole_Range) {
    std::vector<Port_Flow_Row> rows;
    const double step = In.Lift_Step;
    // A step of 0 would never end the loop, and the lower limit also bounds the number of rows.
    // The negated test rejects a NaN step as well.
    if (!(step >= Min_Lift_Step) || !std::isfinite(In.Max_Lift)) return rows;
    // The 0.001 keeps the last row when summing overshoots slightly: three steps of 0.1 add up to
    // a little more than 0.3.
    for (double L = step; L <= In.Max_Lift + 0.001; L += step) {
        const bool intake = Whole_Range || C.Min_Intake_Lift * Table_Lift_Factor >= L;
        const bool exhaust = C.Min_Exhaust_Lift * Table_Lift_Factor >= L;
        // Lifts only rise, so once both sides are out of range no later row can be in range. While
        // one side is still in range, the row is filled for both. A NaN minimum lift compares
        // false and does not keep the table going.
        if (!intake && !exhaust) break;
        Port_Flow_Row r;
        r.Lift = L;
        r.Intake_Choke_RPM = Row_Speed(L, In.Intake_Valve_Dia, 332, C.Intake_Valve_Circle, C);
        // The ratio scales lift, so at a given lift it divides the speed. At the minimum exhaust
        // lift this gives back the entered engine speed.
        r.Exhaust_Choke_RPM = In.New_Exhaust_Logic
                                  ? Q([&] { return Div(r.Intake_Choke_RPM, C.Exhaust_Logic_Ratio); })
                                  : Row_Speed(L, In.Exhaust_Valve_Dia, 445, C.Exhaust_Valve_Circle, C);
        // The flow columns use a different speed from the choke columns, based on the VE-dependent
        // velocities.
        const double ni = Row_Speed(L, In.Intake_Valve_Dia, C.Intake_Flow_Velocity, C.Intake_Valve_Circle, C);
        double ne = Row_Speed(L, In.Exhaust_Valve_Dia, C.Exhaust_Flow_Velocity, C.Exhaust_Valve_Circle, C);
        if (In.New_Exhaust_Logic) ne = Q([&] { return ne * C.Exhaust_Logic_Ratio; });
        // The angle of peak velocity depends on the crank geometry and not on speed, so one value
        // serves every row.
        const double theta = C.Max_Velocity_Crank;
        r.Intake_Piston_Velocity = Piston_Velocity(ni, theta, In.Stroke, In.Rod_Length, In.Wrist_Pin_Offset);
        r.Exhaust_Piston_Velocity = Piston_Velocity(ne, theta, In.Stroke, In.Rod_Length, In.Wrist_Pin_Offset);
        r.Intake_Min_CFM = Q([&] { return C.Piston_Area_Sq_Ft * r.Intake_Piston_Velocity * 30; });
        r.Exhaust_Min_CFM = Q([&] { return C.Piston_Area_Sq_Ft * r.Exhaust_Piston_Velocity * 30; });
        // CFM x 2.4 / velocity gives the area: 240 CFM at 300 ft/s needs 1.92 sq in.
        r.Intake_CSA_300 = Q([&] { return r.Intake_Min_CFM / 300 * 2.4; });
        r.Exhaust_CSA_300 = Q([&] { return r.Exhaust_Min_CFM / 300 * 2.4; });
        // A throat area of 0 leaves just the throat velocity NaN; the other columns keep their
        // values.
        r.Intake_Throat_FPS = Q([&] { return Div(r.Intake_Min_CFM, In.Intake_Throat_CSA) * 2.4; });
        r.Exhaust_Throat_FPS = Q([&] { return Div(r.Exhaust_Min_CFM, In.Exhaust_Throat_CSA) * 2.4; });
        r.Intake_CSA_User = Q([&] { return Div(r.Intake_Min_CFM, In.User_FPS) * 2.4; });
        r.Exhaust_CSA_User = Q([&] { return Div(r.Exhaust_Min_CFM, In.User_FPS) * 2.4; });
        r.Intake_LD = Q([&] { return Div(L, In.Intake_Valve_Dia); });
        r.Exhaust_LD = Q([&] { return Div(L, In.Exhaust_Valve_Dia); });
        rows.push_back(r);
    }
    return rows;
}

// ------------------------------------------------------------ the report

namespace {
// A value that could not be computed is printed as nothing, and its caption stays.
QString Shown(QString (*fmt)(double), double v) { return std::isfinite(v) ? fmt(v) : QString(); }
}  // namespace

void Write_Choke_Lines(const Choke_Values& C) {
    const QString& nl = Shared.CR_LF;
    Append(nl);
    Append(QStringLiteral("Crank Angle of Max. Piston Velocity = ") + Shown(Fmt_P3, C.Max_Velocity_Crank * 180 / Pi) +
           QStringLiteral("      Volumetric Efficiency = ") + Shown(Fmt_Value, C.VE) + nl);
    Append(QStringLiteral("Choke RPM       Minimum Intake Lift = ") + Shown(Fmt_F4, C.Min_Intake_Lift) +
           QStringLiteral("      ") + QStringLiteral("Minimum Exhaust Lift = ") + Shown(Fmt_F4, C.Min_Exhaust_Lift) + nl);
    Append(QStringLiteral("                Maximum Intake Lift = ") +
           Shown(Fmt_F4, C.Min_Intake_Lift * Max_Lift_Factor) + QStringLiteral("      ") +
           QStringLiteral("Maximum Exhaust Lift = ") + Shown(Fmt_F4, C.Min_Exhaust_Lift * Max_Lift_Factor) + nl + nl);
}

void Write_Lift_Table(const std::vector<Port_Flow_Row>& Rows, double User_FPS) {
    const QString& nl = Shared.CR_LF;
    Append(QStringLiteral(" Valve                   Minimum CFM @      CSA @ 300     Throat Velocity    CSA @ ") +
           Shown(Fmt_F0, User_FPS) + QStringLiteral("_") + nl);
    Append(QStringLiteral(
               " Lift    Choke RPM      28 Inches Water   fps Velocity     fps - User CSA   fps Velocity      L/D Ratio _") +
           nl);
    Append(QStringLiteral(
               "       Intake Exhaust   Intake  Exhaust  Intake Exhaust   Intake  Exhaust  Intake Exhaust  Intake Exhaust_") +
           nl);
    for (const Port_Flow_Row& r : Rows) {
        // The first arguments add up to the right edges of the captions above: 5, 13, 21, 30 and
        // so on to 105. Changing one means changing the header text too.
        Add_Field_P3(5, r.Lift);
        Add_Field_F0(8, r.Intake_Choke_RPM);
        Add_Field_F0(8, r.Exhaust_Choke_RPM);
        Add_Field_F2(9, r.Intake_Min_CFM);
        Add_Field_F2(9, r.Exhaust_Min_CFM);
        Add_Field_P4(8, r.Intake_CSA_300);
        Add_Field_P4(8, r.Exhaust_CSA_300);
        Add_Field_P3(9, r.Intake_Throat_FPS);
        Add_Field_P3(9, r.Exhaust_Throat_FPS);
        Add_Field_P4(8, r.Intake_CSA_User);
        Add_Field_P4(8, r.Exhaust_CSA_User);
        Add_Field_P4(8, r.Intake_LD);
        Add_Field_P4(8, r.Exhaust_LD);
        Append(nl);
    }
}

void Write_Velocity_Table(const Port_Flow_Inputs& In, const Choke_Values& C) {
    const QString& nl = Shared.CR_LF;
    Append(QStringLiteral("~") + nl + nl);
    Append(QStringLiteral("Vel  CSA Sq. In. CSA Sq. In._") + nl);
    Append(QStringLiteral("FPS     Intake     Exhaust_") + nl);
    // Neither flow depends on the table's velocity, so both are worked out once and divided in
    // each row.
    const double fi = Intake_Min_Lift_Flow(In, C), fe = Exhaust_Min_Lift_Flow(In, C);
    for (int i = 0; i <= 30; ++i) {
        // Runs from 200 to 350 ft/s, so the divisor is never 0.
        const double v = 200 + 5 * i;
        Append(Fmt_F0(v));
        Add_Field_P4(11, fi / v);
        Add_Field_P4(11, fe / v);
        Append(nl);
    }
}

void Write_Choke_RPM_Table(const Port_Flow_Inputs& In, const Choke_Values& C) {
    const QString& nl = Shared.CR_LF;
    Append(QStringLiteral("~") + nl + nl);
    Append(QStringLiteral("        Intake   Exhaust_") + nl);
    Append(QStringLiteral("Choke    Valve    Valve_") + nl);
    Append(QStringLiteral(" RPM      Lift     Lift_") + nl);
    for (int i = 0; i <= 70; ++i) {
        // Runs from 500 to 18000 rev/min. The factors in C can be reused at each speed because
        // Lifts_At does not read the minimum lifts stored there.
        const double n = 500 + 250 * i;
        const Choke_Lifts l = Lifts_At(n, In, C, !In.New_Exhaust_Logic);
        Add_Field_F0(5, n);
        Add_Field_P4(9, l.Intake);
        Add_Field_P4(9, l.Exhaust);
        Append(nl);
    }
}

// ------------------------------------------------------------ the graphs

bool Graph_Kind_Has_VE_Group(int Kind) { return Kind != 6 && Kind != 7; }
// These two kinds plot area against velocity from a single flow and take no value from the lift
// rows, which is why Row_Value has no case for them.
bool Graph_Kind_Against_Velocity(int Kind) { return Kind == 8 || Kind == 9; }

namespace {

// The table is indexed by the kind number, so its order must agree with the cases in Row_Value,
// Y_High and the circle of Plan_Port_Flow_Graph.
struct Kind_Design {
    const char* y_caption;  // after "<--- "
    bool exhaust;
};
// Kinds 10 and 11 name the user's velocity in their captions.
const Kind_Design Kind_Designs[Port_Flow_Graph_Kinds] = {
    {"Intake CFM", false},          {"Exhaust CFM", true},        {"Intake CSA @ 300 fps", false},
    {"Exhaust CSA @ 300 fps", true}, {"Intake FPS - Throat", false}, {"Exhaust FPS - Throat", true},
    {"Intake RPM", false},          {"Exhaust RPM", true},        {"Intake CSA", false},
    {"Exhaust CSA", true},          {"Intake CSA @ ", false},     {"Exhaust CSA @ ", true},
};

// The quantity a kind draws from a row.
double Row_Value(int Kind, const Port_Flow_Row& r) {
    switch (Kind) {
    case 0: return r.Intake_Min_CFM;
    case 1: return r.Exhaust_Min_CFM;
    case 2: return r.Intake_CSA_300;
    case 3: return r.Exhaust_CSA_300;
    case 4: return r.Intake_Throat_FPS;
    case 5: return r.Exhaust_Throat_FPS;
    case 6: return r.Intake_Choke_RPM;
    case 7: return r.Exhaust_Choke_RPM;
    case 10: return r.Intake_CSA_User;
    case 11: return r.Exhaust_CSA_User;
    default: return Not_Computed;
    }
}

// The top of the y axis: q x the last row's value rounded up as the kind rounds it.
double Y_High(int Kind, double q, double v) {
    // Rounding down and adding one unit leaves room above the value even when it is already round:
    // 437 gives 440, and 440 gives 450. Areas go by tenths and engine speeds by hundreds.
    const double x = q * v;
    switch (Kind) {
    case 0: case 1: case 4: case 5: return rt::Int(x / 10) * 10 + 10;
    case 2: case 3: case 10: case 11: return rt::Int(x * 10) / 10 + 0.1;
    case 6: case 7: return rt::Int(x / 100) * 100 + 100;
    default: return Not_Computed;
    }
}

double Min_Lift_Flow(int Kind, const Port_Flow_Inputs& In, const Choke_Values& C) {
    return Kind_Designs[Kind].exhaust ? Exhaust_Min_Lift_Flow(In, C) : Intake_Min_Lift_Flow(In, C);
}

}  // namespace

// Lays out one graph as data: axes first, then titles, curves, circle and lines. The axes must be
// set before the curves, which start at the lower left corner.
Port_Flow_Graph Plan_Port_Flow_Graph(const Port_Flow_Inputs& Base, const Port_Flow_Graph_Request& R) {
    Port_Flow_Graph g;
    const int kind = R.Kind;
    // Must come before the kind is used as an index; an unknown kind gets an empty graph.
    if (kind < 0 || kind >= Port_Flow_Graph_Kinds) return g;
    // Choke speed does not depend on VE, so a group of curves on kinds 6 and 7 would coincide.
    const bool group = Graph_Kind_Has_VE_Group(kind);
    const bool velocity_axis = Graph_Kind_Against_Velocity(kind);
    const bool exhaust = Kind_Designs[kind].exhaust;
    const auto raised_shown = [&](double v) { return R.VE_Raised_As_Shown ? R.VE_Raised_As_Shown(v) : v; };
    const auto shown = [&](double v) { return R.VE_As_Shown ? R.VE_As_Shown(v) : v; };

    // The first curve: the base VE raised by the group's half width.
    const double half_group = R.Large_Group ? 0.35 : 0.15;
    // A copy is raised so that Base keeps the entered VE for the lower curves, the circle and the
    // lines.
    Port_Flow_Inputs in = Base;
    if (group) in.VE = raised_shown(Base.VE + half_group);
    const Choke_Values first = Choke_Header_Values(in);
    g.First = first;
    const std::vector<Port_Flow_Row> first_rows = Lift_Rows(in, first, true);

    // The x axis: the graph's maximum lift held between 0.3 and the table's, rounded up to a hundredth.
    double m = R.Max_Lift_Entry.value_or(0);
    // The table's limit is applied second, so it wins even when it is below 0.3. Max_Lift_Shown is
    // set only when the entry had to be changed.
    if (m < 0.3) m = 0.3, g.Max_Lift_Shown = 0.3;
    if (m > R.Table_Max_Lift) m = R.Table_Max_Lift, g.Max_Lift_Shown = R.Table_Max_Lift;
    // Rounds down to a hundredth, then adds one if anything was cut off: 0.725 becomes 0.72 and
    // then 0.73.
    double m2 = rt::Int(m * 100) / 100;
    if (m > m2) m2 += 0.01;
    g.XLow = 0;
    g.XHigh = m2;
    g.Scale_Ratio = m2 / 1.7;
    g.YLow = 0;
    if (velocity_axis) {
        g.XLow = 210;
        g.XHigh = 360;
        // The area is largest at the lowest velocity, so 210 ft/s sets the top. A flow value of
        // 500 gives 2.38 and a top of 2.4; the bottom is then 0.7 for the large group and 0.9 for
        // the small one.
        const double f = Min_Lift_Flow(kind, in, first);
        g.YHigh = rt::Int(f / 210 * 10) / 10 + 0.1;
        g.YLow = rt::Int(g.YHigh * (R.Large_Group ? 0.3 : 0.4) * 10) / 10;
    } else {
        // With no rows there is no last value to scale, so the top stays NaN.
        g.YHigh = first_rows.empty() ? Not_Computed : Y_High(kind, g.Scale_Ratio, Row_Value(kind, first_rows.back()));
    }

    // Titles from the values, in the valve header's words.
    g.Title = QStringLiteral("Bore = ") + Fmt_Max8(Base.Bore) + QStringLiteral(" Stroke = ") + Fmt_Max8(Base.Stroke) +
              QStringLiteral(" Rod Length = ") + Fmt_Max8(Base.Rod_Length) + QStringLiteral(" Peak HP RPM = ") +
              Fmt_F0(Base.RPM);
    if (group) g.Title += QStringLiteral(" VE = ") + Fmt_Value(in.VE);
    g.Title += QStringLiteral(" Green");
    g.Title2 = QStringLiteral("# of Intakes = ") + Fmt_F0(Base.Number_of_Intake_Valves) + QStringLiteral(" Exhausts = ") +
               Fmt_F0(Base.Number_of_Exhaust_Valves) + QStringLiteral("  Intake Valve Size = ") +
               Fmt_Max8(Base.Intake_Valve_Dia) + QStringLiteral("  Exhaust Valve Size = ") +
               Fmt_Max8(Base.Exhaust_Valve_Dia);

    // Captions.
    g.X_Caption = velocity_axis ? QStringLiteral("<--- FPS") : QStringLiteral("<--- Valve Lift");
    g.X_Name = velocity_axis ? QStringLiteral("FPS") : QStringLiteral("Valve Lift");
    g.Y_Name = QString::fromLatin1(Kind_Designs[kind].y_caption);
    if (kind >= 10) g.Y_Name += Fmt_F0(Base.User_FPS) + QStringLiteral(" fps");
    g.Y_Caption = QStringLiteral("<--- ") + g.Y_Name;

    // The curves: the first at the raised VE, then down the group 0.05 apart.
    const auto curve_at = [&](const Port_Flow_Inputs& at, const QString& legend) {
        Port_Flow_Curve c;
        c.VE = at.VE;
        c.Legend = legend;
        c.Start = {g.XLow, g.YLow};
        // The drawing passes keep the minimum lifts of the first (computing) pass.
        Choke_Values v = Choke_Header_Values(at);
        v.Min_Intake_Lift = first.Min_Intake_Lift;
        v.Min_Exhaust_Lift = first.Min_Exhaust_Lift;
        if (velocity_axis) {
            c.Restart = true;
            const double f = Min_Lift_Flow(kind, at, v);
            // Sixteen points from 210 to 360 ft/s cover exactly the x axis set above.
            for (int i = 0; i <= 15; ++i) {
                const double w = 210 + 10 * i;
                const double csa = f / w;
                if (std::isfinite(csa)) c.Points.push_back({w, csa});
            }
        } else {
            for (const Port_Flow_Row& r : Lift_Rows(at, v, true)) {
                const double y = Row_Value(kind, r);
                if (std::isfinite(y)) c.Points.push_back({r.Lift, y});
            }
        }
        return c;
    };
    g.Curves.push_back(curve_at(in, QString()));
    if (group) {
        // The extra 0.00001 keeps the lowest curve when repeated subtraction drifts. Around a VE
        // of 1 the small group runs from 1.15 to 0.85 in seven curves, and the large one from 1.35
        // to 0.65 in fifteen.
        const double end = Base.VE - (R.Large_Group ? 0.35001 : 0.15001);
        int count = 0;
        for (double v = in.VE - 0.05; v >= end && count < 15; v -= 0.05, ++count) {
            Port_Flow_Inputs at = Base;
            // Just the copy is rounded. The loop variable stays unrounded, so rounding errors do
            // not build up from curve to curve.
            at.VE = shown(v);
            g.Curves.push_back(curve_at(at, QStringLiteral("VE = ") + Fmt_Value(v) + QStringLiteral(" ")));
        }
    }

    // The circle: on the base-VE curve at the minimum lift.
    Port_Flow_Inputs base = Base;
    // Worked out even when no circle is wanted, because the lines and Last_Lifts use these values
    // too.
    base.VE = shown(Base.VE);
    const Choke_Values at_base = Choke_Header_Values(base);
    if (R.Circle) {
        const double a = at_base.Piston_Area_Sq_Ft;
        const double ni = Row_Speed(at_base.Min_Intake_Lift, base.Intake_Valve_Dia, at_base.Intake_Flow_Velocity,
                                    at_base.Intake_Valve_Circle, at_base);
        const double ne = Row_Speed(at_base.Min_Exhaust_Lift, base.Exhaust_Valve_Dia, at_base.Exhaust_Flow_Velocity,
                                    at_base.Exhaust_Valve_Circle, at_base);
        const double vi = Piston_Velocity(ni, at_base.Max_Velocity_Crank, base.Stroke, base.Rod_Length, base.Wrist_Pin_Offset);
        const double ve = Piston_Velocity(ne, at_base.Max_Velocity_Crank, base.Stroke, base.Rod_Length, base.Wrist_Pin_Offset);
        const double flow = (exhaust ? ve : vi) * a * 30;
        const double lift = exhaust ? at_base.Min_Exhaust_Lift : at_base.Min_Intake_Lift;
        const double throat = exhaust ? base.Exhaust_Throat_CSA : base.Intake_Throat_CSA;
        double x = lift, y = Not_Computed;
        // The radius is in x axis units and follows the width of the lift axis. The velocity kinds
        // replace it below, since their axis is in ft/s.
        g.Circle_Radius = 0.02 * g.Scale_Ratio / 1.2;
        switch (kind) {
        case 0: case 1: y = flow; break;
        case 2: case 3: y = flow * 2.4 / 300; break;
        case 4: case 5: y = Q([&] { return Div(flow * 2.4, throat); }); break;
        // The minimum lift is by definition the one that chokes at the entered engine speed, under
        // either exhaust logic, so no formula is needed.
        case 6: case 7: y = base.RPM; break;
        case 8: case 9:
            x = base.User_FPS;
            y = Q([&] { return Div(flow * 2.4, base.User_FPS); });
            g.Circle_Radius = 2.0;
            break;
        default: y = Q([&] { return Div(flow * 2.4, base.User_FPS); }); break;
        }
        // A quantity that could not be computed leaves the graph without a circle.
        if (std::isfinite(x) && std::isfinite(y)) g.Circle = Graph_Point{x, y};
    }

    // The lines: at the minimum lift (the user's velocity on the velocity kinds),
    // then on lift kinds at the minimum lifts of five higher speeds.
    g.Last_Lifts = {at_base.Min_Intake_Lift, at_base.Min_Exhaust_Lift};
    if (R.Lines) {
        const double x = velocity_axis ? base.User_FPS : exhaust ? at_base.Min_Exhaust_Lift : at_base.Min_Intake_Lift;
        if (std::isfinite(x)) g.Line_X = x;
        if (!velocity_axis) {
            for (int i = 1; i <= 5; ++i) {
                // An entered speed of 6000 gives lines at 6500 to 8500. Lift is proportional to
                // speed, so they are evenly spaced.
                const double n = base.RPM + 500 * i;
                // The formula with 445, whichever exhaust logic is chosen.
                const Choke_Lifts l = Lifts_At(n, base, at_base, true);
                // Overwritten on each turn, so the lifts of the highest speed remain after the
                // loop.
                g.Last_Lifts = l;
                g.RPM_Lines.push_back({exhaust ? l.Exhaust : l.Intake,
                                       QStringLiteral("RPM = ") + Fmt_F0(n) + QStringLiteral(" ")});
            }
        }
    }
    return g;
}

}  // namespace airflow::ports
