// The record sections at the end of the file: the torque table (always written,
// read with its unit variants) and the two logged road runs (written only when
// they hold rows; their keys are matched in their exact case).
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <exception>
#include <vector>

#include "common/shared_values.h"
#include "paramfile/key_builders.h"
#include "paramfile/records.h"

namespace pf {
namespace {

// Adds a record through `add`, or counts it when its table is full. The first
// record that finds the table full fails as any bad line does (the reader's two
// messages, and Cancel ends the read); every later one is counted without a
// message. A record whose filled-in rows reach the end of the table counts too.
template <class Table, class Add>
Record_Result Add_Or_Count(Table& table, int& left_out, const Add& add) {
    if (table.Count >= Table_Rows && left_out > 0) {
        ++left_out;
        return Record_Result::Added;
    }
    try {
        return add();
    } catch (const std::exception&) {
        if (table.Count >= Table_Rows) ++left_out;
        throw;
    }
}

Key Torque_Key(const QString& name, Torque_Unit unit, bool written) {
    Key k;
    k.Name = name;
    k.What = Kind::Record;
    if (written)
        k.Write = [](Line_Writer& w, const Key&) {
            const int n = std::clamp(int(Shared.Accel_Count), 0, Table_Rows);
            for (int i = 0; i < n; ++i) {
                Shared.Report_Text = Torque_Record_Line(i);
                w.WriteIT2();
            }
        };
    k.Read = [unit](Read_Line& l) {
        Read_Context& c = l.Context;
        c.Torque_Records = true;
        if (Add_Or_Count(c.Torque, c.Torque_Left_Out, [&] {
                return Add_Torque_Record(c.Torque, unit, l.Key_Line, c.Fill_Torque_Gaps);
            }) == Record_Result::Bypassed)
            l.Context.Bypass(QStringLiteral("RPM is Lower Than Last - Record By passed # - "));
    };
    return k;
}

// "Fill Torque Gaps = No" before the rows: the table is the program's own, and a
// read gives it back as it was, row for row. A file without the line (the records
// of another program, a converted dyno log) has its gaps of 200 RPM or more
// filled. The line is taken in the check of the file, as the records are, so it
// counts for the records after it; it sets nothing but that read's own table.
Key Fill_Gaps_Key() {
    Key k;
    k.Name = QStringLiteral("Fill Torque Gaps");
    k.What = Kind::Other;
    k.Value_Start = 2;
    k.Write = [](Line_Writer& w, const Key& key) {
        if (Shared.Accel_Count > 0) w.Write_Switch(key.Name, false);
    };
    k.Check = [](Read_Line& l) { l.Context.Fill_Torque_Gaps = l.Yes(); };
    k.Read = [](Read_Line&) {};
    return k;
}

Key Road_Key(const QString& name, bool by_mph) {
    Key k;
    k.Name = name;
    k.How = Match::Exact_Case;
    k.What = Kind::Record;
    k.Write = [by_mph](Line_Writer& w, const Key&) {
        const int n = std::clamp(int(by_mph ? Shared.Road_HP_MPH_Count : Shared.Road_HP_RPM_Count), 0, Table_Rows);
        for (int i = 0; i < n; ++i) {
            Shared.Report_Text = by_mph ? Road_MPH_Record_Line(i) : Road_RPM_Record_Line(i);
            w.WriteIT2();
        }
    };
    k.Read = [by_mph](Read_Line& l) {
        Road_Run& run = by_mph ? l.Context.Road_MPH : l.Context.Road_RPM;
        int& left_out = by_mph ? l.Context.Road_MPH_Left_Out : l.Context.Road_RPM_Left_Out;
        if (Add_Or_Count(run, left_out, [&] { return Add_Road_Record(run, l.Key_Line); }) == Record_Result::Bypassed)
            l.Context.Bypass(by_mph ? QStringLiteral("Either MPH or Time is Lower Than or Equal to Last - Record By passed # - ")
                                    : QStringLiteral("Either RPM or Time is Lower Than or Equal to Last - Record By passed # - "));
    };
    return k;
}

const Section_Registrar torque_section(Place::Torque_Table, [] {
    return std::vector<Key>{
        Fill_Gaps_Key(),
        Torque_Key(QStringLiteral("Acceleration"), Torque_Unit::Lb_Ft, true),
        Torque_Key(QStringLiteral("Accelerat HP"), Torque_Unit::HP, false),
        Torque_Key(QStringLiteral("Accelerat NM"), Torque_Unit::Nm, false),
        Torque_Key(QStringLiteral("Accelerat KW"), Torque_Unit::kW, false),
        Torque_Key(QStringLiteral("Accelerat PS"), Torque_Unit::PS, false),
    };
});

const Section_Registrar road_mph_section(
    Place::Road_HP_MPH, [] { return std::vector<Key>{Road_Key(QStringLiteral("Road HP"), true)}; },
    [] { return Shared.Road_HP_MPH_Count > 0; });

const Section_Registrar road_rpm_section(
    Place::Road_HP_RPM, [] { return std::vector<Key>{Road_Key(QStringLiteral("ROad HP"), false)}; },
    [] { return Shared.Road_HP_RPM_Count > 0; });

}  // namespace
}  // namespace pf
