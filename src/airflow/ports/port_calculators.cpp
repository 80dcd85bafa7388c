// The port calculators.
#include "airflow/ports/port_calculators.h"

#include <cmath>

#include "airflow/ports/mach_sizing.h"
#include "runtime/vb.h"

namespace airflow::ports {

using rt::Div;
using rt::Finite;

namespace {
// Works out the area, volume, air speed and taper of a port, with no state kept between calls.
// Areas are in square inches, lengths in inches, volumes in cubic centimetres and angles in
// degrees, with radians used inside the trigonometric steps. The numeric formulas end in Finite,
// so an overflow raises instead of coming back as infinity.
double Corner(double r) { return (r * r * 4 - r * r * Pi) / 4; }
double Radians(double degrees) { return degrees * Pi / 180; }
}  // namespace

double Equal_Area_Diameter(double Area) { return Finite(2 * rt::Sqr(Area / Pi)); }

// A 1.5 x 1.95 port with corner radii 0.15, 0.25, 0.375 and 0 gives 2.925 - 0.0484 = 2.8766.
// Whether the arcs fit is not tested here; Corner_Arcs_Fit answers that.
double Port_CSA(double Width, double Height, double Top_Left, double Top_Right, double Bottom_Left,
                double Bottom_Right) {
    return Finite(Width * Height -
                  (Corner(Top_Left) + Corner(Top_Right) + Corner(Bottom_Left) + Corner(Bottom_Right)));
}

bool Corner_Arcs_Fit(double Width, double Height, double Top_Left, double Top_Right, double Bottom_Left,
                     double Bottom_Right) {
    // The tests are written as negations so that a NaN size or radius also fails.
    if (!(Width > 0) || !(Height > 0)) return false;
    for (double r : {Top_Left, Top_Right, Bottom_Left, Bottom_Right})
        if (!(r >= 0)) return false;
    return Top_Left + Top_Right <= Width && Bottom_Left + Bottom_Right <= Width && Top_Left + Bottom_Left <= Height &&
           Top_Right + Bottom_Right <= Height;
}

double Port_Average_CSA(double CC, double Length) { return Finite(Div(CC, Length * CC_Per_Cubic_Inch)); }
double Port_Volume(double Average_CSA, double Length) { return Finite(Average_CSA * Length * CC_Per_Cubic_Inch); }
double Port_Length(double CC, double Average_CSA) { return Finite(Div(CC, Average_CSA * CC_Per_Cubic_Inch)); }

// 312 CFM through 2.7 sq in gives 277.33 ft/s.
double Port_FPS(double CFM, double CSA) { return Finite(Div(CFM, CSA) * 2.4); }
double Port_CFM(double FPS, double CSA) { return Finite(FPS * CSA / 2.4); }
double Port_CSA_From_Flow(double CFM, double FPS) { return Finite(Div(CFM, FPS) * 2.4); }

double Taper_Angle(double Small_End, double Large_End, double Length) {
    // Ends of 2 and 4 over a length of 23.5 give atan(1 / 23.5), about 2.437 degrees.
    return Finite(std::atan(Finite(Div((Large_End - Small_End) / 2, Length))) * 180 / Pi);
}

double Taper_Side(double Small_End, double Large_End, double Length) {
    const double r = (Large_End - Small_End) / 2;
    return Finite(rt::Sqr(Length * Length + r * r));
}

double Taper_Side_From_Angle(double Small_End, double Large_End, double Taper_Degrees) {
    // A taper of 0 has a sine of 0, so the division raises.
    return Finite(Div((Large_End - Small_End) / 2, std::sin(Radians(Taper_Degrees))));
}

double Taper_Length(double Side, double Taper_Degrees) { return Finite(Side * std::sin(Radians(90 - Taper_Degrees))); }

double Taper_Large_End(double Small_End, double Length, double Taper_Degrees) {
    return Finite(Small_End + 2 * Length * std::tan(Radians(Taper_Degrees)));
}

}  // namespace airflow::ports
