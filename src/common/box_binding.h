// The one binding of boxes to the shared values they show. A box and its value
// are not two copies that each window keeps in step: the key registry names, for
// every key, the box a read fills and the value it sets, and the menu fills name
// what each window shows on opening; this is the one place that holds the two
// together, whichever window, button, read or unit switch changed one of them.
//
// - After every event (a button, a menu command, a key; rt::Event_Ends), a value
//   the event changed shows at once in every loaded window's bound box, and a
//   bound box the event's handler wrote with a figure of its own (a result it
//   showed and did not store) gives its value that figure: a box shows the value
//   held, and the file carries the figure the box shows.
// - A window created again after a close from its title bar shows the values the
//   program holds for what a read or a button set, as a window first created
//   after the read does, never its design texts over them; the boxes of keys that
//   hold their figure in the box alone (no shared value) keep their texts across
//   the close.
// - A read of a parameter file, a unit switch and the menu fills write boxes as
//   the program's own showing of a value, never as a handler's new figure
//   (Quiet_Scope).
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "common/box_table.h"
#include "runtime/controls.h"

namespace binding {

// A box that shows a shared value.
struct Bound_Box {
    // Reaches the box; its window is created on first use.
    std::function<rt::TextBox*()> Box;
    // The value by its place in Shared, read and set in the program's units.
    const void* Value = nullptr;
    std::function<double()> Get;
    std::function<void(double)> Set;
    // The text the box shows of a figure (in the box's units).
    QString (*Format)(double) = nullptr;
    // Filled by its window's menu command on opening (else named by a key).
    bool On_Opening = false;
    // The box a key of the file reads the value into.
    bool Of_Key = false;
    // The figure the value held when the program started, in US units (none:
    // not known).
    std::function<double()> Start_In_US;
    // The window of the box, once known (menu fills know it from the start).
    std::optional<std::type_index> Window;
    // The row of its window's format table, once looked up.
    mutable const Box_Format* Declared = nullptr;
    mutable bool Looked_Up = false;
};

// The format the box shows its value in now: its window's declared format for the
// units the box holds (US or metric), else the binding's own.
Figure_Format Format_Now(const Bound_Box& b);
// The box's declared format row, or nullptr when its window declares none for it
// (the box's window is created).
const Box_Format* Declared_Format_Of(const Bound_Box& b);
// The text the box shows of its value held: the value in its format, in the
// user's decimal separator.
QString Text_Of_Value(const Bound_Box& b);
// Whether the program holds a value for the box to show: something set it since
// the start (the start-up's read of the default file included), the start-up's
// defaults gave it, or a window's menu command shows it on opening. A box of a
// value the program holds none for shows its window's own figure.
bool Holds_A_Value(const Bound_Box& b);

// A result box that shows a shared value a button of its window works out, which
// no menu command fills and no key of the file names: bound so that it shows the
// value the program holds, whatever set it (a window's static registrar gives it).
struct Result_Box {
    std::type_index Window;
    std::function<rt::TextBox*()> Box;
    double* Value;
    QString (*Format)(double);
};
void Register_Result_Boxes(std::vector<Result_Box> boxes);
struct Result_Boxes {
    explicit Result_Boxes(std::vector<Result_Box> boxes) { Register_Result_Boxes(std::move(boxes)); }
};

// The keys' boxes, given by the key registry when the binding is first needed.
void Set_Key_Boxes(std::function<std::vector<Bound_Box>()> source);

// Every bound box, the menu fills' first.
const std::vector<Bound_Box>& Bound_Boxes();
// The values a loaded box is bound to.
std::vector<const void*> Values_Of_Box(const rt::TextBox* box);

// The box of a bound box when its window is loaded, else nullptr (no window is
// created for it).
rt::TextBox* Loaded_Box(const Bound_Box& b);

// The figure of the value in the units of the box's window (a window may keep its
// boxes in US or in metric units whatever the switch).
double Value_In_Box_Units(const Bound_Box& b);
// Whether the box shows the value held: its text holds the value's figure, is
// the value's own text, or shows the value rounded or cut to the digits it has
// (a handler shows a result so). A box a handler wrote with a figure that is not
// the value's gives its value that figure; a value set elsewhere is shown anew
// in a box that does not show it.
bool Shows_Value(const Bound_Box& b, const rt::TextBox* box);

// In every loaded window, the bound boxes of the values `which` names show them
// where they do not (a read's own figures: every box bound to a value it set).
void Show_Loaded(const std::function<bool(const void* value)>& which);
// The same for the bound boxes that show a figure that is not the value's, not
// even to the digits they show (an empty box stays empty).
void Show_Loaded_Out_Of_Step(const std::function<bool(const void* value)>& which);

// Whether the box that `box` reaches (creating its window) is one its window's
// menu command fills from the value on opening.
bool Filled_On_Opening(const void* value, const std::function<rt::TextBox*()>& box);

// The format a bound box shows its value in now (its declared one in the units its
// window's boxes hold); nullptr for a box bound to no value or declaring none.
Figure_Format Format_Of_Box(const rt::TextBox* box);

// The figure of the value the program holds for the box, in the box's units: a
// value bound to it that a read, a button or the start-up gave a figure; none for
// a box bound to no value, or to one the program holds none for (its window's own
// figure stands in the box).
std::optional<double> Held_Figure(const rt::TextBox* Box);

// Of the input boxes the running event's handlers read, the one whose figure lies
// farthest from 0 beyond Bound (a number beyond every figure lies farthest of
// all; of equal figures the one read first), with that figure in *Figure; nullptr
// when none lies beyond it, and outside an event.
const rt::TextBox* Read_Beyond(double Bound, double* Figure = nullptr);

// Whether the binding writes the box's text: the box is bound to a value the
// program holds and shows a figure the user has not typed. The unit switch then
// converts the value, not the text: the box shows the value in its format.
bool Shows_Held_Value(const rt::TextBox* box);
// Shows the value held in such a box now, in its format.
void Show_Held_Value(rt::TextBox* box);

// The figure of the value a loaded box shows, in US units, when the program
// holds one for it (Holds_A_Value); none for a box bound to no value or to one
// the program holds none for.
std::optional<double> Held_Figure_In_US(const rt::TextBox* box);
// The figures, in US units, of every value bound to a box that the program holds.
std::vector<std::pair<const void*, double>> Held_Figures_In_US();

// The figure the box showed when its window was loaded (its window's own), as
// a text in US units; null when its window was loaded before the box was built.
QString Own_US_Text(const rt::TextBox* box);

// The box's own text in its window (the text it had before the program first set
// it after the window's load); null when the box has none known.
QString Design_Text(const rt::TextBox* box);

// Whether something set the value the program holds for a key: a read of a file,
// a button, a box a handler read into it (the start-up's read of the default file
// included when `start_up_counts`).
bool Held(const void* value, bool start_up_counts = true);

// Whether the program writes boxes now as its own showing of values (a read, a
// switch, a fill, the end of an event), not as a handler's figures.
bool Showing_Values();

// While one lives, the boxes the program writes are the program's showing of a
// value (a read, a switch, a fill), not a handler's figure.
class Quiet_Scope {
public:
    Quiet_Scope();
    ~Quiet_Scope();
    Quiet_Scope(const Quiet_Scope&) = delete;
    Quiet_Scope& operator=(const Quiet_Scope&) = delete;
};

// The values as they stand now are the event's starting point: what changed
// before is no change of the event.
void Rebase();

// While one lives, what happens to the values is the program's own doing (a unit
// switch converting them), no change of the event under way.
class Own_Changes {
public:
    Own_Changes();
    ~Own_Changes();
    Own_Changes(const Own_Changes&) = delete;
    Own_Changes& operator=(const Own_Changes&) = delete;

private:
    std::vector<std::pair<const void*, double>> before_;
};

// The text the program holds for a box, in US units: what the file carries of a
// box that holds its figure alone, or whose value stands for no figure of the
// program's. It is the box's text as the program last took it: a read, the
// window's own figure when it was created, a press that was not refused and read
// or wrote the box. What the user typed there and no button used, and what a
// refused press wrote, is no text the program holds.
QString Held_US_Text(const rt::TextBox* box);
// What a box holds as the program's text, to give it back (a refused press gives
// back the boxes it wrote as they were).
struct Held_State {
    QVariant held, live;
};
Held_State Held_Of(const rt::TextBox* box);
void Give_Back_Held(rt::TextBox* box, const Held_State& state);
// While one lives, every box the program sets takes its text as the one held
// (a read of a parameter file applying its lines).
class Holding_Scope {
public:
    Holding_Scope();
    ~Holding_Scope();
    Holding_Scope(const Holding_Scope&) = delete;
    Holding_Scope& operator=(const Holding_Scope&) = delete;
};

// A part a window builds after its load (a table's cells built when first
// needed): the texts its boxes were built with are the texts the program holds
// for them, as for the boxes built with the window; what the user types there
// afterwards is his until a button takes it.
void Hold_Built(const std::vector<rt::TextBox*>& boxes);

// The text the box was built with, in US units (its window's own figure), null
// for a box of a part built later that has none recorded.
QString Built_US_Text(const rt::TextBox* box);

// A result left empty because the figures it was worked from no longer hold: the
// values a key of the file carries in it (its box the key's) hold no figure of
// the program's until something sets them again (a button, a read), so no box
// shows them; the file carries what a program just started holds of them (the
// window's own figure, or no line), as a new program reading it shows. A value
// that other windows show too keeps its figure.
void No_Longer_Holds(const rt::TextBox* result);
// Whether the value is so.
bool Stale(const void* value);
// A press worked the value out again: it holds its figure.
void Holds_Again(const void* value);
// No value is so (the opening figures given back whole, as the sweeps do).
void Forget_Stale();

// A fresh program: no window closed, no text kept, no event under way.
void Forget();

}  // namespace binding
