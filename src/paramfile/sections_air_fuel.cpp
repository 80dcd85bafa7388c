// Keys of the air / fuel / exhaust window (Form4, ";   Data for Air Flow / Fuel /
// Exhaust"): its main calculators, the mass-air, valve and throat, port-flow,
// Mach and port time-area panels. The section is written in runs (orders 0, 20,
// 40, 60); the record runs of the flow-bench, valve-cam and lift tables stand
// between them (orders 10, 30, 50, paramfile/sections_flow_tables.cpp).
#include <QString>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "paramfile/key_builders.h"

namespace pf {
namespace {

// ---- references to the window's arrays

template <int I>
rt::CheckBox* Form4_Check() {
    if (rt::Stops_At<Form4>()) return nullptr;
    return rt::the<Form4>().Check1[I];
}

template <auto Member>
rt::ComboBox* Form4_Combo() {
    if (rt::Stops_At<Form4>()) return nullptr;
    return rt::the<Form4>().*Member;
}

// WriteIT of a Form4 box and its shared value, read into both (the box through f).
#define FORM4_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form4, box), SV(value)), Into(SV(value), BOX(Form4, box), Fmt_Value))
#define FORM4_ITZ(key, box, value) \
    Whole_Key(key, ITZ(BOX(Form4, box), SV(value)), Into(SV(value), BOX(Form4, box), Fmt_F0))
// WriteITT of a Form4 box, read into the box only.
#define FORM4_BOX(key, box, fmt) Number_Key(key, ITT(BOX(Form4, box)), Into_Box(BOX(Form4, box), fmt))
// WriteITT of a Form4 box, read into a shared value and the box. The box keeps
// the figure (the MCSA boxes' 0 stands for the figure worked out from the
// valves), the window works the value out from it: the box shows no value.
#define FORM4_TT(key, box, value) \
    Number_Key(key, ITT(BOX(Form4, box)), Into_Box_Kept(SV(value), BOX(Form4, box), Fmt_Value))

// ---- the stem boxes and their lists, the lists of steps and scales

Reader Stem_Into(rt::TextBox* Form4::*box, rt::ComboBox* Form4::*list) {
    return [box, list](Read_Line& l) {
        const QString t = Fmt_Exact(l.Number(), Fmt_Value);
        Set_Control([] { rt::Reach<Form4>(); }, [box, list, t] {
            Form4& f = rt::the<Form4>();
            (f.*box)->Set_Text(t);
            (f.*list)->Set_Text(t);
        });
    };
}

// The general number text of a shared value; read back by picking the list's item.
template <auto Member>
Writer Value_Text() {
    return [](Line_Writer& w, const Key& k) { w.Write_Line(k.Name, rt::Str_Locale(units::US_Value(Shared.*Member))); };
}

Key List_Key(const QString& name, Writer w, Reader r, int value_start) {
    Key k = Number_Key(name, std::move(w), std::move(r));
    k.What = Kind::Other;  // only the lists' own items read back
    k.Value_Start = value_start;
    return k;
}

// A valve count: its number starts at the second character after "=", so a line
// that ends right after the "=" holds none. Its reader takes a plain number only
// (no exponent) that a count can hold; the writer writes the box text only when
// that reader takes it back, else the count of an empty box.
Key Valve_Count_Key(const QString& name, Box_Ref box, Value_Ref value) {
    auto check = [value](const QString& text) {
        const double v = Num(text);
        if (value.Check) value.Check(v);
    };
    Writer write = [itz = ITZ(box, value), check](Line_Writer& w, const Key& k) {
        Line_Writer line;
        itz(line, k);
        // The text after "Key = ", where the reader starts.
        const QString text = line.Lines.value(0).mid(k.Name.size() + 3);
        if (rt::Try([&] { check(text); })) itz(w, k);
        else w.WriteITZ(k.Name, QString(), 0);
    };
    Key k = Whole_Key(name, std::move(write),
                      Reader([box, value](Read_Line& l) {
                          value.Set(Num(l.Value()));
                          Show_Text(box, Fmt_F0(value.Get()));
                      },
                             [check](Read_Line& l) { check(l.Value()); }));
    k.Value_Start = 2;
    return k;
}

// The keys up to the throat-entry mode; the intake flow-bench rows follow.
const Section_Registrar air_fuel_keys_1(Place::Air_Fuel_Exhaust, 0, [] {
    return std::vector<Key>{
        FORM4_IT("Old Depression", Text15, Old_Depression),
        FORM4_IT("New Depression", Text16, New_Depression),
        FORM4_IT("Old AirFlow", Text17, Old_AirFlow),
        FORM4_IT("BSFC", Text10, BSFC),
        FORM4_IT("Mass Air Flow", Text81, Mass_Air_Flow),
        FORM4_ITZ("Number Injectors", Text14, Number_Injectors),
        FORM4_IT("Duty Cycle", Text12, Duty_Cycle),
        FORM4_IT("Pulse Width", Text41, Pulse_Width),
        FORM4_IT("Lbs Hour", Text6, Lbs_Hour),
        FORM4_IT("New Lbs Hour", Text13, New_Lbs_Hour),
        FORM4_IT("Old Fuel Pressure", Text8, Old_Fuel_Pressure),
        FORM4_IT("New Fuel Pressure", Text9, New_Fuel_Pressure),
        FORM4_IT("Injector Dead Time", Text82, Injector_Dead_Time),
        FORM4_IT("Fuel Pump Flow", Text28, Fuel_Pump_Flow),
        FORM4_IT("Intake Flow", Text19, Intake_Flow),
        FORM4_IT("Exhaust Flow", Text20, Exhaust_Flow),
        FORM4_IT("Intake Exhaust Ratio", Text21, Intake_Exhaust_Ratio),
        FORM4_ITZ("RPM Max Horse Power", Text27, RPM_Max_Horse_Power),
        FORM4_IT("Air Fuel Ratio", Text30, Air_Fuel_Ratio),
        Number_Key("Volumetric Efficiency", ITD(SV(Volumetric_Efficiency)), Into(SV(Volumetric_Efficiency))),
        FORM4_IT("Fuel Flow", Text31, Fuel_Flow),
        FORM4_IT("Carb Size", Text5, Carb_Size),
        Option_Key("Report Option8", &Window_Option<Form4, &Form4::Option8>, 6, false),
        Whole_Key("Peak Torque RPM", ITZ(BOX(Form4, Text32), SV(Peak_Torque_RPM)), Into(SV(Peak_Torque_RPM))),
        Number_Key("Port Diameter", IT(BOX(Form4, Text33), SV(Port_Diameter)), Into(SV(Port_Diameter))),
        FORM4_IT("Tube Length", Text22, Tube_Length),
        FORM4_IT("Tube Diameter", Text23, Tube_Diameter),
        FORM4_ITZ("Affected RPM", Text24, Affected_RPM),
        FORM4_IT("Collector Length", Text25, Collector_Length),
        FORM4_IT("Collector Diameter", Text26, Collector_Diameter),
        FORM4_IT("Air Filter Diameter", Text35, Air_Filter_Diameter),
        Option_Key("AirFuel Option2", &Window_Option<Form4, &Form4::Option2>, 5, false),
        FORM4_BOX("Intake Valve Size", Text42, Fmt_Value),
        Number_Key("Intake Valve Stem Diameter", ITT(BOX(Form4, Text43)), Stem_Into(&Form4::Text43, &Form4::Combo1)),
        FORM4_BOX("Intake Bowl CSA Percent", Text44, Fmt_Value),
        Option_Key("AirFuel Option1", &Window_Option<Form4, &Form4::Option1>, 3, false),
    };
});

// The exhaust valve and throat; the exhaust flow-bench rows and the valve-cam rows follow.
const Section_Registrar air_fuel_keys_2(Place::Air_Fuel_Exhaust, 20, [] {
    return std::vector<Key>{
        FORM4_BOX("Exhaust Valve Size", Text45, Fmt_Value),
        Number_Key("Exhaust Valve Stem Diameter", ITT(BOX(Form4, Text46)), Stem_Into(&Form4::Text46, &Form4::Combo2)),
        FORM4_BOX("Exhaust Bowl CSA Percent", Text47, Fmt_Value),
    };
});

// The fuel type to the valve-to-piston clearance; the lift table follows.
const Section_Registrar air_fuel_keys_3(Place::Air_Fuel_Exhaust, 40, [] {
    return std::vector<Key>{
        Option_Key("Lambda Option", &Window_Option<Form4, &Form4::Option7>, 7, false),
        FORM4_BOX("Degree TDC", Text67, Fmt_Value),
        FORM4_BOX("User DC", Text68, Fmt_Value),
        Valve_Count_Key("Number of Intake Valves", BOX(Form4, Text62), SV(Number_of_Intake_Valves)),
        Valve_Count_Key("Number of Exhaust Valves", BOX(Form4, Text63), SV(Number_of_Exhaust_Valves)),
        FORM4_BOX("Test Depression", Text70, Fmt_Value),
        FORM4_BOX("Graph Max Lift", Text85, Fmt_P3),
        Whole_Key("User Velocity fps", ITT(BOX(Form4, Text83)), Into_Box(BOX(Form4, Text83), Fmt_F0)),
        List_Key("Calculate Every x.xx lift", Value_Text<&Shared_Values::Calculate_Every_Lift>(),
                 Pick_Item(&Form4_Combo<&Form4::Combo3>, Form4::Lift_Step_Items(), SV(Calculate_Every_Lift)), 1),
        List_Key("Scale Size", Value_Text<&Shared_Values::Scale_Size>(),
                 Pick_Item(&Form4_Combo<&Form4::Combo4>, Form4::Scale_Size_Items(), SV(Scale_Size)), 2),
        List_Key("Scale Size 2", Value_Text<&Shared_Values::Scale_Size_2>(),
                 Pick_Item(&Form4_Combo<&Form4::Combo5>, Form4::Scale_Size_2_Items(), SV(Scale_Size_2)), 2),
        FORM4_TT("Intake Valve Angle", Text87, Intake_Valve_Angle),
        FORM4_TT("Exhaust Valve Angle", Text88, Exhaust_Valve_Angle),
        FORM4_BOX("Seat Angle", Text120, Fmt_Value),
        FORM4_BOX("Seat Width", Text121, Fmt_Value),
        FORM4_BOX("Exh Seat Angle", Text122, Fmt_Value),
        FORM4_BOX("Exh Seat Width", Text123, Fmt_Value),
        FORM4_TT("Intake MCSA", Text89, Intake_MCSA),
        FORM4_TT("Exhaust MCSA", Text90, Exhaust_MCSA),
        FORM4_BOX("A-F Advance Retard", Text91, Fmt_Value),
        FORM4_BOX("Exh Advance Retard", Text93, Fmt_Value),
        FORM4_BOX("A-F Lobe Sep Angle", Text92, Fmt_Value),
        FORM4_BOX("Valve to Piston Cl", Text94, Fmt_Value),
    };
});

// The Helmholtz factor to the Mach number, the end of the section.
const Section_Registrar air_fuel_keys_4(Place::Air_Fuel_Exhaust, 60, [] {
    return std::vector<Key>{
        FORM4_BOX("H Factor", Text114, Fmt_Value),
        Option_Key("AirFuel Option5", &Window_Option<Form4, &Form4::Option5>, 12, true),
        Switch_Key("Show Dots", &Form4_Check<0>),
        Switch_Key("Show Large Grouping", &Form4_Check<1>),
        Switch_Key("Circle", &Form4_Check<2>),
        Switch_Key("Line", &Form4_Check<3>),
        Switch_Key("DOHC", &Form4_Check<5>),
        Switch_Key("Single Grouping", &Form4_Check<7>),
        Number_Key("Intake Lash", IT(BOX(Form4, Text73), SV(Intake_Lash)), Into(SV(Intake_Lash))),
        FORM4_BOX("Intake Open BTDC", Text74, Fmt_Value),
        Number_Key("Exhaust Lash", IT(BOX(Form4, Text76), SV(Exhaust_Lash)), Into(SV(Exhaust_Lash))),
        FORM4_BOX("Exhaust Open BBDC", Text77, Fmt_Value),
        FORM4_IT("Mach Valve Diameter", Text54, Mach_Valve_Diameter),
        FORM4_IT("Mach Valve Lift", Text55, Valve_Lift),
        FORM4_IT("Mach Number", Text56, Mach_Number),
    };
});

}  // namespace
}  // namespace pf
