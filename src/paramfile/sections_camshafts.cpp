// Keys of the camshaft window (Form2), ";   Data for Camshafts": the valve events,
// durations, centrelines, lobe separation, advance, cam and valve lifts and the
// rocker ratios. A value that is not 0 is written from its shared value, else
// from its box; most are read into the shared value and their box.
#include <QLatin1String>
#include <vector>

#include "cam/camshaft_window.h"
#include "paramfile/key_builders.h"

namespace pf {
namespace {

// WriteIT of a Form2 box and its shared value, read into both (the box by Fmt_Value).
#define FORM2_IT(key, box, value) \
    Number_Key(key, IT(BOX(Form2, box), SV(value)), Into(SV(value), BOX(Form2, box), Fmt_Value))
// WriteIT of a Form2 box and its shared value, read into the shared value only.
#define FORM2_IT_VALUE(key, box, value) Number_Key(key, IT(BOX(Form2, box), SV(value)), Into(SV(value)))

const Section_Registrar camshaft_section(Place::Camshafts, [] {
    std::vector<Key> keys{
        FORM2_IT("Intake Open", Text1, Intake_Open),
        Number_Key("Intake Close", ITD(SV(Intake_Close)), Into(SV(Intake_Close))),
        FORM2_IT("Intake Duration", Text6, Intake_Duration),
        FORM2_IT("Intake CL", Text5, Intake_CL),
        FORM2_IT("Exhaust Open", Text3, Exhaust_Open),
        FORM2_IT("Exhaust Close", Text4, Exhaust_Close),
        FORM2_IT_VALUE("Exhaust Duration", Text9, Exhaust_Duration),
        FORM2_IT("Exhaust CL", Text8, Exhaust_CL),
        FORM2_IT("Lobe Sep Angle", Text10, Lobe_Sep_Angle),
        FORM2_IT("Advance Retard", Text11, Advance_Retard),
        FORM2_IT("Cam LIft", Text12, Cam_Lift),
        FORM2_IT("Valve LIft", Text13, Valve_Lift),
        FORM2_IT_VALUE("Rocker Arm Ratio", Text14, Rocker_Arm_Ratio),
        FORM2_IT("Exhaust Cam LIft", Text20, Exhaust_Cam_Lift),
        FORM2_IT("Exhaust Valve LIft", Text21, Exhaust_Valve_Lift),
        FORM2_IT_VALUE("Exhaust Rocker Arm Ratio", Text22, Exhaust_Rocker_Arm_Ratio),
    };
    // Valve_Lift is also the air/fuel window's "Mach Valve Lift": both lines carry
    // the one value, and of two different figures in a file the later line wins.
    for (Key& k : keys)
        if (k.Name == QLatin1String("Valve LIft")) k.One_Way = true;
    return keys;
});

}  // namespace
}  // namespace pf
