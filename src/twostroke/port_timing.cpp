/*
 * Slider-crank geometry turns crank angles into piston travel and back, and the remaining formulas
 * build on that travel, the bore and the RPM. Most functions are independent and pass their figure
 * through Finite. Squish_Run differs: it makes two ordered passes over the caller's table and
 * wraps its row formulas in rt::Set, so one failed figure doesn't end the run.
 */
#include "twostroke/port_timing.h"

#include <cmath>

#include "common/number_text.h"
#include "common/unit_factors.h"
#include "runtime/vb.h"
#include "twostroke/expansion_chamber.h"

namespace twostroke {

using rt::Div;
using rt::Finite;

namespace {
constexpr double Rad = Pi / 180;
constexpr double CC_Per_Cubic_Inch = units::factor::CC_Per_Cubic_Inch;
constexpr double CM2_Per_Square_Inch = 6.4516;
}  // namespace

// ---------------------------------------------------------------- ports

double Piston_Travel(double Crank_Degrees, double Stroke, double Rod_Length) {
    const double r = Stroke / 2;
    const double L = Rod_Length;
    const double a = Crank_Degrees * Rad;
    // L + r is the pin's height above the crank centre at TDC; the last two terms take off its
    // height now. With stroke 3.25 and rod 5.7, 90 degrees gives 7.325 - 0 - 5.4635 = 1.8615, more
    // than half the stroke because the rod leans.
    return Finite((L + r) - r * std::cos(a) - rt::Sqr(L * L - (r * std::sin(a)) * (r * std::sin(a))));
}

double Port_Distance(double Crank_Degrees, double Stroke, double Rod_Length, double Deck_Clearance) {
    return Finite(Piston_Travel(Crank_Degrees, Stroke, Rod_Length) + Deck_Clearance);
}

double Port_Opening_Angle(double Distance, double Stroke, double Rod_Length, double Deck_Clearance) {
    const double r = Stroke / 2;
    const double L = Rod_Length;
    const double s = Distance - Deck_Clearance;  // travel from TDC to the port's edge
    const double h = L + r - s;                   // crank centre to piston pin
    // Law of cosines on the triangle of crank throw r, pin height h and rod L, solved for the
    // angle at the crank. It undoes Piston_Travel: travel 1.8615 above gives h = 5.4635, a cosine
    // of 0 and so 90 degrees.
    double c = Finite(Div(r * r + h * h - L * L, h * 2 * r));
    // Rounding at the ends of the travel: a cosine within 1e-12 of +-1 is +-1, so
    // the top and the bottom of the stroke give exactly 0 and 180 degrees.
    if (std::fabs(c - 1) <= 1e-12) c = 1;
    if (std::fabs(c + 1) <= 1e-12) c = -1;
    if (c == -1) return 180;
    return ArcCos(c) * 180 / Pi;
}

// The port closes as far before TDC as it opened after it, so it is open for twice the angle left
// to BDC: 74.125 gives 211.75.
double Port_Duration(double Opening_Angle) { return Finite((180 - Opening_Angle) * 2); }

// RPM * 6 is degrees per second; at 6500 RPM, 211.75 degrees last about 5.43 ms.
double Degrees_Time(double Degrees, double RPM) { return Finite(Div(1000, RPM * 6) * Degrees); }

double Rev_Time(double RPM) { return Finite(Div(1000.0 * 60, RPM)); }

// ---------------------------------------------------------------- ratios

double Dynamic_CR(double Exhaust_Distance, double Deck_Clearance, double CR, double Stroke) {
    // CR - 1 is the swept volume counted in clearance volumes, scaled here to the part of the
    // stroke above the port: (1.399 - 0.016) * 9.1 / 3.25 + 1 = 4.872.
    return Finite(Div((Exhaust_Distance - Deck_Clearance) * (CR - 1), Stroke) + 1);
}

double CR_From_Dynamic(double Dynamic_CR, double Stroke, double Exhaust_Distance, double Deck_Clearance) {
    return Finite(Div((Dynamic_CR - 1) * Stroke, Exhaust_Distance - Deck_Clearance) + 1);
}

double Exhaust_Distance_From_Ratios(double Dynamic_CR, double CR, double Stroke, double Deck_Clearance) {
    // Dynamic_CR solved for the distance; a CR of 1 leaves nothing to divide by.
    return Finite(Div((Dynamic_CR - 1) * Stroke, CR - 1) + Deck_Clearance);
}

// ---------------------------------------------------------------- volumes

double Bore_Volume(double Bore, double Height, bool Metric) {
    double v = (Bore / 2) * (Bore / 2) * Pi * Height;
    if (Metric) v = v / 1000;
    return Finite(v);
}

double Cylinder_Volume_CC(double Bore, double Stroke, bool Metric) {
    const double v = (Bore / 2) * (Bore / 2) * Pi * Stroke;
    return Finite(Metric ? v / 1000 : v * units::factor::CC_Per_Cubic_Inch);
}

double Piston_Area(double Bore, bool Metric) {
    double a = (Bore / 2) * (Bore / 2) * Pi;
    if (Metric) a = a / 100;
    return Finite(a);
}

// ---------------------------------------------------------------- time-area

Port_Time_Area Time_Area(double Bore, double Stroke, double Port_Area, double Open_Time, double Duration,
                         bool Metric) {
    Port_Time_Area out;
    double v = (Bore / 2) * (Bore / 2) * Pi * Stroke;
    double a = Port_Area;
    if (Metric) {
        v = v / 1000;
        out.Swept_Volume = v;
    } else {
        // Stored before the conversion, so the caller gets cubic inches while both ratios below
        // use cm^2 and cc in either unit system.
        out.Swept_Volume = v;
        v = v * CC_Per_Cubic_Inch;
        a = a * CM2_Per_Square_Inch;
    }
    out.Swept_Volume = Finite(out.Swept_Volume);
    out.Time_Area = Finite(Div(a, v) * Open_Time);
    out.Angle_Area = Finite(Div(Duration * a, v));
    return out;
}

double BMEP_In_Bar(double BMEP, bool Metric) { return Finite(Metric ? BMEP : BMEP * units::factor::Bar_Per_PSI); }

Time_Area_Estimate Time_Areas_From_BMEP(double b) {
    Time_Area_Estimate e;
    // Mean of two straight lines in b. The next two formulas fold the mean and a division by 1000
    // into 2000; Transfer counts its second line twice, hence 3000. Blowdown turns negative below
    // about 0.69 bar.
    e.Inlet = Finite(((b + 1.528) / 77.4 + (11.903 * b + 37.725) / 1000) / 2);
    e.Exhaust = Finite(((b + 5.975) / 0.105 + 8.3548 * b + 69.102) / 2000);
    e.Blowdown = Finite(((b - 1.75) / 0.8187 + 1.0383 * b + 0.5684) / 2000);
    e.Transfer = Finite(((b + 9.66) / 0.24 + 2 * (5.9181 * b + 26.06)) / 3000);
    return e;
}

// ---------------------------------------------------------------- BMEP

double Two_Stroke_BMEP(double Power, double Cylinders, double Bore, double Stroke, double RPM, bool Metric) {
    double v = (Bore / 2) * (Bore / 2) * Pi * Stroke;
    // One power stroke per revolution: 792000 / 2 is 33000 ft-lb per minute times 12 inches. 55.5
    // hp from one 40.84 in^3 cylinder at 6500 RPM gives 82.79 psi.
    if (!Metric) return Finite(Div(Div(Power, Cylinders) * 792000, 2 * v * RPM));
    v = v / 1000;
    return Finite(Div(Div(Power, Cylinders) * 600000, v * RPM));
}

double Piston_Speed(double Stroke, double RPM, bool Metric) {
    // Two strokes per revolution over 12 inches per foot reduce to Stroke * RPM / 6; the metric
    // branch takes the 12 back out.
    double s = Stroke * RPM / 360 * 60;
    if (Metric) s = s * 12 / 1000;
    return Finite(s);
}

// ---------------------------------------------------------------- squish

double Bowl_Diameter(double Piston_Area, double Squish_Ratio, bool Metric) {
    double d = rt::Sqr(Piston_Area * Squish_Ratio * 4 / Pi);
    // The root of cm^2 is in cm, and the metric result is in mm.
    if (Metric) d = d * 10;
    return Finite(d);
}

double Squish_Volume(double Squish_Area, double Squish_Clearance, bool Metric) {
    const double v = Squish_Area * Squish_Clearance;
    return Finite(Metric ? v / 10 : v * units::factor::CC_Per_Cubic_Inch);
}

Squish_Result Squish_Run(const Squish_Inputs& in, double Step, Squish_Table& table, double Max_Angle) {
    Squish_Result out;
    out.Max_Angle = Max_Angle;
    if (!(Step > 0) || !std::isfinite(Step)) return out;  // a loop that cannot advance makes no row
    const double r = in.Stroke / 2;
    const double L = in.Rod_Length;
    const double A = in.Piston_Area;
    const double SqA = in.Squish_Area;
    const double c = in.Squish_Clearance;
    const double D = in.Bowl_Diameter;
    double V0 = 0;  // the volume above the piston at TDC, cc
    rt::Set(V0, [&] { return Div(in.Cylinder_Volume, in.Dynamic_CR - 1); });
    const double n = 36000 * in.RPM / 60;  // steps of 0.01 degree per second
    double start = in.Exhaust_Degrees;
    // From 175 down to -1 is 17600 steps of 0.01 degree, exactly Squish_Rows rows. The comparison
    // is exact, so another small step isn't capped here and only the loop's row limit stops it.
    if (Step == 0.01 && start > 175) start = 175;
    if (!std::isfinite(start)) return out;

    auto& row = table.Row;
    // First pass: travel and the two volumes of every angle.
    int rows = 0;
    for (double a = start; a >= -1 && rows < Squish_Rows; a += -Step) {
        auto& R = row[size_t(rows)];
        rt::Set(R[1], [&] {
            const double t = a * Rad;
            return (L + r) - r * std::cos(t) - rt::Sqr(L * L - (r * std::sin(t)) * (r * std::sin(t)));
        });
        // cm^2 times mm needs the division by 10 to give cc.
        rt::Set(R[2], [&] { return A * R[1] / 10 + V0; });
        rt::Set(R[3], [&] { return (c + R[1]) * SqA / 10; });
        ++rows;
    }
    out.Rows = rows;

    // Second pass over the same rows: the velocity of a row comes from the change
    // between the row before it and this one.
    const double per_step = n / 100 * (0.01 / Step);
    // This pass must follow the first, since each row reads the volumes of the next. The angle is
    // stepped down just as before, so it matches its row.
    int i = 0;
    for (double a = start; i < rows; a += -Step, ++i) {
        auto& R = row[size_t(i)];
        // The last row has no successor, so its columns 4 and 5 keep old contents; no later row
        // reads them.
        if (i + 1 < rows) {
            const auto& N = row[size_t(i + 1)];
            rt::Set(R[4], [&] { return Div(R[3], R[2]) - Div(N[3], N[2]); });
            // Gas volume over the cylindrical gap at the bowl's edge, using the mean gap of the
            // two rows; dividing mm^2 by 100 makes the result cm.
            rt::Set(R[5], [&] { return Div(N[2], Pi * D * ((R[1] + N[1]) / 2 + c) / 100); });
        }
        if (i == 0) R[6] = 0;
        else {
            const auto& P = row[size_t(i - 1)];
            // per_step converts cm per step to m/s: at 6500 RPM it is 39000 for 0.01-degree steps
            // and 390 for 1-degree steps.
            rt::Set(R[6], [&] { return P[5] * P[4] * per_step; });
        }
        out.Sum += R[6];
        // Strictly greater, so equal peaks keep the first angle reached, the one furthest before
        // TDC.
        if (R[6] > out.Max) {
            out.Max = R[6];
            out.Max_Angle = a;
        }
    }
    return out;
}

}  // namespace twostroke
