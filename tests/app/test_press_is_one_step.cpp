// A press is a transaction, in every window and panel, in US and in metric units.
//
// The sweep of refused presses: each input box alone is set to the odd figures
// ("", "-", ".", 0, -1, 0.000000001, 999999999, a number of 309 digits, letters),
// and every button that reads it is pressed, once from the opening texts and once
// right after a good press of the same button. After every refused press (one
// that said what to change, or a message that is no notice of a figure the press
// corrected):
//   1. every shared value and every value bound to a box holds what it held
//      before the press (what it showed besides its boxes, its graph, stays);
//   2. no result box of the button's row, and no result box the press wrote,
//      shows a figure: neither the earlier press's nor its own;
//   3. no input box of any loaded window changed (the boxes the button solves
//      included) but the one typed into, which keeps what was typed;
//   4. the parameter file written after the press is the file written before,
//      line for line (a sample of the presses);
//   5. the box typed into keeps what was typed, and after a good press, the
//      refused one and the box as it was, the good press gives every figure of
//      the first one again;
//   6. the grapher shows the graph it showed before (none begun, none cleared),
//      but after a run that ended short of its end, whose message says where;
// and no message of any press says "Run-time error". Besides, every box a good
// press writes is named in its button's row of the window's table of results
// (common/box_table.h), so that a refusal and a read know which to empty.
//
// The sweep of good presses: every button of every window pressed from the
// opening texts, in US and in metric units. A press that is not refused changes
// no input box of any loaded window but those its row names and those of the
// values it feeds, and no value but those of its row's boxes, of the result
// boxes it wrote, of the values it feeds and of the boxes it read.
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/box_binding.h"
#include "common/box_table.h"
#include "common/number_text.h"
#include "common/press_step.h"
#include "paramfile/param_file.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "test_support.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_run.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"
#include "window_presses.h"

namespace {
namespace press_is_one_step {

using window_presses::Case_Name;
using window_presses::Window_Case;
const auto& Windows = window_presses::Every_Window;

// The boxes the handlers of a press write (not the program's showing of values).
struct Watching : Texts_Set {
    explicit Watching(std::set<const rt::TextBox*>& into) : Texts_Set(into, true) {}
};

// Whether the table is learned from every input box at a few figures too (the
// printing of the table), or from the opening texts only.
bool Learn_Widely = false;

class Press_Table : public window_presses::Window_Presses, public ::testing::WithParamInterface<Window_Case> {
protected:
    // Every button pressed from the opening texts, in US and in metric units: the
    // result boxes of the window that each press that is not refused writes, and
    // the input boxes it solves, by button.
    std::map<QString, std::set<QString>> Learn_Writes() {
        std::map<QString, std::set<QString>> out;
        for (const bool metric : {false, true}) {
            boxes.clear();
            design.clear();
            inputs.clear();
            buttons.clear();
            reports.clear();
            report_design.clear();
            Open(GetParam().command, GetParam().window,
                 QString::fromLatin1(GetParam().left_out).split(' ', Qt::SkipEmptyParts), metric);
            // From the opening texts, then with each input box at a few figures
            // that most boxes take.
            std::vector<std::pair<rt::TextBox*, QString>> typed{{nullptr, QString()}};
            if (Learn_Widely)
                for (rt::TextBox* a : inputs)
                    for (const char* t : {"12.125", "2", "0.5"}) typed.emplace_back(a, QString::fromLatin1(t));
            for (const auto& [a, t] : typed)
                for (rt::CommandButton* b : buttons) {
                    Restore();
                    if (a) Typed(a, t);
                    std::set<const rt::TextBox*> written;
                    {
                        const Watching w(written);
                        Press(b);
                    }
                    if (press::Refused()) continue;
                    std::set<QString>& row = out[Name(b)];
                    for (const rt::TextBox* box : written)
                        if (box != a && (!press::Is_Input(box) || press::Was_Solved(box)) && Form_Of(box) == form &&
                            std::find(boxes.begin(), boxes.end(), box) != boxes.end())
                            row.insert(Name(box));
                }
        }
        return out;
    }
};

// Prints each window's table of the results its buttons write, as a window's
// source lists it (run on demand when a window gains a button or a result).
TEST_P(Press_Table, DISABLED_PrintTheTable) {
    Learn_Widely = true;
    const auto rows = Learn_Writes();
    Learn_Widely = false;
    std::string out = std::string("// ") + GetParam().command + "\n";
    // The elements of a control array by their index; every element of it as "Text2()".
    std::map<QString, int> elements;
    for (rt::TextBox* box : boxes)
        if (box->Index >= 0) ++elements[box->objectName()];
    for (const auto& [button, boxes_written] : rows) {
        if (boxes_written.empty()) continue;
        std::set<QString> named;
        std::map<QString, int> seen;
        for (const QString& n : boxes_written)
            if (n.contains('(')) ++seen[n.section('(', 0, 0)];
        for (const QString& n : boxes_written) {
            const QString array = n.section('(', 0, 0);
            named.insert(n.contains('(') && seen[array] == elements[array] ? array + "()" : n);
        }
        QStringList names(named.begin(), named.end());
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const int na = Box_Number(a.section('(', 0, 0)), nb = Box_Number(b.section('(', 0, 0));
            if (na != nb) return na < nb;
            return a < b;
        });
        out += "    {\"" + button.toStdString() + "\", \"" + names.join(' ').toStdString() + "\"},\n";
    }
    std::printf("%s", out.c_str());
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Press_Table, ::testing::ValuesIn(Windows), Case_Name);

// ------------------------------------------------------------ the sweep

// Every shared Double, every element of a shared array of Doubles, and every
// element of the gear tables (held as figures or texts).
struct Member {
    QString name;
    const double* value = nullptr;
    const Variant_Value* element = nullptr;
};
template <class T>
void Add_Members(std::vector<Member>& out, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        out.push_back({QString::fromLatin1(name), &value});
    } else if constexpr (requires { std::tuple_size<T>::value; value[0]; }) {
        using E = std::decay_t<decltype(value[0])>;
        for (size_t i = 0; i < value.size(); ++i) {
            const QString n = QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
            if constexpr (std::is_same_v<E, double>) out.push_back({n, &value[i]});
            if constexpr (std::is_same_v<E, Variant_Value>) out.push_back({n, nullptr, &value[i]});
        }
    }
}
// What a press shows besides its boxes, which a refused press leaves as it
// showed it: its graph and the grapher's state, and the work tables of its
// smoothing and fitting.
bool Shown_Besides_Boxes(const QString& name) {
    static const QRegularExpression shown(QStringLiteral(
        "^(Scale_Size_2|Text_Height|Graph_(YLow|YHigh|XLow|XHigh|YScale|XScale|Height|Width)|"
        "Smooth_(Work|Data)|Fit_[XY]|Spline_[XYBCD])(\\(|$)"));
    return shown.match(name).hasMatch();
}
const std::vector<Member>& Members() {
    static const std::vector<Member> members = [] {
        std::vector<Member> out;
#define X(name) Add_Members(out, #name, Shared.name);
#include "shared_fields.inc"
#undef X
        std::erase_if(out, [](const Member& m) { return Shown_Besides_Boxes(m.name); });
        return out;
    }();
    return members;
}
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// An odd figure typed into a box.
struct Odd_Value {
    const char* name;
    QString (*text)();
};
QString Empty() { return QString(); }
QString Minus() { return QStringLiteral("-"); }
QString Point() { return QStringLiteral("."); }
QString Zero() { return QStringLiteral("0"); }
QString Minus_One() { return QStringLiteral("-1"); }
QString Huge() { return QStringLiteral("999999999"); }
QString Letters() { return QStringLiteral("abc"); }
const Odd_Value Values[] = {
    {"Empty", &Empty}, {"Minus", &Minus}, {"Point", &Point}, {"Zero", &Zero}, {"MinusOne", &Minus_One},
    {"Tiny", &window_presses::Tiny_Text}, {"Huge", &Huge}, {"Vast", &window_presses::Vast_Text},
    {"Letters", &Letters},
};

// The windows of many boxes and buttons, split into shares of their boxes.
int Shares_Of(const Window_Case& w) {
    const std::string c = w.command;
    if (c == "AIRFUEL") return 12;
    if (c == "ACCELERATION") return 8;
    if (c == "CubicInch" || c == "Blowers" || c == "Cam_Gen") return 3;
    if (c == "CompRatio" || c == "GEAR" || c == "CHASSIS" || c == "SRKVAL" || c == "ET_MPH") return 2;
    return 1;
}

struct Case {
    Window_Case window;
    bool metric = false;
    Odd_Value value;
    int share = 0;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.window.command << (c.metric ? " metric " : " US ") << c.value.name << ' ' << c.share;
}
std::string Sweep_Name(const ::testing::TestParamInfo<Case>& i) {
    std::string name = std::string(i.param.window.command) + (i.param.metric ? "_Metric_" : "_US_") + i.param.value.name;
    if (Shares_Of(i.param.window) > 1) name += "_" + std::to_string(i.param.share + 1);
    return name;
}

// The two windows of many boxes and buttons (half the sweep's time).
bool Long_Window(const Window_Case& w) {
    const std::string c = w.command;
    return c == "AIRFUEL" || c == "ACCELERATION";
}
// The values of the sweep that every test run takes: a box emptied, 0 and a
// number of 309 digits in US units, -1 and the least figure in metric units;
// the long windows 0 in US and the least figure in metric units. Under the
// sanitizers (five times the time of a press) the windows but the long ones take
// 0 in US units: the memory and arithmetic those press are the same for every
// figure. The whole sweep, every value in both unit systems, runs on demand
// (README).
bool In_Sample(const Window_Case& w, const Odd_Value& v, bool metric) {
    const std::string n = v.name;
    if (Under_Sanitizers) return !Long_Window(w) && !metric && n == "Zero";
    if (Long_Window(w)) return metric ? n == "Tiny" : n == "Zero";
    return metric ? (n == "MinusOne" || n == "Tiny") : (n == "Empty" || n == "Zero" || n == "Vast");
}
std::vector<Case> Cases(bool whole) {
    std::vector<Case> out;
    for (const Window_Case& w : Windows)
        for (const bool metric : {false, true})
            for (const Odd_Value& v : Values) {
                if (In_Sample(w, v, metric) == whole) continue;
                for (int s = 0; s < Shares_Of(w); ++s) out.push_back({w, metric, v, s});
            }
    return out;
}

// Messages that say what a press corrected, left out or did not do and went on
// with, or a file dialog the user closed: the press is no refusal. The
// compression-ratio window's plausibility questions ("Is ... Correct?") only
// warn: its calculation goes on with the figures typed.
bool Is_Notice(const QString& m) {
    static const QRegularExpression notice(QStringLiteral(
        "( Used$| Set to ([-.\\d]+|Dish Depth)\\.?$| set to Radius \\* 2| Records? (Read|Written)$|^Warning|"
        "Data Ignored$|MAY NOT be Correct$|^File Not Saved|^No .* File Selected|^Is .* Correct\\?$|"
        "^The run lies outside the graph's limits)"));
    return notice.match(m).hasMatch();
}

class Press_Sweep : public window_presses::Window_Presses, public ::testing::WithParamInterface<Case> {
protected:
    // The buttons that read each input box (its text taken while they run).
    std::map<const rt::TextBox*, std::vector<rt::CommandButton*>> readers;
    // The result boxes each button's good press from the opening texts writes
    // (none for a button refused from them).
    std::map<rt::CommandButton*, std::set<const rt::TextBox*>> good;
    void Learn() {
        std::set<const rt::TextBox*> taken;
        const Texts_Taken watch(taken);
        for (rt::CommandButton* b : buttons) {
            Restore();
            taken.clear();
            std::set<const rt::TextBox*> written;
            {
                const Watching w(written);
                Press(b);
            }
            for (const rt::TextBox* box : taken) readers[box].push_back(b);
            if (press::Refused()) continue;
            for (const rt::TextBox* box : written)
                if (!press::Is_Input(box) && Form_Of(box) == form && !box->text().isEmpty()) good[b].insert(box);
        }
    }

    // The names a button's row of the window's table gives.
    QStringList Row_Of(const rt::CommandButton* b) const {
        const char* row = Button_Results_Row(typeid(*form), Name(b));
        return row ? QString::fromLatin1(row).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
    }
    static bool In_Row(const QStringList& row, const rt::TextBox* box) {
        return row.contains(Name(box)) || (box->Index >= 0 && row.contains(box->objectName() + QStringLiteral("()")));
    }

    struct Before {
        Shared_Values values;  // the shared values, each member read at its place
        std::vector<QString> texts;  // every box of the window
        std::vector<std::pair<const binding::Bound_Box*, double>> own;  // a window's own bound values
        // Every input box of every loaded window, with its text.
        std::vector<std::pair<QPointer<rt::TextBox>, QString>> inputs;
        QStringList file;  // the parameter file as a save would write it (when taken)
        QImage graph;            // the grapher's plot, when the grapher is loaded
        bool graph_shown = false;
    };
    // The member's place in a copy of the shared values.
    template <class T>
    static const T& At(const Shared_Values& copy, const T* member) {
        return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&copy) +
                                           (reinterpret_cast<const char*>(member) - reinterpret_cast<const char*>(&Shared)));
    }
    Before Take(bool with_file = false) const {
        Before b;
        b.values = Shared;
        for (rt::TextBox* box : boxes) b.texts.push_back(box->Text());
        for (rt::Form* f : rt::Loaded_Forms())
            for (rt::TextBox* box : rt::All_Of<rt::TextBox>(*f))
                if (press::Is_Input(box)) b.inputs.emplace_back(box, box->text());
        if (with_file) b.file = pf::Build_Parameter_File().Lines;
        if (rt::detail::Find(typeid(Form8))) {
            b.graph = rt::the<Form8>().Picture1->Image().copy();
            b.graph_shown = rt::the<Form8>().isVisible();
        }
        const auto* first = reinterpret_cast<const char*>(&Shared);
        for (const binding::Bound_Box& bb : binding::Bound_Boxes()) {
            const auto* p = static_cast<const char*>(bb.Value);
            if (!p || (p >= first && p < first + sizeof(Shared_Values)) || !bb.Get) continue;
            double v = 0;
            if (rt::Try([&] { v = bb.Get(); })) b.own.emplace_back(&bb, v);
        }
        return b;
    }

    // What a press left outside the rules. `written`: the boxes its handlers wrote.
    void Check(const QString& step, rt::CommandButton* b, const rt::TextBox* typed_box, const Before& before,
               const std::set<const rt::TextBox*>& written, const std::set<const rt::TextBox*>* good_press,
               std::set<QString>& faults) {
        const QStringList messages = rt::Script().Messages();
        for (const QString& m : messages)
            if (m.contains(QLatin1String("Run-time error"))) faults.insert(step + "says \"" + m.left(80) + '"');
        const QStringList row = Row_Of(b);
        // Refused but for one box: the press stands without its figure. The box
        // keeps what was typed, its value what it held, and every result of the
        // press worked from it is empty; the rest is a good press's.
        if (press::Partly_Refused()) {
            const rt::TextBox* refused = press::Refused_Box();
            if (!refused) {
                faults.insert(step + "is refused but for a box it names none of");
                return;
            }
            if (refused == typed_box)
                for (const auto& [box, text] : before.inputs)
                    if (box == typed_box && (box->text() != text || !box->Edited()))
                        faults.insert(step + "the typed " + Name(box.data()) + " \"" + text.left(20) + "\" -> \"" +
                                      box->text().left(20) + '"');
            const QString refused_name = Name(refused);
            for (const rt::TextBox* box : written) {
                if (press::Is_Input(box) || box->text().isEmpty() || Form_Of(box) != form) continue;
                const char* inputs = Inputs_Of_Result(typeid(*form), Name(b), Name(box));
                if (!inputs || QString::fromLatin1(inputs).split(' ', Qt::SkipEmptyParts).contains(refused_name))
                    faults.insert(step + Name(box) + " shows \"" + box->text().left(20) + "\", worked from the refused " +
                                  refused_name);
            }
            return;
        }
        if (!press::Refused()) {
            // A press that is not refused writes only the results its row names, and
            // says only what it corrected.
            for (const rt::TextBox* box : written)
                if (Form_Of(box) == form && (!press::Is_Input(box) || press::Was_Solved(box)) && !In_Row(row, box) &&
                    std::find(boxes.begin(), boxes.end(), box) != boxes.end())
                    faults.insert(Name(b) + " writes " + Name(box) + ", which its row does not name");
            for (const QString& m : messages)
                if (!Is_Notice(m)) faults.insert(step + "says \"" + m.left(100) + "\" and refuses nothing");
            return;
        }
        // No graph of a refused press: the grapher shows what it showed before, but
        // for a run that ended short of its end (its message says where), which
        // shows how far it went.
        if (rt::detail::Find(typeid(Form8)) && rt::the<Form8>().isVisible() &&
            std::none_of(messages.begin(), messages.end(), Run_Message_Refuses) &&
            (!before.graph_shown || before.graph.isNull() || rt::the<Form8>().Picture1->Image() != before.graph))
            faults.insert(step + "the grapher shows a graph of the refused press");
        // 1. The values: as before, every one of them.
        for (const Member& m : Members()) {
            if (m.value) {
                const double was = At(before.values, m.value);
                if (!Same(*m.value, was))
                    faults.insert(step + "shared " + m.name + " " + QString::number(was, 'g', 12) + " -> " +
                                  QString::number(*m.value, 'g', 12));
            }
            if (!m.element) continue;
            const Variant_Value& was = At(before.values, m.element);
            if (!(*m.element == was))
                faults.insert(step + "shared " + m.name + " \"" + was.To_Text() + "\" -> \"" + m.element->To_Text() + '"');
        }
        for (const auto& [bb, v] : before.own) {
            double now = 0;
            if (!rt::Try([&, bb = bb] { now = bb->Get(); }) || Same(now, v)) continue;
            const rt::TextBox* box = binding::Loaded_Box(*bb);
            faults.insert(step + "the value of " + (box ? Name(box) : QStringLiteral("a box")) + " " +
                          QString::number(v, 'g', 12) + " -> " + QString::number(now, 'g', 12));
        }
        // 2. No result of this press or of the good press before beside the refusal.
        std::set<const rt::TextBox*> results(written.begin(), written.end());
        if (good_press) results.insert(good_press->begin(), good_press->end());
        for (rt::TextBox* box : boxes)
            if (In_Row(row, box)) results.insert(box);
        for (const rt::TextBox* box : results)
            if (!press::Is_Input(box) && !box->text().isEmpty())
                faults.insert(step + Name(box) + " shows \"" + box->text().left(20) + "\" beside the refusal");
        // 3. No input box of any loaded window changed but the one typed into.
        for (const auto& [box, text] : before.inputs) {
            if (!box || box == typed_box || box->text() == text) continue;
            faults.insert(step + "input " + Name(box.data()) + " of " + Form_Of(box)->objectName() + " \"" +
                          text.left(20) + "\" -> \"" + box->text().left(20) + '"');
        }
        // The typed text stays in its box, still the user's, in either unit system.
        if (typed_box) {
            for (const auto& [box, text] : before.inputs)
                if (box == typed_box && (box->text() != text || !box->Edited()))
                    faults.insert(step + "the typed " + Name(box.data()) + " \"" + text.left(20) + "\" -> \"" +
                                  box->text().left(20) + (box->Edited() ? "\"" : "\", no longer typed"));
        }
        // 4. The file as it was.
        if (!before.file.isEmpty()) {
            const QStringList now = pf::Build_Parameter_File().Lines;
            for (qsizetype i = 0; i < std::max(now.size(), before.file.size()); ++i) {
                const QString a = before.file.value(i), b = now.value(i);
                if (a == b) continue;
                faults.insert(step + "the file's line \"" + a.left(60) + "\" -> \"" + b.left(60) + '"');
                break;
            }
        }
    }
};

// Whether the press takes the file before and after (a sample: writing it is
// most of a press's time).
bool File_Taken(long press) { return !Under_Sanitizers && press % 8 == 0; }

TEST_P(Press_Sweep, ARefusedPressCommitsNothing) {
    const Case c = GetParam();
    Open(c.window.command, c.window.window, QString::fromLatin1(c.window.left_out).split(' ', Qt::SkipEmptyParts),
         c.metric);
    ASSERT_NE(form, nullptr);
    Learn();
    // Each box alone; of a control array (the rows of a table, which one formula
    // reads alike) its first and its last element.
    std::vector<rt::TextBox*> alone;
    for (rt::TextBox* a : inputs) {
        if (a->Index > 0) {
            int last = a->Index;
            for (rt::TextBox* o : inputs)
                if (o->objectName() == a->objectName()) last = std::max(last, o->Index);
            if (a->Index != last) continue;
        }
        alone.push_back(a);
    }
    std::set<QString> faults;
    long presses = 0;
    const int shares = Shares_Of(c.window);
    for (size_t i = size_t(c.share); i < alone.size(); i += size_t(shares)) {
        rt::TextBox* a = alone[i];
        const QString t = c.value.text();
        const QString what = Name(a) + " = \"" + (t.size() > 12 ? t.left(12) + "..." : t) + '"';
        for (rt::CommandButton* b : readers[a]) {
            for (const bool after_good : {false, true}) {
                const auto g = good.find(b);
                if (after_good && g == good.end()) continue;
                Restore();
                // An event of nothing: the other windows' boxes show the values given back.
                rt::Guard([] {});
                std::vector<QString> first;  // every box of the window after the good press
                if (after_good) {
                    Press(b);
                    for (rt::TextBox* box : boxes) first.push_back(box->text());
                }
                const QString was = a->text();
                rt::Script().Start();
                Typed(a, t);
                const Before before = Take(File_Taken(presses));
                std::set<const rt::TextBox*> written;
                {
                    const Watching w(written);
                    Press(b);
                }
                ++presses;
                const QString step = Name(b) + " with " + what + (after_good ? " after a good press: " : ": ");
                Check(step, b, a, before, written, after_good ? &g->second : nullptr, faults);
                // Good, refused, good: the box typed as it was, the press gives the
                // first press's figures again, every one of them.
                if (after_good && press::Refused()) {
                    // The box as the program showed it: the text, and the value it
                    // shows every digit of.
                    a->Set_Text(was);
                    binding::Show_Held_Value(a);
                    Press(b);
                    for (size_t k = 0; k < boxes.size(); ++k)
                        if (boxes[k]->text() != first[k])
                            faults.insert(step + "then good again: " + Name(boxes[k]) + " \"" + first[k].left(20) +
                                          "\" -> \"" + boxes[k]->text().left(20) + '"');
                }
            }
        }
    }
    if (c.share == 0) {
        EXPECT_FALSE(buttons.empty());
    }
    QStringList list(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << presses << " presses:\n"
                                << list.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Press_Sweep, ::testing::ValuesIn(Cases(false)), Sweep_Name);
// The rest of the whole sweep, on demand (--gtest_also_run_disabled_tests).
INSTANTIATE_TEST_SUITE_P(DISABLED_Whole, Press_Sweep, ::testing::ValuesIn(Cases(true)), Sweep_Name);

// ------------------------------------------------------------ good presses

struct Good_Case {
    Window_Case window;
    bool metric = false;
};
void PrintTo(const Good_Case& c, std::ostream* os) { *os << c.window.command << (c.metric ? " metric" : " US"); }
std::string Good_Name(const ::testing::TestParamInfo<Good_Case>& i) {
    return std::string(i.param.window.command) + (i.param.metric ? "_Metric" : "_US");
}
std::vector<Good_Case> Good_Cases() {
    std::vector<Good_Case> out;
    for (const Window_Case& w : Windows)
        for (const bool metric : {false, true})
            if (!Under_Sanitizers || !metric) out.push_back({w, metric});
    return out;
}

class Good_Press_Sweep : public window_presses::Window_Presses, public ::testing::WithParamInterface<Good_Case> {
protected:
    static QString Named(const rt::TextBox* b) {
        return Form_Of(b)->objectName() + '.' + b->objectName() +
               (b->Index >= 0 ? QStringLiteral("(%1)").arg(b->Index) : QString());
    }
};

TEST_P(Good_Press_Sweep, AGoodPressCommitsWhatItsRowDeclares) {
    const Good_Case c = GetParam();
    Open(c.window.command, c.window.window, QString::fromLatin1(c.window.left_out).split(' ', Qt::SkipEmptyParts),
         c.metric);
    ASSERT_NE(form, nullptr);
    std::set<QString> faults;
    int good = 0;
    for (rt::CommandButton* b : buttons) {
        Restore();
        // An event of nothing: the other windows' boxes show the values given back.
        rt::Guard([] {});
        // Every input box of every loaded window, and every bound value.
        std::vector<std::pair<QPointer<rt::TextBox>, QString>> inputs;
        for (rt::Form* f : rt::Loaded_Forms())
            for (rt::TextBox* box : rt::All_Of<rt::TextBox>(*f))
                if (press::Is_Input(box)) inputs.emplace_back(box, box->text());
        std::vector<std::pair<const binding::Bound_Box*, double>> values;
        std::set<const void*> seen;
        for (const binding::Bound_Box& bb : binding::Bound_Boxes()) {
            double v = 0;
            if (bb.Value && bb.Get && seen.insert(bb.Value).second && rt::Try([&] { v = bb.Get(); }))
                values.emplace_back(&bb, v);
        }
        std::set<const rt::TextBox*> written, taken;
        {
            const Texts_Set w(written, true);
            const Texts_Taken t(taken);
            Press(b);
        }
        if (press::Refused()) continue;
        ++good;
        // What the press may commit: its row's boxes, the result boxes it wrote,
        // the values it feeds and those of the boxes it read.
        const std::vector<rt::TextBox*> row = Results_Of_Button(b);
        std::set<const void*> allowed;
        const std::vector<const void*> feeds = Feeds_Of_Button(b);
        allowed.insert(feeds.begin(), feeds.end());
        const auto allow_box = [&](const rt::TextBox* box) {
            for (const void* v : binding::Values_Of_Box(box)) allowed.insert(v);
        };
        for (const rt::TextBox* box : row) allow_box(box);
        for (const rt::TextBox* box : written)
            if (!press::Is_Input(box) || press::Was_Solved(box)) allow_box(box);
        for (const rt::TextBox* box : taken) allow_box(box);
        for (const auto& [box, text] : inputs) {
            if (!box || box->text() == text) continue;
            if (std::find(row.begin(), row.end(), box.data()) != row.end() || press::Was_Solved(box)) continue;
            // A box of a value the press commits shows it (one value, one figure).
            bool shows_committed = false;
            for (const void* v : binding::Values_Of_Box(box)) shows_committed = shows_committed || allowed.count(v);
            if (shows_committed) continue;
            // A box the press read shows the figure it used: the value held where
            // it held no number, the same figure in the box's format.
            double was = 0, now = 0;
            const bool same_figure = rt::Try([&, box = box.data(), text = text] {
                was = Num(text);
                now = Num(box->text());
            }) && was == now;
            if (taken.count(box) && (text.trimmed().isEmpty() || same_figure)) continue;
            faults.insert(Name(b) + " writes the input " + Named(box) + " \"" + text.left(20) + "\" -> \"" +
                          box->text().left(20) + '"');
        }
        for (const auto& [bb, was] : values) {
            double now = 0;
            if (!rt::Try([&, bb = bb] { now = bb->Get(); }) || Same(now, was) || allowed.count(bb->Value)) continue;
            const rt::TextBox* box = binding::Loaded_Box(*bb);
            faults.insert(Name(b) + " changes the value of " + (box ? Named(box) : QStringLiteral("a box not loaded")) +
                          " " + QString::number(was, 'g', 12) + " -> " + QString::number(now, 'g', 12));
        }
    }
    EXPECT_GT(good, 0) << "no good press from the opening texts";
    QStringList list(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << list.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Good_Press_Sweep, ::testing::ValuesIn(Good_Cases()), Good_Name);

}  // namespace press_is_one_step
}  // namespace

// ------------------------------------------------------------ results a read made stale

namespace {
namespace press_is_one_step {

// A result belongs to the inputs it was worked out from: a read that gives a
// window's inputs other figures leaves its results empty until their buttons are
// pressed again (unless the file carries them), whether the window is loaded
// during the read or created after it.
class Stale_Results : public Program_As_User {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void Write(const QString& path) {
        rt::Script().Start();
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Write")));
    }
    void Read(const QString& path) {
        rt::Script().Start();
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
        ASSERT_GT(Shared.Records_Read, 0) << rt::Script().Messages().join('|').toStdString();
        rt::Flush_Unloaded();
    }
    // Port timing: an exhaust port at 82 degrees (its distance from the top of
    // the cylinder) and its duration.
    void Exhaust_Opening_82() {
        Menu("SRKVAL");
        Form18& f = rt::the<Form18>();
        Typed(f.Text47, QStringLiteral("82"));
        Press(f.Command1);
        Press(f.Command2);
        ASSERT_EQ(f.Text2->Text(), QStringLiteral("196.0"));
    }
};

TEST_F(Stale_Results, AWindowCreatedAfterAReadShowsNoResultOfOtherInputs) {
    Start();
    Exhaust_Opening_82();
    Write(Path("run.prm"));
    // A new program, the file read before the window is opened.
    Start();
    Read(Path("run.prm"));
    Menu("SRKVAL");
    Form18& f = rt::the<Form18>();
    EXPECT_EQ(f.Text47->Text(), QStringLiteral("82.0"));
    // The durations, open times, time-areas and angle areas of the window's own
    // 4-inch engine are no results of the inputs read: empty, each of them.
    for (rt::TextBox* box : {f.Text2, f.Text6, f.Text11, f.Text12, f.Text15, f.Text16, f.Text26, f.Text51})
        EXPECT_EQ(box->Text(), QString()) << box->objectName().toStdString();
    // The button works the duration out again from what was read.
    Press(f.Command2);
    EXPECT_EQ(f.Text2->Text(), QStringLiteral("196.0"));
}

TEST_F(Stale_Results, ALoadedWindowLosesTheResultsOfInputsAReadChanged) {
    Start();
    Exhaust_Opening_82();
    Write(Path("run.prm"));
    // The window open at its own figures (a new program), its duration worked
    // out, then the read.
    Start();
    Menu("SRKVAL");
    Form18& f = rt::the<Form18>();
    Press(f.Command2);
    ASSERT_NE(f.Text2->Text(), QString());
    Read(Path("run.prm"));
    EXPECT_EQ(f.Text47->Text(), QStringLiteral("82.0"));
    EXPECT_EQ(f.Text2->Text(), QString());
    EXPECT_EQ(f.Text6->Text(), QString());
}

TEST_F(Stale_Results, AReadThatChangesNoInputLeavesTheResults) {
    // The same file written and read again: every input keeps its figure, so the
    // results shown stay as they are.
    Start();
    Exhaust_Opening_82();
    Form18& f = rt::the<Form18>();
    const QString open_time = f.Text6->Text();
    Write(Path("run.prm"));
    Read(Path("run.prm"));
    EXPECT_EQ(f.Text2->Text(), QStringLiteral("196.0"));
    EXPECT_EQ(f.Text6->Text(), open_time);
}

TEST_F(Stale_Results, AWindowOfOtherInputsKeepsItsResults) {
    // A read that changes only the weather leaves the displacement window's
    // results as they were.
    Start();
    Menu("CubicInch");
    Form1& d = rt::the<Form1>();
    Press(d.Command1);
    const QString size = d.Text6->Text(), ratio = d.Text12->Text();
    ASSERT_FALSE(ratio.isEmpty());
    Write(Path("before.prm"));
    QStringList lines = *rt::Read_Lines(Path("before.prm"));
    for (QString& l : lines)
        if (l.startsWith(QStringLiteral("Temperature = "))) l = QStringLiteral("Temperature = 41.0");
    ASSERT_FALSE(rt::Write_Lines_Whole(Path("weather.prm"), lines).has_value());
    Read(Path("weather.prm"));
    EXPECT_EQ(Shared.Temperature, 41.0);
    EXPECT_EQ(d.Text6->Text(), size);
    EXPECT_EQ(d.Text12->Text(), ratio);
}

}  // namespace press_is_one_step
}  // namespace
