// The commands of the main menu bar that open a calculator or tool window.
//
// Each follows the same opening pattern, leaving out the steps a window does not
// have: the metric warning (gear, weather); create the window; fill its boxes
// from the shared values unless Clear All was confirmed (the boxes of each window
// are one list, registered for the parameter-file reader too); show it; tick its
// "Metric" box in metric mode (ticking a box that is already ticked changes and
// converts nothing); store the screenshot key in Form_Key; switch the grapher's
// own controls off for a calculator that draws on it (on for the grapher itself).
#include <QString>
#include <QStringLiteral>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/menu_fills.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/dialogs.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

namespace {

// Whether the commands fill the boxes: not after a confirmed Clear All (a
// completed read of a parameter file ends that state).
bool Fill_Boxes() { return rt::the<Main>().Data_Cleared == 0; }

// The window's "Metric" box already shows the program's unit switch; the air/fuel
// window's "Metric" option of its analysis follows it too.
void Tick_In_Metric_Mode(rt::CheckBox* Box) {
    // Only ever ticks. In US mode the box is left as it stands, so this cannot be used to clear
    // it.
    if (Shared.Metric_Flag == 1) Box->Set_Value(1);
}

// There is no test of Metric_Flag here: the message appears in US mode as well.
void Metric_Warning() { rt::MsgBox(Shared.Msg_Metric_Warning, rt::vbInformation, Shared.App_Title); }

// rt::the creates the grapher window when there is none yet, so a calculator that calls this
// brings Form8 into being even if the user has not opened the grapher.
void Grapher_Off() { Grapher_Controls_Off(rt::the<Form8>()); }

// ------------------------------------------------------------ the boxes filled

using Fill_Format = QString (*)(double);

// Box `Box` of window F shows the shared value through the formatter.
template <class F, auto Box, class T>
Box_Fill Shows(const T& value, Fill_Format format) {
    // The cast is sound only because the argument refers to a member of the non-const Shared; the
    // const comes from the reference S used in the lists below. The lambdas keep references to the
    // member long after this call returns, so a local variable or a temporary passed here would be
    // left dangling.
    T& held = const_cast<T&>(value);  // a member of Shared
    // The parts, in order: find the box, the address of the shared value, its text, its number,
    // the way to store a number back, and the formatter. The box is looked up at each call and not
    // stored as a pointer, because no window exists yet when the lists are built. The text and the
    // number are likewise read from Shared at the moment of the call, so a fill shows the current
    // value.
    return {[] { return rt::the<F>().*Box; },
            &value,
            [&value, format] { return format(double(value)); },
            [&value] { return double(value); },
            [&held](double v) { rt::Assign_Checked(held, v); },
            format};
}

// The gear-ratio boxes of gears 1 to 10 (elements 0 to 9 of the window's Text2).
// An element that holds text which is no number leaves its box empty.
template <class F>
void Show_Gear_Ratios(std::vector<Box_Fill>& boxes) {
    // Shows cannot serve here: it needs one member pointer fixed at compile time and a value that
    // converts by double(), while these boxes are array elements and the ratios are read through
    // To_Double. The index is captured by value because the lambdas outlive the loop.
    for (std::size_t i = 0; i < 10; ++i)
        boxes.push_back({[i] { return rt::the<F>().Text2[i]; }, &Shared.Trans_Ratios[i],
                         [i] {
                             // Declared outside the guarded step, so that when To_Double fails the
                             // string is still empty and is what gets returned. Only this text
                             // path has the guard; the number reader below passes a failure on to
                             // its caller.
                             QString text;
                             rt::Try([&] { text = Fmt_Max8(Shared.Trans_Ratios[i].To_Double()); });
                             return text;
                         },
                         [i] { return Shared.Trans_Ratios[i].To_Double(); },
                         [i](double v) { Shared.Trans_Ratios[i] = v; }, Fmt_Max8});
}

// `us_boxes`: the window's boxes hold US units whatever the switch, and are
// filled in US units.
template <class F>
void Register_Menu_Fill(std::vector<Box_Fill> boxes, bool us_boxes = false) {
    // typeid(F) is the key that Filled later hands to Fill_Window_Boxes, so the list and the
    // command must name the same window type. The loaded test goes through Is_Loaded because
    // asking rt::the would create the window just to find out.
    Register_Window_Fill({typeid(F), [] { return rt::Is_Loaded<F>(); }, us_boxes, std::move(boxes)});
}

// The boxes each command fills, in the order written.
const bool fills_registered = [] {
    // The lambda is called on the spot while static objects are initialised, which puts the lists
    // in place before a menu command can be picked. Its bool result serves to give that call a
    // variable to initialise.
    const Shared_Values& S = Shared;
    // The window type stands in every row as well as in the registration, and the compiler does
    // not compare the two. A row copied whole from another window's list still builds, but it
    // would fetch that other window and write into its box.
    Register_Menu_Fill<Form1>({
        Shows<Form1, &Form1::Text32>(S.Wrist_Pin_Offset, Fmt_Max11),
        Shows<Form1, &Form1::Text1>(S.Bore, Fmt_Max8),
        Shows<Form1, &Form1::Text3>(S.Stroke, Fmt_Max8),
        Shows<Form1, &Form1::Text4>(S.Rod_Length, Fmt_Max8),
        Shows<Form1, &Form1::Text2>(S.Number_of_Cylinders, Fmt_F0),
        Shows<Form1, &Form1::Text5>(S.RPM, Fmt_F0),
        Shows<Form1, &Form1::Text6>(S.Cubic_Inches, Fmt_Max8),
        Shows<Form1, &Form1::Text27>(S.Horse_Power, Fmt_Max8),
        Shows<Form1, &Form1::Text10>(S.Deck_Clearance, Fmt_Max8),
        Shows<Form1, &Form1::Text28>(S.Horse_Power_Increase, Fmt_Value),
        Shows<Form1, &Form1::Text20>(S.Port_Diameter, Fmt_Max8),
        Shows<Form1, &Form1::Text21>(S.Volumetric_Efficiency, Fmt_Max8),
        Shows<Form1, &Form1::Text22>(S.Compression_Ratio, Fmt_Max8),
    });
    // Box numbers do not carry over between windows: the compression ratio is Text17 here but
    // Text22 in Form1, although both rows show the same shared member.
    Register_Menu_Fill<Form1CR>({
        Shows<Form1CR, &Form1CR::Text1>(S.Bore, Fmt_Max8),
        Shows<Form1CR, &Form1CR::Text3>(S.Stroke, Fmt_Max8),
        Shows<Form1CR, &Form1CR::Text17>(S.Compression_Ratio, Fmt_Max8),
        Shows<Form1CR, &Form1CR::Text27>(S.Horse_Power, Fmt_Max8),
        Shows<Form1CR, &Form1CR::Text10>(S.Deck_Clearance, Fmt_Max8),
        Shows<Form1CR, &Form1CR::Text28>(S.Horse_Power_Increase, Fmt_Value),
    });
    // The formatter belongs to the row, not to the value. Horse_Power goes through Fmt_Value here
    // and through Fmt_Max8 in Form1, so one shared number may read differently in the two windows.
    Register_Menu_Fill<Form3>({
        Shows<Form3, &Form3::Text2>(S.Car_Weight, Fmt_Value),
        Shows<Form3, &Form3::Text3>(S.MPH, Fmt_Value),
        Shows<Form3, &Form3::Text11>(S.RPM, Fmt_F0),
        Shows<Form3, &Form3::Text16>(S.Type_Curve, Fmt_F0),
        Shows<Form3, &Form3::Text12>(S.Torque, Fmt_Value),
        Shows<Form3, &Form3::Text15>(S.Cubic_Inches, Fmt_Value),
        Shows<Form3, &Form3::Text5>(S.Horse_Power, Fmt_Value),
        Shows<Form3, &Form3::Text26>(S.Converter_Slippage, Fmt_Value),
        Shows<Form3, &Form3::Text6>(S.Horse_Power_Increase, Fmt_Value),
    });
    // Intake and exhaust have separate shared values for rocker ratio and lash. The same four
    // appear in Form4's list with the same formatter, so a change of format here should be matched
    // there to keep the texts alike.
    Register_Menu_Fill<Form2>({
        Shows<Form2, &Form2::Text2>(S.Intake_Close, Fmt_Value),
        Shows<Form2, &Form2::Text9>(S.Exhaust_Duration, Fmt_Value),
        Shows<Form2, &Form2::Text15>(S.Compression_Ratio, Fmt_Value),
        Shows<Form2, &Form2::Text17>(S.RPM, Fmt_F0),
        Shows<Form2, &Form2::Text18>(S.Cubic_Inches, Fmt_Value),
        Shows<Form2, &Form2::Text19>(S.Number_of_Cylinders, Fmt_F0),
        Shows<Form2, &Form2::Text14>(S.Rocker_Arm_Ratio, Fmt_Value),
        Shows<Form2, &Form2::Text22>(S.Exhaust_Rocker_Arm_Ratio, Fmt_Value),
        Shows<Form2, &Form2::Text23>(S.Intake_Lash, Fmt_Value),
        Shows<Form2, &Form2::Text24>(S.Exhaust_Lash, Fmt_Value),
    });
    // Wrist_Pin_Offset keeps the Fmt_Max11 it has in Form1, so both windows show the same text for
    // it. Intake_Close is shown through Fmt_Max8 here but through Fmt_Value in Form2.
    Register_Menu_Fill<Form12>({
        Shows<Form12, &Form12::Text1>(S.Bore, Fmt_Max8),
        Shows<Form12, &Form12::Text3>(S.Stroke, Fmt_Max8),
        Shows<Form12, &Form12::Text4>(S.Rod_Length, Fmt_Max8),
        Shows<Form12, &Form12::Text17>(S.Compression_Ratio, Fmt_Max8),
        Shows<Form12, &Form12::Text36>(S.Intake_Close, Fmt_Max8),
        Shows<Form12, &Form12::Text31>(S.Temperature, Fmt_Max8),
        Shows<Form12, &Form12::Text32>(S.Humidity, Fmt_Max8),
        Shows<Form12, &Form12::Text30>(S.Barometric_Pressure, Fmt_Max8),
        Shows<Form12, &Form12::Text45>(S.Dynamic_Compression_Ratio, Fmt_Max8),
        Shows<Form12, &Form12::Text22>(S.Wrist_Pin_Offset, Fmt_Max11),
    });
    // Horse_Power_Increase uses Fmt_Max8 in this list, while Form1, Form1CR and Form3 use
    // Fmt_Value for it.
    Register_Menu_Fill<Form14>({
        Shows<Form14, &Form14::Text18>(S.Cubic_Inches, Fmt_Max8),
        Shows<Form14, &Form14::Text11>(S.RPM, Fmt_F0),
        Shows<Form14, &Form14::Text5>(S.Horse_Power, Fmt_Max8),
        // The increase its buttons show and read: a value a read or another
        // window set shows there as in every window that shows it.
        Shows<Form14, &Form14::Text6>(S.Horse_Power_Increase, Fmt_Max8),
        Shows<Form14, &Form14::Text19>(S.Volumetric_Efficiency, Fmt_Max8),
        Shows<Form14, &Form14::Text4>(S.Blower_Pressure, Fmt_Max8),
        Shows<Form14, &Form14::Text17>(S.Compression_Ratio, Fmt_Max8),
        Shows<Form14, &Form14::Text12>(S.Temperature, Fmt_Max8),
        Shows<Form14, &Form14::Text30>(S.Barometric_Pressure, Fmt_Max8),
    });
    // Bore, Stroke and RPM each appear twice, because the window has two boxes for them (Text52
    // and Text64 for the bore). Both rows read one shared value, so a fill leaves the pair equal.
    // The closing true marks the boxes as US units, which is why AIRFUEL_Click has no tick step.
    Register_Menu_Fill<Form4>(
        {
            Shows<Form4, &Form4::Text11>(S.Volumetric_Efficiency, Fmt_Max8),
            Shows<Form4, &Form4::Text1>(S.Cubic_Inches, Fmt_Max8),
            Shows<Form4, &Form4::Text2>(S.RPM, Fmt_F0),
            Shows<Form4, &Form4::Text3>(S.Horse_Power, Fmt_Max8),
            Shows<Form4, &Form4::Text4>(S.Blower_Pressure, Fmt_Max8),
            Shows<Form4, &Form4::Text29>(S.Number_of_Cylinders, Fmt_F0),
            Shows<Form4, &Form4::Text32>(S.Peak_Torque_RPM, Fmt_F0),
            Shows<Form4, &Form4::Text33>(S.Port_Diameter, Fmt_Value),
            Shows<Form4, &Form4::Text52>(S.Bore, Fmt_Max8),
            Shows<Form4, &Form4::Text53>(S.Stroke, Fmt_Max8),
            Shows<Form4, &Form4::Text57>(S.Rod_Length, Fmt_Max8),
            Shows<Form4, &Form4::Text64>(S.Bore, Fmt_Max8),
            Shows<Form4, &Form4::Text65>(S.Stroke, Fmt_Max8),
            Shows<Form4, &Form4::Text66>(S.RPM, Fmt_F0),
            Shows<Form4, &Form4::Text71>(S.Temperature, Fmt_Max8),
            Shows<Form4, &Form4::Text72>(S.Rocker_Arm_Ratio, Fmt_Value),
            Shows<Form4, &Form4::Text73>(S.Intake_Lash, Fmt_Value),
            Shows<Form4, &Form4::Text75>(S.Exhaust_Rocker_Arm_Ratio, Fmt_Value),
            Shows<Form4, &Form4::Text76>(S.Exhaust_Lash, Fmt_Value),
            Shows<Form4, &Form4::Text79>(S.Barometric_Pressure, Fmt_Max8),
            Shows<Form4, &Form4::Text84>(S.Compression_Ratio, Fmt_Max8),
        },
        true);
    // A duration, an engine speed and a cylinder count read the same in US and metric units, so
    // the unit flag makes no difference to these rows.
    Register_Menu_Fill<Form11>({
        Shows<Form11, &Form11::Text2>(S.Exhaust_Duration, Fmt_Value),
        Shows<Form11, &Form11::Text5>(S.RPM, Fmt_F0),
        Shows<Form11, &Form11::Text36>(S.Number_of_Cylinders, Fmt_F0),
    });
    // Built as a named vector, not passed as a braced list, because the gear ratios are appended
    // by a loop and two more boxes follow them.
    std::vector<Box_Fill> gear = {
        Shows<Form5, &Form5::Text1>(S.MPH, Fmt_Max8),
        Shows<Form5, &Form5::Text17>(S.RPM, Fmt_F0),
        Shows<Form5, &Form5::Text18>(S.Rear_Gear_Ratio, Fmt_Max8),
        Shows<Form5, &Form5::Text19>(S.Peak_Torque_RPM, Fmt_F0),
        Shows<Form5, &Form5::Text20>(S.Horse_Power, Fmt_Max8),
        Shows<Form5, &Form5::Text21>(S.Tire_Diameter, Fmt_Max8),
        Shows<Form5, &Form5::Text33>(S.Skid_Pad_Gs, Fmt_Max8),
    };
    // Adds ten entries, so the finished list has 19: seven before the ratios and two after. The
    // calls must stay in this sequence to keep the order of filling.
    Show_Gear_Ratios<Form5>(gear);
    gear.push_back(Shows<Form5, &Form5::Text62>(S.Primary_Drive, Fmt_Max8));
    gear.push_back(Shows<Form5, &Form5::Text73>(S.Tire_Rolling_Radius, Fmt_Value));
    // The move hands the entries over and leaves the vector without dependable contents, so
    // further boxes have to be added above this line.
    Register_Menu_Fill<Form5>(std::move(gear));
    // Same shape as the gear list: seven boxes, the ten ratios, then four more, 21 in all.
    std::vector<Box_Fill> acceleration = {
        Shows<Form13, &Form13::Text1>(S.MPH, Fmt_Max8),
        Shows<Form13, &Form13::Text18>(S.Rear_Gear_Ratio, Fmt_Max8),
        Shows<Form13, &Form13::Text21>(S.Tire_Diameter, Fmt_Max8),
        Shows<Form13, &Form13::Text41>(S.Converter_Slippage, Fmt_Max8),
        Shows<Form13, &Form13::Text45>(S.Torque, Fmt_Max8),
        Shows<Form13, &Form13::Text51>(S.Car_Weight, Fmt_Max8),
        Shows<Form13, &Form13::Text62>(S.Primary_Drive, Fmt_Max8),
    };
    Show_Gear_Ratios<Form13>(acceleration);
    // The loop variable is a copy on purpose. Elements of a braced list are const and cannot be
    // moved from, but the copy can be.
    for (Box_Fill b : {Shows<Form13, &Form13::Text49>(S.Tire_Rolling_Radius, Fmt_Value),
                       Shows<Form13, &Form13::Text64>(S.Coefficient_of_Drag, Fmt_Max8),
                       Shows<Form13, &Form13::Text65>(S.Frontal_Area, Fmt_Max8),
                       Shows<Form13, &Form13::Text73>(S.Track_BP, Fmt_Max8)})
        acceleration.push_back(std::move(b));
    // US units here, unlike Form5, which shows several of the same members (MPH, Tire_Diameter,
    // Primary_Drive) with the flag left false. A row taken from one list to the other therefore
    // changes its unit handling.
    Register_Menu_Fill<Form13>(std::move(acceleration), true);
    // The flag is given for the whole window, so a box added here is filled in US units too,
    // whatever the program's switch says.
    Register_Menu_Fill<Form6>(
        {
            Shows<Form6, &Form6::Text32>(S.Car_Weight, Fmt_Max8),
            Shows<Form6, &Form6::Text49>(S.Skid_Pad_Gs, Fmt_Max8),
        },
        true);
    // Temperature, Humidity and Barometric_Pressure are the members Form12 shows, in the same
    // format, so both windows agree on them after a fill.
    Register_Menu_Fill<Form7>({
        Shows<Form7, &Form7::Text15>(S.Horse_Power, Fmt_Max8),
        Shows<Form7, &Form7::Text11>(S.Temperature, Fmt_Max8),
        Shows<Form7, &Form7::Text12>(S.Humidity, Fmt_Max8),
        Shows<Form7, &Form7::Text10>(S.Barometric_Pressure, Fmt_Max8),
    });
    // These three members also feed Form3, but there the fill follows the unit switch, while here
    // it stays in US units.
    Register_Menu_Fill<Form8>(
        {
            Shows<Form8, &Form8::Text4>(S.Horse_Power, Fmt_Max8),
            Shows<Form8, &Form8::Text5>(S.RPM, Fmt_F0),
            Shows<Form8, &Form8::Text6>(S.Type_Curve, Fmt_F0),
        },
        true);
    // Compression_Ratio and Dynamic_Compression_Ratio are two separate members with a box each,
    // Text20 and Text21; swapping them would still compile.
    Register_Menu_Fill<Form18>({
        Shows<Form18, &Form18::Text1>(S.Bore, Fmt_Max8),
        Shows<Form18, &Form18::Text3>(S.Stroke, Fmt_Max8),
        Shows<Form18, &Form18::Text4>(S.Rod_Length, Fmt_Max8),
        Shows<Form18, &Form18::Text5>(S.RPM, Fmt_F0),
        Shows<Form18, &Form18::Text10>(S.Deck_Clearance, Fmt_Max8),
        Shows<Form18, &Form18::Text20>(S.Compression_Ratio, Fmt_Max8),
        Shows<Form18, &Form18::Text32>(S.Horse_Power, Fmt_Max8),
        Shows<Form18, &Form18::Text33>(S.BMEP, Fmt_Max8),
        Shows<Form18, &Form18::Text21>(S.Dynamic_Compression_Ratio, Fmt_Max8),
        Shows<Form18, &Form18::Text50>(S.Number_of_Cylinders, Fmt_F0),
    });
    // Even a single box is registered as a list, so that Nitrous_Click can go through Filled like
    // the other calculators.
    Register_Menu_Fill<Form17>({Shows<Form17, &Form17::Text5>(S.Number_of_Cylinders, Fmt_F0)});
    return true;
}();

// Creates window F and fills its boxes unless Clear All was confirmed.
template <class F>
F& Filled() {
    // The window is created before the fill, whether or not the boxes are then written. The fill
    // runs at every pick of the command, not just the first, so picking it again with the window
    // open puts the shared values back over what its boxes hold. After a confirmed Clear All the
    // boxes keep what they have.
    F& f = rt::the<F>();
    if (Fill_Boxes()) Fill_Window_Boxes(typeid(F));
    return f;
}

void CubicInch_Click() {
    Form1& f = Filled<Form1>();
    // Set before Show, so whatever showing the window sets off already finds it true. It is set
    // after Clear All too, when Filled has written nothing.
    f.Boxes_Filled = true;
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    // Form_Key is a single shared string, so each command overwrites the key of the one before it.
    Shared.Form_Key = QStringLiteral("CubicIn");
    Grapher_Off();
}

void CompRatio_Click() {
    Form1CR& f = Filled<Form1CR>();
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("CompRatio");
}

void ET_MPH_Click() {
    Form3& f = Filled<Form3>();
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("ET_MPH");
}

void CAM_INFO_Click() {
    Form2& f = Filled<Form2>();
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("Cam_Info");
    Grapher_Off();
}

void CompGauge_Click() {
    Form12& f = Filled<Form12>();
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("CompGauge");
    Grapher_Off();
}

void Blowers_Click() {
    Form14& f = Filled<Form14>();
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("Blowers");
    Grapher_Off();
}

void AIRFUEL_Click() {
    Form4& f = Filled<Form4>();
    f.Show();
    // Its analysis's "Metric" option says the lift file is in millimetres; the
    // program's switch leaves it alone, so the window's figures are the same in
    // both unit systems.
    Shared.Form_Key = QStringLiteral("AirFuel");
    Grapher_Off();
}

void SRKEXH_Click() {
    Form11& f = Filled<Form11>();
    f.Show();
    Shared.Form_Key = QStringLiteral("2_S_Exhaust");
}

void GEAR_Click() {
    // The message comes before Filled, so the window is neither created nor filled until MsgBox
    // has returned.
    Metric_Warning();
    Form5& f = Filled<Form5>();
    f.Show();
    Shared.Form_Key = QStringLiteral("Gear");
}

void ACCELERATION_Click() {
    // There is no tick step, in keeping with the US-units flag of this window's list.
    Form13& f = Filled<Form13>();
    f.Show();
    Shared.Form_Key = QStringLiteral("Acceleration");
    Grapher_Off();
}

void CHASSIS_Click() {
    Form6& f = Filled<Form6>();
    f.Show();
    Shared.Form_Key = QStringLiteral("Chassis");
}

void SPRINGS_Click() {
    // No box list is registered for Form16, so the window is fetched directly and a confirmed
    // Clear All makes no difference to this command.
    rt::the<Form16>().Show();
    Shared.Form_Key = QStringLiteral("Springs");
}

void WEATHER_Click() {
    Metric_Warning();
    Form7& f = Filled<Form7>();
    f.Show();
    Shared.Form_Key = QStringLiteral("Weather");
}

void GRAPHER_Click() {
    Form8& f = Filled<Form8>();
    // Cleared at every pick and before Show, so the grapher does not appear with the file name of
    // an earlier graph still in Shared.
    Shared.Graph_File_Name.clear();
    f.Show();
    Shared.Form_Key = QStringLiteral("TorGraph");
    // Undoes what Grapher_Off did to this same window when a calculator was opened earlier.
    // Without it the grapher's own controls would stay off.
    Grapher_Controls_On(f);
}

void SRKVAL_Click() {
    Form18& f = Filled<Form18>();
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("2_S_PortTiming");
    Grapher_Off();
}

void UNIT_Click() {
    // Fetched without Filled, as Form9 has no list above; Form10 below is handled the same way.
    rt::the<Form9>().Show();
    Shared.Form_Key = QStringLiteral("UnitConversion");
}

void EQUIV_Click() {
    rt::the<Form10>().Show();
    Shared.Form_Key = QStringLiteral("EquivalenceCharts");
}

// The About window's screenshots carry no key part: the key is its own name.
void About_Click() {
    Form15& f = rt::the<Form15>();
    // The name is read from the window, whose constructor sets it, so the window must be fetched
    // first. A change of the name there carries over to the key by itself.
    Shared.Form_Key = f.Screenshot_Name;
    f.Show();
}

void Nitrous_Click() {
    Form17& f = Filled<Form17>();
    f.Show();
    Shared.Form_Key = QStringLiteral("Nitrous");
}

void Cam_Gen_Click() {
    Form33& f = rt::the<Form33>();
    // Ticked before Show, unlike the calculators above, so the window comes up with the box
    // already set in metric mode.
    Tick_In_Metric_Mode(f.Check1);
    f.Show();
    Shared.Form_Key = QStringLiteral("Gen_Cam_File");
}

}  // namespace

// The click functions have internal linkage and cannot be called by name from the rest of the
// program, so a new command needs a line here besides its function.
TORVEL_MENU_COMMAND(CubicInch, CubicInch_Click);
TORVEL_MENU_COMMAND(CompRatio, CompRatio_Click);
TORVEL_MENU_COMMAND(ET_MPH, ET_MPH_Click);
TORVEL_MENU_COMMAND(CAM_INFO, CAM_INFO_Click);
TORVEL_MENU_COMMAND(CompGauge, CompGauge_Click);
TORVEL_MENU_COMMAND(Blowers, Blowers_Click);
TORVEL_MENU_COMMAND(AIRFUEL, AIRFUEL_Click);
TORVEL_MENU_COMMAND(SRKEXH, SRKEXH_Click);
TORVEL_MENU_COMMAND(GEAR, GEAR_Click);
TORVEL_MENU_COMMAND(ACCELERATION, ACCELERATION_Click);
TORVEL_MENU_COMMAND(CHASSIS, CHASSIS_Click);
TORVEL_MENU_COMMAND(SPRINGS, SPRINGS_Click);
TORVEL_MENU_COMMAND(WEATHER, WEATHER_Click);
TORVEL_MENU_COMMAND(GRAPHER, GRAPHER_Click);
TORVEL_MENU_COMMAND(SRKVAL, SRKVAL_Click);
TORVEL_MENU_COMMAND(UNIT, UNIT_Click);
TORVEL_MENU_COMMAND(EQUIV, EQUIV_Click);
TORVEL_MENU_COMMAND(About, About_Click);
TORVEL_MENU_COMMAND(Nitrous, Nitrous_Click);
TORVEL_MENU_COMMAND(Cam_Gen, Cam_Gen_Click);
