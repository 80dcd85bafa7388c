/*
 * Turns vehicle measurements into chassis figures through free functions that keep no state
 * between calls. Divisions by an input go through Quotient, so a zero divisor spreads as NaN
 * instead of stopping the calculation. The stages build on each other, but the caller carries the
 * figures across: corner weights feed the sprung figures and the springs, and Calc_Transfer needs
 * the height from Calc_CG and the wheel rates and roll stiffness from Calc_Springs. Ranges are
 * mostly left to the caller too, so an impossible corner or a lifted wheel comes back as a
 * negative number.
 */
#include "vehicle/chassis.h"

#include <QChar>
#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <limits>

#include "runtime/vb.h"

namespace chassis {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Pi = 3.14159265358979;
// Degrees per radian, as the roll figures use it.
constexpr double Degrees = 180 / Pi;

// The arctangent in degrees.
double Angle_Of(double v) { return std::atan(v) * 180 / Pi; }
}  // namespace

// Only an exact zero is caught. A very small divisor can still overflow to infinity, which Finite
// rejects along with NaN.
double Quotient(double a, double b) { return b == 0 ? NaN : a / b; }
double Root(double x) { return x < 0 ? NaN : std::pow(x, 0.5); }
bool Finite(double v) { return std::isfinite(v); }

// ------------------------------------------------------------ corner weights

bool Percent_Total_Ok(const Corners& p) {
    // The tolerance leaves room for rounded entries: four percentages rounded to three decimals
    // are off by at most 0.0005 each, 0.002 together.
    const double sum = p.LF + p.RF + p.LR + p.RR;
    return !(sum < 99.996 || sum > 100.004);
}

Corners Weights_From_Percents(const Corners& p, double total) {
    return {p.LF * total / 100, p.RF * total / 100, p.LR * total / 100, p.RR * total / 100};
}

double Total_Of(const Corners& w) { return w.LF + w.RF + w.LR + w.RR; }

Corners Percents_From_Weights(const Corners& w, double total) {
    return {Quotient(w.LF, total) * 100, Quotient(w.RF, total) * 100, Quotient(w.LR, total) * 100,
            Quotient(w.RR, total) * 100};
}

// Solves the corners from overlapping shares: left + front - cross counts LF twice and cancels LR
// and RF, hence the halving. With total 3400, left 52, rear 48 and cross 51, LF is (52 + 52 - 51)
// / 2 = 26.5% or 901, RF 1768 - 901 = 867, LR 25.5% or 867, and RR 1632 - 867 = 765. Shares that
// contradict each other give a negative corner, which is returned as it is.
Corners Weights_From_Sides(double total, double left, double rear, double cross) {
    // The LF-RR diagonal; taking it from left + rear leaves LR counted twice.
    const double other_diagonal = 100 - cross;
    const double front = 100 - rear;
    Corners w;
    w.LF = ((left + front - cross) / 2) * total / 100;
    w.RF = total * front / 100 - w.LF;
    w.LR = ((left + rear - other_diagonal) / 2) * total / 100;
    w.RR = total * rear / 100 - w.LR;
    return w;
}

// Weights and percentages are summed separately, neither being derived from the other, so both
// arguments must describe the same corners.
Totals Calc_Totals(const Corners& w, const Corners& p) {
    Totals t;
    t.Cross_Weight = w.LR + w.RF;
    t.Percent_Cross_Weight = p.LR + p.RF;
    t.Percent_Front = p.LF + p.RF;
    t.Percent_Rear = p.RR + p.LR;
    t.Percent_Left = p.LF + p.LR;
    t.Percent_Right = p.RR + p.RF;
    t.Front = w.LF + w.RF;
    t.Rear = w.RR + w.LR;
    t.Left = w.LF + w.LR;
    t.Right = w.RR + w.RF;
    t.Left_Rear_Wedge = w.LR - w.RR;
    return t;
}

Sprung Calc_Sprung(double total, const Corners& w, const Corners& u) {
    Sprung s;
    // Based on the total passed in, not on the sum of w, so the sprung percentages add up to 100
    // only when the total matches the corners.
    s.Weight = total - (u.LF + u.LR + u.RF + u.RR);
    s.Corner = {w.LF - u.LF, w.RF - u.RF, w.LR - u.LR, w.RR - u.RR};
    s.Left = s.Corner.LR + s.Corner.LF;
    s.Right = s.Corner.RR + s.Corner.RF;
    s.Front = s.Corner.RF + s.Corner.LF;
    s.Rear = s.Corner.RR + s.Corner.LR;
    s.Percent = {Quotient(s.Corner.LF, s.Weight) * 100, Quotient(s.Corner.RF, s.Weight) * 100,
                 Quotient(s.Corner.LR, s.Weight) * 100, Quotient(s.Corner.RR, s.Weight) * 100};
    s.Cross = s.Corner.RF + s.Corner.LR;
    s.Cross_Percent = s.Percent.LR + s.Percent.RF;
    s.Percent_Front = s.Percent.RF + s.Percent.LF;
    s.Percent_Rear = s.Percent.RR + s.Percent.LR;
    s.Percent_Left = s.Percent.LR + s.Percent.LF;
    s.Percent_Right = s.Percent.RR + s.Percent.RF;
    return s;
}

// ------------------------------------------------------------ centre of gravity

CG_Result Calc_CG(const CG_Input& in, double Vertical_Before) {
    CG_Result r;
    // The rear axle's share of the weight, times the wheelbase, is the distance back from the
    // front axle: 1700 of 3400 on 112 gives 56.
    r.Horizontal = Quotient(in.Total - in.Front, in.Total) * in.Wheel_Base;
    const double lift = in.Mode == 2 ? in.Rear_Height - in.Front_Hub : in.Rear_Height;
    // Square of the horizontal wheelbase once the rear is raised. For wheelbase 112 and lift 14 it
    // is 12348, root about 111.12; 100 more on the front of a 3400 car then gives 111.12 * 112 *
    // 100 / (14 * 3400), about 26.1, plus the hub height. A lift of 0 gives NaN.
    const double run = in.Wheel_Base * in.Wheel_Base - lift * lift;
    r.Root_Failed = run < 0;
    // With the rear raised by the lift, the level wheelbase shortens to the root;
    // the extra weight on the front wheels gives the height above the hubs.
    r.Vertical = r.Root_Failed ? Vertical_Before
                               : Quotient(Root(run) * in.Wheel_Base * (in.Raised_Front - in.Front), lift * in.Total) +
                                     in.Front_Hub;
    // Measured from the right-hand wheels, which is why the left angle below uses the track less
    // this distance.
    r.Lateral = Quotient(in.Total - in.Right, in.Total) * in.Track;
    const Corners& u = in.Unsprung;
    const double ws = in.Total - (u.LF + u.LR + u.RF + u.RR);
    r.Sprung_Horizontal = Quotient(ws - (in.Front - (u.LF + u.RF)), ws) * in.Wheel_Base;
    r.Sprung_Lateral = Quotient(ws - (in.Right - (u.RF + u.RR)), ws) * in.Track;
    // Each angle is the arctangent of the distance to an axle or side over the height, so a lower
    // centre of gravity gives larger angles.
    r.Front_Angle = Angle_Of(Quotient(r.Horizontal, r.Vertical));
    r.Rear_Angle = Angle_Of(Quotient(in.Wheel_Base - r.Horizontal, r.Vertical));
    r.Left_Angle = Angle_Of(Quotient(in.Track - r.Lateral, r.Vertical));
    r.Right_Angle = Angle_Of(Quotient(r.Lateral, r.Vertical));
    return r;
}

// ------------------------------------------------------------ weight transfer

Transfer_Result Calc_Transfer(const Transfer_Input& in) {
    Transfer_Result r;
    const Corners& u = in.Unsprung;
    // Longitudinal: the load moves to the rear when accelerating.
    const double t = Quotient(in.Long_Gs * in.Total * in.Vertical_CG, in.Wheel_Base);
    // Positive acceleration loads the rear: 1 g on 3400 with height 20 and wheelbase 112 moves
    // about 607. Braking makes it negative and reverses the shift.
    r.Long_Transfer = t;
    r.Front_Load = in.Front - t;
    r.Front_Percent = Quotient(r.Front_Load, in.Total) * 100;
    r.Rear_Load = (in.Total - in.Front) + t;
    r.Rear_Percent = Quotient(r.Rear_Load, in.Total) * 100;
    const double ws = in.Total - (u.LF + u.LR + u.RF + u.RR);
    const double ts = Quotient(in.Long_Gs * ws * in.Vertical_CG, in.Wheel_Base);
    r.Sprung_Long_Transfer = ts;
    r.Sprung_Front_Load = (in.Front - (u.LF + u.RF)) - ts;
    r.Sprung_Front_Percent = Quotient(r.Sprung_Front_Load, ws) * 100;
    r.Sprung_Rear_Load = (ws - (in.Front - (u.LF + u.RF))) + ts;
    r.Sprung_Rear_Percent = Quotient(r.Sprung_Rear_Load, ws) * 100;

    // Lateral: the roll moment about the roll axis, shared out by roll stiffness.
    r.Roll_Axis_Height =
        (in.Rear_Roll_Center - in.Front_Roll_Center) * (in.Percent_Rear / 100) + in.Front_Roll_Center;
    // Lever arm of the roll moment. It turns negative when the roll axis passes above the centre
    // of gravity, and the roll angle then changes sign.
    r.Roll_Axis_To_CG = in.Vertical_CG - r.Roll_Axis_Height;
    r.Weight_Transfer = Quotient(in.Lateral_Gs * in.Total * in.Vertical_CG, in.Track);
    // Dividing by 12 turns inches into feet, so the moment is in pound-feet.
    r.Roll_Moment = in.Total * in.Lateral_Gs * (r.Roll_Axis_To_CG / 12);
    const double stiffness = in.Front_Roll_Stiffness + in.Rear_Roll_Stiffness;
    // Comes out in degrees because Calc_Springs gives stiffness in pound-feet per degree; both
    // must keep the same units.
    r.Roll_Angle = Quotient(r.Roll_Moment, stiffness);
    r.Front_Rolling = Quotient(Quotient(in.Front_Roll_Stiffness, stiffness) * r.Roll_Moment, in.Front_Track / 12);
    r.Rear_Rolling = Quotient(Quotient(in.Rear_Roll_Stiffness, stiffness) * r.Roll_Moment, in.Rear_Track / 12);
    r.Front_Non_Rolling =
        Quotient((in.Front - (u.LF + u.RF)) * in.Front_Roll_Center, in.Front_Track) * in.Lateral_Gs;
    r.Rear_Non_Rolling = Quotient((in.Rear - (u.LR + u.RR)) * in.Rear_Roll_Center, in.Rear_Track) * in.Lateral_Gs;
    const double lf = r.Front_Rolling + r.Front_Non_Rolling;
    const double lr = r.Rear_Rolling + r.Rear_Non_Rolling;
    r.Front_Total = lf;
    r.Rear_Total = lr;
    r.Front_Share = Quotient(lf, lf + lr) * 100;
    r.Rear_Share = Quotient(lr, lf + lr) * 100;
    const Corners& w = in.Weight;
    // Positive lateral transfer loads the right side and each axle's longitudinal share is split
    // evenly. The terms cancel over the four wheels, so their sum stays that of the corner
    // weights.
    r.Wheel_Load = {w.LF - lf - ts / 2, w.RF + lf - ts / 2, w.LR - lr + ts / 2, w.RR + lr + ts / 2};

    // Wheel travel: pitch from the sprung transfer, roll from the roll angle.
    const Corners& k = in.Wheel_Rate;
    // Half the track times the roll angle in radians: track 60 at 2 degrees gives about 1.05
    // inches.
    const double front_roll = in.Front_Track * r.Roll_Angle / (2 * Degrees);
    const double rear_roll = in.Rear_Track * r.Roll_Angle / (2 * Degrees);
    // Signs mirror the wheel loads: positive travel belongs to transfer that unloads the wheel. A
    // zero wheel rate makes only that corner NaN.
    r.Wheel_Travel = {Quotient(ts / 2, k.LF) + front_roll, Quotient(ts / 2, k.RF) - front_roll,
                      -Quotient(ts / 2, k.LR) + rear_roll, -Quotient(ts / 2, k.RR) - rear_roll};
    return r;
}

// ------------------------------------------------------------ ballast

namespace {
QString Field(double v, const char* pattern, int width) {
    const QString s = Finite(v) ? rt::Format(v, QString::fromLatin1(pattern)) : QString();
    // Pads on the left to align the column; a longer figure is kept whole and pushes the rest of
    // the line right.
    return s.size() >= width ? s : QString(width - s.size(), QChar(' ')) + s;
}
QString Ballast_Line(const char* label, double percent, double weight) {
    return QString::fromLatin1(label).leftJustified(17, QChar(' '), true) + Field(percent, ".000", 7) + "%" +
           QString(5, QChar(' ')) + Field(weight, "0.00", 7) + "#" + "\r\n";
}
}  // namespace

QString Ballast_Report(double ballast, double x, double y, double wheel_base, double track) {
    QString r = QStringLiteral("\r\n");
    // x is measured from the rear axle, so x / wheel_base is the front share: 84 of 112 puts 75%
    // in front. Beyond the wheelbase one share passes 100% and the other goes negative.
    const double f = Quotient(x, wheel_base);
    const double pf = f * 100;
    const double pr = 100 - pf;
    const double bf = ballast * f;
    r += QStringLiteral("Ballast\r\n");
    r += Ballast_Line("on Front", pf, bf);
    r += Ballast_Line("on Rear", pr, ballast - bf);
    const double g = Quotient(y, track);
    const double pl = g * 100;
    const double prt = 100 - pl;
    const double bl = ballast * g;
    r += Ballast_Line("on Left", pl, bl);
    r += Ballast_Line("on Right", prt, ballast - bl);
    const double front = pf / 100, rear = pr / 100, left = pl / 100, right = prt / 100;
    const struct {
        const char* label;
        double fraction;
    } wheels[] = {{"on Left Front", front * left},
                  {"on Right Front", front * right},
                  {"on Left Rear", rear * left},
                  {"on Right Rear", rear * right}};
    for (const auto& w : wheels) r += Ballast_Line(w.label, w.fraction * 100, ballast * w.fraction);
    return r;
}

bool Ballast_Shares_Finite(double ballast, double x, double y, double wheel_base, double track) {
    const double f = Quotient(x, wheel_base), g = Quotient(y, track);
    const double front = f, rear = (100 - f * 100) / 100, left = g, right = (100 - g * 100) / 100;
    // Repeats the report's arithmetic, including the scaling to percent and the remainder ballast
    // - ballast * share, since any of these can overflow on its own.
    for (const double share : {front, rear, left, right, front * left, front * right, rear * left, rear * right})
        if (!Finite(share * 100) || !Finite(ballast * share) || !Finite(ballast - ballast * share)) return false;
    return true;
}

// Inverse of the report's front share: 40% rear on 112 gives 67.2, which the report reads back as
// 60% front.
double Ballast_X_For(double wheel_base, double percent_rear) {
    return wheel_base - (percent_rear / 100) * wheel_base;
}
double Ballast_Y_For(double track, double percent_right) { return track - (percent_right / 100) * track; }

// ------------------------------------------------------------ springs

Spring_Result Calc_Springs(const Spring_Input& in) {
    Spring_Result r;
    const Corners& m = in.Spring_Move;
    const Corners& k = in.Spring_Rate;
    // The motion ratio counts twice, once for force and once for movement: 0.8 * 0.8 * 800 = 512.
    r.Wheel_Rate = {m.LF * m.LF * k.LF, m.RF * m.RF * k.RF, m.LR * m.LR * k.LR, m.RR * m.RR * k.RR};
    const Corners& w = in.Weight;
    const Corners& u = in.Unsprung;
    const Corners& kw = r.Wheel_Rate;
    r.Deflection = {Quotient(w.LF - u.LF, kw.LF), Quotient(w.RF - u.RF, kw.RF), Quotient(w.LR - u.LR, kw.LR),
                    Quotient(w.RR - u.RR, kw.RR)};
    const Corners& ws = in.Sprung_Weight;
    // Wheel_Rate_From_CPM undoes this with the same factor, so the two must change together.
    auto cpm = [](double rate, double weight) { return Root(Quotient(rate, weight)) * 187.8; };
    r.CPM = {cpm(kw.LF, ws.LF), cpm(kw.RF, ws.RF), cpm(kw.LR, ws.LR), cpm(kw.RR, ws.RR)};
    r.Hz = {r.CPM.LF / 60, r.CPM.RF / 60, r.CPM.LR / 60, r.CPM.RR / 60};
    const Corners& b = in.Bar_Move;
    r.Bar_Wheel_Rate = {b.LF * b.LF * in.Front_Bar_Rate, b.RF * b.RF * in.Front_Bar_Rate,
                        b.LR * b.LR * in.Rear_Bar_Rate, b.RR * b.RR * in.Rear_Bar_Rate};
    const Corners& bw = r.Bar_Wheel_Rate;
    // Roll stiffness of one axle per degree, from averaged wheel rates; 12 converts inches to
    // feet. Track 60 with springs of 200 and no bar gives about 524. The bar term lacks the 2 in
    // its divisor, so a bar rate counts double an equal spring rate.
    auto stiffness = [](double track, double k1, double k2, double b1, double b2) {
        return track * track / (2 * Degrees * 12) * ((k1 + k2) / 2) + track * track / (Degrees * 12) * ((b1 + b2) / 2);
    };
    r.Front_Stiffness = stiffness(in.Front_Track, kw.LF, kw.RF, bw.LF, bw.RF);
    r.Rear_Stiffness = stiffness(in.Rear_Track, kw.LR, kw.RR, bw.LR, bw.RR);
    r.Total_Stiffness = r.Front_Stiffness + r.Rear_Stiffness;
    r.Front_Percent = Quotient(r.Front_Stiffness, r.Total_Stiffness) * 100;
    r.Rear_Percent = Quotient(r.Rear_Stiffness, r.Total_Stiffness) * 100;
    return r;
}

double Wheel_Rate_From_CPM(double cpm, double sprung_weight) {
    const double f = cpm / 187.8;
    return f * f * sprung_weight;
}

// Reverses the squared ratio in Calc_Springs: 512 at 0.8 returns 800.
double Spring_Rate_From_Wheel_Rate(double wheel_rate, double motion_ratio) {
    return Quotient(wheel_rate, motion_ratio * motion_ratio);
}

// At 90 degrees the ratio is simply length1 / length2; it shrinks as the spring leans and turns
// negative past 180.
double Motion_Ratio(double length1, double length2, double angle) {
    return Quotient(length1, length2) * std::sin(angle * Pi / 180);
}

}  // namespace chassis
