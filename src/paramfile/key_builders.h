// The pieces that key tables are made of: references to shared values, boxes,
// check boxes and option groups of windows, the writer's line kinds and the
// reader's targets. A table line then reads like the file's documentation:
//
//   Number_Key("Bore Increase", IT(BOX(Form1, Text26), SV(Bore_Increase)),
//              Into(SV(Bore_Increase), BOX(Form1, Text26), Fmt_Value)),
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "paramfile/key_registry.h"
#include "paramfile/param_lines.h"
#include "runtime/form.h"
#include "runtime/vb.h"

class Main;

namespace pf {

// The main window, for keys whose values live on it; raises when it is not
// loaded (loading it from the reader would run the start-up again).
Main& Main_Window();


// The file holds US units: a value with a unit is written in US units whatever
// the program's switch (the reader reads while the program is in US units).
template <auto Member>
Value_Ref Shared_Value() {
    return {[]() -> double {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Shared.*Member)>, double>)
                    return units::US_Value(Shared.*Member);
                else
                    return double(Shared.*Member);
            },
            [](double v) { rt::Assign_Checked(Shared.*Member, v); },
            [](double v) {
                std::remove_cvref_t<decltype(Shared.*Member)> scratch{};
                rt::Assign_Checked(scratch, v);
            },
            &(Shared.*Member),
            []() -> double { return double(Start_Shared().*Member); }};
}

// A control of a window; the window is created (hidden, loaded) on first use
// (Box_Ref in paramfile/key_registry.h).
using Check_Ref = rt::CheckBox* (*)();
// An element of an option group, or nullptr when the group has no such element
// (and under rt::Window_Reached at a window not loaded).
using Option_Ref = rt::OptionButton* (*)(int index);

// Under rt::Unloaded_Window_Of these give nullptr for a window not loaded (it is
// noted as the window reached).
template <class F, auto Member>
rt::TextBox* Window_Box() {
    if (rt::Held_Back_At<F>()) return nullptr;
    return rt::the<F>().*Member;
}
// A check box has no stand-in: under rt::Unloaded_Window_Of the access stops at
// a window not loaded (under rt::Window_Reached it gives nullptr there).
template <class F, auto Member>
rt::CheckBox* Window_Check() {
    if (rt::Stops_At<F>()) return nullptr;
    return rt::the<F>().*Member;
}

// An element of a window's option group (Option_Ref), or nullptr when the group
// has no such element; an option button has no stand-in either.
template <class F, auto Member>
rt::OptionButton* Window_Option(int index) {
    if (rt::Stops_At<F>()) return nullptr;
    auto& group = rt::the<F>().*Member;
    return index >= 0 && index < int(group.size()) ? group[size_t(index)] : nullptr;
}

#define SV(name) ::pf::Shared_Value<&Shared_Values::name>()
#define BOX(form, box) (&::pf::Window_Box<form, &form::box>)
#define CHECK(form, box) (&::pf::Window_Check<form, &form::box>)

using Writer = std::function<void(Line_Writer&, const Key&)>;

// Where a key's value goes (Read), with the check that the value can go there
// (Check, which sets nothing). A plain function or lambda makes a reader without
// a check of its own (the key's kind then decides what is checked).
struct Reader {
    std::function<void(Read_Line&)> Read;
    std::function<void(Read_Line&)> Check;
    std::vector<Key_Box> Boxes;  // the boxes that show the values it sets
    Reader() = default;
    Reader(std::function<void(Read_Line&)> read, std::function<void(Read_Line&)> check)
        : Read(std::move(read)), Check(std::move(check)) {}
    template <class F>
        requires(std::is_invocable_v<F&, Read_Line&> && !std::is_same_v<std::decay_t<F>, Reader>)
    Reader(F f) : Read(std::move(f)) {}
};

// A read sets a shared value (at its place in Shared): noted as set since the
// start (Note_Set), and as set by the read being applied (Read_Set_Value).
void Note_Read(const void* value);
void Note_Read(const Value_Ref& v);
// Whether the read being applied set the value (nothing before a read applies).
bool Read_Set_Value(const void* value);
// The read about to apply its lines starts with no value set.
void Start_Read_Notes();

// ---- writers (the procedures of the file's writer, with their sources)
// Every box goes into the file through one rule: a box that holds no finite
// number (empty, "-", ".", a text) is written as an empty box is, so no box
// content ever stops a save. Box_Number is that rule for writers that format
// the number themselves (the table rows).
double Box_Number(const rt::TextBox* box);  // the box's number in US units, as the reader takes it back; else 0
Writer ITD(Value_Ref v);                // the value, always
Writer ITZZ(Value_Ref v);               // the whole value, always
// Box text that the reader would not take as a finite number is written as an
// empty box is ("0.0" or "0"); the writer never fails on a box. The box's text
// stands for a value of 0 only while nothing has set the value since the start
// (no read of a file, no window reading a box into it, and it still holds the 0
// it started with): then the box shows the window's own figure. A value set to
// 0 is written as 0, never as a box's other figure (a window's sample figure or
// an older entry): with its box's text when that box is loaded and says 0 too
// ("0.000" as typed), else as an empty box is.
// A box that its window's menu command fills from the value on opening never
// shows the window's own figure for it: it stands for no value of 0. One value
// written by several keys is written with one figure: the later keys write the
// figure the first one wrote.
Writer IT(Box_Ref b, Value_Ref v);      // the value, else the box text, else "0.0"
Writer ITZ(Box_Ref b, Value_Ref v);     // whole value, else the box text, else "0"
Writer ITT(Box_Ref b);                  // the box text, else "0.0"
Writer ITD_Of_Box(Box_Ref b);           // the number in the box text (0 when there is none)
Writer ITZZ_Of_Box(Box_Ref b);          // the same as a whole number
Writer Switch_Of(Check_Ref c);          // "Yes" when ticked (Value 1), else "No"
// The element number of the selected button among first .. last; with
// first_only the scan stops at the first selected one. No line when none is.
Writer Option_Of(Option_Ref o, int first, int last, bool first_only);

// ---- settings of windows that are not loaded
// While a read applies its lines, a value for a control of a window that is not
// loaded is kept until the window is first loaded (it then shows it as if it had
// been loaded all along); shared values are set at once. Box texts are kept in
// every read; ticks and option choices, whose clicks may run handlers, only in
// the read of the default file at start-up (which holds no value that changes
// what a control shows).
enum class Deferral { None, Boxes, Boxes_And_Clicks };
Deferral& Read_Deferral();
// Sets Read_Deferral for the life of the scope and puts back what it was when
// the scope ends, also when it ends by an exception.
class Deferral_Scope {
public:
    explicit Deferral_Scope(Deferral d) : before_(Read_Deferral()) { Read_Deferral() = d; }
    ~Deferral_Scope() { Read_Deferral() = before_; }
    Deferral_Scope(const Deferral_Scope&) = delete;
    Deferral_Scope& operator=(const Deferral_Scope&) = delete;

private:
    Deferral before_;
};
// Runs `set` now, or keeps it for the window that `reach` would have to create
// (`reach` only reaches the control, rt::Window_Reached: it uses nothing of it).
// `clicks`: the setting may run a handler of the control.
void Set_Control(const std::function<void()>& reach, std::function<void()> set, bool clicks = false);
// The text a box takes, now or when its window loads.
void Show_Text(Box_Ref b, const QString& text);
// Gives a box the text a read found for it; a box that shows that very figure
// already keeps its text (".75" for 0.75), so a read of the figures a window
// shows changes none of its texts.
void Read_Into_Box(rt::TextBox* box, const QString& text);

// ---- readers (where the value goes)
Reader Into(Value_Ref v);                              // the number into a shared value
Reader Into(Value_Ref v, Box_Ref b, Formatter f);      // ... and the box shows it through f
// ... and the box shows it through f, where the box keeps the figure and the
// value is the window's working of it (a box of 0 stands for a figure the window
// works out from others): the box is bound to no value, it shows what was typed
// or read, and its line is written from the box alone.
Reader Into_Box_Kept(Value_Ref v, Box_Ref b, Formatter f);
Reader Into_Box(Box_Ref b, Formatter f);               // the number into the box only
Reader Box_Text(Box_Ref b);                            // the value text into the box, unconverted
                                                       // (a number key's text: as Cell_Text)
Reader Tick(Check_Ref c);                              // ticks (yes) or clears the check box
Reader Select(Option_Ref o);                           // selects the element of the rounded number

// The check of a line whose text goes into a table cell as it stands: the text
// must be one the writer writes back, a finite number or nothing (a blank cell).
void Check_Cell_Text(const QString& text);
// The text a cell takes from such a line: the text itself when the program takes
// it as a number (or it is empty), else the number the reader took from it ("1e5"
// goes in as f(100000)), so the window computes with the number the file holds.
QString Cell_Text(const QString& text, Formatter f);

// ---- tables of boxes and pick-only lists
// A run of lines of one key whose order is the row number: the row counter starts
// at first_row with every read, and a line for a row at or beyond row_limit is a
// failure of the line (the reader's error exit), never a write outside the table.
// `read` gets the line and the row it fills; the counter then moves on. The check
// pass counts the rows the same way and, with `check_row`, checks each line's
// value as `read` would take it (a number row's value must be a number).
Key Rows_Key(const QString& name, Kind kind, int first_row, int row_limit, Writer write,
             std::function<void(Read_Line&, int row)> read, std::function<void(Read_Line&)> check_row = {});

// A pick-only list: the value selects the item whose number equals the value's
// number (so "0.05", "0.050" and, in decimal-comma mode, "0,050" all pick "0.050"),
// running the list's own click as a pick does; a value that is no item fails.
using Combo_Ref = rt::ComboBox* (*)();
Reader Pick_Item(Combo_Ref c);
// The same for a list whose items are `items` from its window's load on, and
// whose click sets `sets` to the item's number: the value is set at once and
// the pick waits for the window when it is not loaded (the items check the line).
Reader Pick_Item(Combo_Ref c, const QStringList& items, Value_Ref sets);

// ---- keys
Key Number_Key(const QString& name, Writer w, Reader r);
Key Whole_Key(const QString& name, Writer w, Reader r);
// A count (of cylinders, of turbos): a whole number, and a line with a fraction
// is refused.
Key Count_Key(const QString& name, Writer w, Reader r);
// Box text copied unconverted: the value starts at the second character after "=".
Key Text_Key(const QString& name, Writer w, Reader r);
Key Switch_Key(const QString& name, Check_Ref c);
// An option group of elements 0 .. count - 1, and `hidden`: elements the group
// also has that only the program selects. A read takes the same elements whether
// the group's window is loaded or not; the writer writes elements 0 .. count - 1.
Key Option_Key(const QString& name, Option_Ref o, int count, bool first_only, std::vector<int> hidden = {});
// A comment line that the writer puts among the keys.
Key Comment_Line(const QString& text);

}  // namespace pf
