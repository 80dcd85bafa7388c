// Gearing arithmetic of the gear / tire / speed window: road speed and engine
// speed through the gears, shift points, final drive and tire changes, lap speed
// and the lap-speed chart, accelerations in g and series of gear ratios.
//
// Every function takes plain numbers and returns its result; a figure that cannot
// be formed (a division by zero, a root of a negative number, a result that is not
// finite) raises rt::Run_Error, so that a handler running with errors ignored
// leaves its target as it was and the window shows an empty result.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "common/unit_factors.h"

namespace gearing {

// Inches of tire radius times rev/min per (overall ratio times mph).
inline constexpr double Speed_Constant = 168.06762;
inline constexpr double KM_Per_Mile = units::factor::KM_Per_Mile;
inline constexpr double KW_Per_HP = units::factor::KW_Per_HP;
inline constexpr double Metres_Per_Foot = units::factor::Metres_Per_Foot;
inline constexpr double MM_Per_Inch = units::factor::MM_Per_Inch;

// ---- speed and engine speed (tire diameter in inches)

// Road speed in mph at an engine speed and overall ratio.
double Speed_At_RPM(double Tire_Diameter, double RPM, double Overall_Ratio);
// Engine speed at a road speed (mph) and overall ratio.
double RPM_At_Speed(double MPH, double Overall_Ratio, double Tire_Diameter);

// The road speed in each gear (mph): 0 for a gear whose ratio is not above 0.
// A gear whose figure cannot be formed holds nothing.
std::array<std::optional<double>, 10> Speeds_By_Gear(const std::array<double, 10>& Ratios, double Final_Drive,
                                                     double Tire_Diameter, double RPM);

// The row of "R&PM After" for the shift from a gear of ratio R1 to one of ratio R2:
// the engine speed after the shift and its share of the speed before it, as
// "4500-69.23%"; "0" when both gears are unused. Raises when R1 is 0 and R2 is not.
QString RPM_After_Text(double RPM, double R1, double R2);
// The engine speed in the lower gear at which the shift brings the engine down to
// Peak_Torque_RPM; 0 when the upper gear is unused.
double Shift_RPM(double Peak_Torque_RPM, double R1, double R2);

// Torque-converter slippage in per cent from a measured speed (mph): Gear_Ratio
// is the gear of the measurement, 0 for direct drive.
double Converter_Slippage(double MPH, double RPM, double Rear_Gear_Ratio, double Tire_Diameter, double Gear_Ratio);

// ---- final drive and tires

// Rear ratio that reaches MPH at RPM in a gear of ratio First_Gear.
double Rear_Ratio_Needed(double MPH, double RPM, double Tire_Diameter, double First_Gear);

struct Tire_Change {
    double New_Rear_Gear_Ratio = 0;  // keeps the engine speed at the same road speed
    double Speedometer_Error = 0;    // per cent, negative when the new tire is larger
};
Tire_Change Change_Tires(double Rear_Gear_Ratio, double Tire_Diameter, double New_Tire_Diameter);

// Nominal diameter in inches of a metric tire size: width in mm, aspect ratio in
// per cent, rim diameter in inches.
double Metric_Tire_Diameter(double Tire_Width, double Aspect_Ratio, double Wheel_Diameter);

// Overall first-gear ratio per foot of rolling radius (radius in inches).
double Effective_Rear_Ratio(double Overall_Rear_Ratio, double First_Gear, double Tire_Rolling_Radius);

// ---- lap speed and time (track size in miles, time in seconds, speed in mph)

double Lap_Speed(double Track_Size, double Track_Time);
double Lap_Time(double Track_Size, double MPH);
double Track_Size_Of(double MPH, double Track_Time);

// The lap-speed chart as it follows the report header: the fault message when the
// range asks for more than 2050 lap times or starts at or after its end (no chart
// then, and the caller leaves out the header), else the chart's lines.
struct Lap_Chart {
    bool Fault = false;
    QString Text;
};
// Track_Size_Text is the track size as the chart's title line shows it.
Lap_Chart Build_Lap_Chart(double Track_Size, const QString& Track_Size_Text, double Start_Seconds,
                          double End_Seconds, double Every_X_Seconds);
inline constexpr int Lap_Chart_Max_Times = 2050;

// ---- accelerations in g

// On a skid pad of radius (ft) driven in Track_Time seconds per lap.
double Skid_Pad_Gs(double Turn_Radius, double Track_Time);
// Cornering at MPH on a radius in feet.
double Cornering_Gs(double MPH, double Turn_Radius);
// Average acceleration from rest over a distance in feet covered in Track_Time.
double Average_Acceleration_Gs(double Distance_Feet, double Track_Time);
// Average acceleration from rest to MPH (or over a change of MPH) in Track_Time.
double Average_Speed_Change_Gs(double MPH, double Track_Time);

// ---- gear-ratio estimates and series

// First-gear ratio needed: speed in mph, tire width in mm, power in HP.
double First_Gear_Needed(double MPH, double Tire_Width, double Horse_Power, bool Automatic);

// Gears 1 to 10 down from the first: each gear Drop times the one below it.
std::array<double, 10> Ratio_Series_Down(double First_Gear, double Drop);
// Gears 10 to 1 up from the tenth: each lower gear the one above it over Drop.
std::array<double, 10> Ratio_Series_Up(double Tenth_Gear, double Drop);
// The drop that spreads Gears gears from Low to High.
double Spread_Drop(double Low, double High, int Gears);

// Ratios of a countershaft gearbox: the input reduction Input_Cluster /
// Input_Shaft times output-shaft over cluster teeth of each gear; 0 for a gear
// with a zero tooth count on either side.
std::array<double, 10> Tooth_Count_Ratios(const std::array<double, 10>& Cluster, const std::array<double, 10>& Output,
                                          double Input_Cluster, double Input_Shaft);

}  // namespace gearing
