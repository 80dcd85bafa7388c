// One store: every figure a box shows is a value the program holds, from the
// moment the program starts. A window's own figures (the ones it shows when it
// opens) are held before the window is ever opened; an emptied box is read as
// the figure held and shows it again.
#include <QFile>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/window_presses.h"
#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/press_step.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "cam/cam_generator_window.h"
#include "catalogues/engine_selector_window.h"
#include "engine/displacement_window.h"
#include "engine/compression_ratio_window.h"
#include "poweradders/blower_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "grapher/graph_options.h"
#include "paramfile/param_file.h"
#include "test_support.h"

namespace {
namespace one_store {

using window_presses::Every_Window;
using window_presses::Window_Case;

// The bound boxes of a loaded window that it shows now (its parts built).
std::vector<std::pair<const binding::Bound_Box*, rt::TextBox*>> Bound_In(rt::Form& form) {
    form.Build_Deferred();
    std::vector<std::pair<const binding::Bound_Box*, rt::TextBox*>> out;
    for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
        if (!b.Value) continue;
        rt::TextBox* box = binding::Loaded_Box(b);
        if (box && Form_Of(box) == &form) out.emplace_back(&b, box);
    }
    return out;
}

double Held_In_Box_Units(const binding::Bound_Box& b) {
    double v = 0;
    rt::Try([&] { v = binding::Value_In_Box_Units(b); });
    return v;
}

struct Start_Case {
    Window_Case window;
    bool beside_default_file;
};
void PrintTo(const Start_Case& c, std::ostream* os) {
    *os << c.window.command << (c.beside_default_file ? " beside the default file" : " in an empty folder");
}

class Opening_Figures : public Program_As_User, public ::testing::WithParamInterface<Start_Case> {};

// Started as a user starts it, no window opened yet: the values the program
// holds are the figures each window shows when it opens (its own in an empty
// folder, the file's beside the shipped default file), so a window opened later
// shows what every other window and the file took all along.
TEST_P(Opening_Figures, EveryBoxShowsTheValueHeldBeforeTheWindowOpened) {
    const Start_Case& c = GetParam();
    if (c.beside_default_file) {
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm"),
                                dir.filePath(QStringLiteral("zxqvwu00.prm"))));
    }
    Start();
    // What the program holds before the window exists.
    std::map<const void*, double> held;
    std::map<const void*, bool> holds;
    for (const binding::Bound_Box& b : binding::Bound_Boxes())
        if (b.Value) {
            holds[b.Value] = binding::Holds_A_Value(b);
            double v = 0;
            if (rt::Try([&] { v = b.Get(); })) held[b.Value] = v;
        }
    Menu(c.window.command);
    rt::Form& form = c.window.window();
    QStringList faults;
    int checked = 0;
    for (const auto& bound : Bound_In(form)) {
        const binding::Bound_Box* b = bound.first;
        rt::TextBox* box = bound.second;
        const QString name = Box_Name(box);
        const QString own = binding::Design_Text(box).trimmed();
        double shown = 0;
        const bool has_figure = rt::Set(shown, [&] { return Num(box->Text()); });
        if (!binding::Holds_A_Value(*b)) {
            // A window's own figure the program holds from the start stands at
            // the window's opening in an empty folder: its inputs show the figures
            // it was worked from.
            if (!c.beside_default_file && holds[b->Value] && Has_Start_Figure(b->Value))
                faults << name + ": its own figure does not stand beside the figures its inputs show at opening";
            // Only a result no button worked out, or one that does not stand beside
            // its inputs, holds nothing: its box is empty.
            if (!own.isEmpty()) { faults << name + ": shows its own \"" + own + "\" but the program holds no figure for it";
            }
            if (has_figure) { faults << name + ": shows \"" + box->Text() + "\" of no value held";
            }
            continue;
        }
        ++checked;
        // Nothing but the window's opening changed the value.
        double now = 0;
        rt::Try([&] { now = b->Get(); });
        if (held.count(b->Value) && now != held[b->Value])
            faults << name + QStringLiteral(": opening the window changed its value from %1 to %2")
                                 .arg(held[b->Value], 0, 'g', 12)
                                 .arg(now, 0, 'g', 12);
        const double figure = Held_In_Box_Units(*b);
        if (!has_figure || !units::Shows_To_Its_Digits(box->Text(), shown, figure))
            faults << name + ": shows \"" + box->Text() + QStringLiteral("\" of the value held %1").arg(figure, 0, 'g', 12);
        // In an empty folder the window's own figure is the value held (a box its
        // menu command fills from the value shows the value whatever its own, and
        // so does one of a value the start-up's defaults give, where two windows'
        // own figures differ).
        double own_figure = 0;
        if (!c.beside_default_file && !own.isEmpty() && !b->On_Opening && Has_Start_Figure(b->Value) && rt::Set(own_figure, [&] { return Num(own); }) &&
            !units::Shows_To_Its_Digits(own, own_figure, figure)) {
            faults << name + ": its own figure \"" + own + QStringLiteral("\" is not the value held %1").arg(figure, 0, 'g', 12);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << checked << " boxes checked:\n" << faults.join('\n').toStdString();
}

std::vector<Start_Case> Start_Cases() {
    std::vector<Start_Case> out;
    for (const Window_Case& w : Every_Window)
        for (const bool beside : {false, true}) out.push_back({w, beside});
    return out;
}
std::string Start_Name(const ::testing::TestParamInfo<Start_Case>& i) {
    return std::string(i.param.window.command) + (i.param.beside_default_file ? "_BesideTheDefaultFile" : "_InAnEmptyFolder");
}
INSTANTIATE_TEST_SUITE_P(Windows, Opening_Figures, ::testing::ValuesIn(Start_Cases()), Start_Name);

// The rows the issue named: the window's own figures taken by buttons of other
// windows and by an emptied box before the window was ever opened, and saved.
class One_Store_Rows : public Program_As_User {};

TEST_F(One_Store_Rows, TheGaugeReadingIsHeldThroughAGraphAndSaved) {
    Start();
    Menu("CompGauge");
    Form12& g = rt::the<Form12>();
    const QString reading = g.Text35->Text();
    ASSERT_EQ(Num(reading), 165.5);
    // "CGP/Cam" steps the reading along its curve: the figure held stays.
    g.Option1[2]->Set_Value(true);
    Press(g.Command6);
    EXPECT_EQ(Num(g.Text35->Text()), 165.5);
    EXPECT_EQ(Saved(QStringLiteral("Compression Gauge")), QStringLiteral("165.5"));
    EXPECT_EQ(Shared.Compression_Gauge, 165.5);
}

TEST_F(One_Store_Rows, AnEmptiedDomeIsTheDomeHeld) {
    Start();
    Menu("CompRatio");
    Form1CR& cr = rt::the<Form1CR>();
    Press(cr.Command11);
    const QString ratio = cr.Text17->Text();
    Typed(cr.Text16, "");
    ASSERT_EQ(Said(cr.Command11), QStringList());
    EXPECT_EQ(Num(cr.Text16->Text()), 19.5);
    EXPECT_EQ(cr.Text17->Text(), ratio);
    EXPECT_EQ(Saved(QStringLiteral("Dome Vol")), QStringLiteral("19.5"));
}

// Every input box bound to a value, emptied alone, is read by every button that
// reads it as the figure held: the press works with it and the box shows it
// again, or (a box the window reads only as typed) the press is refused naming
// the box. No emptied box becomes a 0 in the program or the file.
class Emptied_Box_Sweep : public window_presses::Window_Presses, public ::testing::WithParamInterface<Window_Case> {};

TEST_P(Emptied_Box_Sweep, AnEmptiedBoxIsTheFigureHeld) {
    const Window_Case& w = GetParam();
    Open(w.command, w.window, QString::fromLatin1(w.left_out).split(' ', Qt::SkipEmptyParts));
    // The buttons that read each input box bound to a value.
    std::map<rt::TextBox*, std::vector<rt::CommandButton*>> readers;
    {
        std::set<const rt::TextBox*> taken;
        const Texts_Taken watch(taken);
        for (rt::CommandButton* b : buttons) {
            Restore();
            taken.clear();
            Press(b);
            for (rt::TextBox* box : inputs)
                if (taken.count(box) && !binding::Values_Of_Box(box).empty()) readers[box].push_back(b);
        }
    }
    QStringList faults;
    int presses = 0;
    for (auto& reader : readers) {
        rt::TextBox* box = reader.first;
        const std::vector<rt::CommandButton*>& by = reader.second;
        const std::optional<double> held = binding::Held_Figure(box);
        if (!held) continue;
        for (rt::CommandButton* b : by) {
            Restore();
            Typed(box, QString());
            std::set<const rt::TextBox*> written, taken;
            {
                const Texts_Set watch(written, true);
                const Texts_Taken read(taken);
                Press(b);
            }
            // A press that did not read the box this time (the state of its
            // window's options) leaves it as the user left it.
            if (!taken.count(box)) continue;
            ++presses;
            const QString where = Box_Name(box) + " emptied, " + Name(b) + ": ";
            const QStringList said = rt::Script().Messages();
            const QString caption = Box_Caption(box);
            if (press::Refused()) {
                // Refused: a box read only as typed is named; any other refusal
                // is the button's answer to the figure held (no 0 of the box).
                if (said.value(0).startsWith(QStringLiteral("Enter a number in the")) &&
                    !said.value(0).contains(caption))
                    faults << where + "named another box: " + said.join(" | ");
                continue;
            }
            if (written.count(box)) continue;  // the press solved the box
            double shown = 0;
            if (!rt::Set(shown, [&] { return Num(box->Text()); }))
                faults << where + "left the box empty";
            else if (shown == 0 && *held != 0)
                faults << where + QStringLiteral("read it as 0 for the figure held %1").arg(*held, 0, 'g', 12);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << presses << " presses:\n"
                                  << faults.join('\n').toStdString();
}

// Under the sanitizers the windows of many boxes and buttons are left to the
// plain run: their presses check figures, the same memory as the others'.
std::vector<Window_Case> Emptied_Cases() {
    std::vector<Window_Case> out;
    for (const Window_Case& w : Every_Window) {
        const std::string c = w.command;
        if (!Under_Sanitizers || (c != "AIRFUEL" && c != "ACCELERATION")) out.push_back(w);
    }
    return out;
}
INSTANTIATE_TEST_SUITE_P(Windows, Emptied_Box_Sweep, ::testing::ValuesIn(Emptied_Cases()), window_presses::Case_Name);

}  // namespace one_store
}  // namespace

namespace {
namespace one_store_taken {

// A figure a button reads is the figure the program takes, whatever the press
// gives (a graph, a report, a file, a size): File > Write saves it; a figure
// typed and used by no button, in a table built when its panel first shows, is
// not saved.
class Typed_And_Taken : public Program_As_User {
protected:
    Form4& Flow_Bench() {
        Menu("AIRFUEL");
        Form4& f = rt::the<Form4>();
        Press(f.Command35[9]);  // "Analyze Flow Data"
        return f;
    }
};

TEST_F(Typed_And_Taken, AFlowTypedAndReportedIsSaved) {
    Start();
    Form4& f = Flow_Bench();
    const QString lift = f.Tables().Text48[0]->Text();
    Typed(f.Tables().Text49[0], "90");
    Press(f.Command51);  // "Text Report"
    EXPECT_EQ(Saved(QStringLiteral("IntakeFlow")), Fmt_Value(Num(lift)) + QStringLiteral(" 90.0"));
}

TEST_F(Typed_And_Taken, AFlowTypedAndGraphedIsSaved) {
    Start();
    Form4& f = Flow_Bench();
    const QString lift = f.Tables().Text48[0]->Text();
    Typed(f.Tables().Text49[0], "90");
    Press(f.Command63);  // "Graph CFM"
    EXPECT_EQ(Saved(QStringLiteral("IntakeFlow")), Fmt_Value(Num(lift)) + QStringLiteral(" 90.0"));
}

TEST_F(Typed_And_Taken, AFlowTypedAndUsedByNoButtonIsNotSaved) {
    Start();
    const QStringList before = pf::Build_Parameter_File().Lines;
    Form4& f = Flow_Bench();
    for (const auto& [box, text] : {std::pair{f.Tables().Text48[1], "0.25"}, std::pair{f.Tables().Text49[1], "199"}}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    EXPECT_EQ(f.Tables().Text49[1]->Text(), QStringLiteral("199"));
    EXPECT_EQ(pf::Build_Parameter_File().Lines, before);
}

TEST_F(Typed_And_Taken, AGraphSizeTakenByItsEnterIsSaved) {
    Start();
    Graph_Options& o = *Find_Graph_Options();
    Typed(o.Text6, "20");
    Typed(o.Text7, "30");
    Press(o.Command5);  // "E N T E R"
    EXPECT_EQ(Saved(QStringLiteral("Custom Graph Width")), QStringLiteral("20"));
    EXPECT_EQ(Saved(QStringLiteral("Custom Graph Height")), QStringLiteral("30"));
}

}  // namespace one_store_taken
}  // namespace

namespace {
namespace one_store_generator {

// The lobe a generator button writes is worked from the duration and lift typed:
// those are the figures the file carries from then on.
class Generator_Taken : public Program_As_User {
protected:
    static QStringList Saved_All(const QString& key) {
        QStringList out;
        for (const QString& l : pf::Build_Parameter_File().Lines)
            if (l.startsWith(key + QStringLiteral(" = "))) out << l.mid(key.size() + 3);
        return out;
    }
};

TEST_F(Generator_Taken, TheDurationAndLiftOfAWrittenLobeAreSaved) {
    Start();
    Menu("Cam_Gen");
    Form33& g = rt::the<Form33>();
    Typed(g.Text59[0], "290");
    Typed(g.Text58[24], ".600");
    rt::Script().Start();
    rt::Script().Answer(dir.filePath(QStringLiteral("poly.cmm")));
    rt::CommandButton* poly = rt::Control<rt::CommandButton>(&g, QStringLiteral("Command11"));
    ASSERT_NE(poly, nullptr);
    poly->Press();
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("poly.cmm")))) << rt::Script().Messages().join('|').toStdString();
    rt::Script().Start();
    EXPECT_EQ(Saved_All(QStringLiteral("Cam Gen D")).value(0), QStringLiteral("290.0"));
    EXPECT_EQ(Saved_All(QStringLiteral("Cam Gen L")).value(24), QStringLiteral("0.6"));
}

}  // namespace one_store_generator
}  // namespace

namespace {
namespace one_store_close {

// A window closed by its title bar keeps nothing of its own: what the program
// holds for its boxes stays held, a figure typed and used by no button goes with
// the window, and a read reaches the boxes of the closed window as of any other.
class Title_Bar_Close : public Program_As_User {
protected:
    template <class F>
    F& Open(const char* command) {
        Menu(command);
        return rt::the<F>();
    }
    template <class F>
    void Close() {
        rt::the<F>().close();
        rt::Flush_Unloaded();
        ASSERT_FALSE(rt::Is_Loaded<F>());
    }
    // File > Read of the file File > Write would write now, with the key's line
    // given another value.
    void Read_With(const QString& key, const QString& value) {
        QStringList lines = pf::Build_Parameter_File().Lines;
        bool found = false;
        for (QString& l : lines)
            if (l.startsWith(key + QStringLiteral(" = "))) {
                l = key + QStringLiteral(" = ") + value;
                found = true;
            }
        ASSERT_TRUE(found) << key.toStdString();
        const QString path = dir.filePath(QStringLiteral("changed.prm"));
        ASSERT_FALSE(rt::Write_Lines_Whole(path, lines).has_value());
        ASSERT_TRUE(File_Read(path));
    }
};

TEST_F(Title_Bar_Close, AFigureTypedAndUsedByNoButtonGoesWithTheWindow) {
    Start();
    Form14& b = Open<Form14>("Blowers");
    const QString held = Saved(QStringLiteral("Blower Efficiency"));
    Typed(b.Text14, "0");
    Close<Form14>();
    EXPECT_EQ(Saved(QStringLiteral("Blower Efficiency")), held);
    EXPECT_EQ(Num(Open<Form14>("Blowers").Text14->Text()), Num(held));
}

TEST_F(Title_Bar_Close, AReadReachesTheBoxesOfAClosedWindow) {
    Start();
    Form18& p = Open<Form18>("SRKVAL");
    Typed(p.Text37, "0.7");
    Press(p.Command15);  // "Squish Area"
    ASSERT_EQ(Saved(QStringLiteral("Squish Ratio")), QStringLiteral("0.7"));
    Close<Form18>();
    Read_With(QStringLiteral("Squish Ratio"), QStringLiteral("0.8"));
    EXPECT_EQ(Saved(QStringLiteral("Squish Ratio")), QStringLiteral("0.8"));
    EXPECT_EQ(Num(Open<Form18>("SRKVAL").Text37->Text()), 0.8);
}

TEST_F(Title_Bar_Close, AFigureUsedStaysHeldThroughTheClose) {
    Start();
    Form13& a = Open<Form13>("ACCELERATION");
    Typed(a.Text13[2], "9.5");
    Press(a.Command1);  // "Wheel Torque"
    ASSERT_EQ(Saved(QStringLiteral("Power Loss 3")), QStringLiteral("9.5"));
    Close<Form13>();
    EXPECT_EQ(Saved(QStringLiteral("Power Loss 3")), QStringLiteral("9.5"));
    Form13& again = Open<Form13>("ACCELERATION");
    EXPECT_EQ(Num(again.Text13[2]->Text()), 9.5);
    Press(again.Command1);
    EXPECT_EQ(Saved(QStringLiteral("Power Loss 3")), QStringLiteral("9.5"));
}

}  // namespace one_store_close
}  // namespace

namespace {
namespace one_store_close_metric {

class Title_Bar_Close_Metric : public Program_As_User {};

// Created again in metric units, the window shows the figure held converted,
// as it shows its own figures when it is created in metric.
TEST_F(Title_Bar_Close_Metric, AFigureHeldComesBackInTheUnitsOfTheProgram) {
    Start();
    Menu("SRKVAL");
    Form18& p = rt::the<Form18>();
    Typed(p.Text38, "0.06");
    Press(p.Command16);  // "Squish Volume"
    ASSERT_EQ(Saved(QStringLiteral("Squish Clearance")), QStringLiteral("0.06"));
    p.close();
    rt::Flush_Unloaded();
    Main_Menu("Metric");
    Menu("SRKVAL");
    EXPECT_EQ(Num(rt::the<Form18>().Text38->Text()), 1.524);
    EXPECT_EQ(Saved(QStringLiteral("Squish Clearance")), QStringLiteral("0.06"));
}

}  // namespace one_store_close_metric
}  // namespace

namespace {
namespace one_store_close_sweep {

using window_presses::Every_Window;
using window_presses::Window_Case;

enum class Way { Title_Bar, Quit };
struct Close_Case {
    Window_Case window;
    Way way;
};
void PrintTo(const Close_Case& c, std::ostream* os) {
    *os << c.window.command << (c.way == Way::Quit ? " by Quit" : " by its title bar");
}

// Every window of the program closed by its title bar and by Quit after figures
// typed into every input box, after good presses of every button and around a
// read: a close changes no line of the file, the window opened again shows at
// every input box what the program holds (what a button took, a read gave or the
// window's own), and a read reaches the boxes of a closed window as of one open.
class Close_Sweep : public Program_As_User, public ::testing::WithParamInterface<Close_Case> {
protected:
    rt::Form& Open() {
        Menu(GetParam().window.command);
        rt::Form& f = GetParam().window.window();
        f.Build_Deferred();
        return f;
    }
    void Close(rt::Form& f) {
        if (GetParam().way == Way::Quit) {
            if (auto* quit = rt::Control<rt::CommandButton>(&f, QStringLiteral("subend"))) {
                Press(quit);
                return;
            }
        }
        f.Title_Bar_Close();
        rt::Flush_Unloaded();
    }
    // The figure of every input box of the window, by name.
    static std::map<QString, QString> Inputs(rt::Form& f) {
        std::map<QString, QString> out;
        f.Build_Deferred();
        for (rt::TextBox* b : f.findChildren<rt::TextBox*>())
            if (!b->Locked()) out[Box_Name(b)] = Figure(b->Text());
        return out;
    }
    static QString Figure(const QString& text) {
        double v = 0;
        return rt::Set(v, [&] { return Num(text); }) ? QString::number(v, 'g', 12) : text.trimmed();
    }
    static QStringList Differences(const std::map<QString, QString>& was, const std::map<QString, QString>& now) {
        QStringList out;
        for (const auto& [name, figure] : was) {
            const auto it = now.find(name);
            if (it != now.end() && it->second != figure) out << name + ": \"" + figure + "\" -> \"" + it->second + "\"";
        }
        return out;
    }
    static bool Loaded(const rt::Form& f) {
        for (const rt::Form* l : rt::Loaded_Forms())
            if (l == &f) return true;
        return false;
    }
    static QStringList Line_Differences(const QStringList& was, const QStringList& now) {
        QStringList out;
        for (qsizetype i = 0; i < std::max(was.size(), now.size()); ++i)
            if (was.value(i) != now.value(i)) out << '"' + was.value(i) + "\" -> \"" + now.value(i) + '"';
        return out;
    }
};

// A window that Quit (or its title bar) only hides keeps what was typed there,
// still the user's: each box shows that or the figure held.
TEST_P(Close_Sweep, TypedFiguresGoWithTheWindow) {
    Start();
    rt::Form& f = Open();
    const QStringList file = pf::Build_Parameter_File().Lines;
    const std::map<QString, QString> shown = Inputs(f);
    for (rt::TextBox* b : f.findChildren<rt::TextBox*>())
        if (!b->Locked() && b->isEnabled()) Typed(b, QStringLiteral("7"));
    Close(f);
    const bool hidden = Loaded(f);
    EXPECT_EQ(Line_Differences(file, pf::Build_Parameter_File().Lines), QStringList());
    rt::Form& again = Open();
    QStringList differ = Differences(shown, Inputs(again));
    if (hidden) differ.removeIf([](const QString& d) { return d.endsWith(QStringLiteral("-> \"7\"")); });
    EXPECT_EQ(differ, QStringList());
}

TEST_P(Close_Sweep, FiguresPressesTookStayHeld) {
    Start();
    rt::Form& f = Open();
    for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>()) {
        if (b->objectName() == QLatin1String("subend") || !b->isEnabled()) continue;
        // A button that closes or hides its window ends the window's part of the sweep.
        Press(b);
        if (!Loaded(f) || !f.isVisible()) break;
    }
    if (!Loaded(f)) GTEST_SKIP() << "a button closed the window";
    const QStringList file = pf::Build_Parameter_File().Lines;
    const std::map<QString, QString> shown = Inputs(f);
    Close(f);
    EXPECT_EQ(Line_Differences(file, pf::Build_Parameter_File().Lines), QStringList());
    rt::Form& again = Open();
    EXPECT_EQ(Differences(shown, Inputs(again)), QStringList());
}

TEST_P(Close_Sweep, AReadReachesTheClosedWindow) {
    // The figures of a file some presses gave, read into a new program.
    Start();
    rt::Form& f = Open();
    for (rt::TextBox* b : f.findChildren<rt::TextBox*>())
        if (!b->Locked() && b->isEnabled()) Typed(b, QStringLiteral("3"));
    for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>()) {
        if (b->objectName() == QLatin1String("subend") || !b->isEnabled()) continue;
        Press(b);
        if (!Loaded(f) || !f.isVisible()) break;
    }
    const QString path = dir.filePath(QStringLiteral("pressed.prm"));
    ASSERT_TRUE(File_Write(path));
    // Opened after the read.
    Start();
    ASSERT_TRUE(File_Read(path));
    const std::map<QString, QString> after_read = Inputs(Open());
    // Opened and closed before the read.
    Start();
    Close(Open());
    ASSERT_TRUE(File_Read(path));
    EXPECT_EQ(Differences(after_read, Inputs(Open())), QStringList());
}

// Under the sanitizers (five times the time of a press) the title-bar closes
// alone: Quit only hides a window, the same memory either way.
std::vector<Close_Case> Close_Cases() {
    std::vector<Close_Case> out;
    for (const Window_Case& w : Every_Window)
        for (const Way way : {Way::Title_Bar, Way::Quit})
            if (!Under_Sanitizers || way == Way::Title_Bar) out.push_back({w, way});
    return out;
}
std::string Close_Name(const ::testing::TestParamInfo<Close_Case>& i) {
    return std::string(i.param.window.command) + (i.param.way == Way::Quit ? "_ByQuit" : "_ByTheTitleBar");
}
INSTANTIATE_TEST_SUITE_P(Windows, Close_Sweep, ::testing::ValuesIn(Close_Cases()), Close_Name);

}  // namespace one_store_close_sweep
}  // namespace

namespace {
namespace one_store_commands {

// A command that is no button goes through the one step as a button does and
// commits only what it declares: a pick from the engine list its engine and the
// engine size, a file tool nothing, a window's own Metric box the figures its
// boxes hold.
class Commands_In_One_Step : public Program_As_User {};

// The displacement window is created by the pick: the figures it shows of the
// values held are the values, not figures cut to its boxes.
TEST_F(Commands_In_One_Step, AnEngineFromTheListInMetricKeepsThePowerHeld) {
    Start();
    Main_Menu("Metric");
    Menu("Chevy_SB");
    Form21& list = rt::the<Form21>();
    int row = -1;
    for (int i = 0; i < list.Combo1->ListCount() && row < 0; ++i)
        if (list.Combo1->List(i).contains(QLatin1Char('|'))) row = i;
    ASSERT_GE(row, 0);
    list.Combo1->Set_ListIndex(row);
    Main_Menu("Metric");  // back to US units
    EXPECT_EQ(Shared.Horse_Power, 555.0);
    EXPECT_EQ(Saved(QStringLiteral("Horse Power")), QStringLiteral("555.0"));
    EXPECT_NE(Saved(QStringLiteral("Bore")), QStringLiteral("4.0"));  // the engine picked is taken
}

TEST_F(Commands_In_One_Step, AConvertedDynoFileLoadsNothing) {
    Start();
    const QString rpm = Saved(QStringLiteral("RPM")), torque = Saved(QStringLiteral("Torque"));
    rt::Script().Start();
    rt::Script().Answer(QStringLiteral(TORVEL_TEST_DATA "/tools/run.dyn"));
    rt::Script().Answer(rt::vbOK);
    rt::Script().Answer(QString());  // the save cancelled
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("CheckCQU")));
    rt::Script().Start();
    EXPECT_EQ(Saved(QStringLiteral("RPM")), rpm);
    EXPECT_EQ(Saved(QStringLiteral("Torque")), torque);
    Menu("CubicInch");
    EXPECT_EQ(Num(rt::the<Form1>().Text5->Text()), 6500);
}

TEST_F(Commands_In_One_Step, AWindowsOwnMetricBoxThereAndBackKeepsAStrokeOfNoLength) {
    Start();
    Menu("SRKVAL");
    Form18& p = rt::the<Form18>();
    Typed(p.Text3, "0");
    Press(p.Command19);  // "TA's from HP"
    const QString stroke = Saved(QStringLiteral("Stroke"));
    Click_Tick(p.Check1);
    Click_Tick(p.Check1);
    EXPECT_EQ(Saved(QStringLiteral("Stroke")), stroke);
    EXPECT_EQ(Num(p.Text3->Text()), Num(stroke));
}

}  // namespace one_store_commands
}  // namespace

namespace {
namespace one_store_formats {

// One box, one figure: a count with a fraction, which its box would show rounded
// while the buttons computed with the fraction, is refused with its line.
class Count_Lines : public Program_As_User {};

TEST_F(Count_Lines, ACountWithAFractionIsRefusedWithItsLine) {
    Start();
    const QStringList before = pf::Build_Parameter_File().Lines;
    for (const char* line : {"Number of Cylinders = 8.5", "Number of Turbos = 1.5"}) {
        const QString path = dir.filePath(QStringLiteral("count.prm"));
        ASSERT_FALSE(rt::Write_Lines_Whole(path, {QStringLiteral("Bore = 4.1"), QString::fromLatin1(line)}).has_value());
        rt::Script().Start();
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
        const QStringList said = rt::Script().Messages();
        rt::Script().Start();
        ASSERT_FALSE(said.isEmpty()) << line;
        EXPECT_TRUE(said.join(' ').contains(QString::fromLatin1(line))) << said.join('|').toStdString();
        EXPECT_EQ(pf::Build_Parameter_File().Lines, before) << line;
    }
    const QString path = dir.filePath(QStringLiteral("whole.prm"));
    ASSERT_FALSE(rt::Write_Lines_Whole(path, {QStringLiteral("Number of Cylinders = 6")}).has_value());
    ASSERT_TRUE(File_Read(path));
    EXPECT_EQ(Shared.Number_of_Cylinders, 6);
}

}  // namespace one_store_formats
}  // namespace
