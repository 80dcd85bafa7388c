/*
 * Builds the flow bench's text reports by appending fixed-width fields to the shared Report_Text.
 * A value that cannot be formed is carried as NaN from Q_ or Of through the arithmetic, so a bad
 * cell blanks its own fields and leaves the means alone. The field helpers also pass text through
 * Shared.Field_Text and Shared.Number_Text, which must be set just before the call that uses them.
 * Write_Intake_Valve_Header_Lines begins a report, so it goes before Write_Piston_Demand_Rows;
 * Write_Flow_Report_Blocks only appends, and its caller must have begun the report.
 */
#include "airflow/flowbench/flow_report.h"

#include <QString>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "runtime/vb.h"

namespace airflow {

namespace {

constexpr double Not_Formed = std::numeric_limits<double>::quiet_NaN();

// a / b, or a field that cannot be formed.
double Q_(double a, double b) {
    // An infinite divisor is refused too: a finite number over infinity is 0, which would print
    // and be averaged like a real result.
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b)) return Not_Formed;
    const double q = a / b;
    // Two finite numbers can still overflow, for example when the divisor is tiny.
    return std::isfinite(q) ? q : Not_Formed;
}
double Of(const std::optional<double>& v) { return v ? *v : Not_Formed; }

void Append(const QString& s) { Shared.Report_Text += s; }
void End_Line() { Shared.Report_Text += Shared.CR_LF; }

QString F8(double v) { return std::isfinite(v) ? Fmt_Max8(v) : QString(); }

// A column summed over the rows where it was formed.
struct Mean {
    double sum = 0;
    int count = 0;
    void Add(double v) {
        if (std::isfinite(v)) sum += v, ++count;
    }
    // With no formed row the mean is itself not formed, so the average prints as blanks instead of
    // dividing by 0.
    double Value() const { return count == 0 ? Not_Formed : sum / count; }
};

// The field kinds of the reports, by width.
enum class Kind { P3, P4, F1, F2 };
void Put(Kind k, int width, double v) {
    switch (k) {
    case Kind::P3: Add_Field_P3(width, v); break;
    case Kind::P4: Add_Field_P4(width, v); break;
    case Kind::F1: Add_Field_F1(width, v); break;
    case Kind::F2: Add_Field_F2(width, v); break;
    }
}

struct Column {
    Kind kind;
    int width;
};

// Writes one data row of fields and adds each to its mean.
void Row(const std::vector<Column>& cols, const std::vector<double>& values, std::vector<Mean>& means) {
    // values needs at least as many entries as cols; means may be shorter, and the columns beyond
    // it are then printed without being averaged.
    for (size_t i = 0; i < cols.size(); ++i) {
        Put(cols[i].kind, cols[i].width, values[i]);
        if (i < means.size()) means[i].Add(values[i]);
    }
}

void MCSA_Line(double intake, double exhaust) {
    Shared.Field_Text = "User - Intake MCSA = " + F8(intake);
    Add_Text_Field(43);
    Append("User - Exhaust MCSA = " + F8(exhaust));
    End_Line();
}

const QString Second_Heading_First_Block =
    " Lift      CFM     fps       DC     Area    Area      fps       DC      fps       DC      fps       DC^";

void First_Block(const Flow_Report_Side& s, const QString& side_name, double Qth) {
    Append(side_name == "Intake"
               ? "     Intake        ------ Curtain -----   Effective  --- Throat --    ---- Valve ---    ---- MCSA ----^"
               : "     Exhaust       ------ Curtain -----   Effective  --- Throat --    ---- Valve ---    ---- MCSA ----^");
    End_Line();
    Append(Second_Heading_First_Block);
    End_Line();
    const double D = s.Valve_Dia, n = s.Count, At = Of(s.Throat_Area), M = s.MCSA;
    const double Av = Valve_Pi * (D / 2) * (D / 2);
    const std::vector<Column> cols = {{Kind::P4, 6}, {Kind::P3, 9}, {Kind::P3, 9}, {Kind::P4, 9},
                                      {Kind::P3, 8}, {Kind::P3, 8}, {Kind::P3, 9}, {Kind::P4, 9},
                                      {Kind::P3, 9}, {Kind::P4, 9}, {Kind::P3, 9}, {Kind::P4, 9}};
    std::vector<Mean> means(cols.size());
    for (int i = 0; i < Flow_Side_Rows; ++i) {
        // Only a flow of exactly 0 drops the row. An empty flow cell keeps its row, with the
        // fields that depend on the flow left blank.
        if (s.Flow[size_t(i)] && *s.Flow[size_t(i)] == 0) continue;
        const double L = Of(s.Lift[size_t(i)]), Q = Of(s.Flow[size_t(i)]);
        // The curtain area covers all n valves, while At and Av are of one valve and M is of the
        // whole port. That decides which quotients below are divided by n once more.
        const double Ac = Valve_Pi * D * L * n;
        const double curtain_dc = Q_(Q, Ac * Qth);
        // Velocity is CFM over square feet, then over 60 seconds: 100 CFM through 2 sq in is 100 /
        // (2 / 144) / 60 = 120 fps. The order of the values must match cols and the two heading
        // lines.
        Row(cols,
            {L, Q, Q_(Q_(Q_(Q, Valve_Pi * D * L / 144), 60), n), curtain_dc, Ac, curtain_dc * Ac,
             Q_(Q_(Q_(Q, At / 144), 60), n), Q_(Q_(Q, At * Qth), n), Q_(Q_(Q_(Q, Av / 144), 60), n),
             Q_(Q_(Q, Av * Qth), n), Q_(Q_(Q, M / 144), 60), Q_(Q, M * Qth)},
            means);
        End_Line();
    }
    Append("Avg   ");
    // Starts at 1 because lift is not averaged; the six characters of "Avg   " fill its column.
    for (size_t i = 1; i < cols.size(); ++i) Put(cols[i].kind, cols[i].width, means[i].Value());
    End_Line();
    End_Line();
    End_Line();
}

void Second_Block(const Flow_Report_Side& s, const QString& side_name, bool with_seat) {
    if (with_seat) {
        Append("     Intake       % Step   -------- CFM per Sq. In. -------    L/D   Lift           ----- Flow Area -----^");
        End_Line();
        Append(" Lift      CFM  Increase   Throat    Valve  Curtain     MCSA  Ratio   mm    M^3/s    Area    fps     CFM^");
    } else {
        Q_UNUSED(side_name);
        Append("     Exhaust      % Step   -------- CFM per Sq. In. -------    L/D   Lift^");
        End_Line();
        Append(" Lift      CFM  Increase   Throat    Valve  Curtain     MCSA  Ratio   mm    M^3/s^");
    }
    End_Line();
    const double D = s.Valve_Dia, n = s.Count, At = Of(s.Throat_Area), M = s.MCSA;
    const double Av = Valve_Pi * (D / 2) * (D / 2);
    Mean q_mean;
    std::vector<Mean> means(4);
    for (int i = 0; i < Flow_Side_Rows; ++i) {
        if (s.Flow[size_t(i)] && *s.Flow[size_t(i)] == 0) continue;
        const double L = Of(s.Lift[size_t(i)]), Q = Of(s.Flow[size_t(i)]);
        const double Ac = Valve_Pi * D * L * n;
        Add_Field_P4(6, L);
        Add_Field_P3(9, Q);
        q_mean.Add(Q);
        // The first table row has no row before it to compare with, so the step column is filled
        // with nine blanks.
        if (i == 0) {
            Append(QString(9, ' '));
        } else {
            // Compares with the table row directly above, even if that row was skipped. From 100
            // to 125 CFM the step is 25 / 100 * 100 = 25 percent; a previous flow of 0 or an empty
            // cell leaves the field blank.
            const double prev = Of(s.Flow[size_t(i - 1)]);
            const double step = Q_(Q - prev, prev) * 100;
            Shared.Number_Text = std::isfinite(step) ? Fmt_P2(step) : QString();
            Add_Field(9);
        }
        // In heading order: throat, valve, curtain, MCSA. Only the first two areas are of a single
        // valve and need the division by n.
        const double per[4] = {Q_(Q_(Q, At), n), Q_(Q_(Q, Av), n), Q_(Q, Ac), Q_(Q, M)};
        for (int k = 0; k < 4; ++k) {
            Add_Field_P3(9, per[k]);
            means[size_t(k)].Add(per[k]);
        }
        Add_Field_P3(6, Q_(L, D));
        Add_Field_F2(7, L * units::factor::MM_Per_Inch);
        Add_Field_P4(8, Q * 0.0004719474431666667);
        if (with_seat) {
            // If the seat model throws, the area stays not formed: the three seat columns of this
            // row are blank and the report goes on.
            double Af = Not_Formed;
            try {
                Af = Seat_Flow_Area(L, D, n, s.Seat, s.Throat_CSA).Flow_Area;
            } catch (const std::exception&) {
            }
            Add_Field_P3(8, Af);
            // 2.4 is 144 / 60, which turns CFM per square inch into feet per second: 100 CFM
            // through 2 sq in gives 120.
            Add_Field_F2(8, Q_(Q, Af) * 2.4);
            Add_Field_F2(8, Q_(Q, Af));
        }
        End_Line();
    }
    Append("Avg   ");
    Add_Field_P3(9, q_mean.Value());
    // Blanks stand under the step column, which has no mean; the columns after the MCSA are not
    // averaged either.
    Append(QString(9, ' '));
    for (const Mean& m : means) Add_Field_P3(9, m.Value());
    End_Line();
    End_Line();
    End_Line();
}

// A valve of size 0 has no seat: its minor diameter is not formed.
double Seat_Minor_Diameter(const Flow_Report_Side& s) {
    // Written as a negated comparison so that a NaN diameter is caught as well.
    if (!(s.Valve_Dia > 0)) return Not_Formed;
    // Takes the seat's radial width off both sides, with the angle turned from degrees to radians.
    // A 2 inch valve with a 0.06 seat at 45 degrees gives 2 - 2 * 0.06 * 0.7071 = 1.9151.
    return s.Valve_Dia - 2 * s.Seat.Width * std::cos(s.Seat.Angle * 0.017453292519943278);
}

double Ideal(const std::optional<double>& p) {
    // Without a usable test pressure the discharge coefficients are blank, while velocities and
    // flows per square inch still print.
    if (!p || *p < 0) return Not_Formed;
    return Ideal_Flow_Per_Sq_In(*p);
}

}  // namespace

void Write_Flow_Report_Blocks(const Flow_Report_Values& v) {
    MCSA_Line(v.Intake.MCSA, v.Exhaust.MCSA);
    const double mi = Seat_Minor_Diameter(v.Intake), me = Seat_Minor_Diameter(v.Exhaust);
    Shared.Field_Text = "Intake Seat Minor Diameter = " + (std::isfinite(mi) ? Fmt_F4(mi) : QString());
    Add_Text_Field(43);
    Append("Exhaust Seat Minor Diameter = " + (std::isfinite(me) ? Fmt_F4(me) : QString()));
    End_Line();
    const double Qth = Ideal(v.Test_Pressure);
    End_Line();
    End_Line();
    First_Block(v.Intake, "Intake", Qth);
    Second_Block(v.Intake, "Intake", true);
    First_Block(v.Exhaust, "Exhaust", Qth);
    Second_Block(v.Exhaust, "Exhaust", false);
}

double Piston_Flow_Demand(double Bore, double Stroke, double Rod_Length, double R) {
    // Swept volume times speed, corrected by rod ratio; the correction is 1 at a ratio of 1.7 and
    // falls as the rod gets longer. Bore 4, stroke 3.5, rod 5.95 at 6000 RPM gives about 250 CFM.
    // A rod length of 0 makes the result non-finite, which the row writer turns into a blank.
    return Valve_Pi * (Bore / 2) * (Bore / 2) * Stroke * R * 0.000947 * std::pow(1.7 / (Rod_Length / Stroke), 0.1);
}

void Write_Intake_Valve_Header_Lines(const Piston_Demand_Values& v, const QString& Parameter_File) {
    const double D = v.Valve_Dia, d = v.Stem_Dia, n = v.Count;
    auto line = [](const QString& s) { Append(s + Shared.CR_LF); };
    auto FV = [](double x) { return std::isfinite(x) ? Fmt_Value(x) : QString(); };
    // Has to come before the first line is appended, since it starts the report.
    Begin_Report();
    if (!Parameter_File.isEmpty()) Append(Parameter_File + "^" + Shared.CR_LF + Shared.CR_LF);
    line("Bore = " + F8(v.Bore) + "     Stroke = " + F8(v.Stroke) + "      Rod Length = " + F8(v.Rod_Length));
    line("Wrist Pin Offset = " + F8(0));
    line("Number of - Intake Valves = " + (std::isfinite(n) ? Fmt_F0(n) : QString()));
    line("Intake Valve Size = " + F8(D));
    line("Intake Valve / Bore Ratio = " + F8(Q_(D, v.Bore)));
    line("Intake Valve Area = " + F8(Circle_Area(D) * n) + " sq. in.");
    line("Intake Valve Stem Size = " + F8(d));
    line("Intake Valve Stem Area = " + F8(Circle_Area(d) * n) + " sq. in.");
    const QString x = v.Throat_As_Percent ? F8(v.Throat)
                                          : FV(Q_(2 * std::sqrt((Circle_Area(d) + v.Throat_CSA) / Valve_Pi), D));
    line("Throat CSA (" + x + ") Intake = " + (std::isfinite(v.Throat_CSA) ? Fmt_F4(v.Throat_CSA) : QString()) +
         " sq in");
    line("Effective Throat CSA = " + FV(Q_(2 * std::sqrt(v.Throat_CSA / Valve_Pi), D)));
}

void Write_Piston_Demand_Rows(const Piston_Demand_Values& v) {
    MCSA_Line(v.Intake_MCSA, v.Exhaust_MCSA);
    const double Qth = Ideal(v.Test_Pressure);
    End_Line();
    End_Line();
    Append("     Intake       --- Throat --    ---- Valve ---    ---- MCSA ----  ---- CFM per Sq. In. ---- ^");
    End_Line();
    Append("  RPM    CFM      fps       DC      fps       DC      fps       DC    Throat    Valve    MCSA ^");
    End_Line();
    const double D = v.Valve_Dia, n = v.Count, At = Of(v.Throat_Area), M = v.Intake_MCSA;
    const double Av = Valve_Pi * (D / 2) * (D / 2);
    const std::vector<Column> cols = {{Kind::F1, 7}, {Kind::P3, 9}, {Kind::P4, 9}, {Kind::P3, 9}, {Kind::P4, 9},
                                      {Kind::P3, 9}, {Kind::P4, 9}, {Kind::P3, 9}, {Kind::P3, 9}, {Kind::P3, 9}};
    std::vector<Mean> means(cols.size());
    // k from 0 to 34 gives 1000 to 18000 in steps of 500.
    for (int k = 0; k < 35; ++k) {
        const double R = 1000 + 500.0 * k;
        // The extra blank keeps four-digit speeds level with five-digit ones.
        Append(R < 10000 ? " " + Fmt_F0(R) + " " : Fmt_F0(R) + " ");
        double Qd = Piston_Flow_Demand(v.Bore, v.Stroke, v.Rod_Length, R);
        // Qd goes into the first column directly, not through Q_, so an infinite demand is made
        // not formed here.
        if (!std::isfinite(Qd)) Qd = Not_Formed;
        Row(cols,
            {Qd, Q_(Q_(Q_(Qd, At / 144), 60), n), Q_(Q_(Qd, At * Qth), n), Q_(Q_(Q_(Qd, Av / 144), 60), n),
             Q_(Q_(Qd, Av * Qth), n), Q_(Q_(Qd, M / 144), 60), Q_(Qd, M * Qth), Q_(Q_(Qd, At), n), Q_(Q_(Qd, Av), n),
             Q_(Qd, M)},
            means);
        End_Line();
    }
    End_Line();
    Append("Avg   ");
    // Starts at 0, unlike the average line in First_Block, because the RPM label is written
    // outside cols.
    for (size_t i = 0; i < cols.size(); ++i) Put(cols[i].kind, cols[i].width, means[i].Value());
    End_Line();
    End_Line();
    End_Line();
}

}  // namespace airflow
