// Keys of the blower / supercharger / turbo window (Form14, ";   Data for Blowers"),
// with its two tables of 54 rows ("VE RPM", "BSAC RPM") written in row order.
#include <QString>
#include <array>
#include <vector>

#include "paramfile/key_builders.h"
#include "poweradders/blower_window.h"

namespace pf {
namespace {

#define FORM14_IT(key, box, value, fmt) \
    Number_Key(key, IT(BOX(Form14, box), SV(value)), Into(SV(value), BOX(Form14, box), fmt))

using Table = std::array<rt::TextBox*, blower::Table_Size> Form14::*;

// 54 lines, one per row in row order: the number in the row's box by Fmt_Max8;
// read back unconverted from the second character after "=", row after row (a
// number or nothing, as the writer writes it back).
Key Table_Key(const char* name, Table cells) {
    return Rows_Key(
        QString::fromLatin1(name), Kind::Row, 0, blower::Table_Size,
        [cells](Line_Writer& w, const Key& k) {
            for (rt::TextBox* b : rt::the<Form14>().*cells) w.Write_Line(k.Name, File_Figure(Box_Number(b), Fmt_Max8));
        },
        [cells](Read_Line& l, int row) {
            Set_Control([] { rt::Reach<Form14>(); },
                        [cells, row, text = Cell_Text(l.Value_From(2), Fmt_Max8)] {
                            Read_Into_Box((rt::the<Form14>().*cells)[size_t(row)], text);
                        });
        },
        [](Read_Line& l) { Check_Cell_Text(l.Value_From(2)); });
}

const Section_Registrar blowers_section(Place::Blowers, [] {
    Key ic_loss = FORM14_IT("IC Pressure Loss", Text9, IC_Pressure_Loss, Fmt_Max8);
    // Matched only with the blank after "=".
    ic_loss.How = Match::Lower_Blank_After;
    // Written as the whole number in the box, read back as text into the box.
    Key max_rpm = Text_Key("Max RPM", ITZZ_Of_Box(BOX(Form14, Text33)), Box_Text(BOX(Form14, Text33)));
    max_rpm.What = Kind::Whole;
    return std::vector<Key>{
        Number_Key("Max Compression Ratio", ITT(BOX(Form14, Text10)), Into_Box(BOX(Form14, Text10), Fmt_Value)),
        FORM14_IT("Effective Compression Ratio", Text13, Effective_Compression_Ratio, Fmt_Value),
        Number_Key("Blower Pressure", ITD(SV(Blower_Pressure)), Into(SV(Blower_Pressure))),
        Number_Key("Blower Efficiency", ITT(BOX(Form14, Text14)), Into_Box(BOX(Form14, Text14), Fmt_Max8)),
        FORM14_IT("Blower Gear", Text21, Blower_Gear, Fmt_Max8),
        FORM14_IT("Blower Ratio", Text23, Blower_Ratio, Fmt_Value),
        // The blower speed the window computes and shows with its decimals: the
        // file carries the figure the box shows, not only its whole part.
        FORM14_IT("Blower RPM", Text24, Blower_RPM, Fmt_Max8),
        FORM14_IT("Crank Gear", Text22, Crank_Gear, Fmt_Max8),
        FORM14_IT("IC In Temp", Text3, IC_In_Temp, Fmt_Max8),
        FORM14_IT("IC Out Temp", Text8, IC_Out_Temp, Fmt_Max8),
        ic_loss,
        FORM14_IT("Blower Density Ratio", Text16, Blower_Density_Ratio, Fmt_Max8),
        FORM14_IT("Pressure Ratio", Text20, Pressure_Ratio, Fmt_Max8),
        Count_Key("Number of Turbos", ITZ(BOX(Form14, Text26), SV(Number_of_Turbos)),
                  Into(SV(Number_of_Turbos), BOX(Form14, Text26), Fmt_F0)),
        Option_Key("Blower Option", &Window_Option<Form14, &Form14::Option1>, blower::Unit_Count, false),
        Switch_Key("Rotary 2-Stroke", CHECK(Form14, Check2)),
        Switch_Key("Blower Graph", CHECK(Form14, Check3)),
        Switch_Key("Use VE RPM Table", CHECK(Form14, Check4)),
        Table_Key("VE RPM", &Form14::Text29),
        Text_Key("BSAC", ITT(BOX(Form14, Text35)), Box_Text(BOX(Form14, Text35))),
        Switch_Key("Use BSAC RPM Table", CHECK(Form14, Check5)),
        Table_Key("BSAC RPM", &Form14::Text34),
        Text_Key("Graph X Max", ITT(BOX(Form14, Text31)), Box_Text(BOX(Form14, Text31))),
        Text_Key("Graph Y Max", ITT(BOX(Form14, Text32)), Box_Text(BOX(Form14, Text32))),
        max_rpm,
    };
});

}  // namespace
}  // namespace pf
