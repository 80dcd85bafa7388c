// Valve Mach sizing and Helmholtz tuning.
#include "airflow/ports/mach_sizing.h"

#include <QStringLiteral>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "runtime/vb.h"

namespace airflow::ports {

using rt::Div;
using rt::Finite;

double Area_Ratio(double Bore, double Valve_Dia) {
    const double piston = Bore / 2 * (Bore / 2) * Pi;
    const double valve = Valve_Dia / 2 * (Valve_Dia / 2) * Pi;
    return Finite(Div(piston, valve));
}

namespace {

double Mach_Of(double Ratio, double Stroke, double Valve_Dia, double Lift, double RPM) {
    const double piston_speed = RPM * Stroke / 360;
    return Finite(Ratio * Div(piston_speed, Div(Lift, Valve_Dia) * 1.5 * Valve_Sound_Speed));
}

// The Mach number of one step, or nothing when it cannot be computed (the search
// then goes on as if it had not crossed the target).
template <class F>
std::optional<double> Try_Mach(F&& f) {
    try {
        return f();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A decimal search: pass by pass the quantity x is stepped up while Keep_Going(m)
// holds for the Mach number m of the last step (m starts each pass at Start_M),
// then taken back one step. No result when a pass runs past Bound.
template <class M, class K>
std::optional<double> Decimal_Search(double First_Step, int Passes, double Start_M, double Bound, M&& Mach_At,
                                     K&& Keep_Going) {
    double x = 0, step = First_Step;
    for (int pass = 0; pass < Passes; ++pass) {
        step /= 10;
        double m = Start_M;
        while (Keep_Going(m)) {
            x += step;
            if (x > Bound) return std::nullopt;
            if (const std::optional<double> next = Try_Mach([&] { return Mach_At(x); })) m = *next;
        }
        x -= step;
    }
    return x;
}

}  // namespace

double Valve_Mach(double Bore, double Stroke, double Valve_Dia, double Lift, double RPM) {
    return Mach_Of(Area_Ratio(Bore, Valve_Dia), Stroke, Valve_Dia, Lift, RPM);
}

std::optional<double> Mach_RPM(double Bore, double Stroke, double Valve_Dia, double Lift, double Target) {
    // Every speed has a Mach number of 0 or more: none stays at or below a negative target.
    if (!(Target >= 0)) return std::nullopt;
    const std::optional<double> ratio = Try_Mach([&] { return Area_Ratio(Bore, Valve_Dia); });
    if (!ratio) return std::nullopt;
    return Decimal_Search(
        10000, 5, 0, Max_Search_RPM, [&](double n) { return Mach_Of(*ratio, Stroke, Valve_Dia, Lift, n); },
        [&](double m) { return m <= Target; });
}

std::optional<double> Mach_Lift(double Bore, double Stroke, double Valve_Dia, double RPM, double Target) {
    // Each pass starts from a Mach number of 10, which must lie above the target.
    if (!(Target < 10)) return std::nullopt;
    const std::optional<double> ratio = Try_Mach([&] { return Area_Ratio(Bore, Valve_Dia); });
    if (!ratio) return std::nullopt;
    return Decimal_Search(
        1, 6, 10, Max_Search_Size, [&](double l) { return Mach_Of(*ratio, Stroke, Valve_Dia, l, RPM); },
        [&](double m) { return m >= Target; });
}

std::optional<double> Mach_Valve_Diameter(double Bore, double Stroke, double Lift, double RPM, double Target) {
    if (!(Target < 10)) return std::nullopt;
    return Decimal_Search(
        1, 6, 10, Max_Search_Size, [&](double d) { return Mach_Of(Area_Ratio(Bore, d), Stroke, d, Lift, RPM); },
        [&](double m) { return m >= Target; });
}

double CSA_Velocity(double Bore, double Stroke, double RPM, double CSA) {
    return Finite(Div(Bore * Bore * RPM * Stroke, CSA * 260.9));
}

double CSA_For_Velocity(double Bore, double Stroke, double RPM, double Velocity) {
    return Finite(Div(Bore * Bore * RPM * Stroke, Velocity * 260.9));
}

double CD_Velocity(double Bore, double Stroke, double RPM, double Valve_Dia, double CD, double Ports) {
    const double ratio = Div(Bore * Bore, Valve_Dia * Valve_Dia * Ports);
    return Finite(Div(ratio * 2 * RPM / 60 * Stroke / 12, CD));
}

namespace {
double Swept(double Bore, double Stroke) { return Bore / 2 * (Bore / 2) * Stroke * Pi; }
// (H x c x sqrt((CR - 1) / (CR + 1)) / N)^2
double Tuning_Factor(double Compression_Ratio, double H_Factor, double Torque_RPM, double Sound_Speed) {
    const double root = rt::Sqr(Div(Compression_Ratio - 1, Compression_Ratio + 1));
    const double f = Div(H_Factor * Sound_Speed * root, Torque_RPM);
    return f * f;
}
}  // namespace

double Helmholtz_RPM(double Bore, double Stroke, double Compression_Ratio, double H_Factor, double Runner,
                     double CSA, double Sound_Speed) {
    const double inner = Div(CSA, Bore / 2 * (Bore / 2) * Runner * Stroke * Pi) *
                         Div(Compression_Ratio - 1, Compression_Ratio + 1);
    return Finite(H_Factor * Sound_Speed * rt::Sqr(inner));
}

double Helmholtz_Length(double Bore, double Stroke, double Compression_Ratio, double H_Factor, double Torque_RPM,
                        double CSA, double Sound_Speed) {
    return Finite(Div(CSA, Swept(Bore, Stroke)) *
                  Tuning_Factor(Compression_Ratio, H_Factor, Torque_RPM, Sound_Speed));
}

// ---- graphs

namespace {
// The values Start, Start + Step, ... while not above End, as the program sums
// them; none when the running value would no longer advance, and never more
// than Most (the graphs' loops have a fixed count of points).
std::vector<double> Summed(double Start, double End, double Step, int Most) {
    std::vector<double> v;
    if (!std::isfinite(Start) || !std::isfinite(End) || !(Step > 0)) return v;
    for (double x = Start; x <= End && int(v.size()) < Most; x += Step) {
        if (x + Step == x) return {};
        v.push_back(x);
    }
    return v;
}
}  // namespace

CD_Graph Plan_CD_Graph(double Bore, double Stroke, double RPM, double Valve_Dia, double CD, double Ports, bool Mach) {
    CD_Graph g;
    const double half = RPM < 10000 ? 1500 : 2000;
    g.XLow = RPM - half;
    g.XHigh = RPM + half;
    g.YLow = 0;
    g.YHigh = Mach ? 1.0 : 1130;
    g.Title = QStringLiteral("Bore = ") + Fmt_Max8(Bore) + QStringLiteral("  Stroke = ") + Fmt_Max8(Stroke) +
              QStringLiteral("  Valve Size = ") + Fmt_Max8(Valve_Dia) + QStringLiteral("  C D   = ") +
              Fmt_Max8(CD - 0.16) + QStringLiteral("  Green");
    double k = NAN;
    rt::Try([&] { k = Finite(Div(Bore * Bore, Valve_Dia * Valve_Dia * Ports) * 2 * Stroke / 12); });
    const std::vector<double> speeds = Summed(g.XLow, g.XHigh, 250, 17);
    for (double c : Summed(CD - 0.16, CD + 0.161, 0.04, 9)) {
        Graph_Curve curve;
        curve.Legend = QStringLiteral("  -  C D = ") + Fmt_Max8(c);
        for (double q : speeds) {
            double y = NAN;
            if (!rt::Try([&] { y = Finite(Div(k * q / 60, c) / (Mach ? CD_Sound_Speed : 1)); })) continue;
            curve.Points.push_back({q, y});
        }
        g.Coefficients.push_back(c);
        g.Curves.push_back(std::move(curve));
    }
    rt::Try([&] {
        const double v = CD_Velocity(Bore, Stroke, RPM, Valve_Dia, CD, Ports);
        g.Operating_Point = Graph_Point{RPM, Mach ? v / CD_Sound_Speed : v};
    });
    return g;
}

Helmholtz_Graph Plan_Helmholtz_Graph(double Bore, double Stroke, double Compression_Ratio, double H_Factor,
                                     double Torque_RPM, double CSA, double Sound_Speed) {
    Helmholtz_Graph g;
    double factor = NAN, swept = NAN;
    rt::Try([&] { factor = Finite(Tuning_Factor(Compression_Ratio, H_Factor, Torque_RPM, Sound_Speed)); });
    swept = Swept(Bore, Stroke);
    const auto length = [&](double a) { return Finite(Div(a, swept) * factor); };
    rt::Try([&] { g.XLow = length(CSA - CSA * 0.1); });
    rt::Try([&] { g.XHigh = length(CSA * 0.1 + CSA); });
    g.YLow = CSA - CSA * 0.1;
    g.YHigh = CSA * 0.1 + CSA;
    g.Title = QStringLiteral("Bore = ") + Fmt_Max8(Bore) + QStringLiteral("  Stroke = ") + Fmt_Max8(Stroke) +
              QStringLiteral("  CR = ") + Fmt_Max8(Compression_Ratio) + QStringLiteral("  Peak RPM = ") +
              Fmt_F0(Torque_RPM) + QStringLiteral("  Speed of Sound = ") + Fmt_F0(Sound_Speed);
    // A CSA of 0 or less has no range to vary: grid and titles only.
    if (!(CSA > 0)) return g;
    for (double a : Summed(CSA - CSA * 0.1, CSA * 0.1 + 0.000001 + CSA, CSA * 0.005, 41))
        rt::Try([&] { g.Points.push_back({length(a), a}); });
    rt::Try([&] {
        g.Circle = Graph_Point{length(CSA), CSA};
        g.Circle_Radius = CSA * 0.0125;
    });
    return g;
}

}  // namespace airflow::ports
