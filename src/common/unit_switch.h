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
#include <functional>
#include <vector>

#include "common/shared_values.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace units {

// A kind of unit: how a figure goes to metric and back. Windows may define their
// own kinds (a const Kind of their own) next to these.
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
extern const Kind Boost;        // psi <-> kPa, as the blower window converts boost (6.89475729)
extern const Kind Temperature;  // degrees F <-> degrees C
extern const Kind Barometer;    // inches of mercury <-> millibar
extern const Kind Altitude;     // feet <-> metres
extern const Kind Air_Density;  // lb/ft^3 <-> kg/m^3
extern const Kind Weight;       // pound <-> kilogram
extern const Kind Road_Speed;   // mph <-> km/h
extern const Kind Torque;       // lb-ft <-> kg-m
extern const Kind Bar;          // psi <-> bar (BMEP)
extern const Kind Gauge_Pressure;  // psi <-> psi x 5.171507 (the compression gauge's metric unit)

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
};

// What a window's own conversion step is told.
struct Change {
    bool to_metric = false;  // the new state
    bool origin = false;     // this window's box was ticked (it read its boxes first)
    bool creating = false;   // the window is being created while the flag is 1
};

struct Window_Units {
    rt::CheckBox* metric_box = nullptr;
    std::vector<Box> boxes;
    // Reads the window's boxes into their values; runs in the window whose box
    // changed, before anything is converted.
    std::function<void()> read_boxes;
    // Boxes whose conversion is not a plain kind (values recomputed from the
    // converted ones); runs after the listed boxes are converted.
    std::function<void(const Change&)> convert_more;
};

// A shared value with a unit.
struct Shared_Unit {
    const char* name;
    double Shared_Values::*member;
    const Kind* kind;
};
// The table of the shared values converted at every change of the flag.
const std::vector<Shared_Unit>& Shared_Table();

// Attaches a window (once, when it is built). Adds the window's Quit step that
// clears its ticked box; when the flag is 1 ticks the box and converts the
// window's boxes from their design (US) units.
void Attach(rt::Form& form, Window_Units window);
// A window whose boxes do not convert yet: only its "Metric" box follows the switch.
void Attach(rt::Form& form, rt::CheckBox* metric_box);

// The Click of a window's "Metric" box: switches the program to the box's tick.
void Metric_Box_Click(rt::Form& form);

// Clears the window's "Metric" box if it is ticked (and so switches back).
void Clear_Metric_Box(rt::Form& form);

// Switches the program to Flag (0 US, 1 metric) as a tick in Origin would
// (nullptr: no window read first). Returns false when the flag was already so.
bool Switch_To(int16_t Flag, rt::Form* Origin = nullptr);

}  // namespace units
