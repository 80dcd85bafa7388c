/*
 * Computes road speeds, ratios, lap figures and accelerations from plain numbers, keeping no state
 * between calls. Formulas typically pass divisions through Div and the outcome through Finite, so
 * a failure leaves as rt::Run_Error. Speeds_By_Gear catches that error gear by gear, while
 * Build_Lap_Chart reports a bad range through its Fault flag. Speed_At_RPM is the base relation:
 * Speeds_By_Gear and Converter_Slippage call it, and Rear_Ratio_Needed solves it for the final
 * drive.
 */
#include "vehicle/gearing.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <optional>

#include "common/report_text.h"
#include "runtime/vb.h"

using rt::Div;
using rt::Finite;

namespace gearing {

// A 28 inch tire at 6000 RPM and ratio 4 gives 14 * 6000 / 672.27, about 124.95 mph.
double Speed_At_RPM(double Tire_Diameter, double RPM, double Overall_Ratio) {
    return Finite(Div(Tire_Diameter / 2 * RPM, Overall_Ratio * Speed_Constant));
}

double RPM_At_Speed(double MPH, double Overall_Ratio, double Tire_Diameter) {
    return Finite(Div(MPH * Overall_Ratio, Tire_Diameter / 2) * Speed_Constant);
}

std::array<std::optional<double>, 10> Speeds_By_Gear(const std::array<double, 10>& Ratios, double Final_Drive,
                                                     double Tire_Diameter, double RPM) {
    std::array<std::optional<double>, 10> out{};
    for (size_t k = 0; k < Ratios.size(); ++k) {
        // The negated test also sends a NaN ratio down the unused-gear path.
        if (!(Ratios[k] > 0)) {
            out[k] = 0.0;
            continue;
        }
        // Catching inside the loop lets the other gears keep their speeds; the failed slot stays
        // empty, distinct from the 0 of an unused gear.
        try {
            out[k] = Speed_At_RPM(Tire_Diameter, RPM, Ratios[k] * Final_Drive);
        } catch (const rt::Run_Error&) {
        }
    }
    return out;
}

QString RPM_After_Text(double RPM, double R1, double R2) {
    if (R1 == 0 && R2 == 0) return QStringLiteral("0");
    // 6500 RPM going from ratio 2.6 to 1.8 gives 4500 and a share of 69.23.
    const double after = R2 > 0 ? Finite(Div(RPM * R2, R1)) : 0.0;
    const double share = Finite(Div(100 * R2, R1));
    return rt::Format(after, QStringLiteral("0")) + QLatin1Char('-') + rt::Format(share, QStringLiteral("0.00")) +
           QLatin1Char('%');
}

// Reverses RPM_After_Text: to land on 4500 RPM going from 2.6 to 1.8, the shift comes at 6500.
double Shift_RPM(double Peak_Torque_RPM, double R1, double R2) {
    if (!(R2 > 0)) return 0;
    return Finite(Div(Peak_Torque_RPM * R1, R2));
}

double Converter_Slippage(double MPH, double RPM, double Rear_Gear_Ratio, double Tire_Diameter, double Gear_Ratio) {
    // In direct drive the rear ratio alone is the overall ratio; multiplying by 0 would leave no
    // theoretical speed to compare with.
    const double overall = Gear_Ratio > 0 ? Gear_Ratio * Rear_Gear_Ratio : Rear_Gear_Ratio;
    const double theoretical = Speed_At_RPM(Tire_Diameter, RPM, overall);
    // 120 mph measured against 125 theoretical is 4 per cent; a measured speed above the
    // theoretical one gives a negative figure.
    return Finite(100 - Div(MPH, theoretical) * 100);
}

double Rear_Ratio_Needed(double MPH, double RPM, double Tire_Diameter, double First_Gear) {
    return Finite(Div(Tire_Diameter / 2 * RPM, First_Gear * Speed_Constant * MPH));
}

Tire_Change Change_Tires(double Rear_Gear_Ratio, double Tire_Diameter, double New_Tire_Diameter) {
    // Going from 25 to 27.5 inches makes f 1.1, so a 4.00 rear ratio becomes 4.40 and the error is
    // -10.
    const double f = Finite(Div(New_Tire_Diameter, Tire_Diameter));
    return {f * Rear_Gear_Ratio, 100 - f * 100};
}

double Metric_Tire_Diameter(double Tire_Width, double Aspect_Ratio, double Wheel_Diameter) {
    // The 0.02 is the per cent conversion times two sidewalls: 200 mm at 50 per cent adds 200 mm
    // to the rim.
    return Finite((Tire_Width * Aspect_Ratio * 0.02 + Wheel_Diameter * MM_Per_Inch) / MM_Per_Inch);
}

double Effective_Rear_Ratio(double Overall_Rear_Ratio, double First_Gear, double Tire_Rolling_Radius) {
    return Finite(Div(Overall_Rear_Ratio * First_Gear, Tire_Rolling_Radius / 12));
}

// 3600 / Track_Time is laps per hour: 45 seconds is 80 laps, so a 2.5 mile track gives 200 mph.
double Lap_Speed(double Track_Size, double Track_Time) { return Finite(Div(3600, Track_Time) * Track_Size); }

double Lap_Time(double Track_Size, double MPH) { return Finite(Div(Track_Size, MPH) * 3600); }

double Track_Size_Of(double MPH, double Track_Time) { return Finite(Div(MPH, Div(3600, Track_Time))); }

namespace {

// One lap time and its speed, appended to a line of the lap chart by the report
// field rule: a figure too wide for its column keeps a blank before it.
void Lap_Pair(QString& Line, double Time, double Track_Size) {
    // Time zero yields NAN here, where Div would raise and end the whole chart.
    const double speed = Time != 0 ? 3600 / Time * Track_Size : NAN;
    Append_Field(Line, Time, QStringLiteral(".000"), 7);
    Append_Field(Line, speed, QStringLiteral("0.00000"), 13);
}

}  // namespace

Lap_Chart Build_Lap_Chart(double Track_Size, const QString& Track_Size_Text, double Start_Seconds,
                          double End_Seconds, double Every_X_Seconds) {
    const QString crlf = QStringLiteral("\r\n");
    Lap_Chart chart;
    // A step that is not above zero would never reach the end time: the range is
    // refused with the count message, without a count.
    const bool step_ok = Every_X_Seconds > 0 && std::isfinite(Every_X_Seconds);
    // Counts both end points: 40 to 50 seconds by 0.5 is 21 times. A step so small that its
    // reciprocal overflows is refused by the finite check below.
    const double n = step_ok ? (End_Seconds - Start_Seconds) * (1 / Every_X_Seconds) + 1 : NAN;
    if (!step_ok || !std::isfinite(n) || n > Lap_Chart_Max_Times) {
        chart.Text = crlf + QStringLiteral("You can generate no more than 2050 lines and you want ") +
                     (std::isfinite(n) ? rt::Format(n, QStringLiteral("0.0")) : QString()) + crlf +
                     QStringLiteral("You can increase your Every xx Seconds or Start Seconds or decrease you End Seconds");
    }
    // Appends, because the count message may already be there; any text at this point marks the
    // chart as refused.
    if (Start_Seconds >= End_Seconds)
        chart.Text += crlf + QStringLiteral("Your Starting Seconds is greater than or equal to your Ending Seconds");
    if (!chart.Text.isEmpty()) {
        chart.Fault = true;
        chart.Text += crlf + crlf;
        return chart;
    }

    QString& t = chart.Text;
    t = QStringLiteral("Track Size is ") + Track_Size_Text + QStringLiteral(" Miles") + crlf + crlf +
        QStringLiteral("Lap Time      MPH     |  Lap Time      MPH     |  Lap Time      MPH_") + crlf;
    // Three columns of lap times: rows enough for every time from the start to the
    // end, the second and third columns going on where the one before ends.
    double per_column = (End_Seconds - Start_Seconds + (2 * Every_X_Seconds - 0.00000001)) / 3 / Every_X_Seconds;
    // A step near the largest figure has no double: the same count from the
    // times in steps (at most 2050 of them, checked above).
    if (!std::isfinite(per_column))
        per_column = ((End_Seconds - Start_Seconds) / Every_X_Seconds + 2 - 0.00000001 / Every_X_Seconds) / 3;
    // CLng rounds to the nearest whole number. 21 times give 7.33 and so 7 rows, 22 give 7.67 and
    // so 8. The tiny subtraction tips an exact half down: 40 to 50.25 by 0.5 would otherwise gain
    // an eighth row.
    const int32_t rows = rt::CLng(per_column);
    // With 7 rows of 0.5 the offset is 3.5, so the first row reads 40, 43.5 and 47. The last cells
    // can pass End_Seconds when the count is no multiple of three.
    const double column = rows * Every_X_Seconds;
    double time = Start_Seconds;
    const QString bar = QStringLiteral("  |  ");
    for (int32_t row = 1; row <= rows; ++row) {
        Lap_Pair(t, time, Track_Size);
        t += bar;
        Lap_Pair(t, time + column, Track_Size);
        t += bar;
        Lap_Pair(t, time + 2 * column, Track_Size);
        t += crlf;
        time += Every_X_Seconds;
    }
    return chart;
}

double Skid_Pad_Gs(double Turn_Radius, double Track_Time) {
    return Finite(Div(1.225 * Turn_Radius, Track_Time * Track_Time));
}

double Cornering_Gs(double MPH, double Turn_Radius) {
    // 60 mph is 88 ft/s; on a 200 ft radius that is 38.72 ft/s², about 1.20 g.
    const double fps = MPH * 5280 / 3600;
    return Finite(Div(fps * fps, Turn_Radius) / 32.17561865);
}

double Average_Acceleration_Gs(double Distance_Feet, double Track_Time) {
    // From rest, acceleration is twice the distance over time squared: 1320 ft in 12 seconds is
    // about 0.57 g.
    return Finite(Div(2 * Distance_Feet * Metres_Per_Foot, Track_Time * Track_Time) / 9.80665);
}

double Average_Speed_Change_Gs(double MPH, double Track_Time) {
    return Finite(Div(MPH * 1.4666666666666666 * Metres_Per_Foot, Track_Time) / 9.80665);
}

double First_Gear_Needed(double MPH, double Tire_Width, double Horse_Power, bool Automatic) {
    return Finite(Div(MPH * Tire_Width, Automatic ? Horse_Power * 1.8 : Horse_Power));
}

std::array<double, 10> Ratio_Series_Down(double First_Gear, double Drop) {
    std::array<double, 10> r{};
    r[0] = First_Gear;
    for (size_t k = 1; k < r.size(); ++k) r[k] = Finite(Drop * r[k - 1]);
    return r;
}

std::array<double, 10> Ratio_Series_Up(double Tenth_Gear, double Drop) {
    std::array<double, 10> r{};
    r[9] = Tenth_Gear;
    // Runs downwards because each ratio is formed from the gear above it: 1.00 with a drop of 0.8
    // gives 1.25, then 1.5625.
    for (size_t k = 9; k > 0; --k) r[k - 1] = Finite(Div(r[k], Drop));
    return r;
}

double Spread_Drop(double Low, double High, int Gears) {
    // Ten gears have nine steps, hence Gears - 1. From 4 to 1 in 3 gears the drop is 0.5; a single
    // gear has no step and raises.
    return Finite(rt::Pow(Div(High, Low), Div(1, Gears - 1)));
}

std::array<double, 10> Tooth_Count_Ratios(const std::array<double, 10>& Cluster, const std::array<double, 10>& Output,
                                          double Input_Cluster, double Input_Shaft) {
    // Formed before the loop, so a zero Input_Shaft raises even when no gear is used. 30 over 20
    // teeth is 1.5; with 36 output and 18 cluster teeth the gear is 3.0.
    const double q = Finite(Div(Input_Cluster, Input_Shaft));
    std::array<double, 10> r{};
    for (size_t k = 0; k < r.size(); ++k)
        r[k] = Cluster[k] != 0 && Output[k] != 0 ? Finite(Output[k] * q / Cluster[k]) : 0.0;
    return r;
}

}  // namespace gearing
