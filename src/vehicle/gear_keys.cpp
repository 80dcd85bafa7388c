// Keys of the gear window (";   Data for Gears") and of the transmission gear
// ratios with the track and cornering values (";   Trans Gear Ratios"). The
// chassis window's longitudinal acceleration follows them at the same place, in
// a table of its own.
#include <QChar>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <vector>

#include "common/number_text.h"
#include "common/unit_switch.h"
#include "paramfile/key_builders.h"
#include "paramfile/param_lines.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/gear_window.h"

namespace pf {
namespace {

// WriteIT / WriteITZ of a Form5 box and its shared value, read into both.
#define FORM5_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form5, box), SV(value)), Into(SV(value), BOX(Form5, box), Fmt_Value))
#define FORM5_ITZ(key, box, value) \
    Whole_Key(key, ITZ(BOX(Form5, box), SV(value)), Into(SV(value), BOX(Form5, box), Fmt_F0))

constexpr int Gear_Lines = 18;

// "T Gear1 = 3.25" to "T Gear18 = 0.0": every gear, an empty one as 0, each ratio
// with the digits that give it back as it is held ("2.4285714285714284" where
// "0.0####" would cut it), so a read shows the figure the ratio boxes showed.
void Write_Gear_Lines(Line_Writer& w, const Key&) {
    for (int n = 1; n <= Gear_Lines; ++n)
        w.Write_Line(QStringLiteral("T Gear") + Fmt_F0(n),
                     File_Figure(Shared.Trans_Ratios[size_t(n - 1)].To_Double(), Fmt_Value));
}

// A gear line: the gear number in the seventh and eighth characters, the ratio
// text from the eleventh on.
struct Gear_Line {
    int n = 0;
    QString text;
};
// Raises when the gear number is not a whole number of 1 to 18 or the ratio is
// no number; the 19th element (past the last gear, without a box) fails too.
Gear_Line Parse_Gear_Line(const Read_Line& l) {
    const QString digits = l.Key_Line.mid(6, 2).trimmed();
    bool whole = !digits.isEmpty();
    for (QChar c : digits) whole = whole && c.isDigit();
    if (!whole) rt::Raise(rt::Err_Type_Mismatch);
    Gear_Line g{digits.toInt(), l.Key_Line.mid(10)};
    if (g.n < 1 || g.n > Gear_Lines) rt::Raise(rt::Err_Subscript);
    rt::CDbl(g.text);
    return g;
}

// The ratio is kept as its text; a text that the reader takes as a number but
// the program does not ("1e5") is kept as the number read, so that a save writes
// the ratio read. The gear's box of the acceleration window shows the number.
void Read_Gear_Line(Read_Line& l) {
    const Gear_Line g = Parse_Gear_Line(l);
    if (rt::Try([&] { Num(g.text); })) Shared.Trans_Ratios[size_t(g.n - 1)] = g.text;
    else Shared.Trans_Ratios[size_t(g.n - 1)] = rt::CDbl(g.text);
    const size_t gear = size_t(g.n - 1);
    Note_Read(&Shared.Trans_Ratios[gear]);
    // The acceleration window's gear box shows it, now or when that window loads.
    Set_Control([] { rt::Reach<Form13>(); },
                [gear, text = Fmt_Value(rt::CDbl(g.text))] { rt::the<Form13>().Text2[gear]->Set_Text(text); });
}

// "Track Size In Feet = Yes": the track size is a distance from rest in feet, as
// "Avg Rate Acc" read it last ("No": a track in miles, as the lap buttons read
// it). It follows "Track Size", so a file read in metric mode converts the track
// as the window that wrote it did; a file without the line leaves the unit as it is.
Key Track_Unit_Key() {
    Key k;
    k.Name = QStringLiteral("Track Size In Feet");
    k.What = Kind::Switch;
    k.Value_Start = 2;
    k.Write = [](Line_Writer& w, const Key& key) { w.Write_Switch(key.Name, units::Track_In_Feet()); };
    k.Check = [](Read_Line& l) {
        const QString v = l.Value().trimmed().toLower();
        if (v != QLatin1String("yes") && v != QLatin1String("no")) rt::Raise(rt::Err_Type_Mismatch);
    };
    k.Read = [](Read_Line& l) { units::Use_Track_In_Feet(l.Yes()); };
    return k;
}

Key Gear_Lines_Key() {
    Key k;
    k.Name = QStringLiteral("T Gear");
    k.How = Match::Word_Prefix;
    k.What = Kind::Other;
    k.Write = Write_Gear_Lines;
    k.Read = Read_Gear_Line;
    k.Check = [](Read_Line& l) { Parse_Gear_Line(l); };
    return k;
}

const Section_Registrar gears_section(Place::Gears, [] {
    return std::vector<Key>{
        FORM5_ITZ("Front Sprocket", Text60, Front_Sprocket),
        FORM5_ITZ("Rear Sprocket", Text61, Rear_Sprocket),
        Number_Key("Rear Gear Ratio", ITD(SV(Rear_Gear_Ratio)), Into(SV(Rear_Gear_Ratio))),
        FORM5_ITZ("Ring Gear", Text29, Ring_Gear),
        FORM5_ITZ("Pinion Gear", Text30, Pinion_Gear),
        FORM5_IT("New Rear Gear Ratio", Text34, New_Rear_Gear_Ratio),
        Number_Key("Tire Diameter", ITD(SV(Tire_Diameter)), Into(SV(Tire_Diameter))),
        FORM5_IT("New Tire Diameter", Text35, New_Tire_Diameter),
        FORM5_IT("Tire Width", Text28, Tire_Width),
        FORM5_IT("Wheel Diameter", Text36, Wheel_Diameter),
        FORM5_IT("Aspect Ratio", Text37, Aspect_Ratio),
    };
});

const Section_Registrar trans_gear_ratios_section(Place::Trans_Gear_Ratios, Main_Table, [] {
    return std::vector<Key>{
        Gear_Lines_Key(),
        FORM5_IT("Track Size", Text31, Track_Size),
        Track_Unit_Key(),
        FORM5_IT("Track Time", Text32, Track_Time),
        FORM5_IT("Turn Radius", Text38, Turn_Radius),
        Number_Key("Skid Pad Gs", ITD(SV(Skid_Pad_Gs)), Into(SV(Skid_Pad_Gs))),
    };
});

}  // namespace
}  // namespace pf
