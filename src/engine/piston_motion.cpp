/*
 * Works out how a piston moves on its crank and the forces that follow, and prints them as text
 * tables over a range of crank angles. Every table passes Start_Table before its rows, which
 * refuses a bad range or a crank that cannot turn; Inch_Crank then brings the lengths to inches
 * and For_Angles calls the row code once per angle. Row values are worked out in fixed units and
 * converted for display. A run can also collect graph points, and the last row's values stay in
 * the Table_Output, so a caller can probe one angle with a one-row range.
 */
#include "engine/piston_motion.h"

#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "common/unit_factors.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "runtime/vb.h"

using rt::Div;
using rt::Finite;
using rt::Format;
using rt::Sqr;

namespace piston {

namespace {

// Must stay above No_Bottom_Line, whose initialiser appends it: globals of one file are built in
// the order they are defined.
const QString CRLF = QStringLiteral("\r\n");

// Value in Pattern, right-justified to Width; a value that is not finite gives blanks.
QString Pad(const QString& s, int Width) { return s.size() >= Width ? s : QString(Width - s.size(), ' ') + s; }
// A figure wider than Width is not cut: Pad returns it whole, so the columns after it shift right.
// A Width of 0 therefore gives the bare number.
QString Fld(const char* Pattern, int Width, double Value) {
    return Pad(std::isfinite(Value) ? Format(Value, QString::fromLatin1(Pattern)) : QString(), Width);
}
double Deg(double Theta) { return Theta * 180 / Pi; }

}  // namespace

// ---------------------------------------------------------------- geometry

Crank Inch_Crank(double Stroke, double Rod_Length, double Offset, bool Metric) {
    // Everything computed from a Crank is in inches, whichever units were typed: a metric stroke
    // of 101.6 becomes 4 and the radius 2. Where only proportions matter, as in Has_Bottom, raw
    // millimetres with Metric false give the same answer.
    const double k = Metric ? MM_Per_Inch : 1.0;
    return Crank{Stroke / 2 / k, Rod_Length / k, Offset / k};
}

// Sine of the rod's lean from the bore line: how far the crankpin stands to the side, plus the
// offset, over the rod length. Theta is in radians. With r = 2, L = 6, no offset and the crank at
// 90 degrees it is 2 / 6 = 0.333.
double Sin_Phi(const Crank& c, double Theta) { return Div(c.r * std::sin(Theta) + c.e, c.L); }
double Tan_Phi(const Crank& c, double Theta) { return Finite(std::tan(ArcSin(Sin_Phi(c, Theta)))); }
double Cos_Phi(const Crank& c, double Theta) {
    const double s = Sin_Phi(c, Theta);
    // The positive root is the right one, because the rod leans less than 90 degrees to either
    // side of the bore.
    return Sqr(1 - s * s);
}

// The first root is the wrist pin's height at top dead centre, where crank and rod form one line
// of length L + r; the present height is taken from it. The result is 0 at TDC, which an offset
// moves away from Theta 0. For r = 2, L = 6, e = 0 at 90 degrees: 8 - 0 - 5.657 = 2.343 inches.
double Travel(const Crank& c, double Theta) {
    return Finite(Sqr((c.L + c.r) * (c.L + c.r) - c.e * c.e) - c.r * std::cos(Theta) - c.L * Cos_Phi(c, Theta));
}

// Travel with the offset terms dropped; c.e is not looked at, so it may only serve a crank whose
// offset is 0.
double Travel_Zero_Offset(const Crank& c, double Theta) {
    const double rs = c.r * std::sin(Theta);
    return Finite((c.L + c.r) - c.r * std::cos(Theta) - Sqr(c.L * c.L - rs * rs));
}

double Rod_Bore_Angle(const Crank& c, double Theta) { return Deg(ArcSin(Sin_Phi(c, Theta))); }

// Crankpin acceleration, angular speed squared times radius, in feet per second squared from a
// radius in inches: (2 Pi RPM / 60)^2 * r / 12 reduces to this form. A radius of 2 at 6000 RPM
// gives about 65,800.
double Omega2_R(const Crank& c, double RPM) { return Pi * Pi * RPM * RPM * 2 * c.r / 21600; }

// Feet per second, positive while the piston goes down and negative on the way up. The leading
// factor is the crankpin speed: r = 2 at 6000 RPM gives 104.7, which is also the piston speed at
// 90 degrees, where the cosine term vanishes.
double Velocity(const Crank& c, double Theta, double RPM) {
    return Finite(Pi * RPM * 2 * c.r / 720 * (std::sin(Theta) + std::cos(Theta) * Tan_Phi(c, Theta)));
}

// The time derivative of Velocity, in feet per second squared. At Theta 0 without offset the
// bracket is 1 + r / L, so r = 2 and L = 6 give 1.333 times the crankpin acceleration.
double Acceleration(const Crank& c, double Theta, double RPM) {
    const double cp = Cos_Phi(c, Theta);
    const double co = std::cos(Theta);
    return Finite(Omega2_R(c, RPM) *
                  (co - std::sin(Theta) * Tan_Phi(c, Theta) + Div(c.r, c.L) * co * co / Finite(cp * cp * cp)));
}

// The no-offset form of Acceleration, written with the squared rod ratio l2. It agrees with the
// general one: for L / r = 3 at Theta 0 the bracket is 1 + 9 / 27 = 1.333.
double Acceleration_Zero_Offset(const Crank& c, double Theta, double RPM) {
    const double l2 = Div(c.L, c.r) * Div(c.L, c.r);
    const double s2 = std::sin(Theta) * std::sin(Theta);
    return Finite(Omega2_R(c, RPM) *
                  (std::cos(Theta) + Div(l2 * std::cos(2 * Theta) + s2 * s2, rt::Pow(l2 - s2, 1.5))));
}

// The crank angle at which crank and rod line up with the piston at the top. A positive offset
// puts it before 0: e = 0.06 with L + r = 8 gives about -0.43 degrees.
double TDC_Degrees(const Crank& c) { return Deg(ArcSin(Div(-c.e, c.L + c.r))); }
double BDC_Degrees(const Crank& c) { return Deg(ArcSin(Div(-c.e, c.L - c.r))) + 180; }
// Height at the top less height at the bottom. Without offset this is exactly 2r; an offset
// lengthens it, so r = 2, L = 6, e = 1 give 7.937 - 3.873 = 4.064.
double Actual_Stroke(const Crank& c) {
    return Finite(Sqr((c.L + c.r) * (c.L + c.r) - c.e * c.e) - Sqr((c.L - c.r) * (c.L - c.r) - c.e * c.e));
}

// When this holds, r + |e| is less than L, so Sin_Phi stays inside -1 to 1 at every angle and the
// rod never lies square to the bore. The test is strict because equality would bring the rod
// square, where Tan_Phi has no value. With r = 2 and L = 6 the offset must stay below 4.
bool Has_Bottom(const Crank& c) { return std::fabs(c.e) < c.L - c.r; }

// Finds the velocity peak as the first angle where the acceleration turns negative. Each pass
// steps forward until that happens, goes back one step and continues with a step ten times finer.
// For a change at 74.35 degrees: 80 is negative, back to 70; 75, back to 74; 74.4, back to 74.3;
// the last of the 14 passes steps by 1e-12. No angle is returned when the acceleration fails or
// never turns negative by 360, as at 0 RPM.
std::optional<double> Max_Velocity_Search(const std::function<double(double)>& Acceleration_At) {
    double angle = 0, step = 10, acc = 0;
    for (int pass = 0; pass <= 13; ++pass) {
        while (acc >= 0) {
            angle += step;
            if (angle > 360) return std::nullopt;
            if (!rt::Set(acc, [&] { return Acceleration_At(angle); })) return std::nullopt;
        }
        angle -= step;
        step /= 10;
        // Without this reset the negative value that ended the pass would keep the next, finer
        // pass from starting.
        acc = 0;
    }
    return angle;
}

// Estimates the crank angle of greatest piston speed, in radians, for stroke S and rod length L
// without offset. It corrects the arctangent of 2L / S, the angle where rod and crank stand
// square: S = 4 and L = 6 move it from 71.57 to about 73.18 degrees. Only the ratio of S to L
// counts, so their unit does not matter.
double Closed_Max_Velocity_Angle(double S, double L) {
    const double A = Div(2 * L, S);
    return std::atan(Finite(A + (S / 2) / (L + (S / 2) / (A + Div(S + S / 3, L)))));
}

// Feet per minute when S is in inches, unlike Velocity, which gives feet per second. S = 4, L = 6
// at 6000 RPM give a crankpin speed of 6283 times 1.0547, about 6,627. The result grows in
// proportion to the lengths, so the graph code can pass millimetres and divide by MM_Per_Inch
// afterwards.
double Closed_Max_Velocity(double S, double L, double RPM) {
    const double a = Closed_Max_Velocity_Angle(S, L);
    const double A = Div(2 * L, S);
    return Finite(Pi * RPM * S / 12 * std::sin(a) * (1 + std::cos(a) / Sqr(A * A - std::sin(a) * std::sin(a))));
}

// ---------------------------------------------------------------- tables

namespace {

const QString Inch_Sign = QStringLiteral("\"");

// What a table shows in place of the figures a crank that cannot turn has not.
const QString No_Bottom_Line =
    QStringLiteral("Rod Length must be greater than half the Stroke plus the Wrist Pin Offset") + CRLF;

// A value of one row: computed afresh, or not a number (a blank field) when its
// formula fails, so a row never shows the figure of the row before.
template <class F>
double Row_Value(F&& Expr) {
    double v = std::nan("");
    rt::Set(v, std::forward<F>(Expr));
    return v;
}

// Fmt_P3 of a value, blank when it could not be computed.
QString P3(double v) { return std::isfinite(v) ? Fmt_P3(v) : QString(); }

// A graph point of a row; a value that could not be computed draws nothing.
void Add_Point(Table_Output& out, double t, double y) {
    if (std::isfinite(y)) out.Points.emplace_back(t, y);
}

// Runs Row for every crank angle of the range: Start + i x step while that is
// not beyond End (a billionth of a step is allowed for the rounding of the
// multiplication, so a range of 0 to 360 by 0.1 ends on 360 itself, as its line
// count promises); 3,700 rows at most.
template <class F>
void For_Angles(const Table_Input& in, F&& Row) {
    const double step = in.Every_X_Degrees;
    const double last = in.End_Degrees + std::fabs(step) * 1e-9;
    for (int i = 0; i < 3700; ++i) {
        const double t = in.Start_Degrees + i * step;
        // The negated test also ends the loop when the angle is not a number.
        if (!(t <= last)) break;
        // The first row gets the start angle untouched, and a later angle that rounding carried a
        // hair past the end is passed on as the end itself.
        Row(i == 0 ? in.Start_Degrees : std::min(t, std::max(in.End_Degrees, in.Start_Degrees)));
        // A step that is not above 0 would list the start angle again and again up to the row cap.
        if (!(step > 0)) break;
    }
}

// The long angle column: thirteen decimals in 17 places for a single-angle
// table, else eleven decimals in 15.
QString Long_Angle(const Table_Input& in, double t) {
    if (in.End_Degrees - in.Start_Degrees < 0.00000000001) return Fld("0.0000000000000", 17, t);
    return Fld("0.00000000000", 15, t);
}

// Starts a table: the range check; on errors the output holds them and the
// trailer. A crank the rod cannot turn has no positions to list: the output says
// so, under the engine lines, and lists no row.
bool Start_Table(const Table_Input& in, int Unticked_Limit, int Ticked_Limit, Table_Output& out) {
    bool too_many = false;
    const QString errors = Check_Degree_Range(in, in.Three_Decimals ? Ticked_Limit : Unticked_Limit, too_many);
    // Too many lines is only a flag for the caller: the table is still built in full.
    out.Too_Many_Lines = too_many;
    if (!errors.isEmpty()) {
        out.Range_Error = true;
        out.Text = errors + CRLF + CRLF + in.Report_Trailer;
        return false;
    }
    out.Text = Engine_Header(in);
    if (!Has_Bottom(Inch_Crank(in.Stroke, in.Rod_Length, in.Wrist_Pin_Offset, in.Metric))) {
        out.No_Bottom = true;
        out.Text += No_Bottom_Line + in.Report_Trailer;
        return false;
    }
    return true;
}

// "Maximum Piston Velocity ..." for v_max in feet per minute at Angle.
QString Max_Velocity_Line(const Table_Input& in, double V_Max, double Angle) {
    // A negative offset makes the piston faster on the way up than on the way down. The search
    // stops at the first peak, which is on the down stroke, so the text must limit its claim to
    // that stroke.
    QString s = in.Wrist_Pin_Offset >= 0 ? QStringLiteral("Maximum Piston Velocity ")
                                         : QStringLiteral("Maximum Piston Velocity on Down Stroke ");
    if (in.Metric) s += Fld("#.000000", 10, V_Max * Metres_Per_Foot) + " MPM";
    else s += Fld("#.000000", 10, V_Max) + " FPM";
    if (in.Wrist_Pin_Offset < 0) s += CRLF;
    return s + " @ " + Fld("0.00000000000", 0, Angle) + " Degrees" + CRLF;
}

// Travel, rod angle and cylinder volume at crank angle t without offset.
QString Position_Lines(const Table_Input& in, const Crank& c, double t) {
    const double th = t * Pi / 180;
    double x = 0, rho = 0;
    rt::Set(x, [&] { return Travel_Zero_Offset(c, th); });
    rt::Set(rho, [&] { return Deg(ArcSin(Div(c.r * std::sin(th), c.L))); });
    // The travel x is in inches, so the bore has to be too before area times travel gives cubic
    // inches.
    const double bore = in.Metric ? in.Bore / MM_Per_Inch : in.Bore;
    const double area = (bore / 2) * (bore / 2) * Pi;
    const double V = area * x;
    // Both unit systems are printed whichever is chosen. CC_Per_CI_Divisor is divided by to get
    // cubic centimetres, so it holds the cubic inches in one cc, not the reverse.
    return "Piston Travel from TDC " + Format(x, "0.00000") + " Inches " + Fld("0.00000", 9, x * MM_Per_Inch) + " mm" + CRLF +
           "Bore Rod Angle  " + Fld("0.00000", 10, rho) + CRLF + "Cylinder Volume " + Fld("0.00000", 10, V) +
           " CI        " + Fld("0.00000", 10, V / CC_Per_CI_Divisor) + " cc" + CRLF;
}

double Inch_Bore(const Table_Input& in) { return in.Metric ? in.Bore / MM_Per_Inch : in.Bore; }

// Half the swept-volume rate of the piston: CFM, or cubic metres per second.
double Piston_Flow(const Table_Input& in, double V) {
    if (in.Metric) return (in.Bore / 2) * (in.Bore / 2) * Pi / 1000000 * V * Metres_Per_Foot / 2;
    return (in.Bore / 2) * (in.Bore / 2) * Pi / 144 * V * 60 / 2;
}

}  // namespace

// The graph titles and legends are cut out of this text by searching for "Bore", "RPM", "Wrist",
// the line break and the "^" that ends the RPM. Changing the wording, the order or that mark
// breaks them.
QString Engine_Header(const Table_Input& in) {
    return in.Report_Header + "Bore = " + Fmt_Max8(in.Bore) + "   Stroke = " + Fmt_Max8(in.Stroke) +
           "   Rod Length = " + Fmt_Max8(in.Rod_Length) + "   RPM = " + Fmt_F0(in.RPM) + "^" + CRLF +
           "Wrist Pin Offset = " + Fmt_Max8(in.Wrist_Pin_Offset) + CRLF;
}

// Returns an empty text for a usable range, else one or more messages, each starting on a new
// line. Too_Many is separate and is no error by itself.
QString Check_Degree_Range(const Table_Input& in, int Limit, bool& Too_Many) {
    Too_Many = false;
    QString r;
    const double step = in.Every_X_Degrees;
    // Written as a negation so that a step that is not a number is refused as well.
    if (!(step > 0)) {
        r += CRLF + "Your X Degrees must be greater than 0";
    } else if (in.Start_Degrees + step == in.Start_Degrees || in.End_Degrees + step == in.End_Degrees) {
        // A step lost in rounding would repeat one angle: 360 + 1e-15 is still 360 in a double.
        r += CRLF + "Your X Degrees is too small to move the Crank Degrees";
    } else {
        // Counts both ends: 0 to 360 by 0.1 makes 3601 lines. The bound of 3602 leaves room for
        // that extra line and for rounding in the product.
        const double n = (in.End_Degrees - in.Start_Degrees) * (1 / step) + 1;
        if (n <= 3602) {
            // The per-table limit concerns text only, so a graph run never raises the flag.
            if (n > Limit && !in.Graph_Mode) Too_Many = true;
        } else {
            r += CRLF + "You can generate no more than 3600 degree lines and you want " + Fmt_F0(n) + CRLF +
                 "You can increase your Every xx Degrees or your Start Degrees or decrease your End Degrees.";
        }
    }
    // Checked whatever the step was, so a user with a bad step and a reversed range sees both
    // messages at once. There is no lower bound on the start, which the graphs from -180 to 180
    // depend on.
    if (in.Start_Degrees > in.End_Degrees) r += CRLF + "Your Starting Degrees is greater than your Ending Degrees.";
    if (in.End_Degrees > 360) r += CRLF + "Your Ending Degrees is greater then 360";
    return r;
}

// Degrees here count from the piston's true top dead centre, as on a degree wheel set to it, so
// TDC_Degrees is added to each angle before the geometry is asked. Velocity_Table and Travel_Table
// count from crank angle 0 instead; the two agree only without offset.
Table_Output Degree_Wheel_Table(const Table_Input& in) {
    Table_Output out;
    if (!Start_Table(in, 723, 1083, out)) return out;
    const Crank c = Inch_Crank(in.Stroke, in.Rod_Length, in.Wrist_Pin_Offset, in.Metric);
    double tdc = 0;
    rt::Set(tdc, [&] { return TDC_Degrees(c); });
    {
        const std::optional<double> angle =
            Max_Velocity_Search([&](double a) { return Acceleration(c, (tdc + a) * Pi / 180, in.RPM); });
        double v_max = std::nan("");
        if (in.Wrist_Pin_Offset == 0) {
            // The closed form has no offset term, so it serves only an offset of 0; otherwise the
            // speed is taken at the angle the search found.
            rt::Set(v_max, [&] { return Closed_Max_Velocity(2 * c.r, c.L, in.RPM); });
        } else if (angle) {
            // Velocity gives feet per second, and Max_Velocity_Line expects feet per minute.
            rt::Set(v_max, [&] { return Velocity(c, (tdc + *angle) * Pi / 180, in.RPM) * 60; });
        }
        // Left unset when the search finds nothing. The graph code reads this angle, then runs the
        // table again for that one angle to get the peak speed for its y axis.
        if (angle) out.Max_Velocity_Angle = *angle;
        out.Text += Max_Velocity_Line(in, v_max, angle.value_or(std::nan("")));
    }

    const bool m = in.Metric;
    out.Text += CRLF;
    if (!in.Three_Decimals) {
        out.Text += "  Degree                       Piston          Piston        Piston_" + CRLF;
        out.Text += "   Wheel        Piston        Velocity       Acceleration  Flow @ 28" + Inch_Sign + "_" + CRLF;
        out.Text += QString(m ? "  Reading       Travel         M/Sec          M/Sec/Sec      M^3/S_"
                              : "  Reading       Travel         FT/Sec         FT/Sec/Sec      CFM_") + CRLF;
    } else {
        out.Text += " Degree             Piston    Piston      Piston_" + CRLF;
        out.Text += "  Wheel    Piston  Velocity Acceleration Flow @ 28" + Inch_Sign + "_" + CRLF;
        out.Text += QString(m ? " Reading   Travel   M/Sec    M/Sec/Sec    M^3/S_"
                              : " Reading   Travel   FT/Sec   FT/Sec/Sec     CFM_") + CRLF;
    }
    // Declared outside the row code so that the last row's values are still there for the output
    // fields.
    double x = 0, v = 0, a = 0, flow = 0;
    For_Angles(in, [&](double t) {
        const double th = (tdc + t) * Pi / 180;
        x = Row_Value([&] { return Travel(c, th); });
        v = Row_Value([&] { return Velocity(c, th, in.RPM); });
        a = Row_Value([&] { return Acceleration(c, th, in.RPM); });
        flow = Row_Value([&] { return Piston_Flow(in, v); });
        const double xs = m ? x * MM_Per_Inch : x, vs = m ? v * Metres_Per_Foot : v, as = m ? a * Metres_Per_Foot : a;
        QString line;
        if (!in.Three_Decimals) {
            line = Fld("#.000000", 10, t) + "  " + Fld("#.000000", 10, xs) + " " + Fld("0.000000000", 15, vs) + " " +
                   Fld("0.000000000", 18, as);
        } else {
            line = Fld(".000", 7, t) + "  " + Fld(".000", 7, xs) + " " + Fld(".000", 9, vs) + " " + Fld(".000", 12, as);
        }
        line += " " + Fld(m ? "0.00000" : ".00", 9, flow) + CRLF;
        out.Text += line;
        ++out.Rows;
        if (in.Graph_Mode) {
            switch (in.Graph_Kind) {
                case 6: Add_Point(out, t, xs); break;
                case 7: Add_Point(out, t, vs); break;
                case 8: Add_Point(out, t, as); break;
                case 9: Add_Point(out, t, flow); break;
                default: break;
            }
        }
    });
    // These two stay in feet per second and feet per second squared even in metric, and callers
    // convert them; the flow is already in the unit shown.
    out.Velocity = v;
    out.Acceleration = a;
    out.Flow = flow;
    out.Text += in.Report_Trailer;
    return out;
}

Table_Output Velocity_Table(const Table_Input& in) {
    Table_Output out;
    double k = 0;
    // Piston speed times this is the port velocity: the same flow through a smaller area, scaled
    // by the volumetric efficiency. With an efficiency of 1, a bore of 4 and a port of 2 it is 4.
    // A port diameter of 0 leaves it at 0; the graph code refuses the port graphs in that case.
    rt::Set(k, [&] { return Div(in.Volumetric_Efficiency * in.Bore * in.Bore, in.Port_Diameter * in.Port_Diameter); });
    if (!Start_Table(in, 723, 1200, out)) return out;
    const bool m = in.Metric;
    const Crank c = Inch_Crank(in.Stroke, in.Rod_Length, in.Wrist_Pin_Offset, m);
    // Mean piston speed in feet per second: two strokes per turn, so 2 * stroke * RPM / (60 * 12).
    // A 4 inch stroke at 6000 RPM gives 66.67.
    const double s = 2 * c.r * in.RPM / 360;
    if (in.Wrist_Pin_Offset == 0) {
        out.Text += "Piston Speed is " + Fld("0.00000", 10, s) + " Feet per Second " + Fld("0.00000", 10, s * Metres_Per_Foot) +
                    " Meters per Second" + CRLF;
        out.Text += "Piston Speed is " + Fld("0.00000", 10, 60 * s) + " Feet per Minute " +
                    Fld("0.00000", 10, 60 * s * Metres_Per_Foot) + " Meters per Minute" + CRLF;
    }
    if (in.Wrist_Pin_Offset == 0) {
        double v_max = std::nan("");
        rt::Set(v_max, [&] { return Closed_Max_Velocity(2 * c.r, c.L, in.RPM); });
        const std::optional<double> angle =
            Max_Velocity_Search([&](double a) { return Acceleration_Zero_Offset(c, a * Pi / 180, in.RPM); });
        if (angle) out.Max_Velocity_Angle = *angle;
        out.Text += Max_Velocity_Line(in, v_max, angle.value_or(std::nan("")));
        if (angle) out.Text += Position_Lines(in, c, *angle);
        double beta = 0;
        // Rod and crank stand square where the tangent of the crank angle is rod length over crank
        // radius. Being a ratio, it can take the lengths as typed; 6 and a stroke of 4 give 71.57
        // degrees.
        rt::Set(beta, [&] { return Deg(std::atan(Div(2 * in.Rod_Length, in.Stroke))); });
        out.Text += "Crankshaft Degrees at which Rod and Crank are 90 Degrees " + Fmt_Max8(beta) + CRLF;
        out.Text += Position_Lines(in, c, beta);
    } else {
        // With an offset the search starts at crank angle 0, not at TDC, to match the angles this
        // table lists.
        const std::optional<double> angle =
            Max_Velocity_Search([&](double a) { return Acceleration(c, a * Pi / 180, in.RPM); });
        double v_max = std::nan("");
        if (angle) rt::Set(v_max, [&] { return Velocity(c, *angle * Pi / 180, in.RPM) * 60; });
        if (angle) out.Max_Velocity_Angle = *angle;
        out.Text += Max_Velocity_Line(in, v_max, angle.value_or(std::nan("")));
    }
    const bool z = in.Wrist_Pin_Offset == 0;
    out.Text += CRLF;
    if (!in.Three_Decimals) {
        out.Text += "                         Piston              Piston       Piston_" + CRLF;
        out.Text += "Crank Angle             Velocity          Acceleration  Flow @ 28" + Inch_Sign + "      Velocity_" + CRLF;
        out.Text += QString(z ? (m ? "Degree-ATDC              M/Sec             M/Sec/Sec      M^3/S           M/Min_"
                                   : "Degree-ATDC              FT/Sec            FT/Sec/Sec      CFM           FT/Min_")
                              : (m ? "   Degree                M/Sec             M/Sec/Sec      M^3/S           M/Min_"
                                   : "   Degree                FT/Sec            FT/Sec/Sec      CFM           FT/Min_")) +
                    CRLF;
    } else {
        out.Text += "             Piston     Piston      Piston_" + CRLF;
        out.Text += "Crank Angle Velocity Acceleration Flow @ 28" + Inch_Sign + " Velocity_" + CRLF;
        out.Text += QString(z ? (m ? "Degree-ATDC  M/Sec    M/Sec/Sec     M^3/S      M/Min_"
                                   : "Degree-ATDC  FT/Sec   FT/Sec/Sec     CFM      FT/Min_")
                              : (m ? "   Degree    M/Sec    M/Sec/Sec     M^3/S      M/Min_"
                                   : "   Degree    FT/Sec   FT/Sec/Sec     CFM      FT/Min_")) +
                    CRLF;
    }
    long count = 0;
    double sum = 0, v = 0, a = 0, flow = 0, port = 0;
    bool first_drawn = false;
    For_Angles(in, [&](double t) {
        const double th = t * Pi / 180;
        v = Row_Value([&] { return Velocity(c, th, in.RPM); });
        const double vs = m ? v * Metres_Per_Foot : v;
        // Stays in feet per second; the sign follows the piston, so it turns negative on the up
        // stroke.
        port = v * k;
        a = Row_Value([&] { return Acceleration(c, th, in.RPM); });
        const double as = m ? a * Metres_Per_Foot : a;
        flow = Row_Value([&] { return Piston_Flow(in, v); });
        // Only a flow into the cylinder counts toward the average.
        if (flow > 0) {
            // A flow that could not be computed also fails the test above, so it enters neither
            // the count nor the sum.
            ++count;
            sum += flow;
        }
        QString line;
        if (!in.Three_Decimals) {
            line = Long_Angle(in, t) + " " + Fld("0.000000000000", 18, vs) + " " + Fld("0.000000000000", 21, as);
        } else {
            line = Pad(P3(t) + " ", 8) + " " + Pad(P3(vs) + " ", 10) + " " + Pad(P3(as) + " ", 13);
        }
        if (m) line += " " + Fld("0.00000", 8, std::round(flow * 100000) / 100000);
        else line += " " + Fld("0.00", 7, std::round(flow * 100) / 100);
        line += " " + (in.Three_Decimals ? Fld(".000", 10, vs * 60) : Fld("0.000000000000", 18, vs * 60)) + CRLF;
        out.Text += line;
        ++out.Rows;
        if (in.Graph_Mode) {
            // The size without sign of either the speed or the acceleration, chosen by
            // Piston_Graph_Type and scaled by Scale_Size_2, for kinds 100 and 101 only.
            const double hidden = (in.Piston_Graph_Type == 0 ? std::fabs(v) : std::fabs(a)) * in.Scale_Size_2 *
                                  (m ? Metres_Per_Foot : 1.0);
            switch (in.Graph_Kind) {
                case 0: Add_Point(out, t, vs); break;
                case 19: Add_Point(out, t, m ? port * Metres_Per_Foot : port); break;
                case 21: {
                    // Grows with the square of the port velocity, so the direction drops out;
                    // 41.375 feet per second gives exactly 1. Command12_Click repeats these
                    // constants to set its y limit, so both places must change together.
                    const double d = (2 * port) / 1.25 / 66.2;
                    Add_Point(out, t, d * d);
                    break;
                }
                case 1: Add_Point(out, t, in.Absolute_Acceleration ? std::fabs(as) : as); break;
                case 100:
                    Add_Point(out, t, hidden);
                    first_drawn = true;
                    break;
                // Moved back one full turn, so that a run from 0 to 360 covers -360 to 0 and meets
                // the curve of kind 100.
                case 101: Add_Point(out, t - 360, hidden); break;
                case 2: Add_Point(out, t, flow); break;
                default: break;
            }
        }
    });
    (void)first_drawn;
    // Guards the division: a range that lies wholly on the up stroke has no positive flow to
    // average.
    if (count > 0) {
        out.Text += CRLF + "Total Number Of Points = " + Fmt_F0(double(count)) + " -- Average Piston Flow Demand = " +
                    Fmt_P3(sum / double(count)) + CRLF;
    }
    out.Velocity = v;
    out.Acceleration = a;
    out.Flow = flow;
    out.Port_Velocity = port;
    out.Text += in.Report_Trailer;
    return out;
}

namespace {
// Fmt of a value that may fail: empty text when it cannot be computed.
template <class F>
QString Safe(const char* Pattern, F&& Expr) {
    double v = std::nan("");
    rt::Set(v, std::forward<F>(Expr));
    return std::isfinite(v) ? Format(v, QString::fromLatin1(Pattern)) : QString();
}
}  // namespace

Table_Output Travel_Table(const Table_Input& in) {
    Table_Output out;
    if (!Start_Table(in, 941, 941, out)) return out;
    const bool m = in.Metric;
    // RPM * 6 is degrees per second. At 6000 RPM that is 36,000, so one degree takes 0.0277778 ms
    // and a full turn 10 ms; at 0 RPM both fields stay empty.
    out.Text += "Rotation Time of crank per degree in Milliseconds    " +
                Safe("0.0000000", [&] { return Div(1000, in.RPM * 6); }) + CRLF;
    out.Text += "Rotation Time of crank per rev in Milliseconds       " +
                Safe("0.0000000", [&] { return Div(360 * 1000, in.RPM * 6); }) + CRLF;
    out.Text += "Crankshaft rev's per Second                          " + Format(in.RPM / 60, "0.0000000") + " (Hz)" + CRLF;
    const Crank c = Inch_Crank(in.Stroke, in.Rod_Length, in.Wrist_Pin_Offset, m);
    const double area = (Inch_Bore(in) / 2) * (Inch_Bore(in) / 2) * Pi;
    const bool z = in.Wrist_Pin_Offset == 0;
    if (z) {
        out.Text += "Crankshaft Degrees at which Rod and Crank are 90 Degrees " +
                    Safe("0.0000", [&] { return Deg(std::atan(Div(2 * in.Rod_Length, in.Stroke))); }) + CRLF;
        out.Text += CRLF + "Crank      Piston     Crank       Rod    Cylinder   Cylinder_" + CRLF;
        out.Text += "Angle      Travel      Rod       Bore     Volume     Volume_" + CRLF;
        out.Text += QString("Degree     ") + (m ? "  mm  " : "Inches") + "     Angle      Angle      CI         cc_" + CRLF;
        out.Text += "-ATDC _" + CRLF;
    } else {
        // An offset at or beyond the rod length less the crank radius leaves the
        // piston no bottom: the stroke and the volumes over it are left empty.
        const bool has_bottom = std::fabs(c.e) < c.L - c.r;
        double stroke = 0;
        const bool stroke_ok = has_bottom && rt::Set(stroke, [&] { return Actual_Stroke(c); });
        // Set only with an offset and in the unit shown. The graph code reads it for its y limit
        // in that case and uses the typed stroke otherwise.
        out.Actual_Stroke = m ? stroke * MM_Per_Inch : stroke;
        out.Text += "Actual Piston Stroke " + (stroke_ok ? Format(out.Actual_Stroke, "0.00000000000") : QString()) + CRLF;
        const double V = stroke_ok ? area * stroke : std::nan("");
        out.Text += "Cylinder Volume " + Fld("#.000000", 11, V) + " CI    " + Fld("#.000000", 12, V / CC_Per_CI_Divisor) +
                    " cc" + CRLF;
        out.Text += "Engine Size     " + Fld("#.000000", 11, V * in.Number_of_Cylinders) + " CI    " +
                    Fld("#.000000", 12, V / CC_Per_CI_Divisor * in.Number_of_Cylinders) + " cc" + CRLF;
        out.Text += "Crank Angle Piston TDC " + Safe("0.00000000000", [&] { return TDC_Degrees(c); }) + "  " +
                    "Piston BDC " +
                    (has_bottom ? Safe("0.00000000000", [&] { return BDC_Degrees(c); }) : QString()) + CRLF + CRLF;
        out.Text += "   Crank            Piston        Rod    Cylinder   Cylinder_" + CRLF;
        out.Text += "   Angle            Travel       Angle    Volume     Volume_" + CRLF;
        out.Text += QString("   Degree           ") + (m ? "  mm  " : "Inches") + "                  CI         cc_" + CRLF;
    }
    // p holds the cylinder volume in cc of the row before, starting from 0. Kinds 20, 22 and 23
    // plot the change since that row, so their height depends on the step; the graph code draws
    // them at 1 degree, which makes it the change per degree.
    double rho = 0, x = 0, p = 0;
    For_Angles(in, [&](double t) {
        const double th = t * Pi / 180;
        rho = Row_Value([&] { return Rod_Bore_Angle(c, th); });
        // The angles of the triangle of crank, rod and bore line add up to 180. At 90 degrees with
        // a rod lean of 19.47 this leaves 70.53.
        const double crank_rod = 180 - (rho + t);
        x = Row_Value([&] { return Travel(c, th); });
        const double V = area * x;
        const double cc = V / CC_Per_CI_Divisor;
        const double xs = m ? x * MM_Per_Inch : x;
        // The angle and the travel stand side by side: the travel keeps a blank
        // before it by the report field rule however wide it is.
        QString line;
        if (z) {
            Append_Field(line, t, QStringLiteral(".0000"), 8);
            Append_Field(line, xs, QStringLiteral("#.000000"), 10);
            line += " " + Fld("0.00000", 10, crank_rod) + " " + Fld("0.00000", 9, rho);
        } else {
            Append_Field(line, t, QStringLiteral("0.000000000"), 13);
            Append_Field(line, xs, QStringLiteral("0.00000000000"), 16);
            line += " " + Fld("0.00000", 9, rho);
        }
        line += "  " + Fld("0.00000", 8, V) + " " + Fld("0.00000", 10, cc) + CRLF;
        out.Text += line;
        ++out.Rows;
        if (in.Graph_Mode) {
            const double vc = in.Clearance_Volume_CC;
            switch (in.Graph_Kind) {
                case 3: Add_Point(out, t, xs); break;
                case 4: Add_Point(out, t, rho); break;
                case 5: Add_Point(out, t, cc); break;
                case 20: Add_Point(out, t, cc - p); break;
                case 18: Add_Point(out, t, crank_rod); break;
                case 22: {
                    double y = 0;
                    // The change as a percentage of all the space above the piston before the
                    // step, clearance included: from 10 to 12 cc over a clearance of 40 cc is 200
                    // / 50 = 4. Clearance_Volume_CC must be set from the compression ratio before
                    // the run.
                    if (rt::Set(y, [&] { return Div(100 * (cc - p), p + vc); })) Add_Point(out, t, y);
                    break;
                }
                case 23: {
                    double y = 0;
                    if (rt::Set(y, [&] {
                            // Treats the gas as closed in at one atmosphere and stretched by the
                            // step's share of volume, the pressure falling to 1 / (1 + share). The
                            // last factor turns psi into inches of water. A share of 0.04 gives a
                            // drop of about 0.565 psi, or 15.7 inches.
                            return (units::factor::PSI_Per_Atmosphere - Div(units::factor::PSI_Per_Atmosphere, 1 + Div(cc - p, p + vc))) * 27.707258364;
                        }))
                        Add_Point(out, t, y);
                    break;
                }
                default: break;
            }
        }
        // Has to come after the switch, which still needs the volume of the row before.
        p = cc;
    });
    out.Rod_Angle = rho;
    out.Text += in.Report_Trailer;
    return out;
}

Table_Output Crankpin_Force_Table(const Table_Input& in) {
    Table_Output out;
    if (!Start_Table(in, 603, 723, out)) return out;
    const bool m = in.Metric;
    const Crank c = Inch_Crank(in.Stroke, in.Rod_Length, in.Wrist_Pin_Offset, m);
    const double W = in.Rod_Weight, P = in.Piston_Weight;
    // Without a weighed small end, a third of the rod counts as moving with the piston: a 600 g
    // rod splits into 200 g reciprocating and 400 g rotating.
    const double small = in.Use_Small_End ? in.Small_End_Rod_Weight : W / 3;
    out.Small_End_Rod_Weight = small;
    const double Wb = W - small;
    double cg = 0, wlb = 0, mass = 0, l2 = 0;
    // Distance of the centre of gravity from the small end by balance of moments: 400 / 600 of a 6
    // inch rod is 4 inches.
    rt::Set(cg, [&] { return Div(Wb, W) * in.Rod_Length; });
    rt::Set(wlb, [&] { return Div(cg, in.Rod_Length) * W / Grams_Per_Pound; });
    // Kilograms moving with the piston. The bracket recovers the small end from the centre of
    // gravity: (1 - 4 / 6) * 600 + a 500 g piston = 700 g, or 0.7 kg.
    rt::Set(mass, [&] { return ((1 - Div(cg, in.Rod_Length)) * W + P) / 1000; });
    rt::Set(l2, [&] { return Div(in.Rod_Length, in.Stroke / 2) * Div(in.Rod_Length, in.Stroke / 2); });
    out.Reciprocating_Mass = mass;
    const double w = 2 * Pi * in.RPM / 60;
    // Radius times angular speed squared. Stroke / 2000 is the radius in metres from millimetres,
    // stroke / 24 the radius in feet from inches.
    const double A = m ? in.Stroke / 2000 * w * w : in.Stroke / 24 * w * w;
    const double F = m ? Wb / 1000 * (in.Stroke / 2000) * w * w : Wb / 1000 * (in.Stroke * MM_Per_Inch / 2000) * w * w / Newtons_Per_Pound;
    out.Text += "Piston Weight = " + Fmt_Max8(P) + "   Rod Weight = " + Fmt_Max8(W) + CRLF;
    out.Text += "Small End Rod Weight = " + Fmt_Max8(small) + "   Big End Rod Weight = " + Fmt_Max8(Wb) + CRLF;
    out.Text += "Rod CG / Distance from Small End = " + Fmt_Max8(cg) + "      GAS PRESSURE = 0" + CRLF;
    out.Text += "Crankpin / Rod Big End Acceleration = " + Fmt_Max8(A) + CRLF;
    out.Text += "Crankpin / Rod Big End Rotational Force = " + Fmt_Max8(F) + CRLF;
    out.Text += CRLF;
    if (!in.Three_Decimals) {
        out.Text += "                     Reciprocating        Total         Piston Side      Piston      Crank Pin  Instantaneous_" + CRLF;
        out.Text += "Crank Angle             Force             Force            Force     Inertia Force  Tangent Force  Torque_" + CRLF;
        out.Text += QString(m ? "  Degree               Newtons           Newtons          Newtons        Newtons      Newtons    Newton-M_"
                              : "  Degree                Pounds            Pounds           Pounds        Pounds        Pounds   FT-Pounds_") + CRLF;
    } else {
        out.Text += "            Reciprocating    Total     Piston Side   Piston      Crank Pin  Instantaneous_" + CRLF;
        out.Text += "Crank Angle    Force         Force        Force  Inertia Force  Tangent Force  Torque_" + CRLF;
        out.Text += QString(m ? "  Degree      Newtons       Newtons      Newtons     Newtons      Newtons    Newton-M_"
                              : "  Degree       Pounds        Pounds       Pounds      Pounds       Pounds   FT-Pounds_") + CRLF;
    }
    // Rotating force of the big end, in pounds whichever system is shown, since the row code adds
    // it to Frl, which is in pounds.
    const double Fb = (wlb / Gravity_FPS2) * Pi * Pi * in.RPM * in.RPM * c.r * 2 / 21600;
    double a = 0, Fr = 0, total = 0, side = 0, pif = 0, tangent = 0, torque = 0;
    int figures = 0;  // rows with a force to show
    For_Angles(in, [&](double t) {
        const double th = t * Pi / 180;
        a = Row_Value([&] { return Acceleration(c, th, in.RPM); });
        // Feet per second squared to metres, times kilograms: newtons. The next line holds the
        // same force in pounds.
        Fr = a * Metres_Per_Foot * mass;
        const double Frl = Fr / Newtons_Per_Pound;
        // Adds two forces as vectors: the big end's force turns with the crank and has a part
        // along and a part across the bore, while the reciprocating force acts along the bore
        // only.
        total = Row_Value([&] {
            return Sqr((Fb * std::sin(th)) * (Fb * std::sin(th)) + (Fb * std::cos(th) + Frl) * (Fb * std::cos(th) + Frl));
        });
        side = Row_Value([&] { return Tan_Phi(c, th) * Frl; });
        pif = a * Metres_Per_Foot * P / 1000;
        // The factor on Fr is piston speed over crankpin speed for a crank without offset, so
        // force times speed balances at both ends. At 90 degrees it is 1 and the whole force acts
        // on the crank.
        tangent = Row_Value([&] {
            const double s = std::sin(th);
            return Fr * s * (1 + std::cos(th) / Sqr(l2 - s * s));
        });
        // The radius goes from inches to metres, so the result is in newton metres: 1000 N on a 2
        // inch radius gives 50.8.
        torque = c.r * tangent * MM_Per_Inch / 1000;
        // Total and side force are held in pounds and the others in newtons, which is why some are
        // multiplied for metric and others divided for inches.
        const double n = Newtons_Per_Pound;
        const double v_rf = m ? Fr : Fr / n, v_total = m ? total * n : total, v_side = m ? side * n : side;
        const double v_pif = m ? pif : pif / n, v_tan = m ? tangent : tangent / n;
        const double v_torque = m ? torque : torque / NM_Per_Foot_Pound;
        // Two different counts: a row with at least one force adds to figures, while a row lacking
        // any single value adds to Blank_Rows. A row can do both.
        if (std::isfinite(v_rf) || std::isfinite(v_total) || std::isfinite(v_side) || std::isfinite(v_pif) ||
            std::isfinite(v_tan))
            ++figures;
        if (!(std::isfinite(v_rf) && std::isfinite(v_total) && std::isfinite(v_side) && std::isfinite(v_pif) &&
              std::isfinite(v_tan) && std::isfinite(v_torque)))
            ++out.Blank_Rows;
        QString line;
        if (!in.Three_Decimals) {
            line = Long_Angle(in, t) + " " + Fld("0.0000000", 17, v_rf) + " " + Fld("0.0000000", 17, v_total) + " " +
                   Fld("0.0000000", 16, v_side);
        } else {
            line = Fld(".000", 7, t) + " " + Fld(".000", 13, v_rf) + " " + Fld(".000", 13, v_total) + " " +
                   Fld(".000", 12, v_side);
        }
        line += " " + Fld(".000", 11, v_pif) + " " + Fld(".000", 12, v_tan) + " " + Fld(".000", 11, v_torque) + CRLF;
        out.Text += line;
        ++out.Rows;
        if (in.Graph_Mode) {
            switch (in.Graph_Kind) {
                case 10: Add_Point(out, t, v_side); break;
                case 11: Add_Point(out, t, v_rf); break;
                case 15: Add_Point(out, t, v_pif); break;
                case 16: Add_Point(out, t, v_tan); break;
                case 17: Add_Point(out, t, v_torque); break;
                default: break;
            }
        }
    });
    // These fields do not follow Metric: the reciprocating, piston and tangent forces are in
    // newtons and the torque in newton metres, but the crankpin and side forces are in pounds.
    // Callers convert on that basis.
    out.Acceleration = a;
    out.Recip_Force = Fr;
    out.Crankpin_Force = total;
    out.Side_Force = side;
    out.Piston_Force = pif;
    out.Tangent_Force = tangent;
    out.Torque = torque;
    out.No_Figures = out.Rows > 0 && figures == 0;
    out.Text += in.Report_Trailer;
    return out;
}

// A simpler load than in Crankpin_Force_Table: piston and whole rod are taken as one reciprocating
// mass, with no rotating part. It collects no graph points.
Table_Output Crankpin_Load_Table(const Table_Input& in) {
    Table_Output out;
    if (!Start_Table(in, 1460, 1801, out)) return out;
    const bool m = in.Metric;
    const Crank c = Inch_Crank(in.Stroke, in.Rod_Length, in.Wrist_Pin_Offset, m);
    const double mass = (in.Piston_Weight + in.Rod_Weight) / 1000;
    out.Reciprocating_Mass = mass;
    out.Text += "Piston Weight = " + Fmt_Max8(in.Piston_Weight) + "   Rod Weight = " + Fmt_Max8(in.Rod_Weight) + CRLF;
    out.Text += CRLF;
    out.Text += "                        Crankpin_" + CRLF;
    out.Text += "Crank Angle               Load_" + CRLF;
    out.Text += QString(m ? "  Degree                 Newtons_" : "  Degree                 Pounds_") + CRLF;
    double a = 0, load = 0;
    For_Angles(in, [&](double t) {
        a = Row_Value([&] { return Acceleration(c, t * Pi / 180, in.RPM); });
        load = a * Metres_Per_Foot * mass;
        const double shown = m ? load : load / Newtons_Per_Pound;
        if (!std::isfinite(shown)) ++out.Blank_Rows;
        QString line = in.Three_Decimals ? Fld(".000", 7, t) + "      " : Long_Angle(in, t);
        line += " " + Fld(in.Three_Decimals ? ".000" : "0.000000", 17, shown) + CRLF;
        out.Text += line;
        ++out.Rows;
    });
    out.Acceleration = a;
    // In newtons here, whereas Crankpin_Force_Table leaves pounds in the same field.
    out.Crankpin_Force = load;
    out.Text += in.Report_Trailer;
    return out;
}

}  // namespace piston
