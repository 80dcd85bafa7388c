// The program's one table of unit factors. Every factor is the exact defined one,
// worked out from the few definitions below: lengths from the inch, masses from the
// pound, forces from the newton (a pound-force is a pound under standard gravity),
// pressures from the pascal, powers and energies from the foot-pound-force. So the
// defined equalities (1 bar = 100 kPa, 1 inHg = 2.54 cmHg, 1 kg-force = 9.80665 N,
// 1 HP-hr = 1980000 ft-lb) hold to the last digit any window shows.
#pragma once

namespace units::factor {

// ---- definitions (exact)
inline constexpr double MM_Per_Inch = 25.4;
inline constexpr double Metres_Per_Inch = 0.0254;
inline constexpr double Metres_Per_Foot = 0.3048;
inline constexpr double KM_Per_Mile = 1.609344;
inline constexpr double Kg_Per_Pound = 0.45359237;
inline constexpr double Standard_Gravity = 9.80665;           // m/s^2
inline constexpr double Litres_Per_Gallon = 3.785411784;       // the US gallon, 231 cubic inches
inline constexpr double Pascals_Per_Atmosphere = 101325;
inline constexpr double Pascals_Per_MM_Mercury = 133.322387415;  // the conventional millimetre of mercury
inline constexpr double Pascals_Per_Bar = 100000;
inline constexpr double Joules_Per_BTU = 1055.05585262;      // the international table BTU
inline constexpr double Joules_Per_Calorie = 4.184;          // the thermochemical calorie

// ---- forces and masses
inline constexpr double Newtons_Per_Pound = Kg_Per_Pound * Standard_Gravity;  // 4.4482216152605
inline constexpr double Newtons_Per_Kg_Force = Standard_Gravity;
// The slug: the mass a pound-force accelerates by one foot per second squared.
inline constexpr double Kg_Per_Slug = Newtons_Per_Pound / Metres_Per_Foot;  // 14.59390294

// ---- pressures, from the pascal
inline constexpr double Pascals_Per_PSI = Newtons_Per_Pound / (Metres_Per_Inch * Metres_Per_Inch);  // 6894.757293168
// The conventional inch of mercury is 25.4 conventional millimetres (3386.389 Pa).
inline constexpr double Pascals_Per_Inch_Mercury = Pascals_Per_MM_Mercury * MM_Per_Inch;
inline constexpr double Pascals_Per_CM_Mercury = Pascals_Per_MM_Mercury * 10;
inline constexpr double Pascals_Per_Kg_Per_CM2 = Standard_Gravity * 10000;  // 98066.5
inline constexpr double KPa_Per_PSI = Pascals_Per_PSI / 1000;
inline constexpr double Bar_Per_PSI = Pascals_Per_PSI / Pascals_Per_Bar;
inline constexpr double PSI_Per_Inch_Mercury = Pascals_Per_Inch_Mercury / Pascals_Per_PSI;
inline constexpr double Millibar_Per_Inch_Mercury = Pascals_Per_Inch_Mercury / 100;
inline constexpr double CM_Mercury_Per_PSI = Pascals_Per_PSI / Pascals_Per_CM_Mercury;  // 5.1714925
inline constexpr double PSI_Per_Atmosphere = Pascals_Per_Atmosphere / Pascals_Per_PSI;  // 14.69594877551
inline constexpr double Inch_Mercury_Per_Atmosphere = Pascals_Per_Atmosphere / Pascals_Per_Inch_Mercury;

// ---- energy and power, from the foot-pound-force
inline constexpr double Joules_Per_Foot_Pound = Newtons_Per_Pound * Metres_Per_Foot;  // 1.3558179483
inline constexpr double Foot_Pounds_Per_HP_Hour = 550.0 * 3600;                      // 1980000
inline constexpr double Joules_Per_HP_Hour = Joules_Per_Foot_Pound * Foot_Pounds_Per_HP_Hour;
inline constexpr double Watts_Per_HP = Joules_Per_Foot_Pound * 550;  // 745.69987158
inline constexpr double KW_Per_HP = Watts_Per_HP / 1000;
// The metric horsepower (PS): 75 kilogram-force metres per second, 735.49875 W.
inline constexpr double Watts_Per_Metric_HP = 75 * Standard_Gravity;
inline constexpr double HP_Per_Metric_HP = Watts_Per_Metric_HP / Watts_Per_HP;  // 0.98632007
// Torque: a pound-foot in newton-metres and in metre-kilograms (force).
inline constexpr double NM_Per_Foot_Pound = Joules_Per_Foot_Pound;
inline constexpr double Metre_Kg_Per_Foot_Pound = Kg_Per_Pound * Metres_Per_Foot;  // 0.138254954376

// ---- densities and volumes
inline constexpr double Kg_M3_Per_Lb_Ft3 = Kg_Per_Pound / (Metres_Per_Foot * Metres_Per_Foot * Metres_Per_Foot);
inline constexpr double CC_Per_Cubic_Inch = MM_Per_Inch * MM_Per_Inch * MM_Per_Inch / 1000;  // 16.387064
inline constexpr double Litres_Per_Cubic_Foot = Metres_Per_Foot * Metres_Per_Foot * Metres_Per_Foot * 1000;
inline constexpr double Pounds_Per_Gram = 1 / (Kg_Per_Pound * 1000);
// Standard gravity in feet per second squared.
inline constexpr double Standard_Gravity_Feet = Standard_Gravity / Metres_Per_Foot;  // 32.17404856

}  // namespace units::factor
