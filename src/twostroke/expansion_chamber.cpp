/*
 * Turns engine figures into expansion-chamber dimensions in two stages. Cylinder size and power
 * give the BMEP, which leads through gas temperature and speed of sound to the tuned length LT,
 * while the port's size gives D0. The designs then scale LT and D0 into the lengths and diameters
 * of a caller-owned Chamber. Single_Stage_Lengths reads the diameters already in that Chamber, so
 * one of the two single-stage diameter functions must run first.
 */
#include "twostroke/expansion_chamber.h"

#include <cmath>

#include "common/number_text.h"
#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace twostroke {

using rt::Div;
using rt::Finite;

double Horsepower_From_KW(double Power_KW) { return Finite(Power_KW / units::factor::KW_Per_HP); }

double Cylinder_CC(double Bore, double Stroke) { return Finite((Bore / 2) * (Bore / 2) * Pi * Stroke / 1000); }

double Chamber_BMEP(double Power_KW, double Cylinders, double Cylinder_CC, double RPM) {
    // One power stroke per revolution: 30 kW from one 250 cc cylinder at 9000 RPM gives 18000000 /
    // 2250000 = 8 bar.
    return Finite(Div(Div(Power_KW, Cylinders) * 600000, Cylinder_CC * RPM));
}

double Gas_Temp_From_BMEP(double BMEP) { return Finite(std::exp(BMEP * 0.0485) * 534.67 - 273.15); }

double Speed_Of_Sound(double Gas_Temp) { return rt::Sqr((Gas_Temp + 273.15) * 401.8); }

double Equivalent_Port_Diameter(double Port_Width, double Port_Height) {
    return rt::Sqr(Port_Width * 4 * Port_Height / Pi);
}

double Tuned_Length(double Speed_Of_Sound, double Exhaust_Duration, double RPM) {
    // The crank turns 6 x RPM degrees a second, and the wave goes out and back within the
    // duration, hence 12.
    return Finite(Div(Speed_Of_Sound * 1000 * Exhaust_Duration, RPM * 12));
}

void Two_Stage(Chamber& c, double LT, double D0, const Chamber_Factors& f) {
    auto& L = c.L;
    auto& D = c.D;
    rt::Set(L[2], [&] { return 0.41 * LT; });
    rt::Set(L[3], [&] { return 0.14 * LT; });
    rt::Set(L[4], [&] { return 0.11 * LT; });
    // With L1 at 0.1 x LT, L1 to L5 add up to LT; L6 lies beyond it.
    rt::Set(L[5], [&] { return 0.24 * LT; });
    rt::Set(L[6], [&] { return L[5]; });
    rt::Set(D[1], [&] { return f.K1 * D0; });
    rt::Set(D[3], [&] { return f.K2 * D0; });
    // Needs the new D[3], so it comes after it; the length shares make D[2] about 0.677 x D[3].
    rt::Set(D[2], [&] { return rt::Pow(Div(L[2], L[2] + L[3]), 1.33) * D[3]; });
    rt::Set(D[4], [&] { return f.K0 * D0; });
}

void Three_Stage(Chamber& c, double LT, double D0, const Chamber_Factors& f) {
    auto& L = c.L;
    auto& D = c.D;
    rt::Set(L[2], [&] { return 0.275 * LT; });
    rt::Set(L[3], [&] { return 0.183 * LT; });
    rt::Set(L[4], [&] { return 0.092 * LT; });
    rt::Set(L[5], [&] { return 0.11 * LT; });
    rt::Set(L[6], [&] { return 0.24 * LT; });
    rt::Set(L[7], [&] { return L[6]; });
    rt::Set(D[1], [&] { return f.K1 * D0; });
    rt::Set(D[4], [&] { return f.K2 * D0; });
    // The cone diameters follow the horn curve from D1 to D4 over L2 + L3 + L4.
    const double cones = L[2] + L[3] + L[4];
    // L2 is half of the cones' length, so with Horn 1, D1 = 40 and D4 = 90 give D2 = 60.
    rt::Set(D[2], [&] { return D[1] * std::exp(rt::Pow(Div(L[2], cones), f.Horn) * rt::Log(Div(D[4], D[1]))); });
    rt::Set(D[3],
            [&] { return D[1] * std::exp(rt::Pow(Div(L[2] + L[3], cones), f.Horn) * rt::Log(Div(D[4], D[1]))); });
    rt::Set(D[5], [&] { return f.K0 * D0; });
}

void Single_Stage_Diameters(Chamber& c, double D0, double Diameter_1_Percent, double Diameter_3_Factor) {
    auto& D = c.D;
    rt::Set(D[1], [&] { return (1 + Diameter_1_Percent / 100) * D0; });
    // 6.25 times the area of D1, so 2.5 times its diameter.
    rt::Set(D[2], [&] { return rt::Sqr(D[1] * D[1] * 6.25); });
    rt::Set(D[3], [&] { return D[1] * Diameter_3_Factor; });
}

void One_Stage_Diameters(Chamber& c, double D0) {
    auto& D = c.D;
    rt::Set(D[1], [&] { return 1.2 * D0; });
    // Scales D0, not D[1] as Single_Stage_Diameters does.
    rt::Set(D[2], [&] { return 2.5 * D0; });
    rt::Set(D[3], [&] { return 0.6 * D0; });
}

void Single_Stage_Lengths(Chamber& c, double LT, const Cone_Factors& f, int& Steps_Done) {
    auto& L = c.L;
    const auto& D = c.D;
    Steps_Done = 0;
    const double rad = Pi / 180;
    // Each step raises at its failure; the steps before it stay written.
    auto step = [&](double& target, double value) {
        // Finite raises before the assignment and the count, so a failed target keeps its old
        // value.
        target = Finite(value);
        ++Steps_Done;
    };
    // The convergent cone's length to its point; L[1] below ends halfway along it, and L[6] is the
    // part left when cut at D[3].
    step(L[2], (D[2] / 2) * Cot(f.Angle_2 * rad));
    step(L[1], LT - L[2] / 2);
    step(L[3], D[1] * f.Length_3);
    step(L[4], Cot(f.Angle_1 * rad) * (D[2] - D[1]) / 2);
    step(L[5], L[1] - (L[4] + L[3]));
    step(L[6], Cot(f.Angle_2 * rad) * (D[2] - D[3]) / 2);
    step(L[7], D[3] * f.Length_7);
}

}  // namespace twostroke
