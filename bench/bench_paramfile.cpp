// Parameter file: writing and reading a full file (every registered section, a
// torque table of 961 rows with fuel and air columns, two road runs of 961 rows
// and notes).
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "common/shared_values.h"
#include "paramfile/notes_window.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

namespace {

struct Full_File {
    QTemporaryDir dir;
    QString path;
    Full_File() {
        rt::Script().Start();  // any message is answered, never shown
        rt::Set_App_Path(dir.path());
        Start_Program();
        for (int i = 0; i < 961; ++i) {
            const size_t r = size_t(i);
            Shared.Accel_RPM[r] = 1000 + 10 * i;  // 10 apart: read back row for row
            Shared.Accel_Torque[r] = 300 + 0.25 * i;
            Shared.Accel_Fuel[r] = 20 + 0.01 * i;
            Shared.Accel_BSFC[r] = 0.5;
            Shared.Accel_AF[r] = 12.5;
            Shared.Accel_SCFM[r] = 40 + 0.1 * i;
            Shared.Accel_BSAC[r] = 6.25;
            Shared.Road_HP_MPH[r] = 10 + 0.1 * i;
            Shared.Road_HP_MPH_Time[r] = 0.05 * i;
            Shared.Road_HP_RPM[r] = 1500 + 5 * i;
            Shared.Road_HP_RPM_Time[r] = 0.05 * i;
        }
        Shared.Accel_Count = 961;
        Shared.Road_HP_MPH_Count = 961;
        Shared.Road_HP_RPM_Count = 961;
        Notes_Text() = QStringLiteral("Engine build sheet\r\nCam 0.600 lift\r\nnotes = kept");
        path = dir.filePath(QStringLiteral("full.prm"));
        pf::Write_Parameter_File(path);
    }
    ~Full_File() {
        Reset_Program();
        rt::Set_App_Path(QString());
        rt::Script().Stop();
    }
};

void BM_Write_Parameter_File(benchmark::State& state) {
    Full_File f;
    for (auto _ : state) {
        auto err = pf::Write_Parameter_File(f.path);
        benchmark::DoNotOptimize(err);
    }
    state.counters["lines"] = double(rt::Read_Lines(f.path).value_or(QStringList()).size());
}
BENCHMARK(BM_Write_Parameter_File)->Unit(benchmark::kMillisecond);

void BM_Read_Parameter_File(benchmark::State& state) {
    Full_File f;
    for (auto _ : state) {
        auto end = pf::Read_Parameter_File(f.path);
        benchmark::DoNotOptimize(end);
    }
    if (Shared.Accel_Count != 961 || !rt::Script().Messages().isEmpty()) state.SkipWithError("the file did not read back");
}
BENCHMARK(BM_Read_Parameter_File)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void BM_Build_Parameter_Lines(benchmark::State& state) {
    Full_File f;
    for (auto _ : state) {
        auto r = pf::Build_Parameter_File();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Build_Parameter_Lines)->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// A file of one key on 30,000 lines (about 1 MB), as a script or a careless edit
// makes one: the key is set once, by its last line, so the read costs the check
// of its lines and one setting. Its argument picks the key: 0 the Quit/Done
// colour (a walk over every window), 1 the acceleration window's nitrous tick
// (its click runs), 2 the bore (a plain value), for comparison.
void BM_Read_Key_On_30000_Lines(benchmark::State& state) {
    static const char* const lines[] = {"Quit BackGround Color = 15724527", "Nitrous = Yes", "Bore = 4.125"};
    QTemporaryDir dir;
    rt::Script().Start();
    rt::Set_App_Path(dir.path());
    Start_Program();
    QStringList file;
    for (int i = 0; i < 30000; ++i) file << QString::fromLatin1(lines[state.range(0)]);
    const QString path = dir.filePath(QStringLiteral("repeated.prm"));
    rt::Write_Lines_Whole(path, file);
    for (auto _ : state) {
        auto end = pf::Read_Parameter_File(path);
        benchmark::DoNotOptimize(end);
    }
    if (!rt::Script().Messages().isEmpty()) state.SkipWithError("the file did not read");
    Reset_Program();
    rt::Set_App_Path(QString());
    rt::Script().Stop();
}
BENCHMARK(BM_Read_Key_On_30000_Lines)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}  // namespace
