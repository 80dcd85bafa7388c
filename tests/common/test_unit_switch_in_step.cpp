// The unit switch keeps what a window shows, what the program holds and what it
// saves in step: a switch there and back with no button pressed, through a
// window's own "Metric" box, changes no box text and no file line (the switch
// takes no design text into a value); after any switch a box shows the text of
// the value it holds.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/param_file.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/printer.h"
#include "app/window_presses.h"
#include "test_support.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

// A named namespace: the tests are compiled in batches with the other unit tests.
namespace unit_switch_in_step {

using window_presses::Window_Case;
const auto& Windows = window_presses::Every_Window;

const auto& Name_Of = window_presses::Case_Name;

// The texts of every box of every loaded window, by "Window.Box(index)".
std::map<QString, QString> Box_Texts() {
    std::map<QString, QString> out;
    for (rt::Form* f : rt::Loaded_Forms())
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>())
            out[f->Name() + '.' + b->objectName() + '(' + QString::number(b->Index) + ')'] = b->Text();
    return out;
}

// The boxes whose text differs, one line each.
QString Changed_Boxes(const std::map<QString, QString>& before, const std::map<QString, QString>& after) {
    QStringList out;
    for (const auto& [key, text] : before) {
        const auto it = after.find(key);
        if (it != after.end() && it->second != text) out << key + ": \"" + text + "\" -> \"" + it->second + '"';
    }
    return out.join('\n');
}

// The lines of the file that differ, one line each.
QString Changed_Lines(const QStringList& before, const QStringList& after) {
    QStringList out;
    if (before.size() != after.size()) out << QStringLiteral("%1 lines -> %2").arg(before.size()).arg(after.size());
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i]) out << before[i] + " -> " + after[i];
    return out.join('\n');
}

QStringList File_Lines() {
    const pf::Write_Result r = pf::Build_Parameter_File();
    EXPECT_TRUE(r.Ok) << r.Failed_Key.toStdString();
    return r.Lines;
}

QString File_Line(const char* key) {
    for (const QString& l : File_Lines())
        if (l.startsWith(QString::fromLatin1(key) + QStringLiteral(" = "))) return l;
    return QString();
}

// A fresh program in an empty folder (no default parameter file), printing to a
// recording printer.
class In_Step : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        rt::Set_Test_Printer(&printer);
        Start_Program();
        rt::Script().Start();
    }
    void TearDown() override {
        Fresh_Program_In_Empty_Folder::TearDown();
        rt::Set_Test_Printer(nullptr);
    }
    void Open(const char* command) { ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(command))) << command; }
    void Menu_Metric(bool on) { rt::the<Main>().Set_Metric_Mode(on); }
    rt::Recording_Printer printer;
};

// The window's own "Metric" box, or nullptr.
rt::CheckBox* Own_Metric_Box(rt::Form& w) {
    const units::Window_Units* u = units::Units_Of(w);
    return u ? u->metric_box : nullptr;
}

// ------------------------------------------------------------ a fresh window's own box there and back

class Own_Box_In_Step : public In_Step, public ::testing::WithParamInterface<Window_Case> {};

TEST_P(Own_Box_In_Step, AFreshWindowsOwnBoxThereAndBackChangesNoBoxAndNoFileLine) {
    const Window_Case c = GetParam();
    Open(c.command);
    rt::CheckBox* metric = Own_Metric_Box(c.window());
    ASSERT_NE(metric, nullptr) << c.command;
    const QStringList file = File_Lines();
    const auto boxes = Box_Texts();
    metric->Set_Value(1);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    metric->Set_Value(0);
    ASSERT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(Changed_Lines(file, File_Lines()).toStdString(), "");
    EXPECT_EQ(Changed_Boxes(boxes, Box_Texts()).toStdString(), "");
}

std::vector<Window_Case> With_Own_Box() {
    const std::set<std::string> without = {"AIRFUEL", "SRKEXH", "ACCELERATION", "CHASSIS", "SPRINGS",
                                           "GRAPHER", "UNIT",    "EQUIV",        "Nitrous"};
    std::vector<Window_Case> out;
    for (const Window_Case& c : Windows)
        if (!without.count(c.command)) out.push_back(c);
    return out;
}
INSTANTIATE_TEST_SUITE_P(Every_Window_With_A_Box, Own_Box_In_Step, ::testing::ValuesIn(With_Own_Box()), Name_Of);

// ------------------------------------------------------------ every box shows its value after the menu's switch

// A box's text is the text of the value it holds: the figure the text reads as,
// or the value written in full (a value of more digits than its box shows).
bool Text_Of(const QString& text, double value, QString (*fmt)(double)) {
    double shown = 0;
    if (rt::Try([&] { shown = Num(text); }) && shown == value) return true;
    return text == fmt(value) || text == Fmt_Max8(value) || text == Fmt_Max11(value) || text == Fmt_Value(value);
}

struct Shown {
    QString text;
    double value = 0;
    QString (*fmt)(double) = nullptr;
};
// Every box of every loaded window that shows a value of the unit switch.
std::map<QString, Shown> Shown_Values() {
    std::map<QString, Shown> out;
    for (rt::Form* f : rt::Loaded_Forms())
        if (const units::Window_Units* u = units::Units_Of(*f))
            for (const units::Box& b : u->boxes)
                if (b.box && b.value)
                    out[f->Name() + '.' + b.box->objectName() + '(' + QString::number(b.box->Index) + ')'] = {
                        b.box->Text(), *b.value, b.fmt ? b.fmt : Fmt_Max8};
    return out;
}

// Boxes that hold a number that is not the text of their value. A box that did
// not show its value at Since (a design text no button read) is left out while
// its value is the figure it had then (Moved false) or its converted figure
// (Moved true: nothing read it since).
QString Out_Of_Step(const std::map<QString, Shown>& since, bool moved) {
    QStringList out;
    for (const auto& [key, now] : Shown_Values()) {
        double v = 0;
        if (now.text.trimmed().isEmpty() || !rt::Try([&v, &now = now] { v = Num(now.text); })) continue;
        const auto old = since.find(key);
        if (old != since.end() && !Text_Of(old->second.text, old->second.value, old->second.fmt)) {
            if (moved || old->second.value == now.value) continue;
        }
        if (!Text_Of(now.text, now.value, now.fmt))
            out << key + ": \"" + now.text + "\" holds " + QString::number(now.value, 'g', 17);
    }
    return out.join('\n');
}

// Every button of the window but Quit (a file asked for is cancelled, a message
// answered by its default).
void Press_Every_Button(rt::Form& w) {
    for (rt::CommandButton* b : w.findChildren<rt::CommandButton*>()) {
        if (b->objectName() == QLatin1String("subend")) continue;
        b->Press();
        rt::Flush_Unloaded();
    }
}

class Menu_In_Step : public In_Step, public ::testing::WithParamInterface<Window_Case> {};

TEST_P(Menu_In_Step, AfterTheMenusSwitchEveryBoxShowsTheTextOfItsValue) {
    const Window_Case c = GetParam();
    Open(c.command);
    const auto fresh = Shown_Values();
    Menu_Metric(true);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(Out_Of_Step(fresh, true).toStdString(), "") << "in metric";
    Press_Every_Button(c.window());
    Menu_Metric(false);
    ASSERT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(Out_Of_Step(fresh, false).toStdString(), "") << "back in US units";
}

INSTANTIATE_TEST_SUITE_P(Every_Window, Menu_In_Step, ::testing::ValuesIn(Windows), Name_Of);

// ------------------------------------------------------------ the faults one by one

// Ticked and cleared with nothing else done, a fresh window's own box takes no
// design text into its value: the lines written from those texts stay.
TEST_F(In_Step, AFreshOwnBoxTakesNoDesignTextIntoAValue) {
    Open("CubicInch");
    Open("CompRatio");
    Open("WEATHER");
    Open("CAM_INFO");
    const char* const keys[] = {"Bore Increase", "Head Gasket", "Depth First Ring", "Dish Depth", "Dish Bore",
                                "Temperature New", "Altitude New", "Mach Valve Lift"};
    std::map<std::string, QString> before;
    for (const char* k : keys) before[k] = File_Line(k);
    EXPECT_EQ(before["Bore Increase"], "Bore Increase = 0.06");
    EXPECT_EQ(before["Head Gasket"], "Head Gasket = 0.021");
    EXPECT_EQ(before["Temperature New"], "Temperature New = 60.0");
    // One value, one figure: the air/fuel window's line carries the camshaft window's.
    EXPECT_EQ(before["Mach Valve Lift"], "Mach Valve Lift = 0.6");
    const double intake_lift = Shared.Valve_Lift;
    for (rt::CheckBox* box : {rt::the<Form1>().Check1, rt::the<Form1CR>().Check1, rt::the<Form7>().Check1,
                              rt::the<Form2>().Check1}) {
        box->Set_Value(1);
        box->Set_Value(0);
    }
    for (const char* k : keys) EXPECT_EQ(File_Line(k), before[k]) << k;
    EXPECT_EQ(Shared.Valve_Lift, intake_lift);
    EXPECT_EQ(Shared.Bore_Increase, 0.06);  // the window's own figure, held from the start
}

// The displacement window's own box there and back: the boxes it computes again
// in metric give their texts back; an emptied one stays empty; the next
// calculation works from the same texts.
TEST_F(In_Step, TheDisplacementWindowsRecomputedBoxesComeBack) {
    Open("CubicInch");
    Form1& ci = rt::the<Form1>();
    ci.Command4->Press();  // "&C Bore Stroke" without a switch
    const QString bore = ci.Text1->Text(), stroke = ci.Text3->Text();
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    rt::Script().Start();
    Open("CubicInch");
    Form1& fresh = rt::the<Form1>();
    EXPECT_EQ(fresh.Text24->Text(), "12.56637");
    EXPECT_EQ(fresh.Text7->Text(), "3.5077");
    fresh.Check1->Set_Value(1);
    EXPECT_NE(fresh.Text24->Text(), "12.56637");  // square millimetres
    fresh.Check1->Set_Value(0);
    EXPECT_EQ(fresh.Text24->Text(), "12.56637");
    EXPECT_EQ(fresh.Text7->Text(), "3.5077");
    EXPECT_EQ(fresh.Text11->Text(), "1.23077");
    EXPECT_EQ(fresh.Text12->Text(), "1.75385");
    fresh.Command4->Press();
    EXPECT_EQ(fresh.Text1->Text(), bore);
    EXPECT_EQ(fresh.Text3->Text(), stroke);

    for (rt::TextBox* b : {fresh.Text6, fresh.Text13, fresh.Text24}) b->Set_Text("");
    fresh.Check1->Set_Value(1);
    EXPECT_EQ(fresh.Text6->Text(), "");
    EXPECT_EQ(fresh.Text13->Text(), "");
    EXPECT_EQ(fresh.Text24->Text(), "");
    fresh.Check1->Set_Value(0);
    EXPECT_EQ(fresh.Text6->Text(), "");
    EXPECT_EQ(fresh.Text13->Text(), "");
    EXPECT_EQ(fresh.Text24->Text(), "");
}

// The port timing window's piston speed and areas come back through any switch,
// and the squish volume is the one worked out without the switch.
TEST_F(In_Step, ThePortTimingWindowsComputedBoxesComeBack) {
    Open("SRKVAL");
    Form18& p = rt::the<Form18>();
    p.Command16->Press();  // "Squish Volume"
    const QString squish = p.Text39->Text();
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    rt::Script().Start();
    Open("SRKVAL");
    Form18& fresh = rt::the<Form18>();
    Open("CubicInch");
    for (int way = 0; way < 3; ++way) {
        if (way == 0) Menu_Metric(true);
        if (way == 1) fresh.Check1->Set_Value(1);
        if (way == 2) rt::the<Form1>().Check1->Set_Value(1);
        ASSERT_EQ(Shared.Metric_Flag, 1);
        if (way == 0) Menu_Metric(false);
        if (way == 1) fresh.Check1->Set_Value(0);
        if (way == 2) rt::the<Form1>().Check1->Set_Value(0);
        ASSERT_EQ(Shared.Metric_Flag, 0);
        EXPECT_EQ(fresh.Text34->Text(), "3520.83") << way;
        EXPECT_EQ(fresh.Text35->Text(), "12.566") << way;
        EXPECT_EQ(fresh.Text36->Text(), "6.66") << way;
    }
    fresh.Command16->Press();
    EXPECT_EQ(fresh.Text39->Text(), squish);
}

// Weather, metric through the main menu, "Change &Temp", back: the box shows its
// old text and holds its figure, and the file says so.
TEST_F(In_Step, ABoxRestoredAfterTheMenusSwitchHoldsItsTextsValue) {
    Open("WEATHER");
    Form7& w = rt::the<Form7>();
    Menu_Metric(true);
    w.Command1->Press();  // "Change &Temp" reads the temperatures in metric
    Menu_Metric(false);
    EXPECT_EQ(w.Text3->Text(), "60.0");
    EXPECT_EQ(Shared.Temperature_New, 60);
    EXPECT_EQ(File_Line("Temperature New"), "Temperature New = 60.0");

    // The compression ratio window's gasket, read in metric, comes back showing
    // "0.021"; "Gasket Thickness" works it out again in metric from the gasket's
    // volume, so it holds 0.021 to the last digit or two.
    Open("CompRatio");
    Form1CR& cr = rt::the<Form1CR>();
    Menu_Metric(true);
    Press_Every_Button(cr);
    Menu_Metric(false);
    EXPECT_EQ(cr.Text14->Text(), "0.021");
    EXPECT_DOUBLE_EQ(Shared.Head_Gasket, 0.021);
}

// The displacement window opened in metric, "Piston Comp" working out the
// compression height again: the figure differs from the one the switch wrote
// in its last digits and shows as the same text. The file written in metric is
// the file written after the switch back, and so it stays after the window's
// own box switches there and back.
TEST_F(In_Step, AFigureWorkedOutAgainInMetricIsSavedAsTheSwitchBackGivesIt) {
    Menu_Metric(true);
    Open("CubicInch");
    Form1& w = rt::the<Form1>();
    Typed(w.Text2, QStringLiteral("8"));
    rt::Control<rt::CommandButton>(&w, QStringLiteral("Command11"))->Press();
    Typed(w.Text47, QStringLiteral("4.446"));
    for (const char* b : {"Command13", "Command10", "Command8"}) {  // ... "Piston Comp"
        rt::Script().Start();
        rt::Control<rt::CommandButton>(&w, QString::fromLatin1(b))->Press();
    }
    rt::Script().Start();
    ASSERT_EQ(w.Text9->Text(), "48.3616");
    const QString in_metric = File_Line("Piston Compression Height");
    Menu_Metric(false);
    EXPECT_EQ(File_Line("Piston Compression Height"), in_metric);
    EXPECT_EQ(w.Text9->Text(), "1.904");
    // There and back through the window's own box: the pair of figures holds.
    w.Check1->Set_Value(1);
    w.Command8->Press();
    const QString again = File_Line("Piston Compression Height");
    w.Check1->Set_Value(0);
    w.Check1->Set_Value(1);
    EXPECT_EQ(File_Line("Piston Compression Height"), again);
    w.Check1->Set_Value(0);
    EXPECT_EQ(File_Line("Piston Compression Height"), again);
}

// After the menu's switch the displacement window shows the engine size it
// holds, not its box's eight characters converted.
TEST_F(In_Step, TheEngineSizeShowsItsValueAfterTheMenusSwitch) {
    Open("CubicInch");
    Form1& ci = rt::the<Form1>();
    // As a file's "Cubic Inches = 350.24997" fills it.
    Shared.Cubic_Inches = 350.24997;
    ci.Text6->Set_Text(Fmt_Max8(Shared.Cubic_Inches));
    const QString us = ci.Text6->Text();
    Menu_Metric(true);
    // 5739.5687 cc, where the box's own figure converted would give 5739.5655 or so.
    EXPECT_NEAR(Shared.Cubic_Inches, 350.24997 * 16.387064, 1e-9);
    EXPECT_EQ(ci.Text6->Text(), Fmt_Max8(Shared.Cubic_Inches));
    Menu_Metric(false);
    EXPECT_EQ(ci.Text6->Text(), us);
    EXPECT_EQ(Shared.Cubic_Inches, 350.24997);
}

}  // namespace unit_switch_in_step
