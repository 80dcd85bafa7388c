// The file tools and the readers at their bounds: a dyno log ten times the points
// of a graph file, a log that fills the acceleration table and one whose records
// never rise, a file of blank lines as large as a dyno log may be, the axis swap of
// ten times the grapher's points, and the lift change of ten times a list. Each
// stops at its bound or at the end of the largest file it reads.
#include <QByteArray>
#include <QString>
#include <QStringLiteral>
#include <benchmark/benchmark.h>

#include "cam/lift_profile.h"
#include "common/file_size.h"
#include "grapher/graph_command_file.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "tools/file_tools/cam_lift_convert.h"
#include "tools/file_tools/dyno_log.h"
#include "tools/file_tools/graph_axis_swap.h"

namespace {

using namespace file_tools;

// Lines of text until the file holds at most `bytes` bytes.
QByteArray Lines_Up_To(qint64 bytes, const QByteArray& (*line)(long), long count = -1) {
    QByteArray b;
    for (long i = 0; (count < 0 || i < count) && b.size() + line(i).size() + 2 <= bytes; ++i) b += line(i) + "\r\n";
    return b;
}

Dyno_Log_Options Options(int mode) {
    Dyno_Log_Options o;
    o.Convert_Mode = mode;
    o.Record_Prefix = mode == Mode_Graph ? QStringLiteral("Line To = ") : QStringLiteral("Acceleration = ");
    o.Output_Separator = mode == Mode_Graph ? QStringLiteral(",") : QStringLiteral(" ");
    o.Delimiter = QStringLiteral(",");
    o.X = 1;
    o.Y = 2;
    return o;
}

void Convert(benchmark::State& state, const QByteArray& file, int mode) {
    rt::Script().Start();
    const Dyno_Log_Options o = Options(mode);
    int kept = 0;
    for (auto _ : state) {
        const Dyno_Log_Read r = Convert_Dyno_Log(rt::Text_Lines(file), o);
        kept = int(r.Records.size());
        benchmark::DoNotOptimize(kept);
    }
    state.counters["bytes"] = double(file.size());
    state.counters["kept"] = kept;
    rt::Script().Stop();
}

// Ten times the points of a graph file: the converter stops at the first past them.
void BM_Dyno_Log_Graph_Ten_Times(benchmark::State& state) {
    static QByteArray line;
    const QByteArray file = Lines_Up_To(
        files::Other_Program_File_Most_Bytes,
        [](long i) -> const QByteArray& { return line = QByteArray::number(qlonglong(1000 + i)) + ",300.5"; },
        10L * Graph_File_Most_Points);
    Convert(state, file, Mode_Graph);
}
BENCHMARK(BM_Dyno_Log_Graph_Ten_Times)->Unit(benchmark::kMillisecond);

// Rising records: the acceleration table is full at its 961st row.
void BM_Dyno_Log_Torque_Ten_Times(benchmark::State& state) {
    static QByteArray line;
    const QByteArray file = Lines_Up_To(
        files::Other_Program_File_Most_Bytes,
        [](long i) -> const QByteArray& { return line = QByteArray::number(qlonglong(1000 + 10 * i)) + ",300.5"; },
        9610);
    Convert(state, file, Mode_Torque);
}
BENCHMARK(BM_Dyno_Log_Torque_Ten_Times)->Unit(benchmark::kMillisecond);

// The worst a dyno log can be: as large as the tools read, every record at one RPM
// (none rises, so the table never fills and the whole file is read).
void BM_Dyno_Log_Largest_Never_Rising(benchmark::State& state) {
    static QByteArray line = "2500,300.5";
    const QByteArray file =
        Lines_Up_To(files::Other_Program_File_Most_Bytes, [](long) -> const QByteArray& { return line; });
    Convert(state, file, Mode_Torque);
}
BENCHMARK(BM_Dyno_Log_Largest_Never_Rising)->Unit(benchmark::kMillisecond);

// As large as the tools read, every line blank: each is a skipped record.
void BM_Dyno_Log_Largest_Blank_Lines(benchmark::State& state) {
    static QByteArray line;
    const QByteArray file =
        Lines_Up_To(files::Other_Program_File_Most_Bytes, [](long) -> const QByteArray& { return line; });
    Convert(state, file, Mode_Graph);
}
BENCHMARK(BM_Dyno_Log_Largest_Blank_Lines)->Unit(benchmark::kMillisecond);

// Ten times the grapher's points through the axis swap: it stops at the first past them.
void BM_Axis_Swap_Ten_Times(benchmark::State& state) {
    static QByteArray line;
    const QByteArray file = Lines_Up_To(
        Graph_File_Most_Bytes,
        [](long i) -> const QByteArray& { return line = "Line To = " + QByteArray::number(qlonglong(i)) + ",300.5"; },
        10L * Graph_File_Most_Points);
    for (auto _ : state) {
        const Axis_Swap s = Swap_Graph_Axes(rt::Text_Lines(file));
        benchmark::DoNotOptimize(s.Records_Read);
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_Axis_Swap_Ten_Times)->Unit(benchmark::kMillisecond);

// A cam-lift file as large as the lift tools read, one list: the change stops at
// the first value past the list.
void BM_Lift_Change_Largest_List(benchmark::State& state) {
    static QByteArray line = "0.4567";
    const QByteArray file =
        "intake\r\n" + Lines_Up_To(cam::Lift_File_Most_Bytes - 8, [](long) -> const QByteArray& { return line; });
    for (auto _ : state) {
        const Cam_Lift_Change c = Change_Cam_Lift(rt::Text_Lines(file), Lift_To_MM, 0);
        benchmark::DoNotOptimize(c.Records_Read);
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_Lift_Change_Largest_List)->Unit(benchmark::kMillisecond);

}  // namespace
