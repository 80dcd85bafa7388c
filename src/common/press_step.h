// A press is one step. The outermost event of the program (a button pressed, a
// menu command, a key) reads its inputs, checks them and computes; what it read
// and worked out becomes the program's only as the step accepts it.
//
// A press that is refused (a step said what to change, a result fell outside its
// box's domain, or the last-resort catch took an error) commits nothing and
// shows nothing but its one message:
// - every value the program holds is given back the figure it held before the
//   press (what the press showed besides its boxes, its report and its graph,
//   stays shown);
// - every input box the press wrote gets its text back, the boxes it solved too,
//   and what the user typed stays in its box, still the user's;
// - the result boxes the pressed button's row names (common/box_table.h), and
//   every result box the press wrote, are left empty: no figure of the refused
//   press, nor of an earlier one, stands beside its message.
//
// A press of a window's button that is not refused commits what its row
// declares: the values of the input boxes it read (the figures it read), its
// results and the boxes it solves, and the values the row feeds to other
// windows. What its steps left in any other value (the working figure of a
// curve's points, a run's steps, a report's rows) goes back to what the value
// held, and an input box it wrote that its row does not name gets its text back.
//
// The binding of boxes to values (common/box_binding.cpp) runs these at the
// start and at the end of every outermost event.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <typeindex>

#include "common/unit_switch.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace press {

// The event starts: the values as they stand are what a refusal gives back.
void Begins();
// A box is about to take a text from a handler of the event: its text before.
void Box_Will_Change(const rt::TextBox* box);
// The press read a box bound to the value. What it read there: the figure typed,
// in the program's units as they stand (of the value's kind of unit); none where
// the box gave the value held; or, for a box whose typed figure the button
// converts (common/box_table.h, Typed_Figure::Converted), what the button made
// of it. A good press commits what it read first, whatever its steps did to the
// value after.
struct Read_Figure {
    std::optional<double> typed;   // none: the value held
    bool converted = false;        // the button's own working of the figure typed stands
};
void Box_Read(const void* value, const Read_Figure& read, const units::Kind* kind, const rt::TextBox* box = nullptr);
// Whether a figure typed into the box lies outside the figures its box can take
// (its declared domain): no press commits it.
bool Typed_Outside_Domain(const rt::TextBox* box);
// The press solved the box: it wrote a figure it worked out into a box that
// other buttons read as an input (its own solved box, which keeps the figure).
void Solved(const rt::TextBox* box);
// The running press is refused (said once by the step that knows what to change).
void Refuse();
// A refusal is about to say what to change: true for the press's first (a press
// says one message, whichever steps of it refuse); always true outside a press.
bool First_Word();
// A notice of the running press (a warning of a figure it took, a figure it
// corrected): said when the press ends, and only when it is not refused, so that a
// refused press says its one message alone. Outside a press it is said at once.
void Notice(const QString& Text, const QString& Title = QString());
// Says the notices of the press that just ended (the binding, at the very end of
// every event).
void Say_Notices();
// The running press has said its refusal: no message box of it shows after it.
void Said();
// Whether the running press has said its refusal.
bool Hushed();
// Whether the running press (or the one that just ended) was refused.
bool Refused();
// The running press refuses the figure of one input box alone (the step that
// refuses says so, knowing its other results need none of it): its results that
// are worked from none of that box's figure (its window's table of results and
// inputs says which) are shown and committed as a good press's, those worked
// from it are left empty, and the figure refused is held by nothing (the typed
// text stays in its box). A press refused otherwise commits nothing.
void Refuse_Alone(const rt::TextBox* box);
// Asked as a press starts (its handler not run yet): a figure it takes that lies
// outside its box's domain (a Stroke of 0 for a box of figures above 0), in a box
// every result of the button is worked from, refuses the press whole with one
// message naming the box, before any step works from it. In a box only some of
// its results are worked from, that box is refused alone once the handler has
// run (its other results stand); a box no result is worked from is not taken.
bool Refused_Before_Start();
// Whether the press that just ended was refused but for that box, and the box.
bool Partly_Refused();
const rt::TextBox* Refused_Box();
// Whether the running event (or the one that just ended) is a press: a button, a
// menu command, a pick; no key or change of a box.
bool Was_Press();
// Whether the running press (or the one that just ended) solved the box.
bool Was_Solved(const rt::TextBox* box);
// The event ends. A refused press gives back the values, the input boxes and the
// results as described above; `written` holds the boxes the event's handlers
// wrote. Leaves in `written` only the result boxes that show a figure of this
// press (the values they show are the results kept).
void Ends(std::set<const rt::TextBox*>& written);

// A read of a parameter file: the results a window shows belong to the inputs
// it showed when they were worked out. A read that gave a window's inputs other
// figures leaves those results empty until their buttons are pressed again,
// unless the file carries them (a box bound to a value the read set shows it):
// at once in a loaded window, when it is created in any other. The results are
// the result boxes of the window's rows and the figures it names as worked out
// by its buttons (common/box_table.h, Worked_Out_Figures): the input boxes that
// show a figure of other inputs, and its result labels. An input box the window
// does not name so is never emptied by a read.
// Read_Begins takes the values as they stand before the read sets any (in the
// units the read sets them in); Read_Ends is told which values the read set.
void Read_Begins();
void Read_Ends(const std::function<bool(const void* value)>& set_by_read);
// A window created: the results a read made stale since are left empty, and so
// are its results (its own figures among them, which count as worked from its
// own figures of their inputs) that do not stand beside the figures its inputs
// show now.
void Window_Created(rt::Form& form);

// ---- results and the inputs they were worked from
// A result stands exactly while each input box it was worked from (its row in
// its window's table, common/box_table.h Result_Inputs; with no row, every input
// box of its window its press read) holds the figure it held when the result was
// worked out: the value held for a box bound to a value, in US units, else the
// text the program holds for the box. A result that no longer stands is left
// empty until its button is pressed again, whatever changed its inputs (another
// window's button, a read, a switch there and back), whether its window was
// loaded, never loaded or closed by its title bar; the values it showed then hold
// no figure, so the file carries no line of them.
//
// A press that was not refused worked out these results (boxes of any window
// that show a figure of it): each records the figures of its inputs. `read` is
// every box the press read.
void Results_Worked_Out(const std::set<const rt::TextBox*>& results, const std::set<const rt::TextBox*>& read);
// The loaded windows' results that no longer stand are left empty (the end of
// every press, a read).
void Judge_Results();
// While one lives, no result is judged or recorded: the windows show what their
// buttons write, as they would with no record of inputs (the sweep that finds
// each result's inputs measures the buttons alone).
class Results_Unjudged {
public:
    Results_Unjudged();
    ~Results_Unjudged();
    Results_Unjudged(const Results_Unjudged&) = delete;
    Results_Unjudged& operator=(const Results_Unjudged&) = delete;
};
// A fresh program: no read made anything stale.
void Forget();

// Whether a box is an input box: one the user may type into (a result box is
// locked).
bool Is_Input(const rt::TextBox* box);

}  // namespace press
