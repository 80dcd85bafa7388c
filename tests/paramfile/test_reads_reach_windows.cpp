// What a read sets reaches the windows, and what a window holds is saved: after
// Clear All a completed read ends the cleared state and every menu command fills
// its window with what was read; a window open during a read shows the file's
// figures, so its buttons and a save give what they give when the window is
// opened after the read; a zero typed into a window is saved as 0, whichever
// window's box its key is written from.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/decimal_comma.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/camshaft_window.h"
#include "common/menu_fills.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "param_test_support.h"
#include "paramfile/param_file.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/printer.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

namespace {
namespace test_reads_reach_windows {

// A file that gives every value a menu command shows a figure of its own, none
// of them a start-up default.
const QStringList Read_File = {
    "Wrist Pin Offset = 0.035",  "Bore = 4.5",           "Stroke = 3.484",       "Rod Length = 6.125",
    "Number of Cylinders = 6",   "RPM = 10000",          "Cubic Inches = 350.2499", "Horse Power = 612.5",
    "Deck Clearance = 0.012",    "Horse Power Increase = 12.5", "Port Diameter = 2.125",
    "Volumetric Efficiency = 0.91", "Compression Ratio = 11.75", "Car Weight = 2875.0", "MPH = 151.25",
    "Type Curve = 4",            "Torque = 505.5",       "Converter Slippage = 6.5", "Intake Close = 71.5",
    "Exhaust Duration = 296.0",  "Rocker Arm Ratio = 1.65", "Exhaust Rocker Arm Ratio = 1.6",
    "Intake Lash = 0.018",       "Exhaust Lash = 0.02",  "Temperature = 77.0",   "Humidity = 45.0",
    "Barometric Pressure = 29.53", "Dynamic Compression Ratio = 8.125", "Blower Pressure = 7.5",
    "Peak Torque RPM = 6200",    "Rear Gear Ratio = 4.11", "Tire Diameter = 28.5", "Skid Pad Gs = 1.15",
    "T Gear1 = 2.97",            "T Gear2 = 2.07",       "T Gear3 = 1.43",       "T Gear4 = 1.15",
    "T Gear5 = 0.94",            "T Gear6 = 0.81",       "T Gear7 = 0.72",       "T Gear8 = 0.66",
    "T Gear9 = 0.61",            "T Gear10 = 0.57",      "Primary Drive = 1.75", "Tire Rolling Radius = 13.5",
    "Coefficient of Drag = 0.42", "Frontal Area = 21.5", "Track BP = 29.21",     "BMEP = 190.5",
};

// A window that a main-menu command opens and fills.
struct Filled_Window {
    const char* command;
    const std::type_info* type;
    rt::Form& (*window)();
};

template <class F>
rt::Form& Window() {
    return rt::the<F>();
}

const Filled_Window Filled_Windows[] = {
    {"CubicInch", &typeid(Form1), &Window<Form1>},     {"CompRatio", &typeid(Form1CR), &Window<Form1CR>},
    {"ET_MPH", &typeid(Form3), &Window<Form3>},        {"CAM_INFO", &typeid(Form2), &Window<Form2>},
    {"CompGauge", &typeid(Form12), &Window<Form12>},   {"Blowers", &typeid(Form14), &Window<Form14>},
    {"AIRFUEL", &typeid(Form4), &Window<Form4>},       {"SRKEXH", &typeid(Form11), &Window<Form11>},
    {"GEAR", &typeid(Form5), &Window<Form5>},          {"ACCELERATION", &typeid(Form13), &Window<Form13>},
    {"CHASSIS", &typeid(Form6), &Window<Form6>},       {"WEATHER", &typeid(Form7), &Window<Form7>},
    {"GRAPHER", &typeid(Form8), &Window<Form8>},       {"SRKVAL", &typeid(Form18), &Window<Form18>},
    {"Nitrous", &typeid(Form17), &Window<Form17>},
};

std::string Command_Name(const ::testing::TestParamInfo<Filled_Window>& i) { return i.param.command; }

// The texts of the boxes the window's command fills, by box.
std::map<const rt::TextBox*, QString> Filled_Texts(const Filled_Window& w) {
    std::map<const rt::TextBox*, QString> texts;
    const Window_Fill* fill = Window_Fill_Of(*w.type);
    if (!fill) return texts;
    for (const Box_Fill& b : fill->Boxes) texts[b.Box()] = b.Box()->Text();
    return texts;
}

// Every button of the window but Quit, in the order the window holds them; a
// question takes its default answer and a file dialog is cancelled.
void Press_Every_Button(rt::Form& w) {
    for (rt::CommandButton* b : w.findChildren<rt::CommandButton*>()) {
        if (b->objectName() == QLatin1String("subend")) continue;
        b->Press();
        rt::Flush_Unloaded();
    }
}

class Reads_Reach_Windows : public Printing_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Printing_Program_In_Empty_Folder::SetUp();
        ASSERT_FALSE(rt::Write_Lines_Whole(Path("read.prm"), Read_File).has_value());
    }
    void Open(const char* command) { ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(command))) << command; }
    void Open_Every_Window() {
        for (const Filled_Window& w : Filled_Windows) Open(w.command);
    }
    void Read() {
        ASSERT_EQ(pf::Read_Parameter_File(Path("read.prm")), pf::Read_End::Completed);
        rt::Script().Start();
    }
    void Clear_All() {
        rt::Script().Answer(rt::vbOK);
        Clear_Click();
        ASSERT_EQ(rt::the<Main>().Data_Cleared, 1);
        rt::Script().Start();
    }
    QStringList Saved() {
        const pf::Write_Result r = pf::Build_Parameter_File();
        EXPECT_TRUE(r.Ok) << r.Failed_Key.toStdString();
        return r.Lines;
    }
    QString Path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
};

// ------------------------------------------------------------ Clear All, then a read

// The issue's own path: Clear All, the displacement window closed by its title
// bar, a file with a bore and a stroke read: the window shows them, and "Engine
// Size" and a save keep them.
TEST_F(Reads_Reach_Windows, ClearAllThenAReadShowsWhatWasRead) {
    Start();
    Open("CubicInch");
    Clear_All();
    rt::the<Form1>().Unload();  // its title bar's close
    rt::Flush_Unloaded();
    ASSERT_FALSE(rt::Write_Lines_Whole(Path("bore.prm"), {"Bore = 4.5", "Stroke = 3.5"}).has_value());
    rt::Script().Answer(Path("bore.prm"));
    pf::Read_Click();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"2 Records Read"});
    EXPECT_EQ(rt::the<Main>().Data_Cleared, 0);
    Open("CubicInch");
    Form1& f = rt::the<Form1>();
    EXPECT_EQ(f.Text1->Text(), "4.5");
    EXPECT_EQ(f.Text3->Text(), "3.5");
    f.Command1->Press();  // "Engine Size"
    const QStringList saved = Saved();
    EXPECT_TRUE(saved.contains("Bore = 4.5"));
    EXPECT_TRUE(saved.contains("Stroke = 3.5"));
    // A read that stops keeps the cleared state.
    Clear_All();
    ASSERT_FALSE(rt::Write_Lines_Whole(Path("bad.prm"), {"Bore = 4.25", "Stroke = x"}).has_value());
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_File(Path("bad.prm")), pf::Read_End::Stopped_On_Error);
    EXPECT_EQ(rt::the<Main>().Data_Cleared, 1);
}

// Every menu command after Clear All and a read: the boxes it fills show what a
// program that read the file without Clear All shows, and the file changed each
// of them (from what a fresh program shows).
class Clear_All_Then_Read : public Reads_Reach_Windows, public ::testing::WithParamInterface<Filled_Window> {};

TEST_P(Clear_All_Then_Read, EveryMenuCommandShowsWhatWasRead) {
    const Filled_Window w = GetParam();
    Start();
    Open(w.command);
    std::map<QString, QString> fresh;
    for (const auto& [box, text] : Filled_Texts(w)) fresh[Box_Name(box)] = text;
    ASSERT_FALSE(fresh.empty()) << w.command;

    Start();
    Read();
    Open(w.command);
    std::map<QString, QString> read;
    for (const auto& [box, text] : Filled_Texts(w)) read[Box_Name(box)] = text;

    Start();
    Clear_All();
    Read();
    EXPECT_EQ(rt::the<Main>().Data_Cleared, 0);
    Open(w.command);
    for (const auto& [box, text] : Filled_Texts(w)) {
        const QString name = Box_Name(box);
        EXPECT_EQ(text, read[name]) << w.command << " " << name.toStdString();
        EXPECT_NE(text, fresh[name]) << w.command << " " << name.toStdString() << " shows no figure of the file";
    }
}

INSTANTIATE_TEST_SUITE_P(Every_Filled_Window, Clear_All_Then_Read, ::testing::ValuesIn(Filled_Windows), Command_Name);

// ------------------------------------------------------------ a read with the windows open

// The issue's own path: the displacement window open at its figures, a file
// with another stroke, RPM and size read: the window shows the file's, and
// "Engine Size" keeps the stroke read.
TEST_F(Reads_Reach_Windows, AWindowOpenDuringAReadShowsTheFilesFigures) {
    Start();
    Open("CubicInch");
    Form1& f = rt::the<Form1>();
    ASSERT_EQ(f.Text3->Text(), "3.25");
    ASSERT_FALSE(rt::Write_Lines_Whole(Path("ci.prm"), {"Stroke = 3.484", "RPM = 10000", "Cubic Inches = 350.2499",
                                                        "Bore Stroke Ratio = 1.14811"})
                     .has_value());
    ASSERT_EQ(pf::Read_Parameter_File(Path("ci.prm")), pf::Read_End::Completed);
    EXPECT_EQ(f.Text3->Text(), "3.484");
    EXPECT_EQ(f.Text5->Text(), "10000");
    EXPECT_EQ(f.Text6->Text(), "350.2499");
    EXPECT_EQ(f.Text1->Text(), "4.0");  // the bore the file does not set keeps its text
    f.Command1->Press();                // "Engine Size"
    EXPECT_EQ(Shared.Stroke, 3.484);
    EXPECT_TRUE(Saved().contains("Stroke = 3.484"));
}

// Every window, opened with every other window before a read or after it, then
// its buttons pressed: the same boxes and the same file.
class Read_With_Windows_Open : public Reads_Reach_Windows, public ::testing::WithParamInterface<Filled_Window> {};

TEST_P(Read_With_Windows_Open, EachWindowsButtonsAndASaveGiveTheFilesValues) {
    const Filled_Window w = GetParam();
    Start();
    Read();
    Open_Every_Window();
    const auto filled_after = Filled_Texts(w);
    std::map<QString, QString> expected_boxes;
    for (const auto& [box, text] : filled_after) expected_boxes[Box_Name(box)] = text;
    Press_Every_Button(w.window());
    std::map<QString, QString> after_buttons;
    for (rt::TextBox* b : w.window().findChildren<rt::TextBox*>()) after_buttons[Box_Name(b)] = b->Text();
    const QStringList expected = Saved();

    Start();
    Open_Every_Window();
    Read();
    for (const auto& [box, text] : Filled_Texts(w))
        EXPECT_EQ(text, expected_boxes[Box_Name(box)]) << w.command << " " << Box_Name(box).toStdString();
    Press_Every_Button(w.window());
    for (rt::TextBox* b : w.window().findChildren<rt::TextBox*>())
        EXPECT_EQ(b->Text(), after_buttons[Box_Name(b)]) << w.command << " " << Box_Name(b).toStdString();
    const QStringList saved = Saved();
    ASSERT_EQ(saved.size(), expected.size());
    for (int i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i], expected[i]) << w.command << " line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Every_Filled_Window, Read_With_Windows_Open, ::testing::ValuesIn(Filled_Windows),
                         Command_Name);

// ------------------------------------------------------------ a typed zero

// The keys whose line falls back to a box of one window while other windows
// type the value too, with their shared values.
struct Zero_Key {
    const char* key;
    double Shared_Values::*value;
};
const Zero_Key Zero_Keys[] = {
    {"Deck Clearance", &Shared_Values::Deck_Clearance},
    {"Exhaust Duration", &Shared_Values::Exhaust_Duration},
    {"Rocker Arm Ratio", &Shared_Values::Rocker_Arm_Ratio},
    {"Exhaust Rocker Arm Ratio", &Shared_Values::Exhaust_Rocker_Arm_Ratio},
    {"Peak Torque RPM", &Shared_Values::Peak_Torque_RPM},
    {"Port Diameter", &Shared_Values::Port_Diameter},
    {"Intake Lash", &Shared_Values::Intake_Lash},
    {"Exhaust Lash", &Shared_Values::Exhaust_Lash},
    {"Type Curve", &Shared_Values::Type_Curve},
    {"Tire Rolling Radius", &Shared_Values::Tire_Rolling_Radius},
    {"Converter Slippage", &Shared_Values::Converter_Slippage},
    {"Primary Drive", &Shared_Values::Primary_Drive},
};

QString Value_Of(const QStringList& lines, const char* key) {
    const QString start = QString::fromLatin1(key) + QStringLiteral(" = ");
    const int at = Line_Starting(lines, start);
    return at < 0 ? QString() : lines[at].mid(start.size());
}

// The issue's own path: hydraulic lifters in the camshaft window, its lift graph
// drawn; the file says 0 for both lashes, not the air/fuel window's figures.
TEST_F(Reads_Reach_Windows, ZeroLashesTypedInTheCamshaftWindowAreSavedAs0) {
    Start();
    Open("CAM_INFO");
    Form2& f = rt::the<Form2>();
    Typed(f.Text23, "0");
    Typed(f.Text24, "0");
    f.Command11->Press();  // "Graph First"
    ASSERT_EQ(Shared.Intake_Lash, 0);
    ASSERT_EQ(Shared.Exhaust_Lash, 0);
    const QStringList saved = Saved();
    EXPECT_TRUE(saved.contains("Intake Lash = 0.0"));
    EXPECT_TRUE(saved.contains("Exhaust Lash = 0.0"));
    // A fresh program still writes the air/fuel window's own figure, which nothing set.
    Start();
    EXPECT_TRUE(Saved().contains("Intake Lash = 0.024"));
}

// The displacement window's deck clearance, whose start-up value is 0 itself:
// typed 0 and "Engine Size" pressed, the file says 0, not the compression-ratio
// window's sample figure; a fresh program writes the 0 every window shows too
// (the menu fills the box from the value: its sample figure never shows).
TEST_F(Reads_Reach_Windows, AZeroDeckClearanceTypedIsSavedAs0) {
    Start();
    EXPECT_EQ(Value_Of(Saved(), "Deck Clearance"), "0.0");
    Start();
    Open("CubicInch");
    Typed(rt::the<Form1>().Text10, "0");
    rt::the<Form1>().Command1->Press();
    EXPECT_EQ(Value_Of(Saved(), "Deck Clearance"), "0.0");
    // Typed as "0.000" into the box the key is written from: a 0 in the key's
    // usual form, so that the file read and written again is the same file.
    Start();
    Open("CompRatio");
    Typed(rt::the<Form1CR>().Text10, "0.000");
    for (rt::CommandButton* b : rt::the<Form1CR>().findChildren<rt::CommandButton*>())
        if (b->objectName() != QLatin1String("subend")) b->Press();
    ASSERT_EQ(Shared.Deck_Clearance, 0);
    EXPECT_EQ(Value_Of(Saved(), "Deck Clearance"), "0.0");
}

// Every window: 0 typed into each of its boxes, every button pressed, a save:
// each of the keys above carries the value the program holds (0 where a box of
// the window set it to 0), never another window's figure.
class Typed_Zero : public Reads_Reach_Windows, public ::testing::WithParamInterface<Filled_Window> {};

TEST_P(Typed_Zero, AZeroTypedInEachBoxIsSavedAs0) {
    const Filled_Window w = GetParam();
    Start();
    Open(w.command);
    for (rt::TextBox* b : w.window().findChildren<rt::TextBox*>()) rt::Try([b] { Typed(b, QStringLiteral("0")); });
    Press_Every_Button(w.window());
    const QStringList saved = Saved();
    // A value that nothing set since the start (still its start-up 0) is written
    // as the window's own figure in its box; every other one as it stands.
    std::vector<const Zero_Key*> set;
    for (const Zero_Key& k : Zero_Keys)
        if (Was_Set(&(Shared.*k.value)) || Shared.*k.value != Start_Shared().*k.value) set.push_back(&k);
    for (const Zero_Key* k : set) {
        const QString v = Value_Of(saved, k->key);
        ASSERT_FALSE(v.isNull()) << k->key;
        EXPECT_NEAR(Num(v), units::US_Value(Shared.*k->value), 1e-4)
            << w.command << " " << k->key << " = " << v.toStdString();
    }
    // The saved file read back into the program changes none of those values.
    const Shared_Values before = Shared;
    ASSERT_FALSE(rt::Write_Lines_Whole(Path("zero.prm"), saved).has_value());
    ASSERT_EQ(pf::Read_Parameter_File(Path("zero.prm")), pf::Read_End::Completed);
    for (const Zero_Key* k : set)
        EXPECT_NEAR(Shared.*k->value, before.*k->value, 1e-4 * std::max(1.0, std::fabs(before.*k->value)))
            << w.command << " " << k->key;
    // The windows that show one of those values typed it (a press that a 0
    // makes refuse commits none of what it read: those zeros stay typed). With
    // every box at 0 each button of the port timing window refuses (its squish
    // volume too, which names the squish area its refused button left empty), the
    // grapher refuses a shape of 0 and has no graph to zoom, and every press of the
    // ET window refuses a 0: none of them holds a zero; their tests save a 0 typed
    // with a good press.
    const std::map<std::string, std::size_t> typed = {{"CubicInch", 2}, {"CompRatio", 1}, {"CAM_INFO", 4},
                                                      {"AIRFUEL", 4},   {"GEAR", 1},      {"ACCELERATION", 1}};
    const auto it = typed.find(w.command);
    if (it == typed.end()) return;
    std::size_t zeros = 0;
    // A lash of 0 the air/fuel analysis takes as 1e-20, which it shows as 0.0.
    for (const Zero_Key* k : set) zeros += Fmt_Value(Shared.*k->value) == Fmt_Value(0) ? 1 : 0;
    EXPECT_GE(zeros, it->second) << w.command;
}

INSTANTIATE_TEST_SUITE_P(Every_Filled_Window, Typed_Zero, ::testing::ValuesIn(Filled_Windows), Command_Name);

// ------------------------------------------------------------ every box's text after a read

// Every box of every loaded window, by window, name and element, with its text.
std::map<QString, QString> Every_Box_Text() {
    std::map<QString, QString> texts;
    for (rt::Form* f : rt::Loaded_Forms())
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>())
            texts[f->objectName() + '.' + b->objectName() + '(' + QString::number(b->Index) + ')'] = b->text();
    return texts;
}
// The boxes whose texts differ (a box in one of them only included).
QStringList Differences(const std::map<QString, QString>& a, const std::map<QString, QString>& b) {
    QStringList out;
    for (const auto& [name, text] : a) {
        const auto it = b.find(name);
        if (it == b.end()) out << name + " only before";
        else if (it->second != text) out << name + " \"" + text + "\" -> \"" + it->second + '"';
    }
    for (const auto& [name, text] : b)
        if (!a.count(name)) out << name + " only after";
    return out;
}

// A read of the figures the windows show changes none of their texts: every box
// of every window opens in its box's format, and a box that shows the figure
// read keeps its text.
TEST_F(Reads_Reach_Windows, AReadOfTheFiguresShownChangesNoBoxText) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "US");
        Start();
        if (metric) rt::the<Main>().Set_Metric_Mode(true);
        Open_Every_Window();
        ASSERT_FALSE(pf::Write_Parameter_File(Path("shown.prm")).has_value());
        const std::map<QString, QString> before = Every_Box_Text();
        ASSERT_EQ(pf::Read_Parameter_File(Path("shown.prm")), pf::Read_End::Completed);
        rt::Flush_Unloaded();
        const QStringList differ = Differences(before, Every_Box_Text());
        EXPECT_TRUE(differ.isEmpty()) << differ.size() << " boxes:\n" << differ.join('\n').toStdString();
    }
}

// A save read into a new program ends the same whichever windows are open: with
// every window opened before the read and with every window opened after it,
// every box of every window shows the same text, results included.
TEST_F(Reads_Reach_Windows, ANewProgramShowsTheSameBoxesWhicheverWindowsOpenBeforeTheRead) {
    for (const char* file : {"read.prm", "saved.prm"}) {
        SCOPED_TRACE(file);
        if (QLatin1String(file) == QLatin1String("saved.prm")) {
            Start();
            Open_Every_Window();
            ASSERT_FALSE(pf::Write_Parameter_File(Path(file)).has_value());
        }
        Start();
        Open_Every_Window();
        ASSERT_EQ(pf::Read_Parameter_File(Path(file)), pf::Read_End::Completed);
        rt::Flush_Unloaded();
        const std::map<QString, QString> loaded_first = Every_Box_Text();
        Start();
        ASSERT_EQ(pf::Read_Parameter_File(Path(file)), pf::Read_End::Completed);
        Open_Every_Window();
        rt::Flush_Unloaded();
        const QStringList differ = Differences(loaded_first, Every_Box_Text());
        EXPECT_TRUE(differ.isEmpty()) << differ.size() << " boxes:\n" << differ.join('\n').toStdString();
    }
}

}  // namespace test_reads_reach_windows
}  // namespace
