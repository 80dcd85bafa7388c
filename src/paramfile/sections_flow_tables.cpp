// The three tables of the air / fuel / exhaust window that travel as runs of
// record lines inside its section, one line per row in row order: the flow bench
// ("IntakeFlow", "ExhaustFlow": lift and CFM), the valve-cam details
// ("IntakeLift", "ExhaustLift": lift and duration) and the lift checkpoints of
// the time-area analysis ("Lift Table"). Their runs stand between the runs of
// the section's keys (paramfile/sections_air_fuel.cpp).
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <array>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "paramfile/key_builders.h"

namespace pf {
namespace {

// The two fields of a flow or lift record, from the second character after "=":
// blanks skipped, the first field up to the next blank (it has to end there), then
// blanks skipped and the second field up to a blank or the end.
std::pair<double, double> Two_Fields(const Read_Line& l) {
    const QString v = l.Value_From(2);
    int i = 0;
    while (i < v.size() && v[i] == QLatin1Char(' ')) ++i;
    const int q = v.indexOf(QLatin1Char(' '), i);
    if (q < 0) rt::Raise(rt::Err_Type_Mismatch);  // a single field has no end
    int s = q + 1;
    while (s < v.size() && v[s] == QLatin1Char(' ')) ++s;
    const int t = v.indexOf(QLatin1Char(' '), s);
    const QString second = t < 0 ? v.mid(s) : v.mid(s, t - s);
    return {Num(v.left(q)), Num(second)};
}

using Column = std::array<rt::TextBox*, 32> Form4::Table_Columns::*;

// A run of 16 two-field lines of rows first .. first + 15 of two columns; read
// back from row `first` on, up to the last row of the table.
Key Table_Rows(const QString& name, Column a, Column b, int first) {
    Key k = Rows_Key(
        name, Kind::Row, first, 32,
        [a, b, first](Line_Writer& w, const Key& k) {
            Form4& f = rt::the<Form4>();
            for (int r = first; r < first + 16; ++r)
                w.Write_Line(k.Name, File_Figure(Box_Number((f.Tables().*a)[size_t(r)]), Fmt_Max8) + QStringLiteral(" ") +
                                         File_Figure(Box_Number((f.Tables().*b)[size_t(r)]), Fmt_Max8));
        },
        [a, b](Read_Line& l, int row) {
            const auto [x, y] = Two_Fields(l);
            Set_Control([] { rt::Reach<Form4>(); },
                        [a, b, row, tx = rt::Str_Locale(x), ty = rt::Str_Locale(y)] {
                            Form4& f = rt::the<Form4>();
                            Read_Into_Box((f.Tables().*a)[size_t(row)], tx);
                            Read_Into_Box((f.Tables().*b)[size_t(row)], ty);
                        });
        });
    // The file is checked before anything is set: the fields as the read takes them.
    k.Check = [count_rows = k.Check](Read_Line& l) {
        Two_Fields(l);
        count_rows(l);
    };
    return k;
}

const Section_Registrar intake_flow_rows(Place::Air_Fuel_Exhaust, 10, [] {
    return std::vector<Key>{
        Table_Rows(QStringLiteral("IntakeFlow"), &Form4::Table_Columns::Text48, &Form4::Table_Columns::Text49, 0)};
});

const Section_Registrar exhaust_flow_and_lift_rows(Place::Air_Fuel_Exhaust, 30, [] {
    return std::vector<Key>{
        Table_Rows(QStringLiteral("ExhaustFlow"), &Form4::Table_Columns::Text48, &Form4::Table_Columns::Text49, 16),
        Table_Rows(QStringLiteral("IntakeLift"), &Form4::Table_Columns::Text58, &Form4::Table_Columns::Text59, 0),
        Table_Rows(QStringLiteral("ExhaustLift"), &Form4::Table_Columns::Text58, &Form4::Table_Columns::Text59, 16),
    };
});

const Section_Registrar lift_table_rows(Place::Air_Fuel_Exhaust, 50, [] {
    return std::vector<Key>{Rows_Key(
        QStringLiteral("Lift Table"), Kind::Row, 0, 28,
        [](Line_Writer& w, const Key& k) {
            for (rt::TextBox* b : rt::the<Form4>().Text113) w.Write_Line(k.Name, File_Figure(Box_Number(b), Fmt_Max8));
        },
        // The text after the "=" and its blank, unconverted: a number or nothing.
        [](Read_Line& l, int row) {
            Set_Control([] { rt::Reach<Form4>(); },
                        [row, text = Cell_Text(l.Value_From(2), Fmt_Max8)] {
                            Read_Into_Box(rt::the<Form4>().Text113[size_t(row)], text);
                        });
        },
        [](Read_Line& l) { Check_Cell_Text(l.Value_From(2)); })};
});

}  // namespace
}  // namespace pf
