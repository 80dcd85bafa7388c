// The port calculators: the cross-section area (CSA) of a rectangular port with
// rounded corners, the average CSA, volume and centre-line length of a port, its
// air speed, flow and CSA, and the taper of a straight tapered port. No widgets.
// A step that fails (a division by zero, a result that is not finite) raises
// rt::Run_Error.
#pragma once

#include "common/unit_factors.h"

namespace airflow::ports {

// Cubic centimetres per cubic inch.
inline constexpr double CC_Per_Cubic_Inch = units::factor::CC_Per_Cubic_Inch;

// The diameter of the circle of area X: 2 x sqrt(X / pi).
double Equal_Area_Diameter(double Area);
// Width x Height less, at each corner, the area between a square of side r and
// its quarter circle, (r x r x 4 - r x r x pi) / 4.
double Port_CSA(double Width, double Height, double Top_Left, double Top_Right, double Bottom_Left,
                double Bottom_Right);
// Whether the port has a width and a height above 0 and its corner arcs fit it:
// none below 0, and the two along each side not longer than that side.
bool Corner_Arcs_Fit(double Width, double Height, double Top_Left, double Top_Right, double Bottom_Left,
                     double Bottom_Right);

// Average CSA = cc / (Length x 16.387064); volume = CSA x Length x 16.387064;
// length = cc / (CSA x 16.387064).
double Port_Average_CSA(double CC, double Length);
double Port_Volume(double Average_CSA, double Length);
double Port_Length(double CC, double Average_CSA);

// ft/s = CFM / sq in x 2.4 (2.4 = 144 / 60), and back.
double Port_FPS(double CFM, double CSA);
double Port_CFM(double FPS, double CSA);
double Port_CSA_From_Flow(double CFM, double FPS);

// A straight tapered port as a cone frustum: the taper angle in degrees between
// wall and centre line, from the end diameters and the centre-line length.
double Taper_Angle(double Small_End, double Large_End, double Length);
// The length of the wall: sqrt(Length^2 + ((Large - Small) / 2)^2).
double Taper_Side(double Small_End, double Large_End, double Length);
// The wall length for a taper angle: ((Large - Small) / 2) / sin(taper), and the
// centre-line length: wall x sin(90 - taper).
double Taper_Side_From_Angle(double Small_End, double Large_End, double Taper_Degrees);
double Taper_Length(double Side, double Taper_Degrees);
// The large end for a length and taper: Small + 2 x Length x tan(taper).
double Taper_Large_End(double Small_End, double Length, double Taper_Degrees);

}  // namespace airflow::ports
