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

}  // namespace

QString blower::Fmt_Two(double v) { return rt::Format(v, QStringLiteral("0.00")); }

void Form14::Command4_Click() {
    const double b = Read_Boost_Box();
    const double P = Read_HP_Box();
    Show_HP_Box([&] { return HP_With_Boost(b, P); });
    Show_HP_Increase_Box([&] { return HP_Increase_From_Boost(b, P); });
}

// A boost of a full vacuum or less (an increase that takes the power to 0 or
// below) is no boost.
void Form14::Command5_Click() {
    const double P = Read_HP_Box();
    const double I = Read_HP_Increase_Box();
    Result_Step step(QStringLiteral("HP Increase must not take the Horsepower to 0 or below"));
    if (P != 0 && !((P + I) / P > 0)) {
        step.Refuse();
        return;
    }
    Show_Boost_Box([&] { return Boost_For_HP_Increase(P, I); });
}

void Form14::Command6_Click() {
    const double P = Read_HP_Box();
    const double b = Read_Boost_Box();
    Show_HP_Box([&] { return HP_Without_Boost(P, b); });
}

void Form14::Command7_Click() {
    const double b = Read_Boost_Box();
    Set(Shared.Compression_Ratio, Text17);
    if (!(Shared.Compression_Ratio > 1)) {
        Refuse_Step(QStringLiteral("Comp Ratio must be greater than 1"));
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
        Refuse_Step(QStringLiteral("Max. CR must be greater than 1"));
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
        Refuse_Step(QStringLiteral("Effective CR must be greater than 1"));
        return;
    }
    if (!(S.Compression_Ratio > 1)) {
        Refuse_Step(QStringLiteral("Comp Ratio must be greater than 1"));
        return;
    }
    const Result_Step step(QStringLiteral("Effective CR is too small for the Comp Ratio: the Blower Pressure would be a "
                                          "full vacuum"));
    Show_Boost_Box([] { return Boost_For_Effective_CR(Shared.Effective_Compression_Ratio, Shared.Compression_Ratio); });
}

void Form14::Command10_Click() {
    auto& S = Shared;
    Read_All_Inputs();
    Set(S.Blower_Gear, Text21);
    Set(S.Crank_Gear, Text22);
    const bool ratio = Set(S.Blower_Ratio, [&] { return Drive_Ratio(S.Crank_Gear, S.Blower_Gear); });
    Show_Result(Text23, ratio, S.Blower_Ratio);
    Show_Input_Result(Text24, ratio && !RPM_Too_Large && Set(S.Blower_RPM, [&] { return Engine_RPM * S.Blower_Ratio; }),
                S.Blower_RPM, Fmt_Two);
}

void Form14::Command11_Click() {
    auto& S = Shared;
    Read_All_Inputs();
    Set(S.Blower_Gear, Text21);
    Set(S.Blower_RPM, Text24);
    const bool gear = !RPM_Too_Large &&
                      Set(S.Crank_Gear, [&] { return Crank_Gear_For(S.Blower_Gear, S.Blower_RPM, Engine_RPM); });
    Show_Input_Result(Text22, gear, S.Crank_Gear, Fmt_Two);
    Show_Result(Text23, gear && Set(S.Blower_Ratio, [&] { return Drive_Ratio(S.Crank_Gear, S.Blower_Gear); }),
                S.Blower_Ratio);
}

void Form14::Command12_Click() {
    auto& S = Shared;
    Read_All_Inputs();
    Set(S.Crank_Gear, Text22);
    Set(S.Blower_RPM, Text24);
    const bool gear = !RPM_Too_Large &&
                      Set(S.Blower_Gear, [&] { return Blower_Gear_For(S.Crank_Gear, Engine_RPM, S.Blower_RPM); });
    Show_Input_Result(Text21, gear, S.Blower_Gear, Fmt_Two);
    Show_Result(Text23, gear && Set(S.Blower_Ratio, [&] { return Drive_Ratio(S.Crank_Gear, S.Blower_Gear); }),
                S.Blower_Ratio);
}

void Form14::Command13_Click() {
    Read_All_Inputs();
    auto& S = Shared;
    if (!(S.Barometric_Pressure > 0)) {
        Refuse_Step(QStringLiteral("Barometric Pressure must be greater than 0"));
        return;
    }
    const Result_Step step(QStringLiteral("Blower Pressure must be greater than 0"));
    // The ratio shown is the ratio held: the box shows its value, and the
    // buttons and the file that take it take that very figure.
    Set_Input_Result(Text20, S.Pressure_Ratio,
                     [&] { return Pressure_Ratio(Working(Metric(), S.Barometric_Pressure, S.Blower_Pressure)); });
}

void Form14::Command14_Click() {
    Read_All_Inputs();
    const auto& S = Shared;
    Show_Working(Text2, [&] { return Intercooler_Efficiency(S.IC_In_Temp, S.IC_Out_Temp, S.Temperature); });
}

void Form14::Command19_Click() {
    Read_All_Inputs();
    auto& S = Shared;
    const std::optional<double> E = Box_Value(Text2);
    Show_Input_Result(Text8, Set(S.IC_Out_Temp, [&] { return IC_Outlet_Temp(S.IC_In_Temp, Need(E), S.Temperature); }),
                S.IC_Out_Temp);
}

void Form14::Command15_Click() {
    Read_All_Inputs();
    const auto& S = Shared;
    const bool m = Metric();
    if (!(S.Barometric_Pressure > 0)) {
        Refuse_Step(QStringLiteral("Barometric Pressure must be greater than 0"));
        return;
    }
    const Result_Step step(QStringLiteral("Pressure Loss must be less than the Blower Pressure plus the Barometric "
                                          "Pressure, and the Inlet and Outlet Temperatures above absolute zero"));
    Show_Working(Text1, [&] {
        return IC_Density_Ratio(Absolute(m, S.IC_In_Temp), Absolute(m, S.IC_Out_Temp),
                                Working(m, S.Barometric_Pressure, S.Blower_Pressure, S.IC_Pressure_Loss));
    });
}

void Form14::Command16_Click() {
    Read_All_Inputs();
    const auto& S = Shared;
    const std::optional<double> E = Box_Value(Text14);
    Show_Working_Input(Text15, [&] {
        const double T = Metric() ? C_To_F(S.Temperature) : S.Temperature;
        const double outlet = Compressed_Air_Temp_F(T, S.Pressure_Ratio, Need(E));
        return Metric() ? F_To_C(outlet) : outlet;
    });
}

void Form14::Command17_Click() {
    Read_All_Inputs();
    auto& S = Shared;
    const bool m = Metric();
    const std::optional<double> T2 = Box_Value(Text15);
    if (!(S.Barometric_Pressure > 0)) {
        Refuse_Step(QStringLiteral("Barometric Pressure must be greater than 0"));
        return;
    }
    const Result_Step step(QStringLiteral("Barometric Pressure plus Blower Pressure must be greater than 0, and the "
                                          "Temperatures above absolute zero"));
    // The ratio shown is the ratio held, as the pressure ratio's.
    Set_Input_Result(Text16, S.Blower_Density_Ratio, [&] {
        return Blower_Density_Ratio(Absolute(m, S.Temperature), Absolute(m, Need(T2)),
                                    Working(m, S.Barometric_Pressure, S.Blower_Pressure));
    });
}

void Form14::Command21_Click() {
    const std::optional<double> ic = Box_Value(Text1), blower = Box_Value(Text16);
    const Result_Step step(QStringLiteral("Density Ratio must be greater than 0"));
    Show_Working(Text28, [&] { return rt::Finite(Need(ic) * Need(blower)); });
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
    Show_Working(
        Text25,
        [&] {
            if (RPM_Too_Large) rt::Raise(rt::Err_Overflow);
            return Compressor_Inlet_CFM(units::US_Value(S.Cubic_Inches), Engine_RPM, S.Volumetric_Efficiency,
                                        S.Blower_Density_Ratio, S.Number_of_Turbos);
        },
        Fmt_Two);
}

void Form14::Command1_Click() {
    auto& S = Shared;
    Set(S.Old_Density_Ratio, Text7);
    Set(S.New_Density_Ratio, Text27);
    double factor = 0;
    // An old density ratio of 0 draws nothing.
    if (Set(factor, [&] { return rt::Div(S.New_Density_Ratio, S.Old_Density_Ratio); })) Plot_Dyno_Curves(factor, 0);
}
