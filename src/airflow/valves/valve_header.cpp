/*
 * Builds the opening block of a valve report as text in the shared Report_Text. The public
 * function takes its numbers from one struct, starts the report and then appends line after line,
 * so the order of its statements is the order on the page. Two-column lines go through Pair, which
 * hands its left part over in Shared.Field_Text. A number that cannot be formed travels as NaN
 * from the arithmetic to the formatters, which turn it into empty text, so no line needs its own
 * test for a size of 0.
 */
#include "airflow/valves/valve_header.h"

#include <QString>
#include <QStringLiteral>
#include <cmath>

#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"

namespace airflow {

namespace {

// The number patterns of the header; a value that is not finite is empty.
QString F8(double v) { return std::isfinite(v) ? Fmt_Max8(v) : QString(); }
QString F0(double v) { return std::isfinite(v) ? Fmt_F0(v) : QString(); }
QString F4(double v) { return std::isfinite(v) ? Fmt_F4(v) : QString(); }
QString F5(double v) { return std::isfinite(v) ? Fmt_F5(v) : QString(); }
QString FV(double v) { return std::isfinite(v) ? Fmt_Value(v) : QString(); }

// NaN rather than infinity for a zero divisor: with a bore of 0 the ratio line keeps its label and
// ends after the equals sign.
double Quotient(double a, double b) { return b == 0 ? std::nan("") : a / b; }

// A left part padded to 43 characters, then the right part and the line end.
void Pair(const QString& left, const QString& right) {
    // Add_Text_Field is given only the width, so the text must be in Field_Text before the call.
    Shared.Field_Text = left;
    Add_Text_Field(43);
    Shared.Report_Text += right + Shared.CR_LF;
}
void Whole(const QString& line) { Shared.Report_Text += line + Shared.CR_LF; }

// The diameter ratio of a throat area with the stem area put back.
double Throat_Ratio(double csa, double stem_dia, double valve_dia) {
    // 2 * sqrt(area / pi) is the diameter of a circle of that area. With no stem and a csa equal
    // to Valve_Pi it is 2, and a 2.5 valve then gives 0.8.
    return Quotient(2 * std::sqrt((Circle_Area(stem_dia) + csa) / Valve_Pi), valve_dia);
}

}  // namespace

void Write_Valve_Header_Lines(const Valve_Header_Values& v, const QString& Parameter_File) {
    const double Ni = v.Intake_Valves, Ne = v.Exhaust_Valves;
    const double di = v.Intake_Valve_Dia, de = v.Exhaust_Valve_Dia;
    const double si = v.Intake_Stem_Dia, se = v.Exhaust_Stem_Dia;
    const QString& crlf = Shared.CR_LF;

    // Must come first, as every later step appends to the text it starts.
    Begin_Report();
    if (!Parameter_File.isEmpty()) Shared.Report_Text += Parameter_File + QStringLiteral("^") + crlf + crlf;

    Pair("Bore = " + F8(v.Bore) + "     Stroke = " + F8(v.Stroke),
         "Rod Length = " + F8(v.Rod_Length) + "     Peak HP RPM = " + F0(v.RPM));
    Pair("Wrist Pin Offset = " + F8(v.Wrist_Pin_Offset),
         "Number of Valves- Intake = " + F0(Ni) + " - Exhaust = " + F0(Ne));
    Pair("Intake Valve Size = " + F8(di), "Exhaust Valve Size = " + F8(de));
    // A copy, not a reference: the lines appended below do not reach it. Moving it changes what
    // Line_Text holds.
    Shared.Line_Text = Shared.Report_Text;
    Pair("Intake Valve / Bore Ratio = " + F8(Quotient(di, v.Bore)),
         "Exhaust Valve / Bore Ratio = " + F8(Quotient(de, v.Bore)));
    // Circle_Area is for one valve, so the count scales it: two valves of 2 inches give about
    // 6.283.
    Pair("Intake Valve Area = " + F8(Circle_Area(di) * Ni) + " sq. in.",
         "Exhaust Valve Area = " + F8(Circle_Area(de) * Ne) + " sq. in.");
    Pair("Intake Valve Stem Size = " + F8(si), "Exhaust Valve Stem Size = " + F8(se));
    Pair("Intake Valve Stem Area = " + F8(Circle_Area(si) * Ni) + " sq. in.",
         "Exhaust Valve Stem Area = " + F8(Circle_Area(se) * Ne) + " sq. in.");
    Whole("Valve Lift at which the Valve Area and Window / Curtain Area are the SAME SIZE");
    Whole("At that point the velocity will be the same in both areas");
    // Area over circumference comes to a quarter of the diameter, so a 2 inch valve gives 0.5.
    Pair("Intake Valve Lift = " + F8(Quotient(Circle_Area(di), di * Valve_Pi)) + " Inches",
         "Exhaust Valve Lift = " + F8(Quotient(Circle_Area(de), de * Valve_Pi)) + " Inches");
    Pair("Intake Centerline = " + F8(v.Degree_TDC / 2),
         "User Selected DC - Discharge Coefficient = " + F8(v.User_DC));
    const QString xi = v.Throat_As_Percent ? F8(v.Intake_Throat) : FV(Throat_Ratio(v.Intake_Throat_CSA, si, di));
    const QString xe = v.Throat_As_Percent ? F8(v.Exhaust_Throat) : FV(Throat_Ratio(v.Exhaust_Throat_CSA, se, de));
    Pair("Throat CSA (" + xi + ") Intake = " + F4(v.Intake_Throat_CSA) + " sq in",
         "Throat CSA (" + xe + ") Exhaust = " + F4(v.Exhaust_Throat_CSA) + " sq in");
    // The same circle formula as Throat_Ratio, but without the stem area added back.
    Pair("Effective Throat CSA = " + FV(Quotient(2 * std::sqrt(v.Intake_Throat_CSA / Valve_Pi), di)),
         "Effective Throat CSA = " + FV(Quotient(2 * std::sqrt(v.Exhaust_Throat_CSA / Valve_Pi), de)));
    Whole("Valve Lift at which the Throat Area and Window / Curtain Area are the SAME SIZE");
    Whole("At that point the velocity will be the same in both areas");
    Pair("Intake Valve Lift = " + F5(Quotient(v.Intake_Throat_CSA, di * Valve_Pi)) + " Inches",
         "Exhaust Valve Lift = " + F5(Quotient(v.Exhaust_Throat_CSA, de * Valve_Pi)) + " Inches");
    Pair("Intake Valve Seat Angle = " + F8(v.Intake_Seat.Angle),
         "Intake Valve Seat Width = " + F8(v.Intake_Seat.Width));
    Pair("Exhaust Valve Seat Angle = " + F8(v.Exhaust_Seat.Angle),
         "Exhaust Valve Seat Width = " + F8(v.Exhaust_Seat.Width));
}

}  // namespace airflow
