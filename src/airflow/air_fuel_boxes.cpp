// The boxes of the air / fuel window as tables: every input box with its caption,
// design text, colour, key filter and leaving check, the result boxes, the tables
// of the flow bench, the cam details and the lift checkpoints; then the option
// groups, check boxes and lists, the stem lists and their handlers.
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <array>
#include <functional>

#include "airflow/air_fuel_window.h"
#include "airflow/injectors.h"
#include "common/box_binding.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "common/start_figures.h"
#include "runtime/dialogs.h"
#include "runtime/vb.h"

namespace {

const QColor Light_Yellow(255, 255, 192);  // boxes that only feed calculations
const QColor Light_Green(192, 255, 192);   // boxes that a button can also fill
const QColor Light_Red(255, 192, 192);     // result boxes, locked

enum class Colour { Yellow, Green, Red };
// Keys: the box's key filter; Result: a box that is only a result (locked, no
// typing and no paste, common/box_table.h).
enum class Keys { Decimal, Whole, Signed, Result };
// On leaving: the check the box runs.
enum class Leave { None, Not_Zero, Not_Blank, Duty_Cycle };

// Where a run of boxes goes: the frame, and the column within it.
enum class Place {
    Main_Left, Main_Middle, Main_Right, Air_Flow, Conversion_Old, Conversion_New, Conversion_Result, Filter,
    Exhaust, EFI, Mach, Valves_Intake, Valves_Exhaust, MCSA, Time_Area_Events, Time_Area_Analysis,
    Calc_CSA, Calc_Average, Calc_FPS, Calc_Taper, Cam_Details, Mass_Air_First, Mass_Air_Second,
    Mass_Air_Fuel, Port_Flow, Flow_Bench,
};

struct Air_Fuel_Box {
    rt::TextBox* Form4::*member;
    const char* name;
    const char* caption;
    Place place;
    const char* text;
    Colour colour;
    Keys keys;
    Leave leave = Leave::None;
    int max_length = 0;  // typing limit; 0: none
    Result_Domain domain = Result_Domain::Undeclared;  // the figures it can show as a result
};

using C = Colour;
using K = Keys;
using L = Leave;
using P = Place;
using D = Result_Domain;
const Air_Fuel_Box Box_Designs[] = {
    // ---- main frame "Air Fuel Flow Details"
    {&Form4::Text1, "Text1", "Engine Size", P::Main_Left, "327", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text2, "Text2", "RPM", P::Main_Left, "6500", C::Green, K::Whole, L::None, 0, D::Above_Zero},
    {&Form4::Text3, "Text3", "Horsepower", P::Main_Left, "1295", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text4, "Text4", "Blower Pressure", P::Main_Left, "7.5", C::Green, K::Decimal, L::None, 0, D::Any},
    {&Form4::Text30, "Text30", "Air Fuel Ratio / Lambda Value", P::Main_Left, "12.5", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text27, "Text27", "RPM Max HP", P::Main_Left, "6500", C::Green, K::Whole, L::None, 0, D::Above_Zero},
    {&Form4::Text84, "Text84", "Comp Ratio", P::Main_Left, "12.5", C::Yellow, K::Decimal, L::Not_Zero, 0, D::Above_One},
    {&Form4::Text5, "Text5", "Carb Size", P::Main_Middle, "650", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text11, "Text11", "Volumetric Efficiency", P::Main_Middle, ".85", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text29, "Text29", "Number of Cylinders", P::Main_Middle, "8", C::Yellow, K::Whole, L::None, 0, D::Above_Zero},
    {&Form4::Text33, "Text33", "Port Diam", P::Main_Middle, "2.25", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text34, "Text34", "Intake Runner Len", P::Main_Middle, "7.55", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text32, "Text32", "Peak Torque RPM", P::Main_Middle, "5900", C::Green, K::Whole, L::None, 0, D::Above_Zero},
    {&Form4::Text39, "Text39", "Alcohol Horsepower", P::Main_Middle, "575", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text10, "Text10", "BSFC", P::Main_Middle, ".5", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text86, "Text86", "Carb Size Race", P::Main_Right, "801", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text124, "Text124", "Vac @ WOT", P::Main_Right, "0.9877", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    // ---- inner frames "Air Flow", "Air Flow Conversion", "Air Filter"
    {&Form4::Text19, "Text19", "Intake Flow", P::Air_Flow, "300.0", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text20, "Text20", "Exhaust Flow", P::Air_Flow, "210.0", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text21, "Text21", "Intake Exhaust Ratio", P::Air_Flow, ".7", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text15, "Text15", "Old Depression", P::Conversion_Old, "5.0", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text16, "Text16", "New Depression", P::Conversion_New, "28.0", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text17, "Text17", "Old Air Flow", P::Conversion_New, "105.0", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text18, "Text18", "New Air Flow", P::Conversion_Result, "248.475", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text35, "Text35", "Filter Diameter", P::Filter, "14.0", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text36, "Text36", "Filter Height", P::Filter, "1.929", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text37, "Text37", "Filter Sq Inches", P::Filter, "84.83", C::Red, K::Result, L::None, 0, D::Above_Zero},
    // ---- "Exhaust/Header"
    {&Form4::Text22, "Text22", "Tube Length", P::Exhaust, "28.0", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text23, "Text23", "Tube Diameter", P::Exhaust, "1.75", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text25, "Text25", "Collector Length", P::Exhaust, "18.0", C::Yellow, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text26, "Text26", "Collector Diameter", P::Exhaust, "4.00", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text38, "Text38", "Exhaust System Flow", P::Exhaust, "678", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text24, "Text24", "Affected RPM", P::Exhaust, "7500", C::Green, K::Whole, L::None, 0, D::Above_Zero},
    // ---- "EFI - Injector Sizing"
    {&Form4::Text6, "Text6", "Injector Size lbs/hr", P::EFI, "18.0", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text13, "Text13", "Injector Size-New", P::EFI, "20.23994", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text8, "Text8", "Fuel Pressure", P::EFI, "43.5", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text9, "Text9", "New Fuel Pressure", P::EFI, "55.0", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text12, "Text12", "Duty Cycle", P::EFI, ".85", C::Green, K::Decimal, L::Duty_Cycle, 0, D::Above_Zero},
    {&Form4::Text125, "Text125", "New Duty Cycle", P::EFI, ".7559", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text14, "Text14", "Number of Injector", P::EFI, "8", C::Yellow, K::Whole, L::None, 0, D::Above_Zero},
    {&Form4::Text28, "Text28", "Min Fuel Pump Flow", P::EFI, "19.5", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text40, "Text40", "Throttle Body Flow in CFM", P::EFI, "578.3", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text31, "Text31", "Fuel Flow Lbs per Hour", P::EFI, "225.3", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text41, "Text41", "Pulse Width in Milliseconds", P::EFI, "15.6923", C::Green, K::Decimal, L::None, 0, D::Above_Zero},
    {&Form4::Text82, "Text82", "Injector Dead Time in Milliseconds", P::EFI, "0.0", C::Yellow, K::Decimal, L::Not_Blank, 0, D::Zero_Or_Above},
    // ---- "Valve Mach Sizing / Helmholtz Tuning"
    {&Form4::Text52, "Text52", "Bore", P::Mach, "4.0", C::Yellow, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text53, "Text53", "Stroke", P::Mach, "20.23994", C::Yellow, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text56, "Text56", "Mach Number", P::Mach, ".4321", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text54, "Text54", "Valve Diameter", P::Mach, "2.02", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text55, "Text55", "Valve Lift", P::Mach, "0.888", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text95, "Text95", "Velocity", P::Mach, "321", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text96, "Text96", "C S A", P::Mach, "3.4321", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text97, "Text97", "C D", P::Mach, "0.321", C::Yellow, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text98, "Text98", "Number of Ports / Valves", P::Mach, "1", C::Yellow, K::Whole, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text99, "Text99", "Speed of Sound", P::Mach, "1150", C::Yellow, K::Whole, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text114, "Text114", "H Factor", P::Mach, "77", C::Yellow, K::Whole, L::Not_Zero, 2, D::Above_Zero},
    // ---- "Valve and Throat Sizing" (the stem boxes lie hidden under their lists).
    // The intake valve size refuses blank or zero like the exhaust one: every
    // analysis divides by it.
    {&Form4::Text42, "Text42", "Intake Valve Size", P::Valves_Intake, "2.02", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text120, "Text120", "Seat Angle", P::Valves_Intake, "45", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text43, "Text43", "Intake Valve Stem Diameter", P::Valves_Intake, "0.3415", C::Yellow, K::Decimal},
    {&Form4::Text44, "Text44", "Intake Throat CSA", P::Valves_Intake, "0.91", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text121, "Text121", "Seat Width", P::Valves_Intake, ".08", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text62, "Text62", "Number of Intake Valves", P::Valves_Intake, "1", C::Yellow, K::Whole, L::Not_Zero,
     1},
    {&Form4::Text45, "Text45", "Exhaust Valve Size", P::Valves_Exhaust, "1.60", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text122, "Text122", "Seat Angle", P::Valves_Exhaust, "45", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text46, "Text46", "Exhaust Valve Stem Diameter", P::Valves_Exhaust, "0.3415", C::Yellow, K::Decimal,
     L::Not_Zero},
    {&Form4::Text47, "Text47", "Exhaust Throat CSA", P::Valves_Exhaust, "0.91", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text123, "Text123", "Seat Width", P::Valves_Exhaust, ".08", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text63, "Text63", "Number of Exhaust Valves", P::Valves_Exhaust, "1", C::Yellow, K::Whole,
     L::Not_Zero, 1},
    {&Form4::Text89, "Text89", "Intake Port MCSA", P::MCSA, "0.0", C::Yellow, K::Decimal, L::Not_Blank},
    {&Form4::Text90, "Text90", "Exhaust Port MCSA", P::MCSA, "0.0", C::Yellow, K::Decimal, L::Not_Blank},
    // ---- "Port Time Area"
    {&Form4::Text72, "Text72", "Intake Rocker Arm Ratio", P::Time_Area_Events, "1.50", C::Yellow, K::Decimal,
     L::Not_Zero},
    {&Form4::Text73, "Text73", "Intake Lash", P::Time_Area_Events, "0.024", C::Yellow, K::Decimal, L::Not_Blank},
    {&Form4::Text74, "Text74", "Degrees BTDC Intake Open", P::Time_Area_Events, "120.0", C::Yellow, K::Decimal,
     L::Not_Blank},
    {&Form4::Text75, "Text75", "Exhaust Rocker Arm Ratio", P::Time_Area_Events, "1.50", C::Yellow, K::Decimal,
     L::Not_Zero},
    {&Form4::Text76, "Text76", "Exhaust Lash", P::Time_Area_Events, "0.030", C::Yellow, K::Decimal, L::Not_Blank},
    {&Form4::Text77, "Text77", "Degrees BBDC Exhaust Open", P::Time_Area_Events, "340.0", C::Yellow, K::Decimal,
     L::Not_Blank},
    {&Form4::Text87, "Text87", "Intake Valve Angle", P::Time_Area_Analysis, "23.0", C::Yellow, K::Decimal,
     L::Not_Blank},
    {&Form4::Text88, "Text88", "Exhaust Valve Angle", P::Time_Area_Analysis, "23.0", C::Yellow, K::Decimal,
     L::Not_Blank},
    {&Form4::Text92, "Text92", "LSA Increase Decrease (-)", P::Time_Area_Analysis, "0.0", C::Yellow, K::Signed,
     L::Not_Blank},
    {&Form4::Text91, "Text91", "Advance Retard (-) / Intake", P::Time_Area_Analysis, "0.0", C::Yellow, K::Signed,
     L::Not_Blank},
    {&Form4::Text93, "Text93", "Advance Retard (-) / Exhaust DOHC", P::Time_Area_Analysis, "0.0", C::Yellow,
     K::Signed, L::Not_Blank},
    {&Form4::Text94, "Text94", "Valve to Piston Clearance @ TDC", P::Time_Area_Analysis, "0.0", C::Yellow,
     K::Decimal, L::Not_Blank},
    // ---- "Calculators", four groups
    {&Form4::Text109, "Text109", "Port Height", P::Calc_CSA, "1.95", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text108, "Text108", "Port Width", P::Calc_CSA, "1.5", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text105, "Text105", "Top Left Arc", P::Calc_CSA, ".15", C::Yellow, K::Decimal, L::Not_Blank},
    {&Form4::Text107, "Text107", "Top Right Arc", P::Calc_CSA, "0.25", C::Yellow, K::Decimal, L::Not_Blank},
    {&Form4::Text106, "Text106", "Bottom Left Arc", P::Calc_CSA, "0.375", C::Yellow, K::Decimal, L::Not_Blank},
    {&Form4::Text104, "Text104", "Bottom Right Arc", P::Calc_CSA, "0.0", C::Yellow, K::Decimal, L::Not_Blank},
    {&Form4::Text100, "Text100", "Port CSA", P::Calc_CSA, "2.9129", C::Red, K::Result, L::None, 0, D::Above_Zero},
    {&Form4::Text103, "Text103", "Port cc's", P::Calc_Average, "165.5", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text110, "Text110", "Port Length", P::Calc_Average, "5.168", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text111, "Text111", "Port Avg CSA", P::Calc_Average, "1.9542", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text102, "Text102", "Air Speed / Port Velocity", P::Calc_FPS, "277.33", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text101, "Text101", "CFM", P::Calc_FPS, "312", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text112, "Text112", "CSA", P::Calc_FPS, "2.7", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text115, "Text115", "Small End Diameter", P::Calc_Taper, "2.0", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text116, "Text116", "Large End Diameter", P::Calc_Taper, "4.0", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text117, "Text117", "Taper Degrees", P::Calc_Taper, "2.436", C::Green, K::Decimal, L::Not_Zero, 0, D::Any},
    {&Form4::Text118, "Text118", "Port Length", P::Calc_Taper, "23.5", C::Green, K::Decimal, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text119, "Text119", "Side Length", P::Calc_Taper, "23.52", C::Red, K::Result, L::None, 0, D::Above_Zero},
    // ---- "Valve - Cam Details" (single boxes above the cam table)
    {&Form4::Text64, "Text64", "Bore", P::Cam_Details, "4.0", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text65, "Text65", "Stroke", P::Cam_Details, "3.25", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text66, "Text66", "RPM", P::Cam_Details, "6500", C::Yellow, K::Whole, L::Not_Zero, 0, D::Above_Zero},
    {&Form4::Text57, "Text57", "Rod Lenght", P::Cam_Details, "5.7", C::Yellow, K::Decimal, L::Not_Zero},
    {&Form4::Text67, "Text67", "Degrees TDC / Intake Centerline", P::Cam_Details, "222", C::Yellow, K::Decimal,
     L::Not_Zero},
    {&Form4::Text68, "Text68", "User DC", P::Cam_Details, "0.5", C::Yellow, K::Decimal, L::Not_Zero},
    // ---- "Mass Air Flow"
    {&Form4::Text71, "Text71", "Inlet Temperature", P::Mass_Air_First, "104.0", C::Green, K::Decimal, L::Not_Zero, 0, D::Any},
    {&Form4::Text79, "Text79", "Barometric Pressure", P::Mass_Air_First, "29.53", C::Green, K::Decimal, L::Not_Zero, 0,
     D::Above_Zero},
    {&Form4::Text80, "Text80", "Mass Air Flow kg/s * 1000 = g/s", P::Mass_Air_Second, ".274", C::Green, K::Decimal,
     L::None, 0, D::Above_Zero},
    {&Form4::Text81, "Text81", "Mass Air Flow lbs/hr", P::Mass_Air_Second, "2176.8", C::Green, K::Decimal, L::Not_Zero, 0,
     D::Above_Zero},
    {&Form4::Text69, "Text69", "Mass Fuel Flow lbs/hr", P::Mass_Air_Fuel, "203.8", C::Green, K::Decimal, L::None, 0,
     D::Above_Zero},
    // ---- "Port Flow / CSA"
    {&Form4::Text85, "Text85", "Graph - Max Lift", P::Port_Flow, "1.20", C::Yellow, K::Decimal, L::Not_Zero, 4},
    {&Form4::Text83, "Text83", "USER Velocity - fps", P::Port_Flow, "280", C::Yellow, K::Whole, L::Not_Zero, 4},
    // ---- "Air Flow Details"
    {&Form4::Text70, "Text70", "Test Pressure", P::Flow_Bench, "28", C::Yellow, K::Decimal, L::Not_Zero},
};

// A span across a panel's grid, so that a table does not widen the box column.
constexpr int Whole_Width = 40;

// Result boxes that the Tab key still reaches.
bool Result_Tab_Stop(const QString& name) { return name == "Text86" || name == "Text119"; }

const char* const Bench_Lifts[16] = {".100", ".200", ".300", ".400", ".500", ".550", ".600", ".650",
                                     ".700", ".750", ".800", ".850", ".900", "1.00", "1.100", "1.200"};
const char* const Bench_Flows[32] = {"85",  "166", "229", "294", "350", "400", "425", "430", "435", "437", "439",
                                     "440", "438", "0",   "0",   "0",   "66",  "114", "168", "215", "238", "255",
                                     "266", "280", "285", "290", "292", "291", "0",   "0",   "0",   "0"};
const char* const Cam_Lifts[16] = {".008", ".050", ".100", ".150", ".200", ".250", ".300", ".350",
                                   ".400", ".450", ".500", ".600", ".700", ".800", ".900", "1.000"};
const char* const Cam_Durations[32] = {"288", "235", "210", "190", "175", "155", "135", "115", "95",  "85", "70",
                                       "58",  "44",  "30",  "22",  "5",   "300", "250", "235", "205", "190", "175",
                                       "155", "135", "115", "95",  "75",  "63",  "47",  "33",  "22",  "5"};

// The 18 rows of the valve-stem lists: a size, a bar and the diameter in inches.
const char* const Stem_Rows[18] = {
    "      | 0.247",  " 1/4  | 0.25",     "      | 0.2755",   " 9/32 | 0.28125",  "      | 0.310",
    " 5/16 | 0.3125", "11/32 | 0.34375",  " 3/8  | 0.375",    " 4mm  | 0.15748",  "4.5mm | 0.177165",
    " 5mm  | 0.19685", "5.5mm | 0.216535", "6mm   | 0.23622",  "6.55mm| 0.257874", " 7mm  | 0.275591",
    "7.1mm | 0.279528", " 8mm  | 0.314961", " 9mm  | 0.354331",
};

void Set_Colour(QWidget* w, Colour c) {
    // The boxes of one colour mostly start from one palette: the coloured one is
    // made once and shared while they do.
    struct Made {
        bool made = false;
        QPalette from, coloured;
    };
    static Made made[3];
    Made& m = made[int(c)];
    const QPalette p = w->palette();
    if (!m.made || !p.isCopyOf(m.from) || p.resolveMask() != m.from.resolveMask()) {
        QPalette coloured = p;
        coloured.setColor(QPalette::Base, c == Colour::Yellow ? Light_Yellow : c == Colour::Green ? Light_Green : Light_Red);
        m = {true, p, coloured};
    }
    w->setPalette(m.coloured);
}

// The key filter and leaving check of one box.
void Wire_Box(rt::TextBox* b, Keys keys, Leave leave, Colour colour) {
    b->setAlignment(Qt::AlignCenter);
    Set_Colour(b, colour);
    if (keys == Keys::Result) {
        Make_Result_Only(b);
        if (!Result_Tab_Stop(b->objectName())) b->setFocusPolicy(Qt::ClickFocus);
        return;
    }
    const Key_Filter filter = keys == Keys::Whole    ? Key_Filter::Digits
                              : keys == Keys::Signed ? Key_Filter::Signed_Decimal
                                                     : Key_Filter::Decimal;
    const Leave_Check check = leave == Leave::Not_Zero    ? Leave_Check::Not_Zero
                              : leave == Leave::Not_Blank ? Leave_Check::Blank_Num
                                                          : Leave_Check::None;
    Wire_Input(b, filter, check);
}

// A table cell: "not blank, array" shows the blank message and keeps the focus
// in the cell, as every box's check for a blank does.
void Wire_Cell(rt::TextBox* b, Colour colour, bool input) {
    if (!input) {
        Wire_Box(b, Keys::Result, Leave::None, colour);
        return;
    }
    Wire_Box(b, Keys::Decimal, Leave::None, colour);
    b->LostFocus = [b] { Check_Blank_Num(b); };
}

// Moves a box and its caption to another row and column pair of their grid.
void Move_Pair(QGridLayout* grid, rt::TextBox* box, int row, int column) {
    for (QLabel* l : grid->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() != box) continue;
        grid->removeWidget(l);
        grid->addWidget(l, row, column);
    }
    grid->removeWidget(box);
    grid->addWidget(box, row, column + 1);
}

// The grid row of a widget.
int Row_Of(QGridLayout* grid, QWidget* w) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
    return row;
}

// Puts a box (and its caption) beside another, on the right of its row.
void Beside(QGridLayout* grid, rt::TextBox* left, rt::TextBox* right) { Move_Pair(grid, right, Row_Of(grid, left), 2); }

}  // namespace

// ------------------------------------------------------------ building the boxes

void Form4::Build_Boxes() {
    // The frames and columns the runs of boxes go into, made as the layout
    // reaches them.
    rt::Grid_Builder& main = Boxes_Of(Frame1);
    auto run = [this](Place where, rt::Grid_Builder& into) {
        for (const Air_Fuel_Box& d : Box_Designs) {
            if (d.place != where) continue;
            const QString name = QString::fromLatin1(d.name);
            // The captions carry no element number: this window's Label1 elements
            // are numbered as its own (62 "Sub Screens", 91 the MCSA note, 50, 51,
            // 55 and 56 the flow bench's result headings).
            rt::TextBox* b = into.box(QStringLiteral("Label1"), QString::fromLatin1(d.caption), name,
                                      QString::fromLatin1(d.text));
            b->MaxLength = d.max_length;
            b->setMaximumWidth(120);
            Wire_Box(b, d.keys, d.leave, d.colour);
            if (d.domain != Result_Domain::Undeclared) Declare_Domain(b, d.domain, QString::fromLatin1(d.caption));
            this->*d.member = b;
        }
    };
    auto inner = [this](rt::Grid_Builder& host, const char* name, const char* caption, rt::Frame** out) {
        rt::Grid_Builder b = host.frame(QString::fromLatin1(name), QString::fromLatin1(caption), out);
        panels_.push_back({*out, b, nullptr});
        return b;
    };

    // Main frame: three columns, each laid out on its own: two columns of boxes
    // with "Set Lambda Fuel" and "Air Flow" under the first, and "Carb Size Race",
    // "Vac @ WOT", "Air Flow Conversion" and "Air Filter" at the right.
    auto column = [this, &main](int c) {
        auto* w = new QWidget(main.host());
        auto* g = new QGridLayout(w);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(2);
        main.grid()->addWidget(w, 0, c, Qt::AlignTop);
        screen_columns_.push_back(w);
        return rt::Grid_Builder(w, g);
    };
    rt::Grid_Builder left = column(0), middle = column(1), right = column(2);
    run(Place::Main_Left, left);
    Command35[1] = left.button("Command35", "Set Lambda Fuel", QString::fromLatin1("Select the Fuel Type for Lambda Value."),
                               [this] { Command35_Click(1); });
    rt::Set_Index(Command35[1], 1);
    Command35[1]->MouseMove = [this] { Show_Help_Label(QString()); };
    rt::Grid_Builder air_flow = inner(left, "Frame6", "Air Flow", &Frame6);
    run(Place::Air_Flow, air_flow);
    run(Place::Main_Middle, middle);
    run(Place::Main_Right, right);
    rt::Grid_Builder conversion = inner(right, "Frame4", "Air Flow Conversion", &Frame4);
    run(Place::Conversion_Old, conversion);
    Frame14 = new rt::Frame("Frame14", QString(), Frame4);
    auto* units = new QHBoxLayout(Frame14);
    units->setContentsMargins(2, 0, 2, 0);
    Option3[0] = new rt::OptionButton("Option3", "Inch Water", Frame14);
    Option3[1] = new rt::OptionButton("Option3", "mm Water", Frame14);
    for (int i = 0; i < 2; ++i) rt::Set_Index(Option3[size_t(i)], i), units->addWidget(Option3[size_t(i)]);
    Option3[0]->setChecked(true);
    conversion.place(Frame14);
    run(Place::Conversion_New, conversion);
    auto* flow_units = new QWidget(Frame4);
    auto* flow_units_row = new QHBoxLayout(flow_units);
    flow_units_row->setContentsMargins(2, 0, 2, 0);
    Option4[0] = new rt::OptionButton("Option4", "CFM", flow_units);
    Option4[1] = new rt::OptionButton("Option4", "M^3/s", flow_units);
    for (int i = 0; i < 2; ++i) rt::Set_Index(Option4[size_t(i)], i), flow_units_row->addWidget(Option4[size_t(i)]);
    Option4[0]->setChecked(true);
    conversion.place(flow_units);
    run(Place::Conversion_Result, conversion);
    rt::Grid_Builder filter = inner(right, "Frame5", "Air Filter", &Frame5);
    run(Place::Filter, filter);
    // Later buttons of these frames go under their boxes.
    Boxes_Of(Frame4) = conversion;
    Boxes_Of(Frame5) = filter;
    Boxes_Of(Frame6) = air_flow;
    for (rt::Frame* f : {Frame4, Frame5}) Hide_Help_Over(f);

    // Panels with one column of boxes.
    run(Place::Exhaust, Boxes_Of(Frame2));
    run(Place::EFI, Boxes_Of(Frame3));
    // The injector size in other units: the two cells of Text7.
    for (int i = 0; i < 2; ++i) {
        rt::TextBox* b = Boxes_Of(Frame3).box(QStringLiteral("Label1"),
                                              i == 0 ? QStringLiteral("Injector Size grams/min")
                                                     : QStringLiteral("Injector Size cc's/min"),
                                              QStringLiteral("Text7"), i == 0 ? "225.3" : "325.3");
        rt::Set_Index(b, i);
        b->setMaximumWidth(120);
        Wire_Box(b, Keys::Result, Leave::None, Colour::Red);
        Declare_Domain(b, Result_Domain::Above_Zero, i == 0 ? QStringLiteral("Injector Size grams/min")
                                                            : QStringLiteral("Injector Size cc's/min"));
        Text7[size_t(i)] = b;
    }
    Text12->LostFocus = [this] { Text12_LostFocus(); };
    run(Place::Mach, Boxes_Of(Frame7));

    // "Valve and Throat Sizing": the intake side, then the exhaust side; each stem
    // list lies over its hidden stem box.
    rt::Grid_Builder& valves = Boxes_Of(Frame8);
    run(Place::Valves_Intake, valves);
    run(Place::Valves_Exhaust, valves);
    // The seat boxes stand beside their valve and throat boxes.
    Beside(valves.grid(), Text42, Text120);
    Beside(valves.grid(), Text44, Text121);
    Beside(valves.grid(), Text45, Text122);
    Beside(valves.grid(), Text47, Text123);
    auto lay_over = [&valves](rt::TextBox* stem, rt::ComboBox* list) {
        int row = 0, column = 0, rs = 0, cs = 0;
        valves.grid()->getItemPosition(valves.grid()->indexOf(stem), &row, &column, &rs, &cs);
        valves.grid()->addWidget(list, row, column);
        stem->hide();
    };
    Combo1 = new rt::ComboBox("Combo1", true, Frame8);
    Combo2 = new rt::ComboBox("Combo2", true, Frame8);
    for (rt::ComboBox* c : {Combo1, Combo2}) {
        c->setFont(QFont(QStringLiteral("Courier New"), c->font().pointSize()));
        Set_Colour(c->lineEdit(), Colour::Yellow);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->installEventFilter(this);
        // Typing and pasting pass the decimal filter with the text the list's line keeps.
        rt::Filter_Typing(
            c->lineEdit(), [c](int& k) { Key_Decimal2(rt::Text_Kept(c->lineEdit()), k); },
            [](const QString& kept, const QString& pasted) { return Filter_Pasted(Key_Filter::Decimal, kept, pasted); });
    }
    lay_over(Text43, Combo1);
    lay_over(Text46, Combo2);
    auto* note = valves.label(QStringLiteral("Label1"), QStringLiteral("Only used by the Analyze Flow Data Form - Sq. In"));
    rt::Set_Index(note, 91);
    note->setWordWrap(true);
    run(Place::MCSA, valves);

    // "Port Time Area": the valve events, then the analysis settings.
    rt::Grid_Builder& time_area = Boxes_Of(Frame9);
    run(Place::Time_Area_Events, time_area);
    time_area.next_column();
    time_area.label(QStringLiteral("Label1"), QStringLiteral("Only used by the Port Time Area2 / Graphing"))
        ->setWordWrap(true);
    run(Place::Time_Area_Analysis, time_area);

    // "Calculators": four groups under their headings.
    rt::Grid_Builder& calculators = Boxes_Of(Frame10);
    // Each of the first three groups ends with its result diameter (Text126).
    auto group = [&](const char* heading, Place where, int diameter) {
        rt::Label* h = calculators.label(QStringLiteral("Label1"), QString::fromLatin1(heading));
        QFont bold = h->font();
        bold.setBold(true);
        h->setFont(bold);
        run(where, calculators);
        if (diameter < 0) return;
        static const char* const design[3] = {"1.914", "1.577", "1.854"};
        rt::TextBox* b = calculators.box(QStringLiteral("Label1"), QStringLiteral("Diameter"), QStringLiteral("Text126"),
                                         QString::fromLatin1(design[diameter]));
        rt::Set_Index(b, diameter);
        b->setMaximumWidth(120);
        Wire_Box(b, Keys::Result, Leave::None, Colour::Red);
        Declare_Domain(b, Result_Domain::Above_Zero, QStringLiteral("Diameter"));
        Text126[size_t(diameter)] = b;
    };
    group("Port CSA", Place::Calc_CSA, 0);
    group("Port Average CSA", Place::Calc_Average, 1);
    calculators.next_column();
    group("Port FPS / CFM / CSA", Place::Calc_FPS, 2);
    group("Port Taper", Place::Calc_Taper, -1);
    Text111->setFocusPolicy(Qt::ClickFocus);

    // "Mass Air Flow": inlet air, then the mass flows.
    rt::Grid_Builder& mass = Boxes_Of(Frame13);
    run(Place::Mass_Air_First, mass);
    run(Place::Mass_Air_Second, mass);
    run(Place::Mass_Air_Fuel, mass);
    // Temperature beside barometer, the two mass air flows side by side, the
    // fuel flow on the right of the third row.
    Beside(mass.grid(), Text71, Text79);
    Move_Pair(mass.grid(), Text80, Row_Of(mass.grid(), Text71) + 1, 0);
    Beside(mass.grid(), Text80, Text81);
    Move_Pair(mass.grid(), Text69, Row_Of(mass.grid(), Text80) + 1, 2);
    // Port flow, and the flow bench's test pressure above its table.
    run(Place::Port_Flow, Boxes_Of(Frame15));
    {
        // The six single boxes in one row, each under its caption.
        rt::Grid_Builder& cam = Boxes_Of(Frame12);
        auto* singles = new QWidget(Frame12);
        auto* singles_grid = new QGridLayout(singles);
        singles_grid->setContentsMargins(0, 0, 0, 0);
        singles_grid->setVerticalSpacing(1);
        rt::Grid_Builder row(singles, singles_grid);
        run(Place::Cam_Details, row);
        int column = 0;
        for (rt::TextBox* b : {Text64, Text65, Text66, Text57, Text67, Text68}) {
            for (QLabel* l : singles->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (l->buddy() != b) continue;
                singles_grid->removeWidget(l);
                singles_grid->addWidget(l, 0, column, Qt::AlignBottom | Qt::AlignHCenter);
            }
            singles_grid->removeWidget(b);
            singles_grid->addWidget(b, 1, column++, Qt::AlignHCenter);
        }
        singles_grid->setColumnStretch(column, 1);
        cam.place(singles, Whole_Width);
    }
    run(Place::Flow_Bench, Boxes_Of(Frame11));

    // The tables: intake rows 0-15 and exhaust rows 16-31 side by side, two input
    // columns and two result columns each.
    static const char* const bench_names[4] = {"Text48", "Text49", "Text50", "Text51"};
    static const char* const cam_names[4] = {"Text58", "Text59", "Text60", "Text61"};
    tables_[0] = {nullptr, {&cells_.Text48, &cells_.Text49, &cells_.Text50, &cells_.Text51}, bench_names, Bench_Lifts,
                  Bench_Flows};
    tables_[1] = {nullptr, {&cells_.Text58, &cells_.Text59, &cells_.Text60, &cells_.Text61}, cam_names, Cam_Lifts,
                  Cam_Durations};
    static const char* const bench_captions[4] = {"Valve Lift", "Flow CFM @ Test Pressure", "Velocity @ Throat",
                                                  "Discharge Coefficient"};
    static const char* const cam_captions[4] = {"Valve Lift", "Duration", "Time Port Area cm^2",
                                                "Time Port Area cm^2/cc"};
    Build_Table(Frame11, bench_captions, tables_[0]);
    Build_Table(Frame12, cam_captions, tables_[1]);

    // "Cam Lift Duration - Table": 28 checkpoint lifts; the first stays 0.000.
    auto* lifts = new QWidget(Frame17);
    auto* lifts_grid = new QGridLayout(lifts);
    lifts_grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 28; ++i) {
        static const double first[5] = {0.0, 0.006, 0.010, 0.020, 0.040};
        const double lift = i < 5 ? first[i] : 0.05 * (i - 4);
        auto* b = new rt::TextBox("Text113", lifts, QString::asprintf("%.3f", lift));
        rt::Set_Index(b, i);
        Wire_Cell(b, Colour::Yellow, true);
        if (i == 0) b->Set_Locked(true), b->setEnabled(false);
        // "Done" only sorts the checkpoints: it moves the texts typed, whatever they are.
        Declare_Domain(b, Result_Domain::Any, QStringLiteral("Lift"));
        lifts_grid->addWidget(b, i % 14, i / 14);  // 0-13 on the left, 14-27 on the right
        Text113[size_t(i)] = b;
    }
    Boxes_Of(Frame17).place(lifts);
}

namespace {

// Holds a table cell's place until the cell is built: it asks for the room the
// first cell of its column asks for (all the cells of a column are alike), so the
// table, its panel and the window have the same size before the cells are built
// as after.
class Cell_Place : public QLayoutItem {
public:
    explicit Cell_Place(QLayoutItem* first) : first_(first) {}
    QSize sizeHint() const override { return first_->sizeHint(); }
    QSize minimumSize() const override { return first_->minimumSize(); }
    QSize maximumSize() const override { return first_->maximumSize(); }
    Qt::Orientations expandingDirections() const override { return first_->expandingDirections(); }
    QSizePolicy::ControlTypes controlTypes() const override { return first_->controlTypes(); }
    bool isEmpty() const override { return first_->isEmpty(); }
    void setGeometry(const QRect& r) override { geometry_ = r; }
    QRect geometry() const override { return geometry_; }

private:
    QLayoutItem* first_;  // the layout item of the column's first cell
    QRect geometry_;
};

}  // namespace

void Form4::Build_Table(rt::Frame* Panel, const char* const* Captions, Table_Parts& Parts) {
    auto* w = new QWidget(Panel);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    Parts.Grid = g;
    for (int side = 0; side < 2; ++side) {
        auto* heading = new rt::Label("Label1", side == 0 ? "Intake" : "Exhaust", w);
        g->addWidget(heading, 0, side * 5, 1, 4, Qt::AlignHCenter);
        for (int c = 0; c < 4; ++c) {
            auto* h = new rt::Label("Label1", QString::fromLatin1(Captions[c]), w);
            // The flow bench's result headings are Label1(50), (51), (55), (56).
            if (Panel == Frame11 && c >= 2) rt::Set_Index(h, (side == 0 ? 48 : 53) + c);
            h->setWordWrap(true);
            h->setMinimumHeight(2 * h->fontMetrics().height() + 2);
            g->addWidget(h, 1, side * 5 + c);
        }
        // The first row now; the others hold their places until Tables() builds them.
        Build_Table_Row(Parts, side * 16);
        for (int r = 1; r < 16; ++r)
            for (int c = 0; c < 4; ++c)
                g->addItem(new Cell_Place(g->itemAtPosition(2, side * 5 + c)), 2 + r, side * 5 + c);
    }
    g->setColumnMinimumWidth(4, 12);
    Boxes_Of(Panel).place(w, Whole_Width);
    Declare_Group({w});  // a table goes with its headings
}

void Form4::Build_Table_Row(const Table_Parts& Parts, int Row) {
    const int side = Row / 16, r = Row % 16;
    for (int c = 0; c < 4; ++c) {
        // The result cells show "-" until the first calculation.
        const char* design = c == 0 ? Parts.Lifts[r] : c == 1 ? Parts.Second[Row] : "-";
        auto* b = new rt::TextBox(QString::fromLatin1(Parts.Names[c]), Parts.Grid->parentWidget(),
                                  QString::fromLatin1(design));
        rt::Set_Index(b, Row);
        Wire_Cell(b, c < 2 ? Colour::Yellow : Colour::Red, c < 2);
        // Lifts, flows and durations are never below 0; so are the figures worked
        // out of them (a speed, a discharge coefficient, a time-area), 0 for a row
        // with no flow or no duration.
        Declare_Domain(b, Result_Domain::Zero_Or_Above, QString::fromLatin1(Parts.Names[c]));
        if (QLayoutItem* place = Parts.Grid->itemAtPosition(2 + r, side * 5 + c)) {
            Parts.Grid->removeItem(place);
            delete place;
        }
        Parts.Grid->addWidget(b, 2 + r, side * 5 + c);
        (*Parts.Columns[size_t(c)])[size_t(Row)] = b;
    }
}

const Form4::Table_Columns& Form4::Tables() {
    if (tables_done_) return cells_;
    tables_done_ = true;
    std::vector<rt::TextBox*> built;
    for (const Table_Parts& t : tables_) {
        for (int side = 0; side < 2; ++side) {
            // The new cells follow the side's first row in the tab order, row by
            // row, as if they had been built with it.
            QWidget* before = (*t.Columns[3])[size_t(side * 16)];
            for (int row = side * 16 + 1; row < side * 16 + 16; ++row) {
                Build_Table_Row(t, row);
                for (std::array<rt::TextBox*, 32>* column : t.Columns) {
                    rt::TextBox* b = (*column)[size_t(row)];
                    QWidget::setTabOrder(before, b);
                    before = b;
                    built.push_back(b);
                }
            }
        }
        // The exhaust side's headings and cells go last among the table's
        // children again, after the whole intake side, as they were made.
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < 4; ++c)
                if (QLayoutItem* it = t.Grid->itemAtPosition(row, 5 + c); it && it->widget() && (row == 1 || c == 0))
                    it->widget()->raise();
        for (int row = 16; row < 32; ++row)
            for (std::array<rt::TextBox*, 32>* column : t.Columns) (*column)[size_t(row)]->raise();
        // Built while the table shows: the new cells show too.
        if (t.Grid->parentWidget()->isVisible())
            for (std::array<rt::TextBox*, 32>* column : t.Columns)
                for (rt::TextBox* b : *column) b->show();
    }
    binding::Hold_Built(built);
    return cells_;
}

void Form4::Build_Deferred() { Tables(); }

bool Form4::Builds_Later(const QString& Name) const {
    if (tables_done_) return false;
    for (const Table_Parts& t : tables_)
        for (int c = 0; c < 4; ++c)
            if (Name == QLatin1String(t.Names[c])) return true;
    return false;
}

// ------------------------------------------------------------ options, checks and lists

void Form4::Build_Choices() {
    struct Check_Design {
        const char* caption;
        rt::Frame* Form4::*panel;
        const char* description;
    };
    const Check_Design checks[9] = {
        {"Show Dots on Lines", &Form4::Frame15, "Will place a dot at each 0.025 Inch of Lift or every 10 fps."},
        {"Show Large Grouping", &Form4::Frame15,
         "The Default is to group 3 line over each 0.05 VE higher and 3 lines below each 0.05 VE lower. Show Large "
         "Grouping shows 7 lines above and 7 lines below each 0.05 VE from the last."},
        {"Circle", &Form4::Frame15,
         "Will place a small circle whose center is at the point where the x and y coordinates meet."},
        {"Lines", &Form4::Frame15, "Will place a line at the x coordinate which runs threw all the other lines."},
        {"Metric", &Form4::Frame9, ""},
        {"DOHC", &Form4::Frame9, ""},
        {"DR CPP Skip", &Form4::Frame17, ""},
        {"Single Grouping", &Form4::Frame13,
         "Checking this box will cause the Select Report to only produce a Single Grouping."},
        {"360-360", &Form4::Frame16,
         "Checking this box will cause the Cam Graph to Use 360 degrees to 360 degrees rather then the default 280 "
         "to 280"},
    };
    // "Single Grouping" stands in the mass-air panel's button rows (row 0, column 2).
    for (int i = 0; i < 9; ++i) {
        rt::CheckBox* c = nullptr;
        if (i == 7) {
            c = new rt::CheckBox("Check1", QString::fromLatin1(checks[i].caption), Panel_Buttons(Frame13)->parentWidget());
            Panel_Buttons(Frame13)->addWidget(c, 0, 2);
        } else {
            c = Boxes_Of(this->*checks[i].panel).check("Check1", QString::fromLatin1(checks[i].caption));
        }
        rt::Set_Index(c, i);
        c->Description = QString::fromLatin1(checks[i].description);
        Check1[size_t(i)] = c;
    }
    Check1[6]->setChecked(true);

    // Option groups, each in a box of its own so that its buttons exclude only each other.
    auto group = [this](rt::Frame* panel, const char* name, const char* const* captions, int count,
                        rt::OptionButton** out, int per_row, std::function<void(int)> click) {
        auto* w = new QWidget(panel);
        auto* g = new QGridLayout(w);
        g->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < count; ++i) {
            auto* o = new rt::OptionButton(QString::fromLatin1(name), QString::fromLatin1(captions[i]), w);
            rt::Set_Index(o, i);
            if (click) o->Click = [click, i] { click(i); };
            g->addWidget(o, i / per_row, i % per_row);
            out[i] = o;
        }
        out[0]->setChecked(true);
        Boxes_Of(panel).place(w, Whole_Width);
        return w;
    };
    const char* const fuels[7] = {"Gasoline", "E85", "Ethanol", "Methanol", "Diesel", "Propane", "Natural Gas"};
    group(Frame18, "Option7", fuels, 7, Option7.data(), 1, [this](int i) { Option7_Click(i); });
    const char* const reports[6] = {"Orginal Report", "Org Rep SI", "Small Report", "Sml Rep SI", "Org Rep QI",
                                    "Sml Rep QI"};
    QWidget* sizes = group(Frame13, "Option8", reports, 6, Option8.data(), 6, {});
    // On the screen the sizes read in the order 0, 1, 4, 2, 3, 5, in two rows
    // (the original sizes, then the small ones), so that the panel stays as
    // narrow as the other panels at the right.
    auto* sizes_grid = static_cast<QGridLayout*>(sizes->layout());
    const int screen_order[6] = {0, 1, 4, 2, 3, 5};
    for (int k = 0; k < 6; ++k) {
        sizes_grid->removeWidget(Option8[size_t(screen_order[k])]);
        sizes_grid->addWidget(Option8[size_t(screen_order[k])], k / 3, k % 3);
    }
    // The sizes span only the panel's four columns of captions and boxes: a span
    // over the spare columns would add their spacing to the panel's width and
    // carry it over the main screen's first column.
    {
        QGridLayout* mass = Boxes_Of(Frame13).grid();
        int row = 0, column = 0, rows = 0, columns = 0;
        mass->getItemPosition(mass->indexOf(sizes), &row, &column, &rows, &columns);
        mass->removeWidget(sizes);
        mass->addWidget(sizes, row, 0, 1, 4);
    }
    const char* const modes[5] = {"Original", "Curtain", "Throat", "Valve", "CFM Sq. In"};
    group(Frame11, "Option2", modes, 5, Option2.data(), 5, {});
    for (rt::OptionButton* o : Option2) o->setMouseTracking(true), o->installEventFilter(this);
    const char* const throats[3] = {"CSA % of Valve Size", "CSA in Sq. Inches", "Diameter"};
    group(Frame8, "Option1", throats, 3, Option1.data(), 1, {});
    const char* const curves[12] = {
        "Lift - Intake CFM - VE", "Lift - Exhaust CFM - VE", "Lift - Intake CSA @ 300 fps - VE",
        "Lift - Exhaust CSA @ 300 fps - VE", "Lift - Intake Throat Velocity - VE",
        "Lift - Exhaust Throat Velocity - VE", "Lift - Intake Choke RPM", "Lift - Exhaust Choke RPM",
        "Intake CSA - FPS - Choke RPM - VE", "Exhaust CSA - FPS - Choke RPM - VE", "Lift - Intake CSA @ USER fps - VE",
        "Lift - Exhaust CSA @ USER fps - VE"};
    group(Frame15, "Option5", curves, 12, Option5.data(), 2, {});

    // "Exhaust Logic" inside the port-flow panel.
    rt::Grid_Builder logic = Boxes_Of(Frame15).frame("Frame19", "Exhaust Logic", &Frame19);
    Option9[0] = logic.option("Option9", "Use Old Exhaust Logic");
    Option9[1] = logic.option("Option9", "Use New Exhaust Logic - 4.4.4");
    rt::Set_Index(Option9[0], 0);
    rt::Set_Index(Option9[1], 1);
    Option9[0]->setChecked(true);

    // Lists the user picks from: the lift step and the two graph scales.
    auto list = [this](rt::Frame* panel, const char* name, const char* caption) {
        auto* c = new rt::ComboBox(QString::fromLatin1(name), false, panel);
        auto* w = new QWidget(panel);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new rt::Label("Label1", QString::fromLatin1(caption), w));
        c->setParent(w);
        row->addWidget(c);
        Boxes_Of(panel).place(w);
        return c;
    };
    Combo3 = list(Frame15, "Combo3", "Calculate Every x.xx Lift");
    Combo3->Click = [this] { Combo3_Click(); };
    Combo4 = list(Frame16, "Combo4", "Graph Zoom In Scale Size");
    Combo4->Click = [this] { Combo4_Click(); };
    Combo5 = list(Frame16, "Combo5", "Piston Vel / Acc Scale");
    Combo5->Click = [this] { Combo5_Click(); };
}

namespace {
// A row of a stem list: the size's name, the bar and the stem's figure. Every
// point of a row is a decimal point ("4.5mm | 0.177165"): it shows as the user's
// decimal separator.
QString Stem_Row(const char* row) { return QString::fromLatin1(row).replace(QLatin1Char('.'), rt::Locale().Decimal); }
}  // namespace

void Form4::Load_Intake_Stems() {
    for (const char* row : Stem_Rows) Combo1->AddItem(Stem_Row(row));
}

void Form4::Load_Exhaust_Stems() {
    for (const char* row : Stem_Rows) Combo2->AddItem(Stem_Row(row));
}

namespace {
// The stem value of a list's text: after the bar, or the whole typed text.
void Copy_Stem(const QString& list_text, rt::TextBox* stem) {
    const int field_start = rt::InStr(list_text, QStringLiteral("|"));
    if (list_text.isEmpty()) return;
    if (field_start != 0) stem->Set_Text(rt::Mid(list_text, field_start + 2));
    else stem->Set_Text(list_text);
}
}  // namespace

void Form4::Combo1_LostFocus() { Copy_Stem(Combo1->currentText(), Text43); }

void Form4::Combo2_LostFocus() { Copy_Stem(Combo2->currentText(), Text46); }

void Form4::Combo3_Click() { rt::Set(Shared.Calculate_Every_Lift, [this] { return Num(Combo3->Text()); }); }

void Form4::Combo4_Click() { rt::Set(Shared.Scale_Size, [this] { return Num(Combo4->Text()); }); }

void Form4::Combo5_Click() { rt::Set(Shared.Scale_Size_2, [this] { return Num(Combo5->Text()); }); }

void Form4::Text12_LostFocus() {
    // A duty cycle that holds no number has nothing to compare: no warning.
    double duty = 0;
    if (!rt::Set(duty, [this] { return Box_Read_Figure(Text12); })) return;
    if (duty > airflow::Duty_Cycle_Limit) rt::MsgBox(Duty_Cycle_Warning, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
}

void Form4::Read_Air_Fuel_Ratio() {
    const double entry = Box_Read_Figure(Text30);
    Shared.Air_Fuel_Ratio = airflow::Lambda_AFR(entry, Stoich_AFR);
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form4_Start_Figures({
    {&Shared.Carb_Size, 650.0},  // Text5
    {&Shared.Lbs_Hour, 18.0},  // Text6
    {&Shared.Old_Fuel_Pressure, 43.5},  // Text8
    {&Shared.New_Fuel_Pressure, 55.0},  // Text9
    {&Shared.BSFC, 0.5},  // Text10
    {&Shared.Duty_Cycle, 0.85},  // Text12
    {&Shared.New_Lbs_Hour, 20.23994},  // Text13
    {&Shared.Number_Injectors, 8.0},  // Text14
    {&Shared.Old_Depression, 5.0},  // Text15
    {&Shared.New_Depression, 28.0},  // Text16
    {&Shared.Old_AirFlow, 105.0},  // Text17
    {&Shared.Intake_Flow, 300.0},  // Text19
    {&Shared.Exhaust_Flow, 210.0},  // Text20
    {&Shared.Intake_Exhaust_Ratio, 0.7},  // Text21
    {&Shared.Tube_Length, 28.0},  // Text22
    {&Shared.Tube_Diameter, 1.75},  // Text23
    {&Shared.Affected_RPM, 7500.0},  // Text24
    {&Shared.Collector_Length, 18.0},  // Text25
    {&Shared.Collector_Diameter, 4.0},  // Text26
    {&Shared.RPM_Max_Horse_Power, 6500.0},  // Text27
    {&Shared.Fuel_Pump_Flow, 19.5},  // Text28
    {&Shared.Air_Fuel_Ratio, 12.5},  // Text30
    {&Shared.Fuel_Flow, 225.3},  // Text31
    {&Shared.Air_Filter_Diameter, 14.0},  // Text35
    {&Shared.Pulse_Width, 15.6923},  // Text41
    {&Shared.Mach_Valve_Diameter, 2.02},  // Text54
    {&Shared.Mach_Number, 0.4321},  // Text56
    {&Shared.Mass_Air_Flow, 2176.8},  // Text81
    {&Shared.Injector_Dead_Time, 0.0},  // Text82
});
}  // namespace
