// The cam and port analysis: the per-point model, the events at the checkpoint
// lifts, the phase sums and the report of modes 2 to 6.
#include "airflow/analysis/cam_port_analysis.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "airflow/analysis/report_fields.h"
#include "common/report_text.h"
#include "common/unit_factors.h"

namespace analysis {

namespace {

// Turns the intake and exhaust lift profiles into running totals, crossing angles and report text.
// Run_Analysis drives it: for each side, intake first, a Section_Walk goes over the profile and
// fills that side's Section_Result, then a Report_Writer formats the finished sums into the same
// report string. The two sides are coupled through the overlap bounds: the exhaust closing angle
// is scanned before the intake walk, and the intake walk sets the lower bound the exhaust walk
// tests against. One Flow_Interpolator serves both walks and keeps its state between them.
// Arithmetic goes mostly through Keep, so a result that is not finite leaves the old value
// standing.
constexpr double Degree_To_Radian = 0.017453292519943278;
constexpr double Cubic_Inch_CC = 1 / units::factor::CC_Per_Cubic_Inch;

// target = v unless v is not a finite number (the statement that failed).
inline void Keep(double& target, double v) {
    if (std::isfinite(v)) target = v;
}

// Square inches to square centimetres, or square millimetres to square
// centimetres in the metric program.
double Area_Factor(int Metric_Flag) { return Metric_Flag == 1 ? 0.01 : 6.4516; }

// First index 0 is intake and 1 is exhaust; the second follows the phase order of
// Set_Phase_Bounds, so reordering one without the other puts sums under the wrong label.
const char* const Phase_Label[2][4] = {
    {"Intake BTDC (IVO to TDC) = ", "Intake Pumping (TDC to BDC) = ", "Intake Ramming (BDC to IVC) = ",
     "Intake Overlap (IVO to EVC) = "},
    {"Exhaust Blow-Down (EVO to BDC) = ", "Exhaust Pumping (BDC to TDC) = ", "Exhaust ATDC (TDC to EVC) = ",
     "Exhaust Overlap (IVO to EVC) = "},
};

// The crossings of one checkpoint by one lift (valve or cam) between two points.
void Cross(Events& e, double c, double y, double y_p, double deg, double prev_deg, double offset, double step) {
    // Linear interpolation between the two points. For c = 0.050, a rise from 0.040 at 60 degrees
    // to 0.060 at 61 gives 60.5. The equality test comes first because two successive points lying
    // exactly on c would otherwise divide 0 by 0.
    auto crossing = [&] {
        if (y == c) return deg;
        return prev_deg + (deg - prev_deg) * (c - y_p) / (y - y_p);
    };
    // One comparison in each pair is strict, so a rising step counts once. With an offset of 120,
    // the crossing at 60.5 stores Open = 59.5, and a fall through 300.5 stores Close = 180.5, a
    // duration of 240. A later crossing overwrites an earlier one, so a profile that passes the
    // lift several times reports its last opening and last closing.
    if (y >= c && y_p < c) Keep(e.Open, offset - crossing());
    if (y <= c && y_p >= c) Keep(e.Close, crossing() - offset);
    if (y >= c) {
        if (step == 1.0) e.Area += y;
        else e.Area += std::fabs((y - e.Last) / 2) + e.Last;
    }
    // Updated below the checkpoint too, so the next call has the true preceding lift.
    e.Last = y;
}

// Walks one side's profile and adds to that side's result. It holds references only, so the input,
// result, listener and interpolator must outlive it, and Run starts from whatever sums are already
// in the result: a second run over the same result would add to them again.
class Section_Walk {
public:
    Section_Walk(const Analysis_Input& in, Analysis_Result& out, const Analysis_Listener& listener,
                 Flow_Interpolator& flow, bool intake)
        : in_(in), side_(intake ? in.Intake : in.Exhaust), r_(intake ? out.Intake : out.Exhaust), out_(out),
          listener_(listener), flow_(flow), intake_(intake) {}

    void Run(QString& text);

private:
    void Line(QString& text, const Point& p, bool open);
    // One builder reused for all lines of the section; Line clears it before each use.
    Line_Builder line_;

    const Analysis_Input& in_;
    const Side_Input& side_;
    // Refers to the intake or exhaust part inside out_, so writes through either name reach the
    // same result.
    Section_Result& r_;
    Analysis_Result& out_;
    const Analysis_Listener& listener_;
    Flow_Interpolator& flow_;
    const bool intake_;
};

void Section_Walk::Run(QString& text) {
    const double k = Area_Factor(in_.Metric_Flag);
    const double ms = out_.Ms_Per_Degree;
    // With a lash of exactly 0 a resting cam would give a valve lift of 0 and pass the V >= 0 test
    // as open; the tiny value keeps it below zero without changing real lifts noticeably.
    const double lash = side_.Lash > 0 ? side_.Lash : 1e-20;
    const double cos_a = std::cos(side_.Valve_Angle * Degree_To_Radian);
    const double sin_a = std::sin(side_.Valve_Angle * Degree_To_Radian);
    // Converts lift to feet for the velocity. Two separate switches are in play: Metric_Profile
    // says the lifts are in millimetres, while Metric_Flag picks the area and volume factors.
    const double divisor = in_.Metric_Profile ? 12 * units::factor::MM_Per_Inch : 12;
    // Count is the last index, not a size, and is cut to what the vector holds. An empty profile
    // gives -1, so the loop does not run.
    const int count = std::min<int>(side_.Count, int(side_.Profile.size()) - 1);
    // Profiles with a Count of 300 or less keep all their points whatever the setting.
    const bool skip_small = in_.Skip_Small_Lifts && side_.Count > 300;
    const bool lines = !in_.Graph && (in_.Mode == 2 || in_.Mode == 6);
    double prev_lift = 0, prev_deg = 0, prev_velocity = 0, prev_cam = 0, prev_flow = 0;
    // Declared outside the loop on purpose: a quantity Keep rejects, or one that is not computed
    // at a closed point, still holds its value from an earlier point.
    Point p;
    for (int i = 0; i <= count; ++i) {
        const double C = side_.Profile[size_t(i)];
        if (C > r_.Max_Lobe_Lift) r_.Max_Lobe_Lift = C;
        // A skipped point gets no crossing test, no sums and no report line; only the maximum lobe
        // lift above has already seen it.
        if (skip_small && C < 0.001) {
            prev_cam = C;
            continue;
        }
        p.Index = i;
        p.Cam_Lift = C;
        Keep(p.Valve_Lift, C * side_.Rocker_Ratio - lash);
        Keep(p.Degree, i * side_.Step);
        const double V = p.Valve_Lift, deg = p.Degree;
        Keep(p.Curtain_Area, side_.Valve_Dia * Pi * V * side_.Valves);
        // Area in square centimetres times the milliseconds spent since the last kept point. At
        // 6500 RPM a degree lasts 0.02564 ms, so a 2.02 inch valve at 0.500 lift has 3.173 square
        // inches or 20.47 cm² of curtain, and one degree adds about 0.525.
        Keep(p.Time_Area, p.Curtain_Area * k * (deg - prev_deg) * ms);
        Keep(p.Time_Area_CC, p.Curtain_Area * k / in_.Cylinder_Volume * (deg - prev_deg) * ms);
        // The profile starts Offset degrees before TDC, so index 0 lies at -Offset and negative
        // angles are before TDC.
        Keep(p.Crank_Angle, deg - side_.Offset);
        const double a = p.Crank_Angle;
        const bool open = V >= 0;
        if (open) {
            // The procedure is optional and may throw. Either way the walk goes on with the seat
            // area already in p, which is 0 until a first success.
            if (side_.Seat_Area) {
                try {
                    Keep(p.Seat_Curtain_Area, side_.Seat_Area(V).Curtain * k);
                } catch (const std::exception&) {
                }
            }
            // A lower bound of 0 means not yet set, so the first open intake point with a nonzero
            // angle fixes the exhaust overlap's start. This needs Set_Phase_Bounds to have run
            // before and the exhaust walk to come after.
            if (intake_ && p.Time_Area >= 0 && out_.Exhaust.Phase_Low[3] == 0) {
                out_.Intake_Opening = a;
                out_.Exhaust.Phase_Low[3] = a;
            }
            if (p.Time_Area > 0) {
                r_.Total_Time_Area += p.Time_Area;
                for (int ph = 0; ph < 4; ++ph) {
                    // Bounds are inclusive and phases overlap, so one point can count several
                    // times: an intake point at exactly 0 goes into both the BTDC and the pumping
                    // sums. The four sums therefore need not add up to the total, and a point
                    // beyond 280 degrees either way is only in the total.
                    if (a < r_.Phase_Low[size_t(ph)] || a > r_.Phase_High[size_t(ph)]) continue;
                    r_.Phase_Time_Area[size_t(ph)] += p.Time_Area;
                    const double seat = p.Seat_Curtain_Area * ms * (deg - prev_deg);
                    if (std::isfinite(seat)) r_.Phase_Seat_Time_Area[size_t(ph)] += seat;
                }
            }
            if (p.Time_Area_CC > 0) r_.Total_Time_Area_CC += p.Time_Area_CC;
        }
        // Done for closed points as well, because a closing is noticed only at the first point at
        // or below the checkpoint.
        for (int c = 0; c < Checkpoint_Count; ++c) {
            const double lift = in_.Checkpoints[size_t(c)];
            Cross(r_.Valve[size_t(c)], lift, V, prev_lift, deg, prev_deg, side_.Offset, side_.Step);
            Cross(r_.Cam[size_t(c)], lift, C, prev_cam, deg, prev_deg, side_.Offset, side_.Step);
        }
        if (i > 0) {
            // Feet of lift times degrees per second over the degrees moved: 0.010 inch gained in
            // one degree at 6500 RPM is 0.010 / 12 * 39000 = 32.5 FPS. The first point has no
            // predecessor and is set to 0 below.
            Keep(p.Valve_Velocity, (V - prev_lift) / divisor * (in_.RPM / 60) * 360 / (deg - prev_deg));
            Keep(p.Valve_Acceleration, (p.Valve_Velocity - prev_velocity) * in_.RPM * 6 / 10000);
        } else {
            p.Valve_Velocity = 0;
            p.Valve_Acceleration = 0;
        }
        if (open) {
            Keep(p.Lift_Vertical, V * cos_a);
            Keep(p.Lift_Horizontal, V * sin_a);
            // Travel is the same on both sides of TDC, so the sign of the angle can be dropped.
            Keep(p.Piston_Travel, Piston_Travel(std::fabs(a), in_.Stroke, in_.Rod_Length));
            // Overwritten at each open point of both sides, so after a full run it comes from the
            // exhaust whenever that valve opened.
            out_.Last_Crank_Angle = a;
            // Brings swept volume to cc: cubic millimetres are divided by 1000, cubic inches by
            // the inverse factor. A 4 inch bore with 1 inch of travel is 12.57 cubic inches, about
            // 206 cc.
            const double volume_unit = in_.Metric_Flag == 1 ? 1000 : Cubic_Inch_CC;
            Keep(p.Cylinder_Volume, (in_.Bore / 2) * (in_.Bore / 2) * Pi * p.Piston_Travel / volume_unit);
            // The flow rows are in inches, so a millimetre profile has to be converted before the
            // lookup.
            Keep(p.Lift_Inches, in_.Metric_Profile ? V / units::factor::MM_Per_Inch : V);
            p.Supplied_Flow = flow_.At(side_.Flow, p.Lift_Inches);
            const double F = p.Supplied_Flow;
            if (side_.Step == 1.0) r_.Flow_Sum += F;
            else r_.Flow_Sum += std::fabs((F - prev_flow) / 2) + prev_flow;
            prev_flow = F;
            // At a lift of exactly 0 the divisor is 0 and the previous coefficient stays.
            Keep(p.Curtain_DC, F / (side_.Valve_Dia * Pi * 145.95728 * p.Lift_Inches * side_.Valves));
            Keep(p.LD_Ratio, p.Lift_Inches / side_.Valve_Dia);
            // p is reused for the next point, so a listener that wants to keep it must copy it
            // during the call. The test is needed because calling an empty std::function throws.
            if (listener_.Open_Point) listener_.Open_Point(intake_, p);
        }
        if (lines) Line(text, p, open);
        // These must follow everything above that takes differences; moving them up would make
        // each difference zero.
        prev_lift = V;
        prev_deg = deg;
        prev_velocity = p.Valve_Velocity;
        prev_cam = C;
    }
}

void Section_Walk::Line(QString& text, const Point& p, bool open) {
    Line_Builder& l = line_;
    l.Clear();
    const bool mm = in_.Metric_Profile;
    if (mm) l.Field(p.Cam_Lift, 3, false, 6);
    else l.Field(p.Cam_Lift, 4, true, 0);
    l.Field(p.Valve_Lift, 4, false, 8);
    const double a = p.Crank_Angle;
    if (a == 0 || a == 360 || a == -360 || a == 180 || a == -180) l.Text(Crank_Angle_Text(a), 7);
    else l.Field(a, 1, false, 7);
    if (!open) {
        // Stands in for the two time-area fields of 8 characters, so velocity and acceleration
        // stay in their columns on a closed line.
        l.Spaces(16);
    } else {
        l.Field(p.Time_Area, 4, false, 8);
        l.Field(p.Time_Area_CC, 4, false, 8);
    }
    l.Field(p.Valve_Velocity, 4, false, 9);
    l.Field(p.Valve_Acceleration, 4, false, 9);
    if (open) {
        if (mm) l.Field(p.Lift_Vertical, 3, false, 7);
        else l.Field(p.Lift_Vertical, 4, true, 7);
        l.Field(p.Lift_Horizontal, 4, false, 7);
        if (mm) l.Field(p.Piston_Travel * units::factor::MM_Per_Inch, 3, false, 8);
        else l.Field(p.Piston_Travel, 4, true, 8);
        l.Field(p.Cylinder_Volume, 3, false, 9);
        l.Field(p.Supplied_Flow, 2, true, 8);
        l.Field(p.Curtain_DC, 4, false, 7);
        l.Field(p.LD_Ratio, 4, false, 7);
    }
    l.Append_To(text, in_.Mode == 6 ? 21 : -1);
}

// ---- the report blocks of a section

struct Report_Writer {
    // r is read live and t is that same result's Report string, so a block must be written after
    // the walk that fills its sums, and the result must not move while the writer is in use.
    const Analysis_Input& in;
    const Analysis_Result& r;
    QString& t;
    const QString E = QStringLiteral("\r\n");

    void Section_Header(bool intake) {
        const Side_Input& s = intake ? in.Intake : in.Exhaust;
        t += E + E + E;
        t += intake ? QStringLiteral("       I  N  T  A  K  E^") : QStringLiteral("       E  X  H  A  U  S  T^");
        t += E;
        t += QStringLiteral("Rocker Arm Ratio = ") + F_P3(s.Rocker_Ratio) + QStringLiteral("         Valve Lash = ") +
             F_F5(s.Lash) + QStringLiteral("        Valve Angle = ") + F_Dec3(s.Valve_Angle) + QStringLiteral("^") + E;
    }

    void Column_Headings() {
        if (in.Mode == 2) {
            t += QStringLiteral("Cam     Valve  Crank    Time    Time     Valve    Valve  Valve  Valve  Piston "
                                "Cylinder   User           L/D_") + E;
            t += QStringLiteral("Lift    Lift   Angle    Port    Port   Velocity Acceler  Lift   Lift   Travel   "
                                "Volume Supplied Valve  Ratio_") + E;
            t += QStringLiteral("                        Area    Area      FPS     ation  Vert   Horiz             "
                                "cc     Air  Discharge_") + E;
            t += QStringLiteral("                        cm^2  cm^2/cc             FPS^2                              "
                                "    Flow Coefficient_") + E;
        } else if (in.Mode == 6) {
            t += QStringLiteral("Cam      Valve  Crank _") + E;
            t += QStringLiteral("Lift     Lift   Angle _") + E;
        }
    }

    void Totals(bool intake) {
        const Section_Result& s = intake ? r.Intake : r.Exhaust;
        const double step = intake ? in.Intake.Step : in.Exhaust.Step;
        t += QStringLiteral("Totals              ");
        Append_Field(t, s.Total_Time_Area, QStringLiteral(".0000"), 9);
        Append_Field(t, s.Total_Time_Area_CC, QStringLiteral(".0000"), 8);
        // The intake's 49 blanks plus a field of 8 and the exhaust's single field of 57 take the
        // same width.
        if (intake) t += QString(49, QLatin1Char(' ')) + Pad(F_F0(s.Flow_Sum * step), 8) + E;
        else t += Pad(F_F0(s.Flow_Sum * step), 57) + QStringLiteral("~") + E;
    }

    void Intake_Flow_Lines() {
        const Section_Result& s = r.Intake;
        const Side_Input& side = in.Intake;
        const double flow = s.Flow_Sum * side.Step;
        // Seconds per degree times cubic feet per second summed over degrees, in cubic inches,
        // over one cylinder's volume. At 6500 RPM a flow sum of 60000 gives 44.31 cubic inches;
        // with 350 cubic inches and 8 cylinders that is 44.31 / 43.75 = 1.013.
        const double ve = (1000 / (in.RPM * 6) / 1000) * (flow / 60) * 1728 / (in.Cubic_Inches / in.Number_of_Cylinders);
        t += QString(64, QLatin1Char(' ')) + QStringLiteral("Theoretical Cycle VE = ") + Or_Empty(ve, F_F5) +
             QStringLiteral("~") + E;
        t += QStringLiteral("    Max Total CFM Sq In Area = Valve Duration @ 0.000 * 146 (Only good if head flow is @ "
                            "28\" of Water)") + E;
        t += QStringLiteral("    Max Total CFM Sq In Area = ") +
             Or_Empty((s.Valve[0].Open + s.Valve[0].Close) * 146, F_P2) + E;
        t += QStringLiteral("    Total CFM Sq In Throat Area = ") + Or_Empty(flow / side.Throat_CSA, F_P2) + E;
        const double stem = Pi * (side.Stem_Dia / 2) * (side.Stem_Dia / 2);
        t += QStringLiteral("    Total CFM Sq In Net Valve Area (Valve Area - Valve Stem Area) = ") +
             Or_Empty(flow / (side.Valve_Area - stem), F_Max8) + E;
        t += QStringLiteral("    Total CFM Sq In Valve Area = ") + Or_Empty(flow / side.Valve_Area, F_Max8) + E;
    }

    void Phases(bool intake) {
        const Section_Result& s = intake ? r.Intake : r.Exhaust;
        const int side = intake ? 0 : 1;
        t += E;
        for (int ph = 0; ph < 4; ++ph)
            t += QString::fromLatin1(Phase_Label[side][ph]) + F_P3(s.Phase_Time_Area[size_t(ph)]) + E;
        t += E + QStringLiteral("Using Valve Seat Angle and Width for Area Calculation") + E;
        for (int ph = 0; ph < 4; ++ph)
            t += QString::fromLatin1(Phase_Label[side][ph]) + F_P3(s.Phase_Seat_Time_Area[size_t(ph)]) + E;
    }

    // The fields of a VALVE or CAM line up to the area.
    QString Event_Fields(bool intake, int k, const Events& e, double step) {
        const double lift = in.Checkpoints[size_t(k)];
        // A lift of 10 or more takes one more digit, so one leading blank less keeps the columns
        // aligned.
        QString l = QString(lift > 9.9999 ? 8 : 9, QLatin1Char(' ')) + F_F5(lift) + QStringLiteral("  ");
        // Events count from TDC, while intake closing and exhaust opening are shown from BDC,
        // hence the 180. An exhaust Open of 256 and Close of 24 print as 76 and 24, with a
        // duration of 280 from the unshifted values.
        l += Pad(F_F2(intake ? e.Open : e.Open - 180), 7);
        l += QStringLiteral(" |") + Pad(F_F2(intake ? e.Close - 180 : e.Close), 7);
        l += QStringLiteral(" | ") + Pad(F_F2(e.Open + e.Close), 6);
        l += QStringLiteral(" | ") + Pad(F_F2(step * e.Area / 2), 6);
        return l;
    }

    void Valve_Table(bool intake) {
        const Section_Result& s = intake ? r.Intake : r.Exhaust;
        const double step = intake ? in.Intake.Step : in.Exhaust.Step;
        t += E + QStringLiteral("VALVE     Lift      Opens   Closes  Duration^") + E;
        t += (intake ? QStringLiteral("                 Deg BTDC  Deg ABDC             Area^")
                     : QStringLiteral("                 Deg BBDC  Deg ATDC             Area^")) + E;
        for (int k = 0; k < Checkpoint_Count; ++k) {
            const Events& e = s.Valve[size_t(k)];
            // A checkpoint the valve never reaches has no positive duration and gets no line.
            if (e.Open + e.Close > 0) t += Event_Fields(intake, k, e, step) + E;
        }
    }

    // The CAM table; returns the intake's cam position lines.
    QString Cam_Table(bool intake) {
        const Section_Result& s = intake ? r.Intake : r.Exhaust;
        const double step = intake ? in.Intake.Step : in.Exhaust.Step;
        // Mode 5 prints no valve table, so the full column headings are needed here; in the other
        // modes the columns continue those of the table above.
        if (in.Mode == 5) {
            t += E + QStringLiteral("CAM       Lift      Opens   Closes  Duration^") + E;
            t += (intake ? QStringLiteral("                 Deg BTDC  Deg ABDC             Area    ICL^")
                         : QStringLiteral("                 Deg BBDC  Deg ATDC             Area    ECL^")) + E;
        } else {
            t += (intake ? QStringLiteral("CAM                                                     ICL^")
                         : QStringLiteral("CAM                                                     ECL^")) + E;
        }
        QString positions;
        for (int k = 1; k < Checkpoint_Count; ++k) {
            const Events& e = s.Cam[size_t(k)];
            if (!(e.Open + e.Close > 0)) continue;
            // The middle of the event measured from TDC: after it for the intake, before it for
            // the exhaust. Intake 20 and 236 give 128 - 20 = 108; exhaust 256 and 24 give 140 - 24
            // = 116.
            const double centre = intake ? (e.Open + e.Close) / 2 - e.Open : (e.Open + e.Close) / 2 - e.Close;
            t += Event_Fields(intake, k, e, step) + QStringLiteral(" | ") + Pad(F_F2(centre), 6) + E;
            const double start = in.Intake.Profile_Start;
            // Goes back from crank angles to degrees on the cam profile. With Profile_Start and
            // Offset both 120, an Open of 59.5 becomes 60.5 and a Close of 180.5 becomes 300.5.
            // The intake's start is used whichever side is passed, and the caller uses the lines
            // for the intake only.
            positions += QString(9, QLatin1Char(' ')) + F_F5(in.Checkpoints[size_t(k)]) + QStringLiteral("  ") +
                         Pad(F_F2(start - e.Open), 7) + QStringLiteral(" |") + Pad(F_F2(start + e.Close), 7) + E;
        }
        return positions;
    }

    void Intensities() {
        // Durations are picked by checkpoint index, so reordering the checkpoint list changes what
        // both figures mean. Lobe durations are used here, not valve durations.
        auto duration = [this](int k) { return r.Intake.Cam[size_t(k)].Open + r.Intake.Cam[size_t(k)].Close; };
        t += E + QStringLiteral("         Minor Intensity ") + F_P2(duration(2) - duration(5)) + E;
        t += QStringLiteral("         Major Intensity ") + F_P2(duration(3) - duration(5)) + E;
    }

    void Max_Lobe_Lift(bool intake) {
        t += E + QStringLiteral("         Max Lobe Lift ") + F_F5((intake ? r.Intake : r.Exhaust).Max_Lobe_Lift) + E;
    }
};

}  // namespace

// ------------------------------------------------------------ flow interpolation

double Flow_Interpolator::At(const Flow_Table& Rows, double X) {
    const Flow_Row& first = Rows[0];
    // Below the first row the line runs from the origin: with a first row of 0.100 and 60 CFM, a
    // lift of 0.050 gives 30.
    if (first.Lift && first.Flow && *first.Lift > X) {
        Lower_Lift = 0;
        Lower_Flow = 0;
        Upper_Lift = *first.Lift;
        Upper_Flow = *first.Flow;
    } else {
        // Rows must be in ascending lift, since the search stops at the first lift above X. Past
        // the last row the upper point keeps its earlier value; once that is the last row too,
        // both points coincide and the flow stays at the last measured figure.
        for (const Flow_Row& row : Rows) {
            if (!row.Lift || !row.Flow) continue;
            const double lift = *row.Lift;
            // An exact hit makes both points equal, and the test after the loop then returns the
            // flow without dividing 0 by 0. A row marked as zero text counts here, though not as a
            // neighbour for interpolation.
            if (lift == X) {
                Lower_Lift = Upper_Lift = lift;
                Lower_Flow = Upper_Flow = *row.Flow;
                break;
            }
            // A row at lift 0 or one marked as zero text does not become the lower point, which
            // then keeps what it had.
            if (lift < X && lift != 0 && !row.Zero_Flow_Text) {
                Lower_Lift = lift;
                Lower_Flow = *row.Flow;
            }
            if (lift > X) {
                // A marked row still ends the search but leaves the upper point as it was.
                if (!row.Zero_Flow_Text) {
                    Upper_Lift = lift;
                    Upper_Flow = *row.Flow;
                }
                break;
            }
        }
    }
    // Between 0.200 with 120 CFM and 0.300 with 180, a lift of 0.250 gives 600 * 0.050 + 120 =
    // 150.
    if (Lower_Lift == Upper_Lift && Lower_Flow == Upper_Flow) Flow = Lower_Flow;
    else Keep(Flow, (Upper_Flow - Lower_Flow) / (Upper_Lift - Lower_Lift) * (X - Lower_Lift) + Lower_Flow);
    return Flow;
}

// ------------------------------------------------------------ the model

double Valve_Lift(double Cam_Lift, double Rocker_Ratio, double Lash) {
    // A cam lift of 0.350 at a ratio of 1.5 and 0.024 lash gives 0.501. Section_Walk::Run and
    // Exhaust_Closing_Angle write out the same formula, so a change to the lash rule belongs in
    // all three.
    return Cam_Lift * Rocker_Ratio - (Lash > 0 ? Lash : 1e-20);
}

// Crank and rod geometry: q is the sine of the rod's angle to the bore. A 3.25 stroke and 5.7 rod
// give 0 at TDC, about 1.862 at 90 degrees, more than half the stroke because of the rod's tilt,
// and 3.25 at BDC. If the crank radius exceeds the rod, the root can be of a negative number and
// the result is not a number, which the walk's Keep discards.
double Piston_Travel(double Crank_Degrees, double Stroke, double Rod_Length) {
    const double r = Stroke / 2, L = Rod_Length;
    const double theta = Crank_Degrees * Pi / 180;
    const double q = r * std::sin(theta) / L;
    return (r + L) - r * std::cos(theta) - L * std::sqrt(1 - q * q);
}

// Phase 3 is the overlap, and one of its bounds is provisional on each side: Run_Analysis replaces
// the intake's upper 0, and the intake walk replaces the exhaust's lower 0, which it also reads as
// not yet set.
void Set_Phase_Bounds(Section_Result& s, bool Intake) {
    if (Intake) {
        s.Phase_Low = {-280, 0, 180, -280};
        s.Phase_High = {0, 180, 280, 0};
    } else {
        s.Phase_Low = {-280, -180, 0, 0};
        s.Phase_High = {-180, 0, 280, 280};
    }
}

// A separate pass, because the intake walk needs this angle before the exhaust has been walked.
// The angle is that of a profile point, not interpolated: with a step of 1 and an offset of 256, a
// last open index of 300 gives 44. A valve that never opens gives 0.
double Exhaust_Closing_Angle(const Side_Input& e) {
    double closing = 0;
    const double lash = e.Lash > 0 ? e.Lash : 1e-20;
    const int count = std::min<int>(e.Count, int(e.Profile.size()) - 1);
    for (int i = 0; i <= count; ++i) {
        const double v = e.Profile[size_t(i)] * e.Rocker_Ratio - lash;
        if (v >= 0) Keep(closing, i * e.Step - e.Offset);
    }
    return closing;
}

// Comparisons are exact, so an angle that misses a dead centre by a rounding error prints as a
// number.
QString Crank_Angle_Text(double a) {
    if (a == 0 || a == 360 || a == -360) return QStringLiteral("TDC   ");
    if (a == 180 || a == -180) return QStringLiteral("BDC   ");
    return F_P1(a);
}

Analysis_Result Run_Analysis(const Analysis_Input& In, const Analysis_Listener& Listener) {
    Analysis_Result r;
    Set_Phase_Bounds(r.Intake, true);
    Set_Phase_Bounds(r.Exhaust, false);
    r.Exhaust_Closing = Exhaust_Closing_Angle(In.Exhaust);
    r.Intake.Phase_High[3] = r.Exhaust_Closing;
    // An RPM of 0 leaves this at 0, and the time areas then come out as 0.
    Keep(r.Ms_Per_Degree, 1000 / (In.RPM * 6));
    // Only an estimate to spare reallocations; the text may grow past it.
    r.Report.reserve(In.Graph ? 4096 : 140 * (In.Intake.Count + In.Exhaust.Count + 2) + 8192);

    Flow_Interpolator flow;
    Report_Writer w{In, r, r.Report};
    const int m = In.Mode;
    // The order matters: the intake walk supplies the overlap start that the exhaust walk sums
    // against.
    for (const bool intake : {true, false}) {
        if (Listener.Section_Start) Listener.Section_Start(intake);
        w.Section_Header(intake);
        if (!In.Graph) w.Column_Headings();
        Section_Walk(In, r, Listener, flow, intake).Run(r.Report);
        if (m == 2) w.Totals(intake);
        if (m == 2 && intake) w.Intake_Flow_Lines();
        if (m == 2 || m == 3 || m == 6) w.Phases(intake);
        if (m != 5) w.Valve_Table(intake);
        // Called in all modes since it also writes the table; the returned lines matter for the
        // intake alone.
        const QString positions = w.Cam_Table(intake);
        if (intake && (m == 2 || m == 3 || m == 6)) {
            r.Cam_Positions = positions;
            r.Report += w.E + positions;
        }
        if (intake && m == 2 && !In.Metric_Profile) w.Intensities();
        w.Max_Lobe_Lift(intake);
    }
    return r;
}

// ------------------------------------------------------------ the graph title

std::optional<QString> Engine_Text(const QString& Report) {
    const qsizetype bore = Report.indexOf(QLatin1String("Bore"));
    if (bore < 0) return std::nullopt;
    // Cut first, so that a "Wrist" standing before the bore is not found.
    QString text = Report.mid(bore);
    const qsizetype wrist = text.indexOf(QLatin1String("Wrist"));
    if (wrist < 0) return std::nullopt;
    // Leaves out the two characters of the line end before "Wrist".
    text = text.left(std::max<qsizetype>(0, wrist - 2));
    // Each pass takes one blank out of the first run of three or more, so five blanks shrink to
    // two in three passes, and the search ends because the text gets shorter each time.
    for (qsizetype at = text.indexOf(QLatin1String("   ")); at >= 0; at = text.indexOf(QLatin1String("   ")))
        text.remove(at, 1);
    return text;
}

}  // namespace analysis
