// Values of the parameter file for windows that are not loaded: a read sets the
// shared values at once and keeps the controls' values until their window is first
// loaded, which then shows what it would have shown had it been loaded before the
// read. Each case reads the same lines into two programs: one with the windows
// loaded first, one that loads them afterwards; the windows must look the same.
#include <QFile>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "app/default_file.h"
#include "app/main_window.h"
#include "app/program.h"
#include "appearance/window_names.h"
#include "common/unit_switch.h"
#include "paramfile/notes_window.h"
#include "paramfile/param_file.h"
#include "param_test_support.h"
#include "poweradders/blower_window.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace {
namespace test_deferred_windows {

class Deferred_Windows : public Param_File_Test {
protected:
    // What every control of the named windows shows (their text, tick, colours, font).
    static QStringList Looks_Of(const QStringList& windows) {
        QStringList looks;
        for (const QString& l : Window_Looks()) {
            const QString window = l.section(QLatin1Char('.'), 0, 0).section(QLatin1Char(' '), 0, 0);
            if (windows.contains(window)) looks << l;
        }
        return looks;
    }
    static QString Loaded_Names() {
        QStringList names;
        for (rt::Form* f : rt::Loaded_Forms()) names << f->Name();
        return names.join(' ');
    }
    static bool Loaded(const QString& name) {
        for (rt::Form* f : rt::Loaded_Forms())
            if (f->Name() == name) return true;
        return false;
    }
    // Starts afresh; with `load_first`, the windows are loaded before `read` runs.
    void Run(bool load_first, const QStringList& windows, const std::function<void()>& read) {
        Restart();
        if (load_first)
            for (const QString& w : windows) Window_Named(w);
        read();
    }
    // The looks of the windows after `read`, with the windows loaded before it and
    // after it; and whether the windows were still unloaded right after the read.
    struct Outcome {
        QStringList loaded_first, loaded_after;
        bool deferred = true;
        QString loaded_names;  // the windows loaded right after the read
        Shared_Values shared_first, shared_after;
    };
    Outcome Both_Ways(const QStringList& windows, const std::function<void()>& read) {
        Outcome o;
        Run(true, windows, read);
        o.shared_first = Shared;
        o.loaded_first = Looks_Of(windows);
        Run(false, windows, read);
        o.shared_after = Shared;
        for (const QString& w : windows) o.deferred = o.deferred && !Loaded(w);
        o.loaded_names = Loaded_Names();
        o.loaded_after = Looks_Of(windows);
        return o;
    }
    static void Expect_Same(const QStringList& a, const QStringList& b) {
        if (a.size() != b.size()) {
            QStringList only_a, only_b;
            for (const QString& l : a)
                if (!b.contains(l)) only_a << l;
            for (const QString& l : b)
                if (!a.contains(l)) only_b << l;
            FAIL() << a.size() << " lines against " << b.size() << "\nonly before: " << only_a.join("\n").toStdString()
                   << "\nonly after: " << only_b.join("\n").toStdString();
        }
        QStringList differ;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) differ << a[i] + "  -->  " + b[i];
        EXPECT_TRUE(differ.isEmpty()) << differ.join("\n").toStdString();
    }
};

// Lines of every kind that sets a control: a shared value and its box, a box
// alone, box text copied as it stands, table rows; and, in the start-up read,
// ticks and option choices.
const QStringList Blower_Lines = {
    "Effective Compression Ratio = 9.25", "Blower Efficiency = 61", "Blower Gear = 33",
    "Number of Turbos = 2",              "BSAC = 0.61",            "Graph X Max = 9000",
    "VE RPM = 1500",                     "VE RPM = 2500",          "Max RPM = 8800",
};
const QStringList Blower_Clicks = {"Blower Option = 3", "Rotary 2-Stroke = Yes", "Use VE RPM Table = Yes"};

TEST_F(Deferred_Windows, BoxValuesWaitForTheirWindowAndShowAsIfItWereLoaded) {
    const Outcome o = Both_Ways({"Form14"}, [] {
        ASSERT_EQ(pf::Read_Parameter_Lines(Blower_Lines), pf::Read_End::Completed);
    });
    EXPECT_TRUE(o.deferred) << o.loaded_names.toStdString();
    Expect_Same(o.loaded_first, o.loaded_after);
    EXPECT_EQ(o.shared_first.Blower_Gear, o.shared_after.Blower_Gear);
    EXPECT_EQ(o.shared_after.Number_of_Turbos, 2);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
}

// An ordinary read runs the clicks of ticks and options at once (their handlers
// may reach other windows): the window loads for them, and shows the same.
TEST_F(Deferred_Windows, TicksAndOptionsOfAReadLoadTheirWindow) {
    const Outcome o = Both_Ways({"Form14"}, [] {
        ASSERT_EQ(pf::Read_Parameter_Lines(Blower_Lines + Blower_Clicks), pf::Read_End::Completed);
    });
    EXPECT_FALSE(o.deferred);
    Expect_Same(o.loaded_first, o.loaded_after);
}

// The start-up read keeps ticks and options too.
TEST_F(Deferred_Windows, TheStartUpReadKeepsTicksAndOptionsForTheirWindow) {
    Write_Text_File(Path("blower.prm"), Blower_Lines + Blower_Clicks);
    const Outcome o = Both_Ways({"Form14"}, [this] { ASSERT_TRUE(Read_Default_Parameter_File(Path("blower.prm"))); });
    EXPECT_TRUE(o.deferred) << o.loaded_names.toStdString();
    Expect_Same(o.loaded_first, o.loaded_after);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
}

// A second file's values go over the first's; what the second does not name
// keeps the first's. A read that stops on an error keeps nothing of its own.
TEST_F(Deferred_Windows, ALaterReadGoesOverTheValuesKept) {
    struct Case {
        const char* what;
        QStringList second;
        pf::Read_End end;
    };
    const std::vector<Case> cases = {
        {"a later file", {"Blower Gear = 40", "VE RPM = 1700", "BSAC = 0.5"}, pf::Read_End::Completed},
        {"a later file that stops", {"Blower Gear = 40", "Blower Ratio = x"}, pf::Read_End::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Both_Ways({"Form14"}, [&c] {
            rt::Script().Start();
            rt::Script().Answer(rt::vbCancel);
            ASSERT_EQ(pf::Read_Parameter_Lines(Blower_Lines), pf::Read_End::Completed);
            ASSERT_EQ(pf::Read_Parameter_Lines(c.second), c.end);
        });
        EXPECT_TRUE(o.deferred) << o.loaded_names.toStdString();
        Expect_Same(o.loaded_first, o.loaded_after);
    }
}

// The notes wait for their window as well, and are what the file says.
TEST_F(Deferred_Windows, NotesOfTheLastReadStand) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Bore = 4.1", "Notes = first"}), pf::Read_End::Completed);
    ASSERT_EQ(pf::Read_Parameter_Lines({"Bore = 4.2", "Notes = second", "line two"}), pf::Read_End::Completed);
    EXPECT_FALSE(Loaded("Notes_Window"));
    EXPECT_EQ(Notes_Text(), QStringLiteral("second") + Shared.CR_LF + QStringLiteral("line two"));
}

// Switching units loads no window that waits: the values it keeps are in the
// units they were read in, and the window converts them once when it loads,
// showing what it shows when it was loaded before the switch.
TEST_F(Deferred_Windows, TheUnitSwitchReachesWindowsThatWait) {
    const Outcome o = Both_Ways({"Form14"}, [] {
        ASSERT_EQ(pf::Read_Parameter_Lines(Blower_Lines), pf::Read_End::Completed);
        units::Switch_To(1);
    });
    EXPECT_TRUE(o.deferred) << o.loaded_names.toStdString();
    Expect_Same(o.loaded_first, o.loaded_after);
    EXPECT_EQ(Shared.Metric_Flag, 1);
}

// A file written right after a start with the file beside the program, no window
// opened, is the file written when every window was loaded before the read.
TEST_F(Deferred_Windows, AWriteRightAfterStartWritesWhatWasRead) {
    QStringList lines = Default_Parameter_File_Lines();
    ASSERT_FALSE(lines.isEmpty());
    lines += Blower_Lines + Blower_Clicks + QStringList{"Asymmetrical = Yes", "Lash Ramp Option = 2"};
    Write_Text_File(Path("saved.prm"), lines);

    // Every window loaded, then the file read as start-up reads it.
    Reset_Program();
    rt::Script().Start();
    rt::the<Main>();
    for (const QString& w : Window_Names()) Window_Named(w);
    ASSERT_TRUE(Read_Default_Parameter_File(Path("saved.prm")));
    const pf::Write_Result loaded_first = pf::Build_Parameter_File();

    ASSERT_TRUE(QFile::copy(Path("saved.prm"), Path("zxqvwu00.prm")));
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    EXPECT_FALSE(Loaded("Form14"));
    EXPECT_FALSE(Loaded("Form33"));
    const pf::Write_Result at_start = pf::Build_Parameter_File();
    ASSERT_TRUE(loaded_first.Ok);
    ASSERT_TRUE(at_start.Ok);
    Expect_Same(loaded_first.Lines, at_start.Lines);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
}

// The file the program writes on File > Write, every key of every window, with
// its "Metric Mode" line saying `metric`; with `edited`, the keys whose values
// reached their window before (their boxes, lists, stage rows and the custom
// graph size) say other figures than a fresh program shows.
QStringList Full_File(bool metric, bool edited) {
    Reset_Program();
    rt::the<Main>();
    const pf::Write_Result w = pf::Build_Parameter_File();
    QStringList lines = w.Ok ? w.Lines : QStringList();
    const QStringList edits = {
        "Intake Valve Stem Diameter = 0.3115", "Exhaust Valve Stem Diameter = 0.2755",
        "Number of Intake Valves = 2",         "Number of Exhaust Valves = 3",
        "Calculate Every x.xx lift = 0.05",    "Scale Size = 0.5",
        "Scale Size 2 = 2.000",                "Nitrous MS = 1 125 1 90 1",
        "M E Ratio = .006",                    "Asymmetrical Zero Durat = 360",
        "Tappet Bucket Diameter = 1.1",        "Tappet Max Velocity = .008",
        "Custom Graph Width = 8",              "Custom Graph Height = 5",
    };
    for (QString& l : lines) {
        if (l.startsWith(QLatin1String("Metric Mode ="))) l = metric ? "Metric Mode = ON" : "Metric Mode = OFF";
        if (!edited) continue;
        for (const QString& e : edits)
            if (l.section(QLatin1Char('='), 0, 0) == e.section(QLatin1Char('='), 0, 0)) {
                l = e;
                break;
            }
    }
    return lines;
}

struct Full_File_Case {
    const char* what;
    bool metric, edited;
    bool comma = false;  // a decimal-comma locale
};
const Full_File_Case Full_File_Cases[] = {
    {"as written", false, false},
    {"as written, metric", true, false},
    {"other figures", false, true},
    {"other figures, metric", true, true},
    {"other figures, metric, decimal comma", true, true, true},
};

// A start with the program's own full file as the default file loads the windows
// a start without a default file loads, and no other: every box, tick and pick
// waits for its window, in US and in metric units.
TEST_F(Deferred_Windows, AStartWithTheProgramsOwnFullFileLoadsNoCalculatorWindow) {
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    const QString bare = Loaded_Names();
    for (const Full_File_Case& c : Full_File_Cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = Full_File(c.metric, c.edited);
        ASSERT_GT(lines.size(), 900);
        Write_Text_File(Path("zxqvwu00.prm"), lines);
        Reset_Program();
        Use_Decimal_Comma(c.comma);
        rt::Script().Start();
        Start_Program();
        EXPECT_EQ(Shared.Records_Read, lines.size());
        EXPECT_EQ(Shared.Metric_Flag, c.metric ? 1 : 0);
        EXPECT_EQ(Loaded_Names(), bare);
        EXPECT_EQ(rt::Script().Messages().size(), c.comma ? 1 : 0) << rt::Script().Messages().join("\n").toStdString();
        Use_Decimal_Comma(false);
    }
}

// Read as the start-up reads it, the full file gives the same windows, shared
// values and written file whether every window was loaded before the read or
// loads afterwards; in metric, the windows that load afterwards take the file's
// figures in US units and convert them once, as a switch converts a loaded window.
TEST_F(Deferred_Windows, TheFullFileGivesTheSameWhetherTheWindowsLoadBeforeOrAfter) {
    const QStringList windows = Window_Names();
    for (const Full_File_Case& c : Full_File_Cases) {
        SCOPED_TRACE(c.what);
        Write_Text_File(Path("full.prm"), Full_File(c.metric, c.edited));
        struct Outcome {
            QStringList looks, file;
            Shared_Values shared;
        } first, after;
        QStringList written_at_once;  // the writer loading the windows itself
        for (const bool load_first : {true, false}) {
            Outcome& o = load_first ? first : after;
            Use_Decimal_Comma(c.comma);
            Restart();  // in a decimal-comma locale the start says so
            if (load_first)
                for (const QString& w : windows) Window_Named(w);
            ASSERT_TRUE(Read_Default_Parameter_File(Path("full.prm")));
            if (!load_first) {
                EXPECT_FALSE(Loaded("Form4") || Loaded("Form13") || Loaded("Form33") || Loaded("Form8"));
                const pf::Write_Result w = pf::Build_Parameter_File();
                ASSERT_TRUE(w.Ok);
                written_at_once = w.Lines;
            }
            o.looks = Looks_Of(windows);
            const pf::Write_Result w = pf::Build_Parameter_File();
            ASSERT_TRUE(w.Ok);
            o.file = w.Lines;
            o.shared = Shared;
            EXPECT_EQ(Shared.Metric_Flag, c.metric ? 1 : 0);
        }
        Expect_Same(first.looks, after.looks);
        Expect_Same(first.file, after.file);
        Expect_Same(first.file, written_at_once);
        QStringList differ;
#define X(name) \
    if (!(first.shared.name == after.shared.name)) differ << QStringLiteral(#name);
#include "shared_fields.inc"
#undef X
        EXPECT_TRUE(differ.isEmpty()) << differ.join(" ").toStdString();
        EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
        Use_Decimal_Comma(false);
    }
}

// A saved look (fonts, colours, styles) reaches a window opened after start-up
// as it reaches one that was loaded when the file was read.
// The default file with a look of its own: larger fonts, colours, an alignment,
// and the quit buttons' and help boxes' colours.
QStringList Saved_Look_Lines() {
    QStringList lines = Default_Parameter_File_Lines();
    for (QString& l : lines) {
        if (l.startsWith(QLatin1String("Entry Box Font Size")) || l.startsWith(QLatin1String("Label Box Font Size")) ||
            l.startsWith(QLatin1String("Command Button Font Size")))
            l = l.section(QLatin1Char('='), 0, 0) + QStringLiteral("= 11");
        else if (l.startsWith(QLatin1String("BackGround Color")))
            l = QStringLiteral("BackGround Color = 12648447");
        else if (l.startsWith(QLatin1String("Label Box Color")))
            l = QStringLiteral("Label Box Color = 8388608");
        else if (l.startsWith(QLatin1String("Entry Box Alignment")))
            l = QStringLiteral("Entry Box Alignment = 2");
    }
    if (!lines.isEmpty()) lines += QStringList{"Quit BackGround Color = 255", "Help Box Font Color = 16711680"};
    return lines;
}

TEST_F(Deferred_Windows, ASavedLookReachesAWindowOpenedLater) {
    const QStringList lines = Saved_Look_Lines();
    ASSERT_FALSE(lines.isEmpty());
    // Read as the start-up reads it, under a name that a restart does not read.
    Write_Text_File(Path("look.prm"), lines);
    const QStringList windows = {"Form14", "Form4", "Form33", "Form5", "Form11"};
    const Outcome o = Both_Ways(windows, [this] { ASSERT_TRUE(Read_Default_Parameter_File(Path("look.prm"))); });
    EXPECT_TRUE(o.deferred) << o.loaded_names.toStdString();
    Expect_Same(o.loaded_first, o.loaded_after);
    // The look did change something: the windows differ from a start without it.
    Restart();
    for (const QString& w : windows) Window_Named(w);
    EXPECT_NE(Looks_Of(windows), o.loaded_after);
}

// The main window's panels that wait for their menu item take the look given
// before they were built, as if they had stood when it was given.
TEST_F(Deferred_Windows, ASavedLookReachesTheMainWindowsPanelsBuiltLater) {
    const QStringList lines = Saved_Look_Lines();
    ASSERT_FALSE(lines.isEmpty());
    Write_Text_File(Path("look.prm"), lines);
    const auto read = [this] { ASSERT_TRUE(Read_Default_Parameter_File(Path("look.prm"))); };

    Restart();
    rt::the<Main>().Build_Deferred();
    read();
    const QStringList built_first = Looks_Of({"Main"});

    Restart();
    read();
    EXPECT_TRUE(rt::the<Main>().Has_Unbuilt_Parts());
    EXPECT_EQ(rt::the<Main>().findChild<QWidget*>(QStringLiteral("Combo6")), nullptr);
    const QStringList built_after = Looks_Of({"Main"});  // going over the controls builds them
    EXPECT_FALSE(rt::the<Main>().Has_Unbuilt_Parts());
    Expect_Same(built_first, built_after);

    // The look did reach the panels: a start without it shows them otherwise.
    Restart();
    QStringList plain = Looks_Of({"Main"}), panels_plain, panels_look;
    for (const QString& l : plain)
        if (l.contains(QLatin1String("Combo6")) || l.contains(QLatin1String("Text94"))) panels_plain << l;
    for (const QString& l : built_after)
        if (l.contains(QLatin1String("Combo6")) || l.contains(QLatin1String("Text94"))) panels_look << l;
    ASSERT_FALSE(panels_plain.isEmpty());
    EXPECT_NE(panels_plain, panels_look);
}

// Ending the program drops what was kept: a fresh start shows its own defaults.
TEST_F(Deferred_Windows, AFreshStartDropsWhatWasKept) {
    ASSERT_EQ(pf::Read_Parameter_Lines(Blower_Lines), pf::Read_End::Completed);
    ASSERT_TRUE(rt::Has_Deferred(typeid(Form14)));
    Restart();
    EXPECT_FALSE(rt::Has_Deferred(typeid(Form14)));
    const QStringList fresh = Looks_Of({"Form14"});
    Restart();
    rt::the<Form14>();
    EXPECT_EQ(Looks_Of({"Form14"}), fresh);
}

}  // namespace test_deferred_windows
}  // namespace
