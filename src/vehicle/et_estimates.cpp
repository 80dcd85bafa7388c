/*
 * Turns one drag-strip or engine figure into another by short formulas in pounds, horsepower,
 * lb-ft, cubic inches, mph and seconds; metric boxes are converted by the window first. The
 * formulas hold no state and pass their result through Finite, so the window's Set can tell a
 * failed one and keep the old value. Split_HP works differently: it reports failure in the flags
 * of its result.
 */
#include "vehicle/et_estimates.h"

#include <array>
#include <cmath>
#include <limits>

#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace et {

using rt::Div;
using rt::Finite;
using rt::Pow;

double ET_From_Power(double W, double P) { return Finite(5.825 * Pow(Div(W, P), Cube_Root_Power)); }

double MPH_From_Power(double W, double P) { return Finite(Pow(Div(P, W), Cube_Root_Power) / 0.00426); }

double ET_From_MPH(double V) { return Finite(Div(234, V) * 5.825); }

// ET_From_Power solved for power: 3000 lb in 11.65 s is (11.65 / 5.825) cubed = 8, so 375 hp.
double HP_From_ET(double W, double t) { return Finite(Div(W, Pow(t / 5.825, 3))); }

double HP_From_MPH(double W, double V) { return Finite(Pow(V * 0.00426, 3) * W); }

double ET8_From_MPH8(double V8) { return Finite(Div(234, V8 * 1.23) * 5.825 / 1.56); }

double MPH33_From_Power(double W, double P) { return Finite(Pow(Div(P, W), Cube_Root_Power) * 230.5); }

double ET_From_MPH33(double V) { return Finite(Div(230.5, V) * 5.825); }

double HP_From_MPH33(double W, double V) { return Finite(Pow(V / 230.5, 3) * W); }

// The power for one more mph, as a difference of cubes: 3000 lb at 100 mph needs about 7.4 hp.
double HP_Increase_Per_MPH33(double W, double V) {
    return Finite((Pow(V + 1, 3) - Pow(V, 3)) / Pow(230.5, 3) * W);
}

double HP_From_ET_And_MPH(double W, double V, double t, bool Trap_33) {
    const double from_speed = Trap_33 ? HP_From_MPH33(W, V) : HP_From_MPH(W, V);
    return Finite((from_speed + HP_From_ET(W, t)) / 2);
}

double Torque_From_HP(double P, double RPM) { return Finite(Div(P * 5252, RPM)); }

double HP_From_Torque(double T, double RPM) { return Finite(T * RPM / 5252); }

double BMEP_From_Torque(double T, double CI) { return Finite(Div(T * 150.8, CI)); }

// Agrees with BMEP_From_Torque, since 792000 / 5252 is about 150.8.
double BMEP_From_HP(double P, double CI, double RPM) { return Finite(Div(P * 792000, CI * RPM)); }

double ET60_From_ET(double t) { return Finite(0.12 * t + Div(1, t) + 0.12); }

double MPH60_From_ET60(double t60) { return Finite(Div(81.8181818181818, t60)); }

// Constant acceleration from rest, 2d / t²: 2 s gives about 0.93 g.
double G60(double t60) {
    return Finite(Div(2 * 60 * units::factor::Metres_Per_Foot, Pow(t60, 2)) / units::factor::Standard_Gravity);
}

double G60_Second(double t60) { return Finite(Div(Pow(2, 0.5) * 60, Pow(t60, 2)) / 32.17405); }

Split_HP_Result Split_HP(const std::array<double, 5>& Marks, double Weight_Lb) {
    // Feet between marks, 1320 in all; index 0 is the standing start, with speed 0.
    static constexpr double Segment_Feet[6] = {0, 60, 270, 330, 340, 320};
    const double mass = Weight_Lb / 32.17405;
    double time[6] = {0, Marks[0], 0, 0, 0, 0};
    for (int i = 2; i <= 5; ++i) time[i] = Marks[size_t(i - 1)] - Marks[size_t(i - 2)];
    Split_HP_Result r;
    double speed[6] = {};
    // A segment time of 0 stops the evaluation before any horsepower is found.
    for (int i = 1; i <= 5; ++i) {
        if (time[i] == 0) return r;
        speed[i] = Segment_Feet[i] / time[i];
    }
    for (int i = 1; i <= 5; ++i) {
        // Uses the change between average segment speeds, so all speeds must be found first.
        const double accel = (speed[i] - speed[i - 1]) / time[i];
        const double hp = accel * mass * speed[i] / 550;
        if (!std::isfinite(hp) || !std::isfinite(r.Sum + hp)) {
            // The step fails: the run has no horsepower to show.
            Split_HP_Result failed;
            failed.No_Figure = true;
            failed.Peak = failed.Sum = std::numeric_limits<double>::quiet_NaN();
            return failed;
        }
        // A segment without acceleration stays out of the average; a slowing one counts and lowers
        // the sum.
        if (hp != 0) {
            r.Sum += hp;
            r.Count += 1;
            if (hp > r.Peak) r.Peak = hp;
        }
    }
    r.Ok = true;
    return r;
}

}  // namespace et
