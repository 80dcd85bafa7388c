// The flow bench: one airflow test of a cylinder head as 16 intake and 16 exhaust
// test points (valve lift, flow at the test pressure), and what the "&Calculate"
// button makes of each point by calculation mode: velocities, discharge
// coefficients or flow per square inch of the curtain, throat or valve area.
// No widgets: the window reads its boxes and writes the texts these give.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace airflow {

inline constexpr int Flow_Side_Rows = 16;  // rows 0-15 intake, 16-31 exhaust
inline constexpr int Flow_Rows = 2 * Flow_Side_Rows;

// The table as the window loads it, by row within a side.
extern const std::array<const char*, Flow_Side_Rows> Default_Flow_Lifts;
extern const std::array<int, Flow_Side_Rows> Default_Intake_Flows;
extern const std::array<int, Flow_Side_Rows> Default_Exhaust_Flows;

// The flow per square inch of an area with a discharge coefficient of 1 at the
// test pressure (inches of water): 66.2 x sqrt(p) / 2.4. Raises below 0.
double Ideal_Flow_Per_Sq_In(double Test_Pressure);

// The port minimum cross-section of a side when its box holds 0: the valve-head
// area of all its valves times 0.77654321 (intake) or 0.787654321 (exhaust).
double Default_Intake_MCSA(double Valve_Dia, double Count);
double Default_Exhaust_MCSA(double Valve_Dia, double Count);

// The calculation modes, by element of the mode options.
enum class Flow_Mode { Original = 0, Curtain = 1, Throat = 2, Valve = 3, CFM_Sq_In = 4 };

// One side of the test: valve head diameter, valves per cylinder, net throat area
// of one valve, and the ideal flow per square inch at the test pressure.
struct Flow_Side {
    double Valve_Dia = 0, Count = 0, Throat_Area = 0, Ideal_Flow = 0;
};

// The two result texts of one row; an empty optional is a result that cannot be
// formed (a divisor of 0, a cell that holds no number): its cell keeps its text.
struct Flow_Row_Results {
    std::optional<QString> First, Second;
};
// Lift and Flow are the cells' numbers, empty when a cell holds none.
Flow_Row_Results Calculate_Flow_Row(Flow_Mode Mode, const Flow_Side& Side, std::optional<double> Lift,
                                    std::optional<double> Flow);

// The headings of the two result columns after a calculation in Mode.
struct Flow_Headings {
    QString First, Second;
};
Flow_Headings Result_Headings(Flow_Mode Mode);

// The help text of a calculation mode.
QString Flow_Mode_Help(Flow_Mode Mode);

}  // namespace airflow
