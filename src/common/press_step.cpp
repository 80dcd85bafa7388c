#include "common/press_step.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/box_binding.h"
#include "common/box_table.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "runtime/dialogs.h"
#include "runtime/vb.h"

namespace press {

namespace {

bool running = false;   // between Begins and Ends
bool refused = false;   // the running (or last) press was refused
// Whether the event took the values as they stood: a press of a button, a menu
// command, a pick from a list. The events of a box (a key, a change, the focus)
// read no figure into a value and refuse nothing, and they come with every key
// the user types: they take none.
bool taken = false;
// The press has said what to change.
bool said = false;
// The box a step refused alone, and whether the press stood but for it; a
// refusal of its step under way (any other refusal refuses the press whole).
bool partly = false;
QPointer<const rt::TextBox> refused_box;
bool alone_under_way = false;
// A box outside its domain that only some results of the press are worked from,
// refused alone when its handler has run, and what to say of it.
QPointer<const rt::TextBox> outside_box;
QString outside_words;
// The press's refusal has been said in full: nothing more is said in it.
bool hushed = false;
// The notices the press says when it ends not refused: text and title.
std::vector<std::pair<QString, QString>> notices;
// The shared values when the event started, and the values noted as set then.
Shared_Values before;
Noted_Values noted_before;
// What the unit switch remembered of the values then.
units::Value_Memories memories_before;
// Every value bound to a box, with its figure when the event started (a value
// bound to several boxes once), in the program's units.
std::vector<std::pair<const binding::Bound_Box*, double>> values_before;
// What the press read for a value from a box bound to it, at its first read: the
// figure typed (in the units of the switch then: a window that keeps its boxes in
// US units runs its events in them), or none for the value held.
struct Figure_Read {
    Read_Figure read;
    int16_t metric = 0;
    const units::Kind* kind = nullptr;
    QPointer<const rt::TextBox> box;
};
std::map<const void*, Figure_Read> figures_read;
// The input boxes the event's handlers wrote: their text and edit mark before.
struct Box_Before {
    QPointer<rt::TextBox> box;
    QString text;
    bool edited = false;
    binding::Held_State held;  // the text the program held for it
};
std::vector<Box_Before> boxes_before;

bool In_Shared(const void* value) {
    const auto* p = static_cast<const unsigned char*>(value);
    const auto* first = reinterpret_cast<const unsigned char*>(&Shared);
    return p >= first && p + sizeof(double) <= first + sizeof(Shared_Values);
}

// What the press showed besides its boxes stays as the press left it: its report
// (the report box shows it, its keys save and print it), its graph and the state
// of the grapher it drew with, the files it named, and the work tables of its
// smoothing and fitting.
void Keep_Shown(const Shared_Values& after) {
    Shared_Values& S = Shared;
    S.Mouse_Down = after.Mouse_Down;
    S.Form_Key = after.Form_Key;
    S.File_Num = after.File_Num;
    S.Records_Read = after.Records_Read;
    S.Records_Written = after.Records_Written;
    S.File_Name = after.File_Name;
    S.Graph_File_Name = after.Graph_File_Name;
    S.Shell_Result = after.Shell_Result;
    S.Link_Target = after.Link_Target;
    S.Report_Text = after.Report_Text;
    S.Field_Text = after.Field_Text;
    S.Line_Text = after.Line_Text;
    S.Number_Text = after.Number_Text;
    S.Print_Heads = after.Print_Heads;
    S.Page_Width = after.Page_Width;
    S.Page_Number = after.Page_Number;
    S.Section_Heads = after.Section_Heads;
    S.Section_Head_Count = after.Section_Head_Count;
    S.Logo_Loaded = after.Logo_Loaded;
    S.Draw_Line_Color = after.Draw_Line_Color;
    S.Draw_Line_Width = after.Draw_Line_Width;
    S.Curve_Color = after.Curve_Color;
    S.Color_Pick = after.Color_Pick;
    S.Plot_Red = after.Plot_Red;
    S.Plot_Green = after.Plot_Green;
    S.Plot_Blue = after.Plot_Blue;
    S.Curve_Count = after.Curve_Count;
    S.Text_Height = after.Text_Height;
    S.Degree_Axis = after.Degree_Axis;
    S.Curve_Legend = after.Curve_Legend;
    S.Scale_Size_2 = after.Scale_Size_2;
    S.Plot_Height_Px = after.Plot_Height_Px;
    S.Plot_Width_Px = after.Plot_Width_Px;
    S.Plot_Right_Px = after.Plot_Right_Px;
    S.Plot_Bottom_Px = after.Plot_Bottom_Px;
    S.Piston_Graph_Type = after.Piston_Graph_Type;
    S.Graph_Title = after.Graph_Title;
    S.Graph_Title2 = after.Graph_Title2;
    S.Graph_Title3 = after.Graph_Title3;
    S.Graph_YLow = after.Graph_YLow;
    S.Graph_YHigh = after.Graph_YHigh;
    S.Graph_XLow = after.Graph_XLow;
    S.Graph_XHigh = after.Graph_XHigh;
    S.Graph_YScale = after.Graph_YScale;
    S.Graph_XScale = after.Graph_XScale;
    S.Graph_Height = after.Graph_Height;
    S.Graph_Width = after.Graph_Width;
    S.Type_Curve_Zoom = after.Type_Curve_Zoom;
    S.Smooth_Work = after.Smooth_Work;
    S.Smooth_Data = after.Smooth_Data;
    S.SG_Table_Ready = after.SG_Table_Ready;
    S.SG_Table = after.SG_Table;
    S.Fit_X = after.Fit_X;
    S.Fit_Y = after.Fit_Y;
    S.Fit_Count = after.Fit_Count;
    S.Spline_X = after.Spline_X;
    S.Spline_Y = after.Spline_Y;
    S.Spline_B = after.Spline_B;
    S.Spline_C = after.Spline_C;
    S.Spline_D = after.Spline_D;
}

// The input boxes the press solved: a figure it worked out for a box that other
// buttons read as an input (common/show_result.h, Show_Input_Result).
std::set<const rt::TextBox*> solved;

// The result boxes the pressed button's row names.
std::set<const rt::TextBox*> Own_Boxes() {
    const QObject* source = rt::Event_Source();
    if (!source) return {};
    const std::vector<rt::TextBox*> boxes = Results_Of_Button(source);
    return {boxes.begin(), boxes.end()};
}

// Whether a box is one the row names (a result, or an input box the button solves).
bool In_Row(const rt::TextBox* box, const std::set<const rt::TextBox*>& own) { return own.count(box) > 0; }

// A bound value's figure, when it has one (a gear ratio held as a text has none).
std::optional<double> Figure_Of(const binding::Bound_Box& b) {
    double v = 0;
    if (!b.Get || !rt::Try([&] { v = b.Get(); })) return std::nullopt;
    return v;
}

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// The same figure but for the last bits a conversion there and back leaves.
bool Close(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// Each value bound to a box, once, with a box that reads and sets it.
const std::vector<const binding::Bound_Box*>& Values_Bound() {
    static const std::vector<const binding::Bound_Box*> values = [] {
        std::vector<const binding::Bound_Box*> out;
        std::set<const void*> seen;
        for (const binding::Bound_Box& b : binding::Bound_Boxes())
            if (b.Value && b.Get && b.Set && seen.insert(b.Value).second) out.push_back(&b);
        return out;
    }();
    return values;
}

// A refused press: every value back to its figure before the press, but what it
// showed besides its boxes (its report, its graph).
void Give_Back_Values() {
    const Shared_Values after = Shared;
    Shared = before;
    Keep_Shown(after);
    for (const auto& [b, figure] : values_before)
        if (!In_Shared(b->Value)) rt::Try([&, b = b, figure = figure] { b->Set(figure); });
    Restore_Values_Noted(noted_before);
    units::Restore_Memories(memories_before);
}

// Every input box the press wrote but `keep` gets its text and its edit mark back.
void Give_Back_Inputs(std::set<const rt::TextBox*>& written, const std::set<const rt::TextBox*>& keep) {
    const binding::Quiet_Scope quiet;
    for (const Box_Before& b : boxes_before) {
        rt::TextBox* box = b.box.data();
        if (!box || !Is_Input(box) || keep.count(box)) continue;
        written.erase(box);
        if (box->text() != b.text) {
            // The box's own change handlers ran when the press wrote it; the text
            // coming back is no new change of the user's or of the program's.
            const QSignalBlocker block(box);
            box->Set_Text(b.text);
        }
        box->setModified(b.edited);
        binding::Give_Back_Held(box, b.held);
    }
}

// A refused press shows no result: the result boxes the pressed button writes
// and every result box the press wrote are left empty (a box that other buttons
// read as an input gets its text back instead).
void Empty_Results(std::set<const rt::TextBox*>& written, const std::set<const rt::TextBox*>& own) {
    const binding::Quiet_Scope quiet;
    std::set<const rt::TextBox*> results = own;
    results.insert(written.begin(), written.end());
    for (const rt::TextBox* box : results) {
        if (Is_Input(box) || box->text().isEmpty()) continue;
        // The text held is what the box held before the press (its figure before
        // the press, for the file), not the emptying.
        binding::Held_State held = binding::Held_Of(box);
        for (const Box_Before& b : boxes_before)
            if (b.box.data() == box) held = b.held;
        const_cast<rt::TextBox*>(box)->Set_Text(QString());
        binding::Give_Back_Held(const_cast<rt::TextBox*>(box), held);
    }
    written.clear();
}

// A press that is not refused commits what its button declares: the figures of
// the results it showed and of the boxes it solved, the values its row feeds to
// other windows, and the figures it read from its input boxes. Every other value
// it changed is a working figure of its steps (the point of a curve, the step of
// a run, the row of a report) and goes back to what it held; every input box it
// wrote but those it solves gets its text back.
void Commit_Declared(std::set<const rt::TextBox*>& written, const std::set<const rt::TextBox*>& own,
                     const std::vector<const void*>& feeds) {
    std::set<const void*> kept(feeds.begin(), feeds.end());
    for (const rt::TextBox* box : own)
        for (const void* v : binding::Values_Of_Box(box)) kept.insert(v);
    for (const rt::TextBox* box : written)
        if (!Is_Input(box) || In_Row(box, own))
            for (const void* v : binding::Values_Of_Box(box)) kept.insert(v);
    for (const auto& [b, was] : values_before) {
        if (kept.count(b->Value)) continue;
        const std::optional<double> now = Figure_Of(*b);
        if (!now || Same_Bits(*now, was)) continue;
        const auto read = figures_read.find(b->Value);
        double figure = was;
        if (read != figures_read.end() && read->second.read.converted) continue;
        // A figure typed outside its box's domain is taken by no value.
        if (read != figures_read.end() && read->second.read.typed && !Typed_Outside_Domain(read->second.box)) {
            const Figure_Read& r = read->second;
            const double typed = *r.read.typed;
            figure = typed;
            if (r.kind && r.metric != Shared.Metric_Flag &&
                !rt::Try([&] { figure = Shared.Metric_Flag == 1 ? r.kind->to_metric(typed) : r.kind->to_us(typed); }))
                continue;
        }
        if (Same_Bits(*now, figure) || Close(*now, figure)) continue;
        rt::Try([&, b = b] { b->Set(figure); });
        if (read == figures_read.end()) {
            Restore_Value_Noted(b->Value, noted_before);
            if (In_Shared(b->Value)) units::Restore_Memory_Of(static_cast<const double*>(b->Value), memories_before);
        }
    }
    // An input box the press wrote with a value it commits (a value its row feeds
    // to another window, shown there) keeps its text.
    std::set<const rt::TextBox*> keep = own;
    for (const rt::TextBox* box : written)
        for (const void* v : binding::Values_Of_Box(box))
            if (kept.count(v)) keep.insert(box);
    Give_Back_Inputs(written, keep);
}

// ---- a press refused but for one figure

// The result boxes of the press's window showing a figure of it, each with
// whether it is worked from the box (its row of the window's table names it; a
// result no row names is taken as worked from it).
std::vector<std::pair<const rt::TextBox*, bool>> Results_And_The_Box(const std::set<const rt::TextBox*>& written,
                                                                     const QObject* source, const rt::TextBox* box) {
    std::vector<std::pair<const rt::TextBox*, bool>> out;
    const rt::Form* form = nullptr;
    for (const QObject* o = source; o && !form; o = o->parent()) form = qobject_cast<const rt::Form*>(o);
    if (!form || !box) return out;
    const QString button = source->objectName() + (source->property("Index").isValid() &&
                                                           source->property("Index").toInt() >= 0
                                                       ? QStringLiteral("(%1)").arg(source->property("Index").toInt())
                                                       : QString());
    const QString box_name =
        box->Index >= 0 ? QStringLiteral("%1(%2)").arg(box->objectName()).arg(box->Index) : box->objectName();
    for (const rt::TextBox* r : written) {
        // The results of the press, and the input boxes it solved (a figure it
        // worked out for a box other buttons read); the refused box is its own.
        if (r == box || r->text().trimmed().isEmpty() || r->window() != form) continue;
        if (Is_Input(r) && !solved.count(r)) continue;
        const QString name =
            r->Index >= 0 ? QStringLiteral("%1(%2)").arg(r->objectName()).arg(r->Index) : r->objectName();
        const char* row = Inputs_Of_Result(typeid(*form), button, name);
        const bool needs =
            !row || QString::fromLatin1(row).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(box_name);
        out.emplace_back(r, needs);
    }
    return out;
}

// Whether the refused press worked out a result that needs no figure of the box
// the refusal named: it then stands but for that figure.
bool Stands_But_For_The_Refused(const std::set<const rt::TextBox*>& written, const QObject* source) {
    if (!source || !qobject_cast<const rt::CommandButton*>(source)) return false;
    const rt::TextBox* box = refused_box.data();
    if (!box) return false;
    for (const auto& [r, needs] : Results_And_The_Box(written, source, box))
        if (!needs && !Is_Input(r)) return true;
    return false;
}

// A box as it was before the press: its text, its edit mark and the text the
// program held for it.
void Give_Back_Box(rt::TextBox* box) {
    for (const Box_Before& b : boxes_before) {
        if (b.box.data() != box) continue;
        const QSignalBlocker block(box);
        if (box->text() != b.text) box->Set_Text(b.text);
        box->setModified(b.edited);
        binding::Give_Back_Held(box, b.held);
        return;
    }
}
// A value as it was before the press.
void Give_Back_Value_Of(const rt::TextBox* box) {
    for (const void* v : binding::Values_Of_Box(box))
        for (const auto& [bb, was] : values_before)
            if (bb->Value == v) rt::Try([&, bb = bb, was = was] { bb->Set(was); });
}

// Commits the press as a good one but for the refused box: its figure is taken
// by no value, and the results worked from it are left empty with their values
// as they were.
void Commit_But_The_Refused(std::set<const rt::TextBox*>& written, const std::set<const rt::TextBox*>& keep,
                            const QObject* source) {
    partly = true;
    rt::TextBox* box = const_cast<rt::TextBox*>(refused_box.data());
    for (const void* v : binding::Values_Of_Box(box)) figures_read.erase(v);
    const auto results = Results_And_The_Box(written, source, box);
    std::set<const rt::TextBox*> standing_keep = keep;
    standing_keep.erase(box);
    for (const auto& [r, needs] : results)
        if (needs) standing_keep.erase(r);
    Commit_Declared(written, standing_keep, Feeds_Of_Button(source));
    const binding::Quiet_Scope quiet;
    for (const auto& [r, needs] : results) {
        if (!needs) continue;
        rt::TextBox* result = const_cast<rt::TextBox*>(r);
        written.erase(result);
        Give_Back_Value_Of(result);
        // A box other buttons read keeps its text; a result is left empty.
        if (Is_Input(result)) {
            Give_Back_Box(result);
            continue;
        }
        binding::Held_State held = binding::Held_Of(result);
        for (const Box_Before& b : boxes_before)
            if (b.box.data() == result) held = b.held;
        result->Set_Text(QString());
        binding::Give_Back_Held(result, held);
    }
    // The box keeps what was typed, still the user's (a step that solved it gives
    // it back); the value it stands for holds what it held.
    written.erase(box);
    Give_Back_Box(box);
    Give_Back_Value_Of(box);
}

// ---- results a read made stale

// The figure a box shows, or its text when it holds none (a result a read
// left as it was shows the same either way).
QString Shown_Figure(const rt::TextBox* box) {
    const QString t = box->text().trimmed();
    double v = 0;
    if (!t.isEmpty() && rt::Set(v, [&] { return Num(t); })) return QString::number(v, 'g', 12);
    return t;
}
// The figures the input boxes of the loaded windows that list their results
// showed before the read.
std::vector<std::pair<QPointer<rt::TextBox>, QString>> inputs_before_read;
// The windows loaded when the read began.
std::set<std::type_index> loaded_before_read;
bool reading = false;
// The windows that were not loaded during a read since they were last created,
// with the figures (US units) of the values the program held before the first of
// those reads: what they would have shown then. A value held none shows the
// window's own figure.
using Held_Figures = std::map<const void*, double>;
std::shared_ptr<const Held_Figures> held_before_read;
std::map<std::type_index, std::shared_ptr<const Held_Figures>> read_while_away;
// The values the last read set (a result box bound to one shows it).
std::set<const void*> carried;

// Whether the box shows what the file carried: it is bound to a value the
// read set.
bool Shown_By_File(const rt::TextBox* box) {
    for (const void* v : binding::Values_Of_Box(box))
        if (carried.count(v)) return true;
    return false;
}

// Empties the window's results but those the file carried: the result boxes of
// its rows, the input boxes it names as showing figures its buttons work out
// from other inputs, and its result labels.
bool Recorded(const rt::Form& form, const rt::TextBox* box);

void Empty_Results_Of(rt::Form& form) {
    const binding::Quiet_Scope quiet;
    auto leave_empty = [](rt::TextBox* box) {
        // Left empty, not worked out: the text the program holds stays.
        const binding::Held_State held = binding::Held_Of(box);
        box->Set_Text(QString());
        binding::Give_Back_Held(box, held);
    };
    // A result that records the inputs it was worked from stands or not by them
    // (Judge_Results), whichever other input the read changed; one that records
    // none goes with the window's inputs.
    for (rt::TextBox* box : Results_Of_Window(form))
        if (!Is_Input(box) && !box->text().isEmpty() && !Shown_By_File(box) && !Recorded(form, box)) leave_empty(box);
    for (rt::TextBox* box : Worked_Out_Boxes(form)) {
        if (!Is_Input(box) || box->text().isEmpty() || Shown_By_File(box) || Recorded(form, box)) continue;
        // The read empties it, not the user nor a button: its change handlers
        // have nothing to answer.
        const QSignalBlocker block(box);
        leave_empty(box);
    }
    for (rt::Label* label : Worked_Out_Labels(form)) label->Set_Caption(QString());
    // The figures its buttons hold for one another, worked out from the inputs
    // before: the start-up's 0, as the program's own doing (no box shows them
    // anew).
    const std::vector<double*> held = Worked_Out_Values(form);
    if (held.empty()) return;
    const binding::Own_Changes own;
    for (double* value : held) *value = 0;
}

// The input boxes of the window: the boxes the user may type into.
std::vector<rt::TextBox*> Inputs_Of(rt::Form& form) {
    std::vector<rt::TextBox*> out;
    // The boxes that stand: a part its window builds later is not built for it.
    for (rt::TextBox* box : form.findChildren<rt::TextBox*>())
        if (Is_Input(box)) out.push_back(box);
    return out;
}

// The windows a read judges: those that list the results of their buttons or
// name figures their buttons work out.
std::vector<std::type_index> Windows_Judged() {
    std::vector<std::type_index> out = Windows_With_Button_Results();
    for (const std::type_index& t : Windows_With_Worked_Out_Figures())
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    return out;
}

bool Lists_Results(const rt::Form& form) {
    for (const std::type_index& t : Windows_Judged())
        if (t == typeid(form)) return true;
    return false;
}

// A window created (or loaded by a read) since a read: its results are its own
// figures' results. They stand while each input shows what the window would have
// shown before the read (the value the program held then, else its own figure),
// and are left empty when a read gave one another figure.
void Judge_Own_Results(rt::Form& form, const Held_Figures& before) {
    for (rt::TextBox* box : Inputs_Of(form)) {
        // A box built after its window loaded (a table's cells) showed nothing of
        // its own then: what it shows now is its own.
        const QString own = binding::Own_US_Text(box);
        if (own.isNull()) continue;
        std::optional<double> was, now = binding::Held_Figure_In_US(box);
        for (const void* v : binding::Values_Of_Box(box))
            if (const auto f = before.find(v); f != before.end()) was = f->second;
        double figure = 0;
        if (!was && !own.trimmed().isEmpty() && rt::Set(figure, [&] { return Num(own); })) was = figure;
        if (!now && rt::Set(figure, [&] { return Num(units::US_Text(box)); })) now = figure;
        if (was.has_value() != now.has_value() || (was && !Same_Bits(*was, *now) && !Close(*was, *now))) {
            Empty_Results_Of(form);
            return;
        }
    }
}

// ---- results and their inputs

// A box by its name in its window ("Text2" with its index, -1 for none).
using Box_Name = std::pair<QString, int>;
Box_Name Name_Of(const rt::TextBox* box) { return {box->objectName(), box->Index}; }
QString Row_Name(const Box_Name& n) {
    return n.second >= 0 ? QStringLiteral("%1(%2)").arg(n.first).arg(n.second) : n.first;
}
Box_Name Parse_Name(const QString& text) {
    const int open = int(text.indexOf(QLatin1Char('(')));
    if (open < 0 || !text.endsWith(QLatin1Char(')'))) return {text, -1};
    bool ok = false;
    const int index = text.mid(open + 1, text.size() - open - 2).toInt(&ok);
    return {text.left(open), ok ? index : -1};
}
// The boxes of a window by name, found once for a pass over its results (a
// window holds hundreds of boxes and a result names several).
class Boxes_By_Name {
public:
    explicit Boxes_By_Name(const rt::Form& form) {
        for (rt::TextBox* b : form.findChildren<rt::TextBox*>()) boxes_.emplace(Name_Of(b), b);
    }
    rt::TextBox* operator()(const Box_Name& name) const {
        const auto it = boxes_.find(name);
        return it == boxes_.end() ? nullptr : it->second;
    }

private:
    std::map<Box_Name, rt::TextBox*> boxes_;
};

// The figure an input box holds: the value held for a box bound to one (US
// units: a switch there and back changes none), else the text the program holds.
QString Figure_Held(const rt::TextBox* box) {
    if (const std::optional<double> v = binding::Held_Figure_In_US(box)) return QString::number(*v, 'g', 17);
    const QString t = binding::Held_US_Text(box).trimmed();
    double n = 0;
    if (!t.isEmpty() && rt::Set(n, [&] { return Num(t); })) return QString::number(n, 'g', 17);
    return t;
}
// The figure the window was built with in the box (its own).
QString Figure_Built(const rt::TextBox* box) {
    const QString t = binding::Built_US_Text(box).trimmed();
    double n = 0;
    if (!t.isEmpty() && rt::Set(n, [&] { return Num(t); })) return QString::number(n, 'g', 17);
    return t;
}

// Whether two figures held are one: the same number but for the last bits a
// conversion there and back leaves (a speed worked out in metric and taken back
// to US units), or the same text.
bool Same_Held(const QString& a, const QString& b) {
    if (a == b) return true;
    bool ok_a = false, ok_b = false;
    const double x = a.toDouble(&ok_a), y = b.toDouble(&ok_b);
    return ok_a && ok_b && Close(x, y);
}

// What a result was worked from: each input box with the figure it held then.
struct Record {
    std::vector<std::pair<Box_Name, QString>> inputs;
};
// The records of every window's results, by window and result box: kept while
// the window is closed, so a window created again judges its results by them.
std::map<std::type_index, std::map<Box_Name, Record>> records;
// The results the press that just ended worked out: they stand beside what it
// read, whatever a result it left empty read from them in its turn.
std::set<const rt::TextBox*> fresh;

bool Recorded(const rt::Form& form, const rt::TextBox* box) {
    const auto it = records.find(typeid(form));
    return it != records.end() && it->second.count(Name_Of(box)) > 0;
}

// The results a window judges: the result boxes of its rows, and the input boxes
// it names as showing figures its buttons work out.
std::vector<rt::TextBox*> Judged_Results(rt::Form& form) {
    std::vector<rt::TextBox*> out;
    for (rt::TextBox* box : Results_Of_Window(form))
        if (!Is_Input(box)) out.push_back(box);
    for (rt::TextBox* box : Worked_Out_Boxes(form)) out.push_back(box);
    return out;
}

// Leaves a result empty: it is no figure of the program's from now on (the text
// the program holds for it is none, so no close keeps it and no file carries it).
void No_Longer_Stands(rt::TextBox* box) {
    const binding::Quiet_Scope quiet;
    {
        const binding::Holding_Scope hold;
        // Emptied by the program, not by the user nor a button: its change
        // handlers have nothing to answer.
        const QSignalBlocker block(box);
        box->Set_Text(QString());
    }
    binding::No_Longer_Holds(box);
}

// Judges the recorded results of one window.
void Judge_Window(rt::Form& form) {
    const auto it = records.find(typeid(form));
    if (it == records.end()) return;
    const binding::Quiet_Scope quiet;
    const Boxes_By_Name standing_box(form);
    std::map<Box_Name, QString> figures;
    auto figure = [&](const Box_Name& name, bool& standing) -> QString {
        const auto f = figures.find(name);
        if (f != figures.end()) {
            standing = true;
            return f->second;
        }
        const rt::TextBox* box = standing_box(name);
        standing = box != nullptr;
        const QString v = box ? Figure_Held(box) : QString();
        if (box) figures.emplace(name, v);
        return v;
    };
    // A result left empty is an input of others in its turn (a wheel rate of a
    // frequency): the window is judged again while a pass empties one.
    for (int pass = 0; pass < 8; ++pass) {
        bool emptied = false;
        figures.clear();
        for (auto r = it->second.begin(); r != it->second.end();) {
            rt::TextBox* box = standing_box(r->first);
            double shown = 0;
            if (!box || fresh.count(box) || !rt::Set(shown, [&] { return Num(box->text()); })) {
                ++r;
                continue;
            }
            bool stands = true;
            for (const auto& [input, was] : r->second.inputs) {
                bool standing = true;
                const QString now = figure(input, standing);
                // An input of a part not built yet holds what it held.
                if (standing && !Same_Held(now, was)) stands = false;
            }
            if (stands) {
                ++r;
                continue;
            }
            No_Longer_Stands(box);
            r = it->second.erase(r);
            emptied = true;
        }
        if (!emptied) break;
    }
}

// A window created: each result that shows a figure and has no record is its
// own figure, worked from its own figures of its inputs: those of the first row
// of its window's table that names inputs for it (whichever button worked it
// out, the first one decides, so a window created before a read and one created
// after judge it alike), or, where no row names it, every input box of the
// window. It stands when each of them holds the window's own figure, and is
// left empty otherwise. A box bound to a value shows the value the program holds
// (from the start, or as a press or a read set it), which stands by its own
// record when a press set it.
void Record_Own_Results(rt::Form& form) {
    auto& window = records[typeid(form)];
    const binding::Quiet_Scope quiet;
    const Boxes_By_Name standing_box(form);
    for (rt::TextBox* box : Judged_Results(form)) {
        // A box of no figure (empty, or the window's mark of none, "-") is no result.
        double shown = 0;
        if (!rt::Set(shown, [&] { return Num(box->text()); }) || !binding::Values_Of_Box(box).empty()) continue;
        const Box_Name name = Name_Of(box);
        if (window.count(name)) continue;
        // An input box that shows a figure its buttons work out (a wheel rate)
        // shows the window's sample of one when it opens, worked from no figure
        // of its: it is empty until its button works it out.
        if (Is_Input(box)) {
            No_Longer_Stands(box);
            continue;
        }
        const std::vector<QStringList> rows = Inputs_Of_Result_Each_Button(typeid(form), Row_Name(name));
        std::vector<Box_Name> inputs;
        if (rows.empty()) {
            for (rt::TextBox* b : Inputs_Of(form))
                if (b != box) inputs.push_back(Name_Of(b));
        } else {
            const QStringList* chosen = &rows.front();
            for (const QStringList& r : rows)
                if (!r.isEmpty()) {
                    chosen = &r;
                    break;
                }
            for (const QString& i : *chosen) inputs.push_back(Parse_Name(i));
        }
        Record rec;
        bool holds = true;
        for (const Box_Name& in : inputs) {
            const rt::TextBox* b = standing_box(in);
            if (!b) continue;
            const QString now = Figure_Held(b);
            if (!Same_Held(now, Figure_Built(b))) holds = false;
            rec.inputs.emplace_back(in, now);
        }
        if (holds) window.emplace(name, std::move(rec));
        else No_Longer_Stands(box);
    }
}

}  // namespace

namespace {
int unjudged = 0;
}  // namespace

Results_Unjudged::Results_Unjudged() { ++unjudged; }
Results_Unjudged::~Results_Unjudged() { --unjudged; }

void Results_Worked_Out(const std::set<const rt::TextBox*>& results, const std::set<const rt::TextBox*>& read) {
    fresh.clear();
    if (unjudged > 0) return;
    const binding::Quiet_Scope quiet;
    const QObject* source = rt::Event_Source();
    const QString button = source ? source->objectName() +
                                        (source->property("Index").isValid() && source->property("Index").toInt() >= 0
                                             ? QStringLiteral("(%1)").arg(source->property("Index").toInt())
                                             : QString())
                                  : QString();
    // Each window's boxes by name and the boxes it names as worked out, found
    // once for the press.
    std::map<const rt::Form*, Boxes_By_Name> by_name;
    auto box_of = [&](const rt::Form& form, const Box_Name& name) {
        auto it = by_name.find(&form);
        if (it == by_name.end()) it = by_name.emplace(&form, Boxes_By_Name(form)).first;
        return it->second(name);
    };
    std::map<const rt::Form*, std::set<const rt::TextBox*>> worked_out;
    auto judged = [&](rt::Form& form, const rt::TextBox* box) {
        if (!Is_Input(box)) return true;
        auto it = worked_out.find(&form);
        if (it == worked_out.end()) {
            const std::vector<rt::TextBox*> w = Worked_Out_Boxes(form);
            it = worked_out.emplace(&form, std::set<const rt::TextBox*>(w.begin(), w.end())).first;
        }
        return it->second.count(box) > 0;
    };
    for (const rt::TextBox* r : results) {
        if (!r || r->text().trimmed().isEmpty()) continue;
        const rt::Form* f = nullptr;
        for (const QObject* o = r; o && !f; o = o->parent()) f = qobject_cast<const rt::Form*>(o);
        if (!f) continue;
        rt::Form& form = *const_cast<rt::Form*>(f);
        if (!judged(form, r)) continue;
        const bool same_window = source && [&] {
            for (const QObject* o = source; o; o = o->parent())
                if (o == f) return true;
            return false;
        }();
        Record rec;
        const char* row = same_window ? Inputs_Of_Result(typeid(form), button, Row_Name(Name_Of(r))) : nullptr;
        if (row) {
            for (const QString& i : QString::fromLatin1(row).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const Box_Name in = Parse_Name(i);
                if (const rt::TextBox* b = box_of(form, in)) rec.inputs.emplace_back(in, Figure_Held(b));
            }
            // The input boxes the press solved on its way to the result (an
            // intake closing for the per cent at the closing): the result is
            // worked from their figures too.
            for (const rt::TextBox* s : results)
                if (s != r && !judged(form, s) && s->window() == r->window()) {
                    const Box_Name in = Name_Of(s);
                    if (std::none_of(rec.inputs.begin(), rec.inputs.end(), [&](const auto& p) { return p.first == in; }))
                        rec.inputs.emplace_back(in, Figure_Held(s));
                }
        } else {
            // No row: every box of its window the press read (an input, or a
            // result of another button it works from).
            for (const rt::TextBox* b : read)
                if (b != r && b->window() == r->window()) rec.inputs.emplace_back(Name_Of(b), Figure_Held(b));
        }
        records[typeid(form)][Name_Of(r)] = std::move(rec);
        fresh.insert(r);
        for (const void* v : binding::Values_Of_Box(r)) binding::Holds_Again(v);
    }
    // A result the press read as an input, whose inputs it worked out from it (a
    // wheel rate worked back from the frequency shown): the two stand together,
    // as the press left them.
    for (const rt::TextBox* f : read) {
        if (!f || results.count(f) || f->text().trimmed().isEmpty()) continue;
        const rt::Form* owner = nullptr;
        for (const QObject* o = f; o && !owner; o = o->parent()) owner = qobject_cast<const rt::Form*>(o);
        if (!owner) continue;
        const auto w = records.find(typeid(*owner));
        if (w == records.end()) continue;
        const auto rec = w->second.find(Name_Of(f));
        if (rec == w->second.end()) continue;
        bool worked_from_it = false, other_change = false;
        for (auto& [input, was] : rec->second.inputs) {
            const rt::TextBox* in = box_of(*owner, input);
            if (!in || Same_Held(Figure_Held(in), was)) continue;
            if (results.count(in)) worked_from_it = true;
            else other_change = true;
        }
        if (!worked_from_it || other_change) continue;
        for (auto& [input, was] : rec->second.inputs)
            if (const rt::TextBox* in = box_of(*owner, input)) was = Figure_Held(in);
    }
}

void Judge_Results() {
    // A program that has not started holds no figures to judge by (a window built
    // alone shows its own texts).
    if (!Defaults_Given() || unjudged > 0) return;
    for (rt::Form* f : rt::Loaded_Forms()) Judge_Window(*f);
    fresh.clear();
}

void Read_Begins() {
    inputs_before_read.clear();
    loaded_before_read.clear();
    for (rt::Form* f : rt::Loaded_Forms()) loaded_before_read.insert(typeid(*f));
    auto held = std::make_shared<Held_Figures>();
    for (const auto& [value, figure] : binding::Held_Figures_In_US()) held->emplace(value, figure);
    held_before_read = std::move(held);
    for (rt::Form* f : rt::Loaded_Forms())
        if (Lists_Results(*f))
            for (rt::TextBox* box : Inputs_Of(*f)) inputs_before_read.emplace_back(box, Shown_Figure(box));
    reading = true;
}

void Read_Ends(const std::function<bool(const void* value)>& set_by_read) {
    if (!reading) return;
    reading = false;
    carried.clear();
    for (const binding::Bound_Box& b : binding::Bound_Boxes())
        if (b.Value && set_by_read(b.Value)) carried.insert(b.Value);
    // A loaded window whose inputs the read gave other figures: its results
    // belong to the figures before.
    std::set<rt::Form*> stale;
    for (const auto& [box, figure] : inputs_before_read) {
        if (!box || Shown_Figure(box) == figure) continue;
        for (QObject* o = box.data(); o; o = o->parent())
            if (auto* f = qobject_cast<rt::Form*>(o)) {
                stale.insert(f);
                break;
            }
    }
    inputs_before_read.clear();
    for (rt::Form* f : stale) Empty_Results_Of(*f);
    // A window the read loaded (a tick of it) shows its own results beside the
    // figures read.
    for (rt::Form* f : rt::Loaded_Forms())
        if (!loaded_before_read.count(typeid(*f)) && Lists_Results(*f) && held_before_read)
            Judge_Own_Results(*f, *held_before_read);
    loaded_before_read.clear();
    // The windows not loaded: when they are created, their results stand if their
    // inputs show what they would have shown before the read.
    for (const std::type_index& t : Windows_Judged())
        if (!rt::detail::Find(t)) read_while_away.emplace(t, held_before_read);
    held_before_read.reset();
    Judge_Results();
}

void Window_Created(rt::Form& form) {
    // Its own results that record the inputs they are worked from stand by them;
    // those that record none go with the window's inputs a read changed.
    if (Defaults_Given() && unjudged == 0) Record_Own_Results(form);
    const auto it = read_while_away.find(typeid(form));
    if (it != read_while_away.end()) {
        const std::shared_ptr<const Held_Figures> before = it->second;
        read_while_away.erase(it);
        Judge_Own_Results(form, *before);
    }
    if (Defaults_Given() && unjudged == 0) Judge_Window(form);
}

void Forget() {
    records.clear();
    fresh.clear();
    read_while_away.clear();
    held_before_read.reset();
    carried.clear();
    inputs_before_read.clear();
    reading = false;
    running = refused = false;
    hushed = false;
    notices.clear();
}

bool Is_Input(const rt::TextBox* box) { return box && !box->Locked(); }

void Begins() {
    running = true;
    refused = false;
    said = false;
    partly = false;
    refused_box.clear();
    alone_under_way = false;
    outside_box.clear();
    outside_words.clear();
    hushed = false;
    notices.clear();
    boxes_before.clear();
    solved.clear();
    figures_read.clear();
    values_before.clear();
    taken = !qobject_cast<const rt::TextBox*>(rt::Event_Source());
    if (!taken) return;
    before = Shared;
    noted_before = Values_Noted();
    memories_before = units::Memories_Now();
    const auto& values = Values_Bound();
    values_before.reserve(values.size());
    for (const binding::Bound_Box* b : values)
        if (const auto v = Figure_Of(*b)) values_before.emplace_back(b, *v);
}

void Box_Read(const void* value, const Read_Figure& read, const units::Kind* kind, const rt::TextBox* box) {
    if (running && taken && value) figures_read.emplace(value, Figure_Read{read, Shared.Metric_Flag, kind, box});
}

void Box_Will_Change(const rt::TextBox* box) {
    if (!running || !taken || !box) return;
    for (const Box_Before& b : boxes_before)
        if (b.box.data() == box) return;
    boxes_before.push_back({const_cast<rt::TextBox*>(box), box->text(), box->isModified(), binding::Held_Of(box)});
}

void Refuse() {
    if (!running) return;
    refused = true;
    // Another refusal than the one of a box alone refuses the press whole.
    if (alone_under_way) alone_under_way = false;
    else refused_box.clear();
}

void Solved(const rt::TextBox* box) {
    if (running && box) solved.insert(box);
}

void Notice(const QString& Text, const QString& Title) {
    if (running && taken) {
        notices.emplace_back(Text, Title);
        return;
    }
    rt::MsgBox(Text, rt::vbExclamation | rt::vbOKOnly, Title);
}

void Say_Notices() {
    if (running) return;
    std::vector<std::pair<QString, QString>> said_now;
    said_now.swap(notices);
    if (Refused()) return;
    for (const auto& [text, title] : said_now) rt::MsgBox(text, rt::vbExclamation | rt::vbOKOnly, title);
}

void Said() {
    if (running) hushed = true;
}

bool Hushed() { return running && hushed; }

bool Refused() { return refused && taken; }

void Refuse_Alone(const rt::TextBox* box) {
    if (!running) return;
    // A press whose steps refused another figure first stays refused whole.
    if (!refused && box) refused_box = box;
    else if (refused_box != box) refused_box.clear();
    refused = true;
    alone_under_way = true;
}

bool Partly_Refused() { return partly && Refused(); }

namespace {

// The figure a press takes from a box: the figure typed, else the value held
// (an emptied box is read as that); none for a box of no figure at all.
std::optional<double> Figure_Taken(const rt::TextBox* box) {
    if (box->Edited()) {
        double v = 0;
        if (rt::Set(v, [&] { return Num(box->Text()); })) return v;
    }
    return binding::Held_Figure(box);
}

// Whether the figure lies outside the figures its box can take, and what to say.
bool Outside_Domain(const rt::TextBox* box, double figure, QString& words) {
    const QString caption = Box_Caption(box);
    if (caption.isEmpty()) return false;
    switch (Domain_Of(box)) {
    case Result_Domain::Above_Zero:
        words = caption + QStringLiteral(" must be greater than 0");
        return !(figure > 0);
    case Result_Domain::Zero_Or_Above:
        words = caption + QStringLiteral(" must not be less than 0");
        return !(figure >= 0);
    case Result_Domain::Above_One:
        words = caption + QStringLiteral(" must be greater than 1");
        return !(figure > 1);
    default: return false;
    }
}

}  // namespace

bool Typed_Outside_Domain(const rt::TextBox* box) {
    if (!box || !box->Edited()) return false;
    double v = 0;
    QString words;
    return rt::Set(v, [&] { return Num(box->Text()); }) && Outside_Domain(box, v, words);
}

bool Refused_Before_Start() {
    if (!running || !taken || unjudged > 0 || !Defaults_Given()) return false;
    const auto* button = qobject_cast<const rt::CommandButton*>(rt::Event_Source());
    const rt::Form* form = nullptr;
    for (const QObject* o = button; o && !form; o = o->parent()) form = qobject_cast<const rt::Form*>(o);
    if (!form) return false;
    const QString name =
        button->Index >= 0 ? QStringLiteral("%1(%2)").arg(button->objectName()).arg(button->Index) : button->objectName();
    const auto rows = Results_And_Inputs_Of_Button(typeid(*form), name);
    if (rows.empty()) return false;
    const Boxes_By_Name boxes(*form);
    QStringList checked;
    for (const auto& [result, inputs] : rows)
        for (const QString& input : inputs) {
            if (checked.contains(input)) continue;
            checked << input;
            const rt::TextBox* box = boxes(Parse_Name(input));
            if (!box || !Is_Input(box) || !box->isEnabled()) continue;
            const std::optional<double> figure = Figure_Taken(box);
            QString words;
            if (!figure || !Outside_Domain(box, *figure, words)) continue;
            const bool every = std::all_of(rows.begin(), rows.end(), [&](const auto& r) { return r.second.contains(input); });
            if (!every) {
                // Its other results stand: the box is refused alone after them.
                if (!outside_box) {
                    outside_box = box;
                    outside_words = words;
                }
                continue;
            }
            Refuse_Step(words);
            return true;
        }
    return false;
}

const rt::TextBox* Refused_Box() { return refused_box.data(); }

bool Was_Press() { return taken; }

bool First_Word() {
    if (!running) return true;
    if (said) return false;
    said = true;
    return true;
}


void Ends(std::set<const rt::TextBox*>& written) {
    if (!running) return;
    running = false;
    // A press that switched the units converted every value as the switch does:
    // that stands, whatever a step of it refused.
    if (taken && Shared.Metric_Flag == before.Metric_Flag) {
        const QObject* source = rt::Event_Source();
        const auto* button = qobject_cast<const rt::CommandButton*>(source);
        const std::set<const rt::TextBox*> own = Own_Boxes();
        std::set<const rt::TextBox*> keep = own;
        keep.insert(solved.begin(), solved.end());
        // A box outside its domain that some of the results need: refused alone,
        // once, now that the others are worked out.
        if (!refused && outside_box) {
            refused_box = outside_box;
            refused = true;
            if (First_Word()) {
                rt::MsgBox(outside_words, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title);
                Said();
            }
        }
        if (refused && Stands_But_For_The_Refused(written, source)) {
            Commit_But_The_Refused(written, keep, source);
        } else if (refused) {
            Give_Back_Values();
            Give_Back_Inputs(written, {});
            Empty_Results(written, own);
        } else if (const Command_Results* command = Command_Row(source)) {
            // A menu command that declares what it commits.
            Commit_Declared(written, keep, command->feeds);
        } else if ((button && Window_Lists_Results(button)) || Has_Row(source)) {
            // A button of a window that lists its buttons' results, or any other
            // control (a pick, a tick) its window gives a row.
            Commit_Declared(written, keep, Feeds_Of_Button(source));
        }
    } else if (taken && refused) {
        written.clear();
    }
    boxes_before.clear();
    values_before.clear();
    figures_read.clear();
}

bool Was_Solved(const rt::TextBox* box) { return solved.count(box) > 0; }

}  // namespace press
