// Keys of the acceleration window (Form13): ";   Acceleration / Top Speed" with the
// per-gear shift points, shift times, tire growth and power losses, then its CVT,
// nitrous, throttle-stop and graph / dyno-sheet sections. Two switches are shared
// with other windows: "Automatic Trans" with the ET window, "Use Primary Drive"
// with the gear window. These places belong to the reader's second error group,
// except ten keys of the first section that end the read when they fail.
#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "paramfile/key_builders.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

namespace pf {
namespace {

Key Make(const QString& name, Kind kind, Writer w, Reader r, int value_start = 1) {
    Key k;
    k.Name = name;
    k.What = kind;
    k.Value_Start = value_start;
    k.Write = std::move(w);
    k.Read = std::move(r.Read);
    k.Check = std::move(r.Check);
    return k;
}

Key First_Group(Key k) {
    k.Group_Override = true;
    k.Group = Error_Group::First;
    return k;
}

Form13& F13() { return rt::the<Form13>(); }

// ---------------------------------------------------------------- per-gear lines

struct Gear_Key {
    const char* name;       // as written ("Shift RPM")
    int position;           // 1-based position of the gear number in the lower-cased line
    QChar separator;        // after a one-digit gear number
    int lines;              // lines written (gears 1 .. lines)
    bool shift;             // "n-n+1" in the key
};

// The element and the box of gear n (1-based) for each key; no box for the gears
// the window has no row for.
Variant_Value& Gear_Element(const QString& name, int n) {
    Shared_Values& S = Shared;
    const size_t i = size_t(n - 1);
    if (name == QLatin1String("Shift RPM")) return S.Shift_RPM[i];
    if (name == QLatin1String("Shift Time")) return S.Shift_Time[i];
    if (name == QLatin1String("Tire Growth")) return S.Tire_Growth[i];
    return S.Power_Loss[i];
}

rt::TextBox* Gear_Box(const QString& name, int n) {
    Form13& f = F13();
    const int i = n - 1;
    if (name == QLatin1String("Shift RPM")) return i < 17 ? f.Text22[size_t(i)] : nullptr;
    if (name == QLatin1String("Shift Time")) return i < 17 ? f.Text52[size_t(i)] : nullptr;
    if (name == QLatin1String("Tire Growth")) return i < 18 ? f.Text32[size_t(i)] : nullptr;
    return i < 18 ? f.Text13[size_t(i)] : nullptr;
}

// Tire growth and power loss are written from the arrays that a run fills from
// the boxes. An element no run or file has filled yet is written from its box, so
// that saving and reading back keeps what the boxes show.
double Growth_Or_Loss(const QString& name, int n) {
    const Variant_Value& e = Gear_Element(name, n);
    if (!e.Is_Empty()) return e.To_Double();
    const rt::TextBox* box = Gear_Box(name, n);
    return box ? Box_Number(box) : 0;
}

// Whether the window has a box for gear n of the key (1-based).
bool Has_Gear_Box(const QString& name, int n) {
    const int rows = name == QLatin1String("Shift RPM") || name == QLatin1String("Shift Time") ? 17 : 18;
    return n >= 1 && n <= rows;
}

// One per-gear line as the reader takes it: the gear number and the value text.
struct Gear_Line {
    int Gear = 0;
    QString Value;
    double Number = 0;
};

// Takes a per-gear line apart; raises, before anything is set, for a gear number
// that is no whole number from 1 to 19, a gear the window has no box for, or a
// value that is no number.
Gear_Line Parse_Gear_Line(const Gear_Key& g, const QString& name, const Read_Line& l) {
    // The gear number: two characters, or one when the key's separator follows it.
    const QString& line = l.Key_Line;
    const int p = g.position;
    const int take = rt::Mid(line, p + 1, 1) == QString(g.separator) ? 1 : 2;
    QString digits = rt::Mid(line, p, take);
    digits.remove(QLatin1Char(' '));
    const double gear = rt::CDbl(digits);
    if (gear != std::floor(gear) || gear < 1 || gear > 19) rt::Raise(rt::Err_Subscript);
    Gear_Line r;
    r.Gear = int(gear);
    if (!Has_Gear_Box(name, r.Gear)) rt::Raise(rt::Err_Subscript);  // the window has no row for this gear
    // The value: everything after the first "=" from position 11 on, unchanged.
    const int eq = rt::InStr(line, QStringLiteral("="), 11);
    if (eq <= 0) rt::Raise(rt::Err_Type_Mismatch);
    r.Value = line.mid(eq);
    r.Number = Num(r.Value);
    return r;
}

Key Per_Gear_Key(const Gear_Key g) {
    const QString name = QString::fromLatin1(g.name);
    Key k = Make(
        name, Kind::Other,
        [g, name](Line_Writer& w, const Key&) {
            for (int n = 1; n <= g.lines; ++n) {
                QString key = name + ' ' + Fmt_F0(n);
                if (g.shift) key += '-' + Fmt_F0(n + 1);
                QString value;
                if (name == QLatin1String("Shift RPM")) value = Fmt_F0(Box_Number(Gear_Box(name, n)));
                else if (name == QLatin1String("Shift Time")) value = File_Figure(Box_Number(Gear_Box(name, n)), Fmt_Value);
                else value = File_Figure(Growth_Or_Loss(name, n), Fmt_Value);
                w.Write_Line(key, value);
            }
        },
        Reader(
            [g, name](Read_Line& l) {
                const Gear_Line v = Parse_Gear_Line(g, name, l);
                Gear_Element(name, v.Gear) = v.Value;
                // The box shows every digit the line carries, so that the box the
                // writer takes writes the line back as it was read.
                const QString text =
                    name == QLatin1String("Shift RPM") ? Fmt_F0(v.Number) : Fmt_Exact(v.Number, Fmt_Max8);
                Set_Control([] { rt::Reach<Form13>(); },
                            [name, gear = v.Gear, text] { Read_Into_Box(Gear_Box(name, gear), text); });
            },
            [g, name](Read_Line& l) { Parse_Gear_Line(g, name, l); }));
    k.How = Match::Word_Prefix;
    return k;
}

// ---------------------------------------------------------------- shared switches

Key Shared_Switch(const QString& name, rt::CheckBox* (*here)(), rt::CheckBox* (*there)()) {
    return Make(
        name, Kind::Switch,
        [here, there](Line_Writer& w, const Key& k) {
            w.Write_Switch(k.Name, here()->Value() == 1 || there()->Value() == 1);
        },
        [here, there](Read_Line& l) {
            const int v = l.Yes() ? 1 : 0;
            Set_Control([here] { here(); }, [here, v] { here()->Set_Value(v); }, true);
            Set_Control([there] { there(); }, [there, v] { there()->Set_Value(v); }, true);
        },
        2);
}

// ---------------------------------------------------------------- nitrous stage lines

std::array<rt::TextBox*, 14>& Stage_Column(int c) {
    Form13& f = F13();
    switch (c) {
    case 0: return f.Text90;
    case 1: return f.Text91;
    case 2: return f.Text92;
    case 3: return f.Text93;
    default: return f.Text94;
    }
}

void Write_Stages(Line_Writer& w, const Key& k) {
    for (size_t r = 0; r < 14; ++r) {
        QStringList fields;
        for (int c = 0; c < 5; ++c) {
            const double v = Box_Number(Stage_Column(c)[r]);
            // Gear stages are whole numbers; the timed stages keep their times.
            const bool time = r >= 7 && (c == 0 || c == 2 || c == 4);
            fields << (time ? Fmt_Max8(v) : Fmt_F0(v));
        }
        w.Write_Line(k.Name, fields.join(' '));
    }
}

// The five numbers of a stage line; raises when there are fewer or one is none.
std::array<double, 5> Stage_Fields(const Read_Line& l) {
    // Fields split at the reader's delimiter; a run of delimiters counts as one.
    const QString& line = l.Key_Line;
    const QString d = Shared.Delimiter.isEmpty() ? QStringLiteral(" ") : Shared.Delimiter;
    auto first_not_blank = [&](int from) {
        while (from <= line.size() && rt::Mid(line, from, 1) == d) ++from;
        return from;
    };
    std::array<double, 5> v{};
    int p = first_not_blank(13);
    int e = rt::InStr(line, d, p);
    if (e <= 0) rt::Raise(rt::Err_Type_Mismatch);  // a single field
    v[0] = Num(rt::Mid(line, 14, e - 14));
    for (int f = 1; f < 5; ++f) {
        if (e <= 0) rt::Raise(rt::Err_Type_Mismatch);  // fewer than five fields
        p = first_not_blank(e + 1);
        e = rt::InStr(line, d, p);
        const QString field = e > 0 ? rt::Mid(line, p, e - p) : rt::Mid(line, p);
        v[size_t(f)] = Num(field);
    }
    return v;
}

void Read_Stage(Read_Line& l, int row) {
    const std::array<double, 5> v = Stage_Fields(l);
    Set_Control([] { rt::Reach<Form13>(); }, [v, row] {
        for (int c = 0; c < 5; ++c) Read_Into_Box(Stage_Column(c)[size_t(row)], rt::Str_Locale(v[size_t(c)]));
    });
}

Key Ignored(const QString& name) {
    // A key of an earlier layout: the line counts as handled, nothing changes.
    return Make(name, Kind::Other, {}, [](Read_Line&) {});
}

// ---------------------------------------------------------------- the tables

#define F13_BOX(box) BOX(Form13, box)
#define F13_IT(key, box, value, fmt) \
    Number_Key(key, IT(F13_BOX(box), SV(value)), Into(SV(value), F13_BOX(box), fmt))

const Section_Registrar acceleration_section(Place::Acceleration, [] {
    std::vector<Key> keys = {
        First_Group(Number_Key("Tire Rolling Resistance", ITD_Of_Box(F13_BOX(Text66)),
                               Into_Box(F13_BOX(Text66), Fmt_Value))),
        First_Group(F13_IT("Coefficient of Drag", Text64, Coefficient_of_Drag, Fmt_Value)),
        First_Group(F13_IT("Frontal Area", Text65, Frontal_Area, Fmt_Value)),
        First_Group(F13_IT("Veh Width", Text10, Veh_Width, Fmt_Value)),
        First_Group(Number_Key("Track BP", ITD(SV(Track_BP)), Into(SV(Track_BP)))),
        First_Group(Number_Key("Shift Torque", ITD_Of_Box(F13_BOX(Text72)), Into_Box(F13_BOX(Text72), Fmt_Value))),
        First_Group(F13_IT("Veh Height", Text11, Veh_Height, Fmt_Value)),
        F13_IT("Percent Drive Train Power Loss", Text47, Percent_Drive_Train_Power_Loss, Fmt_Value),
        F13_IT("Percent Rear End Power Loss", Text28, Percent_Rear_End_Power_Loss, Fmt_Value),
        Number_Key("Tire Rolling Radius", IT(F13_BOX(Text49), SV(Tire_Rolling_Radius)), Into(SV(Tire_Rolling_Radius))),
        F13_IT("Dyno Correction", Text67, Dyno_Correction, Fmt_Value),
        Whole_Key("Launch RPM", ITZ(F13_BOX(Text69), SV(Launch_RPM)), Into(SV(Launch_RPM), F13_BOX(Text69), Fmt_F0)),
        Per_Gear_Key({"Shift RPM", 11, QChar('-'), 17, true}),
        Per_Gear_Key({"Shift Time", 12, QChar('-'), 17, true}),
        Per_Gear_Key({"Tire Growth", 13, QChar(' '), 18, false}),
        Per_Gear_Key({"Power Loss", 12, QChar('-'), 18, false}),
        Whole_Key("Trans Gear", ITZ(F13_BOX(Text12), SV(Trans_Gear)), Into(SV(Trans_Gear), F13_BOX(Text12), Fmt_F0)),
        F13_IT("RollOut", Text29, RollOut, Fmt_Max8),
        F13_IT("Coefficient of Mu", Text42, Coefficient_of_Mu, Fmt_Value),
        Whole_Key("Converter Stall Speed", ITZ(F13_BOX(Text30), SV(Converter_Stall_Speed)),
                  Into(SV(Converter_Stall_Speed), F13_BOX(Text30), Fmt_F0)),
        F13_IT("Torque Multiplier", Text31, Torque_Multiplier, Fmt_Max8),
        Number_Key("Wind Speed", ITT(F13_BOX(Text37)), Into_Box(F13_BOX(Text37), Fmt_Max8)),
        Number_Key("Wind Direction", ITT(F13_BOX(Text38)), Into_Box(F13_BOX(Text38), Fmt_Max8)),
        Shared_Switch("Automatic Trans", CHECK(Form3, Check2), CHECK(Form13, Check1)),
        First_Group(Number_Key("Converter Slippage", IT(F13_BOX(Text41), SV(Converter_Slippage)),
                               Into(SV(Converter_Slippage)))),
        First_Group(
            Number_Key("Primary Drive", IT(F13_BOX(Text62), SV(Primary_Drive)), Into(SV(Primary_Drive)))),
        First_Group(Shared_Switch("Use Primary Drive", CHECK(Form5, Check2), CHECK(Form13, Check2))),
        Switch_Key("Hood Scoop", CHECK(Form13, Check4)),
        Switch_Key("RPM Acce Rate", CHECK(Form13, Check7)),
    };
    return keys;
});

const Section_Registrar cvt_section(Place::CVT, [] {
    return std::vector<Key>{
        Whole_Key("CVT RPM", ITT(F13_BOX(Text77)), Into_Box(F13_BOX(Text77), Fmt_F0)),
        Number_Key("CVT Power Loss", ITT(F13_BOX(Text78)), Into_Box(F13_BOX(Text78), Fmt_Max8)),
    };
});

const Section_Registrar nitrous_section(Place::Acceleration_Nitrous, [] {
    return std::vector<Key>{
        Rows_Key("Nitrous MS", Kind::Row, 0, 14, &Write_Stages, &Read_Stage,
                 [](Read_Line& l) { Stage_Fields(l); }),
        Make(
            "Nitrous", Kind::Switch, Switch_Of(CHECK(Form13, Check3)),
            [](Read_Line& l) {
                // The stages are taken as the boxes stand, as "Done" takes them.
                Set_Control([] { rt::Reach<Form13>(); },
                            [yes = l.Yes()] {
                                F13().Check3->Set_Value(yes ? 1 : 0);
                                if (yes) F13().Command9_Click();
                            },
                            true);
            },
            2),
        Switch_Key("Nitrous RWHP", CHECK(Form13, Check5)),
        Ignored("nitrous hp"),
        Ignored("nitrous rpm"),
        Ignored("nitrous pc"),
        Ignored("nitrous full"),
        Ignored("nitrous p"),
    };
});

const Section_Registrar throttle_stop_section(Place::Throttle_Stop, [] {
    return std::vector<Key>{
        Switch_Key("Throttle Stop", CHECK(Form13, Check6)),
        Whole_Key("Throttle Stop RPM", ITZZ_Of_Box(F13_BOX(Text79)), Into_Box(F13_BOX(Text79), Fmt_F0)),
        Number_Key("Throttle Stop Time", ITT(F13_BOX(Text80)), Into_Box(F13_BOX(Text80), Fmt_Max8)),
    };
});

const Section_Registrar graphing_section(Place::Graphing_Dyno_Sheet, [] {
    return std::vector<Key>{
        Number_Key("Dyno BP", ITD_Of_Box(F13_BOX(Text83)), Into_Box(F13_BOX(Text83), Fmt_Max8)),
        Number_Key("Dyno VP", ITD_Of_Box(F13_BOX(Text84)), Into_Box(F13_BOX(Text84), Fmt_Max8)),
        Number_Key("Dyno Temp", ITD_Of_Box(F13_BOX(Text85)), Into_Box(F13_BOX(Text85), Fmt_Max8)),
        Text_Key("Smooth HP Graph", ITT(F13_BOX(Text40)), Box_Text(F13_BOX(Text40))),
        Number_Key("Graph Dyno X High", ITT(F13_BOX(Text7)), Into_Box(F13_BOX(Text7), Fmt_Max8)),
        Number_Key("Graph Dyno Y High", ITT(F13_BOX(Text39)), Into_Box(F13_BOX(Text39), Fmt_Max8)),
        Number_Key("Graph Dyno Y Low", ITT(F13_BOX(Text3)), Into_Box(F13_BOX(Text3), Fmt_Max8)),
        Switch_Key("Coast Gs", CHECK(Form13, Check8)),
        Switch_Key("Compact Text Report", CHECK(Form13, Check9)),
    };
});

}  // namespace
}  // namespace pf
