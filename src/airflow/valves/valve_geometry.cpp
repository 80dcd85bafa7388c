/*
 * Turns valve, throat, seat and cylinder sizes into areas and volumes, keeping no state between
 * calls. Input that has no meaningful result raises through the runtime helpers, except that
 * Throat_CSA_Or_None turns the failure into NaN. A seat goes through Make_Seat first, since
 * Seat_Flow_Area relies on the sine, cosine and projection stored there.
 */
#include "airflow/valves/valve_geometry.h"

#include <cmath>
#include <limits>

#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace airflow {

double Circle_Area(double Diameter) { return Valve_Pi * (Diameter / 2) * (Diameter / 2); }

// By percent, a valve of 2 with throat 0.85 and stem 0.34 has a throat diameter of 1.7, so 2.270 -
// 0.091 leaves about 2.179.
double Throat_Area_One_Valve(Throat_Entry Entry, double Valve_Dia, double Throat, double Stem_Dia) {
    // A valve of size 0 has no throat; a throat no wider than its stem leaves no opening.
    if (!(Valve_Dia > 0)) rt::Raise(rt::Err_Invalid_Call);
    const double stem = Circle_Area(Stem_Dia);
    double net = 0;
    switch (Entry) {
    case Throat_Entry::Percent_Of_Valve: net = rt::Finite(Circle_Area(Valve_Dia * Throat) - stem); break;
    case Throat_Entry::Area: net = rt::Finite(Throat - stem); break;
    case Throat_Entry::Diameter: net = rt::Finite(Circle_Area(Throat) - stem); break;
    case Throat_Entry::None: rt::Raise(rt::Err_Invalid_Call);
    }
    if (!(net > 0)) rt::Raise(rt::Err_Invalid_Call);
    return net;
}

double Throat_CSA_Or_None(Throat_Entry Entry, double Valve_Dia, double Throat, double Stem_Dia, double Count) {
    double csa = std::numeric_limits<double>::quiet_NaN();
    // A raise inside the lambda leaves csa at the NaN it started with.
    rt::Set(csa, [&] { return Throat_Area_One_Valve(Entry, Valve_Dia, Throat, Stem_Dia) * Count; });
    return csa;
}

double Valve_Head_Area(double Valve_Dia, double Count) { return rt::Finite(Circle_Area(Valve_Dia) * Count); }

double Swept_Volume_CC(double Bore, double Stroke, bool Metric) {
    // A bore of 100 mm and a stroke of 80 mm give 628318 cubic mm, or 628.3 cc.
    const double v = (Bore / 2) * (Bore / 2) * Valve_Pi * Stroke;
    return rt::Finite(Metric ? v / 1000 : v * units::factor::CC_Per_Cubic_Inch);
}

double Lift_For_Area(double Area, double Valve_Dia) { return rt::Div(Area, Valve_Dia * Valve_Pi); }

Valve_Seat Make_Seat(double Angle, double Width) {
    Valve_Seat s;
    s.Angle = Angle;
    s.Width = Width;
    const double r = Angle * Valve_Pi / 180;
    s.Sin = std::sin(r);
    s.Cos = std::cos(r);
    s.Projection = s.Cos * Width;
    return s;
}

Seat_Area Seat_Flow_Area(double Lift, double Valve_Dia, double Count, const Valve_Seat& Seat, double Throat_CSA) {
    if (!(Valve_Dia > 0)) rt::Raise(rt::Err_Invalid_Call);  // a valve of size 0 has no seat
    const double d = Valve_Dia, N = Count, w = Seat.Width, p = Seat.Projection, s = Seat.Sin, c = Seat.Cos;
    const double L = Lift;
    Seat_Area a;
    a.Area_Low_Lift = rt::Finite(((d - 2 * p) + L * s * c) * (L * c * (N * Valve_Pi)));
    // Without the zero case, a closed valve would get a slant height equal to the seat width, and
    // so an open area.
    a.Slant_Height = L <= 0 ? 0 : rt::Sqr((L - w * s) * (L - w * s) + p * p);
    a.Area_High_Lift = rt::Finite((d - p) * (N * Valve_Pi) * a.Slant_Height);
    // With width 0.06 at 45 degrees the transition is about 0.085: on a single valve of 2, lift
    // 0.05 takes the low-lift area, 0.216, and lift 0.3 the high-lift area, 1.605. A lift exactly
    // at the transition counts as high.
    const double transition = rt::Div(w, s);
    if (transition > L) {
        a.Flow_Area = a.Curtain_Area = a.Area_Low_Lift;
        return a;
    }
    a.Flow_Area = a.Curtain_Area = a.Area_High_Lift;
    // A NaN throat area compares false, so the flow area then stays equal to the curtain area.
    if (Throat_CSA < a.Area_High_Lift) a.Flow_Area = Throat_CSA;
    return a;
}

}  // namespace airflow
