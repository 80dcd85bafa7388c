/*
 * Works out engine dimensions, piston speeds and crank geometry from plain doubles, keeping no
 * state between calls. Divisions, powers and roots go through checked helpers, so a bad input
 * leaves as an exception instead of an infinite result. The two decimal searches step past their
 * target and back at ever finer steps.
 */
#include "engine/engine_geometry.h"

#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "runtime/vb.h"

using rt::Div;
using rt::Finite;
using rt::Pow;
using rt::Sqr;

namespace engine {

double Piston_Area(double Bore) { return Finite((Bore / 2) * (Bore / 2) * Pi); }

double Engine_Size(double Bore, double Stroke, double Cylinders) {
    return Finite((Bore / 2) * (Bore / 2) * Pi * Stroke * Cylinders);
}

double Bore_For_Size(double V, double Stroke, double Cylinders) {
    return Finite(2 * Pow(Div(V, Stroke * Pi * Cylinders), 0.5));
}

double Stroke_For_Size(double V, double Bore, double Cylinders) {
    return Div(V, (Bore / 2) * (Bore / 2) * Pi * Cylinders);
}

// Volume 100 at ratio 1: steps 100 and 10 overshoot at once and return to 0, step 1 goes to 6 and
// back to 5, step 0.01 settles on 5.03.
std::optional<double> Bore_Search(double T, double Ratio) {
    // The negated tests also turn away NaN. With T at least 0 each pass enters its loop, so the
    // step taken back was really added.
    if (!(Ratio > 0) || !(T >= 0) || !std::isfinite(T)) return std::nullopt;
    double bore = 0;
    double step = 1000;
    for (int pass = 0; pass < 9; ++pass) {
        step = step / 10;
        double v = 0;
        long steps = 0;
        while (v <= T) {
            const double next = bore + step;
            // At a large bore the step can vanish in rounding, and v would then never pass T.
            if (next == bore || ++steps > Max_Search_Steps) return std::nullopt;
            bore = next;
            const double stroke = bore / Ratio;
            v = (bore / 2) * (bore / 2) * Pi * stroke;
        }
        bore = bore - step;  // the step that passed T is taken back
    }
    return bore;
}

double Bore_For_Stroke_Bore_Ratio(double T, double Ratio) { return Pow(Div(T * 4, Ratio * Pi), 1.0 / 3.0); }

double Mean_Piston_Speed(double Stroke, double RPM, bool Metric) {
    double speed = Stroke * RPM / 360 * 60;
    // 90 mm at 6000 RPM: 90000 becomes 1080; Speed_For_RPM_Formula turns it back into 90000.
    if (Metric) speed = speed * 12 / 1000;
    return Finite(speed);
}

double Speed_For_RPM_Formula(double Average_Piston_Speed, bool Metric) {
    return Finite(Metric ? Average_Piston_Speed * 1000 / 12 : Average_Piston_Speed);
}

double RPM_For_Piston_Speed(double P, double Stroke) { return Div(P * 360, Stroke) / 60; }

// An RPM whose 60-fold is no finite number gives no stroke (never a stroke of 0).
double Stroke_For_Piston_Speed(double P, double RPM) { return Div(P * 360, Finite(RPM * 60)); }

double HP_Increase(double Horse_Power, double Bore, double Bore_Increase) {
    const double old_area = (Bore / 2) * (Bore / 2) * Pi;
    const double new_bore = Bore + Bore_Increase;
    const double new_area = (new_bore / 2) * (new_bore / 2) * Pi;
    // Bore 4 enlarged by 0.04 has 1.0201 times the area: 400 horsepower gains 400 x 0.0201 / 2.5 =
    // 3.216.
    const double gain = (Div(new_area, old_area) - 1) / 2.5;
    return Finite(Horse_Power * gain);
}

double Bearing_Speed(double Journal_Diameter, double RPM, bool Metric) {
    return Div(Journal_Diameter * RPM * Pi, Metric ? 1000.0 * 60 : 12.0 * 60);
}

Crank_Constants Crank_Constants_For(double Stroke, double Rod_Length) {
    Crank_Constants c;
    c.Crank_Radius = Finite(Stroke / 2);
    c.Degrees_To_Radians = Pi / 180;
    c.Rod_90_Degrees = std::atan(Div(2 * Rod_Length, Stroke)) * 180 / Pi;
    return c;
}

double Piston_Travel(double Theta, double r, double L, double e) {
    // Crank and rod in line form the hypotenuse L + r; with an offset this happens away from Theta
    // 0, where travel is then slightly above 0.
    const double pin_at_tdc = Sqr((L + r) * (L + r) - e * e);
    const double s = Div(r * std::sin(Theta) + e, L);
    return Finite(pin_at_tdc - r * std::cos(Theta) - L * Sqr(1 - s * s));
}

double Crank_Angle_For_Travel(double t, double Stroke, double L) {
    // The cosine here is -1, which rounding could push outside the arccosine's range.
    if (t == Stroke) return 180;
    const double r = Stroke / 2;
    const double d = L + r - t;  // crank centre to piston pin
    const double cos_theta = Div(d * d + r * r - L * L, d * 2 * r);
    return Finite(ArcCos(cos_theta) * 180 / Pi);
}

std::optional<double> Crank_Angle_Search(double t, double r, double L, double e) {
    // A negative travel is never reached: the search would run below 0 degrees.
    if (!(t >= 0)) rt::Raise(rt::Err_Invalid_Call);
    double angle = 0;
    double step = 100;
    for (int pass = 0; pass < 9; ++pass) {
        step = step / 10;
        double v = 0;
        while (v <= t) {
            angle = angle + step;
            if (angle > 180) return std::nullopt;
            v = Piston_Travel(angle * Pi / 180, r, L, e);
        }
        angle = angle - step;
    }
    return angle;
}

double Equal_Speed_Angle(double Rod_Length, double Stroke) {
    const double l = Div(2 * Rod_Length, Stroke);
    // Rod 6 and stroke 4 give l = 3, x = 0.842 and about 57.4 degrees.
    const double x = Finite((Sqr(l * l + 8) - l) * (l / 4));
    return Finite(ArcSin(x) * 180 / Pi);
}

}  // namespace engine
