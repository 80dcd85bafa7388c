// The text reports of the "Mass Air Flow" panel: "Text Rep A/F", "Text Rep BSFC",
// "Text Rep RPM" and "Text Rep Dyno". The text is written by airflow/mass_air_reports.*;
// these handlers read the boxes, set the ranges and show the report.
#include <QGridLayout>
#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <optional>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/mass_air_reports.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"

using rt::Set;
using namespace airflow;

namespace {

const char* const Size_Descriptions[Report_Size_Count] = {
    "This is the Original Text Report.",
    "Added 4.3.0 - This has the Same number of Rows and Columns as the Original Text Report but at Half the "
    "increments.",
    "Added 4.3.0 - This has less Rows and Columns then the Original Text Report.",
    "Added 4.3.0 - This has less Rows and Columns then the Original Text Report and also at Half of the increment.",
    "Added 4.4.2 - This has the Same number of Rows and Columns as the Original Text Report but at a Quarter the "
    "increments.",
    "Added 4.4.2 - This has less Rows and Columns then the Original Text Report and also at Quarter of the "
    "increment.",
};

// A box's text as a number by the locale alone (the report headers read them so);
// a box the user has not edited that shows the value the program holds gives that
// value, every digit of it.
std::optional<double> Locale_Number(const rt::TextBox* box) {
    double v = 0;
    if (!rt::Set(v, [box] { return rt::CDbl(box->Text()); })) return std::nullopt;
    if (!box->Edited()) rt::Set(v, [box] { return Box_Read_Figure(box); });
    return v;
}

// Engine speeds beyond a report's 16-bit counter are refused, naming the box.
bool Speeds_Fit(double first, double last) {
    if (first >= -32768 && last <= 32767) return true;
    return Refuse_Step(QStringLiteral("RPM: the engine speeds of this report must lie between -32768 and 32767; "
                                      "lower the RPM box."));
}

}  // namespace

void Form4::Build_Report_Buttons() {
    Command36 = Panel_Button(
        Frame13, 2, 0, "Command36", "Text Rep A/F",
        QStringLiteral("Calculate Engine Mass Air / Fuel Flow. Using Engine Size, RPM (Varying), Volumetric Efficiency "
                       "(Varying), Air/Fuel Ratio (Varying), Inlet Temperature, Barometric Pressure and Blower Pressure "
                       "-- Calculate Mass Fuel Flow using Air Fuel Ratio / Lambda Value."),
        [this] { Command36_Click(); });
    Command38 = Panel_Button(
        Frame13, 2, 1, "Command38", "Text Rep BSFC",
        QStringLiteral("Calculate Engine Mass Air / Fuel Flow / HP. Using Engine Size, RPM (Varying), Volumetric "
                       "Efficiency (Varying), Air/Fuel Ratio, BSFC (Varying), Inlet Temperature, Barometric Pressure "
                       "and Blower Pressure -- Calculate Mass Fuel Flow using Air Fuel Ratio / Lambda Value."),
        [this] { Command38_Click(); });
    Command42 = Panel_Button(
        Frame13, 2, 2, "Command42", "Text Rep RPM",
        QStringLiteral("Calculate Engine Mass Air / Fuel Flow / HP. Using Engine Size, RPM (Fixed), Volumetric "
                       "Efficiency (Varying), Air/Fuel Ratio (Varying), BSFC (Varying), Inlet Temperature, Barometric "
                       "Pressure and Blower Pressure -- Calculate Mass Fuel Flow using Air Fuel Ratio / Lambda Value."),
        [this] { Command42_Click(); });
    Command123 = Panel_Button(
        Frame13, 2, 3, "Command123", "Text Rep Dyno",
        QStringLiteral("Using Engine Size, RPM, Volumetric Efficiency, Inlet Temperature, Barometric Pressure -- "
                       "Calculate Mass Fuel Flow Using Air Fuel Ratio / Lambda Value. -- Calculate Dyno UNcorrected HP "
                       "Using BSFC."),
        [this] { Command123_Click(); });
    for (int i = 0; i < Report_Size_Count; ++i) {
        Option8[size_t(i)]->setProperty("Description", QString::fromLatin1(Size_Descriptions[i]));
        Option8[size_t(i)]->setMouseTracking(true);
        Option8[size_t(i)]->installEventFilter(this);
    }
}

int Form4::Report_Size() const {
    // The options are tested in the order 0, 1, 4, 2, 3, 5; the first chosen counts.
    for (int i : {0, 1, 4, 2, 3, 5})
        if (Option8[size_t(i)]->isChecked()) return i;
    return 0;
}

void Form4::Command36_Click() { Mass_Air_Text_Report(int(Mass_Air_Report_Kind::Air_Fuel)); }
void Form4::Command38_Click() { Mass_Air_Text_Report(int(Mass_Air_Report_Kind::BSFC)); }
void Form4::Command42_Click() { Mass_Air_Text_Report(int(Mass_Air_Report_Kind::RPM)); }

void Form4::Mass_Air_Text_Report(int Kind) {
    auto& S = Shared;
    const auto kind = Mass_Air_Report_Kind(Kind);
    if (kind != Mass_Air_Report_Kind::Air_Fuel) Set(S.BSFC, Text10);
    const Inlet_Air air = Read_Mass_Air_Inputs();
    const bool single = Check1[7]->isChecked();
    const int size = Report_Size();
    const Report_Ranges r = Mass_Air_Ranges(kind, size, S.RPM, S.Volumetric_Efficiency, S.Air_Fuel_Ratio, S.BSFC, single);
    if (kind != Mass_Air_Report_Kind::RPM && !Speeds_Fit(r.Group_Start, r.Group_End)) return;
    Group_Start = r.Group_Start, Group_End = r.Group_End, Group_Step = r.Group_Step;
    VE_Start = r.VE_Start, VE_End = r.VE_End, VE_Step = r.VE_Step;
    Column_Start = r.Column_Start, Column_End = r.Column_End, Column_Step = r.Column_Step;
    Print_Font_Size = r.Font_Size;

    // Every report starts afresh from the header, whatever the reading left.
    Text78->Set_Text(QString());
    Begin_Report();
    Write_Mass_Air_Header_Lines({Locale_Number(Text1), Locale_Number(Text2), Locale_Number(Text4),
                                 Locale_Number(Text79), Locale_Number(Text71)});
    Mass_Air_Report report;
    report.Kind = kind;
    report.Size = size;
    report.Ranges = r;
    report.Cubic_Inches = S.Cubic_Inches;
    report.RPM = S.RPM;
    report.Air_Fuel_Ratio = S.Air_Fuel_Ratio;
    report.Air = air;
    report.Title_Value = Locale_Number(kind == Mass_Air_Report_Kind::Air_Fuel ? Text10
                                       : kind == Mass_Air_Report_Kind::BSFC   ? Text30
                                                                              : Text2);
    Write_Mass_Air_Tables(report);
    Show_Report();
}

void Form4::Command123_Click() {
    auto& S = Shared;
    // The sheet says once what to change, whatever it refuses.
    const Result_Step press(QStringLiteral("Engine Size, RPM, Volumetric Efficiency, BSFC and the Air Fuel Ratio / "
                                           "Lambda Value must be greater than 0 for the flows and power of the sheet"));
    const Inlet_Air air = Read_Mass_Air_Inputs();
    Set(S.BSFC, Text10);
    const bool single = Check1[7]->isChecked();
    Dyno_Report d;
    if (single) d.Group_Start = S.RPM, d.Group_End = S.RPM + 1;
    else Dyno_Range(S.RPM, d.Group_Start, d.Group_End);
    if (!Speeds_Fit(d.Group_Start, d.Group_End)) return;
    Group_Start = d.Group_Start;
    Group_End = d.Group_End;
    d.Cubic_Inches = S.Cubic_Inches;
    d.Number_of_Cylinders = S.Number_of_Cylinders;
    d.RPM = S.RPM;
    d.VE = S.Volumetric_Efficiency;
    // A percentage beyond every figure leaves the sheet's efficiency line and the
    // flows from it empty: the sheet says what to change.
    if (!std::isfinite(d.VE * 100))
        Refuse_Step(QStringLiteral("Volumetric Efficiency is too large: enter it as a fraction, such as .85"));
    d.Air_Fuel_Ratio = S.Air_Fuel_Ratio;
    d.BSFC = S.BSFC;
    d.Air = air;
    d.Blower_Pressure = Locale_Number(Text4);
    d.Barometric_Pressure = Locale_Number(Text79);
    d.Temperature = Locale_Number(Text71);
    Text78->Set_Text(QString());
    if (single) {
        Dyno_Single_Speed_Report(d);
        return;
    }
    Begin_Report();
    const Dyno_Step last = Write_Dyno_Range_Report(d);
    // The shared flows and power of the last row, each only when its box can
    // show it (a figure above 0): another keeps the value it held, and the press
    // says what to change.
    const auto keep = [](rt::TextBox* box, double& value, double figure) {
        if (!std::isfinite(figure) || !Box_Can_Show(box, figure, Fmt_Max8)) return Refuse_Result();
        value = figure;
        return true;
    };
    keep(Text81, S.Mass_Air_Flow, last.Mass_Air_Flow);
    keep(Text31, S.Fuel_Flow, last.Fuel_Flow);
    keep(Text3, S.Horse_Power, last.Horse_Power);
    Show_Report();
}

void Form4::Dyno_Single_Speed_Report(const Dyno_Report& Engine) {
    auto& S = Shared;
    Dyno_Single_Report r;
    r.Engine = Engine;
    // The engine header is set aside while the choke header fills Report_Text.
    S.Report_Text.clear();
    Write_Dyno_Header(Engine, true);
    r.Engine_Header = S.Report_Text;
    // The one row of the speed loop, at the entered speed rounded to a whole number.
    rt::Try([&] {
        const std::vector<int16_t> speeds = Speed_Values(Engine.Group_Start, Engine.Group_End, 100);
        if (speeds.empty()) return;
        const double n = speeds.front();
        if (n == 0) {
            r.Step = Dyno_Mass_Air(Engine, 0, Engine.VE);
            return;
        }
        r.Step = Dyno_Mass_Air(Engine, n, Engine.VE * std::pow(Engine.RPM / n, n <= Engine.RPM ? 0.75 : 1.275));
        if (n > Engine.RPM) {
            const Dyno_Step flow = Dyno_Mass_Air(Engine, n, Engine.VE);
            r.Step.Kg_S = flow.Kg_S;
            r.Step.Mass_Air_Flow = flow.Mass_Air_Flow;
            r.Step.Fuel_Flow = flow.Fuel_Flow;
        }
    });

    // The choke calculation of this sheet always takes the new exhaust logic.
    Port_Flow_Mode = 0;
    const bool old_logic = Option9[0]->isChecked();
    if (old_logic) Option9[1]->setChecked(true);
    rt::Try([this] { Write_Choke_Header(); });
    if (old_logic) Option9[0]->setChecked(true);

    Set(S.Compression_Ratio, Text84);
    r.Compression_Ratio = S.Compression_Ratio;
    double value = 0;
    if (Set(value, Text79)) r.Barometer = value;
    if (Set(value, Text71)) r.Temperature = value;
    if (Set(value, Text19)) r.User_Intake_Flow = value;
    if (Set(value, Text20)) r.User_Exhaust_Flow = value;
    Dyno_Valve_Values& v = r.Valves;
    v.Valve_Header = S.Line_Text;
    v.Min_Intake_Lift = Choke.Min_Intake_Lift;
    v.Min_Exhaust_Lift = Choke.Min_Exhaust_Lift;
    v.Intake_Valve_Dia = Intake_Valve_Dia;
    v.Exhaust_Valve_Dia = Exhaust_Valve_Dia;
    v.Number_of_Intake_Valves = S.Number_of_Intake_Valves;
    v.Number_of_Exhaust_Valves = S.Number_of_Exhaust_Valves;
    v.Bore = S.Bore;
    v.Stroke = S.Stroke;
    v.Rod_Length = S.Rod_Length;
    v.Wrist_Pin_Offset = S.Wrist_Pin_Offset;
    v.Volumetric_Efficiency = S.Volumetric_Efficiency;
    v.Max_Velocity_Angle = Choke.Max_Velocity_Crank;
    Write_Dyno_Single_Report(r);
    // The shared flows and power of the entered speed.
    Set(S.Mass_Air_Flow, [&] { return r.Step.Mass_Air_Flow; });
    Set(S.Fuel_Flow, [&] { return r.Step.Fuel_Flow; });
    Set(S.Horse_Power, [&] { return rt::Div(r.Step.Fuel_Flow, Engine.BSFC); });
    Show_Report();
}
