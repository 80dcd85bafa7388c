// Keys of the section ";   --": the built-in horsepower-curve shape of the
// grapher, the crank-angle range of the displacement window's tables and the time
// range of the gear window's lap-speed chart.
#include <vector>

#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/key_builders.h"
#include "vehicle/gear_window.h"

namespace pf {
namespace {

#define RANGE_IT(form, key, box, value) \
    Number_Key(key, IT(BOX(form, box), SV(value)), Into(SV(value), BOX(form, box), Fmt_Value))

const Section_Registrar curve_ranges_section(Place::Curve_Ranges, [] {
    return std::vector<Key>{
        Whole_Key("Type Curve", ITZ(BOX(Form8, Text6), SV(Type_Curve)), Into(SV(Type_Curve))),
        RANGE_IT(Form1, "Start Degrees", Text40, Start_Degrees),
        RANGE_IT(Form1, "End Degrees", Text41, End_Degrees),
        RANGE_IT(Form1, "Every X Degrees", Text39, Every_X_Degrees),
        RANGE_IT(Form5, "Start Seconds", Text42, Start_Seconds),
        RANGE_IT(Form5, "End Seconds", Text43, End_Seconds),
        RANGE_IT(Form5, "Every X Seconds", Text44, Every_X_Seconds),
    };
});

}  // namespace
}  // namespace pf
