/*
 * Turns one Map_Inputs into a flow map, once as report text and once as graph points. Both paths
 * take their engine speeds from RPM_Columns, give each column an efficiency and a BSAC, form a
 * flow in CFM for each row and column, and convert it with To_Unit. In the PR map the pressure
 * ratio itself scales a row; in the boost maps Compute_Boost_Row supplies a density ratio instead.
 * The report is appended piece by piece to Shared.Report_Text, so the order of the calls is the
 * layout. Refusal is a separate check for the caller to run first: the builders do not call it,
 * and they read missing optional inputs as 0.
 */
#include "poweradders/blower_maps.h"

#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "poweradders/blower_formulas.h"
#include "runtime/vb.h"

namespace blower {

namespace {

// About 28,317 cc. Divided by 1,000,000 it turns CFM into m^3 / min, so 1000 CFM is about 28.3 m^3
// / min.
constexpr double CC_Per_Cubic_Foot = units::factor::Litres_Per_Cubic_Foot * 1000;
constexpr double Kg_Per_Cubic_Foot = 0.069 * units::factor::Kg_Per_Pound;  // 0.069 lb of air in a cubic foot

// The position in this table is the unit's index: HP_Unit (8), STP_Unit (4), Patterns and the
// window's option buttons all rely on the order. The factor of kg / hr is a literal, so a change
// to Kg_Per_Cubic_Foot moves kg / s but not kg / hr.
const Flow_Unit Units[Unit_Count] = {
    {"CFM", "CFM", "<--- CFM", "CFM", 1.0},
    {"lbs / min", "lbs/min -- Raised Temperature", "<--- lbs / min", "lbs / min", 0.069},
    {"m^3 / min", "m^3/min", "<--- m^3 / min", "m^3 / min", CC_Per_Cubic_Foot / 1000000},
    {"m^3 / s", "m^3/s", "<--- m^3 / s", "m^3 / s", CC_Per_Cubic_Foot / 60000000},
    {"lbs / min - STP", "lbs/min -- (STP) Standard Temperature and Pressure", "<--- lbs / min - STP",
     "lbs / min - STP", 0.0756},
    {"kg / s", "kg/s -- Raised Temperature", "<--- kg / s", "kg / s", Kg_Per_Cubic_Foot / 60},
    {"kg / hr", "kg/hr -- Raised Temperature", "<--- kg / hr", "kg / hr", 1.877872410144},
    {"m^3 / hr", "m^3/hr", "<--- m^3 / hr", "m^3 / hr", CC_Per_Cubic_Foot / 1000000 * 60},
    {"HP - lbs / min", "HP from BSAC and lbs/min -- Raised Temperature", "<--- HP - BSAC - lbs / min",
     "HP - BSAC - lbs / min", 0.069},
};

// The field patterns of a unit: the small pattern below Limit, the large one above.
struct Unit_Pattern {
    // A value equal to Limit already takes Large. The test uses the unrounded value.
    double Limit;
    const char* Small;
    const char* Large;
};
// Same order as Units. Large drops one decimal of Small, which keeps long numbers inside the
// report's fields of 7: 850 CFM shows one decimal, 12000 CFM none.
const Unit_Pattern Patterns[Unit_Count] = {
    {10000, ".0", "0"},       {1000, ".00", ".0"},  {100, ".000", ".00"},
    {10, "0.0000", ".000"},   {1000, ".00", ".0"},  {10, "0.0000", ".000"},
    {10000, ".0", "0"},       {10000, ".0", "0"},   {500, ".00", ".0"},
};

// The pattern of a flow of the unit.
QString Flow_Pattern(int Unit, double Value) {
    // An index outside the table falls back to CFM, as in Unit_Of, so the factor and the pattern
    // stay those of the same unit. A NaN fails the "<" test below and gets the large pattern.
    const Unit_Pattern& p = Patterns[Unit >= 0 && Unit < Unit_Count ? Unit : 0];
    return QString::fromLatin1(Value < p.Limit ? p.Small : p.Large);
}

// The boost-map dots' colours by RPM (multiples of 500); any other RPM is tan.
struct RPM_Colour {
    int RPM;
    RGB Colour;
};
// Colours repeat, so a colour alone does not identify a speed: 1000 and 17000 RPM share the same
// grey.
const RPM_Colour RPM_Colours[] = {
    {1000, {128, 128, 128}}, {1500, {0, 255, 0}},     {2000, {0, 0, 255}},      {2500, {0, 255, 255}},
    {3000, {255, 0, 0}},     {3500, {255, 0, 255}},   {4000, {255, 255, 0}},    {4500, {165, 42, 42}},
    {5000, {210, 105, 30}},  {5500, {0, 0, 139}},     {6000, {139, 139, 0}},    {6500, {169, 169, 169}},
    {7000, {0, 100, 0}},     {7500, {139, 0, 0}},     {8000, {173, 216, 230}},  {8500, {224, 255, 255}},
    {9000, {211, 211, 211}}, {9500, {144, 238, 144}}, {10000, {255, 255, 96}},  {10500, {255, 165, 0}},
    {11000, {85, 107, 47}},  {11500, {205, 92, 92}},  {12000, {138, 43, 226}},  {12500, {105, 105, 105}},
    {13000, {139, 0, 139}},  {13500, {0, 100, 0}},    {14000, {210, 180, 140}}, {14500, {50, 205, 50}},
    {15000, {128, 0, 0}},    {15500, {233, 150, 122}}, {16000, {255, 20, 147}}, {17000, {128, 128, 128}},
    {17500, {0, 255, 0}},    {18000, {0, 0, 255}},    {19500, {0, 255, 255}},   {20000, {255, 0, 0}},
    {20500, {255, 0, 255}},  {21000, {255, 255, 0}},  {21500, {165, 42, 42}},   {22000, {210, 105, 30}},
    {22500, {0, 0, 139}},    {23000, {139, 139, 0}},  {23500, {169, 169, 169}}, {24000, {0, 100, 0}},
    {24500, {139, 0, 0}},    {25000, {173, 216, 230}}, {25500, {224, 255, 255}}, {26000, {211, 211, 211}},
    {26500, {144, 238, 144}}, {27000, {255, 255, 96}},
};
// The same triple as the 14000 RPM entry.
constexpr RGB Tan{210, 180, 140};

// The table row of an RPM column, or -1 outside the table.
int Row_Of(const Map_Inputs& In, int RPM) {
    // Also keeps the division below from dividing by 0.
    if (In.RPM_Step <= 0) return -1;
    // Whole-number division, so a speed between two rows takes the lower one. With a step of 500,
    // 14000 RPM gives row 26 and 27500 gives row 53, the last.
    const int row = (RPM - 1000) / In.RPM_Step;
    return row >= 0 && row < Table_Size ? row : -1;
}

// Gives one value per column, in column order, so callers can index the result with the column's
// number. With First 0.85 and table rows of none, 0.90, none, the first three columns get 0.85,
// 0.90, 0.90.
std::vector<double> Per_Column(bool Use_Table, const std::array<std::optional<double>, Table_Size>& Table,
                               double First, const Map_Inputs& In, const std::vector<int>& Columns) {
    std::vector<double> out;
    double v = First;
    for (int rpm : Columns) {
        const int row = Row_Of(In, rpm);
        // Overwriting v is what carries a table value on to later columns whose row is empty or
        // outside the table.
        if (Use_Table && row >= 0 && Table[size_t(row)]) v = *Table[size_t(row)];
        out.push_back(v);
    }
    return out;
}

// Rejects no number, 0, infinity and NaN; a negative number passes.
bool Usable_Divisor(const std::optional<double>& v) { return v && *v != 0 && std::isfinite(*v); }

void Line(const QString& s) { Shared.Report_Text += s + Shared.CR_LF; }

// The head's column line, the RPM fields and the marker.
void Column_Line(const char* Columns, const std::vector<int>& RPMs, const char* Marker) {
    Shared.Report_Text += QString::fromLatin1(Columns);
    // Width 7 is also the width Value_Fields uses, which puts each RPM above its flows.
    for (int rpm : RPMs) Add_Field_F0(7, rpm);
    Shared.Report_Text += QString::fromLatin1(Marker) + Shared.CR_LF;
}

// The value fields of one row.
void Value_Fields(const Map_Inputs& In, double Base_Flow, const std::vector<int>& RPMs, const std::vector<double>& VE,
                  const std::vector<double>& BSAC) {
    // VE and BSAC must be at least as long as RPMs; Column_VE and Column_BSAC ensure it when given
    // the same columns.
    for (size_t c = 0; c < RPMs.size(); ++c) {
        // Base_Flow is the row's flow per revolution and turbo at an efficiency of 1. For 345.6
        // cubic inches, 4-stroke, ratio 1 and one turbo it is 0.1, so 5000 RPM at 0.85 gives 425
        // CFM.
        const double cfm = VE[c] * Base_Flow * RPMs[c];
        double v = std::numeric_limits<double>::quiet_NaN();  // a blank field when it cannot be formed
        rt::Set(v, [&] { return To_Unit(In, cfm, BSAC[c]); });
        Append_Field(Shared.Report_Text, v, Flow_Pattern(In.Unit, v), 7);
    }
    Shared.Report_Text += Shared.CR_LF;
}

// With no number the label stands in the report with nothing after it.
QString Opt_P3(const std::optional<double>& v) { return v ? Fmt_P3(*v) : QString(); }

}  // namespace

const Flow_Unit& Unit_Of(int Unit) { return Units[Unit >= 0 && Unit < Unit_Count ? Unit : 0]; }

QString Format_Flow(int Unit, double Value) { return rt::Format(Value, Flow_Pattern(Unit, Value)); }

Max_RPM_Rule Check_Max_RPM(std::optional<double> Box, int Limit) {
    Max_RPM_Rule r;
    const QString L = Fmt_F0(Limit);
    if (Box && *Box > Limit) {
        // The limit must fit 16 bits; the step of 500 gives 27500.
        r.Max_RPM = int16_t(Limit);
        // Form14::Check_Max_RPM recognises this case by the opening words "Max RPM Greater" and
        // then also puts the message in the report, so the wording here and there must change
        // together.
        r.Message = QStringLiteral("Max RPM Greater Than ") + L + QStringLiteral(" -- Max Set to ") + L;
        r.Box_Text = Fmt_F0(Limit);
    } else if (!Box || *Box < 2000) {
        r.Max_RPM = 2000;
        r.Message = QStringLiteral("Max RPM Less Than 2000 -- Max Set to 2000.");
        r.Box_Text = QStringLiteral("2000");
    } else {
        // The value is at most Limit here, so it fits 16 bits whenever Limit does.
        r.Max_RPM = int16_t(rt::Int(*Box));
    }
    return r;
}

std::vector<int> RPM_Columns(int Max_RPM, int Step) {
    std::vector<int> out;
    // A step of 0 would never end the loop below.
    if (Step <= 0) return out;
    // The extra 1 matches the window's Max_RPM_End and can admit one more column: a maximum of
    // 2499 with a step of 500 still gets the 2500 column.
    const int end = Max_RPM + 1;
    for (int rpm = 1000; rpm <= end; rpm += Step) out.push_back(rpm);
    return out;
}

std::vector<double> Ratio_Rows(double Max) {
    std::vector<double> out;
    // The running sum carries small rounding errors that decide both the printed digits and
    // whether the last row passes the test. Replacing it with a product of the row number could
    // change either.
    for (double r = 1.0; r <= Max; r += 0.1) out.push_back(r);
    return out;
}

std::vector<double> Boost_Rows(double Max) {
    std::vector<double> out;
    // Whole numbers are exact in a double, so the row at Max is reached without rounding trouble.
    for (double b = 2.0; b <= Max; b += 1.0) out.push_back(b);
    return out;
}

std::vector<double> Column_VE(const Map_Inputs& In, const std::vector<int>& Columns) {
    return Per_Column(In.Use_VE_Table, In.VE_Table, In.Volumetric_Efficiency, In, Columns);
}

std::vector<double> Column_BSAC(const Map_Inputs& In, const std::vector<int>& Columns) {
    // A missing BSAC becomes 0, which matters only for horsepower: To_Unit ignores BSAC for the
    // other units.
    return Per_Column(In.Use_BSAC_Table, In.BSAC_Table, In.BSAC.value_or(0), In, Columns);
}

double To_Unit(const Map_Inputs& In, double CFM, double BSAC) {
    // The factor gives lb/min, 60 makes it lb/hr, and BSAC is the air in lb/hr that one horsepower
    // needs. 1000 CFM is 69 lb/min or 4140 lb/hr, which at a BSAC of 6.0 is 690 HP. Callers wrap
    // this in rt::Set, so a division that fails costs one field or point and not the map.
    if (In.Unit == HP_Unit) return rt::Div(CFM * Unit_Of(HP_Unit).Factor * 60, BSAC);
    return rt::Finite(CFM * Unit_Of(In.Unit).Factor);
}

// Checks run in a fixed order and the first failure is the one reported.
QString Refusal(Map_Kind Kind, const Map_Inputs& In) {
    const QString tail = QStringLiteral(" must be a Number other than 0 -- no Flow Map.");
    if (In.Number_of_Turbos == 0 || !std::isfinite(In.Number_of_Turbos))
        return QStringLiteral("Number of Turbos") + tail;
    // The PR map uses neither the blower's efficiency nor the barometer, so it runs without them.
    if (Kind != Map_Kind::PR) {
        if (!Usable_Divisor(In.Blower_Efficiency)) return QStringLiteral("Blower Efficiency") + tail;
        if (!Usable_Divisor(In.Barometer)) return QStringLiteral("Barometric Pressure") + tail;
    }
    if (In.Unit == HP_Unit) {
        // Tested even when the table is used, because the box supplies the columns before the
        // first filled row.
        if (!Usable_Divisor(In.BSAC)) return QStringLiteral("B S A C") + tail;
        if (In.Use_BSAC_Table)
            for (int rpm : RPM_Columns(In.Max_RPM, In.RPM_Step)) {
                const int row = Row_Of(In, rpm);
                // Stricter than Column_BSAC, which would carry the previous value over an empty
                // row: here an empty row under a column refuses the map. Columns outside the table
                // are skipped.
                if (row >= 0 && !Usable_Divisor(In.BSAC_Table[size_t(row)]))
                    return QStringLiteral("B S A C - RPMs Table, ") + Fmt_F0(rpm) + QStringLiteral(" RPM,") + tail;
            }
    }
    return QString();
}

bool Unit_Refused(Map_Kind Kind, const Map_Inputs& In) { return Kind != Map_Kind::PR && In.Unit == STP_Unit; }

// Expects inputs that Refusal has passed: the barometer and the blower efficiency are divisors,
// and a missing one is read as 0. A missing temperature counts as 0 F.
Boost_Row Compute_Boost_Row(Map_Kind Kind, double Boost, const Map_Inputs& In) {
    Boost_Row r;
    const double T = In.Temperature.value_or(0);
    const double BP = In.Barometer.value_or(0);
    r.Boost = Boost;
    // Uses the standard atmosphere, not the barometer, so 14.696 psi of boost is a ratio of 2
    // whatever the weather.
    r.Ratio = (Std_PSI + Boost) / Std_PSI;
    r.Bar = (r.Ratio - 1) * Std_PSI * Bar_Per_PSI;
    // Adiabatic temperature rise, enlarged by the blower's losses; adding 460 turns F into
    // absolute degrees. Ratio 2 from 59 F at an efficiency of 0.75 gives about 209 F.
    r.Outlet_Temp = (std::pow(r.Ratio, 0.283) - 1) * (T + 460) / In.Blower_Efficiency.value_or(0) + T;
    const double T2 = r.Outlet_Temp;
    // Density against the inlet air: the temperature ratio times the absolute pressure ratio, this
    // time with the real barometer. The example above, at 29.92 inHg, gives 519 / 669 x 2, about
    // 1.55: heating takes back part of the gain in pressure.
    r.Blower_Density = (T + 460) / (T2 + 460) * (BP * PSI_Per_InHg + Boost) / (BP * PSI_Per_InHg);
    // Scales 0.07651 lb per cubic foot at 59 F and 29.92 inHg to the outlet temperature and the
    // barometer; boost enters only through the temperature. The report prints it, but no flow is
    // scaled by it.
    r.Air_Density = 0.07651 / ((29.92 / BP) * ((T2 + 460) / (59 + 460)));
    r.Density_Ratio = r.Blower_Density;
    if (Kind == Map_Kind::BR_IC) {
        const double ic_out = In.IC_Out_Temp + 460;
        const double baro_psi = BP * PSI_Per_InHg;
        // The intercooler never heats the charge.
        const double rankine = std::max(T2 + 460, ic_out);
        // Cooling raises the density and the pressure loss lowers it. From 209 F to 82.5 F, with
        // 14.696 psi of boost and 1.5 psi lost, it is 669 / 542.5 x 27.89 / 29.39, about 1.17.
        r.IC_Density = rankine / ic_out * (Boost + baro_psi - In.IC_Pressure_Loss) / (Boost + baro_psi);
        // Continuing the example, 1.55 x 1.17 is about 1.82, the figure that scales the row's
        // flows.
        r.Density_Ratio = r.Blower_Density * r.IC_Density;
    }
    return r;
}

bool Build_Flow_Report(Map_Kind Kind, const Map_Inputs& In) {
    const bool pr = Kind == Map_Kind::PR;
    // Affects only the BSAC line and the PR headings; the values follow In.Unit in To_Unit.
    const bool hp = pr && In.Unit == HP_Unit;
    Begin_Report();
    Line(QStringLiteral("Engine Size = ") + Fmt_P3(In.Cubic_Inches) + QString(8, ' ') +
         (In.Rotary ? QStringLiteral("Type Engine = Rotary or 2-Stroke") : QStringLiteral("Type Engine = 4-Stroke")));
    // Row 26 stands for the whole table in the head: 14000 RPM with a step of 500, but 3600 RPM
    // with a step of 100.
    const std::optional<double> head_ve = In.Use_VE_Table ? In.VE_Table[26] : In.Volumetric_Efficiency;
    QString ve_line = QStringLiteral("Volumetric Efficiency = ") + Opt_P3(head_ve);
    if (!pr) ve_line += QString(6, ' ') + QStringLiteral("Blower Efficiency = ") + Opt_P3(In.Blower_Efficiency);
    Line(ve_line);
    if (Kind == Map_Kind::BR_IC)
        Line(QStringLiteral("InterCooler Outlet Temp = ") + Fmt_P3(In.IC_Out_Temp) + QString(6, ' ') +
             QStringLiteral("InterCooler Pressure Loss = ") + Fmt_P3(In.IC_Pressure_Loss));
    if (hp) Line(QStringLiteral("BSAC = ") + Opt_P3(In.Use_BSAC_Table ? In.BSAC_Table[26] : In.BSAC));
    Line(QStringLiteral("Number of Turbos = ") + Fmt_F0(In.Number_of_Turbos));
    // Written without a line end, because a refused unit returns right after it and the report
    // stops there.
    Shared.Report_Text += QStringLiteral("Units for Output Flow = ");
    if (Unit_Refused(Kind, In)) return false;
    Shared.Report_Text += QString::fromLatin1(Unit_Of(In.Unit).Report_Text);
    // The first "_" closes the unit's line, the second fills a line of its own.
    Line(QStringLiteral("_"));
    Line(QStringLiteral("_"));

    const char* head = nullptr;
    const char* columns = nullptr;
    const char* foot_columns = nullptr;
    const char* foot = nullptr;
    switch (Kind) {
    case Map_Kind::PR:
        head = hp ? "     Boost  Pressure                RPM         HP per Turbo_"
                  : "     Boost  Pressure                RPM        Flow per Turbo_";
        foot = hp ? "     Boost  Pressure                RPM         HP per Turbo^"
                  : "     Boost  Pressure                RPM        Flow per Turbo^";
        // 18 characters, the sum of the three field widths 7, 6 and 5 written for each PR row. A
        // change to either must be made to both, or the flows shift from under their RPMs.
        columns = foot_columns = "   PSI  BARS Ratio";
        break;
    case Map_Kind::BR:
        head = "     Boost  Pressure Output Blower  Air                    RPM        Flow per Turbo_";
        foot = "     Boost  Pressure Output Blower  Air                    RPM        Flow per Turbo^";
        columns = foot_columns = "   PSI  BARS  Ratio   Temp  Ratio Density";
        break;
    case Map_Kind::BR_IC:
        head = "    Boost Pressure Output Blower Air    IC  Density                RPM        Flow per Turbo_";
        foot = "     Boost  Pressure Output Blower  Air     IC                   RPM        Flow per Turbo^";
        // 50 characters, as wide as the eight fields of a BR/IC row: 5, 6, 6, 7, 6, 8, 6 and 6.
        columns = "  PSI  BARS Ratio   Temp Ratio Density Ratio Ratio";
        foot_columns = "   PSI  BARS  Ratio   Temp  Ratio Density  Ratio";
        break;
    }
    const std::vector<int> rpms = RPM_Columns(In.Max_RPM, In.RPM_Step);
    const std::vector<double> ve = Column_VE(In, rpms);
    const std::vector<double> bsac = Column_BSAC(In, rpms);
    Line(QString::fromLatin1(head));
    Column_Line(columns, rpms, "_");

    // 1728 cubic inches make a cubic foot. A 4-stroke fills its displacement once in two turns,
    // hence 3456; a rotary or 2-stroke counts it every turn.
    const double D = In.Divisor();
    if (pr) {
        for (double ratio : Ratio_Rows()) {
            const double psi = (ratio - 1) * Std_PSI;
            Add_Field_P3(7, psi);
            Add_Field_P3(6, psi * Bar_Per_PSI);
            Add_Field_F1(5, ratio);
            double base = 0;
            // Efficiency and RPM are left out because Value_Fields multiplies them in per column.
            rt::Set(base, [&] { return rt::Div(In.Cubic_Inches / D * ratio, In.Number_of_Turbos); });
            Value_Fields(In, base, rpms, ve, bsac);
        }
    } else {
        for (double boost : Boost_Rows()) {
            const Boost_Row r = Compute_Boost_Row(Kind, boost, In);
            if (Kind == Map_Kind::BR) {
                Add_Field_F2(6, r.Boost);
                Add_Field_P3(6, r.Bar);
                Add_Field_P4(7, r.Ratio);
                Add_Field_F2(7, r.Outlet_Temp);
                Add_Field_P4(7, r.Blower_Density);
                Add_Field_F5(8, r.Air_Density);
            } else {
                Add_Field_F1(5, r.Boost);
                Add_Field_P3(6, r.Bar);
                Add_Field_P3(6, r.Ratio);
                Add_Field_F2(7, r.Outlet_Temp);
                Add_Field_P3(6, r.Blower_Density);
                Add_Field_F5(8, r.Air_Density);
                Add_Field_P3(6, r.IC_Density);
                Add_Field_P3(6, r.Density_Ratio);
            }
            double base = 0;
            // The density ratio takes the place of the pressure ratio, so heating and any
            // intercooler count: at 14.696 psi the example row scales by 1.55 and not by 2.
            rt::Set(base, [&] { return rt::Div(In.Cubic_Inches / D * r.Density_Ratio, In.Number_of_Turbos); });
            Value_Fields(In, base, rpms, ve, bsac);
        }
    }

    Column_Line(foot_columns, rpms, "^");
    Line(QString::fromLatin1(foot));
    Shared.Report_Text += Shared.CR_LF + Shared.CR_LF;
    return true;
}

std::vector<std::vector<Map_Point>> PR_Curves(const Map_Inputs& In, double VE) {
    // A copy, so that the VE argument takes the place of the box's value. Filled rows of the VE
    // table still override it when the table is used.
    Map_Inputs in = In;
    in.Volumetric_Efficiency = VE;
    const std::vector<int> rpms = RPM_Columns(In.Max_RPM, In.RPM_Step);
    const std::vector<double> ve = Column_VE(in, rpms);
    const std::vector<double> bsac = Column_BSAC(in, rpms);
    const std::vector<double> ratios = Ratio_Rows();
    std::vector<std::vector<Map_Point>> curves;
    for (size_t c = 0; c < rpms.size(); ++c) {
        std::vector<Map_Point> curve;
        for (double ratio : ratios) {
            double x = 0;
            // A point that cannot be computed is left out, so a curve can be shorter than the list
            // of ratios.
            if (rt::Set(x, [&] {
                    const double base = rt::Div(In.Cubic_Inches * ve[c] / In.Divisor() * ratio, In.Number_of_Turbos);
                    return To_Unit(In, rpms[c] * base, bsac[c]);
                }))
                curve.push_back({x, ratio, rpms[c]});
        }
        // Added even when empty, which keeps curve c in step with RPM column c.
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::vector<Map_Point> Boost_Dots(Map_Kind Kind, const Map_Inputs& In) {
    const std::vector<int> rpms = RPM_Columns(In.Max_RPM, In.RPM_Step);
    const std::vector<double> bsac = Column_BSAC(In, rpms);
    std::vector<Map_Point> dots;
    for (double boost : Boost_Rows()) {
        // Dots are plotted at the pressure ratio, not the boost: 2 psi lies at about 1.14 and 100
        // psi at about 7.80, under the graph's top of 8.
        const Boost_Row r = Compute_Boost_Row(Kind, boost, In);
        // The graph takes the "Volumetric Efficiency" box for every column.
        for (size_t c = 0; c < rpms.size(); ++c) {
            double x = 0;
            if (rt::Set(x, [&] {
                    const double base =
                        rt::Div(In.Volumetric_Efficiency * In.Cubic_Inches / In.Divisor() * r.Density_Ratio,
                                In.Number_of_Turbos);
                    return To_Unit(In, rpms[c] * base, bsac[c]);
                }))
                dots.push_back({x, r.Ratio, rpms[c]});
        }
    }
    return dots;
}

// Stands in for the largest product of RPM and ratio. At 14000 RPM and an efficiency of 0.75 the
// BR map gives 7 x 14000 x 0.8 x 0.75 = 58800; the PR and BR/IC maps give 112000.
double Range_Factor(Map_Kind Kind, const Map_Inputs& In) {
    if (Kind == Map_Kind::BR)
        return (Max_Pressure_Ratio - 1) * In.Max_RPM * 0.8 * In.Blower_Efficiency.value_or(0);
    return In.Max_RPM * Max_Pressure_Ratio;
}

// A value already on a step still moves up, 12 to 13 and 120 to 130, so the largest flow stays
// inside the edge. 0 gives 0.1, which keeps the axis from having no width.
double Round_Range(double X) {
    if (X < 6) return rt::Int(X * 10 + 1) / 10;
    if (X < 50) return rt::Int(X) + 1;
    return rt::Int(X / 10) * 10 + 10;
}

// The parameter Range_Factor hides the function of that name here. With 326.5 cubic inches,
// 4-stroke, VE 0.85, one turbo, CFM and a factor of 112000, x is about 8994 and XHigh becomes
// 9000.
Flow_Range Flow_Map_Range(const Map_Inputs& In, double VE, double Range_Factor, std::optional<double> X_Max,
                          std::optional<double> Y_Max) {
    Flow_Range r;
    double x = 0;
    rt::Set(x, [&] {
        double v = rt::Div(In.Cubic_Inches * VE / In.Divisor() * Range_Factor * Unit_Of(In.Unit).Factor,
                           In.Number_of_Turbos);
        // Horsepower uses the BSAC box alone, even when the points take theirs from the table.
        if (In.Unit == HP_Unit) v = rt::Div(v * 60, In.BSAC.value_or(0));
        return v;
    });
    r.XHigh = Round_Range(x);
    r.YHigh = Max_Pressure_Ratio;
    // A limit above 0 is used as given, without rounding; none or 0 keeps the computed end.
    if (X_Max && *X_Max > 0) r.XHigh = *X_Max;
    if (Y_Max && *Y_Max > 0) r.YHigh = *Y_Max;
    r.Title = QStringLiteral("RPM ---> 1000 to ") + Fmt_F0(In.Max_RPM) + QStringLiteral(" by ") + Fmt_F0(In.RPM_Step);
    return r;
}

// VE is the caller's figure, which can differ from the box held in In.
QString Graph_Title2(Map_Kind Kind, const Map_Inputs& In, double VE) {
    QString t = QStringLiteral("Engine Size = ") + Fmt_P3(In.Cubic_Inches) + QString(3, ' ') +
                (In.Rotary ? QStringLiteral("Rotary or 2-Stroke   ") : QStringLiteral("4-Stroke   ")) +
                QStringLiteral("VE = ") + Fmt_P3(VE);
    if (Kind != Map_Kind::PR)
        t += QString(3, ' ') + QStringLiteral("Blower Eff. = ") + Opt_P3(In.Blower_Efficiency);
    t += QString(3, ' ') + QStringLiteral("# of Turbos = ") + Fmt_F0(In.Number_of_Turbos);
    return t;
}

// Only an exact match counts, so with a step of 250 the 2250 RPM dots are tan.
RGB RPM_Color(int RPM) {
    for (const RPM_Colour& c : RPM_Colours)
        if (c.RPM == RPM) return c.Colour;
    return Tan;
}

}  // namespace blower
