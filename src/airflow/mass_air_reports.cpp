// The A/F, BSFC, RPM and dyno text reports of the "Mass Air Flow" panel.
#include "airflow/mass_air_reports.h"

#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "airflow/estimates.h"
#include "runtime/vb.h"

namespace airflow {

namespace {

// NaN marks a value that could not be worked out. It passes through later arithmetic, so whatever
// is derived from such a value is blank too. It never compares equal to itself, so test for it
// with std::isfinite and not with ==.
constexpr double Not_Formed = std::numeric_limits<double>::quiet_NaN();

// a / b, or a field that cannot be formed.
double Ratio(double a, double b) { return b == 0 ? Not_Formed : a / b; }

// A flow or a power over an air/fuel ratio or a BSFC: only a ratio above 0 gives
// one; at or below 0 the field cannot be formed and is left blank.
double Per(double a, double ratio) { return ratio > 0 ? a / ratio : Not_Formed; }

// a / c for a table column c reached by summing its step: a column that is 0 up to
// the summing error (5.55e-17 for -0.6 plus three steps of 0.2) is a column of 0,
// and like a column below 0 its field cannot be formed.
double Column_Ratio(double a, double c, double step) {
    return std::fabs(c) <= std::fabs(step) * 1e-9 ? Not_Formed : Per(a, c);
}

void Append(const QString& s) { Shared.Report_Text += s; }
void Append_Line(const QString& s) { Shared.Report_Text += s + Shared.CR_LF; }

// Ranges of one size: offsets from the entered value and the step.
struct Range {
    // Both offsets are positive distances: Set_Range subtracts below and adds above.
    double below, above, step;
};
// The number of columns each entry yields must match the fixed headings: seven fuel or nine BSFC
// columns for full sizes, five of either for small ones. Where above is a little larger than a
// whole number of steps (0.61 for three steps of 0.2), the excess keeps the last value when the
// summing error puts it just past the nominal end. The afr_groups need no excess, because
// Counted_Values has its own allowance.
struct Size_Ranges {
    Range speed, ve, afr_columns, bsfc_columns, afr_groups;
    // Used for the BSFC and RPM reports; the A/F report has a fixed size of 10.
    int16_t bsfc_font;
};
// By element of the size options.
const Size_Ranges Sizes[Report_Size_Count] = {
    {{3000, 1010, 200}, {0.2, 0.21, 0.02}, {0.6, 0.61, 0.2}, {0.08, 0.081, 0.02}, {1.0, 1.0, 0.1}, 8},
    {{1400, 600, 100}, {0.1, 0.11, 0.01}, {0.3, 0.31, 0.1}, {0.04, 0.041, 0.01}, {0.4, 0.4, 0.05}, 8},
    {{1400, 600, 200}, {0.1, 0.11, 0.02}, {0.4, 0.41, 0.2}, {0.04, 0.041, 0.02}, {0.4, 0.4, 0.1}, 10},
    {{700, 300, 100}, {0.05, 0.051, 0.01}, {0.2, 0.21, 0.1}, {0.02, 0.021, 0.01}, {0.2, 0.2, 0.05}, 10},
    {{700, 300, 50}, {0.05, 0.051, 0.005}, {0.15, 0.151, 0.05}, {0.02, 0.021, 0.005}, {0.2, 0.2, 0.025}, 8},
    {{350, 150, 50}, {0.025, 0.0251, 0.005}, {0.1, 0.11, 0.05}, {0.01, 0.011, 0.005}, {0.1, 0.1, 0.025}, 10},
};

void Set_Range(const Range& r, double centre, double& start, double& end, double& step) {
    start = centre - r.below;
    end = centre + r.above;
    step = r.step;
}

// The mass air flow, kg/s, of speed N and VE E.
double Kg_S(double Cubic_Inches, double N, double E, const Inlet_Air& air) {
    // The same arithmetic as Mass_Air_Kg_S, but without the raising rt::Div: a temperature of 0
    // gives Not_Formed, so the report goes on with blank fields instead of stopping.
    const double V = Cubic_Inches * N / CFM_Divisor * (units::factor::Litres_Per_Cubic_Foot * 1000) / 60000000;
    return Ratio(V * air.P, 287 * air.T) * E;
}

// One figure of a table column: Width characters under its heading, with a blank
// of its own before it (after a blank column too), by the report field rule
// (common/report_text.h); the first field of a line is written whole.
void Column_Field(int Width, double Value, const char* Pattern) {
    const Field_Place place = Place_After(Shared.Report_Text) == Field_Place::Line_Start ? Field_Place::Line_Start
                                                                                         : Field_Place::After_Figure;
    Shared.Report_Text += Report_Field(Value, QString::fromLatin1(Pattern), Width, place);
}

// The arrow stands over the middle column, which holds the entered value. In the BSFC heading that
// is the fifth of nine columns or the third of five; two columns of nine characters fewer before
// it turn 75 spaces into 57. A change of column width or count has to be carried into these
// numbers.
void Write_Arrow(int spaces) { Append_Line(rt::Space(spaces) + QStringLiteral("\\|/^")); }

void Write_BSFC_Header(const Mass_Air_Report& r) {
    const bool full = Full_Size_Report(r.Size);
    Write_Arrow(full ? 75 : 57);
    Append(QStringLiteral("BSFC") + rt::Space(30));
    // Taken from the same three range values as the columns in Write_Rows, so each heading stands
    // over the figures worked out for it.
    for (double b : Summed_Values(r.Ranges.Column_Start, r.Ranges.Column_End, r.Ranges.Column_Step))
        Column_Field(9, b, "0.0000");
    Append_Line(QStringLiteral("^"));
    if (full) {
        Append_Line(QStringLiteral("   VE%     Air      Air      Fuel     BSFC     BSFC     BSFC     BSFC     BSFC     "
                                   "BSFC     BSFC     BSFC     BSFC^"));
        Append_Line(QStringLiteral("          kgs/s    lbs/hr   lbs/hr     HP       HP       HP       HP       HP       "
                                   "HP       HP       HP       HP^"));
    } else {
        Append_Line(QStringLiteral("   VE%     Air      Air      Fuel     BSFC     BSFC     BSFC     BSFC     BSFC^"));
        Append_Line(QStringLiteral("          kgs/s    lbs/hr   lbs/hr     HP       HP       HP       HP       HP^"));
    }
}

void Write_AF_Heading(const Mass_Air_Report& r) {
    const bool full = Full_Size_Report(r.Size);
    Write_Arrow(full ? 57 : 48);
    Append(QStringLiteral("A/F Ratio") + rt::Space(16));
    for (double a : Summed_Values(r.Ranges.Column_Start, r.Ranges.Column_End, r.Ranges.Column_Step))
        Column_Field(9, a, ".000");
    Append_Line(QStringLiteral("^"));
    if (full) {
        Append_Line(QStringLiteral(
            "   VE%     Air      Air      Fuel     Fuel     Fuel     Fuel     Fuel     Fuel     Fuel^"));
        Append_Line(QStringLiteral(
            "          kgs/s    lbs/hr   lbs/hr   lbs/hr   lbs/hr   lbs/hr   lbs/hr   lbs/hr   lbs/hr^"));
    } else {
        Append_Line(QStringLiteral("   VE%     Air      Air      Fuel     Fuel     Fuel     Fuel     Fuel^"));
        Append_Line(QStringLiteral("          kgs/s    lbs/hr   lbs/hr   lbs/hr   lbs/hr   lbs/hr   lbs/hr^"));
    }
}

// The rows of one group: VE, air in kg/s and lbs/hr, then the fuel columns (A/F
// report) or the fuel and the horsepower columns (BSFC tables).
void Write_Rows(const Mass_Air_Report& r, double speed, double air_fuel_ratio) {
    const std::vector<double> columns = Summed_Values(r.Ranges.Column_Start, r.Ranges.Column_End, r.Ranges.Column_Step);
    for (double e : Summed_Values(r.Ranges.VE_Start, r.Ranges.VE_End, r.Ranges.VE_Step)) {
        // If the air flow cannot be formed, the NaN reaches every figure of the row after the VE,
        // and the row keeps its layout with blanks.
        const double kg = Kg_S(r.Cubic_Inches, speed, e, r.Air);
        const double lbs = kg * 3600 / Kg_Per_Pound;
        Column_Field(7, e, ".0000");
        Column_Field(8, kg, "0.00000");
        Column_Field(10, lbs, ".000");
        if (r.Kind == Mass_Air_Report_Kind::Air_Fuel) {
            // The A/F report has no single ratio, so air_fuel_ratio is not read here: each column
            // divides the air by its own ratio, for example 600 lbs/hr at 12 gives 50.000.
            for (double a : columns) Column_Field(9, Column_Ratio(lbs, a, r.Ranges.Column_Step), ".000");
        } else {
            // The BSFC tables need two divisions: 600 lbs/hr of air at a ratio of 12 is 50 lbs/hr
            // of fuel, and a BSFC column of 0.5 then gives 100.00 HP.
            const double fuel = Per(lbs, air_fuel_ratio);
            Column_Field(9, fuel, ".000");
            for (double b : columns) Column_Field(9, Column_Ratio(fuel, b, r.Ranges.Column_Step), "0.00");
        }
        Append(Shared.CR_LF);
    }
}

}  // namespace

// These must be the sizes whose entries in Sizes yield seven A/F and nine BSFC columns, because
// the heading writers choose their text by this test.
bool Full_Size_Report(int Size) { return Size == 0 || Size == 1 || Size == 4; }

Report_Ranges Mass_Air_Ranges(Mass_Air_Report_Kind Kind, int Size, double RPM, double VE, double Air_Fuel_Ratio,
                              double BSFC, bool Single_Grouping) {
    // A size outside the table reads element 0, so the lookup cannot run past the array.
    const Size_Ranges& s = Sizes[Size >= 0 && Size < Report_Size_Count ? Size : 0];
    Report_Ranges r;
    Set_Range(s.ve, VE, r.VE_Start, r.VE_End, r.VE_Step);
    if (Kind == Mass_Air_Report_Kind::Air_Fuel) {
        Set_Range(s.speed, RPM, r.Group_Start, r.Group_End, r.Group_Step);
        Set_Range(s.afr_columns, Air_Fuel_Ratio, r.Column_Start, r.Column_End, r.Column_Step);
        r.Font_Size = 10;
    } else {
        if (Kind == Mass_Air_Report_Kind::BSFC) Set_Range(s.speed, RPM, r.Group_Start, r.Group_End, r.Group_Step);
        else Set_Range(s.afr_groups, Air_Fuel_Ratio, r.Group_Start, r.Group_End, r.Group_Step);
        Set_Range(s.bsfc_columns, BSFC, r.Column_Start, r.Column_End, r.Column_Step);
        r.Font_Size = s.bsfc_font;
    }
    // Runs last because it overrides the group bounds set above while keeping their step. The end
    // lies above the start by far less than one step (1 rev/min against at least 50, 0.000001
    // against at least 0.025), so exactly one group comes out, at the entered value.
    if (Single_Grouping) {
        if (Kind == Mass_Air_Report_Kind::RPM) {
            r.Group_Start = Air_Fuel_Ratio;
            r.Group_End = Air_Fuel_Ratio + 0.000001;
        } else {
            r.Group_Start = RPM;
            r.Group_End = RPM + 1;
        }
    }
    return r;
}

std::vector<double> Summed_Values(double Start, double End, double Step) {
    std::vector<double> out;
    // Written as !(Step > 0) so that a NaN step is refused as well. An infinite end would keep the
    // loop adding values without reaching it.
    if (!(Step > 0) || !std::isfinite(Start) || !std::isfinite(End)) return out;
    for (double v = Start; v <= End; v += Step) {
        out.push_back(v);
        if (v + Step == v) break;  // a step too small to move the value on
    }
    return out;
}

std::vector<double> Counted_Values(double Start, double End, double Step) {
    std::vector<double> out;
    if (!(Step > 0) || !std::isfinite(Start) || !std::isfinite(End) || End < Start) return out;
    // The 1e-9 makes up for rounding in the division: 21 ratios from 11.5 to 13.5 by 0.1 need n =
    // 20, and a quotient of 19.9999999999 would otherwise be cut to 19 and lose the last one.
    const double n = std::floor((End - Start) / Step + 1e-9);
    // An absurdly long range gives no values at all; the limit also keeps n small enough for the
    // conversion to int below.
    if (n > 100000) return out;
    for (int i = 0; i <= int(n); ++i) out.push_back(Start + i * Step);
    return out;
}

std::vector<int16_t> Speed_Values(double Start, double End, double Step) {
    const int16_t first = rt::CInt(Start), last = rt::CInt(End), step = rt::CInt(Step);
    std::vector<int16_t> out;
    if (step <= 0) return out;
    // The counter is an int because adding the step near 32767 would leave the 16-bit range.
    // Inside the loop n is at most last, so the narrowing keeps its value.
    for (int n = first; n <= last; n += step) out.push_back(int16_t(n));
    return out;
}

void Write_Mass_Air_Header_Lines(const Mass_Air_Header_Values& v) {
    // The checks work in stages: without any one of these three values nothing is written, while a
    // missing barometer or temperature below still leaves the engine line, but without the blank
    // line that closes the header.
    if (!v.Engine_Size || !v.RPM || !v.Blower_Pressure) return;
    Append_Line(QStringLiteral("Engine Size = ") + Fmt_F4(*v.Engine_Size) + QStringLiteral("  -  RPM = ") +
                Fmt_F0(*v.RPM) + QStringLiteral("  -  Blower Pressure = ") + Fmt_P2(*v.Blower_Pressure) +
                QStringLiteral("^"));
    if (!v.Barometric_Pressure || !v.Temperature) return;
    Append_Line(QStringLiteral("Barometric Pressure = ") + Fmt_F4(*v.Barometric_Pressure) +
                QStringLiteral("  -  Temperature = ") + Fmt_P2(*v.Temperature) + QStringLiteral("^"));
    Append(Shared.CR_LF);
}

void Write_Mass_Air_Tables(const Mass_Air_Report& r) {
    const Report_Ranges& g = r.Ranges;
    switch (r.Kind) {
    case Mass_Air_Report_Kind::Air_Fuel:
        if (r.Title_Value) Append_Line(QStringLiteral("BSFC = ") + Fmt_F5(*r.Title_Value) + QStringLiteral("^"));
        break;
    case Mass_Air_Report_Kind::BSFC:
        if (r.Title_Value)
            Append_Line(QStringLiteral("Air / Fuel Ratio = ") + Fmt_F5(*r.Title_Value) + QStringLiteral("^"));
        break;
    case Mass_Air_Report_Kind::RPM:
        if (r.Title_Value) Append_Line(QStringLiteral("RPM = ") + Fmt_F0(*r.Title_Value) + QStringLiteral("^"));
        break;
    }
    // The blank line belongs to the title and is left out with it.
    if (r.Title_Value) Append(Shared.CR_LF);

    // In the RPM report the speed stays at r.RPM and the air/fuel ratio changes from group to
    // group; in the other two the speed changes and the ratio is that of the report.
    if (r.Kind == Mass_Air_Report_Kind::RPM) {
        // The air/fuel groups reach their stated count: counted, not summed.
        for (double a : Counted_Values(g.Group_Start, g.Group_End, g.Group_Step)) {
            Add_Field_P3(5, a);
            Append_Line(QStringLiteral(" - Air / Fuel Ratio^"));
            Write_BSFC_Header(r);
            Write_Rows(r, r.RPM, a);
            Append(Shared.CR_LF);
        }
    } else {
        // The speeds are converted before the first group is written, so an Overflow leaves
        // Report_Text with the title but no tables.
        for (int16_t speed : Speed_Values(g.Group_Start, g.Group_End, g.Group_Step)) {
            Add_Field_F0(5, speed);
            Append_Line(QStringLiteral(" - RPM^"));
            if (r.Kind == Mass_Air_Report_Kind::Air_Fuel) Write_AF_Heading(r);
            else Write_BSFC_Header(r);
            Write_Rows(r, speed, r.Air_Fuel_Ratio);
            Append(Shared.CR_LF);
        }
    }
    Append(Shared.CR_LF);
}

// ------------------------------------------------------------ dyno sheet

void Dyno_Range(double RPM, double& Group_Start, double& Group_End) {
    // An entered 5000 gives 3700 to 5600; an entered 1000 would start at -300 and is held at 0,
    // giving 0 to 1600.
    Group_Start = RPM - 1300 > 0 ? RPM - 1300 : 0;
    Group_End = RPM + 600;
}

// The 60 turns pounds per hour into pounds per minute: 600 lbs/hr gives about 131.0.
double Dyno_Step::SCFM() const { return Mass_Air_Flow / (60 * 0.076333); }

// Each figure is made from the one before: air, then fuel, then power. One that cannot be formed
// therefore blanks those after it, while a BSFC of 0 or below costs only the power.
Dyno_Step Dyno_Mass_Air(const Dyno_Report& r, double N, double E) {
    Dyno_Step s;
    s.Kg_S = Kg_S(r.Cubic_Inches, N, E, r.Air);
    s.Mass_Air_Flow = s.Kg_S * 3600 / Kg_Per_Pound;
    s.Fuel_Flow = Per(s.Mass_Air_Flow, r.Air_Fuel_Ratio);
    s.Horse_Power = Per(s.Fuel_Flow, r.BSFC);
    return s;
}

namespace {
// The text is handed to Add_Text_Field through Shared.Field_Text, so whatever that held before is
// lost.
void Field(int width, const QString& text) {
    Shared.Field_Text = text;
    Add_Text_Field(width);
}
QString Or_Blank(const std::optional<double>& v, QString (*fmt)(double)) { return v ? fmt(*v) : QString(); }
}  // namespace

void Write_Dyno_Header(const Dyno_Report& r, bool Single_Speed) {
    // This field is 36 wide and the left fields below are 40, because the line's four leading
    // blanks are already in the text: the range report appends them before the call, and the
    // single-speed sheet adds them after each line end of the valve header.
    Field(36, QStringLiteral("Engine Cubic Inches = ") + Fmt_F5(r.Cubic_Inches));
    Append_Line(QStringLiteral("Number of Cylinders = ") + Fmt_F0(r.Number_of_Cylinders) + QStringLiteral("^"));
    const double per_cylinder = Ratio(r.Cubic_Inches, r.Number_of_Cylinders);
    Field(40, QStringLiteral("    Single Cylinder CIs = ") + (std::isfinite(per_cylinder) ? Fmt_F5(per_cylinder) : QString()));
    Append_Line(QStringLiteral("Blower Pressure = ") + Or_Blank(r.Blower_Pressure, Fmt_Dec2) + QStringLiteral("^"));
    // The single-speed sheet prints the ratio further down, so here just the indent is written and
    // the volumetric efficiency moves to the left.
    if (Single_Speed) Append(rt::Space(4));
    else Field(40, QStringLiteral("    Air / Fuel Ratio = ") + Fmt_Dec3(r.Air_Fuel_Ratio));
    Append_Line(QStringLiteral("Volumetric Efficiency = ") + Fmt_Dec2(r.VE * 100) + QStringLiteral("%^"));
    if (!Single_Speed) {
        Field(40, QStringLiteral("    BSFC = ") + Fmt_F5(r.BSFC));
        // Air per horsepower is air per fuel times fuel per horsepower: 12.5 x 0.5 = 6.250.
        Append_Line(QStringLiteral("BSAC = ") + Fmt_Dec3(r.Air_Fuel_Ratio * r.BSFC) + QStringLiteral("^"));
    }
    Field(40, QStringLiteral("    Barometric Pressure = ") + Or_Blank(r.Barometric_Pressure, Fmt_Dec3));
    Append_Line(QStringLiteral("Temperature = ") + Or_Blank(r.Temperature, Fmt_Dec2) + QStringLiteral("^"));
}

Dyno_Step Write_Dyno_Range_Report(const Dyno_Report& r) {
    Append(rt::Space(4));
    Write_Dyno_Header(r, false);

    // The group end is 600 above the entered speed when it comes from Dyno_Range, so an entered
    // speed above about 32167 raises Overflow here, after the header has been written.
    const std::vector<int16_t> speeds = Speed_Values(r.Group_Start, r.Group_End, 100);

    // Table 1: the volumetric efficiency of the entered speed throughout.
    const Dyno_Step at_rpm = Dyno_Mass_Air(r, r.RPM, r.VE);
    // Torque is HP x 5252 / RPM. At a fixed VE the power grows in proportion to the speed, so one
    // figure holds for all moving rows of table 1 and is printed once above it.
    const double constant = Ratio(at_rpm.Horse_Power * 5252, r.RPM);
    Append(Shared.CR_LF + QStringLiteral(" Constant Torque = ") + (std::isfinite(constant) ? Fmt_P2(constant) : QString()));
    Append_Line(QStringLiteral("^"));
    Append_Line(QStringLiteral("     UnCorrected  Fuel^"));
    Append_Line(QStringLiteral(" RPM      HP     lbs/hr   SCFM^"));
    for (int16_t n : speeds) {
        const Dyno_Step s = Dyno_Mass_Air(r, n, r.VE);
        Column_Field(5, n, "0");
        Column_Field(9, s.Horse_Power, "0.00");
        Column_Field(9, s.Fuel_Flow, ".000");
        Column_Field(8, s.SCFM(), "0.00");
        Append(Shared.CR_LF);
    }

    // Table 2: the VE falls away from the entered speed, so that the power peaks there.
    Append(Shared.CR_LF + Shared.CR_LF);
    Append_Line(QStringLiteral("          UnCorrected      Fuel^"));
    Append_Line(QStringLiteral(" RPM      HP     Torque   lbs/hr   SCFM^"));
    Dyno_Step last;
    for (int16_t n : speeds) {
        Dyno_Step s;
        // The range starts at 0 for entered speeds up to 1300. Such a row needs its own branch
        // because r.RPM / n below has no finite result; the torque column makes the same
        // exception.
        if (n == 0) {
            s = Dyno_Mass_Air(r, 0, r.VE);  // standing still: no air, no fuel, no power
        } else {
            const double ratio = r.RPM / n;
            // Power goes with speed x VE, so below the entered speed it follows n^0.25 and rises,
            // and above it n^-0.275 and falls. With 5000 entered, the row at 4000 has a VE
            // 1.25^0.75 = 1.182 times the entered one and 0.8 x 1.182 = 0.946 of the peak power.
            const double ef = r.VE * std::pow(ratio, n <= r.RPM ? 0.75 : 1.275);
            s = Dyno_Mass_Air(r, n, ef);
            if (n > r.RPM) {
                // Above the entered speed air and fuel keep the VE of the entered speed.
                const Dyno_Step flow = Dyno_Mass_Air(r, n, r.VE);
                // Horse_Power is left alone and keeps the reduced VE, so in these rows it is no
                // longer Fuel_Flow / BSFC. SCFM follows the replaced air flow.
                s.Kg_S = flow.Kg_S;
                s.Mass_Air_Flow = flow.Mass_Air_Flow;
                s.Fuel_Flow = flow.Fuel_Flow;
            }
        }
        Column_Field(5, n, "0");
        Column_Field(9, s.Horse_Power, "0.00");
        Column_Field(9, n == 0 ? 0.0 : s.Horse_Power * 5252 / n, ".00");  // torque
        Column_Field(9, s.Fuel_Flow, ".000");
        Column_Field(8, s.SCFM(), "0.00");
        Append(Shared.CR_LF);
        last = s;
    }
    // With no speeds in the range this is a step of zeros. Otherwise it is the row as printed,
    // including the replaced flows if it lies above the entered speed.
    return last;
}

Dyno_Levels Levels_Of(double Horse_Power) {
    // For 400 HP, d is 4.352, which gives levels of about 373.89, 388.68 and 400.
    const double d = Horse_Power * 0.01088;
    return {Horse_Power - 6 * d, Horse_Power - 2.6 * d, Horse_Power};
}

double SAE_J607_Factor(double Barometer, double Temperature) {
    // Adding 460 turns Fahrenheit into an absolute temperature. The factor is 1 at 29.92 inches
    // and 60 degrees; a lower barometer or warmer air raises it, so at 28 inches and 60 degrees it
    // is about 1.069.
    return rt::Finite(rt::Div(29.92, Barometer) * rt::Pow((Temperature + 460) / (60 + 460), 0.5));
}

double SAE_J1349_Factor(double Barometer, double Temperature) {
    // The same form with another reference, 29.23 inches and 77 degrees, where this factor is 1
    // and the J607 one is about 1.040.
    return rt::Finite(rt::Div(29.23, Barometer) * rt::Pow((Temperature + 460) / (77 + 460), 0.5));
}

}  // namespace airflow

namespace airflow {

namespace {
// A number through its pattern, or blanks when it could not be worked out.
QString Shown(QString (*fmt)(double), double v) { return std::isfinite(v) ? fmt(v) : QString(); }

// A factor that could not be formed blanks all three levels, and the line itself stays.
void Write_Levels(const Dyno_Levels& l, double factor) {
    Append(QStringLiteral("  "));
    Column_Field(9, l.Level_1 * factor, "0.00");
    Column_Field(12, l.Level_2 * factor, "0.00");
    Column_Field(12, l.Level_3 * factor, "0.00");
    Append(Shared.CR_LF);
}

double Factor_Or_Not_Formed(double (*factor)(double, double), const std::optional<double>& bp,
                            const std::optional<double>& t) {
    if (!bp || !t) return Not_Formed;
    double v = Not_Formed;
    // The factor raises on a barometer of 0; v is assigned only on success, so a failure leaves it
    // Not_Formed and the rest of the sheet is still written.
    rt::Try([&] { v = factor(*bp, *t); });
    return v;
}
}  // namespace

void Write_Dyno_Single_Report(const Dyno_Single_Report& r) {
    const Dyno_Valve_Values& v = r.Valves;
    const Dyno_Step& s = r.Step;
    const double afr = r.Engine.Air_Fuel_Ratio, bsfc = r.Engine.BSFC;

    // The valve header, each line bold and the next one indented.
    QString header = v.Valve_Header;
    // Runs before the line ends are changed, so that the four blanks added there cannot join seven
    // existing ones into a run of 11 and be shortened again.
    header.replace(rt::Space(11), rt::Space(4));
    header.replace(Shared.CR_LF, QStringLiteral("^") + Shared.CR_LF + rt::Space(4));
    // An assignment, not an append: the lines Write_Dyno_Header put into Report_Text survive only
    // through the saved copy in Engine_Header.
    Shared.Report_Text = header + r.Engine_Header + Shared.CR_LF;

    Field(40, QStringLiteral("    Compression Ratio = ") + Fmt_Dec3(r.Compression_Ratio) + QStringLiteral(":1"));
    Append_Line(QStringLiteral("SCFM = ") + Shown(Fmt_Dec2, s.SCFM()) + QStringLiteral("^"));
    Field(40, QStringLiteral("    Air Flow = ") + Shown(Fmt_Dec2, s.Mass_Air_Flow) + QStringLiteral(" lbs/hr"));
    Append_Line(QStringLiteral("Air Flow = ") + Shown(Fmt_Value, s.Kg_S) + QStringLiteral(" kgs/s^"));
    Field(40, QStringLiteral("    Fuel Flow = ") + Shown(Fmt_Dec2, s.Fuel_Flow) + QStringLiteral(" lbs/hr"));
    Append_Line(QStringLiteral("BSFC = ") + Fmt_Value(bsfc) + QStringLiteral(" lbs/hr per HP^"));
    Field(40, QStringLiteral("    A/F Ratio = ") + Fmt_Dec3(afr) + QStringLiteral(":1"));
    Append_Line(QStringLiteral("BSAC = ") + Fmt_Dec3(afr * bsfc) + QStringLiteral(" lbs/hr per HP^"));
    Append(Shared.CR_LF);

    // The power is worked out again from the fuel flow; the Horse_Power of the step is not read.
    const Dyno_Levels levels = Levels_Of(Ratio(s.Fuel_Flow, bsfc));
    Append_Line(QStringLiteral("    Level 1     Level 2     Level 3     Calculated HP^"));
    Write_Levels(levels, 1);
    const double cf607 = Factor_Or_Not_Formed(SAE_J607_Factor, r.Barometer, r.Temperature);
    const double cf1349 = Factor_Or_Not_Formed(SAE_J1349_Factor, r.Barometer, r.Temperature);
    Append(Shared.CR_LF);
    Append_Line(QStringLiteral("    SAE J607 (DTS) Correction Factor = ") + Shown(Fmt_F4, cf607) + QStringLiteral("^"));
    Append_Line(QStringLiteral("    Level 1     Level 2     Level 3     SAE J607 Corrected HP^"));
    Write_Levels(levels, cf607);
    Append(Shared.CR_LF);
    Append_Line(QStringLiteral("    SAE J1349 Correction Factor = ") + Shown(Fmt_F4, cf1349) + QStringLiteral("^"));
    Append_Line(QStringLiteral("    Level 1     Level 2     Level 3     SAE J1349 Corrected HP^"));
    Write_Levels(levels, cf1349);
    Append(Shared.CR_LF);

    // The lifts: the exhaust one divided on a copy, so repeated reports never drift it.
    const double li = v.Min_Intake_Lift, le = v.Min_Exhaust_Lift / 1.03555555;
    Field(40, QStringLiteral("    Minimum Intake Lift = ") + Fmt_F4(li));
    Append_Line(QStringLiteral("Minimum Exhaust Lift = ") + Fmt_F4(le));
    Field(40, QStringLiteral("    Maximum Intake Lift = ") + Fmt_F4(li * 1.10456789));
    Append_Line(QStringLiteral("Maximum Exhaust Lift = ") + Fmt_F4(le * 1.10456789));
    Append(Shared.CR_LF);

    // The flows the engine needs: the piston speed at the angle of its greatest
    // speed, at the speeds equivalent to the valves' lifts.
    const double B = v.Bore, S = v.Stroke, E = v.Volumetric_Efficiency, theta = v.Max_Velocity_Angle;
    const double cylinder = B * B * S;
    // A bore or stroke of 0 makes this speed Not_Formed, which later blanks the CFM line and the
    // durations that depend on it.
    const double ni = Ratio(li * v.Intake_Valve_Dia * (265 * E) * (Pi * v.Number_of_Intake_Valves), cylinder) * (360 * Pi / 4);
    const double ne = Ratio(le * v.Exhaust_Valve_Dia * (253 * E) * (Pi * v.Number_of_Exhaust_Valves), cylinder) * (360 * Pi / 4);
    double beta = Not_Formed;
    // The rod's angle to the cylinder axis: its sine is the sideways distance of the crank pin
    // (half the stroke x sin theta) plus the pin offset, over the rod length. A rod length of 0
    // raises, which leaves beta and both needed flows not formed.
    rt::Try([&] { beta = ArcSin(rt::Div(S / 2 * std::sin(theta) + v.Wrist_Pin_Offset, v.Rod_Length)); });
    // Pi x n x S is the crank pin's path in inches per minute; 720 is 12 x 60, which makes it feet
    // per second. The bracket takes the part along the cylinder, with the rod's swing in the
    // tangent term.
    const auto piston_speed = [&](double n) { return Pi * n * S / 720 * (std::cos(theta) * std::tan(beta) + std::sin(theta)); };
    // Square inches to square feet, to match the piston speed in feet per second.
    const double area = Pi * (B / 2) * (B / 2) / 144;
    const double qi = area * piston_speed(ni) * 30, qe = area * piston_speed(ne) * 30;
    Append_Line(QStringLiteral("    Intake Track CFM Needed ") + Shown(Fmt_P1, qi) + QStringLiteral(" - ") +
                Shown(Fmt_P1, qi * 1.0625));
    Append_Line(QStringLiteral("    Exhaust Flow / CFM Needed ") + Shown(Fmt_P1, qe) + QStringLiteral(" - ") +
                Shown(Fmt_P1, qe * 1.08));
    Append(Shared.CR_LF);

    // A missing flow becomes NaN and blanks what rests on it. Without the exhaust flow the intake
    // duration is still printed; without the intake flow both durations are blank.
    const double ui = r.User_Intake_Flow.value_or(Not_Formed), ue = r.User_Exhaust_Flow.value_or(Not_Formed);
    Append_Line(QStringLiteral("    USER Supplied Intake Track CFM ") + Shown(Fmt_P1, ui));
    const double ratio = Ratio(ue, ui);
    Field(40, QStringLiteral("    USER Supplied Exhaust CFM ") + Shown(Fmt_P1, ue));
    Append_Line(QStringLiteral("Exhaust / Intake Ratio ") + Shown(Fmt_F4, ratio));
    Append(Shared.CR_LF);
    // 1.03125 is the middle of the printed range of 1 to 1.0625. A need of 200 CFM against a
    // supplied 206.25 gives 270 degrees at 0.050", and 322 at 0.006".
    const double di = Ratio(qi * 1.03125, ui) * 270;
    // Each 0.015 by which the exhaust / intake ratio falls short of 0.775 adds one degree to the
    // intake duration: 0.70 adds 5. A higher ratio takes degrees away.
    const double de = (0.775 - ratio) / 0.015 + di;
    Append_Line(QStringLiteral("    Hydraulic Intake Duration @ 0.006\" = ") + Shown(Fmt_P1, di + 52) +
                QStringLiteral(" - @ 0.050\" = ") + Shown(Fmt_P1, di));
    Append_Line(QStringLiteral("    Hydraulic Exhaust Duration @ 0.006\" = ") + Shown(Fmt_P1, de + 52) +
                QStringLiteral(" - @ 0.050\" = ") + Shown(Fmt_P1, de));
    Append(Shared.CR_LF);
    Append_Line(QStringLiteral("              NOTE: This is still a 'Work in Progress'^"));
}

}  // namespace airflow
