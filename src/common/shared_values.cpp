#include "common/shared_values.h"

#include <QString>
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <variant>

#include "common/number_text.h"
#include "common/start_figures.h"
#include "runtime/vb.h"

Shared_Values Shared;

double Variant_Value::To_Double() const {
    if (const double* d = std::get_if<double>(&v_)) return *d;
    if (const QString* s = std::get_if<QString>(&v_)) return Num(*s);
    return 0.0;
}

QString Variant_Value::To_Text() const {
    if (const double* d = std::get_if<double>(&v_)) return rt::Str_Locale(*d);
    if (const QString* s = std::get_if<QString>(&v_)) return *s;
    return QString();
}

namespace {

// The values the program started with (the struct is too large for the stack).
Shared_Values& Start_Values() {
    static const std::unique_ptr<Shared_Values> start = std::make_unique<Shared_Values>();
    return *start;
}

// The places in Shared of the values set since the start.
std::set<std::ptrdiff_t>& Set_Since_Start() {
    static std::set<std::ptrdiff_t> places;
    return places;
}

// The places of the values set after the start-up, and whether the start-up sets now.
std::set<std::ptrdiff_t>& Set_After_Start_Up() {
    static std::set<std::ptrdiff_t> places;
    return places;
}
int start_up_setting = 0;
// Whether the start-up has given the defaults.
bool defaults_given = false;

// The place of a value in Shared, or -1 when it is no shared value.
std::ptrdiff_t Place_In_Shared(const void* value) {
    const auto* first = reinterpret_cast<const char*>(&Shared);
    const auto* at = static_cast<const char*>(value);
    if (!value || at < first || at >= first + sizeof(Shared_Values)) return -1;
    return at - first;
}

}  // namespace

// A fresh program's values, built once: the struct is too large for a
// temporary on the stack.
const Shared_Values& Fresh_Values() {
    static const std::unique_ptr<const Shared_Values> fresh = std::make_unique<const Shared_Values>();
    return *fresh;
}

void Reset_Shared() {
    Shared = Fresh_Values();
    Start_Values() = Fresh_Values();
    defaults_given = false;
    Set_Since_Start().clear();
    Set_After_Start_Up().clear();
}

const Shared_Values& Start_Shared() { return Start_Values(); }

void (*Value_Noted)(const void* value) = nullptr;

void Note_Set(const void* value) {
    const std::ptrdiff_t place = Place_In_Shared(value);
    if (place >= 0) {
        Set_Since_Start().insert(place);
        if (start_up_setting == 0) Set_After_Start_Up().insert(place);
    }
    if (Value_Noted && value) Value_Noted(value);
}

bool Was_Set(const void* value) {
    const std::ptrdiff_t place = Place_In_Shared(value);
    return place >= 0 && Set_Since_Start().count(place) > 0;
}

Noted_Values Values_Noted() { return {Set_Since_Start(), Set_After_Start_Up()}; }

void Restore_Values_Noted(const Noted_Values& noted) {
    Set_Since_Start() = noted.since_start;
    Set_After_Start_Up() = noted.after_start_up;
}

void Restore_Value_Noted(const void* value, const Noted_Values& noted) {
    const std::ptrdiff_t place = Place_In_Shared(value);
    if (place < 0) return;
    if (noted.since_start.count(place)) Set_Since_Start().insert(place);
    else Set_Since_Start().erase(place);
    if (noted.after_start_up.count(place)) Set_After_Start_Up().insert(place);
    else Set_After_Start_Up().erase(place);
}

bool Defaults_Given() { return defaults_given; }

bool Given_At_Start_Up(const void* value) {
    if (!defaults_given) return false;
    if (Has_Start_Figure(value)) return true;
    const std::ptrdiff_t place = Place_In_Shared(value);
    if (place < 0 || place + std::ptrdiff_t(sizeof(double)) > std::ptrdiff_t(sizeof(Shared_Values))) return false;
    const auto* start = reinterpret_cast<const unsigned char*>(&Start_Values()) + place;
    const auto* fresh = reinterpret_cast<const unsigned char*>(&Fresh_Values()) + place;
    return std::memcmp(start, fresh, sizeof(double)) != 0;
}

bool Was_Set_After_Start_Up(const void* value) {
    const std::ptrdiff_t place = Place_In_Shared(value);
    return place >= 0 && Set_After_Start_Up().count(place) > 0;
}

Start_Up_Setting::Start_Up_Setting() { ++start_up_setting; }
Start_Up_Setting::~Start_Up_Setting() { --start_up_setting; }

namespace {

// The default rows of the torque table and of the two road-horsepower tables.
struct Default_Row {
    double Accel_RPM, Accel_Torque, Road_HP_MPH, Road_HP_RPM, Road_HP_Time;
};
// The sample runs' times count from their first row, as every run a file gives
// does (the reader times a run from its first record), so that the default file
// carries them as records and a read gives them back as they are.
constexpr Default_Row Default_Rows[11] = {
    {5000, 700, 21.51, 2200, 0},         {5500, 720, 23.47, 2400, 0.1527},    {6000, 750, 25.67, 2625, 0.3232},
    {6500, 780, 28.11, 2875, 0.5091},    {7000, 810, 30.0, 3068.3, 0.6512},   {7500, 840, 32.27, 3300, 0.8254},
    {8000, 820, 34.22, 3500, 0.9806},    {8500, 815, 36.67, 3750, 1.1848},    {9000, 780, 39.11, 4000, 1.407},
    {9500, 737, 40.09, 4100, 1.5019},    {10000, 685, 42.05, 4300, 1.705},
};

}  // namespace

void Set_Shared_Defaults() {
    Shared_Values& S = Shared;

    // graph options
    S.Graph_Heads = 0;
    S.Grid_Color_R = 255;
    S.Grid_Color_G = 255;
    S.Grid_Color_B = 255;
    S.Grid_RGB = 16777215;  // &HFFFFFF, white
    S.Select_Line_Colors = 0;
    S.Grid_Switch = 1;
    S.Solid_Switch = 1;
    S.Draw_Line_Color = 99999;
    S.Draw_Line_Width = 1;

    // engine
    S.Bore = 4.0;
    S.Stroke = 3.25;
    S.Rod_Length = 5.7;
    S.Number_of_Cylinders = 8.0;
    S.Cubic_Inches = 326.72564;
    S.RPM = 6500.0;
    S.Wrist_Pin_Offset = 0.0;
    S.Deck_Clearance = 0.0;
    S.Compression_Ratio = 13.59405;
    S.Dynamic_Compression_Ratio = 7.432;

    // power
    S.Horse_Power = 555.0;
    S.Horse_Power_Increase = 0.0;
    S.Torque = 444.0;
    S.BMEP = 0.0;
    S.MPH = 192.453;
    S.Car_Weight = 2350.0;
    S.Blower_Pressure = 0.0;

    // air and cam
    S.Volumetric_Efficiency = 0.85;
    // The lift step and the graph scales the air / fuel window's load sets, so
    // that they hold the same values whether or not the window exists yet.
    S.Calculate_Every_Lift = 0.025;
    S.Scale_Size = 1.0;
    S.Scale_Size_2 = 1.0;
    S.Peak_Torque_RPM = 5900.0;
    S.Port_Diameter = 2.25;
    S.Type_Curve = 2.0;
    S.Intake_Close = 95.5;
    S.Exhaust_Duration = 320.0;
    // The valve lift shows in the camshaft window and in the air/fuel window's
    // Mach sizing, whose own figures differ (0.6 and 0.888): the program holds
    // the camshaft window's from the start, so that both show one figure and
    // the file carries it.
    S.Valve_Lift = 0.6;
    S.Rocker_Arm_Ratio = 1.5;
    S.Exhaust_Rocker_Arm_Ratio = 1.5;
    S.Intake_Lash = 0.024;
    S.Exhaust_Lash = 0.03;

    // weather
    S.Barometric_Pressure = 29.92;
    S.Temperature = 59.0;
    S.Humidity = 5.0;

    // drivetrain and aerodynamics
    S.Tire_Diameter = 24.0;
    S.Tire_Rolling_Radius = 12.0;
    S.Rear_Gear_Ratio = 4.1;
    S.Primary_Drive = 2.0;
    const double gears[5] = {3.25, 2.25, 1.25, 1.0, 0.87};
    for (int i = 0; i < 5; ++i) S.Trans_Ratios[i] = gears[i];
    S.Skid_Pad_Gs = 1.54321;
    S.Track_BP = 29.92126;
    S.Coefficient_of_Drag = 0.34;
    S.Frontal_Area = 19.4;

    S.Metric_Flag = 0;
    S.Print_Heads = 0;
    S.Converter_Slippage = 3.25;

    // the torque table and the road-horsepower tables
    for (int i = 0; i < 11; ++i) {
        const Default_Row& r = Default_Rows[i];
        S.Accel_RPM[i] = r.Accel_RPM;
        S.Accel_Torque[i] = r.Accel_Torque;
        S.Road_HP_MPH[i] = r.Road_HP_MPH;
        S.Road_HP_MPH_Time[i] = r.Road_HP_Time;
        S.Road_HP_RPM[i] = r.Road_HP_RPM;
        S.Road_HP_RPM_Time[i] = r.Road_HP_Time;
    }
    S.Accel_Count = 11;
    S.Road_HP_MPH_Count = 11;
    S.Road_HP_RPM_Count = 11;
    // The figures the windows show at opening for values the defaults above do
    // not give.
    Give_Start_Figures();
    Start_Values() = S;
    defaults_given = true;
}
