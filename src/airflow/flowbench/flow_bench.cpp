/*
 * Turns the lift and flow of one table row into two result texts, and supplies the starting table
 * and default areas behind it. Calculate_Flow_Row holds the formulas as lambdas and runs just the
 * two its mode asks for. Each goes through Formed on its own, so one that raises leaves the other
 * standing. Flow_Side must already carry the ideal flow for the test pressure; no state is kept
 * between calls.
 */
#include "airflow/flowbench/flow_bench.h"

#include <QString>
#include <array>
#include <exception>
#include <optional>

#include "airflow/valves/valve_geometry.h"
#include "common/number_text.h"
#include "runtime/vb.h"

namespace airflow {

const std::array<const char*, Flow_Side_Rows> Default_Flow_Lifts = {
    ".100", ".200", ".300", ".400", ".500", ".550", ".600", ".650",
    ".700", ".750", ".800", ".850", ".900", "1.00", "1.100", "1.200"};
// A 0 fills a lift with no reading. Flow_Test_From_Table skips such rows, so this table gives 13
// intake and 12 exhaust points.
const std::array<int, Flow_Side_Rows> Default_Intake_Flows = {85,  166, 229, 294, 350, 400, 425, 430,
                                                              435, 437, 439, 440, 438, 0,   0,   0};
const std::array<int, Flow_Side_Rows> Default_Exhaust_Flows = {66,  114, 168, 215, 238, 255, 266, 280,
                                                               285, 290, 292, 291, 0,   0,   0,   0};

// At 28 inches: 5.2915 x 66.2 / 2.4 is about 145.96 per square inch.
double Ideal_Flow_Per_Sq_In(double Test_Pressure) { return rt::Pow(Test_Pressure, 0.5) * 66.2 / 2.4; }

double Default_Intake_MCSA(double Valve_Dia, double Count) {
    return rt::Finite(Valve_Pi * (Valve_Dia / 2) * (Valve_Dia / 2) * Count * 0.77654321);
}
double Default_Exhaust_MCSA(double Valve_Dia, double Count) {
    return rt::Finite(Valve_Pi * (Valve_Dia / 2) * (Valve_Dia / 2) * Count * 0.787654321);
}

namespace {

// A result that raises (a division by 0, a missing cell) is not formed.
template <class F>
std::optional<QString> Formed(F&& text) {
    try {
        return text();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

double Need(const std::optional<double>& v) {
    // Raised when a formula asks for the number, not up front, so an empty lift costs the curtain
    // results while throat and valve results still form.
    if (!v) rt::Raise(rt::Err_Type_Mismatch);
    return *v;
}

}  // namespace

Flow_Row_Results Calculate_Flow_Row(Flow_Mode Mode, const Flow_Side& S, std::optional<double> Lift,
                                    std::optional<double> Flow) {
    using rt::Div;
    const double D = S.Valve_Dia, n = S.Count, A = S.Throat_Area, F = S.Ideal_Flow;
    const double valve_area = Valve_Pi * (D / 2) * (D / 2);
    auto Q = [&] { return Need(Flow); };
    auto L = [&] { return Need(Lift); };
    // Flow over square feet gives feet per minute, 60 makes it per second, and n shares it among
    // the valves: 240 through 2 sq in with one valve is 17280 ft/min, or 288 fps.
    auto throat_fps = [&] { return Fmt_P3(Div(Div(Div(Q(), A / 144), 60), n)); };
    auto curtain_fps = [&] { return Fmt_P3(Div(Div(Div(Q(), Valve_Pi * D * L() / 144), 60), n)); };
    auto valve_fps = [&] { return Fmt_P3(Div(Div(Div(Q(), valve_area / 144), 60), n)); };
    // Measured flow over ideal flow through the curtain, the valve's circumference times lift.
    // With D 2, L 0.5, F 146, one valve and a flow of 350: 350 / 458.7 is about 0.763. A lift of 0
    // leaves no area to divide by.
    auto curtain_dc = [&] { return Fmt_Max8(Div(Div(Q(), Valve_Pi * D * F * L()), n)); };
    auto throat_dc = [&] { return Fmt_Max8(Div(Div(Q(), A * F), n)); };
    auto valve_dc = [&] { return Fmt_Max8(Div(Div(Q(), valve_area * F), n)); };
    auto throat_sq_in = [&] { return Fmt_P3(Div(Div(Q(), A), n)); };
    auto valve_sq_in = [&] { return Fmt_P3(Div(Div(Q(), valve_area), n)); };

    Flow_Row_Results r;
    switch (Mode) {
    case Flow_Mode::Original: r.First = Formed(throat_fps); r.Second = Formed(curtain_dc); break;
    case Flow_Mode::Curtain: r.First = Formed(curtain_fps); r.Second = Formed(curtain_dc); break;
    case Flow_Mode::Throat: r.First = Formed(throat_fps); r.Second = Formed(throat_dc); break;
    case Flow_Mode::Valve: r.First = Formed(valve_fps); r.Second = Formed(valve_dc); break;
    case Flow_Mode::CFM_Sq_In: r.First = Formed(throat_sq_in); r.Second = Formed(valve_sq_in); break;
    }
    return r;
}

Flow_Headings Result_Headings(Flow_Mode Mode) {
    switch (Mode) {
    case Flow_Mode::Curtain: return {"Velocity @ Curtain fps", "Discharge Coefficient"};
    case Flow_Mode::Valve: return {"Velocity @ Valve fps", "Discharge Coefficient"};
    case Flow_Mode::CFM_Sq_In: return {"CFM per Sq In @ Throat", "CFM per Sq In @ Valve"};
    case Flow_Mode::Original:
    case Flow_Mode::Throat: break;
    }
    // Original shares the Throat headings because its first column is also throat velocity; its
    // coefficient differs in area, not in name.
    return {"Velocity @ Throat fps", "Discharge Coefficient"};
}

QString Flow_Mode_Help(Flow_Mode Mode) {
    switch (Mode) {
    case Flow_Mode::Original:
        return "This is the Original and does Velocity at Throat and Discharge Coefficient at Curtain Area.";
    case Flow_Mode::Curtain: return "This does Velocity and Discharge Coefficient at Curtain Area.";
    case Flow_Mode::Throat: return "This does Velocity and Discharge Coefficient at Throat Area.";
    case Flow_Mode::Valve: return "This does Velocity and Discharge Coefficient at Valve Area.";
    case Flow_Mode::CFM_Sq_In: return "CFM flow per Sq. Inch at Throat Area and at Valve Area.";
    }
    return {};
}

}  // namespace airflow
