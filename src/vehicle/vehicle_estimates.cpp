/*
 * Works out each estimate from its arguments alone, with no state kept between calls; the drag
 * figure takes its air density factor from the track ratio. The chart is built as one text of
 * three tables, where a base ratio falls with each column and rises with each row, and one tire
 * and transmission factor scales every entry.
 */
#include "vehicle/vehicle_estimates.h"

#include <QString>
#include <QtGlobal>
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "runtime/vb.h"
#include "vehicle/acceleration_run.h"

double Drive_Wheel_Torque(double Torque, double First_Gear, double Final_Drive, double Loss_Percent) {
    return rt::Finite(Torque * First_Gear * Final_Drive * (1 - Loss_Percent / 100));
}

double Wheel_Thrust(double Wheel_Torque, double Rolling_Radius) {
    // The radius goes from inches to feet, so 1200 at a 12-inch radius gives 1200.
    return rt::Div(Wheel_Torque, Rolling_Radius / 12);
}

double Track_Density_Ratio(double Track_BP) {
    return Track_BP > 0.1 ? Track_BP / 29.92126 : Track_BP / 0.076501;
}

double Aero_Drag_HP(double MPH, double Cd, double Frontal_Area, double Track_BP) {
    return rt::Finite(MPH * MPH * MPH * Cd * Frontal_Area / 146625 * Track_Density_Ratio(Track_BP));
}

double Rolling_HP(double Weight, double Coefficient, double MPH) {
    return rt::Finite(Weight * Coefficient * MPH / 375);
}

double Frontal_Area_Estimate(double Width, double Height) { return rt::Finite(Width * Height / 144 * 0.8); }

double Top_Speed_Track_HP(double Aero, double Rolling, double Rear_Loss, double Gear_Loss) {
    // The losses add up rather than compound: 10 and 5 divide by 0.85. A sum of 100 makes the
    // divisor zero, and more turns the result negative.
    return rt::Div(Aero + Rolling, 1 - (Rear_Loss + Gear_Loss) / 100);
}

QString Starting_Line_Chart(double Tire_Diameter, bool Automatic, char Decimal) {
    // Tire-size factor: a 32-inch tire with a clutch shows the base ratios.
    double f = std::pow(Tire_Diameter / 32, 0.45);
    if (Automatic) f /= 1.201357;
    std::string s;
    s += Automatic ? "                     Automatic Transmission - Torque Convertor"
                   : "                            Manual Transmission - Clutch";
    s += "^\r\n";
    s += "                         N/A Starting Line Gear Ratio Chart^\r\n\r\n";
    s += "  Please NOTE this is ONLY a recommendation for what might be a good STARTING POINT^\r\n\r\n";
    s += "Tire Diameter = ";
    s += Fmt_Max8(Tire_Diameter).toStdString();
    s += "^\r\n\r\n";

    // Table 1: 150 to 600 HP in steps of 50, half a base step per column.
    s += "Weight ";
    for (int p = 150; p <= 600; p += 50) s += std::to_string(p) + " HP  ";
    s += "_\r\n";
    double b = 16.2;
    for (int w = 2500; w <= 4000; w += 100) {
        s += std::to_string(w) + " ";
        // Half a step above b puts b itself in the 200 HP column: the first row runs from 16.465
        // at 150 HP to 14.08 at 600, before f.
        double v = b + 0.53 / 2;
        for (int c = 0; c < 10; ++c) {
            Append_Fixed(s, v * f, 3, false, 8, Decimal);
            v -= 0.53 / 2;
        }
        s += "\r\n";
        b += 0.531;
    }
    // Tables 2 and 3: 100 HP a column from 700 and from 1700 HP.
    for (int first : {700, 1700}) {
        s += "\r\n\r\n";
        s += "Weight ";
        for (int p = first; p < first + 1000; p += 100) {
            s += std::to_string(p) + " HP ";
            if (p < 900) s += " ";
        }
        s += "_\r\n";
        // Carries on the scale of the table before: 700 HP starts at 13.55, one step of 0.53 under
        // the 14.08 of 600 HP, and 1700 HP at 8.25.
        b = 16.2 - 0.53 * (first == 700 ? 5 : 15);
        for (int w = 2500; w <= 4000; w += 100) {
            s += std::to_string(w) + " ";
            double v = b;
            for (int c = 0; c < 10; ++c) {
                Append_Fixed(s, v * f, 3, false, 8, Decimal);
                v -= 0.53;
            }
            s += "\r\n";
            b += 0.531;
        }
    }
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
