// The graph kinds of the cam and port analysis and the values they plot.
#include "airflow/analysis/analysis_graph.h"

#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/unit_factors.h"

namespace analysis {

namespace {

// Supplies the wording and numbers of a graph, chosen by an integer graph kind; nothing is kept
// between calls. For a new graph the run builds the intake legend first, since the second title
// line is cut from it, then takes the axis top, the crank window and the Y captions. After that
// each plotted point is turned into a Y value by kind. This table is indexed by kind, so its order
// must match Graph_Kind.
const char* const Captions[Graph_Kind_Count] = {
    "Flow",         "Lift",          "Cur DC",           "Cur Area",                "Time Area",
    "Time Area/cc", "Lift Vert",     "Lift Horiz",       "Piston Travel",           "Piston Flow - Plus ONLY",
    "Cur Vel",      "Throat Vel",    "Min CSA Vel",      "Piston Velocity - Plus ONLY", "Piston Acceler - Plus ONLY",
};

// The search starts from 0, so an empty list or one with only negative values gives 0.
double Largest(const std::vector<double>& v) {
    double c = 0;
    for (const double x : v)
        if (x > c) c = x;
    return c;
}

}  // namespace

QString Graph_Kind_Caption(int Kind) {
    // The range test comes before the indexing because the window reports -1 when no kind is
    // selected.
    return Kind >= 0 && Kind < Graph_Kind_Count ? QString::fromLatin1(Captions[Kind]) : QString();
}

std::optional<Y_Captions> Graph_Y_Captions(int Kind) {
    auto pair = [](const char* name, const char* shown) {
        return Y_Captions{QStringLiteral("<--- ") + QString::fromLatin1(name), QString::fromLatin1(shown)};
    };
    switch (Kind) {
    case Kind_Flow: return pair("Flow / CFM", "Flow / CFM");
    case Kind_Lift: return pair("Valve Lift", "Valve Lift");
    case Kind_Curtain_DC: return pair("Curtain DC", "Curtain DC");
    case Kind_Curtain_Area: return pair("Curtain/Flow Area", "Curtain/Fow Area");
    case Kind_Time_Area: return pair("Time Area", "Time Area");
    case Kind_Time_Area_CC: return pair("Time Area/cc", "Time Area/cc");
    case Kind_Lift_Vertical: return pair("Valve Lift Vertical", "Valve Lift Vertical");
    case Kind_Lift_Horizontal: return pair("Valve Lift Horizontal", "Valve Lift Horizontal");
    case Kind_Piston_Travel: return pair("Piston Travel", "Piston Travel");
    case Kind_Curtain_Velocity:
    case Kind_Throat_Velocity:
    case Kind_MCSA_Velocity: return pair("Velocity fps", "Velocity fps");
    // The "Plus ONLY" kinds and any unknown number end here.
    default: return std::nullopt;
    }
}

double Graph_Y_Top(int Kind, const Y_Top_Input& In) {
    const double C = Largest(In.Intake_Profile);
    const double rr = In.Rocker_Ratio;
    double top = 0;
    // A zero RPM or cylinder volume makes a quotient infinite or NaN; such a value is dropped and
    // the top stays 0.
    auto keep = [&top](double v) {
        if (std::isfinite(v)) top = v;
    };
    switch (Kind) {
    case Kind_Flow: {
        double F = 0;
        for (const auto& f : In.Intake_Flows)
            if (f && *f > F) F = *f;
        // Gives the next multiple of 10 strictly above the largest flow: 243 gives 250, 240 also
        // gives 250, and no flows at all gives 10.
        keep(std::floor(F / 10 + 1) * 10);
        break;
    }
    case Kind_Lift:
        // Cuts the lift to hundredths and adds two more as headroom: 0.35 at ratio 1.5 is 0.525,
        // which gives 0.54.
        keep((std::floor(std::max(C, Largest(In.Exhaust_Profile)) * rr * 100) + 2) / 100);
        break;
    case Kind_Curtain_DC: top = 1; break;
    case Kind_Curtain_Area: keep((std::floor(C * rr * In.Valve_Dia * Pi * In.Valves * 100) + 2) / 100); break;
    case Kind_Time_Area:
    case Kind_Time_Area_CC: {
        // Peak curtain area, circumference times lift times valves, in square centimetres: 6.4516
        // converts from square inches, 0.01 from square millimetres.
        const double A = C * rr * In.Valve_Dia * Pi * In.Valves * (In.Metric_Flag == 0 ? 6.4516 : 0.01);
        // 1000 / (RPM * 6) is milliseconds per crank degree, about 0.0256 at 6500 RPM, so T is the
        // peak area held for one lift step.
        const double T = A * (1000 / (In.RPM * 6)) * In.Lift_Step;
        if (Kind == Kind_Time_Area) keep((std::floor(T * 100) + 1) / 100);
        else keep((std::floor(T / In.Cylinder_Volume * 1000) + 1) / 1000);
        break;
    }
    case Kind_Lift_Vertical:
    case Kind_Lift_Horizontal: keep((std::floor(C * rr * 100) + 2) / 100); break;
    case Kind_Piston_Travel: {
        // Only the stroke is converted; the clearance is added as entered, just as the
        // piston-travel curve does it, so axis and curve agree.
        const double stroke = In.Metric_Profile ? In.Stroke * units::factor::MM_Per_Inch : In.Stroke;
        keep((std::floor((In.Clearance + stroke) * 100) + 1) / 100);
        break;
    }
    case Kind_Curtain_Velocity:
    case Kind_Throat_Velocity:
    case Kind_MCSA_Velocity: top = 400; break;
    default: break;
    }
    return top;
}

X_Window Graph_X_Window(bool Wide, double Zoom) {
    X_Window w;
    if (Wide) w = {-360, 360};
    // Zoom applies to whichever window was picked: 0.5 turns -280 to 280 into -140 to 140.
    if (Zoom != 1) {
        w.Low *= Zoom;
        w.High *= Zoom;
    }
    return w;
}

double Piston_Curve_Step(double X_High) {
    // The equality tests match only those exact edges, and 14 must be tested before the "below 70"
    // case. An edge of 280 zoomed by 0.25 is 70 and steps by 0.025, while 100 falls through to
    // 0.1.
    if (X_High == 14) return 0.005;
    if (X_High < 70) return 0.01;
    if (X_High == 70) return 0.025;
    if (X_High == 128) return 0.05;
    return 0.1;
}

std::optional<double> Graph_Point_Y(int Kind, const Point& P, double Throat_CSA, double MCSA) {
    double y = 0;
    switch (Kind) {
    case Kind_Flow: y = P.Supplied_Flow; break;
    case Kind_Lift: y = P.Valve_Lift; break;
    case Kind_Curtain_DC: y = P.Curtain_DC; break;
    case Kind_Curtain_Area: y = P.Curtain_Area; break;
    case Kind_Time_Area: y = P.Time_Area; break;
    case Kind_Time_Area_CC: y = P.Time_Area_CC; break;
    case Kind_Lift_Vertical: y = P.Lift_Vertical; break;
    case Kind_Lift_Horizontal: y = P.Lift_Horizontal; break;
    // 2.4 is 144 / 60, turning CFM over square inches into feet per second: 240 CFM through 2
    // square inches is 288.
    case Kind_Curtain_Velocity: y = P.Supplied_Flow / P.Curtain_Area * 2.4; break;
    case Kind_Throat_Velocity: y = P.Supplied_Flow / Throat_CSA * 2.4; break;
    case Kind_MCSA_Velocity: y = P.Supplied_Flow / MCSA * 2.4; break;
    default: return std::nullopt;
    }
    // A zero area ends here as infinity or NaN, and the caller then plots its previous Y again.
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

QString Intake_Legend(int Kind, double Rocker_Ratio, double Profile_Start, double Lash, double Advance) {
    if (Kind == Kind_Piston_Travel) return QStringLiteral("    ");
    // The double space before "A/R" is where Green_Title cuts, so the fixed text ahead of it keeps
    // to single spaces.
    return QStringLiteral("Intake - Rocker Arm Ratio = ") + Fmt_Dec3(Rocker_Ratio) + QStringLiteral(" - Valve Open = ") +
           Fmt_P1(Profile_Start) + QStringLiteral(" BTDC - Valve Lash = ") + Fmt_Value(Lash) + QStringLiteral("  A/R = ") +
           Fmt_Max8(Advance) + QStringLiteral("  ");
}

QString Exhaust_Legend(double Rocker_Ratio, double Profile_Start, double Lash, std::optional<double> DOHC_Advance) {
    QString l = QStringLiteral("Exhaust - Rocker Arm Ratio = ") + Fmt_Dec3(Rocker_Ratio) +
                QStringLiteral(" - Valve Open = ") + Fmt_P1(Profile_Start) + QStringLiteral(" BBDC - Valve Lash = ") +
                Fmt_Value(Lash);
    if (DOHC_Advance) l += QStringLiteral("  A/R = ") + Fmt_Max8(*DOHC_Advance);
    return l + QStringLiteral("  ");
}

QString Green_Title(const QString& Legend) {
    const qsizetype at = Legend.indexOf(QLatin1String("  "));
    // A legend with no double space is used whole; the four-space piston-travel legend is cut at
    // position 0, leaving only "  Green".
    return (at < 0 ? Legend : Legend.left(at)) + QStringLiteral("  Green");
}

}  // namespace analysis
