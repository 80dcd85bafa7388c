#include "common/box_binding.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/menu_fills.h"
#include "common/number_text.h"
#include "common/press_step.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "runtime/vb.h"

namespace binding {

namespace {

std::function<std::vector<Bound_Box>()>& Key_Source() {
    static std::function<std::vector<Bound_Box>()> source;
    return source;
}

std::vector<Result_Box>& Result_Sources() {
    static std::vector<Result_Box> sources;
    return sources;
}

std::vector<Bound_Box>& Boxes() {
    static std::vector<Bound_Box> boxes;
    static bool built = false;
    if (!built) {
        built = true;
        for (const Window_Fill* w : Window_Fills())
            for (const Box_Fill& f : w->Boxes) {
                if (!f.Get || !f.Format) continue;
                Bound_Box b;
                b.Box = f.Box;
                b.Value = f.Value;
                b.Get = f.Get;
                b.Set = f.Set;
                b.Format = f.Format;
                b.On_Opening = true;
                b.Window = w->Window;
                boxes.push_back(std::move(b));
            }
        // The result boxes of the windows' own tables.
        for (const Result_Box& r : Result_Sources()) {
            Bound_Box b;
            b.Box = r.Box;
            b.Value = r.Value;
            double* v = r.Value;
            b.Get = [v] { return *v; };
            b.Set = [v](double x) { *v = x; };
            b.Format = r.Format;
            b.Window = r.Window;
            boxes.push_back(std::move(b));
        }
        if (Key_Source())
            for (Bound_Box& b : Key_Source()()) {
                b.Of_Key = true;
                boxes.push_back(std::move(b));
            }
    }
    return boxes;
}

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }



// ---- the state of the program's windows and events

int quiet = 0;           // Quiet_Scope depth
bool in_event = false;   // between Event_Starts and Event_Ends
bool settling = false;   // the end of an event writes boxes
// The values' figures when the event started (US units), by place.
std::unordered_map<const void*, double> at_start;
// The boxes the event's handlers wrote, and those they read.
std::set<const rt::TextBox*> written;
std::set<const rt::TextBox*> used;
// The boxes the event's handlers read, in the order of their first reads.
std::vector<QPointer<const rt::TextBox>> used_in_order;
// The values the event noted as set (a box a handler read into one, a read).
std::set<const void*> noted;
// The values a unit switch of the event changed beyond converting them.
std::set<const void*> switched;
// Whether the event's handlers showed something besides boxes (a graph, a report,
// a printout, a file written): a result of the press.
bool shown = false;
// The values of results that no longer stand (No_Longer_Holds).
std::set<const void*> stale;
// The windows closed since the start (a window created again), by type.
std::set<std::type_index> closed;
// Box texts kept across a close: window -> (box name, index) -> text; the ticks
// of its check boxes and option buttons likewise.
std::map<std::type_index, std::map<std::pair<QString, int>, QString>> kept;
std::map<std::type_index, std::map<std::pair<QString, int>, int>> kept_ticks;
// Holding_Scope depth, and the boxes the program set while one lives.
int holding = 0;
std::vector<QPointer<rt::TextBox>> set_while_holding;

const rt::Form* Form_Of(const QObject* o) {
    for (; o; o = o->parent())
        if (const auto* f = qobject_cast<const rt::Form*>(o)) return f;
    return nullptr;
}

units::Box_Units Units_Of_Box(const Bound_Box& b) {
    if (!b.Window) return units::Box_Units::Program;
    const rt::Form* f = rt::detail::Find(*b.Window);
    return f ? units::Boxes_Of(*f) : units::Box_Units::Program;
}

const units::Kind* Kind_Of_Value(const Bound_Box& b) {
    return b.Value ? units::Kind_Of(static_cast<const double*>(b.Value)) : nullptr;
}

// A figure in the box's units, in the program's units.
double Box_Figure_In_Program(const Bound_Box& b, double figure) {
    const units::Kind* kind = Kind_Of_Value(b);
    if (!kind) return figure;
    switch (Units_Of_Box(b)) {
    case units::Box_Units::US: return Shared.Metric_Flag == 1 ? kind->to_metric(figure) : figure;
    case units::Box_Units::Metric: return Shared.Metric_Flag == 1 ? figure : kind->to_us(figure);
    case units::Box_Units::Program: break;
    }
    return figure;
}

// The value's figure in US units (a value the last switch converted gives its
// figure from before exactly).
double Value_In_US(const Bound_Box& b) {
    if (Kind_Of_Value(b)) return units::US_Value(*static_cast<const double*>(b.Value));
    return b.Get();
}

// The value's figure, or nothing when it has none (a gear ratio held as text).
std::optional<double> Value_Of(const Bound_Box& b) {
    double v = 0;
    if (!rt::Try([&] { v = b.Get(); }) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The number a box's text holds, or nothing (empty, half typed, a text).
std::optional<double> Box_Figure(const QString& t) {
    if (t.trimmed().isEmpty()) return std::nullopt;
    double v = 0;
    if (!rt::Try([&] { v = Num(t); }) || !std::isfinite(v)) return std::nullopt;
    return v;
}
std::optional<double> Box_Figure(const rt::TextBox* box) { return Box_Figure(box->text()); }

// The mark of a box whose text is the program's showing of the value held: a
// button that reads it takes the value, every digit of it, whatever digits the
// text shows. Set where the binding shows a value (or finds the box showing it to
// the letter), with the figure shown; any other text the box takes (a handler's
// figure, a switch's conversion, an empty box) clears it, and so does the user's
// typing (the box is then the user's). A value that something set since, with no
// showing of it yet, is no longer the one the box shows.
const char* const Shown_Mark = "Binding_Shown";
void Mark_Shown(const Bound_Box& b, rt::TextBox* box) {
    double v = 0;
    if (rt::Try([&] { v = Value_In_Box_Units(b); })) box->setProperty(Shown_Mark, v);
}
bool Marked_Shown(const Bound_Box& b, const rt::TextBox* box) {
    if (box->Edited()) return false;
    const QVariant shown = box->property(Shown_Mark);
    double v = 0;
    return shown.isValid() && rt::Try([&] { v = Value_In_Box_Units(b); }) && Same_Bits(shown.toDouble(), v);
}

// The text the program holds for a box: the mark of its US text as taken. A box
// the program set between events holds the text it shows, until the user edits
// it (the live mark).
const char* const Held_Mark = "Binding_Held";
const char* const Live_Mark = "Binding_Held_Live";
void Hold(rt::TextBox* box) {
    if (!box) return;
    const Quiet_Scope q;
    box->setProperty(Held_Mark, units::US_Text(box));
    if (box->property(Live_Mark).isValid()) box->setProperty(Live_Mark, QVariant());
}

// Shows the value in the box, as the program shows its values.
void Show(const Bound_Box& b, rt::TextBox* box) {
    if (!Value_Of(b)) return;
    {
        const Quiet_Scope q;
        box->Set_Text(Text_Of_Value(b));
    }
    Mark_Shown(b, box);
}

// Whether the value holds the figure the user typed into the box as the box
// stands for it (a press that took it as typed; a handler that made another
// figure of it, 0 taken as a small number, did not), and the box's format shows
// it (a step of 0.000001 that five decimals would show as 0 keeps its text).
bool Holds_Typed_Figure(const Bound_Box& b, const rt::TextBox* box) {
    double typed = 0, held = 0, shown = 0;
    if (!rt::Try([&] {
            typed = Box_Figure_In_Program(b, Box_Read_Figure(box));
            held = b.Get();
            shown = Num(Text_Of_Value(b));
        }))
        return false;
    return Same_Bits(typed, held) && (shown != 0 || held == 0);
}

// A box of a value the program holds none for shows its window's own figure, in
// the box's format (".7" as "0.7", "1320.0" as "1320.00"), so that a save and a
// read give the box back its text. A program that has not started (a window
// built alone) shows the window's texts as they are.
void Own_Figure_In_Format(const Bound_Box& b, rt::TextBox* box) {
    if (!Defaults_Given() || box->Edited() || !Declared_Format_Of(b)) return;
    // A text the unit switch wrote (a window created in metric) is the switch's
    // showing of the own figure already, in the box's format. The switch back
    // gives the box the window's own text from before it: that one is written in
    // the box's US format, as a window created in US units shows it.
    if (units::Switched_Figure(box)) {
        const Box_Format* d = Declared_Format_Of(b);
        const std::optional<QString> before = units::Text_Before_Switch(box);
        double own = 0;
        if (!d || !d->us || !before || !rt::Set(own, [&] { return Num(*before); })) return;
        QString text;
        double shown = 0;
        if (rt::Try([&] { text = d->us(own); }) && !text.isEmpty() && rt::Set(shown, [&] { return Num(text); }) &&
            shown == own)
            units::Set_Text_Before_Switch(box, text);
        return;
    }
    const std::optional<double> own = Box_Figure(box);
    if (!own) return;
    QString text;
    if (!rt::Try([&] { text = rt::Figure_In_Locale(Format_Now(b)(*own)); }) || text.isEmpty()) return;
    // The text the format gives must stand for the same figure (a step of 0.000001
    // that five decimals would show as 0 keeps its text).
    double shown = 0;
    if (!rt::Set(shown, [&] { return Num(text); }) || shown != *own) return;
    if (text != box->text()) box->Set_Text(text);
}

// Whether the box shows its value held in its format, to the letter.
bool Shows_Exactly(const Bound_Box& b, const rt::TextBox* box) {
    QString text;
    return !rt::Try([&] { text = Text_Of_Value(b); }) || box->text() == text;
}

// The bound boxes of one box (a box may be named by a menu fill and by a key).
// Found once for each box while its window stands (a box is read many times in
// one press): the list is dropped when the box is destroyed and whenever a
// window loads or unloads.
std::unordered_map<const rt::TextBox*, std::vector<const Bound_Box*>>& Bindings_Found() {
    static std::unordered_map<const rt::TextBox*, std::vector<const Bound_Box*>> found;
    return found;
}
void Forget_Bindings_Found() { Bindings_Found().clear(); }

std::vector<const Bound_Box*> Bindings_Of(const rt::TextBox* box) {
    if (!box) return {};
    auto& found = Bindings_Found();
    if (const auto it = found.find(box); it != found.end()) return it->second;
    std::vector<const Bound_Box*> out;
    const rt::Form* f = Form_Of(box);
    if (!f) return out;
    const std::type_index t = typeid(*f);
    for (const Bound_Box& b : Boxes()) {
        if (b.Window && *b.Window != t) continue;
        if (Loaded_Box(b) == box) out.push_back(&b);
    }
    found.emplace(box, out);
    if (!box->property("Binding_Watched").toBool()) {
        const_cast<rt::TextBox*>(box)->setProperty("Binding_Watched", true);
        QObject::connect(box, &QObject::destroyed, [box] { Bindings_Found().erase(box); });
    }
    return out;
}

// Each value bound to a box, once, with one of its bound boxes (to read its figure).
const std::vector<std::pair<const void*, const Bound_Box*>>& Bound_Values() {
    static std::vector<std::pair<const void*, const Bound_Box*>> values;
    static bool built = false;
    if (!built) {
        built = true;
        std::set<const void*> seen;
        for (const Bound_Box& b : Boxes())
            if (b.Value && seen.insert(b.Value).second) values.emplace_back(b.Value, &b);
    }
    return values;
}

bool Bound_Value(const void* value) {
    for (const auto& [v, b] : Bound_Values())
        if (v == value) return true;
    return false;
}

// The US figure of every bound value that has one now.
std::vector<std::pair<const void*, double>> Figures() {
    std::vector<std::pair<const void*, double>> out;
    out.reserve(Bound_Values().size());
    for (const auto& [value, b] : Bound_Values()) {
        double v = 0;
        if (rt::Try([&v, b = b] { v = Value_In_US(*b); })) out.emplace_back(value, v);
    }
    return out;
}

void On_Event_Start() {
    if (settling) return;
    in_event = true;
    written.clear();
    used.clear();
    used_in_order.clear();
    noted.clear();
    switched.clear();
    shown = false;
    Rebase();
    press::Begins();
}

// The end of an event. A bound box the handlers wrote with a figure of their own
// (a result shown and not stored), or read while it held a figure the user typed,
// gives its value that figure. A value the event
// changed shows in every other loaded box bound to it, but those the handlers
// wrote or read (a button's own inputs keep the figures it was given: a failed
// step or a figure computed from the box leaves the box as it was).
void On_Event_End() {
    if (settling || !in_event) return;
    in_event = false;
    settling = true;
    // A refused press gives back what it read and worked out: what the user typed
    // stays typed, and only the results it showed give their values figures.
    press::Ends(written);
    // A press refused but for one figure stands as a good one without it: the
    // box refused is no box it used.
    const bool partly = press::Partly_Refused();
    if (partly) used.erase(press::Refused_Box());
    if (press::Refused() && !partly) {
        used.clear();
        noted.clear();
    }
    std::set<const void*> changed;
    std::set<const rt::TextBox*> touched = written;
    touched.insert(used.begin(), used.end());
    // The values the event's handlers changed, and those they set (a value read
    // from a box is the program's from now on, whatever figure it held).
    std::set<const void*> new_figure;
    for (const auto& [value, now] : Figures()) {
        const auto it = at_start.find(value);
        if (it == at_start.end() || !Same_Bits(now, it->second)) new_figure.insert(value);
    }
    // A box a handler read that holds a figure the user typed gives its value that
    // figure too when the event gave a result (a button used it, also where it
    // took it into a figure of its own): the value saved is the one the button
    // used. A press that gave no result (a message, nothing changed) used nothing.
    // A handler that set the box's value itself (read into it and corrected, or
    // worked out from the figure, a lambda into an air/fuel ratio) made of it what
    // the value holds: that stands.
    std::vector<const rt::TextBox*> given = {written.begin(), written.end()};
    const size_t written_count = given.size();
    // A result: a figure shown, a value changed, or a graph, report, printout or
    // file of the press (one that only emptied its results, refused, used nothing).
    const bool result = shown || !new_figure.empty() ||
                        std::any_of(written.begin(), written.end(), [](const rt::TextBox* b) { return Box_Figure(b).has_value(); });
    if (result)
        for (const rt::TextBox* box : used)
            if (!written.count(box) && box->Edited() && !press::Typed_Outside_Domain(box)) given.push_back(box);
    // The typed boxes the press used: their values hold what the press made of
    // the figures, and the boxes show them in their formats from now on.
    std::set<const rt::TextBox*> typed_used;
    for (size_t i = 0; i < given.size(); ++i) {
        const rt::TextBox* box = given[i];
        for (const Bound_Box* b : Bindings_Of(box)) {
            const std::optional<double> figure = Box_Figure(box);
            if (!figure || !Value_Of(*b)) continue;
            // A handler's figure that shows the value to the digits the box has is
            // the value shown, not a figure of its own.
            if (i < written_count && Shows_Value(*b, box)) continue;
            if (i >= written_count) typed_used.insert(box);
            if (i >= written_count && (noted.count(b->Value) || new_figure.count(b->Value))) break;
            const double v = Box_Figure_In_Program(*b, *figure);
            if (rt::Try([&] { b->Set(v); })) changed.insert(b->Value);
            break;
        }
    }
    changed.insert(new_figure.begin(), new_figure.end());
    // The values whose figure the event changed; a value a button only read from a
    // box (the same figure) changed none, so the box it emptied stays empty.
    const std::set<const void*> new_figures = changed;
    changed.insert(noted.begin(), noted.end());
    noted.clear();
    switched.clear();
    for (const void* value : changed) Note_Set(value);
    // Every bound box shows the value held in its format. A box the user has typed
    // into keeps the user's text until its value is set elsewhere (a button of
    // another window, a read); an empty box (a result that could not be computed,
    // Clear All) stays empty until its value is set; a box of a value the program
    // holds none for shows its window's own figure.
    for (const Bound_Box& b : Boxes()) {
        if (!b.Value) continue;
        rt::TextBox* box = Loaded_Box(b);
        if (!box || !Value_Of(b)) continue;
        const bool value_changed = new_figures.count(b.Value) > 0;
        // A box the press read as the value held because it holds no number (an
        // emptied box) shows that figure again: every result stands beside the
        // inputs it came from.
        if (used.count(box) && !Box_Figure(box) && Holds_A_Value(b)) {
            Show(b, box);
            box->setModified(false);
            continue;
        }
        if (box->Edited()) {
            // A figure the user typed stays the user's until a button uses it (it
            // then shows in the box's format) or its value is set elsewhere.
            if (typed_used.count(box) && Holds_Typed_Figure(b, box)) {
                Show(b, box);
                box->setModified(false);
            } else if (value_changed && !touched.count(box)) {
                Show(b, box);
            }
            continue;
        }
        if (box->text().trimmed().isEmpty() && !value_changed) continue;
        if (!Holds_A_Value(b)) continue;
        if (!Shows_Exactly(b, box)) Show(b, box);
        else Mark_Shown(b, box);
    }
    // A press that was not refused: the boxes it wrote, and those it read when it
    // gave a result, hold the texts they show now.
    if (press::Was_Press() && (!press::Refused() || partly)) {
        for (const rt::TextBox* box : written) Hold(const_cast<rt::TextBox*>(box));
        // A box is used by a button (the unit switch's reading of the boxes, by a
        // "Metric" tick, uses none).
        if (result && qobject_cast<const rt::CommandButton*>(rt::Event_Source()))
            for (const rt::TextBox* box : used) Hold(const_cast<rt::TextBox*>(box));
        // The results it worked out record the figures of their inputs.
        press::Results_Worked_Out(written, used);
    }
    // Every result stands only beside the figures it was worked from.
    if (press::Was_Press()) press::Judge_Results();
    written.clear();
    used.clear();
    settling = false;
    // The notices of a press that was not refused, now that it stands.
    press::Say_Notices();
}

// The text a box had when the program first set it after the window's load: its
// design text.
const char* const Design_Mark = "Binding_Design";
// The text a box was built with, in US units (its window's own), and the text it
// showed once its window loaded (the window's own, or what the program held for
// it when the window closed last).
const char* const Built_Mark = "Binding_Built_US";
const char* const Own_Mark = "Binding_Own_US";
// The text of a box the program has not set since its window's build, as the
// window showed it loaded.
const char* const Loaded_Text_Mark = "Binding_Loaded_Text";

// Whether the box's window is still being built (it is not yet the window's one
// instance): what it sets then is its own design, no handler's figure, whichever
// event needed the window.
bool Being_Built(const rt::TextBox* box) {
    const rt::Form* f = Form_Of(box);
    return !f || rt::detail::Find(typeid(*f)) != f;
}

void On_Text_Set(const rt::TextBox* box) {
    if (Being_Built(box)) {
        // A box built empty takes its design text; a text it had already (one a
        // switch in metric converts as the window is built) is its design.
        if (!box->property(Design_Mark).isValid() && !box->text().isEmpty())
            const_cast<rt::TextBox*>(box)->setProperty(Design_Mark, box->text());
        return;
    }
    if (holding > 0) set_while_holding.emplace_back(const_cast<rt::TextBox*>(box));
    // What a handler writes is held when its press says so (a press that is not
    // refused), not as it is written: the text the box showed is the one held
    // until then.
    if (in_event && quiet == 0 && !settling && box->property(Live_Mark).isValid())
        Hold(const_cast<rt::TextBox*>(box));
    if (!box->property(Design_Mark).isValid())
        const_cast<rt::TextBox*>(box)->setProperty(Design_Mark, box->text());
    // Whatever writes the box, its text is no showing of the value until the
    // binding says it is (Show marks it again).
    if (box->property(Shown_Mark).isValid()) const_cast<rt::TextBox*>(box)->setProperty(Shown_Mark, QVariant());
    const bool by_handler = quiet == 0 && !settling;
    if (by_handler && in_event) press::Box_Will_Change(box);
    units::Box_Set_By_Program(box, by_handler);
    if (by_handler && in_event) written.insert(box);
}

// What the program sets outside any event and any showing of values (a window's
// own step between events) is the text it holds.
void On_Text_Was_Set(const rt::TextBox* box) {
    if (!in_event && quiet == 0 && holding == 0 && !Being_Built(box))
        const_cast<rt::TextBox*>(box)->setProperty(Live_Mark, true);
}

void On_Something_Shown() {
    if (in_event && !settling && quiet == 0) shown = true;
}

void On_Value_Noted(const void* value) {
    stale.erase(value);
    if (in_event && !settling && quiet == 0 && Bound_Value(value)) noted.insert(value);
}

// What a button takes from the box for the value (as Box_Read_Figure reads it):
// the figure typed, in the program's units as they stand (a box showing the text
// the unit switch wrote stands for the figure it converted); none where it takes
// the value held: the box shows it, or holds no number. A box whose typed figure
// the button converts into its value says so.
press::Read_Figure Figure_Read(const Bound_Box& b, const rt::TextBox* box) {
    if (!box->Edited() && (Marked_Shown(b, box) || (written.count(box) && Shows_Exactly(b, box)))) return {};
    std::optional<double> figure = units::Switched_Figure(box);
    if (!figure) figure = Box_Figure(box);
    if (!figure) return {};
    if (const Box_Format* d = Declared_Format_Of(b); d && d->typed == Typed_Figure::Converted) return {std::nullopt, true};
    double v = 0;
    if (!rt::Try([&] { v = Box_Figure_In_Program(b, *figure); }) || !std::isfinite(v)) return {};
    return {v, false};
}

void On_Text_Taken(const rt::TextBox* box) {
    if (quiet != 0 || !in_event || settling || used.count(box) || Being_Built(box)) return;
    used.insert(box);
    used_in_order.emplace_back(box);
    // The press's first read of the box: the figure it commits for the value.
    for (const Bound_Box* b : Bindings_Of(box))
        if (b->Value) press::Box_Read(b->Value, Figure_Read(*b, box), Kind_Of_Value(*b), box);
}

std::pair<QString, int> Name_Of(const rt::TextBox* box) { return {box->objectName(), box->Index}; }

// A box of the window that stands now (a part the window builds later is not
// built for it).
rt::TextBox* Standing_Box(rt::Form& form, const std::pair<QString, int>& name) {
    for (rt::TextBox* b : form.findChildren<rt::TextBox*>(name.first))
        if (b->Index == name.second) return b;
    return nullptr;
}

// Whether the box shows a result of its window's buttons: one the user cannot
// type into, or an input the window names as showing a figure its buttons work
// out.
bool Is_Result_Of(rt::Form& form, const rt::TextBox* box) {
    if (box->Locked()) return true;
    const std::vector<rt::TextBox*> worked = Worked_Out_Boxes(form);
    return std::find(worked.begin(), worked.end(), box) != worked.end();
}

// Whether a window holds figures of the program's: a calculator that declares
// its boxes' formats or its buttons' results. A tool of its own (the unit
// conversion, the equivalence charts) holds its figures in the window alone, and
// its title-bar close unloads them with it.
bool Holds_Program_Figures(const std::type_index& t) {
    static const std::set<std::type_index> windows = [] {
        std::set<std::type_index> out;
        for (const auto& list : {Windows_With_Formats(), Windows_With_Button_Results(), Windows_With_Worked_Out_Figures()})
            out.insert(list.begin(), list.end());
        return out;
    }();
    return windows.count(t) > 0;
}

// A window about to close keeps nothing of its own: what the program holds for
// its boxes stays held. A box bound to a value shows the value when the window is
// created again; the text the program holds for any other box (the figure a
// press last took there, a read's, the window's own) is kept for it, in US units,
// where it is not the window's own text. What the user typed and no button took
// goes with the window. An emptied box (Clear All) holds no figure of the
// program's.
void On_Window_Unloading(rt::Form& form) {
    Forget_Bindings_Found();
    const std::type_index t = typeid(form);
    closed.insert(t);
    auto& texts = kept[t];
    texts.clear();
    auto& ticks = kept_ticks[t];
    ticks.clear();
    if (!Holds_Program_Figures(t)) return;
    for (rt::TextBox* box : form.findChildren<rt::TextBox*>()) {
        if (!Bindings_Of(box).empty()) continue;
        const QVariant built = box->property(Built_Mark);
        if (!built.isValid()) continue;
        const QString held = Held_US_Text(box);
        if (held == built.toString()) continue;
        // An emptied input (Clear All) holds no figure of the program's; a result
        // left empty (it no longer stood beside its inputs) stays empty.
        if (held.trimmed().isEmpty() && !Is_Result_Of(form, box)) continue;
        texts[Name_Of(box)] = held;
    }
    // The ticks the window shows but the unit switch's own box (a close switches
    // the program back to US units).
    const units::Window_Units* units_of = units::Units_Of(form);
    const QAbstractButton* metric = units_of ? units_of->metric_box : nullptr;
    for (rt::CheckBox* c : form.findChildren<rt::CheckBox*>()) {
        const QVariant built = c->property(Built_Mark);
        if (c != metric && built.isValid() && built.toInt() != c->Value()) ticks[{c->objectName(), c->Index}] = c->Value();
    }
    for (rt::OptionButton* o : form.findChildren<rt::OptionButton*>()) {
        const QVariant built = o->property(Built_Mark);
        if (built.isValid() && built.toInt() != int(o->Value())) ticks[{o->objectName(), o->Index}] = int(o->Value());
    }
}

// A window created and loaded: created again, it shows every value the program
// holds for its boxes (the texts the program held for its other boxes it took as
// it loaded); created first, it shows the values set after the start-up (a
// read's own figures it took already).
void On_Window_Created(rt::Form& form) {
    Forget_Bindings_Found();
    const std::type_index t = typeid(form);
    // The texts the window shows of its own when it is loaded (those the program
    // has set since the build are marked already).
    for (rt::TextBox* box : form.findChildren<rt::TextBox*>())
        if (!box->property(Design_Mark).isValid()) box->setProperty(Loaded_Text_Mark, box->text());
    const Quiet_Scope q;
    for (const Bound_Box& b : Boxes()) {
        if (b.Window && *b.Window != t) continue;
        if (!b.Value) continue;
        rt::TextBox* box = Loaded_Box(b);
        if (!box || Form_Of(box) != &form) continue;
        if (!Holds_A_Value(b)) {
            Own_Figure_In_Format(b, box);
            continue;
        }
        if (Shows_Exactly(b, box)) Mark_Shown(b, box);
        else Show(b, box);
    }
    // The window's own figures, and what a read kept for it, are the texts held.
    for (rt::TextBox* box : form.findChildren<rt::TextBox*>()) Hold(box);
    // Its results are its own figures' (a read of other figures leaves them empty).
    press::Window_Created(form);
}

// The figures a window shows of its own, as it loaded: the texts it was built
// with (US units), then, created again, the texts the program held for its boxes
// when it closed, which a read since replaces (its settings for the window come
// after this).
void On_Window_Loaded(rt::Form& form) {
    const Quiet_Scope q;
    const std::type_index t = typeid(form);
    const QList<rt::TextBox*> boxes = form.findChildren<rt::TextBox*>();
    for (rt::TextBox* box : boxes) box->setProperty(Built_Mark, units::US_Text(box));
    for (rt::CheckBox* c : form.findChildren<rt::CheckBox*>()) c->setProperty(Built_Mark, c->Value());
    for (rt::OptionButton* o : form.findChildren<rt::OptionButton*>()) o->setProperty(Built_Mark, int(o->Value()));
    if (auto it = kept.find(t); it != kept.end()) {
        for (auto k = it->second.begin(); k != it->second.end();) {
            // A box of a part the window builds later takes its text when it is built.
            if (rt::TextBox* box = Standing_Box(form, k->first)) {
                units::Show_US_Text(box, k->second);
                k = it->second.erase(k);
            } else {
                ++k;
            }
        }
        if (it->second.empty()) kept.erase(it);
    }
    // The ticks as they were, each running its click as a tick of the user's does.
    if (auto it = kept_ticks.find(t); it != kept_ticks.end()) {
        const std::map<std::pair<QString, int>, int> ticks = std::move(it->second);
        kept_ticks.erase(it);
        for (const auto& tick : ticks) {
            const auto& [name, value] = tick;
            const int v = value;
            for (rt::CheckBox* c : form.findChildren<rt::CheckBox*>(name.first))
                if (c->Index == name.second) rt::Try([c, v] { c->Set_Value(v); });
            for (rt::OptionButton* o : form.findChildren<rt::OptionButton*>(name.first))
                if (o->Index == name.second && v) rt::Try([o] { o->Set_Value(true); });
        }
    }
    for (rt::TextBox* box : boxes) box->setProperty(Own_Mark, units::US_Text(box));
}

const bool hooks_installed = [] {
    rt::Event_Starts = &On_Event_Start;
    rt::Event_Ends = &On_Event_End;
    rt::Text_Set = &On_Text_Set;
    rt::Text_Was_Set = &On_Text_Was_Set;
    rt::Something_Shown = &On_Something_Shown;
    rt::Text_Taken = &On_Text_Taken;
    Value_Noted = &On_Value_Noted;
    rt::Window_Created = &On_Window_Created;
    rt::Window_Loaded = &On_Window_Loaded;
    rt::Window_Unloading = &On_Window_Unloading;
    rt::Event_Caught = &press::Refuse;
    rt::Event_Refused_At_Start = &press::Refused_Before_Start;
    rt::Messages_Held = &press::Hushed;
    return true;
}();

}  // namespace

void Set_Key_Boxes(std::function<std::vector<Bound_Box>()> source) { Key_Source() = std::move(source); }
void Register_Result_Boxes(std::vector<Result_Box> boxes) {
    for (Result_Box& b : boxes) Result_Sources().push_back(std::move(b));
}

const std::vector<Bound_Box>& Bound_Boxes() { return Boxes(); }

std::vector<const void*> Values_Of_Box(const rt::TextBox* box) {
    std::vector<const void*> out;
    for (const Bound_Box* b : Bindings_Of(box))
        if (b->Value) out.push_back(b->Value);
    return out;
}

rt::TextBox* Loaded_Box(const Bound_Box& b) {
    if (b.Window) return rt::detail::Find(*b.Window) ? b.Box() : nullptr;
    if (auto w = rt::Unloaded_Window_Of([&b] { b.Box(); })) {
        const_cast<Bound_Box&>(b).Window = w->Type;
        return nullptr;
    }
    rt::TextBox* box = b.Box();
    if (const rt::Form* f = Form_Of(box)) const_cast<Bound_Box&>(b).Window = std::type_index(typeid(*f));
    return box;
}

double Value_In_Box_Units(const Bound_Box& b) {
    const double v = b.Get();
    const units::Kind* kind = Kind_Of_Value(b);
    if (!kind) return v;
    switch (Units_Of_Box(b)) {
    case units::Box_Units::US: return Value_In_US(b);
    case units::Box_Units::Metric: return Shared.Metric_Flag == 1 ? v : kind->to_metric(v);
    case units::Box_Units::Program: break;
    }
    return v;
}

bool Shows_Value(const Bound_Box& b, const rt::TextBox* box) {
    if (!Value_Of(b)) return true;  // a value with no figure: nothing to show
    const std::optional<double> figure = Box_Figure(box);
    if (!figure) return false;
    const double v = Value_In_Box_Units(b);
    const QString text = box->text();
    const Figure_Format format = Format_Now(b);
    if (Same_Bits(*figure, v) || text == format(v)) return true;
    // The box's own format writes this text for its figure and ends it in a 0 it
    // drops for every figure with more digits ("1.0" of "0.0####"): the text shows
    // that figure to the format's digits, not a value cut to one decimal.
    if (text.endsWith(QLatin1Char('0')) && text.contains(rt::Locale().Decimal) && text == format(*figure)) return false;
    return units::Shows_To_Its_Digits(text, *figure, v);
}

void Show_Loaded(const std::function<bool(const void* value)>& which) {
    for (const Bound_Box& b : Boxes()) {
        if (!b.Value || !which(b.Value)) continue;
        rt::TextBox* box = Loaded_Box(b);
        if (!box) continue;
        if (!Shows_Exactly(b, box)) {
            Show(b, box);
        } else {
            box->setModified(false);
            Mark_Shown(b, box);
        }
    }
}

void Show_Loaded_Out_Of_Step(const std::function<bool(const void* value)>& which) {
    for (const Bound_Box& b : Boxes()) {
        if (!b.Value || !which(b.Value)) continue;
        rt::TextBox* box = Loaded_Box(b);
        if (box && Box_Figure(box) && !box->Edited() && !Shows_Exactly(b, box)) Show(b, box);
    }
}

bool Filled_On_Opening(const void* value, const std::function<rt::TextBox*()>& box) {
    bool listed = false;
    for (const Bound_Box& b : Boxes()) listed = listed || (b.On_Opening && b.Value == value);
    if (!listed) return false;
    const rt::TextBox* shown = box();
    const rt::Form* f = shown ? Form_Of(shown) : nullptr;
    if (!f) return false;
    const std::type_index t = typeid(*f);
    for (const Bound_Box& b : Boxes())
        if (b.On_Opening && b.Value == value && b.Window && *b.Window == t && b.Box() == shown) return true;
    return false;
}

const Box_Format* Declared_Format_Of(const Bound_Box& b) {
    if (b.Looked_Up) return b.Declared;
    rt::TextBox* box = Loaded_Box(b);
    if (!box) box = b.Box();
    const rt::Form* f = box ? Form_Of(box) : nullptr;
    if (!f) return nullptr;
    b.Declared = Declared_Format(typeid(*f), box->objectName(), box->Index);
    b.Looked_Up = true;
    return b.Declared;
}

Figure_Format Format_Now(const Bound_Box& b) {
    const Box_Format* d = Declared_Format_Of(b);
    if (!d) return b.Format;
    bool metric = false;
    switch (Units_Of_Box(b)) {
    case units::Box_Units::US: metric = false; break;
    case units::Box_Units::Metric: metric = true; break;
    case units::Box_Units::Program: metric = Shared.Metric_Flag == 1; break;
    }
    return metric && d->metric ? d->metric : d->us;
}

QString Text_Of_Value(const Bound_Box& b) { return rt::Figure_In_Locale(Format_Now(b)(Value_In_Box_Units(b))); }

bool Holds_A_Value(const Bound_Box& b) {
    if (!b.Value) return false;
    if (stale.count(b.Value)) return false;
    if (Was_Set(b.Value) || Given_At_Start_Up(b.Value)) return true;
    if (!Defaults_Given()) return false;
    static const std::set<const void*> shown_on_opening = [] {
        std::set<const void*> values;
        for (const Bound_Box& o : Boxes())
            if (o.On_Opening && o.Value) values.insert(o.Value);
        return values;
    }();
    return shown_on_opening.count(b.Value) > 0;
}

std::optional<double> Held_Figure(const rt::TextBox* box) {
    if (!box) return std::nullopt;
    for (const Bound_Box* b : Bindings_Of(box)) {
        if (!Value_Of(*b) || !Holds_A_Value(*b)) continue;
        double v = 0;
        if (rt::Try([&] { v = Value_In_Box_Units(*b); }) && std::isfinite(v)) return v;
    }
    return std::nullopt;
}

const rt::TextBox* Read_Beyond(double bound, double* figure) {
    if (!in_event || settling) return nullptr;
    const rt::TextBox* farthest = nullptr;
    double farthest_figure = 0;
    for (const QPointer<const rt::TextBox>& box : used_in_order) {
        if (!box || !press::Is_Input(box)) continue;
        double v = 0;
        if (const std::optional<double> f = Box_Figure(box)) v = *f;
        else if (Beyond_Every_Figure(box->text()))
            v = box->text().trimmed().startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
        else continue;
        if (!(std::fabs(v) > bound) || (farthest && !(std::fabs(v) > std::fabs(farthest_figure)))) continue;
        farthest = box;
        farthest_figure = v;
    }
    if (farthest && figure) *figure = farthest_figure;
    return farthest;
}

Figure_Format Format_Of_Box(const rt::TextBox* box) {
    for (const Bound_Box* b : Bindings_Of(box))
        if (b->Value && Declared_Format_Of(*b)) return Format_Now(*b);
    return nullptr;
}

bool Shows_Held_Value(const rt::TextBox* box) {
    if (!box || box->Edited() || box->text().trimmed().isEmpty()) return false;
    for (const Bound_Box* b : Bindings_Of(box))
        if (Value_Of(*b) && Holds_A_Value(*b)) return true;
    return false;
}

void Show_Held_Value(rt::TextBox* box) {
    for (const Bound_Box* b : Bindings_Of(box))
        if (Value_Of(*b) && Holds_A_Value(*b)) return Show(*b, box);
}

std::optional<double> Held_Figure_In_US(const rt::TextBox* box) {
    for (const Bound_Box* b : Bindings_Of(box)) {
        if (!b->Value || !Value_Of(*b) || !Holds_A_Value(*b)) continue;
        double v = 0;
        if (rt::Try([&] { v = Value_In_US(*b); })) return v;
    }
    return std::nullopt;
}

std::vector<std::pair<const void*, double>> Held_Figures_In_US() {
    std::vector<std::pair<const void*, double>> out;
    for (const auto& [value, b] : Bound_Values()) {
        if (!Value_Of(*b) || !Holds_A_Value(*b)) continue;
        double v = 0;
        if (rt::Try([&, b = b] { v = Value_In_US(*b); })) out.emplace_back(value, v);
    }
    return out;
}

QString Own_US_Text(const rt::TextBox* box) {
    const QVariant own = box ? box->property(Own_Mark) : QVariant();
    return own.isValid() ? own.toString() : QString();
}

QString Design_Text(const rt::TextBox* box) {
    QVariant design = box->property(Design_Mark);
    if (!design.isValid()) design = box->property(Loaded_Text_Mark);
    return design.isValid() ? design.toString() : QString();
}

bool Held(const void* value, bool start_up_counts) {
    return start_up_counts ? Was_Set(value) : Was_Set_After_Start_Up(value);
}

bool Showing_Values() { return quiet > 0 || settling; }

Quiet_Scope::Quiet_Scope() { ++quiet; }
Quiet_Scope::~Quiet_Scope() { --quiet; }

void Rebase() {
    at_start.clear();
    for (const auto& [value, v] : Figures()) at_start[value] = v;
}

Own_Changes::Own_Changes() {
    if (in_event) before_ = Figures();
}

Own_Changes::~Own_Changes() {
    if (!in_event) return;
    std::unordered_map<const void*, double> before(before_.begin(), before_.end());
    for (const auto& [value, now] : Figures()) {
        const auto it = before.find(value);
        if (it != before.end() && !Same_Bits(it->second, now)) {
            at_start[value] = now;
            switched.insert(value);
        }
    }
}

QString Held_US_Text(const rt::TextBox* box) {
    if (!box) return QString();
    // The box's figure is taken (the watches of what the file's lines take see it).
    (void)box->Text();
    if (box->property(Live_Mark).isValid() && !box->Edited()) return units::US_Text(box);
    const QVariant held = box->property(Held_Mark);
    if (held.isValid()) return held.toString();
    // Never taken (a box built without its window's load): a figure typed there
    // is no figure held, the window's own is.
    if (box->Edited()) {
        const QString design = Design_Text(box);
        if (!design.isNull()) return design;
    }
    return units::US_Text(box);
}

Held_State Held_Of(const rt::TextBox* box) {
    if (!box) return {};
    return {box->property(Held_Mark), box->property(Live_Mark)};
}

void Give_Back_Held(rt::TextBox* box, const Held_State& state) {
    if (!box) return;
    box->setProperty(Held_Mark, state.held);
    box->setProperty(Live_Mark, state.live);
}

QString Built_US_Text(const rt::TextBox* box) {
    const QVariant built = box ? box->property(Built_Mark) : QVariant();
    return built.isValid() ? built.toString() : QString();
}

// Whether every box bound to the value stands in the one window (its windows
// found without creating any).
bool Shown_In_One_Window(const void* value, std::type_index window) {
    for (const Bound_Box& b : Boxes()) {
        if (b.Value != value) continue;
        if (!b.Window) Loaded_Box(b);
        if (b.Window && *b.Window != window) return false;
    }
    return true;
}

void No_Longer_Holds(const rt::TextBox* result) {
    const rt::Form* f = Form_Of(result);
    if (!f || !result->Locked()) return;
    for (const Bound_Box* b : Bindings_Of(result)) {
        if (!b->Of_Key || !b->Value || !Shown_In_One_Window(b->Value, typeid(*f))) continue;
        stale.insert(b->Value);
        // The figure a program just started holds, set by nothing since.
        if (b->Start_In_US && b->Set) {
            const Own_Changes own;
            rt::Try([&] {
                const double us = b->Start_In_US();
                const units::Kind* kind = Kind_Of_Value(*b);
                b->Set(kind && Shared.Metric_Flag == 1 ? kind->to_metric(us) : us);
            });
            Restore_Value_Noted(b->Value, Noted_Values{});
        }
    }
}

bool Stale(const void* value) { return stale.count(value) > 0; }

void Holds_Again(const void* value) { stale.erase(value); }

void Forget_Stale() { stale.clear(); }

void Hold_Built(const std::vector<rt::TextBox*>& boxes) {
    for (rt::TextBox* box : boxes) {
        box->setProperty(Built_Mark, units::US_Text(box));
        // Built again after a close: the text the program held for it then.
        if (const rt::Form* f = Form_Of(box))
            if (auto it = kept.find(typeid(*f)); it != kept.end())
                if (auto k = it->second.find(Name_Of(box)); k != it->second.end()) {
                    const Quiet_Scope q;
                    units::Show_US_Text(box, k->second);
                    it->second.erase(k);
                }
        Hold(box);
    }
}

Holding_Scope::Holding_Scope() { ++holding; }
Holding_Scope::~Holding_Scope() {
    if (--holding > 0) return;
    std::vector<QPointer<rt::TextBox>> boxes;
    boxes.swap(set_while_holding);
    for (const QPointer<rt::TextBox>& box : boxes)
        if (box) Hold(box.data());
}

void Forget() {
    press::Forget();
    Forget_Bindings_Found();
    in_event = settling = false;
    at_start.clear();
    written.clear();
    used.clear();
    used_in_order.clear();
    noted.clear();
    switched.clear();
    closed.clear();
    kept.clear();
    kept_ticks.clear();
    stale.clear();
}

}  // namespace binding

double Box_Read_Figure(const rt::TextBox* box) {
    const QString text = box->Text();
    // A box that shows the program's figure of the value it is bound to gives
    // that value, not the figure cut to the box's digits: one the binding marked
    // so, or one a handler of this event wrote with the value's own text. Its
    // window's own text, a handler's figure of its own and a text the user edited
    // give their own figure.
    if (!box->Edited())
        for (const binding::Bound_Box* b : binding::Bindings_Of(box)) {
            if (!binding::Value_Of(*b)) continue;
            if (binding::Marked_Shown(*b, box) ||
                (binding::written.count(box) && binding::Shows_Exactly(*b, box)))
                return binding::Value_In_Box_Units(*b);
        }
    // A box showing the text the unit switch wrote stands for the figure it
    // converted (rule of the switch: no new input, also typed again as it was).
    if (const std::optional<double> figure = units::Switched_Figure(box)) return *figure;
    return Num(text);
}
