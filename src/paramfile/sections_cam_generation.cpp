// Keys of the cam-lift generator window (Form33, ";   Cam Generation"): the six
// columns of its lift/duration table as runs of lines in row order, its boxes,
// switches and option groups.
#include <QString>
#include <QStringLiteral>
#include <array>
#include <vector>

#include "cam/cam_generator_window.h"
#include "paramfile/key_builders.h"

namespace pf {
namespace {

template <size_t N>
using Column = std::array<rt::TextBox*, N> Form33::*;

// One column of the table: a line per row, the number of the box text with up to
// eleven decimals (a box without a number as 0); read back row by row, the value
// text going into the box as it stands in the file (as Cell_Text).
template <size_t N>
Key Column_Rows(const QString& name, Column<N> column) {
    Key k = Rows_Key(
        name, Kind::Row, 0, int(N),
        [column](Line_Writer& w, const Key& k) {
            // The file holds US units (the lift column is in millimetres while metric).
            for (rt::TextBox* b : rt::the<Form33>().*column) w.Write_Line(k.Name, File_Figure(Box_Number(b), Fmt_Dec11));
        },
        [column](Read_Line& l, int row) {
            rt::CDbl(l.Value());
            Set_Control([] { rt::Reach<Form33>(); }, [column, row, text = Cell_Text(l.Value(), Fmt_Dec11)] {
                Read_Into_Box((rt::the<Form33>().*column)[size_t(row)], text);
            });
        });
    k.Value_Start = 2;
    k.Check = [count_rows = k.Check](Read_Line& l) {
        rt::CDbl(l.Value());
        count_rows(l);
    };
    return k;
}

// A box of the window: written as its text, read into the box through Fmt_Value
// (every digit the line carries);
// the value starts at the second character after "=".
Key Box_Key(const QString& name, Box_Ref box) {
    Key k = Number_Key(name, ITT(box),
                       Reader([box](Read_Line& l) { Show_Text(box, Fmt_Exact(rt::CDbl(l.Value()), Fmt_Value)); },
                              [](Read_Line& l) { rt::CDbl(l.Value()); }));
    k.Value_Start = 2;
    return k;
}


const Section_Registrar cam_generation_section(Place::Cam_Generation, [] {
    return std::vector<Key>{
        Column_Rows<25>(QStringLiteral("Cam Gen L"), &Form33::Text58),
        Column_Rows<24>(QStringLiteral("Cam Gen D"), &Form33::Text59),
        Column_Rows<25>(QStringLiteral("Cam Gen O"), &Form33::Text60),
        Column_Rows<24>(QStringLiteral("Cam Gen C"), &Form33::Text61),
        Column_Rows<24>(QStringLiteral("Cam Gen Asym O"), &Form33::Text62),
        Column_Rows<24>(QStringLiteral("Cam Gen Asym C"), &Form33::Text63),
        Box_Key(QStringLiteral("M E Ratio"), BOX(Form33, Text21)),
        Box_Key(QStringLiteral("Asymmetrical Zero Durat"), BOX(Form33, Text20)),
        Box_Key(QStringLiteral("Tappet Bucket Diameter"), BOX(Form33, Text5)),
        Box_Key(QStringLiteral("Tappet Max Velocity"), BOX(Form33, Text1)),
        Switch_Key(QStringLiteral("Asymmetrical"), CHECK(Form33, Check2)),
        Switch_Key(QStringLiteral("Output S96"), CHECK(Form33, Check3)),
        Option_Key(QStringLiteral("Lash Ramp Option"), &Window_Option<Form33, &Form33::Option1>, 6, false),
        Option_Key(QStringLiteral("Generation Method Option"), &Window_Option<Form33, &Form33::Option2>, 3, false),
    };
});

}  // namespace
}  // namespace pf
