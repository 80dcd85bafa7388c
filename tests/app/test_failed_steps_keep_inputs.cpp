// Every window, every button: an input box set in turn to empty (the press takes
// the value the program held when the window opened), 0, a negative value,
// 0.000000001 and a number of 309 digits, and the values that tell only in one
// box of one window; the button pressed. Every other input box keeps its text
// (or shows a new figure that the typed value gives), and the shared value it is
// read into keeps its value or holds the figure the box shows; no box shows "inf"
// or "nan". A box whose text a number typed into the odd box does not change (the
// button writes it the same whatever the typed value, or not at all) shows after
// the odd press what it shows after a press with the design texts: a new text
// there was written by a step that failed. A press with the design
// texts tells which shared values a button works in (those are not checked), and
// a press with a marker typed into a box tells which shared values the box is
// read into and which buttons read it at all (only those are pressed with it).
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <set>
#include <type_traits>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/menu_commands.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/number_text.h"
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
namespace failed_steps_keep_inputs {

// ------------------------------------------------------------ the shared values

struct Member {
    const char* name;
    double* value;
};

template <class T>
void Add_Member(std::vector<Member>& out, const char* name, T& value) {
    if constexpr (std::is_same_v<T, double>) out.push_back({name, &value});
}

// Every shared value that is one Double.
const std::vector<Member>& Double_Members() {
    static const std::vector<Member> members = [] {
        std::vector<Member> out;
#define X(name) Add_Member(out, #name, Shared.name);
#include "shared_fields.inc"
#undef X
        return out;
    }();
    return members;
}

// ------------------------------------------------------------ the windows

struct Window_Case {
    const char* command;  // the main menu's command that opens it
    rt::Form& (*window)();
    // Buttons left out, space-separated (reasons beside the table).
    const char* left_out = "";
    // Buttons that move whole rows: a typed value moves with its row, so the
    // boxes of the other rows take new texts (space-separated).
    const char* reorders = "";
    // Buttons whose reading of the boxes stops at the first box that holds no
    // number and works on with the values held from before, as the window is
    // described to do: their figures follow those values (space-separated).
    const char* stops_reading = "";
    // Boxes that a button writes as its result and other buttons read, which the
    // button leaves empty when the values give it no result, as the window is
    // described to do (space-separated).
    const char* empties = "";
};

using window_presses::Window;

void PrintTo(const Window_Case& c, std::ostream* os) { *os << c.command; }

const Window_Case Windows[] = {
    {"CubicInch", &Window<Form1>},
    // The solvers leave the chamber, dome, total and dish volume they find empty
    // when there is none (a ratio of 1, a volume that is no finite number), "C&R"
    // the total volume when the volumes over the piston add up to nothing (a
    // chamber smaller than the dome), and every button the gasket and ring
    // volumes it works out when they are no finite number.
    {"CompRatio", &Window<Form1CR>, "", "", "", "Text7 Text15 Text16 Text21 Text42 Text43"},
    {"ET_MPH", &Window<Form3>},
    {"CAM_INFO", &Window<Form2>},
    {"CompGauge", &Window<Form12>},
    {"Blowers", &Window<Form14>},
    {"SRKEXH", &Window<Form11>},
    {"GEAR", &Window<Form5>},
    {"CHASSIS", &Window<Form6>},
    {"SPRINGS", &Window<Form16>},
    {"WEATHER", &Window<Form7>},
    {"SRKVAL", &Window<Form18>},
    {"UNIT", &Window<Form9>},
    {"EQUIV", &Window<Form10>},
    {"Nitrous", &Window<Form17>},
    // "Sort by Duration" moves whole rows of the lift table: an empty row moves too.
    {"Cam_Gen", &Window<Form33>, "Command25", "Command23"},
};

// Run on demand (--gtest_also_run_disabled_tests): the acceleration and air/fuel
// windows take some ten and twenty minutes.
const Window_Case Long_Windows[] = {
    {"ACCELERATION", &Window<Form13>},
    // "Done" of the valve sizes sorts the sizes: an empty box moves to the top.
    {"AIRFUEL", &Window<Form4>, "Command92", "", "Command54"},
};

// The text a test types to find which shared value a box is read into.
const QString Marker = QStringLiteral("4321.125");
// Figures most boxes take where they refuse the marker: a dozen, and one below 1
// (a stroke of a dozen inches leaves no piston its compression height).
const QString Small_Marker = QStringLiteral("12.125");
const QString Least_Marker = QStringLiteral("0.5");
constexpr double Marker_Value = 4321.125;

bool Is_Number(const QString& text) {
    double v = 0;
    return rt::Set(v, [&] { return Num(text); });
}

// What the typeable extremes still find and the program leaves as it is (see
// window_presses::Known_Fault): each names the row, a part of the fault's text
// and why it stands.
const std::vector<window_presses::Known_Fault> Known = {
    {"Nitrous", "Command5 with Text19 = \"0.000000001\"",
     "\"Fuel Pressure\" for a \"Fuel (Gas) Jet Size\" of 0.000000001 writes a pressure of 1.6e30 into \"Fuel "
     "Pressure\" (the formula's figure for so small a jet; no message)"},
};

class Failed_Steps : public window_presses::Window_Presses, public ::testing::WithParamInterface<Window_Case> {
protected:
    // The buttons that sort rows or stop reading: they move other boxes' texts.
    QStringList moves_texts;
    QStringList empties;

    void Open(const Window_Case& c) {
        Window_Presses::Open(c.command, c.window, QString::fromLatin1(c.left_out).split(' ', Qt::SkipEmptyParts));
        moves_texts = QString::fromLatin1(c.reorders).split(' ', Qt::SkipEmptyParts) +
                      QString::fromLatin1(c.stops_reading).split(' ', Qt::SkipEmptyParts);
        empties = QString::fromLatin1(c.empties).split(' ', Qt::SkipEmptyParts);
    }

    // What one press leaves: the texts of the window's boxes and the shared values.
    struct After {
        std::vector<QString> texts;
        Shared_Values values;
    };
    After Leaves() {
        After a;
        for (rt::TextBox* box : boxes) a.texts.push_back(box->Text());
        a.values = Shared;
        return a;
    }
    static double Value_In(const Shared_Values& held, const Member& m) {
        return *reinterpret_cast<const double*>(reinterpret_cast<const char*>(&held) +
                                                (reinterpret_cast<const char*>(m.value) -
                                                 reinterpret_cast<const char*>(&Shared)));
    }
    static bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

    // Each button pressed with the design texts: the shared values it changes
    // are its own working values.
    std::map<rt::CommandButton*, std::set<const double*>> working;
    // The shared values each input box is read into (those that hold the marker
    // typed into it after some button was pressed), and the buttons whose press
    // the box changes at all.
    std::map<rt::TextBox*, std::vector<Member>> values;
    std::map<rt::TextBox*, std::vector<rt::CommandButton*>> readers;
    // What each button writes with the design texts, and the boxes whose text a
    // number typed into an input box changes when the button is pressed.
    std::map<rt::CommandButton*, After> control;
    std::map<std::pair<rt::TextBox*, rt::CommandButton*>, std::set<rt::TextBox*>> follows;

    size_t Index_Of(rt::TextBox* box) const {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] == box) return i;
        return 0;
    }
    // The text the button leaves in the box with the design texts.
    QString Text_After(rt::CommandButton* b, rt::TextBox* box) {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] == box) return control[b].texts[i];
        return QString();
    }
    // Whether the odd box is itself read into that shared value.
    bool Feeds(rt::TextBox* box, const Member& m) {
        for (const Member& n : values[box])
            if (n.value == m.value) return true;
        return false;
    }

    void Learn() {
        for (rt::CommandButton* b : buttons) {
            Restore();
            Press(b);
            control[b] = Leaves();
            for (const Member& m : Double_Members())
                if (!Same(*m.value, Value_In(base, m))) working[b].insert(m.value);
        }
        for (rt::TextBox* box : inputs) {
            std::set<const double*> found;
            for (rt::CommandButton* b : buttons) {
                Restore();
                Typed(box, Marker);
                Press(b);
                const After now = Leaves();
                bool changed = false;
                for (size_t i = 0; i < boxes.size(); ++i) {
                    if (boxes[i] == box || now.texts[i] == control[b].texts[i]) continue;
                    changed = true;
                    follows[{box, b}].insert(boxes[i]);
                }
                // A press that refuses the marker (a cam event of 4321 degrees) shows
                // nothing of what follows from the box: a figure it takes finds it.
                for (const QString& smaller : {Small_Marker, Least_Marker}) {
                    if (rt::Script().shown.empty()) break;
                    Restore();
                    Typed(box, smaller);
                    Press(b);
                    const After small = Leaves();
                    for (size_t i = 0; i < boxes.size(); ++i)
                        if (boxes[i] != box && small.texts[i] != control[b].texts[i]) follows[{box, b}].insert(boxes[i]);
                }
                for (const Member& m : Double_Members()) {
                    if (!Same(*m.value, Value_In(control[b].values, m))) changed = true;
                    if (*m.value == Marker_Value && Value_In(base, m) != Marker_Value && found.insert(m.value).second)
                        values[box].push_back(m);
                }
                if (changed) readers[box].push_back(b);
            }
        }
    }
};

// A figure that the box's text shows, as its pattern cut or rounded it: within one
// unit of the last digit shown.
bool Shows(double value, const QString& text) {
    double shown = 0;
    if (!rt::Set(shown, [&] { return Num(text); })) return false;
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(rt::Locale().Decimal);
    const double unit = point < 0 ? 1 : std::pow(10.0, -double(t.size() - point - 1));
    return std::fabs(value - shown) <= unit * (1 + 1e-9) + 1e-12 * std::fabs(shown);
}

TEST_P(Failed_Steps, AnInputBoxKeepsItsTextAndItsValue) {
    const Window_Case c = GetParam();
    Open(c);
    ASSERT_NE(form, nullptr);
    Learn();
    // Every input box with each odd value, then the values of the window's own boxes.
    // Under the sanitizers (five times the time of a press) each box takes 0 and
    // the least figure: the memory and arithmetic of a refused step are the same
    // for every figure it refuses.
    std::vector<QString> texts{QStringLiteral("0"), window_presses::Tiny_Text()};
    if (!Under_Sanitizers)
        texts.insert(texts.end(), {QString(), QStringLiteral("-1"), window_presses::Vast_Text()});
    std::vector<std::pair<rt::TextBox*, QString>> odd;
    for (rt::TextBox* a : inputs)
        for (const QString& t : texts) odd.emplace_back(a, t);
    for (const window_presses::Box_Value& v : window_presses::Window_Values) {
        if (qstrcmp(v.command, c.command) != 0) continue;
        rt::TextBox* a = Input_Named(v.box);
        ASSERT_NE(a, nullptr) << v.box;
        odd.emplace_back(a, QString::fromLatin1(v.text));
    }
    std::set<QString> faults;
    for (const auto& [a, t] : odd) {
        for (rt::CommandButton* b : readers[a]) {
            Restore();
            Typed(a, t);
            std::vector<QString> before;
            for (rt::TextBox* box : inputs) before.push_back(box->Text());
            const Shared_Values held = Shared;
            Press(b);
            // A press that says what it did (a value corrected and the message
            // that says so), a sort, and a reading that stops as described
            // changed no box silently.
            const bool silent = rt::Script().shown.empty() && !moves_texts.contains(b->objectName());
            const QString step =
                Name(b) + " with " + Name(a) + " = \"" + (t.size() > 12 ? t.left(12) + "..." : t) + "\": ";
            for (size_t i = 0; i < inputs.size(); ++i) {
                rt::TextBox* box = inputs[i];
                // Only a box that some button reads is an input of the window.
                if (box == a || readers[box].empty()) continue;
                const QString now = box->Text();
                // A result the button writes and could not give this time.
                const bool no_result = now.isEmpty() && empties.contains(box->objectName()) &&
                                       Text_After(b, box) != design[Index_Of(box)];
                if (Is_Number(before[i]) && !Is_Number(now) && !no_result)
                    faults.insert(step + Name(box) + " \"" + before[i] + "\" -> \"" + now + '"');
                // A box the button writes only as it writes it with the design
                // texts, whatever number is typed into the odd box: a new text
                // there came from the step that failed.
                else if (silent && now != before[i] && now != Text_After(b, box) && !follows[{a, b}].count(box))
                    faults.insert(step + Name(box) + " \"" + before[i] + "\" -> \"" + now + "\" (changed)");
                const auto it = values.find(box);
                if (it == values.end()) continue;
                for (const Member& m : it->second) {
                    if (working[b].count(m.value) || Feeds(a, m)) continue;
                    const double was = Value_In(held, m), is = *m.value;
                    if (Same(is, was) || Shows(is, now)) continue;
                    faults.insert(step + Name(box) + " \"" + now + "\" but " + m.name + " " +
                                  QString::number(was, 'g', 10) + " -> " + QString::number(is, 'g', 10));
                }
            }
            for (rt::TextBox* box : boxes) {
                const QString now = box->Text();
                if (now.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                    now.contains(QLatin1String("nan"), Qt::CaseInsensitive))
                    faults.insert(step + Name(box) + " shows \"" + now + '"');
            }
        }
    }
    const QStringList known = window_presses::Set_Aside_Known(c.command, faults, Known);
    QStringList list(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << list.join('\n').toStdString();
    if (faults.empty() && !known.isEmpty()) GTEST_SKIP() << "Known: " << known.join("; ").toStdString();
}

std::string Case_Name(const ::testing::TestParamInfo<Window_Case>& i) { return i.param.command; }

INSTANTIATE_TEST_SUITE_P(EveryWindow, Failed_Steps, ::testing::ValuesIn(Windows), Case_Name);
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, Failed_Steps, ::testing::ValuesIn(Long_Windows), Case_Name);

}  // namespace failed_steps_keep_inputs
}  // namespace
