#include "paramfile/key_builders.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/box_binding.h"
#include "common/unit_switch.h"

namespace pf {

namespace {

// The very same figure, 0 and -0 alike.
bool Same_Figure(double a, double b) { return a == b; }

// One value, one figure: a value that an earlier key of the file wrote is
// written with the figure that key wrote (true then).
bool Written_Before(Line_Writer& w, const Key& k, const Value_Ref& v) {
    if (!v.Where) return false;
    const auto it = w.Figures.constFind(v.Where);
    if (it == w.Figures.constEnd()) return false;
    w.Write_Line(k.Name, *it);
    return true;
}
// Notes the figure the key's line just written gives its value.
void Note_Figure(Line_Writer& w, const Key& k, const Value_Ref& v) {
    if (v.Where && !w.Lines.isEmpty()) w.Figures.insert(v.Where, w.Lines.last().mid(k.Name.size() + 3));
}

}  // namespace

Writer ITD(Value_Ref v) {
    return [v](Line_Writer& w, const Key& k) {
        if (Written_Before(w, k, v)) return;
        w.WriteITD(k.Name, v.Get());
        Note_Figure(w, k, v);
    };
}
Writer ITZZ(Value_Ref v) {
    return [v](Line_Writer& w, const Key& k) {
        if (Written_Before(w, k, v)) return;
        w.WriteITZZ(k.Name, v.Get());
        Note_Figure(w, k, v);
    };
}
namespace {

// The box text as a number key writes it: text that the reader would not take as
// a finite number (an empty result, "Infinity", 310 digits) is written as an empty
// box is, so the file reads back to the value of a fresh program; a figure the
// program reads from the box in the key's usual form where that reads back to it
// (".021" as 0.021, "0.000" as 0.0), so that the file read and written again is
// the same file. Text keys keep their text.
QString US_Value_Text(const Key& k, const QString& t) {
    if (k.What != Kind::Number && k.What != Kind::Whole) return t;
    double n = 0;
    if (!Reads_Back_As_Number(t, &n) || !std::isfinite(n)) return QString();
    // A 0 is written in the key's usual form whatever the box shows of it ("0",
    // "-0", "0.000"), so that a file read and written again is the same file.
    if (n == 0) return k.What == Kind::Whole ? Fmt_F0(0) : Fmt_Value(0);
    double figure = 0;
    if (!rt::Try([&] { figure = Num(t); }) || figure != n) return t;
    return File_Figure(n, k.What == Kind::Whole ? Fmt_F0 : Fmt_Value);
}
// The text the program holds for the box (the file holds US units): what the
// user typed there and no button used is no figure of the program's.
QString Box_Value_Text(const Key& k, rt::TextBox* box) { return US_Value_Text(k, binding::Held_US_Text(box)); }

// The shared values that the read being applied set, by their place in Shared.
std::set<const void*>& Values_Of_This_Read() {
    static std::set<const void*> values;
    return values;
}

// Whether the box is one its window's menu command fills from the value (its
// window is created: the writer reaches the box anyway).
bool Filled_On_Opening(const Box_Ref& b, const Value_Ref& v) {
    return v.Where && binding::Filled_On_Opening(v.Where, [b] { return b(); });
}

// Whether a value of 0 may be written as its box's text: nothing has set the
// value since the start, so the box shows the window's own figure for it (a box
// its window's menu command fills from the value shows the value, never a figure
// of the window's own).
bool Box_Stands_For(const Box_Ref& b, const Value_Ref& v) {
    if (v.Where && (Was_Set(v.Where) || Given_At_Start_Up(v.Where))) return false;
    if (v.Start && v.Start() != 0) return false;
    return !Filled_On_Opening(b, v);
}

// A result no button has worked out: nothing set its value, and its result box
// (one the user cannot type into) shows nothing, as its window opens. The file
// carries no line of it, so that a read leaves the box empty (a line of 0.0
// showed 0.0 beside figures it is no result of). A box whose window opens with a
// figure of its own keeps its line: without one a read would bring that figure.
bool No_Result_Yet(const Box_Ref& b, const Value_Ref& v, double value) {
    if (value != 0 || !Box_Stands_For(b, v)) return false;
    const rt::TextBox* box = b();
    if (!box || !box->Locked() || !binding::Held_US_Text(box).trimmed().isEmpty()) return false;
    return binding::Design_Text(box).trimmed().isEmpty();
}

// The box whose text stands for a value nothing has set: the text the program
// holds for it (a figure typed there and used by no button is no value).
QString Own_Figure_Text(const Key& k, rt::TextBox* box) { return Box_Value_Text(k, box); }

}  // namespace

void Note_Read(const void* value) {
    if (!value) return;
    Note_Set(value);
    units::Value_Read(value);
    Values_Of_This_Read().insert(value);
}

void Note_Read(const Value_Ref& v) { Note_Read(v.Where); }

bool Read_Set_Value(const void* value) { return Values_Of_This_Read().count(value) > 0; }

void Start_Read_Notes() { Values_Of_This_Read().clear(); }

double Box_Number(const rt::TextBox* box) {
    double v = 0;
    if (!Reads_Back_As_Number(binding::Held_US_Text(box), &v) || !std::isfinite(v)) v = 0;
    return v;
}

// A value set to 0 needs no box whose window is not loaded (its window is not
// created for it).
Writer IT(Box_Ref b, Value_Ref v) {
    return [b, v](Line_Writer& w, const Key& k) {
        if (Written_Before(w, k, v)) return;
        const double value = v.Get();
        if (No_Result_Yet(b, v, value)) return;
        if (value == 0 && !Box_Stands_For(b, v)) w.WriteIT(k.Name, QString(), 0);
        else w.WriteIT(k.Name, Own_Figure_Text(k, b()), value);
        Note_Figure(w, k, v);
    };
}
Writer ITZ(Box_Ref b, Value_Ref v) {
    return [b, v](Line_Writer& w, const Key& k) {
        if (Written_Before(w, k, v)) return;
        const double value = v.Get();
        if (No_Result_Yet(b, v, value)) return;
        if (value == 0 && !Box_Stands_For(b, v)) w.WriteITZ(k.Name, QString(), 0);
        else w.WriteITZ(k.Name, Own_Figure_Text(k, b()), value);
        Note_Figure(w, k, v);
    };
}
Writer ITT(Box_Ref b) {
    return [b](Line_Writer& w, const Key& k) { w.WriteITT(k.Name, Box_Value_Text(k, b())); };
}
Writer ITD_Of_Box(Box_Ref b) {
    return [b](Line_Writer& w, const Key& k) { w.WriteITD(k.Name, Box_Number(b())); };
}
Writer ITZZ_Of_Box(Box_Ref b) {
    return [b](Line_Writer& w, const Key& k) { w.WriteITZZ(k.Name, Box_Number(b())); };
}
Writer Switch_Of(Check_Ref c) {
    return [c](Line_Writer& w, const Key& k) { w.Write_Switch(k.Name, c()->Value() == 1); };
}
Writer Option_Of(Option_Ref o, int first, int last, bool first_only) {
    return [=](Line_Writer& w, const Key& k) {
        for (int i = first; i <= last; ++i) {
            rt::OptionButton* b = o(i);
            if (!b || !b->Value()) continue;
            w.Write_Line(k.Name, Fmt_F0(i));
            if (first_only) return;
        }
    };
}

namespace {
void Check_Value(const Value_Ref& v, double x) {
    if (v.Check) v.Check(x);
}
}  // namespace

namespace {
// A 0 shows in its box as its line wrote it ("0.000", the box's text the writer
// took it from), so that the box writes the same line again; any other figure
// as `shown`.
QString Zero_As_Written(const Read_Line& l, double number, const QString& shown) {
    if (number != 0) return shown;
    const QString written = l.Report_Text.mid(l.Equals + 2);
    // A point in decimal-comma mode is no figure as the box writes it.
    if (Shared.Decimal_Comma == 1 && written.contains(Shared.Period)) return shown;
    double n = 1;
    return !written.trimmed().isEmpty() && Reads_Back_As_Number(written, &n) && n == 0 ? written : shown;
}
}  // namespace

Deferral& Read_Deferral() {
    static Deferral d = Deferral::None;
    return d;
}

void Set_Control(const std::function<void()>& reach, std::function<void()> set, bool clicks) {
    const Deferral d = Read_Deferral();
    if (d == Deferral::Boxes_And_Clicks || (d == Deferral::Boxes && !clicks))
        if (auto w = rt::Window_Reached(reach)) {
            // The file's figures are in the units the program is in while it reads.
            rt::Defer_Until_Loaded(*w, std::move(set), Shared.Metric_Flag);
            return;
        }
    set();
}

void Read_Into_Box(rt::TextBox* box, const QString& text) {
    if (!box) return;
    double now = 0, read = 0;
    const QString shown = box->text();
    if (!shown.trimmed().isEmpty() && !text.trimmed().isEmpty() && rt::Try([&] {
            now = Num(shown);
            read = Num(text);
        }) && Same_Figure(now, read)) {
        box->Set_Text(shown);
        return;
    }
    box->Set_Text(text);
}

void Show_Text(Box_Ref b, const QString& text) {
    Set_Control([b] { b(); }, [b, text] { Read_Into_Box(b(), text); });
}

Reader Into(Value_Ref v) {
    return {[v](Read_Line& l) {
                v.Set(l.Number());
                Note_Read(v);
            },
            [v](Read_Line& l) { Check_Value(v, l.Number()); }};
}
// The box shows the value as every box bound to a value does: the binding shows
// it in the box's format (at once in a loaded window, else when it loads).
Reader Into(Value_Ref v, Box_Ref b, Formatter f) {
    Reader r{[v](Read_Line& l) {
                 v.Set(l.Number());
                 Note_Read(v);
             },
             [v](Read_Line& l) { Check_Value(v, l.Number()); }};
    r.Boxes.push_back({b, v, f});
    return r;
}
// A box that keeps the figure itself shows every digit the line carries, so that
// its line is written back as it was read.
Reader Into_Box_Kept(Value_Ref v, Box_Ref b, Formatter f) {
    return {[v, b, f](Read_Line& l) {
                v.Set(l.Number());
                Note_Read(v);
                Show_Text(b, Zero_As_Written(l, v.Get(), Fmt_Exact(v.Get(), f)));
            },
            [v](Read_Line& l) { Check_Value(v, l.Number()); }};
}
Reader Into_Box(Box_Ref b, Formatter f) {
    return {[b, f](Read_Line& l) {
                const double n = l.Number();
                Show_Text(b, Zero_As_Written(l, n, Fmt_Exact(n, f)));
            },
            [](Read_Line& l) { l.Number(); }};
}
namespace {
bool Number_Kind(const Key& k) { return k.What == Kind::Number || k.What == Kind::Whole; }
}  // namespace
Reader Box_Text(Box_Ref b) {
    return {[b](Read_Line& l) { Show_Text(b, Number_Kind(l.key) ? Cell_Text(l.Value(), Fmt_Max8) : l.Value()); },
            [](Read_Line& l) {
                if (Number_Kind(l.key)) Check_Cell_Text(l.Value());
            }};
}
Reader Tick(Check_Ref c) {
    return {[c](Read_Line& l) {
                const int16_t value = l.Yes() ? 1 : 0;
                Set_Control([c] { c(); }, [c, value] { c()->Set_Value(value); }, true);
            },
            [](Read_Line&) {}};
}
namespace {
// The element of an option group that a line selects; raises when the group has
// none of that number.
rt::OptionButton* Element(Option_Ref o, int16_t index) {
    rt::OptionButton* b = o(index);
    if (!b) rt::Raise(rt::Err_Subscript);
    return b;
}
}  // namespace
void Check_Cell_Text(const QString& text) {
    if (!text.trimmed().isEmpty()) rt::CDbl(text);
}

QString Cell_Text(const QString& text, Formatter f) {
    if (text.trimmed().isEmpty() || rt::Try([&] { Num(text); })) return text;
    return f(rt::CDbl(text));
}

Reader Select(Option_Ref o) {
    return {[o](Read_Line& l) {
                const int16_t index = rt::CInt(l.Number());
                Set_Control([o] { o(0); }, [o, index] { Element(o, index)->Set_Value(true); }, true);
            },
            [o](Read_Line& l) { Element(o, rt::CInt(l.Number())); }};
}

namespace {
// The item of the list whose number equals the value's, or a failure.
int Item_Of(rt::ComboBox* box, double wanted) {
    for (int i = 0; i < box->ListCount(); ++i) {
        double item = 0;
        if (rt::Try([&] { item = Num(box->List(i)); }) && item == wanted) return i;
    }
    rt::Raise(rt::Err_Invalid_Call);  // not one of the list's items
}

// Picks the item of that number, running the list's click as a pick does.
void Pick(rt::ComboBox* box, double wanted) {
    const int i = Item_Of(box, wanted);
    if (box->ListIndex() == i) {
        if (box->Click) rt::Guard(box->Click);
    } else {
        box->Set_ListIndex(i);
    }
}
}  // namespace

Reader Pick_Item(Combo_Ref c) {
    return {[c](Read_Line& l) { Pick(c(), l.Number()); }, [c](Read_Line& l) { Item_Of(c(), l.Number()); }};
}

namespace {
// The item of `items` whose number equals the value's, or a failure.
double Item_Number(const QStringList& items, double wanted) {
    for (const QString& t : items) {
        double item = 0;
        if (rt::Try([&] { item = Num(t); }) && item == wanted) return item;
    }
    rt::Raise(rt::Err_Invalid_Call);  // not one of the list's items
}
}  // namespace

Reader Pick_Item(Combo_Ref c, const QStringList& items, Value_Ref sets) {
    return {[c, items, sets](Read_Line& l) {
                if (!rt::Window_Reached([c] { c(); })) return Pick(c(), l.Number());
                // The value the pick's click sets is set now; the pick waits for the
                // window when clicks wait (the window's load sets its own value first).
                const double item = Item_Number(items, l.Number());
                sets.Set(item);
                Note_Read(sets);
                Set_Control([c] { c(); }, [c, item] { Pick(c(), item); }, true);
            },
            [c, items](Read_Line& l) {
                if (!rt::Window_Reached([c] { c(); })) return void(Item_Of(c(), l.Number()));
                Item_Number(items, l.Number());
            }};
}

static Key Make(const QString& name, Kind kind, Writer w, Reader r, int value_start = 1) {
    Key k;
    k.Name = name;
    k.What = kind;
    k.Value_Start = value_start;
    k.Write = std::move(w);
    k.Read = std::move(r.Read);
    k.Check = std::move(r.Check);
    k.Boxes = std::move(r.Boxes);
    return k;
}

Key Number_Key(const QString& name, Writer w, Reader r) { return Make(name, Kind::Number, std::move(w), std::move(r)); }
Key Whole_Key(const QString& name, Writer w, Reader r) { return Make(name, Kind::Whole, std::move(w), std::move(r)); }
Key Count_Key(const QString& name, Writer w, Reader r) {
    Key k = Make(name, Kind::Whole, std::move(w), std::move(r));
    k.Whole_Only = true;
    return k;
}
Key Text_Key(const QString& name, Writer w, Reader r) {
    return Make(name, Kind::Text, std::move(w), std::move(r), 2);
}
Key Switch_Key(const QString& name, Check_Ref c) { return Make(name, Kind::Switch, Switch_Of(c), Tick(c), 2); }
Key Option_Key(const QString& name, Option_Ref o, int count, bool first_only, std::vector<int> hidden) {
    Key k = Make(name, Kind::Option, Option_Of(o, 0, count - 1, first_only), Select(o));
    k.Option_Count = count;
    // The group's elements are checked by their numbers, so a line reads the same
    // whether the group's window is loaded or not, and the check creates no window.
    k.Check = [o, count, hidden = std::move(hidden), check = std::move(k.Check)](Read_Line& l) {
        const int16_t index = rt::CInt(l.Number());
        if ((index < 0 || index >= count) && std::find(hidden.begin(), hidden.end(), index) == hidden.end())
            rt::Raise(rt::Err_Subscript);
        if (!rt::Window_Reached([o] { o(0); })) check(l);
    };
    return k;
}
Key Comment_Line(const QString& text) {
    return Make(QString(), Kind::Comment, [text](Line_Writer& w, const Key&) { w.WriteIText(text); }, {});
}

Key Rows_Key(const QString& name, Kind kind, int first_row, int row_limit, Writer write,
             std::function<void(Read_Line&, int row)> read, std::function<void(Read_Line&)> check_row) {
    Key k = Make(name, kind, std::move(write), {});
    k.Counter_Start = first_row;
    k.Read = [row_limit, read = std::move(read)](Read_Line& l) {
        int& row = l.Counter();
        if (row < 0 || row >= row_limit) rt::Raise(rt::Err_Subscript);
        read(l, row);
        ++row;
    };
    // The check counts the rows as the read will, so a row beyond the table is
    // found before anything is set; a number row's value must be a number.
    k.Check = [row_limit, kind, check_row = std::move(check_row)](Read_Line& l) {
        int& row = l.Counter();
        if (row < 0 || row >= row_limit) rt::Raise(rt::Err_Subscript);
        if (kind == Kind::Number || kind == Kind::Whole) l.Number();
        if (check_row) check_row(l);
        ++row;
    };
    return k;
}

}  // namespace pf
