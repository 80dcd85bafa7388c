// Airflow, horsepower, runner, header, filter, alcohol, VE and BSFC estimates.
#include "airflow/estimates.h"

#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace airflow {

using rt::Div;
using rt::Finite;
using rt::Pow;

// Closed-form engine estimates, each a pure function of its arguments, so they can be called in
// any order. Divisions by an argument go through Div and roots through Pow, and most other results
// pass through Finite, so a bad input raises an error instead of handing an infinity or a NaN to
// the caller. Several functions are one relation solved for different unknowns, so a constant
// changed in one must change in its partners.
double Inches_Of_Water(double MM_Water) { return Finite(MM_Water / units::factor::MM_Per_Inch); }

double CFM_Of_Cubic_Metres(double M3_S) { return Finite(M3_S / 0.0004719474431666667); }

// Flow goes with the square root of the depression: 100 CFM at 10 inches becomes 100 x 2.8^0.5,
// about 167.3 CFM, at 28 inches.
double Convert_Airflow(double Old_Depression, double New_Depression, double Old_AirFlow) {
    return Finite(Pow(Div(New_Depression, Old_Depression), 0.5) * Old_AirFlow);
}

double Estimated_Intake_Flow(Engine_Kind Kind, double Horse_Power, double Cylinders) {
    const double per_cylinder = Div(Horse_Power, Cylinders);
    switch (Kind) {
    case Engine_Kind::Pro_Stock: return Finite(per_cylinder * 3.1875);
    case Engine_Kind::Racing: return Finite(per_cylinder * 3.773);
    case Engine_Kind::Street: break;
    }
    // Street leaves the switch and lands here. 3.125 x 1.31 is 4.09375, the divisor
    // Estimated_Horse_Power uses, so the two functions undo each other.
    return Finite(per_cylinder * 3.125 * 1.31);
}

double RPM_Of_Max_Power(double Intake_Flow, double Cubic_Inches, double Cylinders) {
    return Div(1111 * Intake_Flow, Div(Cubic_Inches, Cylinders));
}

double Estimated_Horse_Power(Engine_Kind Kind, double Intake_Flow, double Cylinders) {
    const double divisor = Kind == Engine_Kind::Pro_Stock ? 3.1875 : Kind == Engine_Kind::Racing ? 3.773 : 4.09375;
    return Finite(Intake_Flow / divisor * Cylinders);
}

double Magazine_Horse_Power(double Intake_Flow, double Cylinders) { return Finite(Intake_Flow * 0.25714 * Cylinders); }

double Runner_Length(double Cubic_Inches, double Port_Diameter, double Peak_Torque_RPM) {
    return Div(Cubic_Inches * 690, Port_Diameter * Port_Diameter * Peak_Torque_RPM);
}

double Runner_Length_For_Power(double RPM_Max_Horse_Power) { return Div(93500, RPM_Max_Horse_Power); }

double Header_Tube_Length(double Cubic_Inches, double RPM, double Cylinders, double Tube_Diameter) {
    // Div(8, Cylinders) scales the displacement to that of an eight-cylinder engine with the same
    // cylinders. 350 cubic inches, 8 cylinders, 6000 rev/min and a 1.75 inch tube give 665000 /
    // 18375, about 36.2 inches.
    return Div(Cubic_Inches * 1900 * Div(8, Cylinders), Tube_Diameter * Tube_Diameter * RPM);
}

double Header_Tube_Length_For_Power(double RPM_Max_Horse_Power) { return Div(204000, RPM_Max_Horse_Power); }

double Header_Tube_Diameter(double Cubic_Inches, double RPM, double Cylinders, double Tube_Length) {
    return Pow(Div(Cubic_Inches * 1900 * Div(8, Cylinders), Tube_Length * RPM), 0.5);
}

double Header_Tube_Diameter_For_Torque(double Cubic_Inches, double Cylinders, double Peak_Torque_RPM) {
    // Inverse of Header_Peak_Torque_RPM: finds the tube area, then twice its radius. 43.75 cubic
    // inches a cylinder at 4000 rev/min gives about 1.59 inches.
    return Finite(2 * Pow(Div(Cubic_Inches, Cylinders) * Peak_Torque_RPM / 88200 / Pi, 0.5));
}

double Header_Tube_Diameter_For_Flow(double Exhaust_Flow) { return Pow(Exhaust_Flow * 1.27 / 80, 0.5); }

double Header_Affected_RPM(double Cubic_Inches, double Cylinders, double Tube_Diameter, double Tube_Length) {
    return Div(Cubic_Inches * 1900 * Div(8, Cylinders), Tube_Diameter * Tube_Diameter * Tube_Length);
}

double Collector_Min_Length(double Cubic_Inches, double Cylinders, double Collector_Diameter) {
    return Finite(Div(Cubic_Inches, Collector_Diameter * Collector_Diameter * Pi) * Div(8, Cylinders));
}

double Exhaust_System_Airflow(double Horse_Power) { return Finite(3.1875 * 0.8 * Horse_Power); }

double Header_Peak_Torque_RPM(double Cubic_Inches, double Cylinders, double Tube_Diameter) {
    return Div((Tube_Diameter / 2) * (Tube_Diameter / 2) * Pi * 88200, Div(Cubic_Inches, Cylinders));
}

double Filter_Area(Filter_Element Element, double Cubic_Inches, double RPM) {
    // The divisors are 25056 for paper and about 28689 for foam, so 350 cubic inches at 6000
    // rev/min need about 83.8 or 73.2 square inches.
    const double k = Element == Filter_Element::Paper ? 3456 * 7.25 : 20839 * 1.3767;
    return Finite(Cubic_Inches * RPM / k);
}

double Filter_Height(double Area, double Diameter) { return Div(Area, Diameter * Pi); }

double Alcohol_Horse_Power(double Horse_Power) { return Finite(Horse_Power * 1.1574985); }

double Estimated_VE(double Horse_Power, double Cubic_Inches, double RPM, double Compression_Ratio) {
    return Div(792000 / units::factor::PSI_Per_Atmosphere * Horse_Power, Cubic_Inches * RPM * Compression_Ratio);
}

double Estimated_BSFC(double Compression_Ratio) {
    static const double c[8] = {-1.26538397676127E-06, 0.499758323174949,    -0.148831416616693,
                                0.0210218970526189,    -0.00163637297570242, 7.19168313510107E-05,
                                -1.67271685629789E-06, 1.60077802355565E-08};
    double sum = 0;
    // Coefficients run from the constant term upwards. At a ratio of 10, terms as large as 21
    // cancel down to about 0.45, so shortening their digits would shift the result.
    for (int power = 0; power < 8; ++power) sum += c[power] * Pow(Compression_Ratio, power);
    return Finite(sum);
}

}  // namespace airflow
