#include "common/unit_switch.h"

#include <QPointer>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "runtime/vb.h"

namespace units {

namespace {

constexpr double MM_Per_Inch = 25.4;
constexpr double Inch_Per_MM = 1 / MM_Per_Inch;  // the factor of the switch back
constexpr double CC_Per_Cubic_Inch = MM_Per_Inch * MM_Per_Inch * MM_Per_Inch / 1000;
constexpr double MM2_Per_Square_Inch = MM_Per_Inch * MM_Per_Inch;
constexpr double KW_Per_HP = 0.745701;
constexpr double Metres_Per_Foot = 0.3048;
constexpr double Feet_Per_Metre = 3.280839895;
constexpr double KPa_Per_PSI = 6.894757;

struct Attached {
    QPointer<rt::Form> form;
    Window_Units units;
};

std::vector<Attached>& Windows() {
    static std::vector<Attached> w;
    return w;
}

// True while the switch runs: the ticks it shows do not switch again.
bool Switching = false;

Attached* Find(rt::Form& form) {
    for (Attached& a : Windows())
        if (a.form == &form) return &a;
    return nullptr;
}

bool Is_Loaded(rt::Form* f) {
    const auto loaded = rt::Loaded_Forms();
    return f && std::find(loaded.begin(), loaded.end(), f) != loaded.end();
}

bool Is_Shared(const double* p) {
    for (const Shared_Unit& u : Shared_Table())
        if (&(Shared.*u.member) == p) return true;
    return false;
}

// Shows a tick without running the switch again.
void Show_Tick(rt::CheckBox* box, int16_t flag) {
    if (!box || box->Value() == flag) return;
    const bool was = Switching;
    Switching = true;
    box->Set_Value(flag);
    Switching = was;
}

// Converts one window's boxes; Origin: its boxes were read into their values.
void Convert_Window(Window_Units& w, const Change& c) {
    for (const Box& b : w.boxes) {
        if (!b.box || !b.kind) continue;
        QString (*fmt)(double) = b.fmt ? b.fmt : Fmt_Max8;
        // A value of the window's own (not in the shared table) is converted with its box.
        if (b.value && !Is_Shared(b.value)) Convert(*b.value, *b.kind, c.to_metric);
        if (c.origin && b.value) b.box->Set_Text(fmt(*b.value));
        else Convert_Box(b.box, *b.kind, c.to_metric, fmt);
    }
    if (w.convert_more) w.convert_more(c);
}

}  // namespace

const Kind Length{"Length", [](double v) { return v * MM_Per_Inch; }, [](double v) { return v * Inch_Per_MM; }};
const Kind Volume{"Volume", [](double v) { return v * CC_Per_Cubic_Inch; },
                  [](double v) { return v / CC_Per_Cubic_Inch; }};
const Kind Area{"Area", [](double v) { return v * MM2_Per_Square_Inch; },
                [](double v) { return v / MM2_Per_Square_Inch; }};
const Kind Power{"Power", [](double v) { return v * KW_Per_HP; }, [](double v) { return v / KW_Per_HP; }};
const Kind Speed{"Speed", [](double v) { return v * Metres_Per_Foot; }, [](double v) { return v * Feet_Per_Metre; }};
const Kind Pressure{"Pressure", [](double v) { return v * KPa_Per_PSI; }, [](double v) { return v / KPa_Per_PSI; }};
const Kind Boost{"Boost", [](double v) { return v * 6.89475729; }, [](double v) { return v / 6.89475729; }};
const Kind Weight{"Weight", [](double v) { return v * 0.4535923696; }, [](double v) { return v / 0.4535923696; }};
const Kind Road_Speed{"Road_Speed", [](double v) { return v * 1.609344; }, [](double v) { return v / 1.609344; }};
const Kind Torque{"Torque", [](double v) { return v * 0.13825499407704847; },
                  [](double v) { return v / 0.13825499407704847; }};
const Kind Bar{"Bar", [](double v) { return v * 0.0689475729; }, [](double v) { return v / 0.0689475729; }};
const Kind Gauge_Pressure{"Gauge_Pressure", [](double v) { return v * 5.171507; }, [](double v) { return v / 5.171507; }};
const Kind Temperature{"Temperature", [](double v) { return (v - 32) * 5 / 9; },
                       [](double v) { return v * 9 / 5 + 32; }};
const Kind Barometer{"Barometer", [](double v) { return v * 33.8638867; }, [](double v) { return v / 33.8638867; }};
const Kind Altitude{"Altitude", [](double v) { return v * Metres_Per_Foot; }, [](double v) { return v / Metres_Per_Foot; }};
const Kind Air_Density{"Air_Density", [](double v) { return v * (1.22556 / 0.07651); },
                       [](double v) { return v / (1.22556 / 0.07651); }};

bool Convert(double& value, const Kind& kind, bool to_metric) {
    return rt::Set(value, [&] { return to_metric ? kind.to_metric(value) : kind.to_us(value); });
}

void Convert_Box(rt::TextBox* box, const Kind& kind, bool to_metric, QString (*fmt)(double)) {
    if (!box) return;
    double v = 0;
    if (rt::Set(v, [&] { return Num(box->Text()); }) && Convert(v, kind, to_metric))
        box->Set_Text((fmt ? fmt : Fmt_Max8)(v));
}

const std::vector<Shared_Unit>& Shared_Table() {
    using S = Shared_Values;
    static const std::vector<Shared_Unit> table = {
        {"Bore", &S::Bore, &Length},
        {"Stroke", &S::Stroke, &Length},
        {"Rod_Length", &S::Rod_Length, &Length},
        {"Cubic_Inches", &S::Cubic_Inches, &Volume},
        {"Block_Deck_Height", &S::Block_Deck_Height, &Length},
        {"Piston_Compression_Height", &S::Piston_Compression_Height, &Length},
        {"Deck_Clearance", &S::Deck_Clearance, &Length},
        {"Piston_Area", &S::Piston_Area, &Area},
        {"Bore_Increase", &S::Bore_Increase, &Length},
        {"Horse_Power", &S::Horse_Power, &Power},
        {"Horse_Power_Increase", &S::Horse_Power_Increase, &Power},
        {"Piston_Travel", &S::Piston_Travel, &Length},
        {"Wrist_Pin_Offset", &S::Wrist_Pin_Offset, &Length},
        {"Journal_Diameter", &S::Journal_Diameter, &Length},
        {"Port_Diameter", &S::Port_Diameter, &Length},
        {"Head_Gasket", &S::Head_Gasket, &Length},
        {"Head_Gasket_Bore", &S::Head_Gasket_Bore, &Length},
        {"Depth_First_Ring", &S::Depth_First_Ring, &Length},
        {"Top_Land_Diameter", &S::Top_Land_Diameter, &Length},
        {"Piston_Depth", &S::Piston_Depth, &Length},
        {"Dish_Depth", &S::Dish_Depth, &Length},
        {"Dish_Bore", &S::Dish_Bore, &Length},
        {"Dish_Radius", &S::Dish_Radius, &Length},
        // the camshaft window
        {"Cam_Lift", &S::Cam_Lift, &Length},
        {"Valve_Lift", &S::Valve_Lift, &Length},
        {"Exhaust_Cam_Lift", &S::Exhaust_Cam_Lift, &Length},
        {"Exhaust_Valve_Lift", &S::Exhaust_Valve_Lift, &Length},
        {"Intake_Lash", &S::Intake_Lash, &Length},
        {"Exhaust_Lash", &S::Exhaust_Lash, &Length},
        // the weather window
        {"Barometric_Pressure", &S::Barometric_Pressure, &Barometer},
        {"Barometric_Pressure_New", &S::Barometric_Pressure_New, &Barometer},
        {"Temperature", &S::Temperature, &Temperature},
        {"Temperature_New", &S::Temperature_New, &Temperature},
        {"Altitude", &S::Altitude, &Altitude},
        {"Altitude_New", &S::Altitude_New, &Altitude},
        {"Density_Altitude", &S::Density_Altitude, &Altitude},
        {"Pressure_Altitude", &S::Pressure_Altitude, &Altitude},
        {"Vapor_Pressure", &S::Vapor_Pressure, &Barometer},
        {"Vapor_Pressure_New", &S::Vapor_Pressure_New, &Barometer},
        {"Saturation_Vapor_Pressure", &S::Saturation_Vapor_Pressure, &Barometer},
        {"Dew_Point", &S::Dew_Point, &Temperature},
        {"Jet_Size", &S::Jet_Size, &Length},
        {"Jet_Size_New", &S::Jet_Size_New, &Length},
        {"Metering_Rod_Size", &S::Metering_Rod_Size, &Length},
        {"Metering_Rod_Size_New", &S::Metering_Rod_Size_New, &Length},
        {"Air_Density", &S::Air_Density, &Air_Density},
        // the ET window
        {"Car_Weight", &S::Car_Weight, &Weight},
        {"MPH", &S::MPH, &Road_Speed},
        {"MPH8", &S::MPH8, &Road_Speed},
        {"Torque", &S::Torque, &Torque},
        {"BMEP", &S::BMEP, &Bar},
        // the blower window
        {"Blower_Pressure", &S::Blower_Pressure, &Boost},
        {"IC_Pressure_Loss", &S::IC_Pressure_Loss, &Boost},
        {"IC_In_Temp", &S::IC_In_Temp, &Temperature},
        {"IC_Out_Temp", &S::IC_Out_Temp, &Temperature},
        // the compression-gauge window
        {"Compression_Gauge", &S::Compression_Gauge, &Gauge_Pressure},
    };
    return table;
}

void Attach(rt::Form& form, Window_Units window) {
    auto& all = Windows();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Attached& a) { return a.form.isNull(); }), all.end());
    if (Attached* a = Find(form)) a->units = std::move(window);
    else all.push_back({&form, std::move(window)});
    Attached& me = *Find(form);
    form.Quit_Steps.push_back([f = &form] { Clear_Metric_Box(*f); });
    if (Shared.Metric_Flag == 1) {
        Show_Tick(me.units.metric_box, 1);
        Convert_Window(me.units, {.to_metric = true, .origin = false, .creating = true});
    }
}

void Attach(rt::Form& form, rt::CheckBox* metric_box) {
    Window_Units w;
    w.metric_box = metric_box;
    Attach(form, std::move(w));
}

void Metric_Box_Click(rt::Form& form) {
    if (Switching) return;
    Attached* a = Find(form);
    if (!a || !a->units.metric_box) return;
    Switch_To(a->units.metric_box->Value() == 1 ? 1 : 0, &form);
}

void Clear_Metric_Box(rt::Form& form) {
    Attached* a = Find(form);
    if (a && a->units.metric_box && a->units.metric_box->Value() != 0) a->units.metric_box->Set_Value(0);
}

bool Switch_To(int16_t Flag, rt::Form* Origin) {
    Attached* origin = Origin ? Find(*Origin) : nullptr;
    // Values typed into the boxes are converted too.
    if (origin && origin->units.read_boxes) origin->units.read_boxes();
    if (Flag == Shared.Metric_Flag) return false;
    const bool was = Switching;
    Switching = true;
    Shared.Metric_Flag = Flag;
    Shared.Metric_Factor = Flag == 1 ? MM_Per_Inch : Inch_Per_MM;
    const bool to_metric = Flag == 1;
    for (const Shared_Unit& u : Shared_Table()) Convert(Shared.*u.member, *u.kind, to_metric);
    // The origin first, then every other loaded window, in the order they were attached.
    if (origin) Convert_Window(origin->units, {.to_metric = to_metric, .origin = true});
    std::vector<Attached*> others;
    for (Attached& a : Windows())
        if (&a != origin && Is_Loaded(a.form)) others.push_back(&a);
    for (Attached* a : others) {
        Show_Tick(a->units.metric_box, Flag);
        Convert_Window(a->units, {.to_metric = to_metric, .origin = false});
    }
    if (origin) Show_Tick(origin->units.metric_box, Flag);
    Switching = was;
    return true;
}

}  // namespace units
