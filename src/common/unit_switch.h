// The program's one unit switch. The program is in US or in metric units as a
// whole and Metric_Flag says which. Every window with a "Metric" box attaches it
// here with the boxes it shows and their kind of unit; ticking or clearing any of
// those boxes switches the whole program when it changes the flag:
//   1. the window whose box changed reads its boxes (its read step),
//   2. Metric_Flag and Metric_Factor take the new state,
//   3. every shared value of the unit table is converted once,
//   4. every loaded window converts its own boxes and shows the new tick on its
//      "Metric" box (without converting again).
// A tick that leaves the flag as it is converts nothing. Quit and the title-bar
// close clear the window's ticked box first, so the program goes back to US
// units. A window created while the flag is 1 shows its box ticked and its design
// texts converted to metric.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/shared_values.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace units {

// A kind of unit: how a figure goes to metric and back (by the exact factors of
// common/unit_factors.h). Windows may define their own kinds (a const Kind of
// their own) next to these.
struct Kind {
    const char* name;
    double (*to_metric)(double);
    double (*to_us)(double);
};

extern const Kind Length;       // inch <-> millimetre (x Metric_Factor)
extern const Kind Volume;       // cubic inch <-> cc
extern const Kind Area;         // square inch <-> square millimetre
extern const Kind Power;        // horsepower <-> kilowatt
extern const Kind Speed;        // feet <-> metres (ft/s, ft/min)
extern const Kind Pressure;     // psi <-> kPa
extern const Kind Boost;        // psi <-> kPa (the blower window's boost and pressure loss)
extern const Kind Temperature;  // degrees F <-> degrees C
extern const Kind Barometer;    // inches of mercury <-> millibar
extern const Kind Altitude;     // feet <-> metres
extern const Kind Air_Density;  // lb/ft^3 <-> kg/m^3
extern const Kind Weight;       // pound <-> kilogram
extern const Kind Road_Speed;   // mph <-> km/h
extern const Kind Torque;       // lb-ft <-> kg-m
extern const Kind Bar;          // psi <-> bar (BMEP)
extern const Kind Gauge_Pressure;  // psi <-> cm of mercury (the compression gauge's metric unit)
extern const Kind Distance;     // mile <-> kilometre
// The gear window's track size: a track in miles (kilometres) for the lap
// buttons, a distance from rest in feet (metres) for "Avg Rate Acc". It converts
// as the last of those buttons read it (a track at start).
extern const Kind Track;
extern const Kind Feet;         // foot <-> metre (turn radius, vehicle sizes in feet)
extern const Kind Square_Feet;  // square foot <-> square metre (frontal area)
extern const Kind Air_Flow;     // cubic feet per minute <-> litres per second
extern const Kind Fuel_Volume_Flow;  // US gallons per hour <-> litres per hour
extern const Kind Mass_Flow;    // pounds per hour (or minute) <-> kilograms per hour (or minute)
extern const Kind Fuel_Consumption;  // lb per hp per hour <-> g per kW per hour (BSFC, BSAC)
extern const Kind Spring_Rate;  // lb per inch <-> newton per millimetre
extern const Kind Moment;       // lb-ft <-> newton-metre (roll moment and stiffness)
extern const Kind Inch_Pound;   // lb-in <-> newton-metre (torsion-bar rate per degree)
extern const Kind Modulus;      // psi <-> megapascal (moduli of the spring steels)

// One figure converted by its kind; false (and value kept) when the result is not finite.
bool Convert(double& value, const Kind& kind, bool to_metric);
// A box's own figure converted by its kind and written back; a box that holds no
// number is left as it is.
void Convert_Box(rt::TextBox* box, const Kind& kind, bool to_metric, QString (*fmt)(double) = nullptr);

// A box of a window and its kind of unit. Value, when given, is the number the
// window reads the box into (a shared value or the window's own): in the window
// whose box was ticked, the box then shows that value after its conversion.
struct Box {
    rt::TextBox* box = nullptr;
    const Kind* kind = nullptr;
    double* value = nullptr;
    QString (*fmt)(double) = nullptr;  // Fmt_Max8 when none
    // In the window whose box was ticked the box is recomputed by the window's
    // own step (convert_more) instead of converted.
    bool recomputed = false;
};

// What a window's own conversion step is told.
struct Change {
    bool to_metric = false;  // the new state
    bool origin = false;     // this window's box was ticked (it read its boxes first)
    bool creating = false;   // the window is being created while the flag is 1
    bool after_read = false; // the switch back to the file's units that ends a read
};

struct Window_Units {
    rt::CheckBox* metric_box = nullptr;  // none: the window shows the switch otherwise (convert_more)
    std::vector<Box> boxes;
    // Reads the window's boxes into their values; runs in the window whose box
    // changed, before anything is converted.
    std::function<void()> read_boxes;
    // Boxes whose conversion is not a plain kind (values recomputed from the
    // converted ones); runs after the listed boxes are converted.
    std::function<void(const Change&)> convert_more;
};

// A shared value with a unit: one value, or a table of count values.
struct Shared_Unit {
    const char* name;
    double* values;
    std::size_t count;
    const Kind* kind;
};
// The table of the shared values converted at every change of the flag: every
// shared value that holds a quantity with a unit.
const std::vector<Shared_Unit>& Shared_Table();
// The kind of unit of a shared value (an element of a table too); nullptr when
// the value is no quantity with a unit.
const Kind* Kind_Of(const double* value);

// The figure of a shared value in US units (converted when Metric_Flag is 1).
double US_Value(const double& value);
// Stores a figure in US units into a shared value (converted when Metric_Flag is 1).
void Set_From_US(double& value, double us);
// A figure in US units in the program's units of the kind of the shared value Like.
double From_US(const double& Like, double us);
// The text of a box in US units: a box of a window on the switch that holds a
// number is converted by its kind when Metric_Flag is 1; any other text as it is.
QString US_Text(const rt::TextBox* box);
// Shows a text in US units in the box, in the units the box holds now: a box of a
// window on the switch, in metric, shows the figure converted by its kind (as the
// window's own figures are converted when it is created in metric).
void Show_US_Text(rt::TextBox* box, const QString& us_text);

// The units a piece of code works in. Inside a US_Units scope every value of the
// table holds US units and Metric_Flag is 0, whatever the program's switch; when
// the scope ends, the values go back to the program's units (a value the scope
// did not change gets its figure back exactly) and so does the flag. A window
// whose boxes stay in US units whatever the switch runs every event in this scope
// (Keep_US_Units); Metric_Units is the same for a window whose boxes are metric
// whatever the switch. Program_Units runs a piece of code in the program's own
// units inside such a scope (a window on the switch reached from a US window).
class Units_Scope {
public:
    explicit Units_Scope(int16_t Flag);
    ~Units_Scope();
    Units_Scope(const Units_Scope&) = delete;
    Units_Scope& operator=(const Units_Scope&) = delete;
};
struct US_Units : Units_Scope {
    US_Units() : Units_Scope(0) {}
};
struct Metric_Units : Units_Scope {
    Metric_Units() : Units_Scope(1) {}
};
class Program_Units {
public:
    Program_Units();
    ~Program_Units();
    Program_Units(const Program_Units&) = delete;
    Program_Units& operator=(const Program_Units&) = delete;

private:
    std::vector<int16_t> suspended_;
};

// A window whose boxes hold US units whatever the switch: its events, load and
// close run in US units (its figures are the same in both unit systems).
void Keep_US_Units(rt::Form& form);
// A window whose boxes hold metric units whatever the switch.
void Keep_Metric_Units(rt::Form& form);
// The units a window's boxes hold.
enum class Box_Units { Program, US, Metric };
Box_Units Boxes_Of(const rt::Form& form);

// True when a text shows the figure Value to the digits it has, rounded or cut
// ("554.9998" shows 554.99989; "146.4843" shows 146.484375); Shown is the
// text's own number.
bool Shows_To_Its_Digits(const QString& text, double shown, double value);

// The program wrote a box (by_handler: a handler's figure, else the program's
// showing of a value): a handler's figure is new input for a value of the
// window's own that the window reads the box into.
void Box_Set_By_Program(const rt::TextBox* box, bool by_handler);
// A read of a parameter file set the value: it is new input, whatever figure the
// switch remembers of it, and the boxes that show it no longer show a text the
// last switch wrote (a read in US units can write the very text the switch wrote).
void Value_Read(const void* value);
// A button read a box into a value (Set): when the box still shows the text a
// switch wrote and the value took the figure that text stands for, it is no new
// input: the switch back, and the file, give the value the figure the box showed
// before that switch.
void Note_Box_Read_Into(const rt::TextBox* box, const void* target);
// The figure a box stands for while it shows the text a switch wrote there: the
// converted figure, every digit of it (the text shows it cut to the box's width);
// none for a box the user or a handler has written since, or the switch gave a
// text of its own.
std::optional<double> Switched_Figure(const rt::TextBox* box);
// While the box shows the text the last conversion wrote: the text it showed
// before it, which the switch back gives it; none otherwise.
std::optional<QString> Text_Before_Switch(const rt::TextBox* box);
// Gives that text from before another form of the same figure (the box's own
// format): the switch back shows that one.
void Set_Text_Before_Switch(rt::TextBox* box, const QString& text);

// Attaches a window (once, when it is built). Adds the window's Quit step that
// clears its ticked box; when the flag is 1 ticks the box and converts the
// window's boxes from their design (US) units.
void Attach(rt::Form& form, Window_Units window);
// A window whose boxes do not convert yet: only its "Metric" box follows the switch.
void Attach(rt::Form& form, rt::CheckBox* metric_box);

// For a window's own conversion step (convert_more) that computes a value of the
// table afresh from the converted ones: true when the switch just gave the value
// back its figure from before the last switch exactly (nothing changed it since),
// so there is nothing to compute again.
bool Came_Back(const double& value);
// Sets a value of the table that the window's own conversion step computed afresh:
// the switch back gives its figure from before this switch when it still holds this one.
void Set_Switched(double& value, double figure);

// For a window's own conversion step (convert_more), a box it shows a figure in.
// A box that still shows the text the last switch wrote, when this switch goes
// the other way, is no new input: it gets its text from before that switch back,
// and Value (when given and nothing changed it since) its figure from then; true
// then, and the step leaves the box alone.
bool Give_Back(rt::TextBox* box, const Change& c, double* value = nullptr);
// Shows Figure (Fmt_Max8) in the box as this switch's text, so that the switch
// back gives box and Value their figures back (Give_Back). Value, when given,
// takes Figure (a value of the table as by Set_Switched).
void Show_Switched(rt::TextBox* box, const Change& c, double figure, double* value = nullptr);

// A button takes the track size as a distance in feet (true) or as a track in
// miles: the next switch converts the track size and its box so. A change of
// that unit makes the figure the track holds new input (as a read does): the
// switch back converts it, it gives back no figure from before.
void Use_Track_In_Feet(bool feet);
bool Track_In_Feet();

// What a window attached (its "Metric" box and its boxes), or nullptr.
const Window_Units* Units_Of(const rt::Form& form);

// The Click of a window's "Metric" box: switches the program to the box's tick.
void Metric_Box_Click(rt::Form& form);

// Clears the window's "Metric" box if it is ticked (and so switches back).
void Clear_Metric_Box(rt::Form& form);

// Switches the program to Flag (0 US, 1 metric) as a tick in Origin would
// (nullptr: no window read first). Origin's read step takes only the boxes that
// the program's handlers had read: a box no button read (a design text, a text
// typed and never read) is converted as a text in every window and comes back
// with the switch back, and its value is converted with the table. Returns false
// when the flag was already so.
bool Switch_To(int16_t Flag, rt::Form* Origin = nullptr);
// The same at the end of a read, whose figures were shown in US units and never
// seen there by the user.
bool Switch_After_Read(int16_t Flag);

// What the switch remembers of the values of the table: the figures before and
// after the last switch of each (the switch back, and the file, give a value that
// still holds what the switch wrote its figure from before). A press that gives
// its values back gives back what was remembered of them too, so that a value
// given back converts exactly as it did before the press.
struct Value_Memories {
    std::vector<double> before, written;
    std::vector<char> to_metric, came_back;
    bool track_in_feet = false;  // what the track size holds (Use_Track_In_Feet)
};
Value_Memories Memories_Now();
// All of them back, and what the track size holds.
void Restore_Memories(const Value_Memories& m);
// The memory of one value of the table back (nothing for a value the table has none of).
void Restore_Memory_Of(const double* value, const Value_Memories& m);

// Forgets what the switch remembers of the windows and switches so far: the
// windows attached, the figures before and after the last switch of the table's
// values and of the windows' own values. A fresh program (its windows unloaded,
// its shared values back to their defaults) starts with none of them: a memo of
// an earlier program would give a value a figure that program had.
void Forget_Switches();

}  // namespace units
