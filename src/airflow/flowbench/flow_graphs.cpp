#include "airflow/flowbench/flow_graphs.h"

#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <vector>

#include "airflow/valves/valve_geometry.h"

namespace airflow {

int Lift_Graph_Code(Lift_Graph Kind, bool Intake) {
    const int code = Kind == Lift_Graph::DC ? 61 : Kind == Lift_Graph::FPS ? 62 : 72;
    return Intake ? code : code + 100;
}

namespace {

bool Has_Flow(const Flow_Graph_Side& s, int i) {
    return s.Flow[size_t(i)] && *s.Flow[size_t(i)] != 0 && s.Lift[size_t(i)];
}

// x from the first row's lift to the last lift with flow, divisions per row.
Flow_Graph_Axes X_Axis(const Flow_Graph_Side& s) {
    Flow_Graph_Axes a;
    int rows = 0;
    a.XLow = s.Lift[0] ? *s.Lift[0] : 0;
    a.XHigh = a.XLow;
    for (int i = 0; i < Flow_Side_Rows; ++i) {
        if (!Has_Flow(s, i)) continue;
        ++rows;
        a.XHigh = *s.Lift[size_t(i)];
    }
    a.Grid_X = rows - 1;
    a.Curves = rows >= 2 && a.XHigh != a.XLow;
    if (!a.Curves) a.Grid_X = 1;
    return a;
}

// a / b, failing on a divisor of 0 or a result that is no finite number.
bool Div(double a, double b, double& out) {
    if (b == 0) return false;
    out = a / b;
    return std::isfinite(out);
}

}  // namespace

Flow_Graph_Axes Lift_Graph_Axes(Lift_Graph Kind, const Flow_Graph_Side& Side) {
    Flow_Graph_Axes a = X_Axis(Side);
    a.YLow = 0;
    a.YHigh = Kind == Lift_Graph::DC ? 1.1 : Kind == Lift_Graph::FPS ? 400 : 150;
    a.Grid_Y = Kind == Lift_Graph::FPS ? 10 : 11;
    if (!a.Curves) a.Grid_Y = 1;
    return a;
}

Flow_Graph_Axes CFM_Graph_Axes(const Flow_Graph_Side& Intake) {
    Flow_Graph_Axes a = X_Axis(Intake);
    double top = 0;
    for (int i = 0; i < Flow_Side_Rows; ++i)
        if (Has_Flow(Intake, i) && *Intake.Flow[size_t(i)] > top) top = *Intake.Flow[size_t(i)];
    a.YLow = 0;
    if (top > 0) {
        const double step = top <= 400 ? 25 : 50;
        const double m = std::floor(top / step) * step;
        a.YHigh = m < top ? m + step : m;
        // One grid line a step, as many as a graph draws at most (a flow of
        // hundreds of digits has more steps than an int holds).
        a.Grid_Y = int(std::min(a.YHigh / step, 400.0));
    } else {
        a.YHigh = 0;
        a.Curves = false;
    }
    if (!a.Curves) a.Grid_X = a.Grid_Y = 1;
    return a;
}

std::vector<Graph_Point> Lift_Curve_Points(Lift_Graph Kind, int Curve, const Flow_Graph_Side& s) {
    std::vector<Graph_Point> points;
    const double D = s.Valve_Dia, N = s.Count, A = s.Throat_Area, M = s.MCSA;
    const double I = Kind == Lift_Graph::DC ? s.Ideal_Flow : 1;
    for (int i = 0; i < Flow_Side_Rows; ++i) {
        if (!Has_Flow(s, i)) continue;
        const double Q = *s.Flow[size_t(i)], L = *s.Lift[size_t(i)];
        // The area of the curve (square inches, per valve but the MCSA) and its
        // divisor: the valve count, or 1 for the port's MCSA.
        double area = 0, per = N;
        switch (Curve) {
        case 0: area = D * Valve_Pi * L; break;
        case 1: area = A; break;
        case 2: area = (D / 2) * (D / 2) * Valve_Pi; break;
        default: area = M, per = 1; break;
        }
        double y = 0, t = 0;
        bool ok = false;
        if (Kind == Lift_Graph::FPS) ok = Div(Q, area / 144, t) && Div(t, 60, t) && Div(t, per, y);
        else ok = Div(Q, area * I, t) && Div(t, per, y);
        if (ok) points.push_back({L, y});
    }
    return points;
}

std::vector<Graph_Point> CFM_Curve_Points(const Flow_Graph_Side& s) {
    std::vector<Graph_Point> points;
    for (int i = 0; i < Flow_Side_Rows; ++i)
        if (Has_Flow(s, i)) points.push_back({*s.Lift[size_t(i)], *s.Flow[size_t(i)]});
    return points;
}

namespace {
const char* Suffix(Lift_Graph Kind) {
    return Kind == Lift_Graph::DC ? " DC" : Kind == Lift_Graph::FPS ? " fps" : "";
}
}  // namespace

QString Lift_Graph_Title(Lift_Graph Kind, bool Intake) { return Lift_Curve_Label(Kind, Intake, 0) + "Green"; }

QString Lift_Curve_Label(Lift_Graph Kind, bool Intake, int Curve) {
    static const char* const names[4] = {"Curtain", "Throat", "Valve", "MCSA"};
    return QString::fromLatin1(Intake ? "Intake " : "Exhaust ") + QString::fromLatin1(names[Curve & 3]) +
           QString::fromLatin1(Suffix(Kind)) + QStringLiteral("   ");
}

QString Lift_Graph_Y_Caption(Lift_Graph Kind) { return QStringLiteral("<--- ") + Lift_Graph_Y_Name(Kind); }

QString Lift_Graph_Y_Name(Lift_Graph Kind) {
    switch (Kind) {
    case Lift_Graph::DC: return QStringLiteral("D C");
    case Lift_Graph::FPS: return QStringLiteral("fps");
    case Lift_Graph::CFM_Sq_In: break;
    }
    return QStringLiteral("CFM Sq Inch");
}

}  // namespace airflow
