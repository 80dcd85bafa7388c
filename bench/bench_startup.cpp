// Start-up: from nothing to the main window loaded and shown, against a bare Qt
// window with the same menu bar and 40 boxes; and the parts of start-up on their
// own (the windows it creates, the default parameter file), to see where its
// time goes.
#include <QAction>
#include <QChar>
#include <QCoreApplication>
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
#include <QWidget>
#include <benchmark/benchmark.h>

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

// The program folder: empty, or with the default parameter file. The file's
// values for windows that are not loaded wait for those windows, and so do the
// appearance lines (Quit/Done and help-box colours; with a saved look the font,
// colour and style lines that walk every window of their lists): start-up loads
// only the windows it needs itself.
struct Program_Folder {
    QTemporaryDir dir;
    explicit Program_Folder(bool with_default_file, bool with_saved_look = false) {
        rt::Script().Start();
        rt::Set_App_Path(dir.path());
        if (with_default_file) {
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

// The windows that start-up creates, each on its own.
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

// In a decimal-comma locale start-up also creates and converts the calculator
// windows (its information box answered by the script).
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
