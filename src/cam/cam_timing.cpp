/*
 * Converts between valve events, durations, centrelines, lobe separation, advance and overlap by
 * updating one shared Timing in place. Each relation reads fields that an earlier one may have
 * written, so the caller's order matters: durations, then centrelines, then separation, then
 * advance. The remaining functions are plain calculations that return their result.
 */
#include "cam/cam_timing.h"

#include <cmath>

#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace cam {

namespace {
// Stores v unless it is not a finite number.
void Put(double& target, double v) {
    if (std::isfinite(v)) target = v;
}
}  // namespace

void Durations_From_Events(Timing& t) {
    Put(t.Intake_Duration, t.Intake_Open + t.Intake_Close + 180);
    Put(t.Exhaust_Duration, t.Exhaust_Open + t.Exhaust_Close + 180);
}

// Opening 30 and closing 70 give duration 280, so the intake centreline is 140 - 30 = 110.
void Centrelines_From_Durations(Timing& t) {
    Put(t.Intake_CL, t.Intake_Duration / 2 - t.Intake_Open);
    Put(t.Exhaust_CL, t.Exhaust_Duration / 2 - t.Exhaust_Close);
}

void Intake_Events_From_Centreline(Timing& t) {
    Put(t.Intake_Open, t.Intake_Duration / 2 - t.Intake_CL);
    // Uses the opening stored just above, so the two lines cannot be swapped.
    Put(t.Intake_Close, t.Intake_Duration - t.Intake_Open - 180);
}

void Exhaust_Events_From_Centreline(Timing& t) {
    Put(t.Exhaust_Close, t.Exhaust_Duration / 2 - t.Exhaust_CL);
    Put(t.Exhaust_Open, t.Exhaust_Duration - t.Exhaust_Close - 180);
}

void Events_From_Centrelines(Timing& t) {
    Intake_Events_From_Centreline(t);
    Exhaust_Events_From_Centreline(t);
}

void Lobe_Separation(Timing& t) { Put(t.Lobe_Sep_Angle, (t.Intake_CL + t.Exhaust_CL) / 2); }

void Advance_From_Centrelines(Timing& t) { Put(t.Advance_Retard, t.Lobe_Sep_Angle - t.Intake_CL); }

void Overlap_From_Events(Timing& t) { Put(t.Overlap, t.Intake_Open + t.Exhaust_Close); }

// The opposite shifts leave the lobe separation unchanged, but the events stay stale until
// Events_From_Centrelines runs.
void Shift_By_Advance(Timing& t) {
    Put(t.Intake_CL, t.Intake_CL - t.Advance_Retard);
    Put(t.Exhaust_CL, t.Exhaust_CL + t.Advance_Retard);
}

double Duration_For_Compression_Ratio(double Compression_Ratio) {
    double x = Compression_Ratio - 9;
    if (!(x > 0)) return rt::Finite(270 + 10 * x);
    // One step per whole unit: the loop ends, as x falls by 1 each time. A ratio too
    // large to count in whole units (the increments are long negative by then) is
    // taken in closed form.
    if (x > 1e6) {
        // Sums n steps falling by 0.5; stepping would never end once x is too large for
        // subtracting 1 to change it.
        const double n = std::floor(x), f = x - n;
        return rt::Finite(270 + 10 * n - 0.25 * n * (n - 1) + f * (10 - 0.5 * n));
    }
    // For 11.5, x is 2.5: 10 + 9.5 + 0.5 * 9 = 24, giving 294.5.
    double add = 0, step = 10;
    while (x > 0) {
        if (x > 1) {
            add += step;
            step -= 0.5;
            x -= 1;
        } else {
            add += step * x;
            x = 0;
        }
    }
    return rt::Finite(270 + add);
}

double Speed_Duration_Term(double RPM, double Cubic_Inches, double Number_of_Cylinders) {
    const double per_cylinder = rt::Div(Cubic_Inches, Number_of_Cylinders) * units::factor::CC_Per_Cubic_Inch / 500;
    // At 2500 the cylinder size has no effect.
    return rt::Finite(225 + (RPM - 2500) * rt::Sqr(per_cylinder) / 100);
}

double Valve_Lift_From_Cam(double Cam_Lift, double Rocker_Ratio) { return rt::Finite(Cam_Lift * Rocker_Ratio); }

double Cam_Lift_From_Valve(double Valve_Lift, double Rocker_Ratio) { return rt::Div(Valve_Lift, Rocker_Ratio); }

}  // namespace cam
