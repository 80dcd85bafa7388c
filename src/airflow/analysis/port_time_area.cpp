// The lift / duration table of the "Valve - Cam Details" panel: the port
// time-area table of the analysis (mode 1) and the "Calculate" time-port areas.
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <exception>

#include "airflow/analysis/cam_port_analysis.h"
#include "airflow/analysis/report_fields.h"
#include "common/report_text.h"
#include "common/unit_factors.h"

namespace analysis {

namespace {

// A quantity of one row: its figure, or not a number (a blank field) when it
// cannot be computed, so a row never shows a figure of the row before.
inline double Figure(double v) { return std::isfinite(v) ? v : std::nan(""); }
// A speed through an area: none through no opening (an area of 0 or less, a
// closed valve's lift a rounding below 0).
inline double Through(double Flow, double Area) { return Area > 0 ? Figure(Flow / Area * 2.4) : std::nan(""); }

double Area_Factor(int Metric_Flag) { return Metric_Flag == 1 ? 0.01 : 6.4516; }
double Volume_Unit(int Metric_Flag) { return Metric_Flag == 1 ? 1000 : 1 / units::factor::CC_Per_Cubic_Inch; }

// Rounds to a whole number, halves to the even one.
double Round_Even(double x) { return std::nearbyint(x); }

}  // namespace

Mode_One_Result Mode_One_Table(const Mode_One_Input& In) {
    Mode_One_Result out;
    const QString E = QStringLiteral("\r\n");
    QString& t = out.Report;
    t += E + E;
    t += QStringLiteral("Valve  Duration Time Port Time Port Piston   Cylinder   Valve  Degrees Piston Curtain  Depress- "
                        "Depress- Throat_") + E;
    t += QStringLiteral("Lift            Area cm^2   Area    Travel    Volume   Velocity  ATDC  Flow @  Area    ion for  "
                        "ion for  Area    Eff._") + E;
    t += QStringLiteral("                           cm^2/cc              cc     Inch/Deg       28\" CFM Velocity DC of 1  "
                        "User DC Velocity Area Velocity_") + E;

    const double k = Area_Factor(In.Metric_Flag);
    const double ms = Figure(1000 / (In.RPM * 6));
    const double r = In.Stroke / 2, L = In.Rod_Length;
    const double T = In.Degree_TDC;
    // The depressions are averaged over the rows that have them (an opening).
    double sum_dc1 = 0, sum_user = 0;
    long dc1_rows = 0, user_rows = 0;
    double prev_lift = In.Lift[0].value_or(0);
    for (int i = 0; i < 15; ++i) {
        const auto& l0 = In.Lift[size_t(i)];
        const auto& l1 = In.Lift[size_t(i + 1)];
        const auto& d0 = In.Duration[size_t(i)];
        const auto& d1 = In.Duration[size_t(i + 1)];
        // A segment gives rows only from numbers whose durations fall within 0 to 720.
        if (!l0 || !l1 || !d0 || !d1) continue;
        if (!(*d0 > *d1) || *d0 > 720 || *d1 < 0) continue;
        double y = *l0;
        const double g = (*l1 - *l0) / (*d0 - *d1);
        const double end = i == 14 ? *d1 : *d1 + 0.01;
        for (double d = Round_Even(*d0); d >= end; d -= 1) {
            if (d <= T) {
                Mode_One_Row row;
                row.Lift = y;
                row.Duration = d;
                const double A = Figure(In.Valve_Dia * Pi * y * In.Valves * k);
                const double time = ms * d;
                row.Time_Area = Figure(A * time);
                row.Time_Area_CC = Figure(A / In.Cylinder_Volume * time);
                row.Crank_Angle = (T - d) / 2;
                const double theta = row.Crank_Angle * Pi / 180;
                row.Piston_Travel = std::nan("");
                try {
                    row.Piston_Travel = Figure(Piston_Travel(row.Crank_Angle, In.Stroke, L));
                } catch (const std::exception&) {
                }
                row.Cylinder_Volume =
                    Figure((In.Bore / 2) * (In.Bore / 2) * Pi * row.Piston_Travel / Volume_Unit(In.Metric_Flag));
                row.Lift_Velocity = Figure(y - prev_lift);
                const double q = r * std::sin(theta) / L;
                double v_p = std::nan("");
                if (q >= -1 && q <= 1)
                    v_p = Pi * In.RPM * In.Stroke / 720 * (std::sin(theta) + std::cos(theta) * std::tan(std::asin(q)));
                row.Piston_Flow = Figure((In.Bore / 2) * (In.Bore / 2) * Pi / 144 * v_p * 60 / 2);
                const double Q = row.Piston_Flow;
                row.Curtain_Velocity = Through(Q, In.Valve_Dia * Pi * y * In.Valves);
                row.Depression_DC1 = Figure(std::pow(row.Curtain_Velocity / 66.2, 2));
                row.Depression_User = Figure(std::pow(row.Curtain_Velocity / In.User_DC / 66.2, 2));
                if (std::isfinite(row.Depression_DC1)) {
                    sum_dc1 += row.Depression_DC1;
                    ++dc1_rows;
                }
                if (std::isfinite(row.Depression_User)) {
                    sum_user += row.Depression_User;
                    ++user_rows;
                }
                row.Throat_Velocity = Through(Q, In.Throat_CSA);
                row.Effective_Area = std::nan("");
                if (In.Seat_Area) {
                    try {
                        row.Effective_Area = Figure(In.Seat_Area(y).Flow);
                    } catch (const std::exception&) {
                    }
                }
                row.Effective_Velocity = Through(Q, row.Effective_Area);
                out.Rows.push_back(row);

                // Each field by the report field rule: a figure too wide for its
                // column keeps a blank before it; one that cannot be computed
                // leaves its field blank.
                t += F_F5(row.Lift);
                const struct {
                    double value;
                    const char* pattern;
                    int width;
                } fields[] = {{row.Duration, "0.00", 8},          {row.Time_Area, "0.00000", 9},
                              {row.Time_Area_CC, "0.00000", 9},   {row.Piston_Travel, "0.00000", 9},
                              {row.Cylinder_Volume, "0.00000", 11}, {row.Lift_Velocity, "0.00000", 9},
                              {row.Crank_Angle, "0.00", 7},       {row.Piston_Flow, "0.00", 8},
                              {row.Curtain_Velocity, "0.00", 8},  {row.Depression_DC1, ".000", 8},
                              {row.Depression_User, ".000", 8},   {row.Throat_Velocity, "0.00", 8},
                              {row.Effective_Area, ".000", 8},    {row.Effective_Velocity, "0.00", 8}};
                for (const auto& f : fields) Append_Field(t, f.value, QString::fromLatin1(f.pattern), f.width);
                t += E;
            }
            prev_lift = y;
            y += g;
        }
    }
    if (dc1_rows > 0) out.Average_DC1 = Figure(sum_dc1 / double(dc1_rows));
    if (user_rows > 0) out.Average_User = Figure(sum_user / double(user_rows));
    if (out.Average_DC1 && !std::isfinite(*out.Average_DC1)) out.Average_DC1.reset();
    if (out.Average_User && !std::isfinite(*out.Average_User)) out.Average_User.reset();
    t += QStringLiteral("Average") + QString(78, QLatin1Char(' '));
    Append_Field(t, out.Average_DC1.value_or(std::nan("")), QStringLiteral(".000"), 8);
    Append_Field(t, out.Average_User.value_or(std::nan("")), QStringLiteral(".000"), 8);
    // The line ends the headed section, as the totals line of the other analyses
    // does: the marker goes with its line end, so the report shows neither.
    t += QStringLiteral("~") + E;
    return out;
}

std::array<Time_Port_Row, 32> Time_Port_Areas(const Time_Port_Input& In) {
    std::array<Time_Port_Row, 32> rows{};
    const double volume = (In.Bore / 2) * (In.Bore / 2) * Pi * In.Stroke / Volume_Unit(In.Metric_Flag);
    const double ms = 1000 / (In.RPM * 6);
    if (!std::isfinite(volume) || volume == 0 || !std::isfinite(ms)) return rows;
    for (int i = 0; i < 32; ++i) {
        const bool intake = i < 16;
        const double dia = intake ? In.Intake_Valve_Dia : In.Exhaust_Valve_Dia;
        const double valves = intake ? In.Intake_Valves : In.Exhaust_Valves;
        const auto& lift = In.Lift[size_t(i)];
        const auto& duration = In.Duration[size_t(i)];
        if (!lift || !duration) continue;
        const double A = *lift * (dia * Pi) * valves * Area_Factor(In.Metric_Flag);
        const double t = *duration * ms;
        const double area = A * t, per_cc = A / volume * t;
        if (std::isfinite(area)) rows[size_t(i)].Area = area;
        if (std::isfinite(per_cc)) rows[size_t(i)].Area_Per_CC = per_cc;
    }
    return rows;
}

}  // namespace analysis
