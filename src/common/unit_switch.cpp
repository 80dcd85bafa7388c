#include "common/unit_switch.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/unit_factors.h"
#include "runtime/form.h"
#include "runtime/vb.h"

namespace units {

namespace {

// The factors of the one table of exact unit factors.
using namespace factor;
constexpr double Inch_Per_MM = 1 / MM_Per_Inch;  // the factor of the switch back
constexpr double MM2_Per_Square_Inch = MM_Per_Inch * MM_Per_Inch;
constexpr double Litres_Per_Second_Per_CFM = Litres_Per_Cubic_Foot / 60;

struct Attached {
    QPointer<rt::Form> form;
    Window_Units units;
};

std::vector<Attached>& Windows() {
    static std::vector<Attached> w;
    return w;
}

// True while the switch runs: the ticks it shows do not switch again.
bool Switching = false;

Attached* Find(rt::Form& form) {
    for (Attached& a : Windows())
        if (a.form == &form) return &a;
    return nullptr;
}

bool Is_Loaded(rt::Form* f) {
    const auto loaded = rt::Loaded_Forms();
    return f && std::find(loaded.begin(), loaded.end(), f) != loaded.end();
}

bool Is_Shared(const double* p) { return Kind_Of(p) != nullptr; }

// ---- the boxes the program's handlers read
// A box that a handler took into a value carries this mark. The switch's own
// reads do not count, and its read step takes only marked boxes: a design text or
// a text typed and never read is not taken into a value by a switch.
const char* const Read_Property = "Units_Read";

enum class Box_Reads { Noted, Not_Noted, Read_Step };
Box_Reads Reads_Now = Box_Reads::Noted;

struct Reads_As {
    explicit Reads_As(Box_Reads r) : was(Reads_Now) { Reads_Now = r; }
    ~Reads_As() { Reads_Now = was; }
    Reads_As(const Reads_As&) = delete;
    Reads_As& operator=(const Reads_As&) = delete;
    Box_Reads was;
};

bool Was_Read(const rt::TextBox* box) { return box->property(Read_Property).toBool(); }

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- exact round trips
// A figure that the switch converted and that nobody changed since gets its
// figure from before back when the switch goes the other way, so going to metric
// and back changes no value and no box text (a format that shows fewer digits of
// the converted figure loses nothing).

struct Value_Memo {
    // A value no switch has written yet matches no figure (a 0 degrees F is not
    // taken for a 0 the last switch wrote).
    double before = 0, written = std::numeric_limits<double>::quiet_NaN();
    bool to_metric = false;
    bool came_back = false;  // the switch gave back the figure from before the last one
};

// Whether a switch toward `to_metric` gives the value back its figure from before
// the last switch: it still holds what that switch, going the other way, wrote.
bool Still_Written(const Value_Memo& m, double v, bool to_metric) {
    return m.to_metric != to_metric && Same_Bits(v, m.written);
}

// Converts a value, or gives it back its figure from before the last switch.
void Switch_Value(double& v, const Kind& kind, bool to_metric, Value_Memo& m, bool known) {
    const double old = v;
    const bool back = known && Still_Written(m, v, to_metric);
    if (back) v = m.before;
    else Convert(v, kind, to_metric);
    m = {old, v, to_metric, back};
}

// The memos of the table's values at the last switch.
struct Table_Memo {
    std::vector<Value_Memo> values;
};
Table_Memo& Switch_Memo() {
    static Table_Memo m;
    return m;
}

// The number of values the table holds.
std::size_t Table_Size() {
    std::size_t n = 0;
    for (const Shared_Unit& u : Shared_Table()) n += u.count;
    return n;
}

// ---- the scopes of a window's own units

// One scope that converted the table: the figures before (program units) and
// after the conversion, to give unchanged values their figures back exactly.
struct Frame {
    int16_t flag = 0;  // the units inside
    bool converted = false;
    // A window loading in the units of the settings kept for it: inside, these
    // are the program's units (Program_Units stops here).
    bool loading = false;
    int16_t flag_before = 0;
    double factor_before = 0;
    std::vector<double> before, entered;
};
std::vector<Frame>& Frames() {
    static std::vector<Frame> f;
    return f;
}

std::vector<double> Snapshot() {
    std::vector<double> v;
    for (const Shared_Unit& u : Shared_Table()) v.insert(v.end(), u.values, u.values + u.count);
    return v;
}

// Converts the table for a scope of other units (defined with the switch's memos).
void Convert_Table(bool to_metric);

void Set_Flag(int16_t flag) {
    Shared.Metric_Flag = flag;
    Shared.Metric_Factor = flag == 1 ? MM_Per_Inch : Inch_Per_MM;
}

void Enter(int16_t flag) {
    Frame f;
    f.flag = flag;
    f.flag_before = Shared.Metric_Flag;
    f.factor_before = Shared.Metric_Factor;
    if (flag != Shared.Metric_Flag) {
        f.converted = true;
        f.before = Snapshot();
        Convert_Table(flag == 1);
        f.entered = Snapshot();
        Set_Flag(flag);
    }
    Frames().push_back(std::move(f));
}


void Leave() {
    Frame f = std::move(Frames().back());
    Frames().pop_back();
    if (!f.converted) return;
    const bool to_metric = f.flag_before == 1;
    // A value set inside is converted back as the switch converts it, and the
    // switch's memo keeps its figure from inside: the switch back, and the file,
    // give that figure exactly (a US window's 4.5 in metric goes back to 4.5).
    auto& memos = Switch_Memo().values;
    std::size_t k = 0;
    for (const Shared_Unit& u : Shared_Table())
        for (std::size_t i = 0; i < u.count; ++i, ++k) {
            double& v = u.values[i];
            if (Same_Bits(v, f.entered[k])) {
                v = f.before[k];
                continue;
            }
            const double inside = v;
            if (!Convert(v, *u.kind, to_metric)) continue;
            if (memos.size() <= k) memos.resize(Table_Size());
            memos[k] = {inside, v, to_metric};
        }
    Shared.Metric_Flag = f.flag_before;
    Shared.Metric_Factor = f.factor_before;
}

// Shows a tick without running the switch again.
void Show_Tick(rt::CheckBox* box, int16_t flag) {
    if (!box || box->Value() == flag) return;
    const bool was = Switching;
    Switching = true;
    box->Set_Value(flag);
    Switching = was;
}

std::unordered_map<const double*, Value_Memo>& Own_Value_Memos() {
    static std::unordered_map<const double*, Value_Memo> m;
    return m;
}

// A scope of other units sees the figures the switch gives: a value that still
// holds what the last switch wrote gets its figure from before that switch back
// exactly (as US_Value gives it); any other value is converted.
void Convert_Table(bool to_metric) {
    const auto& memos = Switch_Memo().values;
    std::size_t k = 0;
    for (const Shared_Unit& u : Shared_Table())
        for (std::size_t i = 0; i < u.count; ++i, ++k) {
            double& v = u.values[i];
            if (k < memos.size() && Still_Written(memos[k], v, to_metric)) v = memos[k].before;
            else Convert(v, *u.kind, to_metric);
        }
}

// Where a value of the table sits: its unit, and its place in the table's run of
// values (the switch's memos are kept in that order).
struct Table_Place {
    const Shared_Unit* unit = nullptr;
    std::size_t index = 0;
};
Table_Place Place_In_Table(const double* value);

// The memo of the last switch of a value of the table, or nullptr.
Value_Memo* Table_Memo_Of(const double* value) {
    const Table_Place p = Place_In_Table(value);
    if (!p.unit) return nullptr;
    auto& memos = Switch_Memo().values;
    return p.index < memos.size() ? &memos[p.index] : nullptr;
}

// The box's memo lives with the box (its properties): the text before the last
// conversion, the text the conversion wrote and its direction; for a box that
// shows a value, also the value's figures before and after that conversion.
const char* const Before_Property = "Units_Before";
const char* const Written_Property = "Units_Written";
const char* const Metric_Property = "Units_To_Metric";
const char* const Value_Before_Property = "Units_Value_Before";
const char* const Value_Written_Property = "Units_Value_Written";
// The figure the text the conversion wrote stands for, every digit of it (the
// text shows it cut to the box's width), and the same of the text before.
const char* const Figure_Property = "Units_Figure";
const char* const Before_Figure_Property = "Units_Before_Figure";
// The box's count of text changes (rt::TextBox::Revision) once the conversion
// wrote it: the memo holds while nothing (user or program) changed the text since.
const char* const Revision_Property = "Units_Revision";

// Whether the box shows what the last conversion wrote: nothing changed its text since.
bool Unchanged_Since_Written(const rt::TextBox* box) {
    const QVariant r = box->property(Revision_Property);
    return r.isValid() && r.toUInt() == box->Revision();
}

// The figures of a box's value around a conversion (none for a box without a value).
struct Value_Change {
    const double* before = nullptr;
    const double* after = nullptr;
};

// The figure a box's text stands for when it is the text a conversion wrote.
QVariant Written_Figure(const rt::TextBox* box) {
    return Unchanged_Since_Written(box) ? box->property(Figure_Property) : QVariant();
}

// Whether a conversion shows the value the box is bound to (the program's
// showing of it) or the box's own text converted or given back: a text the user
// typed stays the user's.
enum class Shows { Own_Text, Value };

// Writes a conversion's text into the box, with the figure it stands for (none:
// the text's own).
// The figure of a text, if it holds one.
bool Figure_Of(const QString& text, double& v) {
    return !text.trimmed().isEmpty() && rt::Set(v, [&] { return Num(text); });
}

void Set_Converted_Text(rt::TextBox* box, const QString& text, bool to_metric, Value_Change value = {},
                        QVariant figure = QVariant(), Shows shows = Shows::Own_Text) {
    const QString old = box->Text();
    const QVariant old_figure = Written_Figure(box);
    // A 0 is 0 in every unit: a box showing one keeps its text ("0.000").
    double was = 1, now = 1;
    const bool zero = Figure_Of(old, was) && was == 0 && Figure_Of(text, now) && now == 0;
    const bool typed = box->Edited() && (shows == Shows::Own_Text || zero);
    {
        // The switch's showing of a value, no handler's figure.
        const binding::Quiet_Scope quiet;
        box->Set_Text(zero ? old : text);
    }
    if (typed) box->setModified(true);
    box->setProperty(Before_Property, old);
    box->setProperty(Before_Figure_Property, old_figure);
    box->setProperty(Figure_Property, figure);
    box->setProperty(Written_Property, box->Text());
    box->setProperty(Metric_Property, to_metric);
    box->setProperty(Value_Before_Property, value.before ? QVariant(*value.before) : QVariant());
    box->setProperty(Value_Written_Property, value.after ? QVariant(*value.after) : QVariant());
    box->setProperty(Revision_Property, box->Revision());
}


// True when the box still shows what the last conversion wrote (nothing changed
// its text since) and the switch goes the other way: it is no new input.
bool Shows_Written_Text(const rt::TextBox* box, bool to_metric) {
    const QVariant written = box->property(Written_Property);
    if (!written.isValid() || box->property(Metric_Property).toBool() == to_metric) return false;
    return Unchanged_Since_Written(box);
}

// Gives the box its text from before the last conversion when it still shows
// what that conversion wrote and the switch goes the other way.
bool Restore_Box(rt::TextBox* box, bool to_metric) {
    if (!Shows_Written_Text(box, to_metric)) return false;
    Set_Converted_Text(box, box->property(Before_Property).toString(), to_metric, {},
                       box->property(Before_Figure_Property));
    return true;
}

// The number a box's text holds, if any.
bool Box_Number(const rt::TextBox* box, double& v) {
    return !box->Text().trimmed().isEmpty() && rt::Set(v, [&] { return Num(box->Text()); });
}

// True when the box showed the figure Value: its text was read into it, or is
// Value in the box's format.
bool Box_Shows(const rt::TextBox* box, double value, QString (*fmt)(double)) {
    double v = 0;
    return (Box_Number(box, v) && Same_Bits(v, value)) || fmt(value) == box->Text();
}

// The figure a box's value had before the change (the value is converted already).
// The values a box gave its figure from before during the switch under way.
std::set<const void*>& Given_Back_In_Switch() {
    static std::set<const void*> values;
    return values;
}

double Value_Before(const Box& b, const Change& c) {
    if (!Is_Shared(b.value)) return Own_Value_Memos()[b.value].before;  // set by this change
    const Value_Memo* m = Table_Memo_Of(b.value);
    if (!c.creating && m) return m->before;  // set by this switch of the table
    // A window created in metric: the US figure of the value.
    if (m && m->to_metric == c.to_metric && Same_Bits(*b.value, m->written)) return m->before;
    double v = *b.value;
    Convert(v, *b.kind, !c.to_metric);
    return v;
}

// Whether a text's figure is the value rounded to the digits the text shows. A
// value a hair below the half of its last digit in binary ("9.2290125" held as
// 9.22901249999999962) shows rounded up as its decimal figure does ("9.229013"):
// the two numbers' own binary error counts as no distance.
bool Rounded_To_Digits(const QString& text, double shown, double value) {
    const double half = 0.5 * std::pow(10.0, -Decimals_Shown(text));
    const double binary = 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(shown), std::fabs(value));
    return std::fabs(shown - value) <= half * (1 + 1e-9) + binary;
}

// True when a box's text shows Value to the digits it has ("554.9998" shows
// 554.99989): a box that shows its value is no new input.
bool Text_Shows(const QString& text, double shown, double value) {
    const QString t = text.trimmed();
    if (t.contains('E', Qt::CaseInsensitive)) return std::fabs(shown - value) <= 5e-7 * std::fabs(value);
    // The figure rounded to the box's digits, or cut to them (a box of eight
    // characters cuts the digits beyond its width).
    if (Rounded_To_Digits(t, shown, value)) return true;
    // A whole unit of the last digit apart is the next figure, not this one cut
    // ("0.029" does not show 0.03, whose binary figure lies a hair below it).
    const double unit = std::pow(10.0, -Decimals_Shown(t)), d = std::fabs(shown - value);
    return (value >= 0) == (shown >= 0) && std::fabs(value) >= std::fabs(shown) && d < unit * (1 - 1e-9);
}

// A box the switch wrote without its value, that shows the value's figure from
// before this change: its text from before comes back, and the value holds that
// text's figure (remembered with the box, as a conversion with its value is).
void Text_And_Its_Figure_Back(rt::TextBox* box, const Change& c, double before, double* value) {
    Set_Converted_Text(box, box->property(Before_Property).toString(), c.to_metric, {},
                       box->property(Before_Figure_Property));
    // The figure the text stands for: every digit of it where a switch wrote it.
    double figure = 0;
    if (const QVariant f = Written_Figure(box); f.isValid()) figure = f.toDouble();
    else if (!Box_Number(box, figure)) return;
    *value = figure;
    Given_Back_In_Switch().insert(value);
    box->setProperty(Value_Before_Property, before);
    box->setProperty(Value_Written_Property, *value);
}

// A box of a value that still shows the text the last switch wrote: no new input.
// When the value before this change is still the figure that switch wrote, or the
// figure the box shows, box and value both get their figures from before that
// switch back exactly. False when the box was typed into or its value changed on
// its own since (it then shows its value).
bool Restore_Box_And_Value(const Box& b, const Change& c, double before) {
    rt::TextBox* box = b.box;
    if (!Shows_Written_Text(box, c.to_metric)) return false;
    const QVariant old_value = box->property(Value_Before_Property);
    const QVariant written_value = box->property(Value_Written_Property);
    QString (*fmt)(double) = b.fmt ? b.fmt : Fmt_Max8;
    if (!old_value.isValid() || !written_value.isValid()) {
        // Written without its value (the box did not show it then): the text comes
        // back. A value the text the switch wrote showed (it was read from it, or
        // a button showed it there) holds the figure of the text that comes back;
        // any other value is the table's.
        const QString text = box->property(Before_Property).toString();
        const bool shown = Box_Shows(box, before, fmt);
        double restored = 0;
        // A value another window set since, that the window's own text happens to
        // show to its digits ("1295" for 1294.9919): the box shows the value
        // converted, not the text from before.
        const Value_Memo* m = Is_Shared(b.value) && !c.creating ? Table_Memo_Of(b.value) : nullptr;
        if (!shown && m && !m->came_back && Box_Number(box, restored) && Text_Shows(box->Text(), restored, before))
            return false;
        if (shown) Text_And_Its_Figure_Back(box, c, before, b.value);
        else Set_Converted_Text(box, text, c.to_metric, {}, box->property(Before_Figure_Property));
        return true;
    }
    if (!Same_Bits(before, written_value.toDouble())) {
        // A value of the table the switch converted anew was set since the last
        // switch: a box that cuts the new figure to the text it showed then still
        // shows the old figure, and gives nothing back.
        const Value_Memo* m = Is_Shared(b.value) && !c.creating ? Table_Memo_Of(b.value) : nullptr;
        if (!Box_Shows(box, before, fmt) || (m && !m->came_back)) return false;
    }
    *b.value = old_value.toDouble();
    Given_Back_In_Switch().insert(b.value);
    Set_Converted_Text(box, box->property(Before_Property).toString(), c.to_metric, {&before, b.value},
                       box->property(Before_Figure_Property));
    return true;
}

// The shared values of the table that loaded boxes are bound to (the binding's
// boxes), by box: a box a window attached without its value still shows one.
using Bound_Values = std::unordered_map<const rt::TextBox*, double*>;
const Bound_Values* bound_now = nullptr;  // the switch under way's, built once for all its windows

Bound_Values Loaded_Bound_Values() {
    Bound_Values out;
    for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
        if (!b.Value || !Kind_Of(static_cast<const double*>(b.Value))) continue;
        if (rt::TextBox* box = binding::Loaded_Box(b))
            out.emplace(box, const_cast<double*>(static_cast<const double*>(b.Value)));
    }
    return out;
}

// A box attached without its value that is bound to a value of the table of its
// kind, and showed that value's figure before this change: it shows the value as
// the switch left it (given back exactly or converted), not its own text converted
// and cut to its width, which can show another figure. When the switch gives the
// value back and the box still shows the text the last switch wrote, the text
// before comes back instead (it showed that figure). False when the box is
// converted as a text.
bool Show_Bound_Value(const Box& b, const Change& c, QString (*fmt)(double), const Bound_Values& bound) {
    const auto it = bound.find(b.box);
    if (it == bound.end() || Kind_Of(it->second) != b.kind) return false;
    double* value = it->second;
    const Value_Memo* m = Table_Memo_Of(value);
    if (Shows_Written_Text(b.box, c.to_metric) && (c.creating || (m && m->came_back))) return false;
    double shown = 0;
    if (!Box_Number(b.box, shown)) return false;
    Box with_value = b;
    with_value.value = value;
    const double before = Value_Before(with_value, c);
    if (!Box_Shows(b.box, before, fmt) && !Text_Shows(b.box->Text(), shown, before)) return false;
    Set_Converted_Text(b.box, fmt(*value), c.to_metric, {&before, value}, *value, Shows::Value);
    return true;
}

// A box the switch no longer writes keeps no memo of an earlier conversion.
void Forget_Box_Memo(rt::TextBox* box) {
    for (const char* p : {Before_Property, Written_Property, Metric_Property, Value_Before_Property,
                          Value_Written_Property, Figure_Property, Before_Figure_Property, Revision_Property})
        box->setProperty(p, QVariant());
}

// Converts one window's boxes; Origin: its boxes were read into their values.
void Convert_Window(Window_Units& w, const Change& c) {
    std::optional<Bound_Values> own_bound;
    auto bound = [&]() -> const Bound_Values& {
        if (bound_now) return *bound_now;
        if (!own_bound) own_bound = Loaded_Bound_Values();
        return *own_bound;
    };
    for (const Box& b : w.boxes) {
        if (!b.box || !b.kind) continue;
        QString (*fmt)(double) = b.fmt ? b.fmt : Fmt_Max8;
        // A box bound to a value shows every figure, its own or one typed, in the
        // format it declares for the units it goes to: one box, one format.
        if (QString (*declared)(double) = binding::Format_Of_Box(b.box)) fmt = declared;
        // A value of the window's own (not in the shared table) is converted with its box.
        if (b.value && !Is_Shared(b.value)) {
            auto& memos = Own_Value_Memos();
            const bool known = memos.count(b.value) > 0;
            Switch_Value(*b.value, *b.kind, c.to_metric, memos[b.value], known);
        }
        // A figure the user typed is converted as typed, once by each switch: the
        // box stays the user's (the way back gives it its text back exactly while
        // nothing changed it since), and no value takes the figure.
        if (b.box->Edited()) {
            Convert_Box(b.box, *b.kind, c.to_metric, fmt);
            continue;
        }
        if (c.origin && b.recomputed) continue;
        // A box that shows a value the program holds shows it converted with the
        // table, in its own format: its text is no figure of its own to convert.
        if (binding::Shows_Held_Value(b.box)) {
            binding::Show_Held_Value(b.box);
            Forget_Box_Memo(b.box);
            continue;
        }
        if (!b.value) {
            if (Show_Bound_Value(b, c, fmt, bound())) continue;
            double figure = 0;
            const bool long_figure = (c.creating || c.after_read) && Box_Number(b.box, figure) && !Box_Shows(b.box, Num(fmt(figure)), fmt);
            Convert_Box(b.box, *b.kind, c.to_metric, fmt);
            // A window created in these units, or shown in them at the end of a
            // read, over a figure of more digits than the box shows (a read's
            // every digit): the user never saw that text, so the way back shows
            // the figure in the box's format, as a window opened there and
            // switched shows it, and it stands for every digit.
            if (long_figure) {
                b.box->setProperty(Before_Property, fmt(figure));
                b.box->setProperty(Before_Figure_Property, figure);
            }
            continue;
        }
        const double before = Value_Before(b, c);
        if (Restore_Box_And_Value(b, c, before)) continue;
        // A box that holds no number stays as it is (an empty box stays empty).
        double shown = 0;
        if (!Box_Number(b.box, shown)) continue;
        // A box that showed its value (in the window whose box was ticked, a box
        // the read step took into it; a box that shows the value to its digits,
        // "555.0" for 554.9998) shows the converted value; a text no handler read
        // (a design text, typed text not read yet) is converted as it is.
        const bool shows_figure = Box_Shows(b.box, before, fmt);
        if ((c.origin && Was_Read(b.box)) || shows_figure || Text_Shows(b.box->Text(), shown, before)) {
            Set_Converted_Text(b.box, fmt(*b.value), c.to_metric, {&before, b.value}, *b.value, Shows::Value);
            // A window created in these units whose own text only rounds to the
            // value ("327" for 326.72564): the way back shows the value's figure,
            // not that text, as the window opened there shows it.
            if (c.creating && !shows_figure) b.box->setProperty(Before_Property, fmt(before));
        } else
            Convert_Box(b.box, *b.kind, c.to_metric, fmt);
    }
    if (w.convert_more) w.convert_more(c);
}

// The window whose box was ticked reads its boxes, so that what was typed into
// them is converted too: only the boxes a handler had read (a box no button read
// is converted as a text and gives its text back on the way back, as in every
// other window). A box that still shows the figure of the value it was
// read into is no new input: that value keeps its figure, every digit of it (a
// box shows fewer digits than a value holds, and the text the switch wrote shows
// the converted figure to eight characters).
void Read_Boxes(Attached& window) {
    if (!window.units.read_boxes) return;
    std::vector<double*> own;
    for (const Box& b : window.units.boxes)
        if (b.value && !Is_Shared(b.value)) own.push_back(b.value);
    std::vector<double> table = Snapshot(), own_before;
    for (double* v : own) own_before.push_back(*v);
    {
        const Reads_As step(Box_Reads::Read_Step);
        window.units.read_boxes();
    }
    // The figures the window's boxes show.
    std::vector<std::pair<double, QString>> shown;
    for (rt::TextBox* box : window.form->findChildren<rt::TextBox*>()) {
        double v = 0;
        if (Box_Number(box, v)) shown.emplace_back(v, box->Text());
    }
    auto keep = [&](double& value, double before) {
        if (Same_Bits(value, before)) return;
        for (const auto& [v, text] : shown)
            if (Same_Bits(v, value) && Text_Shows(text, v, before)) {
                value = before;
                return;
            }
    };
    std::size_t k = 0;
    for (const Shared_Unit& u : Shared_Table())
        for (std::size_t i = 0; i < u.count; ++i, ++k) keep(u.values[i], table[k]);
    for (std::size_t i = 0; i < own.size(); ++i) keep(*own[i], own_before[i]);
}

void Switch_Table(bool to_metric) {
    auto& memos = Switch_Memo().values;
    const bool known = !memos.empty();
    if (!known) {
        // One memo a value, made at the first switch at their full count (not
        // grown a value at a time, copying them each time it doubles).
        std::size_t count = 0;
        for (const Shared_Unit& u : Shared_Table()) count += u.count;
        memos.reserve(count);
    }
    std::size_t k = 0;
    for (const Shared_Unit& u : Shared_Table()) {
        for (std::size_t i = 0; i < u.count; ++i, ++k) {
            if (memos.size() <= k) memos.emplace_back();
            Switch_Value(u.values[i], *u.kind, to_metric, memos[k], known);
        }
    }
}

// ---- windows whose settings wait in other units
// A window that loads with settings kept for it in other units than the
// program's (figures a file gave before a switch) loads as it would have loaded
// when they were kept: the table's values go to those units (a value the last
// switch wrote gets its figure from before back), the window (and any window it
// creates) loads and takes its settings, and the values come back (those left
// alone exactly, those set meanwhile converted once, as the switch converts
// them). Then each window created converts its boxes as the switch converts every
// loaded window. So a switch need not load the windows that wait.
void Load_In_Units(int units, const std::function<void()>& create) {
    Program_Units program;  // from whatever scope it is reached: the program's own units
    const int16_t flag = Shared.Metric_Flag;
    if (units == flag) return create();
    const bool to_metric = flag == 1;  // the way back
    const std::vector<rt::Form*> loaded_before = rt::Loaded_Forms();
    {
        struct Back {
            ~Back() {
                Frame f = std::move(Frames().back());
                Frames().pop_back();
                auto& memos = Switch_Memo().values;
                std::size_t k = 0;
                for (const Shared_Unit& u : Shared_Table())
                    for (std::size_t i = 0; i < u.count; ++i, ++k) {
                        double& v = u.values[i];
                        if (Same_Bits(v, f.entered[k])) {
                            v = f.before[k];
                            continue;
                        }
                        const double old = v;
                        Convert(v, *u.kind, f.flag_before == 1);
                        if (k < memos.size()) memos[k] = {old, v, f.flag_before == 1};
                    }
                Shared.Metric_Flag = f.flag_before;
                Shared.Metric_Factor = f.factor_before;
            }
        };
        Frame f;
        f.flag = int16_t(units);
        f.converted = f.loading = true;
        f.flag_before = flag;
        f.factor_before = Shared.Metric_Factor;
        f.before = Snapshot();
        Convert_Table(!to_metric);
        f.entered = Snapshot();
        Set_Flag(int16_t(units));
        Frames().push_back(std::move(f));
        const Back back;
        create();
    }
    std::vector<QPointer<rt::Form>> created;
    for (const Attached& a : Windows())
        if (Is_Loaded(a.form) && std::find(loaded_before.begin(), loaded_before.end(), a.form) == loaded_before.end())
            created.push_back(a.form);
    const bool was = Switching;
    Switching = true;
    for (const QPointer<rt::Form>& form : created) {
        Attached* a = form ? Find(*form) : nullptr;
        if (!a) continue;
        Show_Tick(a->units.metric_box, flag);
        // As a window created in these units: the values are in the program's
        // units already (the last switch did not convert them for this window),
        // so a box's figure from before is its value's in the units it loaded in.
        Convert_Window(a->units, {.to_metric = to_metric, .origin = false, .creating = true});
    }
    Switching = was;
}

[[maybe_unused]] const bool kept_units_loader = [] {
    rt::Kept_Units_Loader() = &Load_In_Units;
    return true;
}();

}  // namespace

const Kind Length{"Length", [](double v) { return v * MM_Per_Inch; }, [](double v) { return v * Inch_Per_MM; }};
const Kind Volume{"Volume", [](double v) { return v * CC_Per_Cubic_Inch; },
                  [](double v) { return v / CC_Per_Cubic_Inch; }};
const Kind Area{"Area", [](double v) { return v * MM2_Per_Square_Inch; },
                [](double v) { return v / MM2_Per_Square_Inch; }};
const Kind Power{"Power", [](double v) { return v * KW_Per_HP; }, [](double v) { return v / KW_Per_HP; }};
const Kind Speed{"Speed", [](double v) { return v * Metres_Per_Foot; }, [](double v) { return v / Metres_Per_Foot; }};
const Kind Pressure{"Pressure", [](double v) { return v * KPa_Per_PSI; }, [](double v) { return v / KPa_Per_PSI; }};
const Kind Boost{"Boost", [](double v) { return v * KPa_Per_PSI; }, [](double v) { return v / KPa_Per_PSI; }};
const Kind Weight{"Weight", [](double v) { return v * Kg_Per_Pound; }, [](double v) { return v / Kg_Per_Pound; }};
const Kind Road_Speed{"Road_Speed", [](double v) { return v * KM_Per_Mile; }, [](double v) { return v / KM_Per_Mile; }};
const Kind Torque{"Torque", [](double v) { return v * Metre_Kg_Per_Foot_Pound; },
                  [](double v) { return v / Metre_Kg_Per_Foot_Pound; }};
const Kind Bar{"Bar", [](double v) { return v * Bar_Per_PSI; }, [](double v) { return v / Bar_Per_PSI; }};
const Kind Gauge_Pressure{"Gauge_Pressure", [](double v) { return v * CM_Mercury_Per_PSI; },
                          [](double v) { return v / CM_Mercury_Per_PSI; }};
const Kind Temperature{"Temperature", [](double v) { return (v - 32) * 5 / 9; },
                       [](double v) { return v * 9 / 5 + 32; }};
const Kind Barometer{"Barometer", [](double v) { return v * Millibar_Per_Inch_Mercury; },
                     [](double v) { return v / Millibar_Per_Inch_Mercury; }};
const Kind Altitude{"Altitude", [](double v) { return v * Metres_Per_Foot; }, [](double v) { return v / Metres_Per_Foot; }};
const Kind Air_Density{"Air_Density", [](double v) { return v * Kg_M3_Per_Lb_Ft3; },
                       [](double v) { return v / Kg_M3_Per_Lb_Ft3; }};
const Kind Distance{"Distance", [](double v) { return v * KM_Per_Mile; }, [](double v) { return v / KM_Per_Mile; }};
namespace {
bool track_in_feet = false;  // the track size was read last as a distance in feet
}  // namespace
const Kind Track{"Track", [](double v) { return v * (track_in_feet ? Metres_Per_Foot : KM_Per_Mile); },
                 [](double v) { return v / (track_in_feet ? Metres_Per_Foot : KM_Per_Mile); }};
const Kind Feet{"Feet", [](double v) { return v * Metres_Per_Foot; }, [](double v) { return v / Metres_Per_Foot; }};
const Kind Square_Feet{"Square_Feet", [](double v) { return v * (Metres_Per_Foot * Metres_Per_Foot); },
                       [](double v) { return v / (Metres_Per_Foot * Metres_Per_Foot); }};
const Kind Air_Flow{"Air_Flow", [](double v) { return v * Litres_Per_Second_Per_CFM; },
                    [](double v) { return v / Litres_Per_Second_Per_CFM; }};
const Kind Fuel_Volume_Flow{"Fuel_Volume_Flow", [](double v) { return v * Litres_Per_Gallon; },
                            [](double v) { return v / Litres_Per_Gallon; }};
const Kind Mass_Flow{"Mass_Flow", [](double v) { return v * Kg_Per_Pound; }, [](double v) { return v / Kg_Per_Pound; }};
const Kind Fuel_Consumption{"Fuel_Consumption", [](double v) { return v * (Kg_Per_Pound * 1000 / KW_Per_HP); },
                            [](double v) { return v / (Kg_Per_Pound * 1000 / KW_Per_HP); }};
const Kind Spring_Rate{"Spring_Rate", [](double v) { return v * (Newtons_Per_Pound / MM_Per_Inch); },
                       [](double v) { return v / (Newtons_Per_Pound / MM_Per_Inch); }};
const Kind Moment{"Moment", [](double v) { return v * (Newtons_Per_Pound * Metres_Per_Foot); },
                  [](double v) { return v / (Newtons_Per_Pound * Metres_Per_Foot); }};
const Kind Inch_Pound{"Inch_Pound", [](double v) { return v * (Newtons_Per_Pound * MM_Per_Inch / 1000); },
                      [](double v) { return v / (Newtons_Per_Pound * MM_Per_Inch / 1000); }};
const Kind Modulus{"Modulus", [](double v) { return v * (KPa_Per_PSI / 1000); },
                   [](double v) { return v / (KPa_Per_PSI / 1000); }};

bool Convert(double& value, const Kind& kind, bool to_metric) {
    return rt::Set(value, [&] { return to_metric ? kind.to_metric(value) : kind.to_us(value); });
}

// A figure the user typed is converted to the figure rounded at the last digit
// the box shows (-17.7778 for -17.777778), never cut there: it is the user's
// figure in the other units. A text the program wrote (a design text, a figure
// it showed) shows the converted figure as the program shows a value in the
// box's format, so the figure a save and a read give back is the one it showed.
void Convert_Box(rt::TextBox* box, const Kind& kind, bool to_metric, QString (*fmt)(double)) {
    if (!box || Restore_Box(box, to_metric)) return;
    double v = 0;
    if (!rt::Set(v, [&] { return Num(box->Text()); }) || !Convert(v, kind, to_metric)) return;
    QString (*shown)(double) = fmt ? fmt : Fmt_Max8;
    // One box, one format: a figure typed shows as the value held would.
    Set_Converted_Text(box, shown(v), to_metric, {}, v);
}

const std::vector<Shared_Unit>& Shared_Table() {
#define ONE(name, kind) {#name, &Shared.name, 1, &kind}
#define ALL(name, kind) {#name, Shared.name.data(), Shared.name.size(), &kind}
    static const std::vector<Shared_Unit> table = {
        // engine geometry, compression and piston motion
        ONE(Bore, Length),
        ONE(Stroke, Length),
        ONE(Rod_Length, Length),
        ONE(Cubic_Inches, Volume),
        ONE(Block_Deck_Height, Length),
        ONE(Piston_Compression_Height, Length),
        ONE(Deck_Clearance, Length),
        ONE(Piston_Area, Area),
        ONE(Average_Piston_Speed, Speed),
        ONE(Bore_Increase, Length),
        ONE(Horse_Power, Power),
        ONE(Horse_Power_Increase, Power),
        ONE(Piston_Travel, Length),
        ONE(Wrist_Pin_Offset, Length),
        ONE(Journal_Diameter, Length),
        ONE(Port_Diameter, Length),
        ONE(Head_Gasket, Length),
        ONE(Head_Gasket_Bore, Length),
        ONE(Depth_First_Ring, Length),
        ONE(Top_Land_Diameter, Length),
        ONE(Piston_Depth, Length),
        ONE(Dish_Depth, Length),
        ONE(Dish_Bore, Length),
        ONE(Dish_Radius, Length),
        // camshaft and valves
        ONE(Cam_Lift, Length),
        ONE(Valve_Lift, Length),
        ONE(Exhaust_Cam_Lift, Length),
        ONE(Exhaust_Valve_Lift, Length),
        ONE(Intake_Lash, Length),
        ONE(Exhaust_Lash, Length),
        ONE(Intake_MCSA, Area),
        ONE(Exhaust_MCSA, Area),
        ONE(Calculate_Every_Lift, Length),
        // weather, jets and air density
        ONE(Barometric_Pressure, Barometer),
        ONE(Barometric_Pressure_New, Barometer),
        ONE(Temperature, Temperature),
        ONE(Temperature_New, Temperature),
        ONE(Altitude, Altitude),
        ONE(Altitude_New, Altitude),
        ONE(Density_Altitude, Altitude),
        ONE(Pressure_Altitude, Altitude),
        ONE(Vapor_Pressure, Barometer),
        ONE(Vapor_Pressure_New, Barometer),
        ONE(Saturation_Vapor_Pressure, Barometer),
        ONE(Dew_Point, Temperature),
        ONE(Jet_Size, Length),
        ONE(Jet_Size_New, Length),
        ONE(Metering_Rod_Size, Length),
        ONE(Metering_Rod_Size_New, Length),
        ONE(Air_Density, Air_Density),
        // power and elapsed-time results
        ONE(Car_Weight, Weight),
        ONE(MPH, Road_Speed),
        ONE(MPH8, Road_Speed),
        ONE(Torque, Torque),
        ONE(BMEP, Bar),
        // blowers and turbos
        ONE(Blower_Pressure, Boost),
        ONE(IC_Pressure_Loss, Boost),
        ONE(IC_In_Temp, Temperature),
        ONE(IC_Out_Temp, Temperature),
        // the compression gauge
        ONE(Compression_Gauge, Gauge_Pressure),
        // nitrous jets
        ONE(Nitrous_Jet_Size, Length),
        ONE(Fuel_Jet_Size, Length),
        ONE(Fuel_Jet_Size_S2, Length),
        ONE(Nitrous_Pressure, Pressure),
        ONE(Fuel_Pressure, Pressure),
        ALL(Nitrous_Stage_HP, Power),
        // air, fuel, flow and exhaust
        ONE(Old_Depression, Length),  // inches of water <-> mm of water
        ONE(New_Depression, Length),
        ONE(Old_AirFlow, Air_Flow),
        ONE(New_AirFlow, Air_Flow),
        ONE(BSFC, Fuel_Consumption),
        ONE(Mass_Air_Flow, Mass_Flow),
        ONE(Lbs_Hour, Mass_Flow),
        ONE(New_Lbs_Hour, Mass_Flow),
        ONE(Fuel_Flow, Mass_Flow),
        ONE(Old_Fuel_Pressure, Pressure),
        ONE(New_Fuel_Pressure, Pressure),
        ONE(Fuel_Pump_Flow, Fuel_Volume_Flow),
        ONE(Intake_Flow, Air_Flow),
        ONE(Exhaust_Flow, Air_Flow),
        ONE(Carb_Size, Air_Flow),
        ONE(Exhaust_System_Flow, Air_Flow),
        ONE(Tube_Length, Length),
        ONE(Tube_Diameter, Length),
        ONE(Collector_Length, Length),
        ONE(Collector_Diameter, Length),
        ONE(Air_Filter_Diameter, Length),
        ONE(Air_Filter_Height, Length),
        ONE(Air_Filter_Area, Area),
        ONE(Mach_Valve_Diameter, Length),
        ONE(Intake_Runner_Length, Length),
        // drivetrain, tires and track
        ONE(Tire_Diameter, Length),
        ONE(New_Tire_Diameter, Length),
        ONE(Tire_Rolling_Radius, Length),
        ONE(Wheel_Diameter, Length),
        ONE(Track_Size, Track),
        ONE(Turn_Radius, Feet),
        // acceleration, dyno, road horsepower and aerodynamics
        ONE(RollOut, Length),
        ONE(Track_BP, Barometer),
        ALL(Accel_Torque, Torque),
        ALL(Accel_Fuel, Mass_Flow),
        ALL(Accel_BSFC, Fuel_Consumption),
        ALL(Accel_SCFM, Air_Flow),
        ALL(Accel_BSAC, Fuel_Consumption),
        ALL(Road_HP_MPH, Road_Speed),
        ONE(Frontal_Area, Square_Feet),
        ONE(Veh_Width, Length),
        ONE(Veh_Height, Length),
        // chassis
        ONE(Weight_Left_Front, Weight),
        ONE(Weight_Left_Rear, Weight),
        ONE(Weight_Right_Front, Weight),
        ONE(Weight_Right_Rear, Weight),
        ONE(Cross_Weight, Weight),
        ONE(Weight_Front, Weight),
        ONE(Weight_Rear, Weight),
        ONE(Weight_Left, Weight),
        ONE(Weight_Right, Weight),
        ONE(Wheel_Base, Length),
        ONE(Raised_Weight_Front, Weight),
        ONE(Height_Front_Wheel_Hub, Length),
        ONE(Height_Rear_Wheel, Length),
        ONE(Horizontal_CG, Length),
        ONE(Vertical_CG, Length),
        ONE(Track_Width, Length),
        ONE(Weight_Transfer, Weight),
        ONE(Ballast, Weight),
        ONE(Ballast_X, Length),
        ONE(Ballast_Y, Length),
        ONE(Unsprung_Weight_Left_Front, Weight),
        ONE(Unsprung_Weight_Left_Rear, Weight),
        ONE(Unsprung_Weight_Right_Front, Weight),
        ONE(Unsprung_Weight_Right_Rear, Weight),
        ONE(Front_Roll_Center_Height, Length),
        ONE(Rear_Roll_Center_Height, Length),
        ONE(Left_Front_Spring_Rate, Spring_Rate),
        ONE(Right_Front_Spring_Rate, Spring_Rate),
        ONE(Left_Rear_Spring_Rate, Spring_Rate),
        ONE(Right_Rear_Spring_Rate, Spring_Rate),
        ONE(Front_Sway_Bar_Rate, Spring_Rate),
        ONE(Rear_Sway_Bar_Rate, Spring_Rate),
        ONE(Front_Track_Width, Length),
        ONE(Rear_Track_Width, Length),
        ONE(Lateral_CG, Length),
        ONE(Long_Weight_Transfer, Weight),
        ONE(Roll_Axis_Height, Length),
        ONE(Roll_Axis_To_CG, Length),
        ONE(Roll_Moment, Inch_Pound),
        ONE(Front_Roll_Stiffness, Inch_Pound),
        ONE(Rear_Roll_Stiffness, Inch_Pound),
        // springs
        ONE(Spring_Wire_Diameter, Length),
        ONE(Diameter_Coils, Length),
        ONE(Spring_Rate, Spring_Rate),
        ONE(Torsion_Bar_Diameter, Length),
        ONE(Torsion_Bar_Int_Diameter, Length),
        ONE(Torsion_Bar_Length, Length),
        ONE(Torsion_Arm_Length, Length),
        ONE(Modulus_of_Torsion, Modulus),
        ONE(Modulus_of_Rigidity, Modulus),
        ONE(Torsion_Bar_Rate, Spring_Rate),
        ONE(Sway_Bar_Out_Diameter, Length),
        ONE(Sway_Bar_Int_Diameter, Length),
        ONE(Sway_Bar_Center_Length, Length),
        ONE(Sway_Bar_Arm_Length, Length),
        ONE(Effective_Arm_Length, Length),
        ONE(New_Sway_Bar_Out_Diameter, Length),
        ONE(Main_Leaf_Length, Length),
        ONE(Main_Leaf_Width, Length),
        ONE(Main_Leaf_Thickness, Length),
        ONE(Sway_Bar_Rate, Spring_Rate),
        ONE(Leaf_Spring_Rate, Spring_Rate),
        // two-stroke port timing
        ONE(Two_S_Exhaust_Distance, Length),
        ONE(Two_S_Boost_Distance, Length),
        ONE(Two_S_Transfer_Distance, Length),
    };
#undef ONE
#undef ALL
    return table;
}

namespace {
// Whether value is one of the unit's values (pointers of unrelated objects are
// compared through std::less, which orders them all).
// The table's runs of values ordered by place in memory (pointers of unrelated
// objects are compared through std::less, which orders them all), each with the
// place of its first value in the table: a value is found by a binary search.
struct Run {
    const Shared_Unit* unit;
    std::size_t first;
};
const std::vector<Run>& Runs_By_Place() {
    static const std::vector<Run> runs = [] {
        std::vector<Run> out;
        std::size_t k = 0;
        for (const Shared_Unit& u : Shared_Table()) {
            out.push_back({&u, k});
            k += u.count;
        }
        std::sort(out.begin(), out.end(),
                  [](const Run& a, const Run& b) { return std::less<const double*>()(a.unit->values, b.unit->values); });
        return out;
    }();
    return runs;
}

Table_Place Place_In_Table(const double* value) {
    const std::less<const double*> before;
    const auto& runs = Runs_By_Place();
    // The last run that starts at or before the value.
    auto it = std::upper_bound(runs.begin(), runs.end(), value,
                               [&before](const double* v, const Run& r) { return before(v, r.unit->values); });
    if (it == runs.begin()) return {};
    --it;
    if (!before(value, it->unit->values + it->unit->count)) return {};
    return {it->unit, it->first + std::size_t(value - it->unit->values)};
}
}  // namespace

const Kind* Kind_Of(const double* value) {
    const Table_Place p = Place_In_Table(value);
    return p.unit ? p.unit->kind : nullptr;
}

double US_Value(const double& value) {
    if (Shared.Metric_Flag != 1) return value;
    const Table_Place p = Place_In_Table(&value);
    if (!p.unit) return value;
    // The figure the switch to metric started from, when the value is still what it wrote.
    const auto& memos = Switch_Memo().values;
    if (p.index < memos.size() && Still_Written(memos[p.index], value, false)) return memos[p.index].before;
    double v = value;
    Convert(v, *p.unit->kind, false);
    return v;
}

double From_US(const double& Like, double us) {
    const Kind* k = Shared.Metric_Flag == 1 ? Kind_Of(&Like) : nullptr;
    if (k) Convert(us, *k, true);
    return us;
}

void Set_From_US(double& value, double us) {
    value = us;
    if (Shared.Metric_Flag != 1) return;
    if (const Kind* k = Kind_Of(&value)) Convert(value, *k, true);
}

QString US_Text(const rt::TextBox* box) {
    if (!box) return QString();
    const QString text = box->Text();
    const bool metric = Shared.Metric_Flag == 1;
    for (const Attached& a : Windows()) {
        if (a.form.isNull()) continue;
        for (const Box& b : a.units.boxes) {
            if (b.box != box || !b.kind) continue;
            QString (*fmt)(double) = b.fmt ? b.fmt : Fmt_Max8;
            // A box that still shows what the last switch wrote (nothing changed its
            // text since): in metric, the figure it showed before that switch; in US
            // units, the figure the switch converted (the text shows it cut to the
            // box's width).
            if (box->property(Written_Property).isValid() && Unchanged_Since_Written(box) &&
                box->property(Metric_Property).toBool() == metric) {
                if (!metric) {
                    const QVariant figure = box->property(Figure_Property);
                    return figure.isValid() ? Fmt_Exact(figure.toDouble(), fmt) : text;
                }
                const QVariant before = box->property(Before_Figure_Property);
                return before.isValid() ? Fmt_Exact(before.toDouble(), fmt) : box->property(Before_Property).toString();
            }
            if (!metric) return text;
            double v = 0;
            // A 0 is 0 in every unit: its text stays as it is ("0.000").
            if (!rt::Set(v, [&] { return Num(text); }) || v == 0 || !Convert(v, *b.kind, false)) return text;
            return Fmt_Exact(v, fmt);
        }
    }
    return text;
}

Units_Scope::Units_Scope(int16_t Flag) { Enter(Flag); }
Units_Scope::~Units_Scope() { Leave(); }

Program_Units::Program_Units() {
    // The scopes open now are left, innermost first, and entered again afterwards
    // (down to a window loading in the units of its kept settings).
    while (!Frames().empty() && !Frames().back().loading) {
        suspended_.push_back(Frames().back().flag);
        Leave();
    }
}
Program_Units::~Program_Units() {
    for (auto it = suspended_.rbegin(); it != suspended_.rend(); ++it) Enter(*it);
}

namespace {
std::set<std::type_index>& US_Windows() {
    static std::set<std::type_index> w;
    return w;
}
std::set<std::type_index>& Metric_Windows() {
    static std::set<std::type_index> w;
    return w;
}

// Forgets the memo of the value's last conversion, in the table or among the
// windows' own values: the switch back converts it.
void Forget_Memo(const void* value) {
    if (Value_Memo* m = Table_Memo_Of(static_cast<const double*>(value))) {
        m->written = std::numeric_limits<double>::quiet_NaN();
        m->came_back = false;
    }
    Own_Value_Memos().erase(static_cast<const double*>(value));
}
}  // namespace

Box_Units Boxes_Of(const rt::Form& form) {
    const std::type_index t = typeid(form);
    if (US_Windows().count(t)) return Box_Units::US;
    if (Metric_Windows().count(t)) return Box_Units::Metric;
    return Box_Units::Program;
}

void Box_Set_By_Program(const rt::TextBox* box, bool by_handler) {
    if (Switching || !box || !by_handler) return;
    // A value of the window's own is read from its box only when a button reads
    // it: a handler's figure in the box is new input for it. A value of the table
    // is its own witness: while it holds what the last switch wrote, its figure
    // from before that switch is its figure in the other units.
    for (Attached& a : Windows()) {
        if (a.form.isNull()) continue;
        for (const Box& x : a.units.boxes)
            if (x.box == box && x.value && !Is_Shared(x.value)) Own_Value_Memos().erase(x.value);
    }
}

bool Shows_To_Its_Digits(const QString& text, double shown, double value) { return Text_Shows(text, shown, value); }

void Value_Read(const void* value) {
    if (Switching || !value) return;
    Forget_Memo(value);
    // The boxes that show the value show the read's figure now, even where its text
    // is the one the last switch wrote: the switch back gives them and the value
    // no figure from before the read, it shows the value converted. A button that
    // reads such a box takes no figure from before either: the box keeps no memo
    // of that switch (the track size read in another unit than the switch
    // converted it in stands for another distance).
    // Nor is a box that shows the value new input to the switch's read of its
    // window's boxes until a button reads it again: a box the read left with an
    // older figure (a result no key fills) gives the value no figure from before.
    for (Attached& a : Windows()) {
        if (a.form.isNull()) continue;
        for (const Box& x : a.units.boxes)
            if (x.box && x.value == value) {
                Forget_Box_Memo(x.box);
                x.box->setProperty(Read_Property, QVariant());
            }
    }
}

void Note_Box_Read_Into(const rt::TextBox* box, const void* target) {
    if (!box || Switching) return;
    Value_Memo* m = Table_Memo_Of(static_cast<const double*>(target));
    if (!m) return;
    // The box still shows the text a switch wrote, in the units the program is in,
    // and the button took the figure that text stands for: the value holds what
    // that switch converted, and its figure in the other units is the one the
    // box showed before (the value's, or the text's).
    const QVariant figure = Written_Figure(box);
    const bool to_metric = Shared.Metric_Flag == 1;
    if (!figure.isValid() || box->property(Metric_Property).toBool() != to_metric) return;
    const double read = *static_cast<const double*>(target);
    if (!Same_Bits(read, figure.toDouble())) return;
    // The value still holds what the last switch into these units wrote: that
    // switch's figure from before is the value's own, every digit of it, where the
    // box's text from before may show it cut ("326.7256" for 326.72564).
    if (m->to_metric == to_metric && Same_Bits(m->written, read)) return;
    double before = 0;
    if (const QVariant v = box->property(Value_Before_Property); v.isValid()) before = v.toDouble();
    else if (const QVariant f = box->property(Before_Figure_Property); f.isValid()) before = f.toDouble();
    else if (!Figure_Of(box->property(Before_Property).toString(), before)) return;
    *m = {before, read, to_metric, false};
}

void Keep_US_Units(rt::Form& form) {
    US_Windows().insert(typeid(form));
    form.Around_Events = [](const std::function<void()>& handler) {
        US_Units us;
        handler();
    };
}

void Keep_Metric_Units(rt::Form& form) {
    Metric_Windows().insert(typeid(form));
    form.Around_Events = [](const std::function<void()>& handler) {
        Metric_Units metric;
        handler();
    };
}

void Attach(rt::Form& form, Window_Units window) {
    // A window created inside a scope of other units shows the program's units.
    Program_Units program;
    // Its events run in the program's units, also when a window of fixed units
    // reaches it.
    form.Around_Events = [](const std::function<void()>& handler) {
        Program_Units units;
        handler();
    };
    auto& all = Windows();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Attached& a) { return a.form.isNull(); }), all.end());
    if (Attached* a = Find(form)) a->units = std::move(window);
    else all.push_back({&form, std::move(window)});
    Attached& me = *Find(form);
    form.Quit_Steps.push_back([f = &form] { Clear_Metric_Box(*f); });
    if (Shared.Metric_Flag == 1) {
        const Reads_As reads(Box_Reads::Not_Noted);
        Show_Tick(me.units.metric_box, 1);
        Convert_Window(me.units, {.to_metric = true, .origin = false, .creating = true});
    }
}

void Attach(rt::Form& form, rt::CheckBox* metric_box) {
    Window_Units w;
    w.metric_box = metric_box;
    Attach(form, std::move(w));
}

bool Came_Back(const double& value) {
    const Value_Memo* m = Table_Memo_Of(&value);
    return m && m->came_back && Same_Bits(value, m->written);
}

void Set_Switched(double& value, double figure) {
    value = figure;
    if (Value_Memo* m = Table_Memo_Of(&value)) m->written = figure;
}

bool Give_Back(rt::TextBox* box, const Change& c, double* value) {
    if (!box || !Shows_Written_Text(box, c.to_metric)) return false;
    const QVariant old_value = box->property(Value_Before_Property);
    const QVariant written_value = box->property(Value_Written_Property);
    // The value's figure before this switch (a value of the table is converted already).
    double now = value ? *value : 0;
    if (const Value_Memo* m = value ? Table_Memo_Of(value) : nullptr; m && !c.creating) now = m->before;
    // A value that still holds what the last switch wrote gets its figure from
    // before that switch back, also where the text that comes back never showed
    // it (0 under the window's own figure): there and back changes nothing. A
    // value read from that text since gets it back when the text showed it.
    double read = 0, shown = 0;
    const QString text_before = box->property(Before_Property).toString();
    if (value && (!old_value.isValid() || !written_value.isValid()) && Box_Shows(box, now, Fmt_Max8)) {
        // Written without its value (the window was created in these units), and
        // a button has shown the value there since: the text comes back, and the
        // value holds its figure, as in a box the switch converts itself.
        Text_And_Its_Figure_Back(box, c, now, value);
        return true;
    }
    const bool showed = old_value.isValid() && Figure_Of(text_before, shown) &&
                        (Same_Bits(shown, old_value.toDouble()) || Text_Shows(text_before, shown, old_value.toDouble()));
    if (value && old_value.isValid() && written_value.isValid() &&
        (Same_Bits(now, written_value.toDouble()) || (showed && Box_Number(box, read) && Same_Bits(read, now)))) {
        *value = old_value.toDouble();
        Given_Back_In_Switch().insert(value);
    }
    Set_Converted_Text(box, box->property(Before_Property).toString(), c.to_metric,
                       value ? Value_Change{&now, value} : Value_Change{}, box->property(Before_Figure_Property));
    return true;
}

void Show_Switched(rt::TextBox* box, const Change& c, double figure, double* value) {
    if (!box) return;
    if (!value) {
        Set_Converted_Text(box, Fmt_Max8(figure), c.to_metric, {}, figure, Shows::Value);
        return;
    }
    // The value's figure before this switch: a value of the table was converted already.
    double before = *value;
    const Value_Memo* m = Table_Memo_Of(value);
    if (m && !c.creating) before = m->before;
    if (m) Set_Switched(*value, figure);
    else *value = figure;
    Set_Converted_Text(box, Fmt_Max8(figure), c.to_metric, {&before, value}, figure, Shows::Value);
}

void Show_US_Text(rt::TextBox* box, const QString& us_text) {
    if (!box) return;
    box->Set_Text(us_text);
    if (Shared.Metric_Flag != 1) return;
    for (const Attached& a : Windows()) {
        if (a.form.isNull()) continue;
        for (const Box& b : a.units.boxes)
            if (b.box == box && b.kind) {
                QString (*fmt)(double) = b.fmt ? b.fmt : Fmt_Max8;
                if (QString (*declared)(double) = binding::Format_Of_Box(box)) fmt = declared;
                Convert_Box(box, *b.kind, true, fmt);
                return;
            }
    }
}

const Window_Units* Units_Of(const rt::Form& form) {
    for (const Attached& a : Windows())
        if (a.form.data() == &form) return &a.units;
    return nullptr;
}

void Metric_Box_Click(rt::Form& form) {
    if (Switching) return;
    Attached* a = Find(form);
    if (!a || !a->units.metric_box) return;
    Switch_To(a->units.metric_box->Value() == 1 ? 1 : 0, &form);
}

void Clear_Metric_Box(rt::Form& form) {
    Attached* a = Find(form);
    if (a && a->units.metric_box && a->units.metric_box->Value() != 0) a->units.metric_box->Set_Value(0);
}

namespace {
bool switch_after_read = false;
}  // namespace

bool Switch_After_Read(int16_t Flag) {
    const bool was = switch_after_read;
    switch_after_read = true;
    const bool switched = Switch_To(Flag);
    switch_after_read = was;
    return switched;
}

bool Switch_To(int16_t Flag, rt::Form* Origin) {
    // Settings kept for windows not loaded yet stay in the units they were read
    // in: those windows take them in those units when they load (Load_In_Units).
    Program_Units program;
    // The switch reads and writes boxes as the program's own showing of values.
    const binding::Quiet_Scope quiet;
    const Reads_As reads(Box_Reads::Not_Noted);
    Attached* origin = Origin ? Find(*Origin) : nullptr;
    // Values typed into the boxes are converted too.
    if (origin) Read_Boxes(*origin);
    if (Flag == Shared.Metric_Flag) return false;
    // What the switch does to the values (converting them, computing a window's
    // own figures again, giving back those of the last switch) is no event's change.
    const binding::Own_Changes switching;
    const bool was = Switching;
    Switching = true;
    Given_Back_In_Switch().clear();
    Set_Flag(Flag);
    const bool to_metric = Flag == 1;
    Switch_Table(to_metric);
    const Bound_Values bound = Loaded_Bound_Values();
    const Bound_Values* const outer = bound_now;
    bound_now = &bound;
    // The origin first, then every other loaded window, in the order they were attached.
    if (origin) Convert_Window(origin->units, {.to_metric = to_metric, .origin = true});
    std::vector<Attached*> others;
    for (Attached& a : Windows())
        if (&a != origin && Is_Loaded(a.form)) others.push_back(&a);
    for (Attached* a : others) {
        Show_Tick(a->units.metric_box, Flag);
        Convert_Window(a->units, {.to_metric = to_metric, .origin = false, .after_read = switch_after_read});
    }
    if (origin) Show_Tick(origin->units.metric_box, Flag);
    // A window converted later can give a value something set its figure from
    // before (a box that gives it back): the boxes of the windows converted before
    // it show that figure too.
    std::set<const void*> given;
    given.swap(Given_Back_In_Switch());
    // A value of the table a box gave back its figure from before holds that
    // figure as this switch's own: the file in these units and the switch back
    // take its figure from before this switch, as the box does.
    for (const void* v : given)
        if (Value_Memo* m = Table_Memo_Of(static_cast<const double*>(v))) {
            m->written = *static_cast<const double*>(v);
            m->came_back = true;
        }
    if (!given.empty())
        binding::Show_Loaded_Out_Of_Step([&given](const void* v) { return given.count(v) > 0 && binding::Held(v); });
    bound_now = outer;
    Switching = was;
    return true;
}

void Use_Track_In_Feet(bool feet) {
    if (feet == track_in_feet) return;
    track_in_feet = feet;
    Value_Read(&Shared.Track_Size);
}

bool Track_In_Feet() { return track_in_feet; }

Value_Memories Memories_Now() {
    Value_Memories out;
    const auto& memos = Switch_Memo().values;
    out.before.reserve(memos.size());
    out.written.reserve(memos.size());
    out.to_metric.reserve(memos.size());
    out.came_back.reserve(memos.size());
    for (const Value_Memo& m : memos) {
        out.before.push_back(m.before);
        out.written.push_back(m.written);
        out.to_metric.push_back(m.to_metric);
        out.came_back.push_back(m.came_back);
    }
    out.track_in_feet = track_in_feet;
    return out;
}

namespace {
Value_Memo Memory_At(const Value_Memories& m, std::size_t k) {
    if (k >= m.before.size()) return {};
    return {m.before[k], m.written[k], m.to_metric[k] != 0, m.came_back[k] != 0};
}
}  // namespace

void Restore_Memories(const Value_Memories& m) {
    auto& memos = Switch_Memo().values;
    memos.resize(m.before.size());
    for (std::size_t k = 0; k < memos.size(); ++k) memos[k] = Memory_At(m, k);
    track_in_feet = m.track_in_feet;
}

void Restore_Memory_Of(const double* value, const Value_Memories& m) {
    const Table_Place p = Place_In_Table(value);
    if (!p.unit) return;
    auto& memos = Switch_Memo().values;
    if (p.index >= memos.size() && p.index >= m.before.size()) return;
    if (memos.size() <= p.index) memos.resize(Table_Size());
    memos[p.index] = Memory_At(m, p.index);
}

void Forget_Switches() {
    track_in_feet = false;
    Windows().clear();
    Switch_Memo().values.clear();
    Own_Value_Memos().clear();
}

}  // namespace units


bool Box_Read_Taken(const rt::TextBox* box, double held) {
    if (!box) return true;
    double shown = 0;
    switch (units::Reads_Now) {
    case units::Box_Reads::Read_Step:
        // A figure the user typed is the user's until a button uses it; a box that
        // still shows the figure its value holds is no new input: the value keeps
        // every digit of it.
        if (box->Edited() || !units::Was_Read(box)) return false;
        return !(units::Box_Number(box, shown) && units::Text_Shows(box->Text(), shown, held));
    case units::Box_Reads::Not_Noted:
        return true;
    case units::Box_Reads::Noted:
        break;
    }
    // The mark is the box's own (a property); noting it changes nothing the box shows.
    if (!units::Was_Read(box)) const_cast<rt::TextBox*>(box)->setProperty(units::Read_Property, true);
    return true;
}

void Box_Read_Into(const rt::TextBox* box, const void* target) { units::Note_Box_Read_Into(box, target); }

std::optional<double> units::Switched_Figure(const rt::TextBox* box) {
    const QVariant figure = Written_Figure(box);
    if (!figure.isValid()) return std::nullopt;
    return figure.toDouble();
}

std::optional<QString> units::Text_Before_Switch(const rt::TextBox* box) {
    if (!Unchanged_Since_Written(box)) return std::nullopt;
    const QVariant before = box->property(Before_Property);
    if (!before.isValid()) return std::nullopt;
    return before.toString();
}

void units::Set_Text_Before_Switch(rt::TextBox* box, const QString& text) {
    if (Unchanged_Since_Written(box)) box->setProperty(Before_Property, text);
}
