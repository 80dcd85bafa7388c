// Every window, every button: each input box in turn set to 0, -1, 999999999,
// 0.000000001, a number of 309 digits and empty (the press then takes the value
// the program held when the window opened, which need not be the box's figure),
// then every button pressed; and the values that tell only in one box of one
// window. Each press returns; the report, every report box and list of the window
// hold no more rows than the one bound of a press allows (work::Most_Rows, with
// room for headings and summaries), and no box, report box or report shows a
// figure that is no finite number; the message boxes of a press are answered by
// the test and are few, and none of them is the last-resort text of an exhausted
// memory. One test per window, value and share of the window's boxes, so that
// each stays short.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/menu_commands.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/work_bound.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/printer.h"
#include "test_support.h"
#include "window_presses.h"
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
namespace work_bounds {

// Lines of a report beyond its bounded rows: titles, headings repeated at every
// gear or group, summaries and marker lines.
constexpr long Room_For_Headings = 1000;
constexpr long Most_Lines = work::Most_Rows + Room_For_Headings;
// A line of any report is far shorter than this.
constexpr long Most_Characters = Most_Lines * 400;
// Messages one press may show (a runaway message loop shows many more).
constexpr int Most_Messages = 20;

struct Window_Case {
    const char* command;  // the main menu's command that opens it
    rt::Form& (*window)();
    int shares = 1;  // the window's input boxes are split into this many tests per value
};

using window_presses::Window;

const Window_Case Windows[] = {
    {"CubicInch", &Window<Form1>, 6},  {"CompRatio", &Window<Form1CR>, 2}, {"ET_MPH", &Window<Form3>},
    {"CAM_INFO", &Window<Form2>},      {"CompGauge", &Window<Form12>},     {"Blowers", &Window<Form14>, 12},
    {"SRKEXH", &Window<Form11>},       {"GEAR", &Window<Form5>, 3},        {"CHASSIS", &Window<Form6>, 2},
    {"SPRINGS", &Window<Form16>},      {"WEATHER", &Window<Form7>},        {"SRKVAL", &Window<Form18>},
    {"UNIT", &Window<Form9>},          {"EQUIV", &Window<Form10>},         {"Nitrous", &Window<Form17>},
    {"Cam_Gen", &Window<Form33>, 5},
};

// Run on demand (--gtest_also_run_disabled_tests): the air/fuel window's 256
// boxes and 120 buttons take some four minutes per value; the acceleration
// window's runs (the CVT run steps its ratio up to 320,001 times) some two
// minutes per value, half of what every other test of the program takes under
// the sanitizers. The acceleration run's own bound is tested on its own
// (test_acceleration_run_bounds.cpp).
const Window_Case Long_Windows[] = {
    {"ACCELERATION", &Window<Form13>, 48},
    {"AIRFUEL", &Window<Form4>, 200},
};

struct Odd_Value {
    QString text;
    const char* name;
};
const Odd_Value Values[] = {{"0", "Zero"},
                            {"-1", "MinusOne"},
                            {"999999999", "Huge"},
                            {window_presses::Tiny_Text(), "Tiny"},
                            {window_presses::Vast_Text(), "Vast"},
                            {"", "Empty"}};

struct Case {
    Window_Case window;
    Odd_Value value;
    int share = 0;
    bool window_values = false;  // the values of the window's own boxes (Window_Values)
};

std::vector<Case> Cases(const Window_Case* first, const Window_Case* last) {
    std::vector<Case> out;
    for (const Window_Case* w = first; w != last; ++w) {
        for (const Odd_Value& v : Values) {
            // Under the sanitizers, the values that find most: 0 (divisions), -1
            // (roots and logarithms of a negative) and a number of 309 digits
            // (every overflow the largest and least numbers give, and more).
            if (Under_Sanitizers && qstrcmp(v.name, "Zero") != 0 && qstrcmp(v.name, "MinusOne") != 0 &&
                qstrcmp(v.name, "Vast") != 0)
                continue;
            for (int s = 0; s < w->shares; ++s) out.push_back({*w, v, s});
        }
        for (const window_presses::Box_Value& b : window_presses::Window_Values)
            if (qstrcmp(b.command, w->command) == 0) {
                out.push_back({*w, {QString(), "Own"}, 0, true});
                break;
            }
    }
    return out;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.window.command << ' ' << c.value.name << ' ' << c.share; }

std::string Case_Name(const ::testing::TestParamInfo<Case>& i) {
    std::string name = std::string(i.param.window.command) + "_" + i.param.value.name;
    if (i.param.window.shares > 1 && !i.param.window_values) name += "_" + std::to_string(i.param.share + 1);
    return name;
}

// What the typeable extremes still find and the program leaves as it is (see
// window_presses::Known_Fault): each names the row, a part of the fault's text
// and why it stands.
const std::vector<window_presses::Known_Fault> Known = {
};

class Work_Bounds : public window_presses::Window_Presses, public ::testing::WithParamInterface<Case> {
protected:
    // What one press left that breaks the bound, if anything.
    void Check(const QString& step, std::set<QString>& faults) {
        auto lines = [](const QString& t) { return long(t.count(QLatin1Char('\n'))); };
        if (lines(Shared.Report_Text) > Most_Lines || Shared.Report_Text.size() > Most_Characters)
            faults.insert(step + "the report holds " + QString::number(lines(Shared.Report_Text)) + " lines");
        for (rt::TextArea* a : reports) {
            const QString t = a->Text();
            if (lines(t) > Most_Lines || t.size() > Most_Characters)
                faults.insert(step + a->objectName() + " holds " + QString::number(lines(t)) + " lines");
        }
        for (rt::ListBox* l : rt::All_Of<rt::ListBox>(*form))
            if (l->ListCount() > Most_Lines)
                faults.insert(step + l->objectName() + " lists " + QString::number(l->ListCount()) + " entries");
        if (window_presses::Shows_No_Number(Shared.Report_Text))
            faults.insert(step + "the report shows a figure that is no number");
        for (rt::TextArea* a : reports)
            if (window_presses::Shows_No_Number(a->Text()))
                faults.insert(step + a->objectName() + " shows a figure that is no number");
        for (rt::TextBox* b : boxes)
            if (window_presses::Shows_No_Number(b->Text()))
                faults.insert(step + Name(b) + " shows \"" + b->Text() + '"');
        const QStringList shown = rt::Script().Messages();
        if (shown.size() > Most_Messages)
            faults.insert(step + QString::number(shown.size()) + " message boxes in one press");
        for (const QString& m : shown)
            if (m.contains(QLatin1String("bad_alloc")) || m.contains(QLatin1String("length_error")))
                faults.insert(step + "message \"" + m + '"');
        if (QApplication::activeModalWidget())
            faults.insert(step + "a dialog is left open: " + QApplication::activeModalWidget()->objectName());
    }
};

TEST_P(Work_Bounds, EveryPressReturnsWithinItsBound) {
    const Case c = GetParam();
    Open(c.window.command, c.window.window);
    ASSERT_NE(form, nullptr);
    std::set<QString> faults;
    long presses = 0;
    auto press_all = [&](rt::TextBox* a, const QString& text) {
        for (rt::CommandButton* b : buttons) {
            Restore();
            Typed(a, text);
            Press(b);
            ++presses;
            Check(Name(b) + " with " + Name(a) + " = \"" + text.left(12) + (text.size() > 12 ? "...\"" : "\"") + ": ",
                  faults);
        }
    };
    if (c.window_values) {
        for (const window_presses::Box_Value& v : window_presses::Window_Values) {
            if (qstrcmp(v.command, c.window.command) != 0) continue;
            rt::TextBox* a = Input_Named(v.box);
            ASSERT_NE(a, nullptr) << v.box;
            press_all(a, QString::fromLatin1(v.text));
        }
    } else {
        for (size_t i = size_t(c.share); i < inputs.size(); i += size_t(c.window.shares))
            press_all(inputs[i], c.value.text);
    }
    // Every share of a window's boxes has boxes to try (a window with no input
    // box, like the equivalence charts, is pressed with its design texts).
    if (inputs.empty()) {
        for (rt::CommandButton* b : buttons) {
            Restore();
            Press(b);
            ++presses;
            Check(Name(b) + ": ", faults);
        }
    }
    EXPECT_GT(presses, 0);
    const std::string row = Case_Name(::testing::TestParamInfo<Case>(c, 0));
    const QStringList known = window_presses::Set_Aside_Known(row, faults, Known);
    QStringList list(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << list.join('\n').toStdString();
    if (faults.empty() && !known.isEmpty()) GTEST_SKIP() << "Known: " << known.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Work_Bounds, ::testing::ValuesIn(Cases(std::begin(Windows), std::end(Windows))),
                         Case_Name);
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, Work_Bounds,
                         ::testing::ValuesIn(Cases(std::begin(Long_Windows), std::end(Long_Windows))), Case_Name);

}  // namespace work_bounds
}  // namespace
