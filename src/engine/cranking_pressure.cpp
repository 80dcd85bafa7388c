/*
 * Computes cranking compression pressure from crank geometry, compression ratio and inlet air, and
 * turns some of the same relations round to find a ratio or a valve closing angle. The intake
 * closing angle gives a piston travel, the travel a trapped volume, and that volume over the
 * clearance volume gives the dynamic ratio; its power times the inlet pressure is the absolute
 * pressure. Two of the inverses have no closed form here and step towards the answer in ever finer
 * steps. The curve functions run these formulas over a range of angles, ratios or barometer
 * readings and return points. The functions hold no state between calls; what must be kept goes in
 * and out as arguments.
 */
#include "engine/cranking_pressure.h"

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "runtime/vb.h"

namespace cg {

using rt::Div;
using rt::Pow;
using rt::Sqr;

// The order is crank radius, rod length, pin offset: the fields r, L and e that the geometry
// formulas below read. All three must be in one length unit.
Crank Crank_Of(double Stroke, double Rod_Length, double Wrist_Pin_Offset) {
    return {Stroke / 2, Rod_Length, Wrist_Pin_Offset};
}

// Degrees by which the pin offset shifts bottom dead centre away from 180. There the rod lies
// folded back over the crank, hence L - r; without an offset the angle is 0.
double Offset_Angle(const Crank& c) { return ArcSin(Div(-c.e, c.L - c.r)) * Rad_To_Deg; }

// Distance of the piston below its highest point at crank angle Theta in degrees. The first root
// is the pin height with rod and crank in line; the height at Theta is taken from it. With radius
// 2, rod 6 and no offset, 180 degrees gives 8 + 2 - 6 = 4, the stroke.
double Piston_Travel(const Crank& c, double Theta) {
    const double t = Theta * Pi / 180;
    const double lean = Div(c.r * std::sin(t) + c.e, c.L);
    return rt::Finite(Sqr((c.L + c.r) * (c.L + c.r) - c.e * c.e) - c.r * std::cos(t) - c.L * Sqr(1 - lean * lean));
}

// Highest less lowest pin height. Without an offset this is twice the radius; radius 2, rod 6 and
// offset 1 give about 7.937 - 3.873 = 4.064 instead of 4.
double Effective_Stroke(const Crank& c) {
    return rt::Finite(Sqr((c.L + c.r) * (c.L + c.r) - c.e * c.e) - Sqr((c.L - c.r) * (c.L - c.r) - c.e * c.e));
}

// Ivc counts degrees after the true bottom dead centre, so the offset's shift is added to the 180.
double IVC_Crank_Angle(const Crank& c, double Ivc) { return Offset_Angle(c) + 180 + Ivc; }

double Piston_Area(double Bore) { return rt::Finite((Bore / 2) * (Bore / 2) * Pi); }

// The unit factor cancels wherever two of these volumes are divided, so the ratios also hold for
// lengths that are not in inches.
double Volume_CC(double Area, double Length) { return rt::Finite(Area * Length / CI_Per_CC); }

// Vs is the full swept volume and Vi the part still to be swept when the valve closes. With Vs 900
// and CR 10 the clearance is 900 / 9 = 100; Vi 700 then gives 800 / 100 = 8. A CR of 1 has no
// clearance volume to divide by.
double Dynamic_Ratio(double Vs, double Vi, double CR) {
    const double Vc = Div(Vs, CR - 1);
    return Div(Vc + Vi, Vc);
}

Vapor Vapor_Pressure(double Temperature, double Humidity, bool Metric) {
    const double Tc = Metric ? Temperature : (Temperature - 32) * 5 / 9;
    Vapor v;
    // The formula works in Celsius and gives millibars; the division turns them into inches of
    // mercury. At 59 F, which is 15 C, that is about 17.0 mb or 0.50 inHg.
    v.Saturation = rt::Finite(6.112 * Pow(10, Div(7.5 * Tc, 237.7 + Tc)) / 33.8653);
    // A humidity of 0 becomes a tiny positive figure, so the vapour pressure is not exactly 0.
    v.Humidity = Humidity == 0 ? 1e-33 : Humidity;
    v.Pressure = v.Humidity / 100 * v.Saturation;
    if (Metric) {
        v.Saturation *= MB_Per_InHg;
        v.Pressure *= MB_Per_InHg;
    }
    // Called only for its check of the value; the result is not used.
    rt::Finite(v.Pressure);
    return v;
}

// The metric barometer is in millibars and goes through inches of mercury to the gauge unit. With
// Dos set, the vapour pressure is taken off first and must be in the barometer's own unit.
double Inlet_Pressure(double Barometer, double Vapor_Pressure, bool Dos, bool Metric) {
    const double P = Dos ? Barometer - Vapor_Pressure : Barometer;
    return rt::Finite(Metric ? P / MB_Per_InHg * PSI_Per_InHg * Metric_Gauge : P * PSI_Per_InHg);
}

// The power law gives absolute pressure; Dos takes off the inlet pressure to give a gauge reading.
// Ratio_From_Gauge undoes this and needs the same Inlet and Dos.
double Cranking_Pressure(double D, double Inlet, bool Dos) {
    const double G = Pow(D, Exponent) * Inlet;
    return rt::Finite(Dos ? G - Inlet : G);
}

// The base is 93 at 185 psi, 120 F air and 170 F water; each 5 psi or 10 degrees more adds one. So
// 200 psi, 140 F and 180 F give 93 + 3 + 2 + 1 = 99. Metric inputs are converted first, as the
// constants hold only for psi and Fahrenheit.
double Octane(double Gauge, double Air_Temp, double Water_Temp, bool Metric) {
    if (Metric) {
        Gauge /= Metric_Gauge;
        Air_Temp = Air_Temp * 9 / 5 + 32;
        Water_Temp = Water_Temp * 9 / 5 + 32;
    }
    return rt::Finite(93 + (Gauge - 185) / 5 + (Air_Temp - 120) / 10 + (Water_Temp - 170) / 10);
}

double Ratio_From_Gauge(double Gauge, double Inlet, bool Dos, double Vs, double Vi) {
    const double G = Dos ? Gauge + Inlet : Gauge;
    const double D = Pow(Div(G, Inlet), 1 / Exponent);
    // Dynamic_Ratio solved for CR: D - 1 is (CR - 1) * Vi / Vs. D 8, Vs 900 and Vi 700 give 7 *
    // 900 / 700 + 1 = 10.
    return rt::Finite((D - 1) * Div(Vs, Vi) + 1);
}

// The same inverse with lengths, s the stroke and x the travel at closing: the piston area
// cancels.
double Ratio_For_Dynamic(double D, double s, double x) { return rt::Finite((D - 1) * Div(s, x) + 1); }

double Offset_Needed(double Angle, double Stroke, double Rod_Length) {
    return rt::Finite(std::sin(Angle * Deg_To_Rad) * (Stroke / 2 + Rod_Length));
}

// Compression from travel h up to the top. At h = 0 nothing is compressed and the result is Inlet,
// or 0 with Dos.
double Pressure_At_Travel(double h, double Area, double Vc, double Inlet, bool Dos) {
    const double P = Pow(Div(Vc + Volume_CC(Area, h), Vc), Exponent) * Inlet;
    return rt::Finite(Dos ? P - Inlet : P);
}

std::optional<double> Travel_For_Pressure(double Target, double Area, double Vc, double Inlet, bool Dos) {
    try {
        // Below the pressure at zero travel no travel reaches the target.
        if (!(Target > Pressure_At_Travel(0, Area, Vc, Inlet, Dos))) return std::nullopt;
        // Steps shrink from 1000 to 0.00001, and h stays within 1000. For an answer of 3.27, the
        // step of 1 goes down to 3 and backs up to 4, then the step of 0.1 goes down to 3.2 and
        // backs up to 3.3.
        double step = 10000, h = 1000, P = 10000000;
        for (int pass = 0; pass < 9; ++pass) {
            step /= 10;
            // Each pass goes down at most ten steps of the pass before; the count
            // is a guard against volumes that give no rising pressure.
            for (int n = 0; P >= Target; ++n) {
                if (n > 1000) return std::nullopt;
                h -= step;
                P = Pressure_At_Travel(h, Area, Vc, Inlet, Dos);
            }
            h += step;
            // The backed-up h is known to reach the target; the large P forces the next pass to
            // take its first step down.
            P = 10000000;
        }
        return h;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Law of cosines in the triangle of crank, rod and pin height, without a pin offset. Travel 0
// gives 0 degrees, the full stroke 180.
double Angle_Before_Top(double r, double L, double h) {
    const double v = r + L - h;
    return ArcCos(Div(v * v + r * r - L * L, 2 * r * v)) * 180 / Pi;
}

std::optional<double> IVC_For_Travel(const Crank& c, double x) {
    if (!(x >= 0) || !std::isfinite(x)) return std::nullopt;
    // A rod not longer than the crank radius plus the offset: no top, no bottom.
    if (!(c.L > c.r + std::fabs(c.e))) return std::nullopt;
    try {
        // Theta runs back from the top at 360, where travel grows as the angle falls. With radius
        // 2, rod 6 and no offset, a travel of 2.34 is first passed at 270, so the passes back up
        // to 280, then 271, and end near 90 degrees after bottom.
        double theta = 360, step = 100;
        for (int pass = 0; pass < 9; ++pass) {
            step /= 10;
            // Travel restarts at 0 so that each pass takes at least one step; this relies on x not
            // being negative.
            double travel = 0;
            // The first pass crosses at most half a turn in 10-degree steps; a
            // travel beyond the stroke is never reached and ends the search.
            for (int n = 0; travel <= x; ++n) {
                if (n > 400) return std::nullopt;
                theta -= step;
                travel = Piston_Travel(c, theta);
            }
            theta += step;
        }
        return rt::Finite(theta - (Offset_Angle(c) + 180));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// ------------------------------------------------------------------ graphs

namespace {

struct Geometry {
    Crank c;
    double A = 0;   // piston area
    double Vs = 0;  // swept volume over the effective stroke, cc
};

// The swept volume uses the effective stroke, so it matches Piston_Travel at bottom dead centre
// even with a pin offset.
Geometry Geometry_Of(const Engine& g) {
    Geometry k;
    k.c = Crank_Of(g.Stroke, g.Rod_Length, g.Offset);
    k.A = Piston_Area(g.Bore);
    k.Vs = Volume_CC(k.A, Effective_Stroke(k.c));
    return k;
}

// Runs one statement of a loop with errors ignored.
template <class F>
bool Step(F&& f) {
    // A failure while computing the right side of an assignment leaves the variable as it was, so
    // curves that ignore the result repeat their last good value.
    try {
        f();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

double DCR_At(const Engine& g, double CR, double Ivc) {
    const Geometry k = Geometry_Of(g);
    const double x = Piston_Travel(k.c, IVC_Crank_Angle(k.c, Ivc));
    return Dynamic_Ratio(k.Vs, Volume_CC(k.A, x), CR);
}

std::vector<Point> DCR_Curve(const Engine& g, double CR, std::optional<double> Start_Y) {
    std::vector<Point> out;
    // Without a start value this curve is empty, while the other curves with a Start_Y only lose
    // their point at -10.
    if (!Start_Y) return out;
    out.push_back({-10, *Start_Y});
    Step_Loop(0, 180, 0.1, [&](double I) {
        return Step([&] { out.push_back({I, DCR_At(g, CR, I)}); });
    });
    return out;
}

double CR_For_DCR_At(const Engine& g, double D, double Ivc) {
    const Crank c = Crank_Of(g.Stroke, g.Rod_Length, g.Offset);
    const double x = Piston_Travel(c, IVC_Crank_Angle(c, Ivc));
    return Ratio_For_Dynamic(D, Effective_Stroke(c), x);
}

std::vector<Point> CR_Curve(const Engine& g, double D, std::optional<double> Start_Y) {
    std::vector<Point> out;
    if (Start_Y) out.push_back({-10, *Start_Y});
    double CR = 0;
    Step_Loop(0, 180, 0.1, [&](double I) {
        Step([&] { CR = CR_For_DCR_At(g, D, I); });
        out.push_back({I, CR});
        return true;
    });
    return out;
}

// Draws gauge pressure, or octane when Octane_Of is not null. Gauge belongs to the caller and is
// left at the last pressure computed, or untouched if none was.
std::vector<Point> CGP_Cam_Curve(const Engine& g, double CR, double Inlet, std::optional<double> Start_Y,
                                 const Octane_Temps* Octane_Of, double& Gauge) {
    std::vector<Point> out;
    if (Start_Y) out.push_back({-10, *Start_Y});
    double D = 0, y = 0;
    Step_Loop(0, 180, 0.1, [&](double I) {
        Step([&] { D = DCR_At(g, CR, I); });
        Step([&] { Gauge = Cranking_Pressure(D, Inlet, true); });
        if (Octane_Of) Step([&] { y = Octane(Gauge, Octane_Of->Air, Octane_Of->Water, Octane_Of->Metric); });
        else y = Gauge;
        out.push_back({I, y});
        return true;
    });
    return out;
}

std::vector<Point> CGP_Baro_Curve(const Engine& g, double CR, double Ivc, double Limit, bool In_Hg, bool Metric,
                                  std::optional<double> Start_Y, double& Gauge) {
    std::vector<Point> out;
    if (Start_Y) out.push_back({-10, *Start_Y});
    double D = 0;
    Step([&] { D = DCR_At(g, CR, Ivc); });
    // Written as a negation so that a limit that is not a number also becomes 16.
    if (!(Limit > 15)) Limit = 16;
    // The points are counted, so that the limit itself is drawn.
    double rows = 0;
    // The small addend keeps a quotient just under a whole number from losing the last point. A
    // limit of 16 gives 100 rows, hence 101 points from 15 to 16.
    if (!Step([&] { rows = rt::Finite(std::floor((Limit - 15) / 0.01 + 1e-9)); }) || rows > 1000000) return out;
    for (int k = 0; k <= int(rows); ++k) {
        const double B = 15 + k * 0.01;
        const double P = Metric ? B * PSI_Per_InHg * Metric_Gauge : B * PSI_Per_InHg;
        Step([&] { Gauge = Cranking_Pressure(D, P, true); });
        // The horizontal axis is the barometer only for inches of mercury in non-metric use;
        // otherwise it is the inlet pressure itself.
        out.push_back({In_Hg && !Metric ? B : P, Gauge});
    }
    return out;
}

std::vector<Point> IVC_Baro_Curve(const Engine& g, double CR, double Target, double Vapor_In_Hg, bool Dos,
                                  bool Metric) {
    std::vector<Point> out;
    const double r = g.Stroke / 2, L = g.Rod_Length;
    double A = 0, Vc = 0;
    Step([&] { A = Piston_Area(g.Bore); });
    // The clearance volume from the nominal stroke, without the pin offset.
    Step([&] { Vc = Div(Volume_CC(A, g.Stroke), CR - 1); });
    double holder = -10;
    Step_Loop(20, 31, 0.01, [&](double B) {
        const double P = (Dos ? B - Vapor_In_Hg : B) * PSI_Per_InHg * (Metric ? Metric_Gauge : 1.0);
        // No travel reaches the target: no point at this barometer.
        const std::optional<double> h = Travel_For_Pressure(Target, A, Vc, P, Dos);
        if (!h) return true;
        Step([&] { holder = Angle_Before_Top(r, L, *h); });
        out.push_back({B, holder});
        return true;
    });
    return out;
}

std::vector<Point> IVC_CR_Curve(const Engine& g, double Target, double Inlet, bool Dos) {
    std::vector<Point> out;
    const double r = g.Stroke / 2, L = g.Rod_Length;
    double A = 0;
    Step([&] { A = Piston_Area(g.Bore); });
    double holder = -10;
    Step_Loop(5, 25, 0.01, [&](double c) {
        double Vc = 0;
        if (!Step([&] { Vc = Div(Volume_CC(A, g.Stroke), c - 1); })) return true;
        const std::optional<double> h = Travel_For_Pressure(Target, A, Vc, Inlet, Dos);
        if (!h) return true;
        // The angle before top becomes degrees after bottom. The ratio c is the loop variable but
        // is drawn upwards, with the angle across.
        Step([&] { holder = 180 - Angle_Before_Top(r, L, *h); });
        out.push_back({holder, c});
        return true;
    });
    return out;
}

double Full_Stroke_Pressure(const Engine& g, double CR, double Inlet) {
    const Geometry k = Geometry_Of(g);
    const double h = Piston_Travel(k.c, Offset_Angle(k.c) + 180);
    return Pressure_At_Travel(h, k.A, Div(k.Vs, CR - 1), Inlet, false);
}

std::vector<Point> CGP_IVC_Curve(const Engine& g, double CR, double Inlet, bool Gauge_Form) {
    std::vector<Point> out;
    // The outer Step covers the geometry that all points share: if that fails, the curve is empty.
    Step([&] {
        const Geometry k = Geometry_Of(g);
        const double Vc = Div(k.Vs, CR - 1);
        const double te = Offset_Angle(k.c);
        Step_Loop(0, 180, 0.1, [&](double i) {
            return Step([&] {
                double P = Pressure_At_Travel(Piston_Travel(k.c, te + 180 + i), k.A, Vc, Inlet, false);
                if (Gauge_Form) P -= Inlet;
                out.push_back({i, P});
            });
        });
    });
    return out;
}

std::vector<Point> CGP_VE_Curve(double CR, double Inlet, double X_Low, double X_High) {
    std::vector<Point> out;
    // The extra 0.001 keeps the point at X_High despite rounding in the running sum. A v of 1
    // gives the gauge pressure of the full ratio CR.
    Step_Loop(X_Low, X_High + 0.001, 0.05, [&](double v) {
        return Step([&] { out.push_back({v, rt::Finite(Inlet * v * (Pow(CR, Exponent) - 1))}); });
    });
    return out;
}

double VE_Base_Gauge(const Engine& g, double CR, double Inlet, double Ivc) {
    const Geometry k = Geometry_Of(g);
    const double h = Piston_Travel(k.c, Offset_Angle(k.c) + 180 + Ivc);
    // Only the absolute pressure is cut to a whole number, before the inlet is taken off: 200.7
    // with an inlet of 14.7 gives 185.3.
    return rt::Int(Pressure_At_Travel(h, k.A, Div(k.Vs, CR - 1), Inlet, false)) - Inlet;
}

double Force_Axis_Factor(double Peak_Angle) {
    struct Row {
        double from, F;
    };
    // Rows must stay in falling order, as the first one reached wins: 47 takes the row of 45 and
    // gives 0.99. Angles below 10 fall through to 0.36.
    static const Row rows[] = {{60, 1.11}, {55, 1.08}, {50, 1.04}, {45, 0.99}, {40, 0.93}, {35, 0.85},
                               {30, 0.76}, {25, 0.65}, {20, 0.55}, {15, 0.47}, {10, 0.40}};
    for (const Row& r : rows)
        if (Peak_Angle >= r.from) return r.F;
    return 0.36;
}

std::vector<Point> Pressure_Force_Curve(const Engine& g, double CR, double G, double A0, double K,
                                        Force_Kind Kind, bool Metric) {
    std::vector<Point> out;
    Step([&] {
        const Geometry k = Geometry_Of(g);
        const double r = k.c.r, L = k.c.L, e = k.c.e, A = k.A;
        const double Vc = Div(k.Vs, CR - 1);
        const double te = Offset_Angle(k.c);
        // Metric: the peak in bar / 100, which with millimetres gives decanewtons.
        double P = Metric ? G / Metric_Gauge * Bar_Per_PSI / 100 : G;
        // Crank radius in metres or feet, so that force times lever comes out as a turning force
        // in the units named below.
        const double lever = Metric ? g.Stroke / 2 / 1000 : g.Stroke / 2 / 12;
        auto V = [&](double a) { return Volume_CC(A, Piston_Travel(k.c, te + a)) + Vc; };
        // Starting at the volume of A0 makes the first expansion factor 1, so the curve begins at
        // the peak pressure G.
        double V_prev = V(A0);
        Step_Loop(A0, 180, 0.1, [&](double a) {
            return Step([&] {
                const double V_now = V(a);
                // Expansion is carried from point to point, so P and V_prev must be updated
                // together, once per angle and in this order.
                P = rt::Finite(P * Pow(Div(V_prev, V_now), K));
                V_prev = V_now;
                const double s = std::sin(a * Deg_To_Rad), c = std::cos(a * Deg_To_Rad);
                double y = 0;
                switch (Kind) {
                case Force_Kind::Cylinder_Pressure:
                    y = Metric ? P / Bar_Per_PSI * Metric_Gauge * 100 : P;
                    break;
                case Force_Kind::Piston_Pressure: y = A * P; break;
                case Force_Kind::Turning_Force: {
                    const double b = ArcSin(Div(r * s + e, L)) * Rad_To_Deg;
                    y = A * P * std::sin((180 - (b + a)) * Deg_To_Rad) * std::cos(b * Deg_To_Rad) * lever;
                    break;
                }
                case Force_Kind::Turning_Force_2: y = A * P * s * (1 + (r / L) * c) * lever; break;
                case Force_Kind::Constant_Force:
                    // The pressure that gives the turning force G: lb-ft x 12 over inches
                    // gives psi; daN-m x 1000 over millimetres gives daN/mm2, shown in
                    // the window's metric pressure unit.
                    if (Metric)
                        y = Div(G * 1000, r * s * A * (1 + Div(r, L) * c)) * 100 / Bar_Per_PSI * Metric_Gauge;
                    else
                        y = Div(G * 12, r * s * A * (1 + Div(r, L) * c));
                    break;
                }
                out.push_back({a, rt::Finite(y)});
            });
        });
    });
    return out;
}

}  // namespace cg
