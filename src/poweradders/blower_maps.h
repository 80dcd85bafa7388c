// The three air-flow maps of the blower / supercharger / turbo window: the air one
// turbo or blower must deliver to the engine over a grid of pressure ratios or
// boost levels (rows) and engine speeds (columns), in one of nine output units;
// their report text, the points of their graphs, the graph's range and the rule
// that holds "Max RPM" to what the per-RPM tables cover. No widgets: the window
// reads its boxes into Map_Inputs and shows what these give.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/unit_factors.h"

namespace blower {

// "Air Flow Map - PR", "Air Flow Map - BR", "Air Flow Map-BR/IC".
enum class Map_Kind { PR, BR, BR_IC };

inline constexpr int Table_Size = 54;               // rows of the VE and BSAC tables
inline constexpr double Max_Pressure_Ratio = 8.0;   // last row of the PR map, top of the graphs
inline constexpr double Max_Boost = 100.0;          // last boost row, psi
inline constexpr double Std_PSI = 14.696;           // the maps' standard atmosphere
inline constexpr double Bar_Per_PSI = units::factor::Bar_Per_PSI;
inline constexpr int HP_Unit = 8;                   // "HP - lbs / min"
inline constexpr int STP_Unit = 4;                  // "lbs / min - STP", the PR map's only

// An output unit of the maps ("Flow Map Units").
struct Flow_Unit {
    const char* Caption;       // the option's caption
    const char* Report_Text;   // after "Units for Output Flow = "
    const char* Axis_Caption;  // grapher's X-axis caption
    const char* Axis_Name;     // grapher's X quantity name
    double Factor;             // from CFM (unit 8: to lb/min, then x 60 / BSAC)
};
inline constexpr int Unit_Count = 9;
// The unit of an option index; an index outside 0 .. 8 gives "CFM".
const Flow_Unit& Unit_Of(int Unit);
// A value field's text by the unit's pattern, chosen by the size of the value.
QString Format_Flow(int Unit, double Value);

// The RPM of a table row, and the largest "Max RPM" the tables cover.
inline int Row_RPM(int Row, int Step) { return 1000 + Row * Step; }
inline int Max_RPM_Limit_For(int Step) { return 1000 + (Table_Size - 1) * Step; }

// "Max RPM" held between 2000 and the limit. Box is the box's number (none when
// it holds no number: the below-2000 path).
struct Max_RPM_Rule {
    int16_t Max_RPM = 0;
    QString Message;   // shown with the information icon; empty when the value passes
    QString Box_Text;  // the box's new text; empty when the box keeps its text
};
Max_RPM_Rule Check_Max_RPM(std::optional<double> Box, int Limit);

// The RPM columns: from 1000 by Step while not above Max_RPM + 1. A step of 0 or
// less gives none.
std::vector<int> RPM_Columns(int Max_RPM, int Step);
// The pressure ratios of the PR map: from 1.0 by 0.1 (the sum kept after each
// addition) while not above Max (71 rows for 8.0).
std::vector<double> Ratio_Rows(double Max = Max_Pressure_Ratio);
// The boost rows of the boost maps: 2 psi by 1 while not above Max (99 for 100).
std::vector<double> Boost_Rows(double Max = Max_Boost);

// What a map reads, in US units (F, inHg, psi) whatever the window shows.
struct Map_Inputs {
    double Cubic_Inches = 0;
    double Volumetric_Efficiency = 0;   // the "Volumetric Efficiency" box
    std::optional<double> BSAC;         // the "B S A C" box
    double Number_of_Turbos = 0;
    std::optional<double> Blower_Efficiency;
    std::optional<double> Temperature;  // F
    std::optional<double> Barometer;    // inHg
    double IC_Out_Temp = 0;             // F
    double IC_Pressure_Loss = 0;        // psi
    int Max_RPM = 14000;
    int RPM_Step = 500;
    bool Rotary = false;                // "Rotary / 2-Stroke Engines"
    int Unit = 0;
    bool Use_VE_Table = false, Use_BSAC_Table = false;
    std::array<std::optional<double>, Table_Size> VE_Table{}, BSAC_Table{};

    double Divisor() const { return Rotary ? 1728 : 3456; }
};

// The one message that refuses a map before any row: a divisor that is 0 or no
// number (turbos; blower efficiency and barometer in the boost maps; the BSAC box
// or a used BSAC row for horsepower). Empty when the map can run.
QString Refusal(Map_Kind Kind, const Map_Inputs& In);
// Whether the map refuses the chosen unit ("lbs / min - STP" in the boost maps).
bool Unit_Refused(Map_Kind Kind, const Map_Inputs& In);
inline const char* Unit_Refusal_Message() { return "This Option does NOT work with this Function."; }

// One row of a boost map.
struct Boost_Row {
    double Boost = 0, Ratio = 0, Bar = 0;
    double Outlet_Temp = 0;      // blower outlet, F
    double Blower_Density = 0, Air_Density = 0;
    double IC_Density = 1;       // BR/IC map
    double Density_Ratio = 0;    // what scales the row's flows
};
Boost_Row Compute_Boost_Row(Map_Kind Kind, double Boost, const Map_Inputs& In);

// The volumetric efficiency and BSAC of each column: the table's row when its
// box is ticked and the row holds a number, else what the column before had
// (the boxes' values before the first).
std::vector<double> Column_VE(const Map_Inputs& In, const std::vector<int>& Columns);
std::vector<double> Column_BSAC(const Map_Inputs& In, const std::vector<int>& Columns);

// A column's value in the chosen unit from its CFM.
double To_Unit(const Map_Inputs& In, double CFM, double BSAC);

// The report (Report_Text from its header to the foot and trailer lines, without
// the trailer). Returns false, with the head written up to the unit line, when
// the unit is refused.
bool Build_Flow_Report(Map_Kind Kind, const Map_Inputs& In);

// The graph of a map as points: the PR map one curve per RPM column (71 points,
// joined); the boost maps one dot per row and column in the RPM's colour.
struct Map_Point {
    double X = 0, Y = 0;
    int RPM = 0;
};
std::vector<std::vector<Map_Point>> PR_Curves(const Map_Inputs& In, double VE);
std::vector<Map_Point> Boost_Dots(Map_Kind Kind, const Map_Inputs& In);

// The plot window of a map's graph and its title.
struct Flow_Range {
    double XHigh = 0, YHigh = Max_Pressure_Ratio;
    QString Title;
};
// Range_Factor: the RPM x ratio product of the map; VE: the efficiency of the range.
Flow_Range Flow_Map_Range(const Map_Inputs& In, double VE, double Range_Factor, std::optional<double> X_Max,
                          std::optional<double> Y_Max);
double Range_Factor(Map_Kind Kind, const Map_Inputs& In);
// The right end raised to a readable number (2.34 -> 2.4, 12.3 -> 13, 123 -> 130).
double Round_Range(double X);
// The second title line of a map's graph.
QString Graph_Title2(Map_Kind Kind, const Map_Inputs& In, double VE);

// The colour of a boost map's dots for an RPM.
struct RGB {
    int Red, Green, Blue;
    bool operator==(const RGB&) const = default;
};
RGB RPM_Color(int RPM);

}  // namespace blower
