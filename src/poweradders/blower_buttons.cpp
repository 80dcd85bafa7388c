// The single-formula buttons of the blower window and its before-and-after dyno
// graph. The horsepower and boost formulas work in HP and psi: the read and show
// procedures convert on the way in and out in metric mode. The ratio formulas
// work in the units of the boxes. A result that cannot be computed (a division by
// zero, a box that holds no number for a value read only for the calculation, an
// RPM too large for the window) leaves its box empty, unless other buttons read
// that box as an input: then it keeps its text.
#include <QString>
#include <QStringLiteral>
#include <optional>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "common/show_result.h"
#include "grapher/dyno_curves.h"
#include "poweradders/blower_formulas.h"
#include "poweradders/blower_window.h"

namespace {

using namespace blower;

bool Metric() { return Shared.Metric_Flag == 1; }

// A box read for the calculation only.
std::optional<double> Box_Value(const rt::TextBox* box) {
    double v = 0;
    if (Set(v, box)) return v;
    return std::nullopt;
}

// Shows Expr's value in Box when every value it needs is there, else empties the box.
template <class F>
void Show_Working(rt::TextBox* Box, F&& Expr, QString (*Fmt)(double) = nullptr) {
    double v = 0;
    const bool ok = Set(v, [&] { return Expr(); });
    Show_Result(Box, ok, v, Fmt);
}

// The same for a box that other buttons read as an input: a result that cannot be
// computed leaves it with the text it had.
template <class F>
void Show_Working_Input(rt::TextBox* Box, F&& Expr, QString (*Fmt)(double) = nullptr) {
    double v = 0;
    const bool ok = Set(v, [&] { return Expr(); });
    Show_Input_Result(Box, ok, v, Fmt);
}

double Need(const std::optional<double>& v) {
    if (!v) rt::Raise(rt::Err_Type_Mismatch);
    return *v;
}

// A boost above a full vacuum: an absolute pressure above 0.
bool Above_Vacuum(double PSI) { return PSI + Standard_PSI > Standard_PSI * 1e-6; }
// A temperature in the boxes' units above absolute zero.
bool Above_Absolute_Zero(double T) { return Absolute(Metric(), T) > 0; }
bool Refuse(const char* Change) { return Refuse_Step(QString::fromLatin1(Change)); }

}  // namespace

QString blower::Fmt_Two(double v) { return rt::Format(v, QStringLiteral("0.00")); }

// Each press below says once what to change: the first input found wrong, or
// the first result refused, names it; every later refusal of the press is
// silent, and its box is left empty (or keeps its text, for a box that other
// buttons read as an input).

void Form14::Command4_Click() {
    const double b = Read_Boost_Box();
    const double P = Read_HP_Box();
    const Result_Step press(QStringLiteral("Horsepower must be greater than 0"));
    if (!(P > 0)) {
        Refuse("Horsepower must be greater than 0");
        return;
    }
    if (!Above_Vacuum(b)) {
        Refuse("Blower Pressure must be above a full vacuum");
        return;
    }
    Show_HP_Box([&] { return HP_With_Boost(b, P); });
    Show_HP_Increase_Box([&] { return HP_Increase_From_Boost(b, P); });
}

// A boost of a full vacuum or less (an increase that takes the power to 0 or
// below) is no boost.
void Form14::Command5_Click() {
    const double P = Read_HP_Box();
    const double I = Read_HP_Increase_Box();
    Result_Step step(QStringLiteral("HP Increase must not take the Horsepower to 0 or below"));
    if (!(P > 0)) {
        Refuse("Horsepower must be greater than 0");
        return;
    }
    if (!((P + I) / P > 0)) {
        step.Refuse();
        return;
    }
    Show_Boost_Box([&] { return Boost_For_HP_Increase(P, I); });
}

void Form14::Command6_Click() {
    const double P = Read_HP_Box();
    const double b = Read_Boost_Box();
    const Result_Step press(QStringLiteral("Horsepower must be greater than 0"));
    if (!(P > 0)) {
        Refuse("Horsepower must be greater than 0");
        return;
    }
    if (!Above_Vacuum(b)) {
        Refuse("Blower Pressure must be above a full vacuum");
        return;
    }
    Show_HP_Box([&] { return HP_Without_Boost(P, b); });
}

void Form14::Command7_Click() {
    const double b = Read_Boost_Box();
    Set(Shared.Compression_Ratio, Text17);
    if (!(Shared.Compression_Ratio > 1)) {
        Refuse("Comp Ratio must be greater than 1");
        return;
    }
    const Result_Step step(QStringLiteral("Blower Pressure is too low: the Effective CR must be greater than 1"));
    Set_Input_Result(Text13, Shared.Effective_Compression_Ratio,
                     [&] { return Effective_CR(b, Shared.Compression_Ratio); });
}

void Form14::Command8_Click() {
    const double b = Read_Boost_Box();
    const std::optional<double> M = Box_Value(Text10);
    if (M && !(*M > 1)) {
        Refuse("Max. CR must be greater than 1");
        return;
    }
    if (!Above_Vacuum(b)) {
        Refuse("Blower Pressure must be above a full vacuum");
        return;
    }
    const Result_Step step(QStringLiteral("Blower Pressure is too high for the Max. CR: the Comp Ratio must be "
                                          "greater than 1"));
    Set_Input_Result(Text17, Shared.Compression_Ratio, [&] { return Max_CR_With_Boost(b, Need(M)); });
}

// Both ratios above 1: a boost above a full vacuum.
void Form14::Command9_Click() {
    auto& S = Shared;
    Set(S.Compression_Ratio, Text17);
    Set(S.Effective_Compression_Ratio, Text13);
    if (!(S.Effective_Compression_Ratio > 1)) {
        Refuse("Effective CR must be greater than 1");
        return;
    }
    if (!(S.Compression_Ratio > 1)) {
        Refuse("Comp Ratio must be greater than 1");
        return;
    }
    const Result_Step step(QStringLiteral("Effective CR is too small for the Comp Ratio: the Blower Pressure would be a "
                                          "full vacuum"));
    Show_Boost_Box([] { return Boost_For_Effective_CR(Shared.Effective_Compression_Ratio, Shared.Compression_Ratio); });
}

// The engine speed of the drive's formulas: false (said) when the "RPM" box
// gives none above 0 that the window can hold.
bool Form14::Drive_RPM_Usable() {
    if (RPM_Too_Large) return Refuse("RPM must not be greater than 32767");
    if (!(Engine_RPM > 0)) return Refuse("RPM must be greater than 0");
    return true;
}

// The drive's ratio and speed: a gear of no size gives no ratio, an engine at
// rest no blower speed. The blower speed is typed too ("Crank Gear" and "Blower
// Gear" read it): a speed that cannot be given leaves its text and value.
void Form14::Command10_Click() {
    auto& S = Shared;
    Read_All_Inputs();
    Set(S.Blower_Gear, Text21);
    Set(S.Crank_Gear, Text22);
    const Result_Step press(QStringLiteral("Blower Gear Tooth Count or Diameter must be greater than 0"));
    const bool gears = (S.Blower_Gear > 0 || Refuse("Blower Gear Tooth Count or Diameter must be greater than 0")) &&
                       (S.Crank_Gear > 0 || Refuse("Crank Gear Tooth Count or Diameter must be greater than 0"));
    bool ratio = false;
    {
        const Result_Step step(QStringLiteral("Crank Gear Tooth Count or Diameter is too small for the Blower Gear: "
                                              "the Blower Drive Ratio must be greater than 0"));
        ratio = gears ? Set_Result(Text23, S.Blower_Ratio, [&] { return Drive_Ratio(S.Crank_Gear, S.Blower_Gear); })
                      : Show_Result(Text23, false, 0);
    }
    if (!ratio || !Drive_RPM_Usable()) return;
    const Result_Step step(QStringLiteral("RPM is too low for the Blower Drive Ratio: the Blower RPM must be greater "
                                          "than 0"));
    Set_Input_Result(Text24, S.Blower_RPM, [&] { return Engine_RPM * S.Blower_Ratio; }, Fmt_Two);
}

// One gear from the other and the two speeds; the ratio of the gears follows. The
// gear found is typed too: a gear that cannot be given leaves its text and value,
// and the ratio, which needs it, is left empty.
void Form14::Command11_Click() {
    auto& S = Shared;
    Read_All_Inputs();
    Set(S.Blower_Gear, Text21);
    Set(S.Blower_RPM, Text24);
    const Result_Step press(QStringLiteral("Blower RPM must be greater than 0"));
    bool gear = Drive_RPM_Usable() &&
                (S.Blower_Gear > 0 || Refuse("Blower Gear Tooth Count or Diameter must be greater than 0")) &&
                (S.Blower_RPM > 0 || Refuse("Blower RPM must be greater than 0"));
    if (gear) {
        const Result_Step step(QStringLiteral("Blower RPM is too low for the RPM: the Crank Gear must be greater than 0"));
        gear = Set_Input_Result(
            Text22, S.Crank_Gear, [&] { return Crank_Gear_For(S.Blower_Gear, S.Blower_RPM, Engine_RPM); }, Fmt_Two);
    }
    Show_Drive_Ratio(gear);
}

void Form14::Command12_Click() {
    auto& S = Shared;
    Read_All_Inputs();
    Set(S.Crank_Gear, Text22);
    Set(S.Blower_RPM, Text24);
    const Result_Step press(QStringLiteral("Blower RPM must be greater than 0"));
    bool gear = Drive_RPM_Usable() &&
                (S.Crank_Gear > 0 || Refuse("Crank Gear Tooth Count or Diameter must be greater than 0")) &&
                (S.Blower_RPM > 0 || Refuse("Blower RPM must be greater than 0"));
    if (gear) {
        const Result_Step step(QStringLiteral("Blower RPM is too high for the RPM: the Blower Gear must be greater "
                                              "than 0"));
        gear = Set_Input_Result(
            Text21, S.Blower_Gear, [&] { return Blower_Gear_For(S.Crank_Gear, Engine_RPM, S.Blower_RPM); }, Fmt_Two);
    }
    Show_Drive_Ratio(gear);
}

// The drive ratio of the gears held, once a gear was found (else no ratio).
void Form14::Show_Drive_Ratio(bool Gear_Found) {
    auto& S = Shared;
    if (!Gear_Found) {
        Show_Result(Text23, false, 0);
        return;
    }
    const Result_Step step(QStringLiteral("Crank Gear Tooth Count or Diameter is too small for the Blower Gear: the "
                                          "Blower Drive Ratio must be greater than 0"));
    Set_Result(Text23, S.Blower_Ratio, [&] { return Drive_Ratio(S.Crank_Gear, S.Blower_Gear); });
}

void Form14::Command13_Click() {
    Read_All_Inputs();
    auto& S = Shared;
    if (!(S.Barometric_Pressure > 0)) {
        Refuse("Barometric Pressure must be greater than 0");
        return;
    }
    const Result_Step step(QStringLiteral("Blower Pressure must be greater than 0"));
    // The ratio shown is the ratio held: the box shows its value, and the
    // buttons and the file that take it take that very figure.
    Set_Input_Result(Text20, S.Pressure_Ratio,
                     [&] { return Pressure_Ratio(Working(Metric(), S.Barometric_Pressure, S.Blower_Pressure)); });
}

// The efficiency is typed too ("IC Outlet Temp" reads it): one that cannot be
// given leaves its text. An intercooler cools the charge from its inlet towards
// the air's temperature: the efficiency is above 0.
void Form14::Command14_Click() {
    Read_All_Inputs();
    const auto& S = Shared;
    const Result_Step step(QStringLiteral("Outlet Temperature must be below the Inlet Temperature, and the Inlet "
                                          "Temperature above the Temperature"));
    if (S.IC_In_Temp == S.Temperature) {
        Refuse("Inlet Temperature must be above the Temperature");
        return;
    }
    Show_Working_Input(Text2, [&] { return Intercooler_Efficiency(S.IC_In_Temp, S.IC_Out_Temp, S.Temperature); });
}

// The outlet temperature is typed too (the density ratios read it): one below
// absolute zero is no temperature and leaves the box's text and value.
void Form14::Command19_Click() {
    Read_All_Inputs();
    auto& S = Shared;
    const std::optional<double> E = Box_Value(Text2);
    const Result_Step press(QStringLiteral("Efficiency must be greater than 0"));
    if (!E) {
        Refuse("Efficiency holds no figure: press Intercooler Efficiency first, or type it");
        return;
    }
    if (!(*E > 0)) {
        Refuse("Efficiency must be greater than 0");
        return;
    }
    if (!Above_Absolute_Zero(S.IC_In_Temp)) {
        Refuse("Inlet Temperature must be above absolute zero");
        return;
    }
    if (!Above_Absolute_Zero(S.Temperature)) {
        Refuse("Temperature must be above absolute zero");
        return;
    }
    double outlet = 0;
    if (!Set(outlet, [&] { return IC_Outlet_Temp(S.IC_In_Temp, Need(E), S.Temperature); })) return;
    if (!Above_Absolute_Zero(outlet)) {
        Refuse("Efficiency is too high for these temperatures: the Outlet Temperature would be below absolute zero");
        return;
    }
    Set_Input_Result(Text8, S.IC_Out_Temp, [&] { return outlet; });
}

void Form14::Command15_Click() {
    Read_All_Inputs();
    const auto& S = Shared;
    const bool m = Metric();
    // The temperatures, the boost and the loss say the step's message, which names them all.
    Result_Step step(QStringLiteral("Pressure Loss must be less than the Blower Pressure plus the Barometric "
                                    "Pressure, and the Inlet and Outlet Temperatures above absolute zero"));
    const Working_Pressures w = Working(m, S.Barometric_Pressure, S.Blower_Pressure, S.IC_Pressure_Loss);
    const bool inputs = (S.Barometric_Pressure > 0 || Refuse("Barometric Pressure must be greater than 0")) &&
                        ((Above_Absolute_Zero(S.IC_In_Temp) && Above_Absolute_Zero(S.IC_Out_Temp) &&
                          w.Boost + w.Atmosphere > 0 && w.Loss < w.Boost + w.Atmosphere) ||
                         step.Refuse());
    if (!inputs) {
        Show_Result(Text1, false, 0);
        return;
    }
    Show_Working(Text1, [&] { return IC_Density_Ratio(Absolute(m, S.IC_In_Temp), Absolute(m, S.IC_Out_Temp), w); });
}

// The outlet temperature is typed too ("Blow Density Ratio" reads it): one that
// cannot be given leaves the box's text. A compressor raises the pressure (a
// ratio above 1) and heats the air it takes in above absolute zero.
void Form14::Command16_Click() {
    Read_All_Inputs();
    const auto& S = Shared;
    const std::optional<double> E = Box_Value(Text14);
    const Result_Step press(QStringLiteral("Pressure Ratio must be greater than 1"));
    if (!(S.Pressure_Ratio > 1)) {
        Refuse("Pressure Ratio must be greater than 1");
        return;
    }
    if (E && !(*E > 0)) {
        Refuse("Blower Efficiency must be greater than 0");
        return;
    }
    if (!Above_Absolute_Zero(S.Temperature)) {
        Refuse("Temperature must be above absolute zero");
        return;
    }
    double shown = 0;
    if (!Set(shown, [&] {
            const double T = Metric() ? C_To_F(S.Temperature) : S.Temperature;
            const double outlet = Compressed_Air_Temp_F(T, S.Pressure_Ratio, Need(E));
            return Metric() ? F_To_C(outlet) : outlet;
        }))
        return;
    if (!Above_Absolute_Zero(shown)) {
        Refuse("Temperature must be above absolute zero");
        return;
    }
    Show_Input_Result(Text15, true, shown);
}

void Form14::Command17_Click() {
    Read_All_Inputs();
    auto& S = Shared;
    const bool m = Metric();
    const std::optional<double> T2 = Box_Value(Text15);
    const Result_Step step(QStringLiteral("Barometric Pressure plus Blower Pressure must be greater than 0, and the "
                                          "Temperatures above absolute zero"));
    const Working_Pressures w = Working(m, S.Barometric_Pressure, S.Blower_Pressure);
    const bool inputs =
        (S.Barometric_Pressure > 0 || Refuse("Barometric Pressure must be greater than 0")) &&
        (Above_Absolute_Zero(S.Temperature) || Refuse("Temperature must be above absolute zero")) &&
        (T2 ? Above_Absolute_Zero(*T2) || Refuse("Compressed Air Temp (Outlet) must be above absolute zero")
            : Refuse("Compressed Air Temp (Outlet) holds no figure: press Comp. Air Temp first, or type it")) &&
        (w.Boost + w.Atmosphere > 0 || Refuse("Blower Pressure must be above a full vacuum"));
    if (!inputs) return;
    // The ratio shown is the ratio held, as the pressure ratio's.
    Set_Input_Result(Text16, S.Blower_Density_Ratio, [&] {
        return Blower_Density_Ratio(Absolute(m, S.Temperature), Absolute(m, Need(T2)), w);
    });
}

void Form14::Command21_Click() {
    const std::optional<double> ic = Box_Value(Text1), blower = Box_Value(Text16);
    Result_Step step(QStringLiteral("Density Ratio must be greater than 0"));
    // Both ratios are worked out by their buttons: one that holds no figure says which.
    if (!ic || !blower) {
        Refuse(!ic ? "The intercooler's Density Ratio holds no figure: press IC Density Ratio first"
                   : "Density Ratio holds no figure: press Blow Density Ratio first, or type it");
        Show_Result(Text28, false, 0);
        return;
    }
    if (!(*ic > 0) || !(*blower > 0)) {
        step.Refuse();
        Show_Result(Text28, false, 0);
        return;
    }
    Show_Working(Text28, [&] { return rt::Finite(*ic * *blower); });
}

void Form14::Command18_Click() {
    auto& S = Shared;
    Set(S.Cubic_Inches, Text18);
    double rpm = 0;
    RPM_Too_Large = Set(rpm, Text11) && !Set(Engine_RPM, [&] { return rpm; });
    Set(S.Volumetric_Efficiency, Text19);
    Set(S.Blower_Pressure, Text4);
    Set(S.Blower_Density_Ratio, Text16);
    Set(S.Number_of_Turbos, Text26);
    const Result_Step step(QStringLiteral("Engine Size, RPM, Volumetric Efficiency and Density Ratio are too small: the "
                                          "Compressor Inlet Flow must be greater than 0"));
    const bool inputs = (S.Cubic_Inches > 0 || Refuse("Engine Size must be greater than 0")) && Drive_RPM_Usable() &&
                        (S.Volumetric_Efficiency > 0 || Refuse("Volumetric Efficiency must be greater than 0")) &&
                        (S.Blower_Density_Ratio > 0 || Refuse("Density Ratio must be greater than 0")) &&
                        (S.Number_of_Turbos > 0 || Refuse("Number of Turbos must be greater than 0"));
    if (!inputs) {
        Show_Result(Text25, false, 0);
        return;
    }
    Show_Working(
        Text25,
        [&] {
            return Compressor_Inlet_CFM(units::US_Value(S.Cubic_Inches), Engine_RPM, S.Volumetric_Efficiency,
                                        S.Blower_Density_Ratio, S.Number_of_Turbos);
        },
        Fmt_Two);
}

// Both density ratios above 0: the graph's factor is their quotient.
void Form14::Command1_Click() {
    auto& S = Shared;
    Set(S.Old_Density_Ratio, Text7);
    Set(S.New_Density_Ratio, Text27);
    if (!(S.Old_Density_Ratio > 0)) {
        Refuse("Old Density Ratio must be greater than 0");
        return;
    }
    if (!(S.New_Density_Ratio > 0)) {
        Refuse("New Density Ratio must be greater than 0");
        return;
    }
    double factor = 0;
    if (Set(factor, [&] { return rt::Div(S.New_Density_Ratio, S.Old_Density_Ratio); })) Plot_Dyno_Curves(factor, 0);
}
