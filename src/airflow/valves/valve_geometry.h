// Valve geometry shared by the flow bench, the port-flow table and the port
// time-area analysis: the net throat area of a valve by the way its throat is
// entered, the valve-head area, the swept volume of one cylinder, and the flow
// area past a valve seat at a lift (a cone frustum at low lift, a slant band at
// high lift, limited by the throat). No widgets; lengths are in the units of the
// boxes (inches unless the window works in millimetres).
#pragma once

namespace airflow {

// pi as every formula of the valve, port and flow-bench calculators writes it.
inline constexpr double Valve_Pi = 3.14159265358979;

// How a throat entry is meant (the element of the "Valve and Throat Sizing"
// options): a fraction of the valve diameter, the area of one valve, or the
// throat diameter. None: no option chosen, the caller keeps its earlier area.
enum class Throat_Entry { Percent_Of_Valve = 0, Area = 1, Diameter = 2, None = -1 };

// pi x (D / 2)^2.
double Circle_Area(double Diameter);

// The net throat area of ONE valve, stem deducted: by Entry, Throat is a
// fraction of Valve_Dia, an area, or a diameter. Raises for Throat_Entry::None,
// for a valve of size 0 or less (it has no throat), for a net area not above 0 (a
// throat no wider than its stem) and for a result that is not a finite number.
double Throat_Area_One_Valve(Throat_Entry Entry, double Valve_Dia, double Throat, double Stem_Dia);

// The throat area of Count such valves, or no number (NaN: shown empty) when it
// cannot be formed, as for a valve of size 0.
double Throat_CSA_Or_None(Throat_Entry Entry, double Valve_Dia, double Throat, double Stem_Dia, double Count);

// The valve-head area of a cylinder: pi x (D / 2)^2 x Count.
double Valve_Head_Area(double Valve_Dia, double Count);

// The swept volume of one cylinder in cubic centimetres: the bore circle times
// the stroke, from cubic inches (Metric false) or cubic millimetres (Metric true).
double Swept_Volume_CC(double Bore, double Stroke, bool Metric);

// The lift at which the curtain pi x D x lift equals Area: Area / (D x pi).
// Raises on a diameter of 0.
double Lift_For_Area(double Area, double Valve_Dia);

// One valve seat: angle (degrees) and width as entered, and what the seat-area
// model needs of them.
struct Valve_Seat {
    double Angle = 0, Width = 0;
    double Sin = 0, Cos = 0;
    double Projection = 0;  // Cos x Width
};
// The seat of Angle degrees and Width: sine, cosine and projection.
Valve_Seat Make_Seat(double Angle, double Width);

// The working values and results of one seat-area call.
struct Seat_Area {
    double Slant_Height = 0, Area_Low_Lift = 0, Area_High_Lift = 0;
    double Flow_Area = 0;     // the area at the lift, limited by the throat
    double Curtain_Area = 0;  // the same without the throat limit
};
// The flow area past the seats of Count valves of Valve_Dia at Lift. Below the
// transition lift Width / Sin the cone frustum (no throat limit); from it on the
// slant band, limited by Throat_CSA. A seat angle of 0 makes the transition lift
// a division by zero, which raises (the caller keeps its earlier results); a
// valve of size 0 or less has no seat, and raises too.
Seat_Area Seat_Flow_Area(double Lift, double Valve_Dia, double Count, const Valve_Seat& Seat, double Throat_CSA);

}  // namespace airflow
