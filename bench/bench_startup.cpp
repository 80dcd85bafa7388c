// Start-up: from nothing to the main window loaded and shown, against a bare Qt
// window with the same menu bar and 40 boxes (in its own process, of the main
// window's opening size: the same area to paint); and the parts of start-up on their
// own (the windows it creates, the default parameter file), to see where its
// time goes.
//
// BM_Process_Start measures start-up as a user meets it: a process of its own,
// from its launch to its first frame (libraries loaded, Qt and its fonts set up,
// the program's start-up, the first paint), with its peak memory. Each repetition
// starts the bare window's process and the program's one after the other, so the
// ratios compare the two under the same load.
#include <QAction>
#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLatin1Char>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/about_window.h"
#include "app/default_file.h"
#include "app/main_window.h"
#include "app/program.h"
#include "common/shared_values.h"
#include "engine/compression_gauge_window.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/vb.h"
#include "tools/equivalence_window.h"
#include "vehicle/acceleration_window.h"

namespace {

// The default parameter file a start finds: the one beside the program, or the
// program's own full file (what File > Write writes, every key of every window),
// in US units or saying "Metric Mode = ON".
enum class Full_File { None, US, Metric };

// The program folder: empty, or with the default parameter file. The file's
// values for windows that are not loaded wait for those windows, and so do the
// appearance lines (Quit/Done and help-box colours; with a saved look the font,
// colour and style lines that walk every window of their lists): start-up loads
// only the windows it needs itself, in either unit system.
struct Program_Folder {
    QTemporaryDir dir;
    explicit Program_Folder(bool with_default_file, bool with_saved_look = false, Full_File full = Full_File::None) {
        rt::Script().Start();
        rt::Set_App_Path(dir.path());
        if (full != Full_File::None) {
            Reset_Program();
            rt::the<Main>();
            QStringList lines = pf::Build_Parameter_File().Lines;
            Reset_Program();
            for (QString& l : lines)
                if (l.startsWith(QStringLiteral("Metric Mode =")))
                    l = full == Full_File::Metric ? QStringLiteral("Metric Mode = ON") : QStringLiteral("Metric Mode = OFF");
            rt::Write_Lines_Whole(dir.filePath(QStringLiteral("zxqvwu00.prm")), lines);
        } else if (with_default_file) {
            QStringList lines = Default_Parameter_File_Lines();
            Reset_Program();
            if (with_saved_look)
                for (QString& l : lines) {
                    if (l.startsWith(QStringLiteral("Entry Box Font Size")) ||
                        l.startsWith(QStringLiteral("Label Box Font Size")) ||
                        l.startsWith(QStringLiteral("Command Button Font Size")))
                        l = l.section(QLatin1Char('='), 0, 0) + QStringLiteral("= 11");
                    else if (l.startsWith(QStringLiteral("BackGround Color")))
                        l = QStringLiteral("BackGround Color = 12648447");
                    else if (l.startsWith(QStringLiteral("Label Box Color")))
                        l = QStringLiteral("Label Box Color = 8388608");
                    else if (l.startsWith(QStringLiteral("Entry Box Alignment")))
                        l = QStringLiteral("Entry Box Alignment = 2");
                }
            rt::Write_Lines_Whole(dir.filePath(QStringLiteral("zxqvwu00.prm")), lines);
        }
    }
    ~Program_Folder() {
        Reset_Program();
        rt::Set_App_Path(QString());
        rt::Script().Stop();
    }
};

void Startup(benchmark::State& state, bool with_default_file, bool with_saved_look = false) {
    Program_Folder folder(with_default_file, with_saved_look);
    for (auto _ : state) {
        Start_Program();
        QCoreApplication::processEvents();
        state.PauseTiming();
        Reset_Program();
        state.ResumeTiming();
    }
}

void BM_Startup(benchmark::State& state) { Startup(state, true); }
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

void BM_Startup_With_Saved_Look(benchmark::State& state) { Startup(state, true, true); }
BENCHMARK(BM_Startup_With_Saved_Look)->Unit(benchmark::kMillisecond);

void BM_Startup_Without_Default_File(benchmark::State& state) { Startup(state, false); }
BENCHMARK(BM_Startup_Without_Default_File)->Unit(benchmark::kMillisecond);

// The same menu bar as the main window's, copied item by item.
void Copy_Menu(QMenu* to, const QMenu* from) {
    for (QAction* a : from->actions()) {
        if (a->isSeparator()) to->addSeparator();
        else if (a->menu()) Copy_Menu(to->addMenu(a->text()), a->menu());
        else to->addAction(a->text());
    }
}

// A bare Qt window: the menu bar of the main window and 40 boxes.
void BM_Bare_Window(benchmark::State& state) {
    Program_Folder folder(false);
    Main& m = Start_Program();
    QMenuBar source;  // a copy that outlives the main window
    for (QAction* a : m.findChild<QMenuBar*>()->actions()) {
        if (a->menu()) Copy_Menu(source.addMenu(a->text()), a->menu());
        else source.addAction(a->text());
    }
    Reset_Program();
    for (auto _ : state) {
        auto* w = new QMainWindow;
        for (QAction* a : source.actions()) {
            if (a->menu()) Copy_Menu(w->menuBar()->addMenu(a->text()), a->menu());
            else w->menuBar()->addAction(a->text());
        }
        auto* body = new QWidget;
        auto* grid = new QGridLayout(body);
        for (int i = 0; i < 40; ++i) grid->addWidget(new QLineEdit(QStringLiteral("4.000")), i / 4, i % 4);
        w->setCentralWidget(body);
        w->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Bare_Window)->Unit(benchmark::kMillisecond);

// The main window's menu bar as the bare start-up probe reads it: one entry a
// line, two spaces of indent per level, " >" after a menu, "-" a separator.
void List_Menu(QTextStream& out, const QList<QAction*>& actions, int depth) {
    const QString indent(depth * 2, QLatin1Char(' '));
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out << indent << "-\n";
        } else if (a->menu()) {
            out << indent << a->text() << " >\n";
            List_Menu(out, a->menu()->actions(), depth + 1);
        } else {
            out << indent << a->text() << "\n";
        }
    }
}

struct Process_Run {
    double wall_ms = 0, cpu_ms = 0, peak_mib = 0;
    bool ok = false;
};

// Starts a probe beside the benchmarks and waits for it to end after its first frame.
Process_Run Run_Probe(const QString& program, const QStringList& arguments) {
    std::vector<std::string> args{program.toStdString()};
    for (const QString& a : arguments) args.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + QDir::tempPath().toStdString()};
    for (const char* keep : {"PATH", "HOME", "LANG", "LC_ALL", "FONTCONFIG_PATH"})
        if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The probe's output (its peak memory) comes through a pipe; a process
    // started from this one would inherit this one's peak in the kernel's count.
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Process_Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0;
    close(out[1]);
    if (started) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            run.cpu_ms = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        QByteArray text;
        char buffer[256];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        const qsizetype at = text.indexOf("VmHWM:");
        if (at < 0) run.ok = false;
        else run.peak_mib = text.mid(at + 6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    close(out[0]);
    posix_spawn_file_actions_destroy(&files);
    return run;
}

// Keeps this process, and so the probes it starts, on the processor it runs on
// while it lives: both probes of a pair then run on the same processor.
class One_Processor {
public:
    One_Processor() {
        CPU_ZERO(&saved_);
        const int here = sched_getcpu();
        if (here < 0 || sched_getaffinity(0, sizeof saved_, &saved_) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(here, &one);
        pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~One_Processor() {
        if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
    }
    One_Processor(const One_Processor&) = delete;
    One_Processor& operator=(const One_Processor&) = delete;

private:
    cpu_set_t saved_;
    bool pinned_ = false;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Process_Start(benchmark::State& state, bool with_default_file, bool with_saved_look,
                   Full_File full = Full_File::None) {
    const QString here = QCoreApplication::applicationDirPath();
    Program_Folder folder(with_default_file, with_saved_look, full);
    const QString menu_list = folder.dir.filePath(QStringLiteral("menus.txt"));
    QString size;  // the main window's opening size, for the bare window
    {
        Main& m = Start_Program();
        QCoreApplication::processEvents();
        size = QStringLiteral("%1x%2").arg(m.width()).arg(m.height());
        QFile f(menu_list);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            state.SkipWithError("cannot write the menu list");
            return;
        }
        QTextStream out(&f);
        List_Menu(out, m.findChild<QMenuBar*>()->actions(), 0);
        Reset_Program();
    }
    // Each pair runs under the same load, on one processor; the medians keep a
    // pair that a busy moment of the machine slowed from deciding the figures.
    // A first pair, not counted, brings both programs' files into memory.
    const One_Processor pinned;
    Run_Probe(here + QStringLiteral("/torvel_start_bare"), {menu_list, size});
    Run_Probe(here + QStringLiteral("/torvel_start_program"), {folder.dir.path()});
    std::vector<double> wall, cpu, peak, bare_wall, bare_peak, wall_ratio, cpu_ratio;
    for (auto _ : state) {
        const Process_Run bare = Run_Probe(here + QStringLiteral("/torvel_start_bare"), {menu_list, size});
        const Process_Run program = Run_Probe(here + QStringLiteral("/torvel_start_program"), {folder.dir.path()});
        if (!bare.ok || !program.ok) {
            state.SkipWithError("a start-up probe did not reach its first frame");
            return;
        }
        state.SetIterationTime(program.wall_ms / 1e3);
        wall.push_back(program.wall_ms), cpu.push_back(program.cpu_ms), peak.push_back(program.peak_mib);
        bare_wall.push_back(bare.wall_ms), bare_peak.push_back(bare.peak_mib);
        wall_ratio.push_back(program.wall_ms / bare.wall_ms), cpu_ratio.push_back(program.cpu_ms / bare.cpu_ms);
    }
    state.counters["wall_ms"] = Median(wall);
    state.counters["bare_ms"] = Median(bare_wall);
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["wall_x_bare"] = Median(wall_ratio);
    state.counters["cpu_x_bare"] = Median(cpu_ratio);
    state.counters["peak_MiB"] = Median(peak);
    state.counters["bare_peak_MiB"] = Median(bare_peak);
    state.counters["peak_x_bare"] = Median(peak) / Median(bare_peak);
}

void BM_Process_Start(benchmark::State& state) { Process_Start(state, true, false); }
BENCHMARK(BM_Process_Start)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
void BM_Process_Start_With_Saved_Look(benchmark::State& state) { Process_Start(state, true, true); }
BENCHMARK(BM_Process_Start_With_Saved_Look)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
void BM_Process_Start_Without_Default_File(benchmark::State& state) { Process_Start(state, false, false); }
BENCHMARK(BM_Process_Start_Without_Default_File)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
// A default file the program wrote itself: every key, the values of every window
// waiting for it.
void BM_Process_Start_With_Full_File(benchmark::State& state) { Process_Start(state, true, false, Full_File::US); }
BENCHMARK(BM_Process_Start_With_Full_File)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
// The same file saying "Metric Mode = ON": the switch at the end of the read
// converts the shared values and the loaded windows; the windows that wait take
// their values in US units when they load and convert them then.
void BM_Process_Start_With_Metric_File(benchmark::State& state) {
    Process_Start(state, true, false, Full_File::Metric);
}
BENCHMARK(BM_Process_Start_With_Metric_File)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

// Windows created on their own: the About window, which start-up creates beside
// the main window, and windows whose start-up values wait until they open.
template <class F>
void BM_Create_Window(benchmark::State& state) {
    Program_Folder folder(false);
    for (auto _ : state) {
        rt::the<F>();
        state.PauseTiming();
        Reset_Program();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_Create_Window, Form15)->Name("BM_Create_Window/About")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Create_Window, Form10)->Name("BM_Create_Window/Equivalence")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Create_Window, Form12)->Name("BM_Create_Window/Compression_Gauge")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Create_Window, Form13)->Name("BM_Create_Window/Acceleration")->Unit(benchmark::kMillisecond);

// The default parameter file read into a started program.
void BM_Read_Default_File(benchmark::State& state) {
    Program_Folder folder(true);
    Start_Program();
    const QString path = rt::App_File(QStringLiteral("zxqvwu00.prm"));
    for (auto _ : state) benchmark::DoNotOptimize(Read_Default_Parameter_File(path));
}
BENCHMARK(BM_Read_Default_File)->Unit(benchmark::kMillisecond);

// The program's own full file (File > Write under the default name, ~940 lines)
// read into a started program: what such a default file adds to start-up. Most
// of it is the check and the setting of each line (a number read once, a key
// found without copying its line); a colour line walks no window's layout.
void BM_Read_Full_Default_File(benchmark::State& state) {
    Program_Folder folder(true, false, Full_File::US);
    Start_Program();
    const QString path = rt::App_File(QStringLiteral("zxqvwu00.prm"));
    for (auto _ : state) benchmark::DoNotOptimize(Read_Default_Parameter_File(path));
}
BENCHMARK(BM_Read_Full_Default_File)->Unit(benchmark::kMillisecond);

// In a decimal-comma locale start-up also says so in an information box (answered
// by the script) and keeps the calculator windows' conversion until they load.
void BM_Startup_Decimal_Comma(benchmark::State& state) {
    Program_Folder folder(true);
    const rt::Number_Locale saved = rt::Locale();
    rt::Locale().Decimal = QChar(',');
    rt::Locale().Group = QChar('.');
    for (auto _ : state) {
        Start_Program();
        state.PauseTiming();
        Reset_Program();
        state.ResumeTiming();
    }
    rt::Locale() = saved;
}
BENCHMARK(BM_Startup_Decimal_Comma)->Unit(benchmark::kMillisecond);

}  // namespace
