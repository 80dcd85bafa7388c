/*
 * Turns a logged run into two text charts of horsepower. Both walk the log in order, carrying the
 * previous time and speed so that each row's acceleration is the change since an earlier row, and
 * both share the wind and air density helpers. Road_HP_Chart works through the gearing to engine
 * torque and also fills a torque table; Wheel_HP_Chart needs only mass and road speed. A Run_Fault
 * inside a row is caught there, so the chart goes on with the next one.
 */
#include "vehicle/road_hp.h"

#include <QString>
#include <QtGlobal>
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "vehicle/acceleration_run.h"

namespace {

double Dv(double a, double b) { return Run_Divide(a, b); }

// Gives the part of the wind that meets the car head on, in degrees off the nose: 10 mph at 60
// degrees is 5, and past 90 it turns negative as a tailwind. Even 360 is cut to 359 and reported
// through capped.
double Head_Wind(const Road_HP_Inputs& in, bool& capped) {
    double direction = in.Wind_Direction;
    if (direction > 359) {
        direction = 359;
        capped = true;
    }
    return in.Wind_Speed * std::cos(direction * 0.017453292519943278);
}

// One field carries two scales: above 0.1 it is measured against 29.92126, otherwise against
// 0.076501. Either reference value gives a ratio of 1.
double Density_Ratio(double track_bp) { return track_bp > 0.1 ? track_bp / 29.92126 : track_bp / 0.076501; }

std::string Latin(const QString& s) { return s.toStdString(); }

}  // namespace

Road_HP_Result Road_HP_Chart(const Road_HP_Inputs& in) {
    Road_HP_Result out;
    const char dp = in.Decimal;
    std::string s;
    s += "                   Road Horse Power Prediction Chart.^\r\n";
    s += "            These numbers will be similar to a Chassis Dyno.^\r\n\r\n";
    s += "  Weight (or Req. Inertia) = " + Latin(Fmt_Value(in.Car_Weight)) + "#    Radius = " +
         Latin(Fmt_Value(in.Tire_Rolling_Radius)) + " Inches    Rear Gear Ratio = " +
         Latin(Fmt_Value(in.Rear_Gear_Ratio)) + "^\r\n\r\n";
    s += "                             Rear     Aero     Rolling            Rear W  Accele   Time    Rate_\r\n";
    s += "  RPM       MPH   Velocity   Wheel   dynamic   Resist.  Elapsed    Horse  ration  Differ  Rev Per_\r\n";
    s += "                   ft/sec   Torque  Drag - HP    HP      Time      Power  in G's  ential    Sec_\r\n\r\n";

    // Pounds to slugs, so that mass times ft/s² gives pounds of force: 3217.405 pounds is 100
    // slugs.
    const double mass = in.Car_Weight / 32.17405;
    // This g is the overall gear ratio, not gravity.
    const double g = in.Rear_Gear_Ratio * in.Gear_Ratio * in.Primary_Drive;
    // Two radii are kept: this one, from the rolling radius, turns force into torque, while the
    // one from the tire diameter links road speed to engine speed. A growth of 2 enlarges both by
    // 1.02.
    const double radius_ft = in.Tire_Rolling_Radius / 12 * (1 + in.Tire_Growth / 100);
    const double radius_in = in.Tire_Diameter / 2 * (1 + in.Tire_Growth / 100);
    const double head_wind = Head_Wind(in, out.Wind_Direction_Capped);
    const double air = Density_Ratio(in.Track_BP);

    double prev_velocity = 0, prev_time = 0, prev_rpm = 0, rpm = 0, mph = 0;
    int counted = 0;
    double sum_torque = 0, sum_power = 0, sum_dt = 0, sum_rate = 0;

    // A zero entry ends the log even when Count is larger.
    for (int row = 0; row < in.Count && in.Log[row] != 0; ++row) {
        // A row that cannot be worked out adds nothing and the next row follows.
        try {
            double t = in.Log_Time[row];
            double row_rpm = 0, row_mph = 0;
            if (!in.By_RPM) {
                row_mph = row == 0 && in.Log[0] == 0 ? 1e-20 : in.Log[row];
                row_rpm = Dv(g * 168.06762 * row_mph, radius_in);
            } else {
                row_mph = Dv(in.Log[row] * radius_in, g * 168.06762);
                // With a Rate, logged times stop counting once a row has been completed: 4000 to
                // 4150 RPM at 300 per second adds 0.5 seconds.
                if (in.Rate != 0 && !out.RPM.empty()) {
                    const double step = std::nearbyint(in.Log[row] - rpm);
                    t = prev_time + Dv(step, in.Rate);
                }
                row_rpm = in.Log[row];
            }
            // Keeps a run that starts at time zero from dividing by a zero interval. The huge
            // acceleration this produces for a moving car is handled by the torque limit below.
            if (t == 0) t = 1e-20;
            rpm = row_rpm;
            mph = row_mph;
            const double v = mph * 1.4666666666666666;
            const double wind = mph + head_wind;
            // Drag force follows air speed squared, but the power spent depends on ground speed,
            // hence wind twice and mph once. At 100 mph in still standard air, 20 square feet and
            // a coefficient of 0.4 take about 54.6 HP.
            const double aero = wind * in.Frontal_Area * in.Coefficient_of_Drag * wind * mph / 146625 * air;
            const double roll = in.Car_Weight * in.Rolling_Coefficient * mph / 375;
            const double dt = t - prev_time;
            const double a = Dv(v - prev_velocity, dt);
            // Moved on only after the acceleration is formed: if that division fails, the next row
            // measures from the last point that got past it.
            prev_time = t;
            prev_velocity = v;
            const double force = a * mass;
            // Wheel force times radius over the gear ratio is the engine torque spent on
            // accelerating; times RPM / 5252 it is horsepower. Drag and rolling power join it
            // before the sum is turned back into torque. 2200 pounds at 1 ft through a ratio of 4
            // is 550 lb-ft, or 550 HP at 5252 RPM.
            const double power = Dv(force * radius_ft, g) * Dv(rpm, 5252) + aero + roll;
            double torque = Dv(power * 5252, rpm);
            // Zero doubles as the mark of an unusable row: its power prints as 0.00 and the
            // averages skip it.
            if (torque > 9999999) torque = 0;

            // The row is built apart from the report because the rate division below can still
            // fail; a dropped row then leaves no half line behind.
            std::string line;
            Append_Fixed(line, rpm, 1, true, 7, dp);
            Append_Fixed(line, mph, 3, false, 9, dp);
            Append_Fixed(line, v, 3, false, 9, dp);
            if (torque < 10) Append_Fixed(line, torque, 3, false, 9, dp);
            else Append_Fixed(line, torque, 2, true, 9, dp);
            Append_Fixed(line, aero, 3, false, 10, dp);
            Append_Fixed(line, roll, 3, false, 8, dp);
            Append_Fixed(line, t, 4, false, 9, dp);
            if (power <= 9999999 && torque != 0) Append_Fixed(line, power, torque < 10 ? 3 : 2, true, 11, dp);
            else line += "       0.00";
            const double gs = a / 32.17405;
            if (gs > 9999999) line += "  0.0000";
            else Append_Fixed(line, gs, 4, false, 8, dp);
            Append_Fixed(line, dt, 4, false, 8, dp);
            // A row with no earlier engine speed has no rate: it adds 0 to the
            // averages, so a chart's averages depend only on its own rows.
            double rate = 0;
            if (prev_rpm != 0) {
                rate = Dv(rpm - prev_rpm, dt);
                Append_Fixed(line, rate, 2, false, 9, dp);
            } else {
                line += "      0.0";
            }
            prev_rpm = rpm;
            s += line;
            s += "\r\n";
            if (torque != 0) {
                ++counted;
                sum_torque += torque;
                sum_power += power;
                sum_dt += dt;
                sum_rate += rate;
            }
            // The table takes every completed row, including those with zero torque that the
            // averages leave out.
            out.RPM.push_back(rpm);
            out.Torque.push_back(torque);
        } catch (const Run_Fault&) {
        }
    }
    // The first row has no earlier point to measure from: it takes the second's torque.
    if (out.Torque.size() >= 2) out.Torque[0] = out.Torque[1];

    s += "\r\n Averages";
    s.append(17, ' ');
    if (counted > 0) {
        const double torque = sum_torque / counted;
        const int decimals = torque < 10 ? 3 : 2;
        Append_Fixed(s, torque, decimals, false, 8, dp);
        s.append(30, ' ');
        Append_Fixed(s, sum_power / counted, decimals, false, 8, dp);
        Append_Fixed(s, sum_dt / counted, 4, false, 16, dp);
        Append_Fixed(s, sum_rate / counted, 2, true, 9, dp);
    }
    s += "\r\n";
    out.Report = in.Report_Header + QString::fromLatin1(s.data(), qsizetype(s.size()));
    out.Last_RPM = rpm;
    out.Last_MPH = mph;
    out.Prev_Velocity = prev_velocity;
    out.Prev_Time = prev_time;
    return out;
}

// Finds wheel power as force times speed, reading the log as road speed whatever By_RPM says. Drag
// and rolling losses get their own columns and the total, but the average covers the accelerating
// power alone.
Wheel_HP_Result Wheel_HP_Chart(const Road_HP_Inputs& in) {
    Wheel_HP_Result out;
    const char dp = in.Decimal;
    std::string s;
    // Rolling power per mph: 3000 pounds at 0.015 gives 0.12, so 12 HP at 100 mph.
    const double kr = in.Car_Weight * in.Rolling_Coefficient / 375;
    const double head_wind = Head_Wind(in, out.Wind_Direction_Capped);
    const double cda = in.Coefficient_of_Drag * in.Frontal_Area;
    s += "                   Road Horse Power Prediction Chart.^\r\n";
    s += "            These numbers will be similar to a Chassis Dyno.^\r\n\r\n";
    s += "Car Weight with Driver = " + Latin(Fmt_Value(in.Car_Weight)) + " - CD = " +
         Latin(Fmt_Value(in.Coefficient_of_Drag)) + " - Frontal Area = " + Latin(Fmt_Value(in.Frontal_Area)) +
         "^\r\n";
    s += "Track BP = " + Latin(Fmt_Value(in.Track_BP)) + " - Tire Rolling Resistance = " +
         Latin(Fmt_Value(in.Rolling_Coefficient)) + "^\r\n\r\n";
    s += "                                     Time    Aero          Rolling   Total_\r\n";
    s += "   MPH  Velocity    Wheel  Elapsed  Differ  Dynamic        Resist.   Wheel_\r\n";
    s += "         ft/sec      HP      Time   ential Drag - HP   G's    HP       HP_\r\n\r\n";

    const double mass = in.Car_Weight / 32.17405;
    const double air = Density_Ratio(in.Track_BP);
    double prev_velocity = 0, prev_time = 0, sum = 0;
    for (int row = 0; row < in.Count && in.Log[row] != 0; ++row) {
        try {
            const double mph = row == 0 && in.Log[0] == 0 ? 1e-20 : in.Log[row];
            double t = in.Log_Time[row];
            if (t == 0) t = 1e-20;
            const double v = mph * 1.4666666666666666;
            const double wind = mph + head_wind;
            const double aero = wind * wind * cda * mph / 146625 * air;
            const double dt = t - prev_time;
            const double a = Dv(v - prev_velocity, dt);
            // 550 ft-lb per second is one horsepower: 22 ft/s² on 100 slugs at 110 ft/s is 440 HP.
            double pw = a * mass * v / 550;
            // A first row at time zero has an interval of exactly 1e-20, so it shows 0 g instead
            // of an enormous figure.
            const double gs = dt > 1e-20 ? a / 32.17405 : 0;
            // Slowing down, or a figure beyond belief, shows as 0 and so stays out of the average.
            if (pw < 0 || pw > 100000) pw = 0;
            prev_velocity = v;
            prev_time = t;
            // Columns can go straight into the report, since the row's only Dv call is already
            // behind.
            Append_Fixed(s, mph, 3, false, 8, dp);
            Append_Fixed(s, v, 3, false, 8, dp);
            Append_Fixed(s, pw, 2, true, 9, dp);
            Append_Fixed(s, t, 4, false, 9, dp);
            Append_Fixed(s, dt, 4, false, 8, dp);
            Append_Fixed(s, aero, 2, true, 8, dp);
            Append_Fixed(s, gs, 4, false, 8, dp);
            Append_Fixed(s, kr * mph, 3, false, 8, dp);
            Append_Fixed(s, pw + aero + kr * mph, 2, true, 9, dp);
            s += "\r\n";
            if (pw > 0.0001) {
                ++out.Counted;
                sum += pw;
            }
        } catch (const Run_Fault&) {
        }
    }
    // With no row counted, Average stays 0 and its column is left out.
    if (out.Counted > 0) {
        out.Average = sum / out.Counted;
        Append_Fixed(s, out.Average, 2, true, 24, dp);
    }
    s += "\r\n";
    out.Report = QString::fromLatin1(s.data(), qsizetype(s.size()));
    return out;
}
