/*
 * Turns a table of RPM, torque, fuel, BSFC and air-fuel figures into a printed dyno sheet, working
 * out the figures that follow from them. Build_Dyno_Sheet first picks the level of detail from
 * what the table holds, then prints row by row through Sheet_Builder, whose columns gather the
 * sums and extremes for the closing lines. A fuel or BSFC value it works out is written back into
 * the caller's table. A division that fails is caught by Step, so a row loses the fields that
 * depend on it and the sheet goes on.
 */
#include "vehicle/dyno_sheet.h"

#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "common/unit_factors.h"
#include "runtime/vb.h"
#include "vehicle/acceleration_run.h"

namespace {

// A division that fails ends the step it belongs to.
struct Step_Fault {};
// Throws on a zero divisor and on a result that is infinite or not a number, so it must be called
// inside Step or something else that catches Step_Fault.
double D(double a, double b) {
    if (b == 0) throw Step_Fault{};
    const double r = a / b;
    if (!std::isfinite(r)) throw Step_Fault{};
    return r;
}

// Stands for no value yet in Min; the closing lines compare with it to tell whether a column was
// ever filled.
constexpr double No_Minimum = 99999999;

// One printed column: its sum, count, minimum and maximum.
struct Column {
    double Sum = 0, Min = No_Minimum, Max = 0;
    int Count = 0;
    void Add(double v) {
        Sum += v;
        ++Count;
        if (v < Min) Min = v;
        if (v > Max) Max = v;
    }
    // The column's own average: each column counts its own values.
    double Average() const { return Count > 0 ? Sum / Count : 0; }
};

// The Add_ methods store a figure in the row, add it to its column and append its field to s, so
// the order of the calls is the order of the print. The row belongs to the caller and is not
// cleared between rows: a figure that is not worked out keeps its earlier value.
struct Sheet_Builder {
    Dyno_Table& t;
    const Dyno_Inputs& in;
    Dyno_Row_Values& row;
    std::string s;
    Column N, P, T, BMEP, Fuel, BSFC, Pu, Tu, BMEPu, CF, AF, SCFM, VE, BSAC;
    int fuel_rows = 0;

    void Field(double v, int decimals, bool lead_zero, int width) { Append_Fixed(s, v, decimals, lead_zero, width, in.Decimal); }

    void Add_Fuel_Column(double f) {
        row.Fuel = f;
        Fuel.Add(f);
        ++fuel_rows;
        Field(f, 2, true, 9);
    }
    void Add_BSFC_Column(double b) {
        row.BSFC = b;
        BSFC.Add(b);
        Field(b, 4, false, 7);
    }
    // Fuel over BSFC is the power the engine really gave: 210 lb/hr at 0.525 is 400 HP, and a
    // corrected 420 HP then means a factor of 1.05. The steps run in print order, so with an
    // engine size of 0 the BMEP throws and the factor after it is left out too.
    void Add_Uncorrected_Columns(double f, double b, double n, double p) {
        const double pu = D(f, b);
        row.UnCorr_HP = pu;
        Pu.Add(pu);
        Field(pu, 1, true, 8);
        const double tu = D(f, b) * D(5252, n);
        row.UnCorr_Torque = tu;
        Tu.Add(tu);
        Field(tu, 1, true, 8);
        const double bmep = D(tu * 150.8, in.Cubic_Inches);
        row.UnCorr_BMEP = bmep;
        BMEPu.Add(bmep);
        if (!in.Compact) Field(bmep, 1, true, 7);
        const double cf = D(p, pu);
        row.Corr_Factor = cf;
        CF.Add(cf);
        Field(cf, 4, false, 8);
    }
    void Add_AF_Column(double a) {
        row.AF = a;
        AF.Add(a);
        Field(a, 2, true, 7);
    }
    void Add_BSAC_Column(double a, double b) {
        // Called for each row, so it drops those without both figures itself. An air-fuel ratio of
        // 12.5 at a BSFC of 0.5 gives 6.25 lb of air per HP and hour.
        if (!(b > 0 && a > 0)) return;
        row.BSAC = a * b;
        BSAC.Add(row.BSAC);
        Field(row.BSAC, 3, false, 8);
    }
};

// The statement runs; a failing division skips only it.
template <class F>
void Step(F&& f) {
    try {
        f();
    } catch (const Step_Fault&) {
    } catch (const rt::Run_Error&) {
    }
}

}  // namespace

// The comparisons are false for a value that is not a number, so such a room has no air either.
// Both correction factors depend on this test to keep their divisor above 0.
bool Dyno_Room_Has_Air(double Baro, double Vapor, double Temperature) {
    return Vapor >= 0 && Baro - Vapor > 0 && Temperature > -459.67 && std::isfinite(Baro) && std::isfinite(Temperature);
}

// Returns 0 for a room without dry air, which callers must read as no factor. At 29.92 inches, a
// vapor pressure of 0.4 and 80 degrees it is 29.92 / 29.52 * sqrt(540 / 520), about 1.033.
double Correction_STP(double Baro, double Vapor, double Temperature) {
    if (!Dyno_Room_Has_Air(Baro, Vapor, Temperature)) return 0;
    return 29.92 / (Baro - Vapor) * std::sqrt(std::max(0.0, (Temperature + 460) / (60 + 460)));
}

double Correction_J1349(double Baro, double Vapor, double Temperature) {
    if (!Dyno_Room_Has_Air(Baro, Vapor, Temperature)) return 0;
    return 29.23 / (Baro - Vapor) * std::sqrt(std::max(0.0, (Temperature + 460) / (77 + 460)));
}

// Because worked values go back into t, a second call with the same table finds them there like
// entered ones and prints them without the E.
Dyno_Report Build_Dyno_Sheet(Dyno_Table& t, const Dyno_Inputs& in, Dyno_Row_Values& carried) {
    Dyno_Report out;
    carried.SCFM = 0;
    carried.VE = 0;
    // The values go by position, so they must follow the order of the members.
    Sheet_Builder b{t, in, carried, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 0};
    std::string& s = b.s;
    const int count = std::max(0, t.Count);

    for (int i = 0; i < count; ++i) {
        // One air-fuel value anywhere sets level 2 for the whole sheet, and later rows cannot
        // lower it.
        if (t.AF[i] != 0) out.Level = 2;
        else if (out.Level == 0 && (t.Fuel[i] != 0 || t.BSFC[i] != 0)) out.Level = 1;
    }

    const double bp = in.Baro, vp = in.Vapor, tf = in.Temperature;
    out.CF_STP = Correction_STP(bp, vp, tf);
    out.CF_J1349 = Correction_J1349(bp, vp, tf);
    const double cf_stp = out.CF_STP, cf_j1349 = out.CF_J1349;
    const std::string crlf = "\r\n";
    auto fmt_value = [](double v) { return Fmt_Value(v).toStdString(); };
    auto fmt_f4 = [&](double v) { return Fixed_Text(v, 4, true, in.Decimal); };

    // The dyno room's lines for any room that holds dry air.
    if (Dyno_Room_Has_Air(bp, vp, tf) && out.Level >= 1) {
        s += "Dyno Barometric Pressure = " + fmt_value(bp) + " - Dyno Vapor Pressure = " + fmt_value(vp) +
             " - Dyno Air Temperature = " + fmt_value(tf) + crlf + crlf;
        s += "STP - SAE J607 Correction Factor = " + fmt_f4(cf_stp) + crlf + crlf;
        if (!in.Compact) s += "SAE J1349 Correction Factor = " + fmt_f4(cf_j1349) + crlf + crlf;
    }

    if (out.Level == 0) {
        s += "               Torque   BMEP_" + crlf + "  RPM   Horse   lb-ft    PSI_" + crlf;
    } else if (out.Level == 1) {
        if (!in.Compact)
            s += "       STPPwr  STPTrq   BMEP     Fuel   BSFC  UnCorr  UnCorr UnCorr  Correct_" + crlf +
                 "  RPM    CHP   Clb-ft    PSI   lbs/hr lb/hph    HP    Torque   BMEP  Factor_" + crlf;
        else
            s += "       STPPwr  STPTrq   BMEP     Fuel   BSFC  UnCorr  UnCorr  Correct_" + crlf +
                 "  RPM    CHP   Clb-ft    PSI   lbs/hr lb/hph    HP    Torque  Factor_" + crlf;
    } else {
        if (!in.Compact)
            s += "       STPPwr  STPTrq   BMEP     Fuel   BSFC  UnCorr  UnCorr UnCorr Correct   A/F      Air         "
                 "SAEPwr  SAETrq    BSAC_" +
                 crlf +
                 "  RPM    CHP   Clb-ft    PSI   lbs/hr lb/hph    HP    Torque   BMEP  Factor  Ratio    SCFM    VE%    "
                 "CHP   Clb-ft  lb/hph_" +
                 crlf;
        else
            s += "       STPPwr  STPTrq   BMEP     Fuel   BSFC  UnCorr  UnCorr Correct   A/F      Air           BSAC_" +
                 crlf +
                 "  RPM    CHP   Clb-ft    PSI   lbs/hr lb/hph    HP    Torque  Factor  Ratio    SCFM    VE%  lb/hph_" +
                 crlf;
    }

    out.Rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double n = t.RPM[i], tq = t.Torque[i];
        double f = t.Fuel[i], bs = t.BSFC[i];
        const double a = t.AF[i];
        const double p = n * tq / 5252;
        b.Field(n, 0, true, 5);
        b.N.Add(n);
        carried.HP = p;
        carried.Torque = tq;
        b.P.Add(p);
        b.Field(p, 1, true, 8);
        b.T.Add(tq);
        b.Field(tq, 1, true, 8);
        // In its own Step, so an engine size of 0 costs the row this field only.
        Step([&] {
            const double bmep = D(tq * 150.8, in.Cubic_Inches);
            b.BMEP.Add(bmep);
            b.Field(bmep, 1, true, 7);
        });

        if (f != 0 && bs != 0) {
            b.Add_Fuel_Column(f);
            b.Add_BSFC_Column(bs);
            Step([&] { b.Add_Uncorrected_Columns(f, bs, n, p); });
        } else if (f != 0) {
            b.Add_Fuel_Column(f);
            // A BSFC is worked out only for a room with dry air and a row of power
            // and fuel: the table never takes one of 0 or below.
            Step([&] {
                // Chosen so that the factor worked out afterwards is the STP factor again: 210
                // lb/hr, 420 HP and 1.05 give 0.525, and 210 / 0.525 is 400 HP. A room without dry
                // air has a factor of 0 and ends the step here.
                const double worked = cf_stp * D(f, p);
                if (!(worked > 0)) throw Step_Fault{};
                bs = worked;
                t.BSFC[i] = bs;
            });
            // Outside the Step, so the field and its E are printed even when no value could be
            // worked out.
            b.Add_BSFC_Column(bs);
            s += 'E';
            Step([&] { b.Add_Uncorrected_Columns(f, bs, n, p); });
        } else if (bs != 0) {
            Step([&] {
                // The same relation solved for the fuel: 420 * 0.525 / 1.05 is 210 lb/hr.
                const double worked = D(p * bs, cf_stp);
                if (!(worked > 0)) throw Step_Fault{};
                f = worked;
                t.Fuel[i] = f;
            });
            b.Add_Fuel_Column(f);
            s += 'E';
            b.Add_BSFC_Column(bs);
            Step([&] { b.Add_Uncorrected_Columns(f, bs, n, p); });
        } else if (a != 0) {
            // Blanks for the fuel to factor fields that this row lacks, so that the ratio stays
            // under its heading: 9 + 7 + 8 + 8 + 7 + 8 is 47, and 40 without the BMEP field of 7.
            s.append(in.Compact ? 40 : 47, ' ');
            b.Add_AF_Column(a);
        }

        // f may have been worked out just above. The branch with only an air-fuel ratio leaves it
        // at 0, so the ratio is not printed twice.
        if (f != 0 && a != 0) {
            b.Add_AF_Column(a);
            // Pounds of air per hour turned into cubic feet per minute: 12.5 * 210 is 2625 lb/hr,
            // about 573 SCFM.
            const double scfm = a * f / (0.076333 * 60);
            t.SCFM[i] = scfm;
            carried.SCFM = scfm;
            b.SCFM.Add(scfm);
            b.Field(scfm, 1, true, 8);
            Step([&] {
                // Volumetric efficiency against the swept volume at the dyno room's air.
                const double tk = (tf - 32) * 5 / 9 + 273.15;
                const double pa = (bp - vp) * units::factor::Pascals_Per_Inch_Mercury;
                // Swept volume per second in cubic metres, one filling in two revolutions: 350
                // cubic inches at 6000 RPM is 350 * 6000 / 3456, about 608 cubic feet a minute.
                // The next line makes it a mass with the gas law and brings it to the unit of
                // scfm.
                const double q = in.Cubic_Inches * n / 3456 * (units::factor::Litres_Per_Cubic_Foot * 1000) / 60000000;
                const double theoretical = D(q * pa, 287 * tk) * 1.0 * (3600 / units::factor::Kg_Per_Pound) / (0.076333 * 60);
                const double ve = D(scfm, theoretical);
                if (!(ve > 0)) throw Step_Fault{};  // no swept air in a room without dry air
                carried.VE = ve;
                b.VE.Add(ve);
                b.Field(ve * 100, 1, true, 7);
            });
            if (!in.Compact) {
                b.Field(cf_j1349 * carried.UnCorr_Torque * n / 5252, 1, true, 8);
                b.Field(cf_j1349 * carried.UnCorr_Torque, 1, true, 8);
            }
        }
        b.Add_BSAC_Column(a, bs);
        s += crlf;
        // Stores a copy, so it must come after the last figure of the row is set.
        out.Rows.push_back(carried);
    }

    // Average, minimum and maximum lines: the values under the columns above.
    enum class Kind { Avg, Min, Max };
    auto stat = [](const Column& c, Kind k) {
        return k == Kind::Avg ? c.Average() : k == Kind::Min ? c.Min : c.Max;
    };
    // The fields must keep the order and widths of the rows above, or the figures leave their
    // columns.
    for (Kind k : {Kind::Avg, Kind::Min, Kind::Max}) {
        s += k == Kind::Avg ? "AVG:^" : k == Kind::Min ? "MIN:^" : "MAX:^";
        s += crlf;
        // An average of a column without values is no number: its field is left out.
        auto field = [&](const Column& c, int decimals, bool lead_zero, int width, double scale = 1) {
            if (k == Kind::Avg && c.Count == 0) return;
            b.Field(stat(c, k) * scale, decimals, lead_zero, width);
        };
        field(b.N, 0, true, 5);
        field(b.P, 1, true, 8);
        field(b.T, 1, true, 8);
        field(b.BMEP, 1, true, 7);
        if (b.fuel_rows > 0) {
            field(b.Fuel, 2, true, 9);
            // Each line has its own test for an empty column: no average above 0, a minimum never
            // set or a maximum still at 0.
            const bool no_bsfc = k == Kind::Avg   ? !(b.BSFC.Average() > 0)
                                 : k == Kind::Min ? !(b.BSFC.Min < No_Minimum)
                                                  : !(b.BSFC.Max > 0);
            if (no_bsfc) {
                s.append(40, ' ');
            } else {
                field(b.BSFC, 4, false, 7);
                field(b.Pu, 1, true, 8);
                field(b.Tu, 1, true, 8);
                if (!in.Compact) field(b.BMEPu, 1, true, 7);
                field(b.CF, 4, false, 8);
            }
        }
        const bool af = k == Kind::Avg ? b.AF.Sum != 0 : k == Kind::Min ? b.AF.Min < No_Minimum : b.AF.Max != 0;
        if (af) {
            field(b.AF, 2, true, 7);
            field(b.SCFM, 1, true, 8);
            // The column holds fractions, so it is scaled to percent here as in the rows.
            field(b.VE, 1, true, 7, 100);
            // The two SAE columns of 8 keep no statistics; the blanks hold their place before
            // BSAC.
            if (!in.Compact) s.append(16, ' ');
        }
        const bool bsac =
            k == Kind::Avg ? b.BSAC.Sum != 0 : k == Kind::Min ? b.BSAC.Min < No_Minimum : b.BSAC.Max != 0;
        if (bsac) field(b.BSAC, 3, false, 8);
        s += crlf;
    }
    s += crlf + "Average based on = " + std::to_string(count) + " points";
    // The fuel columns cover fewer rows when some have no fuel figures, so their own count is
    // given as well.
    if (b.fuel_rows > 0 && b.fuel_rows != count)
        s += "       Average based on = " + std::to_string(b.fuel_rows) + " points";
    s += crlf;

    out.Report = in.Report_Header + QStringLiteral("Engine Size =  ") + Fmt_Value(in.Cubic_Inches) +
                 QStringLiteral(" ci\r\n\r\n") + QString::fromLatin1(s.data(), qsizetype(s.size()));
    return out;
}
