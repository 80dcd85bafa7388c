// The unit switch over every window: a window opened
// with known US values, the program switched to metric through another window,
// every button pressed, the program switched back: every shared value and every
// box is what it was, to the last shown digit. The same window opened with the
// program already in metric computes the same physical figures. A parameter file
// written in metric is the file written in US units but for "Metric Mode", and
// reads back into a fresh program to the same values and boxes.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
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

namespace {

// ------------------------------------------------------------ what is compared

// The texts of every box of every loaded window, by "Window.Box(index)".
using Box_Texts = std::map<QString, QString>;

struct State {
    Shared_Values values;
    Box_Texts boxes;
};

QString Box_Key(const rt::Form& f, const rt::TextBox& b) {
    QString k = f.Name() + '.' + b.objectName();
    if (b.Index >= 0) k += QStringLiteral("(%1)").arg(b.Index);
    return k;
}

State Take() {
    State s{Shared, {}};
    for (rt::Form* f : rt::Loaded_Forms())
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>()) s.boxes[Box_Key(*f, *b)] = b->Text();
    return s;
}

std::optional<double> Number(const QString& text) {
    double v = 0;
    if (text.trimmed().isEmpty() || !rt::Try([&] { v = Num(text); }) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The unit of the last digit a text shows ("4.0" 0.1, "1295" 1).
double Last_Digit(const QString& text) {
    const int point = int(text.indexOf('.'));
    if (point < 0) return 1;
    int decimals = 0;
    for (int i = point + 1; i < text.size() && text[i].isDigit(); ++i) ++decimals;
    return std::pow(10.0, -decimals);
}

// Two box texts show the same figure: equal, or numbers that differ by no more
// than one unit of the last digit shown. A figure that a button computed from
// other boxes carries what those boxes showed: a box of eight characters holds
// fewer decimals of a millimetre or cc figure than of the inch figure (5354.073 cc
// against 326.7256 cubic inches), so a figure computed in metric from figures
// computed before may differ in its sixth significant digit.
// The relative difference accepted besides the last digit (Window_Case::Precision).
double Precision = 2e-5;

bool Same_Text(const QString& a, const QString& b) {
    if (a == b) return true;
    const auto x = Number(a), y = Number(b);
    if (!x || !y) return false;
    const double unit = std::max(Last_Digit(a), Last_Digit(b));
    return std::fabs(*x - *y) <= std::max(unit * 1.000001, Precision * std::fabs(*x));
}

bool Same(double a, double b) {
    if (a == b || (std::isnan(a) && std::isnan(b))) return true;
    return std::fabs(a - b) <= Precision * std::max(1.0, std::fabs(a));
}
template <class T>
    requires std::is_integral_v<T>
bool Same(T a, T b) { return a == b; }
bool Same(const QString&, const QString&) { return true; }  // texts (reports, titles) are not figures
bool Same(const Variant_Value& a, const Variant_Value& b) {
    if (a == b) return true;
    double x = 0, y = 0;
    return rt::Try([&] { x = a.To_Double(); }) && rt::Try([&] { y = b.To_Double(); }) && Same(x, y);
}
template <class T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

// Values that are no figure of a calculation: the unit switch's own, the graph
// state that the last drawing left and the program's bookkeeping.
const std::set<QString> Not_Compared = {
    "Metric_Flag", "Metric_Factor", "Screen_DPI", "Mouse_Down", "File_Num", "Records_Read", "Records_Written",
    "Data_Modified", "Curve_Count", "Plot_Red", "Plot_Green", "Plot_Blue", "Curve_Color", "Text_Height",
    "Graph_YLow", "Graph_YHigh", "Graph_XLow", "Graph_XHigh", "Graph_YScale", "Graph_XScale", "Graph_Height",
    "Graph_Width", "Plot_Height_Px", "Plot_Width_Px", "Plot_Right_Px", "Plot_Bottom_Px", "Degree_Axis",
    "Smooth_Work", "Smooth_Data", "Page_Number", "Section_Head_Count", "Print_Heads"};

// The figures of a value that differs (a single number; nothing for a table).
QString Figures(double a, double b) { return QStringLiteral(" %1 -> %2").arg(a, 0, 'g', 10).arg(b, 0, 'g', 10); }
template <class T>
QString Figures(const T&, const T&) {
    return QString();
}

QStringList Value_Differences(const Shared_Values& a, const Shared_Values& b) {
    QStringList out;
#define X(name)                                                               \
    if (!Not_Compared.count(QStringLiteral(#name)) && !Same(a.name, b.name)) \
        out << QStringLiteral(#name) + Figures(a.name, b.name);
#include "shared_fields.inc"
#undef X
    return out;
}

// The differences between two states, one line each ("" when the same).
QString Differences(const State& expected, const State& got, const char* not_compared = "") {
    const QStringList skip = QString::fromLatin1(not_compared).split(' ', Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& name : Value_Differences(expected.values, got.values)) out << QStringLiteral("value ") + name;
    for (const auto& [key, text] : expected.boxes) {
        const auto it = got.boxes.find(key);
        if (it == got.boxes.end()) continue;  // a window the other run did not load
        if (skip.contains(key)) continue;
        if (!Same_Text(text, it->second)) out << key + QStringLiteral(": \"") + text + "\" -> \"" + it->second + '"';
    }
    return out.join('\n');
}

void Expect_Same_Lines_Of(const QStringList& got, const QStringList& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].toStdString(), expected[i].toStdString());
}

// ------------------------------------------------------------ the windows

struct Window_Case {
    const char* command;          // the main menu's command that opens it
    rt::Form& (*window)();
    // The relative difference accepted besides the last digit shown. A window
    // whose metric formulas work otherwise (absolute temperatures by 273.15
    // against 460) gives figures that differ in their fourth or fifth
    // significant digit.
    double precision = 2e-5;
    // Boxes whose figures are not expected to match, space-separated (reasons below).
    const char* not_compared = "";
};

template <class F>
rt::Form& Window() {
    return rt::the<F>();
}

// The "Super Flow" density altitude is a few feet, the difference of terms of
// some 500: the barometer's eighth digit in millibar moves it by hundredths.
const char* const Weather_Loose = "Form7.Text44";
// The squish velocity works in metric mode only: in US units the
// buttons say so and the boxes keep their figures.
const char* const Squish_Metric_Only = "Form18.Text41 Form18.Text42 Form18.Text49";

const Window_Case Windows[] = {
    {"CubicInch", &Window<Form1>},
    {"CompRatio", &Window<Form1CR>},
    {"ET_MPH", &Window<Form3>},
    {"CAM_INFO", &Window<Form2>},
    {"CompGauge", &Window<Form12>},
    {"Blowers", &Window<Form14>, 5e-4},
    {"AIRFUEL", &Window<Form4>},
    {"SRKEXH", &Window<Form11>},
    {"GEAR", &Window<Form5>},
    {"ACCELERATION", &Window<Form13>},
    {"CHASSIS", &Window<Form6>},
    {"SPRINGS", &Window<Form16>},
    {"WEATHER", &Window<Form7>, 5e-4, Weather_Loose},
    {"GRAPHER", &Window<Form8>},
    {"SRKVAL", &Window<Form18>, 2e-5, Squish_Metric_Only},
    {"UNIT", &Window<Form9>},
    {"EQUIV", &Window<Form10>},
    {"Nitrous", &Window<Form17>},
    {"Cam_Gen", &Window<Form33>},
};

// Every button of the window but Quit, in the order the window holds them. A
// button may ask for a file (no answer: cancelled) or show a message (no answer:
// its default).
void Press_Every_Button(rt::Form& w) {
    for (rt::CommandButton* b : w.findChildren<rt::CommandButton*>()) {
        if (b->objectName() == QLatin1String("subend")) continue;
        b->Press();
        rt::Flush_Unloaded();
    }
}

class Unit_Round_Trip : public Printing_Program_In_Empty_Folder, public ::testing::WithParamInterface<Window_Case> {
protected:
    void TearDown() override {
        Precision = 2e-5;
        Printing_Program_In_Empty_Folder::TearDown();
    }
    // The program's switch through another window (the main menu's "Metric").
    void Switch_To(bool metric) { rt::the<Main>().Set_Metric_Mode(metric); }
    void Open(const Window_Case& c) { ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.command))) << c.command; }
};

TEST_P(Unit_Round_Trip, EveryValueAndBoxComesBackFromMetric) {
    const Window_Case c = GetParam();
    Precision = c.precision;
    // In US units: every button twice.
    Start();
    Open(c);
    Press_Every_Button(c.window());
    Press_Every_Button(c.window());
    const State us = Take();

    // Every button in US units, then in metric, and back.
    Start();
    Open(c);
    Press_Every_Button(c.window());
    Switch_To(true);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    Press_Every_Button(c.window());
    Switch_To(false);
    ASSERT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(Differences(us, Take(), c.not_compared).toStdString(), "") << c.command;
}

TEST_P(Unit_Round_Trip, AWindowOpenedInMetricComputesTheSameFigures) {
    const Window_Case c = GetParam();
    Precision = c.precision;
    Start();
    Open(c);
    Press_Every_Button(c.window());
    const State us = Take();

    Start();
    Switch_To(true);
    Open(c);
    Press_Every_Button(c.window());
    Switch_To(false);
    EXPECT_EQ(Differences(us, Take(), c.not_compared).toStdString(), "") << c.command;
}

// ------------------------------------------------------------ through the window's own box

// The window's own "Metric" box, or nullptr (a window that keeps its units).
rt::CheckBox* Own_Metric_Box(rt::Form& w) {
    const units::Window_Units* u = units::Units_Of(w);
    return u ? u->metric_box : nullptr;
}

// The texts and the values of the window's boxes that show a value of the unit
// switch, by "Window.Box(index)".
struct Shown_Value {
    QString text;
    double value = 0;
    QString (*fmt)(double) = nullptr;
};
std::map<QString, Shown_Value> Shown_Values(rt::Form& f) {
    std::map<QString, Shown_Value> out;
    if (const units::Window_Units* u = units::Units_Of(f))
        for (const units::Box& b : u->boxes)
            if (b.box && b.value) out[Box_Key(f, *b.box)] = {b.box->Text(), *b.value, b.fmt ? b.fmt : Fmt_Max8};
    return out;
}



// Every value and every box exactly as they were (no tolerance).
QString Exact_Differences(const State& expected, const State& got) {
    Precision = 0;
    QStringList out;
    for (const QString& name : Value_Differences(expected.values, got.values)) out << QStringLiteral("value ") + name;
    for (const auto& [key, text] : expected.boxes) {
        const auto it = got.boxes.find(key);
        if (it != got.boxes.end() && it->second != text)
            out << key + QStringLiteral(": \"") + text + "\" -> \"" + it->second + '"';
    }
    return out.join('\n');
}

// Boxes whose text is not the figure of the value they show: a box restored to
// its text from before the visit holds its value from before the visit, and any
// other box that holds a number shows its value.
QString Text_Value_Disagreements(const std::map<QString, Shown_Value>& before,
                                 const std::map<QString, Shown_Value>& after) {
    QStringList out;
    for (const auto& [key, now] : after) {
        const auto x = Number(now.text);
        if (!x) continue;
        const auto old = before.find(key);
        const bool restored = old != before.end() && old->second.text == now.text;
        const bool shows = *x == now.value || now.fmt(now.value) == now.text ||
                           std::fabs(*x - now.value) < Last_Digit(now.text) * 1.000001;
        // (A restored text that is its value's own text shows that value.)
        if (restored ? now.value != old->second.value && now.fmt(now.value) != now.text : !shows)
            out << key + QStringLiteral(": \"") + now.text + "\" holds " + QString::number(now.value, 'g', 17) +
                       (restored ? QStringLiteral(", before the visit ") + QString::number(old->second.value, 'g', 17)
                                 : QString());
    }
    return out.join('\n');
}

// Ticked and cleared with nothing else done, a window's own "Metric" box changes
// no value, no box and no line of the parameter file.
using Own_Box_Round_Trip = Unit_Round_Trip;

TEST_P(Own_Box_Round_Trip, ATickAndUntickOfTheWindowsOwnBoxChangesNothing) {
    const Window_Case c = GetParam();
    Start();
    Open(c);
    rt::CheckBox* metric = Own_Metric_Box(c.window());
    ASSERT_NE(metric, nullptr) << c.command << " has no metric box of its own";
    // After every button, twice over: every value to the last bit, every box and line.
    for (int round = 0; round < 2; ++round) {
        Press_Every_Button(c.window());
        const State before = Take();
        const QStringList file = pf::Build_Parameter_File().Lines;
        metric->Set_Value(1);
        ASSERT_EQ(Shared.Metric_Flag, 1) << c.command;
        metric->Set_Value(0);
        ASSERT_EQ(Shared.Metric_Flag, 0) << c.command;
        EXPECT_EQ(Exact_Differences(before, Take()).toStdString(), "") << c.command << " round " << round;
        Expect_Same_Lines_Of(pf::Build_Parameter_File().Lines, file);
    }
}

// Every button pressed in metric between the tick and the untick of the window's
// own box: the window's figures come back as through the main menu, and every box
// shows the figure of the value it holds.
TEST_P(Own_Box_Round_Trip, EveryValueAndBoxComesBackThroughTheWindowsOwnBox) {
    const Window_Case c = GetParam();
    Precision = c.precision;
    Start();
    Open(c);
    ASSERT_NE(Own_Metric_Box(c.window()), nullptr) << c.command << " has no metric box of its own";
    Press_Every_Button(c.window());
    Press_Every_Button(c.window());
    const State us = Take();

    Start();
    Open(c);
    Press_Every_Button(c.window());
    const auto before = Shown_Values(c.window());
    rt::CheckBox* metric = Own_Metric_Box(c.window());
    metric->Set_Value(1);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    Press_Every_Button(c.window());
    metric->Set_Value(0);
    ASSERT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(Text_Value_Disagreements(before, Shown_Values(c.window())).toStdString(), "") << c.command;
    Precision = c.precision;
    EXPECT_EQ(Differences(us, Take(), c.not_compared).toStdString(), "") << c.command;
}

// The windows with a "Metric" box of their own.
std::vector<Window_Case> With_Own_Box() {
    const std::set<std::string> without = {"AIRFUEL", "SRKEXH", "ACCELERATION", "CHASSIS", "SPRINGS",
                                           "GRAPHER", "UNIT",    "EQUIV",        "Nitrous"};
    std::vector<Window_Case> out;
    for (const Window_Case& c : Windows)
        if (!without.count(c.command)) out.push_back(c);
    return out;
}
INSTANTIATE_TEST_SUITE_P(Every_Window_With_A_Box, Own_Box_Round_Trip, ::testing::ValuesIn(With_Own_Box()),
                         [](const ::testing::TestParamInfo<Window_Case>& i) { return std::string(i.param.command); });

INSTANTIATE_TEST_SUITE_P(Every_Window, Unit_Round_Trip, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<Window_Case>& i) { return std::string(i.param.command); });

// ------------------------------------------------------------ a fresh start forgets

// A fresh program keeps nothing of the switches of the one before it. A program
// whose windows' own boxes were ticked and cleared, then a fresh one switched to
// metric: the compression gauge opened there computes the figures it computes in
// US units, as it does in a program that never switched.
using Fresh_Start_Units = Unit_Round_Trip;

TEST_F(Fresh_Start_Units, AFreshProgramKeepsNoFigureOfAnEarlierSwitch) {
    Start();
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("CompGauge")));
    Press_Every_Button(rt::the<Form12>());
    const State us = Take();

    // The earlier program: its windows' own boxes there and back.
    Start();
    for (const char* command : {"CubicInch", "CompRatio", "WEATHER", "CAM_INFO"})
        ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(command))) << command;
    for (rt::CheckBox* box : {rt::the<Form1>().Check1, rt::the<Form1CR>().Check1, rt::the<Form7>().Check1,
                              rt::the<Form2>().Check1}) {
        box->Set_Value(1);
        box->Set_Value(0);
    }
    ASSERT_EQ(Shared.Metric_Flag, 0);

    Start();
    Switch_To(true);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("CompGauge")));
    Press_Every_Button(rt::the<Form12>());
    Switch_To(false);
    EXPECT_EQ(Differences(us, Take()).toStdString(), "");
}

// ------------------------------------------------------------ the parameter file

class Metric_Parameter_File : public Fresh_Program_In_Empty_Folder {
protected:
    // Every calculator window open, with its figures.
    void Open_Every_Window() {
        for (const Window_Case& c : Windows) ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.command)));
    }
    QStringList Written() {
        const pf::Write_Result r = pf::Build_Parameter_File();
        EXPECT_TRUE(r.Ok) << r.Failed_Key.toStdString();
        return r.Lines;
    }
    QString Path(const char* name) { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
};

void Expect_Same_Lines(const QStringList& got, const QStringList& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}

// Windows and scopes in metric, a fresh program in an empty folder.
using Metric_Windows = Metric_Parameter_File;

QStringList Without_Metric_Mode(QStringList lines) {
    for (QString& l : lines)
        if (l.startsWith(QLatin1String("Metric Mode ="))) l = QStringLiteral("Metric Mode = ?");
    return lines;
}

TEST_F(Metric_Parameter_File, AFileWrittenInMetricIsTheFileWrittenInUSUnitsButForMetricMode) {
    Start_Program();
    rt::Script().Start();
    Open_Every_Window();
    rt::the<Main>().Set_Metric_Mode(true);
    const QStringList metric = Written();
    EXPECT_TRUE(metric.contains(QStringLiteral("Metric Mode = ON")));
    rt::the<Main>().Set_Metric_Mode(false);
    const QStringList us = Written();
    EXPECT_TRUE(us.contains(QStringLiteral("Metric Mode = OFF")));
    Expect_Same_Lines(Without_Metric_Mode(metric), Without_Metric_Mode(us));
    // The file holds US units: the bore of the default engine is 4 inches.
    EXPECT_TRUE(metric.contains(QStringLiteral("Bore = 4.0")));
}

// A file written in metric reads back whole and unchanged, and a fresh program
// that reads it ends in metric with the same values and boxes whether it was in
// US or in metric units before; back in US units, they are those of the file
// written in US units.
TEST_F(Metric_Parameter_File, AFileWrittenInMetricReadsBackToTheSameValuesAndBoxes) {
    Start_Program();
    rt::Script().Start();
    Open_Every_Window();
    rt::the<Main>().Set_Metric_Mode(true);
    ASSERT_FALSE(pf::Write_Parameter_File(Path("metric.prm")).has_value());
    rt::the<Main>().Set_Metric_Mode(false);
    ASSERT_FALSE(pf::Write_Parameter_File(Path("us.prm")).has_value());

    auto fresh = [this](bool metric) {
        Reset_Program();
        rt::Script().Start();
        Start_Program();
        rt::Script().Start();
        if (metric) rt::the<Main>().Set_Metric_Mode(true);
        Open_Every_Window();
    };

    // Into a fresh program in US units: the program goes to metric, once.
    fresh(false);
    ASSERT_EQ(pf::Read_Parameter_File(Path("metric.prm")), pf::Read_End::Completed);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_TRUE(rt::the<Main>().Metric_Mode);
    EXPECT_NEAR(Shared.Bore, 101.6, 1e-9);
    const QStringList metric_read_back = Written();
    const State read_in_us = Take();
    rt::the<Main>().Set_Metric_Mode(false);
    const State read_in_us_back = Take();

    // Into a fresh program already in metric: the same.
    fresh(true);
    ASSERT_EQ(pf::Read_Parameter_File(Path("metric.prm")), pf::Read_End::Completed);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_NEAR(Shared.Bore, 101.6, 1e-9);
    EXPECT_EQ(Differences(read_in_us, Take()).toStdString(), "");

    // The file written in US units, read into a fresh program: the same in US units,
    // and what it writes is what the metric file read back writes, but for "Metric Mode".
    fresh(false);
    ASSERT_EQ(pf::Read_Parameter_File(Path("us.prm")), pf::Read_End::Completed);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(Differences(read_in_us_back, Take()).toStdString(), "");
    Expect_Same_Lines(Without_Metric_Mode(metric_read_back), Without_Metric_Mode(Written()));
}

TEST_F(Metric_Parameter_File, AFileInUSUnitsReadWhileMetricLeavesTheProgramInUSUnits) {
    Start_Program();
    rt::Script().Start();
    ASSERT_FALSE(pf::Write_Parameter_File(Path("us.prm")).has_value());
    rt::the<Main>().Set_Metric_Mode(true);
    ASSERT_EQ(pf::Read_Parameter_File(Path("us.prm")), pf::Read_End::Completed);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_FALSE(rt::the<Main>().Metric_Mode);
    EXPECT_NEAR(Shared.Bore, 4.0, 1e-12);
}

// ------------------------------------------------------------ the windows of the issue

// The air/fuel window keeps US boxes: opened in metric it shows cubic inches,
// degrees F and inches of mercury, computes as in US units and stores the shared
// values in the program's units.
TEST_F(Metric_Windows, TheAirFuelWindowShowsAndStoresUSFiguresInMetric) {
    Start_Program();
    rt::Script().Start();
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    rt::the<Form4>().Command8->Press();
    const QString carb_us = rt::the<Form4>().Text5->Text();
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    rt::Script().Start();
    rt::the<Main>().Set_Metric_Mode(true);
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    Form4& f = rt::the<Form4>();
    EXPECT_EQ(f.Text1->Text(), "326.7256");  // cubic inches, not cc
    EXPECT_EQ(f.Text71->Text(), "59.0");     // degrees F
    EXPECT_EQ(f.Text79->Text(), "29.92");    // inches of mercury
    EXPECT_EQ(f.Text52->Text(), "4.0");      // inches
    f.Command8->Press();                     // "Carb Size", as in US units
    EXPECT_EQ(f.Text5->Text(), carb_us);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_NEAR(Shared.Cubic_Inches, 326.72564 * 16.387064, 1e-2);  // stored in cc
    EXPECT_NEAR(Shared.Bore, 101.6, 1e-9);
    EXPECT_NEAR(Shared.Temperature, 15, 1e-9);
}

// The cam generator's velocity keeps its six decimals through metric and back.
TEST_F(Metric_Windows, TheCamGeneratorVelocityComesBackWhole) {
    Start_Program();
    rt::Script().Start();
    ASSERT_TRUE(Run_Menu_Command("Cam_Gen"));
    Form33& f = rt::the<Form33>();
    f.Text1->Set_Text("0.007173");
    rt::the<Main>().Set_Metric_Mode(true);
    EXPECT_EQ(f.Text1->Text(), "0.182194");
    rt::the<Main>().Set_Metric_Mode(false);
    EXPECT_EQ(f.Text1->Text(), "0.007173");
    // Typed in metric, it still comes back to the sixth decimal.
    rt::the<Main>().Set_Metric_Mode(true);
    f.Text1->Set_Text("0.182194");
    rt::the<Main>().Set_Metric_Mode(false);
    EXPECT_EQ(f.Text1->Text(), "0.007173");
}

// ------------------------------------------------------------ the scopes of fixed units

TEST_F(Metric_Windows, AUSWindowSeesUSUnitsAndGivesEveryUnchangedValueBackExactly) {
    Start_Program();
    rt::the<Main>().Set_Metric_Mode(true);
    const Shared_Values before = Shared;
    {
        units::US_Units us;
        EXPECT_EQ(Shared.Metric_Flag, 0);
        EXPECT_NEAR(Shared.Bore, 4.0, 1e-12);
        EXPECT_NEAR(Shared.Car_Weight, 2350, 1e-9);
        Shared.Car_Weight = 2000;
        {
            units::Program_Units program;  // a window on the switch reached from here
            EXPECT_EQ(Shared.Metric_Flag, 1);
            EXPECT_NEAR(Shared.Car_Weight, 2000 * 0.45359237, 1e-9);
        }
        EXPECT_NEAR(Shared.Car_Weight, 2000, 1e-9);
    }
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(Shared.Bore, before.Bore);  // exactly
    EXPECT_NEAR(Shared.Car_Weight, 2000 * 0.45359237, 1e-9);
}

}  // namespace
