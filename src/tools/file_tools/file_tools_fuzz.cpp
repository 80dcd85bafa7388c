// Every reader of the file tools over the same bytes.
#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>

#include "runtime/files.h"
#include "tools/file_tools/cam_lift_convert.h"
#include "tools/file_tools/dyno_file_import.h"
#include "tools/file_tools/dyno_log.h"
#include "tools/file_tools/graph_axis_swap.h"
#include "tools/file_tools/tool_text.h"

namespace file_tools {

int Fuzz_File_Tools(const uint8_t* Data, size_t Size) {
    const QByteArray bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    // The lines as each tool takes them from a file, one at a time.
    auto lines = [&bytes] { return rt::Text_Lines(bytes); };
    for (const char* delimiter : {",", " ", "\t", "t", ";"}) {
        for (int mode : {int(Mode_Graph), int(Mode_Torque), int(Mode_Dyno_Sheet)}) {
            Dyno_Log_Options o;
            o.Convert_Mode = mode;
            o.Delimiter = QString::fromLatin1(delimiter);
            o.Fuel_Mode = mode == Mode_Dyno_Sheet ? Fuel_A_Plus_B : Fuel_Own;
            o.X = 1;
            o.Y = 2;
            o.A = 3;
            o.B = Field_Count;
            const Dyno_Log_Read r = Convert_Dyno_Log(lines(), o);
            if (r.Records.size() > Record_Limit || r.Records_Read < r.Records.size()) __builtin_trap();
            const Dyno_Log_Output out = Dyno_Log_File(o, r, QStringLiteral("color = red"));
            if (out.Lines.size() < r.Records.size()) __builtin_trap();
        }
    }
    for (int mode = Lift_To_MM; mode <= Lift_By_Amount; ++mode) {
        // Every list of the copy holds no more values than the lift reader takes back.
        int values = 0;
        for (const QString& l : Change_Cam_Lift(lines(), mode, 1.025).Records) {
            if (!Is_Cam_Lift_Text_Line(l)) ++values;
            else if (l.left(6).toLower() == QLatin1String("intake") || l.left(7).toLower() == QLatin1String("exhaust"))
                values = 0;
            if (values > Cam_Lift_Value_Limit) __builtin_trap();
        }
    }
    if (Read_S96_Lift(lines()).Lift.size() > size_t(S96_Value_Limit + 2)) __builtin_trap();
    {
        // The swap keeps at most the grapher's points.
        int points = 0;
        for (const QString& l : Swap_Graph_Axes(lines()).Records)
            for (const char* p : {"y = ", "line to = ", "line = ", "circle = "})
                if (l.startsWith(QLatin1String(p), Qt::CaseInsensitive)) ++points;
        if (points > Graph_File_Most_Points) __builtin_trap();
    }
    for (const char* name : {"fuzz.dyn", "fuzz.cqu", "fuzz.dym", "fuzz.txt"})
        if (Import_Dyno_File(QString::fromLatin1(name), lines()).Records.size() > Record_Limit) __builtin_trap();
    return 0;
}

}  // namespace file_tools
