// Every window, every button, in US and in metric units: each input box in turn
// (of a table's rows the first and the last) set to "", "-", ".", 0, -1,
// 0.000000001, 999999999, a number of 309 digits, letters and its own typing
// limit, then every box at once, and every button pressed (a box alone, the
// buttons that read it). After each press every result box that declares the figures it can
// show (a volume above 0, a ratio above 1, a travel within the stroke) shows none
// outside them, nor does the shared value it shows hold one (a figure the user
// typed aside); no shared value turns into a figure that is not finite; no report
// line runs two figures together; and the messages of the press say once what to
// change: none twice, none that names no input, and a figure refused from a
// number typed is never refused without a word.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/show_result.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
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
#include "window_presses.h"

namespace {
namespace results_in_domain {

using window_presses::Window;

struct Window_Case {
    const char* command;  // the main menu's command that opens it
    rt::Form& (*window)();
    int shares = 1;  // the window's input boxes are split into this many tests per value
};

const Window_Case Windows[] = {
    {"CubicInch", &Window<Form1>, 4}, {"CompRatio", &Window<Form1CR>, 2}, {"ET_MPH", &Window<Form3>},
    {"CAM_INFO", &Window<Form2>},     {"CompGauge", &Window<Form12>},     {"Blowers", &Window<Form14>, 8},
    {"SRKEXH", &Window<Form11>},      {"GEAR", &Window<Form5>, 2},        {"CHASSIS", &Window<Form6>, 2},
    {"SPRINGS", &Window<Form16>},     {"WEATHER", &Window<Form7>},        {"SRKVAL", &Window<Form18>},
    {"UNIT", &Window<Form9>},         {"EQUIV", &Window<Form10>},         {"Nitrous", &Window<Form17>},
    {"Cam_Gen", &Window<Form33>, 3},
};

// The air/fuel window's 256 boxes and 120 buttons and the acceleration window's
// runs: a second per value and share, so these take the values that tell a
// result's domain (Long_Values).
const Window_Case Long_Windows[] = {
    {"ACCELERATION", &Window<Form13>, 4},
    {"AIRFUEL", &Window<Form4>, 4},
};

// A value typed into the boxes: a fixed text, or the box's own typing limit
// (as many 9s as it takes; a box without a limit is left out).
struct Odd_Value {
    const char* name;
    QString (*text)();
    bool limit = false;
    // Whether the value is a number whose refused figures must be said (a number
    // of 309 digits overflows the formulas: the results it leaves empty by the
    // errors-ignored rule say nothing).
    bool number = true;
};
QString Empty() { return QString(); }
QString Minus() { return QStringLiteral("-"); }
QString Point() { return QStringLiteral("."); }
QString Zero() { return QStringLiteral("0"); }
QString Minus_One() { return QStringLiteral("-1"); }
QString Huge() { return QStringLiteral("999999999"); }
QString Letters() { return QStringLiteral("abc"); }
const Odd_Value Values[] = {
    {"Empty", &Empty, false, false},
    {"Minus", &Minus, false, false},
    {"Point", &Point, false, false},
    {"Zero", &Zero},
    {"MinusOne", &Minus_One},
    {"Tiny", &window_presses::Tiny_Text},
    {"Huge", &Huge},
    {"Vast", &window_presses::Vast_Text, false, false},
    {"Letters", &Letters, false, false},
    {"Limit", &Empty, true},
};

// The values every test run takes. Under the sanitizers the work-bounds sweep
// (test_work_bounds.cpp) presses every button of every window with each input at
// 0, -1 and the largest number in US units; this sweep then takes what that one
// does not press: 0 and the least number in metric units (the long windows one
// share of their boxes at 0). The plain run takes the figures that find a result
// outside its domain: 0, -1, a large number and the box's typing limit in US
// units, the least and a large number in metric units (the long windows a large
// number in US and the least in metric units). The texts that are no number, which
// a box refuses alike in every window, the refused-press sweep takes. The whole
// sweep, every value in both unit systems, runs on demand (README).
bool In_Sample(const Odd_Value& v, bool metric, bool long_windows) {
    const std::string n = v.name;
    if (Under_Sanitizers) return metric && (n == "Zero" || (!long_windows && n == "Tiny"));
    if (long_windows) return metric ? n == "Tiny" : n == "Huge";
    if (metric) return n == "Tiny" || n == "Huge";
    return n == "Zero" || n == "MinusOne" || n == "Huge" || n == "Limit";
}

struct Case {
    Window_Case window;
    bool metric = false;
    Odd_Value value;
    int share = 0;
};

// The values of the long windows: 0, -1, the least and a large number, which
// find a figure outside a result's domain (the texts that are no number, which
// a box refuses alike in every window, the other windows' sweeps take).
bool Long_Value(const Odd_Value& v) {
    const std::string n = v.name;
    return n == "Zero" || n == "MinusOne" || n == "Tiny" || n == "Huge";
}

std::vector<Case> Cases(const Window_Case* first, const Window_Case* last, bool long_windows, bool whole) {
    std::vector<Case> out;
    for (const Window_Case* w = first; w != last; ++w)
        for (const bool metric : {false, true})
            for (const Odd_Value& v : Values) {
                if (long_windows && !Long_Value(v)) continue;
                const bool sampled = In_Sample(v, metric, long_windows);
                for (int s = 0; s < w->shares; ++s) {
                    // Under the sanitizers a long window takes one share of its boxes.
                    const bool taken = sampled && !(Under_Sanitizers && long_windows && s > 0);
                    if (taken != whole) out.push_back({*w, metric, v, s});
                }
            }
    return out;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.window.command << (c.metric ? " metric " : " US ") << c.value.name << ' ' << c.share;
}

std::string Case_Name(const ::testing::TestParamInfo<Case>& i) {
    std::string name = std::string(i.param.window.command) + (i.param.metric ? "_Metric_" : "_US_") + i.param.value.name;
    if (i.param.window.shares > 1) name += "_" + std::to_string(i.param.share + 1);
    return name;
}

// ------------------------------------------------------------ the domains

// The number a text shows, if any.
bool Figure_Of(const QString& text, double& v) {
    if (text.trimmed().isEmpty()) return false;
    return rt::Set(v, [&] { return Num(text); }) && std::isfinite(v);
}

// The piston's travel from top to bottom for the program's crank.
double Stroke_Now() {
    const double r = Shared.Stroke / 2, L = Shared.Rod_Length, e = Shared.Wrist_Pin_Offset;
    if (!(r > 0) || !(L > r + std::fabs(e))) return std::nan("");
    return std::sqrt((L + r) * (L + r) - e * e) - std::sqrt((L - r) * (L - r) - e * e);
}

// Whether a figure lies in the domain (as the test reads the rule).
bool Fits(Result_Domain d, double v) {
    switch (d) {
    case Result_Domain::Any:
    case Result_Domain::Undeclared: return true;
    case Result_Domain::Above_Zero: return v > 0;
    case Result_Domain::Zero_Or_Above: return v >= 0;
    case Result_Domain::Above_One: return v > 1;
    case Result_Domain::Within_Stroke: {
        const double s = Stroke_Now();
        return std::isfinite(s) && v >= -1e-9 * s && v <= s * (1 + 1e-9);
    }
    }
    return true;
}

const char* Domain_Name(Result_Domain d) {
    switch (d) {
    case Result_Domain::Any:
    case Result_Domain::Undeclared: return "any figure";
    case Result_Domain::Above_Zero: return "above 0";
    case Result_Domain::Zero_Or_Above: return "0 or above";
    case Result_Domain::Above_One: return "above 1";
    case Result_Domain::Within_Stroke: return "within the stroke";
    }
    return "";
}

// Every shared Double and every element of a shared array of Doubles.
struct Member {
    QString name;
    const double* value;
};
template <class T>
void Add_Members(std::vector<Member>& out, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        out.push_back({QString::fromLatin1(name), &value});
    } else if constexpr (requires { value.size(); value[0] + 0.0; }) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value[0])>, double>)
            for (size_t i = 0; i < value.size(); ++i)
                out.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), &value[i]});
    }
}
const std::vector<Member>& Members() {
    static const std::vector<Member> members = [] {
        std::vector<Member> out;
#define X(name) Add_Members(out, #name, Shared.name);
#include "shared_fields.inc"
#undef X
        return out;
    }();
    return members;
}

// The message a refused figure says when no step of its window names the input.
bool Names_No_Input(const QString& message) {
    static const QRegularExpression fallback(QStringLiteral("^No .* for these figures: it must"));
    return fallback.match(message).hasMatch();
}

class Results_In_Domain : public window_presses::Window_Presses, public ::testing::WithParamInterface<Case> {
protected:
    struct Declared {
        rt::TextBox* box;
        Result_Domain domain;
    };
    std::vector<Declared> declared;
    // The shared values that declared boxes show.
    struct Shown_Value {
        const binding::Bound_Box* bound;
        Result_Domain domain;
        rt::TextBox* box;
    };
    std::vector<Shown_Value> shown;

    // The buttons that read each input box (the box's text taken while they run,
    // at the window's opening figures): a figure typed into a box changes what no
    // other button computes.
    std::map<const rt::TextBox*, std::vector<rt::CommandButton*>> readers;
    void Learn_Readers() {
        std::set<const rt::TextBox*> taken;
        const Texts_Taken watch(taken);
        for (rt::CommandButton* b : buttons) {
            Restore();
            taken.clear();
            Press(b);
            for (const rt::TextBox* box : taken) readers[box].push_back(b);
        }
    }

    void Open_Case(const Case& c) {
        Open(c.window.command, c.window.window, {}, c.metric);
        Learn_Readers();
        for (rt::TextBox* b : boxes)
            if (Domain_Of(b) != Result_Domain::Any && Domain_Of(b) != Result_Domain::Undeclared)
                declared.push_back({b, Domain_Of(b)});
        for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
            rt::TextBox* box = binding::Loaded_Box(b);
            if (!box) continue;
            for (const Declared& d : declared)
                if (d.box == box) shown.push_back({&b, d.domain, box});
        }
    }

    struct Before {
        std::vector<QString> texts;
        std::vector<double> values;
        std::vector<double> shown_values;
    };
    Before Take() const {
        Before b;
        for (const Declared& d : declared) b.texts.push_back(d.box->Text());
        for (const Member& m : Members()) b.values.push_back(*m.value);
        for (const Shown_Value& s : shown) b.shown_values.push_back(binding::Value_In_Box_Units(*s.bound));
        return b;
    }

    // Whether a bound box shows, in its own format, a value that holds a figure
    // typed into another box of it (0.000000001 rpm shows "0" in a whole-number box).
    static bool Shows_A_Typed_Value(const rt::TextBox* box, const std::vector<double>& typed) {
        for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
            if (binding::Loaded_Box(b) != box) continue;
            double v = 0;
            QString text;
            if (!rt::Try([&] { v = binding::Value_In_Box_Units(b); text = binding::Text_Of_Value(b); })) continue;
            if (text == box->text() && std::any_of(typed.begin(), typed.end(), [&](double t) { return v == t; }))
                return true;
        }
        return false;
    }

    // What one press left outside the rules; `typed` holds the figures the test
    // typed (a shared value may hold them: they are the user's).
    // `one_box`: a single box was typed (each message then stands once: with every
    // box alike, a window that checks its rows one by one says the same of each).
    void Check(const QString& step, const Before& before, const std::vector<double>& typed, bool number,
               bool one_box, std::set<QString>& faults) {
        bool emptied = false;
        for (size_t i = 0; i < declared.size(); ++i) {
            const Declared& d = declared[i];
            const QString now = d.box->Text();
            if (now == before.texts[i]) continue;
            if (now.trimmed().isEmpty()) {
                // A result that showed a figure and shows none. A cell that showed
                // the window's mark of no figure ("-", the flow bench's rows before
                // their first test) and is left empty because its row is no test
                // (no lift and no flow) gave no figure up.
                double shown_before = 0;
                if (Figure_Of(before.texts[i], shown_before)) emptied = true;
                continue;
            }
            double v = 0;
            // A figure typed into another box bound to the same value shows here
            // too: it is the user's, not a result.
            if (!Figure_Of(now, v)) faults.insert(step + Name(d.box) + " shows \"" + now + "\", no figure");
            else if (!Fits(d.domain, v) && !std::any_of(typed.begin(), typed.end(), [&](double t) { return v == t; }) &&
                     !Shows_A_Typed_Value(d.box, typed))
                faults.insert(step + Name(d.box) + " shows " + now + ", not " + Domain_Name(d.domain));
        }
        for (size_t i = 0; i < Members().size(); ++i) {
            const double v = *Members()[i].value;
            if (!std::isfinite(v) && std::isfinite(before.values[i]))
                faults.insert(step + "shared " + Members()[i].name + " is no finite number");
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            double v = 0;
            if (!rt::Set(v, [&] { return binding::Value_In_Box_Units(*shown[i].bound); })) continue;
            if (v == before.shown_values[i] || Fits(shown[i].domain, v)) continue;
            // A figure typed, or one its box held and the press read as an input
            // (the box unchanged), is the user's.
            bool typed_figure = false;
            for (double t : typed) typed_figure = typed_figure || std::fabs(v - t) <= 1e-9 * std::fabs(t);
            double in_box = 0;
            for (size_t j = 0; j < declared.size(); ++j)
                if (declared[j].box == shown[i].box && declared[j].box->Text() == before.texts[j] &&
                    Figure_Of(before.texts[j], in_box) && std::fabs(v - in_box) <= 1e-9 * std::fabs(in_box))
                    typed_figure = true;
            if (!typed_figure)
                faults.insert(step + "the value of " + Name(shown[i].box) + " holds " + QString::number(v, 'g', 10) +
                              ", not " + Domain_Name(shown[i].domain));
        }
        QStringList reports{Shared.Report_Text};
        for (rt::TextArea* a : rt::All_Of<rt::TextArea>(*form)) reports << a->Text();
        for (const QString& r : reports)
            for (const QString& line : r.split(QLatin1Char('\n'))) {
                static const QRegularExpression version(QStringLiteral("Version: \\d+\\.\\d+\\.\\d+"));
                if (version.match(line).hasMatch()) continue;
                if (window_presses::Figures_Touch(line))
                    faults.insert(step + "figures touch \"" + line.trimmed().left(120) + '"');
            }
        const QStringList messages = rt::Script().Messages();
        std::set<QString> said;
        for (const QString& m : messages) {
            if (!said.insert(m).second && one_box) faults.insert(step + "says twice \"" + m.left(100) + '"');
            if (Names_No_Input(m)) faults.insert(step + "names no input: \"" + m.left(100) + '"');
        }
        if (emptied && number && messages.isEmpty()) faults.insert(step + "empties a result without a word");
    }
};


TEST_P(Results_In_Domain, NoFigureOutsideItsBox) {
    const Case c = GetParam();
    Open_Case(c);
    ASSERT_NE(form, nullptr);
    std::set<QString> faults;
    long presses = 0;
    const auto text_for = [&](rt::TextBox* box) {
        return c.value.limit ? QString(box->MaxLength, QLatin1Char('9')) : c.value.text();
    };
    // Each box alone: the buttons that read it; every box at once: every button.
    const auto press_all = [&](const std::vector<rt::TextBox*>& typed_boxes, const QString& what) {
        const std::vector<rt::CommandButton*>& pressed = typed_boxes.size() == 1 ? readers[typed_boxes[0]] : buttons;
        for (rt::CommandButton* b : pressed) {
            Restore();
            std::vector<double> typed;
            for (rt::TextBox* a : typed_boxes) {
                const QString t = text_for(a);
                Typed(a, t);
                double v = 0;
                if (Figure_Of(t, v)) typed.push_back(v);
            }
            const Before before = Take();
            Press(b);
            ++presses;
            Check(Name(b) + " with " + what + ": ", before, typed, c.value.number, typed_boxes.size() == 1, faults);
        }
    };
    // Each box alone; of a control array (the rows of a table, which one formula
    // reads alike) its first and its last element alone, every element at once.
    std::vector<rt::TextBox*> limited;
    for (rt::TextBox* a : inputs) {
        if (c.value.limit && a->MaxLength <= 0) continue;
        if (a->Index > 0) {
            int last = a->Index;
            for (rt::TextBox* o : inputs)
                if (o->objectName() == a->objectName()) last = std::max(last, o->Index);
            if (a->Index != last) continue;
        }
        limited.push_back(a);
    }
    std::vector<rt::TextBox*> every;
    for (rt::TextBox* a : inputs)
        if (!c.value.limit || a->MaxLength > 0) every.push_back(a);
    for (size_t i = size_t(c.share); i < limited.size(); i += size_t(c.window.shares)) {
        const QString t = text_for(limited[i]);
        press_all({limited[i]}, Name(limited[i]) + " = \"" + t.left(12) + (t.size() > 12 ? "...\"" : "\""));
    }
    if (c.share == 0 && !every.empty()) press_all(every, "every box = \"" + text_for(every[0]).left(12) + '"');
    // A window with no input box, or no box with a typing limit, is pressed as it opened.
    if (limited.empty() && c.share == 0) {
        press_all({}, "its design texts");
    }
    if (c.share == 0) {
        EXPECT_GT(presses, 0);
    }
    QStringList list(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << list.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Results_In_Domain,
                         ::testing::ValuesIn(Cases(std::begin(Windows), std::end(Windows), false, false)), Case_Name);
INSTANTIATE_TEST_SUITE_P(LongWindows, Results_In_Domain,
                         ::testing::ValuesIn(Cases(std::begin(Long_Windows), std::end(Long_Windows), true, false)),
                         Case_Name);
// The values no test run takes, on demand.
INSTANTIATE_TEST_SUITE_P(DISABLED_Whole, Results_In_Domain,
                         ::testing::ValuesIn(Cases(std::begin(Windows), std::end(Windows), false, true)), Case_Name);
INSTANTIATE_TEST_SUITE_P(DISABLED_Whole_Long, Results_In_Domain,
                         ::testing::ValuesIn(Cases(std::begin(Long_Windows), std::end(Long_Windows), true, true)),
                         Case_Name);

}  // namespace results_in_domain
}  // namespace

namespace {
namespace results_in_domain {

// Every box a button of the window writes, in US and in metric units, declares
// the figures it can show (a quantity with a sign declares that it takes any).
class Result_Boxes : public window_presses::Window_Presses, public ::testing::WithParamInterface<Window_Case> {};

TEST_P(Result_Boxes, EveryBoxAButtonWritesDeclaresTheFiguresItCanShow) {
    std::set<QString> missing;
    for (const bool metric : {false, true}) {
        boxes.clear();
        design.clear();
        inputs.clear();
        buttons.clear();
        reports.clear();
        report_design.clear();
        Open(GetParam().command, GetParam().window, {}, metric);
        ASSERT_NE(form, nullptr);
        std::set<const rt::TextBox*> written;
        for (rt::CommandButton* b : buttons) {
            Restore();
            const Texts_Set watch(written, true);  // what the press writes, not the way back to the opening texts
            Press(b);
        }
        for (const rt::TextBox* b : written)
            if (std::find(boxes.begin(), boxes.end(), b) != boxes.end() && !Domain_Declared(b)) missing.insert(Name(b));
    }
    QStringList list(missing.begin(), missing.end());
    EXPECT_TRUE(missing.empty()) << missing.size() << " boxes a button writes declare no domain: " << list.join(", ").toStdString();
}

std::string Window_Name(const ::testing::TestParamInfo<Window_Case>& i) { return i.param.command; }

INSTANTIATE_TEST_SUITE_P(EveryWindow, Result_Boxes, ::testing::ValuesIn(Windows), Window_Name);
INSTANTIATE_TEST_SUITE_P(LongWindows, Result_Boxes, ::testing::ValuesIn(Long_Windows), Window_Name);

}  // namespace results_in_domain
}  // namespace
