// The valve geometry as the cam and port analysis reads it from the air / fuel
// window: valve, stem and throat entries, the throat areas by the way the throat
// is entered, the seat areas and the port cross-sections; the valve header lines
// start the report.
#include "airflow/analysis/valve_link.h"

#include <cmath>

#include "airflow/air_fuel_window.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"

namespace analysis {

namespace {

struct Seat {
    double Width = 0, Sin = 0, Cos = 0, Projection = 0;
};

Seat Read_Seat(const rt::TextBox* Angle, const rt::TextBox* Width) {
    double angle = 0;
    Seat s;
    Set(angle, Angle);
    Set(s.Width, Width);
    s.Sin = std::sin(angle * Pi / 180);
    s.Cos = std::cos(angle * Pi / 180);
    s.Projection = s.Cos * s.Width;
    return s;
}

double Throat_Area(const Form4& W, double Valve, double Stem, double Throat, const rt::TextBox* Throat_Box) {
    const double stem = Pi * (Stem / 2) * (Stem / 2);
    if (W.Option1[1]->isChecked()) {
        double area = Throat;
        Set(area, Throat_Box);
        return area - stem;
    }
    if (W.Option1[2]->isChecked()) return Pi * (Throat / 2) * (Throat / 2) - stem;
    return Pi * (Valve * Throat / 2) * (Valve * Throat / 2) - stem;
}

}  // namespace

Window_Valves Valve_Header_RPM(Form4& W) {
    auto& S = Shared;
    Set(S.RPM, W.Text66);
    Window_Valves v;
    double intake_throat = 0, exhaust_throat = 0;
    Set(v.Intake_Valve_Dia, W.Text42);
    Set(v.Intake_Stem_Dia, W.Text43);
    Set(intake_throat, W.Text44);
    Set(S.Number_of_Intake_Valves, W.Text62);
    Set(v.Exhaust_Valve_Dia, W.Text45);
    Set(v.Exhaust_Stem_Dia, W.Text46);
    Set(exhaust_throat, W.Text47);
    Set(S.Number_of_Exhaust_Valves, W.Text63);
    Set(v.Degree_TDC, W.Text67);
    Set(v.User_DC, W.Text68);
    Set(S.Bore, W.Text64);
    Set(S.Stroke, W.Text65);
    Set(S.Rod_Length, W.Text57);
    v.Cylinder_Volume = (S.Bore / 2) * (S.Bore / 2) * Pi * S.Stroke / (S.Metric_Flag == 1 ? 1000 : 0.061023744);
    v.Intake_Throat_CSA =
        Throat_Area(W, v.Intake_Valve_Dia, v.Intake_Stem_Dia, intake_throat, W.Text44) * S.Number_of_Intake_Valves;
    v.Exhaust_Throat_CSA =
        Throat_Area(W, v.Exhaust_Valve_Dia, v.Exhaust_Stem_Dia, exhaust_throat, W.Text47) * S.Number_of_Exhaust_Valves;
    v.Intake_Valve_Area = Pi * (v.Intake_Valve_Dia / 2) * (v.Intake_Valve_Dia / 2) * S.Number_of_Intake_Valves;
    v.Exhaust_Valve_Area = Pi * (v.Exhaust_Valve_Dia / 2) * (v.Exhaust_Valve_Dia / 2) * S.Number_of_Exhaust_Valves;
    S.Wrist_Pin_Offset = 0;

    // The report starts with the engine lines of the valve header.
    S.Report_Text = S.Report_Header;
    if (!S.Parameter_File_Name.isEmpty()) S.Report_Text += S.Parameter_File_Name + "^" + S.CR_LF + S.CR_LF;
    auto line = [&](const QString& left, const QString& right) {
        S.Field_Text = left;
        Add_Text_Field(43);
        S.Report_Text += right + S.CR_LF;
    };
    line("Bore = " + Fmt_Max8(S.Bore) + "     Stroke = " + Fmt_Max8(S.Stroke),
         "Rod Length = " + Fmt_Max8(S.Rod_Length) + "     Peak HP RPM = " + Fmt_F0(S.RPM));
    line("Wrist Pin Offset = " + Fmt_Max8(S.Wrist_Pin_Offset),
         "Number of Valves- Intake = " + Fmt_F0(S.Number_of_Intake_Valves) + " - Exhaust = " +
             Fmt_F0(S.Number_of_Exhaust_Valves));
    line("Intake Valve Size = " + Fmt_Max8(v.Intake_Valve_Dia), "Exhaust Valve Size = " + Fmt_Max8(v.Exhaust_Valve_Dia));
    line("Intake Centerline = " + Fmt_Max8(v.Degree_TDC / 2),
         "User Selected DC - Discharge Coefficient = " + Fmt_Max8(v.User_DC));
    return v;
}

Seat_Area_Function Seat_Area_Of(Form4& W, bool Intake) {
    const Seat s = Intake ? Read_Seat(W.Text120, W.Text121) : Read_Seat(W.Text122, W.Text123);
    double d = 0, n = 0, throat_entry = 0, stem = 0;
    Set(d, Intake ? W.Text42 : W.Text45);
    Set(stem, Intake ? W.Text43 : W.Text46);
    Set(throat_entry, Intake ? W.Text44 : W.Text47);
    Set(n, Intake ? W.Text62 : W.Text63);
    const double throat = Throat_Area(W, d, stem, throat_entry, Intake ? W.Text44 : W.Text47) * n;
    return [s, d, n, throat](double L) {
        Seat_Areas a;
        const double low = ((d - 2 * s.Projection) + L * s.Sin * s.Cos) * (L * s.Cos * (n * Pi));
        double slant = std::sqrt((L - s.Width * s.Sin) * (L - s.Width * s.Sin) + s.Projection * s.Projection);
        if (L <= 0) slant = 0;
        const double high = (d - s.Projection) * (n * Pi) * slant;
        const double T = s.Width / s.Sin;
        if (!std::isfinite(T)) throw std::domain_error("seat angle of 0");
        if (T > L) {
            a.Flow = a.Curtain = low;
        } else {
            a.Flow = a.Curtain = high;
            if (throat < high) a.Flow = throat;
        }
        return a;
    };
}

void Default_Port_MCSA(Form4& W) {
    auto& S = Shared;
    Set(S.Intake_MCSA, W.Text89);
    Set(S.Exhaust_MCSA, W.Text90);
    double di = 0, de = 0;
    Set(di, W.Text42);
    Set(de, W.Text45);
    if (S.Intake_MCSA == 0) S.Intake_MCSA = Pi * (di / 2) * (di / 2) * S.Number_of_Intake_Valves * 0.77654321;
    if (S.Exhaust_MCSA == 0) S.Exhaust_MCSA = Pi * (de / 2) * (de / 2) * S.Number_of_Exhaust_Valves * 0.787654321;
}

}  // namespace analysis
