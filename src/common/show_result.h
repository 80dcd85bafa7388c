// Writing a result into its box, one way for every window.
//
// Each result box declares, in its window's box table, the figures it can show
// (its domain): a volume, an area, a density, an absolute pressure or a speed
// through an opening is above 0; a compression or pressure ratio is above 1; a
// piston travel lies within the stroke; a quantity with a sign takes any figure.
// The helpers below refuse a figure outside the box's domain, as they refuse one
// that is not finite: the box is left empty (a box that other buttons read as an
// input keeps its text), the value it would have set keeps what it held, and the
// step says once, in the window's words, which input to change.
#pragma once

#include <QString>
#include <cmath>
#include <utility>

#include "runtime/controls.h"
#include "runtime/vb.h"

// The figures a result box can show.
enum class Result_Domain {
    Any,            // any finite figure: a quantity that has a sign
    Above_Zero,     // volumes, areas, densities, absolute pressures, speeds through an opening
    Zero_Or_Above,  // a quantity that may be none: the volume of a gasket of no thickness
    Above_One,      // compression and pressure ratios
    Within_Stroke,  // a piston's travel from the top: from 0 to the bottom of its travel
    Undeclared,     // a box that has declared none (a box of a table row that names none)
};

// Declares the figures the box can show; Caption names the box in a message.
void Declare_Domain(rt::TextBox* Box, Result_Domain Domain, const QString& Caption);
// The declared figures of a box (Undeclared when it declares none, which takes
// any figure as Any does).
Result_Domain Domain_Of(const rt::TextBox* Box);
// Whether the box declared the figures it can show (Any included).
bool Domain_Declared(const rt::TextBox* Box);
// The caption the box was declared with.
QString Domain_Caption(const rt::TextBox* Box);

// The words that name an input box in a message: the caption its window declared
// for it (a cell of a table: "1/4 Mile ET of run 2"), else the caption beside it
// as the window shows it ("Bore"), else the caption of its result; none for a box
// that has none of them.
void Declare_Caption(rt::TextBox* Box, const QString& Caption);
QString Box_Caption(const rt::TextBox* Box);

// What to change when a figure is too large for any formula of its window:
// "Bore is too large: enter a smaller Bore" (one far below 0: "... is too far
// below 0: enter a Bore nearer 0").
QString Too_Large_Change(const QString& Caption, double Figure = 1);

// What to change when a box a step needs holds no number: "Enter a number in the
// Bore box".
QString No_Number_Change(const QString& Caption);

// Reads a box that a step cannot go without into Target: the box's figure; where
// the box holds no number, the figure of the value the program holds for it (the
// box shows it again after the press); where the program holds none, the press is
// refused, naming the box (No_Number_Change: Caption, or the box's own caption),
// and Target keeps what it held. An emptied box is never read as 0. Returns
// whether Target took a figure.
bool Read_Needed(double& Target, const rt::TextBox* Box, const QString& Caption = QString());

// The travel of the piston from the top to the bottom of its stroke, for the
// program's stroke, rod length and wrist-pin offset (in their units); not a
// number when the rod cannot turn the crank (no bottom to travel to).
double Stroke_Bound();

// Whether a figure lies in the domain, both as computed and as Shown (the text a
// box shows of it: a volume too small for the box's digits shows "0.0", which is
// no volume). Shown empty: the value alone is judged.
bool In_Domain(Result_Domain Domain, double Value, const QString& Shown = QString());

// One step of a handler: names, in the window's words, what the user changes when
// a result of the step falls outside its box's domain ("Dynamic CR must be greater
// than 1"), or when the handler refuses the step itself (an input found wrong
// beforehand). Steps nest: a refused figure says the innermost step's message. A
// press says once what to change: within the outermost step only the first
// refusal is said, however many boxes or steps are refused after it, and no
// message box of the press shows after it.
//
// A press that read a figure beyond Largest_Plain_Figure (common/number_text.h)
// and is refused says that box's figure is too large (Too_Large_Change), in
// place of the step's words: what its formulas made of such a figure (a volume
// that does not fit its box, a ratio of infinities) is no message about the
// figures the user meant, and the box holding it is the one to change. A step
// that names the box as too large already keeps its words, and so does one of
// a box with no caption (a cell the window names in its message).
class Result_Step {
public:
    explicit Result_Step(QString Change, QString Title = QString());
    ~Result_Step();
    Result_Step(const Result_Step&) = delete;
    Result_Step& operator=(const Result_Step&) = delete;

    // Says the step's message unless the press has said one; returns false, so
    // that a check can end with it.
    bool Refuse();
    // Whether a figure of the step (or of a step within it) was refused.
    bool Refused() const { return refused_; }
    // The innermost step running now, or nullptr.
    static Result_Step* Current();

private:
    QString change_, title_;
    bool refused_ = false;
    bool said_ = false;  // of the outermost step: the press has said what to change
    Result_Step* outer_;
};

// Refuses a step with its message, said once per press (see Result_Step): the
// check of an input that no result of the step can be computed without.
bool Refuse_Step(const QString& Change, const QString& Title = QString());
// Refuses the figure of one input box alone, with the step's message: the
// results of the press that need none of it stand as a good press's, those
// worked from it are left empty (press::Refuse_Alone). For a step whose other
// results are worked out whatever that box holds.
bool Refuse_Alone(const rt::TextBox* Box, const QString& Change, const QString& Title = QString());

// Whether the box can show the figure (as Fmt, Fmt_Max8 when none is named, writes
// it): a value that another box shows, or that a bound box would show, is kept
// only when it can.
bool Box_Can_Show(const rt::TextBox* Box, double Value, QString (*Fmt)(double) = nullptr);

// The format a result is shown in: a box bound to a value shows it in the format
// the box declares (its window's table); any other box in Fmt (Fmt_Max8 when none
// is named).
QString (*Format_Of(const rt::TextBox* Box, QString (*Fmt)(double)))(double);

// Says that a figure of the box was refused: the current step's message once, or,
// with no step running, the box's own ("No Port Area for these figures: it must be
// greater than 0.").
void Refuse_Figure(const rt::TextBox* Box);

// Writes a result into its box: the value formatted by Fmt (Fmt_Max8 when none is
// named) when its formula succeeded and the figure lies in the box's domain, else
// an empty box, so that a result that could not be computed never shows an older
// value; a figure outside the domain is said (Refuse_Figure). A figure the
// formula could not form says nothing here: the step that knows which input to
// change says it (Refuse_Figure or Result_Step::Refuse). Value is taken by
// reference and read only after Ok is known, so a call may compute Ok by assigning
// that very value: Show_Result(Text1, Set(Bore, ...), Bore) (when the value may
// fall outside the domain, Set_Result keeps it instead). Returns whether the box
// shows the figure.
bool Show_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double) = nullptr);

// Writes a result into a box that other buttons also read as an input (a typed
// compression ratio, an offset): only when its formula succeeded and the figure
// lies in the box's domain. A failed step leaves the box's text, and its shared
// value, as they were. Returns whether the box shows the figure.
bool Show_Input_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double) = nullptr);

// Computes a result for its box: Target takes the figure and the box shows it only
// when the formula succeeds and the figure lies in the box's domain; otherwise
// Target keeps what it held and the box is left empty (Set_Result) or keeps its
// text (Set_Input_Result).
template <class F>
bool Set_Result(rt::TextBox* Box, double& Target, F&& Expr, QString (*Fmt)(double) = nullptr) {
    double v = 0;
    const bool ok = rt::Set(v, std::forward<F>(Expr));
    if (!Show_Result(Box, ok, v, Fmt)) return false;
    Target = v;
    return true;
}
template <class F>
bool Set_Input_Result(rt::TextBox* Box, double& Target, F&& Expr, QString (*Fmt)(double) = nullptr) {
    double v = 0;
    const bool ok = rt::Set(v, std::forward<F>(Expr));
    if (!Show_Input_Result(Box, ok, v, Fmt)) return false;
    Target = v;
    return true;
}
