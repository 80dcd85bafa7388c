// The valve geometry as the cam and port analysis takes it from the air / fuel
// window: the window's valve header (with the RPM of its panel), the seats it
// it read.
#include "airflow/analysis/valve_link.h"

#include "airflow/air_fuel_window.h"
#include "airflow/valves/valve_geometry.h"
#include "common/shared_values.h"
#include "runtime/vb.h"

namespace analysis {

Window_Valves Valve_Header_RPM(Form4& W) {
    auto& S = Shared;
    W.Write_Valve_Header_RPM();
    Window_Valves v;
    v.Intake_Valve_Dia = W.Intake_Valve_Dia;
    v.Intake_Stem_Dia = W.Intake_Stem_Dia;
    v.Intake_Throat_CSA = W.Intake_Throat_CSA;
    v.Intake_Valve_Area = W.Intake_Valve_Area;
    v.Exhaust_Valve_Dia = W.Exhaust_Valve_Dia;
    v.Exhaust_Stem_Dia = W.Exhaust_Stem_Dia;
    v.Exhaust_Throat_CSA = W.Exhaust_Throat_CSA;
    rt::Set(v.Exhaust_Valve_Area,
            [&] { return airflow::Valve_Head_Area(W.Exhaust_Valve_Dia, S.Number_of_Exhaust_Valves); });
    v.Degree_TDC = W.Degree_TDC;
    v.User_DC = W.User_DC;
    rt::Set(v.Cylinder_Volume, [&] { return airflow::Swept_Volume_CC(S.Bore, S.Stroke, S.Metric_Flag == 1); });
    return v;
}

Seat_Area_Function Seat_Area_Of(Form4& W, bool Intake) {
    const double dia = Intake ? W.Intake_Valve_Dia : W.Exhaust_Valve_Dia;
    const double count = Intake ? Shared.Number_of_Intake_Valves : Shared.Number_of_Exhaust_Valves;
    const airflow::Valve_Seat seat = Intake ? W.Intake_Seat : W.Exhaust_Seat;
    const double throat = Intake ? W.Intake_Throat_CSA : W.Exhaust_Throat_CSA;
    return [=](double Lift) {
        const airflow::Seat_Area a = airflow::Seat_Flow_Area(Lift, dia, count, seat, throat);
        return Seat_Areas{a.Flow_Area, a.Curtain_Area};
    };
}

}  // namespace analysis
